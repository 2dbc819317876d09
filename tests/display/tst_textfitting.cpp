// The largest type that fits a box: the sizes tried, the smallest when nothing fits, and
// a text that may wrap against one that may not.
#include "core/linebreaks.h"
#include "display/textfitting.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

Q_DECLARE_METATYPE(TextFitting::Step)

namespace {

const QString kLine = QStringLiteral("Contagem para próxima vítima");

// The room the text takes at that pixel size: on one line, as tall as the line.
QSize lineSize(const QString &text, int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, text)
        .size();
}

} // namespace

class TestTextFitting : public QObject
{
    Q_OBJECT

private slots:
    void largestThatFits_data();
    void largestThatFits();
    void wrappedAgainstOneLine();
    void keptTextWrapsWhole();
};

void TestTextFitting::largestThatFits_data()
{
    QTest::addColumn<int>("boxAt"); // the size whose line makes the box; 0: a box of 2 × 2
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<TextFitting::Step>("step");
    QTest::addColumn<int>("expected");

    using Step = TextFitting::Step;
    QTest::newRow("fits exactly at 20, a pixel at a time") << 20 << 24 << 6 << Step::Pixel << 20;
    QTest::newRow("fits at the largest") << 20 << 20 << 6 << Step::Pixel << 20;
    // 40, 36, 32, 28: the first of the tenths under the box's 30.
    QTest::newRow("box at 30, a tenth at a time") << 30 << 40 << 6 << Step::Tenth << 28;
    // 40, 36, 32, 28, 25, 22, 19, 17, 15, 13, 11: 17 is the first under 18.
    QTest::newRow("box at 18, a tenth at a time") << 18 << 40 << 6 << Step::Tenth << 17;
    QTest::newRow("nothing fits: the smallest") << 0 << 30 << 9 << Step::Pixel << 9;
    // The tenths go from 11 to 9, past the smallest: the smallest is tried last.
    QTest::newRow("nothing fits, tenths past the smallest") << 0 << 40 << 10 << Step::Tenth << 10;
    QTest::newRow("largest under the smallest") << 40 << 5 << 8 << Step::Pixel << 8;
}

void TestTextFitting::largestThatFits()
{
    QFETCH(int, boxAt);
    QFETCH(int, largest);
    QFETCH(int, smallest);
    QFETCH(TextFitting::Step, step);
    QFETCH(int, expected);

    const QSize box = boxAt > 0 ? lineSize(kLine, boxAt) : QSize(2, 2);
    const TextFitting fitting{largest, smallest, false, step, Qt::AlignCenter};
    QCOMPARE(fittingPixelSize(QFont(), kLine, box, fitting), expected);
    QCOMPARE(textFits(
                 [&] {
                     QFont font;
                     font.setPixelSize(expected);
                     return font;
                 }(),
                 kLine, box, fitting),
             boxAt > 0);
}

void TestTextFitting::wrappedAgainstOneLine()
{
    // A box a pixel narrower than the line at 20, as tall as the text wrapped in it at 20:
    // wrapped, it fits at 20; on one line the text must shrink to 19.
    QFont at20;
    at20.setPixelSize(20);
    const int width = lineSize(kLine, 20).width() - 1;
    const QSize box(width, QFontMetrics(at20)
                               .boundingRect(QRect(0, 0, width, 100000),
                                             Qt::AlignCenter | Qt::TextWordWrap, kLine)
                               .height());
    TextFitting fitting{24, 6, true, TextFitting::Step::Pixel, Qt::AlignCenter};
    QCOMPARE(fittingPixelSize(QFont(), kLine, box, fitting), 20);
    fitting.wraps = false;
    QCOMPARE(fittingPixelSize(QFont(), kLine, box, fitting), 19);
}

// At every width a pace line can be given, its duration and its last two words stay on one
// line: the no-break spaces are honoured by the layout the labels use.
void TestTextFitting::keptTextWrapsWhole()
{
    const QString text =
        keptTogether(QStringLiteral("uma vítima a cada 1 h 26 min, no ritmo de 2024"));
    const QString duration = keptTogether(QStringLiteral("1 h 26 min,"));
    const QString last = keptTogether(QStringLiteral("de 2024"));
    QFont font;
    font.setPixelSize(20);
    const QFontMetrics metrics(font);
    const int widest = metrics.horizontalAdvance(text);
    for (int width = metrics.horizontalAdvance(duration) + 1; width < widest; width += 3) {
        QTextLayout layout(text, font);
        QTextOption option(Qt::AlignCenter);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.append(text.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        QVERIFY2(lines.size() > 1 || width >= widest, qPrintable(QString::number(width)));
        const auto holds = [&lines](const QString &part) {
            return std::any_of(lines.cbegin(), lines.cend(),
                               [&part](const QString &line) { return line.contains(part); });
        };
        QVERIFY2(holds(duration), qPrintable(plainSpaces(lines.join(u'|'))));
        QVERIFY2(holds(last), qPrintable(plainSpaces(lines.join(u'|'))));
    }
}

QTEST_MAIN(TestTextFitting)
#include "tst_textfitting.moc"
