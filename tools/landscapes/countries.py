"""The four countries. Stops run from the bottom of the picture to its top."""

import math

import props
from drawing import HEIGHT, WIDTH, Landscape, along, curve, oval, path, place, polyline, stroke


def mountain_peak():
    land = Landscape("MountainPeak", [(330, 2190), (760, 1960), (300, 1700), (770, 1450), (330, 1200), (720, 960), (520, 690)])
    land.sky(700, "#3F86D0", "#8CC6EE", "#FFE2BC")
    land.add(oval(880, 330, 260, 260, land.glow("#FFF3C4", 0.9)), oval(880, 330, 62, 62, "#FFF8DC"))
    land.add(*(place(props.peak("#93ABD6", "#7C94C6"), x, 700, s) for x, s in ((90, 0.95), (1010, 0.8), (790, 0.7), (280, 0.75))))
    land.add(place(props.peak("#7186B4", "#52659A"), 530, 900, 1.65), place(props.flag(), 530, 246, 0.8))
    land.add(*(place(props.cloud("#FFF"), *at) for at in ((160, 300, 0.9), (960, 520, 1), (250, 560, 0.7), (720, 150, 0.6))))
    land.add(*(place(props.bird("#33507E"), *at) for at in ((330, 290, 1), (375, 260, 0.7), (740, 340, 0.8))))
    land.ridge(700, 50, 4, land.fade(640, 1000, "#FFFFFF", "#CFDFF3"))
    land.ridge(930, 45, 3, land.fade(880, 1200, "#F4F9FF", "#BCD0E8"), rim="#FFF")
    land.ridge(1150, 45, 11, land.fade(1100, 1450, "#8E9BB4", "#6C7C94"), jagged=True, rim="#FFF")
    land.ridge(1400, 50, 4, land.fade(1350, 1750, "#4F9468", "#357552"), rim="#8CC78E")
    land.ridge(1700, 50, 3, land.fade(1650, 2050, "#69B060", "#478E4E"), rim="#A5D97F")
    land.ridge(2020, 45, 4, land.fade(1980, HEIGHT, "#8CCB62", "#5CA64C"), rim="#C2E88C")
    land.pond(830, 2260, 190, 80, "#D9D29A", "#4FB4E0", "#FFF")
    land.trail("#9A7A52", "#EBD5A4", "#9A7A52")
    land.put(props.house("#B9773F", "#7A3B2A"), 130, 2010, 1.05, 120)
    land.put(props.tent("#F08A3C", "#C9662A"), 900, 1260, 0.8, 100)
    land.put(props.campfire(land.glow("#FFB84D", 0.4)), 770, 1270, 0.6, 50)
    land.scatter([props.snowy_pine()], 26, 790, 1120, 0.9)
    land.scatter([props.rock("#B4BFD2", "#7F8CA6")], 14, 1200, 1360, 1.2)
    land.scatter([props.pine("#2F8056", "#1F6044"), props.pine("#3C9460", "#2A7048")], 58, 1470, 2060)
    land.scatter([props.sheep()], 4, 2090, 2380, 1)
    land.scatter([props.flower("#FFF"), props.flower("#F58BB0"), props.tuft("#3F8A42")], 36, 2060, HEIGHT, room=22)
    return land


def canyon_wall(land, side, top, reach, rock, seam):
    """A cliff that steps out from the left (side 1) or the right (-1) edge."""
    edge = 0 if side > 0 else WIDTH
    steps = [(0, 0), (0.55, 10), (0.62, 110), (0.78, 130), (0.84, 270), (0.95, 295), (1, 470), (1.1, 640), (0, 640)]
    land.add(path(polyline([(edge + side * reach * x, top + y) for x, y in steps]) + "Z", rock))
    for x, y in ((0.5, 70), (0.7, 180), (0.6, 235), (0.86, 350), (0.75, 420)):
        land.add(stroke(f"M{edge} {top + y}h{side * reach * x:.0f}", seam, 12, 0.5))
    land.add(stroke(f"M{edge} {top}l{side * reach * 0.55:.0f} 10", "#6DB456", 22))


