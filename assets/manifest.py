"""Every picture, sprite sheet and sound of the game: its path, its size in points and its wording in English
and Arabic. A family is one template and a table; `entries()` yields them all.

Sizes follow the layouts that place each picture: the main menu's tiles are spread by picture 31 being
140 x 150, the base popup panel is 238 x 254 (its close button stands at (334, 262)), and cards are 60 x 84,
overlapping to a 20-point strip."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))
sys.path.insert(0, os.path.join(HERE, "tool"))

import cards  # noqa: E402
import gestures  # noqa: E402
import icons  # noqa: E402
import logo  # noqa: E402
import motion  # noqa: E402
import people  # noqa: E402
import places  # noqa: E402
import sheesha  # noqa: E402
import sounds  # noqa: E402
import ui  # noqa: E402
from entries import Copy, Frame, Picture, Sheet  # noqa: E402

# Buttons that carry their whole wording: path, size, tone, English, Arabic.
CAPTION_BUTTONS = [
    ("LetsPlayScreen/letsplay_button.png", (180, 50), "gold", "LET'S PLAY", "يلا نلعب"),
    ("SignUpScreen/fblogin_button.png", (230, 46), "blue", "PLAY WITH YOUR FRIENDS", "العب مع أصحابك"),
    ("SignUpScreen/login_button.png", (170, 44), "teal", "LOG IN", "دخول"),
    ("SignUpScreen/signup_button.png", (170, 44), "gold", "SIGN UP", "حساب جديد"),
    ("SignUpScreen/skip.png", (130, 32), "night", "PLAY AS GUEST", "العب كضيف"),
    ("OnlineScreen/Create_Game_button.png", (150, 42), "gold", "CREATE GAME", "لعبة جديدة"),
    ("OnlineScreen/Instant_Play_button.png", (150, 42), "teal", "INSTANT PLAY", "لعب فوري"),
    ("PlayerOptionsScreen/addfriend_button.png", (120, 34), "teal", "ADD FRIEND", "ضيف صديق"),
    ("GameSettings/kickorvek_button.png", (150, 36), "red", "KICK ORVEK", "شيل أورفك"),
    ("GameSettings/kickplayer_button.png", (150, 36), "red", "KICK PLAYER", "اطرد اللاعب"),
    ("GameSettings/addGenuisOrvek_button.png", (150, 36), "gold", "ADD GENIUS ORVEK", "حط أورفك العبقري"),
    ("GameSettings/addorvek_button.png", (150, 36), "teal", "ADD ORVEK", "حط أورفك"),
    ("GameSettings/sithere_button.png", (150, 36), "green", "SIT HERE", "اقعد هون"),
    ("GameSettings/standup_button.png", (150, 36), "night", "STAND UP", "قوم عن الكرسي"),
    ("GameSettings/draw-button.png", (150, 34), "teal", "OFFER A DRAW", "اطلب تعادل"),
    ("GameSettings/restart_button.png", (150, 34), "teal", "RESTART FATTIYEH", "إعادة الجولة"),
    ("GameSettings/restartgame_button.png", (150, 34), "teal", "RESTART GAME", "إعادة اللعبة"),
    ("GameSettings/quitgame_button.png", (150, 34), "red", "QUIT GAME", "اطلع من اللعبة"),
    ("GameSettings/score_sheet_button.png", (150, 34), "gold", "SCORE SHEET", "ورقة الحساب"),
    ("GameSettings/soundon_button.png", (150, 34), "teal", "SOUND ON", "شغّل الصوت"),
    ("GameSettings/sound_off_button.png", (150, 34), "grey", "SOUND OFF", "طفّي الصوت"),
    ("GameSettings/music_on_button.png", (150, 34), "teal", "MUSIC ON", "شغّل الموسيقى"),
    ("GameSettings/Music_off_button.png", (150, 34), "grey", "MUSIC OFF", "طفّي الموسيقى"),
    ("ProfilePreview/delete_button.png", (110, 32), "red", "REMOVE", "امسح"),
    ("ProfilePreview/join_game_button.png", (110, 32), "green", "JOIN GAME", "انضم للعبة"),
    ("ProfilePreview/message_button.png", (110, 32), "teal", "INVITE", "اعزم"),
    ("ProfilePreview/add_friend.png", (110, 32), "teal", "ADD FRIEND", "ضيف صديق"),
    ("Upgrade/add.png", (72, 28), "green", "CHOOSE", "اختار"),
    ("Upgrade/buy.png", (80, 30), "gold", "BUY", "اشتري"),
    ("Upgrade/owned_button.png", (80, 30), "grey", "OWNED", "عندك"),
    ("Upgrade/upgrade.png", (90, 30), "gold", "UPGRADE", "رقّي"),
    ("WifiPage/createwifi_button.png", (170, 44), "gold", "HOST A GAME", "افتح لعبة"),
    ("WifiPage/Joinwifi_button.png", (170, 44), "teal", "JOIN A GAME", "انضم للعبة"),
    ("Misc/add_button.png", (120, 36), "gold", "ADD", "ضيف"),
    ("Misc/face_button.png", (190, 40), "blue", "TELL YOUR FRIENDS", "خبّر أصحابك"),
    ("Misc/sms_button.png", (190, 40), "teal", "INVITE BY SMS", "اعزم برسالة"),
    ("Misc/email_button.png", (190, 40), "teal", "INVITE BY E-MAIL", "اعزم بالإيميل"),
    ("Misc/nickname_button.png", (190, 40), "gold", "ADD BY NICKNAME", "ضيف باللقب"),
    ("CloseButtonNormal.png", (130, 40), "night", "CLOSE", "سكّر"),
    ("NoButtonNormal.png", (120, 40), "red", "NO", "لا"),
    ("YesButtonNormal.png", (120, 40), "green", "YES", "نعم"),
    ("OKButtonNormal.png", (120, 40), "gold", "OK", "تمام"),
    ("ReconnectButtonNormal.png", (160, 40), "gold", "RECONNECT", "اتصل من جديد"),
    ("PlayOfflineNormal.png", (160, 40), "teal", "PLAY OFFLINE", "العب بلا إنترنت"),
    ("TapWhenReady.png", (190, 52), "gold", "TAP WHEN READY", "اضغط لما تجهز"),
    ("pass_button.png", (30, 26), "red", "PASS", "باس"),
    ("sheeshaSelectionScreen/getButton.png", (100, 34), "gold", "GET IT", "جيبها"),
]

# Buttons whose English and Arabic pictures have paths of their own.
PAIRED_BUTTONS = [
    ("MainSettings/howToplayNew.png", "GameSettings/Help_And_Info_button_ar.png", (150, 34), "teal", "HOW TO PLAY", "طريقة اللعب"),
    ("MainSettings/logout.png", "GameSettings/logout_large_button_ar.png", (150, 34), "red", "LOG OUT", "خروج"),
    ("MainSettings/helpAndSupport.png", "MainSettings/helpAndSupportAr.png", (150, 34), "teal", "HELP & SUPPORT", "مساعدة ودعم"),
    ("MainSettings/fbConnect.png", "MainSettings/fbConnectAr.png", (150, 34), "blue", "CONNECT FRIENDS", "اربط أصحابك"),
    ("ScoreSheet/playAgain.png", "ScoreSheet/playAgainAr.png", (96, 34), "gold", "PLAY AGAIN", "العب كمان مرة"),
    ("ScoreSheet/leaveTable.png", "ScoreSheet/leaveTableAr.png", (96, 34), "red", "LEAVE TABLE", "اترك الطاولة"),
]

# Buttons in one language only: each names the language it switches to, in that language.
SINGLE_BUTTONS = [
    ("MainSettings/arabicBtn.png", (150, 34), "teal", "العربية", "ar"),
    ("MainSettings/englishBtn.png", (150, 34), "teal", "ENGLISH", "en"),
]

# Buttons with a chevron, whose wording is drawn over them or carried in the picture.
ARROW_BUTTONS = [
    ("CharacterSelectionScreen/play_arrow.png", (120, 38), "gold", False, None, None),
    ("CharacterSelectionScreen/back_arrow.png", (83, 32), "night", True, "BACK", "رجوع"),
    ("LoginScreen/nest_arrow.png", (120, 38), "gold", False, "NEXT", "التالي"),
    ("SettingsPage/back_text.png", (90, 34), "night", True, None, None),
    ("BackNormal.png", (83, 32), "night", True, None, None),
    ("BackTouched.png", (83, 32), "teal", True, None, None),
]

# Words on their own (titles and captions): path, size, English, Arabic.
WORDS = [
    ("CharacterSelectionScreen/or_text.png", (30, 22), "OR", "أو"),
    ("CharacterSelectionScreen/character_text.png", (280, 34), "CHOOSE YOUR CHARACTER", "اختار شخصيتك"),
    ("LoginScreen/Login_text.png", (260, 34), "LOG IN TO DOVRIN", "ادخل على دوفرين"),
    ("SignUpScreen/signup_text.png", (240, 28), "NEW TO DOVRIN? JOIN US", "جديد بدوفرين؟ انضم لنا"),
    ("SettingsPage/creategame_text.png", (160, 36), "CREATE GAME", "لعبة جديدة"),
    ("SettingsPage/Game_lenght_text.png", (170, 30), "GAME LENGTH", "طول اللعبة"),
    ("SettingsPage/Game_timer_text.png", (170, 30), "GAME TIMER", "وقت الدور"),
    ("Upgrade/level_text.png", (90, 24), "LEVEL", "المستوى"),
    ("splashText.png", (300, 26), "THE TRUMP GAME OF THE COFFEE HOUSE", "لعبة الطرنيب بالمقهى"),
    ("SelectModeScreen/image_option2.png", (200, 30), "CHOOSE HOW TO PLAY", "اختار كيف بدك تلعب"),
    ("SelectModeScreen/image_option3.png", (200, 30), "PLAY WITH FRIENDS", "العب مع أصحابك"),
]
WELCOME_WORDS = [
    ("LetsPlayScreen/Text_1.png", "LetsPlayScreen/Text_1_ar.png", (400, 60), "WELCOME TO DOVRIN\nTHE TRUMP GAME OF THE COFFEE HOUSE",
     "أهلا فيك بدوفرين\nلعبة الطرنيب بالمقهى"),
    ("LetsPlayScreen/Text_2.png", "LetsPlayScreen/Text_2_ar.png", (400, 60), "BID, NAME THE DOVRIN AND WIN THE TRICKS\nWITH YOUR PARTNER",
     "اطلب، اختار الدوفرين واربح الأكلات\nمع شريكك"),
]
SCORE_TABS = [("rounds", "ROUNDS", "الجولات"), ("score", "SCORE", "النتيجة"), ("tips", "TIPS", "نصائح"),
              ("winnings", "WINNINGS", "الأرباح")]

# Main menu tiles: image ids 119 to 122 and 125, then the WiFi menu's own two for joining and hosting.
TILES = [
    ("SelectModeScreen/playOnline.png", icons.globe, "teal", "PLAY ONLINE", "العب أونلاين"),
    ("SelectModeScreen/playLocal.png", icons.wifi, "teal", "PLAY ON WIFI", "العب عالواي فاي"),
    ("SelectModeScreen/playOffline.png", icons.robot, "teal", "PLAY ORVEK", "العب مع أورفك"),
    ("SelectModeScreen/shopButton.png", icons.bag, "gold", "STORE", "المتجر"),
    ("SelectModeScreen/playFriends.png", icons.people, "teal", "PLAY FRIENDS", "العب مع أصحابك"),
    ("SelectModeScreen/joinWifi.png", icons.handshake, "teal", "JOIN A GAME", "انضم للعبة"),
    ("SelectModeScreen/hostWifi.png", icons.wifi, "teal", "HOST A GAME", "افتح لعبة"),
]
TILE_SIZE = (112, 116)

# Round icon buttons: path, size, icon, tone.
ICON_BUTTONS = [
    ("GameSettings/close_button.png", (34, 34), icons.cross, "red"),
    ("PlayerOptionsScreen/close.png", (34, 34), icons.cross, "red"),
    ("ProfilePreview/close_button.png", (34, 34), icons.cross, "red"),
    ("Upgrade/close.png", (34, 34), icons.cross, "red"),
    ("StoreScene/closeButton.png", (40, 40), icons.cross, "red"),
    ("StoreScene/closeButtonWhite.png", (34, 34), icons.cross, "night"),
    ("hintsBG/closeHint.png", (26, 26), icons.cross, "night"),
    ("InfoButton.png", (40, 40), icons.info, "teal"),
    ("Misc/settings.png", (30, 30), icons.gear, "night"),
    ("Misc/setting_button.png", (36, 36), icons.gear, "night"),
    ("Misc/myfriends_button.png", (30, 30), icons.people, "night"),
    ("Misc/Chat_button.png", (30, 30), icons.chat, "night"),
    ("Misc/Bell_button.png", (30, 30), icons.bell, "night"),
    ("Misc/bell_button_inactive.png", (30, 30), icons.bell, "night"),
    ("Misc/bell_button_active.png", (30, 30), icons.bell, "gold"),
    ("Misc/soundon.png", (32, 32), lambda s, c: icons.speaker(s, c, True), "night"),
    ("Misc/soundoff.png", (32, 32), lambda s, c: icons.speaker(s, c, False), "night"),
    ("SoundOn.png", (32, 32), lambda s, c: icons.speaker(s, c, True), "night"),
    ("SoundOff.png", (32, 32), lambda s, c: icons.speaker(s, c, False), "night"),
    ("StoreScene/gestureOpen.png", (40, 40), icons.hand, "gold"),
    ("sheeshaSelectionScreen/selectionScreenN.png", (38, 38), icons.chevron, "gold"),
    ("sheeshaSelectionScreen/selectionScreenP.png", (38, 38), lambda s, c: icons.chevron(s, c, True), "gold"),
    ("sitDownBlue.png", (32, 32), icons.down_arrow, "blue"),
    ("sitDownRed.png", (32, 32), icons.down_arrow, "red"),
]

# Settings switches that name no words (the same picture serves both languages).
SWITCHES = [
    ("MainSettings/vibratorOn.png", icons.vibration, True), ("MainSettings/vibratorOff.png", icons.vibration, False),
    ("MainSettings/soundButtonOnMain.png", icons.speaker, True), ("MainSettings/soundButtonOffMain.png", icons.speaker, False),
    ("MainSettings/musicButtonOnMain.png", icons.note, True), ("MainSettings/musicButtonOffMain.png", icons.note, False),
    ("MainSettings/btnHintsOn.png", icons.bulb, True), ("MainSettings/btnHintsOff.png", icons.bulb, False),
]

# A row of the scores tab is wider than the tab that clips it: its strip is drawn under the names strip
# above it, which stands 5.5 in from the tab's left edge and is 330 wide, and the rest is left clear.
SCORE_ROW = (404, 24)


def score_row(w, h, words=None, lang="en"):
    return f'<g transform="translate(5.5,1)">{ui.row_background(330, h - 2)}</g>'


# Panels and grounds: path, size, template.
PANELS = [
    ("Misc/pop_up_panel.png", (238, 254), ui.dark_panel()),
    ("Misc/pop_up_panel_mask.png", (238, 254), ui.rim_mask),
    ("GameSettings/settings_panel.png", (400, 260), ui.dark_panel()),
    ("PopupBackLarge.png", (420, 270), ui.dark_panel()),
    ("ScoreSheetBack.png", (400, 280), ui.dark_panel()),
    ("InfoBack.png", (300, 300), ui.dark_panel()),
    ("PlayerOptionsScreen/bg.png", (440, 330), ui.dark_panel()),
    ("PlayerOptionsScreen/profile_mask.png", (308, 231), ui.rim_mask),
    ("Upgrade/screen.png", (470, 300), ui.dark_panel(title_band=True)),
    ("hintsBG/normalPopup.png", (300, 180), ui.light_panel),
    ("hintsBG/simpleTip.png", (320, 120), ui.light_panel),
    ("hintsBG/sideTip.png", (240, 160), ui.light_panel),
    ("ScoreSheet/tabViewBG.png", (360, 250), ui.dark_panel()),
    ("ScoreSheet/tabBg.png", (330, 13), ui.bar("url(#tone-gold)", rim=False)),
    ("ScoreSheet/title.png", (330, 24), ui.bar("url(#teal-panel)")),
    ("ScoreSheet/title_bg.png", SCORE_ROW, score_row),
    ("ScoreSheet/buttonNormal.png", (90, 28), ui.name_plate("night")),
    ("ScoreSheet/buttonSelected.png", (90, 28), ui.name_plate("teal")),
    ("Misc/InfoBar.png", (480, 80), ui.info_bar),
    ("Misc/InfoBar_mask.png", (480, 80), ui.rim_mask),
    ("Misc/GradientBg.png", (480, 320), ui.gradient_ground),
    ("bg_pattern.jpg", (480, 320), ui.gradient_ground),
    ("Misc/friendslist_bg_bottom.png", (480, 88), ui.bottom_bar),
    ("SettingsPage/bgpanel_bottom.png", (480, 56), ui.bottom_bar),
    ("StoreScene/topBar.png", (480, 50), ui.store_bar),
    ("StoreScene/sideBar.png", (104, 270), ui.side_panel("left")),
    ("StoreScene/shopCategory.png", (96, 46), ui.teal_tile),
    ("StoreScene/itemBackground.png", (124, 184), ui.dark_panel()),
    ("StoreScene/itemBack.png", (96, 64), ui.teal_tile),
    ("Misc/bet_panel_left.png", (34, 250), ui.side_panel("left")),
    ("Misc/bet_panel_right.png", (40, 320), ui.side_panel("right")),
    ("invitationItemBG.png", (420, 60), ui.row_background),
    ("WifiInvitation.png", (440, 60), ui.row_background),
    ("WaitingBack.png", (110, 26), ui.name_plate("night")),
    ("TextFieldNormal.png", (280, 35), ui.text_field),
    ("LoginScreen/text_holder.png", (300, 42), ui.text_field),
    ("OnlineScreen/button_dark.png", (72, 88), ui.teal_tile),
    ("OnlineScreen/button_mask.png", (72, 88), ui.rim_mask),
    ("Misc/thumbBG.png", (112, 76), ui.teal_tile),
    ("SettingsPage/scroll_panel_holder.png", (210, 40), ui.text_field),
    ("SettingsPage/scroll_panel.png", (190, 30), ui.row_background),
    ("SettingsPage/number_alpha.png", (40, 30), ui.name_plate("gold")),
    ("Profile/Offline_panel.png", (96, 24), ui.name_plate("night")),
    ("Profile/Profile_name.png", (160, 28), ui.name_plate("teal")),
    ("Misc/namePlate.png", (90, 18), ui.name_plate("night")),
    ("OnlineScreen/addprofile_panel-green.png", (66, 16), ui.name_plate("green")),
    ("OnlineScreen/addprofile_panel-grey.png", (66, 16), ui.name_plate("grey")),
    ("RedLabel.png", (100, 22), ui.name_plate("red")),
    ("BlueLabel.png", (100, 22), ui.name_plate("blue")),
    ("Misc/ignore_button.png", (92, 25), ui.caption_button("teal")),
    ("StoreScene/buyButton.png", (110, 40), ui.caption_button("gold")),
]


def claimed_card(w, h):
    """A card of a claim as the claim row shows it, face up: cream, for its rank and suit drawn over it, and
    short enough that the row's back cards still show theirs above the front ones."""
    return ui.rounded(1, 1, w - 2, h - 2, "#fffaf0", stroke="#6d5a3c", width=1, extra='filter="url(#shadow)"')


