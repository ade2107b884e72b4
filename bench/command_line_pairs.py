#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The command line's commands against a bare Qt Core process, as whole processes.

Each round runs one command of the program, `bare_core_app` (a process that
makes a QCoreApplication and ends, linked to Qt Core alone) and `bare_start`
(a C program that only starts) by turns, the order turned round every round.
The time of a run is from its spawn to its end, as a shell waits for it; the
CPU time is what the process itself spent (user and system). Each round gives
one pair of the command and each floor; the figures are the medians of the
runs with their quartiles, and the median of the per-round ratios with its
quartiles.

Where valgrind is installed, each command and each floor also runs once under
callgrind, and the whole process's instruction counts are printed with their
ratios; they do not move with the machine's load as times do.

The chart command has a third floor that does the same drawing:
record_chart_picture keeps the paint calls of the picture the command draws
(the same settings, today and arguments), and stops unless playing them back
paints the command's pixels; `bare_picture CALLS FILE` plays them back with
Qt Gui alone into an image of the picture's size and saves it as the command
saves it. Against that floor the command's excess is what it does beyond
asking Qt for those calls: its libraries, matching its fonts, the chart's
layout.

    bench/command_line_pairs.py --bin build/bin [--runs 40] [--program PATH]

--program times another build of the program (say, a copy kept from before a
change) against the floors of --bin.
"""

import argparse
import filecmp
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from callgrind import callgrind_instructions  # noqa: E402

SETTINGS = ("[Wavelon]\nPerson0=Ann Example:726969\nPerson1=Bob Example:727101\n"
            "DaysInView=90\n")

COMMANDS = {
    "critical": ["critical", "Ann Example", "--from", "2027-01-01"],
    "day": ["day", "Ann Example", "--date", "2027-01-06"],
    "compare": ["compare", "Ann Example", "Bob Example"],
    "chart": ["chart", "Ann Example", "--from", "2027-01-01", "-o", "{folder}/chart.png"],
}
PICTURE = "{folder}/chart.png"


def run_once(command, env, cwd):
    """Milliseconds from spawn to end, and the CPU milliseconds of the process."""
    devnull = os.open(os.devnull, os.O_RDWR)
    saved = os.getcwd()
    os.chdir(cwd)
    try:
        start = time.perf_counter_ns()
        pid = os.posix_spawn(command[0], command, env,
                             file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 0),
                                           (os.POSIX_SPAWN_DUP2, devnull, 1)])
        _, status, usage = os.wait4(pid, 0)
        elapsed = (time.perf_counter_ns() - start) / 1e6
    finally:
        os.chdir(saved)
        os.close(devnull)
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{' '.join(command)} ended with {os.waitstatus_to_exitcode(status)}")
    return elapsed, (usage.ru_utime + usage.ru_stime) * 1e3


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], statistics.median(values), q[2]


def spread(values, unit, digits=2):
    low, middle, high = quartiles(values)
    return f"{middle:6.{digits}f} {unit} ({low:.{digits}f}-{high:.{digits}f})"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build/bin",
                        help="folder with wavelon, bare_core_app and bare_start")
    parser.add_argument("--program", help="the program to time (default: BIN/wavelon)")
    parser.add_argument("--runs", type=int, default=40, help="rounds (pairs) per command")
    parser.add_argument("--commands", default=",".join(COMMANDS),
                        help="comma-separated, of " + ", ".join(COMMANDS))
    parser.add_argument("--no-instructions", action="store_true",
                        help="time only, even where valgrind is installed")
    arguments = parser.parse_args()
    binaries = os.path.abspath(arguments.bin)
    program = os.path.abspath(arguments.program or os.path.join(binaries, "wavelon"))
    floors = {"core": os.path.join(binaries, "bare_core_app"),
              "C": os.path.join(binaries, "bare_start")}
    count_instructions = not arguments.no_instructions and shutil.which("valgrind") is not None
    commands = arguments.commands.split(",")

    folder = tempfile.mkdtemp(prefix="wavelon-command-line-")
    env = {key: value for key, value in os.environ.items()
           if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["XDG_CONFIG_HOME"] = folder
    env["LANG"] = env["LC_ALL"] = "C.UTF-8"
    os.makedirs(os.path.join(folder, "Wavelon"))
    with open(os.path.join(folder, "Wavelon", "Wavelon.ini"), "w") as file:
        file.write(SETTINGS)
    # Started outside the program's folder: the message file is found beside it.
    work = os.path.join(folder, "work")
    os.makedirs(work)

    load_before = os.getloadavg()
    print(f"program {program}\nfloors  {floors['core']}, {floors['C']}")
    print(f"{arguments.runs} rounds per command; machine: {os.cpu_count()} CPUs, load average "
          f"{load_before[0]:.1f} {load_before[1]:.1f} {load_before[2]:.1f} at the start")
    try:
        floor_counts = {}
        if count_instructions:
            for name, floor in floors.items():
                floor_counts[name] = callgrind_instructions([floor], env, folder, work)
        for command in commands:
            argv = [program] + [a.replace("{folder}", folder) for a in COMMANDS[command]]
            runs = {"program": argv, "core": [floors["core"]], "C": [floors["C"]]}
            said = ""
            if command == "chart":
                # Stops with the reason when the playback would not paint the
                # command's picture.
                calls = os.path.join(folder, "chart.calls")
                said = subprocess.run(
                    [os.path.join(binaries, "record_chart_picture"), calls] + argv[1:],
                    env=env, cwd=work, check=True, stdout=subprocess.PIPE, text=True).stdout
                runs["replay"] = [os.path.join(binaries, "bare_picture"),
                                  calls, os.path.join(folder, "floor.png")]
            wall = {name: [] for name in runs}
            cpu = {name: [] for name in runs}
            ratios = {name: [] for name in runs if name != "program"}
            for round_number in range(arguments.runs + 1):  # the first round warms the caches
                order = list(runs)
                shift = round_number % len(order)
                order = order[shift:] + order[:shift]
                if round_number % 2:
                    order.reverse()
                times = {}
                for name in order:
                    times[name] = run_once(runs[name], env, work)
                if round_number == 0:
                    continue
                for name, (elapsed, spent) in times.items():
                    wall[name].append(elapsed)
                    cpu[name].append(spent)
                for floor in ratios:
                    ratios[floor].append(times["program"][0] / times[floor][0])
            print(f"\n{command}: {' '.join(COMMANDS[command])}")
            if said:
                same = filecmp.cmp(PICTURE.replace("{folder}", folder),
                                   os.path.join(folder, "floor.png"), shallow=False)
                print(f"  replay: {said.strip()}; its file is "
                      f"{'the same' if same else 'not the same'} as the command's")
            for name in runs:
                print(f"  {name:8} wall {spread(wall[name], 'ms')}   cpu {spread(cpu[name], 'ms')}")
            for floor in ratios:
                print(f"  program / {floor:5} paired wall ratio {spread(ratios[floor], '')}")
            if count_instructions:
                counted = callgrind_instructions(argv, env, folder, work)
                counts = dict(floor_counts)
                if "replay" in runs:
                    counts["replay"] = callgrind_instructions(runs["replay"], env, folder, work)
                for floor, floor_count in counts.items():
                    print(f"  instructions: program {counted / 1e6:8.2f} M, {floor} "
                          f"{floor_count / 1e6:8.2f} M, ratio {counted / floor_count:5.2f}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    load_after = os.getloadavg()
    print(f"\nload average {load_after[0]:.1f} {load_after[1]:.1f} {load_after[2]:.1f} at the end")


if __name__ == "__main__":
    main()
