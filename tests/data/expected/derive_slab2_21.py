#!/usr/bin/env python3
"""Worked derivation of the expected check-run outputs of the sample jobs
slab2.dat (slab foundation with a straight column, program
slab_column_design, job code 2) and slab21.dat (the same foundation sunk
into a 20 degree hillside, program slab_column_sunk_design, job code 21).

Every number is computed here from the job file, the sample design tables
in sample/c/TFD/program/ and the design formulas of the slab straight-column
programs, step by step; nothing is taken from the programs' output.  Every
line is written with its fixed line format.  The script writes slab2.res,
slab2.cad, slab21.res and slab21.cad (GBK) next to itself; the
whole-program test tests/programs/test_check_runs.cpp compares the
programs' files with them.  The test does not run this script.

    python3 tests/data/expected/derive_slab2_21.py            # write the files
    python3 tests/data/expected/derive_slab2_21.py --show     # also print values
    python3 tests/data/expected/derive_slab2_21.py --diff DIR # compare with
                                      # DIR/slab2.res ... of a program run

Numbers in the files are rounded as engineers round: half away from zero on
an exact tie (the programs' formatting helper does the same).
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
PROG = os.path.join(SRC, "sample", "c", "TFD", "program")
JOBS = os.path.join(SRC, "sample", "c", "TFD", "jobs")

PI = 3.14159265358927          # the suite's pi
EPOCH = 1700000000             # SOURCE_DATE_EPOCH of the tests (UTC)
VERSION = "V1.2.3"
SHOW = "--show" in sys.argv


# ---------------------------------------------------------------- printf ---
_conv = re.compile(r"%([-+ 0#]*)(\d*)(?:\.(\d*))?(l|h)?([dfsc%])")


def cfmt(fmt, *args):
    """printf with ties of fixed-point conversions rounded away from zero
    (Decimal of a float is exact, so ROUND_HALF_UP on it differs from
    printf only on an exact binary tie)."""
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
        n = len(s.encode("gbk"))
        if n < w:
            s = s + " " * (w - n) if "-" in flags else " " * (w - n) + s
        out.append(s)
    out.append(fmt[pos:])
    assert ai == len(args), fmt
    return "".join(out)


# ------------------------------------------------------------- the job ---
def read_job(path):
    """Job file in the slab layout, token by token; lengths mm -> m."""
    it = iter(open(path, encoding="ascii").read().split())
    w = lambda: next(it)
    f = lambda: float(next(it))
    i = lambda: int(next(it))
    J = {}
    w()                                                     # TYPE
    J["code"], J["calc"], J["kind"] = i(), i(), i()
    w()                                                     # LOAD
    J["na"], J["nx"], J["ny"] = (abs(f()) for _ in range(3))
    J["te"], J["tx"], J["ty"] = (abs(f()) for _ in range(3))
    w()                                                     # SOIL
    J["soil"], J["fix"] = i(), i()
    J["fak"], J["nl"] = f(), f()
    nl = int(J["nl"])
    J["t"] = [None] + [f() for _ in range(nl)]
    J["g"] = [None] + [f() for _ in range(nl)]
    _, J["gw"], J["weak"] = i(), i(), i()
    f(), f()
    J["gb"], J["wh"], J["wl"] = f(), f(), f()
    J["wd"], J["wfa"], J["spread"] = f(), f(), f()
    w()                                                     # MATERIAL
    J["gfcode"], J["grade"] = i(), i()
    J["ksc"], J["kst"], J["kpl"] = i(), i(), i()
    J["dcol"], J["dstep"], J["dplate"] = f(), f(), f()
    J["count"], J["cover"] = f(), f()
    J["of"], J["os"] = f() / 1000, f() / 1000
    w()                                                     # SIZE
    J["cw"], J["ch"], J["ex"], J["n"] = f() / 1000, f() / 1000, f() / 1000, f()
    n = int(J["n"])
    J["W"] = [None] + [f() / 1000 for _ in range(n)]
    J["h"] = [None] + [f() / 1000 for _ in range(n)]
    if J["code"] == 21:                                     # hillside line
        J["leg"], J["sla"], J["cdir"], J["slope"] = f(), f(), f(), f()
        J["edge"] = f() / 1000
    w()                                                     # BOLT
    J["bgrade"] = i()
    J["bcount"], J["bdia"] = f(), f()
    w()                                                     # DRAW
    J["dp"], J["k"] = f(), f()
    k = int(J["k"])
    J["th"] = [f() for _ in range(k)]
    J["oa"] = [f() for _ in range(k)]
    J["ob"] = [f() for _ in range(k)]
    assert w() == "END"
    return J


def numbers(name):
    return [float(x) for x in open(os.path.join(PROG, name), encoding="ascii").read().split()]


def keyed_rows(name, cols):
    v = numbers(name)
    k = int(v[0])
    return [v[1 + r * cols:1 + (r + 1) * cols] for r in range(k)]


def lookup(name, cols, key):
    """First row whose first column, truncated, equals the key."""
    for row in keyed_rows(name, cols):
        if int(row[0]) == key:
            return row
    raise KeyError((name, key))


def tables(J):
    T = {}
    r = lookup("T_B5017.txt", 4, J["gfcode"])
    T["gf"], T["gf_o"] = r[2], r[3]                 # not a gravity foundation
    r = lookup("T_B5019.txt", 4, J["grade"])
    T["ft"] = r[2]
    r = lookup("T_B5021.txt", 5, J["ksc"])
    T["fy_c"] = r[1]
    r = lookup("T_B5021.txt", 5, J["kpl"])
    T["fy_p"], T["xi_p"] = r[1], r[3]
    r = lookup("T_B5021.txt", 5, J["kst"])
    T["fy_s"], T["xi_s"] = r[1], r[3]
    T["ge_rows"] = keyed_rows("T_B6212.txt", 4)[:3]
    T["hc_factor"] = lookup("T_B6311.txt", 3, 4 if 5 <= J["soil"] <= 10 else J["soil"])[1]
    r = lookup("T_B6312.txt", 5, J["soil"])
    T["gs"], T["alpha"] = r[1], r[2]
    r = lookup("T_B7220.txt", 3, J["fix"])
    T["eta_b"], T["eta_d"] = r[1], r[2]
    T["gc"], T["gc_b"], T["grc"], T["grc_b"] = numbers("T_B505.txt")
    (T["min_depth"], T["col_rho"], T["plate_lambda"], T["plate_rho"],
     T["ecc"]) = numbers("T_Design.txt")
    T["bottom_cover"] = numbers("T_Bhc70.txt")[0]
    T["bolts"] = keyed_rows("T_Bolt.txt", 3)
    T["bolt_f"] = lookup("T_B5023.txt", 2, J["bgrade"])[1]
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


def bar_area(d):
    return PI * d * d / 4


def bar_count(rho, d, c, A):
    """Bars to add to c bars of diameter d for rho percent of A m^2."""
    for k in range(1, 201):
        if (c + k) * PI * d * d / 4 * 100 / (A * 1e6) >= rho:
            return k
    return 200


# ------------------------------------------------------- the calculation ---
def derive(J, sunk):
    T = tables(J)
    V = {}
    n = int(J["n"])
    W, h = J["W"], J["h"]
    cw, ch, ex = J["cw"], J["ch"], J["ex"]
    te, tx, ty = J["te"], J["tx"], J["ty"]
    na, nx, ny = J["na"], J["nx"], J["ny"]
    assert J["gw"] == 0 and J["weak"] == 0 and n == 2   # the blocks below

    # Geometry of the straight column (no slopes: top offsets and the
    # column's extra length are 0).
    B = cw + 2 * sum(W[1:n + 1])
    H = ch + sum(h[1:n + 1])
    D = H - ex
    ht = D - h[n]
    B1, H1 = cw + 2 * W[1], h[1]
    B2, H2 = B1 + 2 * W[2], h[2]
    Lcol = ch
    hc = T["hc_factor"] * B
    assert ht / B <= 4.5 and D + 0.000009 >= T["min_depth"]

    # Volumes: Vc = sum w_i^2 h_i + cw^2 ch; uplifted soil frustum (ht <= hc);
    # V0 the concrete between ground and the top of the bottom plate.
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
    assert not o < B + 0.099
    prism = D * B * B - (Vc - col_area * ex)
    V.update(B=B, H=H, D=D, ht=ht, B1=B1, hc=hc, Vc=Vc, Bp=Bp, Vt=Vt, o=o, dV=dV, V0=V0,
             prism=prism)

    # 1 Uplift on level ground (always), and on the hillside for code 21.
    x = math.sqrt(tx * tx + ty * ty) / te
    ge = gamma_e(T, x)
    Tup = T["gf"] * te
    R_level = ge * ((Vt - dV - V0) * T["gs"]) + Vc * T["grc"]
    assert R_level >= Tup
    V.update(x=x, ge=ge, Tup=Tup, R_level=R_level)
    if sunk:
        m = 0.0                                     # no lean: both slopes 0
        tb = math.tan(J["slope"] * PI / 180)
        Lsl = ht / tb - B / 2 - J["edge"] - J["cdir"] * m
        hp = max((1 / ta) / (1 / Lsl + (1 / ta) / (tb * Lsl)), 0.0)
        wn1 = B - 2 * W[n]
        Vc2 = cw * cw * Lcol + wn1 * wn1 * h[n - 1] + B * B * h[n]
        if ht > hc:
            Vs = hc * (B * B + 2 * B * hc * ta + 4 / 3 * hc * hc * ta * ta) + (hp - hc) * B * B
        else:
            Vs = hp * (B * B + 2 * B * hp * ta + 4 / 3 * hp * hp * ta * ta)
        le = ex
        R_hill = ((ht - hp) * B * B + Vs - (Vc2 - cw * cw * le - B * B * h[n])) * T["gs"] * ge \
            + T["grc"] * Vc2
        assert R_hill >= Tup
        V.update(Lsl=Lsl, hp=hp, Vc2=Vc2, Vs=Vs, R_hill=R_hill)
    V["R"] = V["R_hill"] if sunk else R_level

    # 2 Bearing capacity under compression.
    ga = J["g"][1]
    Gc = Vc * T["grc"]
    Gs = (B * B * ht - V0) * ga
    Mx, My = H * nx, H * ny
    Wb = B ** 3 / 6
    N = Gc + na + Gs
    assert Mx / N <= B / 6 and My / N <= B / 6
    N1 = 1.2 * (Gs + Gc) + na
    P = N1 / B ** 2
    Pmax = P + Mx / Wb + My / Wb
    Pmin = P - Mx / Wb - My / Wb
    if Pmin < 0:
        Pmax = 0.35 * N1 / ((B / 2 - My / N1) * (B / 2 - Mx / N1))
    gm = ga                                         # no groundwater
    bb, dd = min(max(B, 3), 6), max(D, 0.5)
    fa = J["fak"] + T["eta_b"] * ga * (bb - 3) + T["eta_d"] * gm * (dd - 0.5)
    falim = fa / 0.75
    assert P <= falim and Pmax <= 1.2 * falim
    V.update(Gc=Gc, Gs=Gs, Mx=Mx, My=My, P=P, Pmax=Pmax, Pmin=Pmin, fa=fa, falim=falim)

    # 3 Overturning under uplift, 4 under compression (a half diagonal).
    a = B * 1.414 * 0.5
    Ms3 = (math.sqrt(ty * ty + tx * tx) * (H - h[n]) + a * te) * T["gf_o"]
    Mr3 = (Vc * T["grc"] + (Vt - dV - V0) * T["gs"]) * 1.2 * a
    Ms4 = max((math.sqrt(nx * nx + ny * ny) * H - a * na) * T["gf_o"], 0.0)
    Mr4 = (Vc * T["grc"] + prism * ga) * 1.2 * a
    assert Mr3 >= Ms3 and Mr4 >= Ms4
    V.update(a=a, Ms3=Ms3, Mr3=Mr3, Ms4=Ms4, Mr4=Mr4)

    # Column main bars, straight column, diameter given.
    d, cov, fy = J["dcol"], J["cover"], T["fy_c"]
    ad = bar_area(d)
    h0 = cw - 2 * cov / 1000 - d / 1000
    exx, eyy = tx * ch / te, ty * ch / te
    kk = exx / h0 + 0.5 + eyy / h0
    Nn = 2000 * te
    As = 1.1 * Nn * kk / fy
    m0 = max(math.ceil(As / ad), 8)
    mm = math.ceil(m0 / 4 + 1)
    Sx = 1.1 * Nn * ((2 * exx / mm) / h0 + mm / (4 * (mm - 1)) + eyy / h0) / fy
    mx = mm
    while 2 * mx * ad < Sx:
        mx += 1
    Sy = 1.1 * Nn * (mm / (4 * (mm - 1)) + (2 * eyy / mx) / h0 + exx / h0) / fy
    my = mm
    while 2 * my * ad < Sy:
        my += 1
    mm = max(mx, my)
    rho_min = max(T["col_rho"], 0.45 * T["ft"] / fy * 100)
    extra_c = bar_count(rho_min, d, mm, cw * cw) if mm * ad / (cw * cw) / 1e6 * 100 < rho_min else 0
    mm += extra_c
    stirrup = 8 if (d > 22 or cw * 1000 >= 800) else 6
    sp = (cw * 1000 - 2 * cov - d) / (mm - 1)
    assert sp - d >= 50
    V.update(h0c=h0, Asc=As, m0=m0, Sx=Sx, Sy=Sy, m_side=mm, rho_min=rho_min, extra_c=extra_c,
             stirrup=stirrup, sp_c=sp, ratio_c=mm * ad / (cw * cw) / 1e6 * 100,
             prov_c=2 * mm * ad)

    # Base plate: cantilever section b' = B1, b = B2, thickness H2.
    bi, bo, hp_ = B1, B2, H2
    lam = T["plate_lambda"]
    assert lam <= 2.5
    assert math.floor(10 * (bo - bi) / 2 / hp_) / 10 <= lam
    assert math.floor(10 * (B2 - cw) / 2 / (H1 + H2)) / 10 <= lam
    ecc = max(H * nx, H * ny) / na
    assert ecc <= B / T["ecc"] and T["ecc"] >= 6

    def moment_p(outer, inner, pmax, pmin):
        return (2 * outer + inner) * ((pmax - pmin) * (outer + inner) * 0.5 / outer + pmin + pmax) \
            * 0.5 / 24 * (outer - inner) ** 2

    def layer(Mp, h0, fy, xi, d, section, width, pmax, pmin):
        ad = bar_area(d)
        As = Mp * 1000 / ((h0 - xi * h0 * 0.5) * fy)
        nA = math.ceil(As / ad)
        rho = T["plate_rho"]
        extra = bar_count(rho, d, nA, section) if nA * ad * 100 / (section * 1e6) < rho else 0
        cnt = nA + extra
        provided = cnt * ad
        ratio = cnt * ad * 100 / (section * 1e6)
        s = (width * 1000 - 2 * (d / 2 + cov)) / (cnt - 1)
        for _ in range(10):
            if s <= 200:
                break
            cnt += 1
            s = (width * 1000 - 2 * (d / 2 + cov)) / (cnt - 1)
        return dict(dia=d, count=cnt, ratio=ratio, spacing=s, extra=extra, M=Mp, As=As,
                    provided=provided, pmax=pmax, pmin=pmin)

    # Lower layer: Na over b^2 with the larger base moment.
    dp = J["dplate"]
    M_ = max(H * nx, H * ny)
    pl = (na / bo ** 2 + M_ / (bo ** 3 / 6), na / bo ** 2 - M_ / (bo ** 3 / 6))
    h0 = hp_ - (1.5 * dp + T["bottom_cover"]) / 1000
    lower = layer(moment_p(bo, bi, *pl), h0, T["fy_p"], T["xi_p"], dp, hp_ * bo, bo, *pl)

    # Upper layer: Te over b^2 less the column, I of b less the top step.
    ci = cw + 2 * W[1]
    A_ = bo * bo - cw * cw
    W_ = (bo ** 4 - ci ** 4) / 12 / (0.5 * bo)
    z = H - hp_
    M_ = max(tx * z, ty * z)
    pu = (te / A_ + M_ / W_, te / A_ - M_ / W_)
    h0 = hp_ - (1.5 * dp + cov) / 1000
    upper = layer(moment_p(bo, bi, *pu), h0, T["fy_p"], T["xi_p"], dp, hp_ * bo, bo, *pu)

    # Step layer: height hs = H1 + H2, cantilever from the column to b,
    # minimum ratio over b' x hs, spacing over B1.
    ds = J["dstep"]
    hs = H1 + H2
    W_ = (bo ** 4 - (cw * cw) ** 2) / 12 / (0.5 * bo)
    z = H - hs
    M_ = max(tx * z, ty * z)
    ps = (te / A_ + M_ / W_, te / A_ - M_ / W_)
    h0 = hs - (1.5 * ds + cov) / 1000
    step = layer(moment_p(bo, cw, *ps), h0, T["fy_s"], T["xi_s"], ds, bi * hs, B1, *ps)
    V.update(lower=lower, upper=upper, step=step)

    # Punching (clause 9.3.3) and shear (9.3.4), sections 1-1 and 2-2.
    def beta_hp(hh):
        if hh <= 0.8:
            return 1.0
        if hh >= 2.0:
            return 0.9
        return 1 - (hh - 0.8) * 0.08333333333333331
    punch, shear = [], []
    for hh, at, bb_ in ((H2, B1, B2), (H1 + H2, cw, B2)):
        h0 = hh - (1.5 * dp + cov) / 1000
        ab = at + 2 * h0
        am = (at + ab) / 2
        Rp = 0.7 * beta_hp(hh) * T["ft"] * am * h0 * 1000
        F = 0.5 * (bb_ + ab) * (0.5 * bb_ - 0.5 * at - h0) * lower["pmax"]
        assert F <= Rp
        punch.append((F, Rp))
    for hh, aa, bb_, ww, lay in ((H2, B1, B2, B2, upper), (H1 + H2, cw, B2, B1, step)):
        l_ = (bb_ - aa) / 2
        h0 = hh - (1.5 * dp + cov) / 1000
        Rs = 0.6 * ww * h0 * T["ft"] * 1000
        Vs_ = 0.25 * (lay["pmax"] + lay["pmin"] + (aa + bb_) * (lay["pmax"] - lay["pmin"])
                      / (2 * bb_)) * (aa + bb_) * l_
        assert Vs_ <= Rs
        shear.append((Vs_, Rs))
    V.update(punch=punch, shear=shear)

    # Step tension of plain concrete (clause 9.2.1), 22 kN/m^3.
    N0 = te - 22 * cw * cw * ch
    Hh = tx + ty
    ws = [0.0] + widths[1:]
    hv = [0.0] + [h[i] for i in range(1, n + 1)]
    lim = 0.59 * T["ft"] * 1000
    tension = []
    for i in range(1, n + 1):
        Ni = N0 - 22 * ws[i - 1] ** 2 * hv[i - 1]
        hh = min(max(ws[i] * 1000, 400), 1600)
        g1 = (0.7 + 120 / hh) * 1.55
        sig = Ni / ws[i] ** 2 + (hv[i - 1] + ch) * Hh / (g1 * ws[i] ** 3 / 6)
        assert sig <= lim
        tension.append((sig, lim))
    V.update(tension=tension)

    # Anchor bolts: the given diameter's row of T_Bolt.txt against
    # Ar = Te / (f k).
    Ar = te * 1000 / (T["bolt_f"] * J["bcount"])
    row = next(r for r in T["bolts"] if r[0] == J["bdia"])
    assert row[1] >= Ar
    V.update(Ar=Ar, bolt_area=row[1], bolt_spacing=row[2])
    return T, V


# ------------------------------------------------------------ the files ---
def report(J, T, V, sunk, job_name):
    o = []
    p = lambda fmt, *a: o.append(cfmt(fmt, *a))
    if sunk:
        p("\n               板式直柱基础（下沉）设计计算书\n")
    else:
        p("\n                   板式直柱基础设计计算书\n")
    p("    **************************************************\n")
    p("数据文件：%s\n", job_name)
    p("日期时间：%s", time.strftime("%Y-%m-%d  %H:%M", time.gmtime(EPOCH)))
    p("\t\t版本：%s", VERSION)
    p("\n")
    p({1: "\n             －－－－－（拉基础）－－－－－\n",
       2: "\n             －－－－－（压基础）－－－－－\n"}.get(J["kind"], ""))
    p("\n--------------------     原始数据     --------------------\n\n")
    p("1、基础作用力:\n")
    p("   Na = %8.2lf kN", J["na"]); p("   Nx = %7.2lf kN", J["nx"]); p("   Ny = %7.2lf kN\n", J["ny"])
    p("   Te = %8.2lf kN", J["te"]); p("   Tx = %7.2lf kN", J["tx"]); p("   Ty = %7.2lf kN\n", J["ty"])
    p("\n"); p("2、地质参数:\n")
    p("   土的类别：%.ld", J["soil"]); p("（计算重度：%.lf kN/m^3", T["gs"])
    p("  计算上拔角：%.lf°）\n", T["alpha"])
    p("   承载力修正系数：%ld", J["fix"]); p("（宽度修正：%4.2lf", T["eta_b"])
    p(" 深度修正：%4.2lf ）\n", T["eta_d"])
    p("   地基基本承载力: %.lf kPa\n", J["fak"])
    p("   土层数量：%.lf", J["nl"])
    for i in range(1, int(J["nl"]) + 1):
        p(" （土层厚度：%5.2lf m", J["t"][i]); p("  土壤重度：%5.2lf kN/m^3）\n", J["g"][i])
    if sunk:
        p("   下沉斜坡基础参数：\n")
        # The leg letter A to D of positions 1 to 4 only on slopes steeper
        # than 5 degrees; the label stands in every case.
        p("     基础塔腿位置：")
        if J["slope"] > 5 and J["leg"] in (1, 2, 3, 4):
            p("%c", "ABCD"[int(J["leg"]) - 1])
        p("    %s\n", {0: "山坡方向与线路方向夹角为: 0 度",
                       90: "山坡方向与线路方向夹角为: 90 度"}[int(J["sla"])])
        p("     主柱倾角方向："); p("  %s\n", {0: "直柱式基础", -1: "斜柱倾斜方向与山坡反向",
                                     1: "斜柱倾斜方向与山坡同向"}[int(J["cdir"])])
        p("     基础所在山坡的计算倾角：%3.1lf°", J["slope"])
        p("  边缘保证距离：%.lf mm\n", J["edge"] * 1000)
    p("\n"); p("3、地下水及软弱下卧层:\n"); p("   无地下水;\n"); p("   无软弱下卧层;\n")
    p("\n"); p("4、其它:\n")
    p("   计算类型: 优化计算" if J["calc"] == 0 else "   计算类型: 校验计算")
    p("   钢筋混凝土重度：%5.1lf kN/m^3\n", T["grc"])
    p("   基础附加分项系数：%ld", J["gfcode"]); p("（γf = %4.1lf）\n", T["gf"])
    # Sizes.
    p("\n"); p("\n--------------------     基础尺寸     --------------------\n\n")
    p("   基础埋深: %6.lf mm", V["D"] * 1000); p("       底板宽度: %6.lf mm\n", V["B"] * 1000)
    p("   主柱宽度: %6.lf mm", J["cw"] * 1000); p("       主柱高度: %6.lf mm\n", J["ch"] * 1000)
    p("   露    头: %6.lf mm", J["ex"] * 1000); p("       台 阶 数: %6.lf\n", J["n"])
    for i in range(1, int(J["n"]) + 1):
        p("   台阶[%d]宽: %5.lf mm", i, J["W"][i] * 1000)
        p("       台阶[%d]高: %5.lf mm\n", i, J["h"][i] * 1000)
    p("   正面根开: %6.lf mm", J["of"] * 1000); p("       侧面根开: %6.lf mm\n", J["os"] * 1000)
    # Stability: for code 21 only the hillside check prints the uplift block.
    p("\n--------------------     稳定计算     --------------------\n\n")
    p("1、上拔稳定计算："); p("  (水平荷载影响系数γe：%6.4lf)\n", V["ge"])
    if sunk:
        p("     (上拔台体高 = %6.2lf m", V["hp"]); p("   立方土体高 = %6.2lf m)\n", V["ht"] - V["hp"])
    p("     γf·Te < [T]"); p("    (%10.2lf kN < %10.2lf kN)\n", V["Tup"], V["R"])
    p("\n"); p("2、地基承载力计算:\n")
    p("   Pmin > 0      "); p("       (%8.2lf kPa > 0)\n", V["Pmin"])
    p("   P    < fa/γrf"); p("       (%8.2lf kPa < %8.2lf kPa)\n", V["P"], V["falim"])
    p("   Pmax < 1.2·fa/γrf"); p("  (%8.2lf kPa < %8.2lf kPa)\n", V["Pmax"], 1.2 * V["falim"])
    p("\n")
    p("3、上拔倾覆计算:\n"); p("   γf*Ms < Mr"); p("    (%8.2lf kNm < %8.2lf kNm)\n", V["Ms3"], V["Mr3"])
    p("\n")
    p("4、下压倾覆计算:\n"); p("   γf*Ms < Mr"); p("    (%8.2lf kNm < %8.2lf kNm)\n", V["Ms4"], V["Mr4"])
    p("\n")
    # Strength.
    p("--------------------     强度计算     --------------------\n\n")
    p("1、主柱正截面承载力计算：\n")
    p({235: "   主筋种类：235", 335: "   主筋种类：335", 400: "   主筋种类：400"}
      .get(J["ksc"], "   主筋种类：其它"))
    p("  主筋直径: %.lf mm  箍筋直径: %.lf mm\n", J["dcol"], V["stirrup"])
    p("   保护层: %.lf mm", J["cover"])
    p("   主筋根数: %.lf   主筋间距: %.lf mm\n", 4 * (V["m_side"] - 1), V["sp_c"])
    assert V["ratio_c"] >= V["rho_min"]
    p("   配筋率: %5.4lf%% >= %4.3lf%%", V["ratio_c"], V["rho_min"])
    p("  (其中构造配筋: %.lf)\n", V["extra_c"]) if V["extra_c"] > 0 else p("\n")
    assert V["Sx"] < V["prov_c"] and V["Sy"] < V["prov_c"]
    p("      (Asx = %.lf mm^2 < %.lfmm^2  Nx = %.lf )\n", V["Sx"], V["prov_c"], V["m_side"])
    p("      (Asy = %.lf mm^2 < %.lfmm^2  Ny = %.lf )\n", V["Sy"], V["prov_c"], V["m_side"])

    def tail(L):
        p(" (其中构造配筋: %.lf)\n", L["extra"]) if L["extra"] > 0 else p("\n")
        assert L["ratio"] > T["plate_rho"]
        p("      配筋率: %5.4lf%% > %4.3lf%%\t 钢筋间距: %.lf mm\n", L["ratio"], T["plate_rho"],
          L["spacing"])
        p("      (Pmax = %.2lf kPa \t  Pmin = %.2lf kPa)\n", L["pmax"], L["pmin"])
        p("      (M = %.2lf kNm \t  As = %.lf mm^2 < %.lf mm^2)\n", L["M"], L["As"], L["provided"])
    kind = lambda k, pre: {235: pre + "235", 335: pre + "335", 400: pre + "400"}.get(k, pre + "其它")
    L = V["lower"]
    p("\n"); p("2、柔性基础底板抗弯强度计算:\n"); p(kind(J["kpl"], "   底板主筋种类："))
    p("   保护层：%.lf mm", J["cover"])
    if T["bottom_cover"] > 45:
        p("   底板下层保护层：%.lf mm", T["bottom_cover"])
    p("\n"); p("   底板下层配筋直径: %.lf mm  根数: %.lf", L["dia"], L["count"]); tail(L)
    L = V["upper"]
    p("\n"); p("   底板上层配筋直径: %.lf mm  根数: %.lf", L["dia"], L["count"]); tail(L)
    L = V["step"]
    p("\n"); p(kind(J["kst"], "   台阶主筋种类：")); p("\n")
    p("   台阶上层配筋直径: %.lf mm  根数: %.lf", L["dia"], L["count"]); tail(L)
    p("\n"); p("3、底板冲切计算:\n")
    for k, (F, R) in enumerate(V["punch"], 1):
        p("     %d-%d F%d < 0.7BFtAmHo  (%.2lf kN < %.2f kN)\n", k, k, k, F, R)
    p("\n"); p("4、底板抗剪计算:\n")
    for k, (S, R) in enumerate(V["shear"], 1):
        p("     %d-%d V%d < 0.6BoHoFt  (%.2lf kN < %.2f kN)\n", k, k, k, S, R)
    p("\n"); p("5、混凝土受拉构件正截面承载力计算：\n")
    for i, (s, lim) in enumerate(V["tension"], 1):
        p("     %.lf-%.lf Te/Ah+Ms/γ1/Wo < 0.59ft", i, i)
        p("     (%7.2lf kPa < %7.2lf kPa)\n", s, lim)
    # Concrete and anchor bolts (diameter given in the job).
    p("\n---------------------  混凝土及地栓  ---------------------\n\n")
    p("1、混凝土等级：C%ld\n", J["grade"])
    p("   基础混凝土体积：%8.3lf x %.lf = %8.3lf m^3\n", V["Vc"], J["count"], V["Vc"] * J["count"])
    p("\n")
    p("2、地脚螺栓等级：%ld \t输入地栓直径：%.lf mm\n", J["bgrade"], J["bdia"])
    p("    （输入地栓面积＝%.lf mm^2 > 计算地栓面积＝%.lf mm^2）\n", V["bolt_area"], V["Ar"])
    p("   地脚螺栓数量：%.lf x %.lf = %.lf\n", J["bcount"], J["count"], J["bcount"] * J["count"])
    p("\n-------------------------  结束  -------------------------\n")
    return "".join(o)


def cad(J, T, V):
    o = []
    p = lambda fmt, *a: o.append(cfmt(fmt, *a))
    p("%s\n", "TYPE"); p(" %ld %ld\n", 2, J["kind"])        # job codes 2 and 21 write 2
    p("%s\n", "DESI")
    p(" %ld %ld %ld %ld\n", J["ksc"], J["kst"], J["kpl"], J["grade"])
    p(" %.lf %.lf %.lf %.lf\n", J["dcol"], V["step"]["dia"], V["upper"]["dia"], V["lower"]["dia"])
    p(" %.lf %.lf %.lf %.lf\n", V["m_side"], V["step"]["count"], V["upper"]["count"],
      V["lower"]["count"])
    p(" %.lf %.lf %.lf\n", J["count"], J["cover"], T["bottom_cover"])
    p(" %.lf %.lf\n", elevation_scale(V["H"], J["ch"], V["B"], 2, J["kind"]),
      10 if J["cw"] * 1000 <= 700 else 15)
    p("%s\n", "SIZE")
    p(" %.lf %.lf %.lf %.lf\n", J["cw"] * 1000, J["ch"] * 1000, J["ex"] * 1000, J["n"])
    for key in ("W", "h"):
        for i in range(1, int(J["n"]) + 1):
            p(" %.lf ", J[key][i] * 1000)
        p("\n")
    p("%s\n", "BOLT")
    p(" %ld %ld\n", J["bgrade"], 1)
    p(" %.lf %.lf %.lf\n", J["bcount"], J["bdia"], V["bolt_spacing"])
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
    bad = 0
    for job, sunk in (("slab2", False), ("slab21", True)):
        J = read_job(os.path.join(JOBS, job + ".dat"))
        assert J["code"] == (21 if sunk else 2) and J["calc"] == 1
        T, V = derive(J, sunk)
        if SHOW:
            print("==", job)
            for k, v in V.items():
                print("  %-10s %s" % (k, v))
        files = {job + ".res": report(J, T, V, sunk, "C:\\TFD\\jobs\\%s.dat" % job).encode("gbk"),
                 job + ".cad": cad(J, T, V).encode("gbk")}
        for name, data in files.items():
            if diff_dir is None:
                with open(os.path.join(HERE, name), "wb") as f:
                    f.write(data)
                continue
            got = open(os.path.join(diff_dir, name), "rb").read().decode("gbk").split("\n")
            want = data.decode("gbk").split("\n")
            for i in range(max(len(got), len(want))):
                g = got[i] if i < len(got) else "<none>"
                w = want[i] if i < len(want) else "<none>"
                if g != w:
                    bad += 1
                    print("%s:%d\n  program: %s\n  derived: %s" % (name, i + 1, g, w))
    if diff_dir is not None:
        print("differences:", bad)


if __name__ == "__main__":
    main()
