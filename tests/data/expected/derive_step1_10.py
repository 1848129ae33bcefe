#!/usr/bin/env python3
"""Worked derivation of the expected check-run outputs of the sample jobs
step1.dat (rigid stepped foundation, job code 1) and step10.dat (its
gravity form, job code 10), both run by stepped_column_design.

Every number is computed here from the job file, the sample design tables in
sample/c/TFD/program/ and the design formulas of the stepped program, step by
step; nothing is taken from the program's output.  Every line is written
with its fixed line format.  The script writes step1.res, step1.cad,
step10.res and step10.cad (GBK) next to itself; the whole-program test
tests/programs/test_check_runs.cpp compares the program's files with
them.  The test does not run this script.

    python3 tests/data/expected/derive_step1_10.py            # write the files
    python3 tests/data/expected/derive_step1_10.py --show     # also print values
    python3 tests/data/expected/derive_step1_10.py --diff DIR # compare with
                                    # <DIR>/step1.res ... from a program run

Numbers in the files are rounded as engineers round: half away from zero on
an exact tie (the program's formatting helper does the same).
"""
import math
import os
import re
import sys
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
PROG = os.path.join(SRC, "sample", "c", "TFD", "program")
JOBS = os.path.join(SRC, "sample", "c", "TFD", "jobs")

PI = 3.14159265358927          # the suite's pi
SHOW = "--show" in sys.argv


# ---------------------------------------------------------------- printf ---
_conv = re.compile(r"%([-+ 0#]*)(\d*)(?:\.(\d*))?(l|h)?([dfsc%])")


def cfmt(fmt, *args):
    """printf with ties of fixed-point conversions rounded away from zero."""
    out, pos, ai = [], 0, 0
    for m in _conv.finditer(fmt):
        out.append(fmt[pos:m.start()])
        pos = m.end()
        flags, width, prec, _, conv = m.groups()
        if conv == "%":
            out.append("%")
            continue
        v = args[ai]
        ai += 1
        if conv == "f":
            p = 6 if prec is None else int(prec or 0)
            q = Decimal(v).quantize(Decimal(1).scaleb(-p), rounding=ROUND_HALF_UP)
            s = format(q, "f")
        elif conv == "d":
            iv = int(v)
            s = "" if (prec is not None and int(prec or 0) == 0 and iv == 0) else str(iv)
        else:
            s = v
        w = int(width) if width else 0
        if len(s.encode("gbk")) < w:
            pad = w - len(s.encode("gbk"))
            s = s + " " * pad if "-" in flags else " " * pad + s
        out.append(s)
    out.append(fmt[pos:])
    assert ai == len(args), fmt
    return "".join(out)


# ------------------------------------------------------------- the job ---
def read_job(path):
    """Job file in the slab-family layout as the stepped program reads it:
    code 1 (and 10, read as 1) carries the anchor-bolt block and neither the
    slope line nor the inserted-angle block.  Lengths mm -> m."""
    tok = open(path, encoding="ascii").read().split()
    it = iter(tok)
    w = lambda: next(it)
    f = lambda: float(next(it))
    i = lambda: int(next(it))
    J = {}
    w()
    J["code"], J["calc"], J["kind"] = i(), i(), i()
    J["gravity"] = J["code"] == 10
    w()
    J["na"], J["nx"], J["ny"] = f(), f(), f()
    J["te"], J["tx"], J["ty"] = f(), f(), f()
    w()
    J["soil"], J["fix"] = i(), i()
    J["fak"], J["nl"] = f(), f()
    nl = int(J["nl"])
    J["t"] = [None] + [f() for _ in range(nl)]
    J["g"] = [None] + [f() for _ in range(nl)]
    _, J["gw"], J["weak"] = i(), i(), i()
    f(), f()
    J["gb"], J["wh"], J["wl"] = f(), f(), f()
    J["wd"], J["wfa"], J["spread"] = f(), f(), f()
    w()
    J["gfcode"], J["grade"] = i(), i()
    J["ksc"], J["kst"], J["kpl"] = i(), i(), i()
    J["dcol"], J["dstep"], J["dplate"] = f(), f(), f()
    J["count"], J["cover"] = f(), f()
    J["of"], J["os"] = f() / 1000, f() / 1000
    w()
    J["cw"], J["ch"], J["ex"], J["n"] = f() / 1000, f() / 1000, f() / 1000, f()
    n = int(J["n"])
    J["W"] = [None] + [f() / 1000 for _ in range(n)]
    J["h"] = [None] + [f() / 1000 for _ in range(n)]
    for k in range(1, n + 1):
        assert J["h"][k] >= J["W"][k]     # no step wider than high
    w()                                    # anchor-bolt block (code 1)
    J["bgrade"] = i()
    J["bcount"], J["bdia"] = f(), f()
    w()
    J["dp"], J["k"] = f(), f()
    k = int(J["k"])
    J["th"] = [f() for _ in range(k)]
    J["oa"] = [f() for _ in range(k)]
    J["ob"] = [f() for _ in range(k)]
    assert w() == "END"
    # The loads are used as their magnitudes.
    for key in ("na", "nx", "ny", "te", "tx", "ty"):
        J[key] = abs(J[key])
    return J


