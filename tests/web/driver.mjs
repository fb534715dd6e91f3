// A thin layer of the page tests' own over the browser drivers. The tests
// speak only to it and do their checks inside the page, so that a test is
// written once and runs unchanged in every engine this layer can drive:
// Chromium and Firefox through puppeteer-core, WebKit (WebKitGTK's
// MiniBrowser, on an X display of its own) through plain W3C WebDriver.
import puppeteer from 'puppeteer-core';
import {spawn} from 'node:child_process';
import {writeFileSync} from 'node:fs';
import net from 'node:net';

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
  webkit: () => launchWebKit(),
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

// Runs in the page: shows it as it prints, by turning the print rules of
// its style sheets into rules for every medium. (Switching the medium
// through the driver fails in Firefox.)
function showPrintRules() {
  for (const sheet of document.styleSheets) {
    for (const rule of sheet.cssRules) {
      if (rule.media && rule.media.mediaText === 'print')
        rule.media.mediaText = 'all';
    }
  }
}

// What every page does alike, built on the engine's own `evaluate` and
// `press`.
class PageActions {
  constructor() {
    this.requests = [];
    this.errors = [];
  }

  // Waits until `fn` (run in the page with `args`) gives a true value, and
  // gives it back; fails with `what` after `timeout` ms.
  async waitFor(what, fn, args = [], timeout = 30000) {
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(fn, ...args);
      if (value)
        return value;
      if (Date.now() > until)
        throw new Error(`waited ${timeout} ms for ${what}`);
      await sleep(5);
    }
  }

  // Puts `text` into the field `selector` and presses Enter there.
  async enter(selector, text) {
    await this.evaluate((s, t) => {
      const field = document.querySelector(s);
      field.value = t;
      field.focus();
    }, selector, text);
    await this.press('Enter');
  }

  // Shows the page as it prints.
  async printView() {
    await this.evaluate(showPrintRules);
  }
}

// One open page of Chromium or Firefox.
class Page extends PageActions {
  constructor(page) {
    super();
    this.page = page;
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

  async click(selector) {
    await this.page.click(selector);
  }

  // Presses a key ('Enter', 'Tab', 'Shift+Tab', ...) where the focus is.
  async press(key) {
    const keys = key.split('+');
    for (const held of keys.slice(0, -1))
      await this.page.keyboard.down(held);
    await this.page.keyboard.press(keys[keys.length - 1]);
    for (const held of keys.slice(0, -1).reverse())
      await this.page.keyboard.up(held);
  }

  // Types `text` where the focus is, key by key.
  async type(text) {
    await this.page.keyboard.type(text);
  }

  // Runs the script text `source` in the page, past the page's own
  // Content-Security-Policy.
  async inject(source) {
    await this.page.evaluate(source);
  }

  async screenshot(path) {
    await this.page.screenshot({path});
  }

  // Prints the page to a PDF file as the page's own print style asks,
  // with background graphics where `background`.
  async pdf(path, background = false) {
    await this.page.pdf({path, preferCSSPageSize: true,
                         printBackground: background});
  }

  async close() {
    await this.page.close();
  }
}

// --- WebKit over W3C WebDriver ---

// WebKit's keys for WebDriver's "element send keys".
const webDriverKeys = {Enter: '\uE007', Tab: '\uE004',
                       'Shift+Tab': '\uE008\uE004', ArrowUp: '\uE013',
                       ArrowDown: '\uE015', ArrowRight: '\uE014'};

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer();
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The page of a WebDriver session. WebKit's driver cannot watch requests
// or errors, nor print to PDF; those checks are left to the engines that
// can.
class WebDriverPage extends PageActions {
  constructor(call) {
    super();
    this.call = call;
  }

  async goto(url) {
    await this.call('POST', '/url', {url});
  }

