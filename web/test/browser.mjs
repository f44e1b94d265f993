// The page in a real Chromium (Debian's, driven by playwright-core): served
// on 127.0.0.1, and opened from disk. Every download is held against the
// command line's output, every wait is bounded, and a screenshot of each
// step is kept under build/web-screens/.
//   node web/test/browser.mjs BUILD_DIR SHARED_DIR
import { chromium } from 'playwright-core';
import { spawn, spawnSync } from 'child_process';
import { createRequire } from 'module';
import fs from 'fs';
import net from 'net';
import os from 'os';
import path from 'path';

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
  check(Buffer.compare(shown, pictureExpected) === 0, 'the converted save\'s picture is shown, the command line\'s PNG');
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
  await page.waitForSelector('#convert:not([disabled])');
  await page.click('#convert');
  const message = await page.textContent('#message-text');
  check(message.includes('\nERROR: File [game.000] is a damaged Snes9x state.\n'), 'a damaged state shows the command line\'s message');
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
