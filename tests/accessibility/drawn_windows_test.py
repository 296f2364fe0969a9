"""Over AT-SPI, the drawn windows say what they show: the report's 48 cells with their row and
column, a pie's title and legends, the line graphs' title and curves, Hole by Hole's table cells
with their hole and column, the key to its colours and its chart bar by bar, Seasons and Courses'
figures with their season and mark, the line on its greens rule, its line season by season and its
bars course by course, Where the Strokes Go's parts with their figures, its Practise first line and
its chart part by part."""

import sys
import time

import pyatspi

from holtwinder_atspi import ProgramUnderTest, do_action, find, text_of, texts_under, wait_for, window_named

ROWS = ["Date", "Fairways", "GIR %", "Sand %", "Putts", "Score"]
COLUMNS = ["FIRST", "LAST", "BEST", "WORST", "AVERAGE", "LAST 5", "LAST 10", "LAST 20"]


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def in_order(lines, expected):
    """True when every expected line stands in `lines`, in this order."""
    position = 0
    for line in lines:
        if position < len(expected) and expected[position](line):
            position += 1
    return position == len(expected)


def open_task(app, icon):
    do_action(find(app, role=pyatspi.ROLE_PUSH_BUTTON, name=icon))


def report_case(app):
    open_task(app, "Report")
    window = window_named(app, "Player Performance Report")
    table = find(window, role=pyatspi.ROLE_TABLE, name="Performance report table")
    grid = table.queryTable()
    wait_for(lambda: text_of(grid.getAccessibleAt(5, 0)) != "", "the report's Score cells")
    check((grid.nRows, grid.nColumns) == (6, 8), "the table is %d x %d" % (grid.nRows, grid.nColumns))
    check(table.childCount == 48, "the table has %d cells" % table.childCount)
    for row in range(6):
        check(grid.getRowDescription(row) == ROWS[row], "row %d is %r" % (row, grid.getRowDescription(row)))
        for column in range(8):
            check(grid.getColumnDescription(column) == COLUMNS[column], "column %d" % column)
            cell = grid.getAccessibleAt(row, column)
            check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, "cell %d,%d role %s" % (row, column, cell.getRole()))
            prefix = "%s, %s: " % (ROWS[row], COLUMNS[column])
            check(cell.name.startswith(prefix), "cell %d,%d is named %r" % (row, column, cell.name))
            shown = text_of(cell)
            check(cell.name[len(prefix):].startswith(shown or "no value"),
                  "cell %r shows %r" % (cell.name, shown))
    # The fixture's Pat Doe: four rounds, the first scored 76, the worst 86.
    check(grid.getAccessibleAt(5, 0).name == "Score, FIRST: 76", grid.getAccessibleAt(5, 0).name)
    check(grid.getAccessibleAt(5, 3).name == "Score, WORST: 86", grid.getAccessibleAt(5, 3).name)
    lines = texts_under(window)
    check(in_order(lines, [lambda l: l.startswith("In the LAST 5, LAST 10 and LAST 20 columns blue is better"),
                           lambda l: l == "PLAYER SCORING PROGRESSION",
                           lambda l: l == "Score scale from 74.00 to 86.00",
                           lambda l: l == "Scores in round order: 76 81 74 86"]),
          "the report's words: %r" % lines)


def pie_case(app):
    open_task(app, "Pie Graphs")
    window = window_named(app, "Pie Graphs")
    option = find(window, role=pyatspi.ROLE_RADIO_BUTTON, name="Overall Scoring")
    wait_for(lambda: option.getState().contains(pyatspi.STATE_ENABLED), "the pie options")
    # The accessible Toggle is how voice control chooses an option; the window must draw on it.
    do_action(option, wanted=("Toggle", "toggle", "Press", "press"))
    labels = ["EAGLES ", "BIRDIES ", "PARS ", "BOGIES ", "DOUBLES ", "OTHERS "]
    expected = [lambda l: l == "Overall Scoring Graph for Pat Doe", lambda l: l.startswith("Colours: Eagles cyan")]
    expected += [lambda l, label=label: l.startswith(label) and l.endswith(" %") for label in labels]
    wait_for(lambda: in_order(texts_under(window), expected), "the pie's title and legends",
             on_timeout=lambda: texts_under(window))


