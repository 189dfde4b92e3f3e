// The browser build in Debian's headless Chromium: the title, START, a line and a fill, the
// canvas showing exactly the machine's framebuffer through its DAC, typed characters beyond
// ASCII, the question before closing a tab with unsaved work, Download of the set on screen, a
// save, two tabs that see each other's saves and remove nothing of them, a reload and a load
// that brings the same icon back, F2's reels spinning and the screen given back after them,
// files from disk (and dropped on the page) opened at once, named and refused at the door as
// the editor would, fingers and a pen through CDP's touch and pen input, a set shared by a link,
// and the scroller's page. Real failures: a storage quota full for a save, a file from disk and
// a link's set, and too small for the first start, a first start that died halfway, a crashed
// tab whose unsaved set the next tab offers back, a program cut short and a data file missing.
//   node tests/web/browser_test.mjs SITE_DIR [VLDREEL]
import { spawn, spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { editorPage, pause, reelPixel } from './editor_page.mjs';
import { decodePng } from './png.mjs';

const site = process.argv[2];
// The desktop's vldreel, to read back what the browser writes (beside the site by default).
const vldreel = process.argv[3] || join(site, '..', '..', 'build', 'vldreel');
const port = Number(process.env.VELDAMOR_WEB_PORT) || 8700 + Math.floor(Math.random() * 200);
let failures = 0, passes = 0;
function check(what, ok, detail = '') {
  if (ok) { passes++; console.log('ok    ' + what); } else { failures++; console.log('FAIL  ' + what + ' ' + detail); }
}

// Every canvas pixel against the framebuffer's index through the DAC: the count that differ.
// Between frames the framebuffer may be a frame ahead of the canvas (drawn, and waiting for the
// retrace that shows it); `atNextFrame` compares right after the next frame is sent instead.
const canvasMatchesFramebuffer = (page, atNextFrame = false) => page.evaluate((atNextFrame) => {
  const wrongPixels = () => {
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
  };
  if (!atNextFrame) return wrongPixels();
  return new Promise((resolve) => {
    const present = Module.vld.present;
    let finished = false;
    const done = () => {
      if (finished) return;
      finished = true;
      Module.vld.present = present;
      resolve(wrongPixels());
    };
    Module.vld.present = function () { present.apply(this, arguments); done(); };
    setTimeout(done, 2000);  // no frame came: the picture as it stands
  });
}, atNextFrame);

// The site served from a folder; the server can be stopped (no network) and started again.
async function serve(folder) {
  const child = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1'],
                      { cwd: folder, stdio: 'ignore' });
  for (let i = 0; i < 100; i++) {
    try { await fetch(`http://127.0.0.1:${port}/`); return child; } catch { await pause(100); }
  }
  return child;
}
async function stop(child) {
  const ended = new Promise((resolve) => child.once('exit', resolve));
  child.kill();
  await ended;
}
let server = await serve(site);
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  protocolTimeout: 30000,
});
const base = `http://127.0.0.1:${port}/`;
const downloads = mkdtempSync(join(tmpdir(), 'vld-downloads-'));
let dialogs = 0;
const pageErrors = new Map();  // page -> the errors it threw
// A tab of the site at `address`; in `context` (a browser profile of its own, for storage of
// its own) when given, `beforeLoad` run in the page before its scripts, `prepare(session, page)`
// before it is loaded.
async function openTab(beforeLoad, { context = browser, prepare, address = base } = {}) {
  const page = await context.newPage();
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  pageErrors.set(page, []);
  page.on('pageerror', (error) => { pageErrors.get(page).push(error.message); console.log('page error: ' + error.message); });
  page.on('console', (message) => { if (message.type() === 'error') console.log('page console: ' + message.text()); });
  page.on('dialog', async (dialog) => {
    if (dialog.type() === 'confirm') return dialog.accept();  // the page's own "Delete ...?"
    if (dialog.type() === 'beforeunload') dialogs++;
    await dialog.dismiss();
  });
  await page.setViewport({ width: 1400, height: 1100 });
  const session = await page.createCDPSession();
  if (context === browser) await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  if (prepare) await prepare(session, page);
  for (let attempt = 0; attempt < 50; attempt++) {
    try { await page.goto(address, { waitUntil: 'load' }); break; } catch { await pause(100); }
  }
  return Object.assign(editorPage(page), { session });
}
const origin = base.slice(0, -1);
const panelText = (page) => page.$eval('#console', (e) => e.textContent);
// The part of an element's box outside the window, in pixels (0: all of it in view).
const outOfView = (page, selector) => page.$eval(selector, (e) => {
  const b = e.getBoundingClientRect();
  return b.height === 0 ? -1 : Math.max(0, -b.top, b.bottom - innerHeight, -b.left, b.right - innerWidth);
});
// A picture of a tab for a person to look at (only the tab in front can be taken).
async function shot(page, name) {
  await page.bringToFront();
  await page.screenshot({ path: join(site, name) });
}
async function downloaded(name) {
  for (let i = 0; i < 50 && !existsSync(join(downloads, name)); i++) await pause(100);
  return existsSync(join(downloads, name)) ? readFileSync(join(downloads, name), 'latin1') : null;
}

