#!/usr/bin/env python3
"""geraden-blatt's documents held against the sheets the page shows.

For a table of sheets (the kinds of lines and planes, groups, solutions,
every option, a hostile title) the core's sheet, as tests/sheet_dump
prints it for the page tests, is the reference:
  latex   the LaTeX compiles with pdflatex, run twice, with every page
          reference resolved; the PDF's text holds each exercise's shown
          numbers and each solution's answer, and each page's footer names
          the sheet, its group and its page within its part, a test's
          student pages nothing of the sheet;
  moodle  the XML parses, every cloze gap has the syntax that Moodle
          documents for embedded answers, and each exercise's right
          answers are among its gaps' full-mark answers (for a plane's
          equation, the cross product and the one coordinate form the
          question names, recomputed from the shown numbers);
  text    the plain text shows each exercise's lines, and settings given
          as options make the same text as the link;
  status  --help, a wrong setting (2), a full disk (1), and a wide range's
          progress on standard error;
  windows geraden-blatt.exe, run by the starter that follows, writes the
          same bytes as the native program, refuses the same setting, and
          reads an argument of letters beyond the ANSI code page whole.

  documents_check.py MODE GERADEN_BLATT SHEET_DUMP [STARTER EXE]
"""
import html
from math import gcd
import json
import math
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ElementTree

# Links and the arguments of sheet_dump that draw the same sheet.
SHEETS = [
    ('#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1&v=5',
     ['-6', '6', '6', '2', '4711']),
    ('#blatt=12&von=-7&bis=7&anzahl=3&gruppen=1&loesungen=0&platz=linien'
     '&hoehe=4&v=5', ['-7', '7', '3', '1', '12']),
    ('#blatt=5&von=-9&bis=9&anzahl=8&gruppen=2&loesungen=1&art=gemischt'
     '&platz=kaestchen&hoehe=5&titel=%E2%80%9EHaus%E2%80%9C%20%26%20%24x%5E2'
     '%24%20%5C%7B%7D%25%23_~%22%3C%3E%7C%5Cend%7Bdocument%7D'
     '&zeile=Kurs%20Q1%20%E2%80%93%20%5Cinput%7Bx%7D&v=5',
     ['-9', '9', '8', '2', '5', 'gemischt']),
    ('#blatt=77&von=-8&bis=8&anzahl=6&gruppen=1&loesungen=1&art=gemischt'
     '&lagen=sw&zahlen=wiederholt&platz=linien&hoehe=15&v=5',
     ['-8', '8', '6', '1', '77', 'gemischt', '12', '1']),
    ('#blatt=3&von=-20&bis=20&anzahl=4&gruppen=2&loesungen=1&art=gemischt'
     '&lagen=ip&v=5', ['-20', '20', '4', '2', '3', 'gemischt', '3']),
    # A test of two groups, so that every page has a footer.
    ('#blatt=815&von=-6&bis=6&anzahl=5&gruppen=2&loesungen=1&klassenarbeit=1'
     '&art=gemischt&v=5', ['-6', '6', '5', '2', '815', 'gemischt']),
    # The compact layout with the answer key after both groups, and with
    # room to write, the solutions after every group.
    ('#blatt=815&von=-6&bis=6&anzahl=8&gruppen=2&loesungen=kurz'
     '&layout=kompakt&art=gemischt&v=5',
     ['-6', '6', '8', '2', '815', 'gemischt']),
    ('#blatt=31&von=-6&bis=6&anzahl=5&gruppen=2&loesungen=1&layout=kompakt'
     '&druck=loesungen-zuletzt&platz=kaestchen&hoehe=4&v=5',
     ['-6', '6', '5', '2', '31']),
    # The solutions alone, and the key alone of the widest numbers, which
    # still fit half the width.
    ('#blatt=9&von=-10&bis=10&anzahl=4&gruppen=2&loesungen=1'
     '&druck=nur-loesungen&art=gemischt&v=5',
     ['-10', '10', '4', '2', '9', 'gemischt']),
    ('#blatt=2&von=-1000000&bis=1000000&anzahl=6&gruppen=1&loesungen=kurz'
     '&layout=kompakt&art=gemischt&v=5',
     ['-1000000', '1000000', '6', '1', '2', 'gemischt']),
    ('#blatt=2&von=-1000000&bis=1000000&anzahl=6&gruppen=1&loesungen=kurz'
     '&layout=kompakt&druck=nur-loesungen&art=gemischt&v=5',
     ['-1000000', '1000000', '6', '1', '2', 'gemischt']),
    # Two planes: every position in each group, the compact layout with
    # its key and room to write, repeated numbers, and the widest numbers.
    ('#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1&art=ebenen'
     '&v=4', ['-6', '6', '6', '2', '4711', 'ebenen']),
    ('#blatt=31&von=-9&bis=9&anzahl=8&gruppen=2&loesungen=kurz'
     '&layout=kompakt&art=ebenen&lagen=ps&zahlen=wiederholt&platz=kaestchen'
     '&hoehe=4&v=4', ['-9', '9', '8', '2', '31', 'ebenen', 'lagen=ps', 'zahlen=wiederholt']),
    ('#blatt=2&von=-1000000&bis=1000000&anzahl=6&gruppen=1&loesungen=1'
     '&druck=loesungen-zuletzt&art=ebenen&v=4',
     ['-1000000', '1000000', '6', '1', '2', 'ebenen']),
    # A line and a plane: the same, and a test.
    ('#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1'
     '&art=gerade-ebene&v=5', ['-6', '6', '6', '2', '4711', 'gerade-ebene']),
    ('#blatt=31&von=-9&bis=9&anzahl=8&gruppen=2&loesungen=kurz'
     '&layout=kompakt&art=gerade-ebene&lagen=ps&zahlen=wiederholt'
     '&platz=kaestchen&hoehe=4&v=5',
     ['-9', '9', '8', '2', '31', 'gerade-ebene', 'lagen=ps',
      'zahlen=wiederholt']),
    ('#blatt=815&von=-6&bis=6&anzahl=5&gruppen=2&loesungen=1&klassenarbeit=1'
     '&art=gerade-ebene&v=5', ['-6', '6', '5', '2', '815', 'gerade-ebene']),
    ('#blatt=2&von=-1000000&bis=1000000&anzahl=6&gruppen=1&loesungen=1'
     '&druck=loesungen-zuletzt&art=gerade-ebene&v=5',
     ['-1000000', '1000000', '6', '1', '2', 'gerade-ebene']),
]

