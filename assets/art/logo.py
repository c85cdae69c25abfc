"""The game's mark and the scenes around it: the logo (a star medallion behind a fan of four cards, the name in
gold), the splash (the coffee house at dusk under that logo) and the main menu's four tiles."""

import icons
from kit import (CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT, RADIUS, TEAL, TEAL_DARK, caption, esc, rounded,
                 star8)


def card_fan(cx, cy, scale=1.0):
    """Four cards fanned from one corner, each showing its suit near the top, where the fan leaves it open."""
    out = ""
    for i, letter in enumerate("SHCD"):
        angle = -36 + i * 24
        out += (
            f'<g transform="translate({cx},{cy}) rotate({angle}) scale({scale})">'
            f'<rect x="-14" y="-52" width="28" height="42" rx="3.5" fill="#fffaf0" stroke="{GOLD_DARK}" stroke-width="1"/>'
            f'<g transform="translate(-12,-49)">{icons.suit(letter, 12)}</g></g>'
        )
    return out


def mark(cx, cy, size, lang="en"):
    """The logo centred on (cx, cy), `size` points wide."""
    s = size / 200
    name = "دوفرين" if lang == "ar" else "DOVRIN"
    family = "Noto Sans Arabic" if lang == "ar" else "Yanone Kaffeesatz"
    font = 50 if lang == "ar" else 64
    direction = ' direction="rtl"' if lang == "ar" else ""
    return (
        f'<g transform="translate({cx},{cy}) scale({s:.4f})">'
        '<linearGradient id="logo-gold" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff1b8"/>'
        f'<stop offset="0.5" stop-color="{GOLD}"/><stop offset="1" stop-color="{GOLD_DARK}"/></linearGradient>'
        '<circle r="70" fill="url(#glow-gold)" opacity="0.6"/>'
        f'{star8(0, -18, 52, fill=TEAL_DARK, stroke="url(#logo-gold)", width=3)}'
        f'{star8(0, -18, 44, fill="url(#stars-gold)", stroke=GOLD, width=0.8)}'
        f'{card_fan(0, 2, 1.05)}'
        f'<rect x="-96" y="12" width="192" height="52" rx="{RADIUS * 2}" fill="{NIGHT}" stroke="url(#logo-gold)" stroke-width="3"/>'
        f'<text x="0" y="{56 if lang != "ar" else 50}" font-family="{family}" font-weight="bold" font-size="{font}" '
        f'fill="url(#logo-gold)" stroke="#3a2410" stroke-width="1.2" text-anchor="middle" letter-spacing="3"'
        f"{direction}>{esc(name)}</text>"
        f'{star8(-82, 38, 5, fill=GOLD)}{star8(82, 38, 5, fill=GOLD)}</g>'
    )


def night_view(w, h):
    """What the arches open on: a night sky with a crescent over the domes and minarets of the old town."""
    import random

    rng = random.Random(5)
    sky = "".join(
        f'<circle cx="{rng.uniform(0, w):.1f}" cy="{rng.uniform(0, h * 0.6):.1f}" r="{rng.uniform(0.4, 1.2):.2f}" fill="#fff" opacity="{rng.uniform(0.4, 1):.2f}"/>'
        for _ in range(90)
    )
    town = ""
    for x, r in ((40, 26), (150, 34), (330, 30), (440, 24)):
        town += f'<path d="M{x - r},{h * 0.78}A{r},{r * 1.1} 0 0 1 {x + r},{h * 0.78}Z" fill="#0a1322"/>'
    for x, tall in ((95, 80), (210, 100), (270, 70), (395, 90)):
        town += (f'<rect x="{x - 4}" y="{h * 0.78 - tall}" width="8" height="{tall}" fill="#0a1322"/>'
                 f'<path d="M{x - 4},{h * 0.78 - tall}L{x},{h * 0.78 - tall - 12}L{x + 4},{h * 0.78 - tall}Z" fill="#0a1322"/>')
    town += f'<rect y="{h * 0.78}" width="{w}" height="{h * 0.22}" fill="#0a1322"/>'
    lights = "".join(
        f'<rect x="{rng.uniform(0, w):.1f}" y="{rng.uniform(h * 0.7, h * 0.86):.1f}" width="1.6" height="2.2" fill="#ffd88a" opacity="0.8"/>'
        for _ in range(40)
    )
    return (
        f'<linearGradient id="night-sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#0a1430"/>'
        f'<stop offset="1" stop-color="#2a3a6e"/></linearGradient><rect width="{w}" height="{h}" fill="url(#night-sky)"/>'
        f'{sky}<circle cx="{w * 0.1}" cy="{h * 0.52}" r="11" fill="#fdf3d0"/>'
        f'<circle cx="{w * 0.1 + 5}" cy="{h * 0.52 - 3}" r="9.5" fill="#1a2850"/>'
        f'{town}{lights}'
    )


