"""Drives the real program from the keyboard and reads it as a screen reader does.

Used inside scripts/desktop-session.sh: keys go to the program through xdotool (the X server's
own keyboard, never the mouse), and what the program shows is read through AT-SPI.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

SKIPPED = 77

# The roles of the controls a teacher works with; labels, panes and fillers only hold them.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_LINK, pyatspi.ROLE_ICON,
}


def skip(reason):
    print("skipped: " + reason, file=sys.stderr)
    sys.exit(1 if os.environ.get("CI") == "true" else SKIPPED)


def screenshot(path):
    """A picture of the whole screen, where ImageMagick is installed (to see what went wrong)."""
    if subprocess.run(["sh", "-c", "command -v import"], capture_output=True).returncode == 0:
        subprocess.run(["import", "-window", "root", path], check=False)
        print("screen: " + path, file=sys.stderr)


def key(*keys):
    """Presses keys as a person does, one after another ("ctrl+s", "Return", "alt+o")."""
    subprocess.run(["xdotool", "key", "--delay", "80", *keys], check=True)
    time.sleep(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(0.2)


def wait_for(what, test, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = test()
        except Exception:  # an object going away while it is read
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise TimeoutError("waited %ds for %s" % (timeout, what))


def showing(obj):
    try:
        state = obj.getState()
        return state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)
    except Exception:
        return False


def walk(obj, depth=0):
    """Every object under obj that shows, obj first. Large tables are read as their own object only."""
    yield obj
    try:
        count = obj.childCount
    except Exception:
        return
    if count > 200:
        return
    for i in range(count):
        try:
            child = obj.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None and showing(child):
            yield from walk(child, depth + 1)


def labelled(obj):
    try:
        for relation in obj.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets() > 0:
                target = relation.getTarget(0)
                if target is not None and target.name.strip():
                    return True
    except Exception:
        pass
    return False


def nameless_controls(window):
    """The controls of a window a teacher can reach that a screen reader would announce with no name."""
    out = []
    for obj in walk(window):
        try:
            if obj.getRole() not in CONTROL_ROLES:
                continue
            if not obj.getState().contains(pyatspi.STATE_FOCUSABLE):
                continue
            if obj.name.strip() or labelled(obj):
                continue
            out.append("%s in %r" % (obj.getRoleName(), window.name))
        except Exception:
            continue
    return out


def key_binding(obj):
    """The Alt letter of a button or menu item, as "alt+x", from what it tells a screen reader."""
    action = obj.queryAction()
    for i in range(action.nActions):
        for binding in action.getKeyBinding(i).split(";"):
            binding = binding.strip()
            low = binding.lower()
            if low.startswith("alt+") or low.startswith("<alt>"):
                return "alt+" + binding.split("+")[-1].split(">")[-1].lower()
            if len(binding) == 1:
                return binding.lower()
    return None


def press(control):
    """Presses a button, check box or menu item with its Alt letter."""
    binding = key_binding(control)
    if binding is None:
        raise LookupError("%s %r has no Alt letter" % (control.getRoleName(), control.name))
    key(binding)


class Program:
    """The program, started on a fresh home with no settings, as a new teacher meets it."""

    def __init__(self, path, args=()):
        self.home = tempfile.mkdtemp(prefix="quorvane-home-")
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_RUNTIME_DIR=self.home, LC_ALL="C.UTF-8", LANG="C.UTF-8")
        self.process = subprocess.Popen([path, *args], env=env)
        try:
            self.app = wait_for("the program on the accessibility bus", self._find_app, 60)
        except TimeoutError:
            self.process.kill()
            skip("the program did not show up on the accessibility bus (AT-SPI)")

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        out = []
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None and showing(w):
                out.append(w)
        return out

    def active_window(self):
        for w in self.windows():
            if w.getState().contains(pyatspi.STATE_ACTIVE):
                return w
        return None

    def wait_window(self, name=None, timeout=30):
        """The active window once it is the one named (any window but the main one without a name)."""
        def check():
            w = self.active_window()
            if w is None:
                return None
            if name is None:
                return w if w.name != "Quorvane V6" and not w.name.startswith("Quorvane V6") else None
            return w if name in w.name else None
        return wait_for("window %r" % (name or "a new window"), check, timeout)

    def wait_main(self, timeout=30):
        return wait_for("the main window to be active again",
                        lambda: (lambda w: w if w is not None and "Quorvane V6" in w.name else None)(
                            self.active_window()), timeout)

    def find(self, window, role, name):
        for obj in walk(window):
            try:
                if obj.getRole() == role and obj.name == name:
                    return obj
            except Exception:
                continue
        return None

    def press_button(self, window, name):
        """Presses a button of the window with its Alt letter."""
        button = self.find(window, pyatspi.ROLE_PUSH_BUTTON, name)
        if button is None:
            raise LookupError("no button %r in %r" % (name, window.name))
        press(button)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