def table_rows(name, cols):
    v = open(os.path.join(PROG, name), encoding="ascii").read().split()
    k = int(float(v[0]))
    return [[float(x) for x in v[1 + r * cols:1 + (r + 1) * cols]] for r in range(k)]


def keyed(name, cols, key):
    """First row, in file order, whose first column truncated equals key."""
    for row in table_rows(name, cols):
        if int(row[0]) == key:
            return row
    raise KeyError((name, key))


def plain(name):
    return [float(x) for x in open(os.path.join(PROG, name), encoding="ascii").read().split()]


def tables(J):
    """The tables the stepped program loads (no plate-bar loader, so no
    T_Steel_DB, plate/step steel, T_Bhc70 or angle tables)."""
    T = {}
    r = keyed("T_B5017.txt", 4, J["gfcode"])
    T["gf"] = r[1] if J["gravity"] else r[2]
    T["gf_o"] = r[3]
    r = keyed("T_B5019.txt", 4, J["grade"])
    T["fc"], T["ft"] = r[1], r[2]
    r = keyed("T_B5021.txt", 5, J["ksc"])
    T["fy_c"] = r[1]
    key = 4 if 5 <= J["soil"] <= 10 else J["soil"]
    T["hc_factor"] = keyed("T_B6311.txt", 3, key)[1]
    r = keyed("T_B6312.txt", 5, J["soil"])
    T["gs"], T["alpha"] = r[1], (0.0 if J["gravity"] else r[2])
    r = keyed("T_B7220.txt", 3, J["fix"])
    T["eta_b"], T["eta_d"] = r[1], r[2]
    T["gc"], T["gc_b"], T["grc"], T["grc_b"] = plain("T_B505.txt")
    T["min_depth"], T["col_rho"], T["plate_lambda"], T["plate_rho"], T["ecc"] = plain("T_Design.txt")
    T["ge_rows"] = table_rows("T_B6212.txt", 4)[:3]
    # T_B9410: row 0 = the height/projection ratios of columns 2..6, then one
    # row per concrete grade with the allowable pressures.
    T["b9410"] = table_rows("T_B9410.txt", 6)
    T["bolts"] = table_rows("T_Bolt.txt", 3)
    T["bolt_f"] = keyed("T_B5023.txt", 2, J["bgrade"])[1]
    return T


def gamma_e(T, x):
    (a1, b1, c1, d1), (a2, b2, c2, d2), (a3, b3, c3, d3) = T["ge_rows"]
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


def rigid_pressure_limit(T, J, x):
    """Allowable base pressure of a plain-concrete step for the ratio x of
    summed step height to summed projection (clause 9.4.1 table)."""
    rows = T["b9410"]
    ratios = rows[0]
    d = 1
    for i in range(1, len(rows)):
        if int(rows[i][0]) == J["grade"]:
            d = i
            break
    if abs(x - 1) < 1e-10:
        x = 1.0
    assert x >= 1, "rigid angle"
    row = rows[d]

    def lin(c1, c2):        # columns numbered from 1 as in the file
        x1, x2 = ratios[c1 - 1], ratios[c2 - 1]
        return row[c1 - 1] + (x - x1) * (row[c2 - 1] - row[c1 - 1]) / (x2 - x1)
    if x < 1.2:
        return lin(2, 3)
    if x < 1.4:
        return lin(3, 4)
    if x < 1.6:
        return lin(4, 5)
    if x <= 1.8:
        return lin(5, 6)
    return row[5]


