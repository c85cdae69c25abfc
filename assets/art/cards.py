"""The 52 card faces (60 x 84 points). The hand overlaps them to a 20-point strip, so every card carries its rank
and suit large in that strip; court cards show a double-ended figure; the ace a large suit in a star."""

from kit import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT, RADIUS, TEAL, esc, star8
from icons import suit, suit_colour

RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
SUITS = ["C", "D", "H", "S"]

# Pip places, (x, y, upside down), in card points.
L, C, R = 27, 38.5, 50
ROWS = [14, 33, 52, 71]
MID = 42
PIPS = {
    2: [(C, ROWS[0]), (C, ROWS[3])],
    3: [(C, ROWS[0]), (C, MID), (C, ROWS[3])],
    4: [(L, ROWS[0]), (R, ROWS[0]), (L, ROWS[3]), (R, ROWS[3])],
    5: [(L, ROWS[0]), (R, ROWS[0]), (C, MID), (L, ROWS[3]), (R, ROWS[3])],
    6: [(L, ROWS[0]), (R, ROWS[0]), (L, MID), (R, MID), (L, ROWS[3]), (R, ROWS[3])],
    7: [(L, ROWS[0]), (R, ROWS[0]), (C, 28.5), (L, MID), (R, MID), (L, ROWS[3]), (R, ROWS[3])],
    8: [(L, ROWS[0]), (R, ROWS[0]), (C, 28.5), (L, MID), (R, MID), (C, 55.5), (L, ROWS[3]), (R, ROWS[3])],
    9: [(x, y) for y in ROWS for x in (L, R)] + [(C, MID)],
    10: [(x, y) for y in ROWS for x in (L, R)] + [(C, 24), (C, 60)],
}
ROBES = {"H": ("#b8323a", "#7a1c24"), "D": ("#d58a2c", "#8f5419"), "S": ("#2d4f8f", "#172a52"), "C": ("#1f7a6a", "#0d453c")}


def face(w, h, code):
    rank, letter = code[:-1], code[-1]
    body = (
        f'<rect x="0.6" y="0.6" width="{w - 1.2}" height="{h - 1.2}" rx="{RADIUS}" fill="url(#card-face)" '
        f'stroke="#6d5a3c" stroke-width="1.2"/>'
        f'<rect x="2.2" y="2.2" width="{w - 4.4}" height="{h - 4.4}" rx="{RADIUS - 1.5}" fill="none" '
        f'stroke="{GOLD}" stroke-width="0.5" opacity="0.8"/>'
    )
    body += index(rank, letter)
    if rank in ("J", "Q", "K"):
        body += court(rank, letter)
    elif rank == "A":
        body += ace(letter)
    else:
        body += pips(int(rank), letter)
    return card_defs() + body


def card_defs():
    return (
        '<linearGradient id="card-face" x1="0" y1="0" x2="0.4" y2="1">'
        '<stop offset="0" stop-color="#fffdf6"/><stop offset="1" stop-color="#f1e6cc"/></linearGradient>'
    )


def index(rank, letter):
    """Rank and suit in the card's left strip, large enough to read when only 20 points show."""
    colour = suit_colour(letter)
    size = 20 if len(rank) == 1 else 18.5
    x = 9.6
    return (
        f'<text x="{x}" y="20" font-family="Yanone Kaffeesatz" font-weight="bold" font-size="{size}" '
        f'fill="{colour}" text-anchor="middle" letter-spacing="-0.8">{esc(rank)}</text>'
        f'<g transform="translate(3,23)">{suit(letter, 13.5)}</g>'
    )


def pip(x, y, letter, size=11):
    flip = f" rotate(180 {size / 2} {size / 2})" if y > MID + 1 else ""
    return f'<g transform="translate({x - size / 2:.2f},{y - size / 2:.2f}){flip}">{suit(letter, size)}</g>'


def pips(count, letter):
    return "".join(pip(x, y, letter) for x, y in PIPS[count])


def ace(letter):
    colour = suit_colour(letter)
    return (
        f'{star8(38.5, 44, 19, fill="none", stroke=GOLD, width=1.1)}'
        f'{star8(38.5, 44, 15.5, fill=GOLD_LIGHT, opacity=0.35)}'
        f'<circle cx="38.5" cy="44" r="11.5" fill="#fffaf0" stroke="{colour}" stroke-width="0.6"/>'
        f'<g transform="translate(29.5,35)">{suit(letter, 18)}</g>'
    )


def court(rank, letter):
    """A double-ended figure in a gold frame: the top half, and the same turned about the card's centre."""
    x, y, w, h = 19.5, 6.5, 37, 75
    robe, robe_dark = ROBES[letter]
    half = figure(rank, letter, robe, robe_dark)
    return (
        f'<clipPath id="court-{rank}{letter}"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3"/></clipPath>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="#f7ecd3" stroke="{GOLD_DARK}" stroke-width="0.8"/>'
        f'<g clip-path="url(#court-{rank}{letter})">'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="url(#stars-gold)" opacity="0.9"/>'
        f'<g transform="translate({x},{y})">{half}</g>'
        f'<g transform="rotate(180 {x + w / 2} {y + h / 2}) translate({x},{y})">{half}</g></g>'
        f'<path d="M{x},{y + h / 2}H{x + w}" stroke="{GOLD_DARK}" stroke-width="0.7"/>'
    )


