"""The twenty locations: each a scene of 480 x 320 points with its own skyline or interior and palette, a table
dressed to match, and thumbnails. The lower middle of every scene, where the table and cards lie, is kept dark
and quiet."""

import math
import random

from kit import GOLD, GOLD_DARK, GOLD_LIGHT, INK, RADIUS, star8

# (name of the invitation thumbnail, sky top, sky bottom, cloth, cloth rim, wood)
LOCATIONS = [
    ("alley", "#1d2440", "#b86a3c", "#1f6e66", "#d9a441", "#5b3520"),
    ("rooftop", "#0b1430", "#3b3f75", "#223d6e", "#e0b45a", "#4b2e1f"),
    ("rouche", "#3b2a5e", "#f08a4b", "#1b5f86", "#f3cf7a", "#6a4127"),
    ("metro", "#0f2f33", "#1f5a57", "#2d6b4f", "#c9d94f", "#3b3b3b"),
    ("doha", "#24164a", "#c0568e", "#54307a", "#f0c36a", "#3e2a4a"),
    ("sheesha", "#2a0b10", "#6e1b22", "#7d1d22", "#f0c36a", "#4a1e12"),
    ("tahrir", "#2b2036", "#d28b47", "#8a5a2b", "#f3cf7a", "#5a3b22"),
    ("stadium", "#050c1c", "#123a5c", "#1c7a3a", "#ffffff", "#2a2a2a"),
    ("pyramids", "#4a2a4e", "#f2a64b", "#a4642a", "#f6d98b", "#6b4526"),
    ("friends", "#2a1c16", "#5a3a28", "#8a3a2e", "#f0d9a8", "#6b4526"),
    ("beach", "#2a6fa8", "#f7c58a", "#1f8fa0", "#ffffff", "#9a6a3a"),
    ("khalifa", "#050b1f", "#1e3566", "#2a3a5e", "#c9d0dc", "#2b2b33"),
    ("f1", "#0b0620", "#3a1a5e", "#2a2a38", "#e03a3a", "#1f1f28"),
    ("petra", "#3a2030", "#d98a6a", "#9a3f36", "#f3cf7a", "#5a2e22"),
    ("palm", "#1a4a7a", "#f2b27a", "#16857a", "#f6d98b", "#7a5030"),
    ("burj", "#2a3a6e", "#f6a77a", "#2b5f9e", "#f0f0f0", "#6a5040"),
    ("yacht", "#040a1e", "#13305a", "#1b3d6e", "#ffffff", "#a0714a"),
    ("mafia", "#0d0d0b", "#2a231b", "#1f4a2a", "#b08a3a", "#3a2416"),
    ("updown", "#120624", "#3a0f4e", "#3a1a5e", "#4ff0ff", "#222233"),
    ("castle", "#0a1226", "#3a4a6e", "#5a2a2a", "#d9a441", "#4a3526"),
]
W, H = 480, 320


def sky(top, bottom, pid):
    return (
        f'<linearGradient id="sky-{pid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient><rect width="{W}" height="{H}" fill="url(#sky-{pid})"/>'
    )


def stars(seed, count=70, top=170):
    rng = random.Random(seed)
    return "".join(
        f'<circle cx="{rng.uniform(0, W):.1f}" cy="{rng.uniform(0, top):.1f}" r="{rng.uniform(0.3, 1.1):.2f}" '
        f'fill="#fff" opacity="{rng.uniform(0.3, 0.9):.2f}"/>'
        for _ in range(count)
    )


def moon(x, y, r, colour="#fdf3d0"):
    return (
        f'<circle cx="{x}" cy="{y}" r="{r * 2.6}" fill="{colour}" opacity="0.08"/>'
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"/>'
    )


def sun(x, y, r, colour="#ffd27a"):
    return (
        f'<circle cx="{x}" cy="{y}" r="{r * 2.4}" fill="{colour}" opacity="0.18"/>'
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"/>'
    )


def windows(rng, x, y, w, h, lit="#ffd88a", step=7, chance=0.45):
    cells = []
    for wy in range(int(y + 4), int(y + h - 4), step):
        for wx in range(int(x + 3), int(x + w - 4), step - 2):
            if rng.random() < chance:
                cells.append(f'<rect x="{wx}" y="{wy}" width="2.4" height="3.2" fill="{lit}" opacity="{rng.uniform(0.5, 1):.2f}"/>')
    return "".join(cells)


def skyline(seed, base, colour, lit, count=16, low=40, high=120, widths=(18, 46)):
    rng = random.Random(seed)
    x, parts = -10, []
    while x < W + 10:
        w = rng.uniform(*widths)
        h = rng.uniform(low, high)
        parts.append(f'<rect x="{x:.1f}" y="{base - h:.1f}" width="{w:.1f}" height="{h + 2:.1f}" fill="{colour}"/>')
        parts.append(windows(rng, x, base - h, w, h, lit))
        x += w + rng.uniform(-4, 3)
    return "".join(parts)


