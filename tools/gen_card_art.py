#!/usr/bin/env python3
"""Draws a picture for every card type into assets/Textures/CardArt/<CardType>.png.

The picture follows the card's kind (plant, zombie, skill, cover, status, boss)
and its name: the family of a plant (shooter, nut, flower, mushroom, ...) gives its
shape, words of its name (Poison, Snow, Electronic, Sun, Fire, Holo, ...) its colours
and motifs; a zombie gets its variant's hat or prop; a skill card a symbol on a
badge. Pictures are painted at 187 pixels and written tripled to 561 x 561, about
the 560 pixels the world card's art window expects; the hand card scales them down.
Deterministic, standard library only:
    python3 tools/gen_card_art.py            # every card
    python3 tools/gen_card_art.py PeaShooter # some cards
"""
import json
import math
import multiprocessing
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import symbols  # noqa: E402
from paint import (Canvas, arc, capsule, circle, ellipse, halfplane, polygon, polyline, rect, shade, stable_hash,  # noqa: E402
                   star, union)

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
OUT = os.path.join(ASSETS, "Textures", "CardArt")
PAINT_SIZE, UPSCALE = 187, 3
INK = "#24170f"


def part(c, shape, col, sh=3.0, alpha=1.0, lw=1.4):
    c.fill(shape, col, line=shade(col, 0.35), lw=lw, shadow=sh, light=shade(col, 1.28), alpha=alpha)


def flat(c, shape, col, alpha=1.0):
    c.fill(shape, col, alpha=alpha)


def leaf(cx, cy, length, width, deg):
    p = symbols.P(cx, cy, 1.0)
    return symbols.leaf_shape(p, 0, 0, length, width, deg)


def ground_shadow(c, cx=50, w=30):
    flat(c, ellipse(cx, 93, w, 4.5), "#000000", 0.2)


# --- faces ---

def eyes(c, cx, cy, k, style="normal", look=1.0):
    """Two eyes around (cx, cy); k is the head radius; look shifts pupils (+1 right)."""
    sep = 0.34 * k
    er = 0.2 * k
    for side in (-1, 1):
        ex = cx + side * sep
        if style == "dead":
            flat(c, capsule(ex - er * 0.7, cy - er * 0.7, ex + er * 0.7, cy + er * 0.7, er * 0.22)
                 | capsule(ex - er * 0.7, cy + er * 0.7, ex + er * 0.7, cy - er * 0.7, er * 0.22), INK)
            continue
        if style == "sleepy":
            flat(c, arc(ex, cy - er * 0.3, er * 0.8, er * 0.3, 20, 160), INK)
            continue
        if style == "hypno":
            c.fill(circle(ex, cy, er), "#ffffff", line=INK, lw=0.8)
            flat(c, symbols.P(ex, cy, er * 0.9).line(
                [(math.cos(t / 6) * t / 30, math.sin(t / 6) * t / 30) for t in range(0, 30)], 0.12), "#c0399b")
            continue
        glow = style in ("evil", "crazy", "red")
        white = "#ff4d4d" if style == "red" else ("#fff6a0" if style == "evil" else "#ffffff")
        c.fill(ellipse(ex, cy, er * 0.85, er * 1.1), white, line=INK, lw=0.8)
        pupil = "#c0392b" if glow and style != "red" else INK
        pr = er * (0.55 if style != "scared" else 0.3)
        flat(c, circle(ex + look * er * 0.3, cy + er * 0.1, pr), pupil)
        if style != "evil":
            flat(c, circle(ex + look * er * 0.3 - pr * 0.35, cy - pr * 0.25, pr * 0.3), "#ffffff")
        if style in ("angry", "evil", "crazy"):
            # Brows slant down towards the middle.
            flat(c, capsule(ex - side * er * 1.1, cy - er * 0.9, ex + side * er * 0.4, cy - er * 1.6, er * 0.22), INK)
        if style == "scared":
            flat(c, capsule(ex - side * er * 1.0, cy - er * 1.6, ex + side * er * 0.6, cy - er * 1.0, er * 0.18), INK)
    if style == "glasses":
        for side in (-1, 1):
            flat(c, circle(cx + side * sep, cy, er * 1.35).ring(er * 0.3), "#222222")
        flat(c, capsule(cx - sep + er * 1.3, cy, cx + sep - er * 1.3, cy, er * 0.15), "#222222")


def mouth(c, cx, cy, k, style="smile"):
    if style == "smile":
        flat(c, arc(cx, cy - k * 0.12, k * 0.22, k * 0.07, 25, 155), INK)
    elif style == "open":
        c.fill(ellipse(cx, cy, k * 0.16, k * 0.12), "#5a1010", line=INK, lw=0.6)
    elif style == "grin":
        c.fill(ellipse(cx, cy, k * 0.26, k * 0.12) & halfplane(0, -1, -cy), "#5a1010", line=INK, lw=0.6)
        flat(c, rect(cx, cy + k * 0.02, k * 0.2, k * 0.03), "#ffffff")
    elif style == "frown":
        flat(c, arc(cx, cy + k * 0.16, k * 0.2, k * 0.07, 205, 335), INK)


# --- words of a name ---

ELEMENTS = [
    ("Poison", "poison"), ("Venom", "poison"), ("Snow", "snow"), ("Ice", "snow"), ("Winter", "snow"),
    ("Electr", "electric"), ("Lightning", "electric"), ("Fire", "fire"), ("Holo", "holo"), ("Bone", "bone"),
    ("Sans", "bone"), ("Evil", "evil"), ("Wither", "wither"), ("Dirty", "dirty"), ("Bless", "bless"),
    ("Revenge", "revenge"), ("Escape", "escape"), ("egacy", "legacy"), ("Leaf", "leaf"), ("Crazy", "crazy"),
    ("Undead", "undead"), ("Gold", "gold"), ("RedWarm", "warm"), ("Bank", "bank"), ("Nerd", "nerd"),
    ("Scaredy", "scared"), ("Defense", "defense"),
]

BODY = {
    "plain": "#74c94b", "poison": "#a45ed0", "snow": "#9fdcff", "electric": "#2ec4b6", "sun": "#ffb52e",
    "fire": "#f0642a", "holo": "#7ff0f0", "bone": "#eee3c6", "evil": "#5a2f73", "wither": "#8e8a6a",
    "dirty": "#8a6f3e", "leaf": "#4fa83a", "gold": "#f5c542", "undead": "#8fa88a", "warm": "#e0483c",
}


def elements(name):
    found = [tag for word, tag in ELEMENTS if word in name]
    if name.startswith("Sun") and name != "Sunflower":
        found.append("sun")
    return found


def body_colour(tags, default="plain"):
    for tag in tags:
        if tag in BODY:
            return BODY[tag]
    return BODY[default]


def face_style(tags):
    if "evil" in tags or "crazy" in tags:
        return "evil"
    if "revenge" in tags:
        return "angry"
    if "undead" in tags or "wither" in tags:
        return "dead"
    if "nerd" in tags:
        return "glasses"
    if "scared" in tags:
        return "scared"
    return "normal"


# --- plant parts ---

def base_leaves(c, col="#4e9a34", cx=50, spread=1.0):
    ground_shadow(c, cx)
    part(c, leaf(cx - 13 * spread, 88, 14 * spread, 5, -15), col, 2)
    part(c, leaf(cx + 13 * spread, 88, 14 * spread, 5, 15), col, 2)


def stem(c, x0, y0, x1, y1, col="#4e9a34", w=3.2, bend=4.0):
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
    part(c, polyline([(x0, y0), (mx, my), (x1, y1)], w), col, 1)


def pea_head(c, cx, cy, k, col, snouts=1, style="normal", gatling=False):
    """A round head looking right with `snouts` barrels."""
    dark = shade(col, 0.8)
    part(c, leaf(cx - k * 0.95, cy - k * 0.55, k * 0.55, k * 0.2, 35), dark, 1.5)
    offsets = {1: [0.0], 2: [-0.36, 0.36], 3: [-0.45, 0, 0.45]}[snouts]
    for dy in offsets:
        sy = cy - k * 0.05 + dy * k
        sw = k * (0.42 if snouts == 1 else 0.27) * (1.25 if gatling else 1.0)
        tube = capsule(cx + k * 0.3, sy, cx + k * 1.28, sy - k * 0.05, sw * 0.95, sw)
        part(c, tube, col, 2)
        mx = cx + k * 1.32
        part(c, ellipse(mx, sy - k * 0.05, sw * 0.55, sw * 1.2), shade(col, 1.1), 1)
        if gatling:
            for a in range(4):
                ang = math.pi / 4 + a * math.pi / 2
                flat(c, ellipse(mx + math.cos(ang) * sw * 0.2, sy - k * 0.05 + math.sin(ang) * sw * 0.55,
                                sw * 0.15, sw * 0.28), INK)
        else:
            flat(c, ellipse(mx + sw * 0.08, sy - k * 0.05, sw * 0.3, sw * 0.75), INK)
    part(c, circle(cx, cy, k), col, 4)
    eyes(c, cx + k * 0.12, cy - k * 0.2, k, style, 1.0)
    if style in ("evil", "angry"):
        mouth(c, cx + k * 0.12, cy + k * 0.42, k, "frown")


