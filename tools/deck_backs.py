#!/usr/bin/env python3
"""Draws the deck backs into resources/Art/DeckBacks/. The results are committed.

Qt's SVG has no patterns and no clip paths, so each motif is repeated here and the card's white
margin is painted last, over whatever strays outside the field.
"""

import math
import random
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[1] / "resources/Art/DeckBacks"
# The field inside the margin, around the card's centre.
HALF_WIDTH, HALF_HEIGHT = 224, 324

SPADE = "M0-50C14-26 44-14 44 10 44 32 18 38 6 22 7 34 11 43 19 50H-19C-11 43-7 34-6 22-18 38-44 32-44 10-44-14-14-26 0-50Z"
HEART = "M0 46C-20 26-48 10-48-16-48-46-10-52 0-22 10-52 48-46 48-16 48 10 20 26 0 46Z"
DIAMOND = "M0-52Q16-22 40 0 16 22 0 52-16 22-40 0-16-22 0-52Z"
CLUB = "M-13-8A23 23 0 1 1 13-8 23 23 0 1 1 5 21Q7 40 18 50H-18Q-7 40-5 21A23 23 0 1 1-13-8Z"
SPARK = "M0-52Q7-7 52 0 7 7 0 52-7 7-52 0-7-7 0-52Z"
MOON = "M14-46A48 48 0 1 0 46 16 38 38 0 0 1 14-46Z"
CROWN = "M-42 22-52-28-24-6 0-44 24-6 52-28 42 22ZM-42 29H42V41H-42Z"
LEAF = "M0-52C40-22 38 24 3 38V54H-3V38C-38 24-40-22 0-52Z"
DROP = "M0-52C14-26 36-6 36 14A36 36 0 0 1-36 14C-36-6-14-26 0-52Z"
BOLT = "M14-54-34 8H-6L-14 54 34-12H6Z"
FLAME = "M2-54C6-26 38-16 38 14 38 60-38 60-38 14-38 0-30-12-22-20-20-8-16-4-12-2-16-24-10-42 2-54Z"
PETALS = "".join(
    f"M0 0C{64 * math.sin(a - 0.62):.0f} {-64 * math.cos(a - 0.62):.0f} "
    f"{64 * math.sin(a + 0.62):.0f} {-64 * math.cos(a + 0.62):.0f} 0 0Z"
    for a in (i * math.tau / 5 for i in range(5))
)


def stamp(shape, x, y, scale, turn=0):
    return f'<path transform="translate({x:.0f} {y:.0f}) rotate({turn:.0f}) scale({scale:.2f})" d="{shape}"/>'


def lines(path, ink, width=4):
    return f'<path fill="none" stroke="{ink}" stroke-width="{width}" d="{path}"/>'


def grid(columns, rows):
    """The points of a staggered grid that reaches the edges of the field, but not its corners."""
    for row in range(rows + 1):
        for column in range(columns + 1 - row % 2):
            x, y = (2 * column + row % 2) / columns - 1, 2 * row / rows - 1
            if abs(x * y) < 1:
                yield x * HALF_WIDTH, y * HALF_HEIGHT


def tiled(outline, columns, rows):
    return lambda ink: lines("".join(f"M{x:.0f} {y:.0f}{outline}" for x, y in grid(columns, rows)), ink)


def stamped(shapes, scale, columns=5, rows=12):
    def draw(_):
        points = enumerate(grid(columns, rows))
        return "".join(stamp(shapes[i % len(shapes)], x, y, scale) for i, (x, y) in points)

    return draw


def scattered(shape, smallest, largest):
    def draw(_):
        dice = random.Random(3)
        return "".join(
            stamp(shape, x + dice.uniform(-18, 18), y + dice.uniform(-14, 14),
                  dice.uniform(smallest, largest), dice.uniform(0, 360))
            for x, y in grid(4, 10)
        )

    return draw


def rays(number):
    def corner(step):
        angle = (step - 0.5) * math.pi / number
        return f"{392 * math.sin(angle):.0f} {392 * math.cos(angle):.0f}"

    return lambda _: '<path d="' + "".join(f"M0 0L{corner(2 * i)} {corner(2 * i + 1)}Z" for i in range(number)) + '"/>'


