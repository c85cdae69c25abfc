"""Mock-ups of two screens from the rendered pictures, at the positions their layouts give, in the 480 x 320
design space (origin bottom left): the table in the middle of a deal, and the home screen's main menu."""

import base64
import os
import subprocess

import contact

SCALE = 8 / 3
DESIGN_W, DESIGN_H = 480, 320
OUTPUT_ZOOM = 2  # pixels of the mock-up per design point
FONT = "Yanone Kaffeesatz"


class Canvas:
    def __init__(self, out, output_path):
        self.out, self.output_path, self.parts = out, output_path, []

    def picture(self, name, x, y, anchor=(0.5, 0.5), scale=(1, 1), opacity=1.0, crop=None):
        """Places a rendered picture as the engine would: its anchor at (x, y), y measured upwards."""
        with open(self.output_path(self.out, name), "rb") as stream:
            data = stream.read()
        pw, ph = contact.picture_size(data)
        w, h = pw / SCALE, ph / SCALE
        kind = "png" if data[:4] == b"\x89PNG" else "jpeg"
        uri = f"data:image/{kind};base64,{base64.b64encode(data).decode()}"
        sx, sy = scale
        left = x - anchor[0] * w * abs(sx)
        top = DESIGN_H - (y + (1 - anchor[1]) * h * abs(sy))
        flip = f" translate({w * abs(sx)},0) scale(-1,1)" if sx < 0 else ""
        self.parts.append(
            f'<g transform="translate({left:.2f},{top:.2f}){flip} scale({abs(sx)},{abs(sy)})" opacity="{opacity}">'
            f'<image width="{w:.2f}" height="{h:.2f}" xlink:href="{uri}"/></g>'
        )
        return w, h

    def frame(self, sheet, frame, x, y):
        """A frame of a sprite sheet, cut from the sheet's picture by its property list."""
        import re

        with open(self.output_path(self.out, sheet)) as stream:
            text = stream.read()
        found = re.search(re.escape(f"<key>{frame}</key>") + r"<dict><key>frame</key><string>\{\{(\d+),(\d+)\},\{(\d+),(\d+)\}\}", text)
        fx, fy, fw, fh = (int(v) / SCALE for v in found.groups())
        clip = f"clip{len(self.parts)}"
        with open(self.output_path(self.out, sheet.replace(".plist", ".png")), "rb") as stream:
            data = stream.read()
        pw, ph = contact.picture_size(data)
        left, top = x - fw / 2, DESIGN_H - y - fh / 2
        self.parts.append(
            f'<clipPath id="{clip}"><rect x="{left:.2f}" y="{top:.2f}" width="{fw:.2f}" height="{fh:.2f}"/></clipPath>'
            f'<image clip-path="url(#{clip})" x="{left - fx:.2f}" y="{top - fy:.2f}" width="{pw / SCALE:.2f}" '
            f'height="{ph / SCALE:.2f}" xlink:href="data:image/png;base64,{base64.b64encode(data).decode()}"/>'
        )

    def text(self, words, x, y, size, colour="#fff", anchor="middle", family=FONT):
        """A label as the game draws it; the app font is narrow, so it is drawn at 0.65 of the asked size."""
        size *= 0.65 if family == FONT else 1.0
        self.parts.append(
            f'<text x="{x}" y="{DESIGN_H - y + size * 0.35:.2f}" font-family="{family}" font-size="{size:.2f}" '
            f'fill="{colour}" text-anchor="{anchor}">{words}</text>'
        )

    def write(self, path):
        svg = (
            f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{DESIGN_W * OUTPUT_ZOOM}" height="{DESIGN_H * OUTPUT_ZOOM}" viewBox="0 0 {DESIGN_W} {DESIGN_H}">'
            f'<rect width="{DESIGN_W}" height="{DESIGN_H}" fill="#000"/>{"".join(self.parts)}</svg>'
        )
        subprocess.run(["rsvg-convert", "-o", path], input=svg.encode(), check=True)


HAND = ["2S", "7S", "QS", "AS", "4H", "10H", "KH", "3C", "9C", "JC", "5D", "8D", "AD"]
PLAYED = {0: ("KD", (-20, -28)), 1: ("QD", (48, -28)), 2: ("10D", (55, 30)), 3: ("2D", (-12, 30))}
SUIT_PICTURES = {"H": "HeartIndicator.png", "D": "DiamondIndicator.png", "S": "SpadesIndicator.png", "C": "ClubIndicator.png"}


