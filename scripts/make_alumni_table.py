#!/usr/bin/env python3
"""Writes the alumni table data/alumniCSV.csv.

Edit the curves here and re-run; the CSV file is committed output.
The loader addresses cells by row and column, so the layout is fixed:
rows 2 + L: effect values at level L (columns 2..9 = effects 0..7) and the
donation-box capacity at donation level L (column 10);
rows 13 + L: stars to raise an effect from level L (column 10: expansion price, not read);
rows 24 + L: open hall storeys needed to raise an effect from level L.
"""
import os

LEVELS = range(11)
EFFECTS = range(8)
OUT = os.path.join(os.path.dirname(__file__), "..", "data", "alumniCSV.csv")
NAMES = ["SemesterBonus", "PopupBonus", "HallwayShortcut", "GoldenNest",
         "AlumniPride", "NightDonations", "HatchingKnack", "RoomyBox"]


def value(e, L):
    if e == 0:
        return 0.05 * L  # semester payout +5 % per level, +50 % at 10
    if e == 1:
        return 0.10 * L  # popup payout, +100 % at 10
    if e == 2:
        return 0.05 * L  # speed upgrades work up to 1.5x as well
    if e == 3:
        # Percentage points moved to the top grade, a quarter from each other
        # grade. The rarest other grade of a new class has 1 %, so the bonus
        # stays below 4 points: no grade ever becomes impossible.
        return 0.3 * L
    if e == 4:
        return 0.05 * L  # pride: the hall furniture makes +5 % stars per level
    if e in (5, 7):
        return 0.10 * L  # away production / storage, +100 % at 10
    if e == 6:
        return L         # egg taps saved per hatch (of 10): a whole tap every level

    raise ValueError(e)


# Effects that change the economy most cost more; pride is the cheap one.
COST_WEIGHT = [1.0, 1.0, 1.2, 1.5, 0.8, 1.0, 1.8, 1.0]


def cost(e, L):
    if L >= 10:
        return 0  # no step beyond the maximum
    c = 100 * COST_WEIGHT[e] * 1.45 ** L
    return int(round(c, -1 if c < 1000 else -2))


def restriction(L):
    # 1 storey for levels 0-2, 2 for 3-5, 3 for 6-8, 4 for 9 (and the unused 10).
    return min(4, 1 + L // 3)


# Donation box capacity by donation level; the hall opens at level 1 and
# reaches 4 with the last storey. Higher levels are there for a longer table.
CAPACITY = [100, 300, 800, 2000, 5000, 8000, 12000, 18000, 26000, 36000, 50000]
# Stars to open the next hall storey from donation level L (documentation
# only: the game reads the prices the scene sets on the expansion panel).
EXPANSION = {1: 1500, 2: 4000, 3: 9000}


def fmt(v):
    v = round(float(v), 4)
    return str(int(v)) if v.is_integer() else f"{v:.4f}".rstrip("0")


def main():
    rows = [["row", "meaning"] + NAMES + ["DonationBox"],
            ["1", "values by level (rows 2-12); star costs (13-23); hall storeys needed (24-34)"] + [""] * 9]
    for L in LEVELS:
        rows.append([str(2 + L), f"value at level {L}"] + [fmt(value(e, L)) for e in EFFECTS] + [fmt(CAPACITY[L])])
    for L in LEVELS:
        rows.append([str(13 + L), f"stars from level {L}"] + [fmt(cost(e, L)) for e in EFFECTS]
                    + [fmt(EXPANSION.get(L, 0))])
    for L in LEVELS:
        rows.append([str(24 + L), f"storeys needed from level {L}"] + [fmt(restriction(L)) for _ in EFFECTS] + [""])
    with open(OUT, "w", encoding="utf-8", newline="\n") as f:
        for r in rows:
            f.write(",".join(r) + "\n")


if __name__ == "__main__":
    main()
