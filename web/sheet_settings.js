'use strict';
// A sheet's settings as text: read from the address's fragment
// (#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1, and
// &art=gemischt for mixed sheets) and written back into it, and read from
// the form's values with the checks that say what is wrong. Pure code,
// given the limits (sheetLimits) and a source of random numbers.
function sheetSettings(limits, random) {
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

  // The settings of the form's `values` (its fields' texts, by the names
  // of the settings), or {problem} with what is wrong, in German.
  function ofForm(values) {
    const s = {
      sheet: sheetNumber(values.sheet),
      from: bound(values.from),
      to: bound(values.to),
      kind: values.kind,
      perGroup: perGroup(values.perGroup),
      groups: Number(values.groups),
      solutions: Number(values.solutions),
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
    return s;
  }

  function fragmentOf(s) {
    return '#blatt=' + s.sheet + '&von=' + s.from + '&bis=' + s.to +
      '&anzahl=' + s.perGroup + '&gruppen=' + s.groups +
      '&loesungen=' + s.solutions + (s.kind === 'gemischt' ? '&art=gemischt'
                                                            : '');
  }

  // The settings of a fragment, where it names a sheet, or null; a setting
  // it lacks or gets wrong keeps its default.
  function ofFragment(fragment) {
    const params = new URLSearchParams(fragment.replace(/^#/, ''));
    if (!params.has('blatt'))
      return null;
    const get = function (name, check, otherwise) {
      const value = check(params.get(name) || '');
      return value === null ? otherwise : value;
    };
    return {
      sheet: get('blatt', sheetNumber, randomSheetNumber()),
      from: get('von', bound, -6),
      to: get('bis', bound, 6),
      kind: params.get('art') === 'gemischt' ? 'gemischt' : 'identisch',
      perGroup: get('anzahl', perGroup, 6),
      groups: get('gruppen', (text) => whole(text, limits.fewestGroups,
                                             limits.mostGroups), 1),
      solutions: get('loesungen', (text) => whole(text, 0, 1), 1),
    };
  }

  return {whole, randomSheetNumber, ofForm, fragmentOf, ofFragment};
}
