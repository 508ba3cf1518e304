#!/usr/bin/env python3
"""Draws the avatar frames into resources/Art/Frames, each as a band and a ring of ornaments."""

import math
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "resources/Art/Frames"

# Light, dark, and the colour of the trim.
PALETTES = {
    "bronze": ("#F0B27A", "#8A4B1C", "#FFE3C2"),
    "jade": ("#7CE8A8", "#12794A", "#E4FFD1"),
    "ocean": ("#7FD6FF", "#1460B0", "#FFFFFF"),
    "ruby": ("#FF8A8A", "#A3142B", "#FFD76A"),
    "violet": ("#CDA2FF", "#5A25A8", "#8FF3FF"),
    "silver": ("#FFFFFF", "#73879A", "#5CC8FF"),
    "gold": ("#FFEB9C", "#B8790F", "#FF5566"),
    "rose": ("#FFC4DD", "#D6407F", "#FFF4B8"),
    "fire": ("#FFD84A", "#E2380F", "#FFF6C9"),
    "ice": ("#F0FCFF", "#4FB4E0", "#FFFFFF"),
    "night": ("#6D78C9", "#1B1F4D", "#FFE27A"),
}

# Ornaments stand on the top of the band, which is a circle of radius 80 around the origin.
STUD = '<circle cy="-80" r="4.5" fill="{trim}" stroke="{dark}"/>'
GEM = '<path d="M0-97 11-81 0-66-11-81Z" fill="{trim}" stroke="{dark}" stroke-width="2"/>'
LEAF = '<path d="M-12-79Q-8-100 16-96Q12-76-12-79Z" fill="{light}" stroke="{dark}" stroke-width="2"/>'
RAY = '<path d="M-11-83 0-99 11-83Z" fill="{light}" stroke="{dark}" stroke-width="1.5"/>'
PETAL = '<circle cy="-85" r="13" fill="{light}" stroke="{dark}" stroke-width="2"/>'
TOOTH = '<path d="M-10-83-7-96H7L10-83Z" fill="{light}" stroke="{dark}" stroke-width="2"/>'
FLAME = '<path d="M-14-82Q-12-96 10-99Q3-91 14-82Z" fill="{dark}" stroke="{light}" stroke-width="2"/>'
STRIPE = '<path d="M-10-86H6L10-73H-5Z" fill="{trim}"/>'
STAR = ('<path d="M0-97 4-87 14-86 6-79 9-69 0-74-9-69-6-79-14-86-4-87Z" fill="{trim}" '
        'stroke="{dark}" stroke-width="1.5"/>')
HEART = ('<path d="M0-69C-24-85-8-102 0-89C8-102 24-85 0-69Z" fill="{dark}" stroke="{trim}" '
         'stroke-width="2"/>')
SPADE = ('<path d="M0-98C20-84 12-71 2-77L5-68H-5L-2-77C-12-71-20-84 0-98Z" fill="{trim}" '
         'stroke="{dark}" stroke-width="1.5"/>')
CROWN = ('<path d="M-27-68-34-94-15-83 0-99 15-83 34-94 27-68Q0-76-27-68Z" fill="#FFD95A" '
         'stroke="#8A5A0A" stroke-width="2"/><circle cy="-82" r="4.5" fill="{trim}"/>')

# What lies behind the band and what lies on it, as (ornament, how many).
STYLES = {
    "studs": ([], [(STUD, 12)]),
    "gems": ([], [(STUD, 16), (GEM, 4)]),
    "laurel": ([], [(LEAF, 18)]),
    "sun": ([(RAY, 20)], [(STAR, 1)]),
    "stripes": ([], [(STRIPE, 16)]),
    "flower": ([(PETAL, 18)], [(STUD, 6)]),
    "gear": ([(TOOTH, 14)], [(STUD, 7)]),
    "hearts": ([], [(HEART, 8)]),
    "flames": ([(FLAME, 18)], []),
    "crystal": ([(RAY, 12)], [(GEM, 6)]),
    "stars": ([], [(STUD, 14), (STAR, 7)]),
    "spades": ([], [(SPADE, 8)]),
    "crown": ([], [(STUD, 16), (CROWN, 1)]),
    "emperor": ([(RAY, 24)], [(GEM, 4), (CROWN, 1)]),
}

MAP_FRAMES = [(palette, style)
              for palette in ("bronze", "jade", "ocean", "ruby", "violet", "silver", "gold")
              for style in ("studs", "gems", "laurel", "sun")]
SHOP_FRAMES = [("ocean", "stripes"), ("rose", "flower"), ("silver", "gear"), ("rose", "hearts"),
               ("fire", "flames"), ("ice", "crystal"), ("night", "stars"), ("jade", "spades"),
               ("violet", "crown"), ("ruby", "crown"), ("gold", "emperor")]
FIRST_ID = 51


def rings(ornaments):
    return "".join(f'<g transform="rotate({360 * i / count:.4g})">{shape}</g>\n'
                   for shape, count in ornaments for i in range(count))


def frame(palette, style):
    light, dark, trim = PALETTES[palette]
    behind, above = STYLES[style]
    body = ('<defs><linearGradient id="band" x2="1" y2="1"><stop stop-color="{light}"/>'
            '<stop offset="1" stop-color="{dark}"/></linearGradient></defs>\n' + rings(behind) +
            '<circle r="80" fill="none" stroke="{dark}" stroke-width="17"/>\n'
            '<circle r="80" fill="none" stroke="url(#band)" stroke-width="13"/>\n' + rings(above))
    return body.format(light=light, dark=dark, trim=trim)


def write(frame_id, body):
    (FOLDER / f"{frame_id}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200">\n{body}</svg>\n')


if __name__ == "__main__":
    FOLDER.mkdir(exist_ok=True)
    dash = 2 * math.pi * 80 / 40
    write(0, f'<circle r="80" fill="none" stroke="#B3C6CE" stroke-width="4" '
             f'stroke-dasharray="{dash:.2f} {dash:.2f}"/>\n')
    for offset, (palette, style) in enumerate(MAP_FRAMES + SHOP_FRAMES):
        write(FIRST_ID + offset, frame(palette, style))
