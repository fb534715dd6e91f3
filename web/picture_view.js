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
    const size = 110;
    return svgElement('path', {
      class: 'mark', 'data-punkt': p.name, 'data-koordinaten': p.coordinates,
      d: `M${p.x - size} ${p.y - size}L${p.x + size} ${p.y + size}` +
        `M${p.x - size} ${p.y + size}L${p.x + size} ${p.y - size}`,
    });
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
    // The many short strokes of the grid and the ticks as one path each,
    // which a sheet of sixty pictures lays out far faster than thousands
    // of lines; the plane's piece over the grid, under everything else.
    const path = function (style) {
      const d = drawing.strokes.filter(function (s) { return s[0] === style; })
        .map(function (s) { return `M${s[1]} ${s[2]}L${s[3]} ${s[4]}`; })
        .join('');
      if (d)
        made.append(svgElement('path', {class: style, d: d}));
    };
    path('grid');
    drawing.areas.forEach(function (corners) {
      const points = [];
      for (let i = 0; i + 1 < corners.length; i += 2)
        points.push(`${corners[i]},${corners[i + 1]}`);
      made.append(svgElement('polygon', {class: 'area',
                                         points: points.join(' ')}));
    });
    path('tick');
    drawing.strokes.filter(function (s) {
      return s[0] !== 'grid' && s[0] !== 'tick';
    }).forEach(function (s) { made.append(stroke(s)); });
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
