#!/usr/bin/python3
"""Checks of the drawn sheets of the sample installation.

  sheet_fit.py FILE.dxf ...        every entity inside the sheet's frame
                                   and none in a line of the notes
  sheet_fit.py --notes FILE.dxf .. the notes alone: inside the frame and
                                   clear of every other entity
  sheet_fit.py --snapshot DIR      every sheet of a scripts/snapshot run,
                                   the bill and stirrup labels of each sheet
                                   and the anchor-bolt data files

The frame is the largest rectangle that four consecutive LINE entities
draw (the inner frame of the sheet, written first).  Lines, circles, arcs
and polylines are measured by ezdxf.bbox (widths not counted); a TEXT by
an estimate of its box: its height h upward from the base line (centred on
it for a middle-aligned text) and, along its direction, a length of
h x width factor x n, where n counts a character of two GBK bytes as 1 and
an ASCII character as 0.7, a control code %%c as one character and %%u or
%%o as none; the box is placed by the text's alignment (left at its
insertion point, centred or right-aligned at its alignment point) and
turned by its rotation.  An entity whose extents leave the frame by more
than 0.5 mm is reported.  Exit code 0 when every check passes, 1 otherwise.
"""
import math
import os
import re
import sys

import ezdxf
from ezdxf import bbox, recover

TOLERANCE = 0.5


def text_length(text, height, width_factor):
    n = 0.0
    i = 0
    while i < len(text):
        if text.startswith("%%", i) and i + 2 < len(text):
            code = text[i + 2].lower()
            n += 1.0 if code in "cdp" else 0.0
            i += 3
            continue
        n += 0.7 if ord(text[i]) < 128 else 1.0
        i += 1
    return n * height * width_factor


def text_corners(e):
    h = e.dxf.height
    wf = e.dxf.get("width", 1.0) or 1.0
    text = e.dxf.text.rstrip("\r\n")
    length = text_length(text, h, wf)
    halign = e.dxf.get("halign", 0)
    valign = e.dxf.get("valign", 0)
    if halign in (0, 3, 5) or not e.dxf.hasattr("align_point"):
        ax, ay = e.dxf.insert.x, e.dxf.insert.y
    else:
        ax, ay = e.dxf.align_point.x, e.dxf.align_point.y
    if halign in (1, 4):
        u0 = -length / 2
    elif halign == 2:
        u0 = -length
    else:
        u0 = 0.0
    v0 = -h / 2 if (halign == 4 or valign == 2) else 0.0
    a = math.radians(e.dxf.get("rotation", 0.0))
    c, s = math.cos(a), math.sin(a)
    out = []
    for u in (u0, u0 + length):
        for v in (v0, v0 + h):
            out.append((ax + u * c - v * s, ay + u * s + v * c))
    return out


def find_frame(entities):
    lines = [e for e in entities if e.dxftype() == "LINE"]
    best = None
    for i in range(len(lines) - 3):
        pts = [(l.dxf.start.x, l.dxf.start.y, l.dxf.end.x, l.dxf.end.y) for l in lines[i:i + 4]]
        closed = all(abs(pts[k][2] - pts[(k + 1) % 4][0]) < 1e-6 and
                     abs(pts[k][3] - pts[(k + 1) % 4][1]) < 1e-6 for k in range(4))
        axis = all(abs(p[0] - p[2]) < 1e-6 or abs(p[1] - p[3]) < 1e-6 for p in pts)
        if not (closed and axis):
            continue
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        box = (min(xs), min(ys), max(xs), max(ys))
        area = (box[2] - box[0]) * (box[3] - box[1])
        if best is None or area > best[0]:
            best = (area, box)
    return best[1] if best else None


NOTES_HEIGHT = 5.0
NOTES_PITCH = 7.0


def notes_block(entities):
    """Indices of the general notes: the longest run of consecutive TEXT
    entities of the notes' height 5 at one x, each line 7 below the last."""
    best, run = [], []
    for i, e in enumerate(entities):
        ok = e.dxftype() == "TEXT" and abs(e.dxf.height - NOTES_HEIGHT) < 1e-6
        if ok and run:
            p = entities[run[-1]]
            ok_next = (abs(e.dxf.insert.x - p.dxf.insert.x) < 1e-6 and
                       abs(p.dxf.insert.y - e.dxf.insert.y - NOTES_PITCH) < 1e-6)
            if ok_next:
                run.append(i)
                continue
        if len(run) > len(best):
            best = run
        run = [i] if ok else []
    if len(run) > len(best):
        best = run
    return best if len(best) >= 2 else []