# Sheets of a plane's equation, in parameter form and by points: their
# links, and the arguments of sheet_dump that draw the same sheet.
PLANE_SHEETS = [
    ('#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1&art=ebene&v=4',
     ['-6', '6', '6', '2', '4711', 'ebene']),
    ('#blatt=4711&von=-6&bis=6&anzahl=6&gruppen=2&loesungen=1&art=ebene'
     '&gegeben=punkte&v=4',
     ['-6', '6', '6', '2', '4711', 'ebene', 'gegeben=punkte']),
    ('#blatt=815&von=-9&bis=9&anzahl=5&gruppen=2&loesungen=1'
     '&klassenarbeit=1&art=ebene&zahlen=wiederholt&platz=kaestchen&hoehe=4'
     '&v=4', ['-9', '9', '5', '2', '815', 'ebene', 'zahlen=wiederholt']),
    ('#blatt=12&von=-1000000&bis=1000000&anzahl=6&gruppen=1&loesungen=kurz'
     '&layout=kompakt&art=ebene&gegeben=punkte&v=4',
     ['-1000000', '1000000', '6', '1', '12', 'ebene', 'gegeben=punkte']),
    ('#blatt=12&von=-20&bis=20&anzahl=4&gruppen=2&loesungen=1'
     '&layout=kompakt&druck=loesungen-zuletzt&art=ebene&v=4',
     ['-20', '20', '4', '2', '12', 'ebene']),
]

ANSWERS = {'identisch': 'identisch', 'parallel': 'echt parallel',
           'schneidend': 'schneidend', 'windschief': 'windschief',
           'ebene': 'E'}
# How a solution's last step names each position.
CONCLUSIONS = {'identisch': 'sind g und h identisch',
               'parallel': 'sind g und h echt parallel',
               'schneidend': 'g und h schneiden sich im Punkt',
               'windschief': 'g und h sind windschief',
               'ebene': 'liegt in E.'}
# Of two planes, the choice of each position in a quiz, how an answer key
# begins for it (E₁ written with `index` for its digits below the line)
# and how the solution's last step names it.
PLANE_CHOICES = {'ebenen:identisch': 'identisch',
                 'ebenen:parallel': 'echt parallel',
                 'ebenen:schneidend': 'schneidend'}
PLANE_KEYS = {'ebenen:identisch': 'E{one} und E{two} sind identisch',
              'ebenen:parallel': 'E{one} und E{two} sind echt parallel',
              'ebenen:schneidend': 'E{one} und E{two} schneiden sich in g'}
PLANE_CONCLUSIONS = {'ebenen:identisch': 'und E2 identisch',
                     'ebenen:parallel': 'und E2 echt parallel',
                     'ebenen:schneidend': 'schneiden sich in der Geraden'}
# The digits that the names of two planes' formulas bring into the
# exercise's text: E₁, x₁, x₂, x₃ and E₂.
PLANE_INDICES = [1, 1, 2, 3, 2]
# Of a line and a plane, the same: the choice, the key, the conclusion.
LINE_PLANE_CHOICES = {'gerade-ebene:liegt': 'liegt in E',
                      'gerade-ebene:parallel': 'echt parallel',
                      'gerade-ebene:schneidend': 'schneidend'}
