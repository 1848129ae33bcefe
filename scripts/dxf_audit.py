#!/usr/bin/python3
"""Independent check of a DXF drawing written by the suite.

First reads the file line by line as strict DXF readers do: every group
code is a whole number (leading blanks only), the lines come in pairs, and
the value of an integer group is a whole number and that of a real group a
finite number, with no tabs or other stray characters (ezdxf itself is
lenient there).  Then loads the file with ezdxf (Debian's python3-ezdxf),
runs ezdxf's audit and exits non-zero on any error.  Options add the checks
that every drawing of the suite must pass:

  --layers         layers "0", "1", "2" exist with line types CONTINUOUS,
                   CENTER and DASHED, and the text style STANDARD exists
  --text TEXT      some TEXT entity holds exactly TEXT (UTF-8; shows that
                   the GBK texts decode through the drawing's code page),
                   both as ezdxf's strict reader and as its recovering
                   reader (ezdxf.recover, which like LibreCAD takes the code
                   page only from a drawing that names its version) read
                   the file; may be given more than once
  --count TYPE=N   the ENTITIES section holds exactly N entities of TYPE
                   (LINE, CIRCLE, ARC, POLYLINE, TEXT); may be repeated

Usage: /usr/bin/python3 scripts/dxf_audit.py [options] FILE.dxf
Exit codes: 0 passed, 1 a check failed, 2 bad usage or ezdxf missing.
"""
import argparse
import math
import re
import sys

try:
    import ezdxf
    from ezdxf import recover
except ImportError:  # pragma: no cover - reported to the caller
    print("dxf_audit: ezdxf is not installed (apt-get install python3-ezdxf)")
    sys.exit(2)

EXPECTED_LAYERS = {"0": "CONTINUOUS", "1": "CENTER", "2": "DASHED"}


GROUP_CODE = re.compile(rb"^ *-?[0-9]+$")
INTEGER = re.compile(rb"^ *-?[0-9]+ *$")
REAL = re.compile(rb"^ *-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)? *$")


def value_kind(code):
    """'int', 'real' or None (text) for a group code, as DXF defines them."""
    if 10 <= code <= 59 or 110 <= code <= 149 or 210 <= code <= 239 or 1010 <= code <= 1059:
        return "real"
    if (60 <= code <= 99 or 170 <= code <= 179 or 270 <= code <= 289 or 370 <= code <= 389
            or 400 <= code <= 409 or 1060 <= code <= 1071):
        return "int"
    return None


def check_lines(path, problems):
    with open(path, "rb") as f:
        data = f.read()
    lines = data.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    if len(lines) % 2:
        problems.append("odd number of lines (%d): group codes and values out of step" % len(lines))
    for i in range(0, len(lines) - 1, 2):
        code_line, value = lines[i].rstrip(b"\r"), lines[i + 1].rstrip(b"\r")
        if not GROUP_CODE.match(code_line):
            problems.append("line %d: bad group code %r" % (i + 1, code_line))
            if len(problems) > 20:
                return
            continue
        kind = value_kind(int(code_line))
        bad = False
        if kind == "int":
            bad = not INTEGER.match(value)
        elif kind == "real":
            bad = not REAL.match(value) or not math.isfinite(float(value))
        if bad:
            problems.append("line %d: group %s: bad %s value %r"
                            % (i + 2, code_line.decode().strip(), kind, value))
            if len(problems) > 20:
                return


def check_layers(doc, problems):
    linetypes = {lt.dxf.name.upper() for lt in doc.linetypes}
    for name in ("CONTINUOUS", "CENTER", "DASHED"):
        if name not in linetypes:
            problems.append("line type %s missing" % name)
    for name, linetype in EXPECTED_LAYERS.items():
        if name not in doc.layers:
            problems.append("layer %s missing" % name)
            continue
        got = doc.layers.get(name).dxf.linetype
        if got.upper() != linetype:
            problems.append("layer %s has line type %s, expected %s" % (name, got, linetype))
    if "STANDARD" not in doc.styles:
        problems.append("text style STANDARD missing")


def main(argv):
    ap = argparse.ArgumentParser(description="Load and audit a DXF drawing.")
    ap.add_argument("file")
    ap.add_argument("--layers", action="store_true")
    ap.add_argument("--text", action="append", default=[])
    ap.add_argument("--count", action="append", default=[])
    args = ap.parse_args(argv)

    problems = []
    try:
        check_lines(args.file, problems)
    except IOError as e:
        print("dxf_audit: cannot read %s: %s" % (args.file, e))
        return 1
    try:
        doc = ezdxf.readfile(args.file)
    except IOError as e:
        print("dxf_audit: cannot read %s: %s" % (args.file, e))
        return 1
    except ezdxf.DXFError as e:
        print("dxf_audit: %s is not a valid DXF file: %s" % (args.file, e))
        return 1

    auditor = doc.audit()
    for err in auditor.errors:
        problems.append("audit error: %s" % err.message)

    try:
        recovered, _ = recover.readfile(args.file)
    except (IOError, ezdxf.DXFStructureError) as e:
        problems.append("recover reader cannot read the file: %s" % e)
        recovered = None

    if args.layers:
        check_layers(doc, problems)

    msp = doc.modelspace()
    texts = [e.dxf.text for e in msp if e.dxftype() == "TEXT"]
    for want in args.text:
        if want not in texts:
            problems.append("no TEXT entity holds %r (texts: %r)" % (want, texts[:20]))
    if recovered is not None and args.text:
        rtexts = [e.dxf.text for e in recovered.modelspace() if e.dxftype() == "TEXT"]
        for want in args.text:
            if want not in rtexts:
                problems.append("recover reader (encoding %s): no TEXT entity holds %r (texts: %r)"
                                % (recovered.encoding, want, rtexts[:20]))

    for item in args.count:
        kind, _, number = item.partition("=")
        try:
            expected = int(number)
        except ValueError:
            print("dxf_audit: bad --count %r" % item)
            return 2
        got = sum(1 for e in msp if e.dxftype() == kind.upper())
        if got != expected:
            problems.append("%d %s entities, expected %d" % (got, kind.upper(), expected))

    for p in problems:
        print("dxf_audit: %s: %s" % (args.file, p))
    if problems:
        return 1
    print("dxf_audit: %s: ok (%s, encoding %s, %d entities)"
          % (args.file, doc.dxfversion, doc.encoding, len(msp)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
