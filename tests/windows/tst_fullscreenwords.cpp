// The words of both full-screen views, the presentation and the comparison: one word for each
// state, the same key hints, and F10 offered only when there is another screen to go to.
#include "core/counter.h"
#include "core/fullscreenhints.h"
#include "distribution/choicesetup.h"
#include "fakeclock.h"
#include "windows/comparison/comparisonview.h"
#include "windows/presentation/presentationview.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// This lets RunState be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Counter::RunState)

class TestFullScreenWords : public QObject
{
    Q_OBJECT

private slots:
    void hints_data();
    void hints();
    void combinedState_data();
    void combinedState();
    void bothViewsSayTheSame();
};

void TestFullScreenWords::hints_data()
{
    QTest::addColumn<Counter::RunState>("state");
    QTest::addColumn<int>("screens");
    // Each line is its parts joined by two spaces, a middle dot and two spaces. Only the first
    // part changes with the state.
    QTest::addColumn<QString>("line");

    QTest::newRow("stopped, one screen")
        << Counter::RunState::Stopped << 1
        << "Parado  ·  Espaço: iniciar  ·  Esc: voltar  ·  Ctrl+S: salvar imagem";
    QTest::newRow("counting, one screen")
        << Counter::RunState::Running << 1
        << "Contando  ·  Espaço: pausar  ·  Esc: voltar  ·  Ctrl+S: salvar imagem";
    QTest::newRow("paused, one screen")
        << Counter::RunState::Paused << 1
        << "Pausado  ·  Espaço: continuar  ·  Esc: voltar  ·  Ctrl+S: salvar imagem";
    // Over capacity has no Space hint at all.
    QTest::newRow("over capacity: Space does nothing")
        << Counter::RunState::OverCapacity << 1
        << "Capacidade excedida  ·  Esc: voltar  ·  Ctrl+S: salvar imagem";
    // F10 appears from two screens up, between Esc and Ctrl+S. With one screen it is never shown.
    QTest::newRow("paused, a projector too")
        << Counter::RunState::Paused << 2
        << "Pausado  ·  Espaço: continuar  ·  Esc: voltar  ·  F10: outra tela  ·  Ctrl+S: "
           "salvar imagem";
    QTest::newRow("stopped, three screens")
        << Counter::RunState::Stopped << 3
        << "Parado  ·  Espaço: iniciar  ·  Esc: voltar  ·  F10: outra tela  ·  Ctrl+S: "
           "salvar imagem";
}

void TestFullScreenWords::hints()
{
    QFETCH(Counter::RunState, state);
    QFETCH(int, screens);
    QFETCH(QString, line);
    QCOMPARE(fullScreenHints(state, screens), line);
}

void TestFullScreenWords::combinedState_data()
{
    using S = Counter::RunState;
    // combinedRunState folds the states of several counters into the one state a view shows.
    QTest::addColumn<QList<S>>("states");
    QTest::addColumn<S>("combined");

    // An empty list counts as stopped.
    QTest::newRow("none yet") << QList<S>() << S::Stopped;
    QTest::newRow("all stopped") << QList<S>{S::Stopped, S::Stopped} << S::Stopped;
    // Running beats everything and paused beats over capacity. Over capacity holds only when every
    // state is over capacity, and a stopped one beside it makes the whole stopped.
    QTest::newRow("one counting is counting") << QList<S>{S::Paused, S::Running} << S::Running;
    QTest::newRow("paused beside over capacity")
        << QList<S>{S::OverCapacity, S::Paused} << S::Paused;
    QTest::newRow("all over capacity")
        << QList<S>{S::OverCapacity, S::OverCapacity} << S::OverCapacity;
    QTest::newRow("one over capacity, one stopped")
        << QList<S>{S::OverCapacity, S::Stopped} << S::Stopped;
}

void TestFullScreenWords::combinedState()
{
    using S = Counter::RunState;
    QFETCH(QList<S>, states);
    QFETCH(S, combined);
    QCOMPARE(combinedRunState(states), combined);
}

// Stopped, counting, paused and counting again: the two views' foot lines are the same line,
// without F10 on this one screen.
void TestFullScreenWords::bothViewsSayTheSame()
{
    // This test runs on the default single screen, so neither line should offer F10.
    QCOMPARE(QGuiApplication::screens().size(), 1);
    FakeClock clock(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
    Counter counter(clock);
    counter.setTypedFigure(937);
    PresentationView presentation(counter, clock);
    presentation.resize(1280, 720);
    presentation.open();
    QTemporaryDir empty;
    // The choices are prepared against a catalog read from an empty temporary directory.
    const DataCatalog files = DataCatalog::read(empty.path());
    ComparisonView comparison(clock);
    comparison.setChoices({prepareChoice(*CounterChoice::fromSetting("mensal:937"), files),
                           prepareChoice(*CounterChoice::fromSetting("mensal:20"), files)},
                          AccumulationMode::Dia);

    // Checks that both views give one identical line, that it begins with the expected state word,
    // and that it has no F10.
    const auto same = [&](const char *word) {
        QCOMPARE(presentation.stateText(), comparison.stateText());
        QVERIFY2(comparison.stateText().startsWith(QString::fromUtf8(word)),
                 qPrintable(comparison.stateText()));
        QVERIFY(!comparison.stateText().contains(QStringLiteral("F10")));
    };
    same("Parado");
    // The presentation follows the counter directly, while the comparison is driven by its own
    // startAll and Space presses. Each step moves both so they can be compared.
    QVERIFY(counter.start());
    comparison.startAll();
    same("Contando");
    counter.pause();
    // Space toggles the comparison's counters between counting and paused, matching counter.pause
    // here and counter.start below.
    QTest::keyClick(&comparison, Qt::Key_Space);
    same("Pausado");
    QVERIFY(counter.start());
    QTest::keyClick(&comparison, Qt::Key_Space);
    same("Contando");
}

QTEST_MAIN(TestFullScreenWords)
#include "tst_fullscreenwords.moc"
