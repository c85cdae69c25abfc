"""Frame series: the activity spinner, the seat glow, the fast-play star, the loading figure, the round-winner
flourish and the computer player's bid bubbles. Each function takes the frame number and returns a draw."""

import math

from icons import person, robot, suit
from kit import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT, TEAL_LIGHT, label, rounded, star8, star_points

SPINNER_FRAMES = 8
GLOW_FRAMES = 25
STAR_FRAMES = 9
LOADING_FRAMES = 29


def spinner(frame):
    def draw(w, h, words=None, lang="en"):
        cx, cy, r = w / 2, h / 2, min(w, h) * 0.36
        out = ""
        for i in range(SPINNER_FRAMES):
            age = (frame - 1 - i) % SPINNER_FRAMES
            a = 2 * math.pi * i / SPINNER_FRAMES - math.pi / 2
            opacity = 1 - age / SPINNER_FRAMES * 0.85
            out += star8(cx + r * math.cos(a), cy + r * math.sin(a), min(w, h) * (0.12 - age * 0.008), fill=GOLD_LIGHT, opacity=round(opacity, 2))
        return out

    return draw


def glow(frame):
    """The turn glow around a seat's name: it swells and fades over the series."""
    phase = math.sin(math.pi * (frame - 1) / (GLOW_FRAMES - 1))

    def draw(w, h, words=None, lang="en"):
        spread = 2 + 4 * phase
        return (
            f'<rect x="{6 - spread / 2:.2f}" y="{6 - spread / 2:.2f}" width="{w - 12 + spread:.2f}" height="{h - 12 + spread:.2f}" rx="10" '
            f'fill="none" stroke="#ffe27a" stroke-width="{3 + spread:.2f}" opacity="{0.25 + 0.35 * phase:.2f}" filter="url(#soft)"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="8" fill="none" stroke="{GOLD_LIGHT}" stroke-width="1.5" opacity="{0.5 + 0.5 * phase:.2f}"/>'
        )

    return draw


def star(frame):
    t = (frame - 1) / (STAR_FRAMES - 1)

    def draw(w, h, words=None, lang="en"):
        r = min(w, h) / 2 * (0.45 + 0.5 * math.sin(math.pi * t))
        turn = t * math.pi / 2
        return (
            f'<circle cx="{w / 2}" cy="{h / 2}" r="{r * 1.1:.2f}" fill="url(#glow-gold)"/>'
            f'<polygon points="{star_points(w / 2, h / 2, r, r * 0.4, 4, turn)}" fill="#fff6c8"/>'
            f'<polygon points="{star_points(w / 2, h / 2, r * 0.6, r * 0.25, 4, turn + math.pi / 4)}" fill="{GOLD}"/>'
        )

    return draw


def loading(frame):
    """A seat being filled: a figure under a beam of light, the light running up the beam."""
    t = frame / LOADING_FRAMES

    def draw(w, h, words=None, lang="en"):
        scale = w / 24 * 0.9
        top = h - 24 * scale - 2
        band = 1.1 - 1.3 * t
        return (
            f'<linearGradient id="beam-{frame}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{GOLD_LIGHT}" stop-opacity="0"/>'
            f'<stop offset="{min(1, max(0, band)):.3f}" stop-color="{GOLD_LIGHT}" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="{GOLD_LIGHT}" stop-opacity="0.1"/></linearGradient>'
            f'<path d="M{w * 0.3},0H{w * 0.7}L{w * 0.95},{top + 12 * scale}H{w * 0.05}Z" fill="url(#beam-{frame})"/>'
            f'<g transform="translate({w * 0.05:.2f},{top:.2f}) scale({scale:.4f})">'
            f'<circle cx="12" cy="6" r="5" fill="#8ab0c8" opacity="{0.45 + 0.35 * math.sin(math.pi * t):.2f}"/>'
            f'<path d="M2,24C2,15 6,12 12,12C18,12 22,15 22,24Z" fill="#8ab0c8" opacity="{0.45 + 0.35 * math.sin(math.pi * t):.2f}"/></g>'
            + "".join(
                f'<circle cx="{w * (0.3 + 0.2 * i):.2f}" cy="{top - 8:.2f}" r="2.4" fill="{GOLD_LIGHT}" '
                f'opacity="{1.0 if (frame // 4) % 3 == i else 0.3}"/>'
                for i in range(3)
            )
        )

    return draw


def round_winner(toward, frame):
    """A flourish of gold rays and a stack of four cards, leaning towards the winning seat."""
    lean = {"back-left": -20, "back-right": 20, "front-right": 160, "front-left": -160}[toward]

    def draw(w, h, words=None, lang="en"):
        cx, cy = w / 2, h / 2
        rays = "".join(
            f'<path d="M{cx},{cy}L{cx + 30 * math.cos(math.radians(a + lean - 90)):.1f},{cy + 30 * math.sin(math.radians(a + lean - 90)):.1f}" '
            f'stroke="{GOLD_LIGHT}" stroke-width="{3 if frame == 2 else 2}" opacity="0.55" stroke-linecap="round"/>'
            for a in range(-60, 61, 20)
        )
        cards = "".join(
            f'<g transform="translate({cx},{cy + 8}) rotate({lean * 0.4 + (i - 1.5) * 12})">'
            f'<rect x="-9" y="-28" width="18" height="25" rx="3" fill="#fffaf0" stroke="{GOLD_DARK}" stroke-width="0.8"/>'
            f'<g transform="translate(-5,-22)">{suit("SHCD"[i], 10)}</g></g>'
            for i in range(4)
        )
        shine = f'<circle cx="{cx}" cy="{cy}" r="{22 if frame == 2 else 16}" fill="url(#glow-gold)"/>'
        return shine + rays + cards

    return draw


def robot_bid(number):
    def draw(w, h, words=None, lang="en"):
        text = "PASS" if number == 0 else str(number)
        return (
            rounded(1.5, 1.5, w - 3, h - 3, NIGHT, stroke=TEAL_LIGHT, width=1.5)
            + f'<g transform="translate(4,{(h - h * 0.6) / 2:.2f})">{robot(h * 0.6, TEAL_LIGHT)}</g>'
            + label(text, w * 0.62, h / 2, h * 0.55, "en", "#fff")
        )

    return draw


def burst_number(number):
    def draw(w, h, words=None, lang="en"):
        r = min(w, h) / 2 - 1
        return (
            f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="url(#tone-teal)" stroke="{GOLD}" stroke-width="1.2"/>'
            + label(str(number), w / 2, h / 2, r * 1.3, "en", CREAM)
        )

    return draw