def extents(e):
    if e.dxftype() == "TEXT":
        if e.dxf.height < 0.01:
            return None
        pts = text_corners(e)
        return (min(p[0] for p in pts), min(p[1] for p in pts),
                max(p[0] for p in pts), max(p[1] for p in pts))
    b = bbox.extents([e])
    if not b.has_data:
        return None
    return (b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y)


def check_notes_clear(path, entities, problems):
    """No entity of another view reaches into a line of the notes."""
    block = notes_block(entities)
    if not block:
        return
    boxes = [(k + 1, extents(entities[i])) for k, i in enumerate(block)]
    inside = set(block)
    hits = 0
    for j, e in enumerate(entities):
        if j in inside:
            continue
        ext = extents(e)
        if ext is None:
            continue
        for line, b in boxes:
            if ext[0] < b[2] and ext[2] > b[0] and ext[1] < b[3] and ext[3] > b[1]:
                hits += 1
                if hits <= 4:
                    problems.append("%s: %s reaches into notes line %d (%.1f, %.1f)-(%.1f, %.1f)"
                                    % (os.path.basename(path), describe(e), line, *b))
                break
    if hits > 4:
        problems.append("%s: %d entities reach into the notes in all" % (os.path.basename(path), hits))


def check_notes(path, problems):
    """The general notes alone: every line inside the frame, none met by
    another entity."""
    doc, _ = recover.readfile(path)
    entities = [e for e in doc.modelspace()]
    frame = find_frame(entities)
    block = notes_block(entities)
    if frame is None or not block:
        problems.append("%s: no frame or no notes found" % path)
        return
    x0, y0, x1, y1 = frame
    for i in block:
        ext = extents(entities[i])
        over = max(x0 - ext[0], y0 - ext[1], ext[2] - x1, ext[3] - y1)
        if over > TOLERANCE:
            problems.append("%s: notes %s leaves the frame (%.1f, %.1f)-(%.1f, %.1f) by %.1f"
                            % (os.path.basename(path), describe(entities[i]), x0, y0, x1, y1, over))
    check_notes_clear(path, entities, problems)


def describe(e):
    if e.dxftype() == "TEXT":
        return "TEXT %r at (%.1f, %.1f)" % (e.dxf.text.strip(), e.dxf.insert.x, e.dxf.insert.y)
    return "%s #%s" % (e.dxftype(), e.dxf.handle)


def check_fit(path, problems):
    doc, _ = recover.readfile(path)
    entities = [e for e in doc.modelspace()]
    frame = find_frame(entities)
    if frame is None:
        problems.append("%s: no frame found" % path)
        return
    x0, y0, x1, y1 = frame
    bad = 0
    for e in entities:
        if e.dxftype() == "TEXT":
            if e.dxf.height < 0.01:
                continue  # the invisible sheet label at the frame's corner
            pts = text_corners(e)
            xs = [p[0] for p in pts]
            ys = [p[1] for p in pts]
            ext = (min(xs), min(ys), max(xs), max(ys))
        else:
            b = bbox.extents([e])
            if not b.has_data:
                continue
            ext = (b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y)
        over = max(x0 - ext[0], y0 - ext[1], ext[2] - x1, ext[3] - y1)
        if over > TOLERANCE:
            bad += 1
            if bad <= 8:
                problems.append("%s: %s leaves the frame (%.1f, %.1f)-(%.1f, %.1f) by %.1f"
                                % (os.path.basename(path), describe(e), x0, y0, x1, y1, over))
    if bad > 8:
        problems.append("%s: %d entities outside the frame in all" % (os.path.basename(path), bad))
    check_notes_clear(path, entities, problems)


def summary(path):
    """Worst overshoot per side (left, bottom, right, top) and the count."""
    doc, _ = recover.readfile(path)
    entities = [e for e in doc.modelspace()]
    frame = find_frame(entities)
    x0, y0, x1, y1 = frame
    worst = [0.0] * 4
    n = 0
    for e in entities:
        if e.dxftype() == "TEXT":
            if e.dxf.height < 0.01:
                continue
            pts = text_corners(e)
            ext = (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))
        else:
            b = bbox.extents([e])
            if not b.has_data:
                continue
            ext = (b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y)
        o = [x0 - ext[0], y0 - ext[1], ext[2] - x1, ext[3] - y1]
        if max(o) > TOLERANCE:
            n += 1
        worst = [max(a, b) for a, b in zip(worst, o)]
    return frame, n, worst


