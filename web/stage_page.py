#!/usr/bin/env python3
"""Puts the page beside a browser build of the game: one folder that a web server can serve as it is.

Copies the game's files (the emscripten output) and the page (index.html, page.css, page.js, sw.js, the
manifest) into --out, makes the icons from the app icon, stamps the build's version (a hash of everything
staged) into the page and the offline worker, and writes a gzip copy beside each file that compresses, for
servers that send those to browsers that accept them. Files of an older staging that are not part of this
one are removed, so the folder holds exactly one build.

`--restage FOLDER` stages a staged folder again from the files it holds (after one of them changed), with
the options it was first staged with (kept in FOLDER/.stage.json, which the server never serves).
"""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

PAGE = Path(__file__).resolve().parent
PAGE_FILES = ["index.html", "page.css", "manifest.webmanifest"]
COMPRESSED_KINDS = {".js", ".wasm", ".data", ".html", ".css", ".webmanifest", ".json"}
ICON_SIZES = (192, 512)
STAGE_RECORD = ".stage.json"


def write_if_changed(path, data):
    """Leaves a file untouched (and its time, which the server's revalidation uses) when nothing changed."""
    if path.exists() and path.read_bytes() == data:
        return
    tmp = path.with_name(f".{path.name}.tmp-{os.getpid()}")
    tmp.write_bytes(data)
    os.replace(tmp, path)


def make_icons(icon_svg, out):
    made = {}
    for size in ICON_SIZES:
        png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(icon_svg)],
                             check=True, capture_output=True).stdout
        name = f"icon-{size}.png"
        write_if_changed(out / name, png)
        made[name] = png
    return made


def options():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", nargs="+", help="the build's output files (.js first)")
    parser.add_argument("--icon-svg", help="the app icon's SVG source")
    parser.add_argument("--database", default="styleduel", help="the IndexedDB database of the data folder")
    parser.add_argument("--factory", default="", help="the module factory's name when built with MODULARIZE")
    parser.add_argument("--out")
    parser.add_argument("--restage", metavar="FOLDER", help="stage this staged folder again")
    args = parser.parse_args()
    if args.restage:
        kept = json.loads((Path(args.restage) / STAGE_RECORD).read_text())
        args.out = args.restage
        args.game = [str(Path(args.restage) / name) for name in kept["game"]]
        args.database, args.factory, args.icon_svg = kept["database"], kept["factory"], None
    elif not (args.game and args.icon_svg and args.out):
        parser.error("give --game, --icon-svg and --out, or --restage")
    return args


def main():
    args = options()
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    contents = {}
    for name in args.game:
        contents[Path(name).name] = Path(name).read_bytes()
    if args.icon_svg:
        contents.update(make_icons(Path(args.icon_svg), out))
    else:
        contents.update({f"icon-{s}.png": (out / f"icon-{s}.png").read_bytes() for s in ICON_SIZES})
    for name in PAGE_FILES:
        contents[name] = (PAGE / name).read_bytes()

    digest = hashlib.sha256()
    for name in sorted(contents):
        digest.update(name.encode() + b"\0" + hashlib.sha256(contents[name]).digest())
    version = digest.hexdigest()[:16]

    script = Path(args.game[0]).name
    downloads = [{"file": n, "size": len(contents[n])} for n in (Path(g).name for g in args.game[1:])]
    build = {"version": version, "script": script, "factory": args.factory, "database": args.database,
             "downloads": downloads}
    page_js = (PAGE / "page.js").read_text()
    marker = "/*@BUILD@*/"
    start = page_js.index(marker)
    end = page_js.index("};", start) + 1
    contents["page.js"] = (page_js[:start] + json.dumps(build) + page_js[end:]).encode()

    # The worker's list: the page and every file it asks for, the game's files under their versioned names.
    cached = ["./", "page.css", "page.js", "manifest.webmanifest"] + [f"icon-{s}.png" for s in ICON_SIZES]
    cached += [f"{Path(g).name}?v={version}" for g in args.game]
    sw = (PAGE / "sw.js").read_text().replace("@VERSION@", version)
    sw = sw.replace("/*@FILES@*/ ['./']", json.dumps(cached))
    contents["sw.js"] = sw.encode()

    contents[STAGE_RECORD] = json.dumps({"game": [Path(g).name for g in args.game], "database": args.database,
                                         "factory": args.factory}).encode()
    staged = set()
    for name, data in contents.items():
        write_if_changed(out / name, data)
        staged.add(name)
        if Path(name).suffix in COMPRESSED_KINDS:
            zipped = gzip.compress(data, compresslevel=9, mtime=0)
            if len(zipped) < len(data) * 0.95:
                write_if_changed(out / f"{name}.gz", zipped)
                staged.add(f"{name}.gz")
    for old in out.iterdir():
        if old.name not in staged:
            shutil.rmtree(old) if old.is_dir() else old.unlink()
    print(f"stage_page: {out} version {version}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