def dome(cx, base, r, colour):
    return (
        f'<path d="M{cx - r},{base}A{r},{r * 1.1} 0 0 1 {cx + r},{base}Z" fill="{colour}"/>'
        f'<path d="M{cx},{base - r * 1.1}V{base - r * 1.1 - 8}" stroke="{colour}" stroke-width="1.5"/>'
        f'<path d="M{cx - 3},{base - r * 1.1 - 8}A3,3 0 1 0 {cx + 3},{base - r * 1.1 - 8}" fill="none" stroke="{colour}" stroke-width="1.2"/>'
    )


def minaret(x, base, h, colour):
    return (
        f'<rect x="{x - 4}" y="{base - h}" width="8" height="{h}" fill="{colour}"/>'
        f'<rect x="{x - 6}" y="{base - h * 0.7}" width="12" height="3" fill="{colour}"/>'
        f'<path d="M{x - 4},{base - h}L{x},{base - h - 14}L{x + 4},{base - h}Z" fill="{colour}"/>'
    )


def lanterns(seed, y, count, colour="#ffc45a"):
    rng = random.Random(seed)
    out = [f'<path d="M0,{y - 10}Q{W / 2},{y + 18} {W},{y - 10}" stroke="#1a1010" stroke-width="0.8" fill="none"/>']
    for i in range(count):
        t = (i + 0.5) / count
        x = t * W
        yy = y - 10 + 4 * 28 * t * (1 - t) * 0.5 * 2
        out.append(
            f'<circle cx="{x:.1f}" cy="{yy + 3:.1f}" r="6" fill="{colour}" opacity="0.18"/>'
            f'<circle cx="{x:.1f}" cy="{yy + 3:.1f}" r="2" fill="{colour}" opacity="{rng.uniform(0.8, 1):.2f}"/>'
        )
    return "".join(out)


def sea(y, top, bottom, pid, glints=None):
    out = (
        f'<linearGradient id="sea-{pid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient><rect y="{y}" width="{W}" height="{H - y}" fill="url(#sea-{pid})"/>'
    )
    if glints:
        rng = random.Random(pid)
        out += "".join(
            f'<rect x="{glints[0] + rng.uniform(-40, 40):.1f}" y="{y + 4 + i * 6}" width="{rng.uniform(10, 40):.1f}" height="1.2" fill="{glints[1]}" opacity="0.5"/>'
            for i in range(12)
        )
    return out


def ground(y, colour):
    return f'<rect y="{y}" width="{W}" height="{H - y}" fill="{colour}"/>'


# One function per location; each draws the whole 480 x 320 scene.


def alley(p):
    rng = random.Random(1)
    out = sky(p[1], p[2], 0) + moon(240, 60, 12)
    out += '<path d="M0,0H150L170,320H0Z" fill="#7a4d2e"/><path d="M480,0H330L310,320H480Z" fill="#6b4226"/>'
    for i in range(9):
        y = 20 + i * 32
        out += f'<path d="M0,{y}H{150 + y * 0.0625:.1f}" stroke="#5a3620" stroke-width="1"/>'
        out += f'<path d="M480,{y}H{330 - y * 0.0625:.1f}" stroke="#4e2e1a" stroke-width="1"/>'
    out += '<path d="M40,320V170A45,45 0 0 1 130,170V320Z" fill="#2a1a12"/><path d="M52,320V176A33,33 0 0 1 118,176V320Z" fill="#1f6e66"/>'
    out += '<path d="M350,320V150A40,40 0 0 1 430,150V320Z" fill="#2a1a12"/><rect x="360" y="150" width="60" height="170" fill="#24323f"/>'
    out += f'<path d="M200,120H280V320H200Z" fill="#3a2418"/><path d="M210,200A30,30 0 0 1 270,200V320H210Z" fill="#ffcf7a" opacity="0.8"/>'
    out += '<rect x="20" y="60" width="50" height="40" fill="#1f4a4a" stroke="#2a1a12" stroke-width="3"/><rect x="410" y="50" width="44" height="44" fill="#ffcf7a" opacity="0.75" stroke="#2a1a12" stroke-width="3"/>'
    out += '<path d="M70,60Q100,40 140,55" stroke="#2e6b2e" stroke-width="6" fill="none"/>'
    out += "".join(f'<circle cx="{70 + i * 9}" cy="{58 - math.sin(i / 2) * 6:.1f}" r="4" fill="#3f8a3a"/>' for i in range(8))
    out += lanterns(2, 40, 9)
    out += f'<path d="M150,320L185,230H295L330,320Z" fill="#4a3325"/>'
    return out + "".join(f'<path d="M{175 + i * 4},{320 - i * 12}H{305 - i * 4}" stroke="#3a2618" stroke-width="1"/>' for i in range(8))


def rooftop(p):
    out = sky(p[1], p[2], 1) + stars(11) + moon(400, 55, 14)
    out += skyline(12, 230, "#141a36", "#ffd88a", low=30, high=90)
    out += dome(120, 160, 34, "#10152c") + minaret(60, 170, 100, "#10152c") + minaret(180, 165, 80, "#10152c")
    out += dome(330, 175, 26, "#10152c") + minaret(380, 180, 90, "#10152c")
    out += '<rect y="220" width="480" height="100" fill="#2a2230"/><rect y="218" width="480" height="6" fill="#4a3a46"/>'
    out += '<rect x="20" y="170" width="40" height="50" fill="#3a3a4a"/><ellipse cx="40" cy="170" rx="20" ry="6" fill="#4a4a5a"/>'
    out += '<path d="M430,185L455,160M440,215V185" stroke="#8a8a9a" stroke-width="2"/><ellipse cx="447" cy="168" rx="14" ry="6" fill="#9a9aaa" transform="rotate(-35 447 168)"/>'
    out += lanterns(13, 120, 12, "#ffe08a")
    return out + '<path d="M0,230H480" stroke="#d9a441" stroke-width="1" opacity="0.4"/>'


