"""Over AT-SPI, the main window's status bar says who is playing, and a screen reader is told each
time that changes: the line's name follows current.plr, and every change reaches the bus as a
change of the accessible name."""

import os
import sys
import time

import pyatspi
from gi.repository import GLib

from holtwinder_atspi import ProgramUnderTest, find, wait_for

NAME_CHANGED = "object:property-change:accessible-name"


def check(condition, message):
    if not condition:
        raise AssertionError(message)


class Listener:
    """Counts the name changes the bus carries for one node, as a screen reader receives them."""

    def __init__(self):
        self.node = None
        self.heard = 0
        pyatspi.Registry.registerEventListener(self.hear, NAME_CHANGED)

    def hear(self, event):
        if self.node is not None and event.source == self.node:
            self.heard += 1

    def take_in(self):
        """Events arrive over D-Bus: the main loop takes in what has come so far."""
        while GLib.MainContext.default().iteration(False):
            pass
        return self.heard

    def wait_for_change(self, since, what):
        wait_for(lambda: self.take_in() > since, what)


def write_pick(folder, name):
    """current.plr as the current player selector writes it: a new file renamed over the old."""
    new_file = os.path.join(folder, "current.plr.new")
    with open(new_file, "w", newline="") as out:
        out.write('"%s"\r\n' % name)
    os.replace(new_file, os.path.join(folder, "current.plr"))


def main():
    program, data_dir, work_root = sys.argv[1:4]
    listener = Listener()
    with ProgramUnderTest(program, data_dir, work_root) as run:
        bar = find(run.app, role=pyatspi.ROLE_STATUS_BAR)
        line = find(bar, role=pyatspi.ROLE_LABEL)
        check(line.name == "Current player: Pat Doe", "the status bar says %r" % line.name)
        listener.node = line

        changes = [
            (lambda: write_pick(run.work, "Jo Li"), "Current player: Jo Li"),
            (lambda: os.remove(os.path.join(run.work, "current.plr")), "No current player"),
            (lambda: write_pick(run.work, "Sam Ito"), "Current player: Sam Ito"),
        ]
        for change, status in changes:
            started = time.monotonic()
            before = listener.take_in()
            change()
            listener.wait_for_change(before, "a name change of the status line for %r" % status)
            wait_for(lambda status=status: line.name == status, repr(status), on_timeout=lambda: line.name)
            print("%s: heard in %.1f s" % (status, time.monotonic() - started), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
