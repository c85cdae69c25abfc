"""The sheeshas, plain to splendid (kind 0, then the boosters 168, 169, 170, 182 and 183), their glowing coals and
the smoke. Each bowl stands where the seat puts the coal: the table of bowl points below, as fractions of the
picture measured from its bottom-left corner."""

from kit import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, star8

BOWLS = {0: [(0.5, 0.6)], 168: [(0.52, 0.59)], 169: [(0.5, 0.65)], 170: [(0.5, 0.72)],
         182: [(0.38, 0.84), (0.62, 0.84)], 183: [(0.5, 0.88)]}
STYLE = {
    0: dict(glass="#2a8a86", metal="#9aa3ad", bowl="#8a4a2a", gems=0),
    168: dict(glass="#2f6fc4", metal=GOLD, bowl="#8a4a2a", gems=0),
    169: dict(glass="#1f9a7a", metal=GOLD, bowl="#a3262c", gems=3),
    170: dict(glass="#a3262c", metal=GOLD_LIGHT, bowl="#3a2418", gems=5),
    182: dict(glass="#1a7a4a", metal=GOLD, bowl="#7a1f2e", gems=6),
    183: dict(glass="#1d3f9a", metal=GOLD_LIGHT, bowl="#d9a441", gems=9),
}


def base(w, h, style, kind):
    """The glass vase at the bottom, larger and richer with the kind."""
    grand = kind in (170, 182, 183)
    top = h * (0.68 if grand else 0.72)
    rx = w * (0.36 if grand else 0.3)
    glass = style["glass"]
    out = (
        f'<radialGradient id="glass-{kind}" cx="0.38" cy="0.35" r="0.7"><stop offset="0" stop-color="#fff" stop-opacity="0.55"/>'
        f'<stop offset="0.35" stop-color="{glass}" stop-opacity="0.9"/><stop offset="1" stop-color="{INK}" stop-opacity="0.9"/></radialGradient>'
        f'<ellipse cx="{w / 2}" cy="{h - 2}" rx="{rx * 1.1}" ry="2.5" fill="#000" opacity="0.35"/>'
        f'<path d="M{w / 2 - 5},{top}C{w / 2 - 6},{top + 8} {w / 2 - rx},{h * 0.8} {w / 2 - rx},{h * 0.88}'
        f'C{w / 2 - rx},{h * 0.97} {w / 2 + rx},{h * 0.97} {w / 2 + rx},{h * 0.88}'
        f'C{w / 2 + rx},{h * 0.8} {w / 2 + 6},{top + 8} {w / 2 + 5},{top}Z" fill="url(#glass-{kind})" stroke="{style["metal"]}" stroke-width="1"/>'
    )
    if kind != 0:
        out += f'<path d="M{w / 2 - rx * 0.95},{h * 0.86}Q{w / 2},{h * 0.9} {w / 2 + rx * 0.95},{h * 0.86}" stroke="{style["metal"]}" stroke-width="1.4" fill="none"/>'
    if kind in (182, 183):
        out += star8(w / 2, h * 0.88, rx * 0.35, fill="none", stroke=GOLD_LIGHT, width=0.8)
    if grand:
        out += f'<ellipse cx="{w / 2}" cy="{h - 3}" rx="{rx * 1.15}" ry="3" fill="{style["metal"]}" stroke="{GOLD_DARK}" stroke-width="0.6"/>'
    return out, top


def stem(x, y_top, y_bottom, style, kind):
    metal = style["metal"]
    out = f'<rect x="{x - 2}" y="{y_top}" width="4" height="{y_bottom - y_top}" fill="{metal}" stroke="{GOLD_DARK}" stroke-width="0.5"/>'
    knobs = 1 + min(style["gems"], 4)
    for i in range(knobs):
        y = y_top + (y_bottom - y_top) * (i + 1) / (knobs + 1)
        out += f'<ellipse cx="{x}" cy="{y:.1f}" rx="{4 + (kind >= 170)}" ry="2.2" fill="{metal}" stroke="{GOLD_DARK}" stroke-width="0.5"/>'
    out += f'<ellipse cx="{x}" cy="{y_top + 4}" rx="8" ry="1.6" fill="{metal}" stroke="{GOLD_DARK}" stroke-width="0.5"/>'
    return out


