#!/usr/bin/env python3
"""Works out by hand, independently of the program, the N-value blocks that
`zumorin-probe calc IN nvalue` prints for a fixture without snow.

Inputs: the wall rows as `zumorin-probe rows IN` prints them (checked by the
wall-row tests), and the fixture's columns, gravity rectangles, storey count
and grid module, read straight from the project file.

Usage: nvalue_probe_expected.py ROWS_DUMP PROJECT_FILE > EXPECTED
"""
import sys
from decimal import Decimal as D, ROUND_HALF_UP

GEN, CNT = 350, 69


def f2(x):
    q = D(x).quantize(D('0.01'), rounding=ROUND_HALF_UP)
    return '0.00' if q == 0 else str(q)


def g(x):  # shortest general form, no trailing zeros
    s = format(D(x).normalize(), 'f')
    return '0' if D(x) == 0 else s


def name(axis, c):
    return axis + f2((D(c) - 72) / 36 if axis == 'X' else (D(1260) - c) / 36)


# ---- project file -------------------------------------------------------------
lines = open(sys.argv[2], 'rb').read().decode('cp932').split('\r\n')
storeys = int(lines[132])
module = [D('0.91'), D('0.94'), D('0.985'), D('1.0')][int(lines[137])]


def table_offset(fam, idx):
    off = GEN + CNT
    order = [('Columns', 3, 200, 6, 1)] + [(f, 6, 101, 7, 0) for f in ('Walls', 'Openings')] + \
        [(f, 6, 51, 7, 0) for f in ('ExtSpec', 'PartSpec', 'Braces', 'Clay', 'Dampers', 'Gable')] + \
        [('Found', 2, 51, 7, 0), ('Stones', 1, 201, 7, 0)] + \
        [(f, 3, 20, 7, 1) for f in ('ReqArea', 'Gravity', 'FloorSpec', 'Load')]
    for f, n, recs, fields, first in order:
        if f == fam:
            return off + idx * recs * fields, fields, first
        off += n * recs * fields


def read_list(fam, idx, count_index):
    off, fields, first = table_offset(fam, idx)
    count = int(lines[GEN + count_index])
    skip = 0 if first == 1 else 1  # lists from slot 0 keep slot 0 empty
    return [[int(v) for v in lines[off + (skip + r) * fields: off + (skip + r + 1) * fields]]
            for r in range(count)]


columns = {1: read_list('Columns', 0, 0), 2: read_list('Columns', 1, 1)}
gravity = {1: read_list('Gravity', 0, 51), 2: read_list('Gravity', 1, 52)}

# ---- wall rows -------------------------------------------------------------------
rows = {}
current = None
for line in open(sys.argv[1], encoding='utf-8').read().splitlines():
    if line.startswith('# '):
        current = line.split()[1]
        rows[current] = []
    else:
        rows[current].append(line.split('\t'))

OPENING = {'外無': 0, '外マド': 1, '外戸': 2, '外全': 3, '間無': 0, '間マド': 1, '間戸': 2, '間全': 3}
BRACE = {1: (30, False), 2: (3030, True), 3: (45, False), 4: (4545, True), 5: (45, False), 6: (4545, True)}


def wall_records(storey, d):
    out = []
    for c in rows['WallRows_%dF_%s' % (storey, d)]:
        if not D(c[0]) > 0:
            continue
        x1, y1, x2, y2 = (int(v) for v in c[0:4])
        size, crossed = BRACE.get(int(c[39]), (0, False))
        out.append(dict(line=y1 if d == 'X' else x1, pos=x1 if d == 'X' else y1,
                        end=x2 if d == 'X' else y2, S=D(c[18]), op=OPENING.get(c[4], 0),
                        j1=int(c[37]), j2=int(c[38]), size=size, kind=3 if crossed else int(c[40])))
    return out


def records(storey, d):
    walls = wall_records(storey, d)
    ends = []
    for i, w in enumerate(walls):
        nxt = walls[i + 1] if i + 1 < len(walls) else None
        if not (nxt and nxt['line'] == w['line'] and nxt['pos'] == w['end']):
            ends.append(dict(w, pos=w['end'], end=0))
    recs = sorted(walls + ends, key=lambda r: (r['line'], r['pos'] if d == 'X' else -r['pos']))
    # Pw: a column where two walls meet takes their difference, any other its wall's strength.
    for k, r in enumerate(recs):
        prev = recs[k - 1] if k else None
        meets = r['end'] != 0 and prev and prev['line'] == r['line'] and prev['end'] == r['pos']
        r['pw'] = abs(r['S'] - prev['S']) if meets else abs(r['S'])
    corners = outline(gravity[storey])
    for r in recs:
        pt = (r['pos'], r['line']) if d == 'X' else (r['line'], r['pos'])
        r['corner'] = 1 if pt in corners else 0
        r['pt'] = pt
    braces(recs)
    return recs


