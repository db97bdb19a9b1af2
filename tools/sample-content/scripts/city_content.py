#!/usr/bin/env python3
"""Writes the readable sources of the sample home city: the layout file
(map/City.xml), the floor layer (map/city_floor.csv), the art recipes of the
map atlases (map/*.art.json), the effect frames (effect/*.art.json) and the
building level rows (database/buildUplev.json). Run it after changing the
city's design here; the sample-content tool turns its output into files."""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

# The wall: a run down and to the right, a corner, a run down and to the left.
WALL_STEP = (47, 28)
TOP_START = (1506, 118)
CORNER = (1963, 374)
GATE_AT = 9
BOTTOM_RUN = 26
TOP_RUN_UP = 4

FIXED = {1: (1, 822, 85), 2: (21, 1972, 34), 3: (7, 1692, 403), 4: (14, 615, 181), 54: (2, 1528, 573)}


def inside(x, y):
    """Inside the wall: left of the lower run and below the upper run."""
    lower_edge_x = CORNER[0] - (y - CORNER[1]) * WALL_STEP[0] / WALL_STEP[1]
    upper_edge_y = TOP_START[1] + (x - TOP_START[0]) * WALL_STEP[1] / WALL_STEP[0]
    return x < lower_edge_x - 60 and (x < TOP_START[0] or y > upper_edge_y + 60)


def inner_plots():
    # The first inner plot in slot order, where the quest bar points first, stands where the camera
    # can bring it clear of the HUD's side columns.
    plots = [(910, 420), (1573, 400), (700, 934)]
    rows = [(249, [1000, 1150, 1300]), (330, [400, 850, 1050, 1250, 1430]),
            (420, [560, 700, 1120, 1300]), (520, [253, 420, 860, 1020, 1180]),
            (620, [560, 720, 900, 1060]), (720, [300, 460, 830]), (830, [420, 580, 900]),
            (934, [420])]
    for y, xs in rows:
        for x in xs:
            plots.append((x, y))
    plots = [p for p in plots if inside(p[0] + 75, p[1] + 65)]
    return plots[:24]


def outer_plots():
    plots = [(1330, 1123), (2515, 600), (1700, 138)]
    rows = [(138, [1950, 2150, 2350]), (250, [2200, 2400]), (330, [2050, 2300, 2515]),
            (470, [2150, 2380]), (600, [1900, 2150]), (730, [1750, 2000, 2250, 2450]),
            (860, [1550, 1800, 2050, 2300]), (990, [1450, 1700, 1950, 2200]),
            (1123, [1600, 1850, 2100])]
    for y, xs in rows:
        for x in xs:
            plots.append((x, y))
    return [p for p in plots if not inside(p[0] + 75, p[1] + 65)][:25]


def wall_pieces():
    pieces = []
    for k in range(10):
        pieces.append(("Wall1_02", TOP_START[0] + k * WALL_STEP[0], TOP_START[1] + k * WALL_STEP[1], 0))
    pieces.append(("Wall1_03", CORNER[0], CORNER[1], 0))
    for k in range(1, BOTTOM_RUN + 1):
        name = "Wall1_05" if k == GATE_AT else "Wall1_04"
        pieces.append((name, CORNER[0] - k * WALL_STEP[0], CORNER[1] + k * WALL_STEP[1], 1 if k == GATE_AT else 0))
    for k in range(1, TOP_RUN_UP + 1):
        pieces.append(("Wall1_02", TOP_START[0] - k * WALL_STEP[0], TOP_START[1] - k * WALL_STEP[1], 0))
    return pieces


