// The colouring book in headless Chromium, driven as a child would: the title passed with a key,
// a picture picked, a swatch chosen by touch, a region clicked, then Quit through the dialog; then
// on a touch-only phone: the bar and the canvas either way up, taps from the title to a fill, the
// saved picture's download, the countdown, arrow drawing and the light show by the keys the page
// offers, and a start with the network cut. Every check reads the canvas
// itself, so it sees what the page shows, scaling included.
//
// Usage: node browser_test.mjs [BUILD_FOLDER]   (default ../../build-web)
import {chromium} from 'playwright-core';
import assert from 'node:assert/strict';
import {accessSync, constants, readFileSync} from 'node:fs';
import {delimiter, dirname, join, resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {serve} from '../../web/serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const build = resolve(process.argv[2] || join(here, '../../build-web'));

const page_width = 640;
const page_height = 350;
const colour = {
  black: 0x000000,
  blue: 0x0000aa,
  red: 0xaa0000,
  grey: 0xaaaaaa,
  light_green: 0x55ff55,
  light_cyan: 0x55ffff,
  white: 0xffffff,
};
// The outline colour of every picture, the border of every fill.
const outline = colour.grey;

function find_chromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    for (const folder of (process.env.PATH || '').split(delimiter)) {
      try {
        accessSync(join(folder, name), constants.X_OK);
        return join(folder, name);
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error('no chromium on PATH: install it (make test-web does, on Debian)');
}

let server;
let browser;
let page;
const page_errors = [];

before(async () => {
  server = await serve(build);
  browser = await chromium.launch({
    executablePath: find_chromium(),
    // Chromium's sandbox refuses to start as root.
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
  });
  const context = await browser.newContext({viewport: {width: 1024, height: 768}, hasTouch: true});
  page = await context.newPage();
  page.on('pageerror', (error) => page_errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') page_errors.push(message.text());
  });
});

after(async () => {
  // The last look at the page, for when a check above failed.
  await page?.screenshot({path: join(build, 'browser_test_last.png')});
  await browser?.close();
  server?.close();
});

// Polls until check() gives something truthy, and returns it.
async function until(what, check, timeout_ms = 30000) {
  const give_up = Date.now() + timeout_ms;
  for (;;) {
    const result = await check();
    if (result) return result;
    if (page_errors.length > 0) throw new Error(`the page failed: ${page_errors.join('; ')}`);
    if (Date.now() > give_up) throw new Error(`gave up waiting for ${what}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

// The page pixels of a rectangle as 0xRRGGBB, row by row, read from the centre of each page
// pixel's block on the canvas.
async function read_pixels(x1 = 0, y1 = 0, x2 = page_width - 1, y2 = page_height - 1) {
  return page.evaluate(([x1, y1, x2, y2, width, height]) => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const pixels = [];
    for (let y = y1; y <= y2; ++y) {
      const cy = Math.floor((y + 0.5) * canvas.height / height);
      for (let x = x1; x <= x2; ++x) {
        const cx = Math.floor((x + 0.5) * canvas.width / width);
        const i = (cy * canvas.width + cx) * 4;
        pixels.push(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
      }
    }
    return pixels;
  }, [x1, y1, x2, y2, page_width, page_height]);
}

async function pixel(x, y) {
  return (await read_pixels(x, y, x, y))[0];
}

// A point of the browser page inside page pixel (x, y). Mouse events carry whole CSS pixels, and a
// page pixel is wider than one, so the first whole one inside it is taken.
async function client_point(x, y) {
  const box = await page.evaluate(() => {
    const {left, top, width, height} = document.getElementById('screen').getBoundingClientRect();
    return {left, top, width, height};
  });
  return {
    x: Math.ceil(box.left + x * box.width / page_width),
    y: Math.ceil(box.top + y * box.height / page_height),
  };
}

async function move_to(x, y) {
  const at = await client_point(x, y);
  await page.mouse.move(at.x, at.y);
}

// A click as a hand makes it: the button held a tenth of a second.
async function click(x, y) {
  await move_to(x, y);
  await page.mouse.down();
  await page.waitForTimeout(100);
  await page.mouse.up();
}

async function touch(x, y) {
  const at = await client_point(x, y);
  const session = await page.context().newCDPSession(page);
  await session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [at]});
  await page.waitForTimeout(100);
  await session.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await session.detach();
}

// Where the pointer waits while the test reads the screen: below the palette column, over the
// blue background, away from everything the test looks at.
const parking = {x: 100, y: 320};

async function settled(x1, y1, x2, y2) {
  let last = null;
  return until('the screen to settle', async () => {
    const now = (await read_pixels(x1, y1, x2, y2)).join();
    const same = now === last;
    last = now;
    return same;
  });
}

// The 4-connected area from (x, y) over pixels that are not the outline colour, as a set of
// indices into a whole-page read.
function region_from(pixels, x, y) {
  const inside = new Set();
  const todo = [y * page_width + x];
  while (todo.length > 0) {
    const i = todo.pop();
    if (inside.has(i) || pixels[i] === outline) continue;
    inside.add(i);
    const px = i % page_width;
    if (px > 0) todo.push(i - 1);
    if (px < page_width - 1) todo.push(i + 1);
    if (i >= page_width) todo.push(i - page_width);
    if (i + page_width < pixels.length) todo.push(i + page_width);
  }
  return inside;
}

test('the wasm is under 1 MB compressed', () => {
  const wasm = readFileSync(join(build, 'pippaloo.wasm'));
  const compressed = gzipSync(wasm, {level: 9}).length;
  console.log(`pippaloo.wasm: ${wasm.length} bytes, ${compressed} gzipped`);
  assert.ok(compressed < 1024 * 1024, `${compressed} bytes gzipped`);
});

test('the title comes up, and a key passes it to the chooser', async () => {
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await until('the first frame', () => page.evaluate(() => document.body.dataset.state === 'running'));
  const shown_ms = await page.evaluate(
      () => performance.getEntriesByName('pippaloo-first-frame')[0].startTime);
  console.log(`title on screen ${shown_ms.toFixed(0)} ms after the page began to load`);

  // "Press ANY key to Start" in light cyan on row 40.
  await until('the key prompt',
              async () => (await read_pixels(240, 312, 440, 319)).includes(colour.light_cyan));
  await page.keyboard.press('Space');
  // The page was given sound by the key: browsers start it only inside a gesture.
  await until('sound', () => page.evaluate(() => document.body.dataset.sound === 'on'));

  // The working screen: blue background, swatch (1, 1) outlined in white, chooser frames in red.
  await until('the chooser', async () => (await pixel(516, 70)) === colour.white);
  assert.equal(await pixel(1, 1), colour.blue);
  assert.ok((await read_pixels(40, 48, 119, 119)).includes(colour.red));
});

async function canvas_box() {
  return page.evaluate(() => {
    const {left, top, width, height} = document.getElementById('screen').getBoundingClientRect();
    return {left, top, width, height, fullscreen: document.fullscreenElement?.id ?? null};
  });
}

test('F11 and the page button put the stage in fullscreen, the page still at 4:3', async () => {
  const window_box = await canvas_box();
  for (const toggle of [() => page.keyboard.press('F11'), () => page.click('#fullscreen')]) {
    await toggle();
    // The whole 1024 x 768 screen is 4:3 already, so the page fills it.
    const box = await until('fullscreen', async () => {
      const box = await canvas_box();
      return box.fullscreen === 'stage' && box.width === 1024 && box;
    });
    assert.deepEqual(box, {left: 0, top: 0, width: 1024, height: 768, fullscreen: 'stage'});
    await page.keyboard.press('F11');
    await until('the window again', async () => {
      const box = await canvas_box();
      return box.fullscreen === null && box.width === window_box.width;
    });
  }
  assert.ok(Math.abs(window_box.width / window_box.height - 4 / 3) < 0.01, 'a 4:3 page');
});

test('the pointer is drawn where the mouse is, as an arrow over the page', async () => {
  await move_to(parking.x, parking.y);
  await until('the pointer', async () => (await pixel(parking.x, parking.y)) === colour.black);
  // The arrow's tip is its dark outline, with the light inside two rows down.
  assert.equal(await pixel(parking.x + 1, parking.y + 2), colour.white);
  assert.equal(await pixel(parking.x - 1, parking.y), colour.blue);
});

test('a click on a thumbnail opens its picture', async () => {
  await click(79, 85); // cell 1
  await move_to(parking.x, parking.y);
  // The chooser's red cell frames are gone and the outline picture stands in their place.
  await until('the picture', async () => {
    const area = await read_pixels(16, 32, 495, 295);
    return !area.includes(colour.red) && area.includes(outline);
  });
  await settled(16, 32, 495, 295);
});

test('a touch on a swatch chooses its fill', async () => {
  await touch(550, 75); // row 1, column 3: light green
  await move_to(parking.x, parking.y);
  // The chosen crayon is outlined in white, the one chosen before is back to the outline colour.
  await until('the white crayon', async () => (await pixel(546, 70)) === colour.white);
  assert.equal(await pixel(516, 70), outline);
});

test('a click fills the region under the pointer up to its outline, and nothing else', async () => {
  const fill_at = {x: 180, y: 230}; // the wall of the house
  // The page as it stands, the pointer drawn where it is parked after the touch before.
  await move_to(parking.x, parking.y);
  await until('the pointer parked', async () => (await pixel(parking.x + 1, parking.y + 2)) === colour.white);
  await settled(0, 0, page_width - 1, page_height - 1);
  const before = await read_pixels();
  const region = region_from(before, fill_at.x, fill_at.y);
  assert.ok(region.size > 100, `a region of ${region.size} pixels`);
  assert.ok(region.size < 50000, `a region of ${region.size} pixels, not the whole drawing area`);

  await click(fill_at.x, fill_at.y);
  await move_to(parking.x, parking.y);
  await until('the fill', async () => (await pixel(fill_at.x, fill_at.y)) === colour.light_green);
  await settled(0, 0, page_width - 1, page_height - 1);
  const after = await read_pixels();

  let unfilled = 0;
  let changed_outside = 0;
  for (let i = 0; i < after.length; ++i) {
    if (region.has(i)) {
      unfilled += after[i] !== colour.light_green;
    } else {
      changed_outside += after[i] !== before[i];
    }
  }
  assert.equal(unfilled, 0, 'pixels of the region left unfilled');
  assert.equal(changed_outside, 0, 'pixels outside the region changed (the outline among them)');
});

test('Quit asks first, and YES leaves the closing screen in the canvas', async () => {
  await click(40, 318);
  // The dialog's YES strip in light green, under the title box.
  await until('the dialog', async () => (await pixel(182, 210)) === colour.light_green);
  await click(200, 200);
  await until('the end', () => page.evaluate(() => document.body.dataset.state === 'ended'));

  // The 80x25 text screen: the product line on a light grey bar at row 4, column 31.
  await until('the closing screen', async () => (await pixel(241, 3 * 14 + 1)) === colour.grey);
  assert.equal(await pixel(0, 0), colour.black);
  // The word at row 13, column 32 blinks.
  const looks = new Set();
  for (let i = 0; i < 8; ++i) {
    looks.add((await read_pixels(248, 12 * 14, 295, 13 * 14 - 1)).join());
    await page.waitForTimeout(150);
  }
  assert.ok(looks.size >= 2, 'the emphasised word never blinked');
  assert.deepEqual(page_errors, []);
});

// The same page as a family opens it on a phone or a tablet: touch only, a narrow screen turned
// either way, saving to the downloads and running with no network once it has been opened.
const phone = {portrait: {width: 390, height: 844}, landscape: {width: 844, height: 390}};
let phone_context;

async function layout() {
  return page.evaluate(() => {
    const box = (id) => {
      const {left, top, width, height} = document.getElementById(id).getBoundingClientRect();
      return {left, top, width, height};
    };
    const bar = document.getElementById('bar');
    const shown = [...bar.children].filter((child) => child.getClientRects().length > 0);
    return {
      bar: box('bar'),
      bar_overflows: bar.scrollWidth > bar.clientWidth,
      bar_tops: shown.map((child) => Math.round(child.getBoundingClientRect().top)),
      stage: box('stage'),
      canvas: box('screen'),
      bar_text: bar.innerText + ' ' +
                [...bar.querySelectorAll('button')].map((button) => button.title).join(' '),
      controls_right: Math.max(...[...bar.querySelectorAll('button')].map(
          (button) => button.getBoundingClientRect().right)),
      viewport: document.querySelector('meta[name=viewport]').content,
      touch_action: getComputedStyle(document.getElementById('stage')).touchAction,
    };
  });
}

// The time from a touch's start to the first frame in which pixel (x, y) shows rgb, measured by
// the page itself a frame at a time. Call before the touch; await after it.
function time_touch_to_pixel(x, y, rgb) {
  return page.evaluate(([x, y, rgb, width, height]) => new Promise((done) => {
    let start = null;
    window.addEventListener('touchstart', () => { start = performance.now(); },
                            {capture: true, once: true});
    const canvas = document.getElementById('screen');
    const look = () => {
      if (start !== null) {
        const cx = Math.floor((x + 0.5) * canvas.width / width);
        const cy = Math.floor((y + 0.5) * canvas.height / height);
        const [r, g, b] = canvas.getContext('2d').getImageData(cx, cy, 1, 1).data;
        if ((r << 16 | g << 8 | b) === rgb) {
          done(performance.now() - start);
          return;
        }
      }
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }), [x, y, rgb, page_width, page_height]);
}

// Width and height from a PNG's header.
function png_size(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  return {width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20)};
}

test('on a phone the page is as big as fits, the bar below it upright, nothing cut off', async () => {
  phone_context = await browser.newContext(
      {viewport: phone.portrait, hasTouch: true, isMobile: true, deviceScaleFactor: 2});
  page = await phone_context.newPage();
  page.on('pageerror', (error) => page_errors.push(error.message));
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await until('the first frame', () => page.evaluate(() => document.body.dataset.state === 'running'));

  const sizes = {...phone, narrow: {width: 320, height: 568}};
  for (const [turned, size] of Object.entries(sizes)) {
    await page.setViewportSize(size);
    const upright = size.height > size.width;
    // Upright the page takes the screen's width; turned, the stage's height at 4:3.
    const fills = (look) => Math.abs(look.canvas.width / look.canvas.height - 4 / 3) < 0.01 &&
                            look.canvas.width <= look.stage.width + 1 &&
                            look.canvas.height <= look.stage.height + 1 &&
                            (Math.abs(look.canvas.width - look.stage.width) <= 1 ||
                             Math.abs(look.canvas.height - look.stage.height) <= 1);
    let look = null;
    await until(`the ${turned} layout`, async () => fills(look = await layout()), 10000)
        .catch(() => assert.fail(`${turned}: ${JSON.stringify(look)}`));
    assert.equal(look.bar_overflows, false, `${turned}: the bar fits`);
    assert.ok(look.controls_right <= size.width, `${turned}: no button cut off`);
    assert.doesNotMatch(look.bar_text, /F11|F2/, `${turned}: no keys offered without a keyboard`);
    assert.equal(look.stage.width, size.width, `${turned}: the stage is the screen's width`);
    if (upright) {
      assert.ok(Math.abs(look.canvas.width - size.width) <= 1,
                `${turned}: the page is as wide as the screen (${look.canvas.width})`);
      assert.ok(look.bar.top >= look.stage.top + look.stage.height - 1, `${turned}: the bar below the page`);
    } else {
      assert.ok(look.bar.height < 40, `${turned}: the bar is ${look.bar.height} px high`);
    }
  }
  await page.setViewportSize(phone.portrait);
  const look = await layout();
  assert.doesNotMatch(look.viewport, /user-scalable=no|maximum-scale/, 'pinch-zoom stays');
  assert.match(look.touch_action, /pinch-zoom/);
});

test('on a phone, taps pass the title, pick a picture, pick a crayon and fill', async () => {
  await until('the key prompt',
              async () => (await read_pixels(240, 312, 440, 319)).includes(colour.light_cyan));
  await touch(320, 200);
  await until('the chooser', async () => (await pixel(516, 70)) === colour.white);

  // The chooser loop left alone: how much of one core the page's own work takes.
  const session = await phone_context.newCDPSession(page);
  await session.send('Performance.enable');
  const task_s = async () => (await session.send('Performance.getMetrics'))
                                 .metrics.find((m) => m.name === 'TaskDuration').value;
  await page.waitForTimeout(1000);
  const busy_before = await task_s();
  const idle_ms = 5000;
  await page.waitForTimeout(idle_ms);
  const busy = (await task_s()) - busy_before;
  await session.detach();
  console.log(`idle in the chooser loop: ${(100 * busy * 1000 / idle_ms).toFixed(2)}% of a core`);

  await touch(79, 85); // cell 1
  await until('the picture', async () => {
    const area = await read_pixels(16, 32, 495, 295);
    return !area.includes(colour.red) && area.includes(outline);
  });
  await settled(16, 32, 495, 295);
  await touch(550, 75); // row 1, column 3: light green
  await until('the white crayon', async () => (await pixel(546, 70)) === colour.white);

  const fill_at = {x: 180, y: 230};
  const timing = time_touch_to_pixel(fill_at.x, fill_at.y, colour.light_green);
  await touch(fill_at.x, fill_at.y);
  const tap_to_fill_ms = await timing;
  console.log(`tap to fill on the phone-sized page: ${tap_to_fill_ms.toFixed(0)} ms`);
  assert.equal(await pixel(fill_at.x, fill_at.y), colour.light_green);
});

test('Save picture and F2 download the screen at 4:3 as a PNG named by the date and time', async () => {
  for (const save of [() => page.tap('#save'), () => page.keyboard.press('F2')]) {
    const [download] = await Promise.all([page.waitForEvent('download'), save()]);
    // "Saved" over the page, in its white frame near the top of the drawing area.
    await until('the Saved sign', async () => (await read_pixels(200, 36, 312, 36)).includes(colour.white));
    assert.match(download.suggestedFilename(),
                 /^Pippaloo Colors \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.png$/);
    const file = join(build, 'browser_test_download.png');
    await download.saveAs(file);
    const bytes = readFileSync(file);
    assert.deepEqual(png_size(bytes), {width: 1280, height: 960}, 'the window\'s F2 size, 4:3');
    // The filled wall, where the 4:3 scaling puts it: x 180 of 640, y 230 of 350.
    const shown = await page.evaluate(async (name) => {
      const response = await fetch(name);
      const bitmap = await createImageBitmap(await response.blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const [r, g, b] = context.getImageData(Math.floor(180.5 * 2), Math.floor(230.5 * 960 / 350),
                                             1, 1).data;
      return r << 16 | g << 8 | b;
    }, 'browser_test_download.png');
    assert.equal(shown, colour.light_green);
  }
});

// Taps a key button the page offers, by the key value it types.
async function tap_key(key) {
  await page.tap(`#keys button[data-key="${key}"]:visible`);
}

async function keys_shown() {
  return page.evaluate(() => document.body.dataset.keys);
}

test('on a phone the countdown, arrow drawing and the light show go by taps alone', async () => {
  // Back to the chooser: New Picture, YES.
  await touch(250, 318);
  await until('the dialog', async () => (await pixel(182, 210)) === colour.light_green);
  await touch(200, 200);
  // The first cell's red frame, where the picture had none.
  await until('the chooser', async () => (await pixel(43, 85)) === colour.red);
  await settled(0, 0, page_width - 1, page_height - 1);

  // The countdown box, then 0 and 5: the box counts 5 minutes, in light magenta at column 72.
  await touch(580, 313);
  await until('the digits', async () => (await keys_shown()) === 'digits');
  const started = Date.now();
  await tap_key('0');
  await tap_key('5');
  await until('the count', async () => (await read_pixels(568, 312, 575, 319)).includes(0xff55ff));
  console.log(`countdown set by two taps on the phone: ${Date.now() - started} ms`);
  assert.equal(await keys_shown(), 'none', 'the digits go when the entry ends');

  // Arrow drawing: cell 15, a starting point, a few strokes, Q.
  await touch(432, 244);
  await until('the start wait', async () => (await read_pixels(40, 8, 330, 15)).includes(colour.white));
  await touch(200, 150);
  await until('the arrow keys', async () => (await keys_shown()) === 'arrows');
  for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown', 'PageDown', ' ', 'ArrowLeft']) {
    await tap_key(key);
  }
  await tap_key('q');
  await until('the end of the drawing', async () => (await keys_shown()) === 'none');
  // The corner box's S is back: the arrow picture loop runs.
  await until('the corner box', async () => (await read_pixels(8, 8, 15, 15)).includes(0x00aaaa));
  assert.ok((await read_pixels(195, 145, 210, 160)).includes(outline), 'the strokes are drawn');

  // The light show from the S box, ended by its key.
  await touch(10, 10);
  await until('the light show', async () => (await keys_shown()) === 'space');
  await tap_key(' ');
  await until('the show ended', async () => (await keys_shown()) === 'none');
  await until('the screen back', async () => (await read_pixels(8, 8, 15, 15)).includes(0x00aaaa));

  // A tap on a key beside the page makes mouse events of the browser's own, which are no mouse:
  // a touch on the page still draws no pointer where the finger was.
  await touch(parking.x, parking.y);
  await page.waitForTimeout(300);
  assert.deepEqual(await read_pixels(parking.x, parking.y, parking.x + 4, parking.y + 8),
                   Array(45).fill(colour.blue), 'no pointer on a touch-only phone');
  assert.deepEqual(page_errors, []);
});

// A picture of one's own as a drawing program or a phone's camera gives it, made in the page: a
// frame cut in two as a PNG, a ring in a frame as a JPEG.
async function made_picture(type) {
  const bytes = await page.evaluate(async (type) => {
    const canvas = new OffscreenCanvas(400, 300);
    const context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, 400, 300);
    context.strokeStyle = '#000';
    context.lineWidth = 4;
    context.strokeRect(20, 20, 360, 260);
    context.beginPath();
    if (type === 'image/png') {
      context.moveTo(200, 20);
      context.lineTo(200, 280);
    } else {
      context.arc(200, 150, 100, 0, 2 * Math.PI);
    }
    context.stroke();
    const blob = await canvas.convertToBlob({type, quality: 0.9});
    return Array.from(new Uint8Array(await blob.arrayBuffer()));
  }, type);
  return Buffer.from(bytes);
}

