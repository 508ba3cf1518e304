"""Draws the map's countries: `python3 -B tools/landscapes`. The results are committed.

Each country gets its landscape, the vista for its card, and the template that puts the location
buttons on its trail.
"""

from pathlib import Path

import countries

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
LAYOUT = """import QtQuick

// Written by tools/landscapes, which draws the trail through these places.
Trail {{
    landscape: "qrc:/Art/Map/{name}.svg"

{stops}}}
"""

for draw in countries.ALL:
    land = draw()
    stops = "".join(f"    TrailStop {{ number: {i}; at: Qt.point({x}, {y}) }}\n" for i, (x, y) in enumerate(land.stops, 1))
    for name, text in {
        f"Art/Map/{land.name}.svg": land.svg(),
        f"Art/Map/{land.name}Vista.svg": land.svg(top=170, height=500),
        f"Prefabs/UI/Map/{land.name}.qml": LAYOUT.format(name=land.name, stops=stops),
    }.items():
        (RESOURCES / name).parent.mkdir(parents=True, exist_ok=True)
        (RESOURCES / name).write_text(text)
