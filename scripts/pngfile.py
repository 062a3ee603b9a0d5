"""PNG writing for the art scripts: 8-bit RGBA, no filters, written whole."""

import os
import struct
import zlib


def write_png(path, width, height, rows):
    """rows: RGBA bytes (or bytearrays) a row, top row first. The file is written to a temporary
    name beside it and then renamed over it."""
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    temp = path + ".tmp"
    with open(temp, "wb") as f:
        f.write(png)
    os.replace(temp, path)
