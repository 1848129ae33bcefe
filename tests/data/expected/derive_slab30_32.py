#!/usr/bin/env python3
"""Worked derivation of the expected check-run files of the sample jobs
slab30.dat (slab inclined column with inserted angle, job code 30) and
slab32.dat (slab inclined column held by anchor bolts, job code 32).

Everything here is computed from the job files, the design tables of the
sample installation (sample/c/TFD/program/) and the design formulas of the
slab inclined-column programs, written out step by step; nothing is taken
from the programs' output.  The script writes the calculation reports and
drawing data files as the programs must write them, in GBK:

    tests/data/expected/slab30.res, slab30.cad, slab32.res, slab32.cad

The whole-program test (tests/programs/test_check_runs.cpp) compares
the programs' files with these stored files; it does not run this script.

    python3 tests/data/expected/derive_slab30_32.py            # write files
    python3 tests/data/expected/derive_slab30_32.py --show     # print values
    python3 tests/data/expected/derive_slab30_32.py --diff DIR # compare with
                                       # <DIR>/slab30.res ... from a run
"""
import math
import os
import re
import sys
import time
from decimal import Decimal, ROUND_HALF_UP


def elevation_scale(H, hc, bw, tcode, load):
    """Elevation scale of the drawing data file: 20 up to a total height of
    2000 mm, else 25, then 30, 40, 50 until the elevation and the plan fit
    the sheet's room (paper mm; sizes in whole mm): type 32 hc/s <= 97 and
    bw/s <= 106; types 3 and 30 (hc + 5)/s <= 77 and bw/s <= 106; straight
    columns of load kind 0 (hc + 200)/s <= 103 and bw/s <= 114 (stepped) or
    126; of load kinds 1 and 2 (hc + 200)/s <= 95 and bw/s <= 126."""
    H, hc, bw = round(H * 1000), round(hc * 1000), round(bw * 1000)

    def fits(s):
        if tcode == 32:
            return hc <= 97 * s and bw <= 106 * s
        if tcode in (3, 30):
            return hc + 5 <= 77 * s and bw <= 106 * s
        if load == 0:
            return hc + 200 <= 103 * s and bw <= (114 if tcode == 1 else 126) * s
        return hc + 200 <= 95 * s and bw <= 126 * s

    steps = [20, 25, 30, 40, 50]
    i = 0 if H <= 2000 else 1
    while i < 4 and not fits(steps[i]):
        i += 1
    return steps[i]

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
PROGRAM = os.path.join(SRC, "sample", "c", "TFD", "program")
JOBS = os.path.join(SRC, "sample", "c", "TFD", "jobs")

PI = 3.14159265358927          # the suite's pi
EPOCH = 1700000000             # SOURCE_DATE_EPOCH of the tests (UTC)
VERSION = "V1.2.3"

SHOW = []                      # (label, value) pairs for --show


def note(label, value):
    SHOW.append((label, value))
    return value


# ---------------------------------------------------------------------------
# printf with engineers' rounding: fixed-point conversions round an exact tie
# away from zero (Decimal of a float is exact, so ROUND_HALF_UP on it is
# "printf's result except on an exact binary tie").

_CONV = re.compile(r"%([-+ 0#]*)(\d*)(?:\.(\d*))?(l?)([dfsc%])")


def _fixed(x, prec):
    q = Decimal(1).scaleb(-prec)
    d = Decimal(x).quantize(q, rounding=ROUND_HALF_UP)
    s = format(d, "f")
    if x < 0 and not s.startswith("-"):
        s = "-" + s
    return s


def cfmt(fmt, *args):
    out = []
    pos = 0
    it = iter(args)
    for m in _CONV.finditer(fmt):
        out.append(fmt[pos:m.start()])
        pos = m.end()
        flags, width, prec, _, conv = m.groups()
        if conv == "%":
            out.append("%")
            continue
        v = next(it)
        if conv == "f":
            p = 6 if prec is None else int(prec or "0")
            s = _fixed(float(v), p)
        elif conv == "d":
            iv = int(v)
            if prec is not None and int(prec or "0") == 0 and iv == 0:
                s = ""
            else:
                s = str(iv)
        elif conv == "s":
            s = str(v)
        else:  # c
            s = v
        w = int(width) if width else 0
        if len(s.encode("gbk")) < w:
            pad = w - len(s.encode("gbk"))
            s = s + " " * pad if "-" in flags else " " * pad + s
        out.append(s)
    out.append(fmt[pos:])
    return "".join(out)


# ---------------------------------------------------------------------------
# Tables (keyed tables: count, then rows; the first row whose first column,
# truncated, equals the key).

def tokens(path):
    with open(path, encoding="gbk") as f:
        return f.read().split()


def keyed(name, cols, key):
    t = tokens(os.path.join(PROGRAM, name))
    k = float(t[0])
    rows = []
    i = 1
    n = 1
    while n <= k:
        rows.append([float(x) for x in t[i:i + cols]])
        i += cols
        n += 1
    for r in rows:
        if int(r[0]) == key:
            return r
    raise SystemExit("%s: no row %d" % (name, key))


def all_rows(name, cols):
    t = tokens(os.path.join(PROGRAM, name))
    k = int(float(t[0]))
    return [[float(x) for x in t[1 + i * cols:1 + (i + 1) * cols]] for i in range(k)]


# ---------------------------------------------------------------------------
# Job file, slab-family layout.

