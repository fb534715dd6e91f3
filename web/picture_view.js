'use strict';
// The Schrägbild of an exercise as SVG: the strokes, marked points and
// texts of a drawing as the core wrote it, in hundredths of a millimetre,
// so that one unit prints at the scale written under it. Nothing here
// computes a coordinate.
function pictureView() {
  const SVG = 'http://www.w3.org/2000/svg';

  function svgElement(tag, attributes) {
    const made = document.createElementNS(SVG, tag);
    Object.keys(attributes || {}).forEach(function (name) {
      made.setAttribute(name, attributes[name]);
    });
    return made;
  }

  function stroke(s) {
    return svgElement('line', {
      class: s[0], x1: s[1], y1: s[2], x2: s[3], y2: s[4],
    });
  }

  function text(t, className) {
    const made = svgElement('text', {class: className, x: t.x, y: t.y});
    made.textContent = t.text;
    return made;
  }

  // A point's mark, a small cross centred on it, carrying its name and
  // coordinates for whoever reads the picture; its name stands apart.
  function mark(p) {
    const made = svgElement('g', {
      class: 'mark', 'data-punkt': p.name,
      'data-koordinaten': p.coordinates,
    });
    const size = 110;
    made.append(
      svgElement('line', {x1: p.x - size, y1: p.y - size,
                          x2: p.x + size, y2: p.y + size}),
      svgElement('line', {x1: p.x - size, y1: p.y + size,
                          x2: p.x + size, y2: p.y - size}));
    return made;
  }

  // The picture `drawing`, its width and height those it prints at.
  function svgOf(drawing) {
    const made = svgElement('svg', {
      class: 'picture', 'data-bild': '',
      viewBox: `0 0 ${drawing.width} ${drawing.height}`,
      width: `${drawing.width / 100}mm`, height: `${drawing.height / 100}mm`,
      role: 'img',
    });
    if (drawing.description) {
      made.setAttribute('aria-label', drawing.description);
      const title = svgElement('title');
      title.textContent = drawing.description;
      made.append(title);
    } else {
      made.setAttribute('aria-label', 'Leeres Koordinatensystem zum ' +
                        'Einzeichnen, ' + drawing.scale);
    }
    // A plane's piece under the lines, over the grid, which comes first.
    const grid = drawing.strokes.filter(function (s) { return s[0] === 'grid'; });
    grid.forEach(function (s) { made.append(stroke(s)); });
    drawing.areas.forEach(function (corners) {
      const points = [];
      for (let i = 0; i + 1 < corners.length; i += 2)
        points.push(`${corners[i]},${corners[i + 1]}`);
      made.append(svgElement('polygon', {class: 'area',
                                         points: points.join(' ')}));
    });
    drawing.strokes.filter(function (s) { return s[0] !== 'grid'; })
      .forEach(function (s) { made.append(stroke(s)); });
    drawing.texts.forEach(function (t) { made.append(text(t, 'name')); });
    drawing.points.forEach(function (p) {
      made.append(mark(p));
      made.append(text({text: p.name, x: p.labelX, y: p.labelY},
                       'point-name'));
    });
    return made;
  }

  return {
    // The picture `drawing` with its scale under it.
    figure: function (drawing) {
      const figure = document.createElement('figure');
      figure.className = 'picture';
      const caption = document.createElement('figcaption');
      caption.textContent = drawing.scale;
      figure.append(svgOf(drawing), caption);
      return figure;
    },
    svg: svgOf,
  };
}