def figure(rank, letter, robe, robe_dark):
    """The upper half of a court figure in a 37 x 37.5 box: shoulders, robe, face and headwear."""
    skin = "#e6b98f" if rank != "J" else "#d9a57a"
    body = (
        f'<path d="M2,37.5C2,29 7,25.5 12,24.5L18.5,27L25,24.5C30,25.5 35,29 35,37.5Z" fill="{robe}" stroke="{INK}" stroke-width="0.6"/>'
        f'<path d="M12,24.5L18.5,37.5L25,24.5L18.5,27Z" fill="{robe_dark}"/>'
        f'<path d="M15.5,26L18.5,37.5L21.5,26" fill="none" stroke="{GOLD}" stroke-width="0.9"/>'
        f'<rect x="16" y="18.5" width="5" height="7" fill="{skin}"/>'
        f'<ellipse cx="18.5" cy="15" rx="6" ry="7" fill="{skin}" stroke="{INK}" stroke-width="0.5"/>'
        f'<circle cx="16.3" cy="14.5" r="0.8" fill="{INK}"/><circle cx="20.7" cy="14.5" r="0.8" fill="{INK}"/>'
        f'<path d="M17.2,19C18,19.5 19,19.5 19.8,19" stroke="#8a3b2c" stroke-width="0.7" fill="none"/>'
        f'<g transform="translate(27.5,28.5)">{suit(letter, 6.5, "#fff8e6")}</g>'
    )
    if rank == "K":
        body += (
            f'<path d="M13,17.5C13.5,21.5 23.5,21.5 24,17.5C23,22.5 21,24 18.5,24C16,24 14,22.5 13,17.5Z" fill="#5a3a22"/>'
            f'<path d="M15.5,18.2C17,17.3 20,17.3 21.5,18.2" stroke="#5a3a22" stroke-width="1.2" fill="none"/>'
            f'<path d="M11.5,10L12.5,3L15.5,7L18.5,1.5L21.5,7L24.5,3L25.5,10Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="0.6"/>'
            f'<circle cx="18.5" cy="7.5" r="1.2" fill="{ROBES["H"][0]}"/>'
            f'<path d="M5,37.5L7.5,20" stroke="{GOLD_DARK}" stroke-width="1.4"/>{star8(7.6, 19, 2.6, fill=GOLD)}'
        )
    elif rank == "Q":
        body += (
            f'<path d="M11.5,12C11,20 10,27 8,31C12,29 12.5,24 12.8,19Z" fill="#3b2417"/>'
            f'<path d="M25.5,12C26,20 27,27 29,31C25,29 24.5,24 24.2,19Z" fill="#3b2417"/>'
            f'<path d="M12,11C12,6.5 15,4.5 18.5,4.5C22,4.5 25,6.5 25,11C22,9 15,9 12,11Z" fill="#3b2417"/>'
            f'<path d="M13,7L14,2.5L16.5,5L18.5,1.5L20.5,5L23,2.5L24,7Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="0.5"/>'
            f'<circle cx="18.5" cy="22.8" r="0.9" fill="{GOLD}"/>'
            f'<circle cx="30.5" cy="19" r="2.6" fill="#e2505f"/><path d="M30.5,21.5L29,31" stroke="#2f6b3a" stroke-width="0.9"/>'
        )
    else:
        body += (
            f'<path d="M12.3,10.5L13.2,3.5H23.8L24.7,10.5Z" fill="#b3262c" stroke="{INK}" stroke-width="0.5"/>'
            f'<path d="M23.8,4L27,9.5" stroke="{INK}" stroke-width="0.8"/><circle cx="27.2" cy="10.2" r="1.1" fill="{INK}"/>'
            f'<path d="M15,18.4C16.8,17.6 20.2,17.6 22,18.4" stroke="#3b2417" stroke-width="1.1" fill="none"/>'
            f'<path d="M32,37.5L30,14" stroke="{GOLD_DARK}" stroke-width="1.2"/>'
            f'<path d="M30,14L28,10L30,6.5L32,10Z" fill="#c9ced6" stroke="{INK}" stroke-width="0.4"/>'
        )
    return body


def back(w, h):
    """The card back: night blue with a gold star lattice and a central medallion."""
    return (
        f'<rect x="0.6" y="0.6" width="{w - 1.2}" height="{h - 1.2}" rx="{RADIUS}" fill="{NIGHT}" stroke="{GOLD_DARK}" stroke-width="1.2"/>'
        f'<rect x="3.5" y="3.5" width="{w - 7}" height="{h - 7}" rx="{RADIUS - 2}" fill="{TEAL}" stroke="{GOLD}" stroke-width="0.8"/>'
        f'<rect x="3.5" y="3.5" width="{w - 7}" height="{h - 7}" rx="{RADIUS - 2}" fill="url(#stars-gold)" opacity="1"/>'
        f'{star8(w / 2, h / 2, 15, fill=NIGHT, stroke=GOLD, width=1.2)}'
        f'{star8(w / 2, h / 2, 8, fill=GOLD)}'
        f'<circle cx="{w / 2}" cy="{h / 2}" r="3" fill="{CREAM}"/>'
    )
