/*
 * Builds the dialog that picks the counters to compare. It has two searchable entry lists, a field
 * for a typed monthly figure, the ordered list of choices and three mode buttons. Every choice
 * lives in m_comparison, and each command edits it and then calls showChoices, which rebuilds the
 * list on screen from it, sets the notice and enables the add and compare buttons. A refused
 * command leaves its reason in m_refusal, which shows ahead of other notices until the next change
 * or edit of the typed field. The dialog accepts only when problem() is empty.
 */
#include "windows/comparison/comparisondialog.h"

#include "core/numbermask.h"
#include "core/rates.h"
#include "data/entrygroups.h"
#include "windows/entrylist/groupedentrylist.h"
#include "windows/entrylist/groupedentrymodel.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Up to this many entries a list wraps a long text on several lines; a longer list keeps each
// entry on one line, so that it shows at once without measuring every row.
constexpr int kWrappedEntries = 5'000;

// A list of entries under their groups' headings with its search field above it: the list's
// own texts shown whole (a long one wraps, its figure with it), the exact names kept for the
// choice.
GroupedEntryList *entryList(const QString &objectName, const QString &accessibleName,
                            const IncidenceReading &reading, const SourcesTable &sources,
                            QLineEdit *search, QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    search->setObjectName(QStringLiteral("Busca") + objectName);
    search->setAccessibleName(QStringLiteral("Buscar em: ") + accessibleName);
    search->setPlaceholderText(QStringLiteral("Buscar: femin, bahia, sao paulo…"));
    auto *groups = new GroupedEntryList(list, search, parent);
    groups->fill(reading, groupByIndicator(reading.names, sources));
    // The names and quantities are captured by value, so the lambda does not refer to `reading`
    // after this function returns. value() gives an empty default for an index out of range.
    groups->setToolTips([names = reading.names, quantities = reading.quantities](int entry) {
        return incidenceListText(names.value(entry), quantities.value(entry));
    });
    // Up to 5,000 entries, rows wrap to varied heights and nothing is elided. Above that, every
    // row gets the same height on one line, elided in the middle; for example, 5,001 entries do
    // not wrap.
    const bool wrapped = reading.names.size() <= kWrappedEntries;
    list->setUniformItemSizes(!wrapped);
    list->setWordWrap(wrapped);
    list->setTextElideMode(wrapped ? Qt::ElideNone : Qt::ElideMiddle);
    return groups;
}

QVBoxLayout *searchAbove(QLineEdit *search, QListView *list)
{
    auto *column = new QVBoxLayout;
    column->addWidget(search);
    column->addWidget(list);
    return column;
}

QPushButton *button(const QString &objectName, const QString &text)
{
    auto *push = new QPushButton(text);
    push->setObjectName(objectName);
    // With auto-default off, these buttons do not become the dialog's default and take the Enter
    // key when they have focus.
    push->setAutoDefault(false);
    return push;
}

} // namespace

ComparisonDialog::ComparisonDialog(const DataCatalog &files, const Comparison &offered,
                                   QWidget *parent)
    : QDialog(parent), m_comparison(offered)
{
    setObjectName(QStringLiteral("EscolhaComparacao"));
    setWindowTitle(QStringLiteral("Comparar contadores"));
    // build runs first because setMode checks a radio button that build makes. showChoices(0) then
    // lists the offered choices and selects the first row, if there is one.
    build(files);
    setMode(offered.mode);
    showChoices(0);
}

