// A thin layer of the page tests' own over the browser drivers. The tests
// speak only to it and do their checks inside the page, so that a test is
// written once and runs unchanged in every engine this layer can drive.
import puppeteer from 'puppeteer-core';

const asRoot = process.getuid && process.getuid() === 0;

// How to start each engine, by name.
const engines = {
  chromium: () => puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      ...(asRoot ? ['--no-sandbox'] : []), '--disable-gpu', '--disable-quic',
      '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
    ],
  }),
  // Debian's Firefox ESR over WebDriver BiDi; no geckodriver needed.
  firefox: () => puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
  }),
};

// The engines to test: all, or those named in GERADEN_ENGINES.
export const engineNames = (process.env.GERADEN_ENGINES || '')
  .split(',').filter((name) => name in engines).concat()
  .reduce((names, name) => names.concat(name), []);
if (engineNames.length === 0)
  engineNames.push(...Object.keys(engines));

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// One open page.
class Page {
  constructor(page) {
    this.page = page;
    this.requests = [];
    this.errors = [];
    page.on('request', (request) => this.requests.push(request.url()));
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  async goto(url) {
    await this.page.goto(url);
  }

  // Runs `fn` in the page with `args`, which must be JSON values.
  evaluate(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  // Waits until `fn` (run in the page with `args`) gives a true value, and
  // gives it back; fails with `what` after `timeout` ms.
  async waitFor(what, fn, args = [], timeout = 30000) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.page.evaluate(fn, ...args);
      if (value)
        return value;
      if (Date.now() > until)
        throw new Error(`waited ${timeout} ms for ${what}`);
      await sleep(5);
    }
  }

  async click(selector) {
    await this.page.click(selector);
  }

  // Puts `text` into the field `selector` and presses Enter there.
  async enter(selector, text) {
    await this.page.evaluate((s, t) => {
      const field = document.querySelector(s);
      field.value = t;
      field.focus();
    }, selector, text);
    await this.page.keyboard.press('Enter');
  }

  // Presses a key ('Enter', 'Tab', ...) where the focus is.
  async press(key) {
    await this.page.keyboard.press(key);
  }

  // Shows the page as it prints, by turning the print rules of its style
  // sheets into rules for every medium.
  async printView() {
    await this.page.evaluate(() => {
      for (const sheet of document.styleSheets) {
        for (const rule of sheet.cssRules) {
          if (rule.media && rule.media.mediaText === 'print')
            rule.media.mediaText = 'all';
        }
      }
    });
  }

  async screenshot(path) {
    await this.page.screenshot({path});
  }

  // Prints the page to a PDF file as the page's own print style asks.
  async pdf(path) {
    await this.page.pdf({path, preferCSSPageSize: true,
                         printBackground: false});
  }

  async close() {
    await this.page.close();
  }
}

// Starts the engine `name` and gives a browser that opens pages.
export async function launch(name) {
  const browser = await engines[name]();
  return {
    name,
    // Opens `url` in a new page of `width` by `height` CSS pixels.
    async open(url, width = 1000, height = 800) {
      const page = new Page(await browser.newPage());
      await page.page.setViewport({width, height});
      await page.goto(url);
      return page;
    },
    close: () => browser.close(),
  };
}
