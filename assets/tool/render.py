#!/usr/bin/env python3
"""Renders the game's pictures, sprite sheets and sounds from the manifest into an output folder.

    render.py OUT              make what changed since the last run (in parallel), remove what is gone
    render.py OUT --list       print every output path with its size in points and its wording
    render.py OUT --contact D  after rendering, write one contact sheet per family into D
    render.py OUT --mockup D   after rendering, write the table and main menu mock-ups into D

Pictures go below OUT/IMAGES unless their path starts with a folder that lives beside it (Sounds,
gestureAnimations, fonts). A file is made again only when its recipe changed; the recipes' digests are kept in
OUT/.recipes.json.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "..", "art"))

import manifest  # noqa: E402

# Bump to make every file again after a change in how files are made (not in what they show).
RECIPE_VERSION = "2"
ROOT_FOLDERS = ("Sounds/", "gestureAnimations/", "fonts/")
STATE_FILE = ".recipes.json"
JPEG_QUALITY = "90"


def output_path(out, path):
    if path.startswith(ROOT_FOLDERS):
        return os.path.join(out, path)
    return os.path.join(out, "IMAGES", path)


def digest(job):
    recipe = job.recipe if isinstance(job.recipe, str) else json.dumps(job.recipe)
    return hashlib.sha256(f"{RECIPE_VERSION}\0{job.kind}\0{recipe}".encode()).hexdigest()


def run(command, **kwargs):
    result = subprocess.run(command, capture_output=True, **kwargs)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def make_picture(svg, target):
    if target.endswith(".jpg"):
        # Pictures behind everything else are opaque: drawn on black, kept as JPEG.
        png = run(["rsvg-convert", "--format=png", "--background-color=#000000"], input=svg.encode())
        pnm = run(["pngtopnm"], input=png)
        data = run(["pnmtojpeg", f"--quality={JPEG_QUALITY}", "--optimize"], input=pnm)
    else:
        data = run(["rsvg-convert", "--format=png"], input=svg.encode())
    write(target, data)


def level(source, target, loudness, ceiling, cwd):
    """Sets a wave's loudness (its RMS level in dBFS), keeping its peak at or below the ceiling."""
    stats = subprocess.run(["sox", source, "-n", "stats"], capture_output=True, cwd=cwd).stderr.decode()
    values = {}
    for line in stats.splitlines():
        for key in ("Pk lev dB", "RMS lev dB"):
            if line.startswith(key):
                values[key] = float(line.split()[-1])
    gain = min(float(loudness) - values["RMS lev dB"], float(ceiling) - values["Pk lev dB"])
    run(["sox", source, target, "gain", f"{gain:.2f}"], cwd=cwd)


def make_sound(commands, target):
    with tempfile.TemporaryDirectory(prefix="sound-") as scratch:
        for command in commands:
            if command[0] == "level":
                level(*command[1:], cwd=scratch)
            else:
                run(command, cwd=scratch)
        shutil.move(os.path.join(scratch, "out"), target + ".new")
    os.replace(target + ".new", target)


def write(target, data):
    with open(target + ".new", "wb") as stream:
        stream.write(data)
    os.replace(target + ".new", target)


def make(job, target):
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if job.kind == "svg":
        make_picture(job.recipe, target)
    elif job.kind == "text":
        write(target, job.recipe.encode())
    elif job.kind == "copy":
        shutil.copyfile(job.recipe.split(":")[0], target + ".new")
        os.replace(target + ".new", target)
    else:
        make_sound(job.recipe, target)


def all_jobs():
    jobs = {}
    for entry in manifest.entries():
        for job in entry.jobs():
            if job.path in jobs:
                raise SystemExit(f"two entries make {job.path}")
            jobs[job.path] = job
    return jobs


def load_state(out):
    try:
        with open(os.path.join(out, STATE_FILE)) as stream:
            return json.load(stream)
    except (OSError, ValueError):
        return {}


def save_state(out, state):
    path = os.path.join(out, STATE_FILE)
    with open(path + ".new", "w") as stream:
        json.dump(state, stream, indent=0, sort_keys=True)
    os.replace(path + ".new", path)


def remove_stale(out, state, jobs):
    for path in [p for p in state if p not in jobs]:
        try:
            os.remove(output_path(out, path))
        except FileNotFoundError:
            pass
        del state[path]


def render(out, workers):
    start = time.monotonic()
    jobs = all_jobs()
    state = load_state(out)
    remove_stale(out, state, jobs)
    digests = {path: digest(job) for path, job in jobs.items()}
    stale = [
        path for path in jobs if state.get(path) != digests[path] or not os.path.exists(output_path(out, path))
    ]
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        futures = {pool.submit(make, jobs[p], output_path(out, p)): p for p in stale}
        for future in concurrent.futures.as_completed(futures):
            path = futures[future]
            try:
                future.result()
                state[path] = digests[path]
            except (RuntimeError, OSError) as error:
                failures.append(f"{path}: {error}")
                state.pop(path, None)
    save_state(out, state)
    elapsed = time.monotonic() - start
    print(f"assets: made {len(stale) - len(failures)} of {len(jobs)} files in {elapsed:.1f} s")
    for failure in failures:
        print(f"assets: {failure}", file=sys.stderr)
    return not failures


def list_entries():
    for entry in manifest.entries():
        size = getattr(entry, "size", None)
        for job in entry.jobs():
            words = ""
            if hasattr(entry, "variants"):
                words = next((repr(w) for p, w, _ in entry.variants() if p == job.path and w), "")
            shown = f"{size[0]:g} x {size[1]:g}" if size else "-"
            print(f"{job.path}\t{shown}\t{words}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--contact")
    parser.add_argument("--mockup")
    args = parser.parse_args()
    if args.list:
        list_entries()
        return 0
    os.makedirs(args.out, exist_ok=True)
    if not render(args.out, args.jobs):
        return 1
    if args.contact:
        import contact

        contact.write_sheets(args.out, all_jobs(), args.contact, output_path)
    if args.mockup:
        import mockup

        mockup.write_mockups(args.out, args.mockup, output_path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
