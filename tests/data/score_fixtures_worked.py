#!/usr/bin/env python3
"""Works out by hand, independently of the program, what `zumorin-probe calc
IN score` prints for the score fixtures (the required areas and strength, the
floor magnification, the line totals, the part weights and the Art. 88 shear).

    score_fixtures_worked.py two|two-snow|one ROWS_FILE > EXPECTED

ROWS_FILE is the output of `zumorin-probe rows` for the fixture (with --snow
for two-snow): the wall rows
whose line subtotals the line totals add up. Everything else is the fixture's
plan as written below, the formulas computed with exact decimals (trigonometry
in floating point, far from any rounding boundary)."""
import math
import sys
from decimal import Decimal as D, ROUND_HALF_UP, getcontext

getcontext().prec = 40


def q(x, places):
    """Rounding to `places` decimals, half away from zero."""
    return D(x).quantize(D(1).scaleb(-places), rounding=ROUND_HALF_UP)


def t(x, places):
    return str(q(x, places))


def general(x):
    """Shortest text: no trailing zeros."""
    s = format(D(x).normalize(), 'f')
    return s


def trig(value):
    """A trigonometric result as a decimal, checked to be clear of boundaries."""
    return D(repr(value))


L, S = D('0.91'), D('0.8281')  # grid module 910


def length(px):
    return D(px) / 36 * L


def area(w, h):
    return D(w) * D(h) / 1296 * S


mode = sys.argv[1]
two = mode.startswith('two')
snow = mode == 'two-snow'
rows_text = open(sys.argv[2], encoding='utf-8').read()

out = []


def block(name, rows):
    cols = len(rows[0]) if rows else 0
    out.append('# %s %d %d' % (name, cols, len(rows)))
    for r in rows:
        out.append('\t'.join(r))


values = []

# ---- Plan ---------------------------------------------------------------------
# Rectangles as x1, y1 (lower edge), x2, y2, spec, sub-spec, kind.
if two:
    req2 = [(72, 1260, 288, 1080, 3)]
    req1 = [(72, 1260, 288, 1044, 1), (288, 1260, 360, 1152, 1), (72, 1044, 180, 1008, 2)]
    floor2 = [(72, 1260, 288, 1080, 9, 15)]
    floor1 = [(72, 1260, 288, 1080, 6, 12), (72, 1080, 288, 1044, 10, 15), (288, 1260, 360, 1152, 10, 15)]
    loads1 = [(72, 1260, 288, 1080, 3), (72, 1044, 180, 1008, 2), (72, 1260, 144, 1188, 4)]
    loads2 = [(72, 1260, 144, 1188, 4)]
    weight_class, z, cg, soil = 2, D('1.0'), D('1.0'), 2
    hmax, heave, h2, h1 = D('6.4'), D('5.8'), D('2.7'), D('2.9')
    slope2, over2, slope1, over1 = D('4.0'), D('0.6'), D('3.0'), D('0.5')
    depth, ws_site = 150, D('0.39')
    gables2 = [(216, 1)]  # X gable wall on 6 modules, kind 1
    gables1 = [(108, 2)]  # Y gable wall on 3 modules, kind 2
else:
    req2, req1 = [], [(72, 1260, 288, 1044, 1)]
    floor2, floor1 = [], [(72, 1260, 288, 1044, 11, 21)]
    loads1 = [(72, 1260, 288, 1044, 3), (72, 1260, 144, 1188, 4)]
    loads2 = []
    weight_class, z, cg, soil = 1, D('0.9'), D('1.0'), 1
    hmax, heave, h2, h1 = D('4.2'), D('3.6'), D(0), D('2.9')
    slope2, over2, slope1, over1 = D(0), D(0), D('5.0'), D('0.6')
    depth, ws_site = 0, D(0)
    gables2, gables1 = [], []