def rouche(p):
    out = sky(p[1], p[2], 2) + sun(150, 150, 22, "#ffb86a")
    out += sea(170, "#2f5f9a", "#0c2442", 2, (150, "#ffc58a"))
    out += '<path d="M250,175C252,120 268,80 300,70C330,62 360,80 372,110C380,130 378,160 382,175Z" fill="#5a3a36"/>'
    out += '<path d="M292,175C294,148 306,130 320,130C334,130 344,148 346,175Z" fill="#2f5f9a"/>'
    out += '<path d="M300,78C320,72 350,84 360,110" stroke="#8a5a4a" stroke-width="3" fill="none"/>'
    out += '<path d="M410,178C412,150 424,130 440,128C456,126 468,150 470,178Z" fill="#4a2e2c"/>'
    out += '<path d="M0,250H480V320H0Z" fill="#3a3030"/><path d="M0,250H480" stroke="#c9b99a" stroke-width="3"/>'
    out += "".join(f'<rect x="{i * 24}" y="236" width="2" height="14" fill="#c9b99a"/>' for i in range(21))
    out += '<path d="M0,238H480" stroke="#c9b99a" stroke-width="1.5"/>'
    return out + "".join(f'<path d="M{x},{y}q4,-4 8,0q4,-4 8,0" stroke="#2a1a2a" stroke-width="1" fill="none"/>' for x, y in ((200, 90), (225, 100), (390, 70)))


def metro(p):
    out = sky(p[1], p[2], 3)
    out += '<rect width="480" height="320" fill="url(#stars-cream)"/>'
    out += '<path d="M0,0H480V40C380,20 100,20 0,40Z" fill="#0a2226"/>'
    out += "".join(f'<rect x="{60 + i * 90}" y="30" width="50" height="5" rx="2" fill="#e8fff4" opacity="0.8"/>' for i in range(5))
    out += '<rect x="0" y="90" width="480" height="100" rx="12" fill="#c9ced6"/><rect x="0" y="150" width="480" height="14" fill="#c43c3c"/>'
    out += "".join(f'<rect x="{14 + i * 78}" y="100" width="58" height="40" rx="{RADIUS}" fill="#ffe9a8" opacity="0.85"/>' for i in range(7))
    out += "".join(f'<path d="M{70 + i * 156},96V184" stroke="#8a909a" stroke-width="2"/>' for i in range(3))
    out += '<rect x="0" y="190" width="480" height="12" fill="#e0c84a"/><rect x="0" y="202" width="480" height="118" fill="#2a3a3a"/>'
    out += '<rect x="180" y="50" width="120" height="26" rx="4" fill="#136b6a" stroke="#f3cf7a" stroke-width="1.5"/>'
    return out + '<text x="240" y="68" font-family="Yanone Kaffeesatz" font-weight="bold" font-size="16" fill="#fff" text-anchor="middle">METRO  مترو</text>'


def doha(p):
    out = sky(p[1], p[2], 4) + stars(41, 40, 120)
    out += skyline(42, 220, "#1f1438", "#ffd1f0", low=40, high=100)
    out += '<path d="M150,220V90C150,60 170,45 178,45C186,45 206,60 206,90V220Z" fill="#2a1c4a"/>'
    out += "".join(f'<path d="M152,{100 + i * 10}H204" stroke="#ff9ad6" stroke-width="0.8" opacity="0.6"/>' for i in range(12))
    out += '<path d="M260,220L270,70L292,70L302,220Z" fill="#2a1c4a"/>'
    out += "".join(f'<path d="M{264 + i},{210 - i * 12}L{298 - i},{204 - i * 12}" stroke="#ffd1f0" stroke-width="0.8" opacity="0.5"/>' for i in range(11))
    out += '<path d="M340,220V110L380,95V220Z" fill="#24184a"/><path d="M60,220V130H100V220Z" fill="#24184a"/>'
    out += sea(220, "#3a2a6a", "#120a2a", 4, (240, "#ff9ad6"))
    return out + '<path d="M60,262C80,270 140,270 160,262L150,272H70Z" fill="#1a0f2a"/><path d="M110,262V222L140,256Z" fill="#e8d8c8"/>'


