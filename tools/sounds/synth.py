"""A small synthesiser. A sound is a list of samples between -1 and 1, at RATE a second."""

import math
import random
from functools import lru_cache

RATE = 32000
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def count(seconds):
    return round(seconds * RATE)


def pitch(note):
    """The frequency of a note such as A4, F#5 or Bb3."""
    semitone = SEMITONES[note[0]] + {"#": 1, "b": -1}.get(note[1], 0)
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def faded(sound, attack, release):
    """Starts and ends in silence, which is what keeps a sound from clicking."""
    sound = list(sound)
    for seconds, start, step in ((attack, 0, 1), (release, len(sound) - 1, -1)):
        length = min(count(seconds), len(sound))
        for i in range(length):
            sound[start + i * step] *= math.sin(i / length * math.pi / 2) ** 2
    return sound


def add(track, sound, at=0.0, gain=1.0):
    """Mixes the sound into the track, which grows as needed."""
    start, end = count(at), count(at) + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [a + b * gain for a, b in zip(track[start:end], sound)]
    return track


def mix(*layers):
    """Mixes layers of (sound, start time, gain)."""
    track = []
    for layer in layers:
        add(track, *layer)
    return track


def instrument(partials, attack, release, vibrato=0.0):
    """A voice made of partials, each (frequency ratio, level, decay a second)."""

    @lru_cache(maxsize=None)
    def play(frequency, seconds):
        times = [i / RATE for i in range(count(seconds + release))]
        phases = [
            TAU * frequency * (t + vibrato * min(t * 3, 1) * math.sin(TAU * 5.5 * t) / (TAU * 5.5))
            for t in times
        ]
        sound = []
        for ratio, level, decay in partials:
            if ratio * frequency < RATE * 0.4:
                wave = [math.sin(p * ratio) * math.exp(-decay * t) for p, t in zip(phases, times)]
                add(sound, wave, gain=level)
        return faded(sound, attack, release)

    return play


marimba = instrument([(1, 1, 9), (4, 0.25, 30), (9.2, 0.05, 70)], 0.002, 0.25)
bell = instrument([(1, 1, 5), (2, 0.3, 8), (3, 0.12, 12), (5.4, 0.05, 22)], 0.002, 0.45)
keys = instrument([(1, 1, 1.8), (2, 0.35, 3), (3, 0.12, 5), (7, 0.03, 18)], 0.005, 0.2)
flute = instrument([(1, 1, 0.8), (2, 0.18, 1), (3, 0.07, 1.5)], 0.03, 0.12, vibrato=0.007)
horn = instrument([(n, n**-1.4, 0.5 + 0.35 * n) for n in range(1, 8)], 0.025, 0.1, vibrato=0.006)
chip = instrument([(n, n**-1.5, 1.5 + 0.5 * n) for n in (1, 3, 5, 7)], 0.006, 0.08, vibrato=0.004)
bass = instrument([(1, 1, 2), (2, 0.5, 3.5), (3, 0.2, 7)], 0.008, 0.06)


def phrase(voice, score, beat):
    """Plays a score such as "C5 E5:2 - C4+G4:4": notes, chords and rests, with lengths in beats."""
    track, now = [], 0.0
    for step in score.split():
        chord, _, beats = step.partition(":")
        seconds = float(beats or 1) * beat
        notes = [] if chord == "-" else chord.split("+")
        for note in notes:
            add(track, voice(pitch(note), seconds * 0.9), now, len(notes) ** -0.6)
        now += seconds
    return track


def along(points, position):
    """The frequency at a position from 0 to 1 on a curve through evenly spaced frequencies."""
    index, fraction = divmod(position * (len(points) - 1), 1)
    low, high = points[int(index)], points[min(int(index) + 1, len(points) - 1)]
    return low * (high / low) ** fraction


def glide(points, seconds, decay=0.0, wobble=0.0, bright=0.0):
    """A tone that slides through the frequencies: pops, whistles and whimpers."""
    sound, phase = [], 0.0
    for i in range(count(seconds)):
        t = i / RATE
        phase += TAU * along(points, t / seconds) * (1 + wobble * math.sin(TAU * 11 * t)) / RATE
        sound.append(math.sin(phase + bright * math.sin(phase)) * math.exp(-decay * t))
    return faded(sound, 0.004 if decay else 0.03, seconds * 0.35)


def noise(points, seconds, attack=0.002, decay=0.0, damping=0.9, seed=1):
    """Noise in a band that slides through the frequencies: paper, wind and drums."""
    dice = random.Random(seed)
    sound, low, band, soft = [], 0.0, 0.0, 0.0
    for i in range(count(seconds)):
        t = i / RATE
        tuning = 2 * math.sin(math.pi * along(points, t / seconds) / RATE)
        low += tuning * band
        band += tuning * (dice.uniform(-1, 1) - low - damping * band)
        soft += 0.55 * (band - soft)
        sound.append(soft * math.exp(-decay * t))
    return normalised(faded(sound, attack, seconds * 0.5), 1)


def repeated(sound, times, every):
    return mix(*[(sound, i * every, 1) for i in range(times)])


def room(sound, wet=0.2, delays=(0.0297, 0.0371, 0.0411, 0.0533), tail=0.7):
    """Adds the reverberation of a small room."""
    dry = sound + [0.0] * count(tail)
    track = list(dry)
    for delay in delays:
        step, feedback = count(delay), 0.001 ** (delay / tail)
        echo = [0.0] * step
        for start in range(0, len(dry), step):
            block = [a + feedback * b for a, b in zip(dry[start : start + step], echo[start:])]
            echo += [(a + b) / 2 for a, b in zip(block, [echo[-1]] + block)]
        add(track, echo[: len(dry)], gain=wet / 2)
    return track


def normalised(sound, peak):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def filtered(sound, b, a):
    """A biquad filter: b are the feed-forward coefficients, a the feedback ones after a0 = 1."""
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in sound:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2
        x1, x2, y1, y2 = x, x1, y, y1
        out.append(y)
    return out


def loudness(sound, window=0.1):
    """How loud the loudest moment sounds, in dB: the ear's weighting of broadcast loudness meters
    (a shelf that lifts the treble, a cut below 40 Hz), averaged over the window. Peak levels say
    little: a noise burst and a pure tone of the same peak differ by several dB to the ear."""
    k = math.tan(math.pi * 1681.97 / RATE)
    lift, q = 10 ** (4 / 20), 0.70718
    shelf = [lift + lift**0.49967 * k / q + k * k, 2 * (k * k - lift), lift - lift**0.49967 * k / q + k * k]
    norm = 1 + k / q + k * k
    sound = filtered(sound, [c / norm for c in shelf], [2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm])
    k, q = math.tan(math.pi * 38.14 / RATE), 0.50033
    norm = 1 + k / q + k * k
    sound = filtered(sound, [1, -2, 1], [2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm])
    width = count(window)
    energy = [0.0] + [sample * sample for sample in sound] + [0.0] * width
    running, loudest = 0.0, 0.0
    for i in range(1, len(energy)):
        running += energy[i] - energy[max(i - width, 0)]
        loudest = max(loudest, running)
    return 10 * math.log10(loudest / width) - 0.691


def trimmed(sound):
    """Drops the inaudible end, and leads in with a little silence for the encoder's pre-echo."""
    floor = max(map(abs, sound)) / 1000
    end = max(i for i, sample in enumerate(sound) if abs(sample) > floor)
    rest = [0.0] * count(0.01)
    return rest + faded(sound[: end + 1], 0.001, 0.01) + rest
