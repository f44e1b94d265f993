// The page's module against the command line: a table of inputs run
// through both, status, messages and written bytes compared.
//   node web/test/differential.mjs BUILD_DIR DATA_DIR
import { createRequire } from 'module';
import { spawnSync } from 'child_process';
import fs from 'fs';
import os from 'os';
import path from 'path';
import { samePicture } from './png.mjs';

const require = createRequire(import.meta.url);
const [build, shared] = process.argv.slice(2);
globalThis.fflate = require('../node_modules/fflate');
globalThis.createSavemorph = require(path.resolve('build-web/savemorph_web.js'));
const { load } = require('../module.js');

const demo = path.join(build, 'demo');
const zsnes = path.join(shared, 'zsnes');
const snes9x = path.join(shared, 'snes9x');
const read = (p) => new Uint8Array(fs.readFileSync(p));
const cut = (bytes, size) => bytes.slice(0, size);
const headerless = (bytes) => bytes.slice(512);

// Each case: the files (name -> bytes) and the arguments after the program's name.
// A plain high-ROM image of 64 KiB: its header at 0xFFC0, map mode 0x21, a
// checksum pair that adds up, reset 0x8000, and SEI there.
function highRom(withCopierHeader) {
  const image = new Uint8Array(0x10000);
  for (let i = 0; i < image.length; ++i) image[i] = (i * 7) & 0xFF;
  const h = 0xFFC0;
  image.fill(0, h, h + 64);
  image.set(new TextEncoder().encode('HIGH ROM GAME        '), h);
  image[h + 0x15] = 0x21;
  image[h + 0x1C] = 0x5A; image[h + 0x1D] = 0xA5; image[h + 0x1E] = 0xA5; image[h + 0x1F] = 0x5A;
  image[h + 0x3C] = 0x00; image[h + 0x3D] = 0x80;
  image[0x8000] = 0x78;
  if (!withCopierHeader) return image;
  const file = new Uint8Array(512 + image.length);
  file.set(image, 512);
  return file;
}

const cases = [];
const convert = (name, state, stateBytes, rom, romBytes) =>
  cases.push({ name, files: { [state]: stateBytes, [rom]: romBytes }, args: [state, rom, 'SFGAME.S01'], out: 'SFGAME.S01' });
convert('the demo', 'demo.zst', read(path.join(demo, 'demo.zst')), 'demo.rom', read(path.join(demo, 'demo.rom')));
convert('the demo, its ROM without the copier header', 'demo.zst', read(path.join(demo, 'demo.zst')), 'demo.sfc',
        headerless(read(path.join(demo, 'demo.rom'))));
convert('the demo state with a high-ROM', 'demo.zst', read(path.join(demo, 'demo.zst')), 'high.sfc', highRom(false));
convert('the demo state with a high-ROM behind a copier header', 'demo.zst', read(path.join(demo, 'demo.zst')), 'high.smc',
        highRom(true));
