"""The sound effects. Each table maps a name to its loudness in the game, 1 the loudest, and its sound."""

import random

from synth import add, bell, chip, faded, flute, glide, horn, keys, marimba, mix, noise, phrase
from synth import repeated, room


def applause(seconds):
    dice = random.Random(7)
    claps = [noise([900 + 170 * i] * 2, 0.06, decay=60, seed=i) for i in range(10)]
    track = []
    for _ in range(int(seconds * 70)):
        add(track, dice.choice(claps), dice.uniform(0, seconds), dice.uniform(0.3, 1))
    return room(faded(track, 0.25, seconds * 0.6), 0.4)


def tune(voice, score, beat):
    return room(phrase(voice, score, beat))


def duet(voice, melody, chords, beat):
    return room(mix((phrase(voice, melody, beat), 0, 1), (phrase(keys, chords, beat), 0, 0.6)))


def interface():
    sparkle = phrase(bell, "G5 C6 E6 G6 C7:3", 0.055)
    return {
        "Button": (0.35, glide([620, 440], 0.07, decay=45)),
        "BubblePop": (0.5, room(glide([320, 560, 1100], 0.09, decay=22), 0.1)),
        "SlideIn": (0.2, noise([350, 1700], 0.26, attack=0.13, damping=0.6)),
        "SlideOut": (0.2, noise([1500, 320], 0.24, attack=0.07, damping=0.6)),
        "Message": (0.55, tune(bell, "A5 E6:2", 0.1)),
        "CoinWin": (0.45, tune(bell, "B5 E6 B6:2", 0.06)),
        "ItemDrop": (0.6, room(mix((glide([200, 520], 0.12, decay=14), 0, 1), (sparkle, 0.08, 0.5)))),
    }


def table():
    slap = mix((noise([2200, 900], 0.1, decay=38), 0, 1), (glide([190, 110], 0.09, decay=35), 0, 0.7))
    whistle = glide([1100, 1800, 1750, 1300], 0.55)
    return {
        "Deal": (0.3, noise([1400, 3000], 0.085, attack=0.02, decay=22)),
        "CardPlay": (0.3, slap),
        "TimeOut": (0.55, tune(marimba, "A5 F5 - A5 F5:2", 0.11)),
        "Cheers": (0.45, mix((applause(2.4), 0, 1), (whistle, 0.35, 0.14), (whistle, 1.1, 0.08))),
        "GameWin": (0.6, duet(horn, "G4 C5 E5 G5:2 E5 G5+C6:7", "C3+G3:3 F3+A3+C4:3 C3+G3+E4:8", 0.12)),
        "GameLose": (0.55, duet(flute, "E5:2 D5:2 B4:2 A4:5", "F3+A3+C4:4 E3+G#3:2 A2+E3+C4:6", 0.14)),
    }


def voice_lines():
    """The announcer speaks in short musical phrases, all in the key of the jingles."""
    lines = {
        "YouWin": tune(bell, "G5:2 C6+E6:4", 0.12),
        "GameOverAfterWin": duet(marimba, "E5 G5 A5 G5 C6:3", "F3+A3+C4:4 C3+G3+E4:5", 0.12),
        "GameOverAfterLose": duet(marimba, "A4 G4 E4:2 G4 C5:3", "A2+E3+C4:4 F3+A3+C4:5", 0.16),
    }
    for cards in range(1, 5):
        lines[f"Draw{cards}"] = tune(marimba, " ".join(["G4:2", "C5", "E5", "G5", "C6"][: cards + 1]), 0.11)
    return {f"{name}_Male": (0.5, sound) for name, sound in lines.items()}


def emoticons():
    """In the order of the emoticons' ids."""
    laugh = mix(*[(glide([f, f * 0.8], 0.11, 9, bright=1.1), i * 0.14, 1 - i * 0.1)
                  for i, f in enumerate((560, 530, 490, 450, 420, 380))])
    sob = glide([520, 600, 400], 0.3, wobble=0.03, bright=0.6)
    wail = glide([540, 620, 480, 330], 0.7, wobble=0.04, bright=0.6)
    snore = mix((glide([95, 130], 0.6, wobble=0.1, bright=1.8), 0, 1), (glide([1000, 560], 0.6), 0.7, 0.3))
    smack = mix((glide([260, 300], 0.25, bright=0.4), 0, 0.5), (glide([700, 2000], 0.07, 25), 0.25, 1))
    sounds = [
        phrase(marimba, "C5 E5 G5:2", 0.1),  # smile
        laugh,
        mix((repeated(sob, 2, 0.33), 0, 0.8), (wail, 0.68, 1)),  # cry
        repeated(glide([130, 175, 110], 0.36, wobble=0.08, bright=2.4), 2, 0.4),  # angry
        mix((glide([500, 900], 0.07, 20), 0, 1), (phrase(bell, "E6:2", 0.1), 0.1, 0.7)),  # wink
        glide([300, 420, 900, 820], 0.6, bright=0.7),  # wow
        phrase(marimba, "G4 - D5 - G4 - E5:2", 0.11),  # think
        snore,
        phrase(marimba, "E5 F5 E5 F5 E5 F5 E5 F5 B4:2", 0.06),  # nervous
        phrase(chip, "G5:2 E5 A5 G5:2 E5:2", 0.11),  # cheeky
        phrase(keys, "F4 A4 C5 E5 A5 C5+E5+G5:5", 0.09),  # love
        phrase(keys, "C4 Eb4 F4 F#4 G4:2 Bb4 Eb4+G4+C5:4", 0.1),  # cool
        glide([900, 600, 760, 460, 600, 300], 1.1, wobble=0.06),  # dizzy
        mix((smack, 0, 1), (phrase(bell, "A5 C6:2", 0.1), 0.4, 0.4)),  # kiss
        mix((noise([600, 1300, 700], 1.0, 0.3, damping=0.2), 0, 0.5),
            (repeated(glide([1500, 1200], 0.03, 90), 11, 0.07), 0.1, 0.7)),  # frozen
        phrase(horn, "C5:2 C5 C5 G5:2 E5:2 C5+G5:6", 0.085),  # king
        phrase(horn, "D3:2 F3:2 G#3:2 D3+A3:5", 0.1),  # devil
        phrase(flute, "C5+E5+G5:3 F5+A5+C6:6", 0.14),  # angel
        mix((noise([2500, 1500], 0.08, decay=30), 0, 0.6), (phrase(bell, "E6 G6 E6 G6 C7:3", 0.06), 0.07, 1)),  # rich
        mix((glide([200, 800], 0.06, 25), 0, 1), (glide([330, 520, 540, 530], 0.5, bright=2), 0.1, 0.6),
            (applause(0.9), 0.2, 0.3)),  # party
        phrase(bell, "C6 G5 E6 C6 G6 E6 C7:3", 0.07),  # starstruck
        phrase(chip, "A5 D5 F5 - A4 D6 - D5:2", 0.07),  # robot
    ]
    return {f"Emoticon_{index}": (0.45, room(sound, 0.15)) for index, sound in enumerate(sounds)}


def effects():
    return interface() | table() | voice_lines() | emoticons()
