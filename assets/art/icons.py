"""Small symbols drawn in a 24-unit box: suits, sound, music, settings, people, lock, currencies and arrows.
Each is a function of the box size in points and the ink colour."""

from kit import GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, RED, INK, star_points

SUIT_PATHS = {
    "H": "M12,21.5C5,16.5 1.5,12.6 1.5,8.2C1.5,4.9 4,2.5 7,2.5C9.2,2.5 11,3.8 12,5.6"
    "C13,3.8 14.8,2.5 17,2.5C20,2.5 22.5,4.9 22.5,8.2C22.5,12.6 19,16.5 12,21.5Z",
    "D": "M12,1.5L20.5,12L12,22.5L3.5,12Z",
    "S": "M12,1.5C15.5,6 22,9.2 22,14C22,17 19.8,18.8 17.4,18.8C15.6,18.8 14.2,17.9 13.3,16.6"
    "C13.6,19 14.6,21 16.5,22.5L7.5,22.5C9.4,21 10.4,19 10.7,16.6C9.8,17.9 8.4,18.8 6.6,18.8"
    "C4.2,18.8 2,17 2,14C2,9.2 8.5,6 12,1.5Z",
    "C": "M12,2C14.9,2 16.9,4.2 16.9,6.9C16.9,8.1 16.5,9.1 15.8,10C16.4,9.8 17,9.7 17.6,9.7"
    "C20.3,9.7 22.4,11.9 22.4,14.6C22.4,17.4 20.3,19.5 17.6,19.5C15.8,19.5 14.2,18.5 13.3,17"
    "C13.5,19.2 14.5,21.1 16.4,22.5L7.6,22.5C9.5,21.1 10.5,19.2 10.7,17C9.8,18.5 8.2,19.5 6.4,19.5"
    "C3.7,19.5 1.6,17.4 1.6,14.6C1.6,11.9 3.7,9.7 6.4,9.7C7,9.7 7.6,9.8 8.2,10"
    "C7.5,9.1 7.1,8.1 7.1,6.9C7.1,4.2 9.1,2 12,2Z",
}
SUIT_RED = "#d3262b"
SUIT_BLACK = "#1d1a24"


def suit_colour(suit):
    return SUIT_RED if suit in "HD" else SUIT_BLACK


def _box(size, content):
    return f'<g transform="scale({size / 24:.4f})">{content}</g>'


def suit(letter, size, colour=None, outline=None):
    fill = colour or suit_colour(letter)
    line = f' stroke="{outline}" stroke-width="1.2" stroke-linejoin="round"' if outline else ""
    return _box(size, f'<path d="{SUIT_PATHS[letter]}" fill="{fill}"{line}/>')


def speaker(size, ink, on=True):
    waves = (
        f'<path d="M15.5,8.5C17,10 17,14 15.5,15.5M18.2,6C21,9 21,15 18.2,18" fill="none" stroke="{ink}" '
        'stroke-width="2" stroke-linecap="round"/>'
        if on
        else f'<path d="M15.5,9L21,15M21,9L15.5,15" stroke="{ink}" stroke-width="2.2" stroke-linecap="round"/>'
    )
    return _box(size, f'<path d="M3,9H7.5L13,4.5V19.5L7.5,15H3Z" fill="{ink}"/>{waves}')


def note(size, ink, on=True):
    body = (
        f'<path d="M9,18V5.5L20,3V15.5" fill="none" stroke="{ink}" stroke-width="2"/>'
        f'<ellipse cx="6.6" cy="18.2" rx="3" ry="2.3" fill="{ink}"/><ellipse cx="17.6" cy="15.8" rx="3" ry="2.3" fill="{ink}"/>'
    )
    if not on:
        body += f'<path d="M3,3L21,21" stroke="{RED}" stroke-width="2.6" stroke-linecap="round"/>'
    return _box(size, body)


def vibration(size, ink, on=True):
    body = (
        f'<rect x="8" y="3" width="8" height="18" rx="1.8" fill="none" stroke="{ink}" stroke-width="2"/>'
        f'<path d="M11,18H13" stroke="{ink}" stroke-width="1.6"/>'
    )
    if on:
        body += f'<path d="M4.5,8V16M2,10V14M19.5,8V16M22,10V14" stroke="{ink}" stroke-width="1.6" stroke-linecap="round"/>'
    else:
        body += f'<path d="M3,3L21,21" stroke="{RED}" stroke-width="2.6" stroke-linecap="round"/>'
    return _box(size, body)


