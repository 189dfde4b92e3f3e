// CPU of the browser build in Debian's headless Chromium, all of Chromium's processes together,
// as a share of one core, side by side in the same browser, RUNS times: about:blank, a bare page
// whose canvas changes one pixel a frame (what the browser itself spends on a frame, the least a
// picture that changes every frame can cost), the editor idle and a line's first point marked
// (the marker pulses), each for SECONDS_EACH; the title's fade-in (its first 4 s, on a second
// visit) and F2's reels over the sample set (the 3 s they spin), as long as those last. Prints
// min-median-max of each.
//   node bench/web_cpu.mjs URL        RUNS=5 SECONDS_EACH=10 change the counts
// Run it through bench/measure_web.sh, which builds and serves the site.
import { readdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { editorPage, pause } from '../tests/web/editor_page.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const url = process.argv[2];
const runs = Number(process.env.RUNS) || 5;
const seconds = Number(process.env.SECONDS_EACH) || 10;
const ticksPerSecond = 100;  // the kernel's USER_HZ, as /proc reports its times

// User and system ticks of every live process under `root`, the root included, by pid.
function treeTicks(root) {
  const parent = new Map(), ticks = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try { stat = readFileSync(`/proc/${name}/stat`, 'utf8'); } catch { continue; }
    const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    if (fields[0] === 'Z') continue;
    parent.set(Number(name), Number(fields[1]));
    ticks.set(Number(name), Number(fields[11]) + Number(fields[12]));
  }
  const inTree = (pid) => { for (let p = pid; p > 1; p = parent.get(p)) if (p === root) return true; return false; };
  return new Map([...ticks].filter(([pid]) => inTree(pid)));
}
// Percent of one core all of the tree used over the next `seconds`; a process that starts
// meanwhile counts from nothing, one that ends takes its ticks with it (it is left out).
async function cpuPercent(root, span_s = seconds) {
  const before = treeTicks(root);
  const began = performance.now();
  await pause(span_s * 1000);
  const after = treeTicks(root);
  const elapsed = (performance.now() - began) / 1000;
  let used = 0;
  for (const [pid, ticks] of after) used += ticks - (before.get(pid) || 0);
  return (100 * used) / ticksPerSecond / elapsed;
}

// The canvas as large as the editor's at this window size, drawn to as the editor draws.
const onePixelAFrame = `<canvas width="640" height="480" style="width:1280px;height:960px;image-rendering:pixelated"></canvas>
<script>
  const context = document.querySelector('canvas').getContext('2d', { desynchronized: true });
  let frame = 0;
  setInterval(() => { context.fillStyle = frame++ % 2 ? '#fff' : '#000'; context.fillRect(0, 0, 1, 1); }, 1000 / 60);
</script>`;

const figures = { blank: [], frame: [], title: [], idle: [], pulse: [], reels: [] };
for (let run = 0; run < runs; run++) {
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                           args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });
  const root = browser.process().pid;
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 1100 });
    await page.goto('about:blank');
    await pause(2000);
    figures.blank.push(await cpuPercent(root));
    await page.setContent(onePixelAFrame);
    await pause(1000);
    figures.frame.push(await cpuPercent(root));
    // A visit as a returning user makes it: the service worker that keeps the site has done
    // its first filling of the cache (a build without one waits for it in vain, briefly).
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 }).catch(() => {});
    await page.reload({ waitUntil: 'load' });
    const ed = editorPage(page);
    await page.waitForFunction(() => Module._vldFramebuffer && Module._vldFramebuffer() !== 0, { polling: 50 });  // running
    figures.title.push(await cpuPercent(root, 4));
    await pause(3000);  // the fade has ended
    await ed.click(250, 360);  // START
    await ed.rest();
    await pause(1000);
    figures.idle.push(await cpuPercent(root));
    await ed.click(513, 135);  // the line tool
    await ed.cell(10, 10);     // its first point: the marker pulses until the second
    await pause(500);
    figures.pulse.push(await cpuPercent(root));
    await ed.cell(20, 10);
    await ed.load('fruits');  // reels of empty icons would spin unseen
    await page.keyboard.press('F2');
    figures.reels.push(await cpuPercent(root, 3));
  } finally {
    await browser.close();
  }
}

const summary = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
  return `${sorted[0].toFixed(1)}-${mid.toFixed(1)}-${sorted[sorted.length - 1].toFixed(1)}`;
};
console.log(`${runs} runs of ${seconds} s each, headless Chromium, all its processes, % of one core (min-median-max)`);
const rows = [['about:blank', 'blank'], ['1 pixel a frame', 'frame'], ['title screen', 'title'], ['editor idle', 'idle'],
              ['a pulsing marker', 'pulse'], ['F2, the reels', 'reels']];
for (const [label, key] of rows) console.log(label.padEnd(20) + summary(figures[key]));
