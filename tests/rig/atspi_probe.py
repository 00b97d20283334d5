#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Quenlo developers
#
# SPDX-License-Identifier: MIT

"""Reads and works a running program through the AT-SPI bus, as a screen reader does.

    atspi_probe.py PID tree          every accessible object of the program, one JSON
                                     object a line: depth, name, description, role,
                                     states, actions and, where it has one, its text;
                                     its index in its parent, its parent's role and
                                     how many children it has; a role as
                                     pyatspi's constant for it (ROLE_PUSH_BUTTON)
    atspi_probe.py PID press NAME    runs the press action of the one object named NAME
    atspi_probe.py listen            stays on the bus with event listeners, as a screen
                                     reader does, until stopped; says "listening" first
    atspi_probe.py PID present       "yes" if the program is on the bus now, else "no"
    atspi_probe.py PID lines         every multi-line text object, one JSON object a line:
                                     its text, its extents and its lines as a reader
                                     (Orca's flat review) walks them
                                     (text at each line start), each line with its
                                     offsets, string, range extents and the extents
                                     of each of its characters, all on the screen

Exits with 1 and a reason on standard error when the program or the object is not there.
"""
import json
import sys
import time

import pyatspi

REGISTRATION_SECONDS = 20  # a program joins the bus soon after its window appears
KEY_SECONDS = 0.05  # how long the listener takes over a key


def application(pid, seconds=REGISTRATION_SECONDS):
    deadline = time.monotonic() + seconds
    while True:
        for candidate in pyatspi.Registry.getDesktop(0):
            try:
                if candidate is not None and candidate.get_process_id() == pid:
                    return candidate
            except Exception:  # an application leaving the bus meanwhile
                pass
        if time.monotonic() >= deadline:
            return None
        time.sleep(0.1)


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def text(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def role(accessible):
    # By its number, which AT-SPI keeps: the names it shows for roles change
    # between releases (a push button is "button" from at-spi2-core 2.56).
    return str(pyatspi.Role(accessible.getRole()))


def walk(accessible, depth=0):
    yield depth, accessible
    for child in accessible:
        if child is not None:
            yield from walk(child, depth + 1)


def tree(app):
    for depth, accessible in walk(app):
        states = sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates())
        parent = accessible.parent
        print(json.dumps({"depth": depth, "name": accessible.name,
                          "description": accessible.description,
                          "role": role(accessible), "states": states,
                          "actions": actions(accessible), "text": text(accessible),
                          "index": accessible.getIndexInParent(),
                          "parent_role": role(parent) if parent is not None else "",
                          "children": accessible.childCount}))


def press(app, name):
    found = [a for _, a in walk(app) if a.name == name and "Press" in actions(a)]
    if len(found) != 1:
        sys.exit(f"{len(found)} objects named {name!r} with a press action")
    action = found[0].queryAction()
    if not action.doAction(actions(found[0]).index("Press")):
        sys.exit(f"the press action of {name!r} failed")


def rect(extents):
    return list(extents)  # x, y, width, height


def lines(app):
    for _, accessible in walk(app):
        if not accessible.getState().contains(pyatspi.STATE_MULTI_LINE):
            continue
        try:
            text = accessible.queryText()
        except NotImplementedError:
            continue
        found, offset = [], 0
        while offset < text.characterCount:
            string, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
            found.append({"start": start, "end": end, "string": string,
                          "range": rect(text.getRangeExtents(start, end, pyatspi.DESKTOP_COORDS)),
                          "chars": [rect(text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS))
                                    for i in range(start, end)]})
            offset = max(end, offset + 1)
        print(json.dumps({"name": accessible.name, "text": text.getText(0, -1),
                          "extents": rect(accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)),
                          "lines": found}))


def listen():
    pyatspi.Registry.registerEventListener(lambda event: None, "focus:", "window:activate",
                                           "object:state-changed", "object:text-changed")

    # A reader looks at every key before the program gets it, as Orca does for
    # its own commands; taking a moment over each, it lets the next key come in
    # meanwhile.
    def key(event):
        time.sleep(KEY_SECONDS)
        return False  # not the reader's: the program gets the key

    pyatspi.Registry.registerKeystrokeListener(
        key, mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        synchronous=True, preemptive=True)
    print("listening", flush=True)
    pyatspi.Registry.start()


def main():
    if sys.argv[1:] == ["listen"]:
        listen()
        return
    pid, command = int(sys.argv[1]), sys.argv[2]
    if command == "present":
        print("yes" if application(pid, 0) else "no")
        return
    app = application(pid)
    if app is None:
        sys.exit(f"no accessible application with process id {pid}")
    if command == "tree":
        tree(app)
    elif command == "lines":
        lines(app)
    elif command == "press" and len(sys.argv) == 4:
        press(app, sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
