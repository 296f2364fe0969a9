"""Over AT-SPI, a whole round entered as dictation or voice control enters it: every value set
through the editable text interface, every mark and option through its Toggle action, every
button through Press. The card's totals are read back as shown, and the line stored in the
player's round file is the one on screen."""

import ctypes
import os
import sys

import pyatspi

from holtwinder_atspi import (WINDOW_ROLES, ProgramUnderTest, do_action, find, find_all, text_of, wait_for,
                              walk, window_named)

# The fixture's Oak Valley from the White tees.
PARS = [4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4]


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def asks_a_question(par, putts, sand, score):
    """The entries the round entry would question (chip-in, many putts, a long drive)."""
    reach = score - (putts + sand)
    return putts == 0 or putts > 4 or (par == 4 and reach == 1) or (par == 5 and reach == 2)


def planned_holes():
    holes = []
    for hole, par in enumerate(PARS, start=1):
        putts = 1 + hole % 3
        sand = 1 if hole % 5 == 0 else 0
        score = max(par + hole % 4 - 1, putts + 1)
        while asks_a_question(par, putts, sand, score):
            score += 1
        holes.append({"fairway": hole % 2 == 0 and par != 3, "sand": bool(sand), "putts": putts,
                      "score": score})
    return holes


def box(window, name):
    return find(window, role=pyatspi.ROLE_TEXT, name=name)


def set_text(node, text):
    check(node.queryEditableText().setTextContents(text), "%r took no text" % node.name)


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def set_mark(mark, wanted):
    if checked(mark) != wanted:
        do_action(mark, wanted=("Toggle", "toggle"))
        wait_for(lambda: checked(mark) == wanted, "%r %s" % (mark.name, "checked" if wanted else "cleared"))


def press(window, name):
    do_action(find(window, role=pyatspi.ROLE_PUSH_BUTTON, name=name), wanted=("Press", "press"))


def answer(app, button):
    """Presses a button of the message box the program shows now ("OK", "Yes")."""
    do_action(find(app, role=pyatspi.ROLE_PUSH_BUTTON, name=button), wanted=("Press", "press"))


def list_box(window, list_name):
    """The box an editable list types into."""
    return find(find(window, role=pyatspi.ROLE_COMBO_BOX, name=list_name), role=pyatspi.ROLE_TEXT)


def named_nodes(window):
    """Every named node of the window by its name, found in one walk of the tree."""
    nodes = {}
    for node in walk(window):
        if node.name:
            nodes.setdefault(node.name, node)
    return nodes


def card_fields(window):
    """The hole fields of the round record the card on screen stands for, read over AT-SPI."""
    cells = named_nodes(window)
    fields = []
    for hole in range(1, 19):
        fields += ["1" if checked(cells["Fairway %d" % hole]) else "0",
                   "1" if checked(cells["Sand %d" % hole]) else "0",
                   '"%s"' % text_of(cells["Putts %d" % hole]), '"%s"' % text_of(cells["Strokes %d" % hole])]
    return fields


def round_case(run):
    app = run.app
    do_action(find(app, role=pyatspi.ROLE_PUSH_BUTTON, name="Add Round"))
    window = window_named(app, "Round Entry")
    # The lists are filled as dictation fills them: no list opened, no Enter pressed.
    set_text(list_box(window, "Player"), "Pat Doe")
    set_text(list_box(window, "Course"), "Oak Valley")
    set_text(list_box(window, "Tees"), "White")
    set_text(box(window, "Comments"), "dictated")
    eighteen = find(window, role=pyatspi.ROLE_RADIO_BUTTON, name="18 Holes")
    wait_for(lambda: eighteen.getState().contains(pyatspi.STATE_ENABLED), "the holes options")
    do_action(eighteen, wanted=("Toggle", "toggle"))
    wait_for(lambda: text_of(box(window, "Number:")) == "1", "hole 1 on the panel")
    check(text_of(find(window, name="PAR total")) == "72", "PAR total reads %r" % text_of(find(window, name="PAR total")))

    cells = named_nodes(window)
    fairway = find(window, role=pyatspi.ROLE_CHECK_BOX, predicate=lambda n: n.name.strip() == "Fairway Hit")
    sand = find(window, role=pyatspi.ROLE_CHECK_BOX, name="Sand")
    putts_box = box(window, "PUTTS")
    score_box = box(window, "SCORE")
    next_hole = find(window, role=pyatspi.ROLE_PUSH_BUTTON, name="NEXT HOLE")
    holes = planned_holes()
    for hole, planned in enumerate(holes, start=1):
        set_mark(fairway, planned["fairway"])
        set_mark(sand, planned["sand"])
        set_text(putts_box, str(planned["putts"]))
        set_text(score_box, str(planned["score"]))
        do_action(next_hole, wanted=("Press", "press"))
        strokes = cells["Strokes %d" % hole]
        wait_for(lambda: text_of(strokes) == str(planned["score"]), "hole %d on the card" % hole,
                 on_timeout=lambda: text_of(strokes))
        check(text_of(cells["Putts %d" % hole]) == str(planned["putts"]), "putts of hole %d" % hole)

    putts = [h["putts"] for h in holes]
    scores = [h["score"] for h in holes]
    to_par = sum(scores) - sum(PARS)
    totals = {
        "OUT putts": str(sum(putts[:9])), "OUT strokes": str(sum(scores[:9])),
        "IN putts": str(sum(putts[9:])), "IN strokes": str(sum(scores[9:])),
        "ALL putts": str(sum(putts)), "ALL strokes": str(sum(scores)),
        "PAR total": "72", "SCORE to par": "E" if to_par == 0 else "%+d" % to_par,
    }
    for name, shown in totals.items():
        heard = text_of(cells[name])
        check(heard == shown, "%s reads %r, the card shows %r" % (name, heard, shown))

    on_screen = card_fields(window)
    press(window, "OK  ENTER ROUND")
    answer(app, "OK")   # review the entries
    answer(app, "Yes")  # entries OK
    answer(app, "OK")   # round stored
    rounds = os.path.join(run.work, "pl1r.txt")
    wait_for(lambda: open(rounds, newline="").read().count("\r\n") == 5, "the fifth round in the file")
    stored = open(rounds, newline="").read().split("\r\n")[4].split(",")
    check(stored[1:4] == ['"Pat Doe"', '"Oak Valley"', '"White"'], "stored %r" % stored[:4])
    check(stored[4:76] == on_screen, "stored %r\nshown  %r" % (stored[4:76], on_screen))
    check(stored[77] == '"dictated"', "stored comment %r" % stored[77])


