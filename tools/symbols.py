"""Symbols drawn on skill cards and on skill, tag and buff icons.

Each symbol is drawn by sym(canvas, cx, cy, r) inside a circle of radius r (design
units) centred on (cx, cy); symbols are written in unit coordinates (-1..1, y down)
through the little frame P.
"""
import math

from paint import (arc, capsule, circle, ellipse, polygon, polyline, rect, regular, shade, star, union)

INK = "#2a1c14"


class P:
    """Maps unit coordinates of a symbol to design units."""

    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def x(self, u):
        return self.cx + u * self.r

    def y(self, v):
        return self.cy + v * self.r

    def d(self, k):
        return k * self.r

    def pts(self, points):
        return [(self.x(u), self.y(v)) for u, v in points]

    def circle(self, u, v, k):
        return circle(self.x(u), self.y(v), self.d(k))

    def ellipse(self, u, v, ku, kv, deg=0.0):
        return ellipse(self.x(u), self.y(v), self.d(ku), self.d(kv), deg)

    def rect(self, u, v, hu, hv, rr=0.0, deg=0.0):
        return rect(self.x(u), self.y(v), self.d(hu), self.d(hv), self.d(rr), deg)

    def capsule(self, u0, v0, u1, v1, k, k2=None):
        return capsule(self.x(u0), self.y(v0), self.x(u1), self.y(v1), self.d(k), None if k2 is None else self.d(k2))

    def poly(self, points):
        return polygon(self.pts(points))

    def line(self, points, k):
        return polyline(self.pts(points), self.d(k))

    def star(self, u, v, ko, ki, n, deg=-90.0):
        return star(self.x(u), self.y(v), self.d(ko), self.d(ki), n, deg)

    def regular(self, u, v, k, n, deg=-90.0):
        return regular(self.x(u), self.y(v), self.d(k), n, deg)

    def arc(self, u, v, k, w, a0, a1):
        return arc(self.x(u), self.y(v), self.d(k), self.d(w), a0, a1)


def lw(r):
    return max(0.9, r * 0.07)


def put(c, shape, colour, r, line=INK, shadow=True):
    c.fill(shape, colour, line=line, lw=lw(r), shadow=r * 0.12 if shadow else 0.0, light=shade(colour, 1.35))


# --- primitive motifs, reused by many symbols ---

def drop_shape(p, u=0.0, v=0.1, k=0.75):
    body = p.circle(u, v + k * 0.25, k * 0.62)
    tip = p.poly([(u, v - k * 1.0), (u - k * 0.58, v + k * 0.12), (u + k * 0.58, v + k * 0.12)])
    return body | tip


def bolt_shape(p, u=0.0, v=0.0, k=1.0):
    pts = [(0.25, -0.95), (-0.5, 0.12), (-0.02, 0.12), (-0.3, 0.95), (0.52, -0.18), (0.05, -0.18), (0.32, -0.95)]
    return p.poly([(u + a * k, v + b * k) for a, b in pts])


def flame_shape(p, u=0.0, v=0.1, k=0.85):
    base = p.circle(u, v + k * 0.3, k * 0.55)
    tip = p.poly([(u + k * 0.1, v - k * 1.05), (u - k * 0.55, v + k * 0.25), (u + k * 0.55, v + k * 0.25)])
    side = p.poly([(u - k * 0.45, v - k * 0.55), (u - k * 0.56, v + k * 0.2), (u - k * 0.1, v + k * 0.1)])
    return base | tip | side


def leaf_shape(p, u, v, length, width, deg):
    """A pointed leaf (two circle arcs) centred on (u, v) along angle deg."""
    half_l, half_w = p.d(length), p.d(width)
    big = (half_l * half_l + half_w * half_w) / (2 * half_w)
    off = big - half_w
    cx, cy = p.x(u), p.y(v)
    a = math.radians(deg)
    nx, ny = -math.sin(a), math.cos(a)
    return circle(cx + nx * off, cy + ny * off, big) & circle(cx - nx * off, cy - ny * off, big)


def arrow_shape(p, u0, v0, u1, v1, k=0.16):
    ang = math.atan2(v1 - v0, u1 - u0)
    head = 2.6 * k
    bu, bv = u1 - math.cos(ang) * head, v1 - math.sin(ang) * head
    nu, nv = -math.sin(ang) * head * 0.75, math.cos(ang) * head * 0.75
    return p.capsule(u0, v0, bu, bv, k * 0.55) | p.poly([(u1, v1), (bu + nu, bv + nv), (bu - nu, bv - nv)])


def sun_shape(p, u=0.0, v=0.0, k=0.9):
    return p.star(u, v, k, k * 0.72, 12) | p.circle(u, v, k * 0.68)


def shield_shape(p, u=0.0, v=0.0, k=0.9):
    return p.poly([(u - k * 0.8, v - k * 0.8), (u, v - k * 1.0), (u + k * 0.8, v - k * 0.8), (u + k * 0.72, v + k * 0.2),
                   (u, v + k * 1.0), (u - k * 0.72, v + k * 0.2)])


def fist_shape(p, u=0.0, v=0.0, k=0.9):
    s = p.rect(u, v + k * 0.12, k * 0.7, k * 0.52, k * 0.28)
    for i in range(4):
        s = s | p.circle(u - k * 0.5 + i * k * 0.33, v - k * 0.38, k * 0.2)
    return s | p.rect(u - k * 0.15, v + k * 0.75, k * 0.42, k * 0.3, k * 0.1)


