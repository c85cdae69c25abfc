"""The drawing kit that every picture shares: palette, the one corner radius and outline weight, gradients,
shadows, the eight-pointed star pattern, captions fitted to their box, and the SVG document around them."""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tool"))
import metrics  # noqa: E402

# Pixels per point of the rendered pictures (the large resource set).
SCALE = 8 / 3

RADIUS = 6
OUTLINE = 1.5

NIGHT = "#0f1a2e"
NIGHT_2 = "#1a2b47"
TEAL_DARK = "#0a3b40"
TEAL = "#136b6a"
TEAL_LIGHT = "#2fa392"
GOLD_DARK = "#8f5f17"
GOLD = "#d9a441"
GOLD_LIGHT = "#f6d98b"
CREAM = "#f4e9d2"
CREAM_DARK = "#d8c6a3"
INK = "#1b1410"
RED = "#c43c3c"
RED_DARK = "#7d1d22"
BLUE = "#2f6fc4"
BLUE_DARK = "#173b78"
GREEN = "#3caa5a"
GREY = "#6f7682"

# Button and panel tones: top colour, bottom colour, caption colour.
TONES = {
    "gold": ("#f1c35e", "#b57a23", "#ffffff"),
    "teal": ("#2a9a8f", "#0c4f52", "#ffffff"),
    "night": ("#2a3d60", "#101a2d", "#ffffff"),
    "red": ("#e05a4f", "#8f2228", "#ffffff"),
    "blue": ("#4f8fe0", "#1d4690", "#ffffff"),
    "green": ("#4fc06b", "#1d7a3a", "#ffffff"),
    "grey": ("#8a909a", "#4a505a", "#ffffff"),
    "cream": ("#fbf3e2", "#dcc9a4", INK),
}

LATIN_FAMILY = "Yanone Kaffeesatz"
ARABIC_FAMILY = "Noto Sans Arabic"


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def document(width, height, body, background=None):
    """A whole SVG file of `width` x `height` points, drawn at SCALE pixels per point."""
    fill = f'<rect width="{width}" height="{height}" fill="{background}"/>' if background else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{pixels(width)}" height="{pixels(height)}" viewBox="0 0 {width} {height}">'
        f"<defs>{shared_defs()}</defs>{fill}{body}</svg>"
    )


def pixels(points):
    return max(1, round(points * SCALE))


def shared_defs():
    stops = "".join(
        f'<linearGradient id="tone-{name}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'
        for name, (top, bottom, _) in TONES.items()
    )
    return (
        stops
        + '<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#fff" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'
        '<linearGradient id="gold-edge" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="1" stop-color="{GOLD_DARK}"/></linearGradient>'
        '<linearGradient id="night-panel" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{NIGHT_2}"/><stop offset="1" stop-color="{NIGHT}"/></linearGradient>'
        '<linearGradient id="teal-panel" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{TEAL}"/><stop offset="1" stop-color="{TEAL_DARK}"/></linearGradient>'
        '<linearGradient id="cream-panel" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="{CREAM_DARK}"/></linearGradient>'
        '<radialGradient id="glow-gold"><stop offset="0" stop-color="#ffe9a8" stop-opacity="0.95"/>'
        '<stop offset="0.5" stop-color="#f0b94a" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#f0b94a" stop-opacity="0"/></radialGradient>'
        '<radialGradient id="vignette" cx="0.5" cy="0.45" r="0.75">'
        '<stop offset="0.55" stop-color="#000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000" stop-opacity="0.55"/></radialGradient>'
        '<filter id="shadow" x="-20%" y="-20%" width="140%" height="150%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="1.2"/><feOffset dy="1.2" result="b"/>'
        '<feComponentTransfer><feFuncA type="linear" slope="0.55"/></feComponentTransfer>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        '<filter id="soft" x="-50%" y="-50%" width="200%" height="200%">'
        '<feGaussianBlur stdDeviation="2"/></filter>'
        '<filter id="text-shadow" x="-10%" y="-20%" width="120%" height="160%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="0.6"/><feOffset dy="0.8" result="b"/>'
        '<feComponentTransfer><feFuncA type="linear" slope="0.7"/></feComponentTransfer>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        + star_pattern("stars-gold", 28, GOLD, 0.16)
        + star_pattern("stars-cream", 22, CREAM, 0.10)
        + star_pattern("stars-dark", 22, "#000", 0.12)
    )


def star_points(cx, cy, outer, inner=None, points=8, turn=0.0):
    inner = outer * 0.414 / 0.707 * 0.707 if inner is None else inner
    coords = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.pi * i / points + turn - math.pi / 2
        coords.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return " ".join(coords)


def star8(cx, cy, r, fill="none", stroke=None, width=OUTLINE, opacity=1.0):
    """The eight-pointed star: two squares, one turned by 45 degrees."""
    s = r * 0.7071
    square = f"M{cx - s},{cy - s}h{2 * s}v{2 * s}h{-2 * s}z"
    diamond = f"M{cx},{cy - r}L{cx + r},{cy}L{cx},{cy + r}L{cx - r},{cy}z"
    line = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{square}{diamond}" fill="{fill}"{line} opacity="{opacity}"/>'


def star_pattern(pattern_id, tile, colour, opacity):
    r = tile * 0.36
    c = tile / 2
    return (
        f'<pattern id="{pattern_id}" width="{tile}" height="{tile}" patternUnits="userSpaceOnUse">'
        f'<g opacity="{opacity}">{star8(c, c, r, stroke=colour, width=0.8)}'
        f'{star8(c, c, r * 0.45, fill=colour)}'
        f'<path d="M0,0L{tile * 0.12},{tile * 0.12}M{tile},0L{tile * 0.88},{tile * 0.12}'
        f"M0,{tile}L{tile * 0.12},{tile * 0.88}M{tile},{tile}L{tile * 0.88},{tile * 0.88}\""
        f' stroke="{colour}" stroke-width="0.8"/></g></pattern>'
    )


