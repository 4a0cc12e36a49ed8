#!/usr/bin/python3
# Walks the program's windows as a screen reader sees them, over AT-SPI:
# the main window, then each dialog and tool window opened with the keys.
# Every control, swatch and list row on show has a name; the swatches, the
# blend rows, the picture view and the result values read as they should.
# Run by accessibility_e2e.sh, on the bus and display it made.
#   atspi_walk.py APP_NAME
import re
import subprocess
import sys
import time

import pyatspi

# Roles whose objects a person acts on or reads, and which must have a name.
NAMED = {
    "push button", "toggle button", "check box", "radio button", "combo box", "text",
    "entry", "list", "list item", "table", "tree", "tree table", "menu item", "page tab",
    "image", "slider", "spin button", "tool bar",
}
# Lists and tables are looked at in their first lines only: every line of a
# range of 489 threads is a long walk over the bus and says nothing more.
LINES_LOOKED_AT = 30

failures = []


def fail(message):
    failures.append(message)
    print("atspi walk: FAIL: " + message, file=sys.stderr)


def wait(what, test, tries=150):
    for _ in range(tries):
        found = test()
        if found:
            return found
        time.sleep(0.2)
    sys.exit("atspi walk: FAIL: no " + what)


def application(name):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and (app.name or "").lower() == name.lower():
                return app
        return None
    return wait("application \"%s\" on the accessibility bus" % name, find)


def window(app, title_pattern):
    pattern = re.compile(title_pattern)

    def find():
        for child in app:
            if child is not None and pattern.fullmatch(child.name or ""):
                return child
        return None
    return wait("window matching \"%s\"" % title_pattern, find, 50)


def walk(node, path=""):
    """Every object under node, as (role, name, description, showing, path)."""
    found = []
    role = node.getRoleName()
    states = node.getState()
    here = "%s/%s '%s'" % (path, role, node.name)
    found.append((role, node.name or "", node.description or "",
                  states.contains(pyatspi.STATE_SHOWING), here))
    count = node.childCount
    if role in ("list", "table", "tree", "tree table"):
        count = min(count, LINES_LOOKED_AT)
    for i in range(count):
        child = node.getChildAtIndex(i)
        if child is not None:
            found.extend(walk(child, here))
    return found


def check(what, nodes, expected):
    """Named controls, and the (role, pattern) pairs that some object matches."""
    for role, name, _, showing, path in nodes:
        # A closed menu is not on show but is read as soon as it opens.
        if role in NAMED and (showing or role == "menu item") and not name.strip():
            fail("%s: a %s has no name: %s" % (what, role, path))
    for role, pattern in expected:
        if not any(r == role and re.fullmatch(pattern, n) for r, n, _, _, _ in nodes):
            fail("%s: no %s named like \"%s\"" % (what, role, pattern))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(names), check=True)


def focus(title):
    found = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(title)],
                           capture_output=True, text=True).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=False)


app = application(sys.argv[1])
main_title = "Huefinder - Search for Alternative Thread Colour"
main = window(app, re.escape(main_title))
colour = r"red \d+ green \d+ blue \d+"
check("the main window", walk(main), [
    ("combo box", r"DMC.+"),
    ("list item", r"DMC \S+ .+, " + colour),
    ("text", "Search for a thread"),
    ("push button", "Swap Entry Method"),
    ("image", "Entered colour, " + colour),
    ("image", r"DMC \S+ .+, " + colour),
    ("label", r"Number: \S+"),
    ("label", r"Error RMS: \d+"),
    ("label", r"Entered Colour: R:\d+ G:\d+ B:\d+"),
    ("list", r"Closest Blended Colours.*"),
    ("list item", r"Blend of \S+ and \S+, error \d+"),
    ("image", r"Blend of \S+ and \S+, " + colour),
    ("push button", "Previous pair"),
    ("push button", "Next pair"),
    ("label", r"Pairs making this colour: \d+"),
    ("tool bar", "Picture tools"),
    ("check box", "Pick Colour"),
    ("check box", "Pan Image"),
    ("push button", "Zoom In"),
    ("push button", "Zoom Out"),
    ("push button", "Paste Image"),
    ("image", r"Picture, zoom 100%"),
    ("menu item", "Pick Colour"),
    ("menu item", "Zoom In"),
])
print("atspi walk: the main window")

# Zoom in with the keys: the picture view says so.
focus(main_title)
keys("ctrl+plus")
wait("zoom of 200% in the picture's name",
     lambda: any(r == "image" and n == "Picture, zoom 200%" for r, n, _, _, _ in walk(main)), 25)

# The dialogs and tool windows, each opened with the keys and closed with Esc.
windows = [
    (("alt+e", "l"), r"Thread Colours - .+", [
        ("text", "Show only the threads"),
        ("tree", r"Threads of .+ and their colours"),
        ("table cell", r"Listed colour " + colour + "; none of yours"),
        ("text", "Colour of the chosen thread"),
        ("push button", "OK"),
        ("push button", "Import…"),
    ]),
    (("alt+e", "t"), r"My Threads - .+", [
        ("text", "Show only the threads"),
        ("tree", r"Threads of .+"),
        ("table cell", r"I own \S+ .+"),
        ("push button", "Check All"),
    ]),
    (("alt+e", "e"), "Equivalents", [
        ("tree", "Nearest thread of every range"),
        ("push button", "Copy"),
        ("push button", "Close"),
    ]),
    (("F1",), "Huefinder Help", [
        ("push button", "Back"),
        ("push button", "Contents"),
    ]),
    (("alt+h", "a"), r"Huefinder - 17 June 2020", [
        ("image", r"A Jacob sheep.*"),
    ]),
]
for keys_to_open, title, expected in windows:
    focus(main_title)
    keys(*keys_to_open)
    opened = window(app, title)
    time.sleep(0.5)
    check("\"%s\"" % opened.name, walk(opened), expected)
    print("atspi walk: \"%s\"" % opened.name)
    focus(opened.name)
    keys("Escape")
    wait("closing of \"%s\"" % opened.name,
         lambda: not any(c is not None and c.name == opened.name and
                         c.getState().contains(pyatspi.STATE_SHOWING) for c in app), 50)

if failures:
    sys.exit("atspi walk: %d failures" % len(failures))
print("atspi walk: PASS")
