#!/usr/bin/env python3
"""Worked derivation of the expected check-run outputs of the sample jobs
slab3.dat (slab inclined column, program slab_inclined_design) and
slab31.dat (the same foundation sunk on a hillside, program
slab_inclined_sunk_design).

Every number is computed here from the job file, the sample design tables
in sample/c/TFD/program/ and the design formulas, step by step, and every
line is written with its fixed line format.  The script writes
slab3.res, slab3.cad, slab31.res and slab31.cad (GBK) next to itself; the
whole-program test tests/programs/test_check_runs.cpp compares the
programs' output with those files.  The test does not run this script.

    python3 tests/data/expected/derive_slab3_31.py          # write the files
    python3 tests/data/expected/derive_slab3_31.py --show   # also print values

Numbers in the files are rounded as engineers round: half away from zero on
an exact tie (the programs' formatting helper does the same).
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
            if prec is not None and int(prec or 0) == 0 and iv == 0:
                s = ""
            else:
                s = str(iv)
        elif conv == "c":
            s = v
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
    """Job file in the slab layout, token by token (lengths mm -> m)."""
    tok = open(path, encoding="ascii").read().split()
    it = iter(tok)
    w = lambda: next(it)
    f = lambda: float(next(it))
    i = lambda: int(next(it))
    J = {}
    w()
    J["code"], J["calc"], J["kind"] = i(), i(), i()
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
    if J["code"] == 31:
        J["leg"], J["sla"], J["cdir"], J["slope"] = f(), f(), f(), f()
        J["edge"] = f() / 1000
    w()
    J["agrade"], J["mgrade"] = i(), i()
    f()
    J["mdia"] = f()
    J["b"], J["t_a"], J["gauge"], J["A"] = f(), f(), f(), f()
    J["ldia"], J["lper"], J["lrows"], J["ext"] = f(), f(), f(), f()
    J["fs"], J["ss"] = f(), f()
    sh, x1, x2, y1, y2 = f(), f(), f(), f(), f()
    if J["fs"] < 0.001 or J["ss"] < 0.001:
        J["fs"], J["ss"] = (x1 - x2) * 0.5 / sh, (y1 - y2) * 0.5 / sh
    J["extra"] = [f(), f(), f()]
    w()
    J["dp"], J["k"] = f(), f()
    k = int(J["k"])
    J["th"] = [f() for _ in range(k)]
    J["oa"] = [f() for _ in range(k)]
    J["ob"] = [f() for _ in range(k)]
    assert w() == "END"
    return J


def keyed(name, cols):
    """Keyed table: count, then rows; returns {key: row} (first row wins)."""
    v = open(os.path.join(PROG, name), encoding="ascii").read().split()
    k = int(float(v[0]))
    rows = {}
    for r in range(k):
        row = [float(x) for x in v[1 + r * cols:1 + (r + 1) * cols]]
        rows.setdefault(int(row[0]), row)
    return rows


def plain(name):
    return [float(x) for x in open(os.path.join(PROG, name), encoding="ascii").read().split()]


def tables(J, gravity=False):
    T = {}
    r = keyed("T_B5017.txt", 4)[J["gfcode"]]
    T["gf"] = r[1] if gravity else r[2]
    T["gf_o"] = r[3]
    r = keyed("T_B5019.txt", 4)[J["grade"]]
    T["fc"], T["ft"], T["Ec"] = r[1], r[2], r[3]
    steel = keyed("T_B5021.txt", 5)
    T["fy_c"], T["xi_c"] = steel[J["ksc"]][1], steel[J["ksc"]][3]
    T["fy_p"], T["xi_p"] = steel[J["kpl"]][1], steel[J["kpl"]][3]
    T["fy_s"], T["xi_s"] = steel[J["kst"]][1], steel[J["kst"]][3]
    key = 4 if 5 <= J["soil"] <= 10 else J["soil"]
    T["hc_factor"] = keyed("T_B6311.txt", 3)[key][1]
    r = keyed("T_B6312.txt", 5)[J["soil"]]
    T["gs"], T["alpha"] = r[1], (0.0 if gravity else r[2])
    r = keyed("T_B7220.txt", 3)[J["fix"]]
    T["eta_b"], T["eta_d"] = r[1], r[2]
    u = plain("T_B505.txt")
    T["gc"], T["gc_b"], T["grc"], T["grc_b"] = u
    d = plain("T_Design.txt")
    T["min_depth"], T["col_rho"], T["plate_lambda"], T["plate_rho"], T["ecc"] = d
    T["bottom_cover"] = plain("T_Bhc70.txt")[0]
    r = keyed("T_xcJG.txt", 3)[J["agrade"]]
    T["sig_a"], T["tau_a"] = r[1], r[2]
    r = keyed("T_xcMS.txt", 3)[J["mgrade"]]
    T["anchor_f"] = r[2]
    return T


def keyed_rows(name, cols):
    v = open(os.path.join(PROG, name), encoding="ascii").read().split()
    k = int(float(v[0]))
    return [tuple(float(x) for x in v[1 + r * cols:1 + (r + 1) * cols]) for r in range(k)]


def gamma_e(T, x):
    (a1, b1, c1, d1), (a2, b2, c2, d2), (a3, b3, c3, d3) = keyed_rows("T_B6212.txt", 4)[:3]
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
    for k in range(1, 201):
        if (c + k) * PI * d * d / 4 * 100 / (A * 1e6) >= rho:
            return k
    return 200


# ------------------------------------------------------- the calculation ---
def derive(J, sunk):
    T = tables(J)
    V = {}      # every value printed, by name
    fs, ss = J["fs"], J["ss"]
    n = int(J["n"])
    W, h = J["W"], J["h"]
    cw, ch, ex = J["cw"], J["ch"], J["ex"]

    # Loads in the column axes: the vertical is turned onto the column axis
    # n = (sx fs, sy ss, 1) / sqrt(1 + fs^2 + ss^2) by the shortest rotation.
    def rotate(sx, sy, v, x, y):
        r = math.sqrt(1 + fs * fs + ss * ss)
        nx, ny, nz = sx * fs / r, sy * ss / r, 1 / r
        xr = (1 - nx * nx / (1 + nz)) * x - nx * ny / (1 + nz) * y + nx * v
        yr = -nx * ny / (1 + nz) * x + (1 - ny * ny / (1 + nz)) * y + ny * v
        vr = -nx * x - ny * y + nz * v
        assert abs(math.sqrt(x * x + y * y + v * v) - math.sqrt(xr * xr + yr * yr + vr * vr)) <= 1e-10
        return vr, xr, yr
    q = [rotate(+1, +1, -J["na"], J["nx"], J["ny"]), (0.0, 0.0, 0.0), (0.0, 0.0, 0.0),
         rotate(-1, -1, J["te"], J["tx"], J["ty"])]
    axial = [-J["na"], q[1][0], q[2][0], q[3][0]]
    qc = min(range(4), key=lambda i: (axial[i], i))
    qu = max(range(4), key=lambda i: (axial[i], -i))
    na_t, nx_t, ny_t = (abs(c) for c in q[qc])
    te_t, tx_t, ty_t = (abs(c) for c in q[qu])
    V.update(na_t=na_t, nx_t=nx_t, ny_t=ny_t, te_t=te_t, tx_t=tx_t, ty_t=ty_t, qc=qc, qu=qu)

    # Geometry: B = cw + 2 sum W_i, H = ch + sum h_i, D = H - exposure,
    # ht = D - h_n, hc = factor B.
    B = cw + 2 * sum(W[1:n + 1])
    H = ch + sum(h[1:n + 1])
    D = H - ex
    ht = D - h[n]
    B1, H1 = cw + 2 * W[1], h[1]
    B2, H2 = (B1 + 2 * W[2], h[2]) if n >= 2 else (0.0, 0.0)
    L = ch * math.sqrt(1 + fs * fs + ss * ss)
    off_f, off_s = fs * H, ss * H
    hc = T["hc_factor"] * B
    assert ht / B <= 4.5 and D + 0.000009 >= T["min_depth"]
    V.update(B=B, H=H, D=D, ht=ht, B1=B1, B2=B2, L=L, hc=hc)

    # Volumes (no groundwater: every part above water).
    col_area = cw * cw * math.sqrt(1 + fs * fs) * math.sqrt(1 + ss * ss)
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
    o = min(J["of"] + 2 * fs * H, J["os"] + 2 * ss * H)
    dV = (Bp - o) ** 2 * (2 * Bp + o) / (24 * ta) if Bp > o else 0.0
    V0 = Vc - col_area * ex - h[n] * B * B
    assert not o < B + 0.099          # no clash with the neighbour
    prism = D * B * B - (Vc - col_area * ex)
    V.update(col_area=col_area, Vc=Vc, Vt=Vt, Bp=Bp, o=o, dV=dV, V0=V0, prism=prism)
    assert J["gw"] == 0 and J["weak"] == 0

    # 1 Uplift.  x from the horizontal components relative to the lean.
    x = math.sqrt((J["tx"] - fs * J["te"]) ** 2 + (J["ty"] - ss * J["te"]) ** 2) / J["te"]
    ge = gamma_e(T, x)
    Tup = T["gf"] * J["te"]
    if not sunk:
        R = ge * ((Vt - dV - V0) * T["gs"]) + Vc * T["grc"]
    else:
        # Hillside: lean offset m over ht (slope across the line: side slope),
        # distance L to the slope, frustum height h' cut by the slope surface.
        m = ht * ss if J["sla"] == 0 else (ht * fs if J["sla"] == 90 else 0.0)
        tb = math.tan(J["slope"] * PI / 180)
        Lsl = ht / tb - B / 2 - J["edge"] - J["cdir"] * m
        hp = (1 / ta) / (1 / Lsl + (1 / ta) / (tb * Lsl))
        hp = max(hp, 0.0)
        w = B - 2 * W[n]
        Vc2 = cw * cw * L + w * w * h[n - 1] + B * B * h[n]
        if ht > hc:
            Vs = hc * (B * B + 2 * B * hc * ta + 4 / 3 * hc * hc * ta * ta) + (hp - hc) * B * B
        else:
            Vs = hp * (B * B + 2 * B * hp * ta + 4 / 3 * hp * hp * ta * ta)
        le = math.sqrt(ex ** 2 + (fs * ex) ** 2 + (ss * ex) ** 2)
        R = ((ht - hp) * B * B + Vs - (Vc2 - cw * cw * le - B * B * h[n])) * T["gs"] * ge \
            + T["grc"] * Vc2
        V.update(m=m, Lsl=Lsl, hp=hp, Vc2=Vc2, Vs=Vs, le=le)
    assert R >= Tup
    V.update(x=x, ge=ge, Tup=Tup, R=R)

    # 2 Bearing: weights, moments about the base centre, edge pressures.
    ga = J["g"][1]
    Gc = Vc * T["grc"]
    Gs = (B * B * ht - V0) * ga
    # The lean of the vertical load works against the horizontal force; the
    # moment left may turn either way and presses on the edge it turns to,
    # so its magnitude is used (here My = 3.6 x 78.6 - 0.36 x 820.5 < 0).
    Mx = abs(H * J["nx"] - off_f * J["na"])
    My = abs(H * J["ny"] - off_s * J["na"])
    Wb = B ** 3 / 6
    N = Gc + J["na"] + Gs
    assert Mx / N <= B / 6 and My / N <= B / 6
    N1 = 1.2 * (Gs + Gc) + J["na"]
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
    V.update(Gc=Gc, Gs=Gs, Mx=Mx, My=My, P=P, Pmax=Pmax, Pmin=Pmin, fa=fa, falim=falim)

    # 3 Overturning under uplift, 4 under compression.
    a = B * 1.414 * 0.5
    e = math.sqrt(off_s ** 2 + off_f ** 2)
    Ms3 = (math.sqrt(J["ty"] ** 2 + J["tx"] ** 2) * (H - h[n]) + (a - e) * J["te"]) * T["gf_o"]
    Mr3 = (Vc * T["grc"] + (Vt - dV - V0) * T["gs"]) * 1.2 * a
    Ms4 = max((math.sqrt(J["nx"] ** 2 + J["ny"] ** 2) * H - a * J["na"]) * T["gf_o"], 0.0)
    Mr4 = (Vc * T["grc"] + prism * ga) * 1.2 * a
    assert Mr3 >= Ms3 and Mr4 >= Ms4
    V.update(a=a, e=e, Ms3=Ms3, Mr3=Mr3, Ms4=Ms4, Mr4=Mr4)

    # Column main bars (diameter given), in the column axes.
    d = J["dcol"]
    cov = J["cover"]
    fy = T["fy_c"]
    ad = bar_area(d)
    h0 = cw - 2 * cov / 1000 - d / 1000
    exx = J["tx"] * ch / J["te"]
    eyy = J["ty"] * ch / J["te"]
    Mxc, Myc, Mxt, Myt = nx_t * L, ny_t * L, tx_t * L, ty_t * L
    As1 = 1.1 * (2000 * (Mxc / h0 + Myc / h0)) / fy
    As2 = 1.1 * 2000 * (Myt / h0 + Mxt / h0) / fy
    As = max(As1, As2)
    m0 = max(math.ceil(As / ad), 8)
    mm = math.ceil(m0 / 4 + 1)
    Sx = max(1.1 * 2000 * (Myt / h0 + (2 * Mxt / mm) / h0) / fy,
             1.1 * 2000 * (Myc / h0 + (2 * Mxc / mm) / h0) / fy)
    mx = mm
    while 2 * mx * ad < Sx:
        mx += 1
    Sy = max(1.1 * 2000 * ((2 * Myt / mx) / h0 + Mxt / h0) / fy,
             1.1 * 2000 * (Mxc / h0 + (2 * Myc / mx) / h0) / fy)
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
    ratio_c = mm * ad / (cw * cw) / 1e6 * 100
    prov = 2 * mm * ad
    V.update(h0c=h0, As1=As1, As2=As2, Asc=As, m_side=mm, Sx=Sx, Sy=Sy, rho_min=rho_min,
             extra_c=extra_c, stirrup=stirrup, sp_c=sp, ratio_c=ratio_c, prov_c=prov)

    # Plate section (two steps): b' = B1, b = B2, hp = H2.
    bi, bo, hp_ = (B1, B2, H2) if n > 1 else (cw, B1, H1)
    lam = T["plate_lambda"]
    r1 = math.floor(10 * (bo - bi) / 2 / hp_) / 10
    assert lam <= 2.5 and r1 <= lam
    if n > 1:
        r2 = math.floor(10 * (B2 - cw) / 2 / (H1 + H2)) / 10
        assert r2 <= lam
    ecc = max(abs(H * J["nx"] - off_f * J["na"]), abs(H * J["ny"] - off_s * J["na"])) / J["na"]
    assert ecc <= B / T["ecc"] and T["ecc"] >= 6

    def moment_p(outer, inner, pmax, pmin):
        return (2 * outer + inner) * ((pmax - pmin) * (outer + inner) * 0.5 / outer + pmin + pmax) \
            * 0.5 / 24 * (outer - inner) ** 2

    def layer(Mp, h0, fy, xi, d, section, width):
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
                    provided=provided)

    # Lower layer: compression Na with the moments of the lean, over b^2.
    dp = J["dplate"]
    A_ = bo * bo
    W_ = bo ** 3 / 6
    Mlx = H * J["nx"] - fs * J["na"] * H
    Mly = H * J["ny"] - ss * J["na"] * H
    M_ = max(abs(Mlx), abs(Mly))
    pl_max, pl_min = J["na"] / A_ + M_ / W_, J["na"] / A_ - M_ / W_
    h0 = hp_ - (1.5 * dp + T["bottom_cover"]) / 1000
    lower = layer(moment_p(bo, bi, pl_max, pl_min), h0, T["fy_p"], T["xi_p"], dp, hp_ * bo, bo)
    lower.update(pmax=pl_max, pmin=pl_min)

    # Upper layer: uplift Te on the plate less the column's inclined section.
    cf = cw / math.cos(math.atan(fs))
    cs = cw / math.cos(math.atan(ss))
    ci = cw + (2 * W[1] if n > 1 else 0.0)
    A_ = bo * bo - cf * cs
    I_ = (bo ** 4 - ci ** 4) / 12
    W_ = I_ / (0.5 * bo)
    z = H - hp_
    M_ = max(abs(J["tx"] * z - J["te"] * fs * z), abs(J["ty"] * z - J["te"] * ss * z))
    pu_max, pu_min = J["te"] / A_ + M_ / W_, J["te"] / A_ - M_ / W_
    h0 = hp_ - (1.5 * dp + cov) / 1000
    upper = layer(moment_p(bo, bi, pu_max, pu_min), h0, T["fy_p"], T["xi_p"], dp, hp_ * bo, bo)
    upper.update(pmax=pu_max, pmin=pu_min)

    # Step layer: uplift over the steps (height hs = H1 + H2), cantilever
    # from the column's inclined section to b.
    ds = J["dstep"]
    hs = H1 + H2
    A_ = bo * bo - cf * cs
    I_ = (bo ** 4 - (cf * cs) ** 2) / 12
    W_ = I_ / (0.5 * bo)
    z = H - hs
    M_ = max(abs(J["tx"] * z - J["te"] * fs * z), abs(J["ty"] * z - J["te"] * ss * z))
    ps_max, ps_min = J["te"] / A_ + M_ / W_, J["te"] / A_ - M_ / W_
    h0 = hs - (1.5 * ds + cov) / 1000
    step = layer(moment_p(bo, cf, ps_max, ps_min), h0, T["fy_s"], T["xi_s"], ds, bi * hs, B1)
    step.update(pmax=ps_max, pmin=ps_min)
    V.update(cf=cf, ci=ci, lower=lower, upper=upper, step=step)

    # Punching (clause 9.3.3) and shear (9.3.4) of sections 1-1 and 2-2.
    def beta_hp(hh):
        if hh <= 0.8:
            return 1.0
        if hh >= 2.0:
            return 0.9
        return 1 - (hh - 0.8) * 0.08333333333333331
    punch, shear = [], []
    secs = [1, 2] if n > 1 else [1]
    for k in secs:
        if n == 1:
            hh, at, bb_ = H1, cw, B1
        elif k == 1:
            hh, at, bb_ = H2, B1, B2
        else:
            hh, at, bb_ = H1 + H2, cw, B2
        h0 = hh - (1.5 * dp + cov) / 1000
        ab = at + 2 * h0
        am = (at + ab) / 2
        Rp = 0.7 * beta_hp(hh) * T["ft"] * am * h0 * 1000
        F = 0.5 * (bb_ + ab) * (0.5 * bb_ - 0.5 * at - h0) * lower["pmax"]
        assert F <= Rp
        punch.append((F, Rp))
    for k in secs:
        if n == 1:
            hh, aa, bb_, ww = H1, cw, B1, B1
        elif k == 1:
            hh, aa, bb_, ww = H2, B1, B2, B2
        else:
            hh, aa, bb_, ww = H1 + H2, cw, B2, B1
        l_ = (bb_ - aa) / 2
        lay = upper if k == 1 else step
        h0 = hh - (1.5 * dp + cov) / 1000
        Rs = 0.6 * ww * h0 * T["ft"] * 1000
        Vs_ = 0.25 * (lay["pmax"] + lay["pmin"] + (aa + bb_) * (lay["pmax"] - lay["pmin"]) / (2 * bb_)) \
            * (aa + bb_) * l_
        assert Vs_ <= Rs
        shear.append((Vs_, Rs))
    V.update(punch=punch, shear=shear)

    # Step tension of plain concrete (clause 9.2.1), 22 kN/m^3.
    N0 = J["te"] - 22 * cw * cw * ch
    Hh = J["tx"] + J["ty"]
    ws = [0.0] + [widths[i] for i in range(1, n + 1)]
    hs_ = [0.0] + [h[i] for i in range(1, n + 1)]
    tension = []
    lim = 0.59 * T["ft"] * 1000
    for i in range(1, n + 1):
        Ni = N0 - 22 * ws[i - 1] ** 2 * hs_[i - 1]
        Ai = ws[i] ** 2
        Wi = ws[i] ** 3 / 6
        hh = min(max(ws[i] * 1000, 400), 1600)
        g1 = (0.7 + 120 / hh) * 1.55
        Mi = (hs_[i - 1] + ch) * Hh
        sig = Ni / Ai + Mi / (g1 * Wi)
        assert sig <= lim
        tension.append((sig, lim))
    V.update(tension=tension)

    # Inserted angle: stresses and anchors through it.
    b, t, A = J["b"], J["t_a"], J["A"]
    rows = int(J["lrows"])
    mf = {1: 1, 10: 1, 2: 2, 20: 2}[rows]
    s1 = na_t * 1000 / A
    s2 = te_t * 1000 / (A - (J["ldia"] + 1.5) * mf * t)
    sig = max(s1, s2)
    Vmax = max(ny_t, nx_t, tx_t, ty_t)
    tau = Vmax * 1000 * (b * b * t / 8) / (t * b ** 3 / 12) / t
    F = max(na_t, te_t)
    sp_ = math.sqrt((F * 1000 / A) ** 2 + 3 * tau * tau)
    assert sig <= T["sig_a"] and tau <= T["tau_a"] and sp_ <= T["sig_a"]
    md = J["mdia"]
    Asb = PI * md * md / 4
    na_ = math.ceil(F * 1000 / (0.43 * Asb * math.sqrt(T["Ec"] * T["fc"])))
    Nc = T["anchor_f"] * PI * md * md / 4 / 1000
    Nb = F / na_
    for _ in range(19):
        if not Nb >= Nc:
            break
        na_ += 1
        Nb = F / na_
    assert not Nb > Nc
    V.update(sig=sig, tau=tau, sig_p=sp_, anchors=na_, anchor_rows=2 if b >= 180 else 1,
             Nc=Nc, Nb=Nb)
    return T, V


# ------------------------------------------------------------ the files ---
def report(J, T, V, sunk, job_name):
    o = []
    p = lambda fmt, *a: o.append(cfmt(fmt, *a))
    # Header.
    if sunk:
        p("\n               板式斜柱基础（下沉）设计计算书\n")
    else:
        p("\n                   板式斜柱基础设计计算书\n")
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
    p("   斜插基础作用力坐标变换值:\n")
    p("   Na'= %8.2lf kN", V["na_t"]); p("   Nx'= %7.2lf kN", V["nx_t"]); p("   Ny'= %7.2lf kN\n", V["ny_t"])
    p("   Te'= %8.2lf kN", V["te_t"]); p("   Tx'= %7.2lf kN", V["tx_t"]); p("   Ty'= %7.2lf kN\n", V["ty_t"])
    p("\n")
    p("   正面坡度 = %.4lf  侧面坡度 = %.4lf\n", J["fs"], J["ss"])
    g = J["agrade"]
    p("   插入角钢钢种：Q235" if 2351 <= g <= 2353 else "   插入角钢钢种：Q345" if 3451 <= g <= 3453
      else "   插入角钢钢种：Q390" if 3901 <= g <= 3903 else "")
    p("   角钢规格：L%.lfx%.lf\n", J["b"], J["t_a"])
    p("   钉距：%.lf mm   截面积：%.lf mm^2\n", J["gauge"], J["A"])
    p("   插入角钢与塔腿连接螺栓：%.lf排%.lfM%.lf\n", J["lrows"], J["lper"], J["ldia"])
    p("   插入角钢伸出基础顶面长度：%.lf mm\n", J["ext"])
    p("\n"); p("2、地质参数:\n")
    p("   土的类别：%.ld", J["soil"]); p("（计算重度：%.lf kN/m^3", T["gs"]); p("  计算上拔角：%.lf°）\n", T["alpha"])
    p("   承载力修正系数：%ld", J["fix"]); p("（宽度修正：%4.2lf", T["eta_b"]); p(" 深度修正：%4.2lf ）\n", T["eta_d"])
    p("   地基基本承载力: %.lf kPa\n", J["fak"])
    p("   土层数量：%.lf", J["nl"])
    for i in range(1, int(J["nl"]) + 1):
        p(" （土层厚度：%5.2lf m", J["t"][i]); p("  土壤重度：%5.2lf kN/m^3）\n", J["g"][i])
    if sunk:
        p("   下沉斜坡基础参数：\n")
        if J["slope"] > 5:
            p("     基础塔腿位置：%c", "ABCD"[int(J["leg"]) - 1])
        p("    %s\n", {0: "山坡方向与线路方向夹角为: 0 度", 90: "山坡方向与线路方向夹角为: 90 度"}[int(J["sla"])])
        p("     主柱倾角方向："); p("  %s\n", {0: "直柱式基础", -1: "斜柱倾斜方向与山坡反向",
                                     1: "斜柱倾斜方向与山坡同向"}[int(J["cdir"])])
        p("     基础所在山坡的计算倾角：%3.1lf°", J["slope"]); p("  边缘保证距离：%.lf mm\n", J["edge"] * 1000)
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
        p("   台阶[%d]宽: %5.lf mm", i, J["W"][i] * 1000); p("       台阶[%d]高: %5.lf mm\n", i, J["h"][i] * 1000)
    p("   正面根开: %6.lf mm", J["of"] * 1000); p("       侧面根开: %6.lf mm\n", J["os"] * 1000)
    # Stability.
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
    p("3、上拔倾覆计算:\n"); p("   γf*Ms < Mr"); p("    (%8.2lf kNm < %8.2lf kNm)\n", V["Ms3"], V["Mr3"]); p("\n")
    p("4、下压倾覆计算:\n"); p("   γf*Ms < Mr"); p("    (%8.2lf kNm < %8.2lf kNm)\n", V["Ms4"], V["Mr4"]); p("\n")
    # Strength.
    p("--------------------     强度计算     --------------------\n\n")
    p("1、主柱正截面承载力计算：\n")
    p({235: "   主筋种类：235", 335: "   主筋种类：335", 400: "   主筋种类：400"}.get(J["ksc"], "   主筋种类：其它"))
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
        p("      配筋率: %5.4lf%% > %4.3lf%%\t 钢筋间距: %.lf mm\n", L["ratio"], T["plate_rho"], L["spacing"])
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
    if int(J["n"]) > 1:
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
        p("     %.lf-%.lf Te/Ah+Ms/γ1/Wo < 0.59ft", i, i); p("     (%7.2lf kPa < %7.2lf kPa)\n", s, lim)
    # Concrete and angle.
    p("\n---------------------  混凝土及角钢  ---------------------\n\n")
    p("1、混凝土等级：C%ld\n", J["grade"])
    p("   基础混凝土体积：%8.3lf x %.lf = %8.3lf m^3\n", V["Vc"], J["count"], V["Vc"] * J["count"])
    p("\n"); p("2、主角钢强度计算:\t")
    p("   角钢钢种: Q235\n" if 2351 <= g <= 2353 else "   角钢钢种: Q345\n" if 3451 <= g <= 3453
      else "   角钢钢种: Q390\n" if 3901 <= g <= 3903 else "")
    p("   正应力: σ= %.2lf MPa < [σ] = %.2lf MPa\n", V["sig"], T["sig_a"])
    p("   剪应力: τ=  %.2lf MPa < [τ] = %.2lf MPa\n", V["tau"], T["tau_a"])
    p("   主应力: σ= %.2lf MPa < [σ] = %.2lf MPa\n", V["sig_p"], T["sig_a"])
    p("\n"); p("3、主角钢锚固计算:\n")
    p("   锚栓个数: %.lf    锚栓等级: %ld 级  锚栓直径: %.lf mm\n", V["anchors"], J["mgrade"], J["mdia"])
    p("\n-------------------------  结束  -------------------------\n")
    return "".join(o)


def cad(J, T, V):
    o = []
    p = lambda fmt, *a: o.append(cfmt(fmt, *a))
    p("%s\n", "TYPE"); p(" %ld %ld\n", 3, J["kind"])            # job codes 3 and 31 write 3
    p("%s\n", "DESI")
    p(" %ld %ld %ld %ld\n", J["ksc"], J["kst"], J["kpl"], J["grade"])
    p(" %.lf %.lf %.lf %.lf\n", J["dcol"], J["dstep"], V["upper"]["dia"], V["lower"]["dia"])
    p(" %.lf %.lf %.lf %.lf\n", V["m_side"], V["step"]["count"], V["upper"]["count"], V["lower"]["count"])
    p(" %.lf %.lf %.lf\n", J["count"], J["cover"], T["bottom_cover"])
    p(" %.lf %.lf\n", elevation_scale(V["H"], J["ch"], V["B"], 3, J["kind"]),
      10 if J["cw"] * 1000 <= 700 else 15)
    p("%s\n", "SIZE")
    p(" %.lf %.lf %.lf %.lf\n", J["cw"] * 1000, J["ch"] * 1000, J["ex"] * 1000, J["n"])
    for key in ("W", "h"):
        for i in range(1, int(J["n"]) + 1):
            p(" %.lf ", J[key][i] * 1000)
        p("\n")
    p("%s\n", "XCJG")
    p(" %.4lf %.4lf\n", J["fs"], J["ss"])
    p(" %ld %.lf %.lf %.lf %.lf %.lf\n", J["agrade"], J["b"], J["t_a"], J["gauge"], J["A"], J["ext"])
    p(" %ld %.lf %.lf %.lf\n", J["mgrade"], J["mdia"], V["anchors"], V["anchor_rows"])
    p(" %.lf %.lf %.lf\n", J["ldia"], J["lper"], J["lrows"])
    p(" %.lf %.lf %.lf\n", *J["extra"])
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
    for job, sunk in (("slab3", False), ("slab31", True)):
        J = read_job(os.path.join(JOBS, job + ".dat"))
        assert J["code"] == (31 if sunk else 3) and J["calc"] == 1
        T, V = derive(J, sunk)
        if SHOW:
            print("==", job)
            for k, v in V.items():
                print("  %-10s %s" % (k, v))
        res = report(J, T, V, sunk, "C:\\TFD\\jobs\\%s.dat" % job)
        with open(os.path.join(HERE, job + ".res"), "wb") as f:
            f.write(res.encode("gbk"))
        with open(os.path.join(HERE, job + ".cad"), "wb") as f:
            f.write(cad(J, T, V).encode("gbk"))


if __name__ == "__main__":
    main()