void ComparisonDialog::build(const DataCatalog &files)
{
    // Made in the dialog, so that each field comes before its list in the keyboard's order.
    auto *crimeSearch = new QLineEdit(this);
    auto *stateSearch = new QLineEdit(this);
    m_crimes = entryList(QStringLiteral("ListaOcorrencias"), QStringLiteral("Ocorrências"),
                         files.parametros, files.sources, crimeSearch, this);
    m_states =
        entryList(QStringLiteral("ListaEstados"), QStringLiteral("Mortes violentas por estado"),
                  files.homicidios, files.sources, stateSearch, this);
    auto *addCrime =
        button(QStringLiteral("BotaoAdicionarOcorrencia"), QStringLiteral("Adicionar"));
    auto *addState = button(QStringLiteral("BotaoAdicionarEstado"), QStringLiteral("Adicionar"));
    m_typed = new QLineEdit;
    m_typed->setObjectName(QStringLiteral("NumeroDigitado"));
    m_typed->setAccessibleName(QStringLiteral("Número de ocorrências por mês"));
    m_typed->setPlaceholderText(QStringLiteral("ocorrências por mês"));
    auto *addTyped =
        button(QStringLiteral("BotaoAdicionarNumero"), QStringLiteral("Adicionar número"));

    m_chosen = new QListWidget;
    m_chosen->setObjectName(QStringLiteral("Escolhidos"));
    m_chosen->setAccessibleName(QStringLiteral("Contadores escolhidos, na ordem"));
    m_up = button(QStringLiteral("BotaoSubir"), QStringLiteral("Subir"));
    m_down = button(QStringLiteral("BotaoDescer"), QStringLiteral("Descer"));
    m_remove = button(QStringLiteral("BotaoRemover"), QStringLiteral("Remover"));

    m_modes = new QButtonGroup(this);
    auto *modeBox = new QGroupBox(QStringLiteral("Acumular"));
    auto *modeRow = new QHBoxLayout(modeBox);
    // Each radio's id is its index, 0 to 2, and both setMode and the idClicked handler convert
    // between that id and AccumulationMode. The order of this list therefore has to match the
    // modes' values.
    const QList<QPair<QString, QString>> modes{
        {QStringLiteral("ModoDia"), QStringLiteral("Hoje")},
        {QStringLiteral("ModoMes"), QStringLiteral("Neste mês")},
        {QStringLiteral("ModoAno"), QStringLiteral("Neste ano")}};
    for (int i = 0; i < modes.size(); ++i) {
        auto *radio = new QRadioButton(modes[i].second);
        radio->setObjectName(modes[i].first);
        m_modes->addButton(radio, i);
        modeRow->addWidget(radio);
    }

    m_notice = new QLabel;
    m_notice->setObjectName(QStringLiteral("Aviso"));
    m_notice->setWordWrap(true);
    m_buttons = new QDialogButtonBox;
    m_compare = m_buttons->addButton(QStringLiteral("Comparar"), QDialogButtonBox::AcceptRole);
    m_compare->setObjectName(QStringLiteral("BotaoComparar"));
    m_buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("BotaoCancelar"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Ocorrências")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Estados")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Escolhidos (de 2 a %1)").arg(kMaxComparedCounters)),
                    0, 2);
    grid->addLayout(searchAbove(crimeSearch, m_crimes->view()), 1, 0);
    grid->addLayout(searchAbove(stateSearch, m_states->view()), 1, 1);
    grid->addWidget(m_chosen, 1, 2);
    grid->addWidget(addCrime, 2, 0);
    grid->addWidget(addState, 2, 1);
    auto *order = new QHBoxLayout;
    order->addWidget(m_up);
    order->addWidget(m_down);
    order->addWidget(m_remove);
    grid->addLayout(order, 2, 2);
    auto *typedRow = new QHBoxLayout;
    typedRow->addWidget(new QLabel(QStringLiteral("Número digitado:")));
    typedRow->addWidget(m_typed);
    typedRow->addWidget(addTyped);
    // The typed row spans the two list columns.
    grid->addLayout(typedRow, 3, 0, 1, 2);
    grid->addWidget(modeBox, 3, 2);
    grid->addWidget(m_notice, 4, 0, 1, 2);
    grid->addWidget(m_buttons, 4, 2);
    resize(900, 520);

    // Both lists are wired alike. Add takes the current entry when there is one (currentEntry is
    // below 0 when there is none), and entryChosen adds directly. Names go to addEntry because
    // each list's model maps its own rows. The `list = list` capture exists because a structured
    // binding cannot be captured by name in C++17.
    for (auto [list, add] : {std::pair{m_crimes, addCrime}, std::pair{m_states, addState}}) {
        connect(add, &QPushButton::clicked, this, [this, list = list] {
            if (const int entry = list->currentEntry(); entry >= 0)
                addEntry(list->model()->nameOf(entry));
        });
        connect(list, &GroupedEntryList::entryChosen, this,
                [this, list = list](int entry) { addEntry(list->model()->nameOf(entry)); });
    }
    connect(addTyped, &QPushButton::clicked, this, &ComparisonDialog::addTypedFigure);
    connect(m_typed, &QLineEdit::returnPressed, this, &ComparisonDialog::addTypedFigure);
    // What was said of the last figure typed no longer holds for a new one.
    connect(m_typed, &QLineEdit::textEdited, this, [this] {
        m_refusal.clear();
        // The current row is passed back, so clearing the refusal keeps the selection.
        showChoices(m_chosen->currentRow());
    });
    connect(m_up, &QPushButton::clicked, this, [this] { moveChosen(m_chosen->currentRow(), -1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveChosen(m_chosen->currentRow(), 1); });
    connect(m_remove, &QPushButton::clicked, this,
            [this] { removeChosen(m_chosen->currentRow()); });
    // Up needs a row above and down a row below, and remove needs any selection. For example, with
    // three rows and row 2 selected, up is on and down is off.
    connect(m_chosen, &QListWidget::currentRowChanged, this, [this](int row) {
        m_up->setEnabled(row > 0);
        m_down->setEnabled(row >= 0 && row + 1 < m_chosen->count());
        m_remove->setEnabled(row >= 0);
    });
    connect(m_modes, &QButtonGroup::idClicked, this,
            [this](int id) { m_comparison.mode = AccumulationMode(id); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        // An accept with too few choices leaves the dialog open, even if Comparar was reached
        // while enabled.
        if (problem().isEmpty())
            accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString ComparisonDialog::choiceText(const CounterChoice &choice)
{
    if (choice.isEntry())
        return choice.entryName;
    // A typed choice with no figure is shown as 0.
    return QStringLiteral("%1 ocorrências por mês").arg(choice.monthly.value_or(0));
}

bool ComparisonDialog::refuse(const QString &why)
{
    m_refusal = why;
    // Redrawing at the current row keeps the selection. Returning false lets callers return the
    // refusal in one line.
    showChoices(m_chosen->currentRow());
    return false;
}

bool ComparisonDialog::addOnce(const CounterChoice &choice)
{
    // A choice equal, by CounterChoice's comparison, to one already chosen is refused, and its
    // text is named in the notice.
    if (m_comparison.choices.contains(choice))
        return refuse(
            QStringLiteral("\"%1\" já está entre os escolhidos.").arg(choiceText(choice)));
    m_refusal.clear();
    m_comparison.choices.append(choice);
    // The new choice is the last one, and its row is selected.
    showChoices(int(m_comparison.choices.size()) - 1);
    return true;
}

bool ComparisonDialog::addEntry(const QString &name)
{
    // At the maximum, or with no name, the call returns false with no refusal. showChoices has
    // already disabled the add buttons and said that the list is full.
    if (m_comparison.choices.size() >= kMaxComparedCounters || name.isEmpty())
        return false;
    return addOnce(CounterChoice::entry(name));
}

bool ComparisonDialog::addTypedFigure()
{
    const QString text = m_typed->text().trimmed();
    // The text must be digits only after trimming before it is converted; for example, "12a" is
    // refused without conversion. The refusal names the range 0 to kMaxMonthlyFigure.
    const std::optional<int> figure = isDigitsOnly(text) ? wholeMonthlyFigure(text) : std::nullopt;
    if (!figure)
        return refuse(QStringLiteral("Digite um número inteiro de ocorrências por mês, de 0 a %1.")
                          .arg(kMaxMonthlyFigure));
    // Bad text is refused even when the list is full. A valid figure at the maximum returns false
    // silently and leaves the field as it is.
    if (m_comparison.choices.size() >= kMaxComparedCounters)
        return false;
    if (!addOnce(CounterChoice::typed(*figure)))
        return false;
    // The field is cleared only after a success, so a refused duplicate stays in the field for
    // editing.
    m_typed->clear();
    return true;
}

void ComparisonDialog::removeChosen(int row)
{
    if (row < 0 || row >= m_comparison.choices.size())
        return;
    m_comparison.choices.removeAt(row);
    m_refusal.clear();
    // After a removal, the same row index is selected, or the new last row when the last was
    // removed, or -1 when none are left. For example, removing row 2 of 3 selects row 1.
    showChoices(std::min(row, int(m_comparison.choices.size()) - 1));
}

void ComparisonDialog::moveChosen(int row, int by)
{
    // A move past either end is ignored; for example, row 0 moved by -1 gives -1.
    const int to = row + by;
    if (row < 0 || row >= m_comparison.choices.size() || to < 0 ||
        to >= m_comparison.choices.size())
        return;
    m_comparison.choices.move(row, to);
    m_refusal.clear();
    showChoices(to);
}

void ComparisonDialog::setMode(AccumulationMode mode)
{
    m_comparison.mode = mode;
    // button() returns null for an id with no radio, so an out-of-range mode is stored with
    // nothing checked.
    if (QAbstractButton *radio = m_modes->button(int(mode)))
        radio->setChecked(true);
}

QString ComparisonDialog::problem() const
{
    const qsizetype chosen = m_comparison.choices.size();
    // Only the minimum is checked here, since the add commands already stop at the maximum.
    if (chosen < kMinComparedCounters)
        return QStringLiteral("Escolha ao menos %1 contadores (de 2 a %2).")
            .arg(kMinComparedCounters)
            .arg(kMaxComparedCounters);
    return QString();
}

void ComparisonDialog::showChoices(int currentRow)
{
    m_chosen->clear();
    for (const CounterChoice &choice : std::as_const(m_comparison.choices))
        m_chosen->addItem(choiceText(choice));
    m_chosen->setCurrentRow(currentRow);
    // The notice shows a refusal first, then the full list, then problem(). Compare follows
    // problem() alone. Every button whose object name starts with "BotaoAdicionar" is disabled
    // when the list is full, typed figure included.
    const bool full = m_comparison.choices.size() >= kMaxComparedCounters;
    const QString problemText = problem();
    if (!m_refusal.isEmpty())
        m_notice->setText(m_refusal);
    else if (full)
        m_notice->setText(QStringLiteral("São no máximo %1 contadores.").arg(kMaxComparedCounters));
    else
        m_notice->setText(problemText);
    m_compare->setEnabled(problemText.isEmpty());
    for (QPushButton *add :
         findChildren<QPushButton *>(QRegularExpression(QStringLiteral("^BotaoAdicionar"))))
        add->setEnabled(!full);
}
