#!/usr/bin/env python3
"""Draws the battle scene's textures: the sun token, the cell outline, the grounds
of the battle environments and the desk.

    assets/Textures/UI/Sun.png          128 x 128 sun token
    assets/Textures/UI/CellOutline.png  128 x 128 white rounded square ring (tinted in game)
    assets/Textures/Ground/Lawn.png     the 5 x 5 lawn, 96 pixels a cell, mown stripes by row
    assets/Textures/Ground/Pool.png     the 6 x 5 pool ground: rows 1 and 2 and the one water cell as water
    assets/Textures/Ground/Night.png    the 5 x 5 lawn by moonlight, with a few graves' mushrooms
    assets/Textures/Desk.png            256 x 256 wood grain, tiles both ways

Each ground is drawn from its battle environment, one picture cell to one grid
cell. The player's row (row 0) is the picture's bottom row of cells: laid on the
table, the picture's top lies away from the player. Deterministic, standard library only:
    python3 tools/gen_scene_textures.py
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from paint import Canvas, circle, ellipse, polygon, rect, shade, stable_hash, star  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "..", "assets")
TEXTURES = os.path.join(ASSETS, "Textures")
CELL = 96


def sun_token():
    c = Canvas(128)
    c.fill(circle(50, 50, 48), "#fff3a0", alpha=0.25)
    c.fill(star(50, 50, 44, 33, 14), "#ffb52e", line="#b86a00", lw=1.6)
    c.fill(circle(50, 50, 30), "#ffd83b", line="#c98a00", lw=1.4, shadow=4, light="#fff0a0")
    c.fill(ellipse(40, 46, 3.2, 4.5), "#5a3200")
    c.fill(ellipse(60, 46, 3.2, 4.5), "#5a3200")
    c.fill(ellipse(50, 60, 8, 3.5) - ellipse(50, 57, 9, 3.5), "#5a3200")
    c.fill(circle(36, 58, 4), "#ff8c5a", alpha=0.5)
    c.fill(circle(64, 58, 4), "#ff8c5a", alpha=0.5)
    return c


def cell_outline():
    c = Canvas(128)
    ring = rect(50, 50, 45, 45, 10).ring(3.0)
    c.fill(rect(50, 50, 47, 47, 12).ring(7.0), "#ffffff", alpha=0.25)
    c.fill(ring, "#ffffff")
    return c


def noise(i, j, salt):
    return (stable_hash("%d,%d,%d" % (i, j, salt)) & 0xFFFF) / 0xFFFF


# Lawn stripes (light row even column, light odd, dark even, dark odd), mower line factor, grass tufts.
DAY = ("#76c043", "#6fba3e", "#62ad36", "#5ca632", "#86d05a")
NIGHT = ("#2f5f4a", "#2b5845", "#26503f", "#224a3a", "#3f7560")


def ground(rows, cols, water_rows, water_cells, salt, palette=DAY):
    c = Canvas(cols * CELL, rows * CELL, units=cols * 100)
    unit = 100

    def top(row):
        # The grid's row 0 is at the picture's bottom.
        return (rows - 1 - row) * unit

    def is_water(row, col):
        return row in water_rows or (row, col) in water_cells

    def colour(x, y):
        row, col = rows - 1 - int(y // unit), int(x // unit)
        if is_water(row, col):
            # Water: bands of ripples that do not depend on the column.
            wave = math.sin((x * 0.09) + row * 1.7 + math.sin(y * 0.21) * 1.5)
            base = "#3a8fc0" if (row + col) % 2 == 0 else "#3585b5"
            return shade(base, 1.12) if wave > 0.75 else base
        light = row % 2 == 0
        base = (palette[0] if light else palette[2]) if col % 2 == 0 else (palette[1] if light else palette[3])
        # Mower lines run along the row.
        if int(y) % 25 == 12:
            return shade(base, 0.94)
        return base

    c.paint(rect(cols * 50, rows * 50, cols * 50, rows * 50), colour)
    for row in range(rows):
        for col in range(cols):
            if not is_water(row, col):
                continue
            # The pool's tiled rim where water meets lawn.
            x0, y0 = col * unit, top(row)
            if not is_water(row + 1, col):
                c.fill(rect(x0 + 50, y0, 50, 2.5), "#d9d4c0")
            if not is_water(row - 1, col):
                c.fill(rect(x0 + 50, y0 + unit, 50, 2.5), "#d9d4c0")
            if col > 0 and not is_water(row, col - 1):
                c.fill(rect(x0, y0 + 50, 2.5, 50), "#d9d4c0")
            if col < cols - 1 and not is_water(row, col + 1):
                c.fill(rect(x0 + unit, y0 + 50, 2.5, 50), "#d9d4c0")
            for k in range(3):
                x = x0 + k * 33 + 10 + noise(row, col * 3 + k, salt) * 15
                y = y0 + 20 + noise(col * 3 + k, row, salt) * 60
                c.fill(ellipse(x, y, 7, 1.4), "#bfe9ff", alpha=0.55)
        for k in range(cols * 5):
            h = noise(row, k, salt)
            x = k * 20 + h * 16
            if is_water(row, min(cols - 1, int(x // unit))):
                continue
            y = top(row) + 10 + noise(k, row, salt + 1) * 80
            for dx, ht in ((-2, 5), (0, 8), (2, 6)):
                c.fill(polygon([(x + dx - 1.2, y), (x + dx + 0.3, y - ht), (x + dx + 1.2, y)]), palette[4], alpha=0.8)
    if palette is NIGHT:
        # Pale mushrooms glowing here and there in the grass.
        for k in range(rows * cols // 2):
            x = 10 + noise(k, 7, salt) * (cols * unit - 20)
            y = 10 + noise(7, k, salt) * (rows * unit - 20)
            c.fill(ellipse(x, y + 2.5, 1.2, 3.0), "#cfd8c8")
            c.fill(ellipse(x, y, 4.0, 2.2), "#b8a6e6")
            c.fill(ellipse(x - 1.0, y - 0.6, 1.2, 0.7), "#efe8ff", alpha=0.8)
    return c


def desk():
    c = Canvas(256)
    knot_x, knot_y = 68.0, 30.0

    def grain(x, y):
        # Rings bent around a knot; both sine terms repeat over the tile.
        d = math.hypot((x - knot_x) * 0.6, y - knot_y)
        bend = 6.0 * math.exp(-d / 14.0)
        v = y + math.sin(x / 100 * 2 * math.pi) * 2.0 + bend
        t = (math.sin(v * 2 * math.pi / 12.5) + 1) / 2
        plank = int(y // 25)
        base = ("#8a5a32", "#83552f", "#8f5e35", "#7f522d")[plank % 4]
        if abs(y % 25) < 0.6:
            return "#4a2e16"
        return shade(base, 0.86) if t > 0.8 else (shade(base, 0.93) if t > 0.55 else base)

    c.paint(rect(50, 50, 50, 50), grain)
    c.fill(ellipse(knot_x, knot_y, 3.2, 1.8), "#5a3820")
    return c


def main():
    ui = os.path.join(TEXTURES, "UI")
    sun_token().save(os.path.join(ui, "Sun.png"))
    cell_outline().save(os.path.join(ui, "CellOutline.png"))
    for name in ("Lawn", "Pool", "Night"):
        with open(os.path.join(ASSETS, "BattleEnvironment", name + ".json"), encoding="utf-8") as f:
            env = json.load(f)
        water_cells = {(cell["row"], cell["col"]) for cell in env.get("specialGridList", []) if cell.get("type") == "water"}
        g = ground(env["RowCount"], env["ColCount"], set(env.get("WaterRowList", [])), water_cells, stable_hash(name),
                   NIGHT if name == "Night" else DAY)
        g.save(os.path.join(TEXTURES, "Ground", name + ".png"))
    desk().save(os.path.join(TEXTURES, "Desk.png"))
    print("scene textures in %s" % os.path.relpath(TEXTURES))


if __name__ == "__main__":
    main()
