#!/usr/bin/env python3
"""What `zumorin-probe calc IN score` prints for the limit-strength method on
the eccentricity fixtures, worked out by hand independently of the program:
the frame skeleton curves, storey curves, responses, storey checks, edits and
kept values.

    limit_fixtures_worked.py two|one ROWS_FILE ECC.expected SCORE.expected > LIMIT.expected

It reads what it builds on from hand-worked files: the wall rows of
ROWS_FILE (`zumorin-probe rows` of the fixture), the centres of rigidity,
eccentric distances, stiffness totals and torsional rigidities of
ECC.expected (eccentricity_fixtures_worked.py) and the storey weights of
SCORE.expected (score_fixtures_worked.py). The element curves are those of
the element table; heights, zone factor and soil class those of the
fixtures. Arithmetic in exact decimals; rounding through a pattern is half
away from zero, Trunc toward zero."""
import sys
from decimal import Decimal as D, ROUND_HALF_UP, ROUND_DOWN, getcontext

getcontext().prec = 40

# Element strengths (kN/m) at 1/200, 1/120, 1/60, 1/30, 1/15 of the codes the
# fixtures use.
CURVES = {
    'T1': '1.78 2.11 2.50 2.49 2.45', 'T2': '2.38 2.82 3.35 3.34 3.28',
    'R1': '2.11 2.53 2.92 2.78 1.56', 'R2': '4.22 5.06 5.84 5.56 3.12', 'R3': '2.57 3.02 3.50 3.30 2.44',
    'M1': '4.06 4.48 4.82 3.18 2.22', 'S3': '1.28 1.49 1.80 1.63 1.43',
    'P1': '4.26 4.99 6.58 7.61 6.95', 'P2': '5.10 6.51 9.26 9.14 5.51',
    'L1': '0.52 0.60 0.88 1.33 2.13', 'G1': '2.15 2.30 2.48 2.42 1.52', 'G2': '1.38 1.62 2.26 2.88 3.09',
    'D1': '0 5.07 7.87 11.41 14.24',  # kN per device, the element grid's default
}
FULL = ['T1', 'T2', 'T3', 'T4', 'R1', 'R2', 'R3', 'R4', 'R5', 'R6', 'M1', 'S3', 'P1', 'P2', 'P3', 'L1',
        'G1', 'G2', 'G3'] + ['U%d' % i for i in range(1, 10)] + ['D%d' % i for i in range(1, 7)]
REDUCED = FULL[10:]
LABELS = ['1/200', '1/120', '1/60', '1/30', '1/15']
DRIFTS = [D(200), D(120), D(60), D(30), D(15)]
THETA = [D('0.005'), D('0.008'), D('0.016'), D('0.03'), D('0.067')]
WIDTH = [D('0.003'), D('0.008'), D('0.014'), D('0.037'), D('0.076')]
G, TWO_PI = D('9.80665'), D('6.28')

mode = sys.argv[1]
two = mode == 'two'
if two:
    z, soil, h1, h2, hmax, heave = D('1.0'), 2, D('2.9'), D('2.7'), D('6.4'), D('5.8')
else:
    z, soil, h1, h2, hmax, heave = D('0.9'), 1, D('2.9'), D(0), D('4.2'), D('3.6')


class Undefined(Exception):
    pass


def q(x, places):
    if x is None:
        return None
    return D(x).quantize(D(1).scaleb(-places), rounding=ROUND_HALF_UP)


def t(x, places=2):
    return '--' if x is None else str(q(x, places))


def div(a, b):
    return None if a is None or b is None or b == 0 else a / b


def root(x):
    return None if x is None or x < 0 else x.sqrt()


def op(f, *xs):
    return None if any(x is None for x in xs) else f(*xs)


def blocks_of(path):
    out, current = {}, None
    for line in open(path, encoding='utf-8').read().splitlines():
        if line.startswith('# '):
            current = line.split()[1]
            out[current] = []
        elif current:
            out[current].append(line.split('\t'))
    return out


rows = blocks_of(sys.argv[2])
ecc = blocks_of(sys.argv[3])
ecc_values = dict(r for r in ecc['values'] if len(r) == 2)
weights = blocks_of(sys.argv[4])['PartWeightTable'][3]
out, values = [], []


