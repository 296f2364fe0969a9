"""Drives the desktop program the way a screen reader or voice-control tool does: over AT-SPI.

Run inside a D-Bus session and an X server (dbus-run-session, xvfb-run); run_atspi_test.sh sets
both up. Nodes are found by role and accessible name only, never by our class names.

A new check (say, entering a round through the accessible interfaces) starts the program with
ProgramUnderTest on a data directory, opens its window by pressing the toolbar button named
for it (do_action), finds controls with find(role, name), sets or reads them through their
AT-SPI interfaces (queryEditableText, queryValue, text_of) and waits for the program with wait_for.
"""

import os
import shutil
import subprocess
import tempfile
import time

import pyatspi

DEFAULT_TIMEOUT = 60.0


class ProgramUnderTest:
    """Holtwinder started on a copy of a data directory; the program keeps its data beside itself."""

    def __init__(self, program, data_dir, work_root, distances="yards"):
        self.work = tempfile.mkdtemp(prefix="atspi-", dir=work_root)
        for name in os.listdir(data_dir):
            source = os.path.join(data_dir, name)
            if os.path.isfile(source):
                shutil.copy(source, self.work)
        self.program = os.path.join(self.work, os.path.basename(program))
        try:
            os.link(program, self.program)  # the same file under the data directory, no copy
        except OSError:
            shutil.copy2(program, self.program)
        env = dict(os.environ)
        # The program's settings live beside the data, not in the user's: hole lengths in yards
        # whatever the machine's locale, unless a check asks for metres.
        config = os.path.join(self.work, "config", "Holtwinder")
        os.makedirs(config)
        with open(os.path.join(config, "Holtwinder.conf"), "w", encoding="utf-8") as settings:
            settings.write("[preferences]\ndistances=%s\n" % distances)
        env["XDG_CONFIG_HOME"] = os.path.join(self.work, "config")
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_ACCESSIBILITY"] = "1"
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        self.process = subprocess.Popen([self.program], env=env, cwd=self.work)
        self.app = wait_for(lambda: self._find_application(), "the program on the accessibility bus")

    def _find_application(self):
        if self.process.poll() is not None:
            raise AssertionError("holtwinder stopped with code %s" % self.process.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is None:
                continue
            try:
                if app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                continue
        return None

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def wait_for(probe, what, timeout=DEFAULT_TIMEOUT, on_timeout=None):
    """Polls until probe() gives something true; the program builds windows at its own pace.
    `on_timeout` tells what was found instead, for the failure message."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            found = probe()
            if found:
                return found
        except AssertionError:
            raise
        except Exception as error:  # a node that went away while we looked: look again
            last_error = error
        time.sleep(0.2)
    found_instead = on_timeout() if on_timeout else last_error
    raise AssertionError("timed out waiting for %s; found %r" % (what, found_instead))


def walk(node, depth=0, max_depth=40):
    """Every node under `node`, depth first, in the order a reader meets them."""
    if node is None or depth > max_depth:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1, max_depth)


def find_all(root, role=None, name=None, predicate=None):
    found = []
    for node in walk(root):
        if role is not None and node.getRole() != role:
            continue
        if name is not None and node.name != name:
            continue
        if predicate is not None and not predicate(node):
            continue
        found.append(node)
    return found


def find(root, role=None, name=None, predicate=None, timeout=DEFAULT_TIMEOUT):
    """The first node with this role and name, waiting for it to appear."""
    what = "%s named %r" % (pyatspi.Role(role) if role is not None else "node", name)
    return wait_for(lambda: next(iter(find_all(root, role, name, predicate)), None), what, timeout)


def do_action(node, wanted=("Press", "press", "click", "Toggle", "toggle")):
    """Runs the node's press (or toggle) action, as voice control does."""
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for i, action in enumerate(names):
        if action in wanted:
            actions.doAction(i)
            return
    raise AssertionError("%r offers no press action, only %s" % (node.name, names))


def text_of(node):
    """What a node shows: its text interface, else its name."""
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return node.name


def texts_under(root):
    """The names of the texts under root (Qt gives a static text the label role), in reading order."""
    return [node.name for node in find_all(root, predicate=lambda n: n.getRole() in TEXT_ROLES)]


TEXT_ROLES = (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_TEXT)


def window_named(app, title, timeout=DEFAULT_TIMEOUT):
    """The node of a window or workspace sub-window by its title."""
    return find(app, name=title, predicate=lambda n: n.getRole() in WINDOW_ROLES, timeout=timeout)


WINDOW_ROLES = (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_INTERNAL_FRAME, pyatspi.ROLE_DIALOG)
