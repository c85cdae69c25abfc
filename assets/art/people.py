"""The seated players (120 x 140 points): a man and a woman, and the five Orvek robots, each seen from the front
(the far seats) and from behind (the near seats). Every figure turns a little to the viewer's left, towards the
table's centre; the seats on the other side show it mirrored."""

from kit import CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, NIGHT, TEAL, TEAL_DARK, star8

SKIN = "#d9a27a"
SKIN_SHADE = "#b9805b"
HAIR = "#2a1a12"
W, H = 120, 140


def chair_back(front):
    """The wooden chair: behind a player seen from the front, in front of one seen from behind."""
    if front:
        return (
            '<path d="M22,140V62C22,44 38,34 60,34C82,34 98,44 98,62V140Z" fill="#5b3520" stroke="#2e1a0f" stroke-width="1.5"/>'
            '<path d="M30,140V64C30,50 43,42 60,42C77,42 90,50 90,64V140Z" fill="#7a4a2b"/>'
            f'{star8(60, 56, 7, fill="none", stroke=GOLD, width=1)}'
        )
    return (
        '<path d="M30,140V122C30,115 42,112 60,112C78,112 90,115 90,122V140Z" fill="#6a3f24" stroke="#2e1a0f" stroke-width="1.5"/>'
        '<path d="M36,140V124C36,119 46,117 60,117C74,117 84,119 84,124V140Z" fill="#8a5632"/>'
        f'{star8(60, 129, 6, fill="none", stroke=GOLD, width=1.1)}{star8(60, 129, 2.4, fill=GOLD)}'
    )


def man_front(w, h, *_):
    return (
        chair_back(True)
        + '<path d="M14,140C14,106 26,92 44,88L60,96L76,88C94,92 106,106 106,140Z" fill="#f1e6d0" stroke="#3a2a20" stroke-width="1.2"/>'
        f'<path d="M18,140C18,110 28,96 42,91L50,140ZM102,140C102,110 92,96 78,91L70,140Z" fill="{TEAL}" stroke="{TEAL_DARK}" stroke-width="1"/>'
        f'<path d="M42,91L50,140M78,91L70,140" stroke="{GOLD}" stroke-width="1.3"/>'
        f'<circle cx="60" cy="112" r="1.6" fill="{GOLD}"/><circle cx="60" cy="124" r="1.6" fill="{GOLD}"/>'
        f'<path d="M51,78H67V92L60,97L51,92Z" fill="{SKIN_SHADE}"/>'
        f'<path d="M46,90L60,97L74,90L70,86L60,92L50,86Z" fill="#fff7ea" stroke="#3a2a20" stroke-width="0.8"/>'
        f'<ellipse cx="57" cy="56" rx="17" ry="21" fill="{SKIN}" stroke="#6b4430" stroke-width="1"/>'
        f'<ellipse cx="40.5" cy="58" rx="3" ry="5" fill="{SKIN_SHADE}"/>'
        f'<path d="M39,52C38,36 47,30 58,30C70,30 76,37 75,50C72,42 66,40 58,41C50,41 44,44 41,54Z" fill="{HAIR}"/>'
        f'<path d="M41,60C41,72 48,80 57,80C66,80 73,72 73,60C71,68 66,71 57,71C48,71 43,68 41,60Z" fill="{HAIR}"/>'
        f'<path d="M50,67C54,65 60,65 64,67C62,69 52,69 50,67Z" fill="{HAIR}"/>'
        f'<path d="M52.5,70.5C55,72 59,72 61.5,70.5" stroke="#7a2e22" stroke-width="1.4" fill="none"/>'
        f'<path d="M45,49.5C47.5,48 51,48 53,49.5M61,49.5C63,48 66.5,48 69,49.5" stroke="{HAIR}" stroke-width="1.8" fill="none"/>'
        f'<ellipse cx="49" cy="55" rx="2" ry="2.4" fill="{INK}"/><ellipse cx="64" cy="55" rx="2" ry="2.4" fill="{INK}"/>'
        f'<circle cx="49.6" cy="54.3" r="0.6" fill="#fff"/><circle cx="64.6" cy="54.3" r="0.6" fill="#fff"/>'
        f'<path d="M56,56L54,63.5H58.5" stroke="{SKIN_SHADE}" stroke-width="1.4" fill="none" stroke-linejoin="round"/>'
        + hands_front("#f1e6d0")
    )


