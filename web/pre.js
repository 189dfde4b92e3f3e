// The page's side of the web machine: input, the canvas, sound, the text panel and the files.
Module.vld = {
  // Every change of the buttons is kept until the program takes it, with where the pointer was:
  // a click that comes and goes between two polls is still seen, pressed and then released, and
  // a press is seen where it happened even when the pointer has moved on since.
  mouse: { x: 0, y: 0, buttons: 0, changes: [] },
  keys: [],
  toOpen: [],  // files of the folder opened from disk, for the editor to open in turn
  inputs: 0,
  wake: null,
  image: null,
  audio: null,
  oscillator: null,

  // Something happened: a poll that sleeps for input wakes.
  noteInput() {
    this.inputs++;
    if (this.wake) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  },
  waitForInput(timeoutMs) {
    return new Promise((resolve) => {
      this.wake = resolve;
      if (timeoutMs >= 0) setTimeout(() => { if (this.wake === resolve) this.wake = null; resolve(); }, timeoutMs);
    });
  },
  present(pixels, x, y, w, h) {
    const canvas = document.getElementById('screen');
    // Desynchronized: a frame goes to the screen straight from here, without the page's own
    // compositing pass, which in Chromium costs as much again as the frame itself; the canvas
    // is all that changes on the page, so nothing else has to keep in step with it.
    const context = canvas.getContext('2d', { desynchronized: true });
    // A view of the program's memory, made anew when the memory has grown (the old one is gone).
    if (!this.image || this.image.pointer !== pixels || this.image.memory !== HEAPU8.buffer) {
      const bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, 640 * 480 * 4);
      this.image = { data: new ImageData(bytes, 640, 480), pointer: pixels, memory: HEAPU8.buffer };
    }
    context.putImageData(this.image.data, 0, 0, x, y, w, h);
  },
  tone(hz) {
    if (hz === 0) {
      if (this.oscillator) { this.oscillator.stop(); this.oscillator = null; }
      return;
    }
    try {
      this.audio = this.audio || new AudioContext();
      const oscillator = this.audio.createOscillator();
      oscillator.type = 'square';
      oscillator.frequency.value = hz;
      const gain = this.audio.createGain();
      gain.gain.value = 0.05;
      oscillator.connect(gain).connect(this.audio.destination);
      oscillator.start();
      if (this.oscillator) this.oscillator.stop();
      this.oscillator = oscillator;
    } catch (e) { /* no sound on this page: the editor goes on silent */ }
  },
  // The text panel, in view below the canvas; the canvas makes room for it.
  write(text) {
    this.screen(document.getElementById('console').textContent + text);
  },
  screen(text) {
    const panel = document.getElementById('console');
    const had = panel.textContent !== '';
    panel.textContent = text;
    panel.scrollTop = panel.scrollHeight;
    if (had !== (text !== '') && typeof fit === 'function') fit();
  },
  notice(text) {
    this.write((document.getElementById('console').textContent ? '\n' : '') + text + '\n');
  },
  print(text) {
    const page = window.open('', '_blank');
    if (!page) return;
    page.document.title = 'VELDAMOR order form';
    const pre = page.document.createElement('pre');
    pre.textContent = text;
    page.document.body.appendChild(pre);
    page.print();
  },
  // The program has ended: the canvas gives way to its last words, in view, and "Start again".
  ended(code) {
    if (Module.vldRecovery) Module.vldRecovery.note();  // a clean end: no record is kept
    this.write('\n[VELDAMOR ended with exit code ' + code + ']\n');
    document.body.dataset.ended = String(code);
    const end = document.getElementById('end');
    if (!end) return;
    document.getElementById('stage').hidden = true;
    end.hidden = false;
    document.getElementById('again').focus();
    end.scrollIntoView();
  },
  startAgain() {
    document.getElementById('end').hidden = true;
    document.getElementById('stage').hidden = false;
    delete document.body.dataset.ended;
    this.screen('');
    document.getElementById('screen').focus();
    Module._vldStartAgain();
  },

  // The page bar's "Open from disk..." and files dropped on the page: a reel file, ZVK or PCX
  // goes into the editor's folder under a name the editor's prompt takes; a PNG sheet of the
  // ten icons becomes a reel file and a PNG icon a PCX picture, through vldreel's import. A
  // file is taken only when the editor would open it, and then the editor opens it at once (a
  // PCX picture into the current icon). Says what became of each.
  async addFiles(files) {
    const said = [];
    for (const file of files) said.push(await this.addFile(file));
    document.getElementById('status').textContent = said.join(' ');
  },
  async addFile(file) {
    const dot = file.name.lastIndexOf('.');
    const base = dot > 0 ? file.name.slice(0, dot) : file.name;
    const extension = dot > 0 ? file.name.slice(dot + 1).toLowerCase() : '';
    if (!['rdf', 'zvk', 'pcx', 'png'].includes(extension))
      return file.name + ' is not taken: the editor opens .rdf, .zvk, .pcx and .png files.';
    if (file.size > Module._vldLargestInput()) return file.name + ' is not taken: too large to be read.';
    const upload = '/tmp/upload.' + extension, made = '/tmp/made.';
    // What the tools say names the file as the user knows it, not where the page put it.
    const plain = (text) => text.split(upload).join(file.name).trim();
    FS.writeFile(upload, new Uint8Array(await file.arrayBuffer()));
    try {
      let kind = extension, taken = upload, warning = '';
      if (extension === 'png') {
        const bytes = FS.readFile(upload);
        // The header's width and height, big-endian at 16 and 20: ten icons wide is a sheet.
        const size = (at) => ((bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]) >>> 0;
        kind = bytes.length >= 24 && size(16) === 10 * size(20) ? 'rdf' : 'pcx';
        taken = made + kind;
        const code = this.call(kind === 'rdf' ? '_vldImportSheet' : '_vldImportIcon', [upload, taken]);
        const messages = plain(UTF8ToString(Module._vldImportMessages())).split(taken).join('');
        if (code !== 0) return file.name + ' is not taken: ' + (messages || 'not a sheet or an icon') + '.';
        warning = messages ? ' ' + messages : '';
      }
      const refusal = UTF8ToString(this.call('_vldRefusal', [taken]));
      if (refusal) return file.name + ' is not taken: ' + refusal;
      await Module.vldFolder.refresh();  // a name another tab took is taken
      const name = this.freeName(base, kind);
      const notKept = await Module.vldFolder.put(name, FS.readFile(taken));
      this.toOpen.push(name);
      this.noteInput();
      if (notKept) return file.name + ' opens now, in this tab only as ' + name + ': the browser did not keep it (' + notKept + ').' + warning;
      return file.name + ' is in the folder as ' + name + ' and opens now.' + warning;
    } finally {
      for (const path of [upload, made + 'rdf', made + 'pcx'])
        if (FS.analyzePath(path).exists) FS.unlink(path);
    }
  },
  // An exported function of the program called with strings; what it returns. (Called at
  // once, even while the program sleeps: none of these waits.)
  call(name, strings) {
    const copies = strings.map((text) => {
      const size = lengthBytesUTF8(text) + 1;
      const at = _malloc(size);
      stringToUTF8(text, at, size);
      return at;
    });
    try {
      return Module[name].apply(null, copies);
    } finally {
      copies.forEach((at) => _free(at));
    }
  },
  // A name the editor's prompt takes (letters, digits, "!" and "-", eight at most) that no file
  // of the folder has yet, whatever the case: the original's letters without their accents,
  // or where none is left the date.
  freeName(base, extension) {
    const spelled = { ß: 'ss', æ: 'ae', Æ: 'AE', œ: 'oe', Œ: 'OE', ø: 'o', Ø: 'O', ð: 'd', Ð: 'D', þ: 'th', Þ: 'Th', ł: 'l', Ł: 'L', đ: 'd', Đ: 'D', ı: 'i' };
    const latin = base.replace(/[ßæÆœŒøØðÐþÞłŁđĐı]/g, (c) => spelled[c]).normalize('NFKD').replace(/[\u0300-\u036f]/g, '');
    const today = new Date();
    const date = String(today.getFullYear()) + String(today.getMonth() + 1).padStart(2, '0') + String(today.getDate()).padStart(2, '0');
    const clean = latin.replace(/[^A-Za-z0-9!-]/g, '').slice(0, 8) || date;
    const taken = new Set(FS.readdir('/work').map((name) => name.toLowerCase()));
    for (let n = 1; ; n++) {
      const suffix = n === 1 ? '' : String(n);
      const name = clean.slice(0, 8 - suffix.length) + suffix + '.' + extension;
      if (!taken.has(name.toLowerCase())) return name;
    }
  },
  // A file of the folder handed out as a download.
  offer(path) {
    this.hand(FS.readFile(path), path.slice(path.lastIndexOf('/') + 1));
  },
  hand(bytes, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  },
  // The set as it is on screen, named after the current file; without a name yet it is
  // "untitled.rdf".
  download() {
    if (document.body.dataset.started === undefined) {
      document.getElementById('status').textContent = 'VELDAMOR has not started yet: there is nothing to download.';
      return;
    }
    try {
      const name = UTF8ToString(Module._vldCurrentFileName());
      const at = Module._vldCurrentSet();
      this.hand(HEAPU8.slice(at, at + Module._vldCurrentSetSize()), (name === '<none>' ? 'untitled' : name) + '.rdf');
    } catch (error) {  // the program has stopped: the set as it was last seen
      if (Module.vldRecovery && Module.vldRecovery.last) this.hand(Module.vldRecovery.last, 'unsaved.rdf');
    }
  },
};