def bowl(x, y, style):
    return (
        f'<path d="M{x - 6},{y}H{x + 6}L{x + 3},{y + 7}H{x - 3}Z" fill="{style["bowl"]}" stroke="{INK}" stroke-width="0.6"/>'
        f'<ellipse cx="{x}" cy="{y}" rx="6.5" ry="1.6" fill="#c9ced6" stroke="#6a707a" stroke-width="0.5"/>'
    )


def hose(x, y, w, h, style, left=False):
    sx = -1 if left else 1
    return (
        f'<path d="M{x + sx * 3},{y + 14}C{x + sx * w * 0.45},{y + 10} {x + sx * w * 0.5},{h * 0.55} {x + sx * w * 0.42},{h * 0.75}" '
        f'stroke="#3a2a20" stroke-width="2.4" fill="none" stroke-linecap="round"/>'
        f'<path d="M{x + sx * 3},{y + 14}C{x + sx * w * 0.45},{y + 10} {x + sx * w * 0.5},{h * 0.55} {x + sx * w * 0.42},{h * 0.75}" '
        f'stroke="{style["metal"]}" stroke-width="0.7" stroke-dasharray="1.5 2" fill="none"/>'
    )


def gems(w, h, style, count):
    out = ""
    for i in range(count):
        x = w * (0.25 + 0.5 * (i % 3) / 2)
        y = h * (0.8 + 0.05 * (i // 3))
        out += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="1.3" fill="{["#e2505f", "#5fd0e8", "#7dff9a"][i % 3]}" stroke="{GOLD_DARK}" stroke-width="0.3"/>'
    return out


def sheesha(kind):
    style = STYLE[kind]

    def draw(w, h, words=None, lang="en"):
        vase, top = base(w, h, style, kind)
        out = vase
        for i, (fx, fy) in enumerate(BOWLS[kind]):
            x, y = w * fx, h * (1 - fy)
            out += stem(x, y + 6, top, style, kind) + bowl(x, y, style)
            out += hose(x, y, w, h, style, left=(i == 0 and len(BOWLS[kind]) > 1) or kind == 169)
        if kind == 183:
            out += f'<path d="M{w / 2 - 8},{h * 0.12 - 3}Q{w / 2},{h * 0.02} {w / 2 + 8},{h * 0.12 - 3}" fill="none" stroke="{GOLD}" stroke-width="1"/>'
            out += star8(w / 2, h * 0.04, 3, fill=GOLD_LIGHT)
        return out + gems(w, h, style, style["gems"])

    return draw


def coal(frame):
    """The coal on the bowl; its glow breathes over the frames."""
    glow = [0.35, 0.55, 0.8, 1.0, 0.75, 0.5][frame - 1]

    def draw(w, h, words=None, lang="en"):
        return (
            f'<ellipse cx="{w / 2}" cy="{h * 0.55}" rx="{w / 2}" ry="{h / 2}" fill="#ff7a2a" opacity="{glow * 0.35:.2f}"/>'
            f'<rect x="{w * 0.15}" y="{h * 0.3}" width="{w * 0.7}" height="{h * 0.5}" rx="2" fill="#3a2a24"/>'
            f'<rect x="{w * 0.2}" y="{h * 0.35}" width="{w * 0.6}" height="{h * 0.25}" rx="1.5" fill="#ff5a1a" opacity="{glow:.2f}"/>'
            f'<circle cx="{w * 0.4}" cy="{h * 0.45}" r="{h * 0.08}" fill="#ffd27a" opacity="{glow:.2f}"/>'
        )

    return draw


def smoke(w, h, words=None, lang="en"):
    return (
        '<radialGradient id="puff"><stop offset="0" stop-color="#fff" stop-opacity="0.9"/>'
        '<stop offset="0.6" stop-color="#fff" stop-opacity="0.35"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
        f'<circle cx="{w / 2}" cy="{h / 2}" r="{min(w, h) / 2}" fill="url(#puff)"/>'
    )


def item(kind):
    """The store's picture of a sheesha: the sheesha on a round cream ground."""
    draw_sheesha = sheesha(kind)

    def draw(w, h, words=None, lang="en"):
        return (
            f'<circle cx="{w / 2}" cy="{h / 2}" r="{min(w, h) / 2 - 2}" fill="{CREAM}" opacity="0.15" stroke="{GOLD}" stroke-width="1"/>'
            f'<svg x="{w * 0.25}" y="{h * 0.05}" width="{w * 0.5}" height="{h * 0.9}" viewBox="0 0 60 110">{draw_sheesha(60, 110)}</svg>'
        )

    return draw
