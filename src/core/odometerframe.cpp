#include "core/odometerframe.h"

namespace {

// The four decimals as one whole number, 0 to 9999.
int decimalsOf(const CountDigits &d)
{
    using W = OdometerFrame::Wheel;
    return d[W::FirstDecimal] * 1000 + d[W::SecondDecimal] * 100 + d[W::ThirdDecimal] * 10 +
           d[W::FourthDecimal];
}

} // namespace

OdometerFrame::Step OdometerFrame::tick(const CountDigits &d, int victimKind, const QLocale &locale)
{
    Step step;
    ++m_rollFrame;
    if (m_rollFrame == 10)
        m_rollFrame = -1;
    step.frame = m_rollFrame;
    step.progress = progress(d);
    const int decimals = decimalsOf(d);
    if (decimals != m_percentOf || locale != m_percentLocale) {
        m_percent = percentText(d, locale);
        m_percentOf = decimals;
        m_percentLocale = locale;
    }
    step.percent = m_percent;

    // The two fastest wheels: three frames of digits at rest, four of spin, the rest held.
    const int frame = m_rollFrame;
    if (m_reducedMotion) {
        // The digits the two fastest wheels stand for, every frame: no spin, no flicker.
        step.faces[ThirdDecimal] = Face::digit(d[ThirdDecimal]);
        step.faces[FourthDecimal] = Face::digit(d[FourthDecimal]);
        if (frame >= 1 && frame <= 4)
            step.rolling = Rolling::Stop;
        else if (frame >= 5 && frame <= 8)
            step.rolling = Rolling::Start;
    } else if (frame >= 1 && frame <= 4) {
        step.faces[ThirdDecimal] = Face::digit(d[ThirdDecimal]);
        if (d[FourthDecimal] == 0)
            step.faces[FourthDecimal] = Face::digit(0);
        step.rolling = Rolling::Stop;
    } else if (frame >= 5 && frame <= 8) {
        step.faces[ThirdDecimal] = {Face::Spin, frame};
        step.faces[FourthDecimal] = {Face::Crisp, frame};
        step.rolling = Rolling::Start;
    }

    if (m_tiltOff) {
        step.tiltStopped = true;
        return step;
    }

    step.faces[SecondDecimal] = Face::digit(d[SecondDecimal]);
    step.faces[FirstDecimal] = Face::digit(d[FirstDecimal]);
    step.wheelJolts = !m_reducedMotion;

    if (m_shown[Units] != d[Units]) {
        step.newVictim = true;
        step.progress = 0;
        step.percent = QStringLiteral("0");
        static constexpr Animation kinds[] = {Animation::Angel, Animation::Car,
                                              Animation::PoliceCar};
        if (victimKind >= 0 && victimKind <= 2)
            step.animation = kinds[victimKind];
        m_shown[Units] = d[Units];
        step.faces[Units] = Face::digit(d[Units]);
    }

    // The tens up to the ten-thousands; a wheel's place in leadingZeros() is its Wheel.
    const std::array<bool, 4> blanks = leadingZeros(d);
    for (const Wheel wheel : {Tens, Hundreds, Thousands, TenThousands}) {
        bool draw = m_blank[wheel];
        if (m_shown[wheel] != d[wheel]) {
            m_shown[wheel] = d[wheel];
            draw = true;
        }
        if (blanks[wheel])
            step.faces[wheel] = {Face::Blank, 0};
        else if (draw)
            step.faces[wheel] = Face::digit(d[wheel]);
        m_blank[wheel] = blanks[wheel];
    }
    return step;
}

int OdometerFrame::progress(const CountDigits &d)
{
    return d[FirstDecimal] * 100 + d[SecondDecimal] * 10 + d[ThirdDecimal];
}

QString OdometerFrame::percentText(const CountDigits &d, const QLocale &locale)
{
    // The four decimals are hundredths of a percent: written from the whole number, exactly.
    const int hundredths = decimalsOf(d);
    QString text = locale.toString(hundredths / 100);
    QString fraction = QString::number(hundredths % 100).rightJustified(2, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += locale.decimalPoint() + fraction;
    return text;
}

std::array<bool, 4> OdometerFrame::leadingZeros(const CountDigits &d)
{
    std::array<bool, 4> blank{};
    blank[TenThousands] = d[TenThousands] == 0;
    blank[Thousands] = blank[TenThousands] && d[Thousands] == 0;
    blank[Hundreds] = blank[Thousands] && d[Hundreds] == 0;
    blank[Tens] = blank[Hundreds] && d[Tens] == 0;
    return blank;
}

QString OdometerFrame::text(const std::array<int, WheelCount> &shown, const QLocale &locale)
{
    QString integer;
    QString decimals;
    for (int w = 0; w < WheelCount; ++w) {
        if (shown[w] < 0 || shown[w] > 9)
            continue;
        (isDecimal(w) ? decimals : integer) += QChar(u'0' + shown[w]);
    }
    if (decimals.isEmpty())
        return integer;
    // A count reads with its four decimals or not at all: wheels still blank from a reset
    // show no count yet.
    if (decimals.size() != 4)
        return {};
    // Before the first count the integer wheels are all blank: the count is below one.
    return (integer.isEmpty() ? QStringLiteral("0") : integer) + locale.decimalPoint() + decimals;
}