def layout_xml():
    inner, outer = inner_plots(), outer_plots()
    assert len(inner) == 24 and len(outer) == 25, (len(inner), len(outer))
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<root>", "  <build>"]
    slots = []
    for index in range(1, 55):
        if index in FIXED:
            slots.append((index,) + FIXED[index])
        elif index <= 28:
            slots.append((index, 100) + inner[index - 5])
        else:
            slots.append((index, 101) + outer[index - 29])
    for index, kind, x, y in slots:
        lines.append(f'    <item index="{index}" buildType="{kind}" x="{x}" y="{y}"/>')
    lines += ["  </build>", "  <wall>", "    <walls1>"]
    for icon, x, y, gate in wall_pieces():
        lines.append(f'      <item index="54" buildtype="2" icon="{icon}" x="{x}" y="{y}" isgate="{gate}"/>')
    lines += ["    </walls1>", "    <wallBuilding>"]
    for k in (2, 6, 12, 18, 24):
        x, y = CORNER[0] - k * WALL_STEP[0], CORNER[1] + k * WALL_STEP[1]
        lines.append(f'      <item icon="WallScaffold" x="{x - 40}" y="{y - 90}"/>')
    for k in (2, 7):
        x, y = TOP_START[0] + k * WALL_STEP[0], TOP_START[1] + k * WALL_STEP[1]
        lines.append(f'      <item icon="WallScaffold" x="{x - 40}" y="{y - 90}"/>')
    lines += ["    </wallBuilding>", "  </wall>", "  <mapTop>"]
    tops = [("Top_tree", x, 1290 + (x * 7) % 60) for x in range(60, 2760, 230)]
    tops += [("Top_cloud", 120, 40), ("Top_cloud", 2380, 1000), ("Top_banner", CORNER[0] - 20, CORNER[1] - 120),
             ("Top_banner", 1540 - 20, 626 - 120)]
    for icon, x, y in tops:
        lines.append(f'    <item icon="{icon}" x="{x}" y="{y}"/>')
    lines += ["  </mapTop>", "</root>", ""]
    return "\n".join(lines)


# The floor: 256 x 128 diamond pictures on every staggered row (the odd rows half a picture to the right)
# cover the map as an isometric lattice, so that the paved city meets the grass along the grid. The top
# row and the left column also fill the half cells beyond the lattice's edge.
MAP_ACROSS, MAP_ROWS = 11, 22
FLOOR_KINDS = ["bg_grass1", "bg_grass2", "bg_grass3", "bg_paved1", "bg_paved2", "bg_road", "bg_water"]
FLOOR_SHAPES = {"": [[128, 0], [256, 64], [128, 128], [0, 64]],
                "_top": [[0, 0], [256, 0], [256, 64], [128, 128], [0, 64]],
                "_left": [[0, 0], [128, 0], [256, 64], [128, 128], [0, 128]],
                "_corner": [[0, 0], [256, 0], [256, 64], [128, 128], [0, 128]]}
FLOOR_TILES = [kind + shape for shape in FLOOR_SHAPES for kind in FLOOR_KINDS]


def floor_csv():
    rows = []
    for c in range(MAP_ROWS):
        cells = []
        for r in range(MAP_ACROSS):
            x, y = r * 256 + 128 + (128 if c % 2 else 0), c * 64 + 64
            if inside(x, y):
                tile = "bg_road" if abs(y - 600) < 64 and x < 1500 else ("bg_paved1" if (r + c) % 2 else "bg_paved2")
            elif y > 1250:
                tile = "bg_water"
            else:
                tile = ["bg_grass1", "bg_grass2", "bg_grass3"][(r * 3 + c) % 3]
            if c == 0:
                tile += "_corner" if r == 0 else "_top"
            elif r == 0 and c % 2 == 0:
                tile += "_left"
            cells.append(FLOOR_TILES.index(tile) + 1)
        rows.append(",".join(str(v) for v in cells))
    return "\n".join(rows) + "\n"


def shade(colour, factor):
    v = int(colour[1:], 16)
    parts = [min(255, int(((v >> s) & 255) * factor)) for s in (16, 8, 0)]
    return "#%02x%02x%02x" % tuple(parts)