def nut_body(c, cx, cy, rx, ry, col, style="normal"):
    ground_shadow(c, cx, rx + 2)
    part(c, ellipse(cx, cy, rx, ry), col, 5)
    # Shell marks.
    for dx, dy, ln in ((-0.45, -0.55, 0.2), (0.5, -0.2, 0.18), (-0.35, 0.45, 0.22), (0.3, 0.6, 0.15)):
        x, y = cx + dx * rx, cy + dy * ry
        flat(c, arc(x, y, ln * rx, 0.9, 200, 330), shade(col, 0.6))
    eyes(c, cx + rx * 0.1, cy - ry * 0.15, rx * 1.1, style, 0.6)
    mouth(c, cx + rx * 0.1, cy + ry * 0.28, rx, "frown" if style in ("angry", "evil") else "smile")


def flower_head(c, cx, cy, k, petal, face, n=14, style="normal", double=False):
    if double:
        for i in range(n):
            a = (i + 0.5) / n * 360
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            part(c, ellipse(cx + ca * k * 1.05, cy + sa * k * 1.05, k * 0.5, k * 0.2, a), shade(petal, 0.85), 0)
    for i in range(n):
        a = i / n * 360
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        part(c, ellipse(cx + ca * k * 0.92, cy + sa * k * 0.92, k * 0.42, k * 0.2, a), petal, 0.5)
    part(c, circle(cx, cy, k * 0.72), face, 3)
    eyes(c, cx, cy - k * 0.15, k * 0.75, style, 0.4)
    mouth(c, cx, cy + k * 0.28, k * 0.75, "smile" if style == "normal" else "frown")


def shroom(c, cx, base, k, cap, body="#f1e3c0", style="normal", spots="#f7f0ff", tall=1.0, tube=False,
           spot_count=3):
    """A mushroom standing on `base`; k scales it (1 = a full card)."""
    ground_shadow(c, cx, 22 * k)
    bh = 24 * k * tall
    by = base - bh / 2
    if tube:
        t = capsule(cx + 10 * k, by - 2 * k, cx + 34 * k, by - 6 * k, 6 * k, 8 * k)
        part(c, t, shade(cap, 1.05), 2)
        part(c, ellipse(cx + 35 * k, by - 6 * k, 4 * k, 9 * k), shade(cap, 0.9), 1)
        flat(c, ellipse(cx + 36 * k, by - 6 * k, 2 * k, 6 * k), INK)
    part(c, rect(cx, by, 14 * k, bh / 2, 9 * k), body, 3)
    eyes(c, cx + 2 * k, by - 2 * k, 18 * k, style, 0.5)
    mouth(c, cx + 2 * k, by + 7 * k, 14 * k, "open" if style == "scared" else "smile")
    top = base - bh + 3 * k
    dome = ellipse(cx, top, 30 * k, 24 * k) & halfplane(0, 1, top + 2 * k)
    part(c, dome, cap, 4)
    for i in range(spot_count):
        a = -150 + i * (120 / max(1, spot_count - 1)) if spot_count > 1 else -90
        sx = cx + math.cos(math.radians(a)) * 17 * k
        sy = top - 4 * k + math.sin(math.radians(a)) * 10 * k
        flat(c, ellipse(sx, sy, 4.5 * k, 3.5 * k), spots, 0.9)
    return top


def bolt(c, cx, cy, k, col="#ffe14d"):
    part(c, symbols.bolt_shape(symbols.P(cx, cy, k)), col, 1)


def sun_token(c, cx, cy, k):
    part(c, symbols.sun_shape(symbols.P(cx, cy, k)), "#ffd23f", 1)


def drop(c, cx, cy, k, col="#7ed957"):
    part(c, symbols.drop_shape(symbols.P(cx, cy, k)), col, 1)


def flame(c, cx, cy, k):
    part(c, symbols.flame_shape(symbols.P(cx, cy, k)), "#ff7b2e", 2)
    flat(c, symbols.flame_shape(symbols.P(cx, cy + k * 0.3, k * 0.5)), "#ffe14d")


def crown(c, cx, cy, k):
    pts = [(cx - k, cy + k * 0.5), (cx - k, cy - k * 0.4), (cx - k * 0.5, cy), (cx, cy - k * 0.7), (cx + k * 0.5, cy),
           (cx + k, cy - k * 0.4), (cx + k, cy + k * 0.5)]
    part(c, polygon(pts), "#f5c542", 1)
    flat(c, circle(cx, cy + k * 0.15, k * 0.18), "#e74c3c")


def ice_crystals(c, cx, cy, k):
    for dx, h, deg in ((-0.5, 0.7, -18), (0, 1.0, 0), (0.5, 0.6, 18)):
        x = cx + dx * k
        part(c, polygon([(x - k * 0.18, cy), (x, cy - h * k), (x + k * 0.18, cy)]).rotated(deg, x, cy), "#e6f8ff", 1)


def halo(c, cx, cy, k):
    c.fill(ellipse(cx, cy, k, k * 0.3).ring(k * 0.16), "#ffe680", line="#b8860b", lw=0.8)


def scanlines(c, shape, col):
    c.paint(shape, lambda x, y: shade(col, 0.75) + (0.0,) if int(y * 2.8) % 3 else shade(col, 0.7)[:3] + (0.35,))


def motion_lines(c, x, y0, n=3):
    for i in range(n):
        flat(c, capsule(x - 10 + i * 2, y0 + i * 8, x + 2 + i * 2, y0 + i * 8, 1.2), "#ffffff", 0.9)


def feet(c, cx, y, col="#6b4f2a"):
    part(c, capsule(cx - 8, y - 6, cx - 14, y + 2, 2.5) | ellipse(cx - 16, y + 2, 4.5, 2.5), col, 1)
    part(c, capsule(cx + 6, y - 6, cx + 10, y + 3, 2.5) | ellipse(cx + 13, y + 3, 4.5, 2.5), col, 1)


def spikes_ring(c, cx, cy, k, n, col):
    for i in range(n):
        a = math.radians(-160 + i * (140 / max(1, n - 1)))
        x0, y0 = cx + math.cos(a) * k * 0.9, cy + math.sin(a) * k * 0.9
        x1, y1 = cx + math.cos(a) * k * 1.45, cy + math.sin(a) * k * 1.45
        nx, ny = -math.sin(a) * k * 0.16, math.cos(a) * k * 0.16
        part(c, polygon([(x0 + nx, y0 + ny), (x1, y1), (x0 - nx, y0 - ny)]), col, 0.5)


def mud(c, cx, cy, k, seed):
    for i in range(5):
        h = (seed >> (i * 5)) & 31
        a = h / 31 * math.tau
        flat(c, ellipse(cx + math.cos(a) * k * 0.55, cy + math.sin(a) * k * 0.55, k * 0.16, k * 0.11), "#4a3a1a", 0.85)


def fly(c, x, y):
    flat(c, circle(x, y, 1.6), INK)
    flat(c, ellipse(x - 1.5, y - 2, 1.6, 1.0) | ellipse(x + 1.5, y - 2, 1.6, 1.0), "#ffffff", 0.8)


def decorate(c, tags, hx, hy, k, seed):
    """Motifs of the name words around a head at (hx, hy) of radius k."""
    if "poison" in tags:
        drop(c, hx - k * 0.9, hy + k * 1.3, 5)
        drop(c, hx + k * 1.3, hy - k * 1.0, 4)
    if "snow" in tags:
        ice_crystals(c, hx, hy - k * 0.82, k * 0.55)
        symbols.draw(c, "snowflake", hx - k * 1.1, hy + k * 1.0, 6)
    if "electric" in tags:
        bolt(c, hx - k * 1.05, hy - k * 0.7, 7)
        bolt(c, hx + k * 1.25, hy + k * 1.05, 5)
    if "sun" in tags:
        sun_token(c, hx - k * 0.85, hy - k * 0.9, 9)
    if "fire" in tags:
        flame(c, hx - k * 0.1, hy - k * 1.25, 10)
    if "bless" in tags:
        halo(c, hx, hy - k * 1.25, k * 0.75)
    if "legacy" in tags:
        crown(c, hx, hy - k * 1.1, k * 0.45)
    if "revenge" in tags:
        flat(c, capsule(hx + k * 0.55, hy - k * 0.7, hx + k * 0.8, hy - k * 0.45, 1.0)
             | capsule(hx + k * 0.8, hy - k * 0.7, hx + k * 0.55, hy - k * 0.45, 1.0), "#d81b1b")
    if "escape" in tags:
        motion_lines(c, hx - k * 1.5, hy - k * 0.2)
    if "dirty" in tags:
        mud(c, hx, hy, k, seed)
        fly(c, hx + k * 1.2, hy - k * 1.1)
        fly(c, hx - k * 1.2, hy - k * 0.6)
    if "wither" in tags:
        for i in range(3):
            flat(c, circle(hx - k * 0.8 + i * k * 0.7, hy - k * 1.25 - (i % 2) * 4, 2.5 + i), "#4a3b5c", 0.6)
    if "evil" in tags:
        for side in (-1, 1):
            x = hx + side * k * 0.55
            part(c, polygon([(x - 3, hy - k * 0.8), (x + side * 5, hy - k * 1.5), (x + 3, hy - k * 0.85)]), "#2b1036", 1)
    if "holo" in tags:
        for dx, dy in ((-1.2, -0.9), (1.2, -1.1), (1.1, 1.0)):
            flat(c, star(hx + dx * k, hy + dy * k, 4.5, 1.4, 4), "#e0ffff")