def snowflake_shape(p, u=0.0, v=0.0, k=0.9):
    s = None
    for i in range(6):
        a = math.pi * i / 3
        ca, sa = math.cos(a), math.sin(a)
        arm = p.capsule(u, v, u + ca * k, v + sa * k, k * 0.1)
        for t, b in ((0.55, 0.32),):
            mu, mv = u + ca * k * t, v + sa * k * t
            for side in (-1, 1):
                aa = a + side * 0.75
                arm = arm | p.capsule(mu, mv, mu + math.cos(aa) * k * b, mv + math.sin(aa) * k * b, k * 0.08)
        s = arm if s is None else s | arm
    return s


def spikes_shape(p, k=0.9):
    s = p.rect(0, k * 0.55, k * 0.95, k * 0.18, k * 0.05)
    for i in range(4):
        u = -k * 0.72 + i * k * 0.48
        s = s | p.poly([(u - k * 0.22, k * 0.45), (u, -k * 0.85), (u + k * 0.22, k * 0.45)])
    return s


def heart_shape(p, u=0.0, v=0.0, k=0.8):
    return (p.circle(u - k * 0.42, v - k * 0.25, k * 0.48) | p.circle(u + k * 0.42, v - k * 0.25, k * 0.48)
            | p.poly([(u - k * 0.86, v - k * 0.1), (u + k * 0.86, v - k * 0.1), (u, v + k * 0.95)]))


def cross_shape(p, u=0.0, v=0.0, k=0.8):
    return p.rect(u, v, k * 0.3, k, k * 0.06) | p.rect(u, v, k, k * 0.3, k * 0.06)


def glove_shape(p, k=0.85):
    palm = p.rect(0, k * 0.15, k * 0.55, k * 0.5, k * 0.3)
    fingers = None
    for i in range(4):
        f = p.capsule(-k * 0.4 + i * k * 0.27, -k * 0.1, -k * 0.4 + i * k * 0.27, -k * 0.8 + abs(i - 1.5) * k * 0.12,
                      k * 0.13)
        fingers = f if fingers is None else fingers | f
    thumb = p.capsule(-k * 0.45, k * 0.25, -k * 0.85, -k * 0.1, k * 0.14)
    cuff = p.rect(0, k * 0.8, k * 0.6, k * 0.2, k * 0.08)
    return palm | fingers | thumb | cuff


def coin(c, p, u, v, k, r):
    put(c, p.circle(u, v, k), "#f5c542", r)
    c.fill(p.circle(u, v, k * 0.62).ring(p.d(k * 0.12)), "#b8860b")


# --- the symbols ---

def s_pea(c, p, r):
    put(c, p.circle(0, 0, 0.72), "#7ed957", r)
    c.fill(p.circle(-0.25, -0.28, 0.2), "#ffffff", alpha=0.7)


def s_fist(c, p, r):
    put(c, fist_shape(p), "#f0b88a", r)


def s_drop(c, p, r, colour="#8e44ad"):
    put(c, drop_shape(p), colour, r)
    c.fill(p.circle(-0.2, 0.2, 0.14), "#ffffff", alpha=0.6)


def s_bolt(c, p, r):
    put(c, bolt_shape(p), "#ffe14d", r)


def s_snowflake(c, p, r):
    put(c, snowflake_shape(p), "#dff6ff", r, shadow=False)


def s_ice(c, p, r):
    put(c, p.rect(0, 0.05, 0.7, 0.7, 0.16, deg=8), "#a8e4ff", r)
    c.fill(p.poly([(-0.45, -0.5), (0.1, -0.55), (-0.5, 0.1)]), "#ffffff", alpha=0.7)


def s_thorns(c, p, r):
    put(c, spikes_shape(p), "#7a9a3a", r)


def s_shield(c, p, r, colour="#9fb4c7"):
    put(c, shield_shape(p), colour, r)


def s_hardskin(c, p, r):
    put(c, shield_shape(p), "#8d8d8d", r)
    for u, v in ((-0.3, -0.35), (0.3, -0.35), (0, 0.2)):
        c.fill(p.regular(u, v, 0.2, 6), "#5d5d5d")


def s_antivenom(c, p, r):
    put(c, drop_shape(p), "#8e44ad", r)
    put(c, p.capsule(-0.8, 0.8, 0.8, -0.8, 0.12), "#e74c3c", r)


def s_bean_sun(c, p, r):
    put(c, p.star(0.35, -0.4, 0.48, 0.34, 10) | p.circle(0.35, -0.4, 0.33), "#ffc83d", r)
    put(c, p.ellipse(-0.15, 0.25, 0.6, 0.42, -20) - p.circle(-0.15, -0.28, 0.22), "#7ed957", r)


def s_buffer(c, p, r):
    for i in range(3):
        put(c, p.rect(0, -0.45 + i * 0.45, 0.75 - i * 0.05, 0.16, 0.15), shade("#5dade2", 1.0 - i * 0.12), r)


def s_buffer_temp(c, p, r):
    s_buffer(c, p, r)
    put(c, p.circle(0.55, 0.55, 0.35), "#ffffff", r)
    c.fill(p.capsule(0.55, 0.55, 0.55, 0.35, 0.05) | p.capsule(0.55, 0.55, 0.7, 0.55, 0.05), INK)


