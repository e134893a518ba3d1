#!/usr/bin/env python3
"""Writes the card frame, card back and card badge textures under assets/Textures/.

Plain shapes drawn from distance functions, so every run gives the same bytes.
Standard library only (zlib + struct PNG writer). Run from anywhere:
    python3 tools/gen_card_textures.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Textures")


def write_png(path, width, height, pixels):
    """pixels: list of rows (top first), each a list of (r, g, b, a) bytes."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def over(dst, src):
    """Source-over blend of straight-alpha float colours."""
    sa = src[3]
    da = dst[3]
    oa = sa + da * (1 - sa)
    if oa <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    rgb = tuple((src[i] * sa + dst[i] * da * (1 - sa)) / oa for i in range(3))
    return rgb + (oa,)


def coverage(d):
    """Anti-aliased coverage of a signed distance (negative inside), in pixels."""
    return clamp01(0.5 - d)


def sd_round_rect(x, y, cx, cy, hw, hh, r):
    qx = abs(x - cx) - (hw - r)
    qy = abs(y - cy) - (hh - r)
    outside = math.hypot(max(qx, 0), max(qy, 0))
    return outside + min(max(qx, qy), 0) - r


def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_heart(x, y, cx, cy, s):
    # Two circles over a downward triangle, in pixels.
    u, v = (x - cx) / s, (y - cy) / s
    d1 = math.hypot(u + 0.5, v + 0.15) - 0.55
    d2 = math.hypot(u - 0.5, v + 0.15) - 0.55
    # Triangle: below the lobes, narrowing to a point at v = 1.
    tri = max(abs(u) * 0.95 + v * 0.95 - 0.95, -v - 0.2)
    return min(d1, d2, tri) * s


def sd_segment(x, y, ax, ay, bx, by):
    px, py = x - ax, y - ay
    dx, dy = bx - ax, by - ay
    t = clamp01((px * dx + py * dy) / (dx * dx + dy * dy))
    return math.hypot(px - dx * t, py - dy * t)


def canvas(width, height, shade):
    """shade(x, y) -> float rgba; sampled at pixel centres."""
    rows = []
    for j in range(height):
        row = []
        for i in range(width):
            c = shade(i + 0.5, j + 0.5)
            row.append(tuple(int(round(clamp01(v) * 255)) for v in c))
        rows.append(row)
    return rows


def rgb(hexstr, a=1.0):
    return (int(hexstr[0:2], 16) / 255, int(hexstr[2:4], 16) / 255, int(hexstr[4:6], 16) / 255, a)


CARD_W, CARD_H = 250, 350

# Body colour of each card family and the border colour of each rarity.
FAMILY = {
    "Plant": (rgb("3f7d3a"), rgb("e9e2c6")),
    "Skill": (rgb("5b3f86"), rgb("e4dcef")),
    "Status": (rgb("5a5a5a"), rgb("d8d8d8")),
    "Enemy": (rgb("6e2b25"), rgb("e3cfc7")),
}
RARITY = {"Normal": rgb("b9b9b0"), "Rare": rgb("3d8fe0"), "Epic": rgb("f0b429")}