def sheesha_lounge(p):
    out = sky(p[1], p[2], 5) + '<rect width="480" height="320" fill="url(#stars-gold)"/>'
    for x in (0, 160, 320):
        out += f'<path d="M{x + 20},320V120C{x + 20},60 {x + 140},60 {x + 140},120V320Z" fill="#3a0c12" stroke="#d9a441" stroke-width="2"/>'
        out += f'<path d="M{x + 30},320V124C{x + 30},76 {x + 130},76 {x + 130},124V320Z" fill="#1a0508"/>'
        out += f'<path d="M{x + 30},320V124C{x + 30},76 {x + 130},76 {x + 130},124V320Z" fill="url(#stars-gold)" opacity="0.8"/>'
        out += f'<ellipse cx="{x + 80}" cy="150" rx="40" ry="60" fill="#ff9a4a" opacity="0.12"/>'
    for x in (80, 240, 400):
        out += f'<path d="M{x},0V40" stroke="#d9a441" stroke-width="1"/><path d="M{x - 10},40H{x + 10}L{x + 6},58H{x - 6}Z" fill="#d9a441"/>'
        out += f'<circle cx="{x}" cy="52" r="24" fill="#ffc45a" opacity="0.15"/>{star8(x, 66, 5, fill="#ffc45a")}'
    out += '<rect y="230" width="480" height="90" fill="#2a0a0e"/>'
    out += "".join(f'<rect x="{10 + i * 80}" y="218" width="70" height="26" rx="{RADIUS}" fill="{c}"/>' for i, c in enumerate(["#9a2a2a", "#136b6a", "#b07a2a", "#9a2a2a", "#136b6a", "#b07a2a"]))
    return out + "".join(f'<path d="M{x},230V180M{x - 8},190H{x + 8}" stroke="#d9a441" stroke-width="2"/><ellipse cx="{x}" cy="232" rx="9" ry="7" fill="#2a7a7a"/>' for x in (40, 440))


def tahrir(p):
    out = sky(p[1], p[2], 6) + sun(380, 110, 16, "#ffcf8a")
    out += skyline(61, 210, "#4a3040", "#ffd88a", low=30, high=80)
    out += '<path d="M300,210L306,70H314L320,210Z" fill="#3a2434"/><path d="M296,78C300,60 320,60 324,78Z" fill="#3a2434"/>'
    out += '<path d="M300,74C296,64 292,66 290,58M320,74C324,64 328,66 330,58" stroke="#3a2434" stroke-width="3" fill="none"/>'
    out += '<rect y="210" width="480" height="110" fill="#5a4030"/><ellipse cx="180" cy="250" rx="110" ry="24" fill="#4a6a3a"/>'
    out += '<ellipse cx="180" cy="250" rx="70" ry="14" fill="#5a4030"/><path d="M176,250L180,170L184,250Z" fill="#d8c6a3"/>'
    return out + '<path d="M330,220Q400,250 480,230V246Q400,262 330,236Z" fill="#3a6a8a"/>' + lanterns(62, 205, 14, "#ffe08a")


def stadium(p):
    out = sky(p[1], p[2], 7) + stars(71, 30, 80)
    for x in (40, 440):
        out += f'<path d="M{x},200V40" stroke="#6a7a8a" stroke-width="4"/><rect x="{x - 22}" y="24" width="44" height="20" rx="3" fill="#e8f4ff"/>'
        out += f'<path d="M{x - 22},44L{x - 120 if x > 240 else x + 40},300H{x + 120 if x < 240 else x - 40}L{x + 22},44Z" fill="#e8f4ff" opacity="0.07"/>'
    rng = random.Random(72)
    out += '<path d="M0,100Q240,60 480,100V210H0Z" fill="#1a2a4a"/>'
    out += "".join(f'<circle cx="{rng.uniform(0, 480):.1f}" cy="{rng.uniform(95, 205):.1f}" r="1.3" fill="{rng.choice(["#c43c3c", "#fff", "#2f6fc4", "#f3cf7a"])}" opacity="0.8"/>' for _ in range(420))
    out += '<path d="M0,210H480V320H0Z" fill="#1f7a3a"/>'
    out += "".join(f'<path d="M{i * 60 - 40},210L{i * 80 - 160},320" stroke="#2a8a46" stroke-width="30" opacity="0.35"/>' for i in range(0, 12, 2))
    return out + '<path d="M0,230H480M240,210V320" stroke="#fff" stroke-width="2" opacity="0.7"/><ellipse cx="240" cy="270" rx="60" ry="18" fill="none" stroke="#fff" stroke-width="2" opacity="0.7"/>'


def pyramids(p):
    out = sky(p[1], p[2], 8) + sun(110, 140, 20, "#ffe0a0")
    out += '<path d="M140,220L250,80L360,220Z" fill="#c98a3a"/><path d="M250,80L360,220H290Z" fill="#9a6428"/>'
    out += '<path d="M40,220L120,120L200,220Z" fill="#b8783a"/><path d="M120,120L200,220H150Z" fill="#8a5424"/>'
    out += '<path d="M330,220L390,150L450,220Z" fill="#b8783a"/><path d="M390,150L450,220H410Z" fill="#8a5424"/>'
    out += '<path d="M0,215Q120,200 240,214T480,210V320H0Z" fill="#d9a45a"/><path d="M0,250Q160,236 300,252T480,246V320H0Z" fill="#b8803e"/>'
    out += '<path d="M60,236q6,-14 14,-6q6,-10 10,0h6l4,12h-3l-2,-8h-12l-2,8h-3l1,-8q-8,2 -13,2Z" fill="#3a2418"/>'
    return out + "".join(f'<path d="M{x},250V200" stroke="#3a2a18" stroke-width="3"/>' + "".join(f'<path d="M{x},200q{d * 14},-6 {d * 22},6" stroke="#2f5a2a" stroke-width="4" fill="none"/>' for d in (-1, 1)) for x in (20, 440))


