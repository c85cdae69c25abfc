"""Templates of the interface pictures: buttons, caption pictures, panels, bars, tiles, badges and icon buttons.
Each returns a draw function `draw(w, h, words, lang)` for the manifest."""

import icons
from kit import (CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT, NIGHT_2, OUTLINE, RADIUS, TEAL, TEAL_DARK, TONES,
                 button, caption, circle_button, label, panel, rounded, star8)


def caption_button(tone="gold", icon=None):
    def draw(w, h, words, lang):
        return button(w, h, words or "", lang, tone, icon)

    return draw


def arrow_button(tone="gold", left=False, words_side=True):
    """A button with a chevron at its outer end; for Arabic the chevron turns round."""

    def draw(w, h, words, lang):
        pointing_left = left != (lang == "ar")
        body = button(w, h, "", lang, tone)
        ink = TONES[tone][2]
        size = h * 0.42
        x = 8 if pointing_left else w - 8 - size
        body += f'<g transform="translate({x:.2f},{(h - size) / 2 - 0.5:.2f})">{icons.chevron(size, ink, pointing_left)}</g>'
        if words:
            left_edge = x + size + 2 if pointing_left else h * 0.35
            right_edge = w - h * 0.35 if pointing_left else x - 2
            body += caption(words, (left_edge + right_edge) / 2, h / 2 - 0.5, right_edge - left_edge, h * 0.5, lang)
        return body

    return draw


def words_picture(colour=GOLD_LIGHT, ornament=True):
    """Words on their own, in the caption colour, with a star at each side."""

    def draw(w, h, words, lang):
        body = ""
        ornate = ornament and w > 4 * h
        margin = h * 0.9 if ornate else 2
        if ornate:
            r = h * 0.28
            body += star8(r + 2, h / 2, r, fill=GOLD) + star8(w - r - 2, h / 2, r, fill=GOLD)
        return body + caption(words or "", w / 2, h / 2, w - 2 * margin, h * 0.9, lang, colour)

    return draw


def tab_words(selected):
    def draw(w, h, words, lang):
        colour = GOLD_LIGHT if selected else "#b9b2a6"
        return caption(words or "", w / 2, h / 2, w - 4, h * 0.85, lang, colour)

    return draw


def dark_panel(pattern="stars-gold", title_band=False):
    def draw(w, h, words, lang):
        body = panel(w, h, inset=2)
        if title_band:
            body += rounded(10, 8, w - 20, 30, f"url(#tone-teal)", stroke=GOLD, width=0.8)
        if words:
            body += caption(words, w / 2, 23, w - 40, 22, lang, GOLD_LIGHT)
        return body

    return draw


def light_panel(w, h, words=None, lang="en"):
    body = rounded(1.5, 1.5, w - 3, h - 3, "url(#cream-panel)", stroke="url(#gold-edge)", width=OUTLINE, extra='filter="url(#shadow)"')
    return body + rounded(4, 4, w - 8, h - 8, "url(#stars-dark)", radius=RADIUS - 2)


def rim_mask(w, h, words=None, lang="en"):
    """A frame laid over a panel and its contents: only the rim and a faint gloss are drawn."""
    return (
        rounded(2, 2, w - 4, h - 4, "none", stroke="url(#gold-edge)", width=OUTLINE * 2)
        + rounded(4, 4, w - 8, h * 0.3, "url(#gloss)", radius=RADIUS - 2, extra='opacity="0.35"')
    )


def bar(fill="url(#night-panel)", rim=True):
    def draw(w, h, words, lang):
        body = f'<rect width="{w}" height="{h}" fill="{fill}"/><rect width="{w}" height="{h}" fill="url(#stars-gold)"/>'
        if rim:
            body += f'<rect y="{h - 2}" width="{w}" height="2" fill="{GOLD}"/><rect y="{h - 3}" width="{w}" height="1" fill="{GOLD_DARK}"/>'
        return body

    return draw


