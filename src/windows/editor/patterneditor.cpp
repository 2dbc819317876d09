/*
 * Builds the pattern editor window as a thin mirror of DistributionModel. Widget edits go straight
 * into the model through lambdas, and the model's change signals are written back into the widgets
 * under QSignalBlocker, so an update never echoes back into the model. The event filter routes key
 * presses in the quantity cells, clicks on the fields, the list and the interval marks, and mouse
 * moves that clear the buttons' hover borders. Before another pattern is loaded or the window
 * closes, settleUnsavedEdits asks what to do with edits that are not saved. The constructor builds
 * the controls, wires the model and only then copies the model's state in.
 */
#include "windows/editor/patterneditor.h"

#include "display/desktopservices.h"
#include "display/picturebutton.h"
#include "display/qtdesktopservices.h"
#include "display/riskchart.h"
#include "display/svgpicture.h"
#include "distribution/distributionmodel.h"
#include "distribution/shares.h"
#include "sound/soundcues.h"
#include "timers/timers.h"
#include "windows/editor/editorpictures.h"
#include "windows/message/messagewindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds an object name with an index in parentheses: indexed("Label7", 3) gives "Label7(3)".
QString indexed(const char *name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QFrame *namedFrame(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

// The Base role is the text field's editing background, so a marked field is painted with the
// whole field red.
void setBackground(QLineEdit *edit, bool red)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, red ? QColor(255, 0, 0) : QColor(255, 255, 255));
    edit->setPalette(palette);
}

// Six texts, one for each slider position from 0 to 5 and for each of the six m_intervalMarks.
const QStringList kIntervalMarkTexts = {QStringLiteral(" 1"), QStringLiteral("2"),
                                        QStringLiteral("3"),  QStringLiteral("4"),
                                        QStringLiteral("6"),  QStringLiteral("12")};

} // namespace