def friends(p):
    out = sky(p[1], p[2], 9) + '<rect width="480" height="320" fill="url(#stars-dark)"/>'
    out += '<rect x="150" y="30" width="180" height="120" fill="#1a2a4a" stroke="#d8c6a3" stroke-width="6"/>'
    out += skyline(91, 150, "#0f1a2e", "#ffd88a", low=20, high=70, widths=(10, 20)).replace("<rect x=\"-", "<rect x=\"-")
    out += '<rect x="0" y="0" width="150" height="320" fill="#5a3a28"/><rect x="330" y="0" width="150" height="320" fill="#5a3a28"/>'
    out += '<rect x="30" y="50" width="40" height="50" fill="#d8c6a3" stroke="#2a1a12" stroke-width="3"/><rect x="86" y="70" width="34" height="30" fill="#8ab0c0" stroke="#2a1a12" stroke-width="3"/>'
    out += '<rect x="370" y="60" width="60" height="40" fill="#c9a06a" stroke="#2a1a12" stroke-width="3"/>'
    out += '<path d="M440,90V220M420,90H460L452,70H428Z" fill="#f3cf7a" stroke="#2a1a12" stroke-width="2"/><circle cx="440" cy="84" r="30" fill="#ffe0a0" opacity="0.15"/>'
    out += '<rect x="10" y="170" width="200" height="60" rx="14" fill="#136b6a"/><rect x="20" y="150" width="180" height="40" rx="12" fill="#1a7a78"/>'
    return out + '<rect y="225" width="480" height="95" fill="#3a2418"/><rect x="120" y="240" width="240" height="80" fill="#7d1d22" opacity="0.6"/>'


def beach(p):
    out = sky(p[1], p[2], 10) + sun(340, 150, 24, "#fff0b0")
    out += sea(160, "#2aa0b8", "#136b6a", 10, (340, "#fff6c8"))
    out += '<path d="M0,210Q240,196 480,212V320H0Z" fill="#e9c98a"/><path d="M0,206Q240,194 480,208" stroke="#fff" stroke-width="3" opacity="0.7" fill="none"/>'
    for x, c in ((80, "#c43c3c"), (400, "#2f6fc4")):
        out += f'<path d="M{x},260V200" stroke="#fff" stroke-width="2"/><path d="M{x - 36},204Q{x},170 {x + 36},204Z" fill="{c}"/><path d="M{x - 12},204Q{x},176 {x + 12},204" fill="#fff" opacity="0.6"/>'
    out += '<path d="M440,220C436,160 430,120 418,90" stroke="#5a3a22" stroke-width="6" fill="none"/>'
    return out + "".join(f'<path d="M418,90q{dx},{dy} {dx * 1.8},{dy * 0.2 + 20}" stroke="#2f7a3a" stroke-width="6" fill="none"/>' for dx, dy in ((-30, -10), (30, -12), (-20, 10), (26, 14), (4, -24)))


def khalifa(p):
    out = sky(p[1], p[2], 11) + stars(111, 60)
    out += skyline(112, 240, "#0e1630", "#a8d0ff", low=40, high=110)
    steps = [(30, 240), (24, 190), (19, 150), (14, 115), (10, 85), (6, 60), (3, 40)]
    for half, top in steps:
        out += f'<rect x="{240 - half}" y="{top}" width="{half * 2}" height="{240 - top}" fill="#1a2646"/>'
        out += f'<path d="M{240 - half},{top}V240" stroke="#a8d0ff" stroke-width="0.6" opacity="0.6"/>'
    out += '<path d="M239,40L240,4L241,40Z" fill="#c9d0dc"/><circle cx="240" cy="6" r="2" fill="#ff4a4a"/>'
    out += "".join(f'<rect x="{236}" y="{60 + i * 12}" width="8" height="2" fill="#a8d0ff" opacity="0.7"/>' for i in range(15))
    out += sea(240, "#1a2a5a", "#070d20", 11, (240, "#a8d0ff"))
    return out + "".join(f'<path d="M{x},250Q{x + 4},{220 - (x % 7) * 4} {x + 8},250" stroke="#bfe8ff" stroke-width="1.5" fill="none" opacity="0.6"/>' for x in range(150, 330, 14))


