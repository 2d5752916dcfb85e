// CPU of the colouring book in headless Chromium, the browser's side of bench/measure_window.sh:
// the renderer (the page's script and its canvas) and the GPU process (compositing), each as a
// share of one core, over PIPPALOO_IDLE_SECONDS (default 10) in each of
//   - the title's prompt animating the maker's name, alone and with the pointer moving,
//   - the chooser loop idle, and with the pointer moving over the cells,
//   - a picture with the pointer moving over it,
//   - the closing screen blinking,
//   - a bare page whose canvas, as large as ours and in the same place, only redraws a
//     pointer-sized patch where the pointer moves, idle and with the same moves,
// and the same for the browser process for comparison. The pointer moves PIPPALOO_MOVES_PER_S
// times a second (default 60) along one path, each move sent as the mouse's own event. The
// figures come from /proc/PID/stat of Chromium's processes, found as descendants of this one and
// told apart by their --type.
//
//     node bench/measure_browser.mjs [BUILD_FOLDER]   (default build-web; `make web` builds it)
//
// Needs tests/web's playwright-core (`cd tests/web && npm ci`) and Chromium on PATH; Linux only.
import {accessSync, constants, readdirSync, readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {serve} from '../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const {chromium} = createRequire(join(here, '../tests/web/package.json'))('playwright-core');
const build = resolve(process.argv[2] || join(here, '../build-web'));
const seconds = Number(process.env.PIPPALOO_IDLE_SECONDS || 10);
const moves_per_s = Number(process.env.PIPPALOO_MOVES_PER_S || 60);
// The kernel's clock ticks a second: 100 on every Linux this runs on (getconf CLK_TCK).
const ticks_per_s = 100;

const page_width = 640;
const page_height = 350;

function find_chromium() {
  for (const folder of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {
        // not here
      }
    }
  }
  throw new Error('no chromium on PATH');
}

// Every process below this one: pid, parent, CPU ticks so far and the kind Chromium gives it.
function descendants() {
  const all = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      // The command name, in parentheses, may hold blanks; the fields after it do not.
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      // Chromium rewrites its children's command lines, at times into one blank-separated string.
      const command = readFileSync(`/proc/${entry}/cmdline`, 'utf8').replaceAll('\0', ' ');
      const type = /--type=([\w-]+)/.exec(command);
      // The browser's own pages (its address bar's popup) have a renderer of their own, which
      // wakes every half minute whatever the page does: the browser's, not the page's.
      const browser_ui = command.includes('--top-chrome-webui');
      all.push({
        pid: Number(entry),
        parent: Number(fields[1]),
        ticks: Number(fields[11]) + Number(fields[12]),
        kind: type && !browser_ui ? type[1] : command.includes('chrom') ? 'browser' : 'other',
      });
    } catch {
      // the process ended meanwhile
    }
  }
  const ours = new Set([process.pid]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const proc of all) {
      if (!ours.has(proc.pid) && ours.has(proc.parent)) {
        ours.add(proc.pid);
        grew = true;
      }
    }
  }
  ours.delete(process.pid);
  return all.filter((proc) => ours.has(proc.pid));
}

// The page's canvas: where it is on the page, in CSS pixels, and how many pixels it holds.
async function canvas_box(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const {left, top, width, height} = canvas.getBoundingClientRect();
    return {left, top, width, height, pixels_wide: canvas.width, pixels_high: canvas.height};
  });
}

// Moves the mouse moves_per_s times a second for `seconds`, sweeping over the drawing area
// (page pixels 40-460 across, 50-280 down: over the chooser's cells or a picture, never the
// palette), each move a mouse event of the browser's own.
async function move_pointer(page) {
  const box = await canvas_box(page);
  const start = Date.now();
  for (let n = 0; Date.now() - start < seconds * 1000; ++n) {
    const x = 250 + 210 * Math.sin(n / 97);
    const y = 165 + 115 * Math.sin(n / 31);
    await page.mouse.move(box.left + x * box.width / page_width,
                          box.top + y * box.height / page_height);
    const next = start + (n + 1) * 1000 / moves_per_s;
    await new Promise((done) => setTimeout(done, Math.max(0, next - Date.now())));
  }
}

// The share of a core each kind of process used over the next `seconds`, by process, so that
// one that starts or ends meanwhile does not count as all its life; with the pointer moving
// meanwhile if moving.
async function cpu_over(page, moving = false) {
  const before = new Map(descendants().map((proc) => [proc.pid, proc.ticks]));
  if (moving) {
    await move_pointer(page);
  } else {
    await page.waitForTimeout(seconds * 1000);
  }
  const used = {renderer: 0, 'gpu-process': 0, browser: 0};
  for (const proc of descendants()) {
    if (!(proc.kind in used) || !before.has(proc.pid)) continue;
    used[proc.kind] += proc.ticks - before.get(proc.pid);
  }
  const percent = (ticks) => (100 * ticks) / (ticks_per_s * seconds);
  return {
    renderer: percent(used.renderer),
    gpu: percent(used['gpu-process']),
    browser: percent(used.browser),
  };
}

async function pixel(page, x, y) {
  return page.evaluate(([x, y, width, height]) => {
    const canvas = document.getElementById('screen');
    const cx = Math.floor((x + 0.5) * canvas.width / width);
    const cy = Math.floor((y + 0.5) * canvas.height / height);
    const [r, g, b] = canvas.getContext('2d').getImageData(cx, cy, 1, 1).data;
    return r << 16 | g << 8 | b;
  }, [x, y, page_width, page_height]);
}

