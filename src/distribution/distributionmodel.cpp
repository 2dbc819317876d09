#include "distribution/distributionmodel.h"

#include "core/soundcues.h"
#include "core/timers.h"
#include "distribution/intervallayout.h"
#include "distribution/patterncheck.h"
#include "distribution/shares.h"
#include "plumbing/datadirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kSaveRefused = QStringLiteral("Existem erros na tabela editada. Gravação Cancelada");
const QString kWriteError = QStringLiteral("Erro na gravação do arquivo QuorvelDistribuicao.txt");
const QString kNoOccurrences =
    QStringLiteral("Erro: Todas as quantidades são 0 - não há distribuição para usar");

bool validIndex(int i, int size)
{
    return i >= 0 && i < size;
}

} // namespace

DistributionModel::DistributionModel(DataCatalog &catalog, SoundCues &cues, QObject *parent)
    : QObject(parent), m_catalog(catalog), m_cues(cues),
      m_programDirectory(QCoreApplication::applicationDirPath())
{
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(3000);
    connect(&m_timer1, &QTimer::timeout, this, &DistributionModel::clearRefusal);

    // The rows start with the one-interval layout; hidden rows keep the 12-interval captions.
    for (int row = 0; row < kRows; ++row) {
        m_label7[2 * row] = IntervalLayout::startCaption(12, row);
        m_label7[2 * row + 1] = IntervalLayout::endCaption(12, row);
    }
    showRows(IntervalLayout::intervalCount(m_sl1), false);
    m_label7[0] = IntervalLayout::startCaption(1, 0);
    m_label7[1] = IntervalLayout::endCaption(1, 0);

    abrearquivo();
    enable(m_timer1);
}

DistributionModel::~DistributionModel() = default;

int DistributionModel::patternCount() const
{
    return int(m_list1.size());
}

QString DistributionModel::patternName(int i) const
{
    return m_list1.value(i);
}

QString DistributionModel::currentText() const
{
    return m_list1.value(m_currentIndex);
}

void DistributionModel::selectPattern(int i)
{
    if (!validIndex(i, patternCount()))
        i = -1;
    if (m_currentIndex != i) {
        m_currentIndex = i;
        emit currentIndexChanged(i);
    }
    if (i >= 0) {
        loadSelectedPattern();
        rememberAsSaved();
    }
}

void DistributionModel::loadSelectedPattern()
{
    const int r = m_currentIndex;
    setTipo(currentText());
    for (int i = 0; i < kRows; ++i) {
        setQuantidade(i, QString());
        setShare(i, std::nullopt);
    }
    // The name check only guards against a list that lost step with the table.
    const QList<PatternRow> &rows = m_catalog.patterns;
    if (!validIndex(r, int(rows.size())) || rows[r].value(0) != currentText())
        return;
    const PatternRow &row = rows[r];
    int count = 0;
    for (int column = 1; column <= DistributionFile::kValueColumns; ++column) {
        const QString value = row.value(column);
        if (value.isEmpty())
            break;
        setQuantidade(column - 1, value);
        ++count;
    }
    const int before = m_sl1;
    if (const auto position = IntervalLayout::positionForValueCount(count))
        setSL1(*position);
    if (m_sl1 == before)
        Forma_Menu(); // a move of the slider has laid the rows out already
    checkTable();
}

QString DistributionModel::Quantidade(int i) const
{
    return validIndex(i, kRows) ? m_quantidade[i] : QString();
}

std::optional<double> DistributionModel::share(int i) const
{
    return validIndex(i, kRows) ? m_shares[i] : std::nullopt;
}

QStringList DistributionModel::shownCells() const
{
    return QStringList(m_quantidade.begin(), m_quantidade.begin() + intervalCount());
}

std::optional<QList<double>> DistributionModel::shownQuantities() const
{
    QList<double> quantities;
    for (const QString &cell : shownCells()) {
        const std::optional<double> quantity = Shares::quantity(cell);
        if (!quantity)
            return std::nullopt;
        quantities << *quantity;
    }
    return quantities;
}

int DistributionModel::intervalCount() const
{
    return IntervalLayout::intervalCount(m_sl1);
}

void DistributionModel::clearCells()
{
    for (int i = 0; i < kRows; ++i) {
        setQuantidade(i, QString());
        setShare(i, std::nullopt);
    }
    setTipo(QString());
}

void DistributionModel::rememberAsSaved()
{
    m_savedTipo = m_tipo;
    m_savedQuantidade = m_quantidade;
    m_savedSl1 = m_sl1;
}