def s_power_temp(c, p, r):
    put(c, fist_shape(p, -0.1, -0.05, 0.78), "#f0b88a", r)
    put(c, p.circle(0.55, 0.55, 0.35), "#ffffff", r)
    c.fill(p.capsule(0.55, 0.55, 0.55, 0.35, 0.05) | p.capsule(0.55, 0.55, 0.7, 0.55, 0.05), INK)


def s_accumulate_temp(c, p, r):
    put(c, p.arc(0, 0, 0.62, 0.22, -200, 60), "#ff9f43", r)
    put(c, p.poly([(0.5, 0.35), (0.95, 0.55), (0.45, 0.85)]), "#ff9f43", r)
    c.fill(p.circle(0, 0, 0.2), "#ffe14d")


def s_range(c, p, r):
    put(c, p.circle(0, 0, 0.72).ring(p.d(0.14)), "#e74c3c", r, shadow=False)
    put(c, p.rect(0, 0, 0.06, 0.95) | p.rect(0, 0, 0.95, 0.06), "#e74c3c", r, shadow=False)
    c.fill(p.circle(0, 0, 0.15), "#e74c3c")


def s_inherit(c, p, r):
    put(c, p.rect(0, 0, 0.6, 0.78, 0.12), "#f3e5ab", r)
    for i in range(3):
        c.fill(p.rect(0, -0.4 + i * 0.3, 0.38, 0.05), "#8a6d3b")
    put(c, arrow_shape(p, -0.9, 0.6, 0.2, 0.6, 0.14), "#27ae60", r)


def s_no_lawn(c, p, r):
    put(c, p.rect(0, 0.45, 0.85, 0.28, 0.1), "#6ab04c", r)
    for i in range(5):
        c.fill(p.poly([(-0.7 + i * 0.35, 0.2), (-0.6 + i * 0.35, -0.3), (-0.5 + i * 0.35, 0.2)]), "#4a8a2c")
    put(c, p.circle(0, 0, 0.8).ring(p.d(0.16)) | p.capsule(-0.56, -0.56, 0.56, 0.56, 0.08), "#e74c3c", r,
        shadow=False)


def s_drops2(c, p, r):
    put(c, drop_shape(p, -0.38, 0.05, 0.55), "#c0392b", r)
    put(c, drop_shape(p, 0.38, 0.05, 0.55), "#e74c3c", r)
    put(c, arrow_shape(p, -0.1, -0.8, 0.6, -0.8, 0.1), "#ffffff", r)


def s_rotleaf(c, p, r):
    put(c, leaf_shape(p, 0, -0.1, 0.8, 0.38, 60), "#8a7d3a", r)
    put(c, drop_shape(p, 0.45, 0.55, 0.3), "#6b4f9e", r)
    c.fill(p.line([(-0.4, -0.6), (0.1, 0.1), (0.35, 0.55)], 0.05), "#4a3a1a")


def s_merge(c, p, r):
    put(c, arrow_shape(p, -0.8, -0.7, 0.0, 0.1, 0.18), "#ffffff", r)
    put(c, arrow_shape(p, 0.8, -0.7, 0.0, 0.1, 0.18), "#ffffff", r)
    put(c, p.circle(0, 0.45, 0.35), "#ffe14d", r)


def s_boost(c, p, r):
    put(c, arrow_shape(p, 0, 0.85, 0, -0.85, 0.3), "#ff9f43", r)
    for u, v in ((-0.65, -0.3), (0.65, -0.1), (-0.5, 0.5)):
        c.fill(p.star(u, v, 0.2, 0.07, 4), "#fff3a0")


def s_clover(c, p, r):
    for a in (-90, 30, 150):
        u, v = math.cos(math.radians(a)) * 0.38, math.sin(math.radians(a)) * 0.38
        put(c, heart_shape(p, u, v, 0.42), "#2ecc71", r)
    put(c, p.capsule(0, 0.2, 0.3, 0.95, 0.08), "#27ae60", r)


def s_sunslash(c, p, r):
    put(c, sun_shape(p, -0.1, 0.1, 0.7), "#ffc83d", r)
    put(c, p.poly([(0.95, -0.95), (-0.75, 0.85), (-0.95, 0.75)]), "#ffffff", r)


def s_spiral(c, p, r):
    pts = []
    for i in range(60):
        t = i / 59
        a = t * math.pi * 5
        rr = 0.08 + t * 0.78
        pts.append((math.cos(a) * rr, math.sin(a) * rr))
    put(c, p.line(pts, 0.09), "#ff6fb5", r, shadow=False)


def s_shovel(c, p, r):
    put(c, p.capsule(-0.55, -0.55, 0.1, 0.1, 0.09), "#8b5a2b", r)
    put(c, p.rect(-0.62, -0.62, 0.26, 0.09, 0.06, deg=-45), "#8b5a2b", r)
    blade = p.ellipse(0.42, 0.42, 0.42, 0.3, 45) | p.poly([(0.1, 0.1), (0.3, -0.02), (-0.02, 0.3)])
    put(c, blade | p.poly([(0.55, 0.55), (0.95, 0.95), (0.75, 0.45), (0.45, 0.75)]), "#ffc83d", r)


def s_glove(c, p, r, colour="#5dade2"):
    put(c, glove_shape(p), colour, r)


def s_glove_star(c, p, r):
    put(c, glove_shape(p, 0.8), "#f5c542", r)
    put(c, p.star(0.5, -0.55, 0.38, 0.16, 5), "#ffffff", r)


