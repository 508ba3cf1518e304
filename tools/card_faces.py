#!/usr/bin/env python3
"""Draws the card faces into resources/Art/Cards/. The results are committed.

A card is 500 x 700. In a fan only its left 190 units show, so the index stays inside them. Letters
are strokes, which need no font.
"""

from pathlib import Path

from deck_backs import CLUB, DIAMOND, HEART, SPADE, SPARK

ART = Path(__file__).resolve().parents[1] / "resources/Art"
BLACK, RED, VIOLET = "#1B2433", "#D22B3F", "#7436C9"
PAPER, GOLD, DARK_GOLD, SKIN, BLUSH = "#FDFAF0", "#F2BE3C", "#C98A1B", "#FAD7B0", "#F2A08C"
# Pip, ink, and the two colours of the court's clothes.
SUITS = {
    "S": (SPADE, BLACK, "#27467F", "#5B8BD9"),
    "C": (CLUB, BLACK, "#1C6B57", "#4DB694"),
    "D": (DIAMOND, RED, "#D9582B", "#F79C55"),
    "H": (HEART, RED, "#B8233C", "#EE6A7C"),
}
# In a box from (-40, 0) to (40, 110).
GLYPHS = {
    "A": "M-42 110 0 0 42 110M-28 78H28",
    "2": "M-33 24C-24-10 34-8 33 30 32 56-10 78-34 110H36",
    "3": "M-30 0H30L-6 43C50 36 48 111-2 111Q-22 111-34 98",
    "4": "M20 110V0L-40 78H40",
    "5": "M30 0H-24L-30 48C50 18 56 111-2 111Q-22 111-34 98",
    "6": "M22 1C-20 4-35 40-35 76A35 35 0 1 0 35 76 35 35 0 1 0-35 76",
    "7": "M-35 0H35L-14 110",
    "8": "M0 49A28 25 0 1 1 .1 49ZM0 49A35 31 0 1 0 .1 49Z",
    "9": "M-22 109C20 106 35 70 35 34A35 35 0 1 0-35 34 35 35 0 1 0 35 34",
    "10": "M-58 14-40 0V110M-2 34C-2-12 56-12 56 34V76C56 122-2 122-2 76Z",
    "J": "M24 0V76C24 118-22 120-32 88",
    "Q": "M0 0A44 54 0 1 0 .1 0ZM8 78 46 120",
    "K": "M-32 0V110M34 0-32 68M-6 44 38 110",
    "O": "M0 0A46 55 0 1 0 .1 0Z",
    "E": "M32 0H-30V110H32M-30 54H22",
    "R": "M-30 110V0H2C46 0 46 62 2 62H-30M4 62 36 110",
}
RANKS = ["A", *map(str, range(2, 11)), "J", "Q", "K"]


def shape(path, fill):
    return f'<path fill="{fill}" d="{path}"/>'


def line(path, ink, width):
    return f'<path fill="none" stroke="{ink}" stroke-width="{width}" d="{path}"/>'


def dot(x, y, radius, fill):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>'


def at(x, y, scale, *parts):
    return f'<g transform="translate({x} {y}) scale({scale})">{"".join(parts)}</g>'


def mirrored(*parts):
    half = "".join(parts)
    return f'{half}<g transform="scale(-1 1)">{half}</g>'


# The figures are drawn around the middle of their face.


def face():
    return (
        shape("M-26 50H26V112H-26Z", "#E9B88C")
        + shape("M-72-62H72V4C72 108-72 108-72 4Z", SKIN)
        + mirrored(dot(29, -4, 9, BLACK), dot(47, 26, 13, BLUSH))
        + line("M-7 22Q0 28 7 22", "#D39A6A", 6)
    )


def robe(cloth):
    return shape("M-150 232V196C-150 120-70 96 0 96S150 120 150 196V232Q150 250 132 250H-132Q-150 250-150 232Z", cloth)


def king(cloth, trim, pip):
    hair = "#C9CED8"
    return [
        robe(cloth),
        mirrored(shape("M40 98Q92 102 116 124L84 250H50Z", "#FFFFFF"), dot(82, 140, 7, BLACK), dot(74, 180, 7, BLACK), dot(68, 222, 7, BLACK)),
        shape("M-44 100H44L50 250H-50Z", trim),
        mirrored(shape("M50-70H84C108-20 110 40 84 64H50Z", hair)),
        face(),
        shape("M-74 14Q-56 54 0 44 56 54 74 14C88 90 40 132 0 158-40 132-88 90-74 14Z", hair),
        line("M-14 68Q0 78 14 68", "#A8424B", 8),
        mirrored(shape("M0 34C22 24 36 48 62 40 52 68 14 68 0 52Z", "#9AA2B2"), line("M16-27 44-30", "#9AA2B2", 10)),
        shape("M-78-100C-84-186 84-186 78-100Z", cloth),
        shape("M-84-56-104-160-50-112 0-190 50-112 104-160 84-56Z", GOLD),
        line("M-82-60H82", DARK_GOLD, 22),
        mirrored(dot(104, -164, 14, GOLD), dot(50, -60, 7, PAPER)),
        dot(0, -196, 16, GOLD) + dot(0, -60, 7, PAPER) + at(0, -112, 0.42, shape(DIAMOND, cloth)),
        at(0, 202, 0.64, shape(pip, PAPER)),
    ]