bool DistributionModel::hasUnsavedEdits() const
{
    const bool empty =
        m_tipo.isEmpty() && std::all_of(m_quantidade.begin(), m_quantidade.end(),
                                        [](const QString &q) { return q.isEmpty(); });
    if (empty)
        return false;
    return m_tipo != m_savedTipo || m_quantidade != m_savedQuantidade || m_sl1 != m_savedSl1;
}

void DistributionModel::discardEdits()
{
    if (validIndex(m_currentIndex, patternCount())) {
        selectPattern(m_currentIndex);
        return;
    }
    clearCells();
    setSL1(m_savedSl1);
    for (int i = 0; i < kRows; ++i)
        setQuantidade(i, m_savedQuantidade[i]);
    setTipo(m_savedTipo);
}

void DistributionModel::setTipo(const QString &text)
{
    if (m_tipo == text)
        return;
    m_tipo = text;
    emit tipoChanged(text);
}

void DistributionModel::setQuantidade(int i, const QString &text)
{
    if (!validIndex(i, kRows) || m_quantidade[i] == text)
        return;
    m_quantidade[i] = text;
    emit quantidadeChanged(i, text);
}

void DistributionModel::setShare(int i, std::optional<double> share)
{
    if (!validIndex(i, kRows) || m_shares[i] == share)
        return;
    m_shares[i] = share;
    emit shareChanged(i);
}

void DistributionModel::setSL1(int position)
{
    position = std::clamp(position, 0, IntervalLayout::kPositions - 1);
    if (m_sl1 == position)
        return;
    m_sl1 = position;
    emit SL1Changed(position);
    Forma_Menu();
}

QString DistributionModel::Label7(int i) const
{
    return validIndex(i, 2 * kRows) ? m_label7[i] : QString();
}

bool DistributionModel::rowVisible(int row) const
{
    return validIndex(row, kRows) && m_rowVisible[row];
}

bool DistributionModel::quantidadeMarked(int i) const
{
    return validIndex(i, kRows) && m_quantidadeMarked[i];
}

void DistributionModel::abrearquivo()
{
    m_catalog.reread(DataCatalog::File::Patterns);
    adoptPatterns();
}

void DistributionModel::adoptPatterns()
{
    m_list1.clear();
    for (const PatternRow &row : std::as_const(m_catalog.patterns))
        m_list1 << row.value(0);
    if (m_currentIndex != -1) {
        m_currentIndex = -1;
        emit currentIndexChanged(-1);
    }
    emit listChanged();
}

void DistributionModel::showRows(int count, bool emptyHidden)
{
    for (int row = 0; row < kRows; ++row) {
        m_rowVisible[row] = row < count;
        if (emptyHidden && row >= count) {
            setQuantidade(row, QString());
            setShare(row, std::nullopt);
        }
    }
}

void DistributionModel::Forma_Menu()
{
    const int count = intervalCount();
    for (int row = 0; row < count; ++row) {
        m_label7[2 * row] = IntervalLayout::startCaption(count, row);
        m_label7[2 * row + 1] = IntervalLayout::endCaption(count, row);
    }
    showRows(count, false);
    emit layoutChanged();
}

void DistributionModel::Confirma_Tamanho_menu()
{
    showRows(intervalCount(), true);
    emit layoutChanged();
}

void DistributionModel::Label3_Click(int index)
{
    setSL1(index);
    Forma_Menu();
}

void DistributionModel::checkTable()
{
    const PatternCheck check = checkPattern(m_tipo, shownCells());
    m_erroTabela = check.passed() ? 0 : 1;
    m_totalPositive = check.shares.has_value();
    if (!check.passed()) {
        m_cues.playRefusal();
        if (check.fault == PatternCheck::Fault::NoName)
            markTipo(true);
        else
            markQuantidade(check.faultyInterval, true);
        setStatus(check.message());
        enable(m_timer1);
        return;
    }
    // No occurrence at all gives no shares: shares left from an earlier pattern would
    // otherwise pass for this one's.
    for (int i = 0; i < intervalCount(); ++i)
        setShare(i, check.shares ? std::optional<double>(check.shares->at(i)) : std::nullopt);
    FazGraficoFrequenciasDistribuicao();
}

void DistributionModel::FazGraficoFrequenciasDistribuicao()
{
    QList<double> shares;
    for (int i = 0; i < intervalCount(); ++i)
        shares << m_shares[i].value_or(0.0);
    m_chart = Shares::bars(intervalCount(), shares);
    emit chartChanged();
}