def s_mask(c, p, r):
    put(c, p.ellipse(0, 0, 0.85, 0.6) - p.ellipse(-0.38, -0.05, 0.2, 0.13) - p.ellipse(0.38, -0.05, 0.2, 0.13),
        "#ecf0f1", r)
    c.fill(p.arc(0, 0.2, 0.3, 0.08, 20, 160), INK)


def s_flask(c, p, r, colour="#48c9b0"):
    glass = p.rect(0, -0.55, 0.2, 0.35, 0.05) | p.poly([(-0.2, -0.3), (0.2, -0.3), (0.7, 0.75), (-0.7, 0.75)])
    put(c, glass, "#e8f8f5", r)
    c.fill(p.poly([(-0.45, 0.2), (0.45, 0.2), (0.66, 0.7), (-0.66, 0.7)]), colour)
    for u, v, k in ((-0.15, 0.0, 0.08), (0.1, -0.25, 0.06), (0.2, 0.4, 0.1)):
        c.fill(p.circle(u, v, k), "#ffffff", alpha=0.8)


def s_cards_plus(c, p, r):
    put(c, p.rect(-0.25, 0.05, 0.42, 0.6, 0.08, deg=-12), "#d6eaf8", r)
    put(c, p.rect(0.1, 0.0, 0.42, 0.6, 0.08, deg=8), "#ffffff", r)
    put(c, cross_shape(p, 0.45, 0.45, 0.38), "#2ecc71", r)


def s_bacteria(c, p, r):
    body = p.ellipse(0, 0, 0.62, 0.42, -25)
    for a in range(0, 360, 45):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        body = body | p.capsule(ca * 0.4, sa * 0.3, ca * 0.85, sa * 0.72, 0.05)
    put(c, body, "#7ed957", r)
    for u, v in ((-0.2, -0.05), (0.2, 0.08), (0.0, 0.15)):
        c.fill(p.circle(u, v, 0.09), "#3b7a1a")


def s_beam(c, p, r):
    put(c, p.poly([(-0.35, -0.95), (0.35, -0.95), (0.7, 0.6), (-0.7, 0.6)]), "#fff3a0", r, shadow=False)
    put(c, p.ellipse(0, 0.62, 0.75, 0.2), "#ffc83d", r)
    put(c, sun_shape(p, 0, -0.55, 0.38), "#ffc83d", r)


def s_claw(c, p, r):
    for i in range(3):
        put(c, p.capsule(-0.55 + i * 0.4, -0.8, -0.05 + i * 0.4, 0.8, 0.1, 0.03), "#dff6ff", r)


def s_snow_up(c, p, r):
    put(c, snowflake_shape(p, -0.15, 0.1, 0.72), "#dff6ff", r, shadow=False)
    put(c, arrow_shape(p, 0.6, 0.8, 0.6, -0.8, 0.18), "#2ecc71", r)


def s_melt(c, p, r):
    put(c, p.ellipse(0, 0.65, 0.85, 0.22), "#7ed957", r)
    put(c, drop_shape(p, 0, -0.15, 0.7), "#a3e36b", r)
    c.fill(p.circle(0.5, 0.25, 0.12) | p.circle(-0.55, 0.35, 0.08), "#7ed957")


def s_flame(c, p, r):
    put(c, flame_shape(p), "#ff7b2e", r)
    c.fill(flame_shape(p, 0.05, 0.35, 0.45), "#ffe14d")


def s_eclipse(c, p, r):
    put(c, p.circle(0.15, 0.15, 0.62), "#ffb142", r)
    c.fill(p.circle(0.3, 0.05, 0.56), "#2c2340")
    for u, v in ((-0.6, -0.7), (-0.3, -0.85), (-0.85, -0.35)):
        put(c, p.capsule(u, v, u + 0.35, v + 0.35, 0.1, 0.03), "#ff7b2e", r)


def s_coins(c, p, r):
    for u, v in ((-0.4, 0.45), (0.4, 0.45), (0, -0.05), (0, 0.55)):
        coin(c, p, u, v, 0.38, r)


def s_fangs(c, p, r):
    put(c, p.arc(0, -0.2, 0.6, 0.22, 10, 170), "#c0392b", r)
    for u in (-0.32, 0.32):
        put(c, p.poly([(u - 0.2, 0.15), (u + 0.2, 0.15), (u, 0.85)]), "#ffffff", r)
    c.fill(drop_shape(p, 0.32, 0.95, 0.15), "#e74c3c")


def s_waves(c, p, r):
    c.fill(p.circle(-0.6, 0, 0.18), "#ffffff")
    for i, k in enumerate((0.45, 0.8, 1.15)):
        put(c, p.arc(-0.75, 0, k, 0.14, -50, 50), "#7fdfff", r, shadow=False)


def s_rake(c, p, r):
    put(c, p.capsule(0, 0.95, 0, -0.35, 0.08), "#a0662c", r)
    head = p.rect(0, -0.4, 0.75, 0.1, 0.05)
    for i in range(5):
        u = -0.6 + i * 0.3
        head = head | p.poly([(u - 0.08, -0.4), (u + 0.08, -0.4), (u, -0.95)])
    put(c, head, "#95a5a6", r)


def s_dna(c, p, r):
    a_pts, b_pts = [], []
    for i in range(25):
        t = i / 24
        v = -0.85 + 1.7 * t
        u = math.sin(t * math.pi * 2) * 0.45
        a_pts.append((u, v))
        b_pts.append((-u, v))
    for i in range(2, 23, 4):
        c.fill(p.capsule(a_pts[i][0], a_pts[i][1], b_pts[i][0], b_pts[i][1], 0.05), "#ffffff")
    put(c, p.line(a_pts, 0.09), "#e74c3c", r, shadow=False)
    put(c, p.line(b_pts, 0.09), "#ff9aa2", r, shadow=False)


