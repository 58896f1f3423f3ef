#!/usr/bin/env python3
"""Instructions per gameplay frame, frame by frame, under callgrind.

Runs the gameplay frame benchmark with N zombies under valgrind's callgrind
(each frame ends a dump of its own) and prints the median and the spread of
the instructions each frame took. Unlike times, instruction counts do not move
with the load on the machine, so the spread shows the frames' own hitches.

    bench/frame_instructions.py --zombies 200 [--bench build/release/bench/vendrel_bench]
"""
import argparse
import glob
import os
import statistics
import subprocess
import sys
import tempfile


def frame_counts(bench, zombies, folder):
    out = os.path.join(folder, "callgrind.out")
    subprocess.run(
        ["valgrind", "--tool=callgrind", "--dump-instr=no", f"--callgrind-out-file={out}", bench,
         f"--benchmark_filter=BM_GameplayFrameWithHorde/{zombies}/"],
        check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    counts = {}
    for path in glob.glob(out + ".*"):
        with open(path) as f:
            for line in f:
                if line.startswith("summary:"):
                    counts[int(path.rsplit(".", 1)[1])] = int(line.split()[1])
                    break
    # Dump 1 holds the set-up before the first frame; the last is what follows the last frame.
    return [counts[k] for k in sorted(counts) if 1 < k < max(counts)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--zombies", type=int, default=200, choices=[10, 200, 500])
    parser.add_argument("--bench", default="build/release/bench/vendrel_bench")
    args = parser.parse_args()
    if not os.path.exists(args.bench):
        sys.exit(f"no benchmark at {args.bench}: build the release preset first")
    with tempfile.TemporaryDirectory() as folder:
        frames = frame_counts(args.bench, args.zombies, folder)
    if not frames:
        sys.exit("no frames were counted")
    ordered = sorted(frames)
    median = ordered[len(ordered) // 2]

    def at(p):
        return ordered[int(p * (len(ordered) - 1))]

    print(f"{len(frames)} frames with {args.zombies} zombies: median {median / 1e6:.2f} M instructions, "
          f"mean {statistics.mean(frames) / 1e6:.2f} M")
    print(f"p90/median {at(0.9) / median:.2f}  p99/median {at(0.99) / median:.2f}  max/median {ordered[-1] / median:.2f}")


if __name__ == "__main__":
    main()
