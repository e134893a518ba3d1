"""A small vector painter over the PNG writer of gen_card_textures.

Shapes are signed distance functions in design units (a picture is 100 x 100
units whatever its pixel size); each shape is filled only inside its bounding box,
with an optional dark outline and a crescent of shade on its lower right. Used by
gen_card_art.py and gen_icons.py; standard library only, deterministic.
"""
import math
import os
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_card_textures import clamp01, rgb, write_png  # noqa: E402

INF = 1e9


def hexc(c, a=1.0):
    """'#rrggbb' or 'rrggbb' or an (r, g, b[, a]) float tuple -> (r, g, b, a)."""
    if isinstance(c, str):
        return rgb(c.lstrip("#"), a)
    if len(c) == 3:
        return (c[0], c[1], c[2], a)
    return (c[0], c[1], c[2], c[3] * a)


def shade(c, k):
    """Darker (k < 1) or lighter (k > 1, towards white) version of a colour."""
    c = hexc(c)
    if k <= 1:
        return (c[0] * k, c[1] * k, c[2] * k, c[3])
    t = k - 1
    return (c[0] + (1 - c[0]) * t, c[1] + (1 - c[1]) * t, c[2] + (1 - c[2]) * t, c[3])


def blend(a, b, t):
    a, b = hexc(a), hexc(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


class Shape:
    """A distance function f(x, y) (negative inside) with a bounding box."""

    def __init__(self, f, box):
        self.f = f
        self.box = box

    def __or__(self, other):
        f, g = self.f, other.f
        return Shape(lambda x, y: min(f(x, y), g(x, y)), union_box(self.box, other.box))

    def __and__(self, other):
        f, g = self.f, other.f
        return Shape(lambda x, y: max(f(x, y), g(x, y)), inter_box(self.box, other.box))

    def __sub__(self, other):
        f, g = self.f, other.f
        return Shape(lambda x, y: max(f(x, y), -g(x, y)), self.box)

    def grow(self, r):
        f = self.f
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x, y) - r, (x0 - r, y0 - r, x1 + r, y1 + r))

    def ring(self, w):
        f = self.f
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: abs(f(x, y)) - w / 2, (x0 - w, y0 - w, x1 + w, y1 + w))

    def moved(self, dx, dy):
        f = self.f
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(x - dx, y - dy), (x0 + dx, y0 + dy, x1 + dx, y1 + dy))

    def rotated(self, deg, cx, cy):
        f = self.f
        a = math.radians(deg)
        ca, sa = math.cos(a), math.sin(a)
        x0, y0, x1, y1 = self.box
        r = max(math.hypot(x - cx, y - cy) for x in (x0, x1) for y in (y0, y1))
        return Shape(lambda x, y: f(cx + (x - cx) * ca + (y - cy) * sa, cy - (x - cx) * sa + (y - cy) * ca),
                     (cx - r, cy - r, cx + r, cy + r))

    def mirrored(self, cx):
        f = self.f
        x0, y0, x1, y1 = self.box
        return Shape(lambda x, y: f(2 * cx - x, y), (2 * cx - x1, y0, 2 * cx - x0, y1))


def union_box(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def inter_box(a, b):
    return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


def union(*shapes):
    s = shapes[0]
    for t in shapes[1:]:
        s = s | t
    return s


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry, deg=0.0):
    m = min(rx, ry)
    s = Shape(lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * m, (cx - rx, cy - ry, cx + rx, cy + ry))
    return s.rotated(deg, cx, cy) if deg else s


def rect(cx, cy, hw, hh, r=0.0, deg=0.0):
    def f(x, y):
        qx = abs(x - cx) - (hw - r)
        qy = abs(y - cy) - (hh - r)
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r

    s = Shape(f, (cx - hw, cy - hh, cx + hw, cy + hh))
    return s.rotated(deg, cx, cy) if deg else s


def capsule(ax, ay, bx, by, r, r2=None):
    """A thick segment; with r2 the radius tapers from r at a to r2 at b."""
    r2 = r if r2 is None else r2
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def f(x, y):
        px, py = x - ax, y - ay
        t = clamp01((px * dx + py * dy) / ll)
        return math.hypot(px - dx * t, py - dy * t) - (r + (r2 - r) * t)

    m = max(r, r2)
    return Shape(f, (min(ax, bx) - m, min(ay, by) - m, max(ax, bx) + m, max(ay, by) + m))


def polyline(points, r):
    return union(*[capsule(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1], r)
                   for i in range(len(points) - 1)])


def polygon(points):
    n = len(points)

    def f(x, y):
        d = INF
        s = 1.0
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[i - 1]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = clamp01((wx * ex + wy * ey) / (ex * ex + ey * ey or 1e-9))
            d = min(d, math.hypot(wx - ex * t, wy - ey * t))
            c1 = y >= ay
            c2 = y < by
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
        return s * d

    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(f, (min(xs), min(ys), max(xs), max(ys)))


