// Where the program's wrapped texts may not break: inside a duration or a figure with its unit,
// and between a text's last two words. "~" in the table stands for a no-break space.
#include "core/linebreaks.h"

#include <QTest>

class TestLineBreaks : public QObject
{
    Q_OBJECT

private slots:
    void keepsTogether_data();
    void keepsTogether();
};

void TestLineBreaks::keepsTogether_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");

    QTest::newRow("a duration of two units") << "uma vítima a cada 1 h 26 min, em média"
                                             << "uma vítima a cada 1~h~26~min, em~média";
    // The duration is one word: the word before it goes with it.
    QTest::newRow("days and hours at the end") << "nesta hora, uma a cada 3 dias 4 h"
                                               << "nesta hora, uma a cada~3~dias~4~h";
    QTest::newRow("minutes and seconds") << "uma a cada 12 min 5 s, em média"
                                         << "uma a cada 12~min~5~s, em~média";
    QTest::newRow("a year alone on the last line")
        << "Bahia: estimativa de mortes violentas intencionais em 2026, no ritmo de 2024"
        << "Bahia: estimativa de mortes violentas intencionais em 2026, no ritmo de~2024";
    QTest::newRow("a rate in thousands") << "taxa de 40,6 por 100 mil habitantes em 2024"
                                         << "taxa de 40,6 por 100~mil habitantes em~2024";
    // "hora" and "hoje" are words, not the unit "h".
    QTest::newRow("words that begin like a unit") << "em 1 hora, hoje 2 horas"
                                                  << "em 1 hora, hoje 2~horas";
    QTest::newRow("blanks at the end") << "Nossa escola  "
                                       << "Nossa~escola  ";
    QTest::newRow("one word") << "Parado"
                              << "Parado";
    QTest::newRow("empty") << ""
                           << "";
}

void TestLineBreaks::keepsTogether()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    kept.replace(u'~', QChar(0x00A0));
    QCOMPARE(keptTogether(text), kept);
    QCOMPARE(plainSpaces(keptTogether(text)), text);
}

QTEST_GUILESS_MAIN(TestLineBreaks)
#include "tst_linebreaks.moc"
