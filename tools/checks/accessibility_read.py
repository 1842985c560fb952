#!/usr/bin/env python3
"""Reads a real run of vantrel through the AT-SPI accessibility tree: the first task's
prompt and texts, then, after forty empty answers given with the keyboard, the result
line and the score. Exits non-zero with a message at the first thing that is missing."""

import subprocess
import sys
import time

import pyatspi

TIMEOUT = 15.0


def fail(message):
    print(f"accessibility: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(f"no {what} within {TIMEOUT:.0f} s")


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def main_frame():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "vantrel":
            for frame in app:
                if frame is not None and frame.getRoleName() == "frame":
                    return frame
    return None


def named(role, name_start=""):
    frame = main_frame()
    if frame is None:
        return []
    return [n for n in walk(frame) if n.getRoleName() == role and n.name.startswith(name_start)]


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=10)


def main():
    start = wait_for('push button "Начать тест"', lambda: named("push button", "Начать тест"))[0]
    extents = start.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2), "click", "1")

    wait_for("frame of task 1", lambda: (main_frame() or start).name.startswith("IQ: Задание 1 из 40"))
    labels = [n.name for n in named("label")]
    if len(labels) != 3 or not labels[0] or labels[1:] != ["Индикатор прошедшего времени...", "СМ. РИСУНОК  --->"]:
        fail(f"task 1 reads {labels}")
    print(f"accessibility: task 1 prompt: {labels[0]}")
    choices = [n.name for n in named("radio button")]
    if choices != ["1", "2", "3", "4", "5", "6"]:
        fail(f"task 1 offers {choices}")

    window = subprocess.run(["xdotool", "search", "--name", "^IQ: "], capture_output=True, text=True,
                            timeout=10).stdout.split()
    if not window:
        fail("no window of the test on the display")
    xdotool("windowfocus", "--sync", window[0])
    for task in range(1, 41):
        # Tab reaches OK, the first tab stop; Enter on it submits the empty answer.
        xdotool("key", "Tab", "Return")
        if task < 40:
            wait_for(f"task {task + 1}", lambda: main_frame().name.startswith(f"IQ: Задание {task + 1} из"))

    result = wait_for("result screen", lambda: [n.name for n in named("label")] if main_frame().name == "Vantrel"
                      and named("label", "Ваш уровень") else None)
    if result != ["Ваш уровень интеллекта сотавил", "72"]:
        fail(f"the result screen reads {result}")
    print(f"accessibility: result: {result[0]} {result[1]}")


if __name__ == "__main__":
    main()
