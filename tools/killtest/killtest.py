#!/usr/bin/env python3
"""Kill test: plays the level solutions headless and kills the game (SIGKILL) at random
moments, half of them just after a win. After every kill it checks that the player's
preferences open, pass SQLite's integrity check, and hold at least the progress of
every win the game had reported before the kill.

All runs share one data folder, so progress builds up over the kills and a store that
went backwards is caught too.

  tools/killtest/killtest.py --game build/trickpath --kills 100
"""
import argparse
import glob
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def winning_scripts(folder):
    scripts = []
    for path in sorted(glob.glob(os.path.join(folder, "*.script"))):
        with open(path, encoding="utf-8") as f:
            if "expect result success" in f.read():
                scripts.append(path)
    return scripts


def stored_progress(data_dir):
    """(integrity verdict, stored CurGameLevel or None); raises when the file will not open."""
    db = os.path.join(data_dir, "prefs.db")
    if not os.path.exists(db):
        return "ok", None
    # Read-only, through a copy's eyes: a hot journal left by the kill is SQLite's to roll back.
    con = sqlite3.connect(db, timeout=5)
    try:
        verdict = con.execute("PRAGMA integrity_check").fetchone()[0]
        row = con.execute("SELECT type, value FROM prefs WHERE key = 'CurGameLevel'").fetchone()
    finally:
        con.close()
    return verdict, (row[1] if row and row[0] == 0 else None)


class Run:
    """One game process; its output is read on a thread so wins are seen as they happen."""

    def __init__(self, game, script, data_dir, env):
        self.level = None
        self.won = []  # progress each reported win guarantees (level id + 1)
        self.finished = False
        self.win_seen = threading.Event()
        self.proc = subprocess.Popen(
            [game, "--headless", "--script", script, "--data-dir", data_dir],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
        self.lock = threading.Lock()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            try:
                event = json.loads(line)
            except ValueError:
                continue
            with self.lock:
                kind = event.get("event")
                if kind == "level_loaded":
                    self.level = event.get("id")
                elif kind == "result" and event.get("success") and self.level is not None:
                    self.won.append(self.level + 1)
                    self.win_seen.set()
                elif kind == "summary":
                    self.finished = True

    def kill(self):
        """Kills the process; returns the wins reported before the signal."""
        with self.lock:
            wins = list(self.won)
            if self.proc.poll() is None:
                self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.reader.join(timeout=5)
        return wins


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "trickpath"))
    parser.add_argument("--scripts", default=os.path.join(ROOT, "tests", "levels"))
    parser.add_argument("--assets", default=None, help="assets with the test levels (default: <game dir>/level-assets)")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--max-seconds", type=float, default=8.0, help="latest random kill moment")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    scripts = winning_scripts(args.scripts)
    if not scripts:
        print(f"killtest: no winning level scripts in {args.scripts}")
        return 2
    env = dict(os.environ, ALSOFT_DRIVERS="null", SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    assets = args.assets or os.path.join(os.path.dirname(os.path.abspath(args.game)), "level-assets")
    if os.path.isdir(assets):
        env["TRICKPATH_ASSETS"] = assets

    failures = 0
    wins_checked = 0
    highest = 0  # the least progress the store must show from now on
    with tempfile.TemporaryDirectory(prefix="tp-killtest-") as data_dir:
        for kill in range(1, args.kills + 1):
            script = rng.choice(scripts)
            after_win = rng.random() < 0.5
            run = Run(args.game, script, data_dir, env)
            if after_win:
                # Right after a win is reported: the moment that used to lose it.
                while not run.win_seen.wait(0.01) and run.proc.poll() is None:
                    pass
                time.sleep(rng.uniform(0.0, 0.05))
            else:
                deadline = time.monotonic() + rng.uniform(0.05, args.max_seconds)
                while time.monotonic() < deadline and run.proc.poll() is None:
                    time.sleep(0.01)
            wins = run.kill()
            wins_checked += len(wins)
            highest = max([highest] + wins)
            name = os.path.basename(script)
            try:
                verdict, progress = stored_progress(data_dir)
            except sqlite3.DatabaseError as e:
                print(f"killtest: kill {kill} ({name}): prefs.db does not open: {e}")
                failures += 1
                continue
            problems = []
            if verdict != "ok":
                problems.append(f"integrity check says {verdict!r}")
            if highest and (progress is None or progress < highest):
                problems.append(f"progress {progress} is below {highest}, won before the kill")
            if problems:
                failures += 1
                print(f"killtest: kill {kill} ({name}): " + "; ".join(problems))
    print(f"killtest: {args.kills} kills (seed {seed}), {wins_checked} wins reported before a kill, "
          f"{failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
