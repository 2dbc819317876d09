/*
 * Checks that SoundCues turns each cue method into one SoundOutput::play call with the cue's file
 * joined to the directory given at construction. The switchable-muted flag must silence only the
 * cues marked switchable. A PathRecorder is passed as the output and keeps every path it is asked
 * for, so each test compares that list. The data table pairs a member-function pointer with its
 * file name and switchable flag, so one test body runs every cue muted and then unmuted.
 */
#include "sound/soundcues.h"

#include <QTest>

namespace {

// Keeps the full paths asked for.
class PathRecorder final : public SoundOutput
{
public:
    void play(const QString &path) override { paths << path; }
    QStringList paths;
};

using Procedure = void (SoundCues::*)();

// The directory holds a space, and the expected path is this text plus '/' plus the file name, so
// the cue must pass the directory through unchanged.
const QString kDirectory = QStringLiteral("/opt/quorvel counter");

} // namespace

// Without this declaration a member-function pointer could not go into a QTest column or come back
// through QFETCH.
Q_DECLARE_METATYPE(Procedure)

class TestSoundCues : public QObject
{
    Q_OBJECT

private slots:
    void cues_data();
    void cues();
    void silentCuesReachNoOutput();
    void startsWithSoundOff();
};

void TestSoundCues::cues_data()
{
    QTest::addColumn<Procedure>("procedure");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("switchable");

    QTest::newRow("click") << &SoundCues::playClick << "Clicar.wav" << false;
    QTest::newRow("zap") << &SoundCues::playZap << "zapt.wav" << false;
    // Roll, stop and drawer are the only rows marked switchable; the other five must play even
    // when muted.
    QTest::newRow("roll") << &SoundCues::playRoll << "rot2.wav" << true;
    QTest::newRow("stop") << &SoundCues::playStop << "stop.wav" << true;
    QTest::newRow("refusal") << &SoundCues::playRefusal << "abaixo.wav" << false;
    QTest::newRow("found") << &SoundCues::playFound << "happy.wav" << false;
    QTest::newRow("opening") << &SoundCues::playOpening << "abretrena.wav" << false;
    QTest::newRow("drawer") << &SoundCues::playDrawer << "gaveta.wav" << true;
}

void TestSoundCues::cues()
{
    QFETCH(Procedure, procedure);
    QFETCH(QString, file);
    QFETCH(bool, switchable);
    const QString path = kDirectory + u'/' + file;

    // Muted: the switchable cues stay silent, the others play.
    PathRecorder output;
    SoundCues cues(output, kDirectory);
    cues.setSwitchableMuted(true);
    (cues.*procedure)();
    // When muted, a switchable cue must make no call at all, not even one with an empty path.
    QCOMPARE(output.paths, switchable ? QStringList() : QStringList{path});

    // Not muted: every cue plays.
    output.paths.clear();
    cues.setSwitchableMuted(false);
    (cues.*procedure)();
    QCOMPARE(output.paths, QStringList{path});
}

void TestSoundCues::silentCuesReachNoOutput()
{
    PathRecorder output;
    SoundCues cues(output, kDirectory);
    cues.setSwitchableMuted(true);
    cues.playRefusal();
    cues.playRoll();
    cues.playDrawer();
    cues.playStop();
    // Refusal is the only one of the four calls that is not switchable, so its file is the only
    // path recorded.
    QCOMPARE(output.paths, QStringList{kDirectory + QStringLiteral("/abaixo.wav")});
}

void TestSoundCues::startsWithSoundOff()
{
    PathRecorder output;
    SoundCues cues(output, kDirectory);
    // A new SoundCues starts muted, so a switchable cue stays silent until
    // setSwitchableMuted(false) is called.
    QVERIFY(cues.switchableMuted());
    cues.playDrawer();
    QVERIFY(output.paths.isEmpty());
}

QTEST_GUILESS_MAIN(TestSoundCues)
#include "tst_soundcues.moc"
