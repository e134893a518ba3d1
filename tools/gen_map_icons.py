#!/usr/bin/env python3
"""Draws the icon of every overworld node kind.

assets/Textures/MapIcon/<MapNodeType>.png: 64 x 64, one symbol on a dark disc
whose rim tells the kind apart at a glance (fights red, rests green, the boss
purple). The map draws them lying on the node objects and the legend shows them
beside the kinds' names. Deterministic, standard library only:
    python3 tools/gen_map_icons.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import symbols  # noqa: E402
from gen_skill_icons import draw, write_if_changed  # noqa: E402
from paint import Canvas, circle  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "assets", "Textures", "MapIcon"))
put, INK = symbols.put, symbols.INK


def s_flag(c, p, r):
    put(c, p.capsule(-0.45, -0.8, -0.45, 0.85, 0.08), "#8d6e4b", r, shadow=False)
    put(c, p.poly([(-0.4, -0.78), (0.75, -0.45), (-0.4, -0.1)]), "#f1c40f", r)


def s_question(c, p, r):
    put(c, p.arc(0.0, -0.3, 0.42, 0.16, 200, 400) | p.capsule(0.3, -0.05, 0.0, 0.25, 0.16)
        | p.capsule(0.0, 0.25, 0.0, 0.35, 0.16), "#f5e6b8", r)
    put(c, p.circle(0.0, 0.72, 0.17), "#f5e6b8", r)


def s_chest(c, p, r):
    put(c, p.rect(0, 0.25, 0.8, 0.45, 0.08), "#a0642a", r)
    put(c, p.ellipse(0, -0.22, 0.8, 0.42) & p.rect(0, -0.42, 0.8, 0.42), "#b8773a", r)
    put(c, p.rect(0, 0.02, 0.82, 0.07), "#f1c40f", r, shadow=False)
    put(c, p.rect(0, 0.08, 0.14, 0.18, 0.04), "#f1c40f", r, shadow=False)


def s_crown_skull(c, p, r):
    draw(c, "skull", p.x(0), p.y(0.22), r * 0.8)
    put(c, p.poly([(-0.62, -0.45), (-0.62, -0.9), (-0.32, -0.65), (0, -0.98), (0.32, -0.65), (0.62, -0.9),
                   (0.62, -0.45)]), "#f1c40f", r)


def s_lake(c, p, r):
    import math
    put(c, p.ellipse(0, 0.1, 0.88, 0.6), "#2e86c1", r)
    for v in (-0.12, 0.2):
        pts = [(-0.55 + 0.1 * i, v + 0.07 * math.sin(i * 1.3)) for i in range(12)]
        c.fill(p.line(pts, 0.06), "#aed6f1")


OWN = {"lake": s_lake, "flag": s_flag, "question": s_question, "chest": s_chest, "crown_skull": s_crown_skull}

# MapNodeType -> (symbol, rim colour)
KINDS = {
    "Start": ("flag", "#f1c40f"),
    "Fight": ("fist", "#e74c3c"),
    "HardFight": ("skull", "#ff7a2f"),
    "Boss": ("crown_skull", "#9b59b6"),
    "Store": ("coins", "#f4d03f"),
    "Event": ("question", "#5dade2"),
    "Fire": ("flame", "#58d68d"),
    "Chest": ("chest", "#d4ac0d"),
    "Lake": ("lake", "#48c9b0"),
}


def icon(symbol, rim):
    c = Canvas(64)
    c.fill(circle(50, 50, 46), "#1c1a24", line=rim, lw=5.0)
    if symbol in OWN:
        OWN[symbol](c, symbols.P(50, 50, 34), 34)
    else:
        draw(c, symbol, 50, 50, 34)
    return c


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind, (symbol, rim) in KINDS.items():
        if write_if_changed(icon(symbol, rim), os.path.join(OUT, kind + ".png")):
            print("wrote", kind)


if __name__ == "__main__":
    main()
