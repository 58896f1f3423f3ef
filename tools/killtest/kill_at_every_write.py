#!/usr/bin/python3
"""Kills the game at every write system call of a scripted run and checks what
each kill leaves in the preference store.

The run is played once to count its writes (pwrite64: SQLite writes its log
and database through it) and to record the final values; then, for each write
N, played again from the same starting store under strace, which kills the
game with SIGKILL just before its N-th write. After each kill the store must:
  - pass SQLite's integrity check;
  - hold every group of keys either as it was before the run or as the run
    leaves it (never half);
  - never lose a group it already held at an earlier kill point: a group's
    state only moves forward through the states the run commits, so nothing
    the game was told is saved goes missing.

  kill_at_every_write.py --game build/debug/vendrel --case mission_run      # every write
  kill_at_every_write.py --game build/debug/vendrel --case level_up --sample 12
  kill_at_every_write.py --game build/debug/vendrel --case loot_collect
  kill_at_every_write.py --game build/debug/vendrel --case store_tutorial

--sample N checks N kill points spread over the run (always the first and the
last), for CI; without it every write is a kill point.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

SCHEMA = ("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
          "kind INTEGER NOT NULL, value) WITHOUT ROWID")


def inventory_keys():
    with open(os.path.join(ROOT, "content", "assets", "InventoryDetail.json")) as f:
        records = json.load(f)["fields"]["ivList"]
    keys = []
    for r in records:
        keys.append(r["type"])
        keys.append(r["name"] + r.get("amountTitle", ""))
    return keys


# Each case: the scenario, the content folder, the store before the run, and
# the groups of keys that one commit each must write whole.
CASES = {
    "mission_run": {
        "script": os.path.join(ROOT, "tests", "scenarios", "mission_run.scenario"),
        # up to the first return to the menu: the script goes on to win the
        # mission again, which would make a second credit the "after" state
        "until": "expect scene MainMenu",
        "content": None,
        "start": {"GameCash": (0, 100)},
        "groups": {
            "mission credit": ["UnlockedMission", "current Level", "GameCash", "GameXP"],
            "inventory save": inventory_keys(),
        },
        # the run completes mission 1, restarts it and completes it again
        "between": {"mission credit": [[(0, 2), (0, 1), (0, 600), (0, 105)]]},
    },
    "loot_collect": {
        "script": os.path.join(ROOT, "tests", "scenarios", "loot_box_days.scenario"),
        # up to the collection of the first box
        "until": "expect pref int LootsOpenedDate 20270130",
        "content": None,
        # the start save writes the inventory as it is, so seed it that way
        "start": {"GrenadeGrenades": (0, 2), "Health KitUnits": (0, 50)},
        "groups": {
            "loot collection": ["GrenadeGrenades", "Health KitUnits", "LootsOpenedDate"],
            "loot visit": ["LootsVisitDate", "LootsDay"],
        },
    },
    "daily_bonus": {
        "script": os.path.join(ROOT, "tests", "kill", "daily_bonus.scenario"),
        "content": None,
        "start": {"ConsentReceived": (2, "true"), "StartCashCollected": (0, 1), "GamePromotion": (0, 1),
                  "HasLogin": (0, 0), "CurrentGiftCollected": (0, 1), "LoginDayTime": (2, "2027-01-29 08:00:00"),
                  # the start save writes the inventory as it is
                  "GrenadeGrenades": (0, 2), "Health KitUnits": (0, 50)},
        "groups": {"daily bonus": ["CurrentGiftCollected", "LoginDayTime", "Health KitUnits"]},
    },
    "store_tutorial": {
        "script": os.path.join(ROOT, "tests", "scenarios", "store_tutorial.scenario"),
        "content": None,
        "start": {},
        "groups": {
            # the tutorial's purchase: the weapon and its debit
            "purchase": ["Pistol2", "GameCash"],
            "tutorial done": ["WeaponTutorial"],
        },
        # the script sets the cash of a first win before it buys
        "between": {"purchase": [[None, (0, 700)]]},
    },
    "level_up": {
        "script": os.path.join(ROOT, "tests", "kill", "level_up.scenario"),
        "content": os.path.join(ROOT, "tests", "kill", "content"),
        "start": {"GameLevel": (0, 1), "GameXP": (0, 300)},
        "groups": {"level-up": ["GameXP", "GameLevel"]},
    },
}


def seed(folder, start):
    os.makedirs(folder)
    db = sqlite3.connect(os.path.join(folder, "prefs.sqlite3"))
    db.execute("PRAGMA journal_mode=WAL")
    db.execute(SCHEMA)
    db.executemany("INSERT INTO prefs VALUES(?, ?, ?)", [(k, kind, v) for k, (kind, v) in start.items()])
    db.commit()
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    db.close()


def script(case, work):
    """The case's scenario, cut after its "until" line when it has one."""
    if "until" not in case:
        return case["script"]
    with open(case["script"]) as f:
        lines = f.readlines()
    cut = next(i for i, line in enumerate(lines) if line.strip() == case["until"])
    path = os.path.join(work, "run.scenario")
    with open(path, "w") as f:
        f.writelines(lines[:cut + 1])
    return path


