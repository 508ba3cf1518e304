"""The music: an easy lounge tune with a chip lead, quiet enough to think over."""

from synth import add, bass, bell, chip, count, glide, keys, marimba, noise, phrase, room

EIGHTH = 0.3125
BAR = 8 * EIGHTH

# The bass's root and fifth, and the keys' voicing.
CHORDS = {
    "C": ("C2", "G2", "E3+G3+B3+D4"),
    "Am": ("A2", "E2", "E3+G3+A3+C4"),
    "Dm": ("D2", "A2", "F3+A3+C4+E4"),
    "G": ("G2", "D2", "F3+G3+B3+E4"),
    "Em": ("E2", "B2", "E3+G3+B3+D4"),
    "F": ("F2", "C3", "F3+A3+C4+E4"),
    "Fm": ("F2", "C3", "F3+Ab3+C4+D4"),
}
VERSE = "C Am Dm G Em Am Dm G".split()
BRIDGE = "F G Em Am Dm Fm C G".split()
VERSE_TUNE = """E5:3 G5 E5 D5 C5:2   E5:3 C5 A4:3 -   F5:3 A5 F5 E5 D5:2   D5:2 B4 G4:3 -:2
                G5:3 E5 D5 E5 G5:2   A5:2 G5 E5:3 C5:2   D5:2 F5 E5:2 C5 A4:2   B4:2 D5:4 -:2"""
BRIDGE_TUNE = """- A4 C5 E5 A5:3 G5   G5:2 D5:4 -:2   - G4 B4 D5 G5:3 E5   E5:2 C5:4 -:2
                 - D5 F5 A5 G5:2 F5:2   Ab5:3 F5 D5:2 C5:2   E5:6 -:2   D5:2 B4:2 G4:2 -:2"""
# Each section: its chords, its tune and who plays it.
SECTIONS = [
    (VERSE, VERSE_TUNE, marimba, 0.5),
    (BRIDGE, BRIDGE_TUNE, chip, 0.3),
    (VERSE, VERSE_TUNE, chip, 0.3),
    (BRIDGE, BRIDGE_TUNE, bell, 0.3),
]


def drum_bar():
    bar = []
    for eighth in range(8):
        shaker = noise([4200, 3800], 0.07, attack=0.008, decay=45, seed=eighth)
        add(bar, shaker, eighth * EIGHTH, 0.07 if eighth % 2 else 0.04)
    for eighth in (0, 3, 4):
        add(bar, glide([120, 55, 48], 0.18, decay=18), eighth * EIGHTH, 0.4)
    for eighth in (2, 6):
        add(bar, noise([1700, 1300], 0.12, decay=35), eighth * EIGHTH, 0.13)
    return bar


def looped(track, seconds):
    """Folds what rings on past the end into the beginning, so that the loop has no seam."""
    return add(track[: count(seconds)], track[count(seconds) :])


def retro():
    """The left and the right channel."""
    rhythm, harmony, lead, drums, now = [], [], [], drum_bar(), 0.0
    for chords, tune, voice, gain in SECTIONS:
        add(lead, phrase(voice, tune, EIGHTH), now, gain)
        for root, fifth, voicing in map(CHORDS.get, chords):
            add(rhythm, drums, now)
            add(rhythm, phrase(bass, f"{root}:3 {fifth} {fifth}:3 {root}", EIGHTH), now, 0.33)
            add(harmony, phrase(keys, f"{voicing}:3 {voicing}:2 - {voicing}:2", EIGHTH), now, 0.2)
            now += BAR

    def channel(lead_gain, harmony_gain, echo, delays):
        voices = add(add([], lead, 0, lead_gain), harmony, 0, harmony_gain)
        add(voices, lead, echo * EIGHTH, 0.14)
        return looped(add(room(voices, 0.22, delays, 1.1), rhythm), now)

    return [
        channel(0.85, 1.1, 1.5, (0.0297, 0.0371, 0.0437, 0.0533)),
        channel(1.1, 0.85, 3, (0.0313, 0.0353, 0.0461, 0.0571)),
    ]