# Walls and openings of the plan (both fixtures share the first storey):
# (length in plan pixels, kind).
walls1 = [(72, 1), (108, 1), (72, 2), (72, 1), (36, 1), (108, 1), (18, 1), (108, 1)]
openings1 = [(72, 1), (72, 3), (108, 2), (72, 5), (162, 1)]
walls2 = [(108, 1), (72, 2), (108, 1), (108, 1)] if two else []
openings2 = [(108, 1), (72, 4), (72, 1), (36, 1), (36, 2)] if two else []

# ---- Required areas ---------------------------------------------------------------
def measure(rects, kinds):
    rows, total, shorts = [], D(0), []
    for i, (x1, y1, x2, y2, kind) in enumerate(rects, 1):
        a, b = length(abs(x1 - x2)), length(abs(y1 - y2))
        s, l = q(min(a, b), 2), q(max(a, b), 2)
        text, share = kinds[kind]
        ar = q(share * l * s, 2)
        total += ar
        shorts.append(s)
        rows.append(['(%d)' % i, str(s), str(l), text, str(ar)])
    return rows, total, max(shorts) if shorts else D(0)


rows2, a2, short2 = measure(req2, {3: ('2階屋根', D(1))})
rows1, a1, short1 = measure(req1, {1: ('2階床・下屋', D(1)), 2: ('バルコ', D('0.4'))})


def area_table(rows, total, largest):
    table = []
    for i in range(20):
        if i < len(rows):
            last = i == len(rows) - 1
            table.append(rows[i] + ([general(total), largest] if last else ['0', '0']))
        else:
            table.append(['0'] * 7)
    return table


block('RequiredAreaRows_2F', area_table(rows2, a2, general(short2)))
block('RequiredAreaRows_1F', area_table(rows1, a1, general(short1) if two else '0'))
values += [('RequiredAreaRowCount_2F', str(len(rows2))), ('RequiredAreaRowCount_1F', str(len(rows1))),
           ('AreaA2', t(a2, 2)), ('AreaA1', t(a1, 2))]

cd = D('1.3') if short2 < 4 else D('1.15') if short2 < 6 else D('1.0')
if two:
    g52 = [['　　階', '算定用面積(m2)', '形状係数用短辺長さ(m)'], ['　　2F', ' A2 =' + t(a2, 2), ''],
           ['　　1F', ' A1 =' + t(a1, 2), general(short2)]]
    values.append(('ShapeFactorCd', t(cd, 2)))
else:
    g52 = [['　　階', '算定用面積(m2)', '形状係数用短辺長さ(m)'], ['　　2F', '', ''], ['　　1F', t(a1, 2), '']]
    values.append(('ShapeFactorCd', '0.00'))
block('Fes.StringGrid52', g52)
if snow:
    block('Fes.StringGrid56', [
        ['一般地', ' 1m', ' 1.1m', ' 1.2m', ' 1.3m', ' 1.4m', ' 1.5m', ' 1.6m', ' 1.7m', ' 1.8m', ' 1.9m', ''],
        [' 0.00', ' 0.26', ' 0.29', ' 0.31', ' 0.34', ' 0.36', ' 0.39', ' 0.42', ' 0.44', ' 0.47', ' 0.49', '']])

# ---- Floor-average-load strength --------------------------------------------------
coef = {1: (D('0.28'), D('0.72'), D('0.28'), D('0.4'), D('0.6'), D('1.3'), D('0.07')),
        2: (D('0.40'), D('0.92'), D('0.40'), D('0.4'), D('0.6'), D('1.3'), D('0.07')),
        3: (D('0.64'), D('1.22'), D('0.64'), D('0.53'), D('0.47'), D('1.06'), D('0.15'))}[weight_class]
c2, c1, c, qb, qs, q2b, q2n = coef
ws = ws_site if snow else D(0)
if two:
    rfl = q(a2 / a1, 2)
    qk2 = q(D(2) if rfl < D('0.1') else q2n / rfl + q2b, 2)
    qk1 = q(qs * rfl + qb, 2)
    qr2 = q((c2 * a2 * qk2 + a2 * ws) * z * cg, 2)
    qr1 = q((c1 * a1 * qk1 + a1 * ws) * cd * z * cg, 2)
