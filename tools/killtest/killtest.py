#!/usr/bin/env python3
"""Kill test: plays the level solutions headless and kills the game (SIGKILL) at random
moments of the run, half of them just after a win. After every kill it checks that the
player's preferences open, pass SQLite's integrity check, were not moved aside as
corrupt, and hold at least the progress of every win the game had reported before it
died.

A win counts only when its "result" line says "stored": true: GameOver stores the win
before the line is written, so every such win must survive the kill, the ones reported
in the killed frame included. A win the store refused ("stored": false, the player is
told) is counted apart and not required of the store.

A full-disk round (--full-disk-rounds, on by one; it needs to mount a small tmpfs and is
skipped with a message where that is not allowed) plays on a data folder whose disk is
full: every win must say "stored": false, and the store must still open, pass its
check and not be moved aside; with the disk freed again the next win must be stored
and survive its kill.

Headless runs last from a few hundredths of a second to about a second, so the random
moments are drawn within each script's own length, measured by one run that is not
killed. Only a signal that finds the game still running counts as a kill; a run that
ended first is started again (the summary says how often).

All runs share one data folder, so progress builds up over the kills and a store that
went backwards is caught too.

  tools/killtest/killtest.py --game build/trickpath --kills 100
"""
import shutil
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
    # A hot journal left by the kill is rolled back here, as the game would at its start.
    con = sqlite3.connect(db, timeout=5)
    try:
        verdict = con.execute("PRAGMA integrity_check").fetchone()[0]
        row = con.execute("SELECT type, value FROM prefs WHERE key = 'CurGameLevel'").fetchone()
    finally:
        con.close()
    return verdict, (row[1] if row and row[0] == 0 else None)


