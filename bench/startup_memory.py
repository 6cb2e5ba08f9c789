#!/usr/bin/env python3
"""Start-up time and peak memory of the program, each as a ratio to two Qt programs built in the
same build tree with the same flags: the reference window (bench/reference_window.cpp: a label,
a menu bar and one field, the least a window that shows text does) and a bare main window
(bench/bare_window.cpp). The targets are against the reference.

Start-up: from launch until the X server maps the program's main window. Peak memory: the
process's maximum resident set size, read when it has ended. The three programs run on a private
Xvfb, in turn within each round, each closed through its window's close request about a second
after it showed; the medians over the rounds are compared.

Usage: bench/startup_memory.py [build-dir] [--runs N]   (default build dir: $OBRELIX_BUILD_DIR
or build/; use a Release build for meaningful numbers)
"""
import argparse
import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STARTUP_TARGET = 1.15  # against the reference window
MEMORY_TARGET = 1.2
SETTLE_S = 1.0
TIMEOUT_S = 30.0

# Xlib constants
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("xclient", XClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


class Display:
    """Just enough Xlib to see top-level windows being mapped and to ask a window to close."""

    def __init__(self, name):
        x = ctypes.CDLL("libX11.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(XEvent)]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XFree.argtypes = [ctypes.c_void_p]
        self.x = x
        self.dpy = x.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {name}")
        self.root = x.XDefaultRootWindow(self.dpy)
        x.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        x.XFlush(self.dpy)
        self.fd = x.XConnectionNumber(self.dpy)

    def drain(self):
        event = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def window_name(self, window):
        name = ctypes.c_char_p()
        if not self.x.XFetchName(self.dpy, window, ctypes.byref(name)) or not name.value:
            return ""
        text = name.value.decode(errors="replace")
        self.x.XFree(name)
        return text

    def wait_for_map(self, title, deadline):
        """Returns the moment the window titled `title` was mapped, and the window."""
        event = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                    now = time.perf_counter()
                    if self.window_name(event.xmap.window) == title:
                        return now, event.xmap.window
            left = deadline - time.perf_counter()
            if left <= 0:
                raise TimeoutError(f"no window '{title}' within {TIMEOUT_S:.0f} s")
            select.select([self.fd], [], [], left)

    def request_close(self, window):
        event = XEvent()
        message = event.xclient
        message.type = CLIENT_MESSAGE
        message.window = window
        message.message_type = self.x.XInternAtom(self.dpy, b"WM_PROTOCOLS", False)
        message.format = 32
        message.data[0] = self.x.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", False)
        message.data[1] = 0  # CurrentTime
        self.x.XSendEvent(self.dpy, window, False, NO_EVENT_MASK, ctypes.byref(event))
        self.x.XFlush(self.dpy)


def start_xvfb(work):
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write_fd], stderr=open(work / "xvfb.log", "w"))
    os.close(write_fd)
    with os.fdopen(read_fd) as r:
        number = r.readline().strip()
    if not number:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start: " + (work / "xvfb.log").read_text())
    return xvfb, ":" + number


def run_once(display, command, title, env, on_shown=None):
    """Launches `command`, returns (seconds to the mapped window, max RSS in KiB)."""
    display.drain()
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        shown, window = display.wait_for_map(title, start + TIMEOUT_S)
        if on_shown:
            on_shown(window)
        time.sleep(SETTLE_S)
        display.request_close(window)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            pid, _, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                proc.returncode = 0
                return shown - start, usage.ru_maxrss
            time.sleep(0.02)
        raise TimeoutError(f"{command[0]} did not close within 10 s")
    finally:
        if proc.returncode is None:
            proc.kill()
            proc.wait()


def window_size(display_name, window):
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)], check=True,
                         capture_output=True, text=True, env={**os.environ, "DISPLAY": display_name}).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return values["WIDTH"], values["HEIGHT"]


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default=os.environ.get("OBRELIX_BUILD_DIR", root / "build"))
    parser.add_argument("--runs", type=int, default=21)
    args = parser.parse_args()
    build = Path(args.build).resolve()

    built = subprocess.run(["cmake", "--build", str(build), "--target", "obrelix", "bare_window",
                            "reference_window"], capture_output=True, text=True)
    if built.returncode:
        sys.exit(built.stdout + built.stderr)
    build_type = next((line.split("=", 1)[1] for line in (build / "CMakeCache.txt").read_text().splitlines()
                       if line.startswith("CMAKE_BUILD_TYPE:")), "?")
    program = [str(build / "obrelix")]
    baselines = {"reference": ([str(build / "bench" / "reference_window")], "Reference Window"),
                 "bare": ([str(build / "bench" / "bare_window")], "Bare Window")}

    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        xvfb, display_name = start_xvfb(work)
        try:
            display = Display(display_name)

            def env(run):
                # A fresh settings folder each run, so every start reads and writes the same.
                config = work / f"config-{run}"
                runtime = work / "runtime"
                config.mkdir()
                runtime.mkdir(mode=0o700, exist_ok=True)
                e = {k: v for k, v in os.environ.items() if k != "WAYLAND_DISPLAY"}
                e.update(DISPLAY=display_name, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=str(config),
                         XDG_RUNTIME_DIR=str(runtime))
                return e

            # Warm-up, untimed: fills the file cache and gives the baselines the program's window size.
            size = []
            run_once(display, program, "Obrelix Studio", env("warm-program"),
                     on_shown=lambda window: size.extend(window_size(display_name, window)))
            for name, (command, title) in baselines.items():
                command.extend(size)
                run_once(display, command, title, env(f"warm-{name}"))
            results = {"program": [], **{name: [] for name in baselines}}
            for i in range(args.runs):
                results["program"].append(run_once(display, program, "Obrelix Studio", env(f"p{i}")))
                for name, (command, title) in baselines.items():
                    results[name].append(run_once(display, command, title, env(f"{name}{i}")))
        finally:
            xvfb.terminate()
            xvfb.wait()

    def median(name, index):
        return statistics.median(r[index] for r in results[name])

    rows = [("start-up to shown window", 0, 1000, "ms", STARTUP_TARGET),
            ("peak memory (max RSS)", 1, 1 / 1024, "MiB", MEMORY_TARGET)]
    print(f"{build} ({build_type}), median of {args.runs} runs each on Xvfb, window {size[0]}x{size[1]}")
    print(f"{'':26}{'obrelix':>12}{'reference':>12}{'ratio':>8}{'target':>8}{'':8}{'bare':>10}{'ratio':>8}")
    for label, index, scale, unit, target in rows:
        ours, reference, bare = (scale * median(name, index) for name in ("program", "reference", "bare"))
        ratio = ours / reference
        verdict = "ok" if ratio <= target else "MISSED"
        print(f"{label:26}{ours:>8.1f} {unit:<3}{reference:>8.1f} {unit:<3}{ratio:>7.2f}x{target:>7.2f}x"
              f"  {verdict:<6}{bare:>6.1f} {unit:<3}{ours / bare:>7.2f}x")


if __name__ == "__main__":
    sys.exit(main())