def rosette(ink):
    rings = (f'<ellipse rx="120" ry="300" transform="rotate({turn})"/>' for turn in range(0, 180, 10))
    return f'<g fill="none" stroke="{ink}" stroke-width="3">{"".join(rings)}</g>'


# Name: the field's centre and edge, the pattern's ink, the trim, the pattern and the emblem.
BACKS = {
    "Classic": ("#A82A3E", "#741727", "#E9808C", "#F0D47C", tiled("m-32 0 32-40.5 32 40.5-32 40.5z", 7, 16), SPADE),
    "Sapphire": ("#2A62C4", "#15306E", "#9CC2FF", "#F2F6FF", tiled("m-32 0 32-40.5 32 40.5-32 40.5z", 7, 16), DIAMOND),
    "Clover": ("#1F9160", "#0D4B34", "#8FE6B6", "#F0D47C", stamped([CLUB], 0.42), CLUB),
    "Tide": ("#1AA5B5", "#0A506E", "#B5F4F5", "#FFF6DA", tiled("m-45 0a45 40.5 0 0 0 90 0m-74 0a29 25 0 0 0 58 0", 5, 16), DROP),
    "Honey": ("#F0A92A", "#B5620E", "#FFF0B8", "#FFF6DA", tiled("m0-36 37 18v36l-37 18-37-18v-36z", 6, 12), SPARK),
    "Graphite": ("#465263", "#1B222C", "#B8C4D4", "#E6ECF4", stamped([SPADE, HEART, CLUB, DIAMOND], 0.4), SPADE),
    "Blossom": ("#F083AC", "#B93B74", "#FFFFFF", "#FFF1F5", scattered(PETALS, 0.5, 0.95), HEART),
    "Fern": ("#5F9431", "#24481C", "#D9F2A0", "#F6F0C8", scattered(LEAF, 0.45, 0.75), LEAF),
    "Volt": ("#6C35D6", "#241060", "#5FF2FF", "#7DF6FF", tiled("m-45 16 45-32 45 32", 5, 14), BOLT),
    "Midnight": ("#283A80", "#0A0F2E", "#FFF3B8", "#FFE9A0", scattered(SPARK, 0.15, 0.55), MOON),
    "Banknote": ("#1D7D74", "#0A3538", "#A8F0DC", "#F0D47C", rosette, DIAMOND),
    "Phoenix": ("#F2701F", "#96141E", "#FFD45E", "#FFE9A0", rays(18), FLAME),
    "Royal": ("#7A2C9E", "#35104F", "#F0D47C", "#F0D47C", stamped([CROWN, SPARK], 0.42, 4, 10), CROWN),
    "Deco": ("#2C2820", "#0B0A08", "#F5CF5E", "#F5CF5E", rays(30), SPADE),
}


def draw(centre, edge, ink, trim, pattern, emblem):
    corners = "".join(stamp(SPARK, x, y, 0.36) for x in (-166, 166) for y in (-266, 266))
    card = "M-208-348H208A40 40 0 0 1 248-308V308A40 40 0 0 1 208 348H-208A40 40 0 0 1-248 308V-308A40 40 0 0 1-208-348Z"
    field = "M-202-324H202A22 22 0 0 1 224-302V302A22 22 0 0 1 202 324H-202A22 22 0 0 1-224 302V-302A22 22 0 0 1-202-324Z"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="500" height="700" viewBox="-250 -350 500 700">
<radialGradient id="field" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="400"><stop stop-color="{centre}"/><stop offset="1" stop-color="{edge}"/></radialGradient>
<path fill="url(#field)" d="{card}"/>
<g fill="{ink}" fill-opacity=".3" stroke-opacity=".4">{pattern(ink)}</g>
<rect x="-202" y="-302" width="404" height="604" rx="14" fill="none" stroke="{trim}" stroke-width="5"/>
<circle r="118" fill="{edge}" stroke="{trim}" stroke-width="9"/>
<circle r="100" fill="none" stroke="{trim}" stroke-width="3" stroke-opacity=".6"/>
<g fill="{trim}">{stamp(emblem, 0, 0, 1.35)}{corners}</g>
<path fill="#FCF8EE" fill-rule="evenodd" d="{card}{field}"/>
<path fill="none" stroke="#BDB5A2" stroke-width="4" d="{card}"/>
</svg>
"""


if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, design in BACKS.items():
        (FOLDER / f"{name}.svg").write_text(draw(*design))
