#!/usr/bin/env python3
"""The damping-device fixture and, worked out by hand independently of the
program, what `zumorin-probe calc IN score --damping` prints for its
responses with damping devices.

    damping_fixtures_worked.py make one|wall|two BASE.zm2 OUT.zm2 [STOREY_HEIGHT]
    damping_fixtures_worked.py expect one|two LIMIT.expected SCORE.expected > EXPECTED
    damping_fixtures_worked.py expect wall LIMIT.expected SCORE.expected DAMPED_LIMIT > EXPECTED

`make` takes the one-storey eccentricity fixture and gives it D1 devices on
the first storey: two in X on the frame line Y5 and one in Y on the frame
line X3, both away from every wall, so the wall rows, the skeleton and
storey curves of the run with devices are those of the run without them
(which LIMIT.expected, worked out by limit_fixtures_worked.py, holds). The
devices take the element grid's D1 curve (5.07 kN at 1/120 rad, 11.41 kN
at 1/30 rad). STOREY_HEIGHT replaces the first-storey height (2.9 m).

`wall` puts the X device on the wall of frame line Y6 instead: its wall row
then carries D1 (5.07 kN, stiffness 608) in the run with devices, whose
curves DAMPED_LIMIT holds, worked out by eccentricity_fixtures_worked.py and
limit_fixtures_worked.py from the wall rows of that run
(`zumorin-probe rows FIXTURE --damping`).

`expect` reads the kept storey strengths at 1/120 and 1/30 rad of
LIMIT.expected (the storey curve at 1/30 rad of the run with devices is the
kept one) and the storey weight of SCORE.expected. Arithmetic in exact
decimals; rounding through a pattern is half away from zero, Trunc toward
zero."""
import sys
from decimal import Decimal as D, ROUND_HALF_UP, ROUND_DOWN, getcontext

getcontext().prec = 40

# 1-based line numbers of the project file.
COUNT_LINE = 351
SIDES = ['1FX', '1FY', '2FX', '2FY']  # the damper lists of 1F X, 1F Y, 2F X, 2F Y
DAMPER_COUNT = {sd: COUNT_LINE + 39 + n for n, sd in enumerate(SIDES)}
DAMPER_FIRST = {sd: 21072 + 51 * 7 * n + 7 for n, sd in enumerate(SIDES)}
STOREY_HEIGHT_1F_PRESENT = 145
# x1, y1, x2, y2, kind (device type), grade, mark
DEVICES = {
    '1FX': [(180, 1080, 216, 1080, 1, 0, 0), (216, 1080, 252, 1080, 1, 0, 0)],
    '1FY': [(180, 1152, 180, 1080, 1, 0, 0)],
}
# The one-storey fixture with its X device on the wall of frame line Y6.
DEVICES_ON_WALL = {'1FX': [(72, 1044, 180, 1044, 1, 0, 0)], '1FY': DEVICES['1FY']}
# The two-storey fixture: D1 devices away from the walls of both storeys.
DEVICES_TWO = {
    '1FX': DEVICES['1FX'], '1FY': DEVICES['1FY'],
    '2FX': [(180, 1188, 216, 1188, 1, 0, 0)], '2FY': [(180, 1260, 180, 1188, 1, 0, 0)],
}
D1_Q120, D1_Q30 = D('5.07'), D('11.41')
H1 = D('2.9')
G, TWO_PI, Z, SOIL = D('9.80665'), D('6.28'), D('0.9'), 1
INVERSE_FOUR_PI = D('0.0796178343949044586')


def make(mode, base, out, height):
    lines = open(base, 'rb').read().split(b'\r\n')
    for sd, devices in {'one': DEVICES, 'wall': DEVICES_ON_WALL, 'two': DEVICES_TWO}[mode].items():
        lines[DAMPER_COUNT[sd] - 1] = str(len(devices)).encode()
        for i, record in enumerate(devices):
            for f, v in enumerate(record):
                lines[DAMPER_FIRST[sd] - 1 + 7 * i + f] = str(v).encode()
    if height is not None:
        lines[STOREY_HEIGHT_1F_PRESENT - 1] = height.encode()
    open(out, 'wb').write(b'\r\n'.join(lines))


def q(x, places):
    return D(x).quantize(D(1).scaleb(-places), rounding=ROUND_HALF_UP)


def t(x, places=2):
    return str(q(x, places))


def blocks_of(path):
    out, current = {}, None
    for line in open(path, encoding='utf-8').read().splitlines():
        if line.startswith('# '):
            current = line.split()[1]
            out[current] = []
        elif current:
            out[current].append(line.split('\t'))
    return out