def deep_valley():
    land = Landscape("DeepValley", [(780, 2190), (290, 1980), (250, 1660), (790, 1480), (830, 1170), (270, 1030), (290, 740)])
    land.sky(520, "#4FB0D8", "#BFE8E4", "#FFF0C2")
    land.add(*(place(props.cloud("#FFF"), *at) for at in ((420, 220, 0.7), (800, 150, 0.9))), place(props.balloon(), 690, 260, 0.75))
    land.ridge(360, 30, 6, "#8FC4B0")
    land.add(path("M0 400H1080V900H0Z", land.fade(400, 700, "#D9A877", "#A8704E")), stroke("M0 400H1080", "#7FBF68", 18))
    land.add(path("M492 390H598L616 720H474Z", land.fade(390, 700, "#6CCBEE", "#E9FBFF")))
    land.add(stroke("M515 410V520M548 440V620M578 405V500M505 560V660M588 540V670", "#FFF", 7, 0.75))
    for side in (1, -1):
        canyon_wall(land, side, 300, 420, land.fade(300, 760, "#E39A5C", "#A85A3A"), "#8E472F")
        canyon_wall(land, side, 215 - 20 * side, 220, land.fade(200, 760, "#C8703F", "#7E3C2C"), "#632C22")
    for y, light, dark in ((700, "#5FA85A", "#3F8850"), (1020, "#74BA5A", "#4C9650"), (1420, "#8CC85C", "#5CA44E"), (1880, "#A2D462", "#68AE4C")):
        land.ridge(y, 16 if y == 700 else 55, 4, land.fade(y, y + 480, light, dark), rim="#C8EA90")
    river = [(545, 700), (600, 880), (520, 1100), (500, 1330), (540, 1570), (610, 1820), (530, 2090), (400, 2460)]
    land.add(stroke(curve(river), "#DCD29A", 128, cap="butt"), stroke(curve(river), "#45AEDD", 102), stroke(curve(river), "#FFF", 6, 0.55, "36 90"))
    land.add(*(oval(485 + 30 * i, 672 + 10 * (i % 2), 34, 26, "#F4FDFF") for i in range(5)))
    water = list(along(river, 30))
    land.taken += [(x, y, 85) for x, y in water[::3]]
    land.trail("#A9793F", "#F1D9A0", "#A9793F")
    wet = [p for p in along(land.route(), 60) if any(math.dist(p, w) < 78 for w in water)]
    for bridge in ([p for p in wet if top < p[1] < top + 450] for top in (900, 1350, 1900)):
        land.add(stroke(polyline(bridge), "#5E3A1E", 92, cap="butt"), stroke(polyline(bridge), "#C08A4C", 74, dashes="15 4", cap="butt"))
    land.put(props.windmill(), 900, 1900, 1.15, 150)
    land.put(props.house("#FBEBCB", "#C2503A"), 150, 1370, 0.85, 100)
    land.put(props.house("#F6D9A8", "#4B7FA8"), 320, 1320, 0.7, 90)
    land.put(props.house("#FBEBCB", "#C2503A"), 860, 860, 0.65, 90)
    land.scatter([props.tree("#6CC05A", "#35853F"), props.tree("#58B060", "#2A7444"), props.tree("#FFC9DA", "#EE8FB0"), props.tree("#FFC957", "#E08E2E")], 56, 750, HEIGHT, room=44)
    land.scatter([props.sheep()], 7, 1700, 2380)
    land.scatter([props.flower("#FFF"), props.flower("#F2635F"), props.tuft("#3F8A42")], 60, 1100, HEIGHT, room=22)
    return land


def poison_cave():
    land = Landscape("PoisonCave", [(300, 2200), (740, 2010), (800, 1690), (300, 1520), (260, 1200), (780, 1030), (540, 740)])
    venom, violet, cyan = land.glow("#8CFF4A", 0.45), land.glow("#E36BFF", 0.4), land.glow("#52E8FF", 0.35)
    land.sky(640, "#170C2B", "#33195A", "#2C5A4C")
    land.add(oval(540, 450, 560, 330, venom))
    land.add(*(place(props.spike("#3C2468", "#301B56"), x, 640, s) for x, s in ((60, 2.2), (200, 1.5), (310, 1), (790, 1.1), (900, 1.7), (1030, 2.4))))
    land.add(place(props.skull("#8E7FB0", "#170C2B", "#A6FF4D"), 540, 615, 1.1))
    for light, dark, least, most in (("#3A2263", "#2D1950", 1.3, 2.1), ("#1E1038", "#160B2A", 0.7, 1.5)):
        land.add(*(place(props.spike(light, dark), x, 0, land.random.uniform(least, most) * (0.7 + abs(x - 540) / 900), 180) for x in range(10, WIDTH + 60, 76)))
    land.add(*(place(props.bat(), *at) for at in ((280, 400, 1, -14), (800, 370, 0.85, 12), (745, 450, 0.55, -8))))
    land.add(place(props.crystals("#F3A6FF", "#B44FE0", violet), 160, 610, 1.3), place(props.crystals("#A8F4FF", "#3FB4E0", cyan), 920, 610, 1.2))
    for y in (620, 930, 1330, 1780, 2150):
        land.ridge(y, 14 if y == 620 else 40, 13, land.fade(y, y + 420, "#4A3076", "#251544"), jagged=True, rim="#7B58B0")
    for x, y, rx, ry in ((220, 890, 160, 62), (790, 1360, 220, 88), (280, 1840, 220, 92), (850, 2280, 180, 70)):
        land.add(oval(x, y, rx * 1.7, ry * 2.6, venom))
        land.pond(x, y, rx, ry, "#1B3A2A", land.fade(y - ry, y + ry, "#B6FF52", "#43C43A"), "#F0FFC0")
        for _ in range(6):
            size = land.random.uniform(6, 16)
            land.add(oval(x + land.random.uniform(-0.7, 0.7) * rx, y - land.random.uniform(-0.3, 1.7) * ry, size, size, "#DFFF9A", 0.6))
    land.trail("#1A0F30", "#8873B0", "#C8FF7A")
    land.scatter([props.spike("#6A4A9E", "#4A3078")], 26, 740, HEIGHT, room=48)
    land.scatter([props.crystals("#F3A6FF", "#B44FE0", violet), props.crystals("#A8F4FF", "#3FB4E0", cyan)], 15, 720, HEIGHT, room=56)
    land.scatter([props.mushroom("#F0508C", violet), props.mushroom("#7ADB3C", venom)], 20, 720, HEIGHT, 0.9, 44)
    land.scatter([props.rock("#5A4188", "#3C2964"), place(props.skull("#D9D0E6", "#251544", "#251544"), 0, 0, 0.22)], 18, 800, HEIGHT, 0.7)
    return land