def gold_trophy(size, ink=None):
    """The score's symbol, in the gold of the profile's score icon."""
    return icons.trophy(size, "#f3cf7a")


# Where the top information bar's view writes, in the bar's own points from its top-left corner: the middle of
# each value with the symbol that names it, half the width of a five-digit number, the level's middle, and the
# progress bar's box beside it.
INFO_VALUES = ((204, icons.grape_leaf), (280, icons.crystal), (350, gold_trophy))
INFO_VALUE_Y = 40
INFO_NUMBER_HALF = 10.5
INFO_LEVEL = (177, 63)
INFO_PROGRESS = (188, 57, 120, 10)


def info_bar(w, h, words=None, lang="en"):
    """The top information bar: the night bar with a dark pocket behind each value, its symbol at the pocket's
    left end, a star badge where the level stands and a groove for the progress towards the next level."""
    body = bar()(w, h, words, lang)
    for cx, icon in INFO_VALUES:
        body += value_pocket(cx, INFO_VALUE_Y, icon)
    return body + progress_groove(*INFO_PROGRESS) + level_badge(*INFO_LEVEL)


# Where the store's top bar shows the grape leaves, the crystals and the score: the middle of each value in the
# bar's own points from its top-left corner. The view centres their 30-point boxes at 294 in a bar that stands
# from 270 to 320, and a box writes its line at its top.
STORE_VALUES = ((185, icons.grape_leaf), (255, icons.crystal), (330, gold_trophy))
STORE_VALUE_Y = 17


def store_bar(w, h, words=None, lang="en"):
    """The store's top bar: the night bar with a pocket behind each of the member's values, named by its symbol."""
    body = bar()(w, h, words, lang)
    for cx, icon in STORE_VALUES:
        body += value_pocket(cx, STORE_VALUE_Y, icon)
    return body


def value_pocket(cx, cy, icon, size=14, height=18, gap=3, pad=2.5):
    """A pocket for a number centred on (cx, cy), with room on its left for the symbol."""
    left = cx - INFO_NUMBER_HALF - gap - size - pad
    right = cx + INFO_NUMBER_HALF + pad * 2
    top = cy - height / 2
    return (
        rounded(left, top, right - left, height, "#0b1322", stroke=GOLD_DARK, width=0.8, extra='opacity="0.9"')
        + rounded(left + 1, top + 1, right - left - 2, height * 0.4, "#fff", radius=RADIUS - 2, extra='opacity="0.05"')
        + f'<g transform="translate({left + pad:.2f},{cy - size / 2:.2f})">{icon(size)}</g>'
    )


def progress_groove(x, y, w, h, lead=4):
    """The empty track under the progress bar, reaching under the level badge on its left."""
    return rounded(x - lead, y - 0.8, w + lead + 0.8, h + 1.6, "#0b1322", radius=h / 2 + 0.8, stroke=GOLD_DARK, width=0.8)


def level_badge(cx, cy, r=10.5):
    """A gold eight-pointed star around a dark disc that holds the level's number."""
    return (
        star8(cx, cy, r, fill="url(#tone-gold)", stroke=GOLD_DARK, width=0.6)
        + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.78:.2f}" fill="url(#tone-night)" stroke="{GOLD_LIGHT}" stroke-width="0.8"/>'
    )


def bottom_bar(w, h, words=None, lang="en"):
    return (
        f'<rect width="{w}" height="{h}" fill="url(#night-panel)" opacity="0.92"/>'
        f'<rect width="{w}" height="{h}" fill="url(#stars-gold)"/><rect width="{w}" height="2" fill="{GOLD}"/>'
    )


def side_panel(side):
    """The table's narrow side bars: dark, patterned, with a gold rim towards the table."""

    def draw(w, h, words, lang):
        edge = w - 1.5 if side == "left" else 1.5
        return (
            f'<rect width="{w}" height="{h}" fill="url(#night-panel)" opacity="0.85"/>'
            f'<rect width="{w}" height="{h}" fill="url(#stars-gold)"/>'
            f'<path d="M{edge},0V{h}" stroke="{GOLD}" stroke-width="1.5"/>'
        )

    return draw


