// Where a level frame's time goes in the page (not a test): plays a level with every
// frame drawn under Chromium's sampling profiler and prints the functions by the time
// spent in them. Function names need a site linked with them:
//   WEB_BUILD_DIR=build-web-profile WEB_PROFILING=1 scripts/web.sh build
//   node bench/web/profile.mjs --site build-web-profile/site [--level 17] [--frames 3000] [--top 30]
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launchChromium } from '../../tools/web/browser.mjs';
import { startServer } from '../../tools/web/serve.mjs';
import { parseOptions } from '../../tools/web/options.mjs';

// Microseconds of samples per function, the function's own time only.
function selfTimes(profile) {
  const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
  const times = new Map();
  profile.samples.forEach((id, i) => {
    const frame = nodes.get(id).callFrame;
    const name = frame.functionName || `(${path.basename(frame.url) || 'program'})`;
    times.set(name, (times.get(name) || 0) + (profile.timeDeltas[i] || 0));
  });
  return times;
}

async function main() {
  const options = parseOptions(process.argv.slice(2), 'web profile', '--site DIR --level N --frames N --top N');
  const site = path.resolve(options.site || 'build-web-profile/site');
  const level = Number(options.level || 17);
  const frames = Number(options.frames || 3000);
  const top = Number(options.top || 30);
  const work = mkdtempSync(path.join(os.tmpdir(), 'trickpath-web-profile-'));
  writeFileSync(path.join(work, 'profile.script'), `level ${level}\nframes ${frames}\n`);
  const server = await startServer({ root: site, mounts: { '/profile/': work } });
  const browser = await launchChromium();
  try {
    const context = await browser.newContext();
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
    await page.goto(`${server.url}index.html?render=all&script=/profile/profile.script`);
    // From main on: the download and start of the page are not the frame's.
    await page.waitForFunction(() => window.trickpathTimes?.main !== undefined, null, { timeout: 60000, polling: 10 });
    await cdp.send('Profiler.start');
    await page.waitForFunction(() => window.trickpathExit !== undefined || window.trickpathState === 'failed',
      null, { timeout: 300000, polling: 100 });
    const { profile } = await cdp.send('Profiler.stop');
    const run = await page.evaluate(() => ({ exit: window.trickpathExit, t: window.trickpathTimes }));
    if (run.exit !== 0) throw new Error(`the run ended with ${run.exit}`);
    const times = selfTimes(profile);
    const total = [...times.values()].reduce((a, b) => a + b, 0);
    console.log(`level ${level}, ${frames} frames: ${(run.t.exit - run.t.main).toFixed(0)} ms from main to exit`);
    for (const [name, us] of [...times.entries()].sort((a, b) => b[1] - a[1]).slice(0, top)) {
      console.log(`${(us / 1000).toFixed(1).padStart(9)} ms ${((100 * us) / total).toFixed(1).padStart(5)} %  ${name.slice(0, 120)}`);
    }
  } finally {
    await browser.close();
    await server.close();
    rmSync(work, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`web profile: ${e.stack || e}`);
  process.exitCode = 1;
});