PatternEditor::PatternEditor(DistributionModel &model, SoundCues &cues, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_model(model), m_cues(cues)
{
    setObjectName(QStringLiteral("Configurador"));
    setWindowTitle(QStringLiteral("Configurador de Padrões"));
    // m_desktop is what opening files and asking to save go through; here it points at the
    // window's own QtDesktopServices, which m_ownDesktop keeps alive.
    m_ownDesktop = std::make_unique<QtDesktopServices>();
    m_desktop = m_ownDesktop.get();
    buildControls();
    buildMenus();
    // Tab follows the order of work: name, intervals, cells, buttons, then the list.
    QWidget *previous = m_nameField;
    for (QWidget *next : std::initializer_list<QWidget *>{m_intervalSlider, m_quantityCells[0]}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (int i = 1; i < DistributionModel::kRows; ++i)
        setTabOrder(m_quantityCells[i - 1], m_quantityCells[i]);
    previous = m_quantityCells[DistributionModel::kRows - 1];
    for (PictureButton *button : m_buttons) {
        setTabOrder(previous, button);
        previous = button;
    }
    setTabOrder(previous, m_patternList);
    connectModel();
    // Mirrored after connectModel, so the widgets start from the model's present state and follow
    // its later signals.
    mirrorLayout();
    mirrorList();
    mirrorMarks();
    mirrorChart();
}

PatternEditor::~PatternEditor() = default;

void PatternEditor::buildControls()
{
    auto *base = new QWidget(this);
    base->setObjectName(QStringLiteral("base"));
    // Mouse tracking plus the filter lets moves over the bare background reach eventFilter, where
    // they clear the buttons' hover borders.
    base->setMouseTracking(true);
    base->installEventFilter(this);
    setCentralWidget(base);

    auto *nameFrame = namedFrame(QStringLiteral("Picture2"), base);
    auto *top = new QVBoxLayout(nameFrame);
    top->addWidget(namedLabel(QStringLiteral("Label1"), QStringLiteral("Tipo do delito"), base));
    m_nameField = new QLineEdit(nameFrame);
    m_nameField->setObjectName(QStringLiteral("Tipo"));
    m_nameField->setAccessibleName(QStringLiteral("Tipo do delito"));
    m_nameField->setText(m_model.crimeName());
    // Filtered so that a press on the name field can be reported to the model as a click.
    m_nameField->installEventFilter(this);
    top->addWidget(m_nameField);
    // buildSlider returns a box without a parent; adding it to the layout gives it one.
    top->addWidget(buildSlider());

    auto *icon = namedLabel(QStringLiteral("Image1"), QString(), base);
    icon->setPixmap(
        svgPicture(QStringLiteral(":/pictures/icon.svg"), QSize(40, 40), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);

    m_patternList = new QListWidget(base);
    m_patternList->setObjectName(QStringLiteral("List1"));
    m_patternList->setAccessibleName(QStringLiteral("Padrões gravados"));
    m_patternList->setMouseTracking(true);
    m_patternList->viewport()->setMouseTracking(true);
    // The list's viewport is filtered, not the list itself, because mouse presses arrive at the
    // viewport.
    m_patternList->viewport()->installEventFilter(this);
    m_patternList->setMinimumWidth(180);

    auto *left = new QVBoxLayout;
    left->addWidget(nameFrame);
    left->addWidget(buildRows(), 1);
    auto *right = new QVBoxLayout;
    auto *listHead = new QHBoxLayout;
    listHead->addWidget(icon);
    listHead->addWidget(m_patternList, 1);
    right->addLayout(listHead, 1);
    right->addWidget(buildChart(), 1);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto *whole = new QVBoxLayout(base);
    whole->addLayout(columns, 1);
    whole->addWidget(buildButtons());

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_statusPanel = namedLabel(QStringLiteral("Panel1"), QString(), m_statusBar);
    m_statusBar->addWidget(m_statusPanel, 1);
    setStatusBar(m_statusBar);
}

QWidget *PatternEditor::buildSlider()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(namedLabel(QStringLiteral("Label2"),
                                 QStringLiteral("Defina em quantos intervalos deseja a sua "
                                                "distribuição"),
                                 box));
    m_intervalSlider = new QSlider(Qt::Horizontal, box);
    m_intervalSlider->setObjectName(QStringLiteral("SL1"));
    // Six positions, 0 to 5, matching the six marks under the slider.
    m_intervalSlider->setRange(0, 5);
    m_intervalSlider->setPageStep(1);
    m_intervalSlider->setTickPosition(QSlider::TicksBelow);
    m_intervalSlider->setTickInterval(1);
    m_intervalSlider->setValue(m_model.sliderPosition());
    m_intervalSlider->setAccessibleName(QStringLiteral("Intervalos"));
    layout->addWidget(m_intervalSlider);
    connect(m_intervalSlider, &QSlider::valueChanged, this,
            [this](int value) { m_model.setSliderPosition(value); });

    auto *marks = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        m_intervalMarks[i] = namedLabel(indexed("Label3", i), kIntervalMarkTexts[i], box);
        m_intervalMarks[i]->setCursor(Qt::PointingHandCursor);
        // The marks act on release, in eventFilter, not through signals of their own.
        m_intervalMarks[i]->installEventFilter(this);
        // A stretch only between marks, never before the first, so the marks reach both ends of
        // the row.
        if (i > 0)
            marks->addStretch(1);
        marks->addWidget(m_intervalMarks[i]);
    }
    layout->addLayout(marks);
    return box;
}

QWidget *PatternEditor::buildRows()
{
    auto *rowsFrame = namedFrame(QStringLiteral("Picture35"), nullptr);
    auto *layout = new QVBoxLayout(rowsFrame);
    layout->addWidget(namedLabel(QStringLiteral("Label4"),
                                 QStringLiteral("Especifique as quantidades de ocorrências por "
                                                "intervalo"),
                                 rowsFrame));
    auto *grid = new QGridLayout;
    grid->addWidget(namedLabel(QStringLiteral("Label5"), QStringLiteral("De"), rowsFrame), 0, 0);
    grid->addWidget(namedLabel(QStringLiteral("Label6"), QStringLiteral("Até"), rowsFrame), 0, 1);
    grid->addWidget(namedLabel(QStringLiteral("Label8"), QStringLiteral("Ocorrências"), rowsFrame),
                    0, 2);
    grid->addWidget(
        namedLabel(QStringLiteral("Label11"), QStringLiteral("Participação %"), rowsFrame), 0, 3);
    for (int row = 0; row < DistributionModel::kRows; ++row) {
        for (int side = 0; side < 2; ++side) {
            // Two captions per row, side 0 under "De" and side 1 under "Até": row 2 uses captions
            // 4 and 5.
            const int i = 2 * row + side;
            m_intervalCaptions[i] =
                namedLabel(indexed("Label7", i), m_model.intervalCaption(i), rowsFrame);
            grid->addWidget(m_intervalCaptions[i], row + 1, side);
        }
        m_quantityCells[row] = new QLineEdit(rowsFrame);
        m_quantityCells[row]->setObjectName(indexed("Quantidade", row));
        m_quantityCells[row]->setAccessibleName(
            QStringLiteral("Ocorrências no intervalo %1").arg(row + 1));
        m_quantityCells[row]->setMaximumWidth(110);
        m_quantityCells[row]->setText(m_model.quantityText(row));
        // The filter sees key presses here before the line edit, and mouse presses for
        // quantityClicked.
        m_quantityCells[row]->installEventFilter(this);
        connect(m_quantityCells[row], &QLineEdit::textChanged, this,
                [this, row](const QString &text) { m_model.setQuantityText(row, text); });
        grid->addWidget(m_quantityCells[row], row + 1, 2);
        m_shareCaptions[row] =
            namedLabel(indexed("Percentual", row), Shares::caption(m_model.share(row)), rowsFrame);
        m_shareCaptions[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_shareCaptions[row]->setMinimumWidth(70);
        grid->addWidget(m_shareCaptions[row], row + 1, 3);
    }
    layout->addLayout(grid);
    layout->addStretch(1);
    return rowsFrame;
}

QWidget *PatternEditor::buildChart()
{
    auto *chartFrame = namedFrame(QStringLiteral("Picture38"), nullptr);
    auto *layout = new QVBoxLayout(chartFrame);

    // The chart draws its own hour marks, each under its bar; the old spaced-out caption stays
    // only as a hidden named control.
    m_chart = new SpectrumChart(chartFrame);
    m_chart->setObjectName(QStringLiteral("MSChart3"));
    m_chart->setAccessibleName(QStringLiteral("Espectro da distribuição ao longo do dia"));
    m_chart->setBarColor(QColor(200, 40, 40));
    m_chart->setBarWidth(0.8);
    m_chart->setMinimumSize(260, 170);
    layout->addWidget(m_chart, 1);
    auto *hourMarks = namedLabel(
        QStringLiteral("Label19"),
        QStringLiteral("0     2     4    6    8    10  12 14  16  18  20   22"), chartFrame);
    // Created and named but kept hidden; the chart draws its own hour marks.
    hourMarks->hide();
    return chartFrame;
}

QWidget *PatternEditor::buildButtons()
{
    m_buttonFrame = namedFrame(QStringLiteral("Picture1"), nullptr);
    m_buttonFrame->setMouseTracking(true);
    m_buttonFrame->installEventFilter(this);
    auto *layout = new QHBoxLayout(m_buttonFrame);
    const std::array<std::pair<const char *, QString>, 4> captions = {{
        {"Label9(0)", QStringLiteral("Verifica dados")},
        {"Label10", QStringLiteral("limpa")},
        {"Label9(1)", QStringLiteral("confirma e salva")},
        {"Label9(2)", QStringLiteral("Usar esta distribuição como padrão")},
    }};
    for (int i = 0; i < 4; ++i) {
        auto *cell = new QVBoxLayout;
        m_buttons[i] = new PictureButton(m_buttonFrame);
        m_buttons[i]->setObjectName(indexed("botao", i));
        m_buttons[i]->setAccessibleName(captions[i].second);
        m_buttons[i]->setToolTip(captions[i].second);
        m_buttons[i]->setFixedSize(48, 48);
        m_buttons[i]->setPicture(editorButtonPicture(i, QSize(48, 48), devicePixelRatioF()));
        PictureButton *b = m_buttons[i];
        // The button's index is passed through unchanged to the model; index 2 is the one
        // captioned to confirm and save.
        connect(b, &PictureButton::clicked, this, [this, i] { pressButton(i); });
        // The border and appearance lambdas use the button itself as context, so they are
        // disconnected when it is destroyed. A move over a button sets border style 1, and
        // eventFilter resets it to 0 once the mouse is elsewhere.
        connect(b, &PictureButton::mouseMoved, b, [b] { b->setBorderStyle(1); });
        connect(b, &PictureButton::mousePressed, b, [b] { b->setAppearance(0); });
        connect(b, &PictureButton::mouseReleased, b, [b] { b->setAppearance(1); });
        auto *caption =
            namedLabel(QLatin1String(captions[i].first), captions[i].second, m_buttonFrame);
        caption->setAlignment(Qt::AlignCenter);
        caption->setWordWrap(true);
        cell->addWidget(m_buttons[i], 0, Qt::AlignHCenter);
        cell->addWidget(caption);
        layout->addLayout(cell, 1);
    }
    return m_buttonFrame;
}

void PatternEditor::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *fileMenu = bar->addMenu(QStringLiteral("Arquivos      "));
    fileMenu->setObjectName(QStringLiteral("arqarq"));
    QAction *openFile = fileMenu->addAction(QStringLiteral("Edita Padrão  "));
    openFile->setObjectName(QStringLiteral("openf"));
    fileMenu->addSeparator()->setObjectName(QStringLiteral("hgjghj"));
    QAction *reload = fileMenu->addAction(QStringLiteral("Refresh Distribuição"));
    reload->setObjectName(QStringLiteral("refr"));

    QMenu *patternsMenu = bar->addMenu(QStringLiteral("Distribuição Horários         "));
    patternsMenu->setObjectName(QStringLiteral("dist"));
    patternsMenu->addAction(QStringLiteral("Homicidios"))->setObjectName(QStringLiteral("hom"));
    patternsMenu->addSeparator()->setObjectName(QStringLiteral("hty"));
    patternsMenu->addAction(QStringLiteral("Roubos"))->setObjectName(QStringLiteral("rou"));

    QAction *quit = bar->addAction(QStringLiteral("Sair"));
    quit->setObjectName(QStringLiteral("gogo"));

    // Opening the file and quitting go through this window; reload goes straight to the model.
    connect(openFile, &QAction::triggered, this, &PatternEditor::openPatternFile);
    connect(reload, &QAction::triggered, this, [this] { m_model.reloadPatterns(); });
    connect(quit, &QAction::triggered, this, &QWidget::close);
}

void PatternEditor::connectModel()
{
    connect(m_nameField, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_model.setCrimeName(text); });
    connect(m_patternList, &QListWidget::currentRowChanged, this,
            &PatternEditor::loadChosenPattern);
    // A click on the name already selected loads it again, throwing away edits in the cells
    // (a click on another name has loaded it already, through the change of row).
    connect(m_patternList, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        const int row = m_patternList->row(item);
        if (row == m_rowBeforePress)
            loadChosenPattern(row);
    });

    connect(&m_model, &DistributionModel::crimeNameChanged, this, [this](const QString &text) {
        // Text is compared first and set under a blocker, so the model's own change does not come
        // back to it as textChanged.
        if (m_nameField->text() != text) {
            const QSignalBlocker blocker(m_nameField);
            m_nameField->setText(text);
        }
    });
    connect(&m_model, &DistributionModel::quantityTextChanged, this,
            [this](int i, const QString &text) {
                if (m_quantityCells[i]->text() != text) {
                    const QSignalBlocker blocker(m_quantityCells[i]);
                    m_quantityCells[i]->setText(text);
                }
            });
    connect(&m_model, &DistributionModel::shareChanged, this,
            [this](int i) { m_shareCaptions[i]->setText(Shares::caption(m_model.share(i))); });
    connect(&m_model, &DistributionModel::sliderPositionChanged, this, [this](int position) {
        // Blocked so that setting the value does not call setSliderPosition back on the model.
        const QSignalBlocker blocker(m_intervalSlider);
        m_intervalSlider->setValue(position);
    });
    connect(&m_model, &DistributionModel::layoutChanged, this, &PatternEditor::mirrorLayout);
    connect(&m_model, &DistributionModel::listChanged, this, &PatternEditor::mirrorList);
    connect(&m_model, &DistributionModel::currentIndexChanged, this, [this](int index) {
        // Blocked so the model's own change of index does not run loadChosenPattern and ask to
        // save.
        const QSignalBlocker blocker(m_patternList);
        m_patternList->setCurrentRow(index);
        // An index below 0 leaves no current row, and the selection is cleared as well, so no name
        // stays highlighted.
        if (index < 0)
            m_patternList->clearSelection();
    });
    connect(&m_model, &DistributionModel::statusTextChanged, m_statusPanel, &QLabel::setText);
    connect(&m_model, &DistributionModel::marksChanged, this, &PatternEditor::mirrorMarks);
    connect(&m_model, &DistributionModel::chartChanged, this, &PatternEditor::mirrorChart);
    connect(&m_model, &DistributionModel::messageRequested, this,
            [](const QString &text) { messageWindow().showMessage(text); });
    // Hidden on the model's request, not closed, so closeEvent and its question about saving are
    // not reached this way.
    connect(&m_model, &DistributionModel::hideRequested, this, &QWidget::hide);
    m_statusPanel->setText(m_model.statusText());

    // The cues and the clearing of messages belong to the window, not to the editor's state.
    connect(&m_model, &DistributionModel::refused, this, [this] { m_cues.playRefusal(); });
    connect(&m_model, &DistributionModel::patternSaved, this, [this] { m_cues.playFound(); });
    m_messageTimer = namedTimer(this, QStringLiteral("Timer1"), 3000);
    connect(&m_model, &DistributionModel::messageShown, this, [this] { enable(m_messageTimer); });
    // Each timeout clears the model's refusal and stops the timer, so it fires once per enable;
    // each messageShown enables it again.
    connect(m_messageTimer, &QTimer::timeout, this, [this] {
        m_model.clearRefusal();
        m_messageTimer->stop();
    });
    enable(m_messageTimer);
}