for (const layout of ['v151', 'v20', 'v21', 'v22']) {
  for (const program of ['MIXED', 'EDGE', 'IDX8']) {
    convert(`ZSNES ${layout} ${program}`, `${program}.zst`, read(path.join(zsnes, `REGTEST_${program}_${layout}.zst`)),
            `${program}.sfc`, read(path.join(zsnes, `REGTEST_${program}.sfc`)));
  }
}
for (const kind of ['s9x161.state', 's9xhead.state', 's9x163.000', 'ra114.state']) {
  convert(`Snes9x ${kind}`, `game.${kind.split('.')[1]}`, read(path.join(snes9x, `REGTEST_MIXED_${kind}`)),
          'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
}
const bsnes = path.join(shared, 'bsnes');
for (const kind of ['bsnes115.state', 'bsnes115.1-ppuacc.state', 'mercury-performance.state', 'ra114_mercury-accuracy.state', 'bsnes115.bsz',
                    'bsnesjg.state']) {
  convert(`bsnes ${kind}`, `game.${kind.split('.').pop()}`, read(path.join(bsnes, `REGTEST_MIXED_${kind}`)),
          'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
}
// A Snes9x state written from a state of another emulator, with its sound processor, and from a save.
for (const [name, file] of [['of ares', path.join(shared, 'ares', 'REGTEST_MIXED_ares.state')], ['of ZSNES', path.join(zsnes, 'REGTEST_MIXED_v151.zst')]]) {
  cases.push({ name: `a Snes9x state ${name}`, files: { 'in.state': read(file), 'game.sfc': read(path.join(zsnes, 'REGTEST_MIXED.sfc')) },
               args: ['--snes9x-state', 'in.state', 'game.sfc', 'GAME.state'], out: 'GAME.state' });
}
// ares's quick-save file and the Mesen-S core's state, each with its sound processor.
convert('ares MIXED', 'GAME.bs1', read(path.join(shared, 'ares', 'REGTEST_MIXED_ares.state')),
        'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
convert('Mesen-S EDGE', 'game.state', read(path.join(shared, 'mesen-s', 'REGTEST_EDGE_mesens.state')),
        'game.sfc', read(path.join(zsnes, 'REGTEST_EDGE.sfc')));
// The older Snes9x cores: a block format, a structure copy told by its size, the old freeze format.
for (const kind of ['s9x2010', 's9x155', 's9x2005plus-armhf', 's9x2005', 's9x2002', 'ra114_s9x2002']) {
  convert(`Snes9x core ${kind}`, 'game.state', read(path.join(shared, 'snes9x-cores', `REGTEST_MIXED_${kind}.state`)),
          'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
}
for (const name of ['EDGE', 'MIXED']) {
  convert(`Mesen2 ${name}`, 'GAME_1.mss', read(path.join(shared, 'mesen2', `REGTEST_${name}_m211.mss`)),
          'game.sfc', read(path.join(zsnes, `REGTEST_${name}.sfc`)));
}
// Mednafen's two SNES modules (gzip around named sections) and Supafaust (unnamed sections).
for (const name of ['EDGE', 'IDX8']) {
  for (const kind of ['mednafen-faust.mc0', 'mednafen-snes.mc0', 'supafaust.state']) {
    convert(`Mednafen ${name} ${kind}`, `game.${kind.split('.').pop()}`, read(path.join(shared, 'mednafen', `REGTEST_${name}_${kind}`)),
            'game.sfc', read(path.join(zsnes, `REGTEST_${name}.sfc`)));
  }
}
convert('a Mednafen snes module state with another game\'s ROM', 'game.mc0', read(path.join(shared, 'mednafen', 'REGTEST_EDGE_mednafen-snes.mc0')),
        'game.sfc', read(path.join(zsnes, 'REGTEST_IDX8.sfc')));
const gz = read(path.join(snes9x, 'REGTEST_MIXED_s9x163.000'));
convert('a damaged gzip state', 'cut.000', cut(gz, gz.length / 2), 'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
// The streams' own check values: a gzip stream's CRC-32, an RZIP chunk's
// Adler-32, each with one bit turned, are refused as the command line refuses them.
const badCrc = gz.slice();
badCrc[badCrc.length - 8] ^= 0x01;
convert('a gzip state of a wrong CRC-32', 'crc.000', badCrc, 'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
const rzip = read(path.join(snes9x, 'REGTEST_MIXED_ra114.state'));
const firstChunk = 20;  // "#RZIPv\x01#", the chunk size, the total size (8 bytes)
const badAdler = rzip.slice();
const chunkEnd = firstChunk + 4 + (rzip[firstChunk] | (rzip[firstChunk + 1] << 8) | (rzip[firstChunk + 2] << 16) | (rzip[firstChunk + 3] << 24));
badAdler[chunkEnd - 1] ^= 0x01;
convert('an RZIP state of a wrong Adler-32', 'adler.state', badAdler, 'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
// Bytes after the gzip stream's end, as copy tools and flash media leave
// them: zeros, 0xFF, or another member; the stream ends where its trailer
// stands, as zlib takes it.
const joined = (...parts) => Uint8Array.from(parts.flatMap((p) => Array.from(p)));
const mc0 = read(path.join(shared, 'mednafen', 'REGTEST_MIXED_mednafen-snes.mc0'));
convert('a gzip state with zeros after the stream', 'padded.000', joined(gz, new Uint8Array(4096)), 'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
convert('a gzip Mednafen state with 0xFF after the stream', 'padded.mc0', joined(mc0, new Uint8Array(3).fill(0xFF)), 'game.sfc',
        read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
convert('a gzip state with another member after it', 'two.000', joined(gz, fflate.gzipSync(new TextEncoder().encode('more'))), 'game.sfc',
        read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
// A gzip stream cut short still tells whose state it was, in every mode.
for (const size of [1559, 4096, 40000]) {
  convert(`a Mednafen state cut to ${size} bytes`, 'cut.mc0', cut(mc0, size), 'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
}
cases.push({ name: 'the information mode of cut and padded gzip states',
             files: { 'a.mc0': cut(mc0, 1559), 'b.000': cut(gz, 3000), 'c.mc0': joined(mc0, new Uint8Array(100)) },
             args: ['--info', 'a.mc0', 'b.000', 'c.mc0'] });
// A .bsz repacked with its state deflated, as a ZIP tool writes it.
const deflatedBsz = fflate.zipSync({ 'readme.txt': [new TextEncoder().encode('hi'), { level: 0 }],
                                     'Quick/Slot 1.bst': fflate.unzipSync(read(path.join(bsnes, 'REGTEST_MIXED_bsnes115.bsz')))['Quick/Slot 1.bst'] });
convert('a deflated .bsz entry after a readme', 'game.bsz', deflatedBsz, 'game.sfc', read(path.join(zsnes, 'REGTEST_MIXED.sfc')));
convert('a cut ZSNES state', 'cut.zst', cut(read(path.join(zsnes, 'REGTEST_EDGE_v151.zst')), 230000), 'game.sfc',
        read(path.join(zsnes, 'REGTEST_EDGE.sfc')));
convert('no state at all', 'notes.txt', new TextEncoder().encode('not a state\n'), 'game.sfc',
        read(path.join(zsnes, 'REGTEST_EDGE.sfc')));
convert('no ROM at all', 'demo.zst', read(path.join(demo, 'demo.zst')), 'notes.txt', new TextEncoder().encode('text\n'));
for (const [name, file, bytes] of [['the demo state', 'demo.zst', read(path.join(demo, 'demo.zst'))],
                                   ['a ZSNES 2.2 state in mode 7', 'edge.zst', read(path.join(zsnes, 'REGTEST_EDGE_v22.zst'))],
                                   ['a RetroArch state', 'ra.state', read(path.join(snes9x, 'REGTEST_MIXED_ra114.state'))],
                                   ['a Mednafen state', 'game.mc0', read(path.join(shared, 'mednafen', 'REGTEST_IDX8_mednafen-faust.mc0'))]]) {
  cases.push({ name: `the picture of ${name}`, files: { [file]: bytes }, args: ['--picture', file, 'picture.png'], out: 'picture.png' });
}
cases.push({ name: 'the information mode of Mednafen\'s and Supafaust\'s states',
             files: { 'a.mc0': read(path.join(shared, 'mednafen', 'REGTEST_MIXED_mednafen-faust.mc0')),
                      'b.mc0': read(path.join(shared, 'mednafen', 'REGTEST_MIXED_mednafen-snes.mc0')),
                      'c.state': read(path.join(shared, 'mednafen', 'REGTEST_MIXED_supafaust.state')) },
             args: ['--info', 'a.mc0', 'b.mc0', 'c.state'] });
cases.push({ name: 'the information mode of a snes9x2005_plus state', files: { 'st0': read(path.join(shared, 'snes9x-cores', 'REGTEST_IDX8_s9x2005plus.state')) },
             args: ['--info', 'st0'] });
cases.push({ name: 'the information mode', files: { 'demo.zst': read(path.join(demo, 'demo.zst')), 'demo.rom': read(path.join(demo, 'demo.rom')),
             'ra.state': read(path.join(snes9x, 'REGTEST_MIXED_ra114.state')),
             'game.bsz': read(path.join(shared, 'bsnes', 'REGTEST_MIXED_bsnes115.bsz')) },
             args: ['--info', 'demo.zst', 'demo.rom', 'ra.state', 'game.bsz'] });

const program = await load();
let passed = 0;
let failed = 0;
for (const c of cases) {
  const web = program.run(c.args, c.files, c.out ? [c.out] : []);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'savemorph-web-'));
  for (const [name, bytes] of Object.entries(c.files)) fs.writeFileSync(path.join(dir, name), bytes);
  const cli = spawnSync(path.resolve(build, 'savemorph'), c.args, { cwd: dir, stdio: ['ignore', 'pipe', 'pipe'], timeout: 30000 });
  const cliOut = c.out && fs.existsSync(path.join(dir, c.out)) ? new Uint8Array(fs.readFileSync(path.join(dir, c.out))) : null;
  fs.rmSync(dir, { recursive: true });
  const webOut = c.out ? web.files[c.out] || null : null;
  // A picture is the same picture; any other file the same bytes.
  const sameBytes = (cliOut === null && webOut === null) ||
                    (cliOut !== null && webOut !== null &&
                     (c.out.endsWith('.png') ? samePicture(cliOut, webOut) : Buffer.compare(Buffer.from(cliOut), Buffer.from(webOut)) === 0));
  const faults = [];
  if (cli.status !== web.status) faults.push(`status ${cli.status} on the command line, ${web.status} in the page`);
  if (cli.stdout.toString() !== web.output) faults.push(`messages differ:\n${JSON.stringify(cli.stdout.toString())}\n${JSON.stringify(web.output)}`);
  if (!sameBytes) faults.push('the written bytes differ');
  if (faults.length) {
    failed++;
    console.log(`FAIL ${c.name}: ${faults.join('; ')}`);
  } else {
    passed++;
    console.log(`ok   ${c.name} (status ${web.status})`);
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
