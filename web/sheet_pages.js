'use strict';
// The pages of a worksheet as they print on A4: the exercises of each
// group, with room to write if chosen, then its Lösungsblatt, each page
// filled with as many as its height holds. Every word and formula of the
// exercises and solutions comes from the core's answer, drawn by the
// walker of its formulas (web/math_walker.js) that the page hands in; this
// file only lays them out.
function sheetPages(walker, pictures) {
  const MINUS = '\u2212';

  // Numbers as a German text shows them: a real minus sign, and thin
  // spaces between groups of three digits in large ones.
  function shown(value) {
    let digits = String(Math.abs(value));
    if (digits.length > 4)
      digits = digits.replace(/\B(?=(\d{3})+$)/g, '\u202f');
    return (value < 0 ? MINUS : '') + digits;
  }

  const element = walker.element;

  // --- Exercises and solutions, as the core writes them ---

  // The exercise `item` under its heading, or under `heading` where given,
  // with its `task` where it stands alone (a sheet says it once).
  function exerciseBlock(task, item, heading) {
    const made = element('div', 'exercise', [
      element('h3', null, [heading || item.heading])].concat(
      task ? [element('p', null, [task])] : [],
      [element('div', 'lines', item.lines.map(walker.block))],
      item.taskPicture ? [pictures.figure(item.taskPicture)] : []));
    Object.assign(made.dataset, item.exerciseData);
    return made;
  }

  function solutionBlock(item) {
    // Side by side as the core lays the steps out, in rows; where the
    // core says so, the first cell of each row the narrower.
    const made = element('div', 'solution', [
      element('h3', null, [item.heading])].concat(item.solution.map(
      function (cells) {
        return element('div', item.narrowFirst ? 'steps narrow-first' : 'steps',
                       cells.map(function (cell) {
                         return element('div', null,
                                        walker.paragraphs(cell));
                       }));
      }), item.solutionPicture ? [pictures.figure(item.solutionPicture)] : []));
    Object.assign(made.dataset, item.solutionData);
    return made;
  }

  // The worked solution of step `step` (1, 2, 3) of an exercise, as its
  // Lösungsblatt writes it.
  function stepSolution(item, step) {
    const all = [].concat.apply([], [].concat.apply([], item.solution));
    return walker.paragraphs(all.filter(function (paragraph) {
      return paragraph.step === step;
    }));
  }

  // --- Room to write ---

  // Ruled lines 8 mm apart, or squares of 5 mm (Kästchen), across the
  // width of a page's text, in light grey: a picture of lines, not a
  // background, so that it prints where backgrounds do not.
  const SVG = 'http://www.w3.org/2000/svg';
  const ROOM_STEPS = {linien: 8, kaestchen: 5};
  // A page's text width in mm, and that of one of two exercises of a row
  // in the compact layout (half of it, less half the gap between them).
  const TEXT_WIDTH = 170;
  const HALF_WIDTH = 80;

  function roomBlock(room, height, width) {
    const step = ROOM_STEPS[room];
    const tall = height * 10;
    const lines = [];
    for (let y = room === 'linien' ? step : 0; y <= tall; y += step)
      lines.push('M0 ' + y + 'H' + width);
    if (room === 'kaestchen') {
      for (let x = 0; x <= width; x += step)
        lines.push('M' + x + ' 0V' + tall);
    }
    const path = document.createElementNS(SVG, 'path');
    path.setAttribute('d', lines.join(''));
    const made = document.createElementNS(SVG, 'svg');
    made.setAttribute('class', 'room');
    made.setAttribute('viewBox', '0 0 ' + width + ' ' + tall);
    made.setAttribute('preserveAspectRatio', 'none');
    made.setAttribute('aria-hidden', 'true');
    made.setAttribute('data-platz', room);
    made.style.height = height + 'cm';
    made.append(path);
    return made;
  }

  // --- Pages ---

  function rangeText(s) {
    return shown(s.from) + ' bis ' + shown(s.to);
  }

  function pageHeader(title, group, teachers) {
    const heading = element('h2', null, [title]);
    if (teachers !== undefined)
      heading.dataset.titel = teachers;
    return element('header', null, [
      heading, element('span', 'group', [group]),
    ]);
  }

  // A page's text ends this far above its footer, so that a block laid
  // out to the last pixel on screen cannot touch the footer where print
  // rounds its lines a little differently.
  const FOOTER_GAP = 2 * 96 / 25.4;

  // Where the blocks of each part would stand on its pages, read from a
  // page of each that is laid out but never seen: each part's `top` (what
  // its first page begins with, the header first), then all its blocks,
  // and a footer. The probes are A4 pages at their true size, whatever
  // the preview's scale; all is measured from the header's top, in CSS
  // pixels.
  function measure(parts) {
    const probes = parts.map(function (part) {
      return element('div', 'page measuring', part.top.concat(
        part.blocks, [element('footer', null, ['Blatt'])]));
    });
    document.body.append.apply(document.body, probes);
    parts.forEach(function (part, n) {
      const header = part.top[0];
      const origin = header.getBoundingClientRect().top;
      const at = function (e) {
        const box = e.getBoundingClientRect();
        return {top: box.top - origin, bottom: box.bottom - origin};
      };
      const below = header.getBoundingClientRect().bottom - origin +
        parseFloat(getComputedStyle(header).marginBottom);
      part.firstStart = part.blocks.length > 0 ? at(part.blocks[0]).top
                                               : below;
      part.start = below;
      part.limit = at(probes[n].lastChild).top - FOOTER_GAP;
      part.places = part.blocks.map(at);
    });
    probes.forEach(function (probe) { probe.remove(); });
  }

  // The blocks of a measured part, page by page: on each as many as its
  // height holds, and at least one.
  function pagesOf(part) {
    const pages = [];
    let first = 0;
    let start = part.firstStart;
    part.blocks.forEach(function (block, i) {
      const bottom = start + part.places[i].bottom - part.places[first].top;
      if (i > first && bottom > part.limit) {
        pages.push(part.blocks.slice(first, i));
        first = i;
        start = part.start;
      }
    });
    pages.push(part.blocks.slice(first));
    return pages;
  }

  // Footers stay on one line: one too long for it is set smaller,
  // measured on a page as the others, with some room to spare for a
  // preview's scale, at which text is not always exactly as wide.
  function fitFooters(footers) {
    const probe = element('div', 'page measuring', footers);
    document.body.append(probe);
    footers.forEach(function (footer) {
      if (footer.scrollWidth > footer.clientWidth) {
        const size = parseFloat(getComputedStyle(footer).fontSize);
        footer.style.fontSize = (size * footer.clientWidth /
                                 footer.scrollWidth * 0.95).toFixed(2) + 'px';
      }
    });
    probe.remove();
  }

  // The pages of a part, its blocks measured: the first page begins with
  // the part's `top`, every other one with a header of its own. Each
  // page's footer is the core's, numbered within the part where it has
  // more than one page.
  function makePages(part) {
    const laidOut = pagesOf(part);
    return laidOut.map(function (blocks, index) {
      const page = element('div', 'page', index === 0 ? part.top :
                           [pageHeader(part.title, part.group)]);
      page.append.apply(page, blocks);
      const footer = laidOut.length === 1 ? part.footers.onePage :
        part.footers.pages.replace('{seite}', shown(index + 1))
          .replace('{seiten}', shown(laidOut.length));
      page.append(element('footer', null, [footer]));
      return page;
    });
  }

  // --- Parts: a group's exercises, its Lösungsblatt, the answer key ---

  // The exercise blocks of a group, in the compact layout two to a row
  // where both fit half the width, each with its room to write.
  function exerciseBlocks(s, items, room) {
    const blocks = items.map(function (item) {
      const made = exerciseBlock(null, item);
      if (room)
        made.append(roomBlock(room, s.roomHeight,
                              s.compact ? HALF_WIDTH : TEXT_WIDTH));
      return made;
    });
    return s.compact ? pairedRows(blocks) : blocks;
  }

  // Which of `blocks` fit half a page's text width, read from a page that
  // is laid out but never seen.
  function fittingHalf(blocks) {
    const cells = blocks.map(function (block) {
      return element('div', 'half', [block]);
    });
    const probe = element('div', 'page measuring', [
      element('div', 'exercise-row', cells)]);
    document.body.append(probe);
    const fits = cells.map(function (cell) {
      return cell.scrollWidth <= cell.clientWidth + 1;
    });
    probe.remove();
    blocks.forEach(function (block) { block.remove(); });
    return fits;
  }

  // Rows of two blocks each where both fit half the width; a block that
  // does not has a row of its own, across the page.
  function pairedRows(blocks) {
    const fits = fittingHalf(blocks);
    const rows = [];
    for (let i = 0; i < blocks.length;) {
      if (!fits[i]) {
        rows.push(element('div', 'exercise-row wide', [blocks[i]]));
        i += 1;
      } else if (i + 1 < blocks.length && fits[i + 1]) {
        rows.push(element('div', 'exercise-row', [blocks[i], blocks[i + 1]]));
        i += 2;
      } else {
        rows.push(element('div', 'exercise-row', [blocks[i]]));
        i += 1;
      }
    }
    return rows;
  }

  function exercisePart(s, sheet, items, g, room) {
    const title = sheet.title;
    const group = sheet.groupHeadings[g];
    const top = [pageHeader(title, group, title)];
    if (s.line)
      top.push(element('p', 'line', [s.line]));
    top.push(element('div', 'who', sheet.nameFields.map(
      function (field) { return element('span', null, [field]); })));
    top.push.apply(top, walker.paragraphs(sheet.names, 'names'));
    top.push(element('p', 'task', [sheet.task]));
    return {role: 'aufgaben', letter: 'AB'[g], label: group || sheet.sheetName,
            title: title, group: group, top: top, footers: sheet.footers[g],
            blocks: exerciseBlocks(s, items, room)};
  }

  function solutionsPart(sheet, items, g) {
    const title = sheet.solutionsTitle;
    const group = sheet.groupHeadings[g];
    const top = [pageHeader(title, group)].concat(
      sheet.solutionsLines[g].map(function (line) {
        return element('p', 'line solutions-line', [line]);
      }));
    return {role: 'loesungen', letter: 'AB'[g],
            label: [title, group].filter(Boolean).join(', '), title: title,
            group: group, top: top, footers: sheet.solutionsFooters[g],
            blocks: items.map(solutionBlock)};
  }

  // The answer key: under each group's heading one line per exercise.
  function answerKeyPart(sheet) {
    const title = sheet.answerKeyTitle;
    const top = [pageHeader(title, '')];
    if (sheet.solutionsLines[0])
      top.push(element('p', 'line solutions-line',
                       [sheet.solutionsLines[0][0]]));
    const blocks = [];
    sheet.groups.forEach(function (items, g) {
      if (sheet.groupHeadings[g])
        blocks.push(element('h3', 'key-group', [sheet.groupHeadings[g]]));
      items.forEach(function (item) {
        const made = element('div', 'key-line', [
          element('span', 'key-label', [item.heading])].concat(
          walker.paragraphs(item.brief)));
        Object.assign(made.dataset, item.solutionData);
        blocks.push(made);
      });
    });
    return {role: 'kurzloesungen', letter: '', label: title, title: title,
            group: '', top: top, footers: sheet.answerKeyFooter,
            blocks: blocks};
  }

  return {
    shown: shown,
    rangeText: rangeText,
    // One exercise, its steps' solutions and its whole solution, for the
    // practice view.
    exercise: exerciseBlock,
    stepSolution: stepSolution,
    solution: solutionBlock,
    // A Schrägbild as the core drew it, with its scale under it.
    picture: pictures.figure,

    // Shows in `container` the sheet of the settings `s`: `sheet` is the
    // core's answer with its groups and words. Each group's pages stand in
    // a section of their own, its Lösungsblatt with them; where the
    // solutions come after every group or alone, each part has its
    // section, and the answer key has one at the end.
    show: function (container, s, sheet) {
      const room = s.room && s.room !== 'keiner' ? s.room : null;
      const exercises = [];
      const solutions = [];
      sheet.groups.forEach(function (items, g) {
        exercises.push(exercisePart(s, sheet, items, g, room));
        if (s.solutions)
          solutions.push(solutionsPart(sheet, items, g));
      });
      // The order the core gives: a sheet without solutions prints its
      // exercises, whatever it asks.
      const order = sheet.printOrder;
      let parts = [];
      if (order === 'nur-loesungen')
        parts = solutions;
      else if (order === 'loesungen-zuletzt')
        parts = exercises.concat(solutions);
      else
        exercises.forEach(function (part, g) {
          parts.push(part);
          if (solutions[g])
            parts.push(solutions[g]);
        });
      if (s.answerKey)
        parts.push(answerKeyPart(sheet));
      const sections = [];
      parts.forEach(function (part) {
        const last = sections[sections.length - 1];
        // By groups, a group's Lösungsblatt stands in its section.
        const shared = order === 'gruppen' && last &&
          part.role === 'loesungen' &&
          last.dataset.gruppe === part.letter && !last.dataset.teil;
        if (shared) {
          part.section = last;
          return;
        }
        part.section = element('section');
        if (part.letter)
          part.section.dataset.gruppe = part.letter;
        if (part.role !== 'aufgaben' &&
            (order !== 'gruppen' || part.role === 'kurzloesungen'))
          part.section.dataset.teil = part.role;
        part.section.setAttribute('aria-label', part.label);
        sections.push(part.section);
      });
      measure(parts);
      const pages = [];
      parts.forEach(function (part) {
        const made = makePages(part);
        part.section.append.apply(part.section, made);
        pages.push.apply(pages, made);
      });
      // Measured apart from their pages, then given back to them.
      const footers = pages.map(function (page) { return page.lastChild; });
      fitFooters(footers);
      pages.forEach(function (page, n) { page.append(footers[n]); });
      container.replaceChildren.apply(container, sections);
    },
  };
}
