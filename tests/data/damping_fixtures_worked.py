#!/usr/bin/env python3
"""The damping-device fixture and, worked out by hand independently of the
program, what `zumorin-probe calc IN score --damping` prints for its
responses with damping devices.

    damping_fixtures_worked.py make one BASE.zm2 OUT.zm2 [STOREY_HEIGHT]
    damping_fixtures_worked.py expect one LIMIT.expected SCORE.expected > EXPECTED

`make` takes the one-storey eccentricity fixture and gives it D1 devices on
the first storey: two in X on the frame line Y5 and one in Y on the frame
line X3, both away from every wall, so the wall rows, the skeleton and
storey curves of the run with devices are those of the run without them
(which LIMIT.expected, worked out by limit_fixtures_worked.py, holds). The
devices take the element grid's D1 curve (5.07 kN at 1/120 rad, 11.41 kN
at 1/30 rad). STOREY_HEIGHT replaces the first-storey height (2.9 m).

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
DAMPER_COUNT = {'X': COUNT_LINE + 39, 'Y': COUNT_LINE + 40}
DAMPER_FIRST = {'X': 21072 + 7, 'Y': 21072 + 51 * 7 + 7}
STOREY_HEIGHT_1F_PRESENT = 145
# x1, y1, x2, y2, kind (device type), grade, mark
DEVICES = {
    'X': [(180, 1080, 216, 1080, 1, 0, 0), (216, 1080, 252, 1080, 1, 0, 0)],
    'Y': [(180, 1152, 180, 1080, 1, 0, 0)],
}
D1_Q120, D1_Q30 = D('5.07'), D('11.41')
H1 = D('2.9')
G, TWO_PI, Z, SOIL = D('9.80665'), D('6.28'), D('0.9'), 1
INVERSE_FOUR_PI = D('0.0796178343949044586')


def make(base, out, height):
    lines = open(base, 'rb').read().split(b'\r\n')
    for d, devices in DEVICES.items():
        lines[DAMPER_COUNT[d] - 1] = str(len(devices)).encode()
        for i, record in enumerate(devices):
            for f, v in enumerate(record):
                lines[DAMPER_FIRST[d] - 1 + 7 * i + f] = str(v).encode()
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


def spectrum(ts, h):
    """Fh, Sos, gv, Tu, Gs, p, q, Sas, Sds of the one-storey demand spectrum
    on soil class 1."""
    fh = D('1.5') / (1 + 10 * h)
    gv = tu = D(0)
    sos = D('3.2') + 30 * ts if ts < D('0.16') else D('8.0') if ts < D('0.64') else D('5.12') / ts
    gs = D('1.5') if ts < D('0.576') else D('0.864') / ts if ts < D('0.64') else D('1.35')
    p = 1 - D('0.2') * ts / D('0.16') if ts <= D('0.16') else D('0.8')
    sas = q(sos * gs * fh * p * 1 * Z, 2)
    sds = (ts / TWO_PI) * (ts / TWO_PI) * sas
    return fh, sos, gv, tu, gs, p, D(1), sas, sds


def expect(limit_expected, score_expected):
    kept = dict(r for r in blocks_of(limit_expected)['values'] if len(r) == 2)
    w = D(blocks_of(score_expected)['PartWeightTable'][3][15])
    delta, delta120 = q(H1 / 30, 2), q(H1 / 120, 2)
    out, values = [], []
    for d, response, device in (('X', 71, 72), ('Y', 73, 74)):
        # One device type: every device gives the same damping.
        kj = q(D1_Q120 / delta120, 0)
        wj = q(D1_Q30, 2) * delta / 2
        dwj = (delta - q(D1_Q30, 2) / kj) * q(D1_Q30, 2)
        hej = q(dwj / wj / D('12.56'), 2)
        qj = D1_Q30 * len(DEVICES[d])
        out += ['# Fes.StringGrid%d 2 4' % device, '\t耐力or減衰', 'Qj （制震の耐力)\t' + t(qj),
                'kj （制震の剛性)\t' + t(kj, 0), 'hej (制震の減衰)\t' + t(hej)]

        qb120, qb30 = D(kept['StoreyQ120_1F_' + d]), D(kept['StoreyQ30_1F_' + d])
        qs = qb30
        mus = q(w / G, 3)
        ks, k120 = q(qb30 / delta, 0), q(qb120 / delta120, 0)
        ts = TWO_PI * (mus / ks).sqrt()
        W = qb30 * delta / 2
        dW = (delta - qb30 / k120) * qb30
        heq = q(dW / W * INVERSE_FOUR_PI, 2)
        he = (qs * heq + qj * hej) / (qs + qj)
        h = min(he + D('0.05'), D('0.3'))
        fh, sos, gv, tu, gs, p, qq, sas, sds = spectrum(ts, h)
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


if sys.argv[1] == 'make':
    make(sys.argv[3], sys.argv[4], sys.argv[5] if len(sys.argv) > 5 else None)
else:
    expect(sys.argv[3], sys.argv[4])
