#!/usr/bin/python3
"""The career check: plays every career mission with the autopilot at each
skill over a number of seeds, with the equipment a player owns by then, and
checks that every mission can be won.

    tools/career_check.py [--vendrel PATH] [--seeds N] [--skills novice,average,expert]
                          [--jobs J] [--table docs/difficulty.md]

Passes when, at average skill, every mission is won (every enemy killed) on at
least 80 % of the seeds, and at novice skill mission 1 is won on every seed.
With --table it writes the difficulty table (win rate and mean time per
mission and skill) as Markdown. A run counts as won only when the player
clears the mission; a death in a boss wave ends the run as a win on screen but
not here."""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SKILLS = ("novice", "average", "expert")


def play(vendrel, mission, skill, seed):
    cmd = [vendrel, "--autopilot", "--mission", str(mission), "--skill", skill, "--seed", str(seed)]
    done = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
    line = done.stdout.strip().splitlines()[-1] if done.stdout.strip() else ""
    if done.returncode != 0 or "outcome=" not in line:
        raise RuntimeError(f"{' '.join(cmd)} failed ({done.returncode}): {done.stderr.strip()[-400:]}")
    return dict(word.split("=", 1) for word in line.split())


def missions():
    with open(os.path.join(ROOT, "content/assets/GameData.json")) as f:
        return json.load(f)["fields"]["missions"]


def table(career, results, skills, seeds):
    out = ["# Difficulty", "",
           "Written by `tools/career_check.py --table docs/difficulty.md` (the autopilot, "
           f"{seeds} seeds per mission and skill, with each mission's loadout from `content/assets/Loadouts.json`). "
           "Won: every enemy killed. Time: mean seconds of the won runs. Health: mean health left after a win.", "",
           "| # | mission | enemies | weapon | " + " | ".join(f"{s} won | {s} time | {s} health" for s in skills) + " |",
           "|---|---|---|---|" + "---|---|---|" * len(skills)]
    for m in career:
        cells = []
        for skill in skills:
            runs = results[(m["No"], skill)]
            won = [r for r in runs if r["cleared"] == "yes"]
            mean = lambda key: sum(float(r[key]) for r in won) / len(won) if won else float("nan")
            cells += [f"{len(won)}/{len(runs)}", f"{mean('time'):.0f} s" if won else "-",
                      f"{mean('health'):.0f}" if won else "-"]
        out.append(f"| {m['No']} | {m['Title']} | {m['Enemy']} | {m['Gun']} | " + " | ".join(cells) + " |")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--vendrel", default=os.path.join(ROOT, "build/release/vendrel"))
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--skills", default=",".join(SKILLS))
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--table", help="write the difficulty table to this Markdown file")
    args = parser.parse_args()
    skills = [s for s in args.skills.split(",") if s]
    for s in skills:
        if s not in SKILLS:
            parser.error(f"unknown skill {s!r}")
    if not os.access(args.vendrel, os.X_OK):
        parser.error(f"no vendrel at {args.vendrel}: build it first (cmake --build --preset release)")

    career = missions()
    jobs = [(m["No"], skill, seed) for m in career for skill in skills for seed in range(1, args.seeds + 1)]
    results = {(m["No"], s): [] for m in career for s in skills}
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = {pool.submit(play, args.vendrel, *job): job for job in jobs}
        for n, future in enumerate(concurrent.futures.as_completed(futures), 1):
            mission, skill, seed = futures[future]
            results[(mission, skill)].append(future.result())
            if sys.stderr.isatty():
                print(f"\r{n}/{len(jobs)} runs", end="", file=sys.stderr, flush=True)
    if sys.stderr.isatty():
        print(file=sys.stderr)

    report = table(career, results, skills, args.seeds)
    print(report)
    if args.table:
        with open(args.table, "w") as f:
            f.write(report)

    failures = []
    for m in career:
        for skill in skills:
            won = sum(r["cleared"] == "yes" for r in results[(m["No"], skill)])
            need = {"average": 0.8, "novice": 1.0 if m["No"] == 1 else 0.0}.get(skill, 0.0)
            if won < need * args.seeds:
                failures.append(f"mission {m['No']} at {skill} skill: won {won} of {args.seeds}, "
                                f"needs {need:.0%}")
    for f in failures:
        print("FAIL:", f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
