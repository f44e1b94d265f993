#!/usr/bin/env bash
# Builds the page: the program's library as a WebAssembly module (Debian's
# emscripten), then one self-contained savemorph.html with the module, the
# page's script and style and the bundled fflate inside, the scripts
# minified with terser (an npm package, like fflate), which works opened
# from disk, offline. Writes build/site/savemorph.html and
# build/site/index.html (the same page).
#   web/build.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs   # the optimizer's acorn, from Debian's node packages
[ -d web/node_modules/fflate ] && [ -d web/node_modules/terser ] || (cd web && npm ci --no-audit --no-fund >/dev/null)
# Built for size: the module is most of the page.
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS_MINSIZEREL="-Oz -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-Oz \
  -DSAVEMORPH_TESTS=OFF -DSAVEMORPH_WERROR=ON >/dev/null
cmake --build build-web -j --target savemorph_web >/dev/null
mkdir -p build/site
NODE_PATH=web/node_modules node - <<'NODE'
const fs = require('fs');
const { minify } = require('terser');
(async () => {
const read = (path) => fs.readFileSync(path, 'utf8');
// Each script's local names shortened and its comments and blanks dropped;
// the names the page's scripts share (top-level ones) stay as written.
const small = async (path) => (await minify(read(path), { compress: true, mangle: true })).code;
// Each part goes in through a function, so that no "$" in it is taken for a pattern.
const parts = {
  '/*PAGE_CSS*/': read('web/page.css'),
  '/*FFLATE*/': read('web/node_modules/fflate/umd/index.js'),
  '/*MODULE*/': await small('build-web/savemorph_web.js'),
  '/*GLUE*/': await small('web/module.js'),
  '/*PAGE_JS*/': await small('web/page.js'),
};
let page = read('web/index.html');
for (const [mark, text] of Object.entries(parts)) {
  // A script that holds "</script>" would end the element early.
  const safe = text.replace(/<\/script/gi, '<\\/script');
  page = page.replace(mark, () => safe);
}
fs.writeFileSync('build/site/savemorph.html', page);
fs.writeFileSync('build/site/index.html', page);
console.log('build/site/savemorph.html: ' + page.length + ' bytes');
})();
NODE