class Run:
    """One game process; its output is read on a thread so wins are seen as they happen."""

    def __init__(self, game, script, data_dir, screenshot_dir, env):
        self.level = None
        self.won = []  # progress each stored win guarantees (level id + 1)
        self.unstored = 0  # wins reported with "stored": false
        self.finished = False  # the summary line came: the script ran to its end
        self.ok = False
        self.win_seen = threading.Event()
        self.started = time.monotonic()
        self.lock = threading.Lock()
        self.proc = subprocess.Popen(
            [game, "--headless", "--script", script, "--data-dir", data_dir, "--screenshot", screenshot_dir],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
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
                    if event.get("stored") is True:
                        self.won.append(self.level + 1)
                    else:
                        self.unstored += 1
                    self.win_seen.set()
                elif kind == "summary":
                    self.finished = True
                    self.ok = bool(event.get("ok"))

    def wait_until(self, deadline):
        while time.monotonic() < deadline and self.proc.poll() is None:
            time.sleep(0.001)

    def kill(self):
        """Kills the process; True when it was still running. Every line it wrote before
        it died is read before this returns."""
        alive = self.proc.poll() is None
        if alive:
            self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.reader.join(timeout=10)
        return alive

    def finish(self, timeout):
        try:
            self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.reader.join(timeout=10)
        return time.monotonic() - self.started


def check_store(data_dir, highest):
    """The problems of the store after a kill, given the least progress it must show."""
    try:
        verdict, progress = stored_progress(data_dir)
    except sqlite3.DatabaseError as e:
        return [f"prefs.db does not open: {e}"]
    problems = []
    if verdict != "ok":
        problems.append(f"integrity check says {verdict!r}")
    if highest and (progress is None or progress < highest):
        problems.append(f"progress {progress} is below {highest}, won before the kill")
    moved = glob.glob(os.path.join(data_dir, "prefs.db.corrupt-*"))
    if moved:
        problems.append(f"the game moved prefs.db aside as corrupt: {', '.join(map(os.path.basename, moved))}")
    return problems


def mount_tmpfs(folder, size):
    """True when a tmpfs of `size` is mounted on `folder`."""
    result = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", folder],
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    return result.returncode == 0


def fill_disk(folder):
    """Writes a file until the disk holding `folder` is full; returns its path."""
    filler = os.path.join(folder, "filler")
    with open(filler, "wb", buffering=0) as f:
        for chunk in (1 << 16, 1 << 12, 1):
            try:
                while f.write(b"\0" * chunk):
                    pass
            except OSError:
                pass
    return filler


def kill_after_win(game, script, data_dir, shots, env, rng):
    run = Run(game, script, data_dir, shots, env)
    while not run.win_seen.wait(0.001) and run.proc.poll() is None:
        pass
    run.wait_until(time.monotonic() + rng.uniform(0.0, 0.03))
    run.kill()
    return run


def full_disk_round(game, script, shots, env, rng):
    """Problems of one full-disk round (a list), or None when it could not be set up."""
    mount_point = tempfile.mkdtemp(prefix="tp-killtest-disk-")
    if not mount_tmpfs(mount_point, "4m"):
        os.rmdir(mount_point)
        return None
    problems = []
    try:
        data_dir = os.path.join(mount_point, "data")
        # A store on file with no progress yet, so the script's win is new to it.
        boot = os.path.join(mount_point, "boot.script")
        with open(boot, "w", encoding="utf-8") as f:
            f.write("wait 0.1\n")
        Run(game, boot, data_dir, shots, env).finish(timeout=120)
        highest = 0
        filler = fill_disk(mount_point)
        full = kill_after_win(game, script, data_dir, shots, env, rng)
        if full.won:
            problems.append(f"{len(full.won)} wins said stored on a full disk")
        if not full.unstored:
            problems.append("no win was reported on the full disk")
        problems += check_store(data_dir, highest)
        os.remove(filler)
        freed = kill_after_win(game, script, data_dir, shots, env, rng)
        if not freed.won:
            problems.append("the win after the disk was freed was not stored")
        problems += check_store(data_dir, max([0] + freed.won))
    finally:
        subprocess.run(["umount", mount_point], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        shutil.rmtree(mount_point, ignore_errors=True)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "trickpath"))
    parser.add_argument("--scripts", default=os.path.join(ROOT, "tests", "levels"))
    parser.add_argument("--assets", default=None, help="assets with the test levels (default: <game dir>/level-assets)")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--full-disk-rounds", type=int, default=1,
                        help="rounds on a full disk (a mounted tmpfs; skipped where mounting is refused)")
    parser.add_argument("--max-scripts", type=int, default=0,
                        help="use only this many of the scripts, drawn at random (0: all)")
    args = parser.parse_args()

    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    scripts = winning_scripts(args.scripts)
    if not scripts:
        print(f"killtest: no winning level scripts in {args.scripts}")
        return 2
    if 0 < args.max_scripts < len(scripts):
        scripts = rng.sample(scripts, args.max_scripts)
    env = dict(os.environ, ALSOFT_DRIVERS="null", SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    assets = args.assets or os.path.join(os.path.dirname(os.path.abspath(args.game)), "level-assets")
    if os.path.isdir(assets):
        env["TRICKPATH_ASSETS"] = assets

    failures = 0
    wins_checked = 0
    wins_unstored = 0  # on a disk with room there should be none
    kills = {"after a win": 0, "at random": 0}
    ended_first = 0
    lengths = {}  # script -> seconds of a whole run
    unusable = []  # scripts that do not win on the shared data folder
    highest = 0  # the least progress the store must show from now on
    with tempfile.TemporaryDirectory(prefix="tp-killtest-") as data_dir, \
            tempfile.TemporaryDirectory(prefix="tp-killtest-shots-") as shots:
        attempts = 0
        while sum(kills.values()) < args.kills and attempts < args.kills * 5:
            attempts += 1
            candidates = [s for s in scripts if s not in unusable]
            if not candidates:
                print("killtest: no script wins on the shared data folder")
                return 2
            script = rng.choice(candidates)
            name = os.path.basename(script)
            if script not in lengths:
                # One whole run to learn the script's length; its wins count as well.
                whole = Run(args.game, script, data_dir, shots, env)
                lengths[script] = whole.finish(timeout=120)
                if not whole.ok or not whole.won:
                    unusable.append(script)
                highest = max([highest] + whole.won)
                continue
            after_win = rng.random() < 0.5
            run = Run(args.game, script, data_dir, shots, env)
            if after_win:
                # Right after a win is reported: the moment that used to lose it.
                while not run.win_seen.wait(0.001) and run.proc.poll() is None:
                    pass
                if rng.random() < 0.5:
                    run.wait_until(time.monotonic() + rng.uniform(0.0, 0.03))
            else:
                run.wait_until(run.started + rng.uniform(0.0, lengths[script]))
            if not run.kill():
                ended_first += 1
                highest = max([highest] + run.won)
                continue
            kills["after a win" if after_win else "at random"] += 1
            wins_checked += len(run.won)
            wins_unstored += run.unstored
            highest = max([highest] + run.won)
            problems = check_store(data_dir, highest)
            if problems:
                failures += 1
                print(f"killtest: kill {sum(kills.values())} ({name}): " + "; ".join(problems))
    usable = [s for s in scripts if s not in unusable]
    for round_number in range(args.full_disk_rounds):
        if not usable:
            break
        script = rng.choice(usable)
        with tempfile.TemporaryDirectory(prefix="tp-killtest-shots-") as shots:
            problems = full_disk_round(args.game, script, shots, env, rng)
        if problems is None:
            print("killtest: full-disk round skipped: a tmpfs could not be mounted here (needs root)")
            break
        name = os.path.basename(script)
        if problems:
            failures += 1
            print(f"killtest: full-disk round {round_number + 1} ({name}): " + "; ".join(problems))
        else:
            print(f"killtest: full-disk round {round_number + 1} ({name}): wins said not stored, store intact, "
                  f"stored again once freed")
    done = sum(kills.values())
    print(f"killtest: {done} kills (seed {seed}; {kills['after a win']} after a win, {kills['at random']} at random), "
          f"{wins_checked} stored wins reported before a kill ({wins_unstored} not stored), highest progress {highest}, "
          f"{failures} failures")
    print(f"killtest: {len(lengths)} scripts timed, {len(unusable)} do not win on a shared data folder"
          + (f" ({', '.join(os.path.basename(s) for s in unusable)})" if unusable else "")
          + f"; {ended_first} runs ended before their signal")
    if done < args.kills:
        print(f"killtest: only {done} of {args.kills} signals found the game running")
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