else:
    rfl, qk1, qk2 = D('1.00'), D('1.00'), D('1.00')
    qr2 = D('0.00')
    qr1 = q((c * a1 + a1 * ws) * z * cg, 2)
headers = {1: ['Rfl (2階面積/１階面積)', 'QKfl1 (0.4+0.6Rfl)', 'QKfl2 (1.3+0.07/Rfl)'],
           2: ['Rfl (2階面積/１階面積)', 'QKfl1 (0.4+0.6Rfl)', 'QKfl2 (1.3+0.07/Rfl)'],
           3: ['Rlf (2階面積/１階面積)', 'QKfl1 (0.53+0.47Rfl)', 'QKfl2 (1.06+0.15/Rfl)']}
values += [('FloorLoadRfl', t(rfl, 2)), ('FloorLoadQKfl1', t(qk1, 2)), ('FloorLoadQKfl2', t(qk2, 2)),
           ('RunSnowLoad', t(ws, 2)), ('SnowLoadAddition', t(ws_site, 2)),
           ('RequiredStrength_FloorLoad.2F', t(qr2, 2)), ('RequiredStrength_FloorLoad.1F', t(qr1, 2))]
block('Fes.StringGrid53', [headers[weight_class],
                           [t(rfl, 2), t(qk1, 2), t(qk2, 2)] if two else ['1.00', '', '']])
g51 = [['　階', '矩形No', '短辺(m)', '長辺(m)', '種別', '矩形面積', '面積計(m2)']]
for i, r in enumerate(rows2):
    g51.append(['2F'] + r + [general(a2) if i == len(rows2) - 1 else ''])
for i, r in enumerate(rows1):
    g51.append(['1F'] + r + [general(a1) if i == len(rows1) - 1 else ''])
block('Fes.StringGrid51', g51)
formulas = {1: ['(0.28QKfl2+Ws)xA2xZxCg=', '(0.72QKfl1+Ws)xA1xCdxZxCg=', '(0.28+Ws)xA1xZxCg='],
            2: ['(0.40QKfl2+Ws)xA2xZxCg=', '(0.92QKfl1+Ws)xA1xCdxZxCg=', '(0.40+Ws)xA1xZxCg='],
            3: ['(0.64QKfl2+Ws)xA2xZxCg=', '(1.22QKfl1+Ws)xA1xCdxZxCg=', '(0.64+Ws)xA1xZxCg=']}
g55 = [['　建物仕様', '２階建２Fの必要耐力', '２階建１Fの必要耐力', '　　平屋の必要耐力'],
       ['　軽い建物', '', '', ''], ['　重い建物', '', '', ''], ['　非常に重い', '', '', '']]
f = formulas[weight_class]
if two:
    g55[weight_class][1] = f[0] + t(qr2, 2)
    g55[weight_class][2] = f[1] + t(qr1, 2)
else:
    g55[weight_class][3] = f[2] + t(qr1, 2)
block('Fes.StringGrid55', g55)
block('Fes.StringGrid54', [['形状係数用短辺長さ', '　4m未満', ' 4m以上6m未満', '　6m以上'],
                           ['形状割増係数(Cd)'] + (['    1.3', '    1.15', '    1.0'] if two else ['', '', ''])])

# ---- Floor magnification ------------------------------------------------------------
mag1 = {1: '0.24', 2: '0.24', 3: '0.26', 4: '0.00', 5: '0.70', 6: '1.12', 7: '1.4',
        8: '0.10', 9: '0.50', 10: '0.20', 11: '0.70'}
brace = {12: '0.15', 13: '0.18', 14: '0.24', 15: '0.00', 16: '0.30', 17: '0.36', 18: '0.48',
         19: '0.50', 20: '0.60', 21: '0.80'}


def mag_rows(rects):
    rows, sa, sam = [], D(0), D(0)
    for i, (x1, y1, x2, y2, spec, sub) in enumerate(rects, 1):
        a, b = length(abs(x1 - x2)), length(abs(y1 - y2))
        s, l = q(min(a, b), 2), q(max(a, b), 2)
        m = D(mag1[spec]) + D(brace[sub])
        ar, am = q(l * s, 2), q(m * l * s, 2)
        sa += ar
        sam += am
        rows.append(['(%d)' % i, str(s), str(l), t(m, 2), str(ar), str(am)])
    return rows, sa, sam