def spectrum(ts, h, soil, pair, z):
    """Fh, Sos, gv, Tu, Gs, p, q, Sas, Sds of the demand spectrum."""
    fh = D('1.5') / (1 + 10 * h)
    gv = {2: D('2.025'), 3: D('2.7')}.get(soil, D(0))
    tu = D('0.64') * gv / D('1.5')
    sos = D('3.2') + 30 * ts if ts < D('0.16') else D('8.0') if ts < D('0.64') else D('5.12') / ts
    if soil == 1:
        gs = D('1.5') if ts < D('0.576') else D('0.864') / ts if ts < D('0.64') else D('1.35')
    else:
        gs = D('1.5') if ts < D('0.64') else D('1.5') * ts / D('0.64') if ts < tu else gv
    p = 1 - pair[0] * ts / D('0.16') if ts <= D('0.16') else pair[1]
    sas = q(sos * gs * fh * p * 1 * z, 2)
    sds = (ts / TWO_PI) * (ts / TWO_PI) * sas
    return fh, sos, gv, tu, gs, p, D(1), sas, sds


def storey_curve(grid, d):
    """The storey curve of a direction: the totals closing its rows."""
    return [D(c) for c in [r for r in grid if r[0] == d and r[8]][0][8:13]]


def expect(limit_expected, score_expected, devices, damped_limit):
    kept = dict(r for r in blocks_of(limit_expected)['values'] if len(r) == 2)
    damped = blocks_of(damped_limit) if damped_limit else None
    w = D(blocks_of(score_expected)['PartWeightTable'][3][15])
    delta, delta120 = q(H1 / 30, 2), q(H1 / 120, 2)
    out, values = [], []
    for d, response, device in (('X', 71, 72), ('Y', 73, 74)):
        # One device type: every device gives the same damping.
        kj = q(D1_Q120 / delta120, 0)
        wj = q(D1_Q30, 2) * delta / 2
        dwj = (delta - q(D1_Q30, 2) / kj) * q(D1_Q30, 2)
        hej = q(dwj / wj / D('12.56'), 2)
        qj = D1_Q30 * len(devices['1F' + d])
        out += ['# Fes.StringGrid%d 2 4' % device, '\t耐力or減衰', 'Qj （制震の耐力)\t' + t(qj),
                'kj （制震の剛性)\t' + t(kj, 0), 'hej (制震の減衰)\t' + t(hej)]

        qb120, qb30 = D(kept['StoreyQ120_1F_' + d]), D(kept['StoreyQ30_1F_' + d])
        qs = storey_curve(damped['Fes.StringGrid63'], d)[3] if damped else qb30
        mus = q(w / G, 3)
        ks, k120 = q(qb30 / delta, 0), q(qb120 / delta120, 0)
        ts = TWO_PI * (mus / ks).sqrt()
        W = qb30 * delta / 2
        dW = (delta - qb30 / k120) * qb30
        heq = q(dW / W * INVERSE_FOUR_PI, 2)
        he = (qs * heq + qj * hej) / (qs + qj)
        h = min(he + D('0.05'), D('0.3'))
        fh, sos, gv, tu, gs, p, qq, sas, sds = spectrum(ts, h, SOIL, (D('0.2'), D('0.8')), Z)
        qns = q(mus * sas, 2)
        rad = H1 / sds
        rows = [('K_120 剛性120Rad時', t(k120, 0)), ('Mus有効質量', t(mus)), ('Δ代表変位s', t(delta)),
                ('Qs+Qj 耐力+制震', t(qs + qj)), ('Ks等価剛性', t(ks, 0)), ('Ts等価周期', t(ts)),
                ('W ポテンシャルE', t(W)), ('ΔW履歴ループ面積', t(dW)), ('heq 等価粘性減衰', t(heq)),
                ('he 耐力+制震の減衰', t(he)), ('h 減衰定数', t(h)), ('Fh加速度低減率', t(fh)),
                ('Sos工学的基盤スペクトル', t(sos)), ('gv地盤種別数値', t(gv)), ('Tu', t(tu)),
                ('G表層の増幅率', t(gs)), ('p 調整係数', t(p)), ('q 調整係数', t(qq)),
                ('Sas加速度応答スペクトル', t(sas)), ('Sds変位応答', t(sds)), ('Qnsせん断力応答', t(qns)),
                ('Rad', t(rad, 0))]
        out += ['# Fes.StringGrid%d 2 22' % response] + ['%s\t%s' % r for r in rows]

        r = (qs + qj) / qns
        score = t((r * 100).to_integral_value(rounding=ROUND_DOWN) / 100)
        edits = (5, 6) if d == 'X' else (7, 8)
        values += [('Fes.Edit%d' % edits[0], score), ('Fes.Edit%d' % edits[1], 'OK' if r >= 1 else 'NG'),
                   ('Fes.Edit%d.Color' % edits[1], 'lime' if r >= 1 else 'yellow')]
    # The scores without devices do not stand beside those with them.
    values += [('Fes.Edit%d' % n, '') for n in (1, 2, 3, 4)]
    values += [('Fes.Edit2.Color', 'white'), ('Fes.Edit4.Color', 'white')]
    # A run with devices keeps nothing: the kept strengths are those of the
    # run without them.
    values += [(k, kept[k]) for k in ('StoreyQ120_1F_X', 'StoreyQ30_1F_X', 'StoreyQ120_1F_Y', 'StoreyQ30_1F_Y')]
    print('\n'.join(out))
    print('# values 2 %d' % len(values))
    print('\n'.join('%s\t%s' % v for v in values))