def bulb(size, ink, on=True):
    glow = f'<circle cx="12" cy="10" r="9" fill="{GOLD_LIGHT}" opacity="0.35"/>' if on else ""
    body = (
        f'{glow}<path d="M12,3C8.1,3 5.5,6 5.5,9.4C5.5,12 7.2,13.6 8.5,15V17.5H15.5V15C16.8,13.6 18.5,12 18.5,9.4'
        f'C18.5,6 15.9,3 12,3Z" fill="{GOLD_LIGHT if on else "none"}" stroke="{ink}" stroke-width="1.8"/>'
        f'<path d="M9,20H15M10,22.3H14" stroke="{ink}" stroke-width="1.8" stroke-linecap="round"/>'
    )
    if not on:
        body += f'<path d="M3,3L21,21" stroke="{RED}" stroke-width="2.6" stroke-linecap="round"/>'
    return _box(size, body)


def gear(size, ink):
    teeth = "".join(
        f'<rect x="10.2" y="1" width="3.6" height="5" rx="0.8" fill="{ink}" transform="rotate({a} 12 12)"/>'
        for a in range(0, 360, 45)
    )
    return _box(size, f'{teeth}<circle cx="12" cy="12" r="7.4" fill="{ink}"/><circle cx="12" cy="12" r="3" fill="{GOLD_DARK}"/>')


def bell(size, ink):
    return _box(
        size,
        f'<path d="M12,2.5C8.5,2.5 6,5.2 6,9V14L3.5,17.5H20.5L18,14V9C18,5.2 15.5,2.5 12,2.5Z" fill="{ink}"/>'
        f'<circle cx="12" cy="20" r="2.4" fill="{ink}"/>',
    )


def chat(size, ink):
    return _box(
        size,
        f'<path d="M4,4H20A2,2 0 0 1 22,6V15A2,2 0 0 1 20,17H11L6,21V17H4A2,2 0 0 1 2,15V6A2,2 0 0 1 4,4Z" fill="{ink}"/>'
        f'<circle cx="7.5" cy="10.5" r="1.4" fill="{GOLD_DARK}"/><circle cx="12" cy="10.5" r="1.4" fill="{GOLD_DARK}"/>'
        f'<circle cx="16.5" cy="10.5" r="1.4" fill="{GOLD_DARK}"/>',
    )


def people(size, ink):
    return _box(
        size,
        f'<circle cx="8.5" cy="8" r="3.6" fill="{ink}"/><path d="M1.5,20C1.5,15.5 4.5,13 8.5,13C12.5,13 15.5,15.5 15.5,20Z" fill="{ink}"/>'
        f'<circle cx="16.5" cy="7" r="3" fill="{ink}" opacity="0.8"/><path d="M13.5,12.6C14.4,12.2 15.4,12 16.5,12'
        f'C20,12 22.5,14.2 22.5,18H17" fill="{ink}" opacity="0.8"/>',
    )


def person(size, ink):
    return _box(size, f'<circle cx="12" cy="8" r="4.5" fill="{ink}"/><path d="M3.5,22C3.5,16.5 7.2,13.8 12,13.8C16.8,13.8 20.5,16.5 20.5,22Z" fill="{ink}"/>')


def plus(size, ink):
    return _box(size, f'<path d="M12,4V20M4,12H20" stroke="{ink}" stroke-width="3.6" stroke-linecap="round"/>')


def cross(size, ink):
    return _box(size, f'<path d="M5.5,5.5L18.5,18.5M18.5,5.5L5.5,18.5" stroke="{ink}" stroke-width="3.4" stroke-linecap="round"/>')


def arrow(size, ink, left=False):
    path = "M4,12H18M12,5.5L19,12L12,18.5" if not left else "M20,12H6M12,5.5L5,12L12,18.5"
    return _box(size, f'<path d="{path}" fill="none" stroke="{ink}" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>')


def chevron(size, ink, left=False):
    path = "M9,4L17,12L9,20" if not left else "M15,4L7,12L15,20"
    return _box(size, f'<path d="{path}" fill="none" stroke="{ink}" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/>')


def tick(size, ink):
    return _box(size, f'<path d="M4,12.5L9.5,18L20,6" fill="none" stroke="{ink}" stroke-width="3.4" stroke-linecap="round" stroke-linejoin="round"/>')


