#!/usr/bin/env python3
"""Tiles every card picture into one PNG for a look at the whole set.

    python3 tools/contact_sheet.py [out.png] [tile pixels]

Cards come in CardType order, ten to a row, on a light checker so that the
transparent parts show; the names of each row are printed. The sheet is for
reviewing only and is not kept in the repository.
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_card_art import CARD_VALUES, OUT  # noqa: E402
from gen_card_textures import write_png  # noqa: E402


def read_png(path):
    """RGBA 8-bit PNGs only (what our tools write); returns (w, h, rows of bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if tag == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, path
        elif tag == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4
    rows, prev = [], bytearray(stride)
    for j in range(height):
        kind = raw[j * (stride + 1)]
        line = bytearray(raw[j * (stride + 1) + 1:(j + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/card_art_sheet.png"
    tile = int(sys.argv[2]) if len(sys.argv) > 2 else 112
    names = [n for n, v in sorted(CARD_VALUES.items(), key=lambda kv: kv[1]) if v >= 0
             and os.path.exists(os.path.join(OUT, n + ".png"))]
    cols = 10
    rows_n = (len(names) + cols - 1) // cols
    pad = 4
    w, h = cols * (tile + pad) + pad, rows_n * (tile + pad) + pad
    sheet = [[(200, 200, 200, 255) if ((i // 8) + (j // 8)) % 2 else (232, 232, 232, 255) for i in range(w)]
             for j in range(h)]
    for k, name in enumerate(names):
        pw, ph, px = read_png(os.path.join(OUT, name + ".png"))
        ox, oy = pad + (k % cols) * (tile + pad), pad + (k // cols) * (tile + pad)
        for j in range(tile):
            src = px[j * ph // tile]
            for i in range(tile):
                s = (i * pw // tile) * 4
                r, g, b, a = src[s], src[s + 1], src[s + 2], src[s + 3]
                dr, dg, db, _ = sheet[oy + j][ox + i]
                t = a / 255
                sheet[oy + j][ox + i] = (int(dr + (r - dr) * t), int(dg + (g - dg) * t), int(db + (b - db) * t), 255)
        if k % cols == cols - 1 or k == len(names) - 1:
            print("row %d: %s" % (k // cols, " ".join(names[k - k % cols:k + 1])))
    write_png(out, w, h, sheet)
    print(out)


if __name__ == "__main__":
    main()