def expect_two(limit_expected, score_expected):
    limit = blocks_of(limit_expected)
    kept = dict(r for r in limit['values'] if len(r) == 2)
    weights = blocks_of(score_expected)['PartWeightTable'][3]
    w1, w2 = D(weights[24]), D(weights[6])
    h1, h2, hmax, heave, z = D('2.9'), D('2.7'), D('6.4'), D('5.8'), D('1.0')
    out, values = [], []

    def devices(d, st, hi):
        # Qj, kj and hej of the devices of a storey (all of type D1).
        d30, d120 = q(hi / 30, 2), q(hi / 120, 2)
        q30 = q(D1_Q30, 2)
        kj = q(D1_Q120 / d120, 0)
        hej = q((d30 - q30 / kj) * q30 / (q30 * d30 / 2) / D('12.56'), 2)
        return D1_Q30 * len(DEVICES_TWO[st + d]), kj, hej

    def building(Q120, y120, Q30, y30):
        k120 = q(Q120 / y120, 0)
        W = Q30 * y30 / 2
        dW = (y30 - Q30 / k120) * Q30
        return [t(Q120), t(y120, 3), t(k120, 0), t(Q30), t(y30, 3), t(W), t(dW), t(q(dW / W * INVERSE_FOUR_PI, 2))], \
            q(dW / W * INVERSE_FOUR_PI, 2)

    for d, response, damping, device, check in (('X', 75, 76, 77, 78), ('Y', 79, 80, 81, 82)):
        Q1, Q2 = storey_curve(limit['Fes.StringGrid63'], d), storey_curve(limit['Fes.StringGrid64'], d)
        qj1, kj1, hej1 = devices(d, '1F', h1)
        qj2, kj2, hej2 = devices(d, '2F', h2)
        out += ['# Fes.StringGrid%d 2 7' % device, '\t耐力or減衰']
        out += ['%s\t%s' % r for r in zip(['Qj1(1階制震耐力)', 'kj1(1階制震の剛性)', 'hej1(1階制震減衰)',
                                             'Qj2(2階制震耐力)', 'kj2(2階制震の剛性)', 'hej2(2階制震減衰)'],
                                            [t(qj1), t(kj1, 0), t(hej1), t(qj2), t(kj2, 0), t(hej2)])]

        b1, heq1 = building(q(Q1[1], 2), q(h1 / 120, 2), q(Q1[3], 2), q(h1 / 30, 2))
        b2, heq2 = building(q(Q2[1], 2), q(D(kept['TwoStoreyY2At120_' + d]), 2), q(Q2[3], 2),
                           D(kept['TwoStoreyY2At30_' + d]))
        labels = ['1階Q1_120', 'y1_120', 'k1_120', 'Q1_30', 'y1_30', 'W1', 'ΔW1', 'heq1',
                  '2階Q2_120', 'y2_120', 'k2_120', 'Q2_30', 'y2_30', 'W2', 'ΔW2', 'heq2']
        out += ['# Fes.StringGrid%d 2 16' % damping] + ['%s\t%s' % r for r in zip(labels, b1 + b2)]

        m1, m2 = q(w1 / G, 2), q(w2 / G, 2)
        d1, d2 = q(h1 / 30, 3), q(h2 / 30, 3)
        K1, K2 = q(Q1[3] / d1, 0), q(Q2[3] / d2, 0)
        Kp1, Kp2 = K1 * kj1 / (K1 + kj1), K2 * kj2 / (K2 + kj2)
        h = min((Q1[3] * heq1 + Q2[3] * heq2 + hej1 * qj1 + hej2 * qj2) / (Q1[3] + Q2[3] + qj1 + qj2) + D('0.05'),
                D('0.3'))
        B = Kp2 * m1 + (Kp1 + Kp2) * m2
        disc = (B * B - Kp1 * 4 * Kp2 * m1 * m2).sqrt()
        om = min((B - disc) / (m1 * 2 * m2), (disc + B) / (m1 * 2 * m2))
        ratio = q((m1 * om - (Kp1 + Kp2)) / -Kp2, 2)
        y1 = q(h1 / 30, 3)
        y2 = q(ratio * y1, 3)
        S = m2 * y2 + m1 * y1
        inertia = y1 * y1 * m1 + y2 * y2 * m2
        mus, ds = q(S * S / inertia, 2), q(inertia / S, 2)
        ks = q(Q1[3] / ds, 0)
        ts = TWO_PI * (mus / ks).sqrt()
        hs = (m2 * y2 * (h1 + h2) + m1 * y1 * h1) / S
        fh, sos, gv, tu, gs, p, qq, sas, sds = spectrum(ts, h, 2, (D('0.15'), D('0.85')), z)
        qns = q(mus * sas, 2)
        labels = ['Q1+Qj1', 'Q2+Qj2', '初期δ1', '初期δ2', '初期K1', '初期K2', 'm1', 'm2', 'ω二乗', 'y2/y1変形モード',
                  'y1(m)', 'y2(m)', 'Mus有効質量(t)', 'Δs代表変位', 'Ks等価剛性', 'Ts等価周期', 'he1', 'he2',
                  'h 減衰定数', 'Fh加速度低減率', '1階制震の減衰定数', '2階制震の減衰定数', 'Hs代表高さ',
                  'Sos工学的基盤スペクトル', 'gv地盤種別数値', 'Tu', 'Gs表層の増幅率', 'p 調整係数', 'q 調整係数',
                  'Sas加速度応答スペクトル', 'Sds変位応答', 'Qnsせん断力応答', 'Rad']
        cells = [t(Q1[3] + qj1), t(Q2[3] + qj2), t(d1, 3), t(d2, 3), t(Kp1, 0), t(Kp2, 0), t(m1), t(m2), t(om),
                 t(ratio), t(y1, 3), t(y2, 3), t(mus), t(ds), t(ks, 0), t(ts), t(heq1), t(heq2), t(h), t(fh),
                 t(hej1), t(hej2), t(hs), t(sos), t(gv), t(tu), t(gs), t(p), t(qq), t(sas), t(sds), t(qns),
                 t(hs / sds, 0)]
        out += ['# Fes.StringGrid%d 2 34' % response, '変形角\t1/30'] + ['%s\t%s' % r for r in zip(labels, cells)]

        # The storeys judged with the strengths at 1/30 rad this run kept.
        qs1, qs2 = q(Q1[3], 2 if d == 'X' else 3), q(Q2[3], 2 if d == 'X' else 3)
        values += [('TwoStoreyQ1At30_' + d, t(qs1, 3)), ('TwoStoreyQ2At30_' + d, t(qs2, 3))]
        hb = (hmax + heave) / 2
        a = m2 / (m1 + m2)
        bs1 = (a * a - a.sqrt()) * D('0.03') * 2 * hb * (m1 + m2) / ((D('0.09') * hb + 1) * m1) + 1
        bs2 = (a.sqrt() - a * a) * D('0.03') * 2 * hb * (m1 + m2) / ((D('0.09') * hb + 1) * m2) + 1
        Bs1, Bs2 = p * qq * mus * bs1 / (m1 + m2), p * qq * mus * bs2 / (m1 + m2)
        Ps1, Ps2 = sos * gs * z * m1 * fh * Bs1, sos * gs * z * m2 * fh * Bs2
        P1, P2 = Ps1 + Ps2, Ps2
        s1 = (qs1 * 100 / P1).to_integral_value(rounding=ROUND_DOWN) / 100
        s2 = (qs2 * 100 / P2).to_integral_value(rounding=ROUND_DOWN) / 100
        out += ['# Fes.StringGrid%d 8 3' % check, '階\tbsi\tBsi\tPsi\tPi\tQsi\t評点\t評価',
                '\t'.join(['2', t(bs2), t(Bs2), t(Ps2), t(P2), t(qs2), t(s2), 'OK' if s2 >= 1 else 'NG']),
                '\t'.join(['1', t(bs1), t(Bs1), t(Ps1), t(P1), t(qs1), t(s1), 'OK' if s1 >= 1 else 'NG'])]
    # A run with devices keeps the storey strengths at 1/30 rad and leaves
    # the displacements the run without them kept.
    values += [(k, kept[k]) for k in ('TwoStoreyY2At30_X', 'TwoStoreyY1At30_X', 'TwoStoreyY2At30_Y',
                                      'TwoStoreyY1At30_Y', 'TwoStoreyY2At120_X', 'TwoStoreyY2At120_Y')]
    print('\n'.join(out))
    print('# values 2 %d' % len(values))
    print('\n'.join('%s\t%s' % v for v in values))


if sys.argv[1] == 'make':
    make(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5] if len(sys.argv) > 5 else None)
elif sys.argv[2] == 'one':
    expect(sys.argv[3], sys.argv[4], DEVICES, None)
elif sys.argv[2] == 'wall':
    expect(sys.argv[3], sys.argv[4], DEVICES_ON_WALL, sys.argv[5])
else:
    expect_two(sys.argv[3], sys.argv[4])