def info(size, ink):
    return _box(size, f'<circle cx="12" cy="6" r="2.2" fill="{ink}"/><path d="M9,10H13.5V19H15.5M8.5,19H15.5" fill="none" stroke="{ink}" stroke-width="2.6" stroke-linecap="round"/>')


def envelope(size, ink):
    return _box(size, f'<rect x="2.5" y="5" width="19" height="14" rx="2" fill="{ink}"/><path d="M3.5,6.5L12,13L20.5,6.5" fill="none" stroke="{GOLD_DARK}" stroke-width="1.8"/>')


def phone_message(size, ink):
    return _box(size, f'<rect x="6" y="2" width="12" height="20" rx="2.2" fill="{ink}"/><rect x="8" y="5" width="8" height="11" fill="{GOLD_DARK}"/><circle cx="12" cy="19" r="1.2" fill="{GOLD_DARK}"/>')


def link(size, ink):
    """Connecting to the social network: two joined rings."""
    return _box(size, f'<circle cx="8.5" cy="12" r="5" fill="none" stroke="{ink}" stroke-width="2.6"/><circle cx="15.5" cy="12" r="5" fill="none" stroke="{ink}" stroke-width="2.6"/>')


def lock(size, ink=GOLD):
    return _box(
        size,
        f'<path d="M7,11V7.5C7,4.5 9.2,2.5 12,2.5C14.8,2.5 17,4.5 17,7.5V11" fill="none" stroke="#c9ced6" stroke-width="2.6"/>'
        f'<rect x="4" y="10" width="16" height="12" rx="2.5" fill="{ink}" stroke="{GOLD_DARK}" stroke-width="1"/>'
        f'<circle cx="12" cy="15" r="1.8" fill="{INK}"/><path d="M12,15V18.5" stroke="{INK}" stroke-width="1.6"/>',
    )


def crystal(size, ink=None):
    return _box(
        size,
        '<path d="M6,3H18L22.5,9L12,22L1.5,9Z" fill="#5fd0e8" stroke="#1c6f8c" stroke-width="1"/>'
        '<path d="M1.5,9H22.5M6,3L9,9L12,22L15,9L18,3M9,9L12,3L15,9" fill="none" stroke="#1c6f8c" stroke-width="0.8"/>'
        '<path d="M6,3H12L9,9H1.5Z" fill="#bff2ff" opacity="0.7"/>',
    )


def grape_leaf(size, ink=None):
    return _box(
        size,
        f'<path d="M12,22C11,19 10,18 7,18C4,18 2,15 3,12C1.5,10 2,7 4.5,6.5C5,4 7.5,2.5 10,3.5C11,2 13,2 14,3.5'
        f'C16.5,2.5 19,4 19.5,6.5C22,7 22.5,10 21,12C22,15 20,18 17,18C14,18 13,19 12,22Z" fill="{GREEN}" stroke="#1d5f2c" stroke-width="1"/>'
        '<path d="M12,21V8M12,13L7,9M12,13L17,9M12,17L8,14.5M12,17L16,14.5" fill="none" stroke="#1d5f2c" stroke-width="1"/>',
    )


def xp(size, ink=None):
    return _box(
        size,
        f'<polygon points="{star_points(12, 12.5, 11, 5.2, 5)}" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1"/>'
        f'<text x="12" y="15.6" font-family="Yanone Kaffeesatz" font-weight="bold" font-size="8.5" fill="{INK}" text-anchor="middle">XP</text>',
    )


def trophy(size, ink):
    return _box(
        size,
        f'<path d="M7,3H17V9C17,12.5 14.8,15 12,15C9.2,15 7,12.5 7,9Z" fill="{ink}"/>'
        f'<path d="M7,5H3.5C3.5,9 5,10.5 7.5,11M17,5H20.5C20.5,9 19,10.5 16.5,11" fill="none" stroke="{ink}" stroke-width="1.8"/>'
        f'<path d="M10.5,15H13.5V18.5H16V21.5H8V18.5H10.5Z" fill="{ink}"/>',
    )


def bag(size, ink):
    return _box(
        size,
        f'<path d="M4,8H20L19,22H5Z" fill="{ink}"/><path d="M8.5,10V6C8.5,3.8 10,2.5 12,2.5C14,2.5 15.5,3.8 15.5,6V10" '
        f'fill="none" stroke="{ink}" stroke-width="2"/>',
    )


