// The page bar's "Share": a link that holds the set on screen, its reel data file compressed
// (deflate, whose checksum finds damage) and in base64url after "#set=", so that no server ever sees it; the system's share
// sheet takes it where the browser has one, else the clipboard. A page opened from such a link
// offers the set as a new file of the folder, and takes nothing else from the link: it is
// unpacked and checked as a reel data file, never run or fetched.
Module.vldShare = {
  prefix: '#set=',
  largest: 1 << 20,  // a reel data file is 41 470 bytes: no link unpacks to more than this

  say(text) { document.getElementById('status').textContent = text; },

  async pack(bytes) {
    const packed = new Uint8Array(await new Response(new Blob([bytes]).stream()
      .pipeThrough(new CompressionStream('deflate'))).arrayBuffer());
    let text = '';
    for (const byte of packed) text += String.fromCharCode(byte);
    return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  },
  // The bytes a link holds, or the reason it holds none.
  async unpack(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return { fault: 'it is not a link of a set' };
    const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    const packed = Uint8Array.from(binary, (c) => c.charCodeAt(0));
    const parts = [];
    let size = 0;
    try {
      const reader = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate')).getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        size += value.length;
        if (size > this.largest) { reader.cancel(); return { fault: 'it holds far more than a set' }; }
        parts.push(value);
      }
    } catch (e) {
      return { fault: 'it is damaged or cut short' };
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const part of parts) { bytes.set(part, at); at += part.length; }
    return { bytes };
  },

  async share() {
    try {
      const at = Module._vldCurrentSet();
      const link = location.origin + location.pathname + this.prefix +
        await this.pack(HEAPU8.slice(at, at + Module._vldCurrentSetSize()));
      if (navigator.share) {
        try {
          await navigator.share({ title: 'A VELDAMOR set', url: link });
          return;
        } catch (e) {
          if (e.name === 'AbortError') return;  // the user closed the share sheet
        }
      }
      await navigator.clipboard.writeText(link);
      this.say('The link to this set is on the clipboard (' + link.length + ' characters).');
    } catch (e) {
      this.say('The set could not be shared: ' + e.message);
    }
  },

  // The folder is ready: a set in the page's link becomes a new file of it, if the user wants.
  async receive() {
    if (!location.hash.startsWith(this.prefix)) return;
    const text = location.hash.slice(this.prefix.length);
    history.replaceState(null, '', location.pathname + location.search);  // offered once
    let { bytes, fault } = await this.unpack(text);
    let description = '';
    if (bytes && bytes.length !== 41470) fault = 'it does not hold a set of ten icons';
    else if (bytes) {
      FS.writeFile('/tmp/shared.rdf', bytes);
      description = UTF8ToString(Module._vldSharedSetName());
      FS.unlink('/tmp/shared.rdf');
    }
    if (!description) {
      this.say('The link\'s set is not taken: ' + (fault || 'it holds no reel data file') + '.');
      return;
    }
    await Module.vldFolder.refresh();  // a name another tab took is taken
    const name = Module.vld.freeName(description.replace(/[^A-Za-z0-9!-]/g, '') || 'shared', 'rdf');
    if (!confirm('Keep the set from this link in the folder as ' + name + '?')) {
      this.say('The link\'s set was not kept.');
      return;
    }
    const refusal = await Module.vldFolder.put(name, bytes);
    const stem = name.slice(0, name.lastIndexOf('.'));
    this.say(refusal
      ? 'The link\'s set is in this tab only, as ' + name + ': the browser did not keep it (' + refusal +
        '). Load ' + stem + ' opens it here, and Download then saves it to disk.'
      : 'The link\'s set is in the folder as ' + name + ': Load ' + stem + ' opens it.');
  },
};
document.getElementById('share').addEventListener('click', () => {
  Module.vldShare.share();
  document.getElementById('screen').focus();
});