  // Runs `fn` in the page with `args` and waits for its result, also
  // where it gives a promise.
  evaluate(fn, ...args) {
    return this.call('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
        Promise.resolve((${fn.toString()}).apply(null,
          Array.prototype.slice.call(arguments, 0, -1))).then(done,
          (error) => done({thrown: String(error)}));`,
      args,
    });
  }

  async element(selector) {
    const found = await this.call('POST', '/element',
                                  {using: 'css selector', value: selector});
    return Object.values(found)[0];
  }

  async click(selector) {
    await this.call('POST', `/element/${await this.element(selector)}/click`,
                    {});
  }

  // Sends `text` (characters or WebDriver's keys) to the focused element.
  async sendToActive(text) {
    const active = Object.values(await this.call('GET', '/element/active'))[0];
    await this.call('POST', `/element/${active}/value`, {text});
  }

  async press(key) {
    await this.sendToActive(webDriverKeys[key] || key);
  }

  async type(text) {
    if (text !== '')
      await this.sendToActive(text);
  }

  async inject(source) {
    await this.call('POST', '/execute/sync', {script: source, args: []});
  }

  async screenshot(path) {
    // Two frames, so that the last change of style is drawn.
    await this.evaluate(() => new Promise((resolve) =>
      requestAnimationFrame(() => requestAnimationFrame(resolve))));
    writeFileSync(path, Buffer.from(await this.call('GET', '/screenshot'),
                                    'base64'));
  }

  // No print to PDF here.
  pdf() {
    return Promise.resolve(false);
  }

  async close() {
    await this.goto('about:blank');
  }
}

// Starts an X display and WebKit's driver, and one session on them.
async function launchWebKit() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0',
                              '1920x1080x24', '-nolisten', 'tcp'],
                     {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n'))
        resolve(`:${text.trim()}`);
    });
    xvfb.on('exit', () => reject(new Error('Xvfb did not start')));
  });
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', ['--host=127.0.0.1',
                                           `--port=${port}`],
                       {env: {...process.env, DISPLAY: display},
                        stdio: 'ignore'});
  const stop = () => {
    driver.kill();
    xvfb.kill();
  };
  // Without a display the driver hangs without a word: every call has a
  // time limit.
  const request = async (method, path, body) => {
    const response = await fetch(`http://127.0.0.1:${port}${path}`, {
      method,
      headers: {'Content-Type': 'application/json'},
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(60000),
    });
    const {value} = await response.json();
    if (value && value.error)
      throw new Error(`WebDriver ${path}: ${value.error} ${value.message}`);
    if (value && value.thrown)
      throw new Error(`in the page: ${value.thrown}`);
    return value;
  };
  let session = null;
  for (let attempt = 0; session === null; attempt++) {
    try {
      session = await request('POST', '/session',
                              {capabilities: {alwaysMatch: {}}});
    } catch (error) {
      if (attempt > 50) {
        stop();
        throw error;
      }
      await sleep(200);
    }
  }
  const prefix = `/session/${session.sessionId}`;
  const call = (method, path, body) => request(method, prefix + path, body);
  return {
    webDriver: true,
    async newPage(width, height) {
      // The window's height counts MiniBrowser's toolbar.
      await call('POST', '/window/rect', {width, height: height + 38});
      return new WebDriverPage(call);
    },
    async close() {
      await request('DELETE', prefix).catch(() => {});
      stop();
    },
  };
}

// Starts the engine `name` and gives a browser that opens pages.
export async function launch(name) {
  const browser = await engines[name]();
  return {
    name,
    // True when pages of this engine can be printed to PDF.
    prints: !browser.webDriver,
    // Opens `url` in a new page of `width` by `height` CSS pixels.
    async open(url, width = 1000, height = 800) {
      let page;
      if (browser.webDriver) {
        page = await browser.newPage(width, height);
      } else {
        page = new Page(await browser.newPage());
        await page.page.setViewport({width, height});
      }
      await page.goto(url);
      return page;
    },
    close: () => browser.close(),
  };
}
