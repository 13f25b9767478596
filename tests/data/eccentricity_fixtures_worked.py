#!/usr/bin/env python3
"""The eccentricity fixtures and, worked out by hand independently of the
program, what `zumorin-probe calc IN score` prints for them: the centres of
rigidity and gravity, the torsion, the eccentricity, Fs, Fe and both score
tables.

    eccentricity_fixtures_worked.py make two|one BASE.zm2 OUT.zm2
    eccentricity_fixtures_worked.py expect two|one FIXTURE.zm2 BASE.expected ROWS_FILE > EXPECTED

`make` takes a score fixture (tests/data/score_*.zm2) and gives it the
weight rectangles below; the two-storey one also gets a roof diaphragm of
magnification 0.10 (spec 8, sub-spec 15). `expect` reads what it builds on
from hand-worked files: the required strengths, Art. 88 shears and
first-storey floor magnification of BASE.expected (worked out by
score_fixtures_worked.py; the weight rectangles change none of them), the
wall rows of ROWS_FILE (`zumorin-probe rows`: their line subtotals and totals
give the line values, their closing rows the dimension lines) and the
columns of the fixture (grid module 910). Arithmetic in exact decimals; rounding through a pattern is
half away from zero, plan positions are rounded half to even."""
import sys
from decimal import Decimal as D, ROUND_HALF_UP, ROUND_HALF_EVEN, getcontext

getcontext().prec = 50

# Weight rectangles: x1, y1 (lower edge), x2, y2, kind.
RECTS = {
    'two': {
        '1F': [(72, 1260, 288, 1044, 1), (288, 1260, 360, 1152, 4), (72, 1044, 180, 1008, 2),
               (180, 1044, 288, 1008, 6), (36, 1260, 72, 1224, 3)],
        '2F': [(72, 1260, 180, 1080, 5), (180, 1260, 288, 1080, 7)],
    },
    'one': {
        '1F': [(72, 1260, 180, 1152, 5), (180, 1260, 288, 1044, 4), (72, 1152, 180, 1044, 3)],
        '2F': [],
    },
}
ROOF_MAGNIFICATION_2F = D('0.10')  # spec 8 (0.10) + sub-spec 15 (0.00)
WEIGHT = {1: D('3.5'), 2: D('1.4'), 3: D('1.0'), 4: D('1.8'), 5: D('2.2'), 6: D('4.0'), 7: D('2.0')}
KIND_TEXT = {1: '2F床', 2: 'バルコニ', 3: '吹抜', 4: '軽い屋根', 5: '重い屋根', 6: '非重屋根', 7: '小屋収納'}

# 1-based line numbers of the project file.
COUNT_LINE = 351
GRAVITY_COUNT = {'1F': COUNT_LINE + 51, '2F': COUNT_LINE + 52}
GRAVITY_FIRST = {'1F': 27897, '2F': 27897 + 140}
FLOOR_SPEC_2F_FIRST = 27897 + 3 * 140 + 140
COLUMNS_FIRST = {'1F': 420, '2F': 420 + 1200}


def make(mode, base, out):
    lines = open(base, 'rb').read().split(b'\r\n')
    for st, rects in RECTS[mode].items():
        lines[GRAVITY_COUNT[st] - 1] = str(len(rects)).encode()
        for i, (x1, y1, x2, y2, kind) in enumerate(rects):
            for f, v in enumerate((x1, y1, x2, y2, 0, 0, kind)):
                lines[GRAVITY_FIRST[st] - 1 + 7 * i + f] = str(v).encode()
    if mode == 'two':
        lines[FLOOR_SPEC_2F_FIRST - 1 + 4] = b'8'
    open(out, 'wb').write(b'\r\n'.join(lines))


def q(x, places):
    return D(x).quantize(D(1).scaleb(-places), rounding=ROUND_HALF_UP)


def t(x, places=2):
    return str(q(x, places))