def block(name, table, cols):
    out.append('# %s %d %d' % (name, cols, len(table)))
    out.extend('\t'.join(r) for r in table)


# ---- Frame skeleton curves ---------------------------------------------------
def elements_of(st, d):
    walls = [w for w in rows['WallRows_%s_%s' % (st, d)] if w[1] != '0']
    made = []
    positions = [(1, FULL), (3, FULL), (5, REDUCED)] + ([(7, REDUCED)] if st == '1F' else [])
    for pos, codes in positions:
        for w in walls:
            code = w[5][pos - 1:pos + 1]
            if code in codes:
                px = 1260 - int(w[1]) if d == 'X' else int(w[0]) - 72
                made.append([d, t(D(px) / 36), code, w[4], w[20], w[9], w[17]])
    rows_ = made + [None]  # the end row reads -1
    key = lambda r: D(-1) if r is None else D(r[1])
    for i in range(len(rows_) - 1):
        for j in range(i + 1, len(rows_)):
            if key(rows_[j]) > key(rows_[i]):
                rows_[i], rows_[j] = rows_[j], rows_[i]
    els = rows_[:-1]
    for r in els:
        e, o, m = D(r[4]), D(r[5]), D(r[6])
        # A damping device counts per piece, never by length.
        device = r[2].startswith('D')
        r += [t(D(s) * m if device else D(s) * e * o * m) for s in CURVES[r[2]].split()]
        if device and st == '1F' and d == 'X':
            r[4] = '1.0'
        r += r[7:12]
    for i in range(1, len(els)):
        if els[i][1] == els[i - 1][1]:
            els[i][12:17] = [t(D(a) + D(b)) for a, b in zip(els[i][12:17], els[i - 1][12:17])]
    for i in range(len(els) - 1):
        if els[i][1] == els[i + 1][1]:
            els[i][12:17] = ['0'] * 5
    return els


storeys = ['1F', '2F']
elements = {(st, d): elements_of(st, d) if two or st == '1F' else [] for st in storeys for d in 'XY'}
for st in storeys:
    head = ['方向', '構面', '仕様', 'タイプ', '有効長', '開口', '低減'] + LABELS + LABELS
    grid = [head]
    for d in 'XY':
        for r in elements[st, d]:
            cells = [r[0], ('Y' if d == 'X' else 'X') + r[1]] + r[2:17]
            grid.append(cells[:12] + ['' if c == '0' else c for c in cells[12:]])
    grid += [[''] * 17] * 2
    block('Fes.StringGrid6%d' % (1 if st == '1F' else 2), grid, 17)


# ---- Storey curves -----------------------------------------------------------
def total_row(name):
    return [r for r in ecc[name] if r[1] == 'total'][0]


curves, kept = {}, {}
for st in storeys:
    grid = [['方向', '構面', 'α'] + LABELS + LABELS]
    for d in 'XY':
        lines = [r for r in elements[st, d] if D(r[12]) > 0]
        if lines:
            kr = D(total_row('TorsionLines_%s_X' % st)[4]) + D(total_row('TorsionLines_%s_Y' % st)[4])
            k = D(total_row('RigidityLines_%s_%s' % (st, d))[2])
            e = D(ecc_values['EccentricDistance_%s.%s' % (st, 'ey' if d == 'X' else 'ex')])
            cs = D(ecc_values['RigidityCentre_%s.%s' % (st, 'Ys' if d == 'X' else 'Xs')])
        total = [D(0)] * 5
        for n, r in enumerate(lines, 1):
            alpha = q(1 + k * e * (D(r[1]) * D('0.91') - cs) / kr, 2) if kr > 0 else D(1)
            qs = [D(x) for x in r[12:17]]
            qs.append(q(2 * qs[4] - qs[3], 2))
            if alpha == 1:
                corr = r[12:17]
            else:
                corr = [t(qs[i] + (qs[i + 1] - qs[i]) * (THETA[i] - THETA[i] / alpha) / WIDTH[i]) for i in range(5)]
            total = [q(a + D(c), 2) if n > 1 else D(c) for a, c in zip(total, corr)]
            last = n == len(lines)
            grid.append([d, ('Y' if d == 'X' else 'X') + r[1], str(alpha)] + corr +
                        ([str(x) for x in total] if last else [''] * 5))
        curves[st, d] = total
        if lines:
            kept[st, d] = (total[1], total[3])
    grid.append([''] * 13)
    block('Fes.StringGrid6%d' % (3 if st == '1F' else 4), grid, 13)