def outline(rects):
    kept = [r[:4] for r in rects if r[6] in (1, 3, 4, 5, 6)]
    pts = []
    for j in kept:
        x1, y1, x2, y2 = j
        keep = {(x1, y1): 1, (x2, y1): 1, (x2, y2): 1, (x1, y2): 1}
        for i in kept:
            if i is j:
                continue
            ix1, iy1, ix2, iy2 = i
            for (cx, cy) in list(keep):
                on_h = (cy == y2 and cy == iy1) or (cy == y1 and cy == iy2)
                on_v = (cx == x1 and cx == ix2) or (cx == x2 and cx == ix1)
                if (on_h and ix1 <= cx <= ix2) or (on_v and iy2 <= cy <= iy1):
                    keep[(cx, cy)] = 0
        pts += [p for p, k in keep.items() if k]
    return set(pts)


def a(size):
    return {15: D(0), 30: D('0.98'), 45: D('0.98'), 90: D('3.92')}.get(size)


def value(kind, size, at_start):
    """A brace raises the column at its head and lowers the one at its foot."""
    if kind == 3:
        return D(0) if size in (1515, 3030, 4545, 9090) else None
    if kind not in (1, 2) or a(size) is None:
        return None
    head = (kind == 1) != at_start
    return a(size) if head else -a(size)


def braces(recs):
    for k, r in enumerate(recs):
        v = None
        prev = recs[k - 1] if k else None
        own_start = value(r['kind'], r['size'], True)
        if k == 0:
            v = own_start
        elif r['end'] == 0:
            v = value(r['kind'], r['size'], False)
        elif r['pos'] != prev['end']:
            if prev['line'] == r['line']:
                v = own_start
            elif r['op'] == 1:
                v = D(0)
            elif r['op'] == 0:
                v = own_start
        elif prev['line'] == r['line']:
            pk, tk = prev['kind'], r['kind']
            if tk == 0 or pk == 0:
                v = value(pk, prev['size'], False) if tk == 0 else own_start
            else:  # only the fixtures' pairs
                v = value(pk, prev['size'], False) + own_start
        r['C'] = v if v is not None else D(0)
        r['Ctext'] = '0' if v is None else ('0.0' if v == 0 else g(v))


CLASSES = [(D(0), '釘'), (D('3.44'), 'CPL'), (D('5.29'), 'VP'), (D('7.41'), '羽子板'), (D('8.47'), '羽子ｽｸﾘｭ'),
           (D('9.53'), 'HDB-10'), (D('14.82'), 'HDB-15'), (D('19.58'), 'HDB-20'), (D('24.87'), 'HDB-25'),
           (D('29.64'), 'HDB-30'), (D(35), 'HD-35'), (D(40), 'HD-40'), (D(45), 'HD-45'), (D(50), 'HD-50')]


def hardware(to_text):
    t = D(to_text)
    for k, (bound, n) in enumerate(CLASSES):
        if t <= bound:
            return k + 1, n
    return 15, 'HD-55以上'


