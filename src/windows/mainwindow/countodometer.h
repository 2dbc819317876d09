#pragma once

#include "core/odometerframe.h"

#include <QObject>
#include <QString>

class Counter;
class OdometerView;
class QButtonGroup;
class QLabel;
class QProgressBar;
class QRadioButton;
class QTimer;
class SoundCues;
class VictimAnnouncer;
class VictimScene;

// A window's odometer as the count moves it: each frame tick's step, worked out by
// OdometerFrame from the counter's digits, shown on the wheels, the next-victim bar and its
// percent; the rolling sound (Timer2) while wheels roll; and at a new victim the animation of
// the kind chosen or, with reduced motion, a calm mark on the bar's caption, and the count
// said to assistive technology.
class CountOdometer : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        OdometerView *wheels = nullptr;
        VictimScene *scene = nullptr;
        QProgressBar *bar = nullptr;
        QLabel *percent = nullptr;
        QLabel *barCaption = nullptr;
        // The kind of victim (Option4) and the first rolling sound (Option5(0)).
        QButtonGroup *victimKinds = nullptr;
        QRadioButton *firstRollingSound = nullptr;
        VictimAnnouncer *announcer = nullptr;
    };

    // The wheels read the counter's digits whenever they are drawn.
    CountOdometer(const Counter &counter, const Parts &parts, SoundCues &sound, QObject *parent);

    // The display tick: what the wheels last showed, TILT OFF and reduced motion.
    const OdometerFrame &frame() const { return m_frame; }
    // The display tick's roll frame (1..9, -1, 0).
    int rollFrame() const { return m_frame.rollFrame(); }
    QString text() const;

    // The start's look: the decimals shown, every wheel drawn by the first count.
    void showStart();
    // One frame tick.
    void showFrame();
    // The fastest wheel spins a step between recounts.
    void turnFastestWheel(int step);
    // A pause: the fast wheels rest on the last count's digits, the animation parks.
    void rest();
    // No count: the wheels blank, the bar empty.
    void showNoCount();
    void setTilt(bool on);
    void setReducedMotion(bool on);

signals:
    void frameShown(const OdometerFrame::Step &step);
    // A new victim, with the count the odometer reads ("105,0012").
    void victimAnnounced(const QString &count);

private:
    void playRollingSound();
    void markVictimCalmly();

    const Counter &m_counter;
    Parts m_parts;
    SoundCues &m_sound;
    OdometerFrame m_frame;
    bool m_reducedMotion = false;
    QTimer *m_rollingSound;
    QTimer *m_calmMark;
};
