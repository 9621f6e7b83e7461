"""The play-through's own virtual display: one to a run, steady while it plays, gone when the run ends."""

import contextlib
import os
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import play_through  # noqa: E402

# Holds a display until its standard input closes, so that the test sees several at once.
HOLDER = """
import os, pathlib, sys, tempfile
sys.path.insert(0, sys.argv[1])
import play_through
with tempfile.TemporaryDirectory() as folder, play_through.virtual_display(pathlib.Path(folder)):
    print(os.environ["DISPLAY"], *play_through.grab().size, flush=True)
    sys.stdin.read()
"""


class VirtualDisplayTest(unittest.TestCase):
    def test_it_keeps_its_state_when_its_last_client_leaves(self):
        # Each click and screenshot is a client that leaves at once; a display that reset then would drop the
        # window while it connects, and here it would put the pointer back in the middle.
        with tempfile.TemporaryDirectory() as folder, play_through.virtual_display(Path(folder)):
            play_through.xdotool("mousemove", 12, 34)
            where = subprocess.run(["xdotool", "getmouselocation"], stdout=subprocess.PIPE, encoding="utf-8",
                                   check=True).stdout
        self.assertRegex(where, r"^x:12 y:34 ")

    def test_runs_started_together_each_get_a_display_that_answers_them(self):
        holders = [subprocess.Popen([sys.executable, "-c", HOLDER, HERE], stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, encoding="utf-8") for _ in range(4)]
        try:
            said = [holder.stdout.readline().split() for holder in holders]
        finally:
            for holder in holders:
                holder.communicate(timeout=play_through.PATIENCE_SECONDS)
        self.assertEqual([holder.returncode for holder in holders], [0] * 4)
        self.assertEqual(len({display for display, *_ in said}), 4, said)
        self.assertEqual({tuple(size) for _, *size in said}, {("960", "640")})

    def test_a_run_that_ends_early_stops_its_display(self):
        # The tour is the first program that a run starts: this one notes the display's server, then ends the run.
        for ending in ["kill -TERM $PPID", "exit 3"]:
            with self.subTest(ending), tempfile.TemporaryDirectory() as folder:
                build, noted = Path(folder), Path(folder) / "server"
                tour = build / "cloudmarch-tour"
                tour.write_text(f'#!/bin/sh\ncat "/tmp/.X${{DISPLAY#:}}-lock" > {noted}\n{ending}\n')
                tour.chmod(0o755)
                run = subprocess.run([sys.executable, HERE / "play_through.py", build], stderr=subprocess.PIPE,
                                     timeout=play_through.PATIENCE_SECONDS)
                self.assertNotEqual(run.returncode, 0)
                server = int(noted.read_text())
                with contextlib.suppress(ProcessLookupError):
                    os.kill(server, signal.SIGKILL)
                    self.fail(f"the display's server {server} outlived the run")


if __name__ == "__main__":
    unittest.main()
