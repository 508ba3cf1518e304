"""The things that stand in the landscapes, each with its foot at the origin."""

from drawing import oval, path, place, stroke

SHADOW = oval(6, 2, 44, 11, "#000", 0.16)
SPARK = "M0-20Q3-3 20 0 3 3 0 20-3 3-20 0-3-3 0-20Z"


def pine(light, dark):
    return (SHADOW + path("M-7 2V-26H7V2Z", "#5B3A24")
            + path("M0-150 26-104H15L38-64H24L50-20H-50L-24-64H-38L-15-104H-26Z", light)
            + path("M0-150 26-104H15L38-64H24L50-20H0Z", dark))


def snowy_pine():
    return pine("#4C8C85", "#356D6D") + path("M0-150 26-104 9-110 0-101-9-110-26-104ZM-27-82 0-74 27-82 38-64 14-68 0-59-14-68-38-64Z", "#FFF")


def tree(light, dark):
    return (SHADOW + path("M-8 2-5-50H5L8 2Z", "#6B4426") + oval(-26, -62, 30, 27, dark) + oval(26, -62, 30, 27, dark)
            + oval(0, -90, 41, 38, dark) + oval(-9, -96, 30, 27, light) + oval(-30, -68, 19, 16, light))


def rock(light, dark):
    return SHADOW + path("M-42 2-32-30-6-46 26-34 44 2Z", light) + path("M-6-46 26-34 44 2H6L10-24Z", dark)


def flower(petal):
    return stroke("M0 0V-20M0 0-12-12M0 0 12-12", "#3B7D3A", 4) + oval(0, -25, 9, 9, petal) + oval(0, -25, 3.5, 3.5, "#F6B93B")


def tuft(ink):
    return stroke("M0 0V-22M-7 0-16-16M7 0 16-16", ink, 5)


def house(wall, roof):
    return (oval(8, 2, 96, 16, "#000", 0.16) + path("M30-140H50V-90H30Z", "#6E6A70") + path("M-64 0V-72L0-122 64-72V0Z", wall)
            + stroke("M-80-64 0-128 80-64", roof, 22) + path("M-42 0V-40A16 16 0 0 1-10-40V0Z", "#4A2C18")
            + path("M10-56H44V-24H10Z", "#FFE08A") + stroke("M27-56V-24M10-40H44", "#4A2C18", 4))


def windmill():
    sail = stroke("M0 0V-104", "#6B4426", 6) + path("M3-26H30V-104H3Z", "#FFF6E0")
    return (oval(8, 2, 70, 14, "#000", 0.16) + path("M-46 0-28-140H28L46 0Z", "#F3E3C3") + path("M10 0V-140H28L46 0Z", "#D9C49C")
            + path("M-38-138 0-184 38-138Z", "#C2503A") + path("M-14 0V-30A14 14 0 0 1 14-30V0Z", "#4A2C18")
            + "".join(place(sail, 0, -136, 1, 30 + 90 * i) for i in range(4)) + oval(0, -136, 9, 9, "#4A2C18"))


def sheep():
    return (stroke("M-12 0V-14M12 0V-14", "#3A3238", 5) + oval(-10, -24, 17, 15, "#FFF") + oval(8, -26, 19, 16, "#FFF")
            + oval(27, -30, 10, 8, "#3A3238"))


def tent(light, dark):
    return (oval(6, 2, 104, 15, "#000", 0.2) + path("M-92 0 0-118 92 0Z", light) + path("M0-118 92 0H0Z", dark)
            + path("M-28 0 0-72 28 0Z", "#FFD98A") + stroke("M0-118V-150", "#3A2A20", 5) + path("M2-152 36-142 2-130Z", "#F4CE5E"))


def campfire(glow):
    return (oval(0, -20, 120, 90, glow) + stroke("M-28 2 28-10M28 2-28-10", "#4A2C18", 11)
            + path("M2-74C6-50 26-42 24-22 22 0-24 0-24-24-24-44-4-50 2-74Z", "#FF8A2B") + oval(0, -20, 11, 15, "#FFE27A"))


def flag():
    return stroke("M0 0V-84", "#4A3A34", 6) + path("M3-86Q30-96 62-72 32-66 3-50Z", "#E5484D")


def cloud(fill):
    return path("M-110 0A34 34 0 0 1-76-44 52 52 0 0 1 20-62 40 40 0 0 1 80-40 24 24 0 0 1 104 0Z", fill, 0.9)