def held_cards(cx, cy, hand, rim="#6b4430"):
    """A small fan of cards, backs to the viewer, held in two hands."""
    cards = "".join(
        f'<g transform="translate({cx},{cy}) rotate({a})"><rect x="-5.5" y="-17" width="11" height="16" rx="1.6" '
        f'fill="#173b5a" stroke="{GOLD}" stroke-width="0.8"/>{star8(0, -9, 2.8, fill=GOLD, opacity=0.8)}</g>'
        for a in (-24, -8, 8, 24)
    )
    hands = (
        f'<ellipse cx="{cx - 7}" cy="{cy - 1}" rx="5" ry="4" fill="{hand}" stroke="{rim}" stroke-width="0.8"/>'
        f'<ellipse cx="{cx + 7}" cy="{cy - 1}" rx="5" ry="4" fill="{hand}" stroke="{rim}" stroke-width="0.8"/>'
    )
    return cards + hands


def hands_front(sleeve, hand=SKIN):
    return (
        f'<path d="M14,140C14,128 17,118 22,112L52,128L44,140Z" fill="{sleeve}" stroke="#3a2a20" stroke-width="1"/>'
        f'<path d="M106,140C106,128 103,118 98,112L68,128L76,140Z" fill="{sleeve}" stroke="#3a2a20" stroke-width="1"/>'
        + held_cards(60, 132, hand)
    )


def man_back(w, h, *_):
    return (
        '<path d="M8,140C8,100 24,84 46,80L60,84L76,80C98,84 114,100 114,140Z" fill="#f1e6d0" stroke="#3a2a20" stroke-width="1.2"/>'
        f'<path d="M14,140C14,104 28,90 46,86C54,88 66,88 76,86C94,90 108,104 108,140Z" fill="{TEAL}" stroke="{TEAL_DARK}" stroke-width="1"/>'
        f'<path d="M34,100C46,96 74,96 88,100" stroke="{GOLD}" stroke-width="1.2" fill="none"/>'
        f'<path d="M49,66H69V84C63,87 55,87 49,84Z" fill="{SKIN_SHADE}"/>'
        f'<path d="M47,82C54,86 64,86 71,82L72,88C64,91 54,91 46,88Z" fill="#fff7ea" stroke="#3a2a20" stroke-width="0.8"/>'
        f'<ellipse cx="57" cy="48" rx="19" ry="22" fill="{HAIR}" stroke="#120a06" stroke-width="1"/>'
        f'<path d="M40,58C44,66 50,70 57,70C64,70 70,66 74,58C72,66 66,72 57,72C48,72 42,66 40,58Z" fill="#3d2619"/>'
        f'<ellipse cx="38" cy="52" rx="3.2" ry="6" fill="{SKIN}"/><ellipse cx="76" cy="52" rx="3" ry="5.5" fill="{SKIN_SHADE}"/>'
        f'<path d="M46,34C52,30 62,30 68,34" stroke="#4a3022" stroke-width="1.5" fill="none"/>'
        + chair_back(False)
    )


