// The page in a real Chromium (Debian's, driven by playwright-core): served
// on 127.0.0.1, and opened from disk. Every download is held against the
// command line's output, every wait is bounded, and a screenshot of each
// step is kept under build/web-screens/.
//   node web/test/browser.mjs BUILD_DIR DATA_DIR
import { chromium } from 'playwright-core';
import { spawn, spawnSync } from 'child_process';
import { createRequire } from 'module';
import fs from 'fs';
import net from 'net';
import os from 'os';
import path from 'path';
import { samePicture } from './png.mjs';

const require = createRequire(import.meta.url);
const fflate = require('../node_modules/fflate');
const [build, shared] = process.argv.slice(2).map((p) => path.resolve(p));
const site = path.join(build, 'site');
const screens = path.join(build, 'web-screens');
fs.mkdirSync(screens, { recursive: true });
const STEP_MS = 20000;

const demoState = path.join(build, 'demo', 'demo.zst');
const demoRom = path.join(build, 'demo', 'demo.rom');
const zsnes = path.join(shared, 'zsnes');
const snes9x = path.join(shared, 'snes9x');
const bsnes = path.join(shared, 'bsnes');

// What the command line writes for these arguments, run in a scratch folder.
function cli(args, files, out) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'savemorph-cli-'));
  for (const [name, from] of Object.entries(files)) fs.copyFileSync(from, path.join(dir, name));
  const run = spawnSync(path.join(build, 'savemorph'), args, { cwd: dir, stdio: ['ignore', 'pipe', 'pipe'], timeout: 30000 });
  const bytes = fs.existsSync(path.join(dir, out)) ? fs.readFileSync(path.join(dir, out)) : null;
  fs.rmSync(dir, { recursive: true });
  return { status: run.status, output: run.stdout.toString(), bytes };
}

let passed = 0;
let failed = 0;
function check(holds, what) {
  if (holds) { passed++; console.log(`ok   ${what}`); } else { failed++; console.log(`FAIL ${what}`); }
}

async function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function waitForPort(port) {
  const deadline = Date.now() + 10000;
  while (Date.now() < deadline) {
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (open) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the page server did not start within 10 s');
}

async function downloadOf(page, action) {
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: STEP_MS }), action()]);
  const file = path.join(os.tmpdir(), `savemorph-download-${Date.now()}`);
  await download.saveAs(file);
  const bytes = fs.readFileSync(file);
  fs.rmSync(file);
  return { name: download.suggestedFilename(), bytes };
}

async function fresh(page, url) {
  await page.goto(url, { timeout: STEP_MS });
  await page.evaluate(() => window.savemorphPage.ready);
}

async function shot(page, name) {
  await page.screenshot({ path: path.join(screens, name + '.png'), fullPage: true });
}

const port = await freePort();
const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site],
                     { stdio: 'ignore' });
