"""The sounds: soft, short effects levelled to one loudness, spoken bids in three voices, and a quiet music
track for the menus and the table. Every sound is synthesised by sox (voices by espeak-ng) and kept as MP3."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "tool"))
from entries import Sound  # noqa: E402

RATE = "44100"
# Loudness (RMS, dBFS) of each kind of sound; no peak goes above the ceiling.
EFFECT_LEVEL = "-24"
VOICE_LEVEL = "-21"
MUSIC_LEVEL = "-30"
CEILING = "-3"
BIDS = range(7, 14)

# Voices: espeak-ng voice, speed in words a minute, pitch, and the sox effects that colour it.
VOICES = {
    "M": ("en-gb+m3", "150", "38", ["bass", "+3"]),
    "F": ("en-gb+f4", "155", "62", ["treble", "+1"]),
    "OV": ("en-us+robosoft", "140", "30", ["flanger", "0", "2", "0", "71", "0.5", "sine", "pitch", "-200",
                                           "echo", "0.8", "0.7", "12", "0.4"]),
}
NUMBER_WORDS = {7: "Seven", 8: "Eight", 9: "Nine", 10: "Ten", 11: "Eleven", 12: "Twelve", 13: "Thirteen"}


def mp3(loudness, quality="5"):
    """The last two steps of every recipe: level the wave (a step of the renderer), then encode it."""
    return [
        ["level", "raw.wav", "level.wav", loudness, CEILING],
        ["lame", "--quiet", "-V", quality, "level.wav", "out"],
    ]


def synth(*chains, effects=()):
    """One sox call that plays the synth chains one after another (separated by sox's ":")."""
    command = ["sox", "-n", "-r", RATE, "-c", "1", "raw.wav"]
    for i, chain in enumerate(chains):
        if i:
            command.append(":")
        command += ["synth"] + chain.split()
    return [command + list(effects)] if not effects else [command, ["sox", "raw.wav", "fx.wav"] + list(effects),
                                                          ["mv", "fx.wav", "raw.wav"]]


def effect(path, *chains, effects=(), level=EFFECT_LEVEL):
    return Sound(path, synth(*chains, effects=effects) + mp3(level))


def speech(path, words, voice, level=VOICE_LEVEL, extra=()):
    name, speed, pitch, colour = VOICES[voice]
    return Sound(path, [
        ["espeak-ng", "-v", name, "-s", speed, "-p", pitch, "-w", "spoken.wav", words],
        ["sox", "spoken.wav", "-r", RATE, "-c", "1", "raw.wav", "fade", "0.005", "-0", "0.03"] + colour + list(extra),
    ] + mp3(level))


CARD_LANDINGS = ["2200", "1900", "2500", "1700"]


def effects():
    yield effect("Sounds/Dovrin_Click_1.mp3", "0.035 sine 1400 fade 0 0.035 0.03", effects=("lowpass", "3000"))
    yield effect("Sounds/button_down_a.mp3", "0.05 pluck 660 fade 0 0.05 0.04")
    yield effect("Sounds/button_up_a.mp3", "0.05 pluck 990 fade 0 0.05 0.04")
    yield effect("Sounds/card_select.mp3", "0.07 pinknoise fade q 0.005 0.07 0.06", effects=("bandpass", "3200", "1.2k"))
    for seat, centre in enumerate(CARD_LANDINGS, start=1):
        yield effect(f"Sounds/Dovrin_PlaceCard_{seat}.mp3", "0.11 brownnoise fade q 0.002 0.11 0.1",
                     effects=("bandpass", centre, "1.5k", "lowpass", "4000"))
    yield effect("Sounds/Dovrin_ChatMsg_1.mp3", "0.12 sine 880 fade 0 0.12 0.1", "0.22 sine 1320 fade 0 0.22 0.2",
                 effects=("reverb", "30"))
    yield effect("Sounds/Dovrin_SelectSuit_1.mp3", "0.09 pluck C5", "0.09 pluck E5", "0.3 pluck G5", effects=("reverb", "25"))
    yield effect("Sounds/Dovrin_WinHand_1.mp3", "0.16 pinknoise fade q 0.01 0.16 0.12", "0.3 pluck A5",
                 effects=("bandpass", "2500", "3k", "reverb", "20"))
    yield effect("Sounds/Dovrin_WinRound_1.mp3", "0.12 pluck C5", "0.12 pluck E5", "0.12 pluck G5", "0.5 pluck C6",
                 effects=("reverb", "35"))
    yield effect("Sounds/Dovrin_LoseRound_1.mp3", "0.16 pluck G4", "0.16 pluck Eb4", "0.6 pluck C4", effects=("reverb", "30"))
    yield effect("Sounds/Dovrin_WinMatch_1.mp3", "0.14 pluck C5", "0.14 pluck E5", "0.14 pluck G5", "0.14 pluck C6",
                 "0.14 pluck G5", "0.9 pluck C6", effects=("chorus", "0.6", "0.9", "50", "0.4", "0.25", "2", "-t", "reverb", "45"))
    yield effect("Sounds/Dovrin_LoseMatch_1.mp3", "0.3 pluck E4", "0.3 pluck D4", "0.3 pluck C4", "1.0 pluck A3",
                 effects=("reverb", "40"))


def gesture_sounds():
    yield effect("gestureAnimations/Slap/Dovrin_Gest_Slap.mp3", "0.09 whitenoise fade q 0.001 0.09 0.08",
                 effects=("highpass", "900", "reverb", "15"))
    yield effect("gestureAnimations/Punch/Dovrin_Gest_Punch.mp3", "0.22 sine 120-45 fade q 0.002 0.22 0.2",
                 effects=("overdrive", "8", "lowpass", "900"))
    yield effect("gestureAnimations/Clap/Dovrin_Gest_Clap.mp3", *["0.05 whitenoise fade q 0.001 0.05 0.045", "0.12 sine 1 vol 0"] * 3,
                 effects=("bandpass", "1500", "2k", "reverb", "20"))
    yield effect("gestureAnimations/Sandal/Dovrin_Gest_ThrowShoe.mp3", "0.45 pinknoise fade q 0.1 0.45 0.1",
                 "0.12 brownnoise fade q 0.001 0.12 0.11", effects=("bandpass", "900", "1.5k"))
    yield effect("gestureAnimations/Flirt/Dovrin_Gest_Love.mp3", "0.5 sine 600-1200 fade q 0.05 0.5 0.2 tremolo 9 60",
                 effects=("reverb", "40"))
    yield speech("gestureAnimations/HighFive/Dovrin_Gest_High5.mp3", "High five!", "M", level=EFFECT_LEVEL)
    yield speech("gestureAnimations/GoodPlay/Dovrin_Gest_GoodPlay.mp3", "Good play!", "F", level=EFFECT_LEVEL)


def voices():
    for voice in VOICES:
        for bid in BIDS:
            yield speech(f"Sounds/Dovrin_Bet_{voice}-{bid}.mp3", NUMBER_WORDS[bid], voice)
        yield speech(f"Sounds/Dovrin_Bet_{voice}-Pass.mp3", "Pass", voice)
    yield speech("Sounds/Dovrin_PlayerJoinTable_1.mp3", "Ahlan!", "M", level=EFFECT_LEVEL)
    yield speech("Sounds/Dovrin_PlayerJoinTableFemale_1.mp3", "Ahlan!", "F", level=EFFECT_LEVEL)
    yield speech("Sounds/orvek.mp3", "Orvek is here.", "OV", level=EFFECT_LEVEL)


# The music: a slow melody in the Hijaz mode on a plucked string over a soft drone and a hand drum, 16 bars of
# four beats at 84 beats a minute, played through twice and a half (about 80 seconds).
BEAT = 60 / 84
MELODY = [
    "D4 2", "Eb4 1", "F#4 1", "G4 2", "F#4 1", "Eb4 1", "D4 4",
    "G4 2", "A4 1", "Bb4 1", "A4 2", "G4 1", "F#4 1", "G4 4",
    "A4 1", "Bb4 1", "C5 2", "Bb4 1", "A4 1", "G4 2", "F#4 2", "Eb4 2", "D4 4", "- 2",
    "D4 1", "F#4 1", "G4 1", "A4 1", "Bb4 2", "A4 2", "G4 1", "F#4 1", "Eb4 1", "F#4 1", "D4 4",
]
DRUM = ["dum 1", "tek 0.5", "tek 0.5", "- 0.5", "tek 0.5", "dum 1"]  # one bar of a slow four
PLAYS = 2.5


def note_chain(step):
    pitch, beats = step.split()
    length = float(beats) * BEAT
    if pitch == "-":
        return f"{length:.3f} sine 1 vol 0"
    return f"{length:.3f} pluck {pitch} fade 0 {length:.3f} {length * 0.6:.3f}"


def drum_chain(step):
    kind, beats = step.split()
    length = float(beats) * BEAT
    if kind == "dum":
        return f"{length:.3f} sine 90-55 fade q 0.002 {length:.3f} {length * 0.85:.3f}"
    if kind == "tek":
        return f"{length:.3f} pinknoise fade q 0.001 0.06 0.05 vol 0.4"
    return f"{length:.3f} sine 1 vol 0"


def music():
    melody = [note_chain(step) for step in MELODY]
    beats = sum(float(step.split()[1]) for step in MELODY)
    bars = int(beats // 4)
    total = beats * BEAT * PLAYS
    drone = f"{total:.2f} sine D3 sine A3 vol 0.5 tremolo 0.2 30"
    rounds = int(PLAYS) + 1
    commands = [
        ["sox", "-n", "-r", RATE, "-c", "1", "tune.wav", "synth"] + melody[0].split()
        + sum(([":", "synth"] + chain.split() for chain in melody[1:]), []),
        ["sox", "-n", "-r", RATE, "-c", "1", "bar.wav", "synth"] + drum_chain(DRUM[0]).split()
        + sum(([":", "synth"] + drum_chain(step).split() for step in DRUM[1:]), []) + ["lowpass", "2500"],
        ["sox"] + ["bar.wav"] * bars + ["drum.wav"],
        ["sox"] + ["tune.wav"] * rounds + ["tunes.wav", "reverb", "50", "50", "80", "trim", "0", f"{total:.2f}"],
        ["sox"] + ["drum.wav"] * rounds + ["drums.wav", "trim", "0", f"{total:.2f}", "vol", "0.35"],
        ["sox", "-n", "-r", RATE, "-c", "1", "drone.wav", "synth"] + drone.split() + ["lowpass", "600"],
        ["sox", "-m", "tunes.wav", "drums.wav", "-v", "0.35", "drone.wav", "mixed.wav", "fade", "t", "2", f"{total:.2f}", "4"],
        ["sox", "mixed.wav", "raw.wav", "lowpass", "5000"],
    ]
    yield Sound("Sounds/musictrack.mp3", commands + mp3(MUSIC_LEVEL, quality="4"))


def entries():
    for family in (effects, gesture_sounds, voices, music):
        yield from family()