// The colours in the pick rectangle of chooser cell 1 or 2 (the top row), its red frame left out.
async function cell_colours(cell) {
  const left = cell === 1 ? 45 : 134;
  const shown = new Set(await read_pixels(left, 55, left + 69, 115));
  shown.delete(colour.red);
  return shown;
}

// From page 1 to page 3 with the page button, each switch seen in its caption.
async function to_own_page() {
  const caption = () => read_pixels(448, 320, 495, 327);
  for (const page_number of [2, 3]) {
    const before = (await caption()).join();
    await touch(470, 312); // the page button
    await until(`page ${page_number}`, async () => (await caption()).join() !== before);
    await settled(16, 32, 495, 327);
  }
}

const yellow = 0xffff55;

test('on the phone, Add a picture puts a PNG and a JPEG on page three, and one fills', async () => {
  const input = page.locator('[data-action="add-picture"]');
  await input.setInputFiles(
      {name: 'frame.png', mimeType: 'image/png', buffer: await made_picture('image/png')});
  await until('the PNG kept', () => page.evaluate(() => document.body.dataset.pictures === '1'));
  const added = Date.now();
  await input.setInputFiles(
      {name: 'ring.jpg', mimeType: 'image/jpeg', buffer: await made_picture('image/jpeg')});
  await until('the JPEG kept', () => page.evaluate(() => document.body.dataset.pictures === '2'));
  console.log(`a 400x300 JPEG added and converted in ${Date.now() - added} ms`);

  // New Picture, and YES once its dialog is up (its frame may fall on the picture's own grey).
  const dialog_area = () => read_pixels(150, 150, 290, 210);
  const before = (await dialog_area()).join();
  await touch(250, 318);
  await until('the dialog', async () => (await dialog_area()).join() !== before);
  await settled(150, 150, 290, 210);
  await touch(200, 200);
  await until('the chooser', async () => (await read_pixels(43, 53, 116, 117)).includes(colour.red));
  await settled(16, 32, 495, 327);
  await to_own_page();
  await until('both thumbnails', async () => (await cell_colours(1)).has(yellow) &&
                                              (await cell_colours(2)).has(colour.light_cyan));

  await touch(80, 85); // cell 1: the frame cut in two
  await until('the picture', async () => {
    const area = await read_pixels(16, 32, 495, 295);
    return !area.includes(colour.red) && area.includes(outline);
  });
  await settled(16, 32, 495, 295);
  // Light green is still the crayon taken above. A tap that comes while the page is still busy
  // drawing is not kept (as on the period machine), so the child taps again.
  await until('the fill', async () => {
    await touch(150, 165); // the frame's left half
    await page.waitForTimeout(300);
    return (await pixel(140, 155)) === colour.light_green;
  });
  assert.notEqual(await pixel(360, 165), colour.light_green, 'the right half stays as it was');
});