def floor_art():
    def tiles(name, fill, dots):
        out = {}
        for suffix, points in FLOOR_SHAPES.items():
            parts = [{"points": points, "fill": fill}]
            parts += [{"ellipse": [x, y, w, h], "fill": dots, "alpha": 0.6}
                      for x, y, w, h in ((100, 40, 18, 9), (150, 72, 18, 9), (80, 70, 14, 7))]
            out[name + suffix] = {"width": 256, "height": 128, "parts": parts}
        return out

    bg1 = {**tiles("bg_grass1", "#5f9e45", "#7bbd58"), **tiles("bg_grass2", "#66a64a", "#4f8a39"),
           **tiles("bg_grass3", "#5a9841", "#86c463")}
    bg2 = {**tiles("bg_paved1", "#c9b48a", "#a58f66"), **tiles("bg_paved2", "#bfa97e", "#d8c8a4"),
           **tiles("bg_road", "#9c8a6a", "#b3a283"), **tiles("bg_water", "#3f7fb8", "#8cc1ea")}
    return bg1, bg2


# Building styles: (picture width, height, roof kind, wall colour, roof colour, label: the
# building's name in the sample language, as the UI around it reads).
STYLES = {
    1: (240, 230, "keep", "#d9c7a0", "#b23a3a", "城主府"),
    2: (64, 80, "wall", "#a9a39a", "#8a847a", ""),
    3: (160, 150, "dome", "#e0d6f0", "#6b4fb3", "学院"),
    4: (170, 140, "tent", "#b98a5a", "#7a2e2e", "兵营"),
    5: (150, 140, "chimney", "#7b7068", "#3d3a38", "铁匠铺"),
    6: (160, 130, "flat", "#c7a878", "#8d6a3a", "仓库"),
    7: (110, 210, "tower", "#b5ab9b", "#355e9e", "瞭望塔"),
    8: (150, 130, "pyramid", "#e8d9b0", "#c9a227", "民居"),
    9: (160, 140, "flat", "#f2f2f2", "#d63a3a", "医院"),
    10: (160, 130, "tent", "#e2c08a", "#2e8b57", "市场"),
    11: (170, 120, "flat", "#a6c27a", "#5b7d2e", "校场"),
    12: (140, 150, "dome", "#e9e1c8", "#d4a017", "祭坛"),
    13: (150, 140, "flat", "#6f6a66", "#2f2b29", "监狱"),
    14: (150, 150, "dome", "#e6cf7a", "#b8860b", "金库"),
    15: (170, 150, "keep", "#8c7b6b", "#4a3b2f", "战争大厅"),
    16: (160, 150, "pyramid", "#d7e3f0", "#3a6fb0", "大使馆"),
    17: (150, 110, "field", "#d8b64a", "#8aa63a", "农田"),
    18: (150, 120, "pyramid", "#9a6b3f", "#5a3d22", "伐木场"),
    19: (150, 120, "flat", "#a8a8a8", "#6e6e6e", "采石场"),
    20: (150, 120, "chimney", "#8a7f9e", "#4b3f66", "矿场"),
    21: (150, 120, "field", "#7f8f7f", "#556655", "墓地"),
    22: (150, 130, "dome", "#e8c95a", "#a07d10", "金矿"),
}
TIERS = {1: (1, 3), 2: (4, 7), 3: (8, 10)}
MAX_LEVEL = 10


def tier_of(level):
    for tier, (low, high) in TIERS.items():
        if low <= level <= high:
            return tier
    return 3


