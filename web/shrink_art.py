#!/usr/bin/env python3
"""Copies the baked art for the browser with every PNG re-encoded to a palette (pngquant), so the first
visit downloads a little over half of it; the desktop keeps the full-colour files.

    web/shrink_art.py BAKED_FOLDER OUT_FOLDER

Only files that changed since the last run are done again (all of them when the settings below changed).
A picture pngquant cannot make smaller, or only below the quality floor, is copied as it is. Other files
(sounds, fonts, feeds) are copied.
"""
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Quality floor and ceiling (0-100) and pngquant's speed: the art is flat cartoon colour, where a 256-colour
# palette with dithering shows no banding. Speed 9 writes a fifth less than the fastest, 10, for about the
# same time (a minute of one core for the whole bake); 7 and below, another fifth less, cost six times that.
QUALITY = "70-95"
SPEED = "9"
KEPT_AS_IS = (98, 99)  # pngquant: the result would be larger, or below the floor


def fresh(source, target):
    return target.exists() and target.stat().st_mtime_ns >= source.stat().st_mtime_ns


def shrink(source, target, redo):
    if not redo and fresh(source, target):
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    tmp = target.with_name(f".{target.name}.tmp-{os.getpid()}")
    if source.suffix.lower() == ".png":
        done = subprocess.run(["pngquant", "--quality", QUALITY, "--speed", SPEED, "--skip-if-larger", "--strip",
                               "--force", "--output", str(tmp), "--", str(source)], capture_output=True)
        if done.returncode not in (0, *KEPT_AS_IS):
            raise RuntimeError(f"pngquant failed on {source}: {done.stderr.decode(errors='replace').strip()}")
        if done.returncode != 0:
            shutil.copyfile(source, tmp)
    else:
        shutil.copyfile(source, tmp)
    os.replace(tmp, target)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    if not source.is_dir():
        print(f"shrink_art: no folder {source}", file=sys.stderr)
        return 2
    files = [p for p in source.rglob("*") if p.is_file() and not p.is_symlink()]
    wanted = {out / p.relative_to(source) for p in files}
    # The settings the copy was made with live beside it (not in it: the copy is packaged whole).
    settings_file = out.parent / f"{out.name}.settings"
    settings = f"pngquant --quality {QUALITY} --speed {SPEED}\n"
    redo = not settings_file.exists() or settings_file.read_text() != settings
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for result in [pool.submit(shrink, p, out / p.relative_to(source), redo) for p in files]:
            result.result()
    settings_file.write_text(settings)
    # Art removed from the bake leaves the copy too.
    for old in [p for p in out.rglob("*") if p.is_file() and p not in wanted]:
        old.unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