def read_job(name):
    t = tokens(os.path.join(JOBS, name))
    p = [0]

    def word():
        p[0] += 1

    def num():
        v = float(t[p[0]])
        p[0] += 1
        return v

    j = {}
    word()
    j["code"] = int(num()); j["calc_mode"] = int(num()); j["load_kind"] = int(num())
    j["variant"] = j["bolted"] = j["sunk"] = 0
    code = j["code"]
    if code == 30:
        j["variant"] = 1
        code = 3
    word()
    j["na"], j["nx"], j["ny"] = num(), num(), num()
    j["te"], j["tx"], j["ty"] = num(), num(), num()
    word()
    j["soil_class"] = int(num()); j["fix_code"] = int(num())
    j["fak"] = num(); n = num()
    j["layers"] = n
    cnt = int(math.ceil(n)) if n != int(n) else int(n)
    j["thick"] = [num() for _ in range(cnt)]
    j["weight"] = [num() for _ in range(cnt)]
    num(); j["water"] = int(num()); j["weak"] = int(num())
    num(); num()
    j["buoyant"], j["w_high"], j["w_low"] = num(), num(), num()
    j["weak_depth"], j["weak_fa"], j["spread"] = num(), num(), num()
    word()
    j["gf_code"] = int(num()); j["grade"] = int(num())
    j["col_kind"], j["step_kind"], j["plate_kind"] = int(num()), int(num()), int(num())
    j["col_dia"], j["step_dia"], j["plate_dia"] = num(), num(), num()
    j["count"], j["cover"] = num(), num()
    j["open_f"], j["open_s"] = num() / 1000, num() / 1000
    word()
    j["cw"], j["ch"], j["exp"] = num() / 1000, num() / 1000, num() / 1000
    n = num()
    j["steps"] = n
    cnt = int(n)
    j["sw"] = [num() / 1000 for _ in range(cnt)]
    j["sh"] = [num() / 1000 for _ in range(cnt)]
    j["fs"] = j["ss"] = 0.0
    if code in (1, 2, 21, 32):
        word()
        j["bolt_grade"] = int(num()); j["bolt_count"] = num(); j["bolt_dia"] = num()
    if code == 32:
        j["fs"], j["ss"] = num(), num()
    if code in (3, 31):
        word()
        j["angle_grade"] = int(num()); j["anchor_grade"] = int(num()); num()
        j["anchor_dia"] = num()
        j["leg"], j["thk"], j["gauge"], j["area"] = num(), num(), num(), num()
        j["link_dia"], j["link_per_row"], j["link_rows"], j["ext"] = num(), num(), num(), num()
        j["fs"], j["ss"] = num(), num()
        sh, x1, x2, y1, y2 = num(), num(), num(), num(), num()
        if j["fs"] < 0.001 or j["ss"] < 0.001:
            j["fs"] = (x1 - x2) * 0.5 / sh
            j["ss"] = (y1 - y2) * 0.5 / sh
        j["leg_extra"] = [num(), num(), num()]
    word()
    j["draw_param"] = num(); k = num()
    j["rows"] = k
    kk = int(k)
    j["tower"] = j["open_a"] = j["open_b"] = []
    if kk:
        j["tower"] = [num() for _ in range(kk)]
        j["open_a"] = [num() for _ in range(kk)]
        j["open_b"] = [num() for _ in range(kk)]
    word()
    if code == 32:
        j["bolted"] = 1
        j["variant"] = 1
        code = 3
    j["type"] = code
    for key in ("na", "nx", "ny", "te", "tx", "ty"):
        j[key] = abs(j[key])
    return j


# ---------------------------------------------------------------------------

def a_bar(d):
    return PI * d * d / 4


def bar_count(rho, d, c, area):
    for k in range(1, 201):
        if (c + k) * PI * d * d / 4 * 100 / (area * 1e6) >= rho:
            return k
    return 200


def gamma_e(x):
    rows = all_rows("T_B6212.txt", 4)
    (a1, b1, c1, d1), (a2, b2, c2, d2), (a3, b3, c3, d3) = rows[:3]
    r = 0.0
    if x <= a1:
        r = c1
    elif x <= b1:
        r = c1 + (x - a1) * (d1 - c1) / (b1 - a1)
    elif a2 <= x <= b2:
        r = c2 + (x - a2) * (d2 - c2) / (b2 - a2)
    elif a3 <= x <= b3:
        r = c3 + (x - a3) * (d3 - c3) / (b3 - a3)
    if x >= 1:
        return 0.75
    if x <= 0.15:
        return 1.0
    return r


def rotate(q, v, x, y, fs, ss):
    """Load vector (vertical v, horizontal x, y) in the column axes of leg
    quadrant q: shortest rotation taking the vertical onto the column axis."""
    r = math.sqrt(1 + fs * fs + ss * ss)
    a, b, c = fs / r, ss / r, 1 / r
    sx = -1 if q in (1, 3) else 1
    sy = -1 if q in (2, 3) else 1
    nx, ny, nz = sx * a, sy * b, c
    xp = (1 - nx * nx / (1 + nz)) * x - nx * ny / (1 + nz) * y + nx * v
    yp = -nx * ny / (1 + nz) * x + (1 - ny * ny / (1 + nz)) * y + ny * v
    vp = -nx * x - ny * y + nz * v
    assert abs(math.sqrt(x * x + y * y + v * v) - math.sqrt(xp * xp + yp * yp + vp * vp)) <= 1e-10
    return vp, xp, yp


