'use strict';
// The pages of a worksheet as they print on A4: the exercises of each
// group, with room to write if chosen, then its Lösungsblatt, each page
// filled with as many as its height holds. Every word and formula of the
// exercises and solutions comes from the core's answer, drawn by the
// walker of its formulas (web/math_walker.js) that the page hands in; this
// file only lays them out.
function sheetPages(walker) {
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
      [element('div', 'lines', item.lines.map(walker.block))]));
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
      })));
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
  const TEXT_WIDTH = 170;

  function roomBlock(room, height) {
    const step = ROOM_STEPS[room];
    const tall = height * 10;
    const lines = [];
    for (let y = room === 'linien' ? step : 0; y <= tall; y += step)
      lines.push('M0 ' + y + 'H' + TEXT_WIDTH);
    if (room === 'kaestchen') {
      for (let x = 0; x <= TEXT_WIDTH; x += step)
        lines.push('M' + x + ' 0V' + tall);
    }
    const path = document.createElementNS(SVG, 'path');
    path.setAttribute('d', lines.join(''));
    const made = document.createElementNS(SVG, 'svg');
    made.setAttribute('class', 'room');
    made.setAttribute('viewBox', '0 0 ' + TEXT_WIDTH + ' ' + tall);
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

  return {
    shown: shown,
    rangeText: rangeText,
    // One exercise, its steps' solutions and its whole solution, for the
    // practice view.
    exercise: exerciseBlock,
    stepSolution: stepSolution,
    solution: solutionBlock,

    // Shows in `container` the sheet of the settings `s`, one section per
    // group: `sheet` is the core's answer with its groups and words.
    show: function (container, s, sheet) {
      const title = sheet.title;
      const room = s.room && s.room !== 'keiner' ? s.room : null;
      const parts = [];
      const sections = sheet.groups.map(function (items, g) {
        const group = sheet.groupHeadings[g];
        const section = element('section');
        section.dataset.gruppe = 'AB'[g];
        section.setAttribute('aria-label', group || sheet.sheetName);
        const first = [pageHeader(title, group, title)];
        if (s.line)
          first.push(element('p', 'line', [s.line]));
        first.push(element('div', 'who', sheet.nameFields.map(
          function (field) { return element('span', null, [field]); })));
        first.push.apply(first, walker.paragraphs(sheet.names, 'names'));
        first.push(element('p', 'task', [sheet.task]));
        parts.push({section: section, title: title, group: group,
                    top: first, footers: sheet.footers[g],
                    blocks: items.map(function (item) {
                      const made = exerciseBlock(null, item);
                      if (room)
                        made.append(roomBlock(room, s.roomHeight));
                      return made;
                    })});
        if (s.solutions) {
          const solutionsTitle = sheet.solutionsTitle;
          const top = [pageHeader(solutionsTitle, group)].concat(
            sheet.solutionsLines[g].map(function (line) {
              return element('p', 'line solutions-line', [line]);
            }));
          parts.push({section: section, title: solutionsTitle, group: group,
                      top: top, footers: sheet.solutionsFooters[g],
                      blocks: items.map(solutionBlock)});
        }
        return section;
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