def icon_button(icon, tone="teal"):
    def draw(w, h, words, lang):
        return circle_button(w, h, tone, icon)

    return draw


def square_icon_button(icon, tone="night"):
    def draw(w, h, words, lang):
        ink = TONES[tone][2]
        size = min(w, h) * 0.58
        return (
            rounded(1.5, 1.5, w - 3, h - 3, f"url(#tone-{tone})", stroke="url(#gold-edge)", extra='filter="url(#shadow)"')
            + f'<g transform="translate({(w - size) / 2:.2f},{(h - size) / 2 - 0.5:.2f})">{icon(size, ink)}</g>'
        )

    return draw


def state_button(icon, on):
    """A settings switch that names no words: its symbol, and a green tick or a red cross."""

    def draw(w, h, words, lang):
        tone = "teal" if on else "grey"
        body = button(w, h, "", lang, tone)
        size = h * 0.58
        body += f'<g transform="translate({w / 2 - size - 4:.2f},{(h - size) / 2 - 0.5:.2f})">{icon(size, "#fff", on)}</g>'
        mark = icons.tick(size * 0.9, "#7dff9a") if on else icons.cross(size * 0.8, "#ff8a80")
        return body + f'<g transform="translate({w / 2 + 6:.2f},{(h - size * 0.9) / 2 - 0.5:.2f})">{mark}</g>'

    return draw


def plain_icon(icon, colour=CREAM):
    def draw(w, h, words, lang):
        size = min(w, h)
        return f'<g transform="translate({(w - size) / 2:.2f},{(h - size) / 2:.2f})">{icon(size, colour)}</g>'

    return draw


def suit_picture(letter, ring=False):
    def draw(w, h, words, lang):
        size = min(w, h) * (0.72 if ring else 0.92)
        body = ""
        if ring:
            r = min(w, h) / 2 - 1
            body += f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="{CREAM}" stroke="{GOLD}" stroke-width="{OUTLINE}"/>'
        return body + f'<g transform="translate({(w - size) / 2:.2f},{(h - size) / 2:.2f})">{icons.suit(letter, size, outline="#fff" if not ring else None)}</g>'

    return draw


def suit_picker(letter):
    def draw(w, h, words, lang):
        size = min(w, h) * 0.62
        return (
            rounded(1.5, 1.5, w - 3, h - 3, "url(#cream-panel)", stroke="url(#gold-edge)", extra='filter="url(#shadow)"')
            + f'<g transform="translate({(w - size) / 2:.2f},{(h - size) / 2:.2f})">{icons.suit(letter, size)}</g>'
        )

    return draw


def name_plate(tone):
    def draw(w, h, words, lang):
        top, bottom, _ = TONES[tone]
        return (
            rounded(1, 1, w - 2, h - 2, f"url(#tone-{tone})", stroke="url(#gold-edge)", width=1.2, extra='filter="url(#shadow)"')
            + rounded(2.5, 2, w - 5, h * 0.45, "url(#gloss)", radius=RADIUS - 2)
        )

    return draw


def slot(fill):
    def draw(w, h, words, lang):
        return rounded(1.5, 1.5, w - 3, h - 3, fill, stroke=GOLD_DARK, width=1.2) + rounded(3, 2.5, w - 6, h * 0.4, "url(#gloss)", radius=3)

    return draw


def number_badge(number, tone="gold"):
    def draw(w, h, words, lang):
        r = min(w, h) / 2 - 1
        return (
            f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="url(#tone-{tone})" stroke="{CREAM}" stroke-width="1.2"/>'
            + label(str(number), w / 2, h / 2, r * 1.3, "en", TONES[tone][2])
        )

    return draw


def dot(colour):
    def draw(w, h, words, lang):
        r = min(w, h) / 2 - 0.8
        return f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="{colour}" stroke="#fff" stroke-width="1"/>'

    return draw


