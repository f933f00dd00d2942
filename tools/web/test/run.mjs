// The browser tests of the web build (scripts/web.sh test): headless Chromium against
// the site served on 127.0.0.1, the repository's tests/ served beside it under /tests/.
//   node tools/web/test/run.mjs --site build-web/site --root . [--browsers N] [--only REGEX]
// Every level's touch solution wins in the page (spread over a few browser processes),
// a win survives closing the tab, a real touch tap presses Play, the start screen is
// drawn, the canvas follows the window, and bad input and missing browser features
// end in the messages they should. The last line is "N passed, N failed".
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, existsSync, writeFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchChromium } from '../browser.mjs';
import { startServer } from '../serve.mjs';
import { parseOptions } from '../options.mjs';

const options = parseOptions(process.argv.slice(2), 'web test', '--site DIR --root DIR --browsers N --only REGEX --out DIR');
const root = path.resolve(options.root || '.');
const site = path.resolve(options.site || path.join(root, 'build-web/site'));
const outDir = path.resolve(options.out || path.join(path.dirname(site), 'test-output'));
// The cores this process may use (CI pins two), not the machine's.
const cores = typeof os.availableParallelism === 'function' ? os.availableParallelism() : os.cpus().length;
const browsers = Number(options.browsers || process.env.WEB_TEST_BROWSERS || Math.max(1, Math.min(4, cores)));
const only = options.only ? new RegExp(options.only) : null;
const RUN_TIMEOUT_MS = 180000;
// The headless driver's screen, in which it reports screen rectangles.
const DRIVER_SIZE = { width: 1920, height: 1080 };
const VIEW = { width: 1280, height: 720 };

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function withTimeout(promise, ms, what) {
  let timer;
  return Promise.race([
    promise,
    new Promise((_, reject) => { timer = setTimeout(() => reject(new Error(`${what} took longer than ${ms / 1000} s`)), ms); }),
  ]).finally(() => clearTimeout(timer));
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// ---- the page --------------------------------------------------------------------

let baseUrl = '';
let generatedDir = '';

function driverUrl(script, extra = '') {
  return `${baseUrl}index.html?script=${encodeURIComponent(script)}${extra}`;
}

// Opens the page at `url`, waits until the game has exited (or the page failed) and
// returns what it printed. The page stays open when `keep` is set.
async function runPage(context, url, { keep = false, timeout = RUN_TIMEOUT_MS } = {}) {
  const page = await context.newPage();
  const pageErrors = [];
  page.on('pageerror', (e) => pageErrors.push(e.message));
  await page.goto(url);
  await page.waitForFunction(() => window.trickpathExit !== undefined || window.trickpathState === 'failed',
    null, { timeout, polling: 200 });
  const result = await page.evaluate(() => ({
    exit: window.trickpathExit,
    state: window.trickpathState,
    lines: window.trickpathLines,
    errors: window.trickpathErrors,
    failure: window.trickpathFailure || null,
    args: window.trickpathArgs || [],
    persisted: window.trickpathPersisted,
  }));
  result.pageErrors = pageErrors;
  result.page = page;
  if (!keep) await page.close();
  return result;
}

function jsonLines(lines) {
  const out = [];
  for (const line of lines) {
    if (!line.startsWith('{')) continue;
    try { out.push(JSON.parse(line)); } catch (e) { /* not a driver line */ }
  }
  return out;
}

function errorLine(result) {
  return jsonLines(result.lines).reverse().find((o) => o.event === 'error') || null;
}

function describe(result) {
  const error = errorLine(result);
  if (error) return `exit ${result.exit}: ${error.file}:${error.line}: ${error.reason}`;
  if (result.failure) return `${result.failure.title}: ${result.failure.detail}`;
  const tail = [...result.errors.slice(-3), ...result.pageErrors.slice(-2)].join(' | ');
  return `exit ${result.exit} (${result.state})${tail ? `: ${tail}` : ''}`;
}

function expectWin(result) {
  check(result.exit === 0, describe(result));
  const last = jsonLines(result.lines).pop();
  check(last && last.event === 'summary' && last.ok === true, `the last line is not an ok summary: ${JSON.stringify(last)}`);
}

async function waitForPersisted(page, atLeast) {
  await page.waitForFunction((n) => window.trickpathPersisted >= n, atLeast, { timeout: 20000, polling: 50 });
}

// ---- screenshots, read in a blank page of the same browser ----------------------

async function imageTools(browser) {
  const page = await browser.newPage();
  await page.setContent('<!doctype html><title>pixels</title>');
  await page.evaluate(() => {
    const decode = async (b64) => {
      const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const g = canvas.getContext('2d');
      g.drawImage(bitmap, 0, 0);
      return g.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const inside = (img, r, fn) => {
      const x0 = Math.max(0, Math.floor(r.x));
      const y0 = Math.max(0, Math.floor(r.y));
      const x1 = Math.min(img.width, Math.ceil(r.x + r.width));
      const y1 = Math.min(img.height, Math.ceil(r.y + r.height));
      for (let y = y0; y < y1; ++y) for (let x = x0; x < x1; ++x) fn((y * img.width + x) * 4);
    };
    // Distinct colours (4 bits a channel) and the share of the commonest one.
    window.colourStats = async (b64, r) => {
      const img = await decode(b64);
      const counts = new Map();
      let n = 0;
      inside(img, r || { x: 0, y: 0, width: img.width, height: img.height }, (i) => {
        const d = img.data;
        const key = ((d[i] >> 4) << 8) | ((d[i + 1] >> 4) << 4) | (d[i + 2] >> 4);
        counts.set(key, (counts.get(key) || 0) + 1);
        ++n;
      });
      return { colours: counts.size, commonest: Math.max(...counts.values()) / n };
    };
    // The share of pixels of the rectangle that differ clearly between two images.
    window.changedShare = async (a64, b64, r) => {
      const a = await decode(a64);
      const b = await decode(b64);
      let changed = 0;
      let n = 0;
      inside(a, r, (i) => {
        const d = Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) + Math.abs(a.data[i + 2] - b.data[i + 2]);
        if (d > 60) ++changed;
        ++n;
      });
      return changed / n;
    };
  });
  return {
    stats: (png, rect) => page.evaluate(([b, r]) => window.colourStats(b, r), [png.toString('base64'), rect || null]),
    changed: (a, b, rect) => page.evaluate(([x, y, r]) => window.changedShare(x, y, r), [a.toString('base64'), b.toString('base64'), rect]),
    close: () => page.close(),
  };
}

// The screen rectangle of a UI element in the player's view, asked from the game:
// an `expect apart` of the element with itself fails and names its rectangle in the
// driver's screen, which is scaled to the view (both 16:9).
async function elementRect(browser, target) {
  const file = path.join(generatedDir, `${target.replace(/[^\w]/g, '_')}.script`);
  writeFileSync(file, `# Asks for ${target}'s rectangle (this expectation fails on purpose)\nexpect apart ${target} ${target}\n`);
  const context = await browser.newContext();
  try {
    const result = await runPage(context, driverUrl(`/generated/${path.basename(file)}`));
    const error = errorLine(result);
    const m = error && /at \((-?[\d.]+), (-?[\d.]+)\) ([\d.]+)x([\d.]+)/.exec(error.reason);
    check(m, `no rectangle for ${target}: ${describe(result)}`);
    const s = VIEW.width / DRIVER_SIZE.width;
    return { x: m[1] * s, y: m[2] * s, width: m[3] * s, height: m[4] * s };
  } finally {
    await context.close();
  }
}

// ---- the desktop's answer, when a native build is at hand ----------------------------

function nativeGame() {
  const candidates = [process.env.TRICKPATH_NATIVE, path.join(root, 'build/trickpath')].filter(Boolean);
  return candidates.find((p) => existsSync(p)) || null;
}

function nativeErrorLine(script) {
  const game = nativeGame();
  if (!game) return null;
  const data = mkdtempSync(path.join(os.tmpdir(), 'trickpath-native-'));
  let out = '';
  try {
    out = execFileSync(game, ['--headless', '--script', script, '--data-dir', data], {
      encoding: 'utf8',
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', ALSOFT_DRIVERS: 'null' },
      stdio: ['ignore', 'pipe', 'ignore'],
      timeout: 60000,
    });
  } catch (e) {
    out = String(e.stdout || '');
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
  return jsonLines(out.split('\n')).reverse().find((o) => o.event === 'error') || null;
}

// The same error line as on the desktop: the same line and reason, with the script's
// path in the page's file system where the desktop names its own.
async function expectDesktopError(browser, script, reasonPattern) {
  const context = await browser.newContext();
  try {
    const result = await runPage(context, driverUrl(`/tests/web/${script}`), { keep: true });
    check(result.exit === 1, `exit ${result.exit}, expected 1: ${describe(result)}`);
    const error = errorLine(result);
    check(error, `no error line: ${describe(result)}`);
    check(reasonPattern.test(error.reason), `unexpected reason: ${error.reason}`);
    check(error.file === `/site/tests/web/${script}`, `the error names ${error.file}`);
    const shown = await result.page.evaluate(() => !document.getElementById('failure').hidden &&
      document.getElementById('failure-detail').textContent);
    check(shown && shown.includes(error.reason), `the page does not show the reason (${shown})`);
    const desktop = nativeErrorLine(path.join(root, 'tests/web', script));
    if (desktop) {
      check(desktop.line === error.line && desktop.reason === error.reason,
        `the desktop says line ${desktop.line}: ${desktop.reason}`);
    }
    return desktop ? 'same as the desktop' : 'no native build to compare with';
  } finally {
    await context.close();
  }
}

// ---- the tests --------------------------------------------------------------------------

// A level's touch solution is <name>_touch.script beside a keyboard one, or the
// solution itself: one per level template of assets/Level/.
function touchSolutions() {
  const levels = readdirSync(path.join(root, 'assets/Level')).filter((f) => f.endsWith('.json')).map((f) => f.slice(0, -5)).sort();
  return levels.map((name) => {
    for (const file of [`${name}_touch.script`, `${name}.script`]) {
      if (existsSync(path.join(root, 'tests/levels', file))) return file;
    }
    return `${name}.script (missing)`;
  });
}

function levelTests() {
  return touchSolutions().map((file) => ({
    name: `level ${file}`,
    run: async (browser) => {
      check(!file.endsWith('(missing)'), 'no solution script in tests/levels');
      const context = await browser.newContext();
      try {
        expectWin(await runPage(context, driverUrl(`/tests/levels/${file}`)));
      } finally {
        await context.close();
      }
    },
  }));
}

const pageTests = [
  {
    name: 'a win survives closing the tab (IndexedDB)',
    run: async (browser) => {
      const context = await browser.newContext();
      try {
        const win = await runPage(context, driverUrl('/tests/levels/L_Guide_touch.script'), { keep: true });
        expectWin(win);
        await waitForPersisted(win.page, 1);
        await win.page.close();
        const kept = await runPage(context, driverUrl('/tests/web/win_kept.script'));
        check(kept.exit === 0, `after the reload: ${describe(kept)}`);
      } finally {
        await context.close();
      }
      // The check itself fails on a profile without the win.
      const fresh = await browser.newContext();
      try {
        const none = await runPage(fresh, driverUrl('/tests/web/win_kept.script'));
        check(none.exit === 1, `a fresh profile passed the check too (exit ${none.exit})`);
      } finally {
        await fresh.close();
      }
    },
  },
  {
    name: 'the start screen is drawn and a touch tap presses Play',
    run: async (browser, tools) => {
      const play = await elementRect(browser, 'StartPanel.button_start');
      const context = await browser.newContext({ viewport: VIEW, hasTouch: true, isMobile: false });
      try {
        const consent = await runPage(context, driverUrl('/tests/web/consent_given.script'), { keep: true });
        check(consent.exit === 0, describe(consent));
        await waitForPersisted(consent.page, 1);
        await consent.page.close();
        const page = await context.newPage();
        await page.goto(`${baseUrl}index.html`);
        // The start screen once its entrance has settled: Play looks the same twice.
        let before = null;
        const settledBy = Date.now() + 30000;
        for (;;) {
          await sleep(500);
          const shot = await page.screenshot();
          if (before && (await tools.changed(before, shot, play)) < 0.01 &&
              (await tools.stats(shot, play)).colours > 4) {
            before = shot;
            break;
          }
          before = shot;
          check(Date.now() < settledBy, 'the start screen did not settle within 30 s');
          check(await page.evaluate(() => window.trickpathState !== 'failed'), 'the page failed');
        }
        mkdirSync(outDir, { recursive: true });
        writeFileSync(path.join(outDir, 'start_screen.png'), before);
        const whole = await tools.stats(before);
        check(whole.colours >= 32 && whole.commonest < 0.9,
          `the start screen looks blank (${whole.colours} colours, commonest ${Math.round(whole.commonest * 100)}%)`);
        const page0 = await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport ? window.visualViewport.scale : 1]);
        await page.touchscreen.tap(play.x + play.width / 2, play.y + play.height / 2);
        let after = null;
        const pressedBy = Date.now() + 10000;
        for (;;) {
          await sleep(300);
          after = await page.screenshot();
          if ((await tools.changed(before, after, play)) > 0.25) break;
          check(Date.now() < pressedBy, 'the tap on Play changed nothing within 10 s');
        }
        writeFileSync(path.join(outDir, 'after_play_tap.png'), after);
        const page1 = await page.evaluate(() => [window.scrollX, window.scrollY, window.visualViewport ? window.visualViewport.scale : 1]);
        check(JSON.stringify(page0) === JSON.stringify(page1) && page1[1] === 0, `the page moved: ${page0} -> ${page1}`);
        await page.close();
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'the canvas fills the window at the device pixel ratio and follows resizes',
    run: async (browser) => {
      const context = await browser.newContext({ viewport: { width: 800, height: 450 }, deviceScaleFactor: 2 });
      try {
        const page = await context.newPage();
        await page.goto(`${baseUrl}index.html`);
        const size = () => page.evaluate(() => {
          const c = document.getElementById('canvas');
          const r = c.getBoundingClientRect();
          return { w: c.width, h: c.height, cssW: r.width, cssH: r.height };
        });
        const waitSize = async (w, h) => {
          const by = Date.now() + 20000;
          let s;
          while (Date.now() < by) {
            s = await size();
            if (s.w === w && s.h === h) return s;
            await sleep(200);
          }
          throw new Error(`canvas ${s.w}x${s.h} (CSS ${s.cssW}x${s.cssH}), expected ${w}x${h}`);
        };
        await page.waitForFunction(() => window.trickpathState === 'running', null, { timeout: 60000 });
        await waitSize(1600, 900);
        await page.setViewportSize({ width: 600, height: 800 });
        await waitSize(1200, 1600);
        check(await page.evaluate(() => window.trickpathState === 'running'), 'the game stopped on the resize');
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a lost WebGL context comes back and the game draws again',
    run: async (browser, tools) => {
      const context = await browser.newContext({ viewport: VIEW });
      try {
        const page = await context.newPage();
        await page.goto(`${baseUrl}index.html`);
        await page.waitForFunction(() => window.trickpathTimes.firstDraw !== undefined, null, { timeout: 60000 });
        await sleep(3500);
        const lost = await page.evaluate(() => {
          const c = document.getElementById('canvas');
          const gl = c.getContext('webgl2') || c.getContext('webgl');
          const ext = gl && gl.getExtension('WEBGL_lose_context');
          if (!ext) return false;
          window.trickpathTestLoseContext = ext;
          ext.loseContext();
          return true;
        });
        check(lost, 'no WEBGL_lose_context on the game\'s canvas');
        await sleep(1000);
        const dark = await tools.stats(await page.screenshot());
        check(dark.commonest > 0.9, `the canvas still shows a picture without its context (${dark.colours} colours)`);
        await page.evaluate(() => window.trickpathTestLoseContext.restoreContext());
        await page.waitForFunction(() => document.getElementById('notice').textContent.includes('back'), null, { timeout: 10000 });
        let shot;
        const by = Date.now() + 15000;
        for (;;) {
          await sleep(500);
          shot = await page.screenshot();
          const s = await tools.stats(shot);
          if (s.colours >= 32 && s.commonest < 0.9) break;
          check(Date.now() < by, `nothing drawn after the context came back (${s.colours} colours)`);
        }
        check(await page.evaluate(() => window.trickpathState === 'running'), 'the game stopped');
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a script address that does not load gives the error line and a message',
    run: async (browser) => {
      const context = await browser.newContext();
      try {
        const result = await runPage(context, driverUrl('/tests/web/no_such.script'), { keep: true });
        check(result.exit === 1, `exit ${result.exit}: ${describe(result)}`);
        const error = errorLine(result);
        check(error && error.line === 0 && /not a readable file/.test(error.reason), `error line: ${JSON.stringify(error)}`);
        const problem = await result.page.evaluate(() => window.trickpathScriptProblem || '');
        check(/HTTP 404/.test(problem), `the page did not name the failed download (${problem})`);
        check(await result.page.evaluate(() => !document.getElementById('failure').hidden), 'no message on the page');
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a malformed script gives the desktop\'s error line and a message',
    run: (browser) => expectDesktopError(browser, 'unknown_command.script', /unknown command|frobnicate/i),
  },
  {
    name: 'a missing level template gives the desktop\'s error line and a message',
    run: (browser) => expectDesktopError(browser, 'missing_level.script', /L_NotPacked/),
  },
  {
    name: 'without IndexedDB the game still plays, told that progress is not kept',
    run: async (browser) => {
      const context = await browser.newContext();
      await context.addInitScript(() => {
        Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true });
      });
      try {
        const result = await runPage(context, driverUrl('/tests/levels/L_Guide_touch.script'), { keep: true });
        expectWin(result);
        check(result.args.includes('--no-persist'), `arguments: ${result.args.join(' ')}`);
        const notice = await result.page.evaluate(() => document.getElementById('notice').textContent);
        check(/progress/i.test(notice), `no notice on the page (${notice})`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'device motion reaches the game in g with the game\'s sign',
    run: async (browser) => {
      const context = await browser.newContext();
      try {
        const page = await context.newPage();
        await page.goto(`${baseUrl}index.html`);
        await page.waitForFunction(() => window.trickpathState === 'running', null, { timeout: 60000 });
        // The first key press is where the page asks for the motion sensor.
        await page.keyboard.press('Shift');
        await sleep(300);
        const seen = await page.evaluate(() => {
          const real = window.Module._trickpath_set_acceleration;
          if (typeof real !== 'function') return 'the game exports no trickpath_set_acceleration';
          const calls = [];
          window.Module._trickpath_set_acceleration = (x, y, z) => {
            calls.push([x, y, z]);
            real(x, y, z);
          };
          // Upright and at rest, as a phone's browser reports it.
          window.dispatchEvent(new DeviceMotionEvent('devicemotion', {
            accelerationIncludingGravity: { x: 0, y: 9.80665, z: 0 }, interval: 16,
          }));
          window.Module._trickpath_set_acceleration = real;
          return calls;
        });
        check(Array.isArray(seen), seen);
        check(seen.length === 1, `${seen.length} calls`);
        const [x, y, z] = seen[0];
        check(Math.abs(x) < 1e-6 && Math.abs(y + 1) < 1e-6 && Math.abs(z) < 1e-6, `got (${x}, ${y}, ${z})`);
        check(await page.evaluate(() => window.trickpathState === 'running'), 'the game stopped');
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'the site\'s settings.json becomes the data folder\'s settings file',
    run: async (browser) => {
      const context = await browser.newContext();
      try {
        // A bad field shows that the game read the copy: a damaged settings file in the
        // data folder is ignored with a warning naming it, and the game plays on.
        await context.route('**/settings.json', (route) => route.fulfill({
          status: 200, contentType: 'application/json', body: '{ "fontPath": 5 }',
        }));
        const result = await runPage(context, driverUrl('/tests/levels/L_Guide_touch.script'), { keep: true });
        check(result.exit === 0, `exit ${result.exit}: ${describe(result)}`);
        const said = [...result.errors, describe(result)].join(' | ');
        check(/\/data\/settings\.json: line \d+, column \d+: field 'fontPath'.*ignored/.test(said), `warning: ${said}`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'the loading bar shows bytes and percent; a failed download is told',
    run: async (browser) => {
      const context = await browser.newContext();
      try {
        const page = await context.newPage();
        // The data arrives late, so the bar can be read half way.
        await page.route('**/trickpath.data', async (route) => {
          try {
            const response = await route.fetch();
            await sleep(1500);
            await route.fulfill({ response });
          } catch (e) { /* the page was closed meanwhile */ }
        });
        await page.goto(`${baseUrl}index.html`);
        await page.waitForFunction(() => /\d+(\.\d)? MB of \d+(\.\d)? MB \(\d+%\)/.test(document.getElementById('loading-text').textContent),
          null, { timeout: 20000, polling: 50 });
        await page.close();
        const broken = await context.newPage();
        await broken.route('**/trickpath.wasm', (route) => route.fulfill({ status: 404, body: 'not found' }));
        await broken.goto(`${baseUrl}index.html`);
        await broken.waitForFunction(() => window.trickpathState === 'failed', null, { timeout: 20000 });
        const text = await broken.evaluate(() => document.getElementById('failure').textContent);
        check(/could not be loaded/.test(text) && /trickpath\.wasm/.test(text) && /404/.test(text), `message: ${text}`);
      } finally {
        await context.close();
      }
    },
  },
  {
    name: 'a browser without WebAssembly or WebGL is told so',
    run: async (browser) => {
      const cases = [
        ['WebAssembly', () => { delete window.WebAssembly; }, /WebAssembly/],
        ['WebGL', () => {
          const original = HTMLCanvasElement.prototype.getContext;
          HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
            return /webgl/.test(kind) ? null : original.call(this, kind, ...rest);
          };
        }, /WebGL/],
      ];
      for (const [what, strip, pattern] of cases) {
        const context = await browser.newContext();
        try {
          await context.addInitScript(strip);
          const page = await context.newPage();
          await page.goto(`${baseUrl}index.html`);
          await page.waitForFunction(() => window.trickpathState === 'failed', null, { timeout: 10000 });
          const text = await page.evaluate(() => document.getElementById('failure').textContent);
          check(pattern.test(text), `without ${what}: ${text}`);
        } finally {
          await context.close();
        }
      }
    },
  },
];

// ---- running ------------------------------------------------------------------------------

async function main() {
  const tests = [...levelTests(), ...pageTests].filter((t) => !only || only.test(t.name));
  generatedDir = mkdtempSync(path.join(os.tmpdir(), 'trickpath-web-test-'));
  const server = await startServer({ root: site, mounts: { '/tests/': path.join(root, 'tests'), '/generated/': generatedDir } });
  baseUrl = server.url;
  console.log(`web test: ${tests.length} tests, ${browsers} browsers, site ${site}`);
  let passed = 0;
  let failed = 0;
  const queue = [...tests];
  const started = Date.now();
  const worker = async () => {
    const browser = await launchChromium();
    const tools = await imageTools(browser);
    try {
      for (let test = queue.shift(); test; test = queue.shift()) {
        const t0 = Date.now();
        try {
          const note = await withTimeout(test.run(browser, tools), RUN_TIMEOUT_MS + 60000, test.name);
          ++passed;
          console.log(`ok    ${test.name} (${((Date.now() - t0) / 1000).toFixed(1)} s)${typeof note === 'string' ? `: ${note}` : ''}`);
        } catch (e) {
          ++failed;
          console.log(`FAIL  ${test.name} (${((Date.now() - t0) / 1000).toFixed(1)} s): ${e.message.split('\n')[0]}`);
        }
      }
    } finally {
      await tools.close().catch(() => {});
      await browser.close().catch(() => {});
    }
  };
  try {
    await Promise.all(Array.from({ length: Math.max(1, browsers) }, worker));
  } finally {
    await server.close();
    rmSync(generatedDir, { recursive: true, force: true });
  }
  console.log(`web test: ${((Date.now() - started) / 1000).toFixed(0)} s`);
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && passed > 0 ? 0 : 1;
}

main().catch((e) => {
  console.error(`web test: ${e.stack || e}`);
  console.log('0 passed, 1 failed');
  process.exitCode = 1;
});
