"""The seven gestures' pictures: slap, punch, sandal, flirt, high five, good play and clap, with their impact
bursts and words, and the store's icon for each."""

import math

from kit import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, caption, star_points

SKIN = "#e9b48a"
LINE = "#6b3a22"


def palm(open_fingers=True):
    """An open right hand, palm towards the viewer, in a 60 x 60 box."""
    fingers = "".join(
        f'<rect x="{x}" y="{y}" width="8" height="{l}" rx="4" fill="{SKIN}" stroke="{LINE}" stroke-width="1.2" transform="rotate({a} {x + 4} {y + l})"/>'
        for x, y, l, a in ((16, 8, 24, -8), (25, 4, 28, -2), (34, 5, 27, 4), (42, 11, 22, 10))
    )
    return (
        fingers
        + f'<rect x="9" y="27" width="9" height="22" rx="4.5" fill="{SKIN}" stroke="{LINE}" stroke-width="1.2" transform="rotate(-35 13.5 49)"/>'
        f'<path d="M14,28C14,24 46,24 50,30L48,46C46,54 38,58 30,58C20,58 14,50 14,42Z" fill="{SKIN}" stroke="{LINE}" stroke-width="1.2"/>'
        f'<path d="M22,40Q30,44 40,38" stroke="{LINE}" stroke-width="0.8" fill="none"/>'
    )


def fist():
    return (
        f'<rect x="10" y="14" width="40" height="34" rx="12" fill="{SKIN}" stroke="{LINE}" stroke-width="1.3"/>'
        + "".join(f'<path d="M{20 + i * 9},15V30" stroke="{LINE}" stroke-width="1"/>' for i in range(3))
        + f'<path d="M10,30C18,34 26,34 30,30" stroke="{LINE}" stroke-width="1.3" fill="{SKIN}"/>'
        f'<rect x="22" y="46" width="18" height="12" fill="#c43c3c" stroke="{LINE}" stroke-width="1"/>'
    )


def motion_lines(side):
    x = 2 if side == "left" else 50
    return "".join(f'<path d="M{x},{14 + i * 10}h{8 if side == "left" else 8}" stroke="#fff" stroke-width="2" stroke-linecap="round" opacity="0.8"/>' for i in range(4))


def burst(w, h, colour="#ffd23a", rim="#c43c3c"):
    cx, cy = w / 2, h / 2
    points = []
    for i in range(24):
        r = (min(w, h) / 2 - 1) * (1 if i % 2 == 0 else 0.62)
        a = math.pi * i / 12
        points.append(f"{cx + r * math.cos(a) * w / min(w, h):.1f},{cy + r * math.sin(a):.1f}")
    return (
        f'<polygon points="{" ".join(points)}" fill="{colour}" stroke="{rim}" stroke-width="2" stroke-linejoin="round"/>'
        f'<polygon points="{star_points(cx, cy, min(w, h) * 0.22, min(w, h) * 0.1, 8)}" fill="#fff"/>'
    )


def boxed(content, box=60):
    def draw(w, h, words=None, lang="en"):
        return f'<svg width="{w}" height="{h}" viewBox="0 0 {box} {box}">{content}</svg>'

    return draw


def slap(frame):
    hand = palm()
    if frame == 9:
        return boxed(f'<g transform="rotate(-25 30 30)">{hand}</g>{motion_lines("right")}')
    return boxed(hand)


def punch(frame):
    if frame == 2:
        return boxed(f'<g transform="scale(1.12) translate(-3,-4)">{fist()}</g>{motion_lines("left")}')
    return boxed(fist())


def clap(frame):
    gap = {1: 14, 2: 7, 3: 0}[frame]
    left = f'<g transform="translate({-gap},6) scale(0.8) rotate(15 30 30)">{palm()}</g>'
    right = f'<g transform="translate({60 + gap},6) scale(-0.8,0.8) rotate(15 30 30)">{palm()}</g>'
    sparks = ""
    if frame == 3:
        sparks = "".join(f'<path d="M30,{8 - i}l{(i - 1) * 6},-6" stroke="{GOLD}" stroke-width="2" stroke-linecap="round"/>' for i in range(3))
    return boxed(left + right + sparks)


