/*
 * Holds the distribution editor's state and rules. That state is the pattern list taken from the
 * DataCatalog, the name and twelve quantity cells, the slider that sets how many intervals show,
 * and the shares and bar chart a check computes. Every setter emits its signal only when the value
 * actually changes, so a window mirroring these signals cannot loop. checkTable is the gate for
 * saving and handing over: both run it first and stop when m_lastCheckFailed is set. A save goes
 * through DataCatalog::savePattern, then the list is taken again from the catalog and the saved
 * row is selected, which also resets the baseline that hasUnsavedEdits compares against.
 */
#include "distribution/distributionmodel.h"

#include "distribution/intervallayout.h"
#include "distribution/patterncheck.h"
#include "distribution/shares.h"
#include "plumbing/datadirectory.h"
#include "sound/soundcues.h"
#include "timers/timers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Goes to the message window through messageRequested when a save's check fails; by then the check
// has already put its own reason in the status panel.
const QString kSaveRefused = QStringLiteral("Existem erros na tabela editada. Gravação Cancelada");
const QString kWriteError = QStringLiteral("Erro na gravação do arquivo QuorvelDistribuicao.txt");
const QString kNoOccurrences =
    QStringLiteral("Erro: Todas as quantidades são 0 - não há distribuição para usar");

// The bounds test behind every indexed getter and setter: an out-of-range index reads as empty and
// writes nothing instead of touching the arrays.
bool validIndex(int i, int size)
{
    return i >= 0 && i < size;
}

} // namespace

DistributionModel::DistributionModel(DataCatalog &catalog, QObject *parent)
    : QObject(parent), m_catalog(catalog),
      m_programDirectory(QCoreApplication::applicationDirPath())
{
    // The rows start with the one-interval layout; hidden rows keep the 12-interval captions.
    for (int row = 0; row < kRows; ++row) {
        // All twelve rows first get 12-interval captions, so a row hidden now still has a caption
        // to show if the slider later widens to it.
        m_intervalCaptions[2 * row] = IntervalLayout::startCaption(12, row);
        m_intervalCaptions[2 * row + 1] = IntervalLayout::endCaption(12, row);
    }
    showRows(IntervalLayout::intervalCount(m_sliderPosition), false);
    // Only row 0 shows at the starting layout, so only its two captions are replaced; the hidden
    // rows keep the 12-interval ones set above.
    m_intervalCaptions[0] = IntervalLayout::startCaption(1, 0);
    m_intervalCaptions[1] = IntervalLayout::endCaption(1, 0);

    // Rereads the pattern file from disk instead of trusting the catalog's copy, and leaves
    // nothing selected.
    reloadPatterns();
}

DistributionModel::~DistributionModel() = default;

int DistributionModel::patternCount() const
{
    return int(m_patternNames.size());
}

QString DistributionModel::patternName(int i) const
{
    return m_patternNames.value(i);
}

QString DistributionModel::currentText() const
{
    return m_patternNames.value(m_currentIndex);
}

void DistributionModel::selectPattern(int i)
{
    // An out-of-range index becomes -1, so currentIndexChanged reports a cleared selection rather
    // than a bad index.
    if (!validIndex(i, patternCount()))
        i = -1;
    if (m_currentIndex != i) {
        m_currentIndex = i;
        emit currentIndexChanged(i);
    }
    // Loading and taking the baseline happen even when the index did not change, so selecting the
    // current pattern again throws edits away; discardEdits relies on this.
    if (i >= 0) {
        loadSelectedPattern();
        rememberAsSaved();
    }
}

void DistributionModel::loadSelectedPattern()
{
    const int r = m_currentIndex;
    setCrimeName(currentText());
    // Every cell and share is emptied first, so nothing from the previous pattern survives in rows
    // the new one does not fill.
    for (int i = 0; i < kRows; ++i) {
        setQuantityText(i, QString());
        setShare(i, std::nullopt);
    }
    // The name check only guards against a list that lost step with the table.
    const QList<PatternRow> &rows = m_rows;
    if (!validIndex(r, int(rows.size())) || rows[r].value(0) != currentText())
        return;
    const PatternRow &row = rows[r];
    int count = 0;
    // Values are read up to the first empty cell: a row "X,5,3,,7" loads 5 and 3, count is 2, and
    // the 7 is never shown.
    for (int column = 1; column <= DistributionFile::kValueColumns; ++column) {
        const QString value = row.value(column);
        if (value.isEmpty())
            break;
        setQuantityText(column - 1, value);
        ++count;
    }
    const int before = m_sliderPosition;
    // When the count fits no layout (for instance 5, or 0), the slider stays where it was and the
    // check below refuses the table.
    if (const auto position = IntervalLayout::positionForValueCount(count))
        setSliderPosition(*position);
    // setSliderPosition returns early without laying out when the position is unchanged, so the
    // rows must be laid out here in that case.
    if (m_sliderPosition == before)
        layOutRows(); // a move of the slider has laid the rows out already
    // The check computes shares and the chart for a good row, or shows the refusal and red mark
    // for a stored row it rejects.
    checkTable();
}