LINE_PLANE_KEYS = {'gerade-ebene:liegt': 'g liegt in E',
                   'gerade-ebene:parallel': 'g ist echt parallel zu E',
                   'gerade-ebene:schneidend': 'g schneidet E in D('}
LINE_PLANE_CONCLUSIONS = {'gerade-ebene:liegt': 'Also liegt g in E.',
                          'gerade-ebene:parallel':
                              'Also ist g echt parallel zu E.',
                          'gerade-ebene:schneidend':
                              'g schneidet E im Punkt D'}


def of_planes(e):
    return e['art'].startswith('ebenen:')


def of_line_plane(e):
    return e['art'].startswith('gerade-ebene:')


def conclusion(e):
    """How the last step of an exercise's solution names its position."""
    if of_line_plane(e):
        return LINE_PLANE_CONCLUSIONS[e['art']]
    return (PLANE_CONCLUSIONS if of_planes(e) else CONCLUSIONS)[e['art']]


def shown_numbers(e):
    """The numbers an exercise's text shows, sorted: of two planes, the
    coordinate form leaves out a factor 1 or −1 and the names bring their
    digits below the line."""
    v = e['values']
    if of_line_plane(e):
        # a, u, then E's n and d, with the digits of x₁, x₂ and x₃.
        return sorted(v[0:6] + [c for c in v[6:9] if abs(c) != 1] + v[9:] +
                      [1, 2, 3])
    if not of_planes(e):
        return sorted(v)
    return sorted([c for c in v[0:3] if abs(c) != 1] + v[3:] + PLANE_INDICES)


def key_words(e, index=str):
    """How an exercise's line of the answer key begins: its position and
    a colon, or where the line names D at once, its position up to D."""
    if of_line_plane(e):
        words = LINE_PLANE_KEYS[e['art']]
        return words if words.endswith('(') else words + ':'
    if not of_planes(e):
        return ANSWERS[e['art']] + ':'
    return PLANE_KEYS[e['art']].format(one=index(1), two=index(2)) + ':'


def subscript(digit):
    return chr(0x2080 + digit)


