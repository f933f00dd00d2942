// Headless Chromium for the browser tests and the benchmark: Debian's chromium from
// PATH (or $CHROMIUM), driven by playwright-core, each launch on a fresh profile.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return found;
    } catch (e) { /* try the next name */ }
  }
  throw new Error('no chromium on PATH (scripts/setup.sh --web installs it)');
}

export function chromiumArgs() {
  const args = [
    // WebGL without a GPU: SwiftShader, which Chromium only offers for WebGL when told.
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-default-apps',
    '--no-first-run',
    '--no-default-browser-check',
    '--mute-audio',
    // Containers often give /dev/shm only a few megabytes.
    '--disable-dev-shm-usage',
    // Timers and animation frames of a page in the background are not slowed.
    '--disable-background-timer-throttling',
    '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows',
  ];
  // Chromium's sandbox cannot start as root (CI machines run as root).
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// playwright-core gives every launch a fresh temporary profile (user-data-dir).
export function launchChromium(extraArgs = []) {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [...chromiumArgs(), ...extraArgs],
  });
}
