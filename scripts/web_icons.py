#!/usr/bin/env python3
"""Makes the web app's home-screen icons from a frame the game drew: a square of one of its
screenshots (docs/screenshots, rendered by the game itself), scaled down by averaging and given
rounded corners on the page's background colour.

    scripts/web_icons.py SCREENSHOT X Y SIDE OUT_DIR SIZE...    (writes OUT_DIR/icon-SIZE.png)

Plain Python (zlib) on purpose: the build needs no image library for two small pictures."""
import struct
import sys
import zlib

BACKGROUND = (0x10, 0x14, 0x1C)


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG")
    pos, chunks, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise SystemExit(f"{path}: only 8-bit RGB or RGBA, not interlaced")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return rows


def write_png(path, pixels):
    size = len(pixels)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon(rows, x0, y0, side, size):
    """The square (x0, y0, side) averaged down to size x size, corners rounded over the background."""
    radius = size * 0.18
    out = []
    for y in range(size):
        row = []
        for x in range(size):
            ax, bx = x0 + x * side // size, x0 + max((x + 1) * side // size, x * side // size + 1)
            ay, by = y0 + y * side // size, y0 + max((y + 1) * side // size, y * side // size + 1)
            n, total = 0, [0, 0, 0]
            for sy in range(ay, by):
                for sx in range(ax, bx):
                    for c in range(3):
                        total[c] += rows[sy][sx][c]
                    n += 1
            colour = [t / n for t in total]
            # How far the pixel's centre lies inside the rounded square, for a soft edge.
            cx = min(max(x + 0.5, radius), size - radius)
            cy = min(max(y + 0.5, radius), size - radius)
            inside = min(max(radius - ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5 + 0.5, 0.0), 1.0)
            row.append(tuple(round(c * inside + b * (1 - inside)) for c, b in zip(colour, BACKGROUND)))
        out.append(row)
    return out


def main():
    shot, x, y, side, out_dir, *sizes = sys.argv[1:]
    rows = read_png(shot)
    x, y, side = int(x), int(y), int(side)
    if x < 0 or y < 0 or x + side > len(rows[0]) or y + side > len(rows):
        raise SystemExit(f"{shot}: the square {x},{y} side {side} is not inside the picture")
    for size in map(int, sizes):
        write_png(f"{out_dir}/icon-{size}.png", icon(rows, x, y, side, size))


if __name__ == "__main__":
    main()
