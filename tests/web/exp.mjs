import {launch} from './driver.mjs';
import {openSheet, mixedSheet} from './page.mjs';
function timeChange(values) {
  // Gives `done` the times since `started` until `element` is laid out
  // in the next frame, and until that frame is painted: a frame's
  // callbacks run before its layout, and a message sent from one arrives
  // after its paint.
  function afterNextPaint(element, started, done) {
    requestAnimationFrame(() => {
      element.getBoundingClientRect();
      const laidOut = performance.now() - started;
      const channel = new MessageChannel();
      channel.port1.onmessage = () => done({
        laidOut, onScreen: performance.now() - started});
      channel.port2.postMessage(null);
    });
  }

  return new Promise((resolve) => {
    const started = performance.now();
    const pages = document.getElementById('sheet-pages');
    const before = pages.querySelector('.exercise');
    const observer = new MutationObserver(() => {
      const now = pages.querySelector('.exercise');
      if (now && now !== before) {
        observer.disconnect();
        afterNextPaint(pages, started, resolve);
      }
    });
    observer.observe(pages, {childList: true});
    let last = null;
    for (const [id, value] of Object.entries(values)) {
      last = document.getElementById(id);
      last.value = String(value);
    }
    last.dispatchEvent(new Event('input', {bubbles: true}));
  });
}


const engine = process.argv[2];
const browser = await launch(engine);
const page = await openSheet(browser, {...mixedSheet, groups: 2});
await page.evaluate(timeChange, {'sheet-count': 30});
for (const pic of ['loesung', 'keins', 'loesung', 'keins']) {
  await page.evaluate(timeChange, {'sheet-picture': pic, 'sheet-number': 401});
  const ts = [];
  for (const n of [400, 402]) {
    const t = await page.evaluate(timeChange, {'sheet-from': -1000000, 'sheet-to': 1000000, 'sheet-number': n});
    ts.push(t.onScreen.toFixed(0) + '/' + t.laidOut.toFixed(0));
    await page.evaluate(timeChange, {'sheet-from': -6, 'sheet-to': 6, 'sheet-number': 7});
  }
  console.log(engine, pic, ts.join(' '));
}
await browser.close();
