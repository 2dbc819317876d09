// The main window's history window: the chosen entry's years as a table and a chart, opened by
// its button and by Ctrl+H.
#include "display/historychart.h"
#include "mainwindowfixture.h"
#include "windows/history/historywindow.h"
#include "windows/presentation/presentationview.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// QTest runs each private slot as one test, and a slot ending in _data fills the table of rows
// that its namesake then runs once per row.
class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void showsTheChosenEntrysYears();
    void saysWhenThereIsNothing_data();
    void saysWhenThereIsNothing();
};

// The fixed clock and the shipped data files make every figure and source text below known in
// advance.
void TestHistoryWindow::showsTheChosenEntrysYears()
{
    MainWindowFixture f(QDateTime(QDate(2026, 3, 10), QTime(12, 0)),
                        MainWindowFixture::shippedData());
    // chooseEntryNamed reports whether the name was found, so a renamed entry in the shipped file
    // stops the test here rather than at a later null.
    QVERIFY(f.window.chooseEntryNamed(QStringLiteral("Bahia")));
    auto *button = f.window.findChild<QPushButton *>(QStringLiteral("BotaoHistorico"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);

    // The unnamed findChild finds the history window only because it is made as a child of the
    // main window, and the count of one further down depends on the same thing.
    auto *window = f.window.findChild<HistoryWindow *>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Histórico — Bahia"));
    // Both numbers use the Brazilian form, with a point grouping thousands and a comma before the
    // decimals.
    QCOMPARE(window->lineText(),
             QStringLiteral("6.036 em 2024: 8,3 % menos que em 2023; o menor desde 2019"));
    QVERIFY(window->chart()->isVisibleTo(window));
    // Newest first, as published: 2024 on top, 2012 at the foot.
    QTableWidget *table = window->table();
    // There is one row per year from 2012 to 2024 inclusive: 2024 − 2012 + 1 = 13.
    QCOMPARE(table->rowCount(), 13);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("2024"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("6.036"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("40,6"));
    QCOMPARE(table->item(0, 3)->text(),
             QStringLiteral("Anuário Brasileiro de Segurança Pública 2025 (FBSP), tabela 02"));
    QCOMPARE(table->item(12, 0)->text(), QStringLiteral("2012"));
    QCOMPARE(table->item(12, 1)->text(), QStringLiteral("6.530"));

    // The same window again from the shortcut, for another entry.
    window->hide();
    // The same window object is hidden, a new entry is chosen, and the window is then reopened by
    // another road.
    QVERIFY(f.window.chooseEntryNamed(QStringLiteral("Brasil")));
    auto *action = f.window.findChild<QAction *>(QStringLiteral("acaoHistorico"));
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    // trigger() goes through the action's connection without a key event, so the shortcut is
    // checked on the action and the opening on its slot.
    action->trigger();
    // Still one child: the second opening reuses the window and does not add another, which is why
    // the old pointer stays valid.
    QCOMPARE(f.window.findChildren<HistoryWindow *>().size(), 1);
    QVERIFY(window->isVisible());
    QCOMPARE(window->lineText(),
             QStringLiteral("44.127 em 2024: 5,0 % menos que em 2023; o menor desde 2012"));

    // The presentation view says the same of the chosen entry.
    f.window.enterPresentation();
    // enterPresentation has to come before the comparison, since historyLine is read from the view
    // it sets up.
    QCOMPARE(f.window.presentationView().historyLine(), window->lineText());
}

// Each row gives the entry name passed in, its series, the line expected and whether the chart is
// meant to show.
void TestHistoryWindow::saysWhenThereIsNothing_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<YearSeries>("series");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("chart");

    // Only the first two fields of each YearCount feed the line. 1492 against 1475 is 17/1475 ≈
    // 1.15 %, shown as 1,2 % mais because the count rose.
    YearSeries two;
    two.append(YearCount{2023, 1475, 1.4, {}});
    two.append(YearCount{2024, 1492, 1.4, {}});
    // An empty name with no years stands for a figure typed by hand, so the window asks the user
    // to choose an entry.
    QTest::newRow("typed figure") << QString() << YearSeries()
                                  << "Escolha uma entrada da lista para ver os números dos anos "
                                     "anteriores."
                                  << false;
    // A named entry with no years gets a message that names it and the history file.
    QTest::newRow("entry without history")
        << "Roubos" << YearSeries()
        << "Não há números de anos anteriores para \"Roubos\" em QuorvelHistorico.txt." << false;
    // Two years are enough for the comparison line but not for the chart.
    QTest::newRow("two years: the line, no chart")
        << "Feminicídios no Brasil" << two << "1.492 em 2024: 1,2 % mais que em 2023" << false;
}

void TestHistoryWindow::saysWhenThereIsNothing()
{
    QFETCH(QString, entry);
    QFETCH(YearSeries, series);
    QFETCH(QString, line);
    QFETCH(bool, chart);
    // The window stands alone and is never shown, so the chart check uses isVisibleTo, which asks
    // whether the chart would show once the window did.
    HistoryWindow window;
    window.showHistory(entry, series);
    QCOMPARE(window.lineText(), line);
    QCOMPARE(window.chart()->isVisibleTo(&window), chart);
    // The table gets exactly one row per year given, so it has no rows at all when the series is
    // empty.
    QCOMPARE(window.table()->rowCount(), int(series.size()));
}

// QTEST_MAIN provides main(), which creates the application object and runs every slot of the
// class.
QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
