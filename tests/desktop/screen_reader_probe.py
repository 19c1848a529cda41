# SPDX-License-Identifier: MIT
# Walks the accessibility tree of the running viewer over the at-spi bus, as a screen reader reads
# it, and fails unless the picture, the listing and every button, field and slider are named and
# the picture's description reads the strips. Run by screen_reader_test.sh.
import sys
import time

import pyatspi


def find_app():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "quarnel" and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit("the viewer never appeared on the accessibility bus")


def walk(node, found):
    try:
        role, name, description, count = node.getRoleName(), node.name, node.description, node.childCount
        showing = node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return
    if showing:
        found.append((role, name, description))
    for i in range(count):
        walk(node.getChildAtIndex(i), found)


def main():
    want = sys.argv[1:]  # names that must be there
    app = find_app()
    for _ in range(50):
        found = []
        walk(app, found)
        pictures = [f for f in found if f[0] == "image" and f[1] == "Tool path"]
        if pictures and pictures[0][2].startswith("viewing completed\nDimensions:"):
            break
        time.sleep(0.2)
    failures = []
    if not pictures:
        failures.append("no image named 'Tool path'")
    elif not pictures[0][2].startswith("viewing completed\nDimensions:100x60"):
        failures.append("the picture's description does not read the strips: %r" % pictures[0][2])
    for role, name, _ in found:
        if role in ("push button", "slider", "spin button", "text", "check box") and len(name.strip()) < 3:
            failures.append("a %s without a name: %r" % (role, name))
    names = {name for _, name, _ in found}
    failures += ["nothing named %r" % name for name in want if name not in names]
    for line in failures:
        print("FAIL:", line)
    print("%d nodes read, %d faults" % (len(found), len(failures)))
    sys.exit(1 if failures else 0)


main()