def wifi(size, ink):
    return _box(
        size,
        f'<path d="M2.5,9C8,3.8 16,3.8 21.5,9M5.6,12.3C9.4,8.8 14.6,8.8 18.4,12.3M8.7,15.5C10.7,13.8 13.3,13.8 15.3,15.5" '
        f'fill="none" stroke="{ink}" stroke-width="2.4" stroke-linecap="round"/><circle cx="12" cy="19" r="2" fill="{ink}"/>',
    )


def globe(size, ink):
    return _box(
        size,
        f'<circle cx="12" cy="12" r="9.5" fill="none" stroke="{ink}" stroke-width="2"/>'
        f'<ellipse cx="12" cy="12" rx="4.2" ry="9.5" fill="none" stroke="{ink}" stroke-width="1.6"/>'
        f'<path d="M2.5,12H21.5M4.5,7H19.5M4.5,17H19.5" stroke="{ink}" stroke-width="1.4"/>',
    )


def robot(size, ink):
    return _box(
        size,
        f'<path d="M12,1.5V4.5" stroke="{ink}" stroke-width="1.8"/><circle cx="12" cy="1.8" r="1.5" fill="{ink}"/>'
        f'<rect x="4" y="5" width="16" height="12" rx="3" fill="{ink}"/>'
        f'<circle cx="9" cy="11" r="2" fill="{GOLD_DARK}"/><circle cx="15" cy="11" r="2" fill="{GOLD_DARK}"/>'
        f'<rect x="7" y="18.5" width="10" height="4" rx="1.2" fill="{ink}"/>',
    )


def cards(size, ink):
    return _box(
        size,
        f'<rect x="3" y="5" width="11" height="15" rx="1.6" fill="{ink}" transform="rotate(-12 8 12)"/>'
        f'<rect x="10" y="4" width="11" height="15" rx="1.6" fill="{ink}" stroke="{GOLD_DARK}" stroke-width="1" transform="rotate(10 15 12)"/>',
    )


def door(size, ink):
    return _box(
        size,
        f'<path d="M5,2.5H15V21.5H5Z" fill="none" stroke="{ink}" stroke-width="2"/>'
        f'<path d="M13,12H21M18,8.5L21.5,12L18,15.5" fill="none" stroke="{ink}" stroke-width="2.2" stroke-linecap="round"/>',
    )


def question(size, ink):
    return _box(
        size,
        f'<path d="M8,8.5C8,5.6 9.9,3.5 12.2,3.5C14.6,3.5 16.4,5.3 16.4,7.6C16.4,10.8 12.4,11.2 12.4,15" fill="none" '
        f'stroke="{ink}" stroke-width="3" stroke-linecap="round"/><circle cx="12.4" cy="19.8" r="2" fill="{ink}"/>',
    )


def refresh(size, ink):
    return _box(
        size,
        f'<path d="M19,12A7,7 0 1 1 16.5,6.6" fill="none" stroke="{ink}" stroke-width="2.6" stroke-linecap="round"/>'
        f'<path d="M14.5,2.5L19.5,6L14.5,9.8Z" fill="{ink}"/>',
    )


def handshake(size, ink):
    return _box(
        size,
        f'<path d="M2,10L6,6L11,8L14,6L22,10V14L17,18L12,19L7,16L2,14Z" fill="{ink}"/>'
        f'<path d="M9,12L12,15M11,11L14,14M13,10L16,13" stroke="{GOLD_DARK}" stroke-width="1.2"/>',
    )


def flag(size, ink):
    return _box(size, f'<path d="M5,22V3M5,4H19L16,8.5L19,13H5" fill="{ink}" stroke="{ink}" stroke-width="2" stroke-linejoin="round"/>')


def restart(size, ink):
    return refresh(size, ink)


def scales(size, ink):
    """A draw: a balance with equal pans."""
    return _box(
        size,
        f'<path d="M12,3V20M6,21H18M4,7H20" stroke="{ink}" stroke-width="2" stroke-linecap="round"/>'
        f'<path d="M4,7L1.5,13H6.5ZM20,7L17.5,13H22.5Z" fill="{ink}"/>'
        f'<path d="M1.5,13A2.5,2 0 0 0 6.5,13M17.5,13A2.5,2 0 0 0 22.5,13" fill="{ink}"/>',
    )


