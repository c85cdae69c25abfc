"""Contact sheets: one PNG per family with every rendered picture of it on a checked ground, named below."""

import base64
import collections
import html
import os
import subprocess

CELL_WIDTH = 220  # pixels of the sheet per cell
LABEL_HEIGHT = 26
COLUMNS = 6
SIZE_LIMIT = 3600  # pixels of sheet height per page


def picture_size(data):
    if data[:8] == b"\x89PNG\r\n\x1a\n":
        return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")
    at = 2
    while at < len(data):
        marker, length = data[at + 1], int.from_bytes(data[at + 2 : at + 4], "big")
        if marker in (0xC0, 0xC2):
            return int.from_bytes(data[at + 7 : at + 9], "big"), int.from_bytes(data[at + 5 : at + 7], "big")
        at += 2 + length
    return 1, 1


def cells(paths, out, output_path):
    for path in paths:
        with open(output_path(out, path), "rb") as stream:
            data = stream.read()
        kind = "png" if data[:4] == b"\x89PNG" else "jpeg"
        yield path, picture_size(data), f"data:image/{kind};base64,{base64.b64encode(data).decode()}"


def page(items, wide):
    """One sheet: rows of cells, each as tall as its tallest picture (pictures scaled to the cell width)."""
    columns = 2 if wide else COLUMNS
    cell = CELL_WIDTH * (3 if wide else 1)
    body, y = [], 10
    for start in range(0, len(items), columns):
        row = items[start : start + columns]
        heights = [min(cell, size[1] * min(1, (cell - 20) / size[0])) for _, size, _ in row]
        row_height = max(heights) + LABEL_HEIGHT
        for i, ((path, size, uri), height) in enumerate(zip(row, heights)):
            x = 10 + i * cell
            width = height * size[0] / size[1]
            body.append(
                f'<image x="{x + (cell - 10 - width) / 2}" y="{y}" width="{width}" height="{height}" '
                f'xlink:href="{uri}" preserveAspectRatio="xMidYMid meet"/>'
                f'<text x="{x + (cell - 10) / 2}" y="{y + height + 16}" font-family="Noto Sans" font-size="11" '
                f'fill="#ddd" text-anchor="middle">{html.escape(path)} ({size[0] * 3 / 8:g}x{size[1] * 3 / 8:g})</text>'
            )
        y += row_height + 8
    width = 20 + columns * cell
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{width}" '
        f'height="{y}"><defs><pattern id="check" width="20" height="20" patternUnits="userSpaceOnUse">'
        '<rect width="20" height="20" fill="#444"/><rect width="10" height="10" fill="#555"/>'
        '<rect x="10" y="10" width="10" height="10" fill="#555"/></pattern></defs>'
        f'<rect width="{width}" height="{y}" fill="url(#check)"/>{"".join(body)}</svg>'
    )


def write_sheets(out, jobs, folder, output_path):
    os.makedirs(folder, exist_ok=True)
    families = collections.defaultdict(list)
    for path, job in jobs.items():
        if job.kind == "svg":
            families[job.family].append(path)
    for family, paths in sorted(families.items()):
        items = list(cells(sorted(paths), out, output_path))
        wide = sum(size[0] > 700 for _, size, _ in items) > len(items) / 2
        per_page = 8 if wide else 48
        for number, start in enumerate(range(0, len(items), per_page)):
            svg = page(items[start : start + per_page], wide)
            name = f"{family.replace('/', '-')}-{number + 1}.png"
            subprocess.run(["rsvg-convert", "-o", os.path.join(folder, name)], input=svg.encode(), check=True)
    print(f"assets: contact sheets in {folder}")