def woman_front(w, h, *_):
    dress, dark = "#8e2339", "#5a1224"
    return (
        chair_back(True)
        + f'<path d="M36,50C30,72 28,100 30,118H86C88,100 86,72 80,50Z" fill="{HAIR}"/>'
        f'<path d="M16,140C16,108 28,94 46,90L58,97L70,90C88,94 102,108 102,140Z" fill="{dress}" stroke="{dark}" stroke-width="1.2"/>'
        f'<path d="M46,90C48,100 54,106 58,106C62,106 68,100 70,90" fill="none" stroke="{GOLD}" stroke-width="1.6"/>'
        f'<path d="M58,106V140" stroke="{GOLD}" stroke-width="1" stroke-dasharray="2 2"/>'
        f'{star8(58, 116, 4, fill=GOLD)}'
        f'<path d="M51,78H65V93C61,98 55,98 51,93Z" fill="{SKIN_SHADE}"/>'
        f'<ellipse cx="57" cy="58" rx="15.5" ry="19.5" fill="{SKIN}" stroke="#6b4430" stroke-width="1"/>'
        f'<path d="M40,62C37,42 45,32 58,32C71,32 78,42 75,62C73,50 68,44 62,42C57,47 48,49 42,52Z" fill="{HAIR}"/>'
        f'<path d="M41.5,50C48,44 66,40 74.5,48" stroke="{GOLD}" stroke-width="2" fill="none"/>'
        f'<circle cx="42" cy="66" r="1.8" fill="{GOLD_LIGHT}"/><path d="M42,67.5V72" stroke="{GOLD}" stroke-width="1"/>'
        f'<circle cx="42" cy="73" r="1.5" fill="{GOLD}"/>'
        f'<path d="M46,53.5C48.5,52 51.5,52 53.5,53.5M61,53.5C63,52 66,52 68.5,53.5" stroke="{HAIR}" stroke-width="1.3" fill="none"/>'
        f'<ellipse cx="49.5" cy="58" rx="2.1" ry="2.6" fill="{INK}"/><ellipse cx="63.5" cy="58" rx="2.1" ry="2.6" fill="{INK}"/>'
        f'<path d="M46.8,56.2L45.5,55M66.2,56.2L67.5,55" stroke="{INK}" stroke-width="0.9"/>'
        f'<circle cx="50.1" cy="57.2" r="0.6" fill="#fff"/><circle cx="64.1" cy="57.2" r="0.6" fill="#fff"/>'
        f'<path d="M56.5,59.5L55,65H58.5" stroke="{SKIN_SHADE}" stroke-width="1.2" fill="none" stroke-linejoin="round"/>'
        f'<path d="M52.5,70C55.5,72.5 59.5,72.5 62,70C59,71 56,71 52.5,70Z" fill="#b0303e" stroke="#b0303e" stroke-width="1.2"/>'
        f'<ellipse cx="47" cy="66" rx="3" ry="1.8" fill="#e88" opacity="0.35"/><ellipse cx="67" cy="66" rx="3" ry="1.8" fill="#e88" opacity="0.35"/>'
        + hands_front(dress)
    )


def woman_back(w, h, *_):
    dress, dark = "#8e2339", "#5a1224"
    return (
        f'<path d="M10,140C10,102 26,88 46,84L60,88L74,84C96,88 112,102 112,140Z" fill="{dress}" stroke="{dark}" stroke-width="1.2"/>'
        f'<path d="M30,100C44,94 76,94 92,100" stroke="{GOLD}" stroke-width="1.4" fill="none"/>'
        f'<path d="M50,66H66V86C62,89 54,89 50,86Z" fill="{SKIN_SHADE}"/>'
        f'<path d="M36,44C34,70 36,96 42,116C52,120 66,120 76,116C82,96 82,70 80,44Z" fill="{HAIR}" stroke="#120a06" stroke-width="1"/>'
        f'<path d="M48,60C50,80 52,100 56,116M66,60C65,80 64,100 62,116" stroke="#3d2619" stroke-width="1.2" fill="none"/>'
        f'<ellipse cx="58" cy="46" rx="19" ry="21" fill="{HAIR}" stroke="#120a06" stroke-width="1"/>'
        f'<path d="M40,42C48,34 68,34 76,42" stroke="{GOLD}" stroke-width="2.2" fill="none"/>'
        f'<circle cx="38.5" cy="58" r="1.8" fill="{GOLD_LIGHT}"/><circle cx="38.5" cy="63" r="1.5" fill="{GOLD}"/>'
        + chair_back(False)
    )