def line_graph_case(app):
    open_task(app, "Line Graphs")
    window = window_named(app, "Holtwinder Graphs")
    overall = find(window, role=pyatspi.ROLE_CHECK_BOX, name="OVERALL")
    wait_for(lambda: overall.getState().contains(pyatspi.STATE_ENABLED), "the line graph boxes")
    do_action(overall, wanted=("Toggle", "toggle", "Press", "press", "Check", "check"))
    captions = ["Fairways %", "Greens %", "Sand %", "Putting", "Scoring"]
    expected = [lambda l: l == "Scoring details for Pat Doe,  4 rounds found"]
    expected += [lambda l, c=caption: l.startswith(c + ": first ") and ", highest " in l for caption in captions]
    expected += [lambda l: l == "Rounds from 5/3/97 to 6/8/97"]
    wait_for(lambda: in_order(texts_under(window), expected), "the line graphs' title and curves",
             on_timeout=lambda: texts_under(window))
    check("Scoring: first 76, last 86, lowest 74, highest 86" in texts_under(window), "the Scoring curve")


HOLE_COLUMNS = ["Hole", "Par", "Yards", "Played", "Average", "To par", "Rank", "Best", "Putts", "Fairways %",
                "GIR %", "Up & down %", "Sand saves", "Sand save %", "3-putts", "Eagles", "Birdies", "Pars",
                "Bogeys", "Doubles"]


def holes_case(app):
    open_task(app, "Hole by Hole")
    window = window_named(app, "Hole by Hole")
    table = find(window, role=pyatspi.ROLE_TABLE, name="Hole by hole table")
    grid = table.queryTable()
    wait_for(lambda: grid.nRows == 21, "the 18 holes and OUT, IN, TOTAL", on_timeout=lambda: grid.nRows)
    check(grid.nColumns == len(HOLE_COLUMNS), "the table has %d columns" % grid.nColumns)
    for column, heading in enumerate(HOLE_COLUMNS):
        check(grid.getColumnDescription(column) == heading,
              "column %d is %r" % (column, grid.getColumnDescription(column)))
    # The fixture's Pat Doe at Oak Valley's White tees: round 1 (18 holes) and round 5 (the back nine).
    seventh = grid.getAccessibleAt(6, 5)
    check(seventh.getRole() == pyatspi.ROLE_TABLE_CELL, "the cell's role is %s" % seventh.getRole())
    check(seventh.name == "Hole 7, To par: -1.00", "hole 7's To par is named %r" % seventh.name)
    check(text_of(seventh).endswith("-1.00"), "hole 7's To par shows %r" % text_of(seventh))
    check(grid.getAccessibleAt(12, 3).name == "Hole 13, Played: 2", grid.getAccessibleAt(12, 3).name)
    total = grid.getAccessibleAt(20, 4)
    check(total.name.startswith("TOTAL, Average: "), "the total is named %r" % total.name)
    hardest = [grid.getAccessibleAt(row, HOLE_COLUMNS.index("Rank")).name for row in range(18)]
    check(sum(1 for name in hardest if name.endswith("(hardest)")) == 3, "three hardest holes: %r" % hardest)
    expected = [lambda l: l == "Average to par per hole",
                lambda l: l == "Bar colours: green under +0.50, blue +0.50 to +1.00, red over +1.00 strokes to par",
                lambda l: l == "Hole 1, par 4: average 4.00, level par",
                lambda l: l == "Hole 7, par 3: average 2.00, 1.00 under par",
                lambda l: l.startswith("Hole 18, par 4: average "),
                lambda l: l.startswith("Hardest: ")]
    wait_for(lambda: in_order(texts_under(window), expected), "the hole chart bar by bar",
             on_timeout=lambda: texts_under(window))
    check("Rows on a red ground: the three hardest holes" in texts_under(window),
          "what the red rows mean is not heard: %r" % texts_under(window))


