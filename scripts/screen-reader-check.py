#!/usr/bin/python3
"""What a screen reader finds in every window of the program: no control without a name.

Opens every window a teacher reaches from the main window, each from the keyboard (its shortcut
or its menu's Alt letters), reads it through AT-SPI as a screen reader does, and counts the
controls that take the focus but have neither a name nor a label naming them. Alerts must be
read as alerts, with their message. Prints each window's count and fails unless all are 0.

Run inside scripts/desktop-session.sh:
    scripts/desktop-session.sh /usr/bin/python3 scripts/screen-reader-check.py PROGRAM
"""

import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_driver import (Program, key, key_binding, nameless_controls, press, pyatspi, screenshot, type_text,  # noqa: E402
                            wait_for, walk)

MAIN = "Quorvane V6"


def choose(p, *path):
    """Chooses a menu item from the keyboard: Alt and the menu's letter, then each item's letter."""
    main = p.wait_main()
    bar = wait_for("the menu bar", lambda: next(o for o in walk(main) if o.getRole() == pyatspi.ROLE_MENU_BAR))
    item = next(bar.getChildAtIndex(i) for i in range(bar.childCount) if bar.getChildAtIndex(i).name == path[0])
    press(item)
    for name in path[1:]:
        def shown_item():
            for i in range(item.childCount):
                popup = item.getChildAtIndex(i)
                for j in range(popup.childCount):
                    entry = popup.getChildAtIndex(j)
                    if entry.name == name and entry.getState().contains(pyatspi.STATE_SHOWING):
                        return entry
            return None
        item = wait_for("menu item %r" % name, shown_item)
        # In an open menu the letter alone chooses (Alt would close the menu).
        binding = key_binding(item)
        if binding is None:
            raise LookupError("menu item %r has no Alt letter" % name)
        key(binding.split("+")[-1])


def check(p, results, what, window=None):
    print("reading: " + what, file=sys.stderr)
    window = window or p.wait_window()
    found = nameless_controls(window)
    results.append((what, window.name, found))
    return window


def close(p, window):
    """Escape, then the window manager's close key for a window that keeps Escape for itself."""
    key("Escape")
    try:
        p.wait_main(5)
    except TimeoutError:
        key("alt+F4")
        p.wait_main(15)


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="screen-reader-")
    word_list = os.path.join(folder, "list.txt")
    with open(word_list, "w", encoding="utf-8") as f:
        f.write("tea\tHot drink\ncat\tA pet\n")
    p = Program(program)
    results = []
    try:
        main_window = p.wait_main()
        for word in ("PLANET", "ORBIT", "COMET", "MOON", "STAR", "ROCKET"):
            type_text(word)
            key("Return")
        check(p, results, "Main window", main_window)

        # (what, how it opens)
        windows = [
            ("Preferences", lambda: key("ctrl+comma")),
            ("Manual placement", lambda: key("ctrl+m")),
            ("Auto-Create", lambda: key("ctrl+u")),
            ("Edit word list", lambda: key("ctrl+e")),
            ("Clue entry", lambda: key("ctrl+shift+e")),
            ("Puzzle size", lambda: key("ctrl+shift+g")),
            ("Copy crossword", lambda: key("ctrl+shift+c")),
            ("Crossword print options", lambda: key("ctrl+p")),
            ("About", lambda: choose(p, "Help", "About Quorvane")),
            ("Web page options", lambda: choose(p, "File", "Export As HTML", "Static Web Page...")),
            ("Save changes prompt", lambda: key("ctrl+n")),
        ]
        for what, open_it in windows:
            open_it()
            close(p, check(p, results, what))

        # Each extra puzzle kind from its shortcut: the kind chooser, Continue, the choice of
        # words (Use Current), then the kind's own options window.
        for shortcut in ["ctrl+%d" % d for d in range(1, 10)] + ["ctrl+shift+1", "ctrl+shift+2", "ctrl+shift+7"]:
            key(shortcut)
            chooser = check(p, results, "Kind chooser " + shortcut)
            key("Return")  # Continue
            source = wait_for("the choice of words", lambda: (lambda w: w if w is not None and w.name != chooser.name
                                                              and MAIN not in w.name else None)(p.active_window()))
            check(p, results, "Word source " + shortcut, source)
            p.press_button(source, "Use Current")
            options = wait_for("the options window", lambda: (lambda w: w if w is not None and w.name not in (
                chooser.name, source.name) and MAIN not in w.name else None)(p.active_window()))
            close(p, check(p, results, "Options " + shortcut, options))

        # The dictionary search, from Auto-Create's Dictionary button.
        key("ctrl+u")
        auto = p.wait_window()
        p.press_button(auto, "Dictionary")
        window = check(p, results, "Dictionary search")
        close(p, window)

        # The delete prompt, from Delete in the word list.
        key("alt+w", "Tab", "Tab", "Down", "Delete")
        window = check(p, results, "Delete prompt")
        close(p, window)

        # A word/clue list's import preview, through the save prompt and the open dialog.
        key("ctrl+i")
        prompt = p.wait_window()
        p.press_button(prompt, "Don't Save")
        window = check(p, results, "Open file dialog")
        key("ctrl+a")
        type_text(word_list)
        key("Return")
        window = wait_for("the import preview", lambda: (lambda w: w if w is not None and w.name not in (
            window.name, MAIN) and not w.name.startswith(MAIN) else None)(p.active_window()))
        check(p, results, "Import preview", window)
        close(p, window)

        # An alert: a word with a space is refused, and the refusal is read as an alert.
        key("alt+w")
        type_text("TWO WORDS")
        key("Return")
        alert = p.wait_window()
        check(p, results, "Alert", alert)
        role = alert.getRole()
        message = " ".join(o.name for o in walk(alert) if o.getRole() == pyatspi.ROLE_LABEL)
        if role != pyatspi.ROLE_ALERT or not (alert.name.strip() or message.strip()):
            results.append(("Alert read as an alert with its message", alert.getRoleName(), [message or "(none)"]))
        key("Return")
        p.wait_main()
    except Exception:
        screenshot(os.path.join(folder, "failed.png"))
        raise
    finally:
        p.close()

    total = 0
    for what, title, found in results:
        total += len(found)
        print("%-32s %-40r %d controls without a name%s" % (what, title, len(found),
                                                              "" if not found else ": " + "; ".join(found)))
    print("screen reader: %d windows read, %d focusable controls without a name" % (len(results), total))
    sys.exit(0 if total == 0 else 1)


if __name__ == "__main__":
    main()