// Closing or reloading the tab with changes no file holds asks first, and so does closing it
// while a file the browser refused to store is only in this tab.
window.addEventListener('beforeunload', (event) => {
  const unstored = Module.vldFolder && Module.vldFolder.refused.size > 0;
  if (!unstored && (!Module._vldUnsaved || !Module._vldUnsaved())) return;
  event.preventDefault();
  event.returnValue = '';
});

// Input from the canvas, in screen pixels of the 640 x 480 picture.
(function attachInput() {
  // Only the keys the editor reads are taken; the browser keeps the rest (zoom, reload, find,
  // print, Tab to the page bar, F3..F12). Of the Ctrl keys only the editor's shortcuts are
  // taken, as its shortcut table answers; F1, F2 and Shift+F2 too; the prompts read the rest.
  const extended = { ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83, F1: 59, F2: 60 };
  const simple = { Enter: 13, Backspace: 8, Escape: 27 };
  // AltGr types a character of its own (@ { [ \ ] on German and French keyboards); Windows
  // reports it as Ctrl and Alt together, with the character as the key.
  const altGr = (event) => event.getModifierState('AltGraph') ||
    (event.ctrlKey && event.altKey && [...event.key].length === 1 && !/^[a-z0-9]$/i.test(event.key));
  function codesOf(event) {
    if (event.metaKey) return [];
    if (altGr(event)) return typedCodes(event);
    if (event.altKey) return [];
    if (event.ctrlKey) {
      const letter = event.key.length === 1 ? event.key.toUpperCase().charCodeAt(0) : 0;
      return Module._vldCtrlShortcut(letter) ? [letter - 64] : [];
    }
    if (event.key in simple) return [simple[event.key]];
    // Shift with F1 and F2 has scan codes of its own, 84 and 85, as on the PC.
    if (event.shiftKey && (event.key === 'F1' || event.key === 'F2')) return [0, 83 + Number(event.key.slice(1))];
    if (event.key in extended) return [0, extended[event.key]];
    return typedCodes(event);
  }
  // A typed character in the editor's character set, as on the desktop; one it has no place
  // for types nothing, and the status line says so.
  function typedCodes(event) {
    const typed = [...event.key];
    if (typed.length !== 1 || typed[0].codePointAt(0) < 32) return [];
    const code = Module._vldTypedCode(typed[0].codePointAt(0));
    if (code >= 0) return [code];
    const status = document.getElementById('status');
    if (status) status.textContent = '"' + typed[0] + '" is not in the editor\'s character set: it types nothing.';
    return [];
  }
  function attach() {
    const canvas = document.getElementById('screen');
    const vld = Module.vld;
    const pictureAt = (event) => {
      const box = canvas.getBoundingClientRect();
      return { x: Math.max(0, Math.min(639, Math.floor((event.clientX - box.left) * 640 / box.width))),
               y: Math.max(0, Math.min(479, Math.floor((event.clientY - box.top) * 480 / box.height))) };
    };
    const place = (event) => Object.assign(vld.mouse, pictureAt(event));
    // A reading the machine shows in turn, the buttons as they are now at (x, y): the buttons
    // in bits 0-1, x from bit 2, y from bit 12.
    const queue = (x, y) => {
      vld.mouse.changes.push(vld.mouse.buttons | x << 2 | y << 12);
      vld.noteInput();
    };
    // A mouse or a pen acts at once: its left and right buttons (a pen's tip and its barrel
    // button) as they are now; a second button pressed while one is held comes as a move.
    const heldButtons = (e) => {
      const now = e.buttons & 3;
      if (now === vld.mouse.buttons) return;
      vld.mouse.buttons = now;
      queue(vld.mouse.x, vld.mouse.y);
    };
    // A finger: which button it is shows only in what it does next, so it goes down as the
    // pointer's move there and no more. A move beyond the slop makes it the left button,
    // pressed where it went down; a lift before that is a left click there; held still for
    // holdMs it is the right button there, held until the lift; a second finger coming makes
    // it a right click there. Each press comes with a second reading at the same place, so
    // that the tool the press starts sets the first cell where the finger went down, and a
    // click draws in its own button's colour; a drag's moves within the slop follow it, so that
    // where a cell is smaller than the slop no cell it crossed is left out.
    const finger = { id: null, x: 0, y: 0, clientX: 0, clientY: 0, timer: 0, state: 'up', path: [] };
    const holdMs = 500, slopPx = 8;
    const pressAtDown = (bits) => {
      clearTimeout(finger.timer);
      vld.mouse.buttons = bits;
      queue(finger.x, finger.y);
      queue(finger.x, finger.y);
    };
    const releaseAt = (x, y) => {
      vld.mouse.buttons = 0;
      queue(x, y);
    };
    const fingerDown = (e) => {
      if (finger.id !== null) {  // another finger: a right click, unless the first has begun
        if (finger.state === 'waiting') {
          pressAtDown(2);
          releaseAt(finger.x, finger.y);
          finger.state = 'clicked';
        }
        return;
      }
      canvas.setPointerCapture(e.pointerId);
      place(e);
      Object.assign(finger, { id: e.pointerId, x: vld.mouse.x, y: vld.mouse.y, clientX: e.clientX,
                              clientY: e.clientY, state: 'waiting', path: [] });
      finger.timer = setTimeout(() => { finger.state = 'held'; pressAtDown(2); }, holdMs);
      vld.noteInput();
    };
    const fingerMoved = (e) => {
      if (e.pointerId !== finger.id || finger.state === 'clicked') return;
      if (finger.state === 'waiting') {
        if (Math.hypot(e.clientX - finger.clientX, e.clientY - finger.clientY) <= slopPx) {
          finger.path.push(pictureAt(e));
          return;
        }
        finger.state = 'held';
        pressAtDown(1);
        for (const at of finger.path) queue(at.x, at.y);
      }
      place(e);
      vld.noteInput();
    };
    // A lift ends the finger's button where it is; a cancel (the browser took the touch) ends
    // it too, but is never a click.
    const fingerUp = (e, lifted) => {
      if (e.pointerId !== finger.id) return;
      clearTimeout(finger.timer);
      if (finger.state === 'waiting' && lifted) {
        pressAtDown(1);
        releaseAt(finger.x, finger.y);
      } else if (finger.state === 'held') {
        releaseAt(vld.mouse.x, vld.mouse.y);
      }
      finger.id = null;
      finger.state = 'up';
    };
    canvas.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      canvas.focus();
      if (e.pointerType === 'touch') return fingerDown(e);
      place(e);
      heldButtons(e);
    });
    canvas.addEventListener('pointermove', (e) => {
      if (e.pointerType === 'touch') return fingerMoved(e);
      place(e);
      heldButtons(e);
      vld.noteInput();
    });
    window.addEventListener('pointerup', (e) => (e.pointerType === 'touch' ? fingerUp(e, true) : heldButtons(e)));
    window.addEventListener('pointercancel', (e) => (e.pointerType === 'touch' ? fingerUp(e, false) : heldButtons(e)));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // Keys reach the editor while the canvas has the focus (it has it from the start, and a
    // click on it or a page-bar button that has done its work brings it back).
    canvas.focus();
    canvas.addEventListener('keydown', (e) => {
      const codes = codesOf(e);
      if (codes.length === 0) return;
      vld.keys.push(...codes);
      vld.noteInput();
      e.preventDefault();
    });
  }
  if (typeof document !== 'undefined') {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', attach);
    else attach();
  }
})();
