// Both pages: the canvas scaled by whole steps of device pixels, so that every pixel of the
// picture is the same square of the screen's pixels, at any device pixel ratio. "Fit"
// (remembered where the browser keeps anything for the site) fills the room instead, where
// whole steps leave much of it empty; the pixels stay sharp, some one screen pixel wider than
// others. The room is the window below the page bar and above the text panel, which stays in
// view.
// The browser rounds each edge of the canvas to the device pixel it falls nearest, so a canvas
// whose top or left lies between device pixels comes out a device pixel taller or wider than
// asked, and the picture is stretched unevenly over it; and the picture is drawn from the
// canvas's corner as it is, not as rounded. The canvas is therefore nudged onto whole device
// pixels, and its size in device pixels, as the browser reports it, is mended
// when it still differs from the size asked for.
// What the canvas should cover, in device pixels, at which ratio, and whether its size was
// mended since.
const deviceSize = { width: 0, height: 0, ratio: 0, mended: false };

function fit() {
  const canvas = document.getElementById('screen');
  const filling = document.getElementById('fit');
  const panel = document.getElementById('console');
  const ratio = window.devicePixelRatio || 1;
  const below = panel && panel.textContent ? panel.offsetHeight : 0;
  const room = Math.min((window.innerWidth - 16) / 640,
                        (window.innerHeight - document.getElementById('bar').offsetHeight - below - 16) / 480);
  // A window too small for even one screen pixel a pixel gets the picture smaller, all of it in view.
  const whole = room * ratio >= 1 ? Math.floor(room * ratio) : room * ratio;
  const steps = filling && filling.checked ? Math.max(room * ratio, 1) : whole;
  deviceSize.width = Math.round(640 * steps);
  deviceSize.height = Math.round(480 * steps);
  deviceSize.ratio = ratio;
  deviceSize.mended = false;
  // In 64ths of a CSS pixel, rounded up: a hair short of the size would lose a device pixel.
  const css = (device) => Math.ceil((device / ratio) * 64) / 64 + 'px';
  canvas.style.width = css(deviceSize.width);
  canvas.style.height = css(deviceSize.height);
  canvas.style.position = 'relative';
  canvas.style.left = canvas.style.top = '0px';
  const box = canvas.getBoundingClientRect();
  // Layout places boxes in 64ths of a CSS pixel, and the canvas is drawn from where its corner
  // truly is: the nearest such place further on whose device position is whole (within a
  // thousandth), else the next device pixel as near as 64ths come.
  const nudge = (at) => {
    for (let step = 0; step < 64 * 16; step++) {
      const device = (at + step / 64) * ratio;
      if (Math.abs(device - Math.round(device)) < 0.001) return step / 64;
    }
    return (Math.ceil(at * ratio - 0.01) - at * ratio) / ratio;
  };
  canvas.style.left = nudge(box.left + window.scrollX) + 'px';
  canvas.style.top = nudge(box.top + window.scrollY) + 'px';
}

// The size the browser gives the canvas in device pixels, where it reports it: a pixel too
// many or too few is taken off or added in CSS pixels. A report far off is one from before
// the last fit, and waits for the next.
function mendDeviceSize(entries) {
  const canvas = document.getElementById('screen');
  const ratio = window.devicePixelRatio || 1;
  for (const entry of entries) {
    const size = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
    if (!size || deviceSize.mended) continue;
    const wide = deviceSize.width - size.inlineSize, high = deviceSize.height - size.blockSize;
    if ((wide === 0 && high === 0) || Math.abs(wide) > 2 || Math.abs(high) > 2) continue;
    deviceSize.mended = true;  // once: a browser that cannot place it exactly is not chased
    canvas.style.width = parseFloat(canvas.style.width) + wide / ratio + 'px';
    canvas.style.height = parseFloat(canvas.style.height) + high / ratio + 'px';
  }
}
// The page's setting, or nothing where the browser keeps no data for the site (then reading
// and writing it throw).
const pageSetting = {
  get(name) { try { return localStorage.getItem(name); } catch { return null; } },
  set(name, value) { try { localStorage.setItem(name, value); } catch { /* for this tab only */ } },
};
(function offerFit() {
  const filling = document.getElementById('fit');
  if (!filling) return;
  filling.checked = pageSetting.get('vld-fit') === 'yes';
  filling.addEventListener('change', () => {
    pageSetting.set('vld-fit', filling.checked ? 'yes' : 'no');
    fit();
  });
})();
window.addEventListener('resize', fit);
// A new ratio (zoom, another screen) does not always come with a resize of the window.
(function watchRatio() {
  matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`)
    .addEventListener('change', () => { fit(); watchRatio(); }, { once: true });
})();
if (typeof ResizeObserver !== 'undefined') {
  try {
    new ResizeObserver(mendDeviceSize).observe(document.getElementById('screen'), { box: 'device-pixel-content-box' });
  } catch (e) { /* a browser without device pixel boxes: the nudge alone */ }
}
fit();

// A page that cannot run says so in view, in place of the canvas: what failed and what still
// works. `offer` is a button's label and its action, for what can still be saved.
function pageFailed(what, offer) {
  if (document.body.dataset.failed) return;
  document.body.dataset.failed = what;
  document.getElementById('status').textContent = '';
  document.getElementById('stage').hidden = true;
  const box = Object.assign(document.createElement('div'), { id: 'failure', role: 'alert' });
  box.append(Object.assign(document.createElement('p'), { textContent: what }));
  if (offer) {
    const keep = Object.assign(document.createElement('button'), { type: 'button', textContent: offer.label });
    keep.addEventListener('click', offer.action);
    box.append(keep);
  }
  const again = Object.assign(document.createElement('button'), { type: 'button', textContent: 'Reload the page' });
  again.addEventListener('click', () => location.reload());
  box.append(again);
  document.getElementById('stage').before(box);
  box.querySelector('button').focus();
}
// The program's files that did not come (or not whole), a compile that failed, a program that
// stopped: never an endless "Loading..." nor a canvas that no longer answers.
Module.onAbort = (reason) => {
  const started = document.body.dataset.started !== undefined;
  const set = Module.vldRecovery && Module.vldRecovery.last;
  pageFailed(started
    ? 'VELDAMOR stopped (' + reason + '). The files this browser keeps for the site are as they were' +
      (set ? '; Download gives the set as it was last seen.' : '.')
    : 'VELDAMOR could not start: its program did not load whole (' + reason + '). Files kept in this ' +
      'browser are as they were; reloading the page tries again.',
  set ? { label: 'Download', action: () => Module.vld.hand(set, 'unsaved.rdf') } : null);
};
window.addEventListener('error', (event) => {
  // Before the program runs an error is the loading's (a script or data file that did not
  // come); after, it is the program's only when it has stopped.
  const script = event.target && event.target.src;
  if (script) return Module.onAbort(script.slice(script.lastIndexOf('/') + 1) + ' did not come');
  if (document.body.dataset.started === undefined || (typeof ABORT !== 'undefined' && ABORT))
    Module.onAbort(String(event.message).replace(/^Uncaught (Error: )?/, ''));
}, true);