def s_pumpkin(c, p, r):
    body = p.ellipse(-0.35, 0.1, 0.4, 0.6) | p.ellipse(0.35, 0.1, 0.4, 0.6) | p.ellipse(0, 0.1, 0.45, 0.65)
    put(c, body, "#ff8c1a", r)
    put(c, p.capsule(0, -0.5, 0.12, -0.85, 0.1), "#27ae60", r)
    c.fill(p.poly([(-0.35, -0.05), (-0.15, -0.05), (-0.25, -0.25)]) | p.poly([(0.35, -0.05), (0.15, -0.05), (0.25, -0.25)]),
           INK)
    c.fill(p.rect(0, 0.35, 0.35, 0.08, 0.04), INK)


def s_uproot(c, p, r):
    put(c, p.line([(0, -0.1), (-0.15, 0.4), (-0.4, 0.8)], 0.07) | p.line([(0, -0.1), (0.2, 0.45), (0.35, 0.8)], 0.06),
        "#a0662c", r, shadow=False)
    put(c, leaf_shape(p, -0.3, -0.35, 0.35, 0.16, -40) | leaf_shape(p, 0.3, -0.35, 0.35, 0.16, 40), "#2ecc71", r)
    put(c, arrow_shape(p, 0.7, 0.5, 0.7, -0.85, 0.14), "#ffffff", r)


def s_recycle(c, p, r):
    for i in range(3):
        a0 = -90 + i * 120
        put(c, p.arc(0, 0, 0.6, 0.2, a0 + 15, a0 + 85), "#2ecc71", r, shadow=False)
        a = math.radians(a0 + 95)
        tu, tv = math.cos(a) * 0.6, math.sin(a) * 0.6
        t2 = math.radians(a0 + 75)
        bu, bv = math.cos(t2) * 0.6, math.sin(t2) * 0.6
        nu, nv = math.cos(t2) * 0.25, math.sin(t2) * 0.25
        put(c, p.poly([(tu, tv), (bu + nu, bv + nv), (bu - nu, bv - nv)]), "#2ecc71", r)


def s_battery(c, p, r):
    put(c, p.rect(0, 0.08, 0.45, 0.78, 0.1) | p.rect(0, -0.78, 0.18, 0.1, 0.04), "#555555", r)
    c.fill(p.rect(0, 0.35, 0.33, 0.42, 0.05), "#e74c3c")
    put(c, bolt_shape(p, 0, 0.0, 0.62), "#ffe14d", r)


def s_cross(c, p, r):
    put(c, cross_shape(p), "#e74c3c", r)


def s_chevrons(c, p, r):
    for du in (-0.4, 0.2):
        put(c, p.line([(du - 0.25, -0.7), (du + 0.3, 0), (du - 0.25, 0.7)], 0.16), "#2ecc71", r, shadow=False)


def s_grid(c, p, r):
    for i in range(3):
        for j in range(3):
            col = "#ecf0f1" if (i + j) % 2 == 0 else "#95a5a6"
            put(c, p.rect(-0.55 + i * 0.55, -0.55 + j * 0.55, 0.22, 0.22, 0.05), col, r, shadow=False)
    put(c, arrow_shape(p, -0.55, 0.0, 0.55, 0.0, 0.12), "#f39c12", r)


def s_hammer(c, p, r):
    put(c, p.ellipse(0.2, 0.55, 0.75, 0.35) - p.ellipse(0.2, 0.75, 0.75, 0.3), "#a3d9d9", r)
    put(c, p.capsule(-0.65, 0.55, 0.1, -0.25, 0.08), "#a0662c", r)
    put(c, p.rect(0.2, -0.4, 0.4, 0.2, 0.05, deg=45), "#7f8c8d", r)


def s_shield_sun(c, p, r):
    put(c, shield_shape(p), "#f5c542", r)
    put(c, sun_shape(p, 0, -0.05, 0.45), "#fff3a0", r)


def s_crosshair(c, p, r):
    put(c, p.circle(0, 0, 0.62).ring(p.d(0.1)), "#e74c3c", r, shadow=False)
    put(c, p.rect(0, -0.7, 0.05, 0.25) | p.rect(0, 0.7, 0.05, 0.25) | p.rect(-0.7, 0, 0.25, 0.05)
        | p.rect(0.7, 0, 0.25, 0.05), "#ffffff", r, shadow=False)
    c.fill(p.circle(0, 0, 0.1), "#e74c3c")


def s_drop_arrow(c, p, r):
    put(c, drop_shape(p, -0.35, 0.1, 0.62), "#8e44ad", r)
    put(c, arrow_shape(p, 0.0, 0.55, 0.9, -0.35, 0.14), "#7ed957", r)


def s_shield_drop(c, p, r):
    put(c, shield_shape(p), "#6c3483", r)
    put(c, drop_shape(p, 0, 0.05, 0.5), "#7ed957", r)


def s_mirror(c, p, r):
    put(c, p.capsule(0, 0.55, 0, 0.95, 0.1), "#b8860b", r)
    put(c, p.ellipse(0, -0.1, 0.55, 0.72), "#f5c542", r)
    c.fill(p.ellipse(0, -0.1, 0.42, 0.58), "#cfe9f5")
    c.fill(p.capsule(-0.2, -0.4, 0.1, -0.6, 0.05) | p.capsule(-0.25, -0.15, 0.2, -0.5, 0.04), "#ffffff")