def round_entry_frames(app):
    return find_all(app, name="Round Entry", predicate=lambda n: n.getRole() in WINDOW_ROLES)


def escape_case(run):
    """Escape on a card with a hole on it asks first; Yes closes the window and its frame in the
    workspace together, and Add Round opens a new, empty Round Entry."""
    app = run.app
    do_action(find(app, role=pyatspi.ROLE_PUSH_BUTTON, name="Add Round"))
    window = window_named(app, "Round Entry")
    set_text(list_box(window, "Player"), "Pat Doe")
    set_text(list_box(window, "Course"), "Oak Valley")
    set_text(list_box(window, "Tees"), "White")
    eighteen = find(window, role=pyatspi.ROLE_RADIO_BUTTON, name="18 Holes")
    wait_for(lambda: eighteen.getState().contains(pyatspi.STATE_ENABLED), "the holes options")
    do_action(eighteen, wanted=("Toggle", "toggle"))
    wait_for(lambda: text_of(box(window, "Number:")) == "1", "hole 1 on the panel")
    set_text(box(window, "PUTTS"), "2")
    set_text(box(window, "SCORE"), "5")
    press(window, "NEXT HOLE")
    wait_for(lambda: text_of(named_nodes(window)["Strokes 1"]) == "5", "hole 1 on the card")

    # The pointer clicks into the comments box, which puts the keyboard there, and Escape is typed.
    comments = box(window, "Comments")
    x, y, width, height = comments.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x_server = XServerInput()
    x_server.click(x + width // 2, y + height // 2)
    wait_for(lambda: comments.getState().contains(pyatspi.STATE_FOCUSED), "the focus in the comments box")
    x_server.press_key(ESCAPE_KEYSYM)
    question = find(app, role=pyatspi.ROLE_LABEL, name="Discard the holes entered so far?")
    check(question is not None, "no question before the holes go")
    answer(app, "Yes")
    wait_for(lambda: not round_entry_frames(app), "no Round Entry frame left in the workspace",
             on_timeout=lambda: [(n.name, n.getRole()) for n in round_entry_frames(app)])

    do_action(find(app, role=pyatspi.ROLE_PUSH_BUTTON, name="Add Round"))
    window = window_named(app, "Round Entry")
    check(text_of(named_nodes(window)["Strokes 1"]) == "", "the new card holds no hole")


ESCAPE_KEYSYM = 0xFF1B


class XServerInput:
    """The pointer and the keyboard of the test's X server, driven through its XTest extension
    (libXtst comes with the accessibility registry), as a golfer's hand drives them."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        check(self.display, "the X server cannot be opened")

    def click(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, True, 0)
        self.xtest.XTestFakeButtonEvent(self.display, 1, False, 0)
        self.x11.XFlush(self.display)

    def press_key(self, keysym):
        keycode = self.x11.XKeysymToKeycode(self.display, keysym)
        self.xtest.XTestFakeKeyEvent(self.display, keycode, True, 0)
        self.xtest.XTestFakeKeyEvent(self.display, keycode, False, 0)
        self.x11.XFlush(self.display)


def main():
    program, data_dir, work_root = sys.argv[1:4]
    with ProgramUnderTest(program, data_dir, work_root) as run:
        round_case(run)
        print("round entry: passed", flush=True)
        escape_case(run)
        print("round entry escape: passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
