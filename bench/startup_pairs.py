#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the program against a bare Qt window, as whole processes.

Each run starts the program with WAVELON_FIRST_FRAME set, which makes it write
"first-frame <nanoseconds since the epoch>" once its first chart frame is
finished and end a moment later; bare_window does the same. The time from
exec to that line is the start-up; the peak resident memory of the process is
its memory. The program shows 90 days for one person, with its legend, so
its memory is paired with a bare window set of two windows.

A second floor does the same drawing: record_first_frame keeps the paint
calls of the program's first frame, its main window and its legend window
(and stops unless playing them back paints the program's pixels), and
`bare_window --replay FILE` plays them back in a bare main window and a bare
frameless legend window, so that floor pays for the same windows, lines,
texts, images and fonts with bare Qt, and for none of the program's work.

Where valgrind is installed, each of the three also runs once under
callgrind, and the whole process's instruction counts are printed with their
ratios; they do not move with the machine's load as times do.

The program keeps the fonts it chose in its cache folder (XDG_CACHE_HOME,
here a folder of the run's own) and the first, untimed pair fills it, as any
earlier run would have; --cold-fonts empties it before each run of the
program instead, as on the first run after the installed fonts changed.

    bench/startup_pairs.py --bin build-test/bin [--runs 15] [--platform both] [--cold-fonts]

The order of the runs turns round every time; the figures are medians.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from callgrind import callgrind_instructions  # noqa: E402

SETTINGS = "[Wavelon]\nPerson0=Ann Example:726969\nDaysInView=90\nDisplayLegend=1\n"


def run_once(command, env):
    """Milliseconds from exec to the first finished frame, and peak RSS in MB."""
    start = time.time_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    stamp = None
    for line in process.stdout:
        if line.startswith("first-frame "):
            stamp = int(line.split()[1])
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if stamp is None:
        raise RuntimeError(f"{command[0]} wrote no first-frame line")
    return (stamp - start) / 1e6, usage.ru_maxrss / 1024


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1920x1080x24", "-nolisten", "tcp"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as reader:
        display = reader.readline().strip()
    return server, ":" + display


def measure(platform, binaries, runs, count_instructions, cold_fonts):
    config = tempfile.mkdtemp(prefix="wavelon-startup-")
    # The program keeps its font choices in the cache folder: the first,
    # untimed pair fills it, as any earlier run of the program would have.
    cache = os.path.join(config, "cache")
    env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_CACHE_HOME=cache)
    env.pop("WAVELON_FIRST_FRAME", None)
    server = None
    if platform == "offscreen":
        env["QT_QPA_PLATFORM"] = "offscreen"
    else:
        server, env["DISPLAY"] = start_xvfb()
        env["QT_QPA_PLATFORM"] = "xcb"
    settings_dir = os.path.join(config, "Wavelon")
    os.makedirs(settings_dir, exist_ok=True)
    program = [os.path.join(binaries, "wavelon")]
    bare = os.path.join(binaries, "bare_window")
    calls = os.path.join(config, "first-frame.calls")
    replay = [bare, "--replay", calls]
    times = {"program": [], "floor": [], "replay": []}
    memory = {"program": [], "floor": []}
    counts = {}

    def write_settings():
        with open(os.path.join(settings_dir, "Wavelon.ini"), "w") as file:
            file.write(SETTINGS)

    try:
        # Stops with the reason when the playback would not paint the
        # program's windows.
        write_settings()
        subprocess.run([os.path.join(binaries, "record_first_frame"), calls], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        for run in range(runs + 1):  # the first pair only warms the caches
            def program_run():
                write_settings()
                if cold_fonts:
                    shutil.rmtree(cache, ignore_errors=True)
                return run_once(program, dict(env, WAVELON_FIRST_FRAME="1"))

            order = [("program", program_run),
                     ("floor", lambda: run_once([bare, "1"], env)),
                     ("replay", lambda: run_once(replay, env))]
            if run % 2:
                order.reverse()
            for name, work in order:
                elapsed, _ = work()
                if run:
                    times[name].append(elapsed)
            # Memory: the program's windows against as many bare ones.
            _, program_rss = program_run()
            _, bare_rss = run_once([bare, "2"], env)
            if run:
                memory["program"].append(program_rss)
                memory["floor"].append(bare_rss)
        if count_instructions:
            write_settings()
            if cold_fonts:
                shutil.rmtree(cache, ignore_errors=True)
            counts["program"] = callgrind_instructions(
                program, dict(env, WAVELON_FIRST_FRAME="1"), config)
            counts["floor"] = callgrind_instructions([bare, "1"], env, config)
            counts["replay"] = callgrind_instructions(replay, env, config)
    finally:
        if server:
            server.terminate()
            server.wait()
        shutil.rmtree(config, ignore_errors=True)

    def line(label, values, unit, floor="floor"):
        p = statistics.median(values["program"])
        f = statistics.median(values[floor])
        print(f"{platform:9} {label:30} program {min(values['program']):7.1f} / {p:7.1f} {unit}"
              f"   {floor:7} {min(values[floor]):7.1f} / {f:7.1f} {unit}   ratio {p / f:5.2f}")

    line("exec to first frame (min/med)", times, "ms")
    line("  the same drawing (min/med)", times, "ms", floor="replay")
    line("peak RSS (min/med)", memory, "MB")
    for floor in ("floor", "replay") if counts else ():
        p, f = counts["program"] / 1e6, counts[floor] / 1e6
        print(f"{platform:9} {'instructions, whole process':30} program {p:9.1f} M   "
              f"{floor:7} {f:9.1f} M   ratio {p / f:5.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build-test/bin",
                        help="folder with wavelon and bare_window")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--platform", choices=["offscreen", "xvfb", "both"], default="both")
    parser.add_argument("--no-instructions", action="store_true",
                        help="time only, even where valgrind is installed")
    parser.add_argument("--cold-fonts", action="store_true",
                        help="every run of the program without the font choices of the runs "
                             "before, as on the first run after fonts changed")
    arguments = parser.parse_args()
    count_instructions = not arguments.no_instructions and shutil.which("valgrind") is not None
    platforms = ["offscreen", "xvfb"] if arguments.platform == "both" else [arguments.platform]
    for platform in platforms:
        measure(platform, arguments.bin, arguments.runs, count_instructions, arguments.cold_fonts)


if __name__ == "__main__":
    main()