def plant_colour_leaf(tags):
    if "wither" in tags:
        return "#7d6b45"
    if "holo" in tags:
        return "#5fd6d6"
    if "snow" in tags:
        return "#6fb7d8"
    if "evil" in tags:
        return "#3b1f4d"
    return "#4e9a34"


# --- plant families ---

def draw_shooter(c, name, tags, seed):
    col = body_colour(tags)
    style = face_style(tags)
    lc = plant_colour_leaf(tags)
    alpha = 0.8 if "holo" in tags else 1.0
    base_leaves(c, lc)
    if "Threepeater" == name:
        stem(c, 50, 88, 50, 60, lc)
        stem(c, 50, 64, 24, 46, lc, 2.6, 0)
        stem(c, 50, 64, 74, 50, lc, 2.6, 0)
        for hx, hy in ((22, 44), (70, 50), (44, 28)):
            pea_head(c, hx, hy, 12, col, 1, style)
        return
    snouts = 2 if "Repeater" in name else 1
    gatling = "MachineGun" in name
    hx, hy, k = 40, 42, 19
    if "bone" in tags and "Sans" != name:
        spikes_ring(c, hx, hy, k, 6, "#f7f1dc")
    if "leaf" in tags:
        part(c, leaf(hx - 18, hy - 14, 16, 6, 40), "#3d8f2a", 2)
        part(c, leaf(hx - 22, hy + 2, 14, 5, 10), "#58b23c", 2)
    stem(c, 48, 88, hx, hy + k * 0.8, lc, 3.2, 5)
    if name == "Sans":
        # A skull that shoots.
        part(c, capsule(hx + 8, hy, hx + 30, hy - 1, 7, 7.5), "#eee3c6", 2)
        part(c, ellipse(hx + 31, hy - 1, 4, 8), "#f7f1dc", 1)
        flat(c, ellipse(hx + 32, hy - 1, 2, 5), INK)
        part(c, circle(hx, hy - 2, k) | rect(hx, hy + k * 0.6, k * 0.6, k * 0.35, 3), "#f4f0e4", 4)
        flat(c, circle(hx - 6, hy - 4, 5) | circle(hx + 7, hy - 4, 5), INK)
        flat(c, circle(hx + 7, hy - 4, 2.2), "#4fc3ff")
        flat(c, circle(hx + 7, hy - 4, 3.5), "#4fc3ff", 0.35)
        for i in range(4):
            flat(c, rect(hx - 5 + i * 3.4, hy + k * 0.62, 1.1, 3.2), INK)
        return
    pea_head(c, hx, hy, k, col, snouts, style, gatling)
    if "holo" in tags:
        scanlines(c, circle(hx, hy, k), col)
    if gatling:
        # An ammunition belt over the head.
        part(c, rect(hx - 2, hy - k * 0.92, k * 0.75, 3, 1.5, deg=-12), "#6b4f2a", 1)
        for i in range(4):
            flat(c, rect(hx - 11 + i * 6, hy - k * 0.92 - 1 - i * 1.2, 1.6, 3.2, 0.6, deg=-12), "#f5c542")
    decorate(c, tags, hx, hy, k, seed)
    del alpha


def draw_nut(c, name, tags, seed):
    col = {"holo": "#8ff3f3", "poison": "#9b6ab8", "sun": "#e2a64a", "revenge": "#a0462c"}.get(
        next((t for t in tags if t in ("holo", "poison", "sun", "revenge")), ""), "#b67b3e")
    cx, cy = 50, 56
    if name == "PeaNutsWall":
        part(c, capsule(cx + 16, cy - 12, cx + 40, cy - 14, 7, 8), "#74c94b", 2)
        part(c, ellipse(cx + 41, cy - 14, 4, 9), "#86d65c", 1)
        flat(c, ellipse(cx + 42, cy - 14, 2, 6), INK)
    nut_body(c, cx, cy - (5 if "escape" in tags else 0), 24, 33, col,
             face_style(tags) if "revenge" not in tags else "angry")
    if "escape" in tags:
        feet(c, cx, 90, "#7a4f22")
    if "holo" in tags:
        scanlines(c, ellipse(cx, cy, 24, 33), col)
    if name == "TorchNuts":
        flame(c, cx, cy - 38, 13)
    if "sun" in tags:
        sun_token(c, cx + 14, cy + 18, 8)
    if "poison" in tags:
        for dx, dy in ((-12, 12), (10, -22), (-16, -18)):
            flat(c, circle(cx + dx, cy + dy, 3.2), "#7ed957")
        drop(c, cx + 24, cy + 26, 5)
    if "revenge" in tags:
        flat(c, capsule(cx + 10, cy - 26, cx + 16, cy - 20, 1.2) | capsule(cx + 16, cy - 26, cx + 10, cy - 20, 1.2), "#d81b1b")
        part(c, polygon([(cx - 6, cy - 34), (cx, cy - 44), (cx + 6, cy - 34)]), "#7a2d1c", 1)
    if "escape" in tags:
        motion_lines(c, cx - 28, cy - 8)
    if "holo" in tags:
        for dx, dy in ((-26, -28), (26, -30), (24, 26)):
            flat(c, star(cx + dx, cy + dy, 4.5, 1.4, 4), "#e0ffff")


def draw_flower(c, name, tags, seed):
    petal, face = "#ffd23f", "#a0662c"
    if "electric" in tags:
        petal, face = "#5fe0ff", "#2b6f8a"
    if "poison" in tags:
        petal, face = "#b47ae0", "#5f8f2a"
    if name == "GoldBloom":
        petal, face = "#ffcf33", "#e08a00"
    lc = "#4e9a34"
    base_leaves(c, lc)
    if name == "TwinSunflower":
        stem(c, 50, 88, 30, 52, lc, 3, -3)
        stem(c, 50, 88, 70, 52, lc, 3, 3)
        part(c, leaf(42, 68, 10, 4, -40), lc, 1)
        flower_head(c, 28, 40, 15, petal, face, 12)
        flower_head(c, 72, 40, 15, petal, face, 12)
        return
    stem(c, 50, 88, 50, 50, lc, 3.4, 4)
    part(c, leaf(40, 70, 11, 4, -35), lc, 1)
    part(c, leaf(61, 64, 11, 4, 35), lc, 1)
    flower_head(c, 50, 38, 21, petal, face, 14, "normal", double=name == "GoldBloom")
    if name == "GoldBloom":
        part(c, symbols.P(50, 12, 1).regular(0, 0, 6, 4), "#e74c3c", 1)
        for dx, dy in ((-30, -24), (30, -20), (28, 10), (-28, 12)):
            flat(c, star(50 + dx, 38 + dy, 5, 1.5, 4), "#fff6c0")
    if "electric" in tags:
        bolt(c, 24, 70, 8)
        bolt(c, 78, 16, 6)
    if "poison" in tags:
        drop(c, 24, 72, 6)
        drop(c, 78, 20, 5)