def command(args, case, data):
    cmd = [args.game, "--headless", "--data-dir", data, "--script", case["run"]]
    if case["content"]:
        cmd += ["--content", case["content"]]
    return cmd


def read_store(data):
    """(integrity text, {key: (kind, value)}) of the store as the game would open it."""
    path = os.path.join(data, "prefs.sqlite3")
    db = sqlite3.connect(path)
    try:
        integrity = db.execute("PRAGMA integrity_check").fetchone()[0]
        rows = {k: (kind, v) for k, kind, v in db.execute("SELECT key, kind, value FROM prefs")}
    finally:
        db.close()
    return integrity, rows


def snapshot(rows, keys):
    return tuple(rows.get(k) for k in keys)


def count_writes(args, case, work):
    data = os.path.join(work, "full")
    seed(data, case["start"])
    trace = os.path.join(work, "trace")
    run = subprocess.run(["strace", "-f", "-o", trace, "-e", "trace=pwrite64", "--"] + command(args, case, data),
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if run.returncode != 0:
        sys.exit("the uninterrupted run failed:\n" + run.stdout[-2000:])
    with open(trace) as f:
        writes = sum(1 for line in f if "pwrite64(" in line)
    integrity, rows = read_store(data)
    if integrity != "ok":
        sys.exit("the uninterrupted run left a damaged store: " + integrity)
    return writes, rows


def kill_at(args, case, work, n):
    data = os.path.join(work, "kill-%d" % n)
    seed(data, case["start"])
    run = subprocess.run(["strace", "-f", "-o", "/dev/null", "-e", "trace=pwrite64",
                          "-e", "inject=pwrite64:signal=SIGKILL:when=%d" % n, "--"] + command(args, case, data),
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    integrity, rows = read_store(data)
    shutil.rmtree(data, ignore_errors=True)
    return n, run.returncode, integrity, rows


def points(writes, sample):
    if not sample or sample >= writes:
        return list(range(1, writes + 1))
    step = (writes - 1) / (sample - 1)
    return sorted({1 + round(i * step) for i in range(sample)})


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", required=True)
    parser.add_argument("--case", choices=sorted(CASES), required=True)
    parser.add_argument("--sample", type=int, default=0, help="check this many kill points instead of all")
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    if shutil.which("strace") is None:
        sys.exit("strace is missing (tools/install-deps.sh installs it)")
    case = CASES[args.case]

    work = tempfile.mkdtemp(prefix="vendrel-kill-")
    try:
        case["run"] = script(case, work)
        writes, final = count_writes(args, case, work)
        before = {k: v for k, v in case["start"].items()}
        groups = case["groups"]
        for name, keys in groups.items():
            if snapshot(final, keys) == snapshot(before, keys):
                sys.exit("the run does not change the group '%s'; nothing to check" % name)
        chosen = points(writes, args.sample)
        print("%s: %d writes in the run; killing at %d of them" % (args.case, writes, len(chosen)))
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            results = sorted(pool.map(lambda n: kill_at(args, case, work, n), chosen))

        # Each group's whole states in the order the run commits them.
        chains = {name: [snapshot(before, keys)] + [tuple(s) for s in case.get("between", {}).get(name, [])]
                  + [snapshot(final, keys)] for name, keys in groups.items()}
        failures = []
        landed = {name: None for name in groups}  # first kill point at which each group was as after the run
        reached = {name: (0, 0) for name in groups}  # furthest state seen so far, and where
        killed = 0
        for n, rc, integrity, rows in results:
            killed += rc != 0
            if integrity != "ok":
                failures.append("kill at write %d: integrity check says %s" % (n, integrity))
            for name, keys in groups.items():
                now = snapshot(rows, keys)
                chain = chains[name]
                if now not in chain:
                    differing = [k for k, a, b in zip(keys, now, chain[-1]) if a != b]
                    failures.append("kill at write %d: '%s' is half saved (%d of %d keys not as after the run: %s)"
                                    % (n, name, len(differing), len(keys), ", ".join(differing[:5])))
                    continue
                step = chain.index(now)
                if step < reached[name][0]:
                    failures.append("kill at write %d: '%s' went back to an earlier state after write %d had it"
                                    % (n, name, reached[name][1]))
                elif step > reached[name][0]:
                    reached[name] = (step, n)
                if step == len(chain) - 1 and landed[name] is None:
                    landed[name] = n
        for name in groups:
            print("  group '%s' (%d keys): lands at kill point %s" % (name, len(groups[name]), landed[name]))
        print("  %d runs killed, %d half states or lost groups, %d integrity failures"
              % (killed, sum("half" in f or "went back" in f for f in failures), sum("integrity" in f for f in failures)))
        for f in failures[:20]:
            print("  FAIL " + f)
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