def building_art(kind, tier):
    w, h, roof, wall, top, label = STYLES[kind]
    grow = 1 + 0.12 * (tier - 1)
    w, h = int(w * grow), int(h * grow)
    cx, bw = w / 2, w * 0.8
    gy = h - (w - bw) / 4 - 2
    bh = {"tower": h * 0.45, "field": 8, "keep": h * 0.32}.get(roof, h * 0.25) + 10 * (tier - 1)
    if roof == "tower":
        bw = w * 0.6
    L, B, R, T = (cx - bw / 2, gy - bw / 4), (cx, gy), (cx + bw / 2, gy - bw / 4), (cx, gy - bw / 2)
    up = lambda p, d=bh: (p[0], p[1] - d)
    parts = [{"points": [[w / 2, h - w / 2 + 1], [w - 1, h - w / 4], [w / 2, h - 1], [1, h - w / 4]],
              "fill": "#6d5a3e", "alpha": 0.45}]
    parts.append({"points": [L, B, up(B), up(L)], "fill": shade(wall, 0.72), "border": shade(wall, 0.45)})
    parts.append({"points": [B, R, up(R), up(B)], "fill": shade(wall, 0.95), "border": shade(wall, 0.45)})
    roof_top = [up(T), up(R), up(B), up(L)]
    if roof in ("pyramid", "tent", "tower", "keep"):
        rise = {"pyramid": h * 0.22, "tent": h * 0.3, "tower": h * 0.2, "keep": h * 0.18}[roof]
        apex = (cx, up(T)[1] + bw / 4 - rise)
        parts.append({"points": [up(L), up(B), apex], "fill": shade(top, 0.75), "border": shade(top, 0.5)})
        parts.append({"points": [up(B), up(R), apex], "fill": top, "border": shade(top, 0.5)})
        if roof == "keep":
            for dx in (-0.32, 0.32):
                tx = cx + dx * bw
                parts.append({"points": [(tx - 12, up(B)[1] - 20), (tx + 12, up(B)[1] - 20), (tx + 12, up(B)[1] + 20),
                                         (tx - 12, up(B)[1] + 20)], "fill": shade(wall, 0.85),
                              "border": shade(wall, 0.45)})
                parts.append({"points": [(tx - 14, up(B)[1] - 20), (tx + 14, up(B)[1] - 20), (tx, up(B)[1] - 48)],
                              "fill": top})
    elif roof == "dome":
        parts.append({"points": roof_top, "fill": shade(wall, 1.05), "border": shade(wall, 0.45)})
        dw = bw * 0.62
        parts.append({"ellipse": [cx - dw / 2, up(T)[1] + bw / 4 - dw * 0.55, dw, dw * 0.8], "fill": top,
                      "border": shade(top, 0.5)})
    elif roof == "chimney":
        parts.append({"points": roof_top, "fill": shade(top, 1.1), "border": shade(top, 0.5)})
        sx = cx + bw * 0.15
        parts.append({"points": [(sx, up(T)[1] + 10), (sx + 18, up(T)[1] + 10), (sx + 18, up(T)[1] - 36),
                                 (sx, up(T)[1] - 36)], "fill": shade(top, 0.8)})
        parts.append({"ellipse": [sx - 4, up(T)[1] - 58, 28, 18], "fill": "#cfcfcf", "alpha": 0.7})
    elif roof == "field":
        parts.append({"points": roof_top, "fill": top, "border": shade(top, 0.6)})
        for i in range(1, 4):
            f = i / 4
            a = (up(L)[0] + (up(T)[0] - up(L)[0]) * f, up(L)[1] + (up(T)[1] - up(L)[1]) * f)
            b = (up(B)[0] + (up(R)[0] - up(B)[0]) * f, up(B)[1] + (up(R)[1] - up(B)[1]) * f)
            parts.append({"points": [a, (a[0] + 3, a[1] + 2), (b[0] + 3, b[1] + 2), b], "fill": wall})
    else:
        parts.append({"points": roof_top, "fill": top, "border": shade(top, 0.5)})
    # Windows and a door on the front faces.
    if roof not in ("field",):
        door = (cx + bw * 0.12, gy - bw * 0.06)
        parts.append({"points": [door, (door[0] + 14, door[1] - 7), (door[0] + 14, door[1] - 27), (door[0], door[1] - 20)],
                      "fill": "#3b2a1a"})
        for i in range(tier):
            wx = cx - bw * (0.36 - 0.1 * i)
            wy = gy - bw * (0.08 + 0.05 * i) - bh * 0.55
            parts.append({"points": [(wx, wy), (wx + 9, wy + 5), (wx + 9, wy - 7), (wx, wy - 12)], "fill": "#ffe9a0"})
    if tier == 3:
        pole = (cx, min(p[1] for part in parts for p in part.get("points", [[0, h]])) + 2)
        parts.append({"points": [pole, (pole[0] + 3, pole[1]), (pole[0] + 3, pole[1] - 30), (pole[0], pole[1] - 30)],
                      "fill": "#3a3a3a"})
        parts.append({"points": [(pole[0] + 3, pole[1] - 30), (pole[0] + 25, pole[1] - 24), (pole[0] + 3, pole[1] - 18)],
                      "fill": "#d62828"})
    parts = [{**p, "points": [[round(a, 1), round(b, 1)] for a, b in p["points"]]} if "points" in p else
             {**p, "ellipse": [round(v, 1) for v in p["ellipse"]]} for p in parts]
    recipe = {"width": w, "height": h, "parts": parts}
    if label:
        recipe["label"] = {"text": label, "size": 13, "color": "#ffffff", "bold": True, "box": [0, h - 22, w, 18]}
    return recipe