def table(canvas, location=5):
    canvas.picture(f"Background{location}.jpg", 240, 160, scale=(1.067, 1.067))
    canvas.picture("score.png", 240, 310, scale=(-1, 1))
    canvas.text("31", 240, 311, 18)
    canvas.text("12", 205, 312, 14, "#ff8a80")
    canvas.text("9", 275, 312, 14, "#9ac4ff")
    # Far seats behind the table, the table, then the near seats.
    canvas.picture("Final-Female-Front.png", 320, 205)
    canvas.picture("606OrvekFront.png", 160, 205, scale=(-1, 1))
    canvas.picture(f"tables/Table{location}.png", 250, 130)
    for seat, (code, (dx, dy)) in PLAYED.items():
        mx, my = 240 + dx, 190 + dy
        canvas.picture(f"CardIndicator{seat}.png", mx, my)
        canvas.picture(SUIT_PICTURES[code[-1]], mx, my - 6, scale=(0.6, 0.6))
        canvas.text(code[:-1], mx, my + 9, 14, "#d3262b", family="Noto Sans")
    canvas.picture("Final-Male-Back.png", 150, 135, scale=(-1, 1))
    canvas.picture("404OrvekBack.png", 340, 130)
    canvas.picture("sheeshaSelectionScreen/182.png", 200, 120, scale=(0.6, 0.6))
    for seat, (x, y, plate) in enumerate(((185, 85, "RedLabel.png"), (395, 75, "BlueLabel.png"),
                                          (390, 245, "RedLabel.png"), (90, 265, "BlueLabel.png"))):
        canvas.picture(plate, x, y)
        canvas.text(["Sami", "ORVEK-II", "Lina", "ORVEK-IV"][seat], x, y, 16)
    canvas.picture("Bubble.png", 290, 270)
    canvas.text("Ten!", 290, 273, 12, "#1b1410", family="Noto Sans")
    canvas.picture("Misc/bet_panel_left.png", 0, 0, anchor=(0, 0))
    canvas.picture("Misc/settings.png", 15, 230)
    canvas.picture("Misc/myfriends_button.png", 15, 155)
    canvas.picture("Misc/Chat_button.png", 15, 120, anchor=(0, 0))
    canvas.picture("Misc/bell_button_inactive.png", 20, 195)
    bar_w, _ = canvas.picture("Misc/bet_panel_right.png", 425 + 35, 160)
    for i in range(13):
        slot = "RedBet.png" if i in (5, 7, 9) else "BlueBet.png" if i in (6, 8) else "NormalBet.png"
        canvas.picture(slot, 450, 320 - (i + 1) * 23 + 12)
        if i == 3:
            canvas.text("10", 450, 320 - (i + 1) * 23 + 12, 15)
    canvas.picture("HistoryBottomArea.png", 225, -6 + 0.58 * 72)
    canvas.text("Lina: yalla shabab!", 10, 25, 18, anchor="start")
    canvas.text("RED team won this round!", 10, 15, 18, anchor="start")
    for i, code in enumerate(HAND):
        canvas.frame("Cards.plist", f"{code}.png", 100 + 20 * i, 30 + (8 if i == 6 else 0))
    canvas.picture("DiamondIndicator.png", 465, 15)


def arabic(name, lang):
    stem, _, extension = name.rpartition(".")
    return f"{stem}_ar.{extension}" if lang == "ar" else name


