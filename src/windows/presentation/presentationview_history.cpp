// The presentation view's history: the count's yearly figures as a line in words and a small
// chart, in a band of their own below the count.
#include "windows/presentation/presentationview.h"

#include "core/counter.h"
#include "core/yearseries.h"
#include "data/trendline.h"
#include "display/historychart.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

const QColor kText(240, 240, 240);
const QColor kQuiet(170, 176, 186);
// The newest year: the warm colour the view marks things with.
const QColor kNewest(255, 196, 92);

// A chart needs more than two years to show a course; two years are said in words alone.
constexpr qsizetype kChartYears = 3;

} // namespace

void PresentationView::buildHistory()
{
    m_LinhaHistorico.label = new QLabel(this);
    m_LinhaHistorico.label->setObjectName(QStringLiteral("LinhaHistorico"));
    m_LinhaHistorico.label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_LinhaHistorico.label->setWordWrap(true);
    m_LinhaHistorico.label->setTextFormat(Qt::PlainText);
    QPalette p = m_LinhaHistorico.label->palette();
    p.setColor(QPalette::WindowText, kText);
    m_LinhaHistorico.label->setPalette(p);
    m_LinhaHistorico.label->hide();

    m_GraficoHistorico = new HistoryChart(this);
    m_GraficoHistorico->setColours(kQuiet, kNewest, kQuiet);
    m_GraficoHistorico->hide();
}

void PresentationView::setHistory(const YearSeries &series)
{
    m_history = series;
    m_historyLine = trendLine(series);
    m_GraficoHistorico->setSeries(series);
    arrange();
}

void PresentationView::setHistoryShown(bool on)
{
    if (on == m_historyShown)
        return;
    m_historyShown = on;
    arrange();
    emit historyShownChanged(on);
}

bool PresentationView::showsHistory() const
{
    // A typed figure has no history, whatever was described before.
    return m_historyShown && !m_historyLine.isEmpty() && m_counter.hasFigure() &&
           !m_what.entryName.isEmpty();
}

bool PresentationView::showsHistoryChart() const
{
    return showsHistory() && publishedYears(m_history).size() >= kChartYears;
}

void PresentationView::placeHistory(const QRect &band)
{
    QRect line = band;
    if (showsHistoryChart()) {
        // The chart at the left, about five times as wide as it is tall; the line beside it.
        const int chartWidth = std::min(band.width() * 2 / 5, band.height() * 5);
        m_GraficoHistorico->setGeometry(band.x(), band.y(), chartWidth, band.height());
        line.setLeft(band.x() + chartWidth + band.height() / 3);
    }
    m_LinhaHistorico.box = line;
}

QString PresentationView::historyLine() const
{
    return showsHistory() ? m_LinhaHistorico.label->text() : QString();
}

void PresentationView::refreshHistory()
{
    const bool shown = showsHistory();
    m_LinhaHistorico.label->setText(shown ? m_historyLine : QString());
    m_LinhaHistorico.label->setVisible(shown);
    m_GraficoHistorico->setVisible(showsHistoryChart());
    // Alone in its band the line is centred as the texts above it are.
    m_LinhaHistorico.label->setAlignment(showsHistoryChart() ? Qt::AlignLeft | Qt::AlignVCenter
                                                             : Qt::AlignCenter);
}

QString PresentationView::historyHint() const
{
    if (m_historyLine.isEmpty() || !m_counter.hasFigure() || m_what.entryName.isEmpty())
        return {};
    return m_historyShown ? QStringLiteral("  ·  H: ocultar histórico")
                          : QStringLiteral("  ·  H: mostrar histórico");
}

void PresentationView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_H && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            setHistoryShown(!m_historyShown);
        return;
    }
    FullScreenView::keyPressEvent(event);
}