def f1(p):
    out = sky(p[1], p[2], 12) + stars(121, 30, 100)
    out += '<path d="M60,150Q240,70 420,150" stroke="#8a5aff" stroke-width="8" fill="none" opacity="0.8"/><path d="M60,150Q240,70 420,150" stroke="#d6c4ff" stroke-width="2" fill="none"/>'
    out += '<rect x="40" y="150" width="400" height="50" fill="#1a1030"/>' + windows(random.Random(122), 40, 150, 400, 50, "#c4a8ff", 6, 0.6)
    out += '<path d="M0,320L120,210H360L480,320Z" fill="#2a2a34"/><path d="M0,320L120,210M480,320L360,210" stroke="#fff" stroke-width="3"/>'
    out += "".join(f'<path d="M{120 - i * 12},{210 + i * 11}L{108 - i * 12},{221 + i * 11}" stroke="{"#e03a3a" if i % 2 else "#fff"}" stroke-width="5"/>' for i in range(10))
    out += "".join(f'<rect x="{380 + (i % 4) * 8}" y="{110 + (i // 4) * 8}" width="8" height="8" fill="{"#fff" if (i + i // 4) % 2 else "#111"}"/>' for i in range(12))
    return out + '<path d="M380,110V150" stroke="#888" stroke-width="2"/>'


def petra(p):
    out = sky(p[1], p[2], 13)
    out += '<path d="M0,0H150C140,100 160,200 120,320H0Z" fill="#8a3e34"/><path d="M480,0H330C340,100 320,200 360,320H480Z" fill="#7a342c"/>'
    out += '<rect x="150" y="30" width="180" height="220" fill="#c46a52"/><rect x="150" y="30" width="180" height="220" fill="url(#stars-dark)" opacity="0.3"/>'
    out += "".join(f'<rect x="{166 + i * 30}" y="150" width="10" height="90" fill="#e08a6a"/>' for i in range(6))
    out += '<path d="M158,150H322L240,118Z" fill="#d47a5e" stroke="#8a3e34" stroke-width="1.5"/><rect x="222" y="180" width="36" height="60" fill="#3a1a18"/>'
    out += "".join(f'<rect x="{x}" y="50" width="10" height="56" fill="#e08a6a"/>' for x in (172, 198, 272, 298))
    out += '<path d="M220,106V60A20,20 0 0 1 260,60V106Z" fill="#d47a5e"/><path d="M236,60L240,38L244,60Z" fill="#e08a6a"/>'
    return out + '<path d="M0,250Q240,236 480,250V320H0Z" fill="#a85a44"/>'


def palm(p):
    out = sky(p[1], p[2], 14) + sun(240, 60, 18, "#ffe6b0")
    out += sea(90, "#2a9ab0", "#0c4a6a", 14)
    out += '<path d="M236,300V150" stroke="#f2e2b8" stroke-width="14"/>'
    for i in range(9):
        a = math.radians(190 + i * 20)
        x2, y2 = 240 + math.cos(a) * 170, 160 + math.sin(a) * 70
        out += f'<path d="M240,160Q{(240 + x2) / 2:.1f},{min(150, y2) - 20:.1f} {x2:.1f},{y2:.1f}" stroke="#f2e2b8" stroke-width="9" fill="none" stroke-linecap="round"/>'
        out += f'<path d="M240,160Q{(240 + x2) / 2:.1f},{min(150, y2) - 20:.1f} {x2:.1f},{y2:.1f}" stroke="#3f9a4a" stroke-width="3" fill="none" opacity="0.7"/>'
    out += '<path d="M60,130A180,70 0 0 1 420,130" stroke="#f2e2b8" stroke-width="8" fill="none"/>'
    return out + '<path d="M0,280Q240,266 480,280V320H0Z" fill="#e9c98a"/>'


def burj(p):
    out = sky(p[1], p[2], 15) + sun(120, 160, 22, "#ffd8a0")
    out += sea(200, "#3a7ab8", "#12325a", 15, (120, "#ffe0b0"))
    out += '<path d="M250,200V50" stroke="#e8e8f0" stroke-width="5"/><path d="M252,54C330,90 350,150 330,200H252Z" fill="#f4f6fa"/>'
    out += "".join(f'<path d="M254,{70 + i * 12}C{300 + i * 2},{80 + i * 12} {320 + i},{100 + i * 12} {330 - i * 0.5:.1f},{110 + i * 9}" stroke="#c9d6e8" stroke-width="0.8" fill="none"/>' for i in range(7))
    out += '<path d="M248,150H226V158H248Z" fill="#e8e8f0"/><circle cx="226" cy="154" r="10" fill="none" stroke="#e8e8f0" stroke-width="3"/>'
    out += '<path d="M200,206Q260,196 360,206L350,214H210Z" fill="#c9b99a"/>'
    return out + '<path d="M0,270Q240,256 480,270V320H0Z" fill="#d9b98a"/>'


def yacht(p):
    out = sky(p[1], p[2], 16) + stars(161, 80) + moon(380, 70, 16)
    out += sea(190, "#13305a", "#040a1e", 16, (380, "#e8f0ff"))
    out += skyline(162, 190, "#0a142a", "#ffe0a0", low=6, high=22, widths=(6, 14))
    out += '<path d="M0,240H480V320H0Z" fill="#a0714a"/>' + "".join(f'<path d="M0,{248 + i * 12}H480" stroke="#7a5030" stroke-width="1"/>' for i in range(7))
    out += '<path d="M0,214H480M0,228H480" stroke="#fff" stroke-width="2.5"/>' + "".join(f'<path d="M{i * 40},210V240" stroke="#fff" stroke-width="2.5"/>' for i in range(13))
    out += '<path d="M60,214V90M60,92L20,200H60Z" fill="#f4f0e8" stroke="#d0c8b8" stroke-width="1"/>'
    out += '<circle cx="400" cy="222" r="13" fill="none" stroke="#e8553a" stroke-width="6"/><circle cx="400" cy="222" r="13" fill="none" stroke="#fff" stroke-width="6" stroke-dasharray="6 7.6"/>'
    out += "".join(f'<circle cx="{x}" cy="206" r="10" fill="#ffe0a0" opacity="0.18"/><circle cx="{x}" cy="206" r="2.5" fill="#ffe0a0"/>' for x in (120, 240, 330, 460))
    return out + '<path d="M300,196h40l-6,5h-28Z" fill="#0a142a"/><circle cx="312" cy="194" r="1.2" fill="#ffe0a0"/><circle cx="326" cy="194" r="1.2" fill="#ffe0a0"/>'


