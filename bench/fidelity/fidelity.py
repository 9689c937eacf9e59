#!/usr/bin/env python3
"""Water fidelity of the generated scenery against real shorelines.

For each area: a true water mask from the GSHHG full-resolution shorelines (through GMT's
grdlandmask, water = ocean and lakes, land = land and islands in lakes), drawn into a bitmap as a
designer would (index 1, the sample project's sea coast line type, on every water pixel that has
a land pixel north, south, east or west of it; everything else index 0). Then two paths:

  unprepared: varnock --batch read fill write-lwm
  prepared:   varnock --batch load-bitmap repair bitmap-edges save-bitmap read fill write-lwm
              (PIXEL 0, 0 set from the mask)

each followed by bglc.exe and tarnbrook --render with its world file, and the water of the
picture compared with the mask (fidelity_compare), leaving out a 2-pixel band along the shore.

usage: fidelity.py BUILD_DIR OUT_DIR [AREA...]
"""
import os
import re
import shutil
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WIDTH, HEIGHT = 1600, 1200
WATER_LINE = 1  # "sea coast", water, both, in the sample project's line-type table

# name: (west, east, south, north, what it is)
AREAS = {
    "lakes": (21.4, 22.2, 53.7, 54.05, "Masurian lakes, Poland: lakes cut by the frame"),
    "islands": (16.0, 17.6, 42.95, 43.83, "Dalmatian coast around Split: sea coast with islands"),
    "fjords": (5.0, 6.6, 59.9, 60.5, "Bergen and the fjords south of it: fjord coast"),
}