def draw_shroom(c, name, tags, seed):
    style = face_style(tags)
    if name == "Colony":
        for cx, base, k, cap in ((28, 90, 0.55, "#c9a0e8"), (72, 90, 0.55, "#a77bd1"), (50, 92, 0.7, "#b58ad6"),
                                 (38, 66, 0.42, "#d4b3ee"), (64, 64, 0.4, "#9b6fc6")):
            shroom(c, cx, base, k, cap)
        return
    cap, body, k, tall, tube, spots = "#b58ad6", "#f1e3c0", 1.0, 1.0, False, "#f7f0ff"
    spores = False
    if name in ("SporeShroom", "LegacySporeShroom"):
        spores = True
    elif name == "MiniSporeShroom":
        k, spores = 0.68, True
    elif name == "SmallShroom":
        cap, k, tube = "#9b59b6", 0.72, True
    elif name == "NerdShroom":
        cap, spots = "#8b5a2b", "#d9b38c"
    elif name == "IceShroom":
        cap, body, spots = "#7fd3f7", "#e4f6ff", "#ffffff"
    elif name == "RevengeShroom":
        cap, style = "#c0392b", "angry"
    elif name == "legacyShroom":
        cap, spots = "#c49a3a", "#fff3c4"
    elif name == "SunShroom":
        cap, spots = "#ffb52e", "#fff3a0"
    elif name == "BigShroom":
        cap, tube, k = "#7d3c98", True, 0.95
    elif name == "BankShroom":
        cap, spots = "#3c9a5f", "#f5c542"
    elif name == "UndeadShroom":
        cap, body, spots = "#6f8f6a", "#c9d2b8", "#4a5a44"
    elif name == "ElectronicFumeshroom":
        cap, tube, spots = "#2e86c1", True, "#ffe14d"
    elif name == "VenomShroom":
        cap, spots = "#5fae3a", "#b47ae0"
    elif name == "ScaredyShroom":
        cap, tall, k = "#c39bd3", 1.35, 0.85
    elif name == "RedWarmShroom":
        cap, spots, body = "#e0483c", "#ffcf80", "#ffe1c2"
    if name == "RedWarmShroom":
        for r in (44, 36):
            flat(c, circle(50, 56, r), "#ff9b4a", 0.12)
    top = shroom(c, 50 if not tube else 40, 92, k, cap, body, style, spots, tall, tube)
    cx = 50 if not tube else 40
    if spores:
        for dx, dy, r in ((-30, -8, 3), (30, -14, 2.5), (24, 10, 2), (-26, 18, 2.2), (34, 2, 1.8)):
            part(c, circle(cx + dx * k, top + 10 + dy * k, r), "#e8d4ff", 0.5, lw=0.8)
    if "legacy" in tags:
        crown(c, cx, top - 24 * k, 9)
    if name == "IceShroom":
        ice_crystals(c, cx, top - 20, 12)
        symbols.draw(c, "snowflake", 80, 20, 9)
    if name == "SunShroom":
        sun_token(c, cx, top - 26, 10)
    if name == "BankShroom":
        symbols.coin(c, symbols.P(cx + 26, 70, 1), 0, 0, 9, 9)
        symbols.coin(c, symbols.P(cx - 28, 76, 1), 0, 0, 7, 7)
    if name == "UndeadShroom":
        for i in range(3):
            flat(c, capsule(cx - 12 + i * 10, top - 14, cx - 10 + i * 10, top - 6, 0.9), INK)
        flat(c, capsule(cx - 16, top - 10, cx + 12, top - 10, 0.8), INK)
    if name == "ElectronicFumeshroom":
        bolt(c, 80, 26, 9)
        bolt(c, 20, 30, 6)
    if name == "VenomShroom":
        drop(c, cx + 24, top - 8, 6, "#9b59b6")
        drop(c, cx - 26, top + 20, 5, "#9b59b6")
    if name == "ScaredyShroom":
        drop(c, cx + 10, 70, 3.5, "#8fd8ff")
    if name == "NerdShroom":
        part(c, rect(cx + 24, 82, 10, 7, 1.5, deg=-10), "#3d6fb5", 1)
        flat(c, rect(cx + 24, 82, 8, 1.2, 0.5, deg=-10), "#ffffff")
    if name == "RedWarmShroom":
        for dx in (-18, 0, 18):
            flat(c, polyline([(cx + dx, top - 14), (cx + dx + 3, top - 20), (cx + dx - 2, top - 26), (cx + dx + 2, top - 32)], 1.3),
                 "#ff7b2e")


def draw_stump(c, name, tags, seed):
    ground_shadow(c, 50, 26)
    if "escape" in tags:
        feet(c, 50, 92, "#5a3a1a")
    body = rect(50, 62, 22, 27, 6)
    part(c, body, "#8b5a2b", 4)
    part(c, ellipse(50, 36, 22, 6), "#c49a6c", 1)
    flame(c, 50, 20, 20)
    for dx in (-12, 12):
        flat(c, capsule(50 + dx, 46, 50 + dx * 1.1, 84, 0.9), "#5a3a1a")
    eyes(c, 50, 56, 22, "angry", 0)
    mouth(c, 50, 72, 20, "frown")
    if "escape" in tags:
        motion_lines(c, 24, 48)


def draw_cherry(c, name, tags, seed):
    ground_shadow(c, 50, 30)
    part(c, polyline([(32, 58), (42, 24), (54, 16)], 2.2) | polyline([(68, 56), (58, 26), (54, 16)], 2.2), "#3d8f2a", 1)
    part(c, leaf(64, 14, 10, 4, -20), "#4fa83a", 1)
    for cx, cy in ((32, 68), (68, 66)):
        part(c, circle(cx, cy, 20), "#d2232a", 5)
        eyes(c, cx, cy - 4, 20, "angry", 0)
        mouth(c, cx, cy + 8, 18, "grin")
        flat(c, ellipse(cx - 9, cy - 11, 4, 2.5, -30), "#ffffff", 0.7)
    # The lit fuse.
    flat(c, star(54, 12, 8, 3, 8), "#ffe14d")
    flat(c, star(54, 12, 4, 1.5, 8), "#ffffff")


def draw_durian(c, name, tags, seed):
    col = "#b5c43a"
    if "holo" in tags:
        col = "#8ff3f3"
    if "bless" in tags:
        col = "#e2cf4a"
    ground_shadow(c, 50, 30)
    part(c, star(50, 58, 36, 27, 18), shade(col, 0.85), 3)
    part(c, circle(50, 58, 28), col, 4)
    eyes(c, 50, 54, 30, "normal", 0.3)
    mouth(c, 50, 68, 24, "smile")
    if "holo" in tags:
        scanlines(c, circle(50, 58, 28), col)
        for dx, dy in ((-36, -30), (36, -28), (34, 30)):
            flat(c, star(50 + dx, 58 + dy, 4.5, 1.4, 4), "#e0ffff")
    if "bless" in tags:
        halo(c, 50, 16, 18)
        for dx, dy in ((-36, -28), (36, -24)):
            flat(c, star(50 + dx, 58 + dy, 5, 1.5, 4), "#fff6c0")
        part(c, symbols.heart_shape(symbols.P(78, 84, 1), 0, 0, 7), "#ff6f91", 1)


def draw_lobber(c, name, tags, seed):
    snow = "snow" in tags
    col = "#74c94b" if not snow else "#7fc7e8"
    base_leaves(c, "#4e9a34" if not snow else "#6fb7d8")
    part(c, ellipse(44, 70, 20, 17), col, 4)
    eyes(c, 52, 64, 18, "normal", 1)
    mouth(c, 52, 76, 14, "smile")
    # The catapult arm and its basket.
    part(c, capsule(32, 62, 22, 32, 2.4), "#5c8f2a", 1)
    part(c, ellipse(26, 30, 14, 6) & halfplane(0, -1, -28), "#8b5a2b", 1)
    mel = circle(30, 18, 16)
    part(c, mel, "#3f9b3a" if not snow else "#bfe9ff", 4)
    c.paint(mel, lambda x, y: ("#24612a" if not snow else "#6fb7d8") if int((x - y * 0.3) / 4) % 2 == 0 else (0, 0, 0, 0))
    if snow:
        ice_crystals(c, 30, 4, 9)
        symbols.draw(c, "snowflake", 78, 26, 9)


def draw_squash(c, name, tags, seed):
    ground_shadow(c, 50, 26)
    part(c, ellipse(50, 66, 25, 24) | ellipse(50, 38, 14, 20), "#6aa84f", 5)
    part(c, capsule(50, 18, 54, 8, 2.5), "#4e7a2a", 1)
    eyes(c, 50, 58, 26, "angry", 0)
    mouth(c, 50, 74, 22, "frown")


def draw_potato(c, name, tags, seed):
    col = "#c9a060" if "poison" not in tags else "#9b6ab8"
    ground_shadow(c, 50, 30)
    if name == "PotatoMine":
        part(c, capsule(50, 50, 50, 26, 1.6), "#7f8c8d", 1)
        part(c, circle(50, 24, 5), "#ff3b30", 1)
        flat(c, circle(50, 24, 9), "#ff3b30", 0.25)
    part(c, ellipse(50, 68, 28, 20), col, 5)
    for dx, dy in ((-14, -6), (12, 8), (18, -8)):
        flat(c, circle(50 + dx, 68 + dy, 1.5), shade(col, 0.6))
    eyes(c, 50, 64, 24, "angry" if "poison" in tags else "normal", 0)
    mouth(c, 50, 76, 20, "grin" if name == "PotatoMine" else "frown")
    # Dirt heaped in front.
    part(c, ellipse(50, 90, 36, 8) & halfplane(0, 1, 90), "#6b4f2a", 1)
    if "poison" in tags:
        symbols.draw(c, "drop", 76, 40, 8)
        for dx in (-18, 4, 20):
            flat(c, circle(50 + dx, 56 + (dx % 7), 2.8), "#7ed957")


def draw_peach(c, name, tags, seed):
    col = "#ff9aa2"
    if "sun" in tags:
        col = "#ffb86b"
    if "holo" in tags:
        col = "#8ff3f3"
    ground_shadow(c, 50, 28)
    body = circle(40, 60, 24) | circle(60, 60, 24)
    part(c, body, col, 5)
    flat(c, capsule(50, 40, 50, 70, 1.2), shade(col, 0.7))
    part(c, capsule(50, 38, 52, 28, 2.2), "#6b4f2a", 1)
    part(c, leaf(62, 28, 11, 4.5, -20), "#4fa83a", 1)
    eyes(c, 50, 60, 24, "normal", 0)
    mouth(c, 50, 72, 20, "smile")
    if "holo" in tags:
        scanlines(c, body, col)
        for dx, dy in ((-34, -26), (34, -20), (32, 26)):
            flat(c, star(50 + dx, 60 + dy, 4.5, 1.4, 4), "#e0ffff")
    if "sun" in tags:
        sun_token(c, 24, 28, 10)