QString DistributionModel::quantityText(int i) const
{
    return validIndex(i, kRows) ? m_quantityTexts[i] : QString();
}

std::optional<double> DistributionModel::share(int i) const
{
    return validIndex(i, kRows) ? m_shares[i] : std::nullopt;
}

QStringList DistributionModel::shownCells() const
{
    // Only the first intervalCount cells are included; hidden cells keep their text but are never
    // checked or counted.
    return QStringList(m_quantityTexts.begin(), m_quantityTexts.begin() + intervalCount());
}

std::optional<QList<double>> DistributionModel::shownQuantities() const
{
    QList<double> quantities;
    for (const QString &cell : shownCells()) {
        const std::optional<double> quantity = Shares::quantity(cell);
        // One rejected cell empties the whole result, so a partial list of quantities is never
        // returned.
        if (!quantity)
            return std::nullopt;
        quantities << *quantity;
    }
    return quantities;
}

int DistributionModel::intervalCount() const
{
    return IntervalLayout::intervalCount(m_sliderPosition);
}

void DistributionModel::clearCells()
{
    for (int i = 0; i < kRows; ++i) {
        setQuantityText(i, QString());
        setShare(i, std::nullopt);
    }
    setCrimeName(QString());
}

void DistributionModel::rememberAsSaved()
{
    m_savedCrimeName = m_crimeName;
    m_savedQuantityTexts = m_quantityTexts;
    m_savedSliderPosition = m_sliderPosition;
}

bool DistributionModel::hasUnsavedEdits() const
{
    const bool empty =
        m_crimeName.isEmpty() && std::all_of(m_quantityTexts.begin(), m_quantityTexts.end(),
                                             [](const QString &q) { return q.isEmpty(); });
    // An editor emptied of everything counts as unchanged even when the baseline held a pattern;
    // for example, clearCells on a loaded pattern leaves nothing to save.
    if (empty)
        return false;
    return m_crimeName != m_savedCrimeName || m_quantityTexts != m_savedQuantityTexts ||
           m_sliderPosition != m_savedSliderPosition;
}

void DistributionModel::discardEdits()
{
    // With a valid selection, reselecting reloads the stored row and resets the baseline.
    if (validIndex(m_currentIndex, patternCount())) {
        selectPattern(m_currentIndex);
        return;
    }
    // Without a selection, the baseline is restored instead. The slider is set before the texts so
    // the rows are laid out for them, and the shares stay empty until the next check.
    clearCells();
    setSliderPosition(m_savedSliderPosition);
    for (int i = 0; i < kRows; ++i)
        setQuantityText(i, m_savedQuantityTexts[i]);
    setCrimeName(m_savedCrimeName);
}

void DistributionModel::setCrimeName(const QString &text)
{
    if (m_crimeName == text)
        return;
    m_crimeName = text;
    emit crimeNameChanged(text);
}

void DistributionModel::setQuantityText(int i, const QString &text)
{
    if (!validIndex(i, kRows) || m_quantityTexts[i] == text)
        return;
    m_quantityTexts[i] = text;
    emit quantityTextChanged(i, text);
}

void DistributionModel::setShare(int i, std::optional<double> share)
{
    if (!validIndex(i, kRows) || m_shares[i] == share)
        return;
    m_shares[i] = share;
    emit shareChanged(i);
}

void DistributionModel::setSliderPosition(int position)
{
    // Out-of-range positions are pulled to the nearest end: 9 becomes the last position and -1
    // becomes 0.
    position = std::clamp(position, 0, IntervalLayout::kPositions - 1);
    if (m_sliderPosition == position)
        return;
    m_sliderPosition = position;
    emit sliderPositionChanged(position);
    layOutRows();
}

QString DistributionModel::intervalCaption(int i) const
{
    return validIndex(i, 2 * kRows) ? m_intervalCaptions[i] : QString();
}

bool DistributionModel::rowVisible(int row) const
{
    return validIndex(row, kRows) && m_rowVisible[row];
}

bool DistributionModel::quantityMarked(int i) const
{
    return validIndex(i, kRows) && m_quantityMarked[i];
}