LABEL = re.compile(r"^(\d+)%%c(\d+)@(\d+)$")


def read_bill(path):
    """(code, spec, count) of every row of a material list file D_Clb.Txt."""
    with open(path, "rb") as f:
        lines = f.read().decode("gbk").splitlines()
    n = int(lines[0])
    rows = []
    for line in lines[1:1 + n]:
        w = line.split()
        rows.append((w[1], w[2], float(w[6])))
    return rows


def check_labels(dxf, bill, count, problems):
    """Every bar label "<k>%%c<d>@<pitch>" of the sheet counts one
    foundation's bars of an item of that diameter in the bill."""
    doc, _ = recover.readfile(dxf)
    per = {}
    for code, spec, total in bill:
        per.setdefault(spec, set()).add(total / count)
    for e in doc.modelspace():
        if e.dxftype() != "TEXT":
            continue
        m = LABEL.match(e.dxf.text.strip())
        if not m:
            continue
        k, d = float(m.group(1)), m.group(2)
        if k not in per.get("%%c" + d, set()):
            problems.append("%s: label %r counts %g, the bill's items of %%%%c%s hold %s per foundation"
                            % (os.path.basename(dxf), e.dxf.text.strip(), k, d,
                               sorted(per.get("%%c" + d, set()))))


def check_bolt_file(path, problems):
    """An anchor-bolt data file with a bolt length, nut and washer."""
    with open(path) as f:
        rows = [line.split() for line in f.read().splitlines()]
    values = [float(v) for v in rows[1] + rows[2] + rows[3]]
    if not all(values[i] > 0 for i in (0, 1, 4, 5, 6, 7, 9, 10, 11)):
        problems.append("%s: bolt row with zero sizes: %s" % (os.path.basename(path), rows[1:4]))


def check_snapshot(root, problems):
    """Every step of a scripts/snapshot run: ends with exit code 0 (except
    the sample jobs that are meant to fail a check, and a drawing stopped at
    the question that the snapshot answers No), every sheet inside its
    frame, every bar label agreeing with its bill, every bolt file real."""
    sheets = 0
    for step in sorted(os.listdir(root)):
        d = os.path.join(root, step)
        if not os.path.isdir(d):
            continue
        rc = open(os.path.join(d, "rc.txt")).read().strip()
        err = open(os.path.join(d, "stderr.txt"), encoding="utf-8", errors="replace").read()
        meant = step.endswith("_fail") or step.endswith("_elastic") or "] question" in err
        if rc != "0" and not meant:
            problems.append("%s: exit code %s: %s" % (step, rc, err.strip()[:200]))
        files = []
        for base, _, names in os.walk(d):
            files += [os.path.join(base, n) for n in names]
        dxfs = [f for f in files if f.endswith(".dxf")]
        for f in dxfs:
            check_fit(f, problems)
            sheets += 1
        clb = [f for f in files if os.path.basename(f) == "D_Clb.Txt"]
        overview = [f for f in files if os.path.basename(f).startswith("L_")]
        if clb and overview and dxfs:
            count = float(open(overview[0]).readline().split()[3])
            main = [f for f in dxfs if not os.path.basename(f).startswith("B_")]
            for f in main:
                check_labels(f, read_bill(clb[0]), count, problems)
        for f in files:
            if os.path.basename(f).startswith("B_") and f.endswith(".cad"):
                check_bolt_file(f, problems)
    if sheets == 0:
        problems.append("%s: no sheets" % root)
    return sheets


def main(argv):
    problems = []
    if argv and argv[0] == "--snapshot":
        n = check_snapshot(argv[1], problems)
        for p in problems:
            print("sheet_fit: " + p)
        if not problems:
            print("sheet_fit: %d sheets inside their frames, labels and bolt files as billed" % n)
        return 1 if problems else 0
    if argv and argv[0] == "--notes":
        for f in argv[1:]:
            check_notes(f, problems)
        for p in problems:
            print("sheet_fit: " + p)
        if not problems:
            print("sheet_fit: %d notes blocks inside their frames, clear of the views" % (len(argv) - 1))
        return 1 if problems else 0
    if argv and argv[0] == "--summary":
        for f in argv[1:]:
            frame, n, w = summary(f)
            print("%-22s frame %s out %3d  L %.1f B %.1f R %.1f T %.1f" % (os.path.basename(f), frame, n, *w))
        return 0
    files = argv
    for f in files:
        check_fit(f, problems)
    for p in problems:
        print("sheet_fit: " + p)
    if not problems:
        print("sheet_fit: %d sheets inside their frames" % len(files))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