def mag_table(rows, sa, sam):
    table = []
    for i in range(20):
        if i < len(rows):
            last = i == len(rows) - 1
            table.append(rows[i] + ([general(sa), general(sam)] if last else ['0', '0']))
        else:
            table.append(['0'] * 8)
    return table


m2 = mag_rows(floor2)
m1 = mag_rows(floor1)
block('FloorMagRows_2F', mag_table(*m2))
block('FloorMagRows_1F', mag_table(*m1))
values += [('FloorMagRowCount_2F', str(len(m2[0]))), ('FloorMagRowCount_1F', str(len(m1[0])))]
g4 = [['階', '矩形No', '短辺(m)', '長辺(m)', '床倍率', '矩形面積', '面積x倍率', '面積計', '面倍計', '平均床倍率']]
averages = {}
for storey, (rows, sa, sam) in ([('2F', m2), ('1F', m1)] if two else [('1F', m1)]):
    for i, r in enumerate(rows):
        last = i == len(rows) - 1
        avg = q(sam / sa, 2) if last else None
        if last:
            averages[storey] = avg
        g4.append([storey] + r + ([general(sa), general(sam), str(avg)] if last else ['', '', '']))
block('Fes.StringGrid4', g4)
values += [('AverageFloorMagnification_2F', t(averages.get('2F', 0), 2)),
           ('AverageFloorMagnification_1F', t(averages['1F'], 2))]

# ---- Line totals from the wall rows ---------------------------------------------------
tables, current = {}, None
for line in rows_text.splitlines():
    if line.startswith('# '):
        current = line.split()[1]
        tables[current] = []
    elif line:
        tables[current].append(line.split('\t'))
for storey in (['1F', '2F'] if two else ['1F']):
    for d in ['X', 'Y']:
        rows = tables['WallRows_%s_%s' % (storey, d)]
        lines = {}
        for r in rows:  # cells 1.. are columns 0..
            coord = int(r[1]) if d == 'X' else int(r[0])
            entry = (coord - 36) // 6 if d == 'X' else (128 if coord == 828 else (coord - 66) // 6)
            s, k = lines.get(entry, (D(0), 0))
            lines[entry] = (s + D(r[23]), k + int(r[24]))
        total_s = sum((D(r[25]) for r in rows), D(0))
        total_k = sum(int(r[26]) for r in rows)
        out_rows = []
        for entry in sorted(lines, key=lambda e: 6 * e + 36 if d == 'X' else (828 if e == 128 else 6 * e + 66)):
            s, k = lines[entry]
            if s != 0 or k != 0:
                coord = 6 * entry + 36 if d == 'X' else (828 if entry == 128 else 6 * entry + 66)
                out_rows.append([str(entry), str(coord), t(s, 2), str(k)])
        out_rows.append(['205' if d == 'X' else '127', 'total', t(total_s, 2), str(total_k)])
        block('LineTotals_%s_%s' % (storey, d), out_rows)

# ---- Unit weights and areas of the weight parts ----------------------------------------
theta2, theta1 = math.atan(float(slope2) / 10), math.atan(float(slope1) / 10)


def roof_weight(v, theta):
    return q(D(v) / trig(math.cos(theta)), 2)


def snow_load(theta):
    if not snow:
        return D(0)
    f = math.cos(1.5 * theta)
    return trig(math.sqrt(f)) * 30 * D('0.35') * depth / 1000 if f > 0 else D(0)


unit = {}
if two:
    unit.update({1: roof_weight('0.70', theta2), 2: D('1.00'), 4: D('1.00'), 8: D('1.00'),
                 3: D('0.35'), 5: D('0.35'), 9: D('0.35'), 6: D('0.4'), 15: D('0.60')})
else:
    unit.update({k: D(0) for k in (1, 2, 3, 4, 5, 6, 8, 9)})
    unit[15] = D('0.6')
