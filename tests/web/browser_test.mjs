// The browser build in Debian's headless Chromium: the title, START, a line and a fill, a save,
// a reload of the page, a load that brings the same icon back, the canvas showing exactly the
// machine's framebuffer through its DAC, and a damaged reel file opened from disk refused with
// the editor's own message while the set stays as it was.
//   node tests/web/browser_test.mjs BUILD_WEB_DIR
import { spawn } from 'node:child_process';
import { writeFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

const site = process.argv[2];
const port = Number(process.env.VELDAMOR_WEB_PORT) || 8700 + Math.floor(Math.random() * 200);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
let failures = 0, passes = 0;
function check(what, ok, detail = '') {
  if (ok) { passes++; console.log('ok    ' + what); } else { failures++; console.log('FAIL  ' + what + ' ' + detail); }
}

const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1'],
                     { cwd: site, stdio: 'ignore' });
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
try {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log('page error: ' + error.message));
  await page.setViewport({ width: 1400, height: 1100 });
  for (let attempt = 0; attempt < 50; attempt++) {
    try { await page.goto(`http://127.0.0.1:${port}/`, { waitUntil: 'load' }); break; } catch { await pause(100); }
  }

  const box = async () => page.$eval('#screen', (c) => { const b = c.getBoundingClientRect(); return { x: b.left, y: b.top, s: b.width / 640 }; });
  async function click(x, y, button = 'left') {
    const b = await box();
    await page.mouse.move(b.x + (x + 0.5) * b.s, b.y + (y + 0.5) * b.s);
    await pause(60);
    await page.mouse.down({ button });
    await pause(120);
    await page.mouse.up({ button });
    await pause(250);
  }
  const cell = (x, y) => click(7 * x, 7 * y);
  async function typeName(name) {
    await pause(300);
    await page.keyboard.type(name, { delay: 60 });
    await page.keyboard.press('Enter');
    await pause(800);
  }
  // Framebuffer index and canvas colour at a screen point, and the canvas against the DAC.
  const screenIndex = (x, y) => page.evaluate((x, y) => Module.HEAPU8[Module._vldFramebuffer() + y * 640 + x], x, y);
  const canvasMatchesFramebuffer = () => page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const shown = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    const fb = Module._vldFramebuffer(), dac = Module._vldDac();
    let wrong = 0;
    for (let i = 0; i < 640 * 480; i++) {
      const e = Module.HEAPU8[fb + i], d = dac + 3 * e;
      const r = Math.floor(Module.HEAPU8[d] * 255 / 63), g = Math.floor(Module.HEAPU8[d + 1] * 255 / 63),
            b = Math.floor(Module.HEAPU8[d + 2] * 255 / 63);
      if (shown[4 * i] !== r || shown[4 * i + 1] !== g || shown[4 * i + 2] !== b) wrong++;
    }
    return wrong;
  });
  const board = async () => { const cells = []; for (let y = 1; y <= 64; y += 3) for (let x = 1; x <= 64; x += 3) cells.push(await screenIndex(7 * x, 7 * y)); return cells.join(','); };

  await pause(6000);  // the title fades in
  await page.screenshot({ path: join(site, 'web-title.png') });
  check('the title is shown', (await screenIndex(250, 360)) !== 0);
  await click(250, 360);  // START
  await pause(1500);
  check('the editor screen is up, the board in the background colour', (await screenIndex(70, 70)) === 24);

  await click(513, 135);  // line tool
  await cell(5, 5);
  await cell(20, 5);      // a black line along row 5
  await click(513, 351);  // fill tool
  await cell(30, 30);     // fill the background with black
  await click(300, 470);
  await pause(500);
  const drawn = await board();
  check('the line and the fill are on the board', (await screenIndex(7 * 12, 7 * 5)) === 0 && (await screenIndex(7 * 40, 7 * 40)) === 0);
  await page.screenshot({ path: join(site, 'web-drawn.png') });
  const wrong = await canvasMatchesFramebuffer();
  check('the canvas shows the framebuffer through the DAC, pixel for pixel', wrong === 0, `${wrong} pixels differ`);

  // A description typed with characters beyond ASCII keeps them in the editor's character set.
  const cdp = await page.createCDPSession();
  async function typeText(text) {
    for (const ch of text) {
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, text: ch });
      await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch });
      await pause(40);
    }
  }
  await click(477, 351);  // Descr.
  await pause(300);
  await typeText('Caf\u00e9 \u00fcber');
  await page.keyboard.press('Enter');
  await pause(500);

  const syncedBefore = await page.evaluate(() => Number(document.body.dataset.synced || 0));
  await click(483, 45);   // Save
  await typeName('webtest');
  await page.waitForFunction((before) => Number(document.body.dataset.synced || 0) > before,
                             { timeout: 5000 }, syncedBefore);
  check('the save is kept in the browser', true);
  const described = await page.evaluate(() => {
    const name = FS.readdir('/work').find((f) => f.toLowerCase() === 'webtest.rdf');
    return Array.from(FS.readFile('/work/' + name)).map((b) => String.fromCharCode(b)).join('');
  });
  check('typed \u00e9 and \u00fc are saved as their code page 437 bytes',
        described.includes('Caf\x82 \x81ber'), JSON.stringify(described.slice(described.indexOf('Caf'), described.indexOf('Caf') + 9)));

  await page.reload({ waitUntil: 'load' });
  await pause(6000);
  await click(250, 360);  // START
  await pause(1500);
  check('a fresh page starts with an empty board', (await screenIndex(7 * 40, 7 * 40)) === 24);
  await click(483, 20);   // Load
  await typeName('webtest');
  await click(300, 470);
  await pause(500);
  check('the saved icon comes back after a reload', (await board()) === drawn);

  // A damaged reel file from disk: the editor's "Open error!" in red, the set untouched.
  const damaged = join(mkdtempSync(join(tmpdir(), 'vld-')), 'broken.rdf');
  writeFileSync(damaged, 'Reel Data File for');
  const input = await page.$('#open');
  await input.uploadFile(damaged);
  await pause(500);
  await click(483, 20);   // Load
  await typeName('broken');
  await click(300, 470);
  await pause(500);
  let red = 0;
  for (let x = 510; x < 600; x++) for (let y = 86; y < 102; y++) if ((await screenIndex(x, y)) === 12) red++;
  check('a damaged file gets the editor\'s red message', red > 20, `${red} red pixels`);
  check('the set is as it was', (await board()) === drawn);
  await page.screenshot({ path: join(site, 'web-damaged.png') });

  // The scroller's page: the ribbon scrolls across and the program ends by itself with 0.
  await page.goto(`http://127.0.0.1:${port}/scroller.html`, { waitUntil: 'load' });
  await pause(2500);
  const lit = await page.evaluate(() => {
    const shown = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
    let lit = 0;
    for (let i = 0; i < shown.length; i += 4) if (shown[i] || shown[i + 1] || shown[i + 2]) lit++;
    return lit;
  });
  await page.screenshot({ path: join(site, 'web-scroller.png') });
  check('the scroller shows its ribbon', lit > 10000, `${lit} lit pixels`);
  await page.waitForFunction(() => document.body.dataset.ended !== undefined, { timeout: 60000 });
  check('the scroller ends by itself with exit code 0',
        (await page.evaluate(() => document.body.dataset.ended)) === '0');
} finally {
  await browser.close();
  server.kill();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
