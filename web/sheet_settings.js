'use strict';
// A sheet's settings as text: read from the address's fragment
// (#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1&v=2, and for
// mixed sheets &art=gemischt, &lagen=sw for some positions only and
// &zahlen=wiederholt; room to write, &platz=linien&hoehe=6, and the
// teacher's &titel= and &zeile=; a link to practise its exercises begins
// #ueben& and may add &gruppe=B) and written back into it, and read from
// the form's values with the checks that say what is wrong. Pure code,
// given the limits (sheetLimits) and a source of random numbers.
function sheetSettings(limits, random) {
  // The letters of the positions of a mixed sheet, in the order of the
  // core's bits: identisch, echt parallel, schneidend, windschief.
  const allPositions = 'ipsw';

  // The room to write under each exercise, and its height in cm.
  const rooms = ['keiner', 'linien', 'kaestchen'];
  const lowestRoom = limits.lowestRoomHeight;
  const highestRoom = limits.highestRoomHeight;
  const usualRoom = limits.usualRoomHeight;

  // The whole number that `text` spells, if it lies in low..high; else null.
  function whole(text, low, high) {
    if (!/^[+-]?\d+$/.test(String(text).trim()))
      return null;
    const value = Number(text);
    return value >= low && value <= high ? value : null;
  }

  function randomSheetNumber() {
    return limits.firstSheetNumber + Math.floor(
      random() * (limits.lastSheetNumber - limits.firstSheetNumber + 1));
  }

  function sheetNumber(text) {
    return whole(text, limits.firstSheetNumber, limits.lastSheetNumber);
  }

  function bound(text) {
    return whole(text, limits.lowestBound, limits.highestBound);
  }

  function perGroup(text) {
    return whole(text, limits.fewestPerGroup, limits.mostPerGroup);
  }

  function kindOf(text) {
    return text === 'identisch' || text === 'gemischt' ? text : null;
  }

  // The positions that `text` names by their letters, in their order; ''
  // when it names none.
  function positionsOf(text) {
    return [...allPositions].filter((p) => text.includes(p)).join('');
  }

  // The bits of the positions `letters`, as the core takes them.
  function positionBits(letters) {
    return [...allPositions].reduce(
      (bits, p, i) => bits | (letters.includes(p) ? 1 << i : 0), 0);
  }

  function roomOf(text) {
    return rooms.includes(text) ? text : null;
  }

  function roomHeight(text) {
    return whole(text, lowestRoom, highestRoom);
  }

  // The teacher's title or second line: one line of plain text.
  function lineOf(text) {
    return String(text || '').replace(/\s+/g, ' ').trim();
  }

  // The settings of the form's `values` (its fields' texts, by the names
  // of the settings; `positions` the letters of the checked positions,
  // `numbers` "wiederholt" or "verschieden", `room` one of keiner, linien,
  // kaestchen), or {problem} with what is wrong, in German. Room, height,
  // title and line may be missing, and are then the defaults.
  function ofForm(values) {
    const s = {
      sheet: sheetNumber(values.sheet),
      from: bound(values.from),
      to: bound(values.to),
      kind: values.kind,
      perGroup: perGroup(values.perGroup),
      groups: Number(values.groups),
      solutions: Number(values.solutions),
      positions: positionsOf(values.positions),
      repeated: values.numbers === 'wiederholt',
      room: roomOf(values.room) || 'keiner',
      // Only a room to write needs its height.
      roomHeight: values.room && values.room !== 'keiner' ?
        roomHeight(values.roomHeight) : usualRoom,
      title: lineOf(values.title),
      line: lineOf(values.line),
    };
    if (s.sheet === null) {
      return {problem: 'Die Blattnummer ist eine ganze Zahl von ' +
        limits.firstSheetNumber + ' bis ' + limits.lastSheetNumber + '.'};
    }
    if (s.from === null || s.to === null)
      return {problem: 'Die Grenzen des Bereichs sind ganze Zahlen.'};
    if (s.perGroup === null) {
      return {problem: 'Je Gruppe sind es ' + limits.fewestPerGroup +
        ' bis ' + limits.mostPerGroup + ' Aufgaben.'};
    }
    if (s.kind === 'gemischt' && s.positions === '')
      return {problem: 'Wählen Sie mindestens eine Lage.'};
    if (s.roomHeight === null) {
      return {problem: 'Der Platz zum Rechnen ist ' + lowestRoom + ' bis ' +
        highestRoom + ' cm hoch (ganze Zahl).'};
    }
    return s;
  }

  function fragmentOf(s) {
    let mixed = '';
    if (s.kind === 'gemischt') {
      mixed = '&art=gemischt' +
        (s.positions !== allPositions ? '&lagen=' + s.positions : '') +
        (s.repeated ? '&zahlen=wiederholt' : '');
    }
    return '#blatt=' + s.sheet + '&von=' + s.from + '&bis=' + s.to +
      '&anzahl=' + s.perGroup + '&gruppen=' + s.groups +
      '&loesungen=' + s.solutions + mixed + looksOf(s) + '&v=' +
      limits.sheetRulesVersion;
  }

  // Room to write, title and line, where they are not the defaults.
  function looksOf(s) {
    const room = s.room && s.room !== 'keiner' ?
      '&platz=' + s.room + '&hoehe=' + s.roomHeight : '';
    const text = (name, value) =>
      value ? '&' + name + '=' + encodeURIComponent(value) : '';
    return room + text('titel', s.title) + text('zeile', s.line);
  }

  // What a link made by another version of the page gets, in German, or ''.
  function versionNote(params) {
    const version = whole(params.has('v') ? params.get('v') : '1', 1,
                          Infinity);
    if (version === null || version === limits.sheetRulesVersion)
      return '';
    return version < limits.sheetRulesVersion ?
      'Dieser Link stammt aus einer früheren Version der Seite: Das Blatt ' +
      'wurde nach den neuen Regeln gezogen und kann vom damaligen ' +
      'abweichen.' :
      'Dieser Link stammt aus einer neueren Version der Seite: Das Blatt ' +
      'wurde nach den Regeln dieser Version gezogen und kann von dem des ' +
      'Links abweichen.';
  }

  // The settings of a fragment, where it names a sheet, and a note in
  // German on what of the link was not understood, lies out of range or is
  // of other rules ('' when nothing); null where it names no sheet. A
  // setting the link lacks keeps its default, and so does one it gets
  // wrong; a whole number out of range becomes the nearest allowed one.
  // The note names each with what is used instead.
  function readFragment(fragment) {
    const params = new URLSearchParams(fragment.replace(/^#/, ''));
    // A link to practise (#ueben&...) may name no sheet: a new one is
    // drawn, of mixed exercises unless the link says otherwise, where a
    // sheet's link without a kind is one of identical lines.
    const practising = params.has('ueben');
    if (!params.has('blatt') && !practising)
      return null;
    const unread = [];
    const outside = [];
    // The setting `name` as `check` reads it, else `otherwise`, shown in
    // the note as `shown`. Where `range` gives the lowest and highest
    // value, a whole number beyond them becomes the nearer.
    const get = function (name, check, otherwise, shown = otherwise,
                          range = null) {
      if (!params.has(name))
        return otherwise;
      const text = params.get(name);
      const value = check(text);
      if (value !== null)
        return value;
      if (range && /^[+-]?\d+$/.test(text.trim())) {
        const nearest = Number(text) < range[0] ? range[0] : range[1];
        outside.push('„' + name + '=' + text + '“ (stattdessen ' + nearest +
                     ')');
        return nearest;
      }
      unread.push('„' + name + '=' + text + '“ (stattdessen ' + shown + ')');
      return otherwise;
    };
    const bounded = function (name, low, high, otherwise) {
      return get(name, (text) => whole(text, low, high), otherwise,
                 otherwise, [low, high]);
    };
    const settings = {
      sheet: get('blatt', sheetNumber, randomSheetNumber(), undefined,
                 [limits.firstSheetNumber, limits.lastSheetNumber]),
      from: bounded('von', limits.lowestBound, limits.highestBound,
                    limits.usualLowerBound),
      to: bounded('bis', limits.lowestBound, limits.highestBound,
                  limits.usualUpperBound),
      kind: get('art', kindOf, params.has('blatt') ? 'identisch' :
        'gemischt'),
      perGroup: bounded('anzahl', limits.fewestPerGroup,
                        limits.mostPerGroup, limits.usualPerGroup),
      groups: bounded('gruppen', limits.fewestGroups, limits.mostGroups,
                      limits.usualGroups),
      solutions: bounded('loesungen', 0, 1, limits.usualSolutions),
      positions: get('lagen', (text) => /^[ipsw]+$/.test(text) ?
        positionsOf(text) : null, allPositions, 'alle vier Lagen'),
      repeated: get('zahlen', (text) => text === 'wiederholt' ? true :
        text === 'verschieden' ? false : null, false, 'verschieden'),
      room: get('platz', roomOf, 'keiner'),
      roomHeight: bounded('hoehe', lowestRoom, highestRoom, usualRoom),
      title: get('titel', lineOf, ''),
      line: get('zeile', lineOf, ''),
    };
    get('v', (text) => whole(text, 1, Infinity), null,
        limits.sheetRulesVersion);
    const notes = [versionNote(params)];
    // What the link gets wrong, in one sentence.
    const wrong = [];
    if (outside.length > 0)
      wrong.push('außerhalb der Grenzen: ' + outside.join(', '));
    if (unread.length > 0)
      wrong.push('nicht verstanden: ' + unread.join(', '));
    if (wrong.length > 0)
      notes.push('Im Link ' + wrong.join('; ') + '.');
    // The group practised: A, or B where the link names it and the sheet
    // has it.
    const practice = practising ? {
      group: params.get('gruppe') === 'B' && settings.groups > 1 ? 1 : 0,
    } : null;
    return {settings, note: notes.filter(Boolean).join(' '), practice};
  }

  // The link to practise group `group` (0 for A, 1 for B) of the sheet of
  // the settings `s`.
  function practiceFragmentOf(s, group) {
    return '#ueben&' + fragmentOf(s).slice(1) + (group ? '&gruppe=B' : '');
  }

  return {whole, randomSheetNumber, positionBits, ofForm, fragmentOf,
          practiceFragmentOf, readFragment};
}
