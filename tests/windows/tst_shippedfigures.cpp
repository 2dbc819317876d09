// The main window with the shipped data: a state's monthly figure and the source line under it.
#include "mainwindowfixture.h"
#include "plumbing/datadirectory.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

class TestShippedFigures : public QObject
{
    Q_OBJECT

private slots:
    // Each test function starts in Brazilian Portuguese, and cleanup restores the C locale so it
    // does not leak into later tests.
    void init() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void chosenStateShowsItsYearAndRate_data();
    void chosenStateShowsItsYearAndRate();
    void startNoticeInTheStatusBar();
};

// The rate's decimal separator follows the locale (40,6 under pt_BR, 40.6 under en_US), while the
// rest of the source line stays Portuguese.
void TestShippedFigures::chosenStateShowsItsYearAndRate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("monthly");
    QTest::addColumn<QString>("source");

    QTest::newRow("Bahia, 2024 with its rate")
        << "pt_BR"
        << "Bahia"
        << "503"
        << "Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024; "
           "taxa de 40,6 por 100 mil habitantes em 2024";
    QTest::newRow("Bahia, decimal point")
        << "en_US"
        << "Bahia"
        << "503"
        << "Fonte: Anuário Brasileiro de Segurança Pública 2025 (FBSP), dados de 2024; "
           "taxa de 40.6 por 100 mil habitantes em 2024";
    // A row with no rate: the monthly figure carries a decimal comma and the line ends at the data
    // year, with no "; taxa" part.
    QTest::newRow("Ceará keeps 2022, no rate")
        << "pt_BR"
        << "Ceará"
        << "260,25"
        << "Fonte: Anuário Brasileiro de Segurança Pública 2023 (FBSP), dados de 2022";
}

void TestShippedFigures::chosenStateShowsItsYearAndRate()
{
    QFETCH(QString, locale);
    QFETCH(QString, name);
    QFETCH(QString, monthly);
    QFETCH(QString, source);

    // Set before the fixture is built so the window formats its figures under this locale from the
    // start.
    QLocale::setDefault(QLocale(locale));
    MainWindowFixture f(FakeClock().now(), MainWindowFixture::shippedData());
    // Fails the row here if no entry has this name.
    QVERIFY(f.window.chooseEntryNamed(name));
    QCOMPARE(f.child<QLineEdit>("ParametroMes")->text(), monthly);
    QCOMPARE(f.child<QLabel>("FonteEntrada")->text(), source);
    // The tooltip must begin with the part before the first semicolon, which for the Ceará row is
    // the whole line.
    QVERIFY(f.child<QLabel>("FonteEntrada")->toolTip().startsWith(source.section(u';', 0, 0)));

    // The whole line is read: its label is tall enough for it, and the hint that stood under
    // it gives way while an entry is chosen.
    f.window.show();
    const auto *label = f.child<QLabel>("FonteEntrada");
    // The wrapped text's height at the label's present width must fit the label; a failure prints
    // both pixel heights.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QStringLiteral("%1 px of text in %2 px")
                            .arg(label->heightForWidth(label->width()))
                            .arg(label->height())));
    QVERIFY(f.child<QLabel>("Label17")->isHidden());
    f.typeMonthly(QStringLiteral("10"));
    QCOMPARE(label->text(), QString());
    QVERIFY(f.child<QLabel>("Label17")->isVisible());
}

// The data folder's notice, said at start in the status bar beside any notice already there.
void TestShippedFigures::startNoticeInTheStatusBar()
{
    MainWindowFixture f;
    auto *panel = f.child<QLabel>("st1Panel(1)");
    const QString before = panel->text();
    // An empty notice leaves the panel's text as it was.
    f.window.showStartNotice(QString());
    QCOMPARE(panel->text(), before);

    const QString notice = newerShippedNotice({QStringLiteral("Quorvelhomicidios.txt")},
                                              QStringLiteral("/usr/lib/quorvel-counter"));
    f.window.showStartNotice(notice);
    // A notice is added after " · " when the panel already had text, and otherwise stands alone.
    QCOMPARE(panel->text(), before.isEmpty() ? notice : before + QStringLiteral(" · ") + notice);
    QVERIFY(panel->text().contains(QStringLiteral("/usr/lib/quorvel-counter")));
}

QTEST_MAIN(TestShippedFigures)
#include "tst_shippedfigures.moc"