def wall_art(icon):
    w, h = 64, 80
    if icon == "Wall1_03":
        pts = [[8, 30], [32, 18], [56, 30], [56, 70], [32, 78], [8, 70]]
        tower = {"points": [[14, 8], [50, 8], [50, 28], [14, 28]], "fill": "#8a847a", "border": "#5a554e"}
        return {"width": w, "height": h, "parts": [{"points": pts, "fill": "#a9a39a", "border": "#5a554e"}, tower]}
    if icon == "Wall1_02":
        face = [[0, 24], [w, 62], [w, 78], [0, 40]]
        top = [[0, 16], [w, 54], [w, 62], [0, 24]]
    else:
        face = [[0, 62], [w, 24], [w, 40], [0, 78]]
        top = [[0, 54], [w, 16], [w, 24], [0, 62]]
    parts = [{"points": face, "fill": "#a9a39a", "border": "#5a554e"}, {"points": top, "fill": "#c4beb4"}]
    if icon == "Wall1_05":
        parts.append({"points": [[20, 60], [44, 46], [44, 24], [32, 20], [20, 34]], "fill": "#4a3522",
                      "border": "#2b1d10"})
    return {"width": w, "height": h, "parts": parts}


def flag(colour, symbol):
    return {"width": 44, "height": 52, "parts": [
        {"points": [[21, 50], [23, 50], [23, 30], [21, 30]], "fill": "#3a3a3a"},
        {"ellipse": [2, 0, 40, 36], "fill": colour, "border": "#ffffff", "borderWidth": 2}],
        "label": {"text": symbol, "size": 18, "color": "#ffffff", "bold": True, "box": [2, 4, 40, 28]}}