void DistributionModel::reloadPatterns()
{
    m_catalog.reread(DataCatalog::File::Patterns);
    adoptPatterns();
}

void DistributionModel::adoptPatterns()
{
    m_patternNames.clear();
    // The list is a copy taken now, so a later refresh of the catalog for the main window cannot
    // shift the rows or names under the user.
    m_rows = m_catalog.patterns;
    for (const PatternRow &row : std::as_const(m_rows))
        m_patternNames << row.value(0);
    if (m_currentIndex != -1) {
        m_currentIndex = -1;
        emit currentIndexChanged(-1);
    }
    // Emitted last, so listeners see the new names with the selection already cleared.
    emit listChanged();
}

void DistributionModel::showRows(int count, bool emptyHidden)
{
    for (int row = 0; row < kRows; ++row) {
        m_rowVisible[row] = row < count;
        // With emptyHidden false, only visibility changes and hidden cells keep their text for
        // when the slider widens again; with true, their cells and shares are emptied.
        if (emptyHidden && row >= count) {
            setQuantityText(row, QString());
            setShare(row, std::nullopt);
        }
    }
}

void DistributionModel::layOutRows()
{
    const int count = intervalCount();
    // Captions are rewritten only for the shown rows; hidden rows keep whatever captions they had.
    for (int row = 0; row < count; ++row) {
        m_intervalCaptions[2 * row] = IntervalLayout::startCaption(count, row);
        m_intervalCaptions[2 * row + 1] = IntervalLayout::endCaption(count, row);
    }
    showRows(count, false);
    emit layoutChanged();
}

void DistributionModel::dropHiddenRows()
{
    showRows(intervalCount(), true);
    emit layoutChanged();
}

void DistributionModel::chooseIntervalMark(int index)
{
    setSliderPosition(index);
    // Rows are laid out again even when the click lands on the current position; when the slider
    // actually moves, they are laid out twice.
    layOutRows();
}

void DistributionModel::checkTable()
{
    // Only the shown cells are checked, so text left in hidden rows cannot fail the check.
    const PatternCheck check = checkPattern(m_crimeName, shownCells());
    m_lastCheckFailed = !check.passed();
    // Recorded before the branch, so a failed check also clears it; handOver relies on that.
    m_totalPositive = check.shares.has_value();
    if (!check.passed()) {
        emit refused();
        // A missing name marks the name field; any other fault marks the cell of the faulty
        // interval. Shares and chart are left as they were.
        if (check.fault == PatternCheck::Fault::NoName)
            markName(true);
        else
            markQuantity(check.faultyInterval, true);
        setStatus(check.message());
        emit messageShown();
        return;
    }
    // No occurrence at all gives no shares: shares left from an earlier pattern would
    // otherwise pass for this one's.
    for (int i = 0; i < intervalCount(); ++i)
        setShare(i, check.shares ? std::optional<double>(check.shares->at(i)) : std::nullopt);
    redrawChart();
}

void DistributionModel::redrawChart()
{
    QList<double> shares;
    // A share not yet computed draws as a zero bar instead of keeping an old height.
    for (int i = 0; i < intervalCount(); ++i)
        shares << m_shares[i].value_or(0.0);
    m_chart = Shares::bars(intervalCount(), shares);
    emit chartChanged();
}

void DistributionModel::savePattern()
{
    // The check runs before the save so the shares, chart and any refusal are current; a failure
    // stops the save before the file is touched.
    checkTable();
    if (m_lastCheckFailed) {
        emit messageRequested(kSaveRefused);
        return;
    }
    // All twelve cells go to the catalog, which stores them up to the first empty one; that is why
    // the save button empties hidden rows first.
    QStringList cells(m_quantityTexts.begin(), m_quantityTexts.end());
    const PatternSave save = m_catalog.savePattern(m_crimeName, cells);
    // When the catalog reread a file changed on disk, the list is taken again before the outcome
    // is reported, so the names match the catalog even on a refused or failed save.
    if (save.reread)
        adoptPatterns();
    switch (save.outcome) {
    case PatternSave::Outcome::NameRefused:
        reportError(save.nameProblem);
        markName(true);
        return;
    case PatternSave::Outcome::WriteFailed:
        failSave();
        return;
    case PatternSave::Outcome::Saved:
        break;
    }
    QString notice = save.replaced ? QStringLiteral("Alerta: Atualizando um Padrão já existente")
                                   : QStringLiteral("Alerta: Implantando um Padrão novo");
    // Saved away from the program, the pattern is where the user would not look for it.
    const QString folder = QFileInfo(filePath()).absolutePath();
    // A folder other than the program's is named in the notice, in the platform's separators.
    if (isApartFromProgram(folder, m_programDirectory))
        notice += QStringLiteral(" (gravado em %1)").arg(QDir::toNativeSeparators(folder));
    setStatus(notice);
    emit messageShown();
    emit patternSaved();
    // Taking the list again clears the selection, so selecting save.row always emits and loads;
    // the row index refers to the list as read back after the save.
    adoptPatterns();
    selectPattern(save.row);
}