def bird(ink):
    return stroke("M-22-6Q-10-16 0 0 10-16 22-6", ink, 4)


def peak(light, dark):
    """A mountain 400 high, with a cap of snow."""
    return (path("M-380 0-150-250-110-236 0-400 120-240 160-256 380 0Z", light)
            + path("M0-400 120-240 160-256 380 0H40L70-110 10-200 30-290Z", dark)
            + path("M0-400-98-254-56-272-36-228 14-262 30-290Z", "#FFF")
            + path("M0-400 30-290 14-262 58-226 76-266 112-250Z", "#D3E2F4"))


def balloon():
    return (stroke("M-20 56-12 84M20 56 12 84", "#5B3A24", 3) + path("M-14 82H14L11 104H-11Z", "#8A5A2E")
            + path("M-20 58C-90-10-50-64 0-64S90-10 20 58Z", "#E5584D") + path("M-8 58C-40-10-22-64 0-64S40-10 8 58Z", "#FFF1D0"))


def spike(light, dark):
    return path("M-38 0Q-16-50-4-160 4-168 8-150 18-50 40 0Z", light) + path("M2-162 8-150Q18-50 40 0H8Z", dark)


def crystals(light, dark, glow):
    shard = path("M-10 0-17-70 0-98 17-70 10 0Z", light) + path("M0 0V-98L17-70 10 0Z", dark)
    return oval(0, -40, 105, 90, glow) + place(shard, -14, 0, 0.66, -32) + place(shard, 14, 0, 0.76, 28) + shard


def mushroom(cap, glow):
    return (oval(0, -50, 84, 70, glow) + path("M-11 0Q-5-26-8-48H8Q6-24 13 0Z", "#E6DCF0")
            + path("M-46-44C-44-98 44-98 46-44Q0-34-46-44Z", cap)
            + oval(-20, -58, 7, 5, "#FFF") + oval(4, -71, 8, 5, "#FFF") + oval(25, -55, 6, 4, "#FFF"))


def skull(bone, hollow, eyes):
    return (path("M-110 0V-70C-190-110-170-290 0-290S190-110 110-70V0Z", bone)
            + oval(-62, -150, 42, 46, hollow) + oval(62, -150, 42, 46, hollow) + oval(-58, -146, 17, 19, eyes)
            + oval(58, -146, 17, 19, eyes) + path("M0-116 20-78H-20Z", hollow)
            + path("M-84 0V-52L-62-22-42-56-20-22 0-56 20-22 42-56 62-22 84-52V0Z", hollow))


def bat():
    return path("M0-6-6-16-9-5Q-26-24-50-8-36-6-34 6-22-2-16 10-6 4 0 16 6 4 16 10 22-2 34 6 36-6 50-8 26-24 9-5L6-16Z", "#140A24")


def palm(leaf):
    frond = path("M0 0Q40-44 92 4 44-14 0 0Z", leaf)
    crown = "".join(place(frond, 0, 0, 1, turn) for turn in (-58, -14, 30))
    return (SHADOW + stroke("M0 0Q-4-80 18-140", "#3B2C4A", 13) + place(crown, 18, -140)
            + f'<g transform="translate(18 -140) scale(-1 1)">{crown}</g>')


def cactus(ink):
    return SHADOW + stroke("M0-8V-96", ink, 22) + stroke("M0-36Q-32-34-32-70M0-52Q30-50 30-84", ink, 15)


def lantern(glow):
    return (oval(18, -66, 80, 80, glow) + stroke("M0 0V-96H18V-84", "#1B1838", 6)
            + path("M8-82H28L31-54H5Z", "#FFE08A") + path("M4-80 18-90 32-80Z", "#1B1838"))


def observatory(glow):
    return (oval(0, -70, 220, 160, glow) + stroke("M14-140 98-214", "#2A2860", 28, cap="butt") + stroke("M88-205 106-221", "#F4CE5E", 36, cap="butt")
            + path("M-84-84A84 84 0 0 1 84-84Z", "#C9CDF5") + path("M14-167 44-156 50-84H22Z", "#2A2860")
            + path("M-92 0V-88H92V0Z", "#7F7FC4") + path("M-100-78V-94H100V-78Z", "#55539E")
            + path("M-17 0V-40A17 17 0 0 1 17-40V0ZM-68-56H-44V-28H-68ZM44-56H68V-28H44Z", "#FFE08A"))
