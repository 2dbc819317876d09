/*
 * Lays out and drives a set of compared counters on one full-screen view. setChoices builds a
 * Counter and a ComparedCounter panel for each prepared choice, arrange and arrangeIn fit them
 * into a grid, and the start and pause calls act on every counter together. A QLabel at the foot
 * shows the base view's notice when there is one, otherwise key hints derived from the counters'
 * combined run state and the number of screens. For a shared picture, preparePicture sets
 * m_picture and lays the panels out at the picture's size, with a caption-high foot and a numbered
 * source note on each panel; finishPicture must follow to restore the screen layout.
 */
#include "windows/comparison/comparisonview.h"

#include "core/clock.h"
#include "core/counter.h"
#include "core/fullscreenhints.h"
#include "core/sharepicturetext.h"
#include "windows/comparison/comparedcounter.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

const QColor kQuiet(200, 208, 218);

// The strip at the foot with the state and the keys, as a share of the height.
constexpr double kFooterShare = 0.06;
// The most of a counter's box its count's line may take.
constexpr double kCountShareOfBox = 0.40;
// Pixels between boxes and around the edge; the grid has one more gap than it has columns or rows.
constexpr int kGap = 12;

} // namespace

ComparisonView::ComparisonView(Clock &clock, QWidget *parent) : FullScreenView(clock, parent)
{
    setObjectName(QStringLiteral("Comparacao"));
    setWindowTitle(QStringLiteral("Quorvel Counter - Comparação"));
    resize(1280, 720);

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("Estado"));
    m_state->setAlignment(Qt::AlignCenter);
    m_state->setStyleSheet(QStringLiteral("color: %1;").arg(kQuiet.name()));
    // F10 is offered while there is another screen.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &ComparisonView::showState,
            Qt::QueuedConnection);
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ComparisonView::showState,
            Qt::QueuedConnection);

    // Shown at once so the foot has its hints before any counter exists, with an empty list of
    // states.
    showState();
}

ComparisonView::~ComparisonView() = default;

void ComparisonView::setChoices(const QList<PreparedChoice> &choices, AccumulationMode mode)
{
    // Panels go first because each was built on a reference to its counter; counters deleted first
    // would leave panels pointing at freed ones.
    qDeleteAll(m_panels);
    m_panels.clear();
    qDeleteAll(m_counters);
    m_counters.clear();
    m_choices = choices;
    // Panel numbers count from 1: the first choice's panel gets 1.
    int position = 0;
    for (const PreparedChoice &choice : choices) {
        auto *counter = new Counter(clock(), this);
        counter->setStopsAtCapacity(false);
        counter->setPacesWheels(false);
        counter->setMode(mode);
        applyChoice(*counter, choice);
        // Any counter's change of run state redraws the foot, since the hints depend on all of
        // them combined.
        connect(counter, &Counter::runStateChanged, this, &ComparisonView::showState);
        auto *panel = new ComparedCounter(*counter, ++position, this);
        panel->setReducedMotion(m_reducedMotion);
        panel->setDescription(choice.description, choice.source);
        panel->setHistory(choice.history);
        panel->show();
        m_counters.append(counter);
        m_panels.append(panel);
    }
    // Layout before the state text, so the foot label already has its geometry.
    arrange();
    showState();
}

Counter &ComparisonView::counter(int index) const
{
    // at() has no fallback for a bad index, unlike panel(), which returns null through value().
    return *m_counters.at(index);
}

void ComparisonView::startAll()
{
    for (Counter *counter : std::as_const(m_counters)) {
        // Recounted only when start() reports success; a counter that did not start is left as it
        // was.
        if (counter->start())
            counter->recount(); // the figure at once, not two seconds later
    }
    arrange(); // the counts' widths are known now
}

void ComparisonView::pauseAll()
{
    for (Counter *counter : std::as_const(m_counters))
        counter->pause();
}

void ComparisonView::startOrPauseAll()
{
    // If any counter is counting, all are paused; a mixed state therefore ends with every counter
    // paused.
    if (isCounting())
        pauseAll();
    else
        startAll();
}

bool ComparisonView::isCounting() const
{
    return std::any_of(m_counters.cbegin(), m_counters.cend(),
                       [](const Counter *counter) { return counter->isCounting(); });
}

void ComparisonView::setReducedMotion(bool on)
{
    m_reducedMotion = on;
    for (ComparedCounter *panel : std::as_const(m_panels))
        panel->setReducedMotion(on);
}

QString ComparisonView::stateText() const
{
    return m_state->text();
}

void ComparisonView::showState()
{
    QList<Counter::RunState> states;
    for (const Counter *counter : std::as_const(m_counters))
        states.append(counter->runState());
    const QString told = notice();
    // A notice from the base view takes the foot's place; only when it is empty are the run-state
    // hints shown.
    m_state->setText(told.isEmpty() ? fullScreenHints(combinedRunState(states),
                                                      int(QGuiApplication::screens().size()))
                                    : told);
}

void ComparisonView::arrange()
{
    // In a picture the caption line takes the foot (a hidden view gets its resize late,
    // when it is drawn, so the caption's height is kept for it).
    const int footer = m_picture ? m_pictureFooter : int(std::round(height() * kFooterShare));
    arrangeIn(size(), footer);
}