def city_build_art():
    art = {}
    for kind in STYLES:
        if kind == 2:
            continue
        for tier in TIERS:
            art[f"build_{kind}_{tier}"] = building_art(kind, tier)
        w, h = STYLES[kind][0], STYLES[kind][1]
        art[f"scaffold_{kind}"] = {"width": w, "height": h, "parts": [
            {"points": [[x, h - 10], [x + 4, h - 10], [x + 4, 20], [x, 20]], "fill": "#8b5a2b"} for x in
            range(6, w - 6, 24)] + [
            {"points": [[2, y], [w - 2, y], [w - 2, y + 4], [2, y + 4]], "fill": "#a0693a"} for y in
            range(24, h - 10, 28)]}
    for icon in ("Wall1_02", "Wall1_03", "Wall1_04", "Wall1_05"):
        art[icon] = wall_art(icon)
    art["WallScaffold"] = {"width": 80, "height": 100, "parts": [
        {"points": [[x, 96], [x + 4, 96], [x + 4, 6], [x, 6]], "fill": "#8b5a2b"} for x in (6, 38, 70)] + [
        {"points": [[2, y], [78, y], [78, y + 4], [2, y + 4]], "fill": "#a0693a"} for y in (20, 50, 80)]}
    art["plot_in"] = {"width": 120, "height": 60, "parts": [
        {"points": [[60, 2], [118, 30], [60, 58], [2, 30]], "fill": "#b59a6a", "border": "#f4e7c5", "borderWidth": 2},
        {"points": [[60, 14], [92, 30], [60, 46], [28, 30]], "fill": "#a38858"}]}
    art["plot_out"] = {"width": 120, "height": 60, "parts": [
        {"points": [[60, 2], [118, 30], [60, 58], [2, 30]], "fill": "#4f8a39", "border": "#d8efc0", "borderWidth": 2},
        {"points": [[58, 20], [62, 20], [62, 40], [58, 40]], "fill": "#8b5a2b"}]}
    for level in range(1, 22):
        art[f"Level{level}"] = {"width": 30, "height": 30, "shape": "ellipse", "fill": "#1f3b73", "border": "#ffd34d",
                                "borderWidth": 3, "label": {"text": str(level), "size": 14, "color": "#ffffff",
                                                             "bold": True}}
    art["HospitalIcon"] = flag("#d62828", "+")
    art["WallIcon"] = flag("#7a7a7a", "W")
    art["TreasuryIcon"] = flag("#b8860b", "$")
    for state, colour in ((0, "#2e8b57"), (1, "#d4a017"), (2, "#e36414")):
        art[f"TreasuryIcon{state}"] = flag(colour, "!" if state == 0 else "$")
    art["HeroIcon"] = flag("#6b4fb3", "H")
    art["GymnosIcon"] = flag("#1b998b", "G")
    art["Top_tree"] = {"width": 90, "height": 110, "parts": [
        {"points": [[42, 108], [48, 108], [48, 70], [42, 70]], "fill": "#5a3d22"},
        {"ellipse": [5, 5, 80, 75], "fill": "#2f6b2a", "border": "#1d4a1a"}]}
    art["Top_cloud"] = {"width": 220, "height": 90, "parts": [
        {"ellipse": [0, 30, 120, 55], "fill": "#ffffff", "alpha": 0.8},
        {"ellipse": [70, 5, 130, 70], "fill": "#ffffff", "alpha": 0.8}]}
    art["Top_banner"] = {"width": 40, "height": 100, "parts": [
        {"points": [[4, 98], [8, 98], [8, 4], [4, 4]], "fill": "#3a3a3a"},
        {"points": [[8, 6], [38, 14], [8, 34]], "fill": "#b23a3a"}]}
    return art


