// The page: files picked or dropped, told apart by what the program's
// information mode says they hold, converted by the program's own run
// sequence, and the results downloaded. No file leaves the computer.
/* global SavemorphModule, fflate */
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  // { name, bytes, kind: 'state' | 'rom' | 'save' | 'unknown' | 'unreadable',
  //   info, title, convertible, why, rom (the name of the ROM it goes with),
  //   romChosen (the user chose that ROM), pairedByName (names alike chose
  //   it among several), entries (a bsnes archive's states)
  //   and entry (the one the user chose, where it holds several) }
  const files = [];
  let program = null;
  let nameTyped = false;  // a name the user typed is never replaced by a proposal
  const LAST_SAVE_NUMBER = 99;  // the unit numbers a game's saves S01 to S99
  const FULL_WIDTH = 512;       // a frame is shown 512 pixels wide and 448 (or 478) high
  const PLAIN_WIDTH = 256;
  const MAX_FRAME_LINES = 239;  // with overscan; more rows are an interlaced frame's two fields

  // The information mode's Kind: line says what a file is; every state,
  // of whichever emulator, says whether it converts.
  function kindOf(info) {
    const kind = (info.match(/^Kind: +(.*)$/m) || [])[1] || '';
    if (kind === 'ROM image') return 'rom';
    if (kind === 'SF7 real-time save') return 'save';
    if (/^Convertible: /m.test(info)) return 'state';
    return 'unknown';
  }

  // The states of a bsnes archive, by the names --entry takes.
  function entriesOf(info) {
    const block = info.match(/^States: +(.*)\n((?: {15}.*\n)*)/m);
    if (!block) return [];
    return [block[1]].concat(block[2].split('\n').map((l) => l.trim()).filter((l) => l))
      .map((l) => l.replace(/ \(shown here\)$/, ''));
  }

  const line = (info, name) => ((info.match(new RegExp('^' + name + ': +(.*)$', 'm')) || [])[1] || '').trim();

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

  const roms = () => files.filter((f) => f.kind === 'rom');
  const states = () => files.filter((f) => f.kind === 'state' && f.convertible);
  const saves = () => files.filter((f) => f.kind === 'save');
  const romOf = (f) => roms().find((r) => r.name === f.rom);

  // The hash a state records of its game (bsnes-mercury's SHA-256, the
  // Mednafen snes module's CRC-32), and whether a ROM's is that one.
  const HASHES = [['ROM SHA-256', 'SHA-256'], ['ROM CRC-32', 'CRC32']];
  const recordsGame = (f) => HASHES.some(([recorded]) => line(f.info, recorded));
  const isGameOf = (rom, f) => HASHES.every(([recorded, own]) => !line(f.info, recorded) ||
                                                                 line(rom.info, own).startsWith(line(f.info, recorded)));

  // What a file records of its game: its hash, the ROM's file name (Mesen2,
  // Snes9x), a save's title. Where a state records no hash, names alike
  // tell too, as players keep the emulators' default names (GAME.state,
  // GAME.st0, GAME.000, GAME.mc0 beside GAME.sfc): the recorded name's base
  // or the state's own and a ROM's. The first of these that only one ROM
  // matches gives the file's own ROM, and whether a name gave it.
  function ownRom(f, all) {
    const name = line(f.info, 'ROM file');
    const byNames = f.kind === 'state' && !recordsGame(f);
    const sameBase = (base) => all.filter((r) => baseOf(r.name) === base);
    const matches = [
      { roms: recordsGame(f) ? all.filter((r) => isGameOf(r, f)) : [], byName: false },
      { roms: name ? all.filter((r) => r.name === name) : [], byName: true },
      { roms: f.kind === 'save' ? all.filter((r) => r.title === f.title) : [], byName: false },
      { roms: byNames && name ? sameBase(baseOf(name)) : [], byName: true },
      { roms: byNames ? sameBase(baseOf(f.name)) : [], byName: true },
    ];
    const one = matches.find((m) => m.roms.length === 1);
    return one ? { rom: one.roms[0], byName: one.byName } : null;
  }

  // A state or save goes with its own ROM, or the one the user chose; with
  // one ROM there, with that one, unless the file records another game's
  // hash or its ROM was taken out: then it waits for the user's choice, and
  // never goes to another game's ROM in silence.
  function pair() {
    const all = roms();
    const there = (name) => all.some((r) => r.name === name);
    for (const f of files) {
      if (f.kind !== 'state' && f.kind !== 'save') continue;
      if (f.romChosen && there(f.rom)) continue;
      f.pairedByName = false;
      const own = ownRom(f, all);
      if (own) { f.rom = own.rom.name; f.romLost = false; f.pairedByName = own.byName && all.length > 1; continue; }
      if (f.rom && !there(f.rom)) f.romLost = true;
      if (f.romLost) continue;  // its ROM's name is kept: the same file added again goes with it
      f.rom = all.length === 1 && !recordsGame(f) ? all[0].name : '';
    }
  }

  // The game the save's name is proposed from: the ROM of the first state
  // or save that has one, else the first ROM.
  function namingRom() {
    const paired = files.find((f) => (f.kind === 'save' || (f.kind === 'state' && f.convertible)) && romOf(f));
    return paired ? romOf(paired) : roms()[0];
  }

  // The names the saves are written under: the typed name for one state;
  // for several, its S## numbered on, never past S99. Never rewritten.
  function saveNames(count) {
    const typed = $('save-name').value.trim();
    if (!typed) return { error: 'Type a name for the save.' };
    if (count <= 1) return { names: [typed] };
    const numbered = typed.match(/^(.*\.[sS])(\d\d)$/);
    if (!numbered) {
      return { error: count + ' states are saved under one name numbered on: ' + typed +
                      ' does not end in .S and two digits (such as .S01).' };
    }
    const first = parseInt(numbered[2], 10);
    if (first + count - 1 > LAST_SAVE_NUMBER) {
      return { error: count + ' states from ' + typed + ' would be numbered past S' + LAST_SAVE_NUMBER +
                      ', which the unit does not offer: start lower, or convert fewer at once.' };
    }
    const names = [];
    for (let i = 0; i < count; ++i) names.push(numbered[1] + String(first + i).padStart(2, '0'));
    return { names: names };
  }

  // What the name field will give, said before any click.
  function nameNote(named) {
    if (named.error) return named.error;
    const offered = named.names.filter((n) => !program.fitsUnitName(n));
    if (!offered.length) return '';
    return 'The unit will not offer ' + offered.join(', ') + ': it offers a save only under a name of the form ' +
           'SF*.S## (8.3, SF first, S01 to S99). It is written as typed.';
  }

  const DESCRIBED = { rom: 'ROM file', save: 'real time save', unknown: 'of no kind savemorph reads' };
  function described(f) {
    if (f.kind === 'unreadable') return 'the browser could not read it (' + f.why + ')';
    if (f.kind === 'state') return f.convertible ? 'state' : 'state that does not convert: ' + f.why;
    if (f.kind === 'rom' && f.why) return 'ROM file (' + f.why + ')';
    return DESCRIBED[f.kind];
  }

  // A state's or a save's ROM, chosen where there are several.
  function romChoice(f) {
    const select = document.createElement('select');
    select.setAttribute('aria-label', 'ROM file for ' + f.name);
    select.className = 'rom-choice';
    select.dataset.file = f.name;
    const none = document.createElement('option');
    none.value = '';
    none.textContent = 'Choose its ROM file';
    select.appendChild(none);
    for (const r of roms()) {
      const option = document.createElement('option');
      option.value = r.name;
      option.textContent = r.name + (r.title ? ' (' + r.title + ')' : '');
      option.selected = r.name === f.rom;
      select.appendChild(option);
    }
    none.selected = !romOf(f);
    select.addEventListener('change', () => { f.rom = select.value; f.romChosen = f.rom !== ''; f.romLost = false; f.pairedByName = false; changed(); });
    return select;
  }

  // Which state of a bsnes archive that holds several.
  function entryChoice(f) {
    const select = document.createElement('select');
    select.setAttribute('aria-label', 'State of ' + f.name + ' to convert');
    select.className = 'entry-choice';
    const none = document.createElement('option');
    none.value = '';
    none.textContent = 'Choose one of its ' + f.entries.length + ' states';
    select.appendChild(none);
    for (const name of f.entries) {
      const option = document.createElement('option');
      option.value = name;
      option.textContent = name;
      option.selected = name === f.entry;
      select.appendChild(option);
    }
    select.addEventListener('change', () => { f.entry = select.value; changed(); });
    return select;
  }

  // The arguments that pick the state of an archive, before the others.
  const entryArgs = (f) => (f.entry ? ['--entry', f.entry] : []);

  function listFiles() {
    const list = $('file-list');
    list.textContent = '';
    for (const f of files) {
      const item = document.createElement('li');
      item.appendChild(document.createTextNode(f.name + ': ' + described(f) + ' '));
      if (f.entries && f.entries.length > 1) item.appendChild(entryChoice(f));
      if ((f.kind === 'state' && f.convertible) || f.kind === 'save') {
        if (roms().length > 1 || (roms().length === 1 && !romOf(f))) item.appendChild(romChoice(f));
        else if (f.rom) item.appendChild(document.createTextNode('with ' + f.rom + ' '));
        if (f.pairedByName && romOf(f)) item.appendChild(document.createTextNode(' (paired by name) '));
      }
      const out = document.createElement('button');
      out.type = 'button';
      out.className = 'take-out';
      out.textContent = 'Take out';
      out.setAttribute('aria-label', 'Take out ' + f.name);
      out.addEventListener('click', () => { files.splice(files.indexOf(f), 1); changed(); });
      item.appendChild(out);
      list.appendChild(item);
    }
    $('clear-files').hidden = files.length === 0;
  }

  // The state or save that Resume ROM makes a ROM of: the one chosen.
  function resumeSource() {
    const candidates = states().concat(saves()).filter((f) => romOf(f) && !(f.entries && f.entries.length > 1 && !f.entry));
    const select = $('resume-from');
    const kept = select.value;
    select.textContent = '';
    for (const f of candidates) {
      const option = document.createElement('option');
      option.value = f.name;
      option.textContent = f.name;
      option.selected = f.name === kept;
      select.appendChild(option);
    }
    $('resume-choice').hidden = candidates.length < 2;
    return candidates.find((f) => f.name === select.value) || candidates[0];
  }

  // What --resume-rom refuses of a game, from its ROM's information block:
  // a co-processor, or an image (without a copier header) past 2 MiB.
  const RESUME_GAME_MAX = 2 * 1024 * 1024;
  const COPIER_HEADER = 512;
  function resumeRefusal(source) {
    const game = romOf(source);
    if (!isGameOf(game, source)) return game.name + ' is not the game the state was saved with.';
    const chip = (line(game.info, 'ROM type').match(/co-processor[^:]*: (.*)\)$/) || [])[1];
    if (chip) return game.name + ' is of a game that needs its ' + chip + ' chip, which a resume ROM cannot serve.';
    const size = parseInt(line(game.info, 'Size').replace(/[^0-9]/g, ''), 10) -
                 (line(game.info, 'Copier header').startsWith('yes') ? COPIER_HEADER : 0);
    if (size > RESUME_GAME_MAX) return game.name + ' is larger than 2 MiB, more than a resume ROM can serve.';
    return '';
  }

  // What --snes9x-state refuses of a game: another game's ROM, a co-processor.
  function snes9xRefusal(source) {
    const game = romOf(source);
    if (!isGameOf(game, source)) return game.name + ' is not the game the state was saved with.';
    const chip = (line(game.info, 'ROM type').match(/co-processor[^:]*: (.*)\)$/) || [])[1];
    if (chip) return game.name + ' is of a game that needs its ' + chip + ' chip, whose parts a Snes9x state written here cannot hold.';
    return '';
  }

  // What Convert and Resume ROM will do, said before the click.
  function refresh() {
    pair();
    listFiles();
    $('info').textContent = files.length ? files.map((f) => f.info.replace(/^\n/, '')).join('\n') : 'No files yet.';
    const lines = [];
    for (const f of files) {
      if (f.kind === 'unknown') lines.push(f.name + ' holds no state, ROM or real time save that savemorph reads.');
      if (f.kind === 'unreadable') lines.push(f.name + ' could not be read by the browser (' + f.why + '); the other files are kept.');
      if (f.kind === 'state' && !f.convertible) lines.push(f.name + ' is a state that does not convert: ' + f.why + '.');
      if (f.kind === 'rom' && f.why) lines.push(f.name + ': ' + f.why + '; no save of it is written.');
    }
    const convertible = states();
    const unpaired = convertible.concat(saves()).filter((f) => !romOf(f));
    // A state that records its game's hash refuses another game's ROM.
    const otherGame = convertible.filter((f) => romOf(f) && !isGameOf(romOf(f), f));
    for (const f of otherGame) lines.push(f.rom + ' is not the game ' + f.name + ' was saved with (its hash differs).');
    const unchosen = convertible.filter((f) => f.entries.length > 1 && !f.entry);
    const named = saveNames(convertible.length);
    $('save-name-note').textContent = convertible.length ? nameNote(named) : '';
    const source = resumeSource();
    const canConvert = convertible.length > 0 && convertible.every((f) => romOf(f) && !romOf(f).why) && !named.error &&
                       !unchosen.length && !otherGame.length;
    const refusal = source ? resumeRefusal(source) : '';
    $('convert').disabled = !canConvert;
    $('resume-rom').disabled = !source || refusal !== '';
    const snes9xRefused = source ? snes9xRefusal(source) : '';
    $('snes9x-state').disabled = !source || snes9xRefused !== '';
    if (!roms().length && (convertible.length || saves().length)) lines.push('Add the ROM file of the game.');
    else if (unpaired.length) lines.push('Choose which ROM file goes with ' + unpaired.map((f) => f.name).join(', ') + '.');
    if (unchosen.length) lines.push('Choose which state of ' + unchosen.map((f) => f.name).join(', ') + ' to convert.');
    if (canConvert) {
      lines.push('Ready: press Convert.');
      convertible.forEach((f, i) => lines.push('Convert: ' + f.name + (f.entry ? ' (' + f.entry + ')' : '') + ' with ' + f.rom +
                                               ' gives ' + named.names[i] + '.'));
    } else if (convertible.length && named.error) {
      lines.push(named.error);
    }
    if (source && refusal) {
      lines.push('Resume ROM: none from ' + source.name + ': ' + refusal);
    } else if (source) {
      if (!canConvert) lines.push('Ready: press Resume ROM.');
      lines.push('Resume ROM: a ROM that resumes ' + source.name + ', made with ' + source.rom + ', as ' + resumeName(source) + '.');
    }
    if (source && snes9xRefused) {
      lines.push('Snes9x state: none from ' + source.name + ': ' + snes9xRefused);
    } else if (source) {
      lines.push('Snes9x state: ' + source.name + ' as a state Snes9x loads, ' + snes9xName(source) + '.');
    }
    if (!files.length || (!convertible.length && !saves().length && !lines.length)) lines.push('Add a state and its ROM file.');
    show(lines.join('\n'));
  }

  // A file the information mode describes, with its picture where it holds one.
  function describe(name, bytes) {
    const input = {};
    input[name] = bytes;
    const info = program.run(['--info', name], input).output;
    const kind = kindOf(info);
    const convertible = line(info, 'Convertible');
    const warning = line(info, 'Warning');
    const entries = entriesOf(info);
    return {
      name: name, bytes: bytes, kind: kind, info: info, title: line(info, 'Title'), entries: entries, entry: '',
      convertible: kind === 'state' && (convertible === 'yes' || entries.length > 1),
      why: kind === 'state' ? convertible.replace(/^no \((.*)\)$/, '$1') : kind === 'rom' && /copier cannot run/.test(warning) ? warning : '',
    };
  }

  function changed() {
    pair();
    const game = namingRom();
    if (game && !nameTyped) {
      $('save-name').value = proposedName(game.title) + '.S01';
      $('game-name-hint').textContent = proposedName(game.title) + '.*';
    }
    refresh();
    showPictures(files.filter((f) => f.kind === 'save' || (f.kind === 'state' && f.convertible))
                      .map((f) => ({ name: f.name, bytes: f.bytes, caption: f.name + (f.entry ? ' (' + f.entry + ')' : ''), args: entryArgs(f), rom: romOf(f) })));
  }

  async function add(picked) {
    if (!program) program = await SavemorphModule.load();
    for (const file of picked) {
      const existing = files.findIndex((f) => f.name === file.name);
      if (existing >= 0) files.splice(existing, 1);
      let bytes;
      try {
        bytes = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        files.push({ name: file.name, kind: 'unreadable', info: '', why: error.name || String(error) });
        continue;
      }
      files.push(describe(file.name, bytes));
    }
    changed();
  }

  // One conversion through the command line's own run sequence.
  function convert(state, game, outName) {
    const input = {};
    input[state.name] = state.bytes;
    input[game.name] = game.bytes;
    return program.run(entryArgs(state).concat([state.name, game.name, outName]), input, [outName]);
  }

  // The PNG's width and height (IHDR, bytes 16-23).
  function pngSize(png) {
    const word = (at) => ((png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]) >>> 0;
    return { width: word(16), height: word(20) };
  }

  // The frame each file holds, drawn by the program's own --picture, every
  // pixel shown: a 256-pixel or non-interlaced frame is doubled (each pixel
  // a block of four, two, or one), a 512-pixel interlaced one shown as it
  // is, and a smaller screen reduces it smoothly rather than dropping rows.
  function showPictures(list) {
    const area = $('pictures');
    area.textContent = '';
    for (const entry of list) {
      const input = {};
      input[entry.name] = entry.bytes;
      // With its ROM the picture follows HDMA tables in ROM too.
      const withRom = entry.rom ? [entry.rom.name] : [];
      if (entry.rom) input[entry.rom.name] = entry.rom.bytes;
      const result = program.run((entry.args || []).concat(['--picture', entry.name, 'picture.png'], withRom), input, ['picture.png']);
      const png = result.files['picture.png'];
      if (result.status !== 0 || !png) continue;
      const size = pngSize(png);
      const lines = size.height > MAX_FRAME_LINES ? size.height : size.height * 2;
      const figure = document.createElement('figure');
      const img = document.createElement('img');
      let text = '';
      for (const byte of png) text += String.fromCharCode(byte);
      img.src = 'data:image/png;base64,' + btoa(text);
      img.alt = 'The screen ' + entry.name + ' holds';
      img.width = FULL_WIDTH;
      img.height = lines;
      if (size.width <= PLAIN_WIDTH && size.height <= MAX_FRAME_LINES) img.classList.add('doubled');
      const caption = document.createElement('figcaption');
      caption.textContent = entry.caption;
      const hdma = line(program.run((entry.args || []).concat(['--info', entry.name]), input).output, 'HDMA');
      if (hdma && hdma.includes('when given the ROM') && !entry.rom) {
        caption.textContent += ': HDMA tables in ROM (' + hdma.replace(/ on:.*$/, '') + '); add the game\'s ROM to draw what they change.';
      }
      figure.appendChild(img);
      figure.appendChild(caption);
      area.appendChild(figure);
    }
  }

  function onConvert() {
    const all = states();
    const names = saveNames(all.length).names;
    const made = {};
    const from = {};  // each save's state
    const messages = [];
    all.forEach((state, i) => {
      const result = convert(state, romOf(state), names[i]);
      if (result.status === 0 && result.files[names[i]]) {
        made[names[i]] = result.files[names[i]];
        from[names[i]] = state;
        messages.push(names[i] + ' from ' + state.name + ': written.' + result.output);
      } else {
        messages.push(state.name + ': not converted (status ' + result.status + ')' + result.output);
      }
    });
    show(messages.join('\n'));
    showPictures(Object.entries(made).map(([name, bytes]) => ({ name: name, bytes: bytes, caption: name + ' from ' + from[name].name, rom: romOf(from[name]) })));
    const written = Object.keys(made);
    if (written.length === 1) download(written[0], made[written[0]]);
    if (written.length > 1) download(baseOf(written[0]) + '.zip', fflate.zipSync(made, { level: 6 }), 'application/zip');
    return made;
  }

  // Named after the state or save it resumes, so that two do not collide.
  const resumeName = (source) => baseOf(source.name) + '-resume.sfc';

  function onResumeRom() {
    const source = resumeSource();
    const game = romOf(source);
    const input = {};
    input[source.name] = source.bytes;
    input[game.name] = game.bytes;
    // A state goes in as it is: the resume ROM plays on with its sound, and
    // its battery RAM comes beside the image.
    const out = resumeName(source);
    const srm = baseOf(out) + '.srm';
    const args = (source.kind === 'state' ? entryArgs(source) : []).concat(['--resume-rom', source.name, game.name, out]);
    const result = program.run(args, input, [out, srm]);
    if (result.status !== 0 || !result.files[out]) {
      show('No resume ROM (status ' + result.status + ')' + result.output);
      return;
    }
    if (result.files[srm]) {
      show(out + ' and ' + srm + ': written, a ROM that resumes ' + source.name + ' in any emulator, and its battery RAM.' + result.output);
      download(baseOf(out) + '.zip', fflate.zipSync(result.files, { level: 6 }), 'application/zip');
      return;
    }
    show(out + ': written, a ROM that resumes ' + source.name + ' in any emulator.' + result.output);
    download(out, result.files[out]);
  }

  // Named after the game, as RetroArch looks for it.
  const snes9xName = (source) => baseOf(romOf(source).name) + '.state';

  function onSnes9xState() {
    const source = resumeSource();
    const game = romOf(source);
    const input = {};
    input[source.name] = source.bytes;
    input[game.name] = game.bytes;
    const out = snes9xName(source);
    const args = (source.kind === 'state' ? entryArgs(source) : []).concat(['--snes9x-state', source.name, game.name, out]);
    const result = program.run(args, input, [out]);
    if (result.status !== 0 || !result.files[out]) {
      show('No Snes9x state (status ' + result.status + ')' + result.output);
      return;
    }
    show(out + ': written, a Snes9x state of ' + source.name + ' for Snes9x and RetroArch\'s snes9x core.' +
         (result.output ? '\n' + result.output.trim() : ''));
    download(out, result.files[out]);
  }

  function setUp() {
    $('file-input').addEventListener('change', (e) => { add(Array.from(e.target.files)); e.target.value = ''; });
    const zone = $('drop-zone');
    zone.addEventListener('dragover', (e) => { e.preventDefault(); zone.classList.add('over'); });
    zone.addEventListener('dragleave', () => zone.classList.remove('over'));
    zone.addEventListener('drop', (e) => {
      e.preventDefault();
      zone.classList.remove('over');
      add(Array.from(e.dataTransfer.files));
    });
    $('save-name').addEventListener('input', () => { nameTyped = true; if (program) refresh(); });
    $('resume-from').addEventListener('change', refresh);
    $('clear-files').addEventListener('click', () => { files.length = 0; changed(); });
    $('convert').addEventListener('click', onConvert);
    $('resume-rom').addEventListener('click', onResumeRom);
    $('snes9x-state').addEventListener('click', onSnes9xState);
  }

  window.savemorphPage = { ready: SavemorphModule.load().then((m) => { program = m; refresh(); }) };
  setUp();
})();