def run(args, cwd=None, log=None):
    result = subprocess.run(args, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if log:
        with open(log, "ab") as f:
            f.write(b"$ " + " ".join(args).encode() + b"\n" + result.stdout + result.stderr)
    return result


def true_mask(area, out):
    """Rows of 0/1 (1 = water), top row first, on the generator's pixel grid."""
    west, east, south, north, _ = AREAS[area]
    grid = os.path.join(out, "mask.nc")
    text = os.path.join(out, "mask.txt")
    if not os.path.exists(text):
        run(["gmt", "grdlandmask", "-R%g/%g/%g/%g" % (west, east, south, north),
             "-I%d+n/%d+n" % (WIDTH, HEIGHT), "-Df", "-N1/0/1/0/1", "-G" + grid]).check_returncode()
        with open(text, "wb") as f:
            subprocess.run(["gmt", "grd2xyz", grid, "-ZTLa"], stdout=f, check=True)
    values = [int(float(v)) for v in open(text).read().split()]
    assert len(values) == WIDTH * HEIGHT, len(values)
    return [values[y * WIDTH:(y + 1) * WIDTH] for y in range(HEIGHT)]


def outline(mask):
    rows = []
    for y in range(HEIGHT):
        row = bytearray(WIDTH)
        for x in range(WIDTH):
            if not mask[y][x]:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                if 0 <= nx < WIDTH and 0 <= ny < HEIGHT and not mask[ny][nx]:
                    row[x] = WATER_LINE
                    break
        rows.append(row)
    return rows


def write_bmp(path, rows, palette):
    stride = (WIDTH + 3) // 4 * 4
    pixels = b"".join(bytes(rows[y]) + bytes(stride - WIDTH) for y in range(HEIGHT - 1, -1, -1))
    offset = 14 + 40 + 1024
    header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, len(pixels), 0, 0, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


def write_pgm(path, mask):
    with open(path, "wb") as f:
        f.write(b"P5\n%d %d\n255\n" % (WIDTH, HEIGHT))
        for row in mask:
            f.write(bytes(255 if v else 0 for v in row))


def make_project(folder, area, top_left_water):
    west, east, south, north, _ = AREAS[area]
    if os.path.exists(folder):
        shutil.rmtree(folder)
    shutil.copytree(os.path.join(ROOT, "samples", "demo"), folder)
    ini = os.path.join(folder, "settings", "Varnock.ini")
    lines = open(ini, "rb").read().split(b"\r\n")
    def put(number, value):
        lines[number - 1] = value.encode()
    put(1, area)
    put(10, area)
    put(3, str(WIDTH))
    put(4, str(HEIGHT))
    put(5, repr((south + north) / 2))
    put(6, repr((west + east) / 2))
    put(7, repr(east - west))
    put(8, repr(north - south))
    put(106, "4000000")  # MEMORY: room for every point of a 1600 x 1200 coast
    put(124, area)        # the editor's input and output bitmaps are the project bitmap
    put(53, area)
    put(120, area)
    put(134, "water" if top_left_water else "land")
    put(50, "0")  # COMPILE and TO FS off: the bench runs bglc.exe itself
    put(51, "0")
    open(ini, "wb").write(b"\r\n".join(lines))


def counted_lines(text, pattern):
    return sum(1 for line in text.splitlines() if re.search(pattern, line))


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    if not shutil.which("gmt"):
        # The shorelines are large; only this bench needs them, so the test set-up leaves them out.
        print("fidelity.py needs GMT and the full-resolution GSHHG shorelines:\n"
              "  apt-get install -y gmt gmt-gshhg-high", file=sys.stderr)
        return 1
    build = os.path.abspath(sys.argv[1])
    out = os.path.abspath(sys.argv[2])
    areas = sys.argv[3:] or list(AREAS)
    varnock = os.path.join(build, "generator", "shell", "ui", "varnock")
    bglc = os.path.join(build, "standins", "bglc", "bglc.exe")
    tarnbrook = os.path.join(build, "viewer", "shell", "tarnbrook")
    compare = os.path.join(out, "fidelity_compare")
    os.makedirs(out, exist_ok=True)
    source = os.path.join(HERE, "compare.cpp")
    if not os.path.exists(compare) or os.path.getmtime(compare) < os.path.getmtime(source):
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt6Gui"], stdout=subprocess.PIPE,
                               check=True).stdout.decode().split()
        subprocess.run(["g++", "-O2", "-std=c++20", "-fPIC", source, "-o", compare] + flags, check=True)
    palette = open(os.path.join(ROOT, "samples", "demo", "bitmaps", "demo.bmp"), "rb").read()[54:54 + 1024]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    print("| area | path | IoU | true water | scenery water | fatal breaks | compared px |")
    print("|---|---|---|---|---|---|---|")
    for area in areas:
        west, east, south, north, _ = AREAS[area]
        folder = os.path.join(out, area)
        os.makedirs(folder, exist_ok=True)
        mask = true_mask(area, folder)
        truth = os.path.join(folder, "truth.pgm")
        write_pgm(truth, mask)
        lines = outline(mask)
        for path, ops in (("unprepared", ["read", "fill", "write-lwm"]),
                          ("prepared", ["load-bitmap", "repair", "bitmap-edges", "save-bitmap", "read", "fill",
                                        "write-lwm"])):
            project = os.path.join(folder, path)
            make_project(project, area, mask[0][0] == 1)
            write_bmp(os.path.join(project, "bitmaps", area + ".bmp"), lines, palette)
            log = os.path.join(project, "run.log")
            batch = run([varnock, "--batch", "--workdir", project] + ops, cwd=project, log=log)
            text = (batch.stdout + batch.stderr).decode(errors="replace")
            fatal = counted_lines(text, r"Fatal line break")
            sources = [n for n in os.listdir(project) if n.lower().endswith(".asm") and "lwm" in n.lower()]
            if batch.returncode != 0 or not sources:
                print("| %s | %s | failed (exit %d, see %s) | | | %d | |" % (area, path, batch.returncode, log, fatal))
                continue
            asm = os.path.join(project, sources[0])
            run([bglc, asm], cwd=project, log=log).check_returncode()
            bgl = os.path.splitext(asm)[0] + ".bgl"
            png = os.path.join(project, "render.png")
            rendered = subprocess.run([tarnbrook, "--render", png, "--size", "6000x6000", bgl], env=env,
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            rendered.check_returncode()
            result = run([compare, truth, png, os.path.splitext(png)[0] + ".pgw",
                          repr(west), repr(east), repr(south), repr(north),
                          os.path.join(project, "truth_and_scenery.png")], log=log)
            result.check_returncode()
            iou, true_water, scene_water, counted, undecided = result.stdout.decode().split()
            print("| %s | %s | %s | %.1f %% | %.1f %% | %d | %s |" % (
                area, path, iou, 100 * float(true_water), 100 * float(scene_water), fatal, counted), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