def queen(cloth, trim, pip):
    hair = "#7A3E22"
    return [
        shape("M0-104C120-104 96 10 122 70 146 140 60 160 0 150-60 160-146 140-122 70-96 10-120-104 0-104Z", hair),
        robe(cloth),
        shape("M-84 106Q0 84 84 106C70 190-70 190-84 106Z", SKIN),
        line("M-86 110C-70 190 70 190 86 110", trim, 18),
        face(),
        mirrored(shape("M0-62C20-26 60-34 76 8L84-72H0Z", hair), line("M32-9 46-16", BLACK, 5), dot(78, 44, 10, GOLD)),
        shape("M-21 47Q-9 39 0 44 9 39 21 47 0 72-21 47Z", RED),
        *(dot(x, 130 - x * x // 75, 8, GOLD) for x in range(-40, 41, 20)),
        shape("M-66-72-88-142Q-52-112-40-120L-36-150Q-14-126 0-180 14-126 36-150L40-120Q52-112 88-142L66-72Q0-92-66-72Z", GOLD),
        mirrored(dot(88, -146, 11, trim), dot(37, -154, 9, trim)),
        dot(0, -184, 13, trim) + dot(0, -110, 12, cloth),
        at(0, 213, 0.52, shape(pip, PAPER)),
    ]


def jack(cloth, trim, pip):
    hair = "#DE9B32"
    return [
        robe(cloth),
        mirrored(line("M92 134V240", trim, 18)),
        mirrored(shape("M40-70H84C98-30 92 10 104 40 96 66 60 64 40 56Z", hair)),
        face(),
        mirrored(shape("M0 122 30 88 78 106 46 156Z", "#E4E7EE"), line("M18-25 42-27", "#A86A18", 7)),
        line("M-22 48Q2 66 24 44", "#A8424B", 8),
        shape("M10-104C10-176 70-212 128-204 120-150 80-108 10-104Z", GOLD),
        line("M20-108Q60-168 108-190", DARK_GOLD, 6),
        shape("M-80-52C-150-90-84-150 0-140 90-140 124-90 80-56Z", cloth),
        line("M-78-52Q0-72 78-56", trim, 22),
        dot(42, -64, 15, GOLD),
        at(0, 198, 0.7, shape(pip, PAPER)),
    ]


def jester(cloth, trim):
    return [
        robe(VIOLET),
        shape("M0 96C70 96 150 120 150 196V232Q150 250 132 250H0Z", cloth),
        face(),
        shape("M0 98 50 88 126 140 70 140 66 196 26 156 0 214-26 156-66 196-70 140-126 140-50 88Z", GOLD),
        mirrored(dot(126, 142, 12, PAPER), dot(66, 198, 12, PAPER), line("M16-26Q30-38 44-26", BLACK, 6)),
        shape("M-40 40Q0 52 40 40C30 84-30 84-40 40Z", "#A8233A"),
        shape("M-33 44Q0 54 33 44L28 56Q0 64-28 56Z", "#FFFFFF"),
        dot(0, 212, 12, PAPER) + dot(0, 22, 14, RED),
        shape("M-48-60C-56-150-20-216 44-232 16-180 56-130 48-60Z", trim),
        shape("M-76-52C-80-96-104-112-136-78-140-190-10-176 0-56Z", cloth),
        shape("M76-52C80-96 104-112 136-78 140-190 10-176 0-56Z", VIOLET),
        line("M-74-52Q0-70 74-52", GOLD, 20),
        mirrored(dot(134, -68, 16, GOLD)) + dot(52, -232, 16, GOLD),
    ]


def figure(parts, tint):
    halo = f'<circle cy="10" r="150" fill="{tint}" fill-opacity=".2"/>'
    return at(318, 412, 1.03, halo, *parts)


def ranked(suit, rank):
    pip, ink, cloth, trim = SUITS[suit]
    index = at(98, 48, 1.08, line(GLYPHS[rank], ink, 24)) + at(98, 262, 1.2, shape(pip, ink))
    court = {"J": jack, "Q": queen, "K": king}.get(rank)
    if court:
        return figure(court(cloth, trim, pip), trim) + index
    if rank == "A":
        ring = f'<circle r="72" fill="none" stroke="{GOLD}" stroke-width="3"/>'
        sparks = (at(x, y, 0.22, shape(SPARK, DARK_GOLD)) for x, y in [(0, -72), (0, 72)])
        return at(316, 496, 2.1, ring, *sparks, shape(pip, ink), at(0, 2, 0.3, shape(SPARK, GOLD))) + index
    return at(334, 520, 2.5, shape(pip, ink)) + index


def joker(suit):
    _, _, cloth, trim = SUITS[suit]
    word = (at(88, 46 + 116 * i, 0.72, line(GLYPHS[c], VIOLET, 27)) for i, c in enumerate("JOKER"))
    return figure(jester(cloth, trim), VIOLET) + "".join(word)


def card(content):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="500" height="700" viewBox="0 0 500 700">\n'
        '<rect width="500" height="700" rx="44" fill="#000" fill-opacity=".28"/>\n'
        f'<rect x="6" y="3" width="491" height="691" rx="40" fill="{PAPER}"/>\n'
        f'<g stroke-linecap="round" stroke-linejoin="round">{content}</g>\n</svg>\n'
    )


def main():
    folder = ART / "Cards"
    folder.mkdir(exist_ok=True)
    for suit in SUITS:
        for rank in RANKS:
            (folder / f"{suit}{rank}.svg").write_text(card(ranked(suit, rank)))
        (folder / f"{suit}X.svg").write_text(card(joker(suit)))
    (folder / "Back.svg").write_text((ART / "DeckBacks/Classic.svg").read_text())


if __name__ == "__main__":
    main()
