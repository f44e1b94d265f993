// The program's own run sequence in the page (and in node for the
// differential test): files go into the module's memory under the user's
// names, the command line's arguments are passed as they are, and what the
// program printed, its status and the files it wrote come back.
/* global createSavemorph, pako */
(function (root) {
  'use strict';

  const WORK = '/work';
  const KEEP_CHUNK = 0x1000;

  // One gzip or zlib stream inflated by pako into the program's memory, as
  // zlib inflates it on the command line: what fits in the kept block is
  // kept, the rest counted, and the inflating stops past total_max.
  function installInflate(Module) {
    // The wrapper as the program numbers it: 0 zlib, 1 gzip, 2 none (a ZIP entry's bare deflate).
    const WINDOW_BITS = [15, 16 + 15, -15];
    Module.savemorphInflate = function (input, inputSize, wrapper, keep, keepSize, totalAt, totalMax) {
      let total = Module.HEAPF64[totalAt >> 3];
      let over = false;
      const inflater = new pako.Inflate({ windowBits: WINDOW_BITS[wrapper], chunkSize: 0x10000 });
      inflater.onData = function (chunk) {
        if (over) return;
        const room = Math.max(0, keepSize - total);
        if (room > 0) Module.HEAPU8.set(chunk.subarray(0, Math.min(room, chunk.length)), keep + total);
        total += chunk.length;
        if (total > totalMax) over = true;
      };
      let ended = false;
      inflater.onEnd = function (status) { ended = status === 0; };
      // In small pieces, so that a bomb is stopped before it fills memory.
      for (let at = 0; at < inputSize && !over && !ended && !inflater.err; at += KEEP_CHUNK) {
        const end = Math.min(at + KEEP_CHUNK, inputSize);
        inflater.push(Module.HEAPU8.slice(input + at, input + end), end === inputSize);
      }
      Module.HEAPF64[totalAt >> 3] = total;
      if (over) return 2;
      return ended && !inflater.err ? 0 : 1;
    };
  }

  async function load(options) {
    let output = [];
    const Module = await createSavemorph(Object.assign({
      print: function () {},
      printErr: function () {},
      preRun: [function (M) {
        M.FS.init(null, function (c) { if (c !== null) output.push(c); }, function () {});
      }],
    }, options || {}));
    installInflate(Module);
    Module.FS.mkdir(WORK);
    Module.FS.chdir(WORK);

    function clear() {
      for (const name of Module.FS.readdir(WORK)) {
        if (name !== '.' && name !== '..') Module.FS.unlink(WORK + '/' + name);
      }
    }

    // files: { name: Uint8Array }. args: what follows the program's name.
    function run(args, files, wanted) {
      clear();
      for (const [name, bytes] of Object.entries(files)) Module.FS.writeFile(name, bytes);
      output = [];
      const all = ['savemorph'].concat(args);
      const pointers = all.map(function (arg) {
        const size = Module.lengthBytesUTF8(arg) + 1;
        const at = Module._malloc(size);
        Module.stringToUTF8(arg, at, size);
        return at;
      });
      const argv = Module._malloc(4 * pointers.length);
      pointers.forEach(function (at, i) { Module.HEAPU32[(argv >> 2) + i] = at; });
      const status = Module._savemorph_run(pointers.length, argv);
      pointers.forEach(function (at) { Module._free(at); });
      Module._free(argv);
      const written = {};
      for (const name of wanted || []) {
        try { written[name] = Module.FS.readFile(name); } catch (e) { /* not written */ }
      }
      return { status: status, output: new TextDecoder().decode(new Uint8Array(output)), files: written };
    }

    // Whether the unit offers a save under this name (SF*.S##, S01 to S99).
    function fitsUnitName(name) {
      const size = Module.lengthBytesUTF8(name) + 1;
      const at = Module._malloc(size);
      Module.stringToUTF8(name, at, size);
      const fits = Module._savemorph_fits_unit_name(at) !== 0;
      Module._free(at);
      return fits;
    }

    return { run: run, fitsUnitName: fitsUnitName };
  }

  root.SavemorphModule = { load: load };
  if (typeof module !== 'undefined') module.exports = root.SavemorphModule;
})(typeof window !== 'undefined' ? window : globalThis);
