"""Synthesises the game's clips and their catalogue into resources/.

Run as `python3 -B tools/sounds`; it needs `oggenc` (Debian: vorbis-tools). The results are
committed, so building the game needs neither.
"""

import json
import struct
import subprocess
from pathlib import Path

from effects import effects
from music import retro
from synth import RATE, loudness, normalised, trimmed

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
# Leaves room for the encoder's overshoot and for clips that play together.
PEAK = 0.7
# How loud, by `loudness`, an effect of level 1 sounds. Every clip is made as loud as it may be, and
# its volume in the catalogue brings it to its level: so the levels of the tables are what the ear
# hears, whether a sound is a pure tone or a burst of noise.
LOUDNESS = -11


def encode(path, channels, quality):
    gain = 32767 * PEAK / max(max(map(abs, channel)) for channel in channels)
    samples = [round(sample * gain) for frame in zip(*channels) for sample in frame]
    path.parent.mkdir(parents=True, exist_ok=True)
    # With a fixed serial number the same sound gives the same file.
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}",
               f"--quality={quality}", "--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=struct.pack(f"<{len(samples)}h", *samples), check=True)


def main():
    catalogue = {"sounds": [], "musics": [{"name": "Retro", "volume": 0.35}]}
    for name, (level, sound) in effects().items():
        sound = trimmed(sound)
        volume = level * 10 ** ((LOUDNESS - loudness(normalised(sound, PEAK))) / 20)
        if volume > 1:
            raise SystemExit(f"{name} is too quiet for its level of {level}")
        encode(RESOURCES / "Sounds" / f"{name}.ogg", [sound], quality=4)
        catalogue["sounds"].append({"name": name, "volume": round(volume, 3)})
    encode(RESOURCES / "Music" / "Retro.ogg", retro(), quality=2)
    (RESOURCES / "Catalogues").mkdir(exist_ok=True)
    (RESOURCES / "Catalogues" / "Sounds.json").write_text(json.dumps(catalogue, indent=2) + "\n")


main()
