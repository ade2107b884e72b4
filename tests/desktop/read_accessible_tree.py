#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's accessible tree as a screen reader does.

Opens each window by the keyboard (xdotool, on $DISPLAY) and prints, a line
each, the roles, names, states and key bindings it finds, and the events the
program sends meanwhile. Every wait has a time limit; the caller limits the
whole run as well.

Lines:
  window ROLE "NAME"                  a top-level window of the program
  node PATH ROLE "NAME" [k=v ...]     an object inside the last window
  event TYPE ROLE "NAME" [DETAIL]     an event the program sent
  step NAME                           what the script does next
  missing WHAT                        what it waited for in vain
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = "Wavelon"
EVENTS = [
    "object:state-changed:focused",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-caret-moved",
    "object:announcement",
    "window:activate",
    "window:create",
    "object:state-changed:showing",
    "focus:",
]


# The event lines printed so far, for the waits that look for one.
heard = []


def say(line):
    print(line, flush=True)


def quoted(text):
    return '"' + (text or "").replace("\n", " ").replace('"', "'") + '"'


def role_of(node):
    try:
        return node.getRoleName()
    except Exception:  # gone already
        return "?"


def name_of(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def pump(seconds):
    """Lets the main loop deliver what arrived, for `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for_event(pattern, what, since):
    """Waits for an event line matching `pattern` among those after `since`."""
    expression = re.compile(pattern)
    return wait_for(lambda: any(expression.search(line) for line in heard[since:]), what)


def nodes(node, depth=6):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child
            if depth > 0:
                yield from nodes(child, depth - 1)


def focused_in(window):
    """The object inside `window` that has the keyboard, if any."""
    for node in nodes(window):
        try:
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node
        except Exception:  # gone already
            pass
    return None


def caret_in(window):
    for node in nodes(window):
        try:
            if role_of(node) == "text":
                return node.queryText().caretOffset
        except NotImplementedError:
            pass
    return 0


def wait_for(condition, what, limit=8.0):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        pump(0.1)
    say("missing " + what)
    return None


def on_event(event):
    source = event.source
    detail = ""
    if event.type == "object:property-change:accessible-description":
        detail = " " + quoted(source.description)
    elif event.type == "object:announcement":
        detail = " " + quoted(str(event.any_data))
    elif event.type.startswith("object:state-changed"):
        detail = " %d" % event.detail1
    elif event.type == "object:text-caret-moved":
        detail = " %d" % event.detail1
    line = "event %s %s %s%s" % (event.type, role_of(source), quoted(name_of(source)), detail)
    heard.append(line)
    say(line)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and name_of(app) == PROGRAM:
            return app
    return None


def windows():
    app = application()
    if app is None:
        return []
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def window_named(name):
    for window in windows():
        if window is not None and name_of(window).startswith(name) and showing(window):
            return window
    return None


def attributes(node):
    marks = []
    states = node.getState()
    for state, mark in ((pyatspi.STATE_FOCUSABLE, "focusable"),
                        (pyatspi.STATE_FOCUSED, "focused"),
                        (pyatspi.STATE_EDITABLE, "editable"),
                        (pyatspi.STATE_READ_ONLY, "read-only")):
        if states.contains(state):
            marks.append(mark)
    description = node.description
    if description:
        marks.append("description=" + quoted(description))
    try:
        action = node.queryAction()
        keys = [action.getKeyBinding(i) for i in range(action.nActions)]
        keys = [k for k in keys if k]
        if keys:
            marks.append("keys=" + quoted(";".join(keys)))
    except NotImplementedError:
        pass
    try:
        text = node.queryText()
        marks.append("caret=%d" % text.caretOffset)
        marks.append("text=" + quoted(text.getText(0, min(text.characterCount, 60))))
    except NotImplementedError:
        pass
    return marks


def print_tree(window, depth=6):
    marks = " ".join(attributes(window))
    say(("window %s %s %s" % (role_of(window), quoted(name_of(window)), marks)).rstrip())

    def visit(node, path, level):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is None:
                continue
            child_path = "%s/%d" % (path, index)
            say("node %s %s %s %s" % (child_path, role_of(child), quoted(name_of(child)),
                                      " ".join(attributes(child))))
            if level < depth:
                visit(child, child_path, level + 1)

    visit(window, "", 1)


def press(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), timeout=10, check=False)


def activate(window):
    """Gives the window the keyboard, as the window manager would on a click."""
    subprocess.run(["xdotool", "search", "--name", "^" + name_of(window) + "$",
                    "windowactivate", "--sync"], timeout=10, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def step(name):
    """Marks what comes next; gives where its events begin."""
    say("step " + name)
    return len(heard)


def read_window(title, keys, close=("Escape",)):
    """Opens a window by `keys` from the main window, reads it, and closes it."""
    step("open " + title)
    press(*keys)
    window = wait_for(lambda: window_named(title), "window " + title)
    if window is not None:
        # Opened by the keyboard, it is read once it has given the keyboard on.
        wait_for(lambda: focused_in(window), "the keyboard in " + title)
        print_tree(window)
        press(*close)
        wait_for(lambda: window_named(title) is None, "close " + title)


def main():
    app = wait_for(application, "application", limit=15.0)
    if app is None:
        return 1
    for event in EVENTS:
        pyatspi.Registry.registerEventListener(on_event, event)
    main_window = wait_for(lambda: window_named("Wavelon: "), "main window")
    if main_window is None:
        return 1
    activate(main_window)
    step("main window")
    print_tree(main_window)
    legend = wait_for(lambda: window_named("Legend"), "legend")
    if legend is not None:
        print_tree(legend)

    since = step("interpret")
    press("i")
    interpretation = wait_for(lambda: window_named("Interpretation"), "interpretation window")
    wait_for_event(r"^event object:property-change:accessible-description chart ",
                   "the chart to tell of the interpretation", since)
    if interpretation is not None:
        print_tree(interpretation)
    since = step("next day")
    press("Right")
    wait_for_event(r"^event object:property-change:accessible-name chart ",
                   "the chart to name the next day", since)
    if interpretation is not None:
        print_tree(interpretation)
    since = step("switch to interpretation")
    press("F6")
    wait_for_event(r"^event focus: text ", "the interpretation's text to take the keyboard",
                   since)
    step("line down")
    press("Down")
    if interpretation is not None:
        wait_for(lambda: caret_in(interpretation) > 0, "the caret to move a line down")
        print_tree(interpretation)
    since = step("switch to chart")
    press("F6")
    wait_for_event(r"^event focus: chart ", "the chart to take the keyboard", since)
    press("Escape")

    read_window("Wavelon: Critical days", ["shift+F10", "c"])
    read_window("Wavelon: Compare", ["shift+F10", "o"])
    read_window("Wavelon: Export", ["shift+F10", "e"])
    read_window("Wavelon Help", ["F1"])
    step("done")
    return 0


if __name__ == "__main__":
    sys.exit(main())
