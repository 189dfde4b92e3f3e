// The editor's current folder in a browser tab. The files live in IndexedDB, one record per
// file, so that tabs open at the same time each write only the file they saved and remove only
// the file they deleted; /work (in memory) holds what the editor reads, and is brought up to
// date from IndexedDB before the editor looks at the folder.
Module.vldFolder = {
  path: '/work',
  db: null,
  quiet: false,  // true while the folder is being brought up to date: nothing to store then
  unavailable: 'the browser keeps no files for this site',  // why, once it keeps none

  open() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open('veldamor', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('files');
      request.onsuccess = () => {
        this.db = request.result;
        // The browser may close the database under the page (site data cleared): from then on
        // every change is refused, said so, and kept in the tab.
        this.db.onclose = () => { this.db = null; };
        resolve();
      };
      request.onerror = () => reject(request.error);
      request.onblocked = () => reject(new DOMException('blocked', 'InvalidStateError'));
    });
  },
  // One transaction on the files; resolves with the request's result once it is committed, and
  // is refused whichever way it ends otherwise: an error, an abort (the browser's storage full
  // ends a transaction so), an exception as it starts, a database closed or never opened.
  transact(mode, work) {
    return new Promise((resolve, reject) => {
      const refuse = (error) => reject(this.refusal(error));
      let transaction = null;
      try {
        if (!this.db) throw new DOMException('closed', 'InvalidStateError');
        transaction = this.db.transaction('files', mode);
        const request = work(transaction.objectStore('files'));
        transaction.oncomplete = () => resolve(request && request.result);
        transaction.onerror = () => refuse(transaction.error);
        transaction.onabort = () => refuse(transaction.error);
      } catch (error) {
        try { if (transaction) transaction.abort(); } catch { /* it has ended already */ }
        refuse(error);
      }
    });
  },
  // Why the browser did not keep a change, in the page's words.
  refusal(error) {
    const name = error && error.name;
    if (name === 'QuotaExceededError') return new Error('the browser\'s storage for this site is full');
    if (name === 'InvalidStateError' || !this.db) return new Error(this.unavailable);
    return new Error('the browser\'s storage failed' + (name ? ' (' + name + ')' : ''));
  },
  // The user's files as IndexedDB holds them; hidden keys are the page's own records (that the
  // samples are in, the tabs' unsaved sets).
  async stored() {
    const files = new Map();
    await this.transact('readonly', (store) => {
      store.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        if (!String(cursor.key).startsWith('.')) files.set(String(cursor.key), cursor.value);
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
    const done = this.transact('readwrite', change).then(
      () => { this.refused.delete(name); document.body.dataset.synced = String(Date.now()); },
      (error) => {
        this.refused.set(name, error.message);
        Module.vld.notice('The browser did not keep ' + name + ': ' + error.message + '.');
      });
    this.pending.set(name, done);
    done.then(() => { if (this.pending.get(name) === done) this.pending.delete(name); });
  },
  refused: new Map(),  // name -> why the browser did not keep it
  pending: new Map(),  // name -> the latest change of it on its way
  // Why the browser does not keep the file as it is now, once its last change has settled;
  // empty when it keeps it.
  async refusalOf(path) {
    const name = this.nameOf(path);
    if (name === null) return '';
    while (this.pending.has(name)) await this.pending.get(name);
    return this.refused.get(name) || '';
  },
  async kept(path) { return (await this.refusalOf(path)) === ''; },
  // A new file of the folder from outside (a disk, a link): why the browser did not keep it,
  // empty when it did; either way it is in this tab's folder.
  async put(name, bytes) {
    FS.writeFile(this.path + '/' + name, bytes);
    return this.refusalOf(this.path + '/' + name);
  },

  // The folder as IndexedDB holds it now: files another tab saved appear, files deleted
  // elsewhere go.
  async refresh() {
    if (!this.db) return;  // the browser keeps nothing for the page: the tab's folder is all there is
    const files = await this.stored();
    this.quiet = true;
    try {
      // a file whose change is still on its way, or was refused, is newer in this tab
      const tabs = (name) => this.refused.has(name) || this.pending.has(name);
      for (const name of this.names()) if (!files.has(name) && !tabs(name)) FS.unlink(this.path + '/' + name);
      for (const name of files.keys()) {
        if (tabs(name)) continue;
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

  // Makes /work, fills it from IndexedDB and watches what the editor writes there. Until the
  // record seededKey is stored the folder has not been filled: what an earlier version of this
  // page kept (a whole-folder copy under the name "/work") or else the samples go in with that
  // record in one transaction, so a tab that dies on the way leaves the next start to do it.
  // Where the browser keeps nothing for the page (storage blocked or broken, or no room for the
  // samples), the folder is the samples in this tab alone: the page says so, and every save
  // counts as refused.
  async mount() {
    FS.mkdir(this.path);
    try {
      await this.open();
    } catch (error) {
      this.alone();
      return this.watch();
    }
    const seeded = await this.transact('readonly', (store) => store.count(this.seededKey)).catch(() => 0);
    if (!seeded) {
      try {
        await this.seed();
      } catch (error) {
        this.db.close();
        this.db = null;
        if (/full/.test(error.message)) this.unavailable = 'the browser has no room for this site\'s files';
        this.alone();
        return this.watch();
      }
    }
    await this.refresh();
    this.watch();
  },
  seededKey: '.samples',
  async seed() {
    const first = new Map();
    if ((await this.stored()).size === 0) {
      FS.mount(IDBFS, {}, this.path);
      await new Promise((resolve) => FS.syncfs(true, resolve));
      for (const name of this.names()) first.set(name, FS.readFile(this.path + '/' + name));
      FS.unmount(this.path);
      if (first.size === 0) for (const name of this.samples()) first.set(name, FS.readFile('/data/samples/' + name));
    }  // else filled by a version of this page that kept no record of it
    await this.transact('readwrite', (store) => {
      first.forEach((bytes, name) => store.put(bytes, name));
      store.put(1, this.seededKey);
    });
  },
  samples: () => FS.readdir('/data/samples').filter((name) => name !== '.' && name !== '..'),
  alone() {
    for (const name of this.samples()) FS.writeFile(this.path + '/' + name, FS.readFile('/data/samples/' + name));
    Module.vld.notice('This' + this.unavailable.slice(3) + ': your work lives only in this tab; use Download.');
  },
  watch() {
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