def result_rows(storey, d, recs, upper=None):
    out, hw = [], []
    line_axis, pos_axis = ('Y', 'X') if d == 'X' else ('X', 'Y')
    lowers = [r for r in recs]
    links = [[] for _ in recs]
    if upper is not None:
        for u in upper:
            same = [i for i, r in enumerate(lowers) if r['line'] == u['line']]
            before_of = (lambda q, p: q < p) if d == 'X' else (lambda q, p: q > p)
            at = [i for i in same if lowers[i]['pos'] == u['pos']]
            bef = [i for i in same if before_of(lowers[i]['pos'], u['pos'])]
            aft = [i for i in same if before_of(u['pos'], lowers[i]['pos'])]
            if at:
                links[at[0]].append((1, u, None))
            elif bef and aft:
                s, e = bef[-1], aft[0]
                A = abs(D(u['pos'] - lowers[s]['pos'])) / 36 * module
                B = abs(D(u['pos'] - lowers[e]['pos'])) / 36 * module
                links[s].append((2, u, (A, B, 'b')))
                links[e].append((0, u, (A, B, 'a')))
            elif aft:
                links[aft[0]].append((0, u, None))
            elif bef:
                links[bef[-1]].append((2, u, None))
    for k, r in enumerate(recs):
        s = ['0'] * 20
        s[1], s[2], s[3], s[4] = name(line_axis, r['line']), '', '%d階' % storey, name(pos_axis, r['pos'])
        s[5], s[6] = g(r['corner']), g(r['pw'])
        corner = r['corner'] == 1
        carries = bool(links[k])
        s[7] = '0.8' if corner else '0.5'
        b1 = D(s[7])
        base = ('1.0' if corner else '1.6') if carries else ('0.4' if corner else '0.6')
        s[13] = '1.96x' + base
        total = (D(s[6]) + r['C']) * b1
        if upper is not None:
            groups = [[], [], []]
            for grp, u, share in links[k]:
                pw2 = D(g(u['pw'])) + D(g(u['C']))
                b2 = D('0.8') if u['corner'] == 1 else D('0.5')
                texts = [f2(pw2), str(b2), '', '', '']
                term = pw2 * b2
                if share:
                    A, B, which = share
                    if A + B != 1:
                        texts[2:5] = [f2(A), f2(B), f2(A + B)]
                    term = term * (A if which == 'a' else B) / (A + B)
                total += term
                groups[grp].append(texts)
            for i in range(5):
                pieces = []
                for gi, grp in enumerate(groups):
                    n = max(len(grp), 1 if gi == 1 else 2)
                    pieces += [grp[j][i] if j < len(grp) else '' for j in range(n)]
                s[8 + i] = ' ,'.join(pieces)
        to = (total - D('1.96') * D(base)) * D('2.7')
        s[14] = f2(to)
        if storey == 2:
            s[16] = g(r['j1'] if r['end'] else r['j2'])
        else:
            for c in columns[1]:
                if (c[0], c[1]) == r['pt']:
                    s[16] = str(c[2])
        s[18] = f2(r['C']) if (storey == 1 and storeys == 1 and d == 'X') else r['Ctext']
        entry = (0, 0, 0)
        if s[16] == '3':
            cls, n = hardware(s[14])
            s[15] = n
            entry = (r['pt'][0], r['pt'][1], cls)
        out.append(s[1:])
        hw.append(entry)
    return out, hw


# ---- the blocks -------------------------------------------------------------------
results = {}
for d in ('X', 'Y'):
    up = records(2, d) if storeys == 2 else []
    low = records(1, d)
    results[(2, d)] = (up,) + (result_rows(2, d, up) if up else ([], []))
    results[(1, d)] = (low,) + result_rows(1, d, low, up if storeys == 2 else None)

order = [(2, 'X'), (1, 'X'), (2, 'Y'), (1, 'Y')] if storeys == 2 else [(1, 'X'), (1, 'Y')]
TITLES = ['通', '階', '位置', 'Pw1', '補正', 'B1', 'Pw2（補正値込）', '    B2', '     a', '     b', '    W',
          '1.96xL)x2.7', 'To', '告示金物']
grid = [TITLES]
for i, key in enumerate(order):
    if i:
        grid.append([''] * 14)
    for row in results[key][1]:
        carried = key[0] == 1 and storeys == 2
        cells = [row[0], row[2], row[3], row[5], row[17], row[6]] + \
            ([row[7], row[8], row[9], row[10], row[11]] if carried else [''] * 5) + \
            [row[12], row[13], row[14] if row[15] == '3' else '']
        grid.append(cells)
out = ['# Nchi.StringGrid1 14 %d' % len(grid)] + ['\t'.join(r) for r in grid]
ylines = sorted({r['line'] for key in results if key[1] == 'X' for r in results[key][0]}, reverse=True)
xlines = sorted({r['line'] for key in results if key[1] == 'Y' for r in results[key][0]})
out += ['# Nchi.ListBox1 1 %d' % len(ylines)] + [name('Y', y) + '通' for y in ylines]
out += ['# Nchi.ListBox2 1 %d' % len(xlines)] + [name('X', x) + '通' for x in xlines]
allkeys = [(2, 'X'), (1, 'X'), (2, 'Y'), (1, 'Y')]
for key in allkeys:
    rs = results[key][1]
    out += ['# NValueRows_%dF_%s 19 %d' % (key[0], key[1], len(rs))] + ['\t'.join(r) for r in rs]
for key in allkeys:
    hw = results[key][2]
    out += ['# HardwareClass_%dF_%s 3 %d' % (key[0], key[1], len(hw))] + ['%d\t%d\t%d' % e for e in hw]
for key in allkeys:
    recs = results[key][0]
    out += ['# NValueColumns_%dF_%s 6 %d' % (key[0], key[1], len(recs))]
    out += ['%d\t%d\t%d\t%s\t%d\t%d' % (r['line'], r['pos'], r['end'], g(r['pw']), r['op'], r['kind'])
            for r in recs]
out += ['NValueRowCount_%dF_%s\t%d' % (k[0], k[1], len(results[k][0])) for k in allkeys]
print('\n'.join(out))