def design(jobname):
    SHOW.append(("==== " + jobname, ""))
    j = read_job(jobname)
    L = []                       # report text pieces (unicode)
    w = lambda fmt, *a: L.append(cfmt(fmt, *a))

    # --- tables ----------------------------------------------------------
    gf_row = keyed("T_B5017.txt", 4, j["gf_code"])
    gamma_f = gf_row[2]          # column 3 (not a gravity foundation)
    gamma_f_ot = gf_row[3]
    conc = keyed("T_B5019.txt", 4, j["grade"])
    fc, ft, Ec = conc[1], conc[2], conc[3]
    col_steel = keyed("T_B5021.txt", 5, j["col_kind"])
    plate_steel = keyed("T_B5021.txt", 5, j["plate_kind"])
    step_steel = keyed("T_B5021.txt", 5, j["step_kind"])
    sc = j["soil_class"] if j["soil_class"] < 5 else 4
    soil_factor = keyed("T_B6311.txt", 3, sc)[1]
    up = keyed("T_B6312.txt", 5, j["soil_class"])
    gamma_s, alpha = up[1], up[2]
    fix = keyed("T_B7220.txt", 3, j["fix_code"])
    eta_b, eta_d = fix[1], fix[2]
    uw = [float(x) for x in tokens(os.path.join(PROGRAM, "T_B505.txt"))]
    g_rc, g_rc_b = uw[2], uw[3]
    lim = [float(x) for x in tokens(os.path.join(PROGRAM, "T_Design.txt"))]
    min_depth, col_min_ratio, plate_ratio_lim, plate_min_ratio, ecc_lim = lim[:5]
    bolts = all_rows("T_Bolt.txt", 3)
    bottom_cover = float(tokens(os.path.join(PROGRAM, "T_Bhc70.txt"))[0])
    note("gamma_f, gamma_f'", (gamma_f, gamma_f_ot))
    note("fc ft Ec", (fc, ft, Ec))
    note("gamma_s alpha hc-factor", (gamma_s, alpha, soil_factor))

    fs, ss = j["fs"], j["ss"]

    # --- loads in the column axes -----------------------------------------
    vec = [(-j["na"], j["nx"], j["ny"]), (0, 0, 0), (0, 0, 0), (j["te"], j["tx"], j["ty"])]
    rot = [rotate(q, *vec[q], fs, ss) for q in range(4)]
    ax = [r[0] for r in rot]
    qc = min(range(4), key=lambda q: (ax[q], q))
    qu = max(range(4), key=lambda q: (ax[q], -q))
    na_t, nx_t, ny_t = (abs(v) for v in rot[qc])
    te_t, tx_t, ty_t = (abs(v) for v in rot[qu])
    note("compression quadrant, uplift quadrant", (qc, qu))
    note("Na' Nx' Ny'", (na_t, nx_t, ny_t))
    note("Te' Tx' Ty'", (te_t, tx_t, ty_t))

    # --- geometry -----------------------------------------------------------
    cw, ch, ex_ = j["cw"], j["ch"], j["exp"]
    n = int(j["steps"])
    sw, sh = j["sw"], j["sh"]
    B = cw + 2 * sum(sw)
    H = ch + sum(sh)
    D = H - ex_
    ht = D - sh[n - 1]
    B1 = cw + 2 * sw[0]
    H1 = sh[0]
    B2 = B1 + 2 * sw[1] if n > 1 else 0
    H2 = sh[1] if n > 1 else 0
    col_len = ch * math.sqrt(1 + fs * fs + ss * ss)
    off_f, off_s = fs * H, ss * H
    hc = soil_factor * B
    assert ht / B <= 4.5 and D + 0.000009 >= min_depth
    note("B H D ht B1 B2 hc", (B, H, D, ht, B1, B2, hc))
    note("column length, offsets", (col_len, off_f, off_s))

    col_area = cw * cw * math.sqrt(1 + fs * fs) * math.sqrt(1 + ss * ss)
    wi = [cw]
    for i in range(n):
        wi.append(wi[-1] + 2 * sw[i])
    Vc = sum(wi[i + 1] ** 2 * sh[i] for i in range(n)) + col_area * ch
    tan_a = math.tan(alpha * PI / 180)
    if ht <= hc:
        Bp = B + 2 * ht * tan_a
        Vt = ht / 3 * (B * B + Bp * Bp + B * Bp)
    else:
        Bp = B + 2 * hc * tan_a
        Vt = hc / 3 * (B * B + Bp * Bp + B * Bp) + B * B * (ht - hc)
    o = min(j["open_f"] + 2 * fs * H, j["open_s"] + 2 * ss * H)
    dV = (Bp - o) ** 2 * (2 * Bp + o) / (24 * tan_a) if Bp > o else 0.0
    V0 = Vc - col_area * ex_ - sh[n - 1] * B * B
    assert not (o < B + 0.099)
    assert j["water"] == 0 and j["weak"] == 0   # both jobs: dry, no weak layer
    soil_above, soil_below = Vt, 0.0
    ov_above, ov_below = (dV, 0.0) if ht > 0 else (0.0, dV)
    conc_above, conc_below = Vc, 0.0
    bur_above, bur_below = V0, 0.0
    prism = D * B * B - (Vc - col_area * ex_)
    prism_above, prism_below = prism, 0.0
    note("column area, Vc", (col_area, Vc))
    note("B', Vt, o, dV, V0, prism", (Bp, Vt, o, dV, V0, prism))

    # --- report header, input, sizes --------------------------------------
    w("\n")
    if j["bolted"]:
        w("               板式斜柱基础（地栓）设计计算书\n")
    else:
        w("                   板式斜柱基础设计计算书\n")
    w("    **************************************************\n")
    w("数据文件：%s\n", "C:\\TFD\\jobs\\" + jobname)
    w("日期时间：%s", time.strftime("%Y-%m-%d  %H:%M", time.gmtime(EPOCH)))
    w("\t\t版本：%s", VERSION)
    w("\n")
    if j["load_kind"] == 1:
        w("\n             －－－－－（拉基础）－－－－－\n")
    elif j["load_kind"] == 2:
        w("\n             －－－－－（压基础）－－－－－\n")
    w("\n--------------------     原始数据     --------------------\n\n")
    w("1、基础作用力:\n")
    w("   Na = %8.2lf kN", j["na"]); w("   Nx = %7.2lf kN", j["nx"]); w("   Ny = %7.2lf kN\n", j["ny"])
    w("   Te = %8.2lf kN", j["te"]); w("   Tx = %7.2lf kN", j["tx"]); w("   Ty = %7.2lf kN\n", j["ty"])
    w("   斜插基础作用力坐标变换值:\n")
    w("   Na'= %8.2lf kN", na_t); w("   Nx'= %7.2lf kN", nx_t); w("   Ny'= %7.2lf kN\n", ny_t)
    w("   Te'= %8.2lf kN", te_t); w("   Tx'= %7.2lf kN", tx_t); w("   Ty'= %7.2lf kN\n", ty_t)
    w("\n")
    w("   正面坡度 = %.4lf  侧面坡度 = %.4lf\n", fs, ss)
    if not j["bolted"]:
        g = j["angle_grade"]
        if 2351 <= g <= 2353:
            w("   插入角钢钢种：Q235")
        elif 3451 <= g <= 3453:
            w("   插入角钢钢种：Q345")
        elif 3901 <= g <= 3903:
            w("   插入角钢钢种：Q390")
        w("   角钢规格：L%.lfx%.lf\n", j["leg"], j["thk"])
        w("   钉距：%.lf mm   截面积：%.lf mm^2\n", j["gauge"], j["area"])
        w("   插入角钢与塔腿连接螺栓：%.lf排%.lfM%.lf\n", j["link_rows"], j["link_per_row"], j["link_dia"])
        w("   插入角钢伸出基础顶面长度：%.lf mm\n", j["ext"])
    w("\n"); w("2、地质参数:\n")
    w("   土的类别：%.ld", j["soil_class"])
    w("（计算重度：%.lf kN/m^3", gamma_s)
    w("  计算上拔角：%.lf°）\n", alpha)
    w("   承载力修正系数：%ld", j["fix_code"])
    w("（宽度修正：%4.2lf", eta_b)
    w(" 深度修正：%4.2lf ）\n", eta_d)
    w("   地基基本承载力: %.lf kPa\n", j["fak"])
    w("   土层数量：%.lf", j["layers"])
    for t_, g_ in zip(j["thick"], j["weight"]):
        w(" （土层厚度：%5.2lf m", t_)
        w("  土壤重度：%5.2lf kN/m^3）\n", g_)
    w("\n"); w("3、地下水及软弱下卧层:\n")
    w("   无地下水;\n")
    w("   无软弱下卧层;\n")
    w("\n"); w("4、其它:\n")
    w("   计算类型: 优化计算" if j["calc_mode"] == 0 else "   计算类型: 校验计算")
    w("   钢筋混凝土重度：%5.1lf kN/m^3\n", g_rc)
    w("   基础附加分项系数：%ld", j["gf_code"])
    w("（γf = %4.1lf）\n", gamma_f)
    w("\n")
    w("\n--------------------     基础尺寸     --------------------\n\n")
    w("   基础埋深: %6.lf mm", D * 1000)
    w("       底板宽度: %6.lf mm\n", B * 1000)
    w("   主柱宽度: %6.lf mm", cw * 1000)
    w("       主柱高度: %6.lf mm\n", ch * 1000)
    w("   露    头: %6.lf mm", ex_ * 1000)
    w("       台 阶 数: %6.lf\n", j["steps"])
    for i in range(n):
        w("   台阶[%d]宽: %5.lf mm", i + 1, sw[i] * 1000)
        w("       台阶[%d]高: %5.lf mm\n", i + 1, sh[i] * 1000)
    w("   正面根开: %6.lf mm", j["open_f"] * 1000)
    w("       侧面根开: %6.lf mm\n", j["open_s"] * 1000)

    # --- 1 uplift ------------------------------------------------------------
    x = math.sqrt((j["tx"] - fs * j["te"]) ** 2 + (j["ty"] - ss * j["te"]) ** 2) / j["te"]
    ge = gamma_e(x)
    T = gamma_f * j["te"]
    R = ge * ((soil_above - ov_above - bur_above) * gamma_s
              + (soil_below - ov_below - bur_below) * j["buoyant"]) \
        + conc_above * g_rc + conc_below * g_rc_b
    note("uplift x, gamma_e, T, R", (x, ge, T, R))
    assert R >= T
    w("\n--------------------     稳定计算     --------------------\n\n")
    w("1、上拔稳定计算：")
    w("  (水平荷载影响系数γe：%6.4lf)\n", ge)
    w("     γf·Te < [T]")
    w("    (%10.2lf kN < %10.2lf kN)\n", T, R)

    # --- 2 bearing -----------------------------------------------------------
    ga = j["weight"][0]
    Gc = Vc * g_rc
    Gs = (B * B * ht - V0) * ga
    # Moments about the base centre by magnitude: the lean of the vertical
    # load (offset x Na) can outweigh the horizontal force and turn a moment
    # the other way; the corner pressure is P + |Mx| / W + |My| / W either way.
    Mx = abs(H * j["nx"] - off_f * j["na"])
    My = abs(H * j["ny"] - off_s * j["na"])
    W = B ** 3 / 6
    N = Gc + j["na"] + Gs
    assert Mx / N <= B / 6 and My / N <= B / 6
    Np = 1.2 * (Gs + Gc) + j["na"]
    P = Np / (B * B)
    Pmax = P + Mx / W + My / W
    Pmin = P - Mx / W - My / W
    if Pmin < 0:
        Pmax = 0.35 * Np / ((B / 2 - My / Np) * (B / 2 - Mx / Np))
    gm = ga
    gbelow = ga
    b_ = min(max(B, 3), 6)
    d_ = max(D, 0.5)
    fa = j["fak"] + eta_b * gbelow * (b_ - 3) + eta_d * gm * (d_ - 0.5)
    fa_lim = fa / 0.75
    note("Gc Gs Mx My N' P Pmax Pmin fa", (Gc, Gs, Mx, My, Np, P, Pmax, Pmin, fa))
    assert P <= fa_lim and Pmax <= 1.2 * fa_lim
    w("\n"); w("2、地基承载力计算:\n")
    if Pmin >= 0:
        w("   Pmin > 0      "); w("       (%8.2lf kPa > 0)\n", Pmin)
    else:
        w("   Pmin < 0      "); w("       (%8.2lf kPa < 0)\n", Pmin)
    w("   P    < fa/γrf"); w("       (%8.2lf kPa < %8.2lf kPa)\n", P, fa_lim)
    w("   Pmax < 1.2·fa/γrf"); w("  (%8.2lf kPa < %8.2lf kPa)\n", Pmax, 1.2 * fa_lim)
    w("\n")

    # --- 3, 4 overturning ----------------------------------------------------
    a = B * 1.414 * 0.5
    e = math.sqrt(off_s ** 2 + off_f ** 2)
    Ms = (math.sqrt(j["ty"] ** 2 + j["tx"] ** 2) * (H - sh[n - 1]) + (a - e) * j["te"]) * gamma_f_ot
    Mr = (conc_above * g_rc + conc_below * g_rc_b
          + (soil_above - ov_above - bur_above) * gamma_s
          + (soil_below - ov_below - bur_below) * j["buoyant"]) * 1.2 * a
    note("uplift overturning Ms Mr", (Ms, Mr))
    assert Mr >= Ms
    w("3、上拔倾覆计算:\n"); w("   γf*Ms < Mr"); w("    (%8.2lf kNm < %8.2lf kNm)\n", Ms, Mr); w("\n")
    Ms2 = (math.sqrt(j["nx"] ** 2 + j["ny"] ** 2) * H - a * j["na"]) * gamma_f_ot
    if Ms2 < 0:
        Ms2 = 0.0
    Mr2 = (conc_above * g_rc + conc_below * g_rc_b + prism_below * j["buoyant"] + prism_above * ga) * 1.2 * a
    note("compression overturning Ms Mr", (Ms2, Mr2))
    assert Mr2 >= Ms2
    w("4、下压倾覆计算:\n"); w("   γf*Ms < Mr"); w("    (%8.2lf kNm < %8.2lf kNm)\n", Ms2, Mr2); w("\n")

    # --- column main bars (given diameter, inclined, axial form) ------------
    d = j["col_dia"]
    cov = j["cover"]
    fy = col_steel[1]
    ad = a_bar(d)
    h0 = cw - 2 * cov / 1000 - d / 1000
    exc = j["tx"] * ch / j["te"]
    eyc = j["ty"] * ch / j["te"]
    k = exc / h0 + 0.5 + eyc / h0
    Mxc, Myc, Mxt, Myt = nx_t * col_len, ny_t * col_len, tx_t * col_len, ty_t * col_len
    if j["variant"]:
        T1 = 2000 * te_t * k
    else:
        T1 = 2000 * (Mxc / h0 + Myc / h0)
    As1 = 1.1 * T1 / fy
    As2 = 1.1 * 2000 * (Myt / h0 + Mxt / h0) / fy
    As = max(As1, As2)
    m0 = max(math.ceil(As / ad), 8)
    m = math.ceil(m0 / 4 + 1)
    if j["variant"]:
        S1 = 1.1 * 2000 * te_t * ((2 * exc / m) / h0 + m / (4 * (m - 1)) + eyc / h0) / fy
    else:
        S1 = 1.1 * 2000 * (Myc / h0 + (2 * Mxc / m) / h0) / fy
    Sx = max(1.1 * 2000 * (Myt / h0 + (2 * Mxt / m) / h0) / fy, S1)
    mx = m
    while 2 * mx * ad < Sx:
        mx += 1
    if j["variant"]:
        S1y = 1.1 * 2000 * te_t * (m / (4 * (m - 1)) + (2 * eyc / mx) / h0 + exc / h0) / fy
    else:
        S1y = 1.1 * 2000 * (Mxc / h0 + (2 * Myc / mx) / h0) / fy
    Sy = max(1.1 * 2000 * ((2 * Myt / mx) / h0 + Mxt / h0) / fy, S1y)
    my = m
    while 2 * my * ad < Sy:
        my += 1
    m = max(mx, my)
    rho_min = max(col_min_ratio, 0.45 * ft / fy * 100)
    extra = bar_count(rho_min, d, m, cw * cw) if m * ad / (cw * cw) / 1e6 * 100 < rho_min else 0
    m += extra
    stirrup = 8 if (d > 22 or cw * 1000 >= 800) else 6
    s = (cw * 1000 - 2 * cov - d) / (m - 1)
    assert s - d >= 50
    ratio = m * ad / (cw * cw) / 1e6 * 100
    provided = 2 * m * ad
    note("column h0 ex ey k", (h0, exc, eyc, k))
    note("column As1 As2 m0 m", (As1, As2, m0, math.ceil(m0 / 4 + 1)))
    note("column Sx mx Sy my m extra", (Sx, mx, Sy, my, m, extra))
    note("column spacing ratio provided", (s, ratio, provided))
    w("--------------------     强度计算     --------------------\n\n")
    w("1、主柱正截面承载力计算：\n")
    w({235: "   主筋种类：235", 335: "   主筋种类：335", 400: "   主筋种类：400"}.get(j["col_kind"], "   主筋种类：其它"))
    w("  主筋直径: %.lf mm  箍筋直径: %.lf mm\n", d, stirrup)
    w("   保护层: %.lf mm", cov)
    w("   主筋根数: %.lf   主筋间距: %.lf mm\n", 4 * (m - 1), s)
    if ratio >= rho_min:
        w("   配筋率: %5.4lf%% >= %4.3lf%%", ratio, rho_min)
    else:
        w("   配筋率: %5.4lf%% < %4.3lf%% 不满足", ratio, rho_min)
    w("  (其中构造配筋: %.lf)\n", extra) if extra > 0 else w("\n")
    assert Sx < provided and Sy < provided
    w("      (Asx = %.lf mm^2 < %.lfmm^2  Nx = %.lf )\n", Sx, provided, m)
    w("      (Asy = %.lf mm^2 < %.lfmm^2  Ny = %.lf )\n", Sy, provided, m)
    col_bars_per_side = m

    # --- base plate, lower layer (downward load) ----------------------------
    def layer(Mp, h0l, fyl, xil, hp_sec, b_sec, dl, span):
        """Bars of one layer: area, minimum ratio over hp_sec x b_sec,
        spacing over span (m).  Returns a dict."""
        adl = a_bar(dl)
        Asl = Mp * 1000 / ((h0l - xil * h0l * 0.5) * fyl)
        nA = math.ceil(Asl / adl)
        ext = bar_count(plate_min_ratio, dl, nA, hp_sec * b_sec) \
            if nA * adl * 100 / (hp_sec * b_sec * 1e6) < plate_min_ratio else 0
        nb = nA + ext
        prov = nb * adl
        rat = nb * adl * 100 / (hp_sec * b_sec * 1e6)
        sp = (span * 1000 - 2 * (dl / 2 + cov)) / (nb - 1) if nb > 1 else float("inf")
        tries = 0
        while sp > 200 and tries < 10:
            nb += 1
            sp = (span * 1000 - 2 * (dl / 2 + cov)) / (nb - 1)
            tries += 1
        return dict(As=Asl, nA=nA, extra=ext, count=nb, prov=prov, ratio=rat, spacing=sp, M=Mp)

    def mp(b, bi, pmax, pmin):
        return (2 * b + bi) * ((pmax - pmin) * (b + bi) * 0.5 / b + pmin + pmax) * 0.5 / 24 * (b - bi) ** 2

    dp = j["plate_dia"]
    bi, bo, hp = (cw, B1, H1) if n == 1 else (B1, B2, H2)
    r_ = math.floor(10 * (bo - bi) / 2 / hp) / 10
    assert plate_ratio_lim <= 2.5 and r_ <= plate_ratio_lim
    if n > 1:
        r2 = math.floor(10 * (B2 - cw) / 2 / (H1 + H2)) / 10
        assert r2 <= plate_ratio_lim
    ecc = max(abs(H * j["nx"] - off_f * j["na"]), abs(H * j["ny"] - off_s * j["na"])) / j["na"]
    assert ecc <= B / ecc_lim and not ecc_lim < 6
    A = bo * bo
    Wb = bo ** 3 / 6
    Mxp = abs(H * j["nx"] - fs * j["na"] * H)
    Myp = abs(H * j["ny"] - ss * j["na"] * H)
    M = max(Mxp, Myp)
    lo_pmax = j["na"] / A + M / Wb
    lo_pmin = j["na"] / A - M / Wb
    h0l = hp - (1.5 * dp + bottom_cover) / 1000
    lower = layer(mp(bo, bi, lo_pmax, lo_pmin), h0l, plate_steel[1], plate_steel[3], hp, bo, dp, bo)
    note("plate section b' b hp, ratios", (bi, bo, hp, r_, r2 if n > 1 else None, ecc))
    note("lower pmax pmin h0", (lo_pmax, lo_pmin, h0l))
    note("lower layer", lower)

    # --- base plate, upper layer (uplift) -----------------------------------
    cf = cw / math.cos(math.atan(fs))
    cs = cw / math.cos(math.atan(ss))
    ci = cw + 2 * sw[0] if n > 1 else cw
    Au = bo * bo - cf * cs
    Iu = (bo ** 4 - ci ** 4) / 12
    Wu = Iu / (0.5 * bo)
    z = H - hp
    Mu = max(abs(j["tx"] * z - j["te"] * fs * z), abs(j["ty"] * z - j["te"] * ss * z))
    up_pmax = j["te"] / Au + Mu / Wu
    up_pmin = j["te"] / Au - Mu / Wu
    h0u = hp - (1.5 * dp + cov) / 1000
    upper = layer(mp(bo, bi, up_pmax, up_pmin), h0u, plate_steel[1], plate_steel[3], hp, bo, dp, bo)
    note("upper A W z M pmax pmin", (Au, Wu, z, Mu, up_pmax, up_pmin))
    note("upper layer", upper)

    # --- step bars -------------------------------------------------------
    dsb = j["step_dia"]
    hs = H1 + H2
    As_ = bo * bo - cf * cs
    Is = (bo ** 4 - (cf * cs) ** 2) / 12
    Ws = Is / (0.5 * bo)
    zs = H - hs
    Mst = max(abs(j["tx"] * zs - j["te"] * fs * zs), abs(j["ty"] * zs - j["te"] * ss * zs))
    st_pmax = j["te"] / As_ + Mst / Ws
    st_pmin = j["te"] / As_ - Mst / Ws
    h0s = hs - (1.5 * dsb + cov) / 1000
    step = layer(mp(bo, cf, st_pmax, st_pmin), h0s, step_steel[1], step_steel[3], hs, bi, dsb, B1)
    note("step A W z M pmax pmin", (As_, Ws, zs, Mst, st_pmax, st_pmin))
    note("step layer", step)

    def layer_tail(ly):
        w(" (其中构造配筋: %.lf)\n", ly["extra"]) if ly["extra"] > 0 else w("\n")
        if ly["ratio"] > plate_min_ratio:
            w("      配筋率: %5.4lf%% > %4.3lf%%\t 钢筋间距: %.lf mm\n", ly["ratio"], plate_min_ratio, ly["spacing"])
        else:
            w("      配筋率: %5.4lf%% < %4.3lf%%\t 钢筋间距: %.lf mm 不满足\n", ly["ratio"], plate_min_ratio, ly["spacing"])

    kinds = {235: "235", 335: "335", 400: "400"}
    w("\n"); w("2、柔性基础底板抗弯强度计算:\n")
    w("   底板主筋种类：" + kinds.get(j["plate_kind"], "其它"))
    w("   保护层：%.lf mm", cov)
    if bottom_cover > 45:
        w("   底板下层保护层：%.lf mm", bottom_cover)
    w("\n")
    w("   底板下层配筋直径: %.lf mm  根数: %.lf", dp, lower["count"])
    layer_tail(lower)
    w("      (Pmax = %.2lf kPa \t  Pmin = %.2lf kPa)\n", lo_pmax, lo_pmin)
    w("      (M = %.2lf kNm \t  As = %.lf mm^2 < %.lf mm^2)\n", lower["M"], lower["As"], lower["prov"])
    w("\n"); w("   底板上层配筋直径: %.lf mm  根数: %.lf", dp, upper["count"])
    layer_tail(upper)
    w("      (Pmax = %.2lf kPa \t  Pmin = %.2lf kPa)\n", up_pmax, up_pmin)
    w("      (M = %.2lf kNm \t  As = %.lf mm^2 < %.lf mm^2)\n", upper["M"], upper["As"], upper["prov"])
    if n > 1:
        w("\n"); w("   台阶主筋种类：" + kinds.get(j["step_kind"], "其它")); w("\n")
        w("   台阶上层配筋直径: %.lf mm  根数: %.lf", dsb, step["count"])
        layer_tail(step)
        w("      (Pmax = %.2lf kPa \t  Pmin = %.2lf kPa)\n", st_pmax, st_pmin)
        w("      (M = %.2lf kNm \t  As = %.lf mm^2 < %.lf mm^2)\n", step["M"], step["As"], step["prov"])

    # --- punching and shear ---------------------------------------------------
    def beta_hp(h):
        if h <= 0.8:
            return 1.0
        if h >= 2.0:
            return 0.9
        return 1 - (h - 0.8) * 0.08333333333333331

    def punching(sec):
        if n == 1:
            h, at, b = H1, cw, B1
        elif sec == 1:
            h, at, b = H2, B1, B2
        else:
            h, at, b = H1 + H2, cw, B2
        h0p = h - (1.5 * dp + cov) / 1000
        ab = at + 2 * h0p
        am = (at + ab) / 2
        Rr = 0.7 * beta_hp(h) * ft * am * h0p * 1000
        F = 0.5 * (b + ab) * (0.5 * b - 0.5 * at - h0p) * lo_pmax
        assert F <= Rr
        return F, Rr

    def shear(sec):
        if n == 1:
            h, aa, b, wd = H1, cw, B1, B1
        elif sec == 1:
            h, aa, b, wd = H2, B1, B2, B2
        else:
            h, aa, b, wd = H1 + H2, cw, B2, B1
        pmx, pmn = (up_pmax, up_pmin) if sec == 1 else (st_pmax, st_pmin)
        l_ = (b - aa) / 2
        h0v = h - (1.5 * dp + cov) / 1000
        Rr = 0.6 * wd * h0v * ft * 1000
        V = 0.25 * (pmx + pmn + (aa + b) * (pmx - pmn) / (2 * b)) * (aa + b) * l_
        assert V <= Rr
        return V, Rr

    secs = [1, 2] if n > 1 else [1]
    pun = [punching(sc_) for sc_ in secs]
    she = [shear(sc_) for sc_ in secs]
    note("punching F R", pun)
    note("shear V R", she)
    w("\n"); w("3、底板冲切计算:\n")
    w("     1-1 F1 < 0.7BFtAmHo  (%.2lf kN < %.2f kN)\n", *pun[0])
    if n > 1:
        w("     2-2 F2 < 0.7BFtAmHo  (%.2lf kN < %.2f kN)\n", *pun[1])
    w("\n"); w("4、底板抗剪计算:\n")
    w("     1-1 V1 < 0.6BoHoFt  (%.2lf kN < %.2f kN)\n", *she[0])
    if n > 1:
        w("     2-2 V2 < 0.6BoHoFt  (%.2lf kN < %.2f kN)\n", *she[1])

    # --- plain-concrete tension of the step sections -------------------------
    N0 = j["te"] - 22 * cw * cw * ch
    Hh = j["tx"] + j["ty"]
    lim_t = 0.59 * ft * 1000
    sig = []
    wprev, hprev = 0.0, 0.0
    for i in range(1, n + 1):
        Ni = N0 - 22 * wprev * wprev * hprev
        wcur = cw + 2 * sum(sw[:i])
        Ai = wcur * wcur
        Wi = wcur ** 3 / 6
        hh = min(max(wcur * 1000, 400), 1600)
        g1 = (0.7 + 120 / hh) * 1.55
        Mi = (hprev + ch) * Hh
        sig.append(Ni / Ai + Mi / (g1 * Wi))
        wprev, hprev = wcur, sh[i - 1]
    note("step tension N0 H sigma limit", (N0, Hh, sig, lim_t))
    assert all(sv <= lim_t for sv in sig)
    w("\n"); w("5、混凝土受拉构件正截面承载力计算：\n")
    for i, sv in enumerate(sig, 1):
        w("     %.lf-%.lf Te/Ah+Ms/γ1/Wo < 0.59ft", i, i)
        w("     (%7.2lf kPa < %7.2lf kPa)\n", sv, lim_t)

    # --- anchor bolts or inserted angle ---------------------------------------
    bolt = None
    if j["bolted"]:
        f_b = keyed("T_B5023.txt", 2, j["bolt_grade"])[1]
        kb = j["bolt_count"]
        Ar = j["te"] * 1000 / (f_b * kb)
        row = [r for r in bolts if r[0] == j["bolt_dia"]][0]
        assert row[1] >= Ar
        bolt = dict(dia=j["bolt_dia"], area=row[1], spacing=row[2], Ar=Ar)
        note("bolts f Ar row", (f_b, Ar, row))
    else:
        sa = keyed("T_xcJG.txt", 3, j["angle_grade"])
        sig_a, tau_a = sa[1], sa[2]
        anc = keyed("T_xcMS.txt", 3, j["anchor_grade"])
        lr = int(j["link_rows"])
        mr = {1: 1, 10: 1, 2: 2, 20: 2}[lr]
        Aa, bb, tt = j["area"], j["leg"], j["thk"]
        s1 = na_t * 1000 / Aa
        s2 = te_t * 1000 / (Aa - (j["link_dia"] + 1.5) * mr * tt)
        sigma = max(s1, s2)
        V = max(ny_t, nx_t, tx_t, ty_t)
        tau = V * 1000 * (bb * bb * tt / 8) / (tt * bb ** 3 / 12) / tt
        F = max(na_t, te_t)
        sp_ = math.sqrt((F * 1000 / Aa) ** 2 + 3 * tau * tau)
        assert sigma <= sig_a and tau <= tau_a and sp_ <= sig_a
        da = j["anchor_dia"]
        Asa = PI * da * da / 4
        na_ = math.ceil(F * 1000 / (0.43 * Asa * math.sqrt(Ec * fc)))
        Nc = anc[2] * PI * da * da / 4 / 1000
        Nb = F / na_
        tries = 0
        while Nb >= Nc and tries < 19:
            na_ += 1
            Nb = F / na_
            tries += 1
        assert not Nb > Nc
        rows_a = 2 if bb >= 180 else 1
        angle = dict(sigma=sigma, tau=tau, sp=sp_, sig_a=sig_a, tau_a=tau_a,
                     count=na_, dia=da, rows=rows_a)
        note("angle s1 s2 tau sp", (s1, s2, tau, sp_))
        note("anchors start, Nc, Nb, count", (math.ceil(F * 1000 / (0.43 * Asa * math.sqrt(Ec * fc))), Nc, Nb, na_))

    if j["bolted"]:
        w("\n---------------------  混凝土及地栓  ---------------------\n\n")
    else:
        w("\n---------------------  混凝土及角钢  ---------------------\n\n")
    w("1、混凝土等级：C%ld\n", j["grade"])
    w("   基础混凝土体积：%8.3lf x %.lf = %8.3lf m^3\n", Vc, j["count"], Vc * j["count"])
    if j["bolted"]:
        w("\n")
        if j["bolt_dia"] == 0:
            w("2、地脚螺栓等级：%ld \t地脚螺栓直径：%.lf mm\n", j["bolt_grade"], bolt["dia"])
            w("    （所选地栓面积＝%.lf mm^2 > 计算地栓面积＝%.lf mm^2）\n", bolt["area"], bolt["Ar"])
        else:
            w("2、地脚螺栓等级：%ld \t输入地栓直径：%.lf mm\n", j["bolt_grade"], bolt["dia"])
            w("    （输入地栓面积＝%.lf mm^2 > 计算地栓面积＝%.lf mm^2）\n", bolt["area"], bolt["Ar"])
        w("   地脚螺栓数量：%.lf x %.lf = %.lf\n", j["bolt_count"], j["count"], j["bolt_count"] * j["count"])
    else:
        w("\n"); w("2、主角钢强度计算:\t")
        g = j["angle_grade"]
        if 2351 <= g <= 2353:
            w("   角钢钢种: Q235\n")
        elif 3451 <= g <= 3453:
            w("   角钢钢种: Q345\n")
        elif 3901 <= g <= 3903:
            w("   角钢钢种: Q390\n")
        w("   正应力: σ= %.2lf MPa < [σ] = %.2lf MPa\n", angle["sigma"], angle["sig_a"])
        w("   剪应力: τ=  %.2lf MPa < [τ] = %.2lf MPa\n", angle["tau"], angle["tau_a"])
        w("   主应力: σ= %.2lf MPa < [σ] = %.2lf MPa\n", angle["sp"], angle["sig_a"])
        w("\n"); w("3、主角钢锚固计算:\n")
        w("   锚栓个数: %.lf    锚栓等级: %ld 级  锚栓直径: %.lf mm\n",
          angle["count"], j["anchor_grade"], angle["dia"])
    w("\n-------------------------  结束  -------------------------\n")
    res = "".join(L)

    # --- drawing data file ----------------------------------------------------
    C = []
    c = lambda fmt, *a: C.append(cfmt(fmt, *a))
    if j["bolted"]:
        tcode = 32
    elif j["variant"]:
        tcode = 30
    else:
        tcode = j["type"]
    c("%s\n", "TYPE"); c(" %ld %ld\n", tcode, j["load_kind"])
    c("%s\n", "DESI")
    c(" %ld %ld %ld %ld\n", j["col_kind"], j["step_kind"], j["plate_kind"], j["grade"])
    c(" %.lf %.lf %.lf %.lf\n", d, dsb, dp, dp)
    c(" %.lf %.lf %.lf %.lf\n", col_bars_per_side, step["count"], upper["count"], lower["count"])
    c(" %.lf %.lf %.lf\n", j["count"], cov, bottom_cover)
    c(" %.lf %.lf\n", elevation_scale(H, ch, B, tcode, j["load_kind"]),
      10 if cw * 1000 <= 700 else 15)
    c("%s\n", "SIZE")
    c(" %.lf %.lf %.lf %.lf\n", cw * 1000, ch * 1000, ex_ * 1000, j["steps"])
    for v in sw:
        c(" %.lf ", v * 1000)
    c("\n")
    for v in sh:
        c(" %.lf ", v * 1000)
    c("\n")
    if j["bolted"]:
        c("%s\n", "BOLT")
        c(" %ld %ld\n", j["bolt_grade"], 1)
        c(" %.lf %.lf %.lf\n", j["bolt_count"], bolt["dia"], bolt["spacing"])
        c(" %.4lf %.4lf\n", fs, ss)
    else:
        c("%s\n", "XCJG")
        c(" %.4lf %.4lf\n", fs, ss)
        c(" %ld %.lf %.lf %.lf %.lf %.lf\n", j["angle_grade"], j["leg"], j["thk"], j["gauge"], j["area"], j["ext"])
        c(" %ld %.lf %.lf %.lf\n", j["anchor_grade"], angle["dia"], angle["count"], angle["rows"])
        c(" %.lf %.lf %.lf\n", j["link_dia"], j["link_per_row"], j["link_rows"])
        c(" %.lf %.lf %.lf\n", *j["leg_extra"])
    c("%s\n", "DRAW")
    c(" %.lf %.lf\n", j["draw_param"], j["rows"])
    if int(j["rows"]):
        for v in j["tower"]:
            c(" %6.2lf", v)
        c("\n")
        for v in j["open_a"]:
            c(" %.lf", v)
        c("\n")
        for v in j["open_b"]:
            c(" %.lf", v)
        c("\n")
    c("%s\n", "END")
    cad = "".join(C)
    return res, cad


def main():
    outputs = {}
    for job in ("slab30", "slab32"):
        res, cad = design(job + ".dat")
        outputs[job + ".res"] = res.encode("gbk")
        outputs[job + ".cad"] = cad.encode("gbk")
    if "--show" in sys.argv:
        for k, v in SHOW:
            print(k, v)
        return
    if "--diff" in sys.argv:
        import difflib
        d = sys.argv[sys.argv.index("--diff") + 1]
        bad = 0
        for name, data in outputs.items():
            with open(os.path.join(d, name), "rb") as f:
                got = f.read()
            if got != data:
                bad = 1
                print("== %s differs" % name)
                for line in difflib.unified_diff(data.decode("gbk").splitlines(True),
                                                 got.decode("gbk").splitlines(True),
                                                 "expected", "program"):
                    sys.stdout.write(line)
            else:
                print("== %s identical" % name)
        sys.exit(bad)
    for name, data in outputs.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)
        print("wrote", name)


if __name__ == "__main__":
    main()
