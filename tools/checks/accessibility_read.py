#!/usr/bin/env python3
"""Reads a real run of vantrel through the AT-SPI accessibility tree: the first task's
prompt and texts, then, after forty empty answers given with the keyboard, the result
line and the score. Exits non-zero with a message at the first thing that is missing."""

import subprocess
import sys
import time

import pyatspi

# Bounds that fit a slow, loaded machine with two cores.
TIMEOUT = 30.0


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


def wait_until(condition, bound):
    deadline = time.monotonic() + bound
    while time.monotonic() < deadline:
        try:
            if condition():
                return True
        except Exception:  # the tree changes while it is read
            pass
        time.sleep(0.1)
    return False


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


def showing(node):
    state = node.getState()
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return state.contains(pyatspi.STATE_SHOWING) and extents.width > 0 and extents.height > 0


def started():
    frame = main_frame()
    return frame is not None and frame.name.startswith("IQ: Задание 1 из 40")


def task1_labels():
    found = [n.name for n in named("label")]
    rest = ["Индикатор прошедшего времени...", "СМ. РИСУНОК  --->"]
    return found if len(found) == 3 and found[0] and found[1:] == rest else None


def main():
    # The start screen's one button is its picture, named by the picture's text alternative
    # (or by the menu's "Начать тест" where the picture has none).
    start = wait_for("start picture showing", lambda: [n for n in named("push button") if showing(n)])[0]
    extents = start.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    # A click that reaches the window before it takes input is lost: it is given again
    # until the test has started.
    deadline = time.monotonic() + TIMEOUT
    while not started():
        if time.monotonic() > deadline:
            fail(f"no frame of task 1 within {TIMEOUT:.0f} s of clicking the start picture")
        xdotool("mousemove", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2), "click", "1")
        wait_until(started, 3.0)

    labels = wait_for("task 1's prompt, the time bar's caption and the picture's pointer", task1_labels)
    print(f"accessibility: task 1 prompt: {labels[0]}")
    wait_for("task 1's choices 1 to 6", lambda: [n.name for n in named("radio button")] == ["1", "2", "3", "4", "5", "6"])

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

    expected = ["Ваш уровень интеллекта сотавил", "72"]
    wait_for(f"result screen reading {expected}",
             lambda: main_frame().name == "Vantrel" and [n.name for n in named("label")] == expected)
    print(f"accessibility: result: {expected[0]} {expected[1]}")


if __name__ == "__main__":
    main()