# The five Orvek robots: basic, then four genius levels, each grander than the last.
ROBOTS = {
    404: dict(body="#8d96a3", dark="#505965", trim="#c7ccd3", eye="#ff5a4a", crest="antenna"),
    505: dict(body="#e9eef2", dark="#8aa0ad", trim="#2fa392", eye="#38d6ff", crest="dome"),
    606: dict(body="#c58a3c", dark="#7a4f1c", trim="#f3cf7a", eye="#ffdb6b", crest="fez"),
    707: dict(body="#24406e", dark="#101f3c", trim="#6fe6ff", eye="#6fe6ff", crest="fins"),
    808: dict(body="#7a1f2e", dark="#3e0c16", trim=GOLD_LIGHT, eye="#fff3b0", crest="crown"),
}


def robot_crest(kind, p, cx, top):
    body, dark, trim = p["body"], p["dark"], p["trim"]
    if kind == "antenna":
        return (f'<path d="M{cx},{top}V{top - 14}" stroke="{dark}" stroke-width="2.4"/>'
                f'<circle cx="{cx}" cy="{top - 16}" r="4" fill="{p["eye"]}" stroke="{dark}" stroke-width="1.2"/>')
    if kind == "dome":
        return (f'<path d="M{cx - 14},{top + 2}C{cx - 14},{top - 14} {cx + 14},{top - 14} {cx + 14},{top + 2}Z" '
                f'fill="#bff3ff" opacity="0.7" stroke="{trim}" stroke-width="1.5"/>'
                f'<circle cx="{cx}" cy="{top - 6}" r="3" fill="{trim}"/>')
    if kind == "fez":
        return (f'<path d="M{cx - 13},{top + 2}L{cx - 10},{top - 14}H{cx + 10}L{cx + 13},{top + 2}Z" fill="#a3262c" stroke="{dark}" stroke-width="1.2"/>'
                f'<path d="M{cx + 9},{top - 13}C{cx + 16},{top - 8} {cx + 17},{top} {cx + 16},{top + 6}" stroke="{trim}" stroke-width="1.6" fill="none"/>'
                f'<circle cx="{cx + 16}" cy="{top + 7}" r="2" fill="{trim}"/>')
    if kind == "fins":
        return "".join(
            f'<path d="M{cx + dx},{top + 2}L{cx + dx * 1.6},{top - 16 + abs(dx) * 0.4}L{cx + dx * 0.4},{top + 2}Z" fill="{dark}" stroke="{trim}" stroke-width="1"/>'
            for dx in (-10, 0.1, 10))
    return (f'<path d="M{cx - 18},{top + 2}L{cx - 20},{top - 14}L{cx - 9},{top - 5}L{cx},{top - 20}L{cx + 9},{top - 5}'
            f'L{cx + 20},{top - 14}L{cx + 18},{top + 2}Z" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1.2"/>'
            f'<circle cx="{cx}" cy="{top - 8}" r="3" fill="#d3262b"/><circle cx="{cx - 12}" cy="{top - 4}" r="2" fill="#38d6ff"/>'
            f'<circle cx="{cx + 12}" cy="{top - 4}" r="2" fill="#38d6ff"/>'
            f'<ellipse cx="{cx}" cy="{top - 6}" rx="34" ry="26" fill="url(#glow-gold)" opacity="0.5"/>')