# ---- Demand spectrum ---------------------------------------------------------
def spectrum(ts, h, pair):
    fh = op(lambda h: D('1.5') / (1 + 10 * h), h)
    gv = {2: D('2.025'), 3: D('2.7')}.get(soil, D(0))
    tu = D('0.64') * gv / D('1.5')
    if ts is None:
        return fh, None, gv, tu, None, None, D(1), None, None
    sos = D('3.2') + 30 * ts if ts < D('0.16') else D('8.0') if ts < D('0.64') else D('5.12') / ts
    if soil == 1:
        gs = D('1.5') if ts < D('0.576') else D('0.864') / ts if ts < D('0.64') else D('1.35')
    else:
        gs = D('1.5') if ts < D('0.64') else D('1.5') * ts / D('0.64') if ts < tu else gv
    p = 1 - pair[0] * ts / D('0.16') if ts <= D('0.16') else pair[1]
    sas = op(lambda: q(sos * gs * fh * p * 1 * z, 2)) if fh is not None else None
    sds = op(lambda s: (ts / TWO_PI) * (ts / TWO_PI) * s, sas)
    return fh, sos, gv, tu, gs, p, D(1), sas, sds


def damping(df):
    return op(lambda df: D('0.2') * (1 - 1 / df.sqrt()) + D('0.05'), df)


def edit(name, text):
    values.append(('Fes.' + name, text))


# ---- One-storey response -------------------------------------------------------
if not two:
    w = D(weights[15])
    labels = ['Mus有効質量', 'Δs代表変位', 'Qs安全限界耐力', 'Ks等価剛性', 'Ts等価周期', 'Qd損傷限界耐力',
              'Δd損傷限界変位', 'Df塑性率', 'h減衰定数', 'Fh加速度低減率', 'Sos工学的基盤スペクトル',
              'gv地盤種別数値', 'Tu', 'Gs表層の増幅率', 'p調整係数', 'q調整係数', 'Sas加速度応答スペクトル',
              'Sds変位応答', 'Qnsせん断力応答', 'Rad']
    for d, g in (('X', 5), ('Y', 6)):
        Q = curves['1F', d]
        cols, ks, qns4 = [], D(0), None
        for k in range(5):
            mus = q(w / G, 3)
            ds = q(h1 / DRIFTS[k], 2)
            qs = Q[k]
            if ds > 0:
                ks = q(qs / ds, 0)
            ts = op(lambda r: TWO_PI * r, root(div(mus, ks)))
            qd, dd = Q[1], h1 / 120
            df = q(div(ds * qd, dd * qs), 2)
            if df is not None and df < 1:
                df = D(1)
            h = damping(df)
            fh, sos, gv, tu, gs, p, qq, sas, sds = spectrum(ts, h, (D('0.2'), D('0.8')))
            qns = op(lambda s: q(mus * s, 2), sas)
            rad = div(h1, sds)
            if k == 3:
                qns4 = qns
            col = [t(mus), t(ds), t(qs), t(ks, 0), t(ts), t(qd), t(dd), t(df), t(h), t(fh), t(sos),
                   t(gv), t(tu), t(gs), t(p), t(qq), t(sas), t(sds), t(qns), t(rad, 0)]
            if soil == 1:
                col[11] = col[12] = '--'
            cols.append(col)
        grid = [['変形角'] + LABELS] + [[labels[i]] + [c[i] for c in cols] for i in range(20)]
        block('Fes.StringGrid6%d' % g, grid, 6)
        r = div(q(Q[3], 2), qns4)
        score = '--' if r is None else str((r * 100).to_integral_value(rounding=ROUND_DOWN) / 100)
        verdict = '--' if r is None else 'OK' if r >= 1 else 'NG'
        colour = 'white' if r is None else 'lime' if r >= 1 else 'yellow'
        kept_score = (score if score == '--' else t(D(score)), verdict, colour)
        if d == 'X':
            scores = [kept_score]
        else:
            scores.append(kept_score)
    edit('Edit1', scores[0][0])
    edit('Edit2', scores[0][1])
    edit('Edit3', scores[1][0])
    edit('Edit4', scores[1][1])
    edit('Edit2.Color', scores[0][2])
    edit('Edit4.Color', scores[1][2])