def side_bubble(tail):
    """A seat's bid on the table: a small speech bubble, 30 wide, whose tail points from its lower corner
    towards the seat's side, left or right; the table writes the bid over its middle."""

    def draw(w, h, words=None, lang="en"):
        body_w, body_h = 30, h - 7
        body_x = w - body_w if tail == "left" else 0
        edge = body_x + 1.5 if tail == "left" else body_w - 1.5
        tip = 1.5 if tail == "left" else w - 1.5
        return (
            f'<path d="M{edge},{body_h - 8}L{tip},{h - 1.5}L{edge},{body_h - 1}Z" fill="#fffaf0" '
            f'stroke="{ui.GOLD_DARK}" stroke-width="1.2" stroke-linejoin="round"/>'
            + ui.rounded(body_x + 1.5, 1.5, body_w - 3, body_h, "#fffaf0", stroke=ui.GOLD_DARK, width=1.2,
                         extra='filter="url(#shadow)"')
        )

    return draw


# Frames, rules, masks and small marks: path, size, template.
MARKS = [
    ("SettingsPage/scroll_panel_border.png", (210, 40), ui.rim_mask),
    ("ScrollPickerGloss.png", (210, 40), lambda w, h, *_: ui.rounded(2, 2, w - 4, h * 0.45, "url(#gloss)")),
    # A location card's frame and the gold mark on the chosen card: each rim hugs the card's picture, which
    # stands a few points above the middle of the frame and higher still above the mark's, so the band below
    # the rim is left clear.
    ("Misc/thumbFrame.png", (118, 87), lambda w, h, *_: ui.rounded(1, 1, w - 2, h - 9, "none", stroke=ui.GOLD_DARK, width=2)),
    ("Misc/framegold.png", (124, 96), lambda w, h, *_: (
        ui.rounded(0.5, 0.5, w - 1, h - 11, "none", stroke=ui.GOLD_LIGHT, width=1, extra='opacity="0.7"')
        + ui.rounded(1.5, 1.5, w - 3, h - 13, "none", stroke="url(#gold-edge)", width=3))),
    ("PlayerOptionsScreen/profile.png", (64, 64), ui.portrait_frame),
    ("Profile/Profile_image.png", (72, 72), ui.portrait_frame),
    ("OnlineScreen/addprofile_button.png", (54, 54), ui.portrait_frame),
    ("blankprofile.jpg", (64, 64), ui.photo_placeholder),
    ("ChatHistoryLine.png", (340, 6), ui.line()),
    ("divider_linenew.png", (400, 8), ui.line()),
    ("LetsPlayScreen/shadow_line.png", (480, 24), lambda w, h, *_: f'<rect width="{w}" height="{h}" fill="url(#vignette)"/>'),
    ("OnlineScreen/divider_bottom.png", (4, 88), lambda w, h, *_: f'<rect x="1.2" width="1.6" height="{h}" fill="#d9a441" opacity="0.6"/>'),
    ("button_shade.png", (320, 44), lambda w, h, *_: f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="#000" opacity="0.35" filter="url(#soft)"/>'),
    ("alpha.png", (130, 70), ui.transparent),
    ("ignoreInvitations.png", (480, 320), ui.transparent),
    ("Misc/Bar_progress.png", (120, 10), ui.progress),
    ("Misc/Notifications_number.png", (18, 18), ui.notification_badge),
    ("StoreScene/countBG.png", (26, 26), ui.count_badge),
    ("OnlineScreen/circle_green.png", (10, 10), ui.dot("#3fdc6a")),
    ("OnlineScreen/circle_grey.png", (10, 10), ui.dot("#8a909a")),
    ("Profile/Online_icon.png", (12, 12), ui.dot("#3fdc6a")),
    ("Profile/offline_icon.png", (12, 12), ui.dot("#8a909a")),
    ("Profile/score_icon.png", (14, 14), ui.plain_icon(icons.trophy, "#f3cf7a")),
    ("GrapeLeaves.png", (22, 22), ui.plain_icon(icons.grape_leaf)),
    ("xp.png", (18, 18), ui.plain_icon(icons.xp)),
    ("StoreScene/crystal.png", (20, 20), ui.plain_icon(icons.crystal)),
    ("PlusSign.png", (16, 16), ui.plain_icon(icons.plus, "#7dff9a")),
    ("ChatIcon.png", (30, 30), ui.plain_icon(icons.chat, "#f3cf7a")),
    ("SuddenDeathIcon.png", (26, 26), ui.plain_icon(icons.hourglass, "#f6d98b")),
    ("RedIconCharacter.png", (20, 20), ui.dot("#c43c3c")),
    ("BlueIconCharacter.png", (20, 20), ui.dot("#2f6fc4")),
    ("CharacterSelectionScreen/point_arrow.png", (40, 30), ui.plain_icon(lambda s, c: icons.arrow(s, c, True), "#f3cf7a")),
    ("StoreScene/gestureIcon.png", (30, 30), ui.plain_icon(icons.hand, "#c9ced6")),
    ("StoreScene/gestureIconSelected.png", (30, 30), ui.plain_icon(icons.hand, "#f6d98b")),
    ("StoreScene/sheeshaIcon.png", (30, 30), ui.plain_icon(icons.hookah, "#c9ced6")),
    ("StoreScene/sheeshaIconSelected.png", (30, 30), ui.plain_icon(icons.hookah, "#f6d98b")),
    ("StoreScene/orvekShop.png", (30, 30), ui.plain_icon(icons.robot, "#c9ced6")),
    ("StoreScene/orvekShopSelected.png", (30, 30), ui.plain_icon(icons.robot, "#f6d98b")),
    ("Bubble.png", (90, 56), ui.bubble("left")),
    ("NormalBet.png", (22, 24), ui.slot("url(#tone-night)")),
    ("RedBet.png", (22, 24), ui.slot("url(#tone-red)")),
    ("BlueBet.png", (22, 24), ui.slot("url(#tone-blue)")),
    ("BetButton.png", (30, 30), ui.slot("url(#tone-night)")),
    ("bet_selection.png", (40, 36), ui.marker),
    ("RedGlow.png", (26, 320), lambda w, h, *_: ui.rounded(2, 0, w - 4, h, "url(#tone-red)", extra='opacity="0.55"')),
    ("GlowBlue.png", (26, 320), lambda w, h, *_: ui.rounded(2, 0, w - 4, h, "url(#tone-blue)", extra='opacity="0.55"')),
    ("Bet1.png", (40, 22), side_bubble("left")),
    ("Bet2.png", (40, 22), side_bubble("right")),
    ("BrustCardBack.png", (36, 40), lambda w, h, *_: claimed_card(w, h)),
    ("score.png", (124, 30), ui.score_badge),
    ("Lock.png", (24, 29), ui.plain_icon(icons.lock)),
]
SUIT_NAMES = {"H": "Heart", "D": "Diamond", "S": "Spades", "C": "Club"}
PICKER_NAMES = {"H": "Heart", "D": "Diamon", "S": "Spade", "C": "Club"}
LABEL_NAMES = {"H": "Heart", "D": "Diamond", "S": "Spade", "C": "Club"}
GESTURE_FILES = [
    ("Slap/8.png", (70, 70), gestures.slap(8)), ("Slap/9.png", (70, 70), gestures.slap(9)),
    ("Punch/1.png", (70, 70), gestures.punch(1)), ("Punch/2.png", (70, 70), gestures.punch(2)),
    ("Clap/1.png", (80, 70), gestures.clap(1)), ("Clap/2.png", (80, 70), gestures.clap(2)), ("Clap/3.png", (80, 70), gestures.clap(3)),
    ("Sandal/shoe.png", (56, 34), gestures.sandal), ("Sandal/bam.png", (80, 60), gestures.impact),
    ("Flirt/heart.png", (30, 28), gestures.heart),
    ("HighFive/left.png", (60, 60), gestures.high_hand("left")), ("HighFive/right.png", (60, 60), gestures.high_hand("right")),
    ("HighFive/bam.png", (80, 60), gestures.impact),
    ("GoodPlay/hand.png", (64, 64), gestures.thumbs_up),
]
GESTURE_WORDS = [("HighFive/text.png", (160, 40), "HIGH FIVE!"), ("GoodPlay/text.png", (160, 40), "GOOD PLAY!")]
WINNINGS = ("ScoreSheet/winningsContents.png", (330, 130))
HISTORY = ("HistoryBottomArea.png", (450, 72), "LAST TRICK", "آخر أكلة")
SUIT_BACK = ("PickSuitBack.png", (210, 120), "NAME THE DOVRIN", "اختار الدوفرين")
PLACE_BET = ("PlaceYourBet.png", (86, 44), "PLACE\nYOUR BID", "اطلب\nهلق")
PEOPLE = [("Male", people.man_front, people.man_back), ("Female", people.woman_front, people.woman_back)]
CHARACTER_SIZE = (120, 140)
GENDER_BUTTONS = [("Male", "MALE", "ذكر", icons.person), ("Female", "FEMALE", "أنثى", icons.woman)]
STORE_ITEM_SIZE = (80, 80)
# Pictures without words that the image table still asks for under an Arabic name: the same art twice.
WORDLESS_ARABIC = {"Misc/InfoBar.png", "Misc/InfoBar_mask.png", "Upgrade/screen.png", "Lock.png"}


def buttons():
    for path, size, tone, en, ar in CAPTION_BUTTONS:
        yield Picture(path, size, ui.caption_button(tone), en=en, ar=ar, family="Buttons")
    for path, ar_path, size, tone, en, ar in PAIRED_BUTTONS:
        yield Picture(path, size, ui.caption_button(tone), en=en, ar=ar, ar_path=ar_path, family="Buttons")
    for path, size, tone, words, lang in SINGLE_BUTTONS:
        draw = ui.caption_button(tone)
        yield Picture(path, size, lambda w, h, _, __, d=draw, t=words, l=lang: d(w, h, t, l), family="Buttons")
    for path, size, tone, left, en, ar in ARROW_BUTTONS:
        yield Picture(path, size, ui.arrow_button(tone, left), en=en, ar=ar if en else "", family="Buttons")
    for name, en, ar, icon in GENDER_BUTTONS:
        yield Picture(f"Normal{name}.png", (110, 38), ui.caption_button("night", icon), en=en, ar=ar, family="Buttons")
        yield Picture(f"Selected{name}.png", (110, 38), ui.caption_button("gold", icon), en=en, ar=ar, family="Buttons")
    for path, size, icon, tone in ICON_BUTTONS:
        yield Picture(path, size, ui.icon_button(icon, tone), family="Icons")
    for path, icon, on in SWITCHES:
        yield Picture(path, (90, 34), ui.state_button(icon, on), family="Buttons")


def words():
    for path, size, en, ar in WORDS:
        yield Picture(path, size, ui.words_picture(), en=en, ar=ar, family="Words")
    for path, ar_path, size, en, ar in WELCOME_WORDS:
        yield Picture(path, size, logo.welcome_words, en=en, ar=ar, ar_path=ar_path, family="Words")
    for name, en, ar in SCORE_TABS:
        yield Picture(f"ScoreSheet/{name}_text.png", (80, 22), ui.tab_words(False), en=en, ar=ar, family="ScoreSheet")
        yield Picture(f"ScoreSheet/{name}_text_selected.png", (80, 22), ui.tab_words(True), en=en, ar=ar, family="ScoreSheet")
    path, size, en, ar = HISTORY
    yield Picture(path, size, history_area, en=en, ar=ar, family="Table")
    path, size, en, ar = SUIT_BACK
    yield Picture(path, size, ui.dark_panel(title_band=True), en=en, ar=ar, family="Table")
    path, size, en, ar = PLACE_BET
    yield Picture(path, size, ui.pointer_bubble, en=en, ar=ar, family="Table")
    yield Picture(WINNINGS[0], WINNINGS[1], winnings, en="en", ar="ar", family="ScoreSheet")


def history_area(w, h, words, lang):
    # The plate starts right of the hand's last card, whose right edge stands at x 371 on the table.
    plate_x = 374
    plate_w = w - 4 - plate_x
    return (
        f'<linearGradient id="history-fade" x1="0" x2="1"><stop offset="0" stop-color="#0f1a2e" stop-opacity="0"/>'
        f'<stop offset="0.35" stop-color="#0f1a2e" stop-opacity="0.75"/><stop offset="1" stop-color="#0f1a2e" stop-opacity="0.9"/></linearGradient>'
        f'<rect y="{h * 0.25}" width="{w}" height="{h * 0.75}" fill="url(#history-fade)"/>'
        f'<rect y="{h * 0.25}" width="{w}" height="1.2" fill="#d9a441" opacity="0.6"/>'
        + ui.rounded(plate_x, 4, plate_w, h - 8, "url(#cream-panel)", stroke="url(#gold-edge)")
        + ui.caption(words, plate_x + plate_w / 2, 10.5, plate_w - 8, 9, lang, "#5a3a1a", shadow=False)
    )


# The winnings tab writes its numbers over this picture at fixed places: the experience column at x 240
# (its total at 230) and the grape-leaves column at x 298 (its total at 295), the game's row centred 14
# below the top, the unlock bonus's at 39 and the totals' at 113.
WINNINGS_WORDS = {
    "en": {"rows": ("Game points", "Unlock bonus"), "total": "TOTAL", "xp": "XP", "leaves": "GRAPE LEAVES"},
    "ar": {"rows": ("نقاط اللعبة", "مكافأة الفتح"), "total": "المجموع", "xp": "خبرة", "leaves": "ورق عنب"},
}
WINNINGS_ROW_Y = (14, 39)
WINNINGS_TOTAL_Y = 113
WINNINGS_COLUMNS = {"xp": (240, 230), "leaves": (298, 295)}


def winnings(w, h, words, lang):
    """The rows of an online game's winnings, with a pill behind each number: teal for experience, green for
    grape leaves, and the column names between the rows and the totals."""
    text = WINNINGS_WORDS[lang]
    body = ""
    rows = [(y, caption, False) for y, caption in zip(WINNINGS_ROW_Y, text["rows"])]
    for y, caption, total in rows + [(WINNINGS_TOTAL_Y, text["total"], True)]:
        # The totals' strip rises a little over its numbers and stays slim: the play-again and leave-table
        # buttons stand just below it.
        strip_y, strip_h, pill_h = (y - 2, 18, 14) if total else (y, 22, 16)
        fill = "url(#teal-panel)" if total else "url(#night-panel)"
        body += ui.rounded(2, strip_y - strip_h / 2, w - 4, strip_h, fill, stroke=ui.GOLD, width=0.8)
        body += ui.rounded(3, strip_y - strip_h / 2 + 1, w - 6, strip_h - 2, "url(#stars-gold)", radius=4)
        body += ui.caption(caption, 95, strip_y, 170, strip_h * (0.8 if total else 0.62), lang, "#f6d98b" if not total else "#fff")
        for key, tone in (("xp", "#2f8f9d"), ("leaves", "#3c8d3f")):
            x = WINNINGS_COLUMNS[key][1 if total else 0]
            pill_y = strip_y + 1 if total else y
            body += ui.rounded(x - 24, pill_y - pill_h / 2, 48, pill_h, tone, stroke="#fff", width=0.6, radius=pill_h / 2,
                               extra='opacity="0.85"')
    heads_y = (WINNINGS_ROW_Y[1] + WINNINGS_TOTAL_Y) / 2
    for key in ("xp", "leaves"):
        x = WINNINGS_COLUMNS[key][0]
        body += f'<rect x="{x - 0.5}" y="{WINNINGS_ROW_Y[1] + 11}" width="1" height="{heads_y - WINNINGS_ROW_Y[1] - 21}" fill="{ui.GOLD}" opacity="0.5"/>'
        body += ui.caption(text[key], x, heads_y, 58, 16, lang, "#f6d98b")
    return body


def table_pictures():
    for letter, name in SUIT_NAMES.items():
        yield Picture(f"{name}Indicator.png", (28, 28), ui.suit_picture(letter), family="Suits")
    for letter, name in PICKER_NAMES.items():
        yield Picture(f"Suit{name}Picker.png", (40, 52), ui.suit_picker(letter), family="Suits")
    for letter, name in LABEL_NAMES.items():
        yield Picture(f"Label{name}.png", (16, 16), ui.suit_picture(letter, ring=True), family="Suits")
    for seat, size in enumerate(CARD_MARK_SIZES):
        yield Picture(f"CardIndicator{seat}.png", size, card_mark, family="Table")
    for n in range(5):  # the claim row's n-th card, counted from one for the player
        yield Picture(f"card{n}.png", (22, 22), motion.burst_number(n + 1), family="Table")
    for path, size, draw in MARKS:
        yield Picture(path, size, draw, ar="" if path in WORDLESS_ARABIC else None, family=family_of(path))
    for n in range(1, 14):
        yield Picture(f"OrvekBet{n}.png", (56, 30), motion.robot_bid(n), family="Table")
    yield Picture("OrvekBet0.png", (56, 30), motion.robot_bid(0), family="Table")
    yield Picture("ConfirmBack.png", (77, 70), confirm("cream"), family="Table")
    yield Picture("ConfirmBackTouched.png", (77, 70), confirm("gold"), family="Table")
    yield Picture("ConfirmBack2.png", (69, 67), confirm("teal"), family="Table")
    yield Picture("ConfirmBackTouched2.png", (69, 67), confirm("gold"), family="Table")


def family_of(path):
    return path.split("/")[0] if "/" in path else "Table"


# The table draws a played card's rank and suit further right on the right-hand seats' marks (1 and 2), so
# their pictures are wider, with the card at their right-hand end. The card stops short of the picture's top
# and bottom, so that a far seat's card does not cover the rank on the near seat's card below it.
CARD_MARK_WIDTH = 30
CARD_MARK_MARGIN = 3
CARD_MARK_SIZES = ((30, 40), (56, 40), (51, 40), (30, 40))


def card_mark(w, h, words=None, lang="en"):
    """The card a seat put on the table, shown small: a cream card at the picture's right-hand end, for the
    rank and suit drawn on it."""
    x, y = w - CARD_MARK_WIDTH, CARD_MARK_MARGIN
    return ui.rounded(x + 1, y + 1, CARD_MARK_WIDTH - 2, h - 2 * y - 2, "#fffaf0", stroke="#6d5a3c", width=1,
                      extra='filter="url(#shadow)"')


def confirm(tone):
    """The large square buttons that confirm a bid or a card: the tone, a star watermark and a gloss."""

    def draw(w, h, words=None, lang="en"):
        return (
            ui.rounded(2, 2, w - 4, h - 5, f"url(#tone-{tone})", stroke="url(#gold-edge)", width=2, extra='filter="url(#shadow)"')
            + ui.rounded(5, 5, w - 10, h - 11, "url(#stars-gold)")
            + ui.star8(w / 2, h * 0.45, min(w, h) * 0.3, fill="#fff", opacity=0.08)
            + ui.rounded(4, 4, w - 8, h * 0.4, "url(#gloss)")
        )

    return draw


def panels():
    for path, size, draw in PANELS:
        yield Picture(path, size, draw, ar="" if path in WORDLESS_ARABIC else None, family="Panels")


def menus():
    for path, icon, tone, en, ar in TILES:
        yield Picture(path, TILE_SIZE, logo.tile(icon, tone), en=en, ar=ar, family="Menu")
    yield Picture("SelectModeScreen/image_option1.png", (140, 150), logo.menu_ground, family="Menu")
    yield Picture("OnlineScreen/ad_Friends_button.png", (84, 86), logo.tile(icons.people, "gold"), en="ADD FRIENDS",
                  ar="ضيف أصحاب", family="Menu")
    yield Picture("splash.png", (480, 226), logo.splash, family="Menu")
    for level in range(1, 6):
        yield Picture(f"Upgrade/{level}.png", (40, 40), ui.number_badge(level), en="", ar="", family="Menu")
    yield Picture("CharacterSelectionScreen/character_image1.png", (96, 112), portrait(people.man_front, "night"), family="Menu")
    yield Picture("CharacterSelectionScreen/character_image1_Selected.png", (96, 112), portrait(people.man_front, "gold"), family="Menu")
    yield Picture("CharacterSelectionScreen/character_image2.png", (96, 112), portrait(people.woman_front, "night"), family="Menu")
    yield Picture("CharacterSelectionScreen/character_image2_Selected.png", (96, 112), portrait(people.woman_front, "gold"), family="Menu")


def portrait(figure, tone):
    def draw(w, h, words=None, lang="en"):
        return (
            ui.rounded(2, 2, w - 4, h - 4, f"url(#tone-{tone})", stroke="url(#gold-edge)", width=2, extra='filter="url(#shadow)"')
            + f'<svg x="4" y="4" width="{w - 8}" height="{h - 8}" viewBox="0 8 120 132">{figure(120, 140)}</svg>'
        )

    return draw


def characters():
    for name, front, back in PEOPLE:
        yield Picture(f"Final-{name}-Front.png", CHARACTER_SIZE, front, family="People")
        yield Picture(f"Final-{name}-Back.png", CHARACTER_SIZE, back, family="People")
    for level in people.ROBOTS:
        yield Picture(f"{level}OrvekFront.png", CHARACTER_SIZE, people.robot(level, True), family="People")
        yield Picture(f"{level}OrvekBack.png", CHARACTER_SIZE, people.robot(level, False), family="People")
    yield Picture("OrvekAvatar.png", (60, 60), people.avatar, family="People")


def locations():
    for i, location in enumerate(places.LOCATIONS):
        yield Picture(f"Background{i}.jpg", (480, 320), places.background(i), family="Locations")
        yield Picture(f"Thumb{i}.jpg", (120, 80), places.thumbnail(i), family="Thumbs")
        yield Picture(f"images/{location[0]}_comp_thumb.jpg", (120, 80), places.thumbnail(i), family="Thumbs")
        yield Picture(f"tables/Table{i}.png", (300, 140), places.table(i), family="Tables")


def store_and_sheeshas():
    for kind in sheesha.BOWLS:
        yield Picture(f"sheeshaSelectionScreen/{kind}.png", (60, 110), sheesha.sheesha(kind), family="Sheesha")
        if kind:
            yield Picture(f"StoreScene/inAppItems/{kind}.png", STORE_ITEM_SIZE, sheesha.item(kind), family="Store")
    for frame in range(1, 7):
        yield Picture(f"sheeshaSelectionScreen/fahem/{frame}.png", (18, 12), sheesha.coal(frame), family="Sheesha")
    yield Picture("sheeshaSelectionScreen/smoke.png", (32, 32), sheesha.smoke, family="Sheesha")
    for gesture_id in gestures.ICONS:
        yield Picture(f"StoreScene/inAppItems/{gesture_id}.png", STORE_ITEM_SIZE, gestures.store_icon(gesture_id), family="Store")
    for level in people.ROBOTS:
        yield Picture(f"StoreScene/inAppItems/{level}.png", STORE_ITEM_SIZE, robot_item(level), family="Store")


def robot_item(level):
    figure = people.robot(level, True)

    def draw(w, h, words=None, lang="en"):
        return f'<svg width="{w}" height="{h}" viewBox="16 6 84 84">{figure(120, 140)}</svg>'

    return draw


def gesture_pictures():
    for path, size, draw in GESTURE_FILES:
        yield Picture(f"gestureAnimations/{path}", size, draw, family="Gestures")
    for path, size, en in GESTURE_WORDS:
        yield Picture(f"gestureAnimations/{path}", size, gestures.shout, en=en, family="Gestures")


def series():
    for frame in range(1, motion.SPINNER_FRAMES + 1):
        yield Picture(f"Timer/image_{frame}.png", (32, 32), motion.spinner(frame), family="Motion")
    for frame in range(1, motion.STAR_FRAMES + 1):
        yield Picture(f"starAnim/{frame}.png", (30, 30), motion.star(frame), family="Motion")
    glow = [Frame(f"GlowAnimation{frame:04d}.png", (118, 38), motion.glow(frame)) for frame in range(1, motion.GLOW_FRAMES + 1)]
    yield Sheet("GlowAnimation.plist", glow, family="Sheets")
    loading = [Frame(f"animation_{frame}.png", (55, 130), motion.loading(frame)) for frame in range(motion.LOADING_FRAMES)]
    yield Sheet("animation.plist", loading, family="Sheets")
    winner = [
        Frame(f"RW {view} ({frame}).png", (96, 72), motion.round_winner(toward, frame))
        for view, toward, count in (("Back 01", "back-left", 1), ("Back 02", "back-right", 2),
                                    ("Front 01", "front-right", 2), ("Front 02", "front-left", 1))
        for frame in range(1, count + 1)
    ]
    yield Sheet("RoundWinnerAnim.plist", winner, family="Sheets")
    deck = [Frame(f"{rank}{suit}.png", (60, 84), card_face(rank + suit)) for suit in cards.SUITS for rank in cards.RANKS]
    yield Sheet("Cards.plist", deck + [Frame("back.png", (60, 84), lambda w, h, *_: cards.back(w, h))], family="Cards")


def card_face(code):
    return lambda w, h, *_: cards.face(w, h, code)


# The open faces that the engine's font table stands in for the game's fonts, with their licences.
FONT_FILES = [
    ("/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf", "YanoneKaffeesatz-Regular.otf"),
    ("/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf", "YanoneKaffeesatz-Bold.otf"),
    ("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", "NotoSansArabic-Regular.ttf"),
    ("/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", "NotoSansArabic-Bold.ttf"),
    ("/usr/share/doc/fonts-yanone-kaffeesatz/copyright", "YanoneKaffeesatz-copyright.txt"),
    ("/usr/share/doc/fonts-noto-core/copyright", "NotoSansArabic-copyright.txt"),
]


def fonts():
    for source, name in FONT_FILES:
        yield Copy(f"fonts/{name}", source)


def entries():
    families = [buttons, words, table_pictures, panels, menus, characters, locations, store_and_sheeshas,
                gesture_pictures, series, sounds.entries, fonts]
    for family in families:
        for entry in family():
            if entry is not None:
                yield entry