def bar_area(d):
    return PI * d * d / 4


def bar_count(rho, d, c, A):
    for k in range(1, 201):
        if (c + k) * PI * d * d / 4 * 100 / (A * 1e6) >= rho:
            return k
    return 200


# ------------------------------------------------------- the calculation ---
def derive(J):
    T = tables(J)
    V = {}
    n = int(J["n"])
    W, h = J["W"], J["h"]
    cw, ch, ex = J["cw"], J["ch"], J["ex"]
    na, nx, ny, te, tx, ty = (J[k] for k in ("na", "nx", "ny", "te", "tx", "ty"))
    gc, gc_b = T["gc"], T["gc_b"]          # plain concrete for the stepped type

    # Geometry: B = cw + 2 sum W_i, H = ch + sum h_i, D = H - exposure,
    # ht = D - h_n, hc = factor x B.  Straight column: no top offsets.
    B = cw + 2 * sum(W[1:n + 1])
    H = ch + sum(h[1:n + 1])
    D = H - ex
    ht = D - h[n]
    hc = T["hc_factor"] * B
    assert ht / B <= 4.5 and D + 0.000009 >= T["min_depth"]
    V.update(B=B, H=H, D=D, ht=ht, hc=hc)

    # Volumes (no groundwater: every part lies above the water).
    col_area = cw * cw
    widths = [cw]
    for i in range(1, n + 1):
        widths.append(widths[-1] + 2 * W[i])
    Vc = sum(widths[i] ** 2 * h[i] for i in range(1, n + 1)) + col_area * ch
    ta = math.tan(T["alpha"] * PI / 180)
    if ht <= hc:
        Bp = B + 2 * ht * ta
        Vt = ht / 3 * (B * B + Bp * Bp + B * Bp)
    else:
        Bp = B + 2 * hc * ta
        Vt = hc / 3 * (B * B + Bp * Bp + B * Bp) + B * B * (ht - hc)
    o = min(J["of"], J["os"])
    dV = (Bp - o) ** 2 * (2 * Bp + o) / (24 * ta) if Bp > o else 0.0
    V0 = Vc - col_area * ex - h[n] * B * B
    assert not o < B + 0.099                   # no clash with the neighbour
    prism = D * B * B - (Vc - col_area * ex)
    assert J["gw"] == 0 and J["weak"] == 0
    V.update(Vc=Vc, Vt=Vt, Bp=Bp, dV=dV, V0=V0, prism=prism)

    # 1 Uplift on level ground.
    x = math.sqrt(tx * tx + ty * ty) / te
    ge = gamma_e(T, x)
    Tup = T["gf"] * te
    R = ge * ((Vt - dV - V0) * T["gs"]) + Vc * gc
    assert R >= Tup
    V.update(x=x, ge=ge, Tup=Tup, R=R)

    # 2 Bearing.
    ga = J["g"][1]
    Gc = Vc * gc
    Gs = (B * B * ht - V0) * ga
    Mx = H * nx
    My = H * ny
    Wb = B ** 3 / 6
    N = Gc + na + Gs
    assert Mx / N <= B / 6 and My / N <= B / 6
    N1 = 1.2 * (Gs + Gc) + na
    P = N1 / B ** 2
    Pmax = P + Mx / Wb + My / Wb
    Pmin = P - Mx / Wb - My / Wb
    if Pmin < 0:
        Pmax = 0.35 * N1 / ((B / 2 - My / N1) * (B / 2 - Mx / N1))
    gm = ga
    bb = min(max(B, 3), 6)
    dd = max(D, 0.5)
    fa = J["fak"] + T["eta_b"] * ga * (bb - 3) + T["eta_d"] * gm * (dd - 0.5)
    falim = fa / 0.75
    assert P <= falim and Pmax <= 1.2 * falim
    V.update(Gc=Gc, Gs=Gs, Mx=Mx, My=My, N1=N1, P=P, Pmax=Pmax, Pmin=Pmin, fa=fa, falim=falim)

    # 3 Overturning under uplift, 4 under compression.
    a = B * 1.414 * 0.5
    e = 0.0
    Ms3 = (math.sqrt(ty ** 2 + tx ** 2) * (H - h[n]) + (a - e) * te) * T["gf_o"]
    Mr3 = (Vc * gc + (Vt - dV - V0) * T["gs"]) * 1.2 * a
    Ms4 = max((math.sqrt(nx ** 2 + ny ** 2) * H - a * na) * T["gf_o"], 0.0)
    Mr4 = (Vc * gc + prism * ga) * 1.2 * a
    assert Mr3 >= Ms3 and Mr4 >= Ms4
    V.update(a=a, Ms3=Ms3, Mr3=Mr3, Ms4=Ms4, Mr4=Mr4)

    # Column main bars (diameter given).
    d = J["dcol"]
    assert d != 0
    cov = J["cover"]
    fy = T["fy_c"]
    ad = bar_area(d)
    h0 = cw - 2 * cov / 1000 - d / 1000
    exx = tx * ch / te
    eyy = ty * ch / te
    kk = exx / h0 + 0.5 + eyy / h0
    Nn = 2000 * te
    As = 1.1 * Nn * kk / fy
    m0 = max(math.ceil(As / ad), 8)
    m = math.ceil(m0 / 4 + 1)
    Sx = 1.1 * Nn * ((2 * exx / m) / h0 + m / (4 * (m - 1)) + eyy / h0) / fy
    mx = m
    while 2 * mx * ad < Sx:
        mx += 1
    Sy = 1.1 * Nn * (m / (4 * (m - 1)) + (2 * eyy / mx) / h0 + exx / h0) / fy
    my = m
    while 2 * my * ad < Sy:
        my += 1
    m = max(mx, my)
    rho_min = max(T["col_rho"], 0.45 * T["ft"] / fy * 100)
    extra_c = bar_count(rho_min, d, m, cw * cw) if m * ad / (cw * cw) / 1e6 * 100 < rho_min else 0
    m += extra_c
    stirrup = 8 if (d > 22 or cw * 1000 >= 800) else 6
    sp = (cw * 1000 - 2 * cov - d) / (m - 1)
    assert sp - d >= 50
    ratio_c = m * ad / (cw * cw) / 1e6 * 100
    prov = 2 * m * ad
    V.update(h0c=h0, As_c=As, m0=m0, m_side=m, Sx=Sx, Sy=Sy, rho_min=rho_min, extra_c=extra_c,
             stirrup=stirrup, sp_c=sp, ratio_c=ratio_c, prov_c=prov)

    # Step compression (clause 9.4.1): the base pressure of the compression
    # case, averaged over the cantilever outside each step's face, against
    # the allowable pressure for the step's height/projection ratio.
    M = max(nx, ny) * (D + ex)
    Wc = B ** 3 / 6
    pmax = na / B ** 2 + M / Wc
    pmin = na / B ** 2 - M / Wc
    comp = []
    for k in range(n, 0, -1):
        sh = sum(h[k:n + 1])
        sw = sum(W[k:n + 1])
        allowed = rigid_pressure_limit(T, J, sh / sw)
        if pmin >= 0:
            psec = pmin + (B - sw) * (pmax - pmin) / B
            p = (pmax + psec) / 2
        else:
            p = (pmax + pmax ** 2 / (pmax - pmin)) / 2
        assert p <= allowed
        comp.append((k, p, allowed))
    V.update(comp_pmax=pmax, comp_pmin=pmin, comp=comp)

    # Step shear under uplift (clause 9.4.2): the uplift pressure on the
    # ring outside the column, shear at the top of each step.
    Bs = cw + 2 * sum(W[1:n + 1])
    Hs = sum(h[1:n + 1])
    Ms = max(tx, ty) * (Hs + ch - h[n])
    Ws = (Bs ** 4 - cw ** 4) / (6 * Bs)
    q = te / (Bs ** 2 - cw ** 2)
    qmax, qmin = q + Ms / Ws, q - Ms / Ws
    shear = []
    for i in range(1, n + 1):
        b = cw if i == 1 else widths[i - 1]
        bi = b + 2 * W[i]
        Vq = ((qmax - qmin) * (Bs / 2 + b / 2) / Bs + qmin + qmax) * 0.5 * (b + Bs) * 0.5 \
            * (Bs / 2 - b / 2)
        h0s = sum(h[i:n + 1])
        VR = 0.4 * bi * h0s * T["ft"] * 1000
        assert not VR < Vq
        shear.append((i, Vq, VR))
    V.update(shear_qmax=qmax, shear_qmin=qmin, shear=shear)

    # Step tension of plain concrete (clause 9.2.1), 22 kN/m^3.
    N0 = te - 22 * cw * cw * ch
    Hh = tx + ty
    ws = [0.0] + widths[1:]
    hs_ = [0.0] + [h[i] for i in range(1, n + 1)]
    lim = 0.59 * T["ft"] * 1000
    tension = []
    for i in range(1, n + 1):
        Ni = N0 - 22 * ws[i - 1] ** 2 * hs_[i - 1]
        Ai = ws[i] ** 2
        Wi = ws[i] ** 3 / 6
        hh = min(max(ws[i] * 1000, 400), 1600)
        g1 = (0.7 + 120 / hh) * 1.55
        Mi = (hs_[i - 1] + ch) * Hh
        sig = Ni / Ai + Mi / (g1 * Wi)
        assert sig <= lim
        tension.append((i, sig, lim))
    V.update(tension=tension)

    # Anchor bolts: required area, first row of T_Bolt.txt at least as large.
    kb = J["bcount"]
    Ar = te * 1000 / (T["bolt_f"] * kb)
    assert J["bdia"] == 0
    row = next(r for r in T["bolts"] if r[1] >= Ar)
    V.update(Ar=Ar, bolt=row)
    return T, V


