# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole-process instruction counts, which do not move with the machine's load."""

import glob
import os
import subprocess


def callgrind_instructions(command, env, folder, cwd=None):
    """The instructions the whole process runs, counted by callgrind."""
    out = os.path.join(folder, "callgrind.out")
    finished = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"]
                              + command, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if finished.returncode != 0:
        raise RuntimeError(f"callgrind: {' '.join(command)} failed")
    total = None
    with open(out) as counts:
        for line in counts:
            if line.startswith(("summary:", "totals:")):
                total = int(line.split()[1])
    for name in glob.glob(out + "*"):
        os.remove(name)
    if total is None:
        raise RuntimeError(f"callgrind counted nothing for {command[0]}")
    return total