def seasons_case(app):
    """On the generated history of thirty seasons (tests/cli/history_fixture)."""
    open_task(app, "Seasons and Courses")
    window = window_named(app, "Seasons and Courses")
    table = find(window, role=pyatspi.ROLE_TABLE, name="Seasons and courses table")
    grid = table.queryTable()
    wait_for(lambda: grid.nColumns == 33, "31 seasons, Undated and All", on_timeout=lambda: grid.nColumns)
    check([grid.getColumnDescription(c) for c in (0, 1, 30, 31, 32)] == ["1996", "1997", "2026", "Undated", "All"],
          "the columns are %r" % [grid.getColumnDescription(c) for c in range(grid.nColumns)])
    check(grid.getRowDescription(9) == "Putts per 18", "row 9 is %r" % grid.getRowDescription(9))
    putts = grid.getAccessibleAt(9, 1)
    check(putts.getRole() == pyatspi.ROLE_TABLE_CELL, "the cell's role is %s" % putts.getRole())
    check(putts.name == "1997, Putts per 18: 30.00, better than 1996", "1997's putts are named %r" % putts.name)
    check(": 30.00, " in text_of(putts), "1997's putts show %r" % text_of(putts))
    check(grid.getAccessibleAt(9, 0).name == "1996, Putts per 18: 32.22", grid.getAccessibleAt(9, 0).name)
    expected = [lambda l: l.startswith("GIR % here counts every green reached in par minus 2 strokes or fewer"),
                lambda l: l == "To par per 18 by season",
                lambda l: l.startswith("1996: +") and l.endswith(" to par per 18"),
                lambda l: l.startswith("1997: +") and " to par per 18, " in l,
                lambda l: l.startswith("2026: ") and " to par per 18, " in l]
    wait_for(lambda: in_order(texts_under(window), expected), "the season line point by point",
             on_timeout=lambda: texts_under(window))
    do_action(find(window, role=pyatspi.ROLE_RADIO_BUTTON, name="By course"),
              wanted=("Toggle", "toggle", "Press", "press", "Click", "click"))
    wait_for(lambda: grid.nColumns == 3, "Oak Valley, Pine Hills and All", on_timeout=lambda: grid.nColumns)
    check([grid.getColumnDescription(c) for c in range(3)] == ["Oak Valley", "Pine Hills", "All"],
          "the courses are %r" % [grid.getColumnDescription(c) for c in range(3)])
    check(grid.getAccessibleAt(0, 2).name == "All, Rounds: 124", grid.getAccessibleAt(0, 2).name)
    bars = [lambda l: l == "To par per 18 by course",
            lambda l: l.startswith("Oak Valley: ") and " to par per 18, " in l and l.endswith(" rounds"),
            lambda l: l.startswith("Pine Hills: ") and " to par per 18, " in l and l.endswith(" rounds")]
    wait_for(lambda: in_order(texts_under(window), bars), "a bar for each course",
             on_timeout=lambda: texts_under(window))
    check(not any(l.endswith(" to par per 18") or "by season" in l for l in texts_under(window)),
          "the season line is still heard by course: %r" % texts_under(window))


STROKES_COLUMNS = ["All rounds", "Best third", "Worst third", "To gain"]


def strokes_case(app):
    """On the generated history of thirty seasons (tests/cli/history_fixture)."""
    open_task(app, "Where the Strokes Go")
    window = window_named(app, "Where the Strokes Go")
    table = find(window, role=pyatspi.ROLE_TABLE, name="Where the strokes go table")
    grid = table.queryTable()
    wait_for(lambda: grid.nRows == 7, "six parts and To par", on_timeout=lambda: grid.nRows)
    check([grid.getColumnDescription(c) for c in range(grid.nColumns)] == STROKES_COLUMNS,
          "the columns are %r" % [grid.getColumnDescription(c) for c in range(grid.nColumns)])
    check(grid.getRowDescription(2) == "After fairways missed", "row 2 is %r" % grid.getRowDescription(2))
    missed = grid.getAccessibleAt(2, 0)
    check(missed.getRole() == pyatspi.ROLE_TABLE_CELL, "the cell's role is %s" % missed.getRole())
    check(missed.name == "After fairways missed, All rounds: +4.81 strokes per 18",
          "the cell is named %r" % missed.name)
    check(missed.description == "695 holes, +0.80 per hole", "the cell is described %r" % missed.description)
    check(": +4.81 " in text_of(missed), "the cell shows %r" % text_of(missed))
    check(grid.getAccessibleAt(4, 1).name == "Putting, Best third: -2.97 strokes per 18",
          grid.getAccessibleAt(4, 1).name)
    check(grid.getAccessibleAt(6, 3).name == "To par, To gain: +4.79 strokes per 18", grid.getAccessibleAt(6, 3).name)
    practise = ("Practise first: After fairways missed (1.66 strokes per 18), then Par 3 tee shots (1.42), "
                "then After fairways hit (1.06).")
    find(window, role=pyatspi.ROLE_LABEL, name=practise)
    expected = [lambda l: l == "Strokes above par per 18 holes, by part",
                lambda l: l == "Par 3 tee shots: all rounds +4.08, best third +2.66 strokes per 18",
                lambda l: l == "Putting: all rounds -2.63, best third -2.97 strokes per 18",
                lambda l: l == "Other holes: all rounds 0.00, best third 0.00 strokes per 18"]
    wait_for(lambda: in_order(texts_under(window), expected), "the chart part by part",
             on_timeout=lambda: texts_under(window))


CASES = {"report": report_case, "line": line_graph_case, "pie": pie_case, "holes": holes_case,
         "seasons": seasons_case, "strokes": strokes_case}


def main():
    program, data_dir, work_root = sys.argv[1:4]
    chosen = sys.argv[4:] or list(CASES)
    with ProgramUnderTest(program, data_dir, work_root) as run:
        find(run.app, role=pyatspi.ROLE_PUSH_BUTTON, name="Report")
        for name in chosen:
            started = time.monotonic()
            CASES[name](run.app)
            print("%s: passed in %.1f s" % (name, time.monotonic() - started), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
