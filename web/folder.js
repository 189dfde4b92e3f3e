// The editor's current folder in a browser tab. The files live in IndexedDB, one record per
// file, so that tabs open at the same time each write only the file they saved and remove only
// the file they deleted; /work (in memory) holds what the editor reads, and is brought up to
// date from IndexedDB before the editor looks at the folder.
Module.vldFolder = {
  path: '/work',
  db: null,
  quiet: false,  // true while the folder is being brought up to date: nothing to store then

  open() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open('veldamor', 1);
      let created = false;
      request.onupgradeneeded = () => { request.result.createObjectStore('files'); created = true; };
      request.onsuccess = () => { this.db = request.result; resolve(created); };
      request.onerror = () => reject(request.error);
    });
  },
  // One transaction on the files; resolves with the request's result once it is committed.
  transact(mode, work) {
    return new Promise((resolve, reject) => {
      const transaction = this.db.transaction('files', mode);
      const request = work(transaction.objectStore('files'));
      transaction.oncomplete = () => resolve(request && request.result);
      transaction.onerror = () => reject(transaction.error);
    });
  },
  async stored() {
    const files = new Map();
    await this.transact('readonly', (store) => {
      store.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        files.set(String(cursor.key), cursor.value);
        cursor.continue();
      };
    });
    return files;
  },

  // Only plain files at the top of the folder are the user's; hidden ones are a write's
  // temporary files.
  nameOf(path) {
    const match = new RegExp('^' + this.path + '/([^/.][^/]*)$').exec(PATH_FS.resolve(path));
    return match ? match[1] : null;
  },
  names() {
    return FS.readdir(this.path).filter((name) => this.nameOf(this.path + '/' + name) !== null &&
                                                  FS.isFile(FS.stat(this.path + '/' + name).mode));
  },
  keep(path) {
    const name = this.nameOf(path);
    if (this.quiet || name === null || !FS.analyzePath(path).exists) return;
    const bytes = FS.readFile(path);
    this.store(name, (files) => files.put(bytes, name));
  },
  forget(path) {
    const name = this.nameOf(path);
    if (this.quiet || name === null) return;
    this.store(name, (files) => files.delete(name));
  },
  // Marks the page when a change has reached IndexedDB (the browser test waits for that), and
  // says so when the browser refused it; a file it refused stays in this tab's folder as the
  // tab has it (a refresh neither takes it away nor puts the stored one back) and is stored
  // with its next change.
  store(name, change) {
    this.transact('readwrite', change).then(
      () => { this.refused.delete(name); document.body.dataset.synced = String(Date.now()); },
      (error) => { this.refused.add(name); Module.vld.notice('The browser did not keep ' + name + ': ' + error); });
  },
  refused: new Set(),

  // The folder as IndexedDB holds it now: files another tab saved appear, files deleted
  // elsewhere go.
  async refresh() {
    if (!this.db) return;  // the browser keeps nothing for the page: the tab's folder is all there is
    const files = await this.stored();
    this.quiet = true;
    try {
      for (const name of this.names()) if (!files.has(name) && !this.refused.has(name)) FS.unlink(this.path + '/' + name);
      for (const name of files.keys()) {
        if (this.refused.has(name)) continue;  // this tab's copy is newer than the stored one
        const path = this.path + '/' + name;
        const bytes = files.get(name);
        const now = FS.analyzePath(path).exists ? FS.readFile(path) : null;
        if (!now || now.length !== bytes.length || now.some((b, i) => b !== bytes[i]))
          FS.writeFile(path, bytes);
      }
    } finally {
      this.quiet = false;
    }
  },

  // Makes /work, fills it from IndexedDB and watches what the editor writes there. At the very
  // first start the folder gets what an earlier version of this page kept (a whole-folder copy
  // under the name "/work") or else the samples.
  // Where the browser keeps nothing for the page (storage blocked or broken), the folder is
  // the samples in this tab alone: the page says so, and every save counts as refused.
  async mount() {
    const created = await this.open().catch((error) => {
      Module.vld.notice('The browser keeps no files for this page (' + error + '): what you save stays only in this tab.');
      return null;
    });
    FS.mkdir(this.path);
    if (created === null) {
      for (const name of FS.readdir('/data/samples'))
        if (name !== '.' && name !== '..') FS.writeFile(this.path + '/' + name, FS.readFile('/data/samples/' + name));
    } else if (created) {
      FS.mount(IDBFS, {}, this.path);
      await new Promise((resolve) => FS.syncfs(true, resolve));
      const first = new Map();
      for (const name of this.names()) first.set(name, FS.readFile(this.path + '/' + name));
      FS.unmount(this.path);
      if (first.size === 0) {
        for (const name of FS.readdir('/data/samples'))
          if (name !== '.' && name !== '..') first.set(name, FS.readFile('/data/samples/' + name));
      }
      await this.transact('readwrite', (store) => first.forEach((bytes, name) => store.put(bytes, name)));
    }
    await this.refresh();
    FS.chdir(this.path);
    // A file is stored when it is closed after writing and when a rename puts it in place
    // (a save writes a hidden file and renames it over the old one); a removal removes it.
    // (No destructuring here: emscripten's minifier of this version drops it.)
    const close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = (stream) => {
      const written = (stream.flags & 3) !== 0;
      const path = stream.path;
      close(stream);
      if (written) this.keep(path);
    };
    FS.rename = (from, to) => { rename(from, to); this.forget(from); this.keep(to); };
    FS.unlink = (path) => { unlink(path); this.forget(path); };
  },
};