void ComparisonView::arrangeIn(const QSize &size, int footerHeight)
{
    m_state->setGeometry(0, size.height() - footerHeight, size.width(), footerHeight);
    QFont font = m_state->font();
    // The hint text is two fifths of the foot, at least 10 pixels: a 43-pixel foot gives 17.
    font.setPixelSize(std::max(10, footerHeight * 2 / 5));
    m_state->setFont(font);
    // Hidden for a zero-high foot and for the picture, which has its own caption there.
    m_state->setVisible(footerHeight > 0 && !m_picture);
    const int count = int(m_panels.size());
    if (count == 0)
        return;

    // The grid whose boxes give the counts the largest size: width and height both bound it.
    const QSize area(size.width() - kGap, size.height() - footerHeight - kGap);
    int bestColumns = 1;
    int bestPixelSize = 0;
    // Every column count from 1 to the number of panels is tried. At 1280 by 720 with two panels,
    // one column gives boxes of 1256 by 320 and two columns give boxes of 622 by 653.
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        const int boxWidth = area.width() / columns - kGap;
        const int boxHeight = area.height() / rows - kGap;
        // The box's inner margin is 1/25 of its height, but never under 6 pixels.
        const int margin = std::max(6, boxHeight / 25);
        int pixelSize = 400;
        for (ComparedCounter *panel : std::as_const(m_panels)) {
            const int widthAt100 = std::max(1, panel->countWidth(100));
            // Width is taken to grow in proportion to pixel size. In a 622-wide box with a 26
            // margin, 570 pixels remain; a count 300 wide at 100 pixels allows 190. The
            // narrowest-fitting panel decides for all of them; 400 is the cap.
            pixelSize = std::min(pixelSize, (boxWidth - 2 * margin) * 100 / widthAt100);
        }
        // The height then shrinks the size one pixel at a time until the count's line takes at
        // most 40% of the box, stopping at 6.
        while (pixelSize > 6 &&
               ComparedCounter::countLineHeight(pixelSize) > boxHeight * kCountShareOfBox)
            --pixelSize;
        // Only a strictly larger size replaces the best, so on a tie the grid with fewer columns
        // is kept.
        if (pixelSize > bestPixelSize) {
            bestPixelSize = pixelSize;
            bestColumns = columns;
        }
    }
    // Floor of 6 for a box too small to give any size.
    m_countPixelSize = std::max(6, bestPixelSize);
    const int rows = (count + bestColumns - 1) / bestColumns;
    const int boxWidth = area.width() / bestColumns - kGap;
    const int boxHeight = area.height() / rows - kGap;
    for (int i = 0; i < count; ++i) {
        const int row = i / bestColumns;
        // A last row that is not full is centred.
        const int inRow = std::min(bestColumns, count - row * bestColumns);
        // Example: 5 panels in 3 columns leave 2 in the last row, shifted right by half of one box
        // plus its gap.
        const int offset = (bestColumns - inRow) * (boxWidth + kGap) / 2;
        const int column = i % bestColumns;
        m_panels[i]->setGeometry(kGap + offset + column * (boxWidth + kGap),
                                 kGap + row * (boxHeight + kGap), boxWidth, boxHeight);
        // Every panel gets the same pixel size, so all counts are drawn alike whatever their
        // widths.
        m_panels[i]->arrange(QSize(boxWidth, boxHeight), m_countPixelSize);
    }
}

// ---- The picture to share ------------------------------------------------------------------

void ComparisonView::preparePicture(const QSize &size, int captionHeight)
{
    // m_pictureFooter is kept because a hidden view gets its resize late, and arrange must use the
    // caption height until finishPicture.
    m_picture = true;
    m_pictureFooter = captionHeight;
    takePictureSize(size);
    for (Counter *counter : std::as_const(m_counters)) {
        // A counter that shows zero while it has a figure is recounted first, so the picture does
        // not show a blank count.
        if (!counter->count() && counter->hasFigure())
            counter->recount();
    }
    for (ComparedCounter *panel : std::as_const(m_panels))
        panel->endMark();
    // Each source named once, in the caption; each counter points to its own.
    const QStringList notes = numberedSources(counterSources()).notes;
    // Notes pair with panels by position; the loop stops at the shorter list.
    for (qsizetype i = 0; i < m_panels.size() && i < notes.size(); ++i)
        m_panels[i]->setSourceNote(notes.at(i));
    arrangeIn(size, captionHeight);
    m_state->hide();
}

void ComparisonView::finishPicture()
{
    // Cleared before arrange so the foot goes back to its share of the screen height.
    m_picture = false;
    for (ComparedCounter *panel : std::as_const(m_panels))
        panel->setSourceNote(QString());
    restoreScreenSize();
    arrange();
}

QStringList ComparisonView::pictureSources() const
{
    return numberedSources(counterSources()).captionLines;
}

QStringList ComparisonView::counterSources() const
{
    QStringList sources;
    for (const PreparedChoice &choice : m_choices)
        sources.append(choice.source ? sourceLine(*choice.source) : QString());
    return sources;
}

LivePage ComparisonView::livePage() const
{
    LivePage page;
    page.madeAt = clock().now();
    page.timeZoneId = localTimeZoneId();
    for (const ComparedCounter *panel : m_panels) {
        // Only counters with a figure go on the page, so it may list fewer counters than there are
        // panels.
        if (panel->counter().hasFigure())
            page.counters.append(
                livePageCounter(panel->counter(), {panel->description(), panel->sourceText(),
                                                   panel->rateText(), panel->history()}));
    }
    return page;
}