# ------------------------------------------------------------ the files ---
def report(J, T, V, job_name):
    o = []
    p = lambda fmt, *a: o.append(cfmt(fmt, *a))
    # Header.
    p("\n                   台阶直柱基础设计计算书\n")
    p("    **************************************************\n")
    p("数据文件：%s\n", job_name)
    p("日期时间：%s", "2023-11-14  22:13")        # SOURCE_DATE_EPOCH 1700000000, UTC
    p("\t\t版本：%s", "V1.2.3")
    p("\n")
    # Input.
    p({1: "\n             －－－－－（拉基础）－－－－－\n",
       2: "\n             －－－－－（压基础）－－－－－\n"}.get(J["kind"], ""))
    p("\n--------------------     原始数据     --------------------\n\n")
    p("1、基础作用力:\n")
    p("   Na = %8.2lf kN", J["na"]); p("   Nx = %7.2lf kN", J["nx"]); p("   Ny = %7.2lf kN\n", J["ny"])
    p("   Te = %8.2lf kN", J["te"]); p("   Tx = %7.2lf kN", J["tx"]); p("   Ty = %7.2lf kN\n", J["ty"])
    p("\n"); p("2、地质参数:\n")
    p("   土的类别：%.ld", J["soil"]); p("（计算重度：%.lf kN/m^3", T["gs"]); p("  计算上拔角：%.lf°）\n", T["alpha"])
    p("   承载力修正系数：%ld", J["fix"]); p("（宽度修正：%4.2lf", T["eta_b"]); p(" 深度修正：%4.2lf ）\n", T["eta_d"])
    p("   地基基本承载力: %.lf kPa\n", J["fak"])
    p("   土层数量：%.lf", J["nl"])
    for i in range(1, int(J["nl"]) + 1):
        p(" （土层厚度：%5.2lf m", J["t"][i]); p("  土壤重度：%5.2lf kN/m^3）\n", J["g"][i])
    p("\n"); p("3、地下水及软弱下卧层:\n"); p("   无地下水;\n"); p("   无软弱下卧层;\n")
    p("\n"); p("4、其它:\n")
    p("   计算类型: 优化计算" if J["calc"] == 0 else "   计算类型: 校验计算")
    p("   混凝土重度：%5.1lf kN/m^3\n", T["gc"])
    p("   基础附加分项系数：%ld", J["gfcode"]); p("（γf = %4.1lf）\n", T["gf"])
    if J["gravity"]:
        p("   本基础为：重力式基础")
    # Sizes.
    p("\n"); p("\n--------------------     基础尺寸     --------------------\n\n")
    p("   基础埋深: %6.lf mm", V["D"] * 1000); p("       底板宽度: %6.lf mm\n", V["B"] * 1000)
    p("   主柱宽度: %6.lf mm", J["cw"] * 1000); p("       主柱高度: %6.lf mm\n", J["ch"] * 1000)
    p("   露    头: %6.lf mm", J["ex"] * 1000); p("       台 阶 数: %6.lf\n", J["n"])
    for i in range(1, int(J["n"]) + 1):
        p("   台阶[%d]宽: %5.lf mm", i, J["W"][i] * 1000); p("       台阶[%d]高: %5.lf mm\n", i, J["h"][i] * 1000)
    p("   正面根开: %6.lf mm", J["of"] * 1000); p("       侧面根开: %6.lf mm\n", J["os"] * 1000)
    # Stability.
    p("\n--------------------     稳定计算     --------------------\n\n")
    p("1、上拔稳定计算："); p("  (水平荷载影响系数γe：%6.4lf)\n", V["ge"])
    if J["gravity"]:
        p("  (重力式基础)")
    p("     γf·Te < [T]"); p("    (%10.2lf kN < %10.2lf kN)\n", V["Tup"], V["R"])
    p("\n"); p("2、地基承载力计算:\n")
    assert V["Pmin"] >= 0
    p("   Pmin > 0      "); p("       (%8.2lf kPa > 0)\n", V["Pmin"])
    p("   P    < fa/γrf"); p("       (%8.2lf kPa < %8.2lf kPa)\n", V["P"], V["falim"])
    p("   Pmax < 1.2·fa/γrf"); p("  (%8.2lf kPa < %8.2lf kPa)\n", V["Pmax"], 1.2 * V["falim"])
    p("\n")
    p("3、上拔倾覆计算:\n"); p("   γf*Ms < Mr"); p("    (%8.2lf kNm < %8.2lf kNm)\n", V["Ms3"], V["Mr3"]); p("\n")
    p("4、下压倾覆计算:\n"); p("   γf*Ms < Mr"); p("    (%8.2lf kNm < %8.2lf kNm)\n", V["Ms4"], V["Mr4"]); p("\n")
    # Strength: column bars.
    p("--------------------     强度计算     --------------------\n\n")
    p("1、主柱正截面承载力计算：\n")
    p({235: "   主筋种类：235", 335: "   主筋种类：335", 400: "   主筋种类：400"}.get(J["ksc"], "   主筋种类：其它"))
    p("  主筋直径: %.lf mm  箍筋直径: %.lf mm\n", J["dcol"], V["stirrup"])
    p("   保护层: %.lf mm", J["cover"])
    p("   主筋根数: %.lf   主筋间距: %.lf mm\n", 4 * (V["m_side"] - 1), V["sp_c"])
    if V["ratio_c"] >= V["rho_min"]:
        p("   配筋率: %5.4lf%% >= %4.3lf%%", V["ratio_c"], V["rho_min"])
    else:
        p("   配筋率: %5.4lf%% < %4.3lf%% 不满足", V["ratio_c"], V["rho_min"])
    p("  (其中构造配筋: %.lf)\n", V["extra_c"]) if V["extra_c"] > 0 else p("\n")
    assert V["Sx"] < V["prov_c"] and V["Sy"] < V["prov_c"]
    p("      (Asx = %.lf mm^2 < %.lfmm^2  Nx = %.lf )\n", V["Sx"], V["prov_c"], V["m_side"])
    p("      (Asy = %.lf mm^2 < %.lfmm^2  Ny = %.lf )\n", V["Sy"], V["prov_c"], V["m_side"])
    # Step compression, step shear, step tension.
    p("\n"); p("2、底板正截面承载力计算：\n")
    for k, pr, al in V["comp"]:
        p("   %.lf-%.lf P < [Po]", k, k); p("   (%7.2lf kPa < %7.2lf kPa)\n", pr, al)
    p("\n"); p("3、底板上拔剪切承载力计算:\n")
    for i, Vq, VR in V["shear"]:
        p("   %.lf-%.lf V < 0.4·bohxft", i, i); p("   (%7.2lf kPa < %7.2lf kPa)\n", Vq, VR)
    p("\n"); p("4、混凝土受拉构件正截面承载力计算：\n")
    for i, s, lim in V["tension"]:
        p("   %.lf-%.lf Te/Ah + Ms/γ1/Wo < 0.59ft", i, i); p("   (%7.2lf kPa < %7.2lf kPa)\n", s, lim)
    # Concrete and anchor bolts.
    p("\n---------------------  混凝土及地栓  ---------------------\n\n")
    p("1、混凝土等级：C%ld\n", J["grade"])
    p("   基础混凝土体积：%8.3lf x %.lf = %8.3lf m^3\n", V["Vc"], J["count"], V["Vc"] * J["count"])
    p("\n")
    p("2、地脚螺栓等级：%ld \t地脚螺栓直径：%.lf mm\n", J["bgrade"], V["bolt"][0])
    p("    （所选地栓面积＝%.lf mm^2 > 计算地栓面积＝%.lf mm^2）\n", V["bolt"][1], V["Ar"])
    p("   地脚螺栓数量：%.lf x %.lf = %.lf\n", J["bcount"], J["count"], J["bcount"] * J["count"])
    p("\n-------------------------  结束  -------------------------\n")
    return "".join(o)