def s_fallleaf(c, p, r):
    put(c, leaf_shape(p, -0.25, -0.25, 0.6, 0.28, 35), "#e67e22", r)
    put(c, leaf_shape(p, 0.35, 0.1, 0.45, 0.22, -50), "#f1c40f", r)
    put(c, p.line([(-0.3, 0.85), (0, 0.55), (0.3, 0.85)], 0.08), "#a0662c", r, shadow=False)


def s_fusion(c, p, r):
    put(c, p.circle(-0.32, 0, 0.5), "#ff7b2e", r)
    put(c, p.circle(0.32, 0, 0.5), "#ffc83d", r)
    c.fill(p.circle(-0.32, 0, 0.5) & p.circle(0.32, 0, 0.5), "#ffffff", alpha=0.8)


def s_brush(c, p, r):
    put(c, p.capsule(0.75, -0.75, 0.0, 0.0, 0.1), "#a0662c", r)
    put(c, p.rect(-0.15, 0.15, 0.2, 0.12, 0.04, deg=-45), "#bdc3c7", r)
    put(c, p.poly([(-0.2, 0.0), (0.05, 0.25), (-0.5, 0.6)]), "#8e44ad", r)
    c.fill(drop_shape(p, -0.5, 0.82, 0.18), "#8e44ad")


def s_biohazard(c, p, r):
    s = None
    for i in range(3):
        a = math.radians(-90 + i * 120)
        u, v = math.cos(a) * 0.38, math.sin(a) * 0.38
        lobe = p.circle(u, v, 0.42) - p.circle(u * 1.35, v * 1.35, 0.3)
        s = lobe if s is None else s | lobe
    s = (s | p.circle(0, 0, 0.72).ring(p.d(0.1))) - p.circle(0, 0, 0.15)
    put(c, s, "#1e1e1e", r, line="#f1c40f")


def s_metal_drop(c, p, r):
    put(c, p.regular(0, 0, 0.85, 6, 0), "#95a5a6", r)
    put(c, drop_shape(p, 0, 0.05, 0.55), "#7ed957", r)


def s_bow(c, p, r):
    put(c, p.arc(0.15, 0, 0.8, 0.13, 110, 250), "#a0662c", r, shadow=False)
    c.fill(p.line([(-0.12, -0.75), (-0.55, 0), (-0.12, 0.75)], 0.03), "#ffffff")
    put(c, arrow_shape(p, -0.55, 0, 0.9, 0, 0.12), "#ecf0f1", r)


def s_ball(c, p, r):
    put(c, p.circle(0, 0, 0.8), "#ffffff", r)
    c.fill(p.circle(0, 0, 0.8) & p.rect(0, -0.5, 1, 0.5), "#8e44ad")
    c.fill(p.rect(0, 0, 0.8, 0.07), INK)
    put(c, p.circle(0, 0, 0.22), "#ffffff", r)
    c.fill(p.circle(-0.3, -0.35, 0.12) | p.circle(0.3, -0.35, 0.12), "#ff6fb5")


def s_wheat(c, p, r):
    for du, deg in ((-0.3, -20), (0, 0), (0.3, 20)):
        put(c, p.capsule(0, 0.9, du * 1.6, -0.2, 0.04), "#c49a3a", r, shadow=False)
        for k in range(4):
            put(c, p.ellipse(du * 1.6 - 0.05 * k * (du / 0.3 if du else 0), -0.3 - k * 0.17, 0.1, 0.15, deg), "#f5c542", r)


def s_branch(c, p, r):
    put(c, p.capsule(-0.8, 0.4, -0.05, 0.05, 0.13), "#8b5a2b", r)
    put(c, p.capsule(0.1, -0.05, 0.8, -0.45, 0.13), "#8b5a2b", r)
    put(c, leaf_shape(p, 0.55, -0.7, 0.3, 0.14, -20), "#2ecc71", r)
    c.fill(p.star(0.02, 0.0, 0.3, 0.1, 5), "#ffe14d")


def s_tophat(c, p, r):
    put(c, p.rect(-0.1, -0.15, 0.45, 0.5, 0.06) | p.ellipse(-0.1, 0.38, 0.75, 0.16), "#2c3e50", r)
    c.fill(p.rect(-0.1, 0.15, 0.45, 0.08), "#e74c3c")
    put(c, p.capsule(0.35, 0.55, 0.8, -0.3, 0.06), "#ecf0f1", r)
    c.fill(p.star(0.8, -0.45, 0.22, 0.08, 4), "#fff3a0")


def s_can(c, p, r):
    put(c, p.capsule(0.3, 0.0, 0.9, -0.45, 0.09) | p.arc(-0.1, -0.2, 0.4, 0.12, 190, 350), "#5dade2", r,
        shadow=False)
    put(c, p.rect(-0.1, 0.25, 0.5, 0.48, 0.12), "#5dade2", r)
    for u, v in ((0.9, -0.1), (1.0, 0.15), (0.8, 0.3)):
        c.fill(p.circle(u * 0.9, v, 0.06), "#aee7ff")