def sandal(w, h, words=None, lang="en"):
    return (
        f'<svg width="{w}" height="{h}" viewBox="0 0 60 36">'
        '<path d="M4,20C4,10 16,6 30,7C46,8 57,12 57,19C57,27 46,30 30,29C14,28 4,27 4,20Z" fill="#8a5a2a" stroke="#3a2210" stroke-width="1.4"/>'
        '<path d="M8,19C8,13 17,10 30,11C43,12 53,14 53,19C53,24 43,26 30,25C17,24 8,24 8,19Z" fill="#c48a4a"/>'
        f'<path d="M22,11C24,18 30,20 34,11M28,19L30,11" stroke="#2f6fc4" stroke-width="3" fill="none" stroke-linecap="round"/></svg>'
    )


def heart(w, h, words=None, lang="en"):
    from icons import suit
    return (
        f'<g transform="scale({w / 24:.3f},{h / 24:.3f})">{suit("H", 24, "#ff4a6a", "#fff")}</g>'
        f'<ellipse cx="{w * 0.34}" cy="{h * 0.3}" rx="{w * 0.1}" ry="{h * 0.07}" fill="#fff" opacity="0.6"/>'
    )


def high_hand(side):
    def draw(w, h, words=None, lang="en"):
        if side == "right":
            return f'<svg width="{w}" height="{h}" viewBox="0 0 60 60"><g transform="translate(60,0) scale(-1,1)">{palm()}</g></svg>'
        return f'<svg width="{w}" height="{h}" viewBox="0 0 60 60">{palm()}</svg>'

    return draw


def thumbs_up(w, h, words=None, lang="en"):
    return (
        f'<svg width="{w}" height="{h}" viewBox="0 0 60 60">'
        f'<rect x="24" y="4" width="11" height="26" rx="5.5" fill="{SKIN}" stroke="{LINE}" stroke-width="1.3" transform="rotate(12 30 30)"/>'
        f'<rect x="14" y="24" width="32" height="30" rx="9" fill="{SKIN}" stroke="{LINE}" stroke-width="1.3"/>'
        + "".join(f'<path d="M{46},{31 + i * 7}h-12" stroke="{LINE}" stroke-width="1"/>' for i in range(3))
        + f'<rect x="6" y="26" width="10" height="30" rx="2" fill="#136b6a" stroke="{LINE}" stroke-width="1"/></svg>'
    )


def impact(w, h, words=None, lang="en"):
    return burst(w, h)


def shout(w, h, words, lang):
    """Gesture words: white with a red and gold outline, as on a comic panel."""
    return (
        caption(words or "", w / 2, h / 2, w - 6, h * 0.85, lang, "#c43c3c", shadow=False).replace("<text ", f'<text stroke="{GOLD_LIGHT}" stroke-width="3" ')
        + caption(words or "", w / 2, h / 2, w - 6, h * 0.85, lang, "#fff", shadow=False)
    )


ICONS = {171: slap(8), 172: punch(2), 173: sandal, 174: heart, 175: high_hand("left"), 184: thumbs_up, 185: clap(3)}


def store_icon(gesture_id):
    draw_icon = ICONS[gesture_id]

    def draw(w, h, words=None, lang="en"):
        inner = draw_icon(w * 0.7, h * 0.7)
        return (
            f'<circle cx="{w / 2}" cy="{h / 2}" r="{min(w, h) / 2 - 2}" fill="{CREAM}" opacity="0.15" stroke="{GOLD}" stroke-width="1"/>'
            f'<g transform="translate({w * 0.15},{h * 0.15})">{inner}</g>'
        )

    return draw
