// The page: files picked or dropped, told apart by what the program's
// information mode says they hold, converted by the program's own run
// sequence, and the results downloaded. No file leaves the computer.
/* global SavemorphModule, fflate */
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const files = [];  // { name, bytes, kind: 'state' | 'rom' | 'save' | 'unknown', info, title }
  let program = null;
  const MAX_FRAME_LINES = 239;  // with overscan; more rows are an interlaced frame's two fields

  // The information mode's Kind: line says what a file is.
  function kindOf(info) {
    const kind = (info.match(/^Kind: +(.*)$/m) || [])[1] || '';
    if (kind === 'ROM image') return 'rom';
    if (kind === 'SF7 real-time save') return 'save';
    if (/^(ZSNES save state|Snes9x state)/.test(kind)) return 'state';
    return 'unknown';
  }

  function titleOf(info) {
    return ((info.match(/^Title: +(.*)$/m) || [])[1] || '').trim();
  }

  // SF and the first six letters or digits of the game's title.
  function proposedName(title) {
    const letters = title.toUpperCase().replace(/[^A-Z0-9]/g, '').slice(0, 6);
    return 'SF' + (letters || 'GAME');
  }

  function baseOf(name) {
    const dot = name.lastIndexOf('.');
    return dot > 0 ? name.slice(0, dot) : name;
  }

  function show(text) {
    $('message-text').textContent = text;
  }

  function download(name, bytes, type) {
    const url = URL.createObjectURL(new Blob([bytes], { type: type || 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  const states = () => files.filter((f) => f.kind === 'state');
  const rom = () => files.find((f) => f.kind === 'rom');
  const saves = () => files.filter((f) => f.kind === 'save');

  function refresh() {
    const list = $('file-list');
    list.textContent = '';
    const names = { state: 'state', rom: 'ROM file', save: 'real time save', unknown: 'of no kind savemorph reads' };
    for (const f of files) {
      const item = document.createElement('li');
      item.textContent = f.name + ': ' + names[f.kind];
      list.appendChild(item);
    }
    $('info').textContent = files.length ? files.map((f) => f.info.replace(/^\n/, '')).join('\n') : 'No files yet.';
    $('convert').disabled = !(states().length && rom());
    $('resume-rom').disabled = !((states().length || saves().length) && rom());
  }

  async function add(picked) {
    if (!program) program = await SavemorphModule.load();
    for (const file of picked) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      const existing = files.findIndex((f) => f.name === file.name);
      if (existing >= 0) files.splice(existing, 1);
      const input = {};
      input[file.name] = bytes;
      const info = program.run(['--info', file.name], input).output;
      files.push({ name: file.name, bytes: bytes, kind: kindOf(info), info: info, title: titleOf(info) });
    }
    const game = rom();
    if (game) {
      $('save-name').value = proposedName(game.title) + '.S01';
      $('game-name-hint').textContent = proposedName(game.title) + '.*';
    }
    const unknown = files.filter((f) => f.kind === 'unknown');
    show(unknown.length ? unknown.map((f) => f.name + ' holds no state, ROM or real time save that savemorph reads.').join('\n')
                        : states().length && game ? 'Ready: press Convert.' : 'Add a state and its ROM file.');
    refresh();
  }

  // One conversion through the command line's own run sequence.
  function convert(state, game, outName) {
    const input = {};
    input[state.name] = state.bytes;
    input[game.name] = game.bytes;
    return program.run([state.name, game.name, outName], input, [outName]);
  }

  // "SFGAME.S01" gives SFGAME.S01, SFGAME.S02, ... for several states.
  function numberedNames(count) {
    const name = $('save-name').value.trim() || 'SFGAME.S01';
    const base = baseOf(name);
    const first = parseInt((name.match(/\.S(\d\d)$/i) || [])[1] || '1', 10);
    const names = [];
    for (let i = 0; i < count; ++i) names.push(base + '.S' + String(first + i).padStart(2, '0'));
    return names;
  }

  // The PNG's height (IHDR, bytes 20-23) as the lines the television shows:
  // an interlaced frame's 448 or 478 rows are 224 or 239 lines. A 512-pixel
  // frame is as wide on the screen as a 256-pixel one, so every picture is
  // shown 256 wide by its lines high.
  function screenLines(png) {
    const height = ((png[20] << 24) | (png[21] << 16) | (png[22] << 8) | png[23]) >>> 0;
    return height > MAX_FRAME_LINES ? height / 2 : height;
  }

  // The frame each save holds, drawn by the program's own --picture.
  function showPictures(saves) {
    const area = $('pictures');
    area.textContent = '';
    for (const [name, bytes] of Object.entries(saves)) {
      const input = {};
      input[name] = bytes;
      const result = program.run(['--picture', name, 'picture.png'], input, ['picture.png']);
      if (result.status !== 0 || !result.files['picture.png']) continue;
      const figure = document.createElement('figure');
      const img = document.createElement('img');
      let text = '';
      for (const byte of result.files['picture.png']) text += String.fromCharCode(byte);
      img.src = 'data:image/png;base64,' + btoa(text);
      img.alt = 'The screen ' + name + ' holds';
      img.style.aspectRatio = '256 / ' + screenLines(result.files['picture.png']);
      const caption = document.createElement('figcaption');
      caption.textContent = name;
      figure.appendChild(img);
      figure.appendChild(caption);
      area.appendChild(figure);
    }
  }

  function onConvert() {
    const game = rom();
    const all = states();
    const names = numberedNames(all.length);
    const made = {};
    const messages = [];
    all.forEach((state, i) => {
      const result = convert(state, game, names[i]);
      if (result.status === 0 && result.files[names[i]]) {
        made[names[i]] = result.files[names[i]];
        messages.push(names[i] + ' from ' + state.name + ': written.' + result.output);
      } else {
        messages.push(state.name + ': not converted (status ' + result.status + ')' + result.output);
      }
    });
    show(messages.join('\n'));
    showPictures(made);
    const written = Object.keys(made);
    if (written.length === 1) download(written[0], made[written[0]]);
    if (written.length > 1) download(baseOf(written[0]) + '.zip', fflate.zipSync(made, { level: 6 }), 'application/zip');
    return made;
  }

  function onResumeRom() {
    const game = rom();
    let save = saves()[0];
    if (states().length) {
      const name = numberedNames(1)[0];
      const result = convert(states()[0], game, name);
      if (result.status !== 0) {
        show(states()[0].name + ': not converted (status ' + result.status + ')' + result.output);
        return;
      }
      save = { name: name, bytes: result.files[name] };
    }
    const input = {};
    input[save.name] = save.bytes;
    input[game.name] = game.bytes;
    const out = baseOf(game.name) + '-resume.sfc';
    const result = program.run(['--resume-rom', save.name, game.name, out], input, [out]);
    if (result.status === 0 && result.files[out]) {
      show(out + ': written, a ROM that resumes ' + save.name + ' in any emulator.' + result.output);
      download(out, result.files[out]);
    } else {
      show('No resume ROM (status ' + result.status + ')' + result.output);
    }
  }

  function setUp() {
    $('file-input').addEventListener('change', (e) => add(Array.from(e.target.files)));
    const zone = $('drop-zone');
    zone.addEventListener('dragover', (e) => { e.preventDefault(); zone.classList.add('over'); });
    zone.addEventListener('dragleave', () => zone.classList.remove('over'));
    zone.addEventListener('drop', (e) => {
      e.preventDefault();
      zone.classList.remove('over');
      add(Array.from(e.dataTransfer.files));
    });
    $('convert').addEventListener('click', onConvert);
    $('resume-rom').addEventListener('click', onResumeRom);
    refresh();
  }

  window.savemorphPage = { ready: SavemorphModule.load().then((m) => { program = m; }) };
  setUp();
})();