def s_gem(c, p, r):
    put(c, p.poly([(-0.75, -0.25), (-0.4, -0.7), (0.4, -0.7), (0.75, -0.25), (0, 0.85)]), "#bdc3c7", r)
    c.fill(p.poly([(-0.4, -0.7), (0.4, -0.7), (0.2, -0.25), (-0.2, -0.25)]), "#ecf0f1")
    c.fill(p.poly([(-0.2, -0.25), (0.2, -0.25), (0, 0.8)]), "#95a5a6")


def s_wall(c, p, r):
    for row in range(4):
        for col in range(3):
            off = 0.3 if row % 2 else 0
            u = -0.6 + col * 0.6 + off
            if u > 0.7:
                continue
            put(c, p.rect(u, -0.6 + row * 0.4, 0.27, 0.17, 0.04), "#b0a090", r, shadow=False)


def s_huddle(c, p, r):
    for u, v, col in ((-0.4, 0.25, "#7ed957"), (0.4, 0.25, "#2ecc71"), (0, -0.3, "#a3e36b")):
        put(c, p.circle(u, v, 0.42), col, r)
        c.fill(p.circle(u - 0.12, v - 0.05, 0.06) | p.circle(u + 0.12, v - 0.05, 0.06), INK)


def s_sword_shield(c, p, r):
    put(c, p.poly([(0.5, -0.95), (0.65, -0.8), (-0.2, 0.35), (-0.35, 0.2)]), "#ecf0f1", r)
    put(c, p.capsule(-0.5, 0.15, -0.15, 0.5, 0.07) | p.capsule(-0.3, 0.4, -0.55, 0.65, 0.08), "#d4a017", r)
    put(c, shield_shape(p, 0.3, 0.25, 0.55), "#3d8fe0", r)


def s_split(c, p, r):
    put(c, p.capsule(-0.8, 0, -0.2, 0, 0.14), "#e74c3c", r)
    for v in (-0.6, 0, 0.6):
        put(c, arrow_shape(p, -0.2, 0, 0.85, v, 0.1), "#ff9f43", r)


def s_crystalball(c, p, r):
    put(c, p.rect(0, 0.72, 0.5, 0.14, 0.06), "#8e44ad", r)
    put(c, p.circle(0, -0.1, 0.68), "#c39bd3", r)
    c.fill(p.star(0.05, -0.1, 0.35, 0.1, 4), "#ffffff")
    c.fill(p.circle(-0.3, -0.4, 0.1), "#ffffff", alpha=0.8)


def s_mycelium(c, p, r):
    c.fill(p.line([(-0.9, 0.6), (-0.4, 0.35), (0, 0.6), (0.4, 0.3), (0.9, 0.55)], 0.05)
           | p.line([(-0.4, 0.35), (-0.5, 0.9)], 0.04) | p.line([(0.4, 0.3), (0.55, 0.85)], 0.04)
           | p.line([(0, 0.6), (0.05, 0.95)], 0.04), "#f3e5ab")
    put(c, p.rect(0, 0.05, 0.15, 0.35, 0.1), "#f3e5ab", r)
    put(c, p.ellipse(0, -0.3, 0.6, 0.35) & p.rect(0, -0.5, 0.7, 0.3), "#b58ad6", r)


def s_syringe(c, p, r):
    body = p.rect(0, 0, 0.22, 0.6, 0.05, deg=45)
    put(c, body, "#ecf0f1", r)
    c.fill(p.rect(-0.1, 0.1, 0.14, 0.35, 0.03, deg=45), "#2ecc71")
    put(c, p.capsule(0.45, -0.45, 0.85, -0.85, 0.03), "#bdc3c7", r)
    put(c, p.capsule(-0.45, 0.45, -0.7, 0.7, 0.06) | p.rect(-0.72, 0.72, 0.22, 0.06, 0.02, deg=-45), "#95a5a6", r)


def s_spray(c, p, r):
    put(c, p.rect(-0.35, 0.25, 0.3, 0.6, 0.1), "#e74c3c", r)
    put(c, p.rect(-0.35, -0.45, 0.12, 0.12, 0.03), "#bdc3c7", r)
    put(c, sun_shape(p, 0.45, -0.35, 0.45), "#ffc83d", r)
    for u, v in ((0.05, -0.5), (0.1, -0.3), (0.0, -0.15)):
        c.fill(p.circle(u, v, 0.05), "#ffc83d")


def s_gift(c, p, r):
    put(c, p.rect(0, 0.25, 0.7, 0.55, 0.06), "#e74c3c", r)
    put(c, p.rect(0, -0.38, 0.8, 0.15, 0.05), "#c0392b", r)
    c.fill(p.rect(0, 0.1, 0.12, 0.7), "#f5c542")
    put(c, p.ellipse(-0.25, -0.68, 0.25, 0.15, 20) | p.ellipse(0.25, -0.68, 0.25, 0.15, -20), "#f5c542", r)


def s_atom(c, p, r):
    for deg in (0, 60, 120):
        put(c, p.ellipse(0, 0, 0.9, 0.3, deg).ring(p.d(0.08)), "#7fdfff", r, shadow=False)
    put(c, p.circle(0, 0, 0.22), "#ff5252", r)


def s_ribbon(c, p, r):
    put(c, p.poly([(0.5, -0.9), (0.62, -0.78), (-0.1, 0.4), (-0.25, 0.28)]), "#ecf0f1", r)
    bow = (p.poly([(0, 0.2), (-0.75, -0.15), (-0.75, 0.55)]) | p.poly([(0, 0.2), (0.75, -0.15), (0.75, 0.55)])
           | p.circle(0, 0.2, 0.15))
    put(c, bow, "#ff6fb5", r)