void PatternEditor::mirrorLayout()
{
    // All 2 * kRows captions are refreshed, including those of rows about to be hidden.
    for (int i = 0; i < 2 * DistributionModel::kRows; ++i)
        m_intervalCaptions[i]->setText(m_model.intervalCaption(i));
    for (int row = 0; row < DistributionModel::kRows; ++row) {
        // A hidden row hides its two captions, its cell and its share together.
        const bool shown = m_model.rowVisible(row);
        m_intervalCaptions[2 * row]->setVisible(shown);
        m_intervalCaptions[2 * row + 1]->setVisible(shown);
        m_quantityCells[row]->setVisible(shown);
        m_shareCaptions[row]->setVisible(shown);
    }
}

void PatternEditor::mirrorList()
{
    // Blocked while the list is rebuilt, so clearing and refilling it does not emit
    // currentRowChanged into loadChosenPattern.
    const QSignalBlocker blocker(m_patternList);
    m_patternList->clear();
    m_patternList->addItems(m_model.patternNames());
    m_patternList->setCurrentRow(m_model.currentIndex());
    if (m_model.currentIndex() < 0)
        m_patternList->clearSelection();
}

void PatternEditor::mirrorMarks()
{
    setBackground(m_nameField, m_model.nameMarked());
    for (int i = 0; i < DistributionModel::kRows; ++i)
        setBackground(m_quantityCells[i], m_model.quantityMarked(i));
}

