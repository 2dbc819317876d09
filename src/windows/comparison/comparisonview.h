#pragma once

#include "core/accumulationmode.h"
#include "distribution/choicesetup.h"
#include "distribution/livepage.h"
#include "windows/fullscreen/fullscreenview.h"

#include <QList>

class Clock;
class ComparedCounter;
class Counter;
class QLabel;

// The comparison view: two to six counters side by side, each of its own choice, all in one
// mode on one clock, so that their figures move together. Counters of text, not wheels: they
// have no capacity and count on past 99.999,9999. Full screen for a class or in a window;
// Space starts and pauses them all, Esc or F11 asks to leave.
class ComparisonView : public FullScreenView
{
    Q_OBJECT

public:
    explicit ComparisonView(Clock &clock, QWidget *parent = nullptr);
    ~ComparisonView() override;

    // One counter for each choice, in order, stopped, all in this mode.
    void setChoices(const QList<PreparedChoice> &choices, AccumulationMode mode);
    int counterCount() const { return int(m_panels.size()); }
    ComparedCounter *panel(int index) const { return m_panels.value(index); }
    LivePage livePage() const override;
    Counter &counter(int index) const;

    // Every counter at once: started (and its count shown at once), paused, or either.
    void startAll();
    void pauseAll();
    void startOrPauseAll();
    bool isCounting() const;

    void setReducedMotion(bool on);

    // Lays the counters out for the present size: the grid that gives the counts the largest
    // size, every text fitted in its box.
    void arrange() override;
    // The size of the counts' whole digits, in pixels, for the checks of readability.
    int countPixelSize() const { return m_countPixelSize; }
    QString stateText() const;

    // The picture to share: the counters without the key hints, at the picture's size.
    void preparePicture(const QSize &size, int captionHeight) override;
    void finishPicture() override;
    QStringList pictureSources() const override;

protected:
    void opening() override { arrange(); }
    // Closed, the counters stop.
    void closing() override { pauseAll(); }
    void startOrPause() override { startOrPauseAll(); }
    void noticeChanged() override { showState(); }

private:
    void showState();
    void arrangeIn(const QSize &size, int footerHeight);
    // Each counter's source line, in order; empty for a typed figure.
    QStringList counterSources() const;

    QList<Counter *> m_counters;
    QList<ComparedCounter *> m_panels;
    QList<PreparedChoice> m_choices;
    bool m_reducedMotion = false;
    bool m_picture = false;
    int m_pictureFooter = 0;
    int m_countPixelSize = 48;
    QLabel *m_state = nullptr;
};
