#!/usr/bin/env python3
"""Draws the pictures of the random events (the event window's picture) into
assets/Image/<Name>.png, 360 x 360: a rounded backdrop in the event's colour
and a simple motif. Deterministic, standard library only:

    python3 tools/gen_event_pictures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint import Canvas, capsule, circle, ellipse, polygon, polyline, rect, regular, shade, star, union  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "assets", "Image")
SIZE = 360
INK = "#2b2118"


def backdrop(c, top, bottom):
    def grad(x, y):
        t = y / 100.0
        a, b = top, bottom
        return tuple(int(a[i:i + 2], 16) / 255 * (1 - t) + int(b[i:i + 2], 16) / 255 * t for i in (1, 3, 5))
    c.paint(rect(50, 50, 48, 48, 10), grad)


def imitator():
    c = Canvas(SIZE)
    backdrop(c, "#6a4c8c", "#2e2440")
    c.fill(capsule(30, 92, 44, 30, 2.2) | capsule(70, 92, 56, 30, 2.2) | capsule(50, 95, 50, 40, 2.2), "#8a5a32", line=INK)
    c.fill(rect(50, 42, 28, 22, 2), "#f6f1e4", line=INK, lw=2)
    for (x, y, r, col) in [(38, 36, 7, "#e0463a"), (55, 46, 8, "#3f8ad8"), (64, 33, 6, "#f2c531"), (44, 52, 5, "#4caf50")]:
        c.fill(circle(x, y, r), col)
    c.fill(capsule(62, 78, 84, 56, 2.4), "#c89b5e", line=INK)
    c.fill(circle(85, 55, 3.2), "#e0463a", line=INK)
    return c


def merchant():
    c = Canvas(SIZE)
    backdrop(c, "#8c6a3c", "#3e2c18")
    c.fill(ellipse(50, 62, 30, 26), "#b98a4e", line=INK, lw=2, shadow=5)
    c.fill(rect(50, 36, 12, 5, 2), "#8a5a32", line=INK)
    c.fill(circle(72, 76, 12), "#ffd23c", line="#9a6a00", lw=1.8, shadow=3)
    c.fill(star(72, 76, 6, 3, 5), "#fff3a0")
    return c


def altar():
    c = Canvas(SIZE)
    backdrop(c, "#5a2a2a", "#1e1010")
    c.fill(rect(50, 74, 32, 12, 2), "#8d8a86", line=INK, lw=2, shadow=3)
    c.fill(rect(50, 60, 24, 5, 1.5), "#a7a39e", line=INK)
    c.fill(polygon([(50, 22), (60, 42), (56, 52), (44, 52), (40, 42)]) | circle(50, 44, 10), "#c8202a", line=INK, lw=1.8, shadow=3)
    c.fill(circle(46, 40, 2.5), "#ff8a8a")
    return c


def oath():
    c = Canvas(SIZE)
    backdrop(c, "#2f4f7a", "#132238")
    c.fill(polygon([(50, 14), (80, 26), (76, 60), (50, 86), (24, 60), (20, 26)]), "#c7ccd6", line=INK, lw=2, shadow=4)
    heart = circle(43, 44, 9) | circle(57, 44, 9) | polygon([(35, 48), (65, 48), (50, 66)])
    c.fill(heart, "#e0463a", line=INK)
    return c


def shrine():
    c = Canvas(SIZE)
    backdrop(c, "#3c6a5a", "#142822")
    c.fill(rect(50, 70, 24, 16, 1), "#9a5a3a", line=INK, lw=2)
    c.fill(polygon([(18, 52), (50, 28), (82, 52)]), "#b0362e", line=INK, lw=2, shadow=3)
    c.fill(circle(50, 70, 8), "#fff3a0", line="#c9a000")
    c.fill(circle(50, 70, 14), "#fff3a0", alpha=0.25)
    return c


def compost():
    c = Canvas(SIZE)
    backdrop(c, "#6a5a3a", "#2a2014")
    c.fill(ellipse(50, 74, 36, 18), "#5a3c22", line=INK, lw=2, shadow=4)
    for x in (36, 50, 64):
        c.fill(capsule(x, 62, x, 44, 1.6), "#4caf50")
        c.fill(ellipse(x - 5, 44, 6, 3, -25) | ellipse(x + 5, 44, 6, 3, 25), "#6ccf5a", line=INK, lw=1)
    return c


def greenhouse():
    c = Canvas(SIZE)
    backdrop(c, "#4f8a9a", "#1c3440")
    c.fill(rect(50, 64, 30, 20, 1) | polygon([(20, 46), (50, 24), (80, 46)]), "#cfeef5", line=INK, lw=2, alpha=0.85)
    for x in (35, 50, 65):
        c.fill(rect(x, 62, 0.8, 22), INK)
    c.fill(circle(42, 76, 5) | circle(58, 76, 5), "#4caf50", line=INK)
    return c


def market():
    c = Canvas(SIZE)
    backdrop(c, "#9a7a3a", "#3a2c12")
    c.fill(rect(50, 72, 32, 12, 1), "#8a5a32", line=INK, lw=2)
    for i in range(6):
        col = "#e0463a" if i % 2 == 0 else "#f6f1e4"
        c.fill(polygon([(18 + i * 10.67, 30), (28.67 + i * 10.67, 30), (28.67 + i * 10.67, 46), (18 + i * 10.67, 46)]), col)
    c.fill(rect(50, 38, 32, 8, 0), "#000000", alpha=0.0, line=INK, lw=2)
    for (x, col) in [(34, "#f2c531"), (50, "#6ccf5a"), (66, "#c8703a")]:
        c.fill(ellipse(x, 62, 7, 5), col, line=INK)
    return c


def mist():
    c = Canvas(SIZE)
    backdrop(c, "#4a3a5a", "#181420")
    c.fill(capsule(50, 84, 50, 56, 1.6), "#6a7a3a")
    c.fill(ellipse(42, 56, 8, 4, 35) | ellipse(58, 58, 8, 4, -35), "#7a8a4a", line=INK, lw=1)
    for (x, y, r) in [(30, 40, 14), (52, 32, 16), (72, 44, 13), (40, 66, 12), (66, 70, 11)]:
        c.fill(circle(x, y, r), "#b59bd6", alpha=0.35)
    return c


def well():
    c = Canvas(SIZE)
    backdrop(c, "#3a5a7a", "#121e2a")
    c.fill(rect(50, 70, 26, 16, 2), "#8d8a86", line=INK, lw=2, shadow=3)
    c.fill(ellipse(50, 55, 26, 6), "#1f3f5f", line=INK, lw=2)
    c.fill(capsule(28, 56, 28, 24, 2) | capsule(72, 56, 72, 24, 2) | capsule(24, 24, 76, 24, 2.5), "#8a5a32", line=INK)
    c.fill(capsule(50, 24, 50, 38, 0.7), INK)
    c.fill(rect(50, 42, 6, 5, 1), "#a0703e", line=INK)
    return c


def tide_pool():
    c = Canvas(SIZE)
    backdrop(c, "#3a8aa8", "#123040")
    c.fill(ellipse(50, 66, 36, 16), "#2f6f9a", line=INK, lw=2, shadow=3)
    c.fill(ellipse(44, 62, 14, 4), "#bfe9ff", alpha=0.5)
    c.fill(ellipse(26, 48, 10, 7) | ellipse(76, 50, 9, 6), "#8d8a86", line=INK, lw=1.8)
    shell = polygon([(58, 70), (70, 56), (76, 72)]) | circle(67, 70, 8)
    c.fill(shell, "#f2b8a0", line=INK, lw=1.6)
    c.fill(capsule(36, 76, 34, 56, 1.4) | capsule(40, 76, 44, 60, 1.2), "#4caf50")
    return c


def caravan():
    c = Canvas(SIZE)
    backdrop(c, "#9a6a3a", "#2e1e10")
    c.fill(ellipse(50, 82, 40, 8), "#5a3c22", alpha=0.8)
    c.fill(rect(48, 54, 28, 14, 2), "#a0703e", line=INK, lw=2, shadow=3)
    c.fill(polygon([(20, 40), (50, 24), (76, 40)]), "#e8dcc0", line=INK, lw=2)
    for x in (32, 64):
        c.fill(circle(x, 72, 9), "#5a3c22", line=INK, lw=2)
        c.fill(circle(x, 72, 2.5), "#c9a060")
    c.fill(capsule(76, 60, 90, 52, 1.5), "#8a5a32", line=INK)
    return c


def moon_garden():
    c = Canvas(SIZE)
    backdrop(c, "#2c3a6a", "#0e1228")
    c.fill(circle(72, 28, 11), "#f6f1c8", line="#c9c090", lw=1.5)
    c.fill(circle(76, 25, 10), "#2c3a6a")
    for (x, h, col) in [(30, 40, "#f2c531"), (50, 32, "#e8e0ff"), (68, 44, "#f2c531")]:
        c.fill(capsule(x, 84, x, 84 - h * 0.8, 1.5), "#4caf50")
        c.fill(star(x, 84 - h, 8, 4, 8), col, line=INK, lw=1.4)
        c.fill(circle(x, 84 - h, 3), "#8a5a32")
    return c


def grave():
    c = Canvas(SIZE)
    backdrop(c, "#4a4a5a", "#16161e")
    c.fill(ellipse(50, 80, 34, 8), "#3a2c1c")
    c.fill(rect(50, 58, 16, 20, 1) | circle(50, 40, 16), "#9a9aa6", line=INK, lw=2, shadow=4)
    c.fill(rect(50, 48, 8, 1.6) | rect(50, 46, 1.6, 8), "#5a5a66")
    c.fill(capsule(78, 84, 70, 30, 1.4), "#8a5a32", line=INK)
    c.fill(polygon([(64, 26), (78, 22), (80, 34), (68, 36)]), "#c7ccd6", line=INK, lw=1.5)
    return c


def festival():
    c = Canvas(SIZE)
    backdrop(c, "#d89a3a", "#5a3010")
    c.fill(capsule(50, 88, 50, 20, 1.6), "#8a5a32", line=INK)
    c.fill(polygon([(52, 20), (84, 28), (52, 38)]), "#ffd23c", line=INK, lw=1.8)
    c.fill(circle(32, 44, 12), "#ffd23c", line="#9a6a00", lw=1.8, shadow=3)
    c.fill(star(32, 44, 18, 13, 12), "#fff3a0", alpha=0.35)
    for (x, col) in [(24, "#e0463a"), (40, "#3f8ad8"), (62, "#4caf50"), (78, "#f6f1e4")]:
        c.fill(polygon([(x - 5, 66), (x + 5, 66), (x, 76)]), col, line=INK, lw=1)
    c.fill(capsule(16, 66, 86, 66, 0.6), INK)
    return c


def frozen_lake():
    c = Canvas(SIZE)
    backdrop(c, "#8ac0e0", "#1c3a5a")
    c.fill(ellipse(50, 64, 38, 18), "#d8f0ff", line=INK, lw=2, shadow=3)
    c.fill(polyline([(30, 60), (42, 66), (50, 58), (62, 68), (72, 62)], 0.9), "#6a9ac0")
    c.fill(regular(50, 64, 8, 6), "#5ab0e8", line=INK, lw=1.4)
    c.fill(star(50, 64, 4, 2, 6), "#ffffff")
    c.fill(capsule(26, 30, 26, 44, 1.2) | capsule(20, 37, 32, 37, 1.2), "#ffffff", alpha=0.8)
    return c


def lab():
    c = Canvas(SIZE)
    backdrop(c, "#3a6a4a", "#10201a")
    flask = polygon([(44, 30), (56, 30), (56, 46), (72, 78), (28, 78), (44, 46)])
    c.fill(flask, "#e8f6ee", line=INK, lw=2, alpha=0.9, shadow=3)
    c.fill(polygon([(37, 62), (63, 62), (72, 78), (28, 78)]), "#7ae05a")
    c.fill(rect(50, 28, 8, 3, 1), "#8a5a32", line=INK)
    for (x, y, r) in [(46, 20, 4), (56, 14, 5), (48, 8, 3)]:
        c.fill(circle(x, y, r), "#9ae07a", alpha=0.55)
    c.fill(circle(44, 70, 2.5) | circle(56, 68, 2), "#dcffd0")
    return c


def bard():
    c = Canvas(SIZE)
    backdrop(c, "#7a4a7a", "#24122a")
    c.fill(ellipse(46, 62, 18, 16) | ellipse(46, 44, 12, 10), "#c8803a", line=INK, lw=2, shadow=3)
    c.fill(circle(46, 58, 5), "#3a2010")
    c.fill(capsule(52, 38, 76, 18, 2.2), "#8a5a32", line=INK)
    c.fill(rect(78, 16, 4, 3, 1, -40), "#5a3c22", line=INK)
    for (x, y) in [(26, 28), (70, 44)]:
        c.fill(circle(x, y + 6, 3) | capsule(x + 2.5, y + 6, x + 2.5, y - 4, 0.7), "#f6f1e4")
    return c


def vines():
    c = Canvas(SIZE)
    backdrop(c, "#3a5a2a", "#101a0c")
    c.fill(polyline([(14, 80), (30, 60), (24, 40), (40, 22)], 2.2), "#2e7a2e")
    c.fill(polyline([(86, 82), (70, 62), (78, 42), (62, 20)], 2.2), "#2e7a2e")
    for (x, y, d) in [(28, 58, 30), (26, 40, -30), (72, 60, -30), (76, 42, 30)]:
        c.fill(ellipse(x, y, 6, 3, d), "#6ccf5a", line=INK, lw=1)
    c.fill(ellipse(50, 64, 14, 17), "#b0783a", line=INK, lw=2, shadow=4)
    c.fill(circle(45, 60, 2.2) | circle(55, 60, 2.2), INK)
    return c


def camp():
    c = Canvas(SIZE)
    backdrop(c, "#6a4a2a", "#180e08")
    c.fill(polygon([(14, 74), (36, 30), (58, 74)]), "#b8a070", line=INK, lw=2, shadow=3)
    c.fill(polygon([(30, 74), (36, 52), (42, 74)]), "#3a2a1a")
    c.fill(capsule(60, 80, 84, 72, 2) | capsule(60, 72, 84, 80, 2), "#8a5a32", line=INK)
    c.fill(polygon([(64, 74), (72, 50), (80, 74)]), "#f2a03a")
    c.fill(polygon([(68, 74), (72, 60), (76, 74)]), "#ffe080")
    c.fill(circle(72, 66, 16), "#f2a03a", alpha=0.2)
    return c


PICTURES = {
    "Imitator": imitator, "Merchant": merchant, "Altar": altar, "Oath": oath, "Shrine": shrine,
    "Compost": compost, "Greenhouse": greenhouse, "Market": market, "Mist": mist, "Well": well,
    "TidePool": tide_pool, "Caravan": caravan, "MoonGarden": moon_garden, "Grave": grave, "Festival": festival,
    "FrozenLake": frozen_lake, "Lab": lab, "Bard": bard, "Vines": vines, "Camp": camp,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    names = sys.argv[1:] or list(PICTURES)
    for name in names:
        PICTURES[name]().save(os.path.join(OUT, name + ".png"))
        print("wrote", name)


if __name__ == "__main__":
    main()
