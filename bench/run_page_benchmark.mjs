// The page's size, and its time to the first conversion in Debian's
// Chromium: from the start of loading build/site/savemorph.html from disk to
// the demo's save downloaded, over several fresh loads (a benchmark, not a
// test: nothing here passes or fails).
//   node bench/run_page_benchmark.mjs [LOADS]     (after web/build.sh and a native build)
import { createRequire } from 'module';
import fs from 'fs';
import path from 'path';

const require = createRequire(path.resolve('web/package.json'));
const { chromium } = require('playwright-core');
const loads = Number(process.argv[2] || 20);
const page = path.resolve('build/site/savemorph.html');
const state = path.resolve('build/demo/demo.zst');
const rom = path.resolve('build/demo/demo.rom');

console.log(`page ${fs.statSync(page).size} bytes, module ${fs.statSync('build-web/savemorph_web.js').size} bytes`);
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox'], timeout: 30000 });
const ready = [];
const first = [];
const conversion = [];
for (let i = 0; i < loads; ++i) {
  const context = await browser.newContext({ acceptDownloads: true });
  const tab = await context.newPage();
  const start = Date.now();
  await tab.goto('file://' + page, { timeout: 30000 });
  await tab.evaluate(() => window.savemorphPage.ready);
  ready.push(Date.now() - start);
  await tab.setInputFiles('#file-input', [state, rom]);
  await tab.waitForSelector('#convert:not([disabled])', { timeout: 30000 });
  const clicked = Date.now();
  await Promise.all([tab.waitForEvent('download', { timeout: 30000 }), tab.click('#convert')]);
  conversion.push(Date.now() - clicked);
  first.push(Date.now() - start);
  await context.close();
}
await browser.close();
const median = (values) => values.slice().sort((a, b) => a - b)[values.length >> 1];
console.log(`loads ${loads}`);
console.log(`median ms to the module ready ${median(ready)}`);
console.log(`median ms from the click to the download ${median(conversion)}`);
console.log(`median ms from loading to the first save downloaded ${median(first)}`);
