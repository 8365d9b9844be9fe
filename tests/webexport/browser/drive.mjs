// Headless Debian Chromium for the web page tests, driven by JSON lines: each request a line,
// each answer a line with the same id.
//
//   node drive.mjs                    a browser of this process's own, requests on stdin and
//                                     answers on stdout
//   node drive.mjs --serve SOCKET     one browser for a whole test run: each connection to the
//                                     socket is a test process, which gets a browser context
//                                     of its own (fresh storage and pages), closed when it
//                                     goes; the browser starts once for all of them
//   node drive.mjs --start SOCKET     starts such a server in the background and returns once
//                                     it takes connections (or says why no browser can run)
//   node drive.mjs --stop SOCKET      ends that server and its browser
//
// A server left behind by a run that was stopped ends itself once no test has come for ten
// minutes.
//
// A request: {id, url, userAgent?, viewport?: {width, height, mobile?}, media?: "print", waitMs?, waitFor?,
//   waitForMs?, steps?: [...], axe?: true, layout?: true, names?: true, said?: true,
//   screenshot?: "file.png", keep?: true}
// Once loaded, the page is left to run until the expression waitFor is true in its top document
// (at most waitForMs, 30 s unless told) and for at least waitMs from the load.
// With keep the tab stays open and the answer names it as `page`; a later request with
// {page} instead of url goes on in that tab, and {page, close: true} closes it.
// Steps, in order, each answering one entry of `results`:
//   {key: "Tab"}                  a real key press (Input.dispatchKeyEvent)
//   {type: "abc"}                 real key presses for each character
//   {tabUntil: "js", max: 80}     Tab until the expression is true in the focused document
//   {eval: "js", frame?: "name"}  the value of an expression
//   {until: "js", frame?: "name", max?: ms}  waits until the expression is true (at most max,
//                                 30 s unless told): the milliseconds waited, -1 when it never was
//   {sleep: ms}
//   {insertText: "é"}             text put in as an input method or a phone's keyboard puts
//                                 it, with no key pressed (Input.insertText)
//   {compose: ["e", "é"]}         text composed in steps, as an input method does, the last
//                                 one committed
//   {tap: "css", frame?: "name"}  a finger's tap on the first element the selector finds
//                                 (the viewport must have touch): whether it found one
//   {viewport: {width, height, mobile?}}  the window's size changed, as a phone turned or
//                                 another phone
//   {focused: true}               how a screen reader names the element that has the focus:
//                                 {frame, role, name, description}
//   {mark: true}                  marks every element now shown in the page, for `said`
// With said the answer lists, as `said`, what a screen reader reads out: each live region's
// text and the focused element's, with whether its element was marked.
import { createRequire } from 'node:module';
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, openSync, rmSync } from 'node:fs';
import * as net from 'node:net';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import * as readline from 'node:readline';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const [mode, socketPath] = process.argv.slice(2);

// The browser, where the test run has not named one.
function chromiumPath() {
  if (process.env.QV_CHROMIUM) return process.env.QV_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      if (dir && existsSync(join(dir, name))) return join(dir, name);
    }
  }
  return '';
}
const moduleDir = process.env.QV_BROWSER_TOOLS_DIR || '';

// Why no browser can run here; empty when one can.
function unavailable() {
  if (!chromiumPath()) return 'Chromium is not installed';
  for (const p of ['puppeteer-core', 'axe-core']) {
    if (!existsSync(join(moduleDir, 'node_modules', p))) return `the package ${p} is not installed in ${moduleDir}`;
  }
  return '';
}

