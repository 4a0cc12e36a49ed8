#!/usr/bin/env python3
"""The real program's start in English and in German, under an X server of
its own (Xvfb): from the start of the process to the mapping of its window,
which comes after the translations are loaded and the window is made. The
languages take turns, so that a slower stretch of the machine falls on both.

Usage: bench/start_language.py PATH/TO/huefinder [RUNS]   (default: 20 each)
Prints each language's median and mean in milliseconds, and German's extra.
Needs the Debian packages xvfb and python3-xlib.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

LANGUAGES = [("English", "en_US.UTF-8"), ("German", "de_DE.UTF-8")]
TIMEOUT = 30.0  # seconds for one start


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
        pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("start_language: Xvfb did not start")
    return server, ":" + number


def is_program_window(window):
    try:
        wm_class = window.get_wm_class()
    except Exception:  # the window went before it was asked
        return False
    return wm_class is not None and "Huefinder" in wm_class


def one_start(exe, screen, locale, home):
    env = dict(os.environ, DISPLAY=screen.get_display_name(), LANG=locale, LANGUAGE="",
               LC_ALL="", LC_MESSAGES="", XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), QT_QPA_PLATFORM="xcb")
    began = time.perf_counter()
    program = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        while time.perf_counter() - began < TIMEOUT:
            if screen.pending_events() == 0:
                if program.poll() is not None:
                    sys.exit("start_language: the program ended before its window showed")
                time.sleep(0.0005)
                continue
            event = screen.next_event()
            if event.type == X.MapNotify and is_program_window(event.window):
                wall = (time.perf_counter() - began) * 1000.0
                program.terminate()
                _, _, usage = os.wait4(program.pid, 0)
                program.returncode = 0
                return wall, (usage.ru_utime + usage.ru_stime) * 1000.0
        sys.exit("start_language: no window within %d s" % TIMEOUT)
    finally:
        if program.returncode is None:
            program.kill()
            program.wait()


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    exe = os.path.realpath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) == 3 else 20
    server, name = start_xvfb()
    try:
        screen = display.Display(name)
        screen.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        screen.sync()
        times = {language: [] for language, _ in LANGUAGES}
        with tempfile.TemporaryDirectory() as home:
            one_start(exe, screen, LANGUAGES[0][1], home)  # the files into the page cache
            for _ in range(runs):
                for language, locale in LANGUAGES:
                    times[language].append(one_start(exe, screen, locale, home))
        for language, _ in LANGUAGES:
            wall = [w for w, _ in times[language]]
            cpu = [c for _, c in times[language]]
            print("%-8s to the window: median %6.1f ms, mean %6.1f ms; processor time: "
                  "median %6.1f ms, mean %6.1f ms  (%d runs)"
                  % (language, statistics.median(wall), statistics.mean(wall),
                     statistics.median(cpu), statistics.mean(cpu), len(wall)))
        english, german = (times[language] for language, _ in LANGUAGES)
        for what, index in (("to the window", 0), ("processor time", 1)):
            e = [t[index] for t in english]
            g = [t[index] for t in german]
            print("German's extra, %s: median %+.1f ms, mean %+.1f ms"
                  % (what, statistics.median(g) - statistics.median(e),
                     statistics.mean(g) - statistics.mean(e)))
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