def score_sheet(size, ink):
    return _box(
        size,
        f'<rect x="4" y="2.5" width="16" height="19" rx="2" fill="{ink}"/>'
        f'<path d="M7.5,7.5H16.5M7.5,11.5H16.5M7.5,15.5H13M12,5V19" stroke="{GOLD_DARK}" stroke-width="1.4"/>',
    )


def chair(size, ink):
    return _box(size, f'<path d="M7,2.5V13H17V2.5M5,13H19V15.5H5ZM7,15.5V22M17,15.5V22" fill="none" stroke="{ink}" stroke-width="2.2" stroke-linejoin="round"/>')


def stand(size, ink):
    return _box(size, f'<circle cx="12" cy="4.5" r="2.6" fill="{ink}"/><path d="M12,8V15M12,15L8.5,22M12,15L15.5,22M7,11L12,9L17,11" fill="none" stroke="{ink}" stroke-width="2.4" stroke-linecap="round"/>')


def kick(size, ink):
    return _box(size, f'<circle cx="8" cy="5" r="2.6" fill="{ink}"/><path d="M8,8.5V14L4,21M8,14L13,17.5L19,15M4.5,11L11.5,10.5" fill="none" stroke="{ink}" stroke-width="2.4" stroke-linecap="round"/>')


def down_arrow(size, ink):
    return _box(size, f'<path d="M12,3V19M5.5,12.5L12,19.5L18.5,12.5" fill="none" stroke="{ink}" stroke-width="3.4" stroke-linecap="round" stroke-linejoin="round"/>')


def hourglass(size, ink):
    return _box(
        size,
        f'<path d="M6,2.5H18M6,21.5H18" stroke="{ink}" stroke-width="2.2" stroke-linecap="round"/>'
        f'<path d="M7.5,3C7.5,9 11,10 11,12C11,14 7.5,15 7.5,21H16.5C16.5,15 13,14 13,12C13,10 16.5,9 16.5,3Z" fill="none" stroke="{ink}" stroke-width="1.8"/>'
        f'<path d="M9.5,19.5C10,17 11.5,16 12,16C12.5,16 14,17 14.5,19.5Z M10,7H14C13.5,8.5 12.5,9.5 12,10C11.5,9.5 10.5,8.5 10,7Z" fill="#ffb347"/>',
    )


def hookah(size, ink):
    """A sheesha's outline: bowl, stem with a tray, round base and the hose."""
    return _box(
        size,
        f'<path d="M9,2H15L13.5,5H10.5Z" fill="{ink}"/><rect x="11.2" y="5" width="1.6" height="9" fill="{ink}"/>'
        f'<ellipse cx="12" cy="8" rx="4" ry="1.1" fill="{ink}"/>'
        f'<path d="M11,14C6,15 5,18 5.5,20C6.5,22.5 17.5,22.5 18.5,20C19,18 18,15 13,14Z" fill="{ink}"/>'
        f'<path d="M12.8,11C17,10 20,12 20,16" fill="none" stroke="{ink}" stroke-width="1.4" stroke-linecap="round"/>',
    )


def hand(size, ink):
    return _box(
        size,
        f'<path d="M7,13V6.5A1.5,1.5 0 0 1 10,6.5V11M10,11V4.5A1.5,1.5 0 0 1 13,4.5V11M13,11V5.5A1.5,1.5 0 0 1 16,5.5V12'
        f'M16,12V8.5A1.5,1.5 0 0 1 19,8.5V15C19,19 16.5,22 12.5,22C9.5,22 7.8,20.5 6.5,18.5L3.8,14A1.5,1.5 0 0 1 6.3,12.4L7,13.5" '
        f'fill="{ink}" stroke="{ink}" stroke-width="1.2" stroke-linejoin="round"/>',
    )


def woman(size, ink):
    return _box(
        size,
        f'<path d="M6.5,15C6,9 7.5,3.5 12,3.5C16.5,3.5 18,9 17.5,15Z" fill="{ink}" opacity="0.75"/>'
        f'<circle cx="12" cy="8.5" r="4.3" fill="{ink}"/>'
        f'<path d="M3.5,22C3.5,16.5 7.2,13.8 12,13.8C16.8,13.8 20.5,16.5 20.5,22Z" fill="{ink}"/>',
    )