def draw_radish(c, name, tags, seed):
    col = "#f4f1ec" if "electric" not in tags else "#ffe680"
    ground_shadow(c, 50, 24)
    for deg in (-35, 0, 35):
        part(c, leaf(50 + deg * 0.3, 22, 13, 5, 90 + deg), "#4fa83a", 1)
    body = circle(50, 52, 22) | polygon([(32, 60), (68, 60), (52, 94)])
    part(c, body, col, 5)
    flat(c, ellipse(50, 34, 18, 6), "#e0485a" if "electric" not in tags else "#2ec4b6")
    eyes(c, 50, 50, 24, "angry" if "defense" in tags else "normal", 0)
    mouth(c, 50, 62, 20, "smile")
    if "defense" in tags:
        symbols.draw(c, "shield", 78, 72, 12)
    if "electric" in tags:
        bolt(c, 20, 64, 9)
        bolt(c, 80, 38, 7)


def draw_root(c, name, tags, seed):
    ground_shadow(c, 50, 30)
    feet(c, 50, 92, "#6b4f2a")
    for dx, deg in ((-18, -30), (0, 0), (18, 30)):
        part(c, polyline([(50 + dx * 0.4, 40), (50 + dx, 62), (50 + dx * 1.4, 82)], 4), "#8b5a2b", 1)
    part(c, ellipse(50, 40, 18, 16), "#a0662c", 4)
    part(c, leaf(42, 20, 10, 4, -60) | leaf(58, 20, 10, 4, -120), "#4fa83a", 1)
    eyes(c, 50, 38, 18, "normal", -1)
    mouth(c, 50, 47, 14, "open")
    motion_lines(c, 18, 40)


def draw_sprout(c, name, tags, seed):
    ground_shadow(c, 50, 26)
    part(c, ellipse(50, 88, 26, 9) & halfplane(0, 1, 89), "#6b4f2a", 1)
    stem(c, 50, 86, 50, 56, "#5fb845", 2.4, 2)
    part(c, leaf(38, 50, 13, 6, -25), "#7ed957", 2)
    part(c, leaf(62, 48, 13, 6, 25), "#6cc24a", 2)
    eyes(c, 50, 74, 12, "normal", 0)


def draw_bean(c, name, tags, seed):
    ground_shadow(c, 50, 26)
    sun_token(c, 72, 24, 14)
    part(c, ellipse(46, 62, 22, 26, -15) - circle(64, 60, 8), "#a3d94a", 5)
    eyes(c, 42, 58, 20, "normal", 0.5)
    mouth(c, 42, 70, 16, "smile")


def draw_chomper(c, name, tags, seed):
    base_leaves(c)
    stem(c, 50, 88, 44, 58, "#4e9a34", 3.4, -4)
    # Open jaws facing right, red inside, teeth on both.
    upper = ellipse(50, 34, 30, 18, -18) & halfplane(-0.3, 1, -0.3 * 50 + 34 + 2)
    lower = ellipse(52, 50, 28, 14, 15) & halfplane(0.3, -1, 0.3 * 52 - 48)
    part(c, upper | lower, "#8e44ad", 4)
    flat(c, ellipse(66, 44, 14, 7, -5), "#a31d2c")
    for i in range(5):
        x = 56 + i * 6
        flat(c, polygon([(x - 2.2, 38 + i * 0.5), (x + 2.2, 38 + i * 0.5), (x, 44)]), "#ffffff")
        flat(c, polygon([(x - 2.2, 51 - i * 0.3), (x + 2.2, 51 - i * 0.3), (x, 46)]), "#ffffff")
    eyes(c, 38, 28, 16, "crazy", 1)
    for dx in (-10, 0, 10):
        flat(c, polygon([(30 + dx, 18), (34 + dx, 8), (38 + dx, 18)]), "#5e2370")


def draw_reed(c, name, tags, seed):
    ground_shadow(c, 50, 22)
    for dx, h in ((-14, 40), (14, 46)):
        part(c, leaf(50 + dx, 92 - h / 2, h / 2, 3, 90 + dx), "#6aa84f", 1)
    part(c, capsule(50, 92, 50, 30, 2.2), "#6aa84f", 1)
    part(c, capsule(50, 44, 50, 20, 7), "#8b5a2b", 3)
    eyes(c, 50, 32, 12, "normal", 0)
    bolt(c, 76, 26, 12)
    bolt(c, 24, 40, 8)


FAMILIES = [
    ("Sunflower", draw_flower), ("SunFlower", draw_flower), ("GoldBloom", draw_flower),
    ("Nuts", draw_nut), ("Torchwood", draw_stump), ("TorchWood", draw_stump), ("Shroom", draw_shroom),
    ("shroom", draw_shroom), ("Colony", draw_shroom), ("CherryBomb", draw_cherry), ("Endurian", draw_durian),
    ("Melon", draw_lobber), ("Squash", draw_squash), ("Potato", draw_potato), ("Peach", draw_peach),
    ("Radish", draw_radish), ("Root", draw_root), ("Sprouts", draw_sprout), ("Bean", draw_bean),
    ("Chomper", draw_chomper), ("Reed", draw_reed),
]


def draw_plant(c, name):
    tags = elements(name)
    for word, fn in FAMILIES:
        if word in name:
            return fn(c, name, tags, stable_hash(name))
    return draw_shooter(c, name, tags, stable_hash(name))


# --- zombies ---

SKIN = "#a6b894"


def zombie(c, name, skin=SKIN, coat="#7a6248", eyes_style="zombie", scale=1.0, tie=True, arms=True):
    """A zombie walking left; returns the head centre and radius."""
    k = scale
    cx = 56
    hx, hy, hr = cx - 4 * k, 96 - 62 * k, 15 * k
    ground_shadow(c, cx, 22 * k)
    # Legs.
    part(c, rect(cx - 7 * k, 96 - 10 * k, 4.5 * k, 10 * k, 2), "#4a5a7a", 1)
    part(c, rect(cx + 7 * k, 96 - 10 * k, 4.5 * k, 10 * k, 2), "#4a5a7a", 1)
    # Back arm.
    if arms:
        part(c, capsule(cx + 8 * k, 96 - 42 * k, cx - 22 * k, 96 - 40 * k, 4 * k), shade(coat, 0.85), 1)
    torso = rect(cx, 96 - 30 * k, 15 * k, 20 * k, 5 * k)
    part(c, torso, coat, 4)
    flat(c, polygon([(cx - 7 * k, 96 - 49 * k), (cx + 7 * k, 96 - 49 * k), (cx, 96 - 34 * k)]), "#f0ede0")
    if tie:
        part(c, polygon([(cx - 2 * k, 96 - 47 * k), (cx + 2 * k, 96 - 47 * k), (cx + 3 * k, 96 - 30 * k), (cx, 96 - 27 * k),
                         (cx - 3 * k, 96 - 30 * k)]), "#c0392b", 1, lw=0.8)
    # Head, looking left: one big eye, one small.
    part(c, circle(hx, hy, hr), skin, 4)
    if eyes_style == "red":
        for ex, er in ((hx - 6 * k, 4.5 * k), (hx + 3 * k, 3.5 * k)):
            c.fill(circle(ex, hy - 3 * k, er), "#ffd0d0", line=INK, lw=0.7)
            flat(c, circle(ex - 1 * k, hy - 3 * k, er * 0.55), "#e00000")
    elif eyes_style == "hypno":
        eyes(c, hx - 2 * k, hy - 3 * k, hr * 0.9, "hypno")
    else:
        for ex, er in ((hx - 6 * k, 4.5 * k), (hx + 3 * k, 3.5 * k)):
            c.fill(circle(ex, hy - 3 * k, er), "#f4f4e8", line=INK, lw=0.7)
            flat(c, circle(ex - 1.2 * k, hy - 2.5 * k, er * 0.35), INK)
    c.fill(ellipse(hx - 5 * k, hy + 7 * k, 6 * k, 2.8 * k), "#3a1a1a", line=INK, lw=0.6)
    flat(c, rect(hx - 6 * k, hy + 5.2 * k, 1.2 * k, 1.4 * k), "#f4f4e8")
    flat(c, rect(hx - 3 * k, hy + 5.2 * k, 1.2 * k, 1.4 * k), "#f4f4e8")
    # Front arm reaching to the left.
    if arms:
        part(c, capsule(cx - 4 * k, 96 - 40 * k, cx - 30 * k, 96 - 36 * k, 4 * k), coat, 1)
        part(c, circle(cx - 32 * k, 96 - 36 * k, 4 * k), skin, 1)
    return hx, hy, hr