def mafia(p):
    out = sky(p[1], p[2], 17)
    out += "".join(f'<rect x="{(i % 2) * 20 + j * 40 - 20}" y="{i * 16}" width="38" height="14" fill="#3a2418" opacity="0.8"/>' for i in range(20) for j in range(14))
    out += '<path d="M240,0V80" stroke="#111" stroke-width="2"/><path d="M200,100L222,78H258L280,100Z" fill="#1f4a2a"/>'
    out += '<path d="M200,100L120,320H360L280,100Z" fill="#fff6c8" opacity="0.09"/><ellipse cx="240" cy="102" rx="40" ry="6" fill="#fff6c8" opacity="0.6"/>'
    out += '<rect x="40" y="60" width="70" height="90" fill="#4a3a2a" stroke="#b08a3a" stroke-width="3"/><rect x="52" y="72" width="46" height="66" fill="#2a231b"/>'
    out += '<rect x="370" y="60" width="70" height="90" fill="#4a3a2a" stroke="#b08a3a" stroke-width="3"/><rect x="382" y="72" width="46" height="66" fill="#1f4a2a"/>'
    out += "".join(f'<path d="M{300 + i * 30},{200 - i * 8}q-20,-30 0,-60q20,-30 0,-60" stroke="#c8c0b0" stroke-width="6" fill="none" opacity="0.06"/>' for i in range(4))
    out += '<rect x="130" y="150" width="70" height="5" fill="#5a3a22"/><rect x="290" y="150" width="70" height="5" fill="#5a3a22"/>'
    out += "".join(f'<rect x="{x}" y="{150 - h}" width="8" height="{h}" rx="2" fill="{c}" opacity="0.85"/><rect x="{x + 2.5}" y="{146 - h}" width="3" height="6" fill="{c}"/>'
                   for x, h, c in ((136, 22, "#2a5a2a"), (150, 28, "#6a2a1a"), (166, 18, "#b08a3a"), (182, 24, "#2a3a5a"),
                                   (296, 26, "#6a2a1a"), (312, 20, "#2a5a2a"), (328, 30, "#3a2a1a"), (344, 22, "#b08a3a")))
    out += '<circle cx="240" cy="30" r="0" fill="none"/><circle cx="420" cy="190" r="16" fill="#e8dcc0" stroke="#b08a3a" stroke-width="3"/><path d="M420,190V180M420,190L428,194" stroke="#1a140e" stroke-width="2"/>'
    out += '<path d="M60,190h40M66,190c0,-14 28,-14 28,0" fill="#1a1410" stroke="#1a1410" stroke-width="3"/><path d="M62,186h36" stroke="#7a1f2e" stroke-width="2"/>'
    return out + '<rect y="240" width="480" height="80" fill="#1a140e"/>'


def updown(p):
    out = sky(p[1], p[2], 18) + stars(181, 20, 80)
    out += skyline(182, 240, "#1a0a2e", "#ff6ad6", low=70, high=190, widths=(30, 60))
    out += skyline(183, 250, "#0e0620", "#4ff0ff", low=30, high=90, widths=(20, 40))
    out += '<rect x="60" y="120" width="70" height="18" rx="4" fill="none" stroke="#ff4ad6" stroke-width="2.5"/><rect x="330" y="100" width="80" height="20" rx="4" fill="none" stroke="#4ff0ff" stroke-width="2.5"/>'
    out += '<rect y="250" width="480" height="70" fill="#120a1e"/>'
    return out + "".join(f'<path d="M0,{262 + i * 6}Q240,{250 + i * 6} 480,{262 + i * 6}" stroke="{c}" stroke-width="1.5" opacity="0.6" fill="none"/>' for i, c in enumerate(["#ff4a4a", "#fff0a0", "#ff4a4a", "#fff0a0"]))


