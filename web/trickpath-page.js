// The page around the game's WebAssembly build: checks what the browser offers,
// downloads the game with a progress bar, mounts the save (IndexedDB) at /data and
// starts the game's main. With ?script=PATH[&seed=N][&lang=L][&render=all] it runs that driver
// script as `trickpath --headless --script` does; without it, it is a player's start.
//
// What tests and tools read: window.trickpathLines (the game's standard output,
// one entry per line, also printed with console.log; trickpathLineTimes holds when
// each came, in milliseconds after navigation), window.trickpathErrors (its
// standard error), window.trickpathExit (the exit status once the game has ended),
// window.trickpathState ('loading', 'running', 'exited', 'failed'), window.trickpathArgs
// (the arguments main was given),
// window.trickpathPersisted (saves written to IndexedDB) and
// window.trickpathTimes (milliseconds after navigation: runtime ready, main called,
// first draw, exit).
'use strict';

(() => {
  const GAME_FILES = ['trickpath.wasm', 'trickpath.data'];
  const DATA_DIR = '/data';
  const SCRIPT_ROOT = '/site';
  const SCREENSHOT_DIR = '/screenshots';
  const STORE_TIMEOUT_MS = 4000;
  const STANDARD_GRAVITY = 9.80665;

  const params = new URLSearchParams(location.search);
  const scriptParam = params.get('script');
  const driverMode = scriptParam !== null;
  const el = (id) => document.getElementById(id);
  const canvas = el('canvas');

  window.trickpathLines = [];
  window.trickpathLineTimes = [];
  window.trickpathErrors = [];
  window.trickpathExit = undefined;
  window.trickpathState = 'loading';
  window.trickpathPersisted = 0;
  window.trickpathTimes = {};

  // ---- messages -------------------------------------------------------------

  function fail(title, detail) {
    if (window.trickpathState === 'failed') return;
    window.trickpathState = 'failed';
    window.trickpathFailure = { title, detail: detail || '' };
    console.error(`trickpath: ${title}${detail ? `: ${detail}` : ''}`);
    el('loading').hidden = true;
    el('fullscreen').hidden = true;
    el('failure-title').textContent = title;
    el('failure-detail').textContent = detail || '';
    el('failure').hidden = false;
  }

  let noticeTimer = 0;
  let progressKept = true;
  function notice(text, ms = 6000) {
    const box = el('notice');
    box.textContent = text;
    box.hidden = false;
    clearTimeout(noticeTimer);
    if (ms > 0) noticeTimer = setTimeout(() => { box.hidden = true; }, ms);
  }

  function megabytes(bytes) {
    return `${(bytes / (1024 * 1024)).toFixed(1)} MB`;
  }

  function showProgress(loaded, total) {
    const fill = el('loading-fill');
    const text = el('loading-text');
    if (total > 0) {
      const percent = Math.min(100, Math.floor((loaded * 100) / total));
      fill.style.width = `${percent}%`;
      text.textContent = `Loading ${megabytes(loaded)} of ${megabytes(total)} (${percent}%)`;
    } else {
      text.textContent = `Loading ${megabytes(loaded)}`;
    }
  }

  // ---- what the browser must offer ---------------------------------------------

  function hasWebAssembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  }

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      const gl = probe.getContext('webgl2') || probe.getContext('webgl');
      const lose = gl && gl.getExtension('WEBGL_lose_context');
      if (lose) lose.loseContext();
      return !!gl;
    } catch (e) {
      return false;
    }
  }

  // ---- downloads ----------------------------------------------------------------

  // The sizes written beside the site at build time, so the bar knows the total even
  // where the server compresses (Content-Length is then the compressed size).
  async function expectedSizes() {
    try {
      const res = await fetch('trickpath-files.json', { cache: 'no-cache' });
      if (res.ok) return await res.json();
    } catch (e) { /* the bar then counts bytes only */ }
    return {};
  }

  async function download(name, onBytes) {
    let res;
    try {
      res = await fetch(name, { cache: 'no-cache' });
    } catch (e) {
      throw new Error(`${name} could not be downloaded (${e.message || e})`);
    }
    if (!res.ok) throw new Error(`${name} could not be downloaded (HTTP ${res.status} ${res.statusText})`);
    if (!res.body || !res.body.getReader) {
      const whole = await res.arrayBuffer();
      onBytes(whole.byteLength);
      return whole;
    }
    const reader = res.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.byteLength;
      onBytes(value.byteLength);
    }
    const whole = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.byteLength;
    }
    return whole.buffer;
  }

  async function downloadGame() {
    const sizes = await expectedSizes();
    const total = GAME_FILES.reduce((sum, f) => sum + (Number(sizes[f]) || 0), 0);
    const known = GAME_FILES.every((f) => Number(sizes[f]) > 0);
    let loaded = 0;
    showProgress(0, known ? total : 0);
    const onBytes = (n) => {
      loaded += n;
      showProgress(loaded, known ? Math.max(total, loaded) : 0);
    };
    const [wasm, data] = await Promise.all(GAME_FILES.map((f) => download(f, onBytes)));
    return { wasm, data };
  }

  function loadScriptTag(src) {
    return new Promise((resolve, reject) => {
      const tag = document.createElement('script');
      tag.src = src;
      tag.onload = resolve;
      tag.onerror = () => reject(new Error(`${src} could not be downloaded`));
      document.body.appendChild(tag);
    });
  }

  // ---- the save: IndexedDB behind /data ---------------------------------------------

  // IDBFS aborts the whole runtime when IndexedDB is missing, so the page asks first.
  function indexedDbOpens() {
    return new Promise((resolve) => {
      let settled = false;
      const settle = (ok) => {
        if (!settled) {
          settled = true;
          resolve(ok);
        }
      };
      setTimeout(() => settle(false), STORE_TIMEOUT_MS);
      try {
        if (typeof indexedDB === 'undefined' || !indexedDB) return settle(false);
        const req = indexedDB.open('trickpath-probe');
        req.onsuccess = () => {
          try { req.result.close(); } catch (e) { /* closed already */ }
          settle(true);
        };
        req.onerror = () => settle(false);
        req.onblocked = () => settle(false);
      } catch (e) {
        settle(false);
      }
    });
  }

  function syncfs(FS, populate) {
    return new Promise((resolve) => {
      try {
        FS.syncfs(populate, (err) => resolve(err || null));
      } catch (e) {
        resolve(e);
      }
    });
  }

  // True when /data is IndexedDB-backed and read; false leaves /data in memory.
  async function mountSave(FS) {
    FS.mkdir(DATA_DIR);
    const IDBFS = FS.filesystems && FS.filesystems.IDBFS;
    if (!IDBFS || !(await indexedDbOpens())) return false;
    try {
      FS.mount(IDBFS, {}, DATA_DIR);
    } catch (e) {
      return false;
    }
    const err = await syncfs(FS, true);
    if (!err) return true;
    console.warn(`trickpath: the save could not be read from IndexedDB: ${err.message || err}`);
    try { FS.unmount(DATA_DIR); } catch (e) { /* stays as it is */ }
    return false;
  }

  // Called by the game after every committed preferences write. Writes run one at a
  // time; requests during a write are folded into one more write after it.
  function persistence(FS) {
    let writing = false;
    let again = false;
    let warned = false;
    const write = () => {
      if (writing) {
        again = true;
        return;
      }
      writing = true;
      syncfs(FS, false).then((err) => {
        writing = false;
        if (err) {
          console.warn(`trickpath: the save could not be written to IndexedDB: ${err.message || err}`);
          if (!warned) notice('Your progress could not be saved in this browser.');
          warned = true;
        } else {
          window.trickpathPersisted += 1;
        }
        if (again) {
          again = false;
          write();
        }
      });
    };
    return write;
  }

  // The site may bring a settings file for the data folder (channel, addresses).
  async function copySiteSettings(FS) {
    let res;
    try {
      res = await fetch('settings.json', { cache: 'no-cache' });
    } catch (e) {
      return;
    }
    if (!res.ok) return;
    FS.writeFile(`${DATA_DIR}/settings.json`, new Uint8Array(await res.arrayBuffer()));
  }

  // ---- driver mode ------------------------------------------------------------------

  function makeDirs(FS, path) {
    let at = '';
    for (const part of path.split('/').slice(1, -1)) {
      at += `/${part}`;
      try { FS.mkdir(at); } catch (e) { /* exists */ }
    }
  }

  // The script is fetched from the site (same origin only) and written into the
  // virtual file system under its own path. When it cannot be fetched nothing is
  // written there, and the game reports the missing file with its own error line.
  async function fetchScript(FS) {
    let url;
    try {
      url = new URL(scriptParam, location.href);
    } catch (e) {
      url = null;
    }
    const shown = scriptParam || '(empty)';
    if (!url || url.origin !== location.origin) {
      return { path: `${SCRIPT_ROOT}/${shown.replace(/[^\w.-]/g, '_')}`, problem: `the script address ${shown} is not on this site` };
    }
    const path = SCRIPT_ROOT + decodeURIComponent(url.pathname);
    try {
      const res = await fetch(url, { cache: 'no-cache' });
      if (!res.ok) return { path, problem: `the script ${shown} could not be loaded (HTTP ${res.status})` };
      const text = await res.arrayBuffer();
      makeDirs(FS, path);
      FS.writeFile(path, new Uint8Array(text));
      return { path, problem: '' };
    } catch (e) {
      return { path, problem: `the script ${shown} could not be loaded (${e.message || e})` };
    }
  }

  function nonEmpty(name) {
    const v = params.get(name);
    return v !== null && v !== '' ? v : null;
  }

  // ---- the end of a run ---------------------------------------------------------------

  function lastErrorLine() {
    for (let i = window.trickpathLines.length - 1; i >= 0; --i) {
      const line = window.trickpathLines[i];
      if (!line.startsWith('{')) continue;
      try {
        const o = JSON.parse(line);
        if (o.event === 'error') return o;
      } catch (e) { /* not a JSON line */ }
    }
    return null;
  }

  function finished(status) {
    if (window.trickpathExit !== undefined) return;
    window.trickpathTimes.exit = performance.now();
    window.trickpathExit = status;
    if (window.trickpathState !== 'failed') window.trickpathState = 'exited';
    if (status === 0) {
      // The warning that progress is not kept stays up.
      if (progressKept) notice(driverMode ? 'The script ran to its end.' : 'The game has ended. Reload the page to play again.', 0);
      return;
    }
    const error = lastErrorLine();
    const stderr = window.trickpathErrors.slice(-3).join('\n');
    const detail = error ? `${error.file}:${error.line}: ${error.reason}` : stderr || `exit status ${status}`;
    fail('The game stopped', detail);
  }

  // ---- input the page hands over ----------------------------------------------------------

  function preventPageGestures() {
    const stop = (e) => e.preventDefault();
    const options = { passive: false };
    document.addEventListener('touchmove', stop, options);
    document.addEventListener('gesturestart', stop, options);
    document.addEventListener('gesturechange', stop, options);
    document.addEventListener('dblclick', stop, options);
    document.addEventListener('wheel', (e) => { if (e.ctrlKey) e.preventDefault(); }, options);
    canvas.addEventListener('contextmenu', stop);
  }

  // Device motion in g, in the game's convention: at rest, upright, about (0, -1, 0).
  // The browser reports the opposite sign (the force that holds the device up).
  function feedDeviceMotion() {
    const onMotion = (e) => {
      const a = e.accelerationIncludingGravity;
      const set = window.Module && window.Module._trickpath_set_acceleration;
      if (!a || a.x === null || !set || window.trickpathState !== 'running') return;
      set(-a.x / STANDARD_GRAVITY, -a.y / STANDARD_GRAVITY, -a.z / STANDARD_GRAVITY);
    };
    if (typeof DeviceMotionEvent === 'undefined') return;
    if (typeof DeviceMotionEvent.requestPermission !== 'function') {
      window.addEventListener('devicemotion', onMotion);
      return;
    }
    // Where the browser asks the player first (iOS; Chromium has the call too), the
    // question may only come from within a tap, a click or a key.
    const gestures = ['touchend', 'pointerup', 'keydown'];
    let asked = false;
    const ask = () => {
      if (asked) return;
      asked = true;
      gestures.forEach((g) => document.removeEventListener(g, ask, true));
      DeviceMotionEvent.requestPermission()
        .then((state) => { if (state === 'granted') window.addEventListener('devicemotion', onMotion); })
        .catch(() => { /* the shake keys still work */ });
    };
    gestures.forEach((g) => document.addEventListener(g, ask, true));
  }

  function offerFullscreen() {
    const stage = el('stage');
    const request = stage.requestFullscreen || stage.webkitRequestFullscreen;
    const enabled = document.fullscreenEnabled || document.webkitFullscreenEnabled;
    if (!request || !enabled) return;
    const button = el('fullscreen');
    const inFullscreen = () => !!(document.fullscreenElement || document.webkitFullscreenElement);
    const update = () => { button.hidden = inFullscreen() || window.trickpathState !== 'running'; };
    button.addEventListener('click', () => {
      Promise.resolve(request.call(stage, { navigationUI: 'hide' }))
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
        .catch(() => { /* not every device turns or goes full screen */ })
        .finally(() => canvas.focus());
    });
    document.addEventListener('fullscreenchange', update);
    document.addEventListener('webkitfullscreenchange', update);
    window.addEventListener('trickpath-running', update);
  }

  // SDL reads the canvas' CSS size on the window's resize event; orientation changes
  // and safe-area changes move the stage without always sending one.
  function followStageSize() {
    const resized = () => window.dispatchEvent(new Event('resize'));
    window.addEventListener('orientationchange', () => setTimeout(resized, 100));
    if (typeof ResizeObserver === 'function') {
      let last = '';
      new ResizeObserver((entries) => {
        const box = entries[0].contentRect;
        const now = `${box.width}x${box.height}`;
        if (last && now !== last) resized();
        last = now;
      }).observe(el('stage'));
    }
  }

  function watchGraphics() {
    canvas.addEventListener('webglcontextlost', () => notice('The graphics were lost; restoring them…', 0));
    canvas.addEventListener('webglcontextrestored', () => notice('The graphics are back.', 2000));
  }

  // The first draw call on the game's canvas, for the benchmark's first-frame time.
  function markFirstDraw() {
    const getContext = canvas.getContext;
    canvas.getContext = function (...args) {
      const gl = getContext.apply(this, args);
      if (gl && !gl.trickpathMarked && typeof gl.drawElements === 'function') {
        gl.trickpathMarked = true;
        for (const name of ['drawElements', 'drawArrays']) {
          const original = gl[name];
          gl[name] = function (...drawArgs) {
            if (window.trickpathTimes.firstDraw === undefined) window.trickpathTimes.firstDraw = performance.now();
            gl[name] = original;
            return original.apply(this, drawArgs);
          };
        }
      }
      return gl;
    };
  }

  // ---- start ----------------------------------------------------------------------

  async function startGame(Module) {
    const FS = Module.FS;
    const persistent = await mountSave(FS);
    progressKept = persistent;
    Module.trickpathPersist = persistent ? persistence(FS) : () => {};
    await copySiteSettings(FS);
    const args = ['--data-dir', DATA_DIR];
    if (!persistent) {
      args.push('--no-persist');
      notice('This browser does not let the game keep your progress (private mode or storage full).', 10000);
    }
    if (driverMode) {
      const script = await fetchScript(FS);
      if (script.problem) {
        console.error(`trickpath: ${script.problem}`);
        window.trickpathScriptProblem = script.problem;
      }
      // A scripted run draws only the frames it saves: the page says what runs.
      if (persistent) notice(`Running the script ${scriptParam}…`, 0);
      // Level solutions save screenshots as the desktop's tests do; they stay in memory.
      FS.mkdir(SCREENSHOT_DIR);
      args.push('--headless', '--script', script.path, '--screenshot', SCREENSHOT_DIR);
      const seed = nonEmpty('seed');
      const lang = nonEmpty('lang');
      if (seed !== null) args.push('--seed', seed);
      if (lang !== null) args.push('--lang', lang);
      // The benchmark draws every frame, as a window would.
      if (params.get('render') === 'all') args.push('--render-all');
    }
    window.trickpathArgs = args;
    el('loading').hidden = true;
    window.trickpathState = 'running';
    window.dispatchEvent(new Event('trickpath-running'));
    window.addEventListener('pagehide', () => Module.trickpathPersist());
    canvas.focus();
    window.trickpathTimes.main = performance.now();
    Module.callMain(args);
  }

  async function main() {
    if (!hasWebAssembly()) {
      fail('This browser cannot run the game', 'It has no WebAssembly. A current Chrome, Firefox, Safari or Edge plays it.');
      return;
    }
    if (!hasWebGL()) {
      fail('This browser cannot draw the game', 'WebGL is missing or switched off. Turn on hardware acceleration, or try another browser.');
      return;
    }
    preventPageGestures();
    followStageSize();
    watchGraphics();
    markFirstDraw();
    if (!driverMode) {
      feedDeviceMotion();
      offerFullscreen();
    }
    let files;
    try {
      files = await downloadGame();
    } catch (e) {
      fail('The game could not be loaded', `${e.message || e}. Check the connection and reload the page.`);
      return;
    }
    const Module = {
      canvas,
      wasmBinary: files.wasm,
      getPreloadedPackage: (name) => (name.endsWith('trickpath.data') ? files.data : null),
      print: (line) => {
        console.log(line);
        window.trickpathLines.push(line);
        window.trickpathLineTimes.push(performance.now());
      },
      printErr: (line) => {
        console.warn(line);
        window.trickpathErrors.push(line);
      },
      preRun: [() => { Module.ENV.TRICKPATH_ASSETS = '/assets'; }],
      onRuntimeInitialized: () => {
        window.trickpathTimes.runtimeReady = performance.now();
        startGame(Module).catch((e) => fail('The game could not start', String((e && e.message) || e)));
      },
      // Only the runtime's real end: main returning while a scripted run waits for
      // the browser's turn (asyncify) is not one.
      onExit: finished,
      onAbort: (what) => fail('The game stopped unexpectedly', String(what || 'abort')),
    };
    window.Module = Module;
    try {
      await loadScriptTag('trickpath.js');
    } catch (e) {
      fail('The game could not be loaded', `${e.message || e}. Check the connection and reload the page.`);
    }
  }

  main();
})();