def draw_zombie(c, name):
    seed = stable_hash(name)
    if name in ("Zombie_Slime", "Zombie_LittleSlime"):
        k = 1.0 if name == "Zombie_Slime" else 0.6
        ground_shadow(c, 50, 30 * k)
        blob = ellipse(50, 94 - 22 * k, 32 * k, 22 * k) & halfplane(0, 1, 94)
        blob = blob | circle(50, 94 - 34 * k, 18 * k)
        part(c, blob, "#7ed957", 5, alpha=0.92)
        flat(c, circle(38, 94 - 40 * k, 4 * k) | circle(58, 94 - 30 * k, 3 * k), "#ffffff", 0.5)
        for ex, er in ((44, 5 * k), (56, 4 * k)):
            c.fill(circle(ex, 94 - 30 * k, er), "#f4f4e8", line=INK, lw=0.7)
            flat(c, circle(ex - 1, 94 - 29 * k, er * 0.4), INK)
        c.fill(ellipse(48, 94 - 18 * k, 7 * k, 3 * k), "#2a4a1a", line=INK, lw=0.6)
        for dx in (-26, 20):
            flat(c, ellipse(50 + dx * k, 94 - 4 * k, 4 * k, 2.5 * k), "#7ed957", 0.9)
        return
    if name == "Zombie_Ghost":
        body = circle(50, 40, 22) | rect(50, 62, 22, 20)
        for i in range(5):
            body = body - circle(32 + i * 9, 84, 5)
        part(c, body, "#dfe9f3", 5, alpha=0.78)
        for ex in (42, 56):
            flat(c, ellipse(ex, 38, 4.5, 6), "#2a3a4a")
        flat(c, ellipse(49, 52, 6, 4), "#2a3a4a")
        part(c, capsule(30, 58, 14, 52, 4), "#dfe9f3", 1, alpha=0.78)
        for dx, dy in ((-32, -26), (30, -30)):
            flat(c, circle(50 + dx, 40 + dy, 3), "#bfefff", 0.6)
        return
    if name == "WanShouYiTi":
        # Many beasts in one: a mane, horns, a tail, fangs and striped arms.
        part(c, polyline([(76, 80), (90, 70), (92, 54)], 3.5), "#7a4f22", 1)
        hx, hy, hr = zombie(c, name, "#9aa27a", "#6b3f2a", "red", 1.05)
        for i in range(9):
            a = math.radians(-200 + i * 30)
            flat(c, ellipse(hx + math.cos(a) * hr * 1.05, hy + math.sin(a) * hr * 1.05, 5, 3.5, math.degrees(a)), "#c47a2a")
        for side in (-1, 1):
            part(c, polygon([(hx + side * 6, hy - 12), (hx + side * 16, hy - 30), (hx + side * 12, hy - 10)]), "#efe6cf", 1)
        for x in (hx - 8, hx - 2):
            flat(c, polygon([(x - 1.5, hy + 8), (x + 1.5, hy + 8), (x, hy + 13)]), "#ffffff")
        for i in range(3):
            flat(c, capsule(36 - i * 6, 56, 38 - i * 6, 64, 1.2), "#2a1a0a")
        return
    if name in ("Gargantuar", "Gargantuar_RedEye"):
        red = name.endswith("RedEye")
        skin = "#9fb08a" if not red else "#8f9a7a"
        # The club: a telephone pole.
        part(c, capsule(18, 88, 30, 10, 5), "#8b5a2b", 2)
        part(c, rect(27, 22, 10, 2, 1, deg=8), "#6b4f2a", 1)
        ground_shadow(c, 56, 34)
        part(c, rect(46, 90, 7, 8, 2) | rect(68, 90, 7, 8, 2), "#5a4a3a", 1)
        part(c, rect(58, 62, 26, 26, 8), "#8a6a4a" if not red else "#6a3a3a", 5)
        flat(c, rect(58, 70, 26, 3), "#4a3a2a")
        part(c, circle(56, 28, 18), skin, 5)
        ey = "red" if red else "zombie"
        for ex, er in ((48, 5.5), (60, 4.5)):
            c.fill(circle(ex, 24, er), "#ffd0d0" if red else "#f4f4e8", line=INK, lw=0.8)
            flat(c, circle(ex - 1, 24, er * 0.5), "#e00000" if red else INK)
        flat(c, capsule(42, 17, 52, 19, 1.2) | capsule(56, 19, 66, 17, 1.2), INK)
        c.fill(ellipse(52, 37, 9, 3.5), "#3a1a1a", line=INK, lw=0.6)
        part(c, capsule(40, 50, 26, 40, 7), skin, 2)
        if red:
            for r in (12, 9):
                flat(c, circle(48, 24, r), "#ff2020", 0.15)
        del ey
        return
    motifs = {
        "Zombie_Conehead": "cone", "Zombie_Buckethead": "bucket", "Defeat": "flag", "PeaZombie": "pea",
        "Scissor": "scissor", "Warrior": "warrior", "Zombie_Nail": "nail", "Zombie_PoleVaulting": "pole",
        "Zombie_Crazy": "crazy", "Zombie_Medic": "medic", "Hunter": "hunter", "Zombie_HypnoShroom": "hypno",
        "WeedkillerZombie": "weedkiller", "VagrantZombie": "vagrant", "BruteZombie": "brute", "DrillZombie": "drill",
        "ClownZombie": "clown", "FisherZombie": "fisher", "ShellZombie": "shell", "SeaweedZombie": "seaweed",
    }
    m = motifs.get(name, "plain")
    coat = {"medic": "#e8eef0", "pole": "#c0392b", "clown": "#8e44ad", "vagrant": "#6b5a3a", "brute": "#a6b894",
            "hunter": "#5a6b3a", "weedkiller": "#3d6fb5", "fisher": "#2f6f8f", "seaweed": "#3a6a5a",
            "warrior": "#7f8c8d", "drill": "#b07a2a", "shell": "#4a7a9a"}.get(m, "#7a6248")
    skin = {"seaweed": "#8fb8a0", "crazy": "#b0b890", "shell": "#9fb8a8"}.get(m, SKIN)
    if m == "weedkiller":
        part(c, rect(74, 58, 7, 14, 3), "#e8c440", 2)
    if m == "pole":
        part(c, capsule(4, 40, 96, 52, 1.6), "#c49a3a", 1)
    if m == "flag":
        part(c, capsule(24, 90, 21, 8, 1.4), "#8b5a2b", 1)
    if m == "fisher":
        part(c, polyline([(26, 62), (14, 24), (8, 10)], 1.2), "#8b5a2b", 1)
        flat(c, capsule(8, 10, 6, 70, 0.3), "#dddddd")
        part(c, ellipse(6, 74, 5, 2.8) | polygon([(10, 74), (14, 70), (14, 78)]), "#ff9f43", 1)
    hx, hy, hr = zombie(c, name, skin, coat, "red" if m == "crazy" else ("hypno" if m == "hypno" else "zombie"),
                        1.12 if m == "brute" else 1.0, tie=m not in ("medic", "brute", "clown", "warrior"))
    if m == "cone":
        part(c, polygon([(hx - 12, hy - 9), (hx + 12, hy - 9), (hx, hy - 42)]), "#ff8c1a", 4)
        flat(c, polygon([(hx - 7.5, hy - 22), (hx + 7.5, hy - 22), (hx + 5.5, hy - 27), (hx - 5.5, hy - 27)]), "#ffffff")
        part(c, rect(hx, hy - 9, 15, 2.5, 1.2), "#e07010", 1)
    elif m == "bucket":
        part(c, polygon([(hx - 15, hy - 4), (hx + 15, hy - 4), (hx + 12, hy - 32), (hx - 12, hy - 32)]), "#a0a8b0", 4)
        flat(c, rect(hx, hy - 12, 14, 1.5), "#707880")
        flat(c, rect(hx, hy - 24, 13, 1.5), "#707880")
    elif m == "flag":
        flag = polygon([(21, 12), (1, 10), (6, 20), (1, 30), (21, 30)])
        part(c, flag, "#f4f4f4", 2)
        flat(c, capsule(hx - 10, hy + 12, hx + 2, hy + 12, 0.8), INK)
        flat(c, symbols.drop_shape(symbols.P(hx + 10, hy - 2, 3)), "#8fd8ff")
    elif m == "pea":
        part(c, capsule(hx - 8, hy - 4, hx - 26, hy - 6, 6, 6.5), "#74c94b", 2)
        part(c, ellipse(hx - 27, hy - 6, 3.5, 7), "#86d65c", 1)
        flat(c, ellipse(hx - 28, hy - 6, 1.8, 5), INK)
        part(c, circle(hx, hy - 2, hr), "#74c94b", 4)
        part(c, leaf(hx + 14, hy - 12, 8, 3, -35), "#4e9a34", 1)
        for ex, er in ((hx - 6, 4.5), (hx + 3, 3.5)):
            c.fill(circle(ex, hy - 5, er), "#f4f4e8", line=INK, lw=0.7)
            flat(c, circle(ex - 1.2, hy - 4.5, er * 0.35), INK)
    elif m == "scissor":
        for deg in (-20, 20):
            part(c, capsule(18, 60, -4, 60, 2.5, 0.6).rotated(deg, 18, 60), "#d0d8e0", 1)
        for dy in (-5, 5):
            c.fill(circle(24, 60 + dy, 4).ring(2), "#e74c3c", line=INK, lw=0.7)
    elif m == "warrior":
        part(c, ellipse(hx, hy - 6, 16, 12) & halfplane(0, 1, hy - 2), "#9aa5ad", 3)
        part(c, polygon([(hx + 2, hy - 18), (hx + 8, hy - 34), (hx + 14, hy - 14)]), "#c0392b", 1)
        part(c, polygon([(6, 58), (30, 36), (33, 39), (9, 61)]), "#e0e6ea", 1)
        part(c, capsule(28, 36, 34, 44, 1.8), "#d4a017", 1)
        part(c, symbols.shield_shape(symbols.P(70, 60, 1), 0, 0, 13), "#3d6fb5", 2)
    elif m == "nail":
        for dx, deg in ((-10, -30), (-2, -8), (7, 15), (13, 40)):
            x, y = hx + dx, hy - hr + abs(dx) * 0.35
            part(c, capsule(x, y + 3, x, y - 11, 1.1).rotated(deg, x, y), "#b0b8c0", 0)
            part(c, rect(x, y - 11, 3, 1.1, 0.5).rotated(deg, x, y), "#808890", 0)
    elif m == "pole":
        flat(c, rect(hx, hy - 8, 15, 2.2), "#ffffff")
        flat(c, rect(56, 68, 15, 2.2), "#ffffff")
    elif m == "crazy":
        for i in range(7):
            a = math.radians(-170 + i * 27)
            x0, y0 = hx + math.cos(a) * hr * 0.9, hy + math.sin(a) * hr * 0.9
            part(c, polygon([(x0 - 3, y0), (hx + math.cos(a) * hr * 1.6, hy + math.sin(a) * hr * 1.6), (x0 + 3, y0)]),
                 "#5a2a1a", 0.5)
        flat(c, capsule(hx - 12, hy - 9, hx - 2, hy - 6, 1.2) | capsule(hx + 1, hy - 6, hx + 8, hy - 9, 1.2), INK)
    elif m == "medic":
        part(c, rect(hx, hy - 14, 12, 5, 2), "#ffffff", 1)
        flat(c, symbols.cross_shape(symbols.P(hx, hy - 14, 1), 0, 0, 4), "#e74c3c")
        flat(c, symbols.cross_shape(symbols.P(64, 72, 1), 0, 0, 4.5), "#e74c3c")
        symbols.draw(c, "syringe", 20, 70, 10)
    elif m == "hunter":
        part(c, ellipse(hx, hy - 10, 20, 4) | (ellipse(hx, hy - 12, 12, 10) & halfplane(0, 1, hy - 10)), "#6b4f2a", 2)
        flat(c, rect(hx, hy - 12, 12, 1.5), "#c0392b")
        part(c, arc(26, 60, 16, 2.2, 110, 250), "#8b5a2b", 0)
        flat(c, capsule(20.5, 45, 20.5, 75, 0.4), "#eeeeee")
    elif m == "hypno":
        cap = ellipse(hx, hy - 12, 20, 14) & halfplane(0, 1, hy - 8)
        part(c, cap, "#d46bd8", 3)
        for dx in (-10, 2, 11):
            flat(c, circle(hx + dx, hy - 17 + abs(dx) * 0.3, 3), "#ffd0f6")
    elif m == "weedkiller":
        part(c, capsule(70, 50, 30, 50, 1.2), "#333333", 0)
        part(c, rect(22, 50, 6, 2, 1), "#777777", 0)
        for i in range(5):
            flat(c, circle(12 - i * 2, 48 + (i % 2) * 4 - i, 2.5 + i * 0.8), "#9ee65a", 0.55)
    elif m == "vagrant":
        part(c, capsule(80, 30, 56, 60, 1.3), "#8b5a2b", 0)
        part(c, circle(82, 26, 8), "#d35454", 2)
        flat(c, circle(80, 24, 1.4) | circle(85, 28, 1.4), "#ffffff")
        part(c, rect(50, 70, 5, 4, 1), "#a08060", 1)
        flat(c, capsule(46, 68, 54, 72, 0.5) | capsule(46, 72, 54, 68, 0.5), INK)
        for i in range(6):
            flat(c, circle(hx - 9 + i * 2.5, hy + 11 + (i % 2), 0.6), "#4a4a3a")
    elif m == "brute":
        for dy in (-4, 4):
            flat(c, arc(56, 64 + dy, 7, 1.0, 200, 340), shade(SKIN, 0.6))
        part(c, circle(20, 58, 8), SKIN, 2)
        flat(c, capsule(hx - 12, hy - 10, hx - 2, hy - 6, 1.4) | capsule(hx + 1, hy - 6, hx + 8, hy - 10, 1.4), INK)
        flat(c, rect(56, 78, 15, 2.5), "#5a3a1a")
    elif m == "drill":
        part(c, ellipse(hx, hy - 8, 16, 11) & halfplane(0, 1, hy - 5), "#e8c440", 3)
        part(c, circle(hx - 8, hy - 12, 3.5), "#fff6a0", 1)
        part(c, polygon([(16, 56), (34, 50), (34, 62)]), "#9aa5ad", 2)
        for i in range(3):
            flat(c, capsule(20 + i * 5, 54 - i * 1.3, 22 + i * 5, 59 + i * 1.3, 0.6), "#5a6570")
    elif m == "clown":
        part(c, polygon([(hx - 11, hy - 11), (hx + 9, hy - 11), (hx - 4, hy - 36)]), "#f1c40f", 3)
        part(c, circle(hx - 4, hy - 37, 3.5), "#e74c3c", 1)
        for dx in (-9, 0, 9):
            part(c, circle(56 + dx, 52, 5), ("#e74c3c", "#3498db", "#2ecc71")[int(dx / 9) + 1], 1)
        part(c, circle(hx - 14, hy + 1, 3.5), "#ff2020", 1)
        flat(c, circle(hx - 6, hy - 3, 6), "#ffffff", 0.35)
    elif m == "fisher":
        part(c, ellipse(hx, hy - 10, 19, 4) | (ellipse(hx, hy - 13, 12, 8) & halfplane(0, 1, hy - 10)), "#e8c440", 2)
    elif m == "shell":
        shell = ellipse(hx + 2, hy - 9, 18, 12) & halfplane(0, 1, hy - 5)
        part(c, shell, "#f0c8a8", 3)
        for i in range(5):
            x = hx + 2 - 14 + i * 7
            flat(c, capsule(hx + 2, hy - 5, x, hy - 17 + abs(i - 2) * 2, 0.6), "#b07a5a")
        part(c, symbols.P(72, 62, 1).regular(0, 0, 10, 5), "#f5d0b0", 2)
    elif m == "seaweed":
        for dx in (-12, -3, 7):
            part(c, polyline([(hx + dx, hy - 12), (hx + dx - 3, hy - 2), (hx + dx + 1, hy + 8), (hx + dx - 2, hy + 16)], 1.8),
                 "#2f8f4a", 0.5)
        flat(c, circle(hx + 10, hy - 14, 1.8) | circle(hx + 14, hy - 20, 1.3), "#bfefff")
    del seed