def even(x):
    return int(D(x).quantize(D(1), rounding=ROUND_HALF_EVEN))


def blocks_of(text):
    out, current = {}, None
    for line in text.splitlines():
        if line.startswith('# '):
            current = line.split()[1]
            out[current] = []
        elif current:
            out[current].append(line.split('\t'))
    return out


def expect(mode, fixture, base_expected, rows_file):
    two = mode == 'two'
    storeys = ['2F', '1F'] if two else ['1F']
    m, m2 = D('0.91'), D('0.8281')
    lines = open(fixture, 'rb').read().split(b'\r\n')
    base = blocks_of(open(base_expected, encoding='utf-8').read())
    values_in = dict(r for r in base['values'] if len(r) == 2)
    rows = blocks_of(open(rows_file, encoding='utf-8').read())
    out, values = [], []

    def block(name, table, cols=None):
        cols = cols if cols is not None else (len(table[0]) if table else 0)
        out.append('# %s %d %d' % (name, cols, len(table)))
        out.extend('\t'.join(r) for r in table)

    def val(name, v):
        values.append((name, v if isinstance(v, str) else t(v)))

    # Line strength and stiffness from the closing rows' subtotals (entry ->
    # (coordinate, strength, stiffness)), the totals from the rows' totals.
    lines_of, totals = {}, {}
    for st in storeys:
        for d in 'XY':
            table = rows['WallRows_%s_%s' % (st, d)]
            found = {}
            for w in table:
                c = int(w[1]) if d == 'X' else int(w[0])
                e = (c - 36) // 6 if d == 'X' else (128 if c == 828 else (c - 66) // 6)
                _, s, k = found.get(e, (c, D(0), D(0)))
                found[e] = (c, s + D(w[23]), k + D(w[24]))
            lines_of[st, d] = {e: v for e, v in found.items() if v[1] != 0 or v[2] != 0}
            totals[st, d] = (sum((D(w[25]) for w in table), D(0)), sum((D(w[26]) for w in table), D(0)))
    qr = {st: D(values_in['RequiredStrength_FloorLoad.' + st]) for st in ('1F', '2F')}
    art88 = base['Art88Values']
    qi = {'2F': D(art88[0][9]), '1F': D(art88[1][9])}
    mag = {'1F': D(values_in['AverageFloorMagnification_1F']), '2F': ROOF_MAGNIFICATION_2F if two else D(0)}

    # Plan extents from the columns.
    def columns(st):
        count = int(lines[COUNT_LINE - 1 + (0 if st == '1F' else 1)])
        first = COLUMNS_FIRST[st] - 1
        return [(int(lines[first + 6 * r]), int(lines[first + 6 * r + 1])) for r in range(count)]

    def scan(st, max_x, min_y):
        for x, y in columns(st):
            if 0 < y < min_y:
                min_y = y
            if x > 0 and x > max_x:
                max_x = x
        return max_x, min_y

    if two:
        e1, e2 = scan('1F', 72, 1566), scan('2F', 72, 1566)
        ext = {'1F': (max(e1[0], e2[0]), min(e1[1], e2[1])), '2F': e2}
        val('PlanExtentMaxX', str(ext['1F'][0]))
        val('PlanExtentMinY', str(ext['1F'][1]))
        val('PlanExtentMaxX_1F', str(e1[0]))
        val('PlanExtentMinY_1F', str(e1[1]))
        val('PlanExtentMaxX_2F', str(e2[0]))
        val('PlanExtentMinY_2F', str(e2[1]))
    else:
        ext = {'1F': scan('1F', 72, 1260)}
        val('PlanExtentMaxX', str(ext['1F'][0]))
        val('PlanExtentMinY', str(ext['1F'][1]))

    res = {}
    gravity21 = {}
    for st in storeys:
        r = res[st] = {}
        lx, ly = lines_of[st, 'X'], lines_of[st, 'Y']
        kx_tot, ky_tot = totals[st, 'X'][1], totals[st, 'Y'][1]
        # Centre of rigidity.
        cx_, px_ = {}, {}
        sum_px = D(0)
        for e, (y, s, k) in sorted(lx.items(), key=lambda i: i[1][0]):
            if k > 0:
                cx_[e] = q((1260 - y) * m / 36, 2)
                px_[e] = q(k * cx_[e], 0)
                sum_px += px_[e]
        cy_, py_ = {}, {}
        sum_cy, sum_py = D(0), D(0)
        for e, (x, s, k) in sorted(ly.items(), key=lambda i: i[1][0]):
            if k > 0:
                cy_[e] = q((x - 72) * m / 36, 2)
                py_[e] = q(k * cy_[e], 0)
                sum_cy += cy_[e]
                sum_py += py_[e]
        block('RigidityLines_%s_X' % st,
              [[str(e), str(lx[e][0]), str(lx[e][2]), str(cx_[e]), str(px_[e])] for e in cx_] +
              [['205', 'total', str(kx_tot), '0.00', str(sum_px)]])
        block('RigidityLines_%s_Y' % st,
              [[str(e), str(ly[e][0]), str(ly[e][2]), str(cy_[e]), str(py_[e])] for e in cy_] +
              [['127', 'total', str(ky_tot), t(sum_cy), str(sum_py)]])
        block('RigiditySheetData_%s_X' % st,
              [[str(k + 1), str(lx[e][0] + 306), str(cx_[e])] for k, e in enumerate(e for e in cx_ if cx_[e] > 0)], 3)
        block('RigiditySheetData_%s_Y' % st,
              [[str(k + 1), str(ly[e][0]), str(cy_[e])] for k, e in enumerate(e for e in cy_ if cy_[e] > 0)], 3)
        xs = ys = D(0)
        pxx = pxy = 0
        if ky_tot > 0 and kx_tot > 0:
            xs, ys = q(sum_py / ky_tot, 2), q(sum_px / kx_tot, 2)
            pxx, pxy = even(72 + xs * 36 / m), even(1260 - ys * 36 / m)
        val('RigidityCentre_%s.Xs' % st, xs)
        val('RigidityCentre_%s.Ys' % st, ys)
        val('RigidityCentrePx_%s.x' % st, str(pxx))
        val('RigidityCentrePx_%s.y' % st, str(pxy))

        # Torsion.
        cyp, cxp = 1260 - ys * 36 / m, 72 + xs * 36 / m
        tx, dx, sx = {}, {}, D(0)
        for e, (y, s, k) in sorted(lx.items(), key=lambda i: i[1][0]):
            dx[e] = q(abs(cyp - y) * m / 36, 2)
            tx[e] = q(k * dx[e] * dx[e], 0)
            sx = q(sx + tx[e], 0)
        ty, dy, sy = {}, {}, D(0)
        for e, (x, s, k) in sorted(ly.items(), key=lambda i: i[1][0]):
            if k > 0:
                dy[e] = q(abs(cxp - x) * m / 36, 2)
                ty[e] = q(k * dy[e] * dy[e], 2 if st == '1F' else 0)
                sy = q(sy + ty[e], 2) if st == '1F' else sy + ty[e]
        if st == '2F':
            sy = q(sy, 0)
        block('TorsionLines_%s_X' % st,
              [[str(e), str(lx[e][0]), str(lx[e][2]), str(dx[e]), t(tx[e])] for e in dx if lx[e][2] > 0] +
              [['205', 'total', str(kx_tot), '0.00', t(sx)]])
        block('TorsionLines_%s_Y' % st,
              [[str(e), str(ly[e][0]), str(ly[e][2]), str(dy[e]), t(ty[e])] for e in dy] +
              [['127', 'total', str(ky_tot), '0.00', t(sy)]])
        max_x, min_y = ext[st]
        tables = []
        for d in 'XY':
            wall_rows = rows['WallRows_%s_%s' % (st, d)]
            positions = [int(w[1]) + 306 if d == 'X' else int(w[0]) for w in wall_rows if w[23] != '0']
            table = []
            for k, pos in enumerate(positions):
                if d == 'Y':
                    row = min_y + 306 - 36 - 18 * k
                    text = t(q(abs(pos - 72 - xs * 36 / m) * m / 36, 2))
                    drawn = row >= 342 and 72 <= pos <= 828 and D(text) > 0
                    lab = (even(D(pos + pxx) / 2 - 8), row - 13) if drawn else (0, 0)
                else:
                    row = max_x + 36 + 18 * k
                    text = t(q(abs(1566 - ys * 36 / m - pos) * m / 36, 2))
                    drawn = pos >= 342 and row <= 828 and D(text) > 0
                    lab = (row - 13, even(D(pos + pxy + 306) / 2 + 6)) if drawn else (0, 0)
                table.append([str(k), str(pos), str(row), text, str(lab[0]), str(lab[1])])
            tables.append(table)
        block('TorsionSheetData_%s_X' % st, tables[0], 6)
        block('TorsionSheetData_%s_Y' % st, tables[1], 6)

        # Centre of gravity.
        rects = RECTS[mode][st]
        area, mx, my, tx_, ty_ = {}, {}, {}, {}, {}
        for i, (x1, y1, x2, y2, kind) in enumerate(rects, 1):
            Y1, Y2 = y1 + 306, y2 + 306
            hw, hh = even(D(x2 - x1) / 2), even(D(Y1 - Y2) / 2)
            area[i] = q((x2 - x1) * (Y1 - Y2) * m2 / 1296, 2)
            tx_[i] = q((x1 - 72 + hw) * m / 36, 2)
            ty_[i] = q((1566 - Y1 + hh) * m / 36, 2)
        a21 = D(0)
        for i, rect in enumerate(rects, 1):
            w = WEIGHT[rect[4]]
            mx[i], my[i] = tx_[i] * area[i] * w, ty_[i] * area[i] * w
            a21 += area[i] * w
        if st == '1F':
            a21 = q(a21, 2)
        m21x, m21y = q(sum(mx.values(), D(0)), 2), q(sum(my.values(), D(0)), 2)
        gravity21[st] = (a21, m21x, m21y)
        xg = yg = D(0)
        if st == '1F':
            up = gravity21['2F'] if two else (D(0), D(0), D(0))
            a22, m22x, m22y = q(a21 + up[0], 2), q(m21x + up[1], 2), q(m21y + up[2], 2)
            if a22 != 0:
                xg, yg = q(m22x / a22, 2), q(m22y / a22, 2)
        elif a21 > 0:
            xg, yg = q(m21x / a21, 2), q(m21y / a21, 2)
        ex, ey = q(abs(xs - xg), 2), q(abs(ys - yg), 2)
        kr = sx + sy
        rex = q((kr / kx_tot).sqrt(), 2) if kx_tot > 0 else D(0)
        rey = q((kr / ky_tot).sqrt(), 2) if ky_tot > 0 else D(0)
        rx = q(ey / rex, 2) if rex > 0 else D(0)
        ry = q(ex / rey, 2) if rey > 0 else D(0)
        r.update(xg=xg, yg=yg, rx=rx, ry=ry)
        val('GravityCentre_%s.Xg' % st, xg)
        val('GravityCentre_%s.Yg' % st, yg)
        val('EccentricDistance_%s.ex' % st, ex)
        val('EccentricDistance_%s.ey' % st, ey)
        val('ElasticRadius_%s.rex' % st, rex)
        val('ElasticRadius_%s.rey' % st, rey)
        val('EccentricityRatio_%s_X' % st, rx)
        val('EccentricityRatio_%s_Y' % st, ry)

        # The gravity-centre table.
        titles = ['No', '屋根・床', '重み係', '矩形面積', '図心(X)', '面*係*(X)', '図心(Y)', '面*係*(Y)', '',
                  '面*係計', '面係(X)計', '面係(Y)計', '1,2階面積×係計', '1,2階面×係×(X)', '1,2階面×係×(Y)',
                  '1階重心(Xg)', '1階重心(Yg)', '剛心(Xs)', '剛心(Ys)', '偏心距離(ex)', '偏心距離(ey)',
                  '弾力半径(rex)', '弾力半径(rey)', 'Rex = ey / rex', 'Rey = ex / rey']
        if st == '2F':
            titles[12:15] = ['', '', '']
            titles[15:17] = ['2階重心(Xg)', '2階重心(Yg)']
        grid = [[title] + [''] * (len(rects) + 1) for title in titles]
        nz = lambda s: '' if s == '0.00' else s
        for i, rect in enumerate(rects, 1):
            kind = rect[4]
            col = [('A1-' if st == '1F' else 'A2-') + str(i), KIND_TEXT[kind],
                   str(q(WEIGHT[kind], 1)), t(area[i]), nz(t(tx_[i])), nz(t(mx[i])), nz(t(ty_[i])),
                   nz(t(my[i]))]
            for row, text in enumerate(col):
                grid[row][i] = text
        result = [(9, a21), (10, m21x), (11, m21y)]
        if st == '1F':
            result += [(12, a22), (13, m22x), (14, m22y)]
        result += [(15, xg), (16, yg), (17, xs), (18, ys), (19, ex), (20, ey), (21, rex), (22, rey), (23, rx),
                   (24, ry)]
        for row, v in result:
            grid[row][1] = t(v)
        block('Fes.StringGrid%s3' % st[0], grid)
        sx_, sy_ = totals[st, 'X'][0], totals[st, 'Y'][0]
        mark = (even(72 + xg * 36 / m), even(1566 - yg * 36 / m)) if sx_ > 0 and sy_ > 0 else (0, 0)
        val('GravityCentrePx_%s.x' % st, str(mark[0]))
        val('GravityCentrePx_%s.y' % st, str(mark[1]))

    # Stiffness ratio and Fs.
    g2 = [['方向', 'X方向', '', 'Y方向', ''], ['階', '1F', '2F', '1F', '2F']] + [[t_] + [''] * 4 for t_ in
          ['必要耐力', '剛性', '層間変形角', 'rs', 'rsの1～2F平均', '剛性率(Rs=rs/rs平均)', '剛性率低減係数']]
    fs = {}
    for di, d in enumerate('XY'):
        rs = {st: q(totals[st, d][1] / qr[st], 0) if qr[st] > 0 else D(0) for st in storeys}
        mean = q((rs['1F'] + rs['2F']) / 2, 0) if two else q((rs['1F'] + rs['1F']) / 2, 0)
        for st in storeys:
            big_rs = q(rs[st] / mean, 2) if mean > 0 else D(0)
            if two:
                f = D(1) if big_rs >= D('0.6') else 2 - big_rs / D('0.6')
                fs[st, d] = q(1 / f, 2)
            else:
                fs[st, d] = D('1.00')
            col = 1 + (1 if st == '2F' else 0) + 2 * di
            g2[2][col] = t(qr[st])
            g2[3][col] = str(totals[st, d][1])
            g2[4][col] = '1/' + str(rs[st]) if rs[st] > 0 else ''
            g2[5][col] = str(rs[st])
            g2[6][col] = str(mean)
            g2[7][col] = t(big_rs) if two else '1.00'
            g2[8][col] = t(fs[st, d])
    block('Fes.StringGrid2', g2)
    for sd in ('1F_X', '1F_Y', '2F_X', '2F_Y'):
        val('FsFactor_' + sd, fs.get(tuple(sd.split('_')), D(0)))

    strength = {(st, d): q(totals[st, d][0], 2) if (st, d) in totals else D(0) for st in ('1F', '2F') for d in 'XY'}

    # Fe.
    def fe_of(mg, re):
        e = D('3.33') * re + D('0.5')
        fc = 0 if mg >= 1 else (1 if mg >= D('0.5') else 2)
        ec = 1 if re < D('0.15') else 2 if re < D('0.3') else 3 if re < D('0.45') else 4 if re < D('0.6') else 5
        if ec == 1:
            v = D(1)
        elif ec == 2:
            v = 1 / e
        elif ec == 3:
            v = [(D('3.3') - re) / (3 * e), (D('2.3') - re) / (2 * e), (D('3.6') - 2 * re) / (3 * e)][fc]
        elif ec == 4:
            v = [(D('3.3') - re) / 6, (D('2.3') - re) / 4, (D('3.6') - 2 * re) / 6][fc]
        else:
            v = [D('0.45'), D('0.425'), D('0.4')][fc]
        return fc, ec, v

    g3 = [['平均床倍率', '偏心率0.15未満', '0.15以上0.3未満', '0.3以上0.45未満', '0.45以上0.6未満', '偏心率0.6以上']]
    for _ in range(4):
        g3 += [['1.0以上'] + [''] * 5, ['0.5以上1．0未満'] + [''] * 5, ['0.5未満'] + [''] * 5]
    fe = {}
    for st, d, first in (('2F', 'X', 1), ('1F', 'X', 4), ('2F', 'Y', 7), ('1F', 'Y', 10)):
        if st == '2F' and not two:
            fe[st, d] = D(1)
            continue
        fc, ec, v = fe_of(mag[st], res[st]['rx' if d == 'X' else 'ry'])
        fe[st, d] = v
        g3[first + fc][ec] = t(v)
    block('Fes.StringGrid3', g3)
    for sd in ('1F_X', '1F_Y', '2F_X', '2F_Y'):
        val('FeFactor_' + sd, q(fe[tuple(sd.split('_'))], 2))

    # Score tables.
    cols = [('1F', 'X', 1), ('1F', 'Y', 3), ('2F', 'X', 2), ('2F', 'Y', 4)] if two else \
        [('1F', 'X', 1), ('1F', 'Y', 2)]
    qu = {}
    for name, req in (('Fes.StringGrid1', qr), ('Fes.StringGrid5', qi)):
        g = [[t_] + [''] * 4 for t_ in ['方向', '階', '必要耐力(kN)', '耐力', '剛性率低減(Fs)', '偏心率・床仕様低減(Fe)',
                                       '保有する耐力(kN)', '評点(保耐/必耐)', '上部構造評点']]
        score = {}
        for st, d, c in cols:
            fs_text, fe_text = t(fs[st, d]), t(fe[st, d])
            g[0][c], g[1][c] = d + '方向', st[0] + '階'
            g[2][c], g[3][c] = t(req[st]), t(totals[st, d][0])
            g[4][c] = fs_text if two else '1.0'
            g[5][c] = fe_text
            if name == 'Fes.StringGrid1':
                qu[st, d] = q(strength[st, d] * D(fs_text) * D(fe_text), 2)
            g[6][c] = t(qu[st, d])
            score[st, d] = q(qu[st, d] / req[st], 2) if req[st] > 0 else D(0)
            g[7][c] = t(score[st, d])
        low = min(score.values())
        g[8][4 if two else 2] = t(low)
        block(name, g)
        if name == 'Fes.StringGrid5':
            for sd in ('1F_X', '1F_Y', '2F_X', '2F_Y'):
                key = tuple(sd.split('_'))
                val('StoreyDirResult.' + sd, qu.get(key, D(0)))
                val('Score.' + sd, score.get(key, D(0)))
            val('SuperstructureScore', low)
            val('ScoreText', t(low))

    out.append('# values 2 %d' % len(values))
    out.extend('%s\t%s' % v for v in values)
    print('\n'.join(out))


if sys.argv[1] == 'make':
    make(sys.argv[2], sys.argv[3], sys.argv[4])
else:
    expect(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5])
