"""play_through.py BUILD_FOLDER: registers, makes a character and opens the bag, in the real window.

The client is only watched from outside. The tour says where a node is and what it looks like; the node counts
as there once the display shows the same pixels. It plays on a virtual display of its own, as large as the window."""

import contextlib
import os
import re
import secrets
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

ACCOUNT = "newhero1"
PATIENCE_SECONDS = 60
# A screen that is still moving in may ignore a click.
CLICK_AGAIN_SECONDS = 3
POLL_SECONDS = 0.02
# Of 255, on average: renderers smooth edges differently.
MOST_DIFFERENCE = 12
SCREEN = "960x640x24"
FIRST_DISPLAY = 99
DISPLAYS = 100

# The stop, the node to click there, and what to type into which of its boxes before that.
WAY = [
    ("login/title", "Button_Login", {}),
    ("login/first-form", "Button_Register", {"TextField_UserName": ACCOUNT, "TextField_PassWord": "open_sesame"}),
    ("login/announcement", "Button_OK", {}),
    ("login/enter", "Button_EnterGame", {}),
    ("login/create-role", "Button_EnterGame", {}),
    ("hud/world", "btn_bag", {}),
    ("bag/window", "Button_TidyUp", {}),
]


def authority_entry(cookie):
    """An X authority record that holds for any host and display number, so one serves whichever number is free."""
    fields = [b"", b"", b"MIT-MAGIC-COOKIE-1", cookie]
    return struct.pack(">H", 0xFFFF) + b"".join(struct.pack(">H", len(field)) + field for field in fields)


def start_server(number, authority, log):
    """The server of display :number once it is ready for clients, or None when another server holds the number.

    A server that inherits SIGUSR1 ignored sends it to its parent once it listens. Its lock file, taken atomically,
    is what keeps two servers off one number."""
    watched = {signal.SIGUSR1, signal.SIGCHLD}
    # Ignored here, so in the server too; blocked, so it waits for sigtimedwait all the same.
    signal.signal(signal.SIGUSR1, signal.SIG_IGN)
    signal.pthread_sigmask(signal.SIG_BLOCK, watched)
    try:
        with log.open("wb") as output:
            server = subprocess.Popen(
                ["Xvfb", f":{number}", "-noreset", "-nolisten", "tcp", "-auth", authority, "-screen", "0", SCREEN],
                stdin=subprocess.DEVNULL, stdout=output, stderr=output,
                preexec_fn=lambda: signal.pthread_sigmask(signal.SIG_UNBLOCK, watched))
        try:
            deadline = time.monotonic() + PATIENCE_SECONDS
            while (left := deadline - time.monotonic()) > 0:
                heard = signal.sigtimedwait(watched, left)
                if heard and heard.si_signo == signal.SIGUSR1 and heard.si_pid == server.pid:
                    return server
                if server.poll() is not None:
                    if re.search(r"already active|Cannot establish any listening sockets", log.read_text()):
                        return None
                    sys.exit(f"the virtual display :{number} ended with {server.returncode}: {log.read_text()}")
            sys.exit(f"the virtual display :{number} was not ready in {PATIENCE_SECONDS} s: {log.read_text()}")
        except BaseException:
            stop(server)
            raise
    finally:
        signal.pthread_sigmask(signal.SIG_UNBLOCK, watched)


def stop(server):
    server.terminate()
    try:
        server.wait(PATIENCE_SECONDS)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


@contextlib.contextmanager
def virtual_display(folder):
    """Sets DISPLAY and XAUTHORITY to a display of this run alone while it lasts, and stops its server after.

    The server must not reset when its last client leaves: every screenshot and click here is a client of its
    own, and a reset drops a client that is still connecting, such as the window opening."""
    authority = folder / "authority"
    authority.write_bytes(authority_entry(secrets.token_bytes(16)))
    log = folder / "display.log"
    # Numbers that a lock file shows taken are skipped; a race for the rest is settled by the server's own lock.
    free = (number for number in range(FIRST_DISPLAY, FIRST_DISPLAY + DISPLAYS)
            if not Path(f"/tmp/.X{number}-lock").exists())
    server = next(filter(None, (start_server(number, authority, log) for number in free)), None)
    if not server:
        sys.exit(f"no display from :{FIRST_DISPLAY} to :{FIRST_DISPLAY + DISPLAYS - 1} was free")
    try:
        display = server.args[1]
        os.environ.update(DISPLAY=display, XAUTHORITY=str(authority))
        os.environ.pop("WAYLAND_DISPLAY", None)
        try:
            grab()
        except OSError as error:
            sys.exit(f"the virtual display {display} does not answer: {error}")
        yield
    finally:
        stop(server)