void PatternEditor::mirrorChart()
{
    // values{} starts zeroed before the model's values are copied over it.
    SpectrumChart::Values values{};
    std::copy(m_model.chartValues().begin(), m_model.chartValues().end(), values.begin());
    m_chart->setValues(values);
}

void PatternEditor::pressButton(int index)
{
    m_model.pressButton(index);
}

void PatternEditor::openPatternFile()
{
    const QString path = m_model.filePath();
    // A missing file is reported through the model, as the status and message signals do, before
    // the desktop is asked to open it.
    if (!QFileInfo::exists(path)) {
        m_model.reportError(
            QStringLiteral("Erro: O arquivo QuorvelDistribuicao.txt não foi encontrado"));
        return;
    }
    // The desktop's opener answers when it has ended; the editor goes on meanwhile.
    m_desktop->openInApplication(path, this, [this](const DesktopServices::OpenResult &result) {
        // Only a failure is reported, with the opener's reason in parentheses; success needs no
        // message.
        if (!result.opened)
            m_model.reportError(
                QStringLiteral(
                    "Erro: Não foi possível abrir o arquivo QuorvelDistribuicao.txt (%1)")
                    .arg(result.reason));
    });
}

void PatternEditor::clearButtonBorders()
{
    for (PictureButton *button : m_buttons)
        button->setBorderStyle(0);
}