test('after the first visit the page starts with the network cut', async () => {
  // The worker has been installed and serves this page (`ready` would wait for ever without one).
  await until('the offline copy', () => page.evaluate(async () => {
    const worker = await navigator.serviceWorker.getRegistration();
    return Boolean(worker?.active) && navigator.serviceWorker.controller !== null;
  }), 15000);
  await phone_context.setOffline(true);
  await page.reload();
  await until('the first frame offline',
              () => page.evaluate(() => document.body.dataset.state === 'running'));
  const shown_ms = await page.evaluate(
      () => performance.getEntriesByName('pippaloo-first-frame')[0].startTime);
  console.log(`offline start: title on screen ${shown_ms.toFixed(0)} ms after the reload began`);
  await until('the key prompt',
              async () => (await read_pixels(240, 312, 440, 319)).includes(colour.light_cyan));
  await touch(320, 200);
  await until('the chooser', async () => (await pixel(516, 70)) === colour.white);
  // The pictures of one's own are still there, from the page's storage.
  await to_own_page();
  await until('both thumbnails offline', async () => (await cell_colours(1)).has(yellow) &&
                                                      (await cell_colours(2)).has(colour.light_cyan));
  assert.deepEqual(page_errors, []);
});

test('Remove asks first, and a picture removed leaves page three', async () => {
  // The click waits for the question to be answered, so it is answered first.
  const ask = async (answer) => {
    const dialog = page.waitForEvent('dialog');
    const clicked = page.locator('#remove-dialog [data-remove-id]').first().click();
    const question = await dialog;
    assert.match(question.message(), /frame\.png/);
    await (answer ? question.accept() : question.dismiss());
    await clicked;
  };
  await page.locator('[data-action="remove-pictures"]').click();
  await ask(false);
  assert.equal(await page.evaluate(() => document.body.dataset.pictures), '2', 'kept on No');
  await ask(true);
  await until('one left', () => page.evaluate(() => document.body.dataset.pictures === '1'));
  await page.locator('#remove-done').click();
  // The ring moves up to cell 1, in cell 1's colour, and cell 2 is empty.
  await until('the cells redrawn', async () => (await cell_colours(1)).has(yellow) &&
                                               (await cell_colours(2)).size <= 1);
  assert.deepEqual(page_errors, []);
});