def xdotool(*words):
    subprocess.run(["xdotool", *map(str, words)], check=True)


def grab():
    return ImageGrab.grab(xdisplay=os.environ["DISPLAY"])


class Screen:
    def __init__(self, build, folder, stop, node, texts):
        self.stop, self.node, self.texts = stop, node, texts
        tour = [build / "cloudmarch-tour", "--nodes", "--out", folder, stop]
        self.nodes = subprocess.run(tour, stdout=subprocess.PIPE, encoding="utf-8", check=False).stdout
        self.picture = Image.open(folder / f"{stop}.png").convert("RGB")

    def box_of(self, name):
        """The front-most such node's left, top, right and bottom on the display."""
        boxes = re.findall(rf"^ *{name} \[(-?\d+),(-?\d+) (\d+)x(\d+)\]", self.nodes, re.MULTILINE)
        if not boxes:
            sys.exit(f"{self.stop} has no {name}")
        x, y, width, height = map(int, boxes[-1])
        top = self.picture.height - y - height
        return x, top, x + width, top + height

    def middle_of(self, name):
        """The middle half of the node, which leaves out what shows through at its edges."""
        left, top, right, bottom = self.box_of(name)
        width, height = right - left, bottom - top
        return left + width // 4, top + height // 4, right - width // 4, bottom - height // 4

    def is_shown(self):
        box = self.middle_of(self.node)
        difference = ImageChops.difference(grab().crop(box), self.picture.crop(box))
        return max(ImageStat.Stat(difference).mean) <= MOST_DIFFERENCE

    def click(self, name):
        left, top, right, bottom = self.middle_of(name)
        xdotool("mousemove", (left + right) // 2, (top + bottom) // 2, "click", 1)

    def focus(self, name):
        """Clicks a text box and waits until it shows its caret, as a player would: the client takes as text only
        the keys that come after the frame in which the box took the focus."""
        box = self.box_of(name)
        unfocused = grab().crop(box)
        self.click(name)
        began = time.monotonic()
        while not ImageChops.difference(grab().crop(box), unfocused).getbbox():
            if time.monotonic() - began > PATIENCE_SECONDS:
                sys.exit(f"{name} on {self.stop} showed no caret in {PATIENCE_SECONDS} s")
            time.sleep(POLL_SECONDS)

    def leave(self):
        for name, text in self.texts.items():
            self.focus(name)
            xdotool("type", "--delay", 60, text)
        self.click(self.node)


def reach(screen, former, client, build):
    began = clicked = time.monotonic()
    if former:
        if screen.is_shown():
            sys.exit(f"{screen.stop} cannot be told from {former.stop}")
        former.leave()
    while not screen.is_shown():
        if client.poll() is not None:
            sys.exit(f"the client ended with {client.returncode} before {screen.stop}")
        if time.monotonic() - began > PATIENCE_SECONDS:
            grab().save(build / "play-through.png")
            sys.exit(f"{screen.stop} did not appear; {build}/play-through.png shows what did")
        if former and time.monotonic() - clicked > CLICK_AGAIN_SECONDS and former.is_shown():
            former.click(former.node)
            clicked = time.monotonic()
        time.sleep(POLL_SECONDS)


def resident_megabytes(process):
    return int(re.search(r"VmRSS:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


def processor_seconds(process):
    user, system = Path(f"/proc/{process.pid}/stat").read_text().split()[13:15]
    return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")


def play(build, folder):
    screens = [Screen(build, folder, *each) for each in WAY]
    data = folder / "data"
    started = time.monotonic()
    with subprocess.Popen([build / "cloudmarch", "--data-dir", data, "--size", "960x640"]) as client:
        try:
            for former, screen in zip([None, *screens], screens):
                reach(screen, former, client, build)
                print(f"{screen.stop:<20}{time.monotonic() - started:6.2f} s after the start, "
                      f"{processor_seconds(client):5.2f} s of processor time, "
                      f"{resident_megabytes(client):4.0f} MB resident", flush=True)
            client.terminate()
            if client.wait(PATIENCE_SECONDS) != 0:
                sys.exit(f"the client ended with {client.returncode}")
        finally:
            client.kill()
    if not any(ACCOUNT.encode() in file.read_bytes() for file in (data / "sandbox").rglob("*") if file.is_file()):
        sys.exit(f"the sandbox has no account {ACCOUNT}: keys were lost")
    if "[error]" in (log := (data / "client.log").read_text(encoding="utf-8")):
        sys.exit(log)


if __name__ == "__main__":
    # A stop from outside still stops the display.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(f"stopped by signal {number}"))
    with tempfile.TemporaryDirectory() as temporary, virtual_display(Path(temporary)):
        play(Path(sys.argv[1]), Path(temporary))