def effect_frames():
    construction = []
    for i in range(6):
        parts = [{"ellipse": [20 + 6 * ((i + k) % 3), 60 - 10 * ((i + k) % 4), 36, 24], "fill": "#d9c9a3",
                  "alpha": 0.6} for k in range(3)]
        angle = [0, 20, 40, 20, 0, -20][i]
        hx, hy = 64 + angle * 0.6, 40 - abs(angle) * 0.3
        parts.append({"points": [[hx - 3, hy], [hx + 3, hy], [hx + 3, hy + 34], [hx - 3, hy + 34]], "fill": "#6b4423"})
        parts.append({"points": [[hx - 14, hy - 8], [hx + 14, hy - 8], [hx + 14, hy + 4], [hx - 14, hy + 4]],
                      "fill": "#707070"})
        construction.append({"width": 128, "height": 128, "parts": parts})
    burst = []
    for i in range(8):
        r = 20 + i * 14
        alpha = max(0.15, 1 - i * 0.11)
        burst.append({"width": 256, "height": 256, "parts": [
            {"ellipse": [128 - r, 128 - r, 2 * r, 2 * r], "fill": "#ffe066", "alpha": alpha * 0.5},
            {"ellipse": [128 - r * 0.6, 128 - r * 0.6, 1.2 * r, 1.2 * r], "fill": "#ffffff", "alpha": alpha * 0.6}]})
    glow = []
    for i in range(6):
        a = 0.25 + 0.12 * (i if i < 3 else 5 - i)
        glow.append({"width": 64, "height": 64, "parts": [
            {"ellipse": [8, 8, 48, 48], "fill": "#ffd34d", "alpha": a}, {"ellipse": [22, 22, 20, 20],
                                                                       "fill": "#fff6cc", "alpha": a + 0.2}]})
    frames = {"20000": construction, "99999": burst, "30001": glow}
    # The walkers' bodies: every action in both drawn directions.
    for row, colour in ((1, "#c0392b"), (2, "#2980b9"), (3, "#8e44ad")):
        for act in ("walk", "touched"):
            for direction in ("_north_west", "_south_east"):
                walker = []
                for i in range(4):
                    lift = (i % 2) * 3
                    face = 8 if direction == "_south_east" else 18
                    parts = [{"points": [[10, 44], [14, 44], [14 + lift, 60], [10 + lift, 60]], "fill": "#3b2a1a"},
                             {"points": [[16, 44], [20, 44], [20 - lift, 60], [16 - lift, 60]], "fill": "#3b2a1a"},
                             {"ellipse": [6, 20, 20, 28], "fill": colour},
                             {"ellipse": [8, 4 - (6 if act == "touched" and i % 2 else 0), 16, 16], "fill": "#f1c27d"},
                             {"ellipse": [face, 10, 4, 4], "fill": "#222222"}]
                    walker.append({"width": 32, "height": 64, "parts": parts})
                frames[f"civilian_{row}_{act}{direction}"] = walker
    return frames


def level_rows():
    template = json.load(open(os.path.join(ROOT, "database", "buildUplev.json")))["rows"][0]
    rows = []
    for kind in list(STYLES) + [100, 101]:
        for level in range(1, (1 if kind >= 100 else MAX_LEVEL) + 1):
            row = dict(template)
            row.update({"id": kind * 100 + level, "type": kind, "lev": level})
            if kind >= 100:
                row.update({"icon": "plot_in" if kind == 100 else "plot_out", "offsetsX": 15, "offsetsY": 40})
            elif kind == 2:
                row.update({"icon": "walls1", "offsetsX": 0, "offsetsY": 0})
            else:
                w, h = STYLES[kind][0], STYLES[kind][1]
                grow = 1 + 0.12 * (tier_of(level) - 1)
                # Larger pictures of later levels grow up and to both sides.
                row.update({"icon": f"build_{kind}_{tier_of(level)}", "offsetsX": -int(w * (grow - 1)) // 2,
                            "offsetsY": -int(h * (grow - 1))})
            costs = 0 if level == 1 and kind in (1, 2) else 100 * level * level
            row.update({"spendstone": costs, "spendwood": costs, "spendfood": costs // 2, "spendmine": 0,
                        "buildcosttime": 0 if level == 1 and kind in (1, 2) else 30 * level,
                        "destroycosttime": 10 * level, "awardheroexp": 10 * level, "awardscore": 5 * level,
                        "prebuildtype1": 0 if kind == 1 else 1, "prebuildlev1": 0 if kind == 1 else level,
                        "buildEffect": 30001 if kind == 1 and level >= 2 else 0})
            # A fraction, so that the offsets are read as the reals they are.
            if row["id"] == 101:
                row.update({"offsetsX": 0.5, "offsetsY": -12.5})
            # Types that only a larger city hall unlocks.
            if kind in (7, 14, 21) and level == 1:
                row["prebuildlev1"] = {7: 5, 14: 2, 21: 6}[kind]
            rows.append(row)
    return rows


