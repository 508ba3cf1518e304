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
from synth import RATE, trimmed

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
# Leaves room for the encoder's overshoot and for clips that play together.
PEAK = 0.7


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
    for name, (volume, sound) in effects().items():
        encode(RESOURCES / "Sounds" / f"{name}.ogg", [trimmed(sound)], quality=4)
        catalogue["sounds"].append({"name": name, "volume": volume})
    encode(RESOURCES / "Music" / "Retro.ogg", retro(), quality=2)
    (RESOURCES / "Catalogues").mkdir(exist_ok=True)
    (RESOURCES / "Catalogues" / "Sounds.json").write_text(json.dumps(catalogue, indent=2) + "\n")


main()