def menu(canvas, lang="en"):
    canvas.picture("bg_pattern.jpg", 240, 160)
    canvas.picture("Misc/GradientBg.png", 240, 165)
    _, bar_h = canvas.picture("Misc/InfoBar.png", 240, 320 - 40)
    canvas.picture("Misc/setting_button.png", 20, 290)
    pw, ph = canvas.picture("OnlineScreen/addprofile_button.png", 1.75 * 54, 320 - bar_h / 2, anchor=(0, 0))
    canvas.picture("Misc/InfoBar_mask.png", 240, 320 - bar_h / 2)
    canvas.picture("Misc/namePlate.png", 1.75 * 54 + 27, 320 - bar_h / 2 - 1.25 * 18 + 27, scale=(1.2, 1))
    canvas.text("Sami", 1.75 * 54 + 27, 320 - bar_h / 2 - 1.25 * 18 + 27, 18)
    canvas.picture("Misc/Bell_button.png", 45, 275)
    for x, icon, value in ((204, "GrapeLeaves.png", "1250"), (280, "StoreScene/crystal.png", "40"), (350, "xp.png", "870")):
        canvas.picture(icon, x - 22, 280)
        canvas.text(value, x + 5, 280, 16)
    canvas.picture("Misc/Bar_progress.png", 188, 253, anchor=(0, 0), scale=(0.6, 1))
    canvas.text("7", 177, 257, 16)
    tile_w, tile_h = 140, 150
    for name, x, y in (("SelectModeScreen/playOnline.png", 181, 0.98 * tile_h),
                       ("SelectModeScreen/playLocal.png", 480 - 0.6 * tile_w - 95, 0.98 * tile_h),
                       ("SelectModeScreen/playOffline.png", 0.6 * tile_w - 20, 0.98 * tile_h),
                       ("SelectModeScreen/shopButton.png", 480 - 0.6 * tile_w + 18, 1.01 * tile_h)):
        canvas.picture(arabic(name, lang), x, y)
    canvas.text("2,350 users online playing in 512 games" if lang == "en" else "2,350 مستخدم يلعبون في 512 لعبة", 240, 213,
                18 if lang == "en" else 10, family="Yanone Kaffeesatz" if lang == "en" else "Noto Sans Arabic")
    canvas.picture("InfoButton.png", 25, 295)
    _, strip_h = canvas.picture("Misc/friendslist_bg_bottom.png", 240, 44)
    aw, ah = canvas.picture(arabic("OnlineScreen/ad_Friends_button.png", lang), 42, 43)
    x = 85
    for name, online in (("Lina", True), ("Omar", False), ("Rami", True)):
        w, h = canvas.picture("OnlineScreen/button_dark.png", x, 0, anchor=(0, 0))
        canvas.picture("OnlineScreen/addprofile_button.png", x + w / 2, h / 2 + 5)
        canvas.picture("OnlineScreen/button_mask.png", x + w / 2, h / 2)
        plate = "OnlineScreen/addprofile_panel-green.png" if online else "OnlineScreen/addprofile_panel-grey.png"
        canvas.picture(plate, x + w / 2, 0.8 * 16, scale=(1.15, 1.15))
        canvas.text(name, x + w / 2, 0.8 * 16, 16)
        canvas.picture("OnlineScreen/circle_green.png" if online else "OnlineScreen/circle_grey.png", x + 0.7 * w, 0.75 * h)
        canvas.picture("OnlineScreen/divider_bottom.png", x + w, 0, anchor=(0, 0))
        x += w + 4


def settings(canvas):
    """The table's settings popup over the table, online: its buttons at the popup's positions."""
    table(canvas)
    canvas.parts.append(f'<rect width="{DESIGN_W}" height="{DESIGN_H}" fill="#000" opacity="0.45"/>')
    canvas.picture("GameSettings/settings_panel.png", 240, 160)
    canvas.text("Settings", 240, 260, 26)
    canvas.picture("Misc/settings.png", 185, 260)
    _, h = canvas.picture("GameSettings/draw-button.png", 350, 210)
    step = h + 5
    canvas.picture("GameSettings/restart_button.png", 350, 210 - step)
    canvas.picture("GameSettings/restartgame_button.png", 350, 210 - 2 * step)
    canvas.picture("GameSettings/quitgame_button.png", 350, 210 - 3 * step)
    _, sound_h = canvas.picture("GameSettings/soundon_button.png", 155, 124)
    canvas.picture("GameSettings/score_sheet_button.png", 155, 124 - (sound_h + 5))
    canvas.picture("GameSettings/music_on_button.png", 155, 210 - step)
    canvas.picture("GameSettings/close_button.png", 240 + 200 - 25, 160 + 130 - 25)


def write_mockups(out, folder, output_path):
    os.makedirs(folder, exist_ok=True)
    for name, build in (("table", table), ("menu", menu), ("menu_ar", lambda c: menu(c, "ar")), ("settings", settings)):
        canvas = Canvas(out, output_path)
        build(canvas)
        canvas.write(os.path.join(folder, f"{name}.png"))
    print(f"assets: mock-ups in {folder}")
