"""Over AT-SPI, a program started on a German desktop speaks German: the toolbar's icons, the
menus and the status bar line are heard by their German names."""

import os
import sys

import pyatspi

from holtwinder_atspi import ProgramUnderTest, find, find_all, wait_for


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def main():
    program, data_dir, work_root = sys.argv[1:4]
    # The desktop's language as a German desktop sets it; the locale need not be installed.
    os.environ.pop("LC_ALL", None)
    os.environ.pop("LC_MESSAGES", None)
    os.environ["LANGUAGE"] = "de"
    os.environ["LANG"] = "de_DE.UTF-8"
    with ProgramUnderTest(program, data_dir, work_root) as run:
        bar = find(run.app, role=pyatspi.ROLE_STATUS_BAR)
        line = find(bar, role=pyatspi.ROLE_LABEL)
        wait_for(lambda: line.name == "Aktueller Spieler: Pat Doe", "the German status line",
                 on_timeout=lambda: line.name)

        for name in ("Spieler", "Plätze", "Runde eintragen", "Loch für Loch", "Saisons und Plätze",
                     "Wo die Schläge bleiben"):
            find(run.app, role=pyatspi.ROLE_PUSH_BUTTON, name=name)

        menu_bar = find(run.app, role=pyatspi.ROLE_MENU_BAR)
        menus = [node.name.replace("&", "") for node in find_all(menu_bar, role=pyatspi.ROLE_MENU)]
        if not menus:
            menus = [menu_bar.getChildAtIndex(i).name.replace("&", "") for i in range(menu_bar.childCount)]
        check(menus[:5] == ["Datei", "Spieler", "Platz", "Statistik", "Hilfe"], "the menus are %r" % menus)
        english = [node.name for node in find_all(run.app, role=pyatspi.ROLE_PUSH_BUTTON)
                   if node.name in ("Hole by Hole", "Where the Strokes Go", "Add Round")]
        check(not english, "English names heard: %r" % english)
        print("heard in German: status line, toolbar, menus", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
