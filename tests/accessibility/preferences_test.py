"""Over AT-SPI, File > Preferences... is a dialog a screen reader names: the options Yards and Metres
under "Distances in", the one in use checked, and OK. Metres chosen there reach the windows opened
after it (Hole by Hole heads its column "Metres") and are kept in the program's settings."""

import os
import sys

import pyatspi

from holtwinder_atspi import ProgramUnderTest, do_action, find, wait_for, window_named


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def main():
    program, data_dir, work_root = sys.argv[1:4]
    with ProgramUnderTest(program, data_dir, work_root) as run:
        do_action(find(run.app, role=pyatspi.ROLE_MENU_ITEM, name="Preferences..."))
        dialog = window_named(run.app, "Preferences")
        group = find(dialog, name="Distances in")
        yards = find(group, role=pyatspi.ROLE_RADIO_BUTTON, name="Yards")
        metres = find(group, role=pyatspi.ROLE_RADIO_BUTTON, name="Metres")
        check(checked(yards) and not checked(metres), "yards are in use at the start")
        do_action(metres)
        wait_for(lambda: checked(metres), "Metres checked")
        do_action(find(dialog, role=pyatspi.ROLE_PUSH_BUTTON, name="OK"))

        do_action(find(run.app, role=pyatspi.ROLE_PUSH_BUTTON, name="Hole by Hole"))
        window = window_named(run.app, "Hole by Hole")
        grid = find(window, role=pyatspi.ROLE_TABLE, name="Hole by hole table").queryTable()
        wait_for(lambda: grid.nRows == 21, "the table's rows", on_timeout=lambda: grid.nRows)
        check(grid.getColumnDescription(2) == "Metres", "column 2 is %r" % grid.getColumnDescription(2))

        with open(os.path.join(run.work, "config", "Holtwinder", "Holtwinder.conf"), encoding="utf-8") as kept:
            settings = kept.read()
        check("distances=metres" in settings, "the settings hold %r" % settings)
    print("preferences: heard and kept", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