def card_front(family, rarity):
    body, parchment = FAMILY[family]
    border = RARITY[rarity]
    cx, cy = CARD_W / 2, CARD_H / 2

    def shade(x, y):
        c = (0.0, 0.0, 0.0, 0.0)
        outer = sd_round_rect(x, y, cx, cy, CARD_W / 2 - 1, CARD_H / 2 - 1, 22)
        c = over(c, border[:3] + (coverage(outer),))
        inner = sd_round_rect(x, y, cx, cy, CARD_W / 2 - 9, CARD_H / 2 - 9, 16)
        # Body darkens towards the bottom so the numbers stand out.
        t = y / CARD_H
        c = over(c, mix(body, tuple(v * 0.7 for v in body[:3]) + (1.0,), t)[:3] + (coverage(inner),))
        # Art window: the upper part, framed by a thin rarity line.
        window = sd_round_rect(x, y, cx, 138, 100, 108, 10)
        c = over(c, border[:3] + (coverage(window - 3) - coverage(window),))
        c = over(c, parchment[:3] + (coverage(window),))
        # A faint diagonal weave inside the window so an empty window does not read as a hole.
        if window < 0 and ((int(x + y) // 12) % 2 == 0):
            c = over(c, body[:3] + (0.08,))
        # Description band under the window.
        band = sd_round_rect(x, y, cx, 284, 100, 22, 8)
        c = over(c, (0.0, 0.0, 0.0, 0.25 * coverage(band)))
        return c

    return canvas(CARD_W, CARD_H, shade)


def card_back(rarity):
    colour = {"Normal": rgb("3f7d3a"), "Rare": rgb("2f6fb5"), "Epic": rgb("b8860b")}[rarity]
    border = RARITY[rarity]
    cx, cy = CARD_W / 2, CARD_H / 2

    def shade(x, y):
        c = (0.0, 0.0, 0.0, 0.0)
        outer = sd_round_rect(x, y, cx, cy, CARD_W / 2 - 1, CARD_H / 2 - 1, 22)
        c = over(c, border[:3] + (coverage(outer),))
        inner = sd_round_rect(x, y, cx, cy, CARD_W / 2 - 9, CARD_H / 2 - 9, 16)
        # Diamond lattice.
        u, v = (x - cx) / 24, (y - cy) / 24
        lattice = abs((u + v) % 2 - 1) + abs((u - v) % 2 - 1)
        tone = 0.8 + 0.2 * (lattice > 1.0)
        c = over(c, tuple(ch * tone for ch in colour[:3]) + (coverage(inner),))
        # Leaf medallion in the middle.
        medal = sd_circle(x, y, cx, cy, 46)
        c = over(c, border[:3] + (coverage(medal),))
        leaf = max(sd_circle(x, y, cx - 14, cy, 30), sd_circle(x, y, cx + 14, cy, 30))
        c = over(c, colour[:3] + (coverage(leaf),))
        return c

    return canvas(CARD_W, CARD_H, shade)


def icon(size, draw):
    def shade(x, y):
        return draw(x, y, (0.0, 0.0, 0.0, 0.0))

    return canvas(size, size, shade)


def sun(x, y, c):
    cx = cy = 32
    angle = math.atan2(y - cy, x - cx)
    rays = sd_circle(x, y, cx, cy, 27 + 3 * math.cos(angle * 10))
    c = over(c, rgb("f29d0a")[:3] + (coverage(rays),))
    c = over(c, rgb("ffd83b")[:3] + (coverage(sd_circle(x, y, cx, cy, 19)),))
    return c


def sword(x, y, c):
    # A dark disc under the blade, so a white number on top stays readable.
    c = over(c, rgb("2a1a12")[:3] + (coverage(sd_circle(x, y, 32, 32, 29)),))
    c = over(c, rgb("6b4226")[:3] + (coverage(sd_circle(x, y, 32, 32, 26)),))
    blade = sd_segment(x, y, 18, 46, 46, 18) - 4
    c = over(c, rgb("c9c9d4")[:3] + (0.55 * coverage(blade),))
    guard = sd_segment(x, y, 14, 38, 26, 50) - 3
    c = over(c, rgb("d9a441")[:3] + (0.7 * coverage(guard),))
    return c


def heart_slot(x, y, c):
    d = sd_heart(x, y, 32, 30, 28)
    c = over(c, rgb("2a1414")[:3] + (coverage(d),))
    c = over(c, rgb("5a2a2a")[:3] + (coverage(d + 4),))
    return c


def heart_fill(x, y, c):
    d = sd_heart(x, y, 32, 30, 28)
    c = over(c, rgb("e0302a")[:3] + (coverage(d + 4),))
    c = over(c, (1.0, 1.0, 1.0, 0.35 * coverage(sd_circle(x, y, 22, 22, 6))))
    return c


def shield(x, y, c):
    top = sd_round_rect(x, y, 32, 24, 22, 14, 4)
    bottom = sd_circle(x, y, 32, 30, 24)
    d = max(min(top, bottom), -(y - 6))
    c = over(c, rgb("2c3e50")[:3] + (coverage(d),))
    c = over(c, rgb("9fb4c7")[:3] + (coverage(d + 4),))
    return c


def star(x, y, c):
    c = over(c, rgb("2b2b3a")[:3] + (coverage(sd_circle(x, y, 32, 32, 30)),))
    angle = math.atan2(y - 32, x - 32) + math.pi / 2
    r = 14 + 10 * (0.5 + 0.5 * math.cos(angle * 5))
    c = over(c, rgb("f5e6a0")[:3] + (coverage(math.hypot(x - 32, y - 32) - r),))
    return c


def lock(x, y, c):
    shackle = abs(sd_circle(x, y, 32, 26, 12)) - 4
    if y > 26:
        shackle = 99
    c = over(c, rgb("c8c8c8")[:3] + (coverage(shackle),))
    c = over(c, rgb("d4a017")[:3] + (coverage(sd_round_rect(x, y, 32, 42, 18, 14, 4)),))
    c = over(c, rgb("5a4200")[:3] + (coverage(sd_circle(x, y, 32, 40, 4)),))
    return c


def ring_frame(width, height, thickness, colour, glow):
    """A rounded-rectangle ring with a soft outer glow (outlines and highlights)."""
    cx, cy = width / 2, height / 2

    def shade(x, y):
        d = sd_round_rect(x, y, cx, cy, width / 2 - glow, height / 2 - glow, 24)
        ring = abs(d) - thickness / 2
        a = coverage(ring)
        if glow > 0:
            a = max(a, 0.5 * clamp01(1 - max(ring, 0) / glow))
        return colour[:3] + (a,)

    return canvas(width, height, shade)


def armour_glow(x, y, c):
    d = sd_round_rect(x, y, 135, 185, 125, 175, 26)
    a = 0.55 * clamp01(1 - abs(d) / 10)
    return over(c, rgb("8fd3ff")[:3] + (a,))


def main():
    card = os.path.join(ROOT, "Card")
    for rarity in ("Normal", "Rare", "Epic"):
        write_png(os.path.join(card, "cardFront_Plant_%s.png" % rarity), CARD_W, CARD_H, card_front("Plant", rarity))
    for suffix, rarity in (("", "Normal"), ("_Rare", "Rare"), ("_Epic", "Epic")):
        write_png(os.path.join(card, "cardFront_Skill%s.png" % suffix), CARD_W, CARD_H, card_front("Skill", rarity))
    write_png(os.path.join(card, "cardFront_Status.png"), CARD_W, CARD_H, card_front("Status", "Normal"))
    write_png(os.path.join(card, "cardFront_Enemy.png"), CARD_W, CARD_H, card_front("Enemy", "Normal"))
    for suffix, rarity in (("", "Normal"), ("_Blue", "Rare"), ("_Gold", "Epic")):
        write_png(os.path.join(card, "cardBack_Plant%s.png" % suffix), CARD_W, CARD_H, card_back(rarity))

    badges = os.path.join(ROOT, "CardBadge")
    for name, draw in (("SunCost", sun), ("Attack", sword), ("HeartSlot", heart_slot), ("HeartFill", heart_fill),
                       ("Defence", shield), ("MergeLock", lock)):
        write_png(os.path.join(badges, name + ".png"), 64, 64, icon(64, draw))
    write_png(os.path.join(badges, "Outline.png"), 270, 370, ring_frame(270, 370, 6, rgb("ffffff"), 6))
    write_png(os.path.join(badges, "Highlight.png"), 270, 370, ring_frame(270, 370, 8, rgb("ffe14d"), 8))
    write_png(os.path.join(badges, "ArmorEffect.png"), 270, 370, canvas(270, 370, lambda x, y: armour_glow(x, y, (0, 0, 0, 0))))

    # One dash and one gap; the dotted outline repeats it along its length.
    write_png(os.path.join(badges, "DottedLine.png"), 16, 4,
              [[(255, 255, 255, 255 if i < 9 else 0) for i in range(16)] for _ in range(4)])

    write_png(os.path.join(ROOT, "SkillIcon", "Placeholder.png"), 64, 64, icon(64, star))


if __name__ == "__main__":
    main()
