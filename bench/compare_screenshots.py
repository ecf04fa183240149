#!/usr/bin/python3
"""Compares two folders of screenshots: differing pixels, the largest channel
difference, pixels off by more than a tolerance, and of those the ones a
shift of one pixel does not explain (more than anti-aliasing moved).

usage: compare_screenshots.py OLD_DIR NEW_DIR [NAME.png ...]
"""
import os
import sys

from PIL import Image, ImageChops


def worst_channel(a, b):
    r, g, bl = ImageChops.difference(a, b).split()
    return ImageChops.lighter(ImageChops.lighter(r, g), bl)


def compare(old_path, new_path, tolerance=24):
    old = Image.open(old_path).convert("RGB")
    new = Image.open(new_path).convert("RGB")
    if old.size != new.size:
        return None
    worst = worst_channel(old, new)
    peak = worst.getextrema()[1]
    hist = worst.histogram()
    differing = sum(hist[1:])
    beyond = sum(hist[tolerance + 1:])
    # The best match among the old pixel's eight neighbours and itself.
    nearest = worst
    for dx in (-1, 0, 1):
        for dy in (-1, 0, 1):
            if dx or dy:
                nearest = ImageChops.darker(nearest, worst_channel(ImageChops.offset(old, dx, dy), new))
    unexplained = sum(nearest.histogram()[tolerance + 1:])
    return differing, peak, beyond, unexplained, old.size[0] * old.size[1]


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    old_dir, new_dir = sys.argv[1], sys.argv[2]
    names = sys.argv[3:] or sorted(n for n in os.listdir(old_dir) if n.endswith(".png"))
    print(f"{'picture':<22}{'differing':>11}{'max diff':>10}{'> 24':>9}{'> 24 after 1px':>16}")
    for name in names:
        r = compare(os.path.join(old_dir, name), os.path.join(new_dir, name))
        if r is None:
            print(f"{name:<22} sizes differ")
            continue
        differing, peak, beyond, unexplained, total = r
        print(f"{name:<22}{differing:>11}{peak:>10}{beyond:>9}{unexplained:>16}   of {total}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