unit[7] = snow_load(theta2)
unit.update({10: D('1.00'), 12: D('1.00'), 11: D('0.35'), 13: D('0.35')})
unit[14] = roof_weight('0.70', theta1)
unit[16] = snow_load(theta1)
for k, v in zip(range(17, 26), ['0.3', '0.6', '0.4', '0.8', '1.1', '1.3', '1.6', '2.1', '4.9']):
    unit[k] = D(v)


def rect_area(rects, pred):
    return sum((area(r[2] - r[0], r[1] - r[3]) for r in rects if pred(r)), D(0))


def shared(a, b):
    v = min(a[1], b[1]) - max(a[3], b[3])
    h = min(a[2], b[2]) - max(a[0], b[0])
    n = 0
    if a[2] == b[0] and v > 0: n += v
    if a[0] == b[2] and v > 0: n += v
    if a[3] == b[1] and h > 0: n += h
    if a[1] == b[3] and h > 0: n += h
    return n


def roof_area(rects, exclude_floor, e):
    roofs = [r for r in rects if 8 <= r[4] <= 11]
    p = 0
    for i, a in enumerate(roofs):
        own = 2 * (a[2] - a[0]) + 2 * (a[1] - a[3])
        for j, b in enumerate(roofs):
            if j != i: own -= shared(a, b)
        if exclude_floor:
            for b in rects:
                if 1 <= b[4] <= 7: own -= shared(a, b)
        p += own
    plan = rect_area(rects, lambda r: 8 <= r[4] <= 11)
    return plan + ((D(p) / 36 * L + 4 * e) * e if roofs else 0)


def gable_area(gables, slope, kinds):
    total = D(0)
    for px, kind in gables:
        if kind not in kinds: continue
        b = length(px)
        h = b * slope / 2 / 10 if kind in (1, 3) else b * slope / 10
        total += h * b / 2
    return total


def wall_area(walls, openings, wall_kind, opening_kinds, height):
    total = sum((length(px) for px, k in walls if k == wall_kind), D(0))
    total += sum((length(px) for px, k in openings if k in opening_kinds), D(0))
    return total * height / 2


ar = {}
ar[1] = roof_area(floor2, False, over2)
ar[2] = gable_area(gables2, slope2, (1, 2))
ar[3] = gable_area(gables2, slope2, (3, 4))
ar[4] = ar[8] = wall_area(walls2, openings2, 1, (1, 2), h2)
ar[5] = ar[9] = wall_area(walls2, openings2, 2, (3, 4), h2)
ar[6] = rect_area(loads2, lambda r: r[4] == 4)
ar[7] = ar[1]
ar[10] = wall_area(walls1, openings1, 1, (1, 2), h1)
ar[11] = wall_area(walls1, openings1, 2, (3, 4), h1)
ar[12] = gable_area(gables1, slope1, (1, 2))
ar[13] = gable_area(gables1, slope1, (3, 4))
ar[14] = roof_area(floor1, True, over1)
ar[15] = rect_area(floor1, lambda r: 1 <= r[4] <= 7) if two else D(0)
ar[16] = ar[14]
for k in range(17, 26):
    ar[k] = rect_area(loads1, lambda r, k=k: r[4] == k - 15) if (two or k == 19) else D(0)

labels = ['屋根2F', '妻壁(外壁2F)', '妻壁(内壁2F)', '外周壁(2F上)', '間仕切壁(2F上)', '積載(2F小屋裏収納)', '積雪(2F)',
          '外周壁(2F下)', '間仕切壁(2F下)', '外周壁(1F上)', '間仕切壁(1F上)', '妻壁(外壁1F)', '妻壁(内壁1F)', '屋根1F', '床',
          '積雪(1F)', '積載(バルコニー)', '積載(居住・宿泊室)', '積載(1F小屋裏収納)', '積載(事務室)', '積載(教室)', '積載(売り場)',
          '積載(集会室固定席)', '積載(集会室その他)', '積載(書庫・倉庫)']