def robot_head(level, p, front):
    """Heads differ by level: a box, a rounded pod, a brass drum, a visor wedge and a crowned oval."""
    body, dark, trim, eye = p["body"], p["dark"], p["trim"], p["eye"]
    cx = 58
    shapes = {
        404: f'<rect x="{cx - 20}" y="30" width="40" height="36" rx="4" fill="{body}" stroke="{dark}" stroke-width="1.6"/>',
        505: f'<rect x="{cx - 21}" y="30" width="42" height="38" rx="16" fill="{body}" stroke="{dark}" stroke-width="1.6"/>',
        606: f'<path d="M{cx - 20},32H{cx + 20}L{cx + 18},68H{cx - 18}Z" fill="{body}" stroke="{dark}" stroke-width="1.6"/>'
             + "".join(f'<circle cx="{cx + dx}" cy="{y}" r="1.2" fill="{trim}"/>' for dx in (-16, 16) for y in (36, 64)),
        707: f'<path d="M{cx - 22},34C{cx - 22},28 {cx + 22},28 {cx + 22},34L{cx + 16},68H{cx - 16}Z" fill="{body}" stroke="{trim}" stroke-width="1.4"/>',
        808: f'<ellipse cx="{cx}" cy="50" rx="22" ry="20" fill="{body}" stroke="{GOLD}" stroke-width="2"/>'
             f'<path d="M{cx - 20},46H{cx + 20}" stroke="{GOLD}" stroke-width="1.2"/>',
    }
    head = shapes[level] + robot_crest(p["crest"], p, cx, 31)
    if not front:
        return head + (f'<rect x="{cx - 9}" y="40" width="18" height="14" rx="2" fill="{dark}"/>'
                       + "".join(f'<path d="M{cx - 6},{y}H{cx + 6}" stroke="{trim}" stroke-width="1"/>' for y in (44, 47, 50)))
    faces = {
        404: f'<circle cx="{cx}" cy="46" r="8" fill="{dark}"/><circle cx="{cx - 2}" cy="46" r="5" fill="{eye}"/>'
             f'<rect x="{cx - 11}" y="57" width="22" height="4" rx="1" fill="{dark}"/>'
             + "".join(f'<path d="M{cx - 11 + i * 4.4},57V61" stroke="{body}" stroke-width="1"/>' for i in range(1, 5)),
        505: f'<rect x="{cx - 16}" y="38" width="32" height="14" rx="7" fill="#10263a"/>'
             f'<ellipse cx="{cx - 8}" cy="45" rx="4" ry="3" fill="{eye}"/><ellipse cx="{cx + 6}" cy="45" rx="4" ry="3" fill="{eye}"/>'
             f'<path d="M{cx - 6},59C{cx - 2},62 {cx + 2},62 {cx + 6},59" stroke="{trim}" stroke-width="2" fill="none"/>',
        606: f'<circle cx="{cx - 9}" cy="45" r="6" fill="{dark}" stroke="{trim}" stroke-width="1.5"/><circle cx="{cx - 9}" cy="45" r="3" fill="{eye}"/>'
             f'<circle cx="{cx + 9}" cy="45" r="6" fill="{dark}" stroke="{trim}" stroke-width="1.5"/><circle cx="{cx + 9}" cy="45" r="3" fill="{eye}"/>'
             f'<path d="M{cx - 10},59H{cx + 10}" stroke="{dark}" stroke-width="3"/>'
             f'<path d="M{cx - 12},55C{cx - 6},53 {cx + 6},53 {cx + 12},55" stroke="{trim}" stroke-width="1.6" fill="none"/>',
        707: f'<path d="M{cx - 18},40L{cx + 18},40L{cx + 14},50H{cx - 14}Z" fill="#06101f"/>'
             f'<path d="M{cx - 14},45H{cx - 2}M{cx + 2},45H{cx + 14}" stroke="{eye}" stroke-width="3" stroke-linecap="round"/>'
             f'<path d="M{cx - 6},60H{cx + 6}" stroke="{trim}" stroke-width="1.5"/>',
        808: f'<circle cx="{cx - 8}" cy="53" r="4.5" fill="{eye}"/><circle cx="{cx + 8}" cy="53" r="4.5" fill="{eye}"/>'
             f'<circle cx="{cx - 8}" cy="53" r="7" fill="url(#glow-gold)"/><circle cx="{cx + 8}" cy="53" r="7" fill="url(#glow-gold)"/>'
             f'{star8(cx, 38, 4, fill=GOLD)}<path d="M{cx - 6},63C{cx - 2},65 {cx + 2},65 {cx + 6},63" stroke="{GOLD}" stroke-width="1.6" fill="none"/>',
    }
    return head + faces[level]