let browser;
try {
  await waitForPort(port);
  browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'], timeout: STEP_MS });
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 1100, height: 900 } });
  const page = await context.newPage();
  page.setDefaultTimeout(STEP_MS);
  const foreign = [];
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (!['data:', 'blob:', 'file:'].includes(url.protocol) && url.hostname !== '127.0.0.1') foreign.push(request.url());
  });
  const served = `http://127.0.0.1:${port}/index.html`;

  // 1. Both files picked at once, Convert: the command line's save.
  await fresh(page, served);
  await shot(page, '01-loaded');
  await page.setInputFiles('#file-input', [demoRom, demoState]);
  await page.waitForSelector('#convert:not([disabled])');
  check(await page.inputValue('#save-name') === 'SFSAVEMO.S01', 'the save name is proposed from the game\'s title');
  await shot(page, '02-files-picked');
  const expected = cli(['demo.zst', 'demo.rom', 'SFSAVEMO.S01'], { 'demo.zst': demoState, 'demo.rom': demoRom }, 'SFSAVEMO.S01');
  const saved = await downloadOf(page, () => page.click('#convert'));
  check(saved.name === 'SFSAVEMO.S01' && Buffer.compare(saved.bytes, expected.bytes) === 0,
        'Convert downloads the command line\'s save, byte for byte');
  await shot(page, '03-converted');
  // Its picture, drawn by the program's own --picture, as the command line draws it.
  await page.waitForSelector('#pictures img');
  const shown = Buffer.from((await page.getAttribute('#pictures img', 'src')).split(',')[1], 'base64');
  const pictureExpected = (() => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'savemorph-cli-'));
    fs.writeFileSync(path.join(dir, 'SFSAVEMO.S01'), expected.bytes);
    spawnSync(path.join(build, 'savemorph'), ['--picture', 'SFSAVEMO.S01', 'picture.png'], { cwd: dir, timeout: 30000 });
    const bytes = fs.readFileSync(path.join(dir, 'picture.png'));
    fs.rmSync(dir, { recursive: true });
    return bytes;
  })();
  check(samePicture(shown, pictureExpected), 'the converted save\'s picture is shown, the command line\'s picture');
  check((await page.textContent('#info')).includes('Kind:          ZSNES save state V0.6'), 'the information blocks are shown');

  // 2. The Resume ROM download is --resume-rom's image of that save.
  const resumeExpected = (() => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'savemorph-cli-'));
    fs.writeFileSync(path.join(dir, 'SFSAVEMO.S01'), expected.bytes);
    fs.copyFileSync(demoRom, path.join(dir, 'demo.rom'));
    spawnSync(path.join(build, 'savemorph'), ['--resume-rom', 'SFSAVEMO.S01', 'demo.rom', 'out.sfc'], { cwd: dir, timeout: 30000 });
    const bytes = fs.readFileSync(path.join(dir, 'out.sfc'));
    fs.rmSync(dir, { recursive: true });
    return bytes;
  })();
  const resumed = await downloadOf(page, () => page.click('#resume-rom'));
  check(Buffer.compare(resumed.bytes, resumeExpected) === 0, 'the Resume ROM download is --resume-rom\'s image');
  await shot(page, '04-resume-rom');

  // 3. Both files dropped at once.
  await fresh(page, served);
  const dropped = [['demo.zst', demoState], ['demo.rom', demoRom]].map(([name, from]) => ({ name, data: fs.readFileSync(from).toString('base64') }));
  await page.evaluate((list) => {
    const transfer = new DataTransfer();
    for (const f of list) {
      const bytes = Uint8Array.from(atob(f.data), (c) => c.charCodeAt(0));
      transfer.items.add(new File([bytes], f.name));
    }
    document.getElementById('drop-zone').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, dropped);
  await page.waitForSelector('#convert:not([disabled])');
  const fromDrop = await downloadOf(page, () => page.click('#convert'));
  check(Buffer.compare(fromDrop.bytes, expected.bytes) === 0, 'files dropped together convert to the same save');
  await shot(page, '05-dropped');

  // 4. A damaged state: the command line's own message, with the user's file name.
  await fresh(page, served);
  const cutState = path.join(os.tmpdir(), 'game.000');
  const gzip = fs.readFileSync(path.join(snes9x, 'REGTEST_MIXED_s9x163.000'));
  fs.writeFileSync(cutState, gzip.subarray(0, gzip.length >> 1));
  await page.setInputFiles('#file-input', [cutState, path.join(zsnes, 'REGTEST_MIXED.sfc')]);
  await page.waitForFunction(() => document.getElementById('message-text').textContent.includes('game.000'));
  const message = await page.textContent('#message-text');
  check(message.includes('game.000 is a state that does not convert: the file is damaged') &&
        await page.isDisabled('#convert') && !message.includes('Ready: press Convert.'),
        'a damaged state is said not to convert before any click, and Convert is off');
  fs.rmSync(cutState);
  await shot(page, '06-damaged-state');

  // 5. Several states with one ROM: one ZIP, S01, S02, ..., each the command line's.
  await fresh(page, served);
  const batch = ['REGTEST_MIXED_v151.zst', 'REGTEST_MIXED_s9x163.000', 'REGTEST_MIXED_ra114.state'];
  const states = batch.map((name) => path.join(name.includes('s9x') || name.includes('ra114') ? snes9x : zsnes, name));
  await page.setInputFiles('#file-input', [...states, path.join(zsnes, 'REGTEST_MIXED.sfc')]);
  await page.waitForSelector('#convert:not([disabled])');
  const zip = await downloadOf(page, () => page.click('#convert'));
  const entries = fflate.unzipSync(new Uint8Array(zip.bytes));
  const names = Object.keys(entries).sort();
  const base = (await page.inputValue('#save-name')).replace(/\.S\d\d$/, '');
  check(zip.name.endsWith('.zip') && names.join() === [1, 2, 3].map((n) => `${base}.S0${n}`).join(), 'a batch gives one ZIP of numbered saves');
  const allSame = batch.every((name, i) => {
    const want = cli([name, 'game.sfc', 'SFX.S01'], { [name]: states[i], 'game.sfc': path.join(zsnes, 'REGTEST_MIXED.sfc') }, 'SFX.S01');
    return want.bytes && Buffer.compare(Buffer.from(entries[`${base}.S0${i + 1}`]), want.bytes) === 0;
  });
  check(allSame, 'each save in the ZIP is the command line\'s');
  await shot(page, '07-batch');

  // 5a. A state, then a wrong ROM, then the right one: nothing is converted
  // until the user says which ROM goes with the state; files come out one by
  // one and all at once; a typed name stays.
  await fresh(page, served);
  const mixedState = path.join(zsnes, 'REGTEST_MIXED_v151.zst');
  const mixedRom = path.join(zsnes, 'REGTEST_MIXED.sfc');
  const edgeRom = path.join(zsnes, 'REGTEST_EDGE.sfc');
  await page.setInputFiles('#file-input', [mixedState]);
  await page.waitForSelector('#file-list li');
  await page.fill('#save-name', 'SFMINE.S05');
  await page.setInputFiles('#file-input', [edgeRom]);
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 2);
  await page.setInputFiles('#file-input', [mixedRom]);
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 3);
  const unchosen = await page.textContent('#message-text');
  check(await page.isDisabled('#convert') && unchosen.includes('Choose which ROM file goes with REGTEST_MIXED_v151.zst'),
        'with two ROM files nothing converts until the state\'s ROM is chosen: ' + unchosen);
  check(await page.inputValue('#save-name') === 'SFMINE.S05', 'a typed save name stays when files are added');
  await page.selectOption('select.rom-choice', 'REGTEST_MIXED.sfc');
  await page.waitForSelector('#convert:not([disabled])');
  const chosen = await downloadOf(page, () => page.click('#convert'));
  const rightSave = cli(['s.zst', 'g.sfc', 'SFX.S01'], { 's.zst': mixedState, 'g.sfc': mixedRom }, 'SFX.S01');
  check(chosen.name === 'SFMINE.S05' && Buffer.compare(chosen.bytes, rightSave.bytes) === 0,
        'the save is made with the ROM the user chose, under the typed name');
  await shot(page, '07a-rom-chosen');
  // Its ROM taken out, the state never goes to the other game's ROM in
  // silence: it asks for one until the user chooses.
  await page.click('button[aria-label="Take out REGTEST_MIXED.sfc"]');
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 2);
  check(!(await page.textContent('#file-list')).includes('with REGTEST_EDGE.sfc') && await page.inputValue('select.rom-choice') === '' &&
        await page.isDisabled('#convert') && (await page.textContent('#message-text')).includes('Choose which ROM file goes with REGTEST_MIXED_v151.zst'),
        'a state whose ROM is taken out is not paired with the other game\'s ROM');
  await page.click('#clear-files');
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 0);
  check(await page.isDisabled('#convert') && await page.isDisabled('#resume-rom'), 'all files taken out at once');

  // 5a'. Choosing a state's ROM redraws its picture with that ROM: the
  // state's HDMA channel 7, turned to $2100 (mode 0, $4370-$4371 = 00 00),
  // reads its table from the game's code at $00:8000 ($4372-$4373), which
  // changes the brightness line by line.
  await fresh(page, served);
  const hdmaState = path.join(os.tmpdir(), 'BRIGHT.zst');
  const bright = Buffer.from(fs.readFileSync(mixedState));
  bright.set([0x00, 0x00, 0x00, 0x80], 0xED + 0x70);
  fs.writeFileSync(hdmaState, bright);
  await page.setInputFiles('#file-input', [hdmaState, edgeRom, mixedRom]);
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 3 && document.querySelector('#pictures figcaption'));
  check((await page.textContent('#pictures figcaption')).includes('add the game\'s ROM'), 'a state without its ROM asks for it under its picture');
  await page.selectOption('select.rom-choice', 'REGTEST_MIXED.sfc');
  await page.waitForFunction(() => !document.querySelector('#pictures figcaption').textContent.includes('add the game'));
  const redrawn = Buffer.from((await page.getAttribute('#pictures img', 'src')).split(',')[1], 'base64');
  const drawnWithRom = cli(['--picture', 's.state', 'p.png', 'g.sfc'], { 's.state': hdmaState, 'g.sfc': mixedRom }, 'p.png');
  const drawnWithout = cli(['--picture', 's.state', 'p.png'], { 's.state': hdmaState }, 'p.png');
  check(samePicture(redrawn, drawnWithRom.bytes) && !samePicture(redrawn, drawnWithout.bytes),
        'choosing the state\'s ROM redraws its picture with that ROM');
  fs.rmSync(hdmaState);

  // 5b. Names the unit will not offer are said, written as typed, never numbered past 99.
  await fresh(page, served);
  await page.setInputFiles('#file-input', [mixedState, mixedRom]);
  await page.waitForSelector('#convert:not([disabled])');
  await page.fill('#save-name', 'my save.s01');
  check((await page.textContent('#save-name-note')).includes('The unit will not offer my save.s01'), 'a name the unit will not offer is said');
  const asTyped = await downloadOf(page, () => page.click('#convert'));
  check(asTyped.name === 'my save.s01', 'the name is written as typed');
  await page.setInputFiles('#file-input', [path.join(snes9x, 'REGTEST_MIXED_ra114.state')]);
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 3);
  await page.fill('#save-name', 'SFGAME.S99');
  check(await page.isDisabled('#convert') && (await page.textContent('#message-text')).includes('past S99'),
        'two states from S99 are refused before the click, not numbered S100');

  // 5c. A save and a ROM: Resume ROM is ready; with a state and a save the user picks which.
  await fresh(page, served);
  const mixedSave = path.join(os.tmpdir(), 'SFMIXED.S01');
  fs.writeFileSync(mixedSave, rightSave.bytes);
  await page.setInputFiles('#file-input', [mixedSave, mixedRom]);
  await page.waitForSelector('#resume-rom:not([disabled])');
  check((await page.textContent('#message-text')).includes('Ready: press Resume ROM.'), 'a save and its ROM: Resume ROM is said to be ready');
  await page.setInputFiles('#file-input', [path.join(snes9x, 'REGTEST_MIXED_ra114.state')]);
  await page.waitForSelector('#resume-choice:not([hidden])');
  await page.selectOption('#resume-from', 'SFMIXED.S01');
  check((await page.textContent('#message-text')).includes('Resume ROM: a ROM that resumes SFMIXED.S01'), 'what Resume ROM will use is said');
  const resumedSave = await downloadOf(page, () => page.click('#resume-rom'));
  const resumeOfSave = cli(['--resume-rom', 'SFMIXED.S01', 'g.sfc', 'out.sfc'], { 'SFMIXED.S01': mixedSave, 'g.sfc': mixedRom }, 'out.sfc');
  check(Buffer.compare(resumedSave.bytes, resumeOfSave.bytes) === 0, 'Resume ROM uses the save chosen');
  // A state goes in as it is, and the image restores its sound processor too.
  await page.selectOption('#resume-from', 'REGTEST_MIXED_ra114.state');
  const resumedState = await downloadOf(page, () => page.click('#resume-rom'));
  const resumeOfState = cli(['--resume-rom', 's.state', 'g.sfc', 'out.sfc'],
                            { 's.state': path.join(snes9x, 'REGTEST_MIXED_ra114.state'), 'g.sfc': mixedRom }, 'out.sfc');
  check(resumedState.name === 'REGTEST_MIXED_ra114-resume.sfc' && Buffer.compare(resumedState.bytes, resumeOfState.bytes) === 0,
        'Resume ROM from a state is --resume-rom\'s image of the state itself');
  // Snes9x state: --snes9x-state's file of the state chosen, named after the game.
  const carried = await downloadOf(page, () => page.click('#snes9x-state'));
  const carriedExpected = cli(['--snes9x-state', 's.state', 'REGTEST_MIXED.sfc', 'out.state'],
                              { 's.state': path.join(snes9x, 'REGTEST_MIXED_ra114.state'), 'REGTEST_MIXED.sfc': mixedRom }, 'out.state');
  check(carried.name === 'REGTEST_MIXED.state' && Buffer.compare(carried.bytes, carriedExpected.bytes) === 0,
        'Snes9x state is --snes9x-state\'s file of the state, named after the game');
  // From the save: its sound processor at power-on, which the page says.
  await page.selectOption('#resume-from', 'SFMIXED.S01');
  await downloadOf(page, () => page.click('#snes9x-state'));
  check((await page.textContent('#message-text')).includes('holds no sound processor'), 'a Snes9x state of a save says its sound stands at power-on');
  // The program's state has HDMA on channel 7, its table in ROM: with the
  // ROM it has, the page draws what --picture draws given that ROM.
  const stateShown = Buffer.from((await page.getAttribute('#pictures img[alt*="REGTEST_MIXED_ra114.state"]', 'src')).split(',')[1], 'base64');
  const stateDrawn = cli(['--picture', 's.state', 'p.png', 'g.sfc'],
                         { 's.state': path.join(snes9x, 'REGTEST_MIXED_ra114.state'), 'g.sfc': mixedRom }, 'p.png');
  check(samePicture(stateShown, stateDrawn.bytes), 'a picture with HDMA from ROM is drawn with the ROM the page has');

  // A game that declares battery RAM: Resume ROM from its Snes9x state gives
  // one ZIP of the image and the .srm, each the command line's.
  await fresh(page, served);
  const sramRom = path.join(os.tmpdir(), 'REGTEST_MIXED_SRAM.sfc');
  const withSram = Buffer.from(fs.readFileSync(mixedRom));
  withSram[0x7FD8] = 0x03;  // 8 KiB of battery RAM
  fs.writeFileSync(sramRom, withSram);
  await page.setInputFiles('#file-input', [path.join(snes9x, 'REGTEST_MIXED_ra114.state'), sramRom]);
  await page.waitForSelector('#resume-rom:not([disabled])');
  const zipped = await downloadOf(page, () => page.click('#resume-rom'));
  const parts = zipped.name.endsWith('.zip') ? fflate.unzipSync(new Uint8Array(zipped.bytes)) : {};
  const image = cli(['--resume-rom', 's.state', 'g.sfc', 'out.sfc'],
                    { 's.state': path.join(snes9x, 'REGTEST_MIXED_ra114.state'), 'g.sfc': sramRom }, 'out.sfc');
  const battery = cli(['--resume-rom', 's.state', 'g.sfc', 'out.sfc'],
                      { 's.state': path.join(snes9x, 'REGTEST_MIXED_ra114.state'), 'g.sfc': sramRom }, 'out.srm');
  const zipNames = Object.keys(parts).sort();
  check(zipNames.length === 2 && zipNames[1].endsWith('.srm') && battery.bytes && battery.bytes.length === 8192 &&
        Buffer.compare(Buffer.from(parts[zipNames[0]]), image.bytes) === 0 && Buffer.compare(Buffer.from(parts[zipNames[1]]), battery.bytes) === 0,
        'Resume ROM from a state with battery RAM gives one ZIP of the image and the .srm');
  fs.rmSync(sramRom);

  // 5d. A 512x448 frame is shown whole; a file the browser cannot read is named, the others kept.
  await fresh(page, served);
  const hires = Buffer.from(rightSave.bytes);
  hires[0x37800 + 0x05] = 0x05;   // $2105: mode 5
  hires[0x37800 + 0x33] |= 0x01;  // $2133: interlace
  const hiresSave = path.join(os.tmpdir(), 'SFHIRES.S01');
  fs.writeFileSync(hiresSave, hires);
  const huge = path.join(os.tmpdir(), 'huge.bin');
  fs.closeSync(fs.openSync(huge, 'w'));
  fs.truncateSync(huge, 3 * 1024 * 1024 * 1024);
  await page.setInputFiles('#file-input', [hiresSave, huge]);
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 2 && document.querySelector('#pictures img'));
  check((await page.textContent('#message-text')).includes('huge.bin could not be read by the browser') &&
        (await page.textContent('#file-list')).includes('SFHIRES.S01: real time save'), 'an unreadable file is named and the others kept');
  const shownHires = await page.evaluate(() => {
    const img = document.querySelector('#pictures img');
    return { width: img.naturalWidth, height: img.naturalHeight, shownWidth: img.clientWidth, shownHeight: img.clientHeight,
             rendering: getComputedStyle(img).imageRendering };
  });
  check(shownHires.width === 512 && shownHires.height === 448 && shownHires.shownWidth === 512 && shownHires.shownHeight === 448 &&
        shownHires.rendering !== 'pixelated', 'a 512x448 picture is shown at its own size, every row and column: ' + JSON.stringify(shownHires));
  await shot(page, '07b-hires');
  fs.rmSync(huge);

  // 5e. A game whose chip a copier cannot run is said so before the click.
  await fresh(page, served);
  const chipRom = path.join(os.tmpdir(), 'chip.sfc');
  const chipBytes = fs.readFileSync(mixedRom);
  chipBytes[0x7FC0 + 0x16] = 0x35;  // SA-1
  fs.writeFileSync(chipRom, chipBytes);
  await page.setInputFiles('#file-input', [mixedState, chipRom]);
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 2);
  check(await page.isDisabled('#convert') && (await page.textContent('#message-text')).includes('which a copier cannot run; no save of it is written'),
        'a ROM whose chip a copier lacks is said to give no save');
  check(await page.isDisabled('#resume-rom') &&
        (await page.textContent('#message-text')).includes('chip.sfc is of a game that needs its SA-1 chip, which a resume ROM cannot serve.'),
        'what Resume ROM refuses is said before the click: ' + await page.textContent('#message-text'));

  // 5f. bsnes: a RetroArch state converts as on the command line; an
  // archive of two states converts nothing until one is chosen.
  await fresh(page, served);
  const raState = path.join(bsnes, 'REGTEST_MIXED_ra114_mercury-accuracy.state');
  await page.setInputFiles('#file-input', [raState, mixedRom]);
  await page.waitForSelector('#convert:not([disabled])');
  const fromBsnes = await downloadOf(page, () => page.click('#convert'));
  const bsnesExpected = cli(['s.state', 'g.sfc', 'SFX.S01'], { 's.state': raState, 'g.sfc': mixedRom }, 'SFX.S01');
  check(Buffer.compare(fromBsnes.bytes, bsnesExpected.bytes) === 0, 'a bsnes-mercury state in RetroArch\'s container converts as on the command line');
  // It records its game's SHA-256: among two ROMs it goes with its own, and
  // with another game's alone it waits for its own.
  await fresh(page, served);
  await page.setInputFiles('#file-input', [raState, edgeRom, mixedRom]);
  await page.waitForSelector('#convert:not([disabled])');
  check(await page.inputValue('select.rom-choice') === 'REGTEST_MIXED.sfc', 'a state that records its game\'s hash goes with that ROM');
  await page.click('button[aria-label="Take out REGTEST_MIXED.sfc"]');
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 2);
  check(await page.isDisabled('#convert') && await page.isDisabled('#resume-rom') && await page.inputValue('select.rom-choice') === '',
        'a state that records its game\'s hash is not paired with another game\'s ROM');
  await fresh(page, served);
  const slot = (name) => fflate.unzipSync(new Uint8Array(fs.readFileSync(path.join(bsnes, `REGTEST_${name}_bsnes115.bsz`))))['Quick/Slot 1.bst'];
  const archive = path.join(os.tmpdir(), 'GAME.bsz');
  fs.writeFileSync(archive, fflate.zipSync({ 'Quick/Slot 1.bst': [slot('MIXED'), { level: 0 }], 'Quick/Slot 2.bst': [slot('EDGE'), { level: 0 }] }));
  await page.setInputFiles('#file-input', [archive, edgeRom]);
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 2);
  check(await page.isDisabled('#convert') && (await page.textContent('#message-text')).includes('Choose which state of GAME.bsz to convert.'),
        'an archive of two states converts nothing until one is chosen');
  await page.selectOption('select.entry-choice', 'Quick/Slot 2.bst');
  await page.waitForSelector('#convert:not([disabled])');
  const fromArchive = await downloadOf(page, () => page.click('#convert'));
  const archiveExpected = cli(['--entry', 'Quick/Slot 2.bst', 'GAME.bsz', 'g.sfc', 'SFX.S01'], { 'GAME.bsz': archive, 'g.sfc': edgeRom }, 'SFX.S01');
  check(archiveExpected.status === 0 && Buffer.compare(fromArchive.bytes, archiveExpected.bytes) === 0, 'the state chosen converts as --entry converts it');

  // 5g. A Mesen2 state converts as on the command line.
  await fresh(page, served);
  const mss = path.join(shared, 'mesen2', 'REGTEST_MIXED_m211.mss');
  await page.setInputFiles('#file-input', [mss, mixedRom]);
  await page.waitForSelector('#convert:not([disabled])');
  const fromMesen2 = await downloadOf(page, () => page.click('#convert'));
  const mesen2Expected = cli(['GAME_1.mss', 'g.sfc', 'SFX.S01'], { 'GAME_1.mss': mss, 'g.sfc': mixedRom }, 'SFX.S01');
  check(Buffer.compare(fromMesen2.bytes, mesen2Expected.bytes) === 0, 'a Mesen2 state converts as on the command line');

  // 5h. A Mednafen slot file (gzip around named sections) converts as on the command line.
  await fresh(page, served);
  const mc0 = path.join(shared, 'mednafen', 'REGTEST_MIXED_mednafen-faust.mc0');
  await page.setInputFiles('#file-input', [mc0, mixedRom]);
  await page.waitForSelector('#convert:not([disabled])');
  const fromMednafen = await downloadOf(page, () => page.click('#convert'));
  const mednafenExpected = cli(['GAME.mc0', 'g.sfc', 'SFX.S01'], { 'GAME.mc0': mc0, 'g.sfc': mixedRom }, 'SFX.S01');
  check(mednafenExpected.status === 0 && Buffer.compare(fromMednafen.bytes, mednafenExpected.bytes) === 0,
        'a Mednafen state converts as on the command line');
  await shot(page, '07c-bsnes-archive');

  // 5i. The save's name comes from the ROM a state is paired with, not the
  // first ROM added: a snes module state, another game's ROM, its own.
  const idx8Rom = path.join(zsnes, 'REGTEST_IDX8.sfc');
  const otherGame = path.join(os.tmpdir(), 'other.sfc');
  const otherBytes = fs.readFileSync(idx8Rom);
  otherBytes.write('OTHER GAME           ', 0x7FC0, 'latin1');
  fs.writeFileSync(otherGame, otherBytes);
  await fresh(page, served);
  await page.setInputFiles('#file-input', [path.join(shared, 'mednafen', 'REGTEST_EDGE_mednafen-snes.mc0'), otherGame, edgeRom]);
  await page.waitForSelector('#convert:not([disabled])');
  check(await page.inputValue('select.rom-choice') === 'REGTEST_EDGE.sfc' && await page.inputValue('#save-name') === 'SFREGIST.S01' &&
        await page.textContent('#game-name-hint') === 'SFREGIST.*',
        'the save\'s name and the copy hint come from the ROM the state is paired with: ' + await page.inputValue('#save-name'));
  fs.rmSync(otherGame);
  // A state that records no hash, among two ROMs: its own base name pairs
  // it, said in the list and still changeable; another name pairs nothing.
  const named = path.join(os.tmpdir(), 'REGTEST_EDGE.state');
  const unnamed = path.join(os.tmpdir(), 'slot.state');
  fs.copyFileSync(path.join(shared, 'mednafen', 'REGTEST_EDGE_supafaust.state'), named);
  fs.copyFileSync(path.join(shared, 'mednafen', 'REGTEST_EDGE_supafaust.state'), unnamed);
  await fresh(page, served);
  await page.setInputFiles('#file-input', [idx8Rom, named, edgeRom]);
  await page.waitForSelector('#convert:not([disabled])');
  check(await page.inputValue('select.rom-choice') === 'REGTEST_EDGE.sfc' && (await page.textContent('#file-list')).includes('(paired by name)'),
        'a state whose name is its ROM\'s goes with that ROM, and the list says it was paired by name');
  await page.selectOption('select.rom-choice', 'REGTEST_IDX8.sfc');
  await page.waitForFunction(() => !document.querySelector('#file-list').textContent.includes('(paired by name)'));
  check(await page.inputValue('select.rom-choice') === 'REGTEST_IDX8.sfc', 'a ROM paired by name can be changed');
  await fresh(page, served);
  await page.setInputFiles('#file-input', [unnamed, idx8Rom, edgeRom]);
  await page.waitForFunction(() => document.querySelectorAll('#file-list li').length === 3);
  check(await page.isDisabled('#convert') && await page.inputValue('select.rom-choice') === '' &&
        (await page.textContent('#message-text')).includes('Choose which ROM file goes with slot.state.'),
        'a state of another name than either ROM waits for the user\'s choice');
  fs.rmSync(named);
  fs.rmSync(unnamed);

  // 6. On a phone's screen.
  await page.setViewportSize({ width: 390, height: 844 });
  await shot(page, '08-phone');
  await page.setViewportSize({ width: 1100, height: 900 });

  // 7. The one file opened from disk.
  const offline = await context.newPage();
  offline.setDefaultTimeout(STEP_MS);
  offline.on('request', (request) => {
    const url = new URL(request.url());
    if (!['data:', 'blob:', 'file:'].includes(url.protocol)) foreign.push(request.url());
  });
  await fresh(offline, 'file://' + path.join(site, 'savemorph.html'));
  await offline.setInputFiles('#file-input', [demoState, demoRom]);
  await offline.waitForSelector('#convert:not([disabled])');
  const fromDisk = await downloadOf(offline, () => offline.click('#convert'));
  check(Buffer.compare(fromDisk.bytes, expected.bytes) === 0, 'savemorph.html opened from disk converts the same');
  await shot(offline, '09-from-disk');

  check(foreign.length === 0, 'no request leaves 127.0.0.1' + (foreign.length ? ': ' + foreign.join(', ') : ''));
} catch (error) {
  failed++;
  console.log(`FAIL ${error.message}`);
} finally {
  if (browser) await browser.close();
  server.kill();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
