// The page bar's "Files": what the browser keeps for the site, each file with its size, a
// download and a delete (after a question). Read afresh from IndexedDB each time it opens, so
// files other tabs saved are there too.
(function storedFiles() {
  const dialog = document.getElementById('files');
  const list = document.getElementById('file-list');

  async function show() {
    await Module.vldFolder.refresh();
    list.replaceChildren();
    const names = Module.vldFolder.names().sort((a, b) => a.localeCompare(b));
    if (names.length === 0) list.append(Object.assign(document.createElement('li'), { textContent: 'No files.' }));
    for (const name of names) {
      const item = document.createElement('li');
      const size = FS.stat('/work/' + name).size;
      item.append(Object.assign(document.createElement('span'), { textContent: name + ' (' + size + ' bytes)' }));
      const download = Object.assign(document.createElement('button'), { type: 'button', textContent: 'Download' });
      download.setAttribute('aria-label', 'Download ' + name);
      download.addEventListener('click', () => Module.vld.offer('/work/' + name));
      const remove = Object.assign(document.createElement('button'), { type: 'button', textContent: 'Delete' });
      remove.setAttribute('aria-label', 'Delete ' + name);
      remove.addEventListener('click', async () => {
        if (!confirm('Delete ' + name + ' from the browser?')) return;
        await Module.vldFolder.refresh();
        if (FS.analyzePath('/work/' + name).exists) FS.unlink('/work/' + name);
        await show();
      });
      item.append(download, remove);
      list.append(item);
    }
  }

  document.getElementById('files-button').addEventListener('click', async () => {
    if (document.body.dataset.started === undefined) {
      document.getElementById('status').textContent = 'VELDAMOR has not started yet: no files to show.';
      return;
    }
    await show();
    dialog.showModal();
  });
  document.getElementById('files-close').addEventListener('click', () => {
    dialog.close();
    document.getElementById('screen').focus();
  });
})();