void DistributionModel::Salva_padrao()
{
    m_erroTabela = 0;
    checkTable();
    if (m_erroTabela == 1) {
        emit messageRequested(kSaveRefused);
        return;
    }
    QStringList cells(m_quantidade.begin(), m_quantidade.end());
    const PatternSave save = m_catalog.savePattern(m_tipo, cells);
    if (save.reread)
        adoptPatterns();
    switch (save.outcome) {
    case PatternSave::Outcome::NameRefused:
        reportError(save.nameProblem);
        markTipo(true);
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
    if (isApartFromProgram(folder, m_programDirectory))
        notice += QStringLiteral(" (gravado em %1)").arg(QDir::toNativeSeparators(folder));
    setStatus(notice);
    enable(m_timer1);
    m_cues.playFound();
    adoptPatterns();
    selectPattern(save.row);
}

void DistributionModel::failSave()
{
    m_cues.playRefusal();
    setStatus(kWriteError);
    enable(m_timer1);
}

int DistributionModel::Quantidade_KeyDown(int index, int keyCode)
{
    const int count = intervalCount();
    switch (keyCode) {
    case KeyDown:
    case KeyEnter:
        if (index > count - 2) {
            m_cues.playRefusal();
            return -1;
        }
        return index + 1;
    case KeyUp:
        if (index == 0) {
            m_cues.playRefusal();
            return -1;
        }
        return index - 1;
    case KeyEscape:
        setQuantidade(index, QString());
        return -1;
    default:
        if (keyCode >= '0' && keyCode <= '9')
            return -1;
        m_cues.playRefusal();
        setStatus(QStringLiteral("Erro: Apenas dados numéricos neste campo"));
        enable(m_timer1);
        setQuantidade(index, QString());
        return -1;
    }
}

void DistributionModel::Quantidade_Click(int index)
{
    markQuantidade(index, false);
}

void DistributionModel::Tipo_Click()
{
    markTipo(false);
}

void DistributionModel::botao_Click(int index)
{
    switch (index) {
    case 0:
        checkTable();
        break;
    case 1:
        clearCells();
        break;
    case 2:
        Confirma_Tamanho_menu();
        checkTable();
        Salva_padrao();
        break;
    case 3:
        UsarComoPadrao();
        break;
    default:
        break;
    }
}

void DistributionModel::UsarComoPadrao()
{
    if (m_countRunning && m_countRunning()) {
        reportError(QStringLiteral("Erro: Existe uma pesquisa em processamento - Encerre, e "
                                   "solicite novamente a distribuição"));
        return;
    }
    // Only a table that passes the check, with shares that add up to something, is handed
    // over: unchecked cells would give the count empty or stale shares.
    checkTable();
    if (m_erroTabela == 1)
        return; // the check has said why
    if (!m_totalPositive) {
        reportError(kNoOccurrences);
        return;
    }
    if (m_hasParametroMes && m_hasParametroMes()) {
        if (m_activate)
            m_activate();
        emit hideRequested();
        return;
    }
    reportError(QStringLiteral("Erro: Informações insuficientes. Escolha uma Incidência ou "
                               "digite um valor para ocorrência/mês"));
}

void DistributionModel::setActivation(std::function<bool()> countRunning,
                                      std::function<bool()> hasParametroMes,
                                      std::function<void()> activate)
{
    m_countRunning = std::move(countRunning);
    m_hasParametroMes = std::move(hasParametroMes);
    m_activate = std::move(activate);
}

void DistributionModel::clearRefusal()
{
    setStatus(QString());
    bool changed = m_tipoMarked;
    m_tipoMarked = false;
    for (bool &marked : m_quantidadeMarked) {
        changed = changed || marked;
        marked = false;
    }
    if (changed)
        emit marksChanged();
    m_timer1.stop();
}

void DistributionModel::reportError(const QString &text)
{
    m_cues.playRefusal();
    setStatus(text);
    enable(m_timer1);
}

void DistributionModel::setStatus(const QString &text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged(text);
}

void DistributionModel::markTipo(bool red)
{
    if (m_tipoMarked == red)
        return;
    m_tipoMarked = red;
    emit marksChanged();
}

void DistributionModel::markQuantidade(int i, bool red)
{
    if (!validIndex(i, kRows) || m_quantidadeMarked[i] == red)
        return;
    m_quantidadeMarked[i] = red;
    emit marksChanged();
}