def s_hexshield(c, p, r):
    put(c, p.regular(0, 0, 0.88, 6, 0), "#7fdfff", r)
    c.fill(p.regular(0, 0, 0.55, 6, 0).ring(p.d(0.08)), "#ffffff", alpha=0.8)
    c.fill(p.circle(0, 0, 0.18), "#ffffff")


def s_leaf_sun(c, p, r):
    put(c, sun_shape(p, 0.4, -0.4, 0.45), "#ffc83d", r)
    put(c, leaf_shape(p, -0.15, 0.2, 0.72, 0.36, -45), "#2ecc71", r)
    c.fill(p.capsule(-0.65, 0.7, 0.3, -0.25, 0.04), "#1e8449")


def s_roots(c, p, r):
    put(c, p.rect(0, -0.65, 0.85, 0.12, 0.05), "#6b4f2a", r)
    for du in (-0.5, 0, 0.5):
        put(c, p.line([(du * 0.5, -0.55), (du, 0.1), (du * 1.5, 0.8)], 0.08), "#a0662c", r, shadow=False)
    put(c, leaf_shape(p, -0.2, -0.85, 0.25, 0.12, -30) | leaf_shape(p, 0.2, -0.85, 0.25, 0.12, 30), "#2ecc71", r)


def s_bubble(c, p, r):
    put(c, p.ellipse(0, -0.1, 0.85, 0.6) | p.poly([(-0.4, 0.3), (-0.1, 0.4), (-0.6, 0.9)]), "#f5c542", r)
    for u in (-0.4, 0, 0.4):
        c.fill(p.circle(u, -0.1, 0.1), "#8a5a00")


def s_storm(c, p, r):
    put(c, p.circle(-0.35, -0.25, 0.38) | p.circle(0.15, -0.4, 0.45) | p.circle(0.5, -0.15, 0.32)
        | p.rect(0.05, -0.05, 0.7, 0.2, 0.2), "#7f8c8d", r)
    put(c, bolt_shape(p, -0.05, 0.5, 0.5), "#ffe14d", r)
    put(c, bolt_shape(p, 0.5, 0.6, 0.35), "#ffe14d", r)


def s_fist_bolt(c, p, r):
    put(c, fist_shape(p, -0.15, 0.05, 0.78), "#f0b88a", r)
    put(c, bolt_shape(p, 0.55, -0.25, 0.55), "#ffe14d", r)


def s_sun(c, p, r):
    put(c, sun_shape(p), "#ffc83d", r)


def s_heart(c, p, r):
    put(c, heart_shape(p), "#e74c3c", r)


def s_armor_break(c, p, r):
    left = shield_shape(p) & p.poly([(-1, -1), (0.1, -1), (-0.15, -0.2), (0.1, 0.2), (-0.1, 1), (-1, 1)])
    right = shield_shape(p) - p.poly([(-1, -1), (0.1, -1), (-0.15, -0.2), (0.1, 0.2), (-0.1, 1), (-1, 1)])
    put(c, left.moved(-p.d(0.12), 0), "#9fb4c7", r)
    put(c, right.moved(p.d(0.12), 0), "#9fb4c7", r)
    put(c, p.poly([(0.25, -0.95), (0.4, -0.85), (-0.35, 0.9), (-0.5, 0.8)]), "#e74c3c", r)


def s_burst(c, p, r):
    put(c, p.star(0, 0, 0.95, 0.5, 8), "#ff9f43", r)
    put(c, p.circle(0, 0, 0.36), "#7ed957", r)


def s_walk(c, p, r):
    for u, v, deg in ((-0.35, 0.35, -15), (0.3, -0.3, 15)):
        put(c, p.ellipse(u, v, 0.22, 0.34, deg) | p.circle(u + 0.02, v - 0.48, 0.12), "#c8b090", r)
    put(c, arrow_shape(p, 0.9, 0.65, -0.9, 0.65, 0.12), "#ffffff", r)


def s_drag(c, p, r):
    for u0, v0, u1, v1 in ((0, 0, 0, -0.95), (0, 0, 0, 0.95), (0, 0, -0.95, 0), (0, 0, 0.95, 0)):
        put(c, arrow_shape(p, u0, v0, u1, v1, 0.13), "#ffe14d", r)
    put(c, p.circle(0, 0, 0.25), "#ffffff", r)


def s_two_peas(c, p, r):
    for u, v in ((-0.42, 0.22), (0.38, -0.22)):
        put(c, p.circle(u, v, 0.42), "#7ed957", r)
        c.fill(p.circle(u - 0.14, v - 0.15, 0.12), "#ffffff", alpha=0.7)


def s_snow_pea(c, p, r):
    put(c, p.circle(0, 0, 0.7), "#a8e4ff", r)
    c.fill(snowflake_shape(p, 0, 0, 0.48), "#ffffff")


def s_three_peas(c, p, r):
    for u, v in ((-0.55, 0.35), (0, -0.4), (0.55, 0.35)):
        put(c, p.circle(u, v, 0.33), "#7ed957", r)
        c.fill(p.circle(u - 0.1, v - 0.12, 0.09), "#ffffff", alpha=0.7)


SYMBOLS = {name[2:]: fn for name, fn in globals().items() if name.startswith("s_")}


def draw(c, name, cx, cy, r):
    SYMBOLS[name](c, P(cx, cy, r), r)
