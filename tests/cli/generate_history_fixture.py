#!/usr/bin/env python3
"""Writes tests/cli/history_fixture: the data directory the hole-by-hole golden files run on.

Thirty seasons of one golfer, Pat Doe, generated with a fixed seed: 130 rounds, the oldest 30 in the
archive the 100-round trim keeps (each archived as round 1, as the trim drops it), two-digit years
on both sides of 2000, four-digit years, dates that are no month/day/year, front and back nines, a
fairway mark on a par 3 now and then, and rounds at Cedar Ridge's Gold tees, which are no longer in
courses.txt. Jo Li has a few rounds at Pine Hills; Sam Ito none.

Run it from the project's root folder: python3 tests/cli/generate_history_fixture.py
"""
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "history_fixture")

TEE_SETS = [
    # number, course, tees, rating1, rating2, yards, pars
    (1, "Oak Valley", "White", 71.2, 113,
     [380, 402, 165, 510, 395, 370, 180, 415, 520, 400, 155, 390, 530, 410, 385, 170, 505, 420],
     [4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4]),
    (2, "Oak Valley", "Blue", 72.5, 125,
     [400, 422, 185, 530, 415, 390, 200, 435, 540, 420, 175, 410, 550, 430, 405, 190, 525, 440],
     [4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 5, 4]),
    (3, "Pine Hills", "Red", 68.4, 110,
     [360, 480, 150, 390, 375, 160, 400, 495, 410, 370, 385, 145, 500, 395, 380, 175, 405, 490],
     [4, 5, 3, 4, 4, 3, 4, 5, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5]),
]
# Cedar Ridge Gold was deleted from the course files; rounds stored there keep its name.
GONE = ("Cedar Ridge", "Gold", [4, 5, 3, 4, 4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 4, 3, 5, 4])

# Holes of Oak Valley White that play harder for this golfer than their par says.
EXTRA = {7: 0.9, 12: 0.6, 3: 0.5, 16: 0.3}

rng = random.Random(1997)


def text(value):
    return '"' + value + '"'


def hole_fields(par, extra):
    r = rng.random() + extra * 0.35
    over = -1 if r < 0.08 else 0 if r < 0.48 else 1 if r < 0.83 else 2 if r < 0.95 else 3
    if par == 3 and over < 0 and rng.random() < 0.5:
        over = 0
    strokes = max(1, par + over)
    putts = 1 if strokes < par else rng.choice([1, 2, 2, 2] if strokes == par else [1, 2, 2, 2, 3])
    putts = min(putts, strokes - 1) if strokes > 1 else 0
    fairway = 1 if par >= 4 and rng.random() < 0.55 else 0
    if par == 3 and rng.random() < 0.03:
        fairway = 1  # a mark that means nothing on a par 3
    sand = 1 if rng.random() < 0.09 else 0
    return fairway, sand, str(putts), str(strokes)


def round_line(number, player, course, tees, pars, date, comments, nine=None, harder=None):
    fields = [str(number), text(player), text(course), text(tees)]
    for h in range(1, 19):
        if nine == "front" and h > 9 or nine == "back" and h <= 9:
            fields += ["0", "0", '""', '""']
            continue
        fairway, sand, putts, strokes = hole_fields(pars[h - 1], (harder or {}).get(h, 0))
        fields += [str(fairway), str(sand), text(putts), text(strokes)]
    fields += [text(date), text(comments)]
    return ",".join(fields) + "\r\n"


def pat_rounds():
    """(course, tees, pars, date, comments, nine) of every round, oldest first."""
    white, blue, red = TEE_SETS
    rounds = []
    for index in range(130):
        year = 1996 + index * 31 // 130
        month = 3 + index % 8
        day = 1 + (index * 7) % 28
        date = f"{month}/{day}/{year % 100:02d}" if year < 2004 else f"{month}/{day}/{year}"
        choice = index % 10
        if choice in (3, 8):
            tee_set = (blue[1], blue[2], blue[6])
        elif choice == 5:
            tee_set = (red[1], red[2], red[6])
        elif choice == 9 and index < 60:
            tee_set = GONE
        else:
            tee_set = (white[1], white[2], white[6])
        nine = "front" if index % 13 == 4 else "back" if index % 17 == 6 else None
        rounds.append([*tee_set, date, "", nine])
    # Dates a golfer typed that are no month/day/year, and a two-digit year of this very season.
    rounds[41][3] = "June 5th"
    rounds[77][3] = "31/02/25"
    rounds[96][3] = ""
    rounds[104][3] = "5/3/97 "
    rounds[129][3] = "12/16/26"
    rounds[120][4] = "windy, wet greens"
    return rounds


def main():
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "players.txt"), "w", newline="") as f:
        f.write('"1","Pat","Doe","","Oak Valley","","","m"\r\n')
        f.write('"2","Jo","Li","","Pine Hills","","","f"\r\n')
        f.write('"3","Sam","Ito","","","","","m"\r\n')
    with open(os.path.join(OUT, "bcourse.txt"), "w", newline="") as f:
        f.write('1,"Oak Valley","Ashford","OR","","","",0,0,"",0\r\n')
        f.write('2,"Pine Hills","Ashford","OR","","","",0,0,"",0\r\n')
    with open(os.path.join(OUT, "courses.txt"), "w", newline="") as f:
        for number, course, tees, rating1, rating2, yards, pars in TEE_SETS:
            holes = ",".join(f"{y},{p}" for y, p in zip(yards, pars))
            f.write(f'{number},"{course}","{tees}",{rating1},{rating2},{holes}\r\n')
    with open(os.path.join(OUT, "current.plr"), "w", newline="") as f:
        f.write('"Pat Doe"\r\n')

    rounds = pat_rounds()
    archived, on_file = rounds[:30], rounds[30:]
    with open(os.path.join(OUT, "pl1ra.txt"), "w", newline="") as f:
        for course, tees, pars, date, comments, nine in archived:
            harder = EXTRA if (course, tees) == ("Oak Valley", "White") else None
            f.write(round_line(1, "Pat Doe", course, tees, pars, date, comments, nine, harder))
    with open(os.path.join(OUT, "pl1r.txt"), "w", newline="") as f:
        for number, (course, tees, pars, date, comments, nine) in enumerate(on_file, start=1):
            harder = EXTRA if (course, tees) == ("Oak Valley", "White") else None
            f.write(round_line(number, "Pat Doe", course, tees, pars, date, comments, nine, harder))
    red = TEE_SETS[2]
    with open(os.path.join(OUT, "pl2r.txt"), "w", newline="") as f:
        for number in range(1, 6):
            f.write(round_line(number, "Jo Li", red[1], red[2], red[6], f"4/{number * 3}/2025", ""))


if __name__ == "__main__":
    main()
