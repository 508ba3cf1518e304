"""A small SVG canvas, within what Qt draws: no <use>, filters or clip paths."""

import math
import random

WIDTH, HEIGHT = 1080, 2400


def path(d, fill, opacity=1):
    return f'<path d="{d}" fill="{fill}"' + (f' opacity="{opacity}"/>' if opacity < 1 else "/>")


def stroke(d, ink, width, opacity=1, dashes=None, cap="round"):
    dashed = f' stroke-dasharray="{dashes}"' if dashes else ""
    return (f'<path d="{d}" fill="none" stroke="{ink}" stroke-width="{width}" stroke-opacity="{opacity}"'
            f' stroke-linecap="{cap}" stroke-linejoin="round"{dashed}/>')


def oval(x, y, rx, ry, fill, opacity=1):
    faded = f' opacity="{opacity:.2f}"' if opacity < 1 else ""
    return f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{faded}/>'


def place(figure, x, y, scale=1, turn=0):
    turned = f" rotate({turn:.0f})" if turn else ""
    return f'<g transform="translate({x:.0f} {y:.0f}){turned} scale({scale:.2f})">{figure}</g>'


def polyline(points):
    return "M" + " ".join(f"{x:.0f} {y:.0f}" for x, y in points)


def segments(points):
    """The cubic segments of a smooth curve through the points."""
    padded = [points[0], *points, points[-1]]
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        yield (b, (b[0] + (c[0] - a[0]) / 5, b[1] + (c[1] - a[1]) / 5),
               (c[0] - (d[0] - b[0]) / 5, c[1] - (d[1] - b[1]) / 5), c)


def curve(points):
    return polyline(points[:1]) + "".join("C" + polyline(s[1:])[1:] for s in segments(points))


def along(points, steps=14):
    """Points on that curve."""
    for segment in segments(points):
        for t in (i / steps for i in range(steps)):
            weights = ((1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3)
            yield tuple(sum(w * p[axis] for w, p in zip(weights, segment)) for axis in (0, 1))


class Landscape:
    """Paints back to front. Props keep off the ground that is taken, and are drawn last, by depth."""

    def __init__(self, name, stops):
        self.name, self.stops = name, stops
        self.random = random.Random(name)
        self.gradients, self.layers, self.props = [], [], []
        self.taken = [(x, y, 135) for x, y in stops]

    def add(self, *figures):
        self.layers += figures

    def fade(self, top, bottom, *colours):
        stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
        return self._gradient("linearGradient", f'gradientUnits="userSpaceOnUse" x1="0" y1="{top}" x2="0" y2="{bottom}"', stops)

    def glow(self, colour, strength=0.6):
        stops = (f'<stop offset="0" stop-color="{colour}" stop-opacity="{strength}"/>'
                 f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>')
        return self._gradient("radialGradient", 'cx="0.5" cy="0.5" r="0.5"', stops)

    def _gradient(self, kind, geometry, stops):
        name = f"g{len(self.gradients)}"
        self.gradients.append(f'<{kind} id="{name}" {geometry}>{stops}</{kind}>')
        return f"url(#{name})"

    def sky(self, horizon, *colours):
        self.add(path(f"M0 0H{WIDTH}V{HEIGHT}H0Z", self.fade(0, horizon, *colours)))

    def ridge(self, y, swing, count, fill, jagged=False, rim=None):
        """Land from a rolling or jagged skyline down to the bottom edge."""
        step = (WIDTH + 120) / count
        points = [(i * step - 60, y + swing * (-1) ** i * self.random.uniform(0.35, 1)) for i in range(count + 1)]
        skyline = polyline(points) if jagged else curve(points)
        self.add(path(f"{skyline}V{HEIGHT}H-60Z", fill))
        if rim:
            self.add(stroke(skyline, rim, 7, 0.55))

    def pond(self, x, y, rx, ry, bank, water, shine):
        angles = [i * math.tau / 9 for i in range(9)]
        reach = [self.random.uniform(0.86, 1.1) for _ in angles]
        for grow, fill in ((1.12, bank), (1, water)):
            ring = [(x + rx * grow * r * math.cos(a), y + ry * grow * r * math.sin(a)) for a, r in zip(angles, reach)]
            self.add(path(curve(ring + ring[:1]) + "Z", fill))
        for dx, dy, length in ((-0.5, -0.3, 0.4), (0.1, 0.05, 0.45), (-0.35, 0.4, 0.3)):
            self.add(stroke(f"M{x + dx * rx:.0f} {y + dy * ry:.0f}h{length * rx:.0f}", shine, 6, 0.6))
        self.taken += [(x + side * (rx - ry), y, ry + 35) for side in (-1, -0.5, 0, 0.5, 1)]

    def route(self):
        """From the bottom edge through every stop."""
        return [(self.stops[0][0] + 130, HEIGHT + 60), *self.stops]

    def trail(self, edge, surface, marks):
        line = curve(self.route())
        self.add(stroke(line, edge, 76), stroke(line, surface, 58), stroke(line, marks, 9, 0.8, "4 34"))
        self.taken += [(x, y, 62) for x, y in along(self.route())]

    def put(self, figure, x, y, scale=1, room=90):
        self.props.append((y, place(figure, x, y, scale)))
        self.taken.append((x, y - room / 3, room))

    def scatter(self, figures, count, top, bottom, size=1, room=34):
        """Further up is further away, and so smaller."""
        for _ in range(count * 30):
            x, y = self.random.uniform(0, WIDTH), self.random.uniform(top, bottom)
            scale = size * self.random.uniform(0.8, 1.2) * (0.5 + 0.6 * y / HEIGHT)
            body = [(x, y), (x, y - room * 2 * scale)]
            if count and all(math.dist(p, t[:2]) > t[2] for t in self.taken for p in body):
                self.put(self.random.choice(figures), x, y, scale, room)
                count -= 1

    def svg(self, top=0, height=HEIGHT):
        props = [figure for y, figure in sorted(self.props) if y < top + height + 200]
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 {top} {WIDTH} {height}">\n'
                f'<defs>{"".join(self.gradients)}</defs>\n' + "\n".join(self.layers + props) + "\n</svg>\n")