# ---- Two-storey response and storey check ----------------------------------------
if two:
    w1, w2 = D(weights[24]), D(weights[6])
    kv = {}
    for d, g, gc in (('X', 7, 9), ('Y', 8, 10)):
        Q1, Q2 = curves['1F', d], curves['2F', d]
        m1, m2 = q(w1 / G, 2), q(w2 / G, 2)
        st = dict(K1=D(0), K2=D(0), lo=D(0), hi=D(0), Ks=D(0), Ts=D(0), Qd=D(0), Dd=D(0), Df=D(0))
        cols = {}
        for k in (1, 0, 2, 3, 4):
            d1, d2 = q(h1 / DRIFTS[k], 3), q(h2 / DRIFTS[k], 3)
            if d1 > 0:
                st['K1'] = Q1[k] / d1
            if d2 > 0:
                st['K2'] = Q2[k] / d2
            K1, K2 = q(st['K1'], 0), q(st['K2'], 0)
            st['K1'], st['K2'] = K1, K2
            B = K2 * m1 + (K1 + K2) * m2
            disc = root(B * B - 4 * K1 * K2 * m1 * m2)
            lo, hi = op(lambda s: (B - s) / (2 * m1 * m2), disc), op(lambda s: (s + B) / (2 * m1 * m2), disc)
            om = None if lo is None else min(lo, hi)
            r = q(div(op(lambda o: m1 * o - (K1 + K2), om), -K2), 2)
            y1 = q(h1 / DRIFTS[k], 3)
            y2 = op(lambda r: q(r * y1, 3), r)
            if k == 1:
                kv['TwoStoreyY2At120_' + d] = y2
            S = op(lambda y2: m2 * y2 + m1 * y1, y2)
            inertia = op(lambda y2: y1 * y1 * m1 + y2 * y2 * m2, y2)
            mus = div(op(lambda s: s * s, S), inertia)
            if d == 'X':
                mus = q(mus, 2)
            ds = q(div(inertia, S), 2)
            if k == 3:
                kv['TwoStoreyY1At30_' + d] = q(h1 / 30, 3)
                kv['TwoStoreyY2At30_' + d] = op(lambda r: q(r * kv['TwoStoreyY1At30_' + d], 3), r)
            qs = Q1[k]
            if ds is None or ds > 0:
                st['Ks'] = q(div(qs, ds), 0)
                st['Ts'] = op(lambda r: r * TWO_PI, root(div(mus, st['Ks'])))
                st['Qd'] = Q1[1]
                if k == 1:
                    st['Dd'] = ds
                st['Df'] = q(div(op(lambda a: a * st['Qd'], ds), op(lambda b: b * qs, st['Dd'])), 2)
            if st['Df'] is not None and st['Df'] < 1:
                st['Df'] = D(1)
            h = damping(st['Df'])
            hs = div(op(lambda y2: m2 * y2 * (h1 + h2) + m1 * y1 * h1, y2), S)
            fh, sos, gv, tu, gs, p, qq, sas, sds = spectrum(st['Ts'], h, (D('0.15'), D('0.85')))
            qns = op(lambda a, b: q(a * b, 2), mus, sas)
            rad = div(hs, sds)
            cols[k] = [t(Q1[k]), t(Q2[k]), t(d1, 3), t(d2, 3), t(K1, 0), t(K2, 0), t(om), t(r), t(y1, 3),
                       t(y2, 3), t(mus), t(ds), t(qs), t(st['Ks'], 0), t(st['Ts']), t(st['Qd']), t(st['Dd']),
                       t(st['Df']), t(h), t(fh), t(hs), t(sos), t(gv), t(tu), t(gs), t(p), t(qq), t(sas),
                       t(sds), t(qns), t(rad, 0)]
            if k == 3:
                # Storey check at 1/30.
                hb = (hmax + heave) / 2
                a = m2 / (m1 + m2)
                bs1 = (a * a - a.sqrt()) * D('0.03') * 2 * hb * (m1 + m2) / ((D('0.09') * hb + 1) * m1) + 1
                bs2 = (a.sqrt() - a * a) * D('0.03') * 2 * hb * (m1 + m2) / ((D('0.09') * hb + 1) * m2) + 1
                Bs1, Bs2 = p * qq * mus * bs1 / (m1 + m2), p * qq * mus * bs2 / (m1 + m2)
                Ps1, Ps2 = sos * gs * z * m1 * fh * Bs1, sos * gs * z * m2 * fh * Bs2
                P1, P2 = Ps1 + Ps2, Ps2

                def score(qsi, pi):
                    return (qsi * 100 / pi).to_integral_value(rounding=ROUND_DOWN) / 100 if pi > 0 else D(0)
                s1, s2 = score(Q1[3], P1), score(Q2[3], P2)
                check = [['階', 'bsi', 'Bsi', 'Psi', 'Pi', 'Qsi', '評点', '評価'],
                         ['2', t(bs2), t(Bs2), t(Ps2), t(P2), t(Q2[3]), t(s2), 'OK' if s2 >= 1 else 'NG'],
                         ['1', t(bs1), t(Bs1), t(Ps1), t(P1), t(Q1[3]), t(s1), 'OK' if s1 >= 1 else 'NG']]
        labels = ['Q1', 'Q2', '初期δ1', '初期δ2', '初期K1', '初期K2', 'ω二乗', 'y2/y1変形モード', 'y1(m)',
                  'y2(m)', 'Mus有効質量(t)', 'Δs代表変位', 'Qs安全限界耐力', 'Ks等価剛性', 'Ts安全限界固有周期',
                  'Qd損傷限界耐力', 'Δd損傷限界変位', 'Df塑性率', 'h 減衰定数', 'Fh加速度低減率', 'Hs代表高さ',
                  'Sos工学的基盤スペクトル', 'gv地盤種別数値', 'Tu', 'Gs表層の増幅率', 'p 調整係数', 'q 調整係数',
                  'Sas加速度応答スペクトル', 'Sds変位応答', 'Qnsせん断力応答', 'Rad']
        if d == 'Y':
            labels[25], labels[26] = 'p調整係数', 'q調整係数'
        grid = [['変形角'] + LABELS] + [[labels[i]] + [cols[k][i] for k in range(5)] for i in range(31)]
        block('Fes.StringGrid6%d' % g, grid, 6)
        if d == 'X':
            x_checks = check
    block('Fes.StringGrid69', x_checks, 8)
    block('Fes.StringGrid70', check, 8)
    edit('Edit9', t(m1))
    edit('Edit10', t(m2))

# ---- Kept values -----------------------------------------------------------------
for st in storeys:
    for d in 'XY':
        q120, q30 = kept.get((st, d), (D(0), D(0)))
        values.append(('StoreyQ120_%s_%s' % (st, d), t(q120, 3)))
        values.append(('StoreyQ30_%s_%s' % (st, d), t(q30, 3)))
for name in ['TwoStoreyY2At30_X', 'TwoStoreyY1At30_X', 'TwoStoreyY2At30_Y', 'TwoStoreyY1At30_Y',
             'TwoStoreyY2At120_X', 'TwoStoreyY2At120_Y', 'TwoStoreyQ1At30_X', 'TwoStoreyQ2At30_X',
             'TwoStoreyQ1At30_Y', 'TwoStoreyQ2At30_Y']:
    values.append((name, t(kv.get(name, D(0)), 3) if two else '0.000'))

print('\n'.join(out))
print('# values 2 %d' % len(values))
print('\n'.join('%s\t%s' % v for v in values))