def star(cx, cy, r_out, r_in, n, deg=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(deg) + math.pi * i / n
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def regular(cx, cy, r, n, deg=-90.0):
    return polygon([(cx + r * math.cos(math.radians(deg) + 2 * math.pi * i / n),
                     cy + r * math.sin(math.radians(deg) + 2 * math.pi * i / n)) for i in range(n)])


def halfplane(nx, ny, c):
    """Points with nx*x + ny*y > c are outside."""
    ln = math.hypot(nx, ny)
    return Shape(lambda x, y: (nx * x + ny * y - c) / ln, (-INF, -INF, INF, INF))


def arc(cx, cy, r, w, a0, a1):
    """A ring segment from angle a0 to a1 (degrees, clockwise on screen, 0 = right)."""
    ring = circle(cx, cy, r).ring(w)
    mid = math.radians((a0 + a1) / 2)
    half = math.radians(abs(a1 - a0) / 2)
    cm, sm = math.cos(mid), math.sin(mid)
    ch, sh = math.cos(half), math.sin(half)
    e0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    e1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    f = ring.f

    def g(x, y):
        ux, uy = x - cx, y - cy
        # Angle from the middle direction.
        along = ux * cm + uy * sm
        across = -ux * sm + uy * cm
        ang = math.atan2(abs(across), along)
        if ang <= half:
            return f(x, y)
        return min(math.hypot(x - e0[0], y - e0[1]), math.hypot(x - e1[0], y - e1[1])) - w / 2

    return Shape(g, ring.box)


class Canvas:
    """Straight-alpha float RGBA pixels; `size` pixels for 100 design units."""

    def __init__(self, size, height=None, units=100.0):
        self.w = size
        self.h = height or size
        self.s = size / units
        n = self.w * self.h
        self.r = [0.0] * n
        self.g = [0.0] * n
        self.b = [0.0] * n
        self.a = [0.0] * n

    def _put(self, i, c, cov):
        sa = c[3] * cov
        if sa <= 0:
            return
        da = self.a[i]
        oa = sa + da * (1 - sa)
        k = da * (1 - sa)
        self.r[i] = (c[0] * sa + self.r[i] * k) / oa
        self.g[i] = (c[1] * sa + self.g[i] * k) / oa
        self.b[i] = (c[2] * sa + self.b[i] * k) / oa
        self.a[i] = oa

    def fill(self, shape, colour, line=None, lw=1.6, shadow=0.0, light=None, alpha=1.0):
        """Fill a shape; `line` draws an outline lw units wide outside it, `shadow`
        darkens a crescent (that many units deep) on its lower right, `light` is a
        colour used for a crescent on its upper left."""
        s = self.s
        c = hexc(colour, alpha)
        lc = hexc(line, alpha) if line is not None else None
        sc = shade(c, 0.78) if shadow else None
        hc = hexc(light, alpha) if light is not None else None
        pad = (lw if lc else 0) + 1.5 / s
        x0, y0, x1, y1 = shape.box
        i0 = max(0, int(math.floor((x0 - pad) * s)))
        i1 = min(self.w, int(math.ceil((x1 + pad) * s)))
        j0 = max(0, int(math.floor((y0 - pad) * s)))
        j1 = min(self.h, int(math.ceil((y1 + pad) * s)))
        f = shape.f
        for j in range(j0, j1):
            y = (j + 0.5) / s
            base = j * self.w
            for i in range(i0, i1):
                x = (i + 0.5) / s
                d = f(x, y) * s
                if lc is not None:
                    co = 0.5 - d + lw * s
                    if co <= 0:
                        continue
                    self._put(base + i, lc, co if co < 1 else 1.0)
                cf = 0.5 - d
                if cf <= 0:
                    continue
                cf = cf if cf < 1 else 1.0
                col = c
                if sc is not None and d < -0.5:
                    e = f(x + shadow * 0.7, y + shadow * 0.7) * s
                    if e > 0:
                        col = sc
                    elif hc is not None and f(x - shadow * 0.6, y - shadow * 0.6) * s > 0:
                        col = hc
                self._put(base + i, col, cf)

    def paint(self, shape, fn):
        """Per-pixel colour fn(x, y) inside a shape (textures, gradients)."""
        s = self.s
        x0, y0, x1, y1 = shape.box
        i0 = max(0, int(math.floor(x0 * s - 1)))
        i1 = min(self.w, int(math.ceil(x1 * s + 1)))
        j0 = max(0, int(math.floor(y0 * s - 1)))
        j1 = min(self.h, int(math.ceil(y1 * s + 1)))
        f = shape.f
        for j in range(j0, j1):
            y = (j + 0.5) / s
            for i in range(i0, i1):
                x = (i + 0.5) / s
                cf = 0.5 - f(x, y) * s
                if cf > 0:
                    self._put(j * self.w + i, hexc(fn(x, y)), cf if cf < 1 else 1.0)

    def rows(self, upscale=1):
        out = []
        for j in range(self.h):
            row = []
            for i in range(self.w):
                k = j * self.w + i
                px = (int(round(clamp01(self.r[k]) * 255)), int(round(clamp01(self.g[k]) * 255)),
                      int(round(clamp01(self.b[k]) * 255)), int(round(clamp01(self.a[k]) * 255)))
                if px[3] == 0:
                    px = (0, 0, 0, 0)
                row.extend([px] * upscale)
            for _ in range(upscale):
                out.append(row)
        return out

    def save(self, path, upscale=1):
        write_png(path, self.w * upscale, self.h * upscale, self.rows(upscale))


def stable_hash(text):
    """A hash that does not change between runs (str hash is salted)."""
    return zlib.crc32(text.encode("utf-8"))
