// The program's own run sequence in the page (and in node for the
// differential test): files go into the module's memory under the user's
// names, the command line's arguments are passed as they are, and what the
// program printed, its status and the files it wrote come back.
/* global createSavemorph, fflate */
(function (root) {
  'use strict';

  const WORK = '/work';
  const KEEP_CHUNK = 0x1000;

  // The check values the streams end with, which fflate does not test:
  // gzip's CRC-32 (reflected, polynomial 0xEDB88320) and zlib's Adler-32.
  const CRC_TABLE = new Int32Array(256).map(function (_, n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c;
  });
  function crc32(crc, bytes) {
    let c = ~crc;
    for (let i = 0; i < bytes.length; ++i) c = CRC_TABLE[(c ^ bytes[i]) & 0xFF] ^ (c >>> 8);
    return ~c >>> 0;
  }
  const ADLER_BASE = 65521;
  const ADLER_RUN = 5552;  // bytes summed before the sums could pass 2^32
  function adler32(adler, bytes) {
    let a = adler & 0xFFFF;
    let b = adler >>> 16;
    for (let at = 0; at < bytes.length; at += ADLER_RUN) {
      const end = Math.min(at + ADLER_RUN, bytes.length);
      for (let i = at; i < end; ++i) { a += bytes[i]; b += a; }
      a %= ADLER_BASE;
      b %= ADLER_BASE;
    }
    return ((b << 16) | a) >>> 0;
  }
  const word32le = (bytes, at) => (bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24)) >>> 0;
  const word32be = (bytes, at) => ((bytes[at] << 24) | (bytes[at + 1] << 16) | (bytes[at + 2] << 8) | bytes[at + 3]) >>> 0;

  // The wrapper as the program numbers it: 0 zlib, 1 gzip, 2 none (a ZIP entry's bare deflate).
  const WRAPPED_ZLIB = 0;
  const WRAPPED_GZIP = 1;
  const GZIP_TRAILER = 8;   // CRC-32, then the size modulo 2^32
  const ZLIB_TRAILER = 4;   // Adler-32, big-endian

  // gzip's header (RFC 1952): ID1 ID2 CM FLG, MTIME (4), XFL, OS, then the
  // parts FLG names: FEXTRA (a u16 length and that much), FNAME and
  // FCOMMENT (each ended by a zero), FHCRC (2). Where the deflate data
  // begins, or -1 for a header cut short.
  const GZIP_FIXED_HEADER = 10;
  const GZIP_FHCRC = 0x02;
  const GZIP_FEXTRA = 0x04;
  const GZIP_FNAME = 0x08;
  const GZIP_FCOMMENT = 0x10;
  function gzipDataStart(bytes) {
    if (bytes.length < GZIP_FIXED_HEADER || bytes[0] !== 0x1F || bytes[1] !== 0x8B || bytes[2] !== 8) return -1;
    const flags = bytes[3];
    let at = GZIP_FIXED_HEADER;
    if (flags & GZIP_FEXTRA) at = at + 2 > bytes.length ? Infinity : at + 2 + (bytes[at] | (bytes[at + 1] << 8));
    for (const flag of [GZIP_FNAME, GZIP_FCOMMENT]) {
      if (!(flags & flag) || at >= bytes.length) continue;
      const end = bytes.indexOf(0, at);
      at = end < 0 ? Infinity : end + 1;
    }
    if (flags & GZIP_FHCRC) at += 2;
    return at <= bytes.length ? at : -1;
  }

  // Where gzip's trailer stands: at the first place after the header that
  // holds the check value and the size of what the stream gave, which is
  // where the deflate data ended (what follows it, padding or another
  // member, is no part of this stream, as zlib takes it); -1 for none.
  function gzipTrailerAt(bytes, from, crc, size) {
    const first = crc & 0xFF;
    for (let at = bytes.indexOf(first, from); at >= 0 && at + GZIP_TRAILER <= bytes.length; at = bytes.indexOf(first, at + 1)) {
      if (word32le(bytes, at) === crc && word32le(bytes, at + 4) === size) return at;
    }
    return -1;
  }

  // One stream inflated by fflate into the program's memory, as zlib
  // inflates it on the command line: what fits in the kept block is kept,
  // the rest counted, the inflating stopped past total_max, and the
  // stream's own check value tested. A stream cut short keeps what it gave
  // before the cut, which still tells whose state it was.
  function installInflate(Module) {
    Module.savemorphInflate = function (input, inputSize, wrapper, keep, keepSize, totalAt, totalMax) {
      let total = Module.HEAPF64[totalAt >> 3];
      const first = total;
      let over = false;
      let check = wrapper === WRAPPED_GZIP ? 0 : 1;
      const onData = function (chunk) {
        if (over) return;
        const room = Math.max(0, keepSize - total);
        if (room > 0) Module.HEAPU8.set(chunk.subarray(0, Math.min(room, chunk.length)), keep + total);
        total += chunk.length;
        if (total > totalMax) { over = true; return; }
        if (wrapper === WRAPPED_GZIP) check = crc32(check, chunk);
        else if (wrapper === WRAPPED_ZLIB) check = adler32(check, chunk);
      };
      const bytes = Module.HEAPU8.subarray(input, input + inputSize);
      // gzip's own header is read here: fflate's deflate inflater then stops
      // at the stream's end, where its Gunzip would take what follows for
      // another member.
      const start = wrapper === WRAPPED_GZIP ? gzipDataStart(bytes) : 0;
      const inflater = wrapper === WRAPPED_ZLIB ? new fflate.Unzlib(onData) : new fflate.Inflate(onData);
      const last = inputSize - 1;
      if (start < 0 || start > last) return 1;
      let whole = true;
      try {
        // In small pieces, so that a bomb is stopped before it fills memory
        // and a stream cut short gives what it holds; then the last byte as
        // the end, where a stream that has not ended fails.
        for (let at = start; at < last && !over; at += KEEP_CHUNK) {
          inflater.push(bytes.slice(at, Math.min(at + KEEP_CHUNK, last)), false);
        }
        if (!over) inflater.push(bytes.slice(last), true);
      } catch (e) {
        whole = false;
      }
      Module.HEAPF64[totalAt >> 3] = total;
      if (over) return 2;
      if (!whole) return 1;
      if (wrapper === WRAPPED_GZIP) {
        if (gzipTrailerAt(bytes, start, check, (total - first) % 0x100000000) < 0) return 1;
      } else if (wrapper === WRAPPED_ZLIB) {
        // A zlib stream here fills its input: an RZIP chunk, a Mesen2 body.
        const trailer = inputSize - ZLIB_TRAILER;
        if (trailer < 0 || word32be(bytes, trailer) !== check) return 1;
      }
      return 0;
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