async function until(what, check, timeout_ms = 30000) {
  const give_up = Date.now() + timeout_ms;
  while (!(await check())) {
    if (Date.now() > give_up) throw new Error(`gave up waiting for ${what}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

async function click(page, x, y) {
  const box = await page.evaluate(() => {
    const {left, top, width, height} = document.getElementById('screen').getBoundingClientRect();
    return {left, top, width, height};
  });
  await page.mouse.move(Math.ceil(box.left + x * box.width / page_width),
                        Math.ceil(box.top + y * box.height / page_height));
  await page.mouse.down();
  await page.waitForTimeout(100);
  await page.mouse.up();
}

// A page that does no more than a page drawing a pointer must: a canvas as large as ours and in
// the same place, filled once, and on each move the pointer-sized patch it left put back and one
// drawn where it now is.
function bare_page(box) {
  return `<!doctype html>
<body style="margin:0; background:#000">
<canvas id="screen" width="${box.pixels_wide}" height="${box.pixels_high}" style="position:absolute;
  left:${box.left}px; top:${box.top}px; width:${box.width}px; height:${box.height}px"></canvas>
<script>
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', {alpha: false});
  context.fillStyle = '#0000aa';
  context.fillRect(0, 0, canvas.width, canvas.height);
  // The pointer's 9 x 14 page pixels in the canvas's own.
  const across = canvas.width / ${page_width};
  const down = canvas.height / ${page_height};
  const patch = (r, g, b) => {
    const image = new ImageData(9 * across, 14 * down);
    for (let i = 0; i < image.data.length; i += 4) image.data.set([r, g, b, 255], i);
    return image;
  };
  const pointer = patch(255, 255, 255);
  const background = patch(0, 0, 170);
  let left_at = null;
  addEventListener('mousemove', (event) => {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - box.left) * ${page_width} / box.width) * across;
    const y = Math.floor((event.clientY - box.top) * ${page_height} / box.height) * down;
    if (left_at) context.putImageData(background, left_at.x, left_at.y);
    context.putImageData(pointer, x, y);
    left_at = {x, y};
  });
</script>`;
}

const server = await serve(build);
const browser = await chromium.launch({
  executablePath: find_chromium(),
  args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const figures = {};
try {
  const page = await browser.newPage({viewport: {width: 1024, height: 768}});
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  // The prompt, "Press ANY key to Start" in light cyan, means the name's colours are turning.
  await until('the title prompt', async () => {
    for (let x = 240; x <= 440; x += 4) {
      if ((await pixel(page, x, 316)) === 0x55ffff) return true;
    }
    return false;
  });
  figures['the title prompt'] = await cpu_over(page);
  figures['the title, moving'] = await cpu_over(page, true);

  await page.mouse.move(100, 700); // over the page, out of the way
  await page.keyboard.press('Space');
  await until('the chooser', async () => (await pixel(page, 516, 70)) === 0xffffff);
  await page.waitForTimeout(2000); // the start-up tune ends and the sound rests
  figures['the chooser idle'] = await cpu_over(page);
  figures['the chooser, moving'] = await cpu_over(page, true);

  await click(page, 79, 85); // cell 1: the house
  // The chooser's red cell frame gives way to the picture.
  await until('the picture', async () => (await pixel(page, 43, 85)) !== 0xaa0000);
  await page.waitForTimeout(2000);
  figures['a picture, moving'] = await cpu_over(page, true);

  await click(page, 40, 318); // Quit, which a picture asks to confirm: YES, in light green
  await until('the dialog', async () => (await pixel(page, 182, 210)) === 0x55ff55);
  await click(page, 200, 200);
  await until('the closing screen', async () => (await pixel(page, 241, 43)) === 0xaaaaaa);
  figures['the closing screen'] = await cpu_over(page);
  const box = await canvas_box(page);
  await page.close();

  // The bare page, in a tab of its own once ours is closed.
  const bare = await browser.newPage({viewport: {width: 1024, height: 768}});
  await bare.setContent(bare_page(box));
  await bare.waitForTimeout(2000);
  figures['bare page idle'] = await cpu_over(bare);
  figures['bare page, moving'] = await cpu_over(bare, true);
} finally {
  await browser.close();
  server.close();
}

const idle = figures['the chooser idle'];
const idle_total = idle.renderer + idle.gpu;
const bare = figures['bare page, moving'];
const bare_total = bare.renderer + bare.gpu;
const ratio = (total, against) => (against > 0 ? (total / against).toFixed(1) : '-');
console.log(`headless Chromium, 1024x768, ${seconds} s each, the pointer moving ${moves_per_s}` +
            ' times a second, % of a core');
console.log('                       renderer     GPU   r + GPU  x chooser  x bare moving' +
            '   browser');
for (const [what, cpu] of Object.entries(figures)) {
  const total = cpu.renderer + cpu.gpu;
  const against_bare = what.endsWith('moving') ? ratio(total, bare_total) : '';
  console.log(`${what.padEnd(20)} ${cpu.renderer.toFixed(2).padStart(9)}` +
              ` ${cpu.gpu.toFixed(2).padStart(7)} ${total.toFixed(2).padStart(9)}` +
              ` ${ratio(total, idle_total).padStart(10)} ${against_bare.padStart(14)}` +
              ` ${cpu.browser.toFixed(2).padStart(9)}`);
}