bool PatternEditor::quantityKey(int index, QKeyEvent *event)
{
    // Code 0 stands for any key without a rule, including keypad digits.
    int code = 0; // any key without a rule of its own
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false; // moves the focus; never reaches the cell's key rules
    case Qt::Key_Down:
        code = DistributionModel::KeyDown;
        break;
    case Qt::Key_Up:
        code = DistributionModel::KeyUp;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        code = DistributionModel::KeyEnter;
        break;
    case Qt::Key_Escape:
        code = DistributionModel::KeyEscape;
        break;
    default:
        // Digits of the main keyboard only: the keypad's are refused.
        if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9 &&
            !(event->modifiers() & Qt::KeypadModifier))
            code = event->key();
        break;
    }
    // The model answers with the row that should take focus; any value outside 0 to kRows - 1
    // leaves the focus where it is.
    const int target = m_model.quantityKeyPressed(index, code);
    if (target >= 0 && target < DistributionModel::kRows)
        m_quantityCells[target]->setFocus(Qt::OtherFocusReason);
    return false; // the key still takes its own effect on the cell
}

bool PatternEditor::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        for (int i = 0; i < DistributionModel::kRows; ++i) {
            if (watched == m_quantityCells[i])
                return quantityKey(i, static_cast<QKeyEvent *>(event));
        }
        break;
    case QEvent::MouseButtonPress:
        // Recorded before QListWidget handles the press, so it holds the row that was current
        // before any change of selection.
        if (watched == m_patternList->viewport())
            m_rowBeforePress = m_patternList->currentRow();
        if (watched == m_nameField)
            m_model.nameClicked();
        for (int i = 0; i < DistributionModel::kRows; ++i) {
            if (watched == m_quantityCells[i])
                m_model.quantityClicked(i);
        }
        break;
    case QEvent::MouseButtonRelease:
        for (int i = 0; i < 6; ++i) {
            // Only a release inside the mark's own rectangle chooses it, so dragging off a mark
            // before releasing cancels the choice.
            if (watched == m_intervalMarks[i] &&
                m_intervalMarks[i]->rect().contains(static_cast<QMouseEvent *>(event)->pos()))
                m_model.chooseIntervalMark(i);
        }
        break;
    case QEvent::MouseMove: {
        // Over the background, the list or the buttons' frame, but not over a button.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || (widget != m_patternList->viewport() && widget != m_buttonFrame &&
                        widget != centralWidget()))
            break;
        const QWidget *child =
            widget->childAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        for (PictureButton *button : m_buttons) {
            // Over a button, or over anything inside one, the filter returns at once and leaves
            // the border the button's mouseMoved has set.
            if (child && (child == button || button->isAncestorOf(child)))
                return false;
        }
        clearButtonBorders();
        break;
    }
    default:
        break;
    }
    // Every case falls through to the base filter, so no event is eaten here.
    return QMainWindow::eventFilter(watched, event);
}

