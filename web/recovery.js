// The unsaved set kept in IndexedDB while the editor runs, so that a tab the browser crashed or
// discarded loses nothing: one record per tab (a hidden key of the folder's store), written a
// moment after the set changes and at once when the tab is hidden, frozen or left, removed when
// the set is saved or the editor quits. At the next start the records of tabs that are gone
// become recovery files in the folder, which the editor points out as on the desktop. A tab is
// gone when the lock it held for its lifetime is free.
Module.vldRecovery = {
  tab: String(Date.now()) + '-' + String(Math.random()).slice(2),
  prefix: '.recovery-',
  last: null,      // the set's bytes as last seen unsaved, also what Download offers after a failure
  recorded: null,  // what the record holds: the bytes, null for none, undefined when unsure
  everyMs: 1000,

  key() { return this.prefix + this.tab; },
  lock(key) { return 'veldamor-tab' + key; },
  // Brings the record up to date with the set: the set while it has unsaved changes, none
  // once it is saved or the editor has ended. Nothing to do when it is already.
  note() {
    let bytes = null;
    try {
      const at = Module._vldCurrentSet(), size = Module._vldCurrentSetSize();
      if (size > 0) this.last = HEAPU8.slice(at, at + size);
      if (size > 0 && Module._vldUnsaved()) bytes = this.last;
    } catch (error) {
      return;  // the program has failed: the record keeps what it had
    }
    if (this.same(bytes, this.recorded) || !Module.vldFolder.db) return;
    this.recorded = bytes;
    const key = this.key();
    Module.vldFolder.transact('readwrite', (store) => (bytes ? store.put(bytes, key) : store.delete(key)))
      .catch(() => { this.recorded = undefined; });  // tried again at the next note
  },
  same: (a, b) => a === b || (a && b && a.length === b.length && a.every((v, i) => v === b[i])),

  // The records of tabs that are gone, each handed to the editor as a recovery file, and removed
  // once the browser keeps that file.
  async restore() {
    if (!Module.vldFolder.db) return;
    const held = navigator.locks ? (await navigator.locks.query()).held.map((lock) => lock.name) : [];
    const records = new Map();
    await Module.vldFolder.transact('readonly', (store) => {
      store.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        const key = String(cursor.key);
        if (key.startsWith(this.prefix) && !held.includes(this.lock(key))) records.set(key, cursor.value);
        cursor.continue();
      };
    }).catch(() => {});
    for (const key of records.keys()) {
      const bytes = records.get(key);
      const at = _malloc(bytes.length);
      HEAPU8.set(bytes, at);
      const made = Module._vldKeepRecovery(at, bytes.length);
      _free(at);
      if (made && (await Module.vldFolder.kept(UTF8ToString(made))))
        await Module.vldFolder.transact('readwrite', (store) => store.delete(key)).catch(() => {});
    }
  },
  start() {
    if (navigator.locks) navigator.locks.request(this.lock(this.key()), () => new Promise(() => {}));
    setInterval(() => this.note(), this.everyMs);
    const now = () => this.note();
    document.addEventListener('visibilitychange', now);
    window.addEventListener('pagehide', now);
    document.addEventListener('freeze', now);
  },
};
