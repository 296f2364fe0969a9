"""Over AT-SPI, a program started on a German desktop speaks German: the toolbar's icons, the
menus and the status bar line are heard by their German names, and an analysis window's table
cells and lines put together from figures are heard in German sentences."""

import os
import sys

import pyatspi

from holtwinder_atspi import ProgramUnderTest, do_action, find, find_all, texts_under, wait_for, window_named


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

        do_action(find(run.app, role=pyatspi.ROLE_PUSH_BUTTON, name="Wo die Schläge bleiben"))
        window = window_named(run.app, "Wo die Schläge bleiben")
        table = find(window, role=pyatspi.ROLE_TABLE, name="Tabelle Wo die Schläge bleiben")
        grid = table.queryTable()
        wait_for(lambda: grid.nRows == 7, "six parts and Zu Par", on_timeout=lambda: grid.nRows)
        check(grid.getRowDescription(2) == "Nach Fairway verfehlt", "row 2 is %r" % grid.getRowDescription(2))
        cell = grid.getAccessibleAt(2, 0)
        check(cell.name.startswith("Nach Fairway verfehlt, Alle Runden: ") and cell.name.endswith(" Schläge je 18"),
              "the cell is named %r" % cell.name)
        check(cell.description.endswith(" je Loch") or cell.description.endswith(" Löcher"),
              "the cell is described %r" % cell.description)
        wait_for(lambda: any(line.startswith("Zuerst üben: ") for line in texts_under(window)),
                 "the line of what to practise first", on_timeout=lambda: texts_under(window))
        print("heard in German: Wo die Schläge bleiben", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