void DistributionModel::failSave()
{
    emit refused();
    setStatus(kWriteError);
    emit messageShown();
}

int DistributionModel::quantityKeyPressed(int index, int keyCode)
{
    const int count = intervalCount();
    switch (keyCode) {
    case KeyDown:
    case KeyEnter:
        // The focus moves down only within the shown rows: with 4 intervals, index 3 is greater
        // than 2 and is refused.
        if (index > count - 2) {
            emit refused();
            return -1;
        }
        return index + 1;
    case KeyUp:
        if (index == 0) {
            emit refused();
            return -1;
        }
        return index - 1;
    case KeyEscape:
        // Escape empties the cell but raises no refusal.
        setQuantityText(index, QString());
        return -1;
    default:
        // Digits are let through, and the focus stays where it is.
        if (keyCode >= '0' && keyCode <= '9')
            return -1;
        emit refused();
        setStatus(QStringLiteral("Erro: Apenas dados numéricos neste campo"));
        emit messageShown();
        // Any other key is refused with a message, and the cell is emptied.
        setQuantityText(index, QString());
        return -1;
    }
}

void DistributionModel::quantityClicked(int index)
{
    markQuantity(index, false);
}

void DistributionModel::nameClicked()
{
    markName(false);
}

void DistributionModel::pressButton(int index)
{
    switch (index) {
    case 0:
        checkTable();
        break;
    case 1:
        clearCells();
        break;
    case 2:
        // Hidden rows are emptied first so they cannot be stored. savePattern then checks again,
        // so this check mainly refreshes the display before the save.
        dropHiddenRows();
        checkTable();
        savePattern();
        break;
    case 3:
        handOver();
        break;
    default:
        break;
    }
}

void DistributionModel::handOver()
{
    // A running count refuses before anything else, so the table is not even checked.
    if (m_countRunning && m_countRunning()) {
        reportError(QStringLiteral("Erro: Existe uma pesquisa em processamento - Encerre, e "
                                   "solicite novamente a distribuição"));
        return;
    }
    // Only a table that passes the check, with shares that add up to something, is handed
    // over: unchecked cells would give the count empty or stale shares.
    checkTable();
    if (m_lastCheckFailed)
        return; // the check has said why
    // A table that passes but sums to zero has no shares to hand over.
    if (!m_totalPositive) {
        reportError(kNoOccurrences);
        return;
    }
    // Until setActivation supplies this callback, this branch is never taken and the handover
    // always ends in the error below.
    if (m_hasMonthlyFigure && m_hasMonthlyFigure()) {
        // Without an activation callback the editor still hides.
        if (m_activate)
            m_activate();
        emit hideRequested();
        return;
    }
    reportError(QStringLiteral("Erro: Informações insuficientes. Escolha uma Incidência ou "
                               "digite um valor para ocorrência/mês"));
}

void DistributionModel::setActivation(std::function<bool()> countRunning,
                                      std::function<bool()> hasMonthlyFigure,
                                      std::function<void()> activate)
{
    m_countRunning = std::move(countRunning);
    m_hasMonthlyFigure = std::move(hasMonthlyFigure);
    m_activate = std::move(activate);
}

void DistributionModel::clearRefusal()
{
    setStatus(QString());
    bool changed = m_nameMarked;
    m_nameMarked = false;
    for (bool &marked : m_quantityMarked) {
        // Tracks whether any mark was set, so marksChanged is emitted only when something actually
        // turns off.
        changed = changed || marked;
        marked = false;
    }
    if (changed)
        emit marksChanged();
}

void DistributionModel::reportError(const QString &text)
{
    emit refused();
    setStatus(text);
    emit messageShown();
}

void DistributionModel::setStatus(const QString &text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged(text);
}

void DistributionModel::markName(bool red)
{
    if (m_nameMarked == red)
        return;
    m_nameMarked = red;
    emit marksChanged();
}

void DistributionModel::markQuantity(int i, bool red)
{
    if (!validIndex(i, kRows) || m_quantityMarked[i] == red)
        return;
    m_quantityMarked[i] = red;
    emit marksChanged();
}