def quiz_direction(direction):
    """The direction of g as a quiz asks for it: shortened, its first
    component that is not 0 positive."""
    g = 0
    for x in direction:
        g = gcd(g, abs(x))
    first = next(x for x in direction if x != 0)
    g = g if first > 0 else -g
    return [x // g for x in direction]

failures = []


def fail(text):
    failures.append(text)
    print('FEHLER: ' + text)


def run(args, stdout=subprocess.PIPE):
    return subprocess.run(args, stdout=stdout, stderr=subprocess.PIPE)


def blatt(program, *args):
    done = run([program, *args])
    if done.returncode != 0:
        fail(f'{args}: status {done.returncode}: {done.stderr.decode()}')
    return done.stdout.decode()


def reference(dump, args):
    """The page's sheet: its groups of exercises."""
    dumped = json.loads(run([dump, *args]).stdout)
    # Each exercise with the numbers of its solution beside the page's.
    for group, solved in zip(dumped['sheet']['groups'], dumped['solved']):
        for e, numbers in zip(group, solved):
            e.update(numbers)
            # Two planes: g's direction from the solution's data.
            if 'richtung' in e['solutionData']:
                e['direction'] = [int(x) for x in
                                  e['solutionData']['richtung'].split()]
            # A line through a plane: r and D.
            if of_line_plane(e) and 'punkt' in e['solutionData']:
                e['r'] = int(e['solutionData']['r'])
                e['pierced'] = [int(x) for x in
                                e['solutionData']['punkt'].split()]
    return dumped['sheet']


def numbers(text):
    """The whole numbers of `text`, a minus sign set apart from its number
    as in "6x₂ − 7x₃" taken with it."""
    return sorted(int(n.replace(' ', '')) for n in
                  re.findall(r'- ?\d+|\d+', text.replace('\u2212', '-')))


def squeezed(text):
    return re.sub(r'\s+', '', text.replace('\u2212', '-'))


def point_text(point, name='S'):
    return name + '(' + '|'.join(str(v) for v in point) + ')'


def setting(link, name, usual):
    found = re.search(r'[#&]' + name + r'=([^&]*)', link)
    return found.group(1) if found else usual


def print_order(link, groups):
    """The parts of the sheet in the order they print: ('aufgaben', g),
    ('loesungen', g) and ('kurz', None): each group's exercises, then its
    solutions, or the solutions after all groups, or alone; the answer
    key last. A sheet without solutions prints its exercises."""
    solutions = setting(link, 'loesungen', '1')
    order = setting(link, 'druck', 'gruppen')
    if solutions == '0':
        order = 'gruppen'
    exercises = [] if order == 'nur-loesungen' else \
        [('aufgaben', g) for g in range(len(groups))]
    solved = [('loesungen', g) for g in range(len(groups))] \
        if solutions == '1' else []
    if order == 'gruppen':
        parts = [part for g in range(len(groups))
                 for part in [exercises[g]] + solved[g:g + 1]]
    else:
        parts = exercises + solved
    return parts + ([('kurz', None)] if solutions == 'kurz' else [])


def expected_parts(link, groups):
    """The words of each part's footer, in order, without its page."""
    number = re.search(r'blatt=(\d+)', link).group(1)
    test = '&klassenarbeit=1' in link
    parts = []
    for role, g in print_order(link, groups):
        if role == 'kurz':
            parts.append(f'Kurzlösungen, Blatt {number}')
            continue
        group = [f'Gruppe {"AB"[g]}'] if len(groups) == 2 else []
        sheet = [f'Blatt {number}'] + group
        if role == 'aufgaben':
            parts.append(', '.join(group if test else sheet))
        else:
            parts.append(', '.join(['Lösungen'] + sheet))
    return parts


def label(link, i):
    """The heading of exercise i (from 0): "Aufgabe 3", or in the compact
    layout "c)", "aa)" after "z)"."""
    if '&layout=kompakt' not in link:
        return f'Aufgabe {i + 1}'
    letters = ''
    n = i + 1
    while n > 0:
        letters = 'abcdefghijklmnopqrstuvwxyz'[(n - 1) % 26] + letters
        n = (n - 1) // 26
    return letters + ')'


def whole_numbers(text):
    """The numbers of `text`, the digits of a large one joined where German
    text or TeX sets thin spaces between their groups of three."""
    return numbers(re.sub(r'(?<=\d)[\s\u2009\u202f]+(?=\d)', '', text))


def brief_numbers(paragraphs):
    """The numbers of an answer key's line as the core wrote it: in its
    words and in its formulas."""
    found = []

    def walk(node):
        if isinstance(node, bool):
            return
        if isinstance(node, int):
            found.append(node)
        elif isinstance(node, str):
            found.extend(whole_numbers(node))
        elif isinstance(node, list):
            for child in node:
                walk(child)
        elif isinstance(node, dict):
            for child in node.values():
                walk(child)

    for paragraph in paragraphs:
        walk(paragraph['pieces'])
    return sorted(found)


def check_key(link, groups, pages):
    """The answer key: under each group's heading (none for one group) one
    line per exercise, its label and its answer: the position, and every
    number of the core's line."""
    key = [above for above, footer in pages if footer.startswith('Kurzlösungen')]
    lines = [line.strip() for line in '\n'.join(key).split('\n') if line.strip()]
    wanted = []
    for g, group in enumerate(groups):
        if len(groups) == 2:
            wanted.append((f'Gruppe {"AB"[g]}', None))
        wanted += [(label(link, i), e) for i, e in enumerate(group)]
    # Each line joined with those that continue it, up to the next label or
    # group heading.
    starts = [(n, start) for n, line in enumerate(lines)
              for start, _ in wanted
              if line == start or line.startswith(start + ' ')]
    at = 0
    for start, e in wanted:
        found = next((n for n, s in starts if s == start and n >= at), None)
        if found is None:
            fail(f'{link}: the key has no "{start}" in its place')
            return
        end = next((n for n, _ in starts if n > found), len(lines))
        at = found + 1
        if e is None:
            continue
        answer = ' '.join(lines[found:end])[len(start):].strip()
        if not squeezed(answer).startswith(squeezed(key_words(e))):
            fail(f'{link}: key "{start}": "{answer}", expected the position '
                 f'"{key_words(e)}"')
        # Two planes write their numbers in formulas, never grouped, and
        # g's vectors as columns.
        found_numbers = numbers(answer) if of_planes(e) else \
            whole_numbers(answer)
        wanted_numbers = brief_numbers(e['brief'])
        if e['art'] == 'ebene':
            # A coordinate form's signs stand apart from their numbers, in
            # TeX as in the core's terms.
            found_numbers = sorted(abs(n) for n in found_numbers)
            wanted_numbers = sorted(abs(n) for n in wanted_numbers)
        if found_numbers != wanted_numbers:
            fail(f'{link}: key "{start}": numbers {found_numbers}, '
                 f'expected {wanted_numbers}')


FOOTER = re.compile(r'^(.*?)(?:, )?Seite (\d+) von (\d+)$')


def check_footers(link, footers, parts):
    """Each page's footer names its part, and where the part has more
    than one page, its page: "Seite 1 von 2", counted from 1 in each part."""
    at = 0
    while at < len(footers) and parts:
        words = parts.pop(0)
        found = FOOTER.match(footers[at])
        if not found:
            if footers[at] != words:
                fail(f'{link}: page {at + 1}: footer "{footers[at]}", '
                     f'expected "{words}"')
            at += 1
            continue
        pages = int(found.group(3))
        wanted = [f'{words}, Seite {p} von {pages}' if words else
                  f'Seite {p} von {pages}' for p in range(1, pages + 1)]
        if pages < 2 or footers[at:at + pages] != wanted:
            fail(f'{link}: pages {at + 1} to {at + pages}: footers '
                 f'{footers[at:at + pages]}, expected {wanted}')
        at += max(pages, 1)
    if at != len(footers) or parts:
        fail(f'{link}: {len(footers)} pages, the footers of {at} of them '
             f'checked, parts {parts} left over')


def compiled(link, tex, folder):
    """The PDF's text, TeX run twice so that "Seite x von n" knows n;
    None where pdflatex failed."""
    for _ in range(2):
        done = run(['pdflatex', '-halt-on-error', '-interaction=nonstopmode',
                    '-output-directory', folder, tex])
        if done.returncode != 0:
            fail(f'{link}: pdflatex: {done.stdout.decode()[-2000:]}')
            return None
    with open(tex[:-4] + '.log', encoding='latin-1') as log:
        said = log.read()
    for warning in ('undefined', 'Rerun', 'may have changed'):
        if warning in said:
            fail(f'{link}: the second run still says "{warning}"')
    # The text in the order TeX set it, so that a solution's steps side by
    # side stay under its heading; composed, where the fonts set an umlaut
    # as its letter and an accent.
    return unicodedata.normalize('NFC', run(
        ['pdftotext', '-raw', '-enc', 'UTF-8', tex[:-4] + '.pdf',
         '-']).stdout.decode())


def check_latex(program, dump):
    with tempfile.TemporaryDirectory() as folder:
        for n, (link, args) in enumerate(SHEETS + PLANE_SHEETS):
            groups = reference(dump, args)['groups']
            order = print_order(link, groups)
            solutions = any(role == 'loesungen' for role, _ in order)
            tex = os.path.join(folder, f'blatt{n}.tex')
            with open(tex, 'w', encoding='utf-8') as out:
                out.write(blatt(program, link, '--format=latex'))
            text = compiled(link, tex, folder)
            if text is None:
                continue
            if '??' in text:
                fail(f'{link}: "??" in the PDF')
            # Each page ends with its footer; kept apart from what stands
            # above it.
            pages = [page.rstrip('\n').rsplit('\n', 1)
                     for page in text.split('\f') if page.strip()]
            check_footers(link, [page[-1] for page in pages],
                          expected_parts(link, groups))
            if '&klassenarbeit=1' in link:
                number = re.search(r'blatt=(\d+)', link).group(1)
                for p, (above, footer) in enumerate(pages):
                    if 'Lösungen' in footer:
                        continue
                    for named in (number, 'Blatt', 'Bereich', 'blatt=',
                                  'geraden-aufgaben'):
                        if named in above + footer:
                            fail(f'{link}: student page {p + 1} names '
                                 f'"{named}"')
            if '&layout=kompakt' in link:
                with open(tex[:-4] + '.log', encoding='latin-1') as log:
                    if 'Overfull \\hbox' in log.read():
                        fail(f'{link}: a line wider than its column')
            if any(role == 'kurz' for role, _ in order):
                check_key(link, groups, pages)
            text = ''.join(page[0] + '\n\f' for page in pages
                           if not page[-1].startswith('Kurzlösungen'))
            # Every exercise and solution begins with its heading and ends
            # with its page.
            heading = r'([a-z]+\))' if '&layout=kompakt' in link else \
                r'(Aufgabe \d+)'
            parts = re.split(r'^\f?' + heading + ' *$', text, flags=re.M)[1:]
            chunks = []
            for place, body in zip(parts[0::2], parts[1::2]):
                end = body.find('\f')
                chunks.append((place, body if end < 0 else body[:end]))
            expected = []
            for role, g in order:
                if role != 'kurz':
                    expected += [('exercise' if role == 'aufgaben' else
                                  'solution', label(link, i), e)
                                 for i, e in enumerate(groups[g])]
            if len(chunks) != len(expected):
                fail(f'{link}: {len(chunks)} headings of exercises, '
                     f'expected {len(expected)}')
                continue
            for (place, body), (kind, want, e) in zip(chunks, expected):
                where = f'{link}: {kind} {want}'
                if place != want:
                    fail(f'{where}: heading "{place}"')
                shown = shown_numbers(e)
                if kind == 'exercise' and numbers(body) != shown:
                    fail(f'{where}: numbers {numbers(body)}, expected '
                         f'{shown}')
                if kind == 'solution':
                    said = conclusion(e)
                    if said not in ' '.join(body.split()):
                        fail(f'{where}: no "{said}"')
                    if 'point' in e and point_text(e['point']) not in squeezed(body):
                        fail(f'{where}: no {point_text(e["point"])}')
                    if 'pierced' in e and \
                            point_text(e['pierced'], 'D') not in squeezed(body):
                        fail(f'{where}: no {point_text(e["pierced"], "D")}')
            if len(groups) == 2 and 'Gruppe B' not in text:
                fail(f'{link}: no "Gruppe B"')
            if ('Lösungen:' in text) != solutions:
                fail(f'{link}: Lösungen where none asked, or none where asked')


# One gap: {weight:TYPE:answers}, with } escaped as \} inside.
GAP = re.compile(r'\{(\d*):(MULTICHOICE|MCV|NUMERICAL|NM|SHORTANSWER|SA):'
                 r'((?:\\.|[^\\}])*)\}')
ANSWER = re.compile(r'^(=|%(-?\d+(?:\.\d+)?)%)?((?:\\.|[^\\#])*)(?:#(.*))?$',
                    re.S)
NUMBER = re.compile(r'^-?\d+(?:\.\d+)?(?::\d+(?:\.\d+)?)?$')


def unescaped_split(text, mark):
    return re.split(r'(?<!\\)' + re.escape(mark), text)


def gaps_of(text, where):
    """Each gap as (type, [(fraction, answer, feedback)])."""
    found = []
    for weight, kind, body in GAP.findall(text):
        answers = []
        for answer in unescaped_split(body, '~'):
            m = ANSWER.match(answer)
            if not m or not m.group(3):
                fail(f'{where}: answer "{answer}" in a {kind} gap')
                continue
            fraction = 100.0 if m.group(1) == '=' else \
                float(m.group(2)) if m.group(2) else 0.0
            value = re.sub(r'\\(.)', r'\1', m.group(3))
            if kind in ('NUMERICAL', 'NM') and not NUMBER.match(value):
                fail(f'{where}: numeric answer "{value}"')
            answers.append((fraction, value.split(':')[0], m.group(4) or ''))
        found.append((kind, answers))
    if len(re.findall(r'\{\d*:[A-Z]', text)) != len(found):
        fail(f'{where}: a gap that Moodle would not read')
    return found


def equation_answers(link, values):
    """The full-mark answers of a question on a plane's equation, from its
    shown numbers: the cross product, and the coordinate form with the
    normal vector shortened and its first nonzero component positive."""
    p = values[0:3]
    if '&gegeben=punkte' in link:
        v = [b - a for a, b in zip(p, values[3:6])]
        w = [c - a for a, c in zip(p, values[6:9])]
    else:
        v, w = values[3:6], values[6:9]
    cross = [v[1] * w[2] - v[2] * w[1], v[2] * w[0] - v[0] * w[2],
             v[0] * w[1] - v[1] * w[0]]
    factor = math.gcd(math.gcd(cross[0], cross[1]), cross[2])
    normal = [c // factor for c in cross]
    if next(c for c in normal if c != 0) < 0:
        normal = [-c for c in normal]
    return cross + normal + [sum(n * x for n, x in zip(normal, p))]


def check_moodle(program, dump):
    for link, args in SHEETS + PLANE_SHEETS:
        groups = reference(dump, args)['groups']
        try:
            root = ElementTree.fromstring(blatt(program, link,
                                                '--format=moodle'))
        except ElementTree.ParseError as error:
            fail(f'{link}: XML: {error}')
            continue
        questions = root.findall('question')
        categories = [q for q in questions if q.get('type') == 'category']
        cloze = [q for q in questions if q.get('type') == 'cloze']
        if len(categories) != len(groups):
            fail(f'{link}: {len(categories)} categories')
        exercises = [e for group in groups for e in group]
        if len(cloze) != len(exercises):
            fail(f'{link}: {len(cloze)} cloze questions')
            continue
        if any(link[1:] not in html.unescape(c.findtext('info/text', ''))
               for c in categories):
            fail(f'{link}: a category without the sheet\'s link')
        for n, (question, e) in enumerate(zip(cloze, exercises)):
            where = f'{link}: question {n + 1}'
            text = question.findtext('questiontext/text', '')
            if not question.findtext('generalfeedback/text', '').strip():
                fail(f'{where}: no worked solution')
            gaps = gaps_of(text, where)
            right = [[a for f, a, _ in answers if f == 100.0]
                     for _, answers in gaps]
            if e['art'] == 'ebene':
                # The cross product's three components, n1, n2, n3 and d.
                if [kind for kind, _ in gaps] != ['SHORTANSWER'] * 7:
                    fail(f'{where}: gaps {[kind for kind, _ in gaps]}')
                    continue
                if 'n₁ > 0' not in html.unescape(text):
                    fail(f'{where}: the question names no form')
                wanted = [str(v) for v in equation_answers(link, e['values'])]
                typed_right = right
            else:
                choice = PLANE_CHOICES[e['art']] if of_planes(e) else \
                    LINE_PLANE_CHOICES[e['art']] if of_line_plane(e) else \
                    ANSWERS[e['art']]
                if [choice] not in right:
                    fail(f'{where}: "{choice}" not a full-mark choice')
                # Every question of a kind has the same gaps, so that their
                # form names no position: the choice, and for lines k and S's
                # three coordinates, for two planes the three components of
                # g's direction, for a line and a plane r and D's three
                # coordinates, each "entfällt" where it does not apply.
                typed_gaps = 3 if of_planes(e) else 4
                if [kind for kind, _ in gaps] != ['MULTICHOICE'] + \
                        ['SHORTANSWER'] * typed_gaps:
                    fail(f'{where}: gaps {[kind for kind, _ in gaps]}')
                    continue
                none = 'entfällt'
                if of_planes(e):
                    wanted = [str(v) for v in quiz_direction(e['direction'])] \
                        if 'direction' in e else [none] * 3
                elif of_line_plane(e):
                    wanted = [str(e['r'])] + [str(v) for v in e['pierced']] \
                        if 'pierced' in e else [none] * 4
                else:
                    wanted = [str(e['k']) if 'k' in e else none] + \
                        ([str(v) for v in e['point']] if 'point' in e
                         else [none] * 3)
                typed_right = right[1:]
            typed = [r[0] if r else None for r in typed_right]
            if typed != wanted:
                fail(f'{where}: full marks for {typed}, expected {wanted}')
            for answers, value in zip(typed_right, wanted):
                if value.startswith('-') and \
                        '\u2212' + value[1:] not in answers:
                    fail(f'{where}: "{value}" not taken with a minus sign')
            for kind, answers in gaps:
                for fraction, answer, feedback in answers:
                    if fraction == 50.0 and feedback != 'Vorzeichen?':
                        fail(f'{where}: half marks without "Vorzeichen?"')
                if kind == 'NUMERICAL' and answers[0][1] != '0' and \
                        (50.0, str(-int(answers[0][1])), 'Vorzeichen?') \
                        not in answers:
                    fail(f'{where}: no half marks for the sign')


def shown_number(value):
    """A number as German text shows it: a real minus sign, and thin spaces
    between groups of three digits where it has more than four."""
    digits = str(abs(value))
    if len(digits) > 4:
        digits = re.sub(r'\B(?=(\d{3})+$)', '\u202f', digits)
    return ('\u2212' if value < 0 else '') + digits


def vector_text(v):
    return '(' + ' | '.join(shown_number(x) for x in v) + ')'


def line_text(name, parameter, point, direction):
    return (f'{name}: x = {vector_text(point)} + {parameter} \u00b7 '
            f'{vector_text(direction)}')


def shown_lines(link, e):
    """The lines of text that the exercise `e` shows."""
    v = e['values']
    if e['art'] != 'ebene':
        return [line_text('g', 'r', v[0:3], v[3:6]),
                line_text('h', 't', v[6:9], v[9:12])]
    if '&gegeben=punkte' in link:
        return [name + vector_text(v[3 * i:3 * i + 3])
                for i, name in enumerate('ABC')]
    return [f'E: x = {vector_text(v[0:3])} + s \u00b7 {vector_text(v[3:6])} + '
            f't \u00b7 {vector_text(v[6:9])}']


def coordinate_text(name, normal, right):
    """E₁: −6x₁ + 5x₂ + 6x₃ = 4, as the text writes it."""
    terms = ''
    for i, c in enumerate(normal):
        size = '' if abs(c) == 1 else shown_number(abs(c))
        if not terms:
            terms = ('\u2212' if c < 0 else '') + size
        else:
            terms += (' \u2212 ' if c < 0 else ' + ') + size
        terms += 'x' + subscript(i + 1)
    return f'{name}: {terms} = {shown_number(right)}'


def exercise_lines(e):
    """The lines of an exercise in the text, from its shown numbers."""
    v = e['values']
    if of_line_plane(e):
        return [line_text('g', 'r', v[0:3], v[3:6]),
                coordinate_text('E', v[6:9], v[9])]
    if not of_planes(e):
        return [line_text('g', 'r', v[0:3], v[3:6]),
                line_text('h', 't', v[6:9], v[9:12])]
    vector = lambda x: '(' + ' | '.join(shown_number(c) for c in x) + ')'
    return [coordinate_text('E' + subscript(1), v[0:3], v[3]),
            f'E{subscript(2)}: x = {vector(v[4:7])} + s \u00b7 '
            f'{vector(v[7:10])} + t \u00b7 {vector(v[10:13])}']


def check_text(program, dump):
    for link, args in SHEETS + PLANE_SHEETS:
        groups = reference(dump, args)['groups']
        text = blatt(program, link)
        order = print_order(link, groups)
        if ('kurz', None) in order:
            # The key's lines, in the order of the exercises, each the
            # exercise's label and its position; the key may open the text.
            at = ('\n' + text).find('\nKurzlösungen: ')
            if at < 0:
                fail(f'{link}: no "Kurzlösungen" in the text')
            for group in groups:
                for i, e in enumerate(group):
                    line = f'\n{label(link, i)}  {key_words(e, subscript)}'
                    found = text.find(line, at)
                    if at >= 0 and found < 0:
                        fail(f'{link}: no "{line.strip()}" in the key')
                    at = found
        if not any(role == 'aufgaben' for role, _ in order):
            if any(line in text for group in groups for e in group
                   for line in exercise_lines(e)):
                fail(f'{link}: exercises where only the solutions are asked')
            continue
        at = 0
        for group in groups:
            for e in group:
                for line in (shown_lines(link, e) if e['art'] == 'ebene'
                             else exercise_lines(e)):
                    found = text.find(line, at)
                    if found < 0:
                        fail(f'{link}: no "{line}" in its place')
                    at = max(at, found)
    options = ['--blatt', '4711', '--von', '-6', '--bis=6', '--anzahl', '6',
               '--gruppen', '2', '--loesungen', '1']
    if blatt(program, *options) != blatt(program, SHEETS[0][0]):
        fail('the options make another sheet than the link')


def check_status(program, dump):
    done = run([program, '--help'])
    if done.returncode != 0 or 'Aufruf: geraden-blatt' not in done.stdout.decode():
        fail(f'--help: status {done.returncode}')
    for args in (['--blatt', '0'], ['#blatt=5&farbe=rot'], ['--von', '-6'],
                 ['--blatt', '5', '--format=pdf'], ['--blatt'],
                 ['--blatt', '5', '--von', '1', '--bis', '5'],
                 ['#blatt=1', '#blatt=2']):
        done = run([program, *args])
        lines = done.stderr.decode().splitlines()
        if done.returncode != 2 or len(lines) != 1 or \
                not lines[0].startswith('geraden-blatt: ') or done.stdout:
            fail(f'{args}: status {done.returncode}, {lines}')
    # A range that takes long says so on standard error after a second,
    # and goes on.
    slow = subprocess.Popen([program, '--blatt', '1', '--von', '150', '--bis',
                             '23000', '--art', 'gemischt'],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        first = slow.stderr.readline().decode()
    finally:
        slow.kill()
        slow.wait()
    if not first.startswith('geraden-blatt: Das Blatt wird noch gezählt und '
                            'gezogen ('):
        fail(f'a wide range says nothing of its progress: {first!r}')
    if os.path.exists('/dev/full'):
        with open('/dev/full', 'wb') as full:
            done = run([program, '--blatt', '5', '--format=latex'], full)
        lines = done.stderr.decode().splitlines()
        if done.returncode != 1 or lines != [
                'geraden-blatt: Ausgabe nicht geschrieben: kein Platz mehr '
                'auf dem Datentraeger']:
            fail(f'/dev/full: status {done.returncode}, {lines}')


def check_windows(program, starter, exe):
    for link, _ in SHEETS + PLANE_SHEETS:
        for form in ('text', 'latex', 'moodle'):
            native = run([program, link, f'--format={form}']).stdout
            done = run([starter, exe, link, f'--format={form}'])
            if done.returncode != 0 or done.stdout != native:
                fail(f'{link} --format={form}: the .exe wrote other bytes '
                     f'(status {done.returncode})')
    # Windows hands main its arguments in the ANSI code page; the .exe
    # reads them as the system holds them, so a title keeps every letter.
    done = run([starter, exe, '--blatt', '1', '--titel', '\u00dcbung \u20ac',
                '--format=text'])
    first = done.stdout.decode('utf-8', 'replace').split('\n')[0]
    if done.returncode != 0 or first != '\u00dcbung \u20ac':
        fail(f'the .exe read the title as {first!r} '
             f'(status {done.returncode})')
    done = run([starter, exe, '--blatt', '0'])
    lines = done.stderr.decode().splitlines()
    if done.returncode != 2 or lines != [
            'geraden-blatt: Im Link ist \u201eblatt=0\u201c keine ganze Zahl '
            'von 1 bis 999999.']:
        fail(f'the .exe on a wrong setting: status {done.returncode}, {lines}')


def main():
    mode, program, dump = sys.argv[1:4]
    if mode == 'windows':
        check_windows(program, *sys.argv[4:6])
    else:
        {'latex': check_latex, 'moodle': check_moodle, 'text': check_text,
         'status': check_status}[mode](program, dump)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