def common_rows():
    rows = json.load(open(os.path.join(ROOT, "database", "buildCommon.json")))["rows"]
    rows = [r for r in rows if r["type"] < 100]
    template = rows[0]
    for kind in (100, 101):
        row = dict(template)
        row.update({"type": kind, "name": "0", "des": "0", "canbuild": 0, "candestroy": 0, "maxlevel": 1,
                    "postype": 1 if kind == 100 else 2})
        rows.append(row)
    for row in rows:
        kind = row["type"]
        if kind >= 100:
            w, h = 120, 60
        else:
            w, h = STYLES[kind][0], STYLES[kind][1]
        row.update({"buildIcon": f"scaffold_{kind}" if kind < 100 and kind != 2 else "",
                    "offsetsX": 0, "offsetsY": 0, "buildingEffectX": w // 2, "buildingEffectY": h // 2,
                    "upgradeEffectX": w // 2, "upgradeEffectY": h // 2, "levelOffsetsX": w * 2 // 3,
                    "levelOffsetsY": h - 34, "flagX": w // 2 - 22, "flagY": -40})
        # The buildings of the fixed slots are not offered on plots.
        if kind in (7, 14, 21):
            row["canbuild"] = 0
        if kind == 2:
            row.update({"levelOffsetsX": 20, "levelOffsetsY": 30, "flagX": 10, "flagY": -40,
                        "buildingEffectX": 32, "buildingEffectY": 30, "upgradeEffectX": 32, "upgradeEffectY": 30})
    return rows


def civilian_rows():
    roads = {1: [(300, 640), (700, 640), (1100, 640), (1450, 640)],
             2: [(1620, 760), (1900, 900), (2250, 1080)],
             3: [(600, 330), (900, 480), (1200, 330), (900, 200)]}
    rows = []
    for row, points in roads.items():
        rows.append({"resName": f"civilian_{row}", "id": row, "pivotX": 16, "pivotY": 60, "fps": 8, "act": "walk",
                     "dir": "_south_east", "params": "walk_touched",
                     "paths": "_".join(f"{x}*{y}" for x, y in points), "speed": 20 + 5 * row,
                     "roadLoop": 1 if row == 3 else 0})
    return rows


def write_rows(name, key, rows):
    with open(os.path.join(ROOT, "database", name + ".json"), "w") as f:
        f.write('{"key": "%s", "rows": [\n' % key)
        f.write(",\n".join("  " + json.dumps(r) for r in rows))
        f.write("\n]}\n")


def main():
    with open(os.path.join(ROOT, "map", "City.xml"), "w") as f:
        f.write(layout_xml())
    with open(os.path.join(ROOT, "map", "city_floor.csv"), "w") as f:
        f.write(floor_csv())
    bg1, bg2 = floor_art()
    for name, art in (("CityBg1", bg1), ("CityBg2", bg2), ("CityBuild", city_build_art())):
        with open(os.path.join(ROOT, "map", name + ".art.json"), "w", encoding="utf-8") as f:
            json.dump(art, f, indent=None, separators=(",", ":"), ensure_ascii=False)
            f.write("\n")
    os.makedirs(os.path.join(ROOT, "effect"), exist_ok=True)
    for name, frames in effect_frames().items():
        with open(os.path.join(ROOT, "effect", name + ".art.json"), "w") as f:
            json.dump({"frames": frames}, f, separators=(",", ":"))
            f.write("\n")
    write_rows("buildUplev", "id", level_rows())
    write_rows("buildCommon", "type", common_rows())
    write_rows("civilian", "id", civilian_rows())
    write_rows("effect", "id", [{"id": 20000, "pivotX": 64, "pivotY": 96, "fps": 12, "loop": 1},
                                {"id": 99999, "pivotX": 128, "pivotY": 128, "fps": 24, "loop": 0},
                                {"id": 30001, "pivotX": 32, "pivotY": 32, "fps": 8, "loop": 1}])


if __name__ == "__main__":
    main()