// A connection to the server at `path`, or null when none answers there.
function connectTo(path) {
  return new Promise((resolve) => {
    const c = net.createConnection(path);
    c.once('connect', () => resolve(c));
    c.once('error', () => resolve(null));
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

if (mode === '--start') {
  const why = unavailable();
  if (why) {
    console.log(`No browser server: ${why}; the browser tests say so themselves.`);
    process.exit(0);
  }
  // One left running by a run that was stopped may drive an older page script: it goes.
  const running = await connectTo(socketPath);
  if (running) {
    running.write(JSON.stringify({ quit: true }) + '\n');
    await new Promise((r) => { running.on('close', r); running.on('error', r); running.resume(); });
  }
  const log = openSync(`${socketPath}.log`, 'w');
  const child = spawn(process.execPath, [fileURLToPath(import.meta.url), '--serve', socketPath],
    { detached: true, stdio: ['ignore', log, log], env: { ...process.env, QV_CHROMIUM: chromiumPath() } });
  let ended = false;
  child.once('exit', () => { ended = true; });
  child.unref();
  // A busy machine may take a while to start the browser.
  for (const started = Date.now(); Date.now() - started < 120000 && !ended;) {
    const c = await connectTo(socketPath);
    if (c) {
      c.end();
      console.log(`Browser server ready at ${socketPath}.`);
      process.exit(0);
    }
    await sleep(200);
  }
  console.error(`The browser server did not start; see ${socketPath}.log`);
  process.exit(1);
}

if (mode === '--stop') {
  const c = await connectTo(socketPath);
  if (!c) process.exit(0);
  c.write(JSON.stringify({ quit: true }) + '\n');
  await new Promise((r) => { c.on('close', r); c.on('error', r); c.resume(); });
  process.exit(0);
}

const puppeteer = require(join(moduleDir, 'node_modules', 'puppeteer-core'));
const axeSource = require(join(moduleDir, 'node_modules', 'axe-core')).source;

const profile = mkdtempSync(join(tmpdir(), 'qv-chromium-'));
const browser = await puppeteer.launch({
  executablePath: chromiumPath(),
  headless: true,
  userDataDir: profile,
  protocolTimeout: 120000,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run', '--disable-extensions',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-default-apps',
    // Pages of several tests run side by side; none may be slowed as a tab out of sight.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows',
    // Nothing may come from the network: every host name fails.
    '--host-resolver-rules=MAP * ~NOTFOUND'],
});

let closing = false;
async function closeBrowser() {
  closing = true;
  await browser.close().catch(() => {});
  rmSync(profile, { recursive: true, force: true });
}


// The frame whose document has the keyboard focus (the top one when none has).
async function focusedFrame(page) {
  for (const frame of page.frames()) {
    try {
      if (frame !== page.mainFrame() && await frame.evaluate(() => document.hasFocus())) return frame;
    } catch (e) { /* a frame being rewritten */ }
  }
  return page.mainFrame();
}

function frameNamed(page, name) {
  if (!name) return page.mainFrame();
  return page.frames().find((f) => f.name() === name) || null;
}

// axe-core's findings on the page as a reader meets it: axe in every frame, run once from the
// top, so that what holds for a whole page (a main landmark, a level-one heading) is judged
// over the frames together, and every frame's own content is checked too. Each finding names
// the frame its elements are in.
async function runAxe(page) {
  const found = [];
  try {
    // Pages opened from disk are each of an origin of their own: their frames answer the top
    // one's axe only when told to take any origin.
    for (const frame of page.frames()) {
      await frame.evaluate(axeSource);
      await frame.evaluate(() => window.axe.configure({ allowedOrigins: ['<unsafe_all_origins>'] }));
    }
    const result = await page.mainFrame().evaluate(async () => {
      // With the rule that every target a finger or pointer aims at is 24 by 24 pixels or
      // has room around it, which axe leaves off unless asked.
      const r = await window.axe.run(document, { resultTypes: ['violations'], rules: { 'target-size': { enabled: true } } });
      return r.violations.map((v) => ({ id: v.id, impact: v.impact, help: v.help,
        nodes: v.nodes.map((n) => ({ target: n.target, summary: n.failureSummary })) }));
    });
    for (const v of result) {
      const byFrame = new Map();
      for (const n of v.nodes) {
        // A node in a frame is named by the frame's selector, then its own.
        const frame = n.target.length > 1 ? String(n.target[0]) : 'top';
        if (!byFrame.has(frame)) byFrame.set(frame, []);
        byFrame.get(frame).push({ target: n.target.map(String).join(' >> '), summary: n.summary });
      }
      for (const [frame, nodes] of byFrame) found.push({ frame, id: v.id, impact: v.impact, help: v.help, nodes });
    }
  } catch (e) {
    found.push({ frame: 'top', id: 'axe-failed', impact: 'critical', help: String(e), nodes: [] });
  }
  return found;
}

// Where every box and the page stand: whether the page scrolls sideways, and each letter box
// that is out of the window without a scroll box of its own around it.
async function layout(page) {
  const out = [];
  for (const frame of page.frames()) {
    const r = await frame.evaluate(() => {
      const boxes = document.querySelectorAll('[data-box]');
      const outside = [];
      for (const b of boxes) {
        const rect = b.getBoundingClientRect();
        let scroller = null;
        for (let p = b.parentElement; p; p = p.parentElement) {
          const s = getComputedStyle(p);
          if ((s.overflowX === 'auto' || s.overflowX === 'scroll') && p.scrollWidth > p.clientWidth) { scroller = p; break; }
        }
        const inView = rect.left >= 0 && rect.right <= window.innerWidth + 0.5;
        if (!inView && !scroller) outside.push(b.getAttribute('data-box'));
      }
      return { scrollWidth: document.documentElement.scrollWidth, innerWidth: window.innerWidth, boxes: boxes.length, outside };
    });
    out.push({ frame: frame.name() || 'top', ...r });
  }
  return out;
}

// The accessible name of every letter box, read from Chromium's accessibility tree through
// the frame's own protocol session.
async function boxNames(page) {
  const out = [];
  for (const frame of page.frames()) {
    const client = frame.client;
    await client.send('Accessibility.enable');
    for (const handle of await frame.$$('[data-box]')) {
      const box = await handle.evaluate((b) => b.getAttribute('data-box'));
      const { node } = await client.send('DOM.describeNode', { objectId: handle.remoteObject().objectId });
      const { nodes } = await client.send('Accessibility.getPartialAXTree', { backendNodeId: node.backendNodeId, fetchRelatives: false });
      const ax = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId) || nodes[0] || {};
      out.push({ frame: frame.name() || 'top', box, role: ax.role ? ax.role.value : '', name: ax.name ? ax.name.value : '',
        description: ax.description ? ax.description.value : '' });
      await handle.dispose();
    }
  }
  return out;
}

// What a screen reader says of the page as it stands: the text of every live region, and of
// the focused element, read from each frame's accessibility tree, each with whether its
// element was already there when the last {mark} step ran.
async function said(page) {
  const out = [];
  for (const frame of page.frames()) {
    const client = frame.client;
    await client.send('Accessibility.enable');
    const { nodes } = await client.send('Accessibility.getFullAXTree', { frameId: frame._id });
    const byId = new Map(nodes.map((n) => [n.nodeId, n]));
    const text = (n) => {
      if (!n || n.ignored) return '';
      if (n.role && n.role.value === 'StaticText') return n.name ? n.name.value : '';
      return (n.childIds || []).map((id) => text(byId.get(id))).join(' ');
    };
    for (const n of nodes) {
      if (n.ignored || !n.role || ['RootWebArea', 'Iframe'].includes(n.role.value)) continue;
      const props = Object.fromEntries((n.properties || []).map((p) => [p.name, p.value.value]));
      const live = props.live && props.live !== 'off';
      if (!live && !props.focused) continue;
      let before = false;
      if (n.backendDOMNodeId) {
        const { object } = await client.send('DOM.resolveNode', { backendNodeId: n.backendDOMNodeId });
        const r = await client.send('Runtime.callFunctionOn', { objectId: object.objectId,
          functionDeclaration: 'function () { return !!this.qvMarked; }', returnByValue: true });
        before = !!r.result.value;
      }
      out.push({ frame: frame.name() || 'top', how: live ? 'live' : 'focus', before,
        text: (text(n) || (n.name ? n.name.value : '')).replace(/\s+/g, ' ').trim() });
    }
  }
  return out;
}

// How a screen reader names the element that has the focus, read from the accessibility
// tree of the frame whose document has it.
async function focused(page) {
  const frame = await focusedFrame(page);
  const client = frame.client;
  await client.send('Accessibility.enable');
  const handle = await frame.evaluateHandle(() => document.activeElement);
  const { node } = await client.send('DOM.describeNode', { objectId: handle.remoteObject().objectId });
  await handle.dispose();
  const { nodes } = await client.send('Accessibility.getPartialAXTree', { backendNodeId: node.backendNodeId, fetchRelatives: false });
  const ax = nodes.find((n) => n.backendDOMNodeId === node.backendNodeId) || nodes[0] || {};
  return { frame: frame.name() || 'top', role: ax.role ? ax.role.value : '', name: ax.name ? ax.name.value : '',
    description: ax.description ? ax.description.value : '' };
}

async function step(page, s) {
  if (s.key) { await page.keyboard.press(s.key); await sleep(30); return null; }
  if (s.type !== undefined) { for (const ch of s.type) { await page.keyboard.type(ch); await sleep(15); } return null; }
  if (s.sleep) { await sleep(s.sleep); return null; }
  if (s.insertText !== undefined) { await page.keyboard.sendCharacter(s.insertText); await sleep(15); return null; }
  if (s.compose) {
    for (const text of s.compose.slice(0, -1)) {
      await page.qvSession.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
      await sleep(15);
    }
    await page.qvSession.send('Input.insertText', { text: s.compose[s.compose.length - 1] });
    await sleep(15);
    return null;
  }
  if (s.focused) return await focused(page);
  if (s.viewport) {
    await page.setViewport({ width: s.viewport.width, height: s.viewport.height, isMobile: !!s.viewport.mobile,
      hasTouch: !!s.viewport.mobile, deviceScaleFactor: 1 });
    return null;
  }
  if (s.tap) {
    const frame = frameNamed(page, s.frame);
    const target = frame ? await frame.$(s.tap) : null;
    if (!target) return false;
    await target.tap();
    await target.dispose();
    await sleep(50);
    return true;
  }
  if (s.mark) {
    let marked = 0;
    for (const frame of page.frames()) {
      // Only what is in the page as a reader meets it: an element not shown (display: none)
      // is in no screen reader's view, and one shown later may not be read out.
      marked += await frame.evaluate(() => {
        let n = 0;
        for (const e of document.querySelectorAll('*')) {
          if (e.checkVisibility ? !e.checkVisibility() : e.getClientRects().length === 0) continue;
          e.qvMarked = true;
          ++n;
        }
        return n;
      });
    }
    return marked;
  }
  if (s.tabUntil) {
    for (let i = 0; i <= (s.max || 80); i++) {
      const frame = await focusedFrame(page);
      if (await frame.evaluate(s.tabUntil).catch(() => false)) return i;
      await page.keyboard.press('Tab');
      await sleep(20);
    }
    return -1;
  }
  if (s.until) {
    const started = Date.now();
    for (;;) {
      const frame = s.frame === '*focused*' ? await focusedFrame(page) : frameNamed(page, s.frame);
      if (frame && await frame.evaluate(s.until).catch(() => false)) return Date.now() - started;
      if (Date.now() - started > (s.max || 30000)) return -1;
      await sleep(20);
    }
  }
  if (s.eval) {
    const frame = s.frame === '*focused*' ? await focusedFrame(page) : frameNamed(page, s.frame);
    return frame ? await frame.evaluate(s.eval) : null;
  }
  return null;
}

// One test process: its browser context, where its pages open, and the pages it keeps.
function newClient(context) {
  return { context, kept: new Map(), nextPage: 1 };
}

async function handle(client, req) {
  const reply = { id: req.id };
  const kept = client.kept;
  let page = req.page ? kept.get(req.page) : null;
  if (req.page && !page) return { id: req.id, error: 'no such page' };
  if (req.page && req.close) {
    kept.delete(req.page);
    await page.close().catch(() => {});
    return reply;
  }
  const fresh = !page;
  if (fresh) {
    page = await client.context.newPage();
    // Each page behaves as the one in front, whatever other tests' pages open beside it.
    // Through the page's own session: a second one would set its emulation apart and undo the
    // media a request emulates.
    page.qvSession = page.mainFrame().client;
    await page.qvSession.send('Emulation.setFocusEmulationEnabled', { enabled: true });
  }
  if (fresh) page.qvDialogs = [];
  if (fresh) page.qvRequests = [];
  try {
    if (fresh && req.userAgent) await page.setUserAgent(req.userAgent);
    if (fresh && req.viewport) {
      await page.setViewport({ width: req.viewport.width, height: req.viewport.height, isMobile: !!req.viewport.mobile,
        hasTouch: !!req.viewport.mobile, deviceScaleFactor: 1 });
    }
    // Laid out as the browser lays a page out to print it, in the viewport's width.
    if (fresh && req.media) await page.emulateMediaType(req.media);
    const dialogs = page.qvDialogs;
    const requests = page.qvRequests;
    if (fresh) {
      page.on('dialog', async (d) => { dialogs.push(d.message()); await d.dismiss(); });
      page.on('request', (r) => { if (!r.url().startsWith('file:') && !r.url().startsWith('about:') && !r.url().startsWith('data:')) requests.push(r.url()); });
      await page.goto(req.url, { waitUntil: 'load', timeout: 30000 });
    }
    const loaded = Date.now();
    // A page that plays itself is read once it says it is done, however long a busy machine
    // makes that take; one that never says so is read when the limit runs out, and the test
    // finds what is missing.
    if (req.waitFor) await page.waitForFunction(req.waitFor, { timeout: req.waitForMs || 30000, polling: 50 }).catch(() => {});
    const dwell = req.waitMs === undefined ? (fresh && !req.waitFor ? 500 : 0) : req.waitMs;
    await sleep(Math.max(0, dwell - (Date.now() - loaded)));
    if (req.steps) {
      reply.results = [];
      for (const s of req.steps) reply.results.push(await step(page, s));
    }
    if (req.axe) reply.axe = await runAxe(page);
    if (req.layout) reply.layout = await layout(page);
    if (req.names) reply.names = await boxNames(page);
    if (req.said) reply.said = await said(page);
    if (req.screenshot) await page.screenshot({ path: req.screenshot, fullPage: true });
    if (!req.noDom) reply.dom = await page.evaluate(() => document.documentElement.outerHTML);
    reply.dialogs = dialogs;
    reply.requests = requests;
  } catch (e) {
    reply.error = String(e && e.stack ? e.stack : e);
  }
  if (req.keep && fresh && !reply.error) {
    reply.page = client.nextPage++;
    kept.set(reply.page, page);
  } else if (fresh) {
    await page.close().catch(() => {});
  }
  return reply;
}

// Takes the requests of one test process from `input`, one line each, and writes each answer
// to `output` as it is ready, in order; `done` runs once the input has ended and every answer
// is out.
function serve(client, input, output, done) {
  const lines = readline.createInterface({ input });
  // A test process that ends without reading its last answer resets its connection: that
  // ends its share of the browser, never the browser.
  lines.on('error', () => {});
  let queue = Promise.resolve();
  lines.on('line', (line) => {
    if (!line.trim()) return;
    queue = queue.then(async () => {
      let req;
      try { req = JSON.parse(line); } catch (e) { return; }
      if (req.quit) {
        await closeBrowser();
        process.exit(0);
      }
      const reply = await handle(client, req);
      output.write(JSON.stringify(reply) + '\n');
    });
  });
  lines.on('close', () => { queue.then(done); });
}

browser.on('disconnected', () => {
  if (closing) return;
  console.error('The browser has gone.');
  rmSync(profile, { recursive: true, force: true });
  process.exit(1);
});

if (mode === '--serve') {
  rmSync(socketPath, { force: true });
  process.on('exit', () => rmSync(socketPath, { force: true }));
  let clients = 0;
  let idle = null;
  const idleLimit = 10 * 60 * 1000;
  const waitIdle = () => { idle = setTimeout(async () => { await closeBrowser(); process.exit(0); }, idleLimit); };
  const server = net.createServer(async (conn) => {
    ++clients;
    clearTimeout(idle);
    const context = await browser.createBrowserContext();
    const client = newClient(context);
    conn.on('error', () => {});
    conn.write(JSON.stringify({ ready: true }) + '\n');
    serve(client, conn, conn, async () => {
      await context.close().catch(() => {});
      conn.end();
      if (--clients === 0) waitIdle();
    });
  });
  server.listen(socketPath, () => {
    console.log(`Serving the browser at ${socketPath}`);
    waitIdle();
  });
  const stop = async () => { server.close(); await closeBrowser(); process.exit(0); };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
} else {
  const client = newClient(browser.defaultBrowserContext());
  serve(client, process.stdin, process.stdout, async () => {
    await closeBrowser();
    process.exit(0);
  });
  process.stdout.write(JSON.stringify({ ready: true }) + '\n');
}
