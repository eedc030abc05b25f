"""Prints the fields of a window that a screen reader would find without a name.

Usage: unnamed_fields.py APPLICATION WINDOW
Reads the accessibility tree of the running APPLICATION over AT-SPI, finds its window
named WINDOW and walks what is showing in it. Prints one line per field (a control
that takes a value or an action) whose name is empty, then a count line; exits 1 when
there is any or no field shows at all, 2 when the application or the window is not found.
"""
import sys

import pyatspi

FIELDS = {
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT,
}


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, path):
    """Yields (field, unnamed) for each showing field: its path, and whether it has no name."""
    for child in node:
        if child is None or not showing(child):
            continue
        where = f"{path}/{child.getRoleName()}"
        if child.getRole() in FIELDS:
            yield f"{where} name={child.name!r} value={value_of(child)!r}", not child.name.strip()
        # A combo box's own list of entries is no field of the window.
        if child.getRole() != pyatspi.ROLE_COMBO_BOX:
            yield from walk(child, where)


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        pass
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def main(application, window):
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [app for app in desktop if app is not None and app.name == application]
    windows = [w for app in apps for w in app if w is not None and w.name == window]
    if not windows:
        print(f"no window {window!r} of {application!r}: {[app.name for app in desktop if app]}")
        return 2
    fields = list(walk(windows[0], window))
    unnamed = [field for field, no_name in fields if no_name]
    for field in unnamed:
        print(field)
    print(f"{len(fields)} fields, {len(unnamed)} unnamed")
    # A tree with no field in it is not a window that was read.
    return 1 if unnamed or not fields else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
