// The browser build's benchmark (scripts/web.sh bench): not a test, it reports.
//   node bench/web/run.mjs --site build-web/site --root . [--native build/trickpath]
//                          [--levels 1,13,17,44] [--frames 300] [--runs 3] [--out FILE]
// - level frame time: the page plays a level for FRAMES frames, every frame drawn
//   (--render-all), and the native build plays the same script in the same run; the
//   time of a one-frame run is taken off both, so start-up and loading do not count;
// - download: every file of the site gzipped as a static server sends it;
// - first drawn frame: from navigation to the page's first draw call (the intro),
//   a player's start on a fresh profile, over loopback.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync, existsSync, mkdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import os from 'node:os';
import path from 'node:path';
import { launchChromium } from '../../tools/web/browser.mjs';
import { startServer } from '../../tools/web/serve.mjs';
import { parseOptions } from '../../tools/web/options.mjs';

const TARGETS = { downloadMiB: 12, firstDrawMs: 2000, frameRatio: 3 };

const options = parseOptions(process.argv.slice(2), 'web bench', '--site DIR --root DIR --native FILE --levels N,N --frames N --runs N --out FILE');
const root = path.resolve(options.root || '.');
const site = path.resolve(options.site || path.join(root, 'build-web/site'));
const native = path.resolve(options.native || path.join(root, 'build/trickpath'));
const levels = (options.levels || '1,13,17,44').split(',').map(Number);
const frames = Number(options.frames || 300);
const runs = Number(options.runs || 3);
const outFile = path.resolve(options.out || path.join(path.dirname(site), 'bench', 'web-bench.json'));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const min = (xs) => Math.min(...xs);

function downloadSizes() {
  const files = {};
  let total = 0;
  for (const name of readdirSync(site)) {
    const bytes = readFileSync(path.join(site, name));
    const gz = gzipSync(bytes, { level: 6 }).length;
    files[name] = { bytes: bytes.length, gzip: gz };
    total += gz;
  }
  return { files, totalGzip: total };
}

function writeScripts(dir) {
  const scripts = {};
  for (const level of levels) {
    for (const n of [frames, 1]) {
      const name = `level${level}_${n}.script`;
      writeFileSync(path.join(dir, name), `# Benchmark: level ${level} for ${n} frames\nlevel ${level}\nframes ${n}\n`);
      scripts[`${level}/${n}`] = name;
    }
  }
  return scripts;
}

// Milliseconds of a whole scripted run of the native build.
function nativeRun(script) {
  const data = mkdtempSync(path.join(os.tmpdir(), 'trickpath-bench-'));
  try {
    const t0 = process.hrtime.bigint();
    execFileSync(native, ['--headless', '--render-all', '--script', script, '--data-dir', data], {
      stdio: 'ignore',
      env: { ...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy', ALSOFT_DRIVERS: 'null' },
      timeout: 300000,
    });
    return Number(process.hrtime.bigint() - t0) / 1e6;
  } finally {
    rmSync(data, { recursive: true, force: true });
  }
}

// Milliseconds from main to the end of a scripted run in the page.
async function pageRun(browser, url) {
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.trickpathExit !== undefined || window.trickpathState === 'failed',
      null, { timeout: 300000, polling: 100 });
    const r = await page.evaluate(() => ({ exit: window.trickpathExit, t: window.trickpathTimes }));
    if (r.exit !== 0) throw new Error(`${url} ended with ${r.exit}`);
    return r.t.exit - r.t.main;
  } finally {
    await context.close();
  }
}

async function firstDraw(browser, url) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.trickpathTimes.firstDraw !== undefined, null, { timeout: 60000, polling: 20 });
    return page.evaluate(() => window.trickpathTimes.firstDraw);
  } finally {
    await context.close();
  }
}

async function main() {
  const results = { date: new Date().toISOString(), cpus: os.cpus().length, cpu: os.cpus()[0].model, frames, targets: TARGETS };
  results.download = downloadSizes();
  const work = mkdtempSync(path.join(os.tmpdir(), 'trickpath-web-bench-'));
  const scripts = writeScripts(work);
  const server = await startServer({ root: site, mounts: { '/bench/': work } });
  const browser = await launchChromium();
  try {
    const draws = [];
    for (let i = 0; i < runs; ++i) draws.push(await firstDraw(browser, `${server.url}index.html`));
    results.firstDrawMs = { median: median(draws), runs: draws };
    results.levels = [];
    for (const level of levels) {
      const entry = { level };
      const url = (n) => `${server.url}index.html?render=all&script=${encodeURIComponent(`/bench/${scripts[`${level}/${n}`]}`)}`;
      const page = { long: [], short: [] };
      for (let i = 0; i < runs; ++i) {
        page.long.push(await pageRun(browser, url(frames)));
        page.short.push(await pageRun(browser, url(1)));
      }
      entry.webFrameMs = (min(page.long) - min(page.short)) / (frames - 1);
      if (existsSync(native)) {
        const n = { long: [], short: [] };
        for (let i = 0; i < runs; ++i) {
          n.long.push(nativeRun(path.join(work, scripts[`${level}/${frames}`])));
          n.short.push(nativeRun(path.join(work, scripts[`${level}/1`])));
        }
        entry.nativeFrameMs = (min(n.long) - min(n.short)) / (frames - 1);
        entry.ratio = entry.webFrameMs / entry.nativeFrameMs;
      }
      results.levels.push(entry);
    }
  } finally {
    await browser.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }

  const mib = results.download.totalGzip / (1024 * 1024);
  console.log(`download (gzip -6, as served): ${mib.toFixed(2)} MiB (target <= ${TARGETS.downloadMiB} MiB)`);
  for (const [name, f] of Object.entries(results.download.files)) {
    console.log(`  ${name.padEnd(24)} ${(f.bytes / 1048576).toFixed(2).padStart(6)} MiB -> ${(f.gzip / 1048576).toFixed(2).padStart(6)} MiB`);
  }
  console.log(`first drawn frame after navigation: ${results.firstDrawMs.median.toFixed(0)} ms median of ${runs} (target <= ${TARGETS.firstDrawMs} ms)`);
  console.log(`level frame, every frame drawn, ${frames} frames (target: web <= ${TARGETS.frameRatio} x native):`);
  for (const e of results.levels) {
    const nativeText = e.nativeFrameMs === undefined ? 'no native build' : `native ${e.nativeFrameMs.toFixed(2)} ms, ratio ${e.ratio.toFixed(2)}`;
    console.log(`  level ${String(e.level).padStart(2)}: web ${e.webFrameMs.toFixed(2)} ms, ${nativeText}`);
  }
  mkdirSync(path.dirname(outFile), { recursive: true });
  writeFileSync(outFile, `${JSON.stringify(results, null, 2)}\n`);
  console.log(`web bench: figures in ${outFile}`);
}

main().catch((e) => {
  console.error(`web bench: ${e.stack || e}`);
  process.exitCode = 1;
});