def draw_boss(c):
    # A giant machine head behind a red glow.
    flat(c, circle(50, 50, 48), "#5a0f14", 0.85)
    flat(c, circle(50, 50, 40), "#7a1a1a", 0.6)
    part(c, capsule(50, 10, 50, 2, 1.5), "#555555", 0)
    part(c, circle(50, 2, 3), "#ff3b30", 0)
    head = rect(50, 40, 34, 28, 12)
    part(c, head, "#7f8c8d", 6, lw=1.8)
    flat(c, rect(50, 20, 30, 3, 1.5), "#5d6d6e")
    for dx in (-14, 14):
        c.fill(circle(50 + dx, 38, 8), "#2a0a0a", line="#1a1a1a", lw=1.2)
        flat(c, circle(50 + dx, 38, 5), "#ff2a2a")
        flat(c, circle(50 + dx, 38, 2.2), "#ffe0a0")
    flat(c, capsule(28, 26, 44, 31, 1.8) | capsule(56, 31, 72, 26, 1.8), "#1a1a1a")
    # The jaw with its teeth.
    jaw = rect(50, 74, 30, 12, 6)
    part(c, jaw, "#6b7778", 4, lw=1.8)
    flat(c, rect(50, 66, 26, 5, 2), "#2a0a0a")
    for i in range(7):
        x = 28 + i * 7.3
        flat(c, polygon([(x - 2.6, 63), (x + 2.6, 63), (x, 69)]), "#ecf0f1")
    for dx in (-36, 36):
        part(c, circle(50 + dx, 44, 7), "#95a5a6", 2)
        flat(c, circle(50 + dx, 44, 2.5), "#34495e")
    for x, y in ((30, 86), (70, 86), (22, 60), (78, 60)):
        flat(c, circle(x, y, 1.8), "#34495e")


# --- skills, covers, status ---