def rounded(x, y, w, h, fill, stroke=None, radius=RADIUS, width=OUTLINE, extra=""):
    r = min(radius, w / 2, h / 2)
    line = f' stroke="{stroke}" stroke-width="{width}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}"{line} {extra}/>'


def family(lang):
    return ARABIC_FAMILY if lang == "ar" else LATIN_FAMILY


def fit(text, max_width, max_height, lang="en", largest=40):
    """The largest size, up to `largest`, at which every line of `text` fits the box."""
    lines = text.split("\n")
    kind = "arabic" if lang == "ar" else "latin"
    line_height = 1.5 if lang == "ar" else 1.05
    size = min(largest, max_height / (len(lines) * line_height))
    for line in lines:
        measured = metrics.width(line, 1.0, kind)
        if measured > 0:
            size = min(size, max_width / measured)
    return max(size, 4)


def caption(text, cx, cy, max_width, max_height, lang="en", fill="#fff", largest=40, shadow=True, weight="bold"):
    """Text centred on (cx, cy), as large as fits the box, lines stacked."""
    size = fit(text, max_width, max_height, lang, largest)
    return label(text, cx, cy, size, lang, fill, shadow=shadow, weight=weight)


def label(text, cx, cy, size, lang="en", fill="#fff", anchor="middle", shadow=True, weight="bold"):
    lines = text.split("\n")
    step = size * (1.4 if lang == "ar" else 1.0)
    # A Latin cap height sits a third of the size above the middle; Arabic glyphs sit lower.
    first = cy - step * (len(lines) - 1) / 2 + size * (0.25 if lang == "ar" else 0.34)
    direction = ' direction="rtl"' if lang == "ar" else ""
    effect = ' filter="url(#text-shadow)"' if shadow else ""
    spans = "".join(
        f'<tspan x="{cx:.2f}" y="{first + i * step:.2f}">{esc(line)}</tspan>' for i, line in enumerate(lines)
    )
    return (
        f'<text font-family="{family(lang)}" font-weight="{weight}" font-size="{size:.2f}" fill="{fill}" '
        f'text-anchor="{anchor}"{direction}{effect}>{spans}</text>'
    )


def panel(w, h, fill="url(#night-panel)", pattern="stars-gold", inset=0, edge="url(#gold-edge)"):
    """A dark panel with a gold rim and the star pattern, filling the box less `inset` on every side."""
    x, y, pw, ph = inset, inset, w - 2 * inset, h - 2 * inset
    body = rounded(x, y, pw, ph, fill, stroke=edge, width=OUTLINE * 1.4, extra='filter="url(#shadow)"')
    if pattern:
        body += rounded(x + 3, y + 3, pw - 6, ph - 6, f"url(#{pattern})")
    body += rounded(x + 3, y + 3, pw - 6, ph - 6, "none", stroke=GOLD, width=0.6, extra='opacity="0.5"')
    body += rounded(x + 4, y + 4, pw - 8, min(ph * 0.25, 40), "url(#gloss)", radius=RADIUS - 2, extra='opacity="0.25"')
    if pw > 80 and ph > 60:
        r = 4.5
        for cx, cy in ((x + 11, y + 11), (x + pw - 11, y + 11), (x + 11, y + ph - 11), (x + pw - 11, y + ph - 11)):
            body += star8(cx, cy, r, fill=GOLD, stroke=GOLD_DARK, width=0.5) + star8(cx, cy, r * 0.4, fill=NIGHT)
    return body


def button(w, h, text="", lang="en", tone="gold", icon=None, pad=2.5):
    """The one button family: a rounded pill with the tone's gradient, a gloss, a gold rim and its caption."""
    top, bottom, ink = TONES[tone]
    x, y, bw, bh = pad, pad, w - 2 * pad, h - 2 * pad - 1
    body = rounded(x, y, bw, bh, f"url(#tone-{tone})", stroke="url(#gold-edge)", extra='filter="url(#shadow)"')
    body += rounded(x + 1.5, y + 1.2, bw - 3, bh * 0.48, "url(#gloss)", radius=RADIUS - 1)
    text_left = x + bh * 0.3
    if icon:
        size = bh * 0.62
        body += f'<g transform="translate({x + bh * 0.2:.2f},{y + (bh - size) / 2:.2f})">{icon(size, ink)}</g>'
        text_left = x + bh * 0.2 + size + 2
    if text:
        width = x + bw - bh * 0.3 - text_left
        body += caption(text, text_left + width / 2, y + bh / 2, width, bh * 0.72, lang, ink, shadow=ink != INK)
    return body


def circle_button(w, h, tone="teal", icon=None, pad=1.5):
    top, bottom, ink = TONES[tone]
    r = min(w, h) / 2 - pad
    cx, cy = w / 2, h / 2 - 0.5
    body = (
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#tone-{tone})" stroke="url(#gold-edge)" '
        f'stroke-width="{OUTLINE}" filter="url(#shadow)"/>'
        f'<ellipse cx="{cx}" cy="{cy - r * 0.45}" rx="{r * 0.7}" ry="{r * 0.4}" fill="url(#gloss)"/>'
    )
    if icon:
        size = r * 1.15
        body += f'<g transform="translate({cx - size / 2:.2f},{cy - size / 2:.2f})">{icon(size, ink)}</g>'
    return body