def transparent(w, h, words=None, lang="en"):
    """An invisible touch area: nearly clear, so that it still has pixels."""
    return f'<rect width="{w}" height="{h}" fill="#fff" opacity="0.004"/>'


def line(colour=GOLD, fade=True):
    def draw(w, h, words, lang):
        return (
            f'<linearGradient id="line-fade" x1="0" x2="1"><stop offset="0" stop-color="{colour}" stop-opacity="0"/>'
            f'<stop offset="0.5" stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/></linearGradient>'
            f'<rect y="{h / 2 - 0.75}" width="{w}" height="1.5" fill="url(#line-fade)"/>'
            + star8(w / 2, h / 2, min(h / 2, 4), fill=colour)
        )

    return draw


def gradient_ground(w, h, words=None, lang="en"):
    return (
        f'<radialGradient id="ground-g" cx="0.5" cy="0.35" r="0.8"><stop offset="0" stop-color="{TEAL}"/>'
        f'<stop offset="1" stop-color="{NIGHT}"/></radialGradient><rect width="{w}" height="{h}" fill="url(#ground-g)"/>'
        f'<rect width="{w}" height="{h}" fill="url(#stars-gold)"/>'
    )


def bubble(tail="left"):
    def draw(w, h, words, lang):
        bh = h - 8
        tx = w * 0.3 if tail == "left" else w * 0.7
        return (
            rounded(1.5, 1.5, w - 3, bh, "#fffaf0", stroke=GOLD_DARK, width=1.2, extra='filter="url(#shadow)"')
            + f'<path d="M{tx - 6},{bh}L{tx},{h - 1}L{tx + 6},{bh}" fill="#fffaf0" stroke="{GOLD_DARK}" stroke-width="1.2"/>'
            + f'<path d="M{tx - 5},{bh - 1}H{tx + 5}" stroke="#fffaf0" stroke-width="2"/>'
            + (caption(words, w / 2, bh / 2, w - 10, bh * 0.6, lang, INK, shadow=False) if words else "")
        )

    return draw


def pointer_bubble(w, h, words, lang):
    """A gold label pointing right, at the bidding ladder."""
    return (
        f'<path d="M{RADIUS},1.5H{w - 12}L{w - 1.5},{h / 2}L{w - 12},{h - 1.5}H{RADIUS}A{RADIUS},{RADIUS} 0 0 1 1.5,{h - 1.5 - RADIUS}'
        f'V{1.5 + RADIUS}A{RADIUS},{RADIUS} 0 0 1 {RADIUS},1.5Z" fill="url(#tone-gold)" stroke="{CREAM}" stroke-width="1.2" filter="url(#shadow)"/>'
        + caption(words or "", (w - 10) / 2, h / 2, w - 18, h * 0.8, lang)
    )


def star_badge(w, h, words=None, lang="en"):
    r = min(w, h) / 2 - 1
    return star8(w / 2, h / 2, r, fill="url(#tone-gold)", stroke=CREAM, width=1) + star8(w / 2, h / 2, r * 0.45, fill=CREAM)


def photo_placeholder(w, h, words=None, lang="en"):
    return (
        f'<rect width="{w}" height="{h}" fill="{NIGHT_2}"/><rect width="{w}" height="{h}" fill="url(#stars-gold)"/>'
        f'<g transform="translate({w * 0.15},{h * 0.18})">{icons.person(w * 0.7, "#8a9ab8")}</g>'
    )


def portrait_frame(w, h, words=None, lang="en"):
    return (
        rounded(1.5, 1.5, w - 3, h - 3, NIGHT_2, stroke="url(#gold-edge)", width=OUTLINE * 1.6, extra='filter="url(#shadow)"')
        + f'<g transform="translate({w * 0.15},{h * 0.14})">{icons.person(w * 0.7, "#8a9ab8")}</g>'
    )


