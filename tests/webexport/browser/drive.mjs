// One headless Debian Chromium for a whole test process, driven over stdin and stdout: each
// request is a JSON line, each answer a JSON line with the same id. The browser starts once
// and every page opens in a fresh tab, so a test that tries many pages pays for one start.
//
// A request: {id, url, userAgent?, viewport?: {width, height, mobile?}, media?: "print", waitMs?, waitFor?,
//   waitForMs?, steps?: [...], axe?: true, layout?: true, names?: true, said?: true, screenshot?: "file.png", keep?: true}
// Once loaded, the page is left to run until the expression waitFor is true in its top document
// (at most waitForMs, 20 s unless told) and for at least waitMs from the load.
// With keep the tab stays open and the answer names it as `page`; a later request with
// {page} instead of url goes on in that tab, and {page, close: true} closes it.
// Steps, in order, each answering one entry of `results`:
//   {key: "Tab"}                  a real key press (Input.dispatchKeyEvent)
//   {type: "abc"}                 real key presses for each character
//   {tabUntil: "js", max: 80}     Tab until the expression is true in the focused document
//   {eval: "js", frame?: "name"}  the value of an expression
//   {until: "js", frame?: "name", max?: ms}  waits until the expression is true (at most max,
//                                 10 s unless told): the milliseconds waited, -1 when it never was
//   {sleep: ms}
//   {mark: true}                  marks every element now in the page, for `said`
// With said the answer lists, as `said`, what a screen reader reads out: each live region's
// text and the focused element's, with whether its element was marked.
import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import * as readline from 'node:readline';

const require = createRequire(import.meta.url);
const moduleDir = process.env.QV_BROWSER_TOOLS_DIR;
const puppeteer = require(join(moduleDir, 'node_modules', 'puppeteer-core'));
const axeSource = require(join(moduleDir, 'node_modules', 'axe-core')).source;

const profile = mkdtempSync(join(tmpdir(), 'qv-chromium-'));
const browser = await puppeteer.launch({
  executablePath: process.env.QV_CHROMIUM,
  headless: true,
  userDataDir: profile,
  protocolTimeout: 60000,
  args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run', '--disable-extensions',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-default-apps',
    // Nothing may come from the network: every host name fails.
    '--host-resolver-rules=MAP * ~NOTFOUND'],
});

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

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

async function runAxe(page) {
  const found = [];
  for (const frame of page.frames()) {
    try {
      await frame.evaluate(axeSource);
      const result = await frame.evaluate(async () => {
        const r = await window.axe.run(document, { resultTypes: ['violations'] });
        return r.violations.map((v) => ({ id: v.id, impact: v.impact, help: v.help,
          nodes: v.nodes.map((n) => ({ target: n.target.join(' '), summary: n.failureSummary })) }));
      });
      for (const v of result) found.push({ frame: frame.name() || (frame === page.mainFrame() ? 'top' : frame.url()), ...v });
    } catch (e) {
      found.push({ frame: frame.name(), id: 'axe-failed', impact: 'critical', help: String(e), nodes: [] });
    }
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

async function step(page, s) {
  if (s.key) { await page.keyboard.press(s.key); await sleep(30); return null; }
  if (s.type !== undefined) { for (const ch of s.type) { await page.keyboard.type(ch); await sleep(15); } return null; }
  if (s.sleep) { await sleep(s.sleep); return null; }
  if (s.mark) {
    let marked = 0;
    for (const frame of page.frames()) {
      marked += await frame.evaluate(() => { const all = document.querySelectorAll('*'); for (const e of all) e.qvMarked = true; return all.length; });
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
      if (Date.now() - started > (s.max || 10000)) return -1;
      await sleep(20);
    }
  }
  if (s.eval) {
    const frame = s.frame === '*focused*' ? await focusedFrame(page) : frameNamed(page, s.frame);
    return frame ? await frame.evaluate(s.eval) : null;
  }
  return null;
}

const kept = new Map();
let nextPage = 1;

async function handle(req) {
  const reply = { id: req.id };
  let page = req.page ? kept.get(req.page) : null;
  if (req.page && !page) return { id: req.id, error: 'no such page' };
  if (req.page && req.close) {
    kept.delete(req.page);
    await page.close().catch(() => {});
    return reply;
  }
  const fresh = !page;
  if (fresh) page = await browser.newPage();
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
    if (req.waitFor) await page.waitForFunction(req.waitFor, { timeout: req.waitForMs || 20000, polling: 50 }).catch(() => {});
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
    reply.page = nextPage++;
    kept.set(reply.page, page);
  } else if (fresh) {
    await page.close().catch(() => {});
  }
  return reply;
}

const lines = readline.createInterface({ input: process.stdin });
let queue = Promise.resolve();
lines.on('line', (line) => {
  if (!line.trim()) return;
  queue = queue.then(async () => {
    let req;
    try { req = JSON.parse(line); } catch (e) { return; }
    const reply = await handle(req);
    process.stdout.write(JSON.stringify(reply) + '\n');
  });
});
lines.on('close', () => {
  queue.then(async () => {
    await browser.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
    process.exit(0);
  });
});
process.stdout.write(JSON.stringify({ ready: true }) + '\n');
