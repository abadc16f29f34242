#!/usr/bin/env python3
"""Copies the baked art for the browser with every PNG re-encoded to a palette (pngquant), so the first
visit downloads a little over half of it; the desktop keeps the full-colour files.

    web/shrink_art.py BAKED_FOLDER OUT_FOLDER

Only files that changed since the last run are done again. A picture pngquant cannot make smaller, or
only below the quality floor, is copied as it is. Other files (sounds, fonts, feeds) are copied.
"""
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# Quality floor and ceiling (0-100) and pngquant's fastest setting: the art is flat cartoon colour, where a
# 256-colour palette with dithering shows no banding, and the build stays quick on two cores.
QUALITY = "70-95"
SPEED = "10"
KEPT_AS_IS = (98, 99)  # pngquant: the result would be larger, or below the floor


def fresh(source, target):
    return target.exists() and target.stat().st_mtime_ns >= source.stat().st_mtime_ns


def shrink(source, target):
    if fresh(source, target):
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
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for result in [pool.submit(shrink, p, out / p.relative_to(source)) for p in files]:
            result.result()
    # Art removed from the bake leaves the copy too.
    for old in [p for p in out.rglob("*") if p.is_file() and p not in wanted]:
        old.unlink()
    return 0


if __name__ == "__main__":
    sys.exit(main())