try {
  // Two tabs of the site at once; the second is opened before the first saves anything.
  const ed = await openTab();
  const other = await openTab();
  const page = ed.page;
  const { click, cell, screenIndex, board } = ed;
  await pause(6000);  // the title fades in
  await shot(page, 'web-title.png');
  check('the title is shown', (await screenIndex(250, 360)) !== 0);
  await click(250, 360);  // START
  await pause(1500);
  check('the editor screen is up, the board in the background colour', (await screenIndex(70, 70)) === 24);
  await other.start();

  await click(513, 135);  // line tool
  await cell(5, 5);
  await cell(20, 5);      // a black line along row 5
  await click(513, 351);  // fill tool
  await cell(30, 30);     // fill the background with black
  await ed.rest();
  const drawn = await board();
  check('the line and the fill are on the board', (await screenIndex(7 * 12, 7 * 5)) === 0 && (await screenIndex(7 * 40, 7 * 40)) === 0);
  await shot(page, 'web-drawn.png');
  const wrong = await canvasMatchesFramebuffer(page);
  check('the canvas shows the framebuffer through the DAC, pixel for pixel', wrong === 0, `${wrong} pixels differ`);

  // A description typed with characters beyond ASCII keeps them in the editor's character set.
  await click(477, 351);  // Descr.
  await pause(300);
  await ed.typeText('Caf\u00e9 \u00fcber');
  await page.keyboard.press('Enter');
  await pause(500);

  // Unsaved work: closing the tab asks first, and Download hands out the set as it is.
  await page.close({ runBeforeUnload: true });
  await pause(800);
  check('closing the tab with unsaved changes asks first', dialogs === 1 && !page.isClosed(), `${dialogs} questions`);
  await page.click('#download');
  const unsaved = await downloaded('untitled.rdf');
  check('Download of unsaved work gives the set on screen',
        unsaved !== null && unsaved.length === 41470 && reelPixel(unsaved, 1, 12, 5) === 0 && reelPixel(unsaved, 1, 40, 40) === 0,
        unsaved === null ? 'nothing downloaded' : `${unsaved.length} bytes`);

  await ed.save('webtest');
  check('the save is kept in the browser', true);
  const described = await ed.fileText('webtest.rdf');
  check('typed \u00e9 and \u00fc are saved as their code page 437 bytes',
        described.includes('Caf\x82 \x81ber'), JSON.stringify(described.slice(described.indexOf('Caf'), described.indexOf('Caf') + 9)));

  // The other tab sees what this one saved, and its own save removes nothing of it.
  await other.load('webtest');
  check('a tab loads a set another tab saved after it opened', (await other.board()) === drawn);

  // Ctrl+E hands out the sheet, the very PNG the desktop's vldreel writes for the set, and
  // vldreel import makes it the very reel file saved. (In the other tab: a tab's second
  // download waits for the user's leave.)
  await other.page.bringToFront();
  await other.page.keyboard.down('Control');
  await other.page.keyboard.press('e');
  await other.page.keyboard.up('Control');
  await other.typeName('webpng');
  const sheet = await downloaded('webpng-sheet.png');
  check('Ctrl+E gives the sheet as a download', sheet !== null,
        await other.page.evaluate(() => FS.readdir('/work').join(' ')));
  const saved = Buffer.from(await ed.fileText('webtest.rdf'), 'latin1');
  const work = mkdtempSync(join(tmpdir(), 'vld-png-'));
  writeFileSync(join(work, 'webtest.rdf'), saved);
  const tool = (...args) => spawnSync(vldreel, args, { encoding: 'utf8' });
  const imported = tool('import', join(work, 'back.rdf'), join(downloads, 'webpng-sheet.png'));
  check('vldreel import turns the sheet into the very reel file saved',
        imported.status === 0 && readFileSync(join(work, 'back.rdf')).equals(saved), imported.stderr);
  const exported = tool('export', join(work, 'webtest.rdf'), join(work, 'desktop'));
  check('the sheet has the bytes of the desktop\'s for the same set', exported.status === 0 &&
        readFileSync(join(work, 'desktop', 'webtest-sheet.png')).equals(readFileSync(join(downloads, 'webpng-sheet.png'))),
        exported.stderr);

  await other.save('tabb');
  const third = await openTab();
  await third.start();
  await third.click(483, 70);  // Dir
  await pause(1500);
  const listed = await third.page.evaluate(() => FS.readdir('/work').filter((f) => f.endsWith('.rdf')).sort().join(' '));
  check('a third tab lists both tabs\' saves', listed.includes('tabb.rdf') && listed.includes('webtest.rdf'), listed);
  await other.page.close();
  await third.page.close();

  await page.reload({ waitUntil: 'load' });
  await pause(6000);
  check('a reload after saving asks nothing', dialogs === 1, `${dialogs} questions`);
  await click(250, 360);  // START
  await pause(1500);
  check('a fresh page starts with an empty board', (await screenIndex(7 * 40, 7 * 40)) === 24);
  await ed.load('webtest');
  check('the saved icon comes back after a reload', (await board()) === drawn);

  // F2: the reels spin over the board, rest, and a key gives back the screen as it was.
  const keepScreen = () => page.evaluate(() => { const fb = Module._vldFramebuffer(); window.kept = Module.HEAPU8.slice(fb, fb + 640 * 480); });
  const screenDiffers = () => page.evaluate(() => { const fb = Module._vldFramebuffer(); let n = 0; for (let i = 0; i < 640 * 480; i++) if (Module.HEAPU8[fb + i] !== window.kept[i]) n++; return n; });
  const reels = () => page.evaluate(() => { const fb = Module._vldFramebuffer(); const rows = []; for (let y = 29; y <= 428; y += 4) rows.push(Array.from(Module.HEAPU8.subarray(fb + y * 640 + 21, fb + y * 640 + 437)).join(',')); return rows.join(';'); });
  await keepScreen();
  await page.keyboard.press('F2');
  await pause(500);
  const spinning = await reels();
  // Only what differs from the last frame is sent to the canvas: at each of these moments it
  // must still show the framebuffer through the DAC, pixel for pixel.
  const partlyPresented = [['reels spinning', await canvasMatchesFramebuffer(page, true)]];
  await pause(150);
  check('F2 spins the reels over the board', (await screenDiffers()) > 10000 && (await reels()) !== spinning);
  await shot(page, 'web-reels.png');
  await pause(4000);
  const stopped = await reels();
  await pause(500);
  check('the reels stop', (await reels()) === stopped);
  partlyPresented.push(['reels at rest', await canvasMatchesFramebuffer(page)]);
  await page.keyboard.press('Space');
  await pause(500);
  partlyPresented.push(['the screen given back', await canvasMatchesFramebuffer(page)]);
  check('a key ends the reels and gives back the screen', (await screenDiffers()) === 0, `${await screenDiffers()} pixels differ`);
  await page.keyboard.down('Shift');
  await page.keyboard.press('F2');
  await page.keyboard.up('Shift');
  await pause(4500);
  check('Shift+F2 shows the reels', (await screenDiffers()) > 10000);
  await ed.click(300, 470);
  check('a click ends them and gives back the screen', (await screenDiffers()) === 0, `${await screenDiffers()} pixels differ`);

  // Files from disk, each opened at once as its button would: a PNG sheet becomes a reel file
  // and opens as the whole set, and the page says it was taken; a reel file with the browser's
  // own name of a second download gets a name the prompt takes.
  const input = await page.$('#open');
  const fromDisk = mkdtempSync(join(tmpdir(), 'vld-disk-'));
  const onDisk = (name, bytes) => { writeFileSync(join(fromDisk, name), bytes); return join(fromDisk, name); };
  const status = () => page.$eval('#status', (e) => e.textContent);
  async function openFromDisk(path) {
    const before = await status();
    await input.uploadFile(path);
    await page.waitForFunction((before) => document.getElementById('status').textContent !== before, { timeout: 10000 }, before).catch(() => {});
    await pause(1500);
    await ed.rest();
    return status();
  }
  await ed.click(483, 20);   // a new board first: load the sample, then the sheet
  await ed.typeName('fruits');
  await ed.rest();
  const fruits = await board();
  const sheetSaid = await openFromDisk(onDisk('My Sheet.png', readFileSync(join(downloads, 'webpng-sheet.png'))));
  check('a PNG sheet from disk is taken, said so, and opens at once as the whole set',
        fruits !== drawn && (await board()) === drawn && sheetSaid.includes('MySheet.rdf') && !sheetSaid.includes('not taken'), sheetSaid);
  const fruitsFile = readFileSync(join(site, '..', '..', 'build', 'data', 'samples', 'fruits.rdf'));
  const told = await openFromDisk(onDisk('fruits (1).rdf', fruitsFile));
  check('"fruits (1).rdf" from disk is stored as fruits1 and opens at once',
        told.includes('fruits1.rdf') && (await board()) === fruits && (await ed.stored()).includes('fruits1.rdf'), told);

  // Dropped on the page, a file opens as "Open from disk..." opens it.
  const dropped = onDisk('dropped.png', readFileSync(join(downloads, 'webpng-sheet.png')));
  const droppedBefore = await status();
  const middle = await page.$eval('#screen', (c) => { const b = c.getBoundingClientRect(); return { x: b.left + b.width / 2, y: b.top + b.height / 2 }; });
  for (const type of ['dragEnter', 'dragOver', 'drop'])
    await ed.session.send('Input.dispatchDragEvent', { type, x: middle.x, y: middle.y, data: { items: [], files: [dropped], dragOperationsMask: 1 } });
  await page.waitForFunction((before) => document.getElementById('status').textContent !== before, { timeout: 10000 }, droppedBefore).catch(() => {});
  await pause(1500);
  await ed.rest();
  check('a file dropped on the page opens at once', (await board()) === drawn, await status());

  // Names and contents at the door: letters lose their accents, a name of none gets the date; a
  // file the editor would refuse or could not read is refused with its reason, before it is
  // stored; no message shows where the page keeps its files.
  const today = new Date();
  const dated = String(today.getFullYear()) + String(today.getMonth() + 1).padStart(2, '0') + String(today.getDate()).padStart(2, '0');
  const doorCases = [
    ['Früchte.rdf', fruitsFile, 'Fruchte.rdf'],
    ['\u20ac\u20ac\u20ac.rdf', fruitsFile, dated + '.rdf'],
    ['broken.rdf', Buffer.from('Reel Data File for'), 'not taken: Open error!'],
    ['wide.pcx', Buffer.from(readFileSync(join(site, '..', '..', 'build', 'data', 'samples', 'horshoe.pcx')).map((b, i) => (i === 8 ? b + 1 : b))), 'not taken: Size<>64x64.'],
    ['huge.rdf', Buffer.alloc(50 << 20, 26), 'not taken: too large to be read'],
    ['huge.png', Buffer.concat([Buffer.from('\x89PNG\r\n\x1a\n', 'latin1'), Buffer.alloc(17 << 20)]), 'not taken: too large to be read'],
    ['bad.png', Buffer.from('\x89PNG\r\n\x1a\nnot a picture', 'latin1'), 'bad.png is not taken: bad.png'],
  ];
  const atTheDoor = [];
  for (const [name, bytes, said] of doorCases) {
    const storedBefore = (await ed.stored()).length;
    const answer = await openFromDisk(onDisk(name, bytes));
    const refused = said.includes('not taken');
    const storedNow = (await ed.stored()).length;
    if (!answer.includes(said) || answer.includes('/tmp/') || answer.includes('/work/') || (storedNow !== storedBefore) === refused)
      atTheDoor.push(`${name}: ${JSON.stringify(answer)}, ${storedNow - storedBefore} stored`);
  }
  check('names, refusals and sizes at the door', atTheDoor.length === 0, atTheDoor.join('; '));
  check('the editor runs on after the door refused a large file', (await page.evaluate(() => typeof ABORT === 'undefined' || !ABORT)) && (await board()) === fruits);
  await shot(page, 'web-damaged.png');

  // The page bar's "Files" lists what the browser keeps, and deletes a file from it.
  await page.click('#files-button');
  await pause(300);
  const listedFiles = await page.$$eval('#file-list li span', (items) => items.map((i) => i.textContent).join(' | '));
  check('"Files" lists the stored files', listedFiles.includes('fruits1.rdf') && listedFiles.includes('tabb.rdf'), listedFiles);
  await page.click('button[aria-label="Delete fruits1.rdf"]');
  await pause(500);
  const afterDelete = await ed.stored();
  check('a file deleted there is gone from the browser', !afterDelete.includes('fruits1.rdf') && afterDelete.includes('tabb.rdf'), afterDelete.join(' '));
  await shot(page, 'web-files.png');
  await page.click('#files-close');

  // The marker pulses on while the mouse rests: the line's first point is marked in entry 254.
  await click(513, 135);  // line tool
  await cell(10, 10);
  await pause(1000);      // long past the quarter second after the last input
  const pulse = [];
  for (let i = 0; i < 20; i++) {
    pulse.push(await page.evaluate(() => Module.HEAPU8.slice(Module._vldDac() + 3 * 254, Module._vldDac() + 3 * 254 + 3).join()));
    await pause(100);
  }
  const steps = pulse.filter((v, i) => i > 0 && v !== pulse[i - 1]).length;
  check('the marker keeps pulsing with the mouse still', steps >= 10, `${steps} changes in 2 s`);
  // As on the desktop it steps once a frame, never twice: every step shows a new grey, so the
  // canvas's frames over two seconds count them.
  const pulseFrames = await page.evaluate(async () => {
    const present = Module.vld.present;
    let frames = 0;
    Module.vld.present = function () { frames++; return present.apply(this, arguments); };
    await new Promise((resolve) => setTimeout(resolve, 2000));
    Module.vld.present = present;
    return frames;
  });
  check('the marker takes one step a frame at most', pulseFrames <= 2 * 60 + 2, `${pulseFrames} steps in 2 s`);
  partlyPresented.push(['the marker pulsing', await canvasMatchesFramebuffer(page, true)]);
  const unlike = partlyPresented.filter(([, wrong]) => wrong !== 0);
  check('after frames that send only what changed the canvas still shows the framebuffer', unlike.length === 0,
        unlike.map(([moment, wrong]) => `${moment}: ${wrong} pixels differ`).join('; '));
  await cell(12, 10);

  // The browser's own keys are the browser's; only keys the editor reads are taken.
  await page.evaluate(() => window.addEventListener('keydown', (e) => { window.lastKeyTaken = e.defaultPrevented; }));
  async function taken(key, modifier) {
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    if (modifier) await page.keyboard.up(modifier);
    await pause(100);
    return page.evaluate(() => window.lastKeyTaken);
  }
  await page.focus('#screen');
  const browserKeys = [['Equal', 'Control'], ['Minus', 'Control'], ['Digit0', 'Control'], ['F5'],
                       ['KeyR', 'Control'], ['KeyL', 'Control'], ['KeyF', 'Control'], ['KeyP', 'Control']];
  const swallowed = [];
  for (const [key, modifier] of browserKeys) if (await taken(key, modifier)) swallowed.push((modifier ? modifier + '+' : '') + key);
  check('zoom, reload, find, print and the address bar keys are left to the browser', swallowed.length === 0, swallowed.join(' '));
  check('a key the editor reads is taken on its canvas', await taken('ArrowUp'));
  await taken('Tab');
  check('Tab leaves the canvas for the page bar', await page.evaluate(() => document.activeElement.id !== 'screen' && !window.lastKeyTaken));

  // Fingers and pens, with the pencil in a left and a right colour of their own: a tap sets
  // the cell under it in the left colour; a drag every cell it crosses, the first too, and on a
  // phone's small canvas too; a long press and a tap of a second finger are the right button,
  // at the first finger's cell. A pen draws at once, however long it rests. A sideways swipe
  // draws, and never takes the tab back.
  await click(477, 135);  // pencil
  await click(579 + 14 * 3, 251 + 14 * 9);  // swatches of colours the board does not hold here
  await click(579 + 14 * 2, 251 + 14 * 11, 'right');
  const colours = { L: await screenIndex(413, 460), R: await screenIndex(442, 460) };
  const touchScreen = await page.createCDPSession();
  await touchScreen.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 2 });
  const at = async (x, y, id = 0) => { const b = await ed.screenBox(); return { x: b.x + (7 * x + 3.5) * b.s, y: b.y + (7 * y + 3.5) * b.s, id }; };
  const touches = (type, ...points) => touchScreen.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const pen = async (type, x, y) => touchScreen.send('Input.dispatchMouseEvent', { type, ...(await at(x, y)), button: 'left',
    buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1, pointerType: 'pen' });
  const row = (from, to, y) => Array.from({ length: to - from + 1 }, (_, i) => [from + i, y]);
  await page.evaluate(() => { history.pushState(null, '', location.href); window.wentBack = 0; addEventListener('popstate', () => window.wentBack++); });
  const gestures = [
    ['a tap', [[8, 44, 'L'], [9, 44, '='], [7, 44, '=']], async () => {
      await touches('touchStart', await at(8, 44));
      await pause(80);
      await touches('touchEnd');
    }],
    ['a drag', [[7, 48, '='], ...row(8, 30, 48).map(([x, y]) => [x, y, 'L']), [31, 48, '=']], async () => {
      await touches('touchStart', await at(8, 48));
      for (let x = 8; x <= 30; x++) { await touches('touchMove', await at(x, 48)); await pause(30); }
      await touches('touchEnd');
    }],
    ['a slow drag on a phone, where the slop is wider than a cell', [[20, 40, '='], ...row(21, 26, 40).map(([x, y]) => [x, y, 'L']), [27, 40, '=']], async () => {
      await page.setViewport({ width: 420, height: 640 });
      await pause(300);
      const from = await at(21, 40), to = await at(26, 40);
      await touches('touchStart', from);
      for (let x = from.x + 1; x <= to.x; x++) { await touches('touchMove', { ...from, x }); await pause(10); }
      await touches('touchEnd');
      await page.setViewport({ width: 1400, height: 1100 });
      await pause(300);
    }],
    ['a long press', [[8, 52, 'R'], [9, 52, '=']], async () => {
      await touches('touchStart', await at(8, 52));
      await pause(800);
      await touches('touchEnd');
    }],
    ['a two-finger tap', [[8, 56, 'R'], [20, 60, '=']], async () => {
      await touches('touchStart', await at(8, 56));
      await pause(40);
      await touches('touchStart', await at(8, 56), await at(20, 60, 1));
      await pause(80);
      await touches('touchEnd');
    }],
    ['a pen resting', [[40, 44, 'L'], [41, 44, '=']], async () => {
      await pen('mousePressed', 40, 44);
      await pause(800);
      await pen('mouseReleased', 40, 44);
    }],
    ['a sideways swipe', [[2, 62, 'L'], [62, 62, 'L']], async () => {
      await touches('touchStart', await at(2, 62));
      for (let x = 12; x <= 62; x += 10) { await touches('touchMove', await at(x, 62)); await pause(16); }
      await pause(100);
      await touches('touchEnd');
    }],
  ];
  const fingerFaults = [];
  for (const [what, cells, gesture] of gestures) {
    await ed.rest();  // the pointer off the board: it is drawn over the cell it is on
    const before = await Promise.all(cells.map(([x, y]) => screenIndex(7 * x + 3, 7 * y + 3)));
    const telling = before.every((v, i) => cells[i][2] === '=' || v !== colours[cells[i][2]]);
    await gesture();
    await pause(300);
    await ed.rest();
    const after = await Promise.all(cells.map(([x, y]) => screenIndex(7 * x + 3, 7 * y + 3)));
    const wrong = cells.filter(([, , want], i) => after[i] !== (want === '=' ? before[i] : colours[want]));
    if (!telling || wrong.length > 0)
      fingerFaults.push(`${what}: ${wrong.map(([x, y, want]) => `(${x},${y}) not ${want}`).join(' ')} ${before} -> ${after}`);
  }
  check('fingers and a pen draw with the pencil as the left and the right button do', fingerFaults.length === 0,
        `${JSON.stringify(colours)} ${fingerFaults.join('; ')}`);
  check('a sideways swipe on the canvas keeps the tab where it is',
        (await page.evaluate(() => window.wentBack)) === 0 && page.url() === base, page.url());
  await touchScreen.send('Emulation.setTouchEmulationEnabled', { enabled: false });
  check('the canvas keeps a finger\'s swipe from the browser', await page.$eval('#screen', (c) => getComputedStyle(c).touchAction) === 'none');

  // A page-bar button gives the keyboard back: F2 after Download spins the reels.
  await page.click('#download');
  await pause(300);
  await keepScreen();
  await page.keyboard.press('F2');
  await pause(600);
  const spunAfterDownload = await screenDiffers();
  await page.keyboard.press('Space');
  await pause(500);
  check('after Download the keys go to the editor again', spunAfterDownload > 10000,
        await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));

  // AltGr as Windows reports it (Ctrl and Alt with the character) types @ { [ \ ]; a
  // character beyond the editor's set is said so in the status line.
  await click(477, 351);  // Descr.
  await pause(300);
  await ed.typeText('@{[\\]', 3);
  await ed.typeText('\u20ac');
  await page.keyboard.press('Enter');
  await pause(500);
  const noted = await page.$eval('#status', (e) => e.textContent);
  await ed.save('altgr');
  const typedAltGr = await ed.fileText('altgr.rdf');
  check('AltGr types @ { [ \\ ] into the description', typedAltGr.includes('@{[\\]'), JSON.stringify(typedAltGr.slice(0, 40)));
  check('a character beyond the editor\'s set is said so, not dropped unseen', noted.includes('\u20ac'), noted);

  // "Share": a link that holds the set on screen, through the system's share sheet where there
  // is one, else the clipboard. Opened, it offers the very set as a new file named from its
  // first description; a link damaged or cut short is refused with a reason and adds nothing.
  await ed.load('fruits');
  await browser.defaultBrowserContext().overridePermissions(base, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const onScreen = await page.evaluate(() => { const at = Module._vldCurrentSet(); return Array.from(Module.HEAPU8.slice(at, at + Module._vldCurrentSetSize())).join(); });
  const links = [];
  for (const sheet of [true, false]) {
    await page.evaluate((sheet) => {
      Object.defineProperty(navigator, 'share', { configurable: true, value: sheet ? async (data) => { window.sheetGot = data.url; } : undefined });
      window.sheetGot = null;
    }, sheet);
    await page.click('#share');
    await pause(500);
    links.push(await page.evaluate(async () => window.sheetGot || navigator.clipboard.readText()));
  }
  check('"Share" gives a link through the share sheet, or else the clipboard', links[0] === links[1] && links[0].startsWith(base + '#set='),
        links.map((l) => l.slice(0, 60)).join(' | '));
  console.log(`      (the sample set's link is ${links[0].length} characters)`);
  const description = await page.evaluate(() => document.activeElement.id);
  check('after "Share" the keys go to the editor', description === 'screen', description);
  const received = await openTab(null, { address: links[0] });
  await received.page.waitForFunction(() => /in the folder as/.test(document.getElementById('status').textContent), { timeout: 15000 }).catch(() => {});
  const said = await received.page.$eval('#status', (e) => e.textContent);
  const keptName = (/as (\S+\.rdf)/.exec(said) || [])[1];
  const keptBytes = keptName ? await received.page.evaluate((n) => Array.from(FS.readFile('/work/' + n)).join(), keptName) : '';
  check('a link opened offers the very set as a new file named from its first description',
        keptBytes === onScreen && keptName === 'Cherries.rdf' && !received.page.url().includes('#set='), said);
  const storedBefore = (await received.stored()).join();
  const payload = links[0].slice(links[0].indexOf('#set=') + 5);
  const notASet = await received.page.evaluate(async () => Module.vldShare.pack(new TextEncoder().encode('Reel Data File for')));
  const damagedLink = payload.slice(0, 200) + (payload[200] === 'A' ? 'B' : 'A') + payload.slice(201);
  const refused = [];
  for (const [what, text] of [['cut short', payload.slice(0, payload.length >> 1)], ['damaged', damagedLink],
                              ['not base64url', '%%%'], ['not a reel file', notASet]]) {
    await received.page.goto('about:blank');  // a new page: only the fragment would differ
    await received.page.goto(base + '#set=' + text, { waitUntil: 'load' });
    await received.page.waitForFunction(() => /not taken/.test(document.getElementById('status').textContent), { timeout: 15000 }).catch(() => {});
    const reason = await received.page.$eval('#status', (e) => e.textContent);
    if (!/not taken: \S+/.test(reason)) refused.push(`${what}: "${reason}"`);
  }
  await received.page.reload({ waitUntil: 'load' });
  await pause(1500);
  check('a link damaged, cut short or not of a set is refused with a reason, and adds nothing',
        refused.length === 0 && (await received.stored()).join() === storedBefore, refused.join('; '));
  await received.page.close();
  await page.bringToFront();

  // Whole steps of device pixels at a ratio of 1.5, and "Fit" filling a 1920 x 1080 window.
  await page.setViewport({ width: 1000, height: 800, deviceScaleFactor: 1.5 });
  await pause(300);
  const steps15 = await page.$eval('#screen', (c) => c.getBoundingClientRect().width * devicePixelRatio / 640);
  check('at a device pixel ratio of 1.5 each pixel is a whole number of screen pixels', Math.abs(steps15 - Math.round(steps15)) < 0.01 && Math.round(steps15) >= 2, `${steps15} screen pixels a pixel`);
  // A checkerboard of single pixels on the canvas, in screenshots at zooms that make fractional
  // device pixel ratios: every column and every row of the picture covers the same number of device
  // pixels, along the middle row and column.
  const keptPresent = await page.evaluateHandle(() => {
    const present = Module.vld.present;
    Module.vld.present = () => {};  // the editor's frames wait until the board is looked at
    document.getElementById('screen').blur();  // its focus ring is drawn over the edge pixels
    return present;
  });
  const uneven = [];
  // (Not 1.75: there Chromium's own scaling loses a column and doubles another even for a
  // canvas whose corner and size are whole device pixels.)
  for (const ratio of [0.9, 1.1, 1.25, 1.5, 2]) {
    // As the browser's zoom sets it: the window's device pixels stay, its CSS pixels change.
    await page.setViewport({ width: Math.round(1600 / ratio), height: Math.round(1200 / ratio), deviceScaleFactor: ratio });
    await pause(300);
    const box = await page.evaluate(() => {
      const image = new ImageData(640, 480);
      for (let i = 0; i < 640 * 480; i++) image.data.fill(((i % 640) + Math.floor(i / 640)) % 2 ? 255 : 0, 4 * i, 4 * i + 3);
      for (let i = 3; i < image.data.length; i += 4) image.data[i] = 255;
      document.getElementById('screen').getContext('2d').putImageData(image, 0, 0);
      const b = document.getElementById('screen').getBoundingClientRect();
      return { x: (b.left + b.width / 2) * devicePixelRatio, y: (b.top + b.height / 2) * devicePixelRatio };
    });
    const { width, height, rgba } = decodePng(await page.screenshot({ type: 'png' }));
    // The lengths of the black and white stretches along a line of the screenshot, where it
    // crosses the canvas (the page around it is neither).
    const runs = (at, count, step) => {
      const shade = (i) => { const v = rgba[4 * (at + i * step)]; return v <= 8 ? 0 : v >= 247 ? 1 : -1; };
      let first = Math.floor(count / 2), last = first;
      while (first > 0 && shade(first - 1) >= 0) first--;
      while (last < count - 1 && shade(last + 1) >= 0) last++;
      const lengths = [];
      for (let i = first; i <= last; i++) {
        if (i > first && shade(i) === shade(i - 1)) lengths[lengths.length - 1]++;
        else lengths.push(1);
      }
      return lengths;
    };
    const across = runs(Math.floor(box.y) * width, width, 1);
    const down = runs(Math.floor(box.x), height, width);
    const even = (lengths, count) => lengths.length === count && lengths.every((n) => n === lengths[0]);
    if (!even(across, 640) || !even(down, 480)) {
      const widths = (lengths) => `${lengths.length} stretches of ${[...new Set(lengths)].join('/')}`;
      uneven.push(`${ratio}: across ${widths(across)}, down ${widths(down)}`);
    }
  }
  check('at device pixel ratios from 0.9 to 2 every pixel of the picture is as wide and as tall as the others', uneven.length === 0, uneven.join('; '));
  await page.evaluate((present) => {
    Module.vld.present = present;
    document.getElementById('screen').focus();
    Module.vld.present(Module.vld.image.pointer, 0, 0, 640, 480);
  }, keptPresent);
  await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
  await page.click('#fit');
  await pause(300);
  const filled = async () => page.evaluate(() => {
    const c = document.getElementById('screen').getBoundingClientRect();
    return { height: c.height, room: innerHeight - document.getElementById('bar').offsetHeight - 16, bottom: c.bottom };
  });
  const fitted = await filled();
  check('"Fit" fills the window\'s height below the page bar', Math.abs(fitted.height - fitted.room) < 2 && fitted.bottom <= 1080, JSON.stringify(fitted));
  await shot(page, 'web-fit.png');

  // A save the browser refuses (its storage full) is said so and stays in the tab's folder.
  await page.evaluate(() => {
    const transact = Module.vldFolder.transact;
    Module.vldFolder.transact = function (mode, work) {
      return mode === 'readwrite' ? Promise.reject(new Error('quota exceeded')) : transact.call(this, mode, work);
    };
    window.storageBack = () => { Module.vldFolder.transact = transact; };
  });
  await click(483, 45);   // Save
  await ed.typeName('refused');
  await page.evaluate(() => Module.vldFolder.refresh());
  const kept = await page.evaluate(() => ({ file: FS.readdir('/work').includes('refused.rdf'),
                                            told: document.getElementById('console').textContent.includes('did not keep refused.rdf') }));
  check('a save the browser refuses is said so and stays in the tab', kept.file && kept.told, JSON.stringify(kept));
  // A refused change to a file the browser does hold is not undone by a refresh either.
  const newer = await page.evaluate(async () => {
    const bytes = FS.readFile('/work/fruits.rdf');
    window.fruitsBefore = bytes.slice();
    bytes[bytes.length - 1] ^= 1;
    FS.writeFile('/work/fruits.rdf', bytes);
    await new Promise((resolve) => setTimeout(resolve, 100));
    await Module.vldFolder.refresh();
    return FS.readFile('/work/fruits.rdf')[bytes.length - 1] === bytes[bytes.length - 1];
  });
  check('a refresh keeps the tab\'s copy of a file the browser refused', newer);
  // Only this tab holds those files now: closing it asks first.
  const asked = dialogs;
  await page.close({ runBeforeUnload: true });
  await pause(800);
  check('closing a tab that holds a refused file asks first', dialogs === asked + 1 && !page.isClosed(), `${dialogs - asked} questions`);
  // Stored again, they leave the tab free to go.
  await page.evaluate(() => {
    window.storageBack();
    FS.writeFile('/work/refused.rdf', FS.readFile('/work/refused.rdf'));
    FS.writeFile('/work/fruits.rdf', window.fruitsBefore);
  });
  await page.waitForFunction(() => Module.vldFolder.refused.size === 0, { timeout: 5000 });

  // Quit: the end in view with "Start again", which starts the editor anew without a reload.
  await click(549, 458);  // Quit
  await click(590, 118);  // Yes
  await page.waitForFunction(() => document.body.dataset.ended !== undefined, { timeout: 30000 });
  const end = await page.$eval('#end', (e) => { const b = e.getBoundingClientRect(); return b.height > 0 && b.top >= 0 && b.bottom <= innerHeight && document.getElementById('stage').offsetHeight === 0; });
  check('after Quit the end and "Start again" are in view', end);
  await shot(page, 'web-ended.png');
  await page.click('#again');
  await ed.start();
  check('"Start again" brings the editor back without a reload', (await screenIndex(70, 70)) === 24 &&
        (await page.evaluate(() => document.body.dataset.ended === undefined)));

  // Without network (the server stopped, the tab offline): the site the service worker keeps
  // starts the editor, and Load opens a set the browser keeps.
  const away = await openTab();
  await away.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
  await stop(server);
  const network = await away.page.createCDPSession();
  await network.send('Network.enable');
  const offline = (yes) => network.send('Network.emulateNetworkConditions',
                                        { offline: yes, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await offline(true);
  await away.page.reload({ waitUntil: 'load' });
  await away.start();
  await away.load('fruits');
  check('without network a reload starts the editor and Load works', (await away.board()) === fruits);
  await shot(away.page, 'web-offline.png');
  // A new version of the site (here the same files under a new digest): it takes the old
  // one's place in the cache, and the tab says so once, not again after a reload.
  await offline(false);
  const nextSite = mkdtempSync(join(tmpdir(), 'vld-site-'));
  cpSync(site, nextSite, { recursive: true });
  const worker = join(nextSite, 'service_worker.js');
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/veldamor-site-[0-9a-f]+/, 'veldamor-site-0123456789abcdef'));
  server = await serve(nextSite);
  const cachesBefore = await away.page.evaluate(() => caches.keys());
  await away.page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
  await away.page.waitForFunction(() => /new version/.test(document.getElementById('status').textContent), { timeout: 15000 }).catch(() => {});
  const announced = await away.page.$eval('#status', (e) => e.textContent);
  // (the old cache goes as the new version takes over, a moment after the page hears of it)
  await away.page.waitForFunction(async () => (await caches.keys()).length === 1, { timeout: 5000 }).catch(() => {});
  const cachesAfter = await away.page.evaluate(() => caches.keys());
  check('a new version replaces the cache of the old and says so', cachesBefore.length === 1 &&
        cachesBefore[0] !== cachesAfter[0] && cachesAfter.join() === 'veldamor-site-0123456789abcdef' &&
        /new version/.test(announced), `${cachesBefore} -> ${cachesAfter}: "${announced}"`);
  await away.page.reload({ waitUntil: 'load' });
  await pause(3000);
  const again = await away.page.$eval('#status', (e) => e.textContent);
  check('after the reload the new version says nothing more', !/new version/.test(again), again);
  await away.page.close();

  // A browser that keeps nothing for the site: the editor still starts on the samples, says
  // why, and a save stays in the tab, which then asks before it is closed.
  const bare = await openTab(() => {
    IDBFactory.prototype.open = () => { throw new DOMException('storage is blocked', 'SecurityError'); };
  });
  await bare.start();
  await bare.click(483, 45);  // Save
  await bare.typeName('nostore');
  const alone = await bare.page.evaluate(() => ({
    samples: FS.readdir('/work').includes('fruits.rdf'), saved: FS.readdir('/work').includes('nostore.rdf'),
    told: document.getElementById('console').textContent.includes('keeps no files') }));
  check('without storage the editor starts on the samples and keeps a save in the tab', alone.samples && alone.saved && alone.told, JSON.stringify(alone));
  const before = dialogs;
  await bare.page.close({ runBeforeUnload: true });
  await pause(800);
  check('without storage a tab that has saved asks before it closes', dialogs === before + 1, `${dialogs - before} questions`);
  await bare.page.evaluate(() => Module.vldFolder.refused.clear());
  await bare.page.close();

  // A real quota, of room for the samples at the first start; then the site's storage filled
  // up to it, so that a save finds none. The save is the editor's "Save error." in red, with
  // the reason in the text panel; the set stays unsaved, the file stays in the tab's folder
  // through a Dir, and closing the tab asks.
  {
    const context = await browser.createBrowserContext();
    const full = await openTab(null, { context, prepare: (cdp) => cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 4 << 20 }) });
    await full.start();
    const seeded = await full.stored().catch((error) => [error.message]);
    check('a quota with room for the samples fills the folder', seeded.includes('fruits.rdf'), seeded.join(' '));
    await full.page.evaluate(async () => {
      const db = await new Promise((resolve, reject) => {
        const request = indexedDB.open('filler', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('filler');
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      const noise = (size) => { const bytes = new Uint8Array(size); for (let at = 0; at < size; at += 65536) crypto.getRandomValues(bytes.subarray(at, at + 65536)); return bytes; };
      for (let size = 1 << 20, n = 0; size >= 512; n++) {
        const kept = await new Promise((resolve) => {
          const transaction = db.transaction('filler', 'readwrite');
          transaction.objectStore('filler').put(noise(size), n);
          transaction.oncomplete = () => resolve(true);
          transaction.onabort = () => resolve(false);
        });
        if (!kept) size >>= 1;
      }
      db.close();
    });
    await full.cell(3, 3);  // a dot: changes to save
    await full.click(483, 45);  // Save
    await full.typeName('nospace');
    const red = await full.countIndex(510, 86, 599, 101, 12);
    const said = await panelText(full.page);
    check('a save the full storage refuses is "Save error." with the reason in view',
          red > 20 && said.includes('did not keep nospace.rdf') && said.includes('full') && (await outOfView(full.page, '#console')) === 0,
          `${red} red pixels; ${JSON.stringify(said)}`);
    await full.click(483, 70);  // Dir
    await pause(1000);
    await full.rest();
    const kept = await full.page.evaluate(() => ({ file: FS.readdir('/work').includes('nospace.rdf'), unsaved: Module._vldUnsaved() === 1 }));
    check('the refused file stays in the tab through a Dir and the set stays unsaved', kept.file && kept.unsaved, JSON.stringify(kept));
    // A file from disk and a set from a link find no room either: each is said so with the
    // reason, in this tab only, and neither claims a place in the folder.
    const statusOf = (tab) => tab.page.$eval('#status', (e) => e.textContent);
    const refusedIn = async (tab, name) => ({ said: await statusOf(tab), stored: (await tab.stored()).includes(name),
      inTab: await tab.page.evaluate((n) => FS.readdir('/work').includes(n), name) });
    await (await full.page.$('#open')).uploadFile(join(fromDisk, 'fruits (1).rdf'));
    await full.page.waitForFunction(() => /fruits \(1\)/.test(document.getElementById('status').textContent), { timeout: 10000 }).catch(() => {});
    const linked = await openTab(null, { context, address: links[0] });
    await linked.page.waitForFunction(() => /Cherries/.test(document.getElementById('status').textContent), { timeout: 15000 }).catch(() => {});
    const outside = [await refusedIn(full, 'fruits1.rdf'), await refusedIn(linked, 'Cherries.rdf')];
    check('a file from disk and a link\'s set the full storage refuses are said so with the reason, in the tab only',
          outside.every((o) => /did not keep it \(.*full\)/.test(o.said) && !/in the folder as/.test(o.said) && !o.stored && o.inTab),
          JSON.stringify(outside));
    const linkedAsked = dialogs;
    await linked.page.close({ runBeforeUnload: true });
    await pause(800);
    check('closing the tab that holds the refused link\'s set asks first', dialogs === linkedAsked + 1, `${dialogs - linkedAsked} questions`);
    await linked.page.evaluate(() => Module.vldFolder.refused.clear());
    await linked.page.close();
    const before = dialogs;
    await full.page.close({ runBeforeUnload: true });
    await pause(800);
    check('closing the tab with the refused save asks first', dialogs === before + 1, `${dialogs - before} questions`);
    await full.page.close();
    await context.close();
  }

  // A quota too small even for the samples at the first start: the page says so in view, the
  // editor starts on the samples in the tab alone.
  {
    const context = await browser.createBrowserContext();
    const tiny = await openTab(null, { context, prepare: (cdp) => cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1000 }) });
    await tiny.page.waitForFunction(() => document.body.dataset.started !== undefined, { timeout: 10000 });
    await pause(500);
    const said = await panelText(tiny.page);
    const samples = await tiny.page.evaluate(() => FS.readdir('/work').includes('fruits.rdf'));
    check('a quota too small at the first start is said in view, and the samples are in the tab',
          said.includes('no room') && said.includes('use Download') && samples && (await outOfView(tiny.page, '#console')) === 0, JSON.stringify(said));
    // The panel stays in view at any window size, with Fit too.
    const sizes = [];
    for (const [width, height, fitted] of [[800, 600, false], [640, 520, false], [1920, 1080, true], [1000, 700, true]]) {
      await tiny.page.setViewport({ width, height });
      if ((await tiny.page.$eval('#fit', (e) => e.checked)) !== fitted) await tiny.page.click('#fit');
      await pause(200);
      sizes.push(`${width}x${height}${fitted ? ' fit' : ''}: ${await outOfView(tiny.page, '#console')} ${await outOfView(tiny.page, '#screen')}`);
    }
    check('the text panel and the canvas are in view at every window size', sizes.every((s) => s.endsWith(': 0 0')), sizes.join('; '));
    await shot(tiny.page, 'web-no-room.png');
    await tiny.page.close();
    await context.close();
  }

  // A first start that died between making the database and storing the samples left an empty
  // store: the next start fills it.
  {
    const context = await browser.createBrowserContext();
    const blank = await context.newPage();
    await blank.goto(base + 'page.css');
    await blank.evaluate(() => new Promise((resolve) => {
      const request = indexedDB.open('veldamor', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('files');
      request.onsuccess = () => { request.result.close(); resolve(); };
    }));
    const again = await openTab(null, { context });
    await again.page.waitForFunction(() => document.body.dataset.started !== undefined, { timeout: 10000 });
    await pause(1000);
    const refilled = await again.stored();
    check('a start after a first start that died gets the samples', refilled.includes('fruits.rdf') && refilled.includes('horshoe.pcx'), refilled.join(' '));
    await context.close();
  }

  // A tab that crashes with unsaved work: the next tab of the site offers it back as a
  // recovery file, which Load opens.
  {
    const context = await browser.createBrowserContext();
    const doomed = await openTab(null, { context });
    await doomed.start();
    await doomed.click(513, 135);  // line tool
    await doomed.cell(3, 30);
    await doomed.cell(60, 30);
    await doomed.rest();
    const drawing = await doomed.board();
    await pause(1500);  // the set is kept a moment after it changes
    doomed.session.send('Page.crash').catch(() => {});
    await pause(1000);
    const next = await openTab(null, { context });
    await next.start();
    const said = await panelText(next.page);
    await next.load('recovery');
    check('after a crash the next tab offers the unsaved set back and Load opens it',
          said.includes('recovery file is waiting') && (await next.board()) === drawing, JSON.stringify(said));
    await context.close();
  }

  // A program that does not come whole (the .wasm cut short) or a data file that does not come:
  // a plain message in view in place of the canvas, and the page bar's buttons do not throw.
  // A first visit, in a profile of its own: the site the service worker keeps would be whole.
  for (const [file, cut] of [['vldedit.wasm', true], ['vldedit.data', false]]) {
    const context = await browser.createBrowserContext();
    const broken = await openTab(null, { context, prepare: async (cdp, page) => {
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (!request.url().endsWith(file)) return request.continue();
        if (!cut) return request.respond({ status: 404, body: 'not here' });
        const whole = readFileSync(join(site, file));
        return request.respond({ status: 200, contentType: 'application/wasm', body: whole.subarray(0, whole.length >> 1) });
      });
    } });
    await broken.page.waitForSelector('#failure', { timeout: 10000 }).catch(() => {});
    const loadingErrors = pageErrors.get(broken.page).length;
    await broken.page.click('#download').catch(() => {});
    await broken.page.click('#files-button').catch(() => {});
    await pause(300);
    const shown = await broken.page.evaluate(() => ({ failure: document.getElementById('failure')?.textContent || '',
                                                      status: document.getElementById('status').textContent }));
    check(`a ${file} ${cut ? 'cut short' : 'missing'} is said in view, and the bar's buttons do not throw`,
          shown.failure.includes('could not start') && (await outOfView(broken.page, '#failure')) === 0 &&
          !shown.status.includes('Loading') && pageErrors.get(broken.page).length === loadingErrors,
          JSON.stringify(shown) + ' ' + pageErrors.get(broken.page).join(' | '));
    if (cut) await shot(broken.page, 'web-failed.png');
    await context.close();
  }

  // The scroller's page: the ribbon scrolls across and the program ends by itself with 0.
  await page.goto(`http://127.0.0.1:${port}/scroller.html`, { waitUntil: 'load' });
  await pause(2500);
  const lit = await page.evaluate(() => {
    const shown = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
    let lit = 0;
    for (let i = 0; i < shown.length; i += 4) if (shown[i] || shown[i + 1] || shown[i + 2]) lit++;
    return lit;
  });
  await shot(page, 'web-scroller.png');
  check('the scroller shows its ribbon', lit > 10000, `${lit} lit pixels`);
  await page.waitForFunction(() => document.body.dataset.ended !== undefined, { timeout: 60000 });
  check('the scroller ends by itself with exit code 0',
        (await page.evaluate(() => document.body.dataset.ended)) === '0');
} finally {
  await browser.close();
  await stop(server);
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);