def cad(J, T, V):
    o = []
    p = lambda fmt, *a: o.append(cfmt(fmt, *a))
    p("%s\n", "TYPE"); p(" %ld %ld\n", 1, J["kind"])            # job codes 1 and 10 write 1
    p("%s\n", "DESI")
    p(" %ld %ld %ld %ld\n", J["ksc"], J["kst"], J["kpl"], J["grade"])
    # No plate or step bar checks in the stepped program: the step diameter
    # is the job's, the plate diameters and all counts but the column's are 0.
    p(" %.lf %.lf %.lf %.lf\n", J["dcol"], J["dstep"], 0.0, 0.0)
    p(" %.lf %.lf %.lf %.lf\n", V["m_side"], 0.0, 0.0, 0.0)
    p(" %.lf %.lf %.lf\n", J["count"], J["cover"], 70.0)          # bottom cover 70 (stepped)
    p(" %.lf %.lf\n", elevation_scale(V["H"], J["ch"], V["B"], 1, J["kind"]),
      10 if J["cw"] * 1000 <= 700 else 15)
    p("%s\n", "SIZE")
    p(" %.lf %.lf %.lf %.lf\n", J["cw"] * 1000, J["ch"] * 1000, J["ex"] * 1000, J["n"])
    for key in ("W", "h"):
        for i in range(1, int(J["n"]) + 1):
            p(" %.lf ", J[key][i] * 1000)
        p("\n")
    p("%s\n", "BOLT")
    p(" %ld %ld\n", J["bgrade"], 1)
    p(" %.lf %.lf %.lf\n", J["bcount"], V["bolt"][0], V["bolt"][2])
    p("%s\n", "DRAW")
    p(" %.lf %.lf\n", J["dp"], J["k"])
    if int(J["k"]):
        for v in J["th"]:
            p(" %6.2lf", v)
        p("\n")
        for arr in ("oa", "ob"):
            for v in J[arr]:
                p(" %.lf", v)
            p("\n")
    p("%s\n", "END")
    return "".join(o)


