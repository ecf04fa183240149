#!/usr/bin/env python3
"""Writes the class balance tables data/ClasslvCost.csv and data/ClassPercentage.csv.

Edit the curves here and re-run; the CSV files are committed output.
The loaders address cells by row and column, so the layout below is fixed:
ClasslvCost: column 2 + type; ClassPercentage: column 1 + grade.
"""
import os

TYPES = range(16)
LEVELS = range(30)
OUT = os.path.join(os.path.dirname(__file__), "..", "data")


def build_cost(t):
    # The first class is bought from the starting hearts; each next type costs ~2.6x.
    return 100 if t == 0 else round(100 * 2.6 ** t, -1 if t < 4 else -2)


def level_cost(t, level):
    # Raising level L -> L + 1: a quarter of the build price, +30 % per level.
    return round(build_cost(t) * 0.25 * 1.3 ** (level - 1))


def heart_base(t):
    return 20 * 2.3 ** t


def graduate_pay(t, g):
    if g <= 2:  # hearts
        return round(heart_base(t) * (1, 2, 4)[g])
    return (2 + t, 6 + 2 * t)[g - 3]  # feathers for the top grades


def complete_time(t):
    return 0 if t == 0 else 1 if t <= 3 else 2 if t <= 9 else 3


def teacher_feathers(t, k):
    return round((50, 150, 400, 1000)[k - 1] * (1 + 0.5 * t))


def chances(i):
    g1 = min(15 + i, 35)
    g2 = min(4 + i, 30)
    g3 = min(1 + i // 2, 15)
    g4 = min(i // 3, 8)
    return [100 - g1 - g2 - g3 - g4, g1, g2, g3, g4]


def popup_pay(g, t):
    if g == 4:  # the top grade's popup pays feathers
        return 1 + t // 3
    return round(heart_base(t) * 0.1 * (1, 1.5, 2, 3)[g])


def fmt(v):
    return str(int(v)) if float(v).is_integer() else f"{v:.2f}".rstrip("0")


def write(name, rows):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        for r in rows:
            f.write(",".join(fmt(c) if isinstance(c, (int, float)) else c for c in r) + "\n")


def cost_table():
    head = ["row", "meaning"] + [f"type{t}" for t in TYPES]
    rows = [head, ["1", "hearts to build (level 0) or to raise level L to L+1"] + [""] * 16]
    for L in LEVELS:
        label = "build" if L == 0 else f"level {L} to {L + 1}"
        rows.append([str(2 + L), label] + [build_cost(t) if L == 0 else level_cost(t, L) for t in TYPES])
    rows.append(["32", "graduate payout by grade (D C B hearts; A S feathers)"] + [""] * 16)
    for g in range(5):
        rows.append([str(33 + g), f"grade {'DCBAS'[g]}"] + [graduate_pay(t, g) for t in TYPES])
    rows.append(["38", "construction semesters"] + [complete_time(t) for t in TYPES])
    speed = [[10 + 0.25 * t for t in TYPES], [0] * 16, [0.6] * 16, [0] * 16]
    for j, label in enumerate(["base walking seconds", "unused", "seconds faster per speed level", "unused"]):
        rows.append([str(39 + j), label] + speed[j])
    for j in range(7):
        label = f"teacher {j - 2} feathers" if j >= 3 else "unused"
        rows.append([str(43 + j), label] + [teacher_feathers(t, j - 2) if j >= 3 else 0 for t in TYPES])
    rows.append(["50", "feathers to finish a construction now"] + [5 + 5 * t for t in TYPES])
    return rows


def percentage_table():
    rows = [["row", "D", "C", "B", "A", "S"], ["1", "", "", "", "", ""]]
    for i in LEVELS:
        c = chances(i)
        assert sum(c) == 100
        rows.append([str(2 + i)] + c)
    for t in TYPES:
        rows.append([str(32 + t)] + [popup_pay(g, t) for g in range(5)])
    return rows


if __name__ == "__main__":
    write("ClasslvCost.csv", cost_table())
    write("ClassPercentage.csv", percentage_table())
