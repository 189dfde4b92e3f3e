// Driving the editor in a browser tab as a user does: clicks in screen pixels of the 640 x 480
// picture, typed names, and looks at the machine's framebuffer and the stored folder.
export const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function editorPage(page) {
  const screenBox = async () => page.$eval('#screen', (c) => {
    const b = c.getBoundingClientRect();
    return { x: b.left, y: b.top, s: b.width / 640 };
  });
  let cdp = null;
  const self = {
    page,
    screenBox,
    // Input goes to the tab in front, as it does for a person.
    async click(x, y, button = 'left') {
      await page.bringToFront();
      const b = await screenBox();
      await page.mouse.move(b.x + (x + 0.5) * b.s, b.y + (y + 0.5) * b.s);
      await pause(60);
      await page.mouse.down({ button });
      await pause(120);
      await page.mouse.up({ button });
      await pause(250);
    },
    cell: (x, y) => self.click(7 * x, 7 * y),
    async typeName(name) {
      await page.bringToFront();
      await pause(300);
      await page.keyboard.type(name, { delay: 60 });
      await page.keyboard.press('Enter');
      await pause(800);
    },
    // Characters as a keyboard of their own language types them: a key whose key is the
    // character itself, whatever it is, with the modifiers given (CDP's bits: 1 Alt, 2 Ctrl).
    async typeText(text, modifiers = 0) {
      cdp = cdp || await page.createCDPSession();
      for (const ch of text) {
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, text: ch, modifiers });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch, modifiers });
        await pause(40);
      }
    },
    // The title fades in; START opens the editor screen.
    async start() {
      await pause(6000);
      await self.click(250, 360);
      await pause(1500);
    },
    // The panel cleared, so that a board read is not disturbed by the pointer.
    async rest() {
      await self.click(300, 470);
      await pause(500);
    },
    screenIndex: (x, y) =>
      page.evaluate((x, y) => Module.HEAPU8[Module._vldFramebuffer() + y * 640 + x], x, y),
    async board() {
      const cells = [];
      for (let y = 1; y <= 64; y += 3) for (let x = 1; x <= 64; x += 3) cells.push(await self.screenIndex(7 * x, 7 * y));
      return cells.join(',');
    },
    // Pixels of a screen box in colour `index`.
    async countIndex(x1, y1, x2, y2, index) {
      return page.evaluate((x1, y1, x2, y2, index) => {
        let n = 0;
        for (let y = y1; y <= y2; y++) for (let x = x1; x <= x2; x++) if (Module.HEAPU8[Module._vldFramebuffer() + y * 640 + x] === index) n++;
        return n;
      }, x1, y1, x2, y2, index);
    },
    // The file names IndexedDB holds for the site, whichever tab wrote them.
    stored: () => page.evaluate(async () => [...(await Module.vldFolder.stored()).keys()].sort()),
    // A file of the tab's folder as a binary string.
    fileText: (name) => page.evaluate((name) => {
      const found = FS.readdir('/work').find((f) => f.toLowerCase() === name.toLowerCase());
      return found ? Array.from(FS.readFile('/work/' + found)).map((b) => String.fromCharCode(b)).join('') : null;
    }, name),
    async waitStored(before) {
      await page.waitForFunction((before) => Number(document.body.dataset.synced || 0) > before,
                                 { timeout: 5000 }, before);
    },
    storedMark: () => page.evaluate(() => Number(document.body.dataset.synced || 0)),
    async save(name) {
      const before = await self.storedMark();
      await self.click(483, 45);
      await self.typeName(name);
      await self.waitStored(before);
    },
    async load(name) {
      await self.click(483, 20);
      await self.typeName(name);
      await self.rest();
    },
  };
  return self;
}

// A reel file's byte for icon pixel (x, y), both 1..64, of icon 1..10.
export const reelPixel = (text, icon, x, y) => text.charCodeAt(34 + ((y - 1) * 64 + (x - 1)) * 10 + icon - 1);