last = 25 if two else 16
weight = {k: (q(unit[k] * ar[k], 3) if two else unit[k] * ar[k]) for k in range(1, last + 1)}
total = {}
if two:
    total[7] = sum(weight[k] for k in range(1, 8))
    total[25] = sum(weight[k] for k in range(8, 26))
else:
    total[16] = sum(weight[k] for k in range(1, 17))
parts = [k for k in range(1, last + 1) if weight[k] > 0]
g57 = [['　部位', '単位自重', '面積(㎡)', '部位自重', '　計 (Wi)']]
for k in parts:
    g57.append([labels[k - 1], t(unit[k], 2), t(ar[k], 2), t(weight[k], 3),
                t(total[k], 3) if k in total and t(total[k], 3) != '0.000' else ''])
if two:
    g57[-1][4] = t(total[25], 3)
    last2 = max(i for i, k in enumerate(parts, 1) if k <= 7)
    g57[last2][4] = t(total[7], 3)
else:
    g57[-1][4] = t(total[16], 3)
block('Fes.StringGrid57', g57)
table = [[D(0)] * 25 for _ in range(10)]
for k in range(1, last + 1):
    table[0][k - 1], table[1][k - 1], table[2][k - 1] = unit[k], ar[k], weight[k]
for k, v in total.items():
    table[3][k - 1] = v
block('PartWeightTable', [[t(v, 3) for v in row] for row in table])

# ---- Art. 88 ---------------------------------------------------------------------
h = (hmax + heave) / 2
T = q(D('0.03') * h, 3)
tc = {1: D('0.4'), 2: D('0.6'), 3: D('0.8')}[soil]
if T < tc:
    rt = D(1)
elif T < 2 * tc:
    rt = 1 - D('0.2') * (T / tc - 1) ** 2
else:
    rt = D('1.6') * tc / T
block('Fes.StringGrid58', [['　h', '　T', '　Tc', '　Rt'], [t(h, 2), t(T, 2), t(tc, 2), t(rt, 2)]])
block('RtValues', [[t(h, 3), t(T, 3), t(tc, 3), t(q(rt, 2), 3), '0.000'], ['0.000'] * 5])
values.append(('RtFactor', t(rt, 2)))

v = {(i, j): D(0) for i in range(1, 12) for j in (1, 2)}
v[1, 1], v[1, 2] = D(2), D(1)


def shear(j, ai):
    v[5, j], v[6, j], v[7, j] = ai, z, rt
    v[8, j] = q(D('0.2') * ai * z * rt, 3)
    v[9, j] = cg
    v[10, j] = q(v[3, j] * v[8, j] * cg, 3)


if two:
    w2, w1 = total[7], total[25]
    v[2, 1], v[2, 2], v[3, 1], v[3, 2] = w2, w1, w2, w2 + w1
    v[4, 1], v[4, 2] = q(w2 / (w2 + w1), 2), D(1)
    a = v[4, 1]
    ai = q(1 + (1 / trig(math.sqrt(float(a))) - a) * 2 * T / (1 + 3 * T), 3)
    shear(1, ai)
    shear(2, D(1))
else:
    w = total[16]
    v[2, 2] = v[3, 2] = w
    v[4, 2] = D(1)
    shear(2, D(1))
head = (['　階', '　Wi (kN)', ' ΣWi', '　αi', '　Ai ', '　Z', '　Rt', ' 0.2Ci', 'Cg(地盤)', ' Qi (kN)'] if two else
        ['　階', '　Wi (kN)', '　ΣWi (kN)', '　αi', '　Ai ', '　Z', '　Rt', '　0.2Ci', '　Cg(地盤)', '　Qi (kN)'])
g59 = [head, ['　2'] + ([t(v[c, 1], 3) for c in range(2, 11)] if two else [''] * 9),
       ['　1'] + [t(v[c, 2], 3) for c in range(2, 11)]]
block('Fes.StringGrid59', g59)
block('Art88Values', [[t(v[i, j], 3) for i in range(1, 12)] for j in (1, 2)])

out.append('# values 2 %d' % len(values))
out += ['%s\t%s' % nv for nv in values]
print('\n'.join(out))
