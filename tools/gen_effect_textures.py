#!/usr/bin/env python3
"""Draws the pictures of the card effects into assets/Textures/Effect/.

Shield.png and Ice.png lie over a whole card (270 x 370, the card's 250 x 350
with a margin): a pale blue bubble with a bright rim, and a block of ice with
facets and a frosted edge. Lightning.png is a cyan bolt with a glow, HitSpark.png
a small white-yellow burst, Explosion.png an orange fireball with a dark smoke
rim, SunSlash.png a golden crescent cut. Deterministic, standard library only:
    python3 tools/gen_effect_textures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_card_textures import clamp01, over, rgb, sd_round_rect, sd_segment, write_png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "assets", "Textures", "Effect"))


def picture(width, height, paint):
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            c = paint(x + 0.5, y + 0.5, (0.0, 0.0, 0.0, 0.0))
            row.append(tuple(int(round(clamp01(v) * 255)) for v in c))
        rows.append(row)
    return rows


def shield(x, y, c):
    # An ellipse around the card: a faint fill, a bright rim and a highlight arc.
    dx, dy = (x - 135) / 128.0, (y - 185) / 176.0
    r = math.sqrt(dx * dx + dy * dy)
    if r > 1.0:
        return c
    fill = 0.18 + 0.22 * r ** 4
    c = over(c, rgb("7fd6ff")[:3] + (fill,))
    rim = clamp01(1 - abs(r - 0.96) / 0.04)
    c = over(c, rgb("d8f4ff")[:3] + (0.85 * rim,))
    # Light from the upper left.
    ang = math.atan2(dy, dx)
    if -2.6 < ang < -1.7 and 0.72 < r < 0.86:
        c = over(c, (1.0, 1.0, 1.0, 0.55 * clamp01(1 - abs(r - 0.79) / 0.07)))
    return c


def ice(x, y, c):
    d = sd_round_rect(x, y, 135, 185, 128, 178, 18)
    if d > 0.5:
        return c
    inside = clamp01(0.5 - d)
    # Facets: bands of lighter and darker blue along two diagonals.
    band = (math.floor((x + y * 0.6) / 46) + math.floor((x * 0.7 - y) / 58)) % 3
    base = ("9fe3ff", "c4efff", "86d3f5")[int(band)]
    c = over(c, rgb(base)[:3] + (0.55 * inside,))
    frost = clamp01(1 - abs(d + 6) / 6)
    c = over(c, (0.95, 0.99, 1.0, 0.8 * frost * inside))
    for ax, ay, bx, by in ((40, 70, 95, 40), (180, 310, 235, 270), (60, 250, 90, 300)):
        s = sd_segment(x, y, ax, ay, bx, by)
        c = over(c, (1.0, 1.0, 1.0, 0.7 * clamp01(1 - s / 2.5) * inside))
    return c


BOLT = [(70, 4), (40, 60), (62, 62), (30, 124), (92, 52), (68, 50), (96, 4)]


def lightning(x, y, c):
    d = min(sd_segment(x, y, *BOLT[i], *BOLT[i + 1]) for i in range(len(BOLT) - 1))
    c = over(c, rgb("3bfff5")[:3] + (0.45 * clamp01(1 - d / 12),))
    c = over(c, rgb("8ffcff")[:3] + (clamp01(1 - (d - 3) / 1.5),))
    return over(c, (1.0, 1.0, 1.0, clamp01(1 - (d - 1) / 1.2)))


def spark(x, y, c):
    dx, dy = x - 32, y - 32
    r = math.hypot(dx, dy)
    ang = math.atan2(dy, dx)
    rays = 0.5 + 0.5 * math.cos(ang * 8)
    reach = 10 + 20 * rays ** 3
    a = clamp01(1 - r / reach)
    c = over(c, rgb("ffd54a")[:3] + (a,))
    return over(c, (1.0, 1.0, 0.95, clamp01(1 - r / 8)))


def explosion(x, y, c):
    dx, dy = x - 64, y - 64
    r = math.hypot(dx, dy)
    ang = math.atan2(dy, dx)
    edge = 54 + 6 * math.sin(ang * 7) + 3 * math.sin(ang * 13 + 1)
    if r > edge + 1:
        return c
    a = clamp01(edge + 0.5 - r)
    t = r / edge
    smoke = clamp01((t - 0.8) / 0.2)
    fire = (1.0, 0.95 - 0.6 * t, 0.3 - 0.3 * t)
    col = tuple(fire[i] * (1 - smoke) + (0.25, 0.2, 0.18)[i] * smoke for i in range(3))
    c = over(c, col + (a,))
    return over(c, (1.0, 1.0, 0.85, clamp01(1 - r / 18)))


def sun_slash(x, y, c):
    # A crescent: the ring between two offset circles, brightest along its middle.
    outer = math.hypot(x - 64, y - 70) - 54
    inner = math.hypot(x - 78, y - 84) - 50
    d = max(outer, -inner)
    if d > 6:
        return c
    c = over(c, rgb("ffb300")[:3] + (0.5 * clamp01(1 - d / 6),))
    c = over(c, rgb("ffe066")[:3] + (clamp01(0.5 - d),))
    return over(c, (1.0, 1.0, 0.9, clamp01(-d / 6)))


def main():
    for name, w, h, paint in (("Shield", 270, 370, shield), ("Ice", 270, 370, ice), ("Lightning", 128, 128, lightning),
                              ("HitSpark", 64, 64, spark), ("Explosion", 128, 128, explosion),
                              ("SunSlash", 128, 128, sun_slash)):
        write_png(os.path.join(OUT, name + ".png"), w, h, picture(w, h, paint))


if __name__ == "__main__":
    main()
