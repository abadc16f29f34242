"""Where the drawn part of an SVG lies: renders it small with rsvg-convert and reads the opaque bounding box
back from the PNG, so each button icon can frame its own item however the item is drawn. Results are cached
by SVG content in a JSON file beside the generated sources, so a regeneration only measures what changed."""

import hashlib
import json
import os
import struct
import subprocess
import zlib
from concurrent.futures import ThreadPoolExecutor

ALPHA_MIN = 40          # pixels fainter than this (glow, soft shadow) do not count as drawn


def png_alpha_bbox(data, max_x=None):
    """(x0, y0, x1, y1) in pixels of the pixels with alpha >= ALPHA_MIN in an 8-bit RGBA PNG, or None;
    with max_x, only the columns left of it count."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width = 8, [], 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunk)
            if depth != 8 or colour != 6 or interlace:
                raise ValueError("expected an 8-bit RGBA PNG without interlace")
        elif kind == b"IDAT":
            idat.append(chunk)
        pos += 12 + length
    raw = zlib.decompress(b"".join(idat))
    stride = width * 4
    prev = bytearray(stride)
    box = None
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(4, stride):
                row[i] = (row[i] + row[i - 4]) & 255
        elif kind == 2:
            for i in range(stride):
                row[i] = (row[i] + prev[i]) & 255
        elif kind == 3:
            for i in range(stride):
                row[i] = (row[i] + ((row[i - 4] if i >= 4 else 0) + prev[i]) // 2) & 255
        elif kind == 4:
            for i in range(stride):
                a, b = (row[i - 4] if i >= 4 else 0), prev[i]
                c = prev[i - 4] if i >= 4 else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        alpha = row[3::4]
        hits = [x for x, v in enumerate(alpha[:max_x]) if v >= ALPHA_MIN]
        if hits:
            x0, x1 = hits[0], hits[-1] + 1
            box = (x0, y, x1, y + 1) if box is None else (min(box[0], x0), box[1], max(box[2], x1), y + 1)
        prev = row
    return box


def measure(svg, view, zoom, rsvg="rsvg-convert"):
    """Opaque bounding box of an SVG document in its user units, given its viewBox (x, y, w, h)."""
    png = subprocess.run([rsvg, "--format=png", "--zoom=%g" % zoom], input=svg.encode(), capture_output=True,
                         check=True).stdout
    box = png_alpha_bbox(png)
    if box is None:
        return None
    x, y, w, h = view
    # rsvg sizes the image from width/height, which equal the viewBox size in our sources
    k = 1.0 / zoom
    return (x + box[0] * k, y + box[1] * k, x + box[2] * k, y + box[3] * k)


class FrameCache:
    """Measured boxes by SVG content, kept in one JSON file."""

    def __init__(self, path):
        self.path = path
        self.boxes = {}
        try:
            with open(path, encoding="utf-8") as fh:
                self.boxes = json.load(fh)
        except (FileNotFoundError, ValueError):
            pass
        self.used = {}

    def measure_all(self, jobs):
        """jobs: {name: (svg, view, zoom)} -> {name: box}; measures the new ones in parallel."""
        keys = {name: hashlib.sha1(("%s|%s|%g" % (svg, view, zoom)).encode()).hexdigest()
                for name, (svg, view, zoom) in jobs.items()}
        todo = [name for name in jobs if keys[name] not in self.boxes]
        with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 1)) as pool:
            for name, box in zip(todo, pool.map(lambda n: measure(*jobs[n]), todo)):
                self.boxes[keys[name]] = box
        out = {}
        for name in jobs:
            self.used[keys[name]] = self.boxes[keys[name]]
            out[name] = self.boxes[keys[name]]
        return out

    def save(self):
        os.makedirs(os.path.dirname(os.path.abspath(self.path)), exist_ok=True)
        text = json.dumps(self.used, sort_keys=True)
        tmp = self.path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as fh:
            fh.write(text)
        os.replace(tmp, self.path)
