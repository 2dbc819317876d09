/*
 * Tests checkPattern, which checks an incidence name and its interval cells together and returns a
 * PatternCheck. Each row of the data table gives a name and cells, then everything the check
 * should report: the message (empty when it passes), the zero-based index of the first faulty cell
 * or -1, the quantities read from the cells, and the percentage shares, if there are any. check()
 * runs checkPattern once per row and compares each of those fields.
 */
#include "distribution/patterncheck.h"

#include <QTest>

using Numbers = QList<double>;

// The editor's check as a function of the name and the shown cells.
class tst_PatternCheck : public QObject
{
    Q_OBJECT

private slots:
    // check_data fills the table that QTest feeds to check one row at a time, each row under its
    // own name.
    void check_data();
    void check();
};

void tst_PatternCheck::check_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("faultyInterval");
    QTest::addColumn<Numbers>("quantities");
    QTest::addColumn<bool>("anyShares");
    QTest::addColumn<Numbers>("shares");

    // A default QString is empty, and check() treats an empty message as a passing check.
    const QString passes;
    QTest::newRow("three intervals") << "Roubos" << QStringList{"1", "1", "2"} << passes << -1
                                     << Numbers{1, 1, 2} << true << Numbers{25, 25, 50};
    // The quantities 1 and 2 total 3, so the shares are 1/3 and 2/3 of 100, each rounded to
    // hundredths: 33.33 and 66.67.
    QTest::newRow("two intervals") << "Roubos" << QStringList{"1", "2"} << passes << -1
                                   << Numbers{1, 2} << true << Numbers{33.33, 66.67};
    // Leading zeros are read away, so "0010" and "030" give 10 and 30; their total of 40 makes the
    // shares 25 and 75.
    QTest::newRow("leading zeros") << "Roubos" << QStringList{"0010", "030"} << passes << -1
                                   << Numbers{10, 30} << true << Numbers{25, 75};
    // An empty name is told before any cell, even a faulty one.
    QTest::newRow("no name") << "" << QStringList{"x", "1"} << "Erro: Especifique um tipo de delito"
                             << -1 << Numbers{} << false << Numbers{};
    // A single space passes as a name, and a lone cell gets a share of 100.
    QTest::newRow("a blank name is a name")
        << " " << QStringList{"4"} << passes << -1 << Numbers{4} << true << Numbers{100};
    // Only the first faulty cell is told, counted from 1.
    QTest::newRow("third cell empty")
        << "Roubos" << QStringList{"1", "2", "", "x"} << "Erro: Dados não numéricos no intervalo 3"
        << 2 << Numbers{} << false << Numbers{};
    // The message counts intervals from 1 while faultyInterval counts from 0, so a fault in the
    // first cell reads "intervalo 1" with index 0.
    QTest::newRow("a letter after digits")
        << "Roubos" << QStringList{"12a"} << "Erro: Dados não numéricos no intervalo 1" << 0
        << Numbers{} << false << Numbers{};
    QTest::newRow("a space before digits")
        << "Roubos" << QStringList{"5", " 12"} << "Erro: Dados não numéricos no intervalo 2" << 1
        << Numbers{} << false << Numbers{};
    QTest::newRow("a sign") << "Roubos" << QStringList{"-1", "3"}
                            << "Erro: Dados não numéricos no intervalo 1" << 0 << Numbers{} << false
                            << Numbers{};
    QTest::newRow("a decimal comma")
        << "Roubos" << QStringList{"1,5", "3"} << "Erro: Dados não numéricos no intervalo 1" << 0
        << Numbers{} << false << Numbers{};
    // The twelfth cell is faulty, so the message carries the two-digit number 12 while the index
    // is 11.
    QTest::newRow("twelfth cell faulty")
        << "Roubos" << QStringList{"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "."}
        << "Erro: Dados não numéricos no intervalo 12" << 11 << Numbers{} << false << Numbers{};
    // It passes, but gives no shares to show or count with.
    QTest::newRow("every quantity 0") << "Roubos" << QStringList{"0", "00"} << passes << -1
                                      << Numbers{0, 0} << false << Numbers{};
}

void tst_PatternCheck::check()
{
    QFETCH(QString, name);
    QFETCH(QStringList, cells);
    QFETCH(QString, message);
    QFETCH(int, faultyInterval);
    QFETCH(Numbers, quantities);
    QFETCH(bool, anyShares);
    QFETCH(Numbers, shares);

    // Each row needs one call, because the result carries the message, the index, the quantities
    // and the shares together.
    const PatternCheck result = checkPattern(name, cells);
    QCOMPARE(result.passed(), message.isEmpty());
    QCOMPARE(result.message(), message);
    QCOMPARE(result.faultyInterval, faultyInterval);
    // On failing rows the expected quantities are empty, so the cells that were valid before the
    // fault ("1" and "2" in the third-cell row) are not kept.
    QCOMPARE(result.quantities, quantities);
    QCOMPARE(result.shares.has_value(), anyShares);
    // The shares are compared only when the row expects some, so an empty optional is never
    // dereferenced.
    if (anyShares)
        QCOMPARE(*result.shares, shares);
}

QTEST_GUILESS_MAIN(tst_PatternCheck)
#include "tst_patterncheck.moc"