def starry_night():
    land = Landscape("StarryNight", [(760, 2200), (290, 2020), (340, 1700), (810, 1540), (720, 1230), (260, 1080), (560, 810)])
    warm = land.glow("#FFC85A", 0.5)
    land.sky(680, "#090D33", "#23246E", "#9A56A0")
    land.add(place(oval(0, 0, 700, 130, land.glow("#B9A6FF", 0.45)), 480, 290, 1, -18))
    for _ in range(170):
        size = land.random.uniform(1.2, 3.4)
        land.add(oval(land.random.uniform(0, WIDTH), land.random.uniform(0, 600), size, size, "#FFF", land.random.uniform(0.4, 0.95)))
    plough = [(90, 300), (165, 270), (225, 295), (290, 325), (310, 390), (405, 385), (415, 310)]
    land.add(stroke(polyline(plough + [plough[3]]), "#C9CDF5", 2, 0.5), *(place(path(props.SPARK, "#FFF3C4"), x, y, 0.7) for x, y in plough))
    land.add(stroke("M560 290 700 220", "#FFF", 4, 0.5), place(path(props.SPARK, "#FFF"), 560, 290, 0.9))
    land.add(oval(880, 330, 220, 220, land.glow("#FFF3C4", 0.5)), place(path("M14-46A48 48 0 1 0 46 16 38 38 0 0 1 14-46Z", "#FFF3C4"), 880, 330, 1.7))
    land.ridge(570, 45, 9, "#43327E", jagged=True)
    land.add(path("M200 720Q560 500 920 720Z", "#37307A"), place(props.observatory(warm), 560, 625, 0.85))
    for y, light, dark in ((700, "#4B429A", "#2C2A6E"), (960, "#544AA6", "#2B2B72"), (1300, "#5A52B0", "#292C74"), (1660, "#5558B4", "#252C70"), (2040, "#4C5CB4", "#1F2862")):
        land.ridge(y, 30 if y == 700 else 70, 3, land.fade(y - 40, y + 340, light, dark), rim="#A9A4F0")
    land.pond(790, 1880, 200, 78, "#6F72C4", land.fade(1800, 1960, "#1B3C8C", "#3FA0D8"), "#FFF3C4")
    land.trail("#2A2664", "#A9A0E0", "#FFF3C4")
    for x, y, scale in ((990, 1830, 1.1), (620, 1850, 0.85), (1010, 1990, 0.95)):
        land.put(props.palm("#2C8C8C"), x, y, scale, 70)
    land.put(props.tent("#D8607A", "#A6425E"), 170, 1430, 0.95, 115)
    land.put(props.campfire(warm), 340, 1450, 0.9, 70)
    land.put(props.tent("#45A8B8", "#2F7C94"), 900, 990, 0.7, 95)
    for x, y in ((520, 2220), (170, 1880), (560, 1580), (880, 1380), (470, 1260), (350, 900)):
        land.put(props.lantern(warm), x, y, 0.5 + y / 4000, 50)
    land.scatter([props.cactus("#1F6A78"), props.cactus("#2A7F84"), props.rock("#6C68B8", "#45438E")], 30, 780, HEIGHT, room=60)
    land.scatter([props.tuft("#8C8CDC"), oval(0, -20, 26, 26, warm) + oval(0, -20, 4, 4, "#FFF3A0")], 60, 800, HEIGHT, room=26)
    return land


ALL = (mountain_peak, deep_valley, poison_cave, starry_night)