SKILL_SYMBOL = {
    "BloodForBlood": ("drops2", "#8e1b1b"), "RotPlant": ("rotleaf", "#5a4a2a"), "Merge": ("merge", "#6c3483"),
    "JiFa": ("boost", "#c0561a"), "SanYeCao": ("clover", "#1e6b3a"), "SunSlash": ("sunslash", "#c48a10"),
    "Hypno": ("spiral", "#8e2f7a"), "SunShovel": ("shovel", "#a07010"), "TransferHandGlove": ("glove", "#245b8a"),
    "Imitator": ("mask", "#4a4a5a"), "Catalyst": ("flask", "#1a6f6a"), "CapacityUp": ("cards_plus", "#2e5a9a"),
    "PoisonousBacteria": ("bacteria", "#4a2a6a"), "SunJudge": ("beam", "#b8860b"), "IceClaw": ("claw", "#2b7fb0"),
    "FreezeEvolution": ("snow_up", "#2b6fa0"), "Dissolve": ("melt", "#3a6a2a"), "Burn": ("flame", "#a0301a"),
    "Thunder": ("bolt", "#2c3e70"), "EclipseShower": ("eclipse", "#2c1a4a"), "PCRZ": ("coins", "#8a6a10"),
    "BloodDrink": ("fangs", "#6a0f1a"), "LengendGlove": ("glove_star", "#8a5a00"), "SonicBoom": ("waves", "#1a5a7a"),
    "Rake": ("rake", "#6b4f2a"), "BloodFactor": ("dna", "#7a1a2a"), "PumpkinHead": ("pumpkin", "#6a3a10"),
    "UpRoot": ("uproot", "#5a3a1a"), "RecycleProtocol": ("recycle", "#1a5a3a"), "Buffer": ("buffer", "#1a4a7a"),
    "Overload": ("battery", "#8a2a1a"), "FirstAid": ("cross", "#dfe6e9"), "Advance": ("chevrons", "#1a5a2a"),
    "BattlelineReconstruction": ("grid", "#34495e"), "ShellRecast": ("hammer", "#4a5a6a"),
    "SunArmor": ("shield_sun", "#9a6a10"), "FleshImpact": ("fist", "#8a2a2a"), "SniperRifle": ("crosshair", "#2a2a2a"),
    "VenomTransfer": ("drop_arrow", "#4a1a5a"), "PoisonArmor": ("shield_drop", "#3a1a4a"),
    "Mirror": ("mirror", "#5a6a8a"), "LuoyeGuiGen": ("fallleaf", "#7a4a1a"), "Fusion": ("fusion", "#8a3a0a"),
    "PoisonCoat": ("brush", "#5a2a6a"), "Biohazard": ("biohazard", "#c9a20a"), "MetalPoison": ("metal_drop", "#3a4a4a"),
    "PotentialAccumulation": ("bow", "#7a4a1a"), "MasterBall": ("ball", "#3a1a5a"), "Harvest": ("wheat", "#7a5a10"),
    "ZheZhi": ("branch", "#3a5a2a"), "MagicTrick": ("tophat", "#1a2a5a"), "JiaoShui": ("can", "#1a5a8a"),
    "YingZhiHua": ("gem", "#4a4a5a"), "YuZhiBiLei": ("wall", "#5a4a3a"), "BaoTuan": ("huddle", "#2a5a2a"),
    "GongFangJianBei": ("sword_shield", "#5a3a1a"), "WeiLiChaiFen": ("split", "#6a1a1a"),
    "HuanWu": ("crystalball", "#3a1a6a"), "JunSi": ("mycelium", "#5a4a6a"), "YaoWuZhuShe": ("syringe", "#1a6a5a"),
    "YangGuangTuYa": ("spray", "#8a6a10"), "LiWuHe": ("gift", "#7a1a3a"), "HeLieBian": ("atom", "#0a2a4a"),
    "RouRuoZhanJi": ("ribbon", "#8a2a5a"), "JuNengHuDun": ("hexshield", "#0a4a6a"),
    "GuangHeGaiZao": ("leaf_sun", "#2a6a1a"), "ShengGen": ("roots", "#4a3a1a"), "JinShiYan": ("bubble", "#6a5a1a"),
    "ThunderStorm": ("storm", "#1a1a3a"), "ThunderForce": ("fist_bolt", "#2a2a6a"),
}

RARITY_RING = {"Normal": "#c8c8be", "Rare": "#5aa8f0", "Epic": "#f0b429"}


def draw_skill(c, name, rarity):
    symbol, badge = SKILL_SYMBOL[name]
    ring = RARITY_RING.get(rarity, "#c8c8be")
    flat(c, circle(50, 52, 44), "#000000", 0.25)
    c.fill(circle(50, 50, 44), ring, line=INK, lw=1.6)
    c.fill(circle(50, 50, 38), badge, line=shade(badge, 0.5), lw=1.0)
    c.fill(circle(50, 50, 38) & circle(38, 36, 40), shade(badge, 1.18))
    if rarity == "Epic":
        for i in range(8):
            a = math.radians(i * 45 + 22.5)
            flat(c, star(50 + math.cos(a) * 41, 50 + math.sin(a) * 41, 3, 1, 4), "#fff6c0")
    symbols.draw(c, symbol, 50, 50, 29)


def draw_lawn(c):
    tile = rect(50, 58, 40, 30, 6)
    part(c, tile, "#5fae3a", 0)
    c.paint(tile, lambda x, y: "#4f9a30" if int(x / 10) % 2 == 0 else "#69bb45")
    for i in range(9):
        x = 16 + i * 8.5
        for dx, h in ((-2, 8), (1, 11), (3, 7)):
            flat(c, polygon([(x + dx - 1.3, 30), (x + dx + 0.5, 30 - h), (x + dx + 1.3, 30)]), "#7ed957")
    c.fill(tile.ring(1.6), "#2f5a1a")
    part(c, ellipse(50, 90, 40, 4) & halfplane(0, -1, -88), "#6b4f2a", 0)


def draw_lotus(c):
    flat(c, ellipse(50, 66, 46, 20), "#3a8fc0", 0.55)
    for i in range(3):
        c.fill(ellipse(50, 66, 40 - i * 12, 16 - i * 5).ring(0.8), "#bfe9ff")
    pad = ellipse(50, 62, 36, 18) - polygon([(50, 62), (66, 44), (80, 52)])
    part(c, pad, "#4fa83a", 4)
    for a in range(-160, 20, 30):
        flat(c, capsule(50, 62, 50 + math.cos(math.radians(a)) * 30, 62 + math.sin(math.radians(a)) * 14, 0.6),
             "#3d8f2a")
    for deg in (-50, -25, 0, 25, 50):
        part(c, leaf(50 + deg * 0.25, 44, 12, 5, 90 + deg), "#ffb6d5", 2)
    part(c, circle(50, 48, 4), "#ffe14d", 1)


def draw_wither(c):
    flat(c, circle(50, 50, 44), "#2a2030", 0.5)
    stem(c, 50, 90, 50, 48, "#6b5a3a", 2.8, 6)
    part(c, leaf(36, 70, 12, 4.5, 60), "#7d6b45", 1)
    part(c, leaf(64, 76, 10, 4, -50), "#6b5a35", 1)
    part(c, polyline([(50, 48), (58, 34), (70, 38)], 2.6), "#6b5a3a", 1)
    part(c, ellipse(72, 46, 8, 12, -20), "#5a4a60", 2)
    for x, y, r in ((30, 28, 4), (42, 18, 3), (64, 16, 3.5), (24, 46, 2.5)):
        flat(c, circle(x, y, r), "#7a5a9a", 0.7)
    flat(c, symbols.P(30, 80, 1).star(0, 0, 6, 2, 4), "#b39ddb")


def draw_card(name, rarity, cls):
    c = Canvas(PAINT_SIZE)
    value = CARD_VALUES[name]
    if name == "Boss1":
        draw_boss(c)
    elif name == "Lawn":
        draw_lawn(c)
    elif name == "Lotus":
        draw_lotus(c)
    elif name == "Wither":
        draw_wither(c)
    elif cls == "Skill":
        draw_skill(c, name, rarity)
    elif 1000 <= value < 2000:
        draw_zombie(c, name)
    else:
        draw_plant(c, name)
    return c


def card_values():
    src = os.path.join(HERE, "..", "src", "cards", "CardType.h")
    values = {}
    with open(src, encoding="utf-8") as f:
        for line in f:
            line = line.strip().rstrip(",")
            if " = " in line and not line.startswith("//"):
                key, _, num = line.partition(" = ")
                try:
                    values[key.strip()] = int(num)
                except ValueError:
                    pass
    return values


CARD_VALUES = card_values()


def configs():
    folder = os.path.join(ASSETS, "CardConfig")
    out = []
    for file in sorted(os.listdir(folder)):
        if file.endswith(".json"):
            with open(os.path.join(folder, file), encoding="utf-8") as f:
                data = json.load(f)
            out.append((data["CardType"], data.get("CardRarity", "Normal"), data.get("CardClass", "Creature")))
    return out


def render(job):
    name, rarity, cls = job
    draw_card(name, rarity, cls).save(os.path.join(OUT, name + ".png"), UPSCALE)
    return name


def main(argv):
    jobs = configs()
    if argv:
        jobs = [j for j in jobs if j[0] in argv]
    os.makedirs(OUT, exist_ok=True)
    with multiprocessing.Pool() as pool:
        for name in pool.imap_unordered(render, jobs):
            pass
    print("%d pictures in %s" % (len(jobs), os.path.relpath(OUT)))


if __name__ == "__main__":
    main(sys.argv[1:])