// ---- Unsaved edits ------------------------------------------------------------------------

bool PatternEditor::settleUnsavedEdits()
{
    // True means the caller may go on: with nothing unsaved, or no desktop services to ask
    // through, nothing is asked.
    if (!m_model.hasUnsavedEdits() || !m_desktop)
        return true;
    switch (m_desktop->askToSave(this, windowTitle(),
                                 QStringLiteral("Salvar as alterações do padrão?"))) {
    case DesktopServices::SaveAnswer::Save:
        // Saving goes through the same path as the save button, so a failed check keeps the edits
        // and the answer is false.
        pressButton(2); // check and save: a refusal says why, and the edits stay
        return !m_model.hasUnsavedEdits();
    case DesktopServices::SaveAnswer::Discard:
        m_model.discardEdits();
        return true;
    case DesktopServices::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void PatternEditor::loadChosenPattern(int row)
{
    // The same row with no edits is reloaded straight away; only a change of row, or edits that
    // could be lost, first asks.
    if (row != m_model.currentIndex() || m_model.hasUnsavedEdits()) {
        if (!settleUnsavedEdits()) {
            // Kept: the list goes back to the pattern whose edits are in the cells.
            const QSignalBlocker blocker(m_patternList);
            m_patternList->setCurrentRow(m_model.currentIndex());
            return;
        }
    }
    m_model.selectPattern(row);
}

void PatternEditor::closeEvent(QCloseEvent *event)
{
    if (!settleUnsavedEdits()) {
        // Ignored, the close is refused and the window stays open with its edits.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
