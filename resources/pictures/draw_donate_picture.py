#!/usr/bin/env python3
"""Draws DonatePayPal.png, the About window's donate button, with the standard library only.

A gold pill with "Donate" and "via PayPal" in a small pixel font, drawn four times larger
than needed and scaled down so the edges come out smooth. Run it from this folder.
"""
import struct
import zlib

WIDTH, HEIGHT = 220, 72
SS = 4  # supersampling factor
FILL = (0xFF, 0xC4, 0x39)
BORDER = (0xD9, 0x9A, 0x00)
INK = (0x1B, 0x3A, 0x6B)

# 5 x 9 glyphs: rows 0-6 stand on the baseline, rows 7-8 hold descenders.
GLYPHS = {
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "o": [".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."],
    "n": [".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "t": [".#...", ".#...", "####.", ".#...", ".#...", ".#..#", "..##."],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "i": ["..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."],
    "y": [".....", ".....", "#...#", "#...#", "#...#", ".####", "....#", "#...#", ".###."],
    "l": [".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    " ": ["....."] * 7,
}


def inside_pill(x, y, left, top, right, bottom):
    radius = (bottom - top) / 2
    cy = top + radius
    if left + radius <= x <= right - radius:
        return top <= y <= bottom
    cx = left + radius if x < left + radius else right - radius
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius**2


def draw():
    w, h = WIDTH * SS, HEIGHT * SS
    canvas = [[None] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            px, py = (x + 0.5) / SS, (y + 0.5) / SS
            if inside_pill(px, py, 1, 1, WIDTH - 1, HEIGHT - 1):
                inner = inside_pill(px, py, 3, 3, WIDTH - 3, HEIGHT - 3)
                canvas[y][x] = FILL if inner else BORDER

    def text(line, scale, top):
        advance = 6 * scale
        left = (WIDTH - (len(line) * advance - scale)) / 2
        for i, ch in enumerate(line):
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit != "#":
                        continue
                    x0 = int((left + i * advance + col * scale) * SS)
                    y0 = int((top + row * scale) * SS)
                    for y in range(y0, y0 + scale * SS):
                        for x in range(x0, x0 + scale * SS):
                            canvas[y][x] = INK

    text("Donate", 4, 10)
    text("via PayPal", 2, 47)

    rows = []
    for y in range(HEIGHT):
        row = bytearray([0])  # PNG filter type: none
        for x in range(WIDTH):
            r = g = b = a = 0
            for sy in range(SS):
                for sx in range(SS):
                    c = canvas[y * SS + sy][x * SS + sx]
                    if c:
                        r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
            if a:
                row += bytes((r // a, g // a, b // a, a * 255 // (SS * SS)))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)  # 8-bit RGBA
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    png += chunk(b"IDAT", zlib.compress(draw(), 9)) + chunk(b"IEND", b"")
    with open("DonatePayPal.png", "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