def ring(w, h, words=None, lang="en"):
    r = min(w, h) / 2 - 2
    return f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="none" stroke="url(#gold-edge)" stroke-width="{OUTLINE * 2}"/>'


def row_background(w, h, words=None, lang="en"):
    return rounded(1, 1, w - 2, h - 2, "url(#night-panel)", stroke=GOLD, width=0.8) + rounded(2, 2, w - 4, h - 4, "url(#stars-gold)", radius=4)


def text_field(w, h, words=None, lang="en"):
    return rounded(1, 1, w - 2, h - 2, "#0b1322", stroke=GOLD, width=1.2) + rounded(2, 2, w - 4, h * 0.35, "#fff", radius=3, extra='opacity="0.05"')


def progress(w, h, words=None, lang="en"):
    return rounded(0.5, 0.5, w - 1, h - 1, "url(#tone-green)", radius=h / 2, stroke="#b6ffc6", width=0.8)


def count_badge(w, h, words=None, lang="en"):
    r = min(w, h) / 2 - 1
    return f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="{CREAM}" stroke="{GOLD_DARK}" stroke-width="1.2"/>'


def notification_badge(w, h, words=None, lang="en"):
    r = min(w, h) / 2 - 1
    return f'<circle cx="{w / 2}" cy="{h / 2}" r="{r}" fill="#d3262b" stroke="#fff" stroke-width="1.2"/>'


def teal_tile(w, h, words=None, lang="en"):
    return rounded(1.5, 1.5, w - 3, h - 3, "url(#teal-panel)", stroke="url(#gold-edge)", width=1.2) + rounded(3, 3, w - 6, h - 6, "url(#stars-gold)", radius=4)


def score_badge(w, h, words=None, lang="en"):
    """The score board: the target in the middle, blue on the left and red on the right, since the table
    shows the picture mirrored (red on the left, beside the red total)."""
    end = w * 0.32
    return (
        f'<clipPath id="score-pill"><rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="{RADIUS}"/></clipPath>'
        f'<g clip-path="url(#score-pill)" filter="url(#shadow)"><rect width="{w}" height="{h}" fill="url(#tone-night)"/>'
        f'<rect width="{end}" height="{h}" fill="url(#tone-blue)"/><rect x="{w - end}" width="{end}" height="{h}" fill="url(#tone-red)"/>'
        f'<rect x="{end}" width="{w - 2 * end}" height="{h}" fill="url(#stars-gold)"/></g>'
        + rounded(1.5, 1.5, w - 3, h - 3, "none", stroke="url(#gold-edge)", width=OUTLINE)
        + rounded(3, 2.5, w - 6, h * 0.42, "url(#gloss)", radius=RADIUS - 2)
        + star8(end, h / 2, 4, fill=GOLD) + star8(w - end, h / 2, 4, fill=GOLD)
    )


def marker(w, h, words=None, lang="en"):
    """The bidding ladder's draggable marker: gold, with a notch towards the bids and grip arrows."""
    return (
        f'<path d="M{RADIUS + 8},1.5H{w - 1.5 - RADIUS}A{RADIUS},{RADIUS} 0 0 1 {w - 1.5},{1.5 + RADIUS}V{h - 1.5 - RADIUS}'
        f'A{RADIUS},{RADIUS} 0 0 1 {w - 1.5 - RADIUS},{h - 1.5}H{RADIUS + 8}L1.5,{h / 2}Z" fill="url(#tone-gold)" '
        f'stroke="{CREAM}" stroke-width="1.2" filter="url(#shadow)"/>'
        + rounded(10, 3, w - 14, h * 0.4, "url(#gloss)", radius=RADIUS - 2)
        + f'<path d="M{w - 11},{h * 0.36}L{w - 7},{h * 0.24}L{w - 3},{h * 0.36}M{w - 11},{h * 0.64}L{w - 7},{h * 0.76}L{w - 3},{h * 0.64}" '
        f'fill="none" stroke="{INK}" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"/>'
    )
