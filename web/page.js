// Both pages: the canvas scaled by whole steps of device pixels, so that every pixel of the
// picture is the same square of the screen's pixels, at any device pixel ratio. "Fit"
// (remembered) fills the window instead, where whole steps leave much of it empty; the pixels
// stay sharp, some one screen pixel wider than others.
function fit() {
  const canvas = document.getElementById('screen');
  const filling = document.getElementById('fit');
  const ratio = window.devicePixelRatio || 1;
  const room = Math.min((window.innerWidth - 16) / 640,
                        (window.innerHeight - document.getElementById('bar').offsetHeight - 16) / 480);
  const whole = Math.max(1, Math.floor(room * ratio)) / ratio;
  const scale = filling && filling.checked ? Math.max(room, 1 / ratio) : whole;
  canvas.style.width = 640 * scale + 'px';
  canvas.style.height = 480 * scale + 'px';
}
(function offerFit() {
  const filling = document.getElementById('fit');
  if (!filling) return;
  filling.checked = localStorage.getItem('vld-fit') === 'yes';
  filling.addEventListener('change', () => {
    localStorage.setItem('vld-fit', filling.checked ? 'yes' : 'no');
    fit();
  });
})();
window.addEventListener('resize', fit);
fit();
