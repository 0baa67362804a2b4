#!/usr/bin/env python3
"""Draws every picture of Tessimo as an SVG file in assets/.

Run from anywhere: python3 tools/artwork/make_pictures.py [output folder]
Standard library only, so the pictures can be redrawn on any machine.

The pictures are rendered by Qt's QSvgRenderer (SVG Tiny 1.2), so they keep to
what it draws well: shapes, linear and radial gradients, fill-opacity, plain
<text> with presentation attributes. No filters, masks or CSS.
"""

import math
import os
import sys

SANS = "Liberation Sans"
SERIF = "Liberation Serif"

# Points printed on each tile; the joker shows none.
LETTER_POINTS = {
    "A": 1, "B": 3, "C": 3, "D": 2, "E": 1, "F": 4, "G": 2, "H": 4, "I": 1,
    "J": 8, "K": 10, "L": 1, "M": 2, "N": 1, "O": 1, "P": 3, "Q": 8, "R": 1,
    "S": 1, "T": 1, "U": 1, "V": 4, "W": 10, "X": 10, "Y": 10, "Z": 10,
}

INK = "#3a2410"  # dark brown of the letters on the tiles


# ---------------------------------------------------------------- SVG helpers

def svg(body, size=100, height=None):
    height = size if height is None else height
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{size}" height="{height}" viewBox="0 0 {size} {height}">\n'
            f'{body}</svg>\n')


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1):
    """A gradient in bounding-box units; stops are (offset, colour[, opacity])."""
    out = [f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">']
    out += [_stop(s) for s in stops]
    out.append('</linearGradient>')
    return "".join(out)


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    out = [f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">']
    out += [_stop(s) for s in stops]
    out.append('</radialGradient>')
    return "".join(out)


def _stop(s):
    opacity = f' stop-opacity="{s[2]}"' if len(s) > 2 else ""
    return f'<stop offset="{s[0]}" stop-color="{s[1]}"{opacity}/>'


def defs(*items):
    return "<defs>" + "".join(items) + "</defs>\n"


def attrs(**kw):
    """Presentation attributes; a trailing underscore is dropped, _ becomes -."""
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{fmt(value)}"')
    return " ".join(parts)


def fmt(value):
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return str(value)


def rect(x, y, w, h, rx=0, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx or None, ry=rx or None, **kw)}/>\n'


def circle(cx, cy, r, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>\n'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>\n'


def line(x1, y1, x2, y2, **kw):
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>\n'


def path(d, **kw):
    return f'<path {attrs(d=d, **kw)}/>\n'


def polygon(points, **kw):
    pts = " ".join(f"{fmt(float(x))},{fmt(float(y))}" for x, y in points)
    return f'<polygon {attrs(points=pts, **kw)}/>\n'


def text(x, y, content, size, family=SANS, weight="bold", anchor="middle", **kw):
    return (f'<text {attrs(x=x, y=y, font_family=family, font_size=size, font_weight=weight, text_anchor=anchor, **kw)}>'
            f'{content}</text>\n')


def group(body, transform=None, **kw):
    return f'<g {attrs(transform=transform, **kw)}>\n{body}</g>\n'


def star_points(cx, cy, outer, inner, spikes=5, turn=-90.0):
    pts = []
    for k in range(spikes * 2):
        radius = outer if k % 2 == 0 else inner
        angle = math.radians(turn + k * 180.0 / spikes)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pts


def star(cx, cy, outer, inner=None, spikes=5, turn=-90.0, **kw):
    inner = outer * 0.45 if inner is None else inner
    return polygon(star_points(cx, cy, outer, inner, spikes, turn), **kw)


# ---------------------------------------------------------------- tiles

def wood_defs(prefix=""):
    return (linear(prefix + "wood", [(0, "#fffaea"), (0.55, "#f3e0b4"), (1, "#dcb97a")], 0, 0, 1, 1)
            + linear(prefix + "edge", [(0, "#ffffff", 0.8), (1, "#ffffff", 0)], 0, 0, 1, 1))


def tile_body(x=3, y=3, size=92, prefix=""):
    """The ivory wooden tile: shadow, body, bevel highlight."""
    r = size * 0.12
    return (rect(x + size * 0.035, y + size * 0.045, size, size, r, fill="#000000", fill_opacity=0.3)
            + rect(x, y, size, size, r, fill=f"url(#{prefix}wood)", stroke="#9c7a44", stroke_width=size * 0.022)
            + rect(x + size * 0.05, y + size * 0.05, size * 0.9, size * 0.9, r * 0.75, fill="none",
                   stroke=f"url(#{prefix}edge)", stroke_width=size * 0.03))


def tile_letter(letter, x=3, y=3, size=92, points=None):
    """Letter left and high of centre, points at bottom right: digits at least 10 px high on
    a board square (47 px), so 32 units of font for 100 units of picture."""
    s = size / 92.0
    cx, base = x + 40 * s, y + 58 * s
    out = (text(cx + 1.2 * s, base + 1.2 * s, letter, 54 * s, fill="#ffffff", fill_opacity=0.6)
           + text(cx, base, letter, 54 * s, fill=INK))
    if points is not None:
        out += text(x + 88 * s, y + 87 * s, str(points), 32 * s, fill=INK, anchor="end")
    return out


def joker_star(cx, cy, outer, prefix=""):
    return (star(cx + 1.5, cy + 2, outer, fill="#000000", fill_opacity=0.25)
            + star(cx, cy, outer, fill=f"url(#{prefix}gold)", stroke="#8a3c0c",
                   stroke_width=outer * 0.07, stroke_linejoin="round"))


def gold_defs(prefix=""):
    return linear(prefix + "gold", [(0, "#ffe680"), (0.5, "#f7b733"), (1, "#d9641e")], 0, 0, 1, 1)


def tile_picture(letter):
    return svg(defs(wood_defs()) + tile_body() + tile_letter(letter, points=LETTER_POINTS[letter]))


def joker_picture():
    return svg(defs(wood_defs(), gold_defs()) + tile_body() + joker_star(49, 50, 36))


def tile_back_picture():
    """The back of a tile: the computer's rack shows these, never its letters."""
    body = defs(linear("back", [(0, "#b9793a"), (0.6, "#8f5326"), (1, "#6a3816")], 0, 0, 1, 1),
                linear("edge", [(0, "#ffffff", 0.6), (1, "#ffffff", 0)], 0, 0, 1, 1))
    body += rect(6.2, 7.1, 92, 92, 11, fill="#000000", fill_opacity=0.3)
    body += rect(3, 3, 92, 92, 11, fill="url(#back)", stroke="#4a2408", stroke_width=2)
    body += rect(7.6, 7.6, 82.8, 82.8, 8.3, fill="none", stroke="url(#edge)", stroke_width=2.8)
    body += polygon([(49, 17), (81, 49), (49, 81), (17, 49)], fill="none", stroke="#e8c890",
                    stroke_width=3, stroke_opacity=0.7)
    body += polygon([(49, 31), (67, 49), (49, 67), (31, 49)], fill="#e8c890", fill_opacity=0.55)
    return svg(body)


def empty_slot_picture():
    """The "bleu" slot: a blue square sunk into the rack, shaded from the top left."""
    body = defs(linear("deep", [(0, "#173a7e"), (1, "#3a70c4")], 0, 0, 1, 1),
                linear("rim", [(0, "#0a1f47"), (1, "#9dbff0")], 0, 0, 1, 1),
                linear("shadeTop", [(0, "#000000", 0.5), (1, "#000000", 0)], 0, 0, 0, 1),
                linear("shadeLeft", [(0, "#000000", 0.4), (1, "#000000", 0)], 0, 0, 1, 0))
    body += rect(0, 0, 100, 100, 0, fill="url(#rim)")
    body += rect(7, 7, 86, 86, 0, fill="url(#deep)")
    body += rect(7, 7, 86, 12, 0, fill="url(#shadeTop)")
    body += rect(7, 7, 12, 86, 0, fill="url(#shadeLeft)")
    body += rect(7, 7, 86, 86, 0, fill="none", stroke="#061633", stroke_width=1.5)
    return svg(body)


# ---------------------------------------------------------------- board squares

SQUARES = {
    # name: (light colour, dark colour, label, sub-label, label colour)
    "square-plain": ("#3fa458", "#2a7a3e", None, None, None),
    "square-lcd": ("#bfe6fb", "#77bfe9", "LCD", "×2", "#0d3a66"),
    "square-lct": ("#4f8fe0", "#1f4fa6", "LCT", "×3", "#ffffff"),
    "square-mcd": ("#fccfd8", "#f08ea4", "MCD", "×2", "#7a1028"),
    "square-mct": ("#ec5a47", "#b3231b", "MCT", "×3", "#ffffff"),
}


def square_base(light, dark):
    """Square filling its cell, with a soft bevel so the board reads as a grid."""
    body = defs(radial("face", [(0, light), (1, dark)], 0.35, 0.3, 0.85))
    body += rect(0, 0, 100, 100, 0, fill="url(#face)")
    body += path("M 2 98 L 2 2 L 98 2", fill="none", stroke="#ffffff", stroke_opacity=0.45, stroke_width=4)
    body += path("M 2 98 L 98 98 L 98 2", fill="none", stroke="#000000", stroke_opacity=0.3, stroke_width=4)
    return body


def square_picture(name):
    light, dark, label, sub, ink = SQUARES[name]
    body = square_base(light, dark)
    if label is None:
        body += rect(12, 12, 76, 76, 6, fill="none", stroke="#ffffff", stroke_opacity=0.08, stroke_width=2)
        return svg(body)
    shadow = "#000000" if ink == "#ffffff" else "#ffffff"
    # The second line at least 10 px high on a 47 px square: 32 units of bold digits.
    body += text(51, 45, label, 34, fill=shadow, fill_opacity=0.35)
    body += text(50, 44, label, 34, fill=ink)
    body += text(50, 86, sub, 32, family=SANS, fill=ink)
    return svg(body)


def centre_square_picture():
    body = square_base("#fccfd8", "#f08ea4")
    body += defs(linear("sgold", [(0, "#fff2a8"), (0.5, "#f7b733"), (1, "#c8501a")], 0, 0, 1, 1))
    body += star(51.5, 52.5, 38, 16, fill="#7a1028", fill_opacity=0.25)
    body += star(50, 50, 38, 16, fill="url(#sgold)", stroke="#7a1028", stroke_width=2.5, stroke_linejoin="round")
    return svg(body)


# ---------------------------------------------------------------- mouse pointers
# 32 x 32, hot spot at the top left corner (0, 0): every arrow tip sits at (1, 1).

def arrow(scale=1.0):
    pts = [(1, 1), (1, 17), (5, 13.5), (8, 20), (11, 18.6), (8.2, 12.3), (13, 12)]
    pts = [(x * scale, y * scale) for x, y in pts]
    return polygon(pts, fill="#ffffff", stroke="#000000", stroke_width=1.3, stroke_linejoin="round")


def mini_tile(x, y, size, letter, prefix="m"):
    s = size / 92.0
    return (rect(x + 1, y + 1.3, size, size, size * 0.16, fill="#000000", fill_opacity=0.4)
            + rect(x, y, size, size, size * 0.16, fill=f"url(#{prefix}wood)", stroke="#7a5a28", stroke_width=1)
            + text(x + size * 0.5, y + size * 0.78, letter, 62 * s * 1.15, fill=INK))


def pointer_board():
    body = defs(wood_defs("m"))
    body += mini_tile(14, 14, 16, "A")
    body += arrow()
    return svg(body, 32)


def pointer_bag():
    body = defs(linear("sack", [(0, "#e0a15c"), (1, "#8a4b1c")], 0, 0, 1, 1))
    body += path("M 17 16 Q 13 30 22 30.5 L 26 30.5 Q 33 30 29 16 Z", fill="url(#sack)",
                 stroke="#4a240a", stroke_width=1.2, stroke_linejoin="round")
    body += path("M 17.5 16 L 16 12.5 L 30 12.5 L 28.5 16 Z", fill="#c98a46", stroke="#4a240a", stroke_width=1.1)
    body += line(18, 16.3, 28, 16.3, stroke="#4a240a", stroke_width=1.6)
    body += text(23.5, 27.5, "A", 8.5, fill="#fff2c8")
    body += arrow()
    return svg(body, 32)


def pointer_rack():
    """A pointing hand whose index finger tip is the hot spot."""
    body = defs(linear("skin", [(0, "#fff1dc"), (1, "#f0c39a")], 0, 0, 1, 1))
    hand = ("M 1 1.5 Q 1.5 0.5 3 1 L 12 10 L 13.5 8.8 Q 15 8 16.2 9.2 L 17.5 10.5 Q 19 9.6 20.2 10.8 "
            "L 21.5 12.1 Q 23 11.3 24.2 12.5 L 28 16.5 Q 31 20 28 25 L 25 28 Q 21 31 17 28 "
            "L 10.5 21.5 L 6 19.5 Q 4.2 18.5 5.2 16.8 Q 6.2 15.6 8 16.2 L 10.5 17 L 1.2 3.2 Q 0.6 2.2 1 1.5 Z")
    body += path(hand, fill="url(#skin)", stroke="#000000", stroke_width=1.1, stroke_linejoin="round")
    for x1, y1, x2, y2 in ((13.2, 9, 18, 14), (17.3, 10.6, 21.2, 14.6), (21.3, 12.2, 24, 15)):
        body += line(x1, y1, x2, y2, stroke="#8a5a36", stroke_width=0.9)
    return svg(body, 32)


# ---------------------------------------------------------------- misplaced-letter window

def face_base(prefix="f"):
    return (defs(radial(prefix + "skin", [(0, "#fff59a"), (0.7, "#ffd23a"), (1, "#e99a12")], 0.4, 0.35, 0.7))
            + circle(52, 53, 44, fill="#000000", fill_opacity=0.25)
            + circle(50, 50, 44, fill=f"url(#{prefix}skin)", stroke="#8a5200", stroke_width=2.5))


def eye(cx, cy, r=7, look=(0, 0)):
    return (ellipse(cx, cy, r, r * 1.25, fill="#ffffff", stroke="#5a3300", stroke_width=1.5)
            + circle(cx + look[0], cy + look[1], r * 0.55, fill="#2a1a0a")
            + circle(cx + look[0] - r * 0.18, cy + look[1] - r * 0.22, r * 0.18, fill="#ffffff"))


def misplaced_face1():
    """"Oh,oh!": wide eyes, round mouth."""
    body = face_base()
    body += path("M 24 26 Q 32 18 41 25", fill="none", stroke="#5a3300", stroke_width=3.5, stroke_linecap="round")
    body += path("M 59 25 Q 68 18 76 26", fill="none", stroke="#5a3300", stroke_width=3.5, stroke_linecap="round")
    body += eye(34, 40, 8, (0, 1)) + eye(66, 40, 8, (0, 1))
    body += ellipse(50, 71, 9, 12, fill="#7a1e10", stroke="#5a3300", stroke_width=2)
    body += ellipse(50, 76, 5, 4, fill="#e0604a")
    body += ellipse(22, 60, 6, 4, fill="#ff7a5a", fill_opacity=0.5)
    body += ellipse(78, 60, 6, 4, fill="#ff7a5a", fill_opacity=0.5)
    return svg(body)


def misplaced_face2():
    """"Ah?": one brow raised, eyes to the side, a wry mouth and a question mark."""
    body = face_base()
    body += path("M 23 24 Q 32 14 42 22", fill="none", stroke="#5a3300", stroke_width=3.5, stroke_linecap="round")
    body += path("M 58 30 L 76 28", fill="none", stroke="#5a3300", stroke_width=3.5, stroke_linecap="round")
    body += eye(33, 40, 8, (3, -2)) + eye(66, 42, 7, (3, -2))
    body += path("M 35 72 Q 47 66 64 70", fill="none", stroke="#5a3300", stroke_width=3.5, stroke_linecap="round")
    body += text(84, 30, "?", 30, family=SERIF, fill="#c0201a", stroke="#ffffff", stroke_width=1)
    return svg(body)


def misplaced_blink():
    """Blinks beside the faces: a tile struck by a red "no" sign."""
    body = defs(wood_defs())
    body += tile_body(14, 14, 70) + tile_letter("A", 14, 14, 70, 1)
    body += circle(49, 49, 40, fill="none", stroke="#d8140f", stroke_width=9)
    body += line(21, 77, 77, 21, stroke="#d8140f", stroke_width=9, stroke_linecap="round")
    return svg(body)


# ---------------------------------------------------------------- searching window

def book(prefix="b"):
    """An open dictionary seen from above, with lines of words."""
    out = defs(linear(prefix + "page", [(0, "#fffdf4"), (1, "#efe3c4")], 0, 0, 1, 0),
               linear(prefix + "page2", [(0, "#efe3c4"), (1, "#fffdf4")], 0, 0, 1, 0))
    out += path("M 6 24 L 50 28 L 94 24 L 94 86 L 50 90 L 6 86 Z", fill="#7a1e10", stroke="#3a0c04", stroke_width=2)
    out += path("M 10 20 Q 30 16 50 24 L 50 84 Q 30 77 10 81 Z", fill=f"url(#{prefix}page)", stroke="#8a7a5a", stroke_width=1.2)
    out += path("M 90 20 Q 70 16 50 24 L 50 84 Q 70 77 90 81 Z", fill=f"url(#{prefix}page2)", stroke="#8a7a5a", stroke_width=1.2)
    for k in range(7):
        y = 30 + k * 7
        out += path(f"M 15 {y - 1.5} Q 30 {y - 4} 45 {y + 1}", fill="none", stroke="#8c96a8", stroke_width=1.6)
        out += path(f"M 55 {y + 1} Q 70 {y - 4} 85 {y - 1.5}", fill="none", stroke="#8c96a8", stroke_width=1.6)
    return out


def magnifier(cx, cy, r=15, prefix="g"):
    angle = math.radians(45)
    hx1, hy1 = cx + r * math.cos(angle), cy + r * math.sin(angle)
    hx2, hy2 = cx + (r + 17) * math.cos(angle), cy + (r + 17) * math.sin(angle)
    return (defs(radial(prefix + "lens", [(0, "#ffffff", 0.25), (0.8, "#bfe3ff", 0.45), (1, "#5ea8e8", 0.6)], 0.4, 0.35, 0.6))
            + line(hx1 + 1.5, hy1 + 2, hx2 + 1.5, hy2 + 2, stroke="#000000", stroke_opacity=0.3, stroke_width=7, stroke_linecap="round")
            + line(hx1, hy1, hx2, hy2, stroke="#5a2e0e", stroke_width=7, stroke_linecap="round")
            + circle(cx, cy, r, fill=f"url(#{prefix}lens)", stroke="#30343c", stroke_width=4)
            + path(f"M {cx - r * 0.6} {cy - r * 0.15} Q {cx - r * 0.55} {cy - r * 0.6} {cx - r * 0.1} {cy - r * 0.65}",
                   fill="none", stroke="#ffffff", stroke_width=2.5, stroke_linecap="round"))


SEARCH_SPOTS = [(28, 38), (66, 36), (68, 62), (30, 64)]


def searching_picture(k):
    cx, cy = SEARCH_SPOTS[k]
    body = rect(0, 0, 100, 100, 10, fill="#1d3f73") + book()
    # the word under the lens lights up
    body += rect(cx - 10, cy - 3, 20, 5, 2, fill="#ffe14a", fill_opacity=0.8)
    body += magnifier(cx, cy)
    return svg(body)


# ---------------------------------------------------------------- joker animation

def joker_frame(k):
    """Frames 1..7 of the joker tile turning on itself while its star grows."""
    turn = k / 6.0  # 0 to 1
    width = 92 * math.cos(math.radians(70 * turn))
    x = 50 - width / 2
    body = defs(wood_defs(), gold_defs(),
                linear("side", [(0, "#b48a4a"), (1, "#7a5424")], 0, 0, 1, 0),
                radial("glow", [(0, "#fff6b0", 0.9), (1, "#fff6b0", 0)]))
    body += circle(50, 50, 30 + 18 * turn, fill="url(#glow)")
    depth = 7 * math.sin(math.radians(70 * turn))
    body += rect(x + depth, 5, width, 90, 10, fill="url(#side)")
    body += rect(x + 2, 8, width, 90, 10, fill="#000000", fill_opacity=0.25)
    body += rect(x, 5, width, 90, 10, fill="url(#wood)", stroke="#9c7a44", stroke_width=2)
    outer = 26 + 10 * turn
    pts = star_points(50, 50, outer, outer * 0.45, turn=-90 + 36 * turn)
    squash = width / 92.0
    pts = [(50 + (px - 50) * squash, py) for px, py in pts]
    body += polygon(pts, fill="url(#gold)", stroke="#8a3c0c", stroke_width=2.5, stroke_linejoin="round")
    for j in range(int(round(turn * 4))):
        a = math.radians(40 + j * 90 + 30 * turn)
        body += star(50 + 42 * math.cos(a), 50 + 42 * math.sin(a), 6, 2.2, spikes=4, fill="#fff07a",
                     stroke="#c87a10", stroke_width=0.8)
    return svg(body)


# ---------------------------------------------------------------- dialog buttons

def badge(light, dark, prefix="c"):
    return (defs(radial(prefix + "badge", [(0, light), (1, dark)], 0.4, 0.32, 0.7),
                 linear(prefix + "shine", [(0, "#ffffff", 0.7), (1, "#ffffff", 0)]))
            + circle(52, 53, 44, fill="#000000", fill_opacity=0.3)
            + circle(50, 50, 44, fill=f"url(#{prefix}badge)", stroke=dark, stroke_width=2.5)
            + ellipse(50, 28, 30, 16, fill=f"url(#{prefix}shine)"))


def unknown_add():
    body = book()
    plus = "M 62 50 h 12 v -12 h 12 v 12 h 12 v 12 h -12 v 12 h -12 v -12 h -12 z"
    body += group(path(plus, fill="#2fae3c", stroke="#0e4a14", stroke_width=3, stroke_linejoin="round"),
                  "translate(-8 8)")
    return svg(body)


def unknown_ok():
    body = badge("#7fc4ff", "#1a5aa8")
    body += text(51.5, 65.5, "OK", 38, fill="#0a2a55", fill_opacity=0.5)
    body += text(50, 64, "OK", 38, fill="#ffffff")
    return svg(body)


def question_badge():
    body = badge("#fff07a", "#e08a0c")
    body += text(52, 78, "?", 66, family=SERIF, fill="#000000", fill_opacity=0.2)
    body += text(50, 76, "?", 66, family=SERIF, fill="#8a2a00")
    return svg(body)


def warning_picture():
    body = defs(linear("red", [(0, "#ff6a4a"), (1, "#b0100a")]))
    tri = [(50, 6), (96, 88), (4, 88)]
    body += polygon([(x + 2, y + 3) for x, y in tri], fill="#000000", fill_opacity=0.3, stroke="#000000",
                    stroke_opacity=0.3, stroke_width=8, stroke_linejoin="round")
    body += polygon(tri, fill="url(#red)", stroke="#6a0000", stroke_width=8, stroke_linejoin="round")
    body += polygon([(50, 24), (82, 80), (18, 80)], fill="#fff4d0")
    body += path("M 45.5 38 L 54.5 38 L 52.5 64 L 47.5 64 Z", fill="#200000")
    body += circle(50, 72, 4.5, fill="#200000")
    return svg(body)


def pass_turn():
    """A tile hopped over by a curved arrow: this turn goes to the other player."""
    body = defs(wood_defs())
    body += tile_body(30, 50, 40) + tile_letter("?", 30, 50, 40)
    body += path("M 12 62 Q 18 14 62 18 L 60 6 L 90 26 L 64 44 L 62 32 Q 30 30 26 64 Z",
                 fill="#2fae3c", stroke="#0e4a14", stroke_width=3, stroke_linejoin="round")
    return svg(body)


def pass_stop():
    pts = [(50 + 46 * math.cos(math.radians(22.5 + 45 * k)), 50 + 46 * math.sin(math.radians(22.5 + 45 * k)))
           for k in range(8)]
    body = defs(linear("stop", [(0, "#f4503a"), (1, "#a8100a")]))
    body += polygon([(x + 2, y + 3) for x, y in pts], fill="#000000", fill_opacity=0.3)
    body += polygon(pts, fill="url(#stop)", stroke="#ffffff", stroke_width=4, stroke_linejoin="round")
    body += polygon(pts, fill="none", stroke="#6a0000", stroke_width=1.5, stroke_linejoin="round")
    body += text(50, 61, "STOP", 29, fill="#ffffff")
    return svg(body)


def pass_cancel():
    """Back arrow: no, wrong button."""
    body = badge("#e8e8e8", "#7a7f88")
    body += path("M 30 40 L 48 22 L 48 33 Q 76 33 76 58 Q 76 80 52 80 L 44 80 L 44 68 L 52 68 Q 64 68 64 58 "
                 "Q 64 46 48 46 L 48 58 Z", fill="#e0701a", stroke="#6a2e04", stroke_width=2.5, stroke_linejoin="round")
    return svg(body)


def pass_hint():
    """A light bulb over a tile: ask for a good move."""
    body = defs(wood_defs(), radial("bulb", [(0, "#fffbe0"), (0.6, "#ffe45c"), (1, "#f2a81c")], 0.4, 0.35, 0.6))
    body += tile_body(52, 54, 40) + tile_letter("A", 52, 54, 40)
    for angle in (-150, -120, -90, -60, -30):
        a = math.radians(angle)
        body += line(40 + 30 * math.cos(a), 38 + 30 * math.sin(a), 40 + 38 * math.cos(a),
                     38 + 38 * math.sin(a), stroke="#f2a81c", stroke_width=4, stroke_linecap="round")
    body += circle(41, 39, 21, fill="#000000", fill_opacity=0.25)
    body += circle(40, 38, 21, fill="url(#bulb)", stroke="#8a5a00", stroke_width=2.5)
    body += rect(31, 58, 18, 8, 2, fill="#9aa0a8", stroke="#4a4f57", stroke_width=2)
    body += rect(33, 66, 14, 7, 2, fill="#7a8088", stroke="#4a4f57", stroke_width=2)
    body += path("M 34 42 Q 40 30 46 42", fill="none", stroke="#c07000", stroke_width=2.5)
    return svg(body)


# ---------------------------------------------------------------- options animation
# Twenty-five frames, shown every 800 ms and looping: the tiles of "MOTS" fall
# one after the other into a rack, the word shines, then it drops away.

OPTION_WORD = "MOTS"


def ease_out(t):
    t = min(max(t, 0.0), 1.0)
    return 1 - (1 - t) ** 2


def option_tile_y(index, frame):
    rest = 52.0
    start = 1 + index * 4          # each tile falls during four frames
    if frame < start:
        return None
    if frame < 22:
        t = (frame - start + 1) / 4.0
        return -30 + (rest + 30) * ease_out(t)
    drop = frame - 21 - index * 0.6  # 22..25: the word slides out downwards
    if drop <= 0:
        return rest
    return rest + 14 * drop * drop


def options_frame(frame):
    body = defs(wood_defs(), linear("sky", [(0, "#16508a"), (1, "#3f9a5a")]),
                linear("rack", [(0, "#a8703a"), (1, "#5a3414")]))
    body += rect(0, 0, 100, 100, 0, fill="url(#sky)")
    for sx, sy in ((12, 14), (80, 10), (60, 24), (30, 30), (88, 36)):
        body += circle(sx, sy, 1.2, fill="#ffffff", fill_opacity=0.7)
    tiles = ""
    for i, letter in enumerate(OPTION_WORD):
        y = option_tile_y(i, frame)
        if y is None or y >= 76:  # hidden behind the rack and the ground from there on
            continue
        x = 5 + i * 23
        tiles += tile_body(x, y, 21) + tile_letter(letter, x, y, 21, LETTER_POINTS[letter])
    body += tiles
    body += rect(2, 76, 96, 10, 3, fill="url(#rack)", stroke="#3a1e08", stroke_width=1.5)
    if 17 <= frame <= 21:
        glow = (frame - 16) / 5.0
        for k, (sx, sy) in enumerate(((14, 44), (50, 40), (86, 46), (32, 42), (68, 42))):
            if k < frame - 16:
                body += star(sx, sy, 4 + 3 * glow, 1.6, spikes=4, fill="#fff07a", stroke="#c87a10", stroke_width=0.6)
    body += rect(0, 86, 100, 14, 0, fill="#1d5a2e")
    return svg(body)


# ---------------------------------------------------------------- help menu

def help_topic1():
    """How the game works: a rulebook with a tile on it."""
    body = book("h") + defs(wood_defs())
    body += tile_body(52, 50, 36) + tile_letter("R", 52, 50, 36, 1)
    return svg(body)


def help_topic2():
    body = badge("#8ad0ff", "#1a5aa8")
    body += text(50, 80, "i", 70, family=SERIF, fill="#ffffff")
    return svg(body)


def help_topic3():
    body = badge("#9cf08a", "#1e8a2a")
    body += path("M 40 22 h 20 v 18 h 18 v 20 h -18 v 18 h -20 v -18 h -18 v -20 h 18 z",
                 fill="#ffffff", stroke="#0e4a14", stroke_width=2, stroke_linejoin="round")
    return svg(body)


def help_close():
    body = badge("#ff8a7a", "#b0180c")
    body += path("M 30 38 L 38 30 L 50 42 L 62 30 L 70 38 L 58 50 L 70 62 L 62 70 L 50 58 L 38 70 L 30 62 L 42 50 Z",
                 fill="#ffffff", stroke="#6a0000", stroke_width=2, stroke_linejoin="round")
    return svg(body)


def board_corner(letters, prefix=""):
    """A corner of the board with a few words laid crosswise: (col, row, letter)."""
    cell = 20
    out = ""
    premium = {(0, 0): "#d8392c", (3, 0): "#a9d8f2", (1, 1): "#f4a7b7", (2, 2): "#f4a7b7",
               (0, 3): "#a9d8f2", (4, 4): "#f4a7b7", (3, 3): "#f4a7b7"}
    for row in range(5):
        for col in range(5):
            fill = premium.get((col, row), "#3a9a52")
            out += rect(col * cell, row * cell, cell, cell, 0, fill=fill, stroke="#1e5a2e", stroke_width=1)
    for col, row, letter in letters:
        x, y = col * cell + 1, row * cell + 1
        out += tile_body(x, y, cell - 3, prefix) + tile_letter(letter, x, y, cell - 3, LETTER_POINTS[letter])
    return out


def help_picture():
    word = [(0, 1, "J"), (1, 1, "E"), (2, 1, "U"), (1, 0, "L"), (1, 2, "T"), (1, 3, "T"),
            (1, 4, "R"), (0, 3, "M"), (2, 3, "O"), (3, 3, "T"), (4, 3, "S")]
    body = defs(wood_defs())
    body += board_corner(word)
    return svg(body)


# ---------------------------------------------------------------- program icons

def tessimo_icon():
    body = defs(wood_defs(), linear("felt", [(0, "#3fa458"), (1, "#1e6a30")], 0, 0, 1, 1))
    body += rect(2, 2, 96, 96, 18, fill="url(#felt)", stroke="#124a20", stroke_width=2)
    body += tile_body(10, 10, 52) + tile_letter("T", 10, 10, 52, 1)
    body += tile_body(44, 44, 46) + tile_letter("M", 44, 44, 46, 2)
    return svg(body)


def vocatrix_icon():
    """The dictionary editor: a red book with a quill."""
    body = defs(linear("cover", [(0, "#d8392c"), (1, "#7a1010")], 0, 0, 1, 1),
                linear("quill", [(0, "#ffffff"), (1, "#c8d8e8")], 0, 0, 1, 0))
    body += rect(16, 10, 64, 84, 6, fill="#000000", fill_opacity=0.3)
    body += rect(18, 12, 62, 80, 4, fill="#f4ead0", stroke="#6a5a3a", stroke_width=1.5)
    body += rect(12, 6, 62, 84, 6, fill="url(#cover)", stroke="#4a0808", stroke_width=2)
    body += rect(12, 6, 10, 84, 3, fill="#000000", fill_opacity=0.25)
    body += rect(28, 20, 38, 26, 3, fill="#f7e7b0", stroke="#8a6a1a", stroke_width=1.5)
    body += text(47, 41, "V", 24, family=SERIF, fill="#7a1010")
    body += text(47, 70, "dico", 15, family=SERIF, weight="normal", fill="#ffe8a0")
    body += path("M 97 4 Q 80 20 76 62 L 80 63 Q 88 28 97 4 Z", fill="url(#quill)", stroke="#5a6a7a", stroke_width=1.2)
    body += line(77.5, 62.5, 75, 76, stroke="#2a2a2a", stroke_width=2.5, stroke_linecap="round")
    return svg(body)


# ---------------------------------------------------------------- the list

def all_pictures():
    pictures = {}
    for letter in LETTER_POINTS:
        pictures[f"tile-{letter}"] = tile_picture(letter)
    pictures["tile-joker"] = joker_picture()
    pictures["slot-empty"] = empty_slot_picture()
    pictures["tile-back"] = tile_back_picture()
    for name in SQUARES:
        pictures[name] = square_picture(name)
    pictures["square-centre"] = centre_square_picture()
    pictures["pointer-board"] = pointer_board()
    pictures["pointer-bag"] = pointer_bag()
    pictures["pointer-rack"] = pointer_rack()
    pictures["misplaced-face1"] = misplaced_face1()
    pictures["misplaced-face2"] = misplaced_face2()
    pictures["misplaced-blink"] = misplaced_blink()
    for k in range(4):
        pictures[f"searching-{k + 1}"] = searching_picture(k)
    for k in range(7):
        pictures[f"joker-{k + 1}"] = joker_frame(k)
    pictures["unknown-add"] = unknown_add()
    pictures["unknown-ok"] = unknown_ok()
    pictures["unknown-help"] = question_badge()
    pictures["warning"] = warning_picture()
    pictures["pass-turn"] = pass_turn()
    pictures["pass-stop"] = pass_stop()
    pictures["pass-cancel"] = pass_cancel()
    pictures["pass-hint"] = pass_hint()
    for frame in range(1, 26):
        pictures[f"options-{frame:02d}"] = options_frame(frame)
    pictures["help-topic1"] = help_topic1()
    pictures["help-topic2"] = help_topic2()
    pictures["help-topic3"] = help_topic3()
    pictures["help-close"] = help_close()
    pictures["help-picture"] = help_picture()
    pictures["tessimo-icon"] = tessimo_icon()
    pictures["vocatrix-icon"] = vocatrix_icon()
    return pictures


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    os.makedirs(out_dir, exist_ok=True)
    pictures = all_pictures()
    for name, content in pictures.items():
        with open(os.path.join(out_dir, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(content)
    print(f"{len(pictures)} pictures written to {os.path.normpath(out_dir)}")


if __name__ == "__main__":
    main()
