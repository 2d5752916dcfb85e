// CPU of the colouring book in headless Chromium, the browser's side of bench/measure_window.sh:
// the renderer (the page's script and its canvas) and the GPU process (compositing), each as a
// share of one core, over PIPPALOO_IDLE_SECONDS (default 10) in each of
//   - the title's prompt animating the maker's name,
//   - the chooser loop idle,
//   - the closing screen blinking,
// and the same for the browser process for comparison. The figures come from /proc/PID/stat of
// Chromium's processes, found as descendants of this one and told apart by their --type.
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
      all.push({
        pid: Number(entry),
        parent: Number(fields[1]),
        ticks: Number(fields[11]) + Number(fields[12]),
        kind: type ? type[1] : command.includes('chrom') ? 'browser' : 'other',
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

// The share of a core each kind of process used over the next `seconds`, by process, so that
// one that starts or ends meanwhile does not count as all its life.
async function cpu_over(page) {
  const before = new Map(descendants().map((proc) => [proc.pid, proc.ticks]));
  await page.waitForTimeout(seconds * 1000);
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

  await page.mouse.move(100, 700); // over the page, out of the way
  await page.keyboard.press('Space');
  await until('the chooser', async () => (await pixel(page, 516, 70)) === 0xffffff);
  await page.waitForTimeout(2000); // the start-up tune ends and the sound rests
  figures['the chooser idle'] = await cpu_over(page);

  await click(page, 40, 318); // Quit, which the chooser takes at once
  await until('the closing screen', async () => (await pixel(page, 241, 43)) === 0xaaaaaa);
  figures['the closing screen'] = await cpu_over(page);
} finally {
  await browser.close();
  server.close();
}

const idle = figures['the chooser idle'];
const idle_total = idle.renderer + idle.gpu;
console.log(`headless Chromium, 1024x768, ${seconds} s each, % of a core`);
console.log('                       renderer     GPU   r + GPU  x chooser   browser');
for (const [what, cpu] of Object.entries(figures)) {
  const total = cpu.renderer + cpu.gpu;
  const ratio = idle_total > 0 ? (total / idle_total).toFixed(1) : '-';
  console.log(`${what.padEnd(20)} ${cpu.renderer.toFixed(2).padStart(9)} ${cpu.gpu.toFixed(2).padStart(7)}` +
              ` ${total.toFixed(2).padStart(9)} ${ratio.padStart(10)} ${cpu.browser.toFixed(2).padStart(9)}`);
}