def arches(w, h, top_colour=TEAL_DARK):
    """A wall of arches and hanging lanterns, opening on the night."""
    count = 5
    step = w / count
    openings = "".join(
        f'M{i * step + 8},{h}V{h * 0.45}Q{i * step + step / 2},{h * 0.05} {i * step + step - 8},{h * 0.45}V{h}Z'
        for i in range(count)
    )
    wall = f'M0,0H{w}V{h}H0Z{openings}'
    out = (
        f'<clipPath id="arch-openings"><path d="{openings}"/></clipPath>'
        f'<g clip-path="url(#arch-openings)">{night_view(w, h)}</g>'
        f'<path d="{wall}" fill-rule="evenodd" fill="url(#splash-wall)"/>'
        f'<path d="{wall}" fill-rule="evenodd" fill="url(#stars-gold)"/>'
        f'<path d="{openings}" fill="none" stroke="{GOLD}" stroke-width="2"/>'
    )
    for i in range(count):
        x = i * step + step / 2
        out += (
            f'<path d="M{x},0V{h * 0.22}" stroke="#2a1a10" stroke-width="1"/>'
            f'<circle cx="{x}" cy="{h * 0.27}" r="18" fill="#ffcf6a" opacity="0.16"/>'
            f'<path d="M{x - 5},{h * 0.22}H{x + 5}L{x + 7},{h * 0.3}L{x},{h * 0.34}L{x - 7},{h * 0.3}Z" fill="#ffcf6a" stroke="{GOLD_DARK}" stroke-width="1"/>'
            f'<path d="M{x - 7},{h * 0.3}H{x + 7}" stroke="{GOLD_DARK}" stroke-width="0.8"/>'
        )
    return out


def splash(w, h, words=None, lang="en"):
    """The evening coffee house: teal walls with the star pattern, arches and lanterns, the logo in the middle.
    The logo and its Arabic name stand a little above the floor, whatever the picture's height."""
    floor = 30
    name_below_logo = 98
    logo_y = h - floor - name_below_logo - 9.5
    return (
        '<linearGradient id="splash-wall" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{TEAL}"/><stop offset="1" stop-color="{NIGHT}"/></linearGradient>'
        f'{arches(w, h)}'
        f'<rect y="{h - floor}" width="{w}" height="{floor}" fill="#3a2418"/><rect y="{h - floor - 1}" width="{w}" height="2" fill="{GOLD}"/>'
        f'<rect y="{h - floor + 2}" width="{w}" height="{floor - 2}" fill="url(#stars-dark)"/>'
        f'<ellipse cx="{w / 2}" cy="{logo_y + h * 0.03}" rx="{w * 0.32}" ry="{h * 0.4}" fill="url(#glow-gold)" opacity="0.5"/>'
        f'{mark(w / 2, logo_y, 230)}'
        f'<text x="{w / 2}" y="{logo_y + name_below_logo}" font-family="Noto Sans Arabic" font-weight="bold" font-size="15" '
        f'fill="{CREAM}" text-anchor="middle" direction="rtl" filter="url(#text-shadow)">دوفرين</text>'
    )


def logo_picture(w, h, words=None, lang="en"):
    return mark(w / 2, h * 0.48, min(w, h * 1.3), lang)


def tile(icon, tone="teal"):
    """A main-menu tile: a large symbol in an arched window and the tile's words below."""

    def draw(w, h, words, lang):
        band = h * 0.3
        return (
            rounded(2, 2, w - 4, h - 4, f"url(#tone-{tone})", stroke="url(#gold-edge)", width=2, extra='filter="url(#shadow)"')
            + rounded(5, 5, w - 10, h - 10, "url(#stars-gold)", radius=RADIUS - 2)
            + f'<path d="M{w * 0.2},{h - band - 6}V{h * 0.34}Q{w / 2},{h * 0.02} {w * 0.8},{h * 0.34}V{h - band - 6}Z" '
            f'fill="{NIGHT}" opacity="0.55" stroke="{GOLD}" stroke-width="1"/>'
            + f'<g transform="translate({w / 2 - w * 0.22:.2f},{h * 0.2:.2f})">{icon(w * 0.44, GOLD_LIGHT)}</g>'
            + rounded(6, h - band - 2, w - 12, band - 4, NIGHT, stroke=GOLD, width=0.8, extra='opacity="0.85"')
            + caption(words or "", w / 2, h - band / 2 - 4, w - 20, band * 0.62, lang)
        )

    return draw


def menu_ground(w, h, words=None, lang="en"):
    """Picture 31: the lit window behind the menu's tiles (it also sets their spacing)."""
    return (
        f'<path d="M6,{h}V{h * 0.4}Q{w / 2},{-h * 0.05} {w - 6},{h * 0.4}V{h}Z" fill="{TEAL_DARK}" opacity="0.5" '
        f'stroke="{GOLD}" stroke-width="1.5"/>' + star8(w / 2, h * 0.3, 10, fill=GOLD, opacity=0.5)
    )


def welcome_words(w, h, words, lang):
    return caption(words or "", w / 2, h / 2, w - 20, h * 0.9, lang, CREAM)


def coffee_cup(size, ink):
    s = size / 24
    return (
        f'<g transform="scale({s:.4f})"><path d="M5,8H17V15C17,18.5 14.5,21 11,21C7.5,21 5,18.5 5,15Z" fill="{ink}"/>'
        f'<path d="M17,10H19.5C21,10 21.5,12.5 19.5,13.8L17,15" fill="none" stroke="{ink}" stroke-width="1.6"/>'
        f'<path d="M3,22H19" stroke="{ink}" stroke-width="1.6"/>'
        f'<path d="M8,6C7,4.5 9,3.5 8,2M12,6C11,4.5 13,3.5 12,2" stroke="{ink}" stroke-width="1" fill="none"/></g>'
    )