def robot_body(level, p, front):
    body, dark, trim = p["body"], p["dark"], p["trim"]
    shoulders = {404: 28, 505: 32, 606: 34, 707: 36, 808: 40}[level]
    cx = 58
    torso = (
        f'<path d="M{cx - 8},64H{cx + 8}V80H{cx - 8}Z" fill="{dark}"/>'
        f'<path d="M{cx - shoulders},140V96C{cx - shoulders},86 {cx - shoulders + 8},78 {cx - 18},78H{cx + 18}'
        f'C{cx + shoulders - 8},78 {cx + shoulders},86 {cx + shoulders},96V140Z" fill="{body}" stroke="{dark}" stroke-width="1.6"/>'
        f'<circle cx="{cx - shoulders + 4}" cy="92" r="9" fill="{dark}" stroke="{trim}" stroke-width="1.2"/>'
        f'<circle cx="{cx + shoulders - 4}" cy="92" r="9" fill="{dark}" stroke="{trim}" stroke-width="1.2"/>'
    )
    if front:
        panels = {
            404: f'<rect x="{cx - 12}" y="94" width="24" height="18" rx="2" fill="{dark}"/>'
                 f'<circle cx="{cx - 5}" cy="103" r="2.5" fill="#6fdc6f"/><circle cx="{cx + 5}" cy="103" r="2.5" fill="#ffb347"/>',
            505: f'<circle cx="{cx}" cy="104" r="10" fill="#10263a" stroke="{trim}" stroke-width="2"/><circle cx="{cx}" cy="104" r="4" fill="{p["eye"]}"/>',
            606: f'<circle cx="{cx}" cy="106" r="11" fill="{dark}" stroke="{trim}" stroke-width="1.6"/>'
                 + "".join(f'<path d="M{cx},106L{cx + 9},{106}" stroke="{trim}" stroke-width="1.4" transform="rotate({a} {cx} 106)"/>' for a in range(0, 360, 60)),
            707: f'<path d="M{cx - 14},92L{cx},120L{cx + 14},92" stroke="{trim}" stroke-width="2.2" fill="none"/>'
                 f'<circle cx="{cx}" cy="100" r="4" fill="{trim}"/>',
            808: f'{star8(cx, 106, 13, fill=GOLD, stroke=GOLD_DARK, width=1)}{star8(cx, 106, 6, fill="#d3262b")}'
                 f'<path d="M{cx - 30},84C{cx - 10},92 {cx + 10},92 {cx + 30},84" stroke="{GOLD}" stroke-width="2" fill="none"/>',
        }
        torso += panels[level]
    else:
        torso += (f'<rect x="{cx - 14}" y="90" width="28" height="30" rx="3" fill="{dark}" stroke="{trim}" stroke-width="1"/>'
                  + "".join(f'<path d="M{cx - 10},{y}H{cx + 10}" stroke="{trim}" stroke-width="1.2"/>' for y in (96, 102, 108, 114)))
    return torso


def robot(level, front):
    p = ROBOTS[level]

    def draw(w, h, *_):
        parts = [robot_body(level, p, front), robot_head(level, p, front)]
        if front:
            arms = (f'<path d="M{58 - 30},120L52,131M{58 + 30},120L64,131" stroke="{p["dark"]}" stroke-width="6" stroke-linecap="round"/>')
            return chair_back(True) + "".join(parts) + arms + held_cards(58, 134, p["trim"], p["dark"])
        return "".join(parts) + chair_back(False)

    return draw


def avatar(w, h, *_):
    """The computer player's small portrait: the basic robot's head on a teal disc."""
    p = ROBOTS[404]
    return (
        f'<circle cx="{w / 2}" cy="{h / 2}" r="{min(w, h) / 2 - 1}" fill="{TEAL}" stroke="{GOLD}" stroke-width="1.5"/>'
        f'<g transform="translate({w / 2:.2f},{h * 0.6:.2f}) scale({w / 66:.4f}) translate(-58,-46)">'
        f'{robot_head(404, p, True)}</g>'
    )