def main():
    diff_dir = sys.argv[sys.argv.index("--diff") + 1] if "--diff" in sys.argv else None
    status = 0
    for job in ("step1", "step10"):
        J = read_job(os.path.join(JOBS, job + ".dat"))
        assert J["code"] in (1, 10) and J["calc"] == 1
        T, V = derive(J)
        if SHOW:
            print("==", job)
            for k, v in V.items():
                print("  %-10s %s" % (k, v))
        files = {job + ".res": report(J, T, V, "C:\\TFD\\jobs\\%s.dat" % job).encode("gbk"),
                 job + ".cad": cad(J, T, V).encode("gbk")}
        for name, data in files.items():
            if diff_dir:
                got = open(os.path.join(diff_dir, name), "rb").read()
                gl, wl = got.split(b"\n"), data.split(b"\n")
                for i in range(max(len(gl), len(wl))):
                    g = gl[i] if i < len(gl) else b"<none>"
                    w = wl[i] if i < len(wl) else b"<none>"
                    if g != w:
                        status = 1
                        print("%s:%d\n  got:  %s\n  want: %s" % (name, i + 1, g.decode("gbk"),
                                                                w.decode("gbk")))
            else:
                with open(os.path.join(HERE, name), "wb") as f:
                    f.write(data)
    return status


if __name__ == "__main__":
    sys.exit(main())
