#!/usr/bin/env python3
"""Writes the collection book's reward table data/pictorialList.csv.

Edit the curve here and re-run; the CSV file is committed output.
The book reads row type * 5 + grade + 1: column 3 the amount, column 4 the kind
("H" hearts, anything else feathers). Row 0 is the heading; 80 data rows.

A kind's one-time reward is worth a few graduates of that kind: grades D, C
and B pay hearts like their graduates do, A and S feathers. It stays below the
next class's build price, so the book helps the school grow without skipping
a step. The plain chick (grade D of types 0 to 3) is one kind and pays the
same wherever it is claimed.
"""
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the scripts
from make_class_tables import build_cost, graduate_pay  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "data")
GRADUATES_WORTH = 2  # a reward is worth this many graduates of the kind
LOOKS = [
    ["chicken", "goodchick", "gangster", "volunteer", "teacher"],
    ["chicken", "graduate_student", "official", "seonbi", "king"],
    ["chicken", "nerd", "mechanic", "researcher", "astronaut"],
    ["chicken", "beggar", "bank", "ceo", "politician"],
    ["busker", "rapper", "dj", "rocker", "kpop"],
    ["fitness_soft", "fitness_hard", "boxer", "climber", "national_athlete"],
    ["street_artist", "cartoonist", "taylor", "game_artist", "fashion"],
    ["glutton", "chicken_boss", "gourmet", "youtuber", "franchise"],
    ["leaflet", "tree", "camera", "trophy", "movie"],
    ["swimming", "surfer", "haenyeo", "duck", "otter"],
    ["picnic", "stone", "sunflower", "raccoon", "weather"],
    ["monkey", "bandit", "werewolf", "ghost", "spirit"],
    ["mouse", "zombie", "broom", "pellucid", "wizard"],
    ["devil", "demon", "golem", "cerberus", "hades"],
    ["sunfish", "crab", "mermaid", "turtle", "poseidon"],
    ["albatross", "thunder", "angel", "pontifex", "zeus"],
]


def nice(v):
    # Two significant digits: amounts the player reads at a glance.
    if v < 100:
        return int(round(v))
    digits = len(str(int(v))) - 2
    return int(round(v, -digits))


def reward(t, g):
    if g == 0 and t <= 3:
        t = 0  # the plain chick
    amount = nice(GRADUATES_WORTH * graduate_pay(t, g))
    kind = "H" if g <= 2 else "F"
    if kind == "H" and t < 15:
        assert amount < build_cost(t + 1), (t, g, amount)
    return amount, kind


def main():
    rows = ["no,type,grade,amount,kind,look"]
    for t in range(16):
        for g in range(5):
            amount, kind = reward(t, g)
            assert amount > 0
            rows.append(f"{t * 5 + g},{t},{g},{amount},{kind},{LOOKS[t][g]}")
    with open(os.path.join(OUT, "pictorialList.csv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