def castle(p):
    out = sky(p[1], p[2], 19) + stars(191, 90) + moon(90, 60, 18)
    out += '<path d="M0,260Q120,180 240,190T480,240V320H0Z" fill="#1a2236"/>'
    out += '<path d="M150,200V120H330V200Z" fill="#2a3350"/>'
    for x in (140, 220, 320):
        out += f'<rect x="{x}" y="90" width="30" height="110" fill="#323c5c"/>' + "".join(f'<rect x="{x + i * 8}" y="82" width="5" height="8" fill="#323c5c"/>' for i in range(4))
    out += "".join(f'<rect x="{150 + i * 12}" y="113" width="7" height="8" fill="#2a3350"/>' for i in range(15))
    out += "".join(f'<rect x="{x}" y="{y}" width="4" height="8" rx="2" fill="#ffcf7a"/>' for x, y in ((232, 110), (152, 130), (330, 120), (270, 150), (190, 160)))
    for x in (155, 235, 335):
        out += f'<path d="M{x},82V60" stroke="#8a909a" stroke-width="1.2"/><path d="M{x},60L{x + 14},64L{x},68Z" fill="#a3262c"/>'
    for x, y in ((180, 190), (300, 190)):
        out += f'<circle cx="{x}" cy="{y}" r="12" fill="#ffb347" opacity="0.2"/><path d="M{x - 2},{y}L{x},{y - 8}L{x + 2},{y}Z" fill="#ffcf6a"/>'
    out += '<path d="M228,200C226,240 190,270 170,320H210C220,280 240,240 246,200Z" fill="#2a3046"/>'
    out += "".join(f'<path d="M{x},{y}C{x - 7},{y - 20} {x - 4},{y - 44} {x},{y - 56}C{x + 4},{y - 44} {x + 7},{y - 20} {x},{y}Z" fill="#0c1a16"/>' for x, y in ((60, 262), (80, 256), (400, 250), (420, 258)))
    return out + '<path d="M0,290Q240,250 480,280V320H0Z" fill="#0f1424"/>'


SCENES = [alley, rooftop, rouche, metro, doha, sheesha_lounge, tahrir, stadium, pyramids, friends, beach, khalifa,
          f1, petra, palm, burj, yacht, mafia, updown, castle]


def calm(pid):
    """Darkens the lower middle, where the table and the hand lie, and the edges."""
    return (
        f'<linearGradient id="calm-{pid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0.35" stop-color="#000" stop-opacity="0"/>'
        f'<stop offset="1" stop-color="#000" stop-opacity="0.55"/></linearGradient>'
        f'<rect width="{W}" height="{H}" fill="url(#calm-{pid})"/><rect width="{W}" height="{H}" fill="url(#vignette)"/>'
    )


def background(index):
    def draw(w, h, *_):
        scene = SCENES[index](LOCATIONS[index])
        return f'<g transform="scale({w / W:.5f},{h / H:.5f})">{scene}{calm(index)}</g>'

    return draw


def thumbnail(index):
    """The scene with its table, framed small for the location picker and invitations."""

    def draw(w, h, *_):
        scene = SCENES[index](LOCATIONS[index])
        table = table_art(index, 300, 140)
        return (
            f'<g transform="scale({w / W:.5f},{h / H:.5f})">{scene}{calm(index)}'
            f'<g transform="translate(135,215) scale(0.7)">{table}</g></g>'
        )

    return draw


def table_art(index, w, h):
    """A round coffee-house table seen from a chair: the cloth in the location's colours, a rim and legs."""
    _, _, _, cloth, rim, wood = LOCATIONS[index]
    cx, cy, rx, ry = w / 2, h * 0.42, w / 2 - 4, h * 0.38
    tid = f"t{index}"
    return (
        f'<radialGradient id="cloth-{tid}" cx="0.5" cy="0.4" r="0.6"><stop offset="0" stop-color="{cloth}"/>'
        f'<stop offset="1" stop-color="{cloth}" stop-opacity="1"/><stop offset="1" stop-color="#000"/></radialGradient>'
        f'<ellipse cx="{cx}" cy="{h - 10}" rx="{rx * 0.8}" ry="8" fill="#000" opacity="0.35" filter="url(#soft)"/>'
        f'<path d="M{cx - rx * 0.55},{cy + ry * 0.6}L{cx - rx * 0.6},{h - 6}M{cx + rx * 0.55},{cy + ry * 0.6}L{cx + rx * 0.6},{h - 6}" '
        f'stroke="{wood}" stroke-width="7" stroke-linecap="round"/>'
        f'<ellipse cx="{cx}" cy="{cy + 9}" rx="{rx}" ry="{ry}" fill="{wood}" stroke="#1a0f08" stroke-width="{1.5}"/>'
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{cloth}" stroke="{rim}" stroke-width="2.5"/>'
        f'<g transform="translate({cx},{cy}) scale(1,{ry / rx:.3f})"><circle r="{rx * 0.93}" fill="url(#stars-gold)" transform="scale(1,{0.88 / 0.93:.3f})"/></g>'
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.93}" ry="{ry * 0.88}" fill="none" stroke="{rim}" stroke-width="0.8" opacity="0.7"/>'
        f'<ellipse cx="{cx}" cy="{cy - ry * 0.25}" rx="{rx * 0.7}" ry="{ry * 0.45}" fill="#fff" opacity="0.06"/>'
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.3}" ry="{ry * 0.3}" fill="none" stroke="{rim}" stroke-width="1" opacity="0.6"/>'
        f'<g transform="translate({cx},{cy}) scale(1,{ry / rx:.3f})">{star8(0, 0, rx * 0.16, fill=rim, opacity=0.55)}</g>'
    )


def table(index):
    def draw(w, h, *_):
        return table_art(index, w, h)

    return draw
