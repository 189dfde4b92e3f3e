// Both pages: the canvas scaled by whole steps to the window, its pixels square and sharp.
function fit() {
  const canvas = document.getElementById('screen');
  const scale = Math.max(1, Math.floor(Math.min((window.innerWidth - 16) / 640,
                                                (window.innerHeight - 60) / 480)));
  canvas.style.width = 640 * scale + 'px';
  canvas.style.height = 480 * scale + 'px';
}
window.addEventListener('resize', fit);
fit();
