// Building the main window's controls and placing them, in twips, at the window's scale.
#include "windows/mainwindow/mainwindow.h"

#include "display/calmmark.h"
#include "display/noticelabel.h"
#include "display/odometerview.h"
#include "display/picturebox.h"
#include "display/picturebutton.h"
#include "display/riskchart.h"
#include "display/svgpicture.h"
#include "display/twipsscale.h"
#include "display/victimannouncer.h"
#include "display/victimscene.h"
#include "timers/timers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

namespace {

// The client area's width in twips; the toolbar and the count's status bar span all of it.
constexpr int kClientWidth = MainWindow::ClientTwips.width();

// Sets the object name and hands the same pointer back with its own type, so a widget is created,
// named and stored in one expression.
template <typename T> T *named(T *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// A named label that wraps, with its font scaled by size (1.0 is the base font) and made bold on
// request; callers that show a one-line figure turn the wrap off afterwards.
QLabel *caption(TwipsScale &scale, QWidget *parent, const QString &name, const QString &text,
                double size = 1.0, bool bold = false)
{
    auto *label = named(new QLabel(text, parent), name);
    scale.setFontScale(label, size, bold);
    label->setWordWrap(true);
    return label;
}

// A named radio button with no font scale of its own; callers that want one set it on the result,
// as the spectrum's options do at 0.9.
QRadioButton *option(QWidget *parent, const QString &name, const QString &text)
{
    auto *button = named(new QRadioButton(text, parent), name);
    return button;
}

// A raised, framed panel that paints its own background, so a panel laid over other controls hides
// them instead of letting them show through.
QFrame *panel(QWidget *parent, const QString &name)
{
    auto *frame = named(new QFrame(parent), name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setAutoFillBackground(true);
    return frame;
}

} // namespace

// Every control is placed in twips through m_twips, which keeps the rectangle; loadPictures reads
// it back through geometry to size each picture button's image.
void MainWindow::place(QWidget *widget, int left, int top, int width, int height)
{
    m_twips.place(widget, left, top, width, height);
}

// The window and its controls take the scale through m_twips, with FontTwips as the font's base;
// the odometer view and the scene are given the bare factor, so both must exist before this runs.
void MainWindow::applyScale()
{
    m_twips.apply(this, FontTwips);
    m_odometerView->setScale(m_twips.factor());
    m_scene->setScale(m_twips.factor());
}

// The order matters: buildToolbar creates the picture buttons that buildListPanel and
// buildToolPanel move into their panels, so it must come before them, and the scene is made after
// every area so that applyScale, run last, reaches it.
void MainWindow::buildControls()
{
    setObjectName(QStringLiteral("DeadZone"));
    setWindowTitle(QStringLiteral("Quorvel Counter"));
    setMouseTracking(true);
    // The window opens at ClientTwips converted to pixels at the current scale.
    resize(m_twips.px(ClientTwips));

    buildCounterArea();
    buildChartArea();
    buildOdometer();
    buildToolbar();
    buildListPanel();
    buildToolPanel();

    m_noticeBar = named(new QStatusBar(this), QStringLiteral("st1"));
    m_countBar = named(new QStatusBar(this), QStringLiteral("StatusBar1"));
    // Each bar gets two panels with stretch 3 and 2, so the first takes about three fifths of the
    // width: on the notice bar's 8340 twips, roughly 5000 against 3340.
    for (int i = 0; i < 2; ++i) {
        // Notices are long: the panels show them whole, wrapped, with a tooltip.
        m_noticePanels[i] =
            named(new NoticeLabel(m_noticeBar), QStringLiteral("st1Panel(%1)").arg(i + 1));
        m_countPanels[i] =
            named(new QLabel(m_countBar), QStringLiteral("StatusBar1Panel(%1)").arg(i + 1));
        m_noticeBar->addWidget(m_noticePanels[i], i == 0 ? 3 : 2);
        m_countBar->addWidget(m_countPanels[i], i == 0 ? 3 : 2);
    }
    // Both bars sit inside the window rather than at its edge, so neither draws a size grip.
    m_noticeBar->setSizeGripEnabled(false);
    m_countBar->setSizeGripEnabled(false);
    // The count's bar is 375 twips high from 5475, so the notice bar starts right under it at
    // 5850.
    place(m_countBar, 0, 5475, kClientWidth, 375);
    // The angel waits at the bottom from 8400 twips on: the count's bar ends before it.
    place(m_noticeBar, 0, 5850, 8340, 375);

    // Created after every other area and raised last, the scene ends above all of them, the tool
    // panel included.
    m_scene = new VictimScene(this);

    // Panels over the counter area, the scene above them.
    m_odometerCover->raise();
    // Each raise puts its widget above those raised before, so the tool panel covers the list
    // panel where the two overlap (one starts 660 twips down, the other 720).
    m_listPanel->raise();
    m_toolPanelFrame->raise();
    m_scene->raise();

    // Run once every control and the scene exist, so all of them get the starting factor.
    applyScale();
}

void MainWindow::buildToolbar()
{
    // m_toolbar's declared type needs the cast to reach setFrameShape; the toolbar spans the
    // client width and 960 twips down.
    m_toolbar = named(new QFrame(this), QStringLiteral("Picture8"));
    static_cast<QFrame *>(m_toolbar)->setFrameShape(QFrame::StyledPanel);
    m_toolbar->setMouseTracking(true);
    place(m_toolbar, 0, 0, kClientWidth, 960);

    m_entryBox = named(new QGroupBox(QStringLiteral("Indice Criminal Ativado"), m_toolbar),
                       QStringLiteral("Frame1"));
    m_entryBox->setMouseTracking(true);
    // The entry box runs from 2450 to 6300 twips across, ending just before the play button at
    // 6350.
    place(m_entryBox, 2450, 0, 3850, 930);
    m_folderHint = caption(m_twips, m_entryBox, QStringLiteral("Label11"),
                           QStringLiteral("Clique no folder para exibir os indicadores do arquivo "
                                          "QuorvelParametros.txt"),
                           0.8);
    // The header's texts start right of where the car parks (it ends at 3260 twips).
    place(m_folderHint, 870, 180, 2930, 380);
    // The heading starts empty and bold, in the same column as the folder hint above it;
    // showChoice fills it from the counter.
    m_entryHeading = caption(m_twips, m_entryBox, QStringLiteral("Label9"), QString(), 1.0, true);
    m_entryHeading->setMouseTracking(true);
    place(m_entryHeading, 870, 570, 2930, 330);

    // Tooltip (empty: none) and the name a screen reader says; a button without a tooltip
    // gets a name of its own.
    const std::array<std::pair<QString, QString>, PictureButtonCount> buttonTexts{{
        {QStringLiteral("Abre arquivo de ocorrências"), QString()},
        {QStringLiteral("Sair"), QString()},
        {QString(), QStringLiteral("Fechar lista")},
        {QString(), QStringLiteral("Limpar")},
        {QString(), QStringLiteral("Sobre")},
        {QStringLiteral("Edita arquivo Ocorrências"), QString()},
        {QStringLiteral("Painel de Ferramentas"), QString()},
        {QString(), QStringLiteral("Fechar painel")},
        {QStringLiteral("Mapa de Distribuição"), QString()},
        {QStringLiteral("Edita arquivo Homicidios"), QString()},
    }};
    // Each picture button is made on the window first and given its texts by index, so buttonTexts
    // must list them in index order; the accessible name is the tooltip when there is one and the
    // pair's second text otherwise.
    for (int i = 0; i < PictureButtonCount; ++i) {
        m_pictureButtons[i] = named(new PictureButton(this), QStringLiteral("botao(%1)").arg(i));
        const auto &[tip, name] = buttonTexts[i];
        m_pictureButtons[i]->setToolTip(tip);
        m_pictureButtons[i]->setAccessibleName(tip.isEmpty() ? name : tip);
        // The outline stays on: a move over a button is not a move over the surface below.
        m_pictureButtons[i]->setAttribute(Qt::WA_NoMousePropagation);
    }
    // Reparenting moves these buttons into the entry box and the toolbar; the states-file,
    // close-list and close-tool-panel buttons are moved later by the panels that hold them.
    m_pictureButtons[ListButton]->setParent(m_entryBox);
    for (int i :
         {QuitButton, ResetButton, AboutButton, IncidenceFileButton, ToolPanelButton, EditorButton})
        m_pictureButtons[i]->setParent(m_toolbar);
    // Positions are relative to each button's parent after the move: the list button sits inside
    // the entry box, the quit, file, tool and editor buttons stand in a row at 50, 600, 1200 and
    // 1800 twips, and reset and about sit at the right end.
    place(m_pictureButtons[ListButton], 80, 150, 540, 435);
    place(m_pictureButtons[QuitButton], 50, 120, 480, 480);
    place(m_pictureButtons[ResetButton], 8760, 45, 525, 375);
    place(m_pictureButtons[AboutButton], 9480, 0, 645, 615);
    place(m_pictureButtons[IncidenceFileButton], 600, 120, 480, 480);
    place(m_pictureButtons[ToolPanelButton], 1200, 120, 480, 480);
    place(m_pictureButtons[EditorButton], 1800, 120, 550, 480);

    // Play and pause are picture buttons kept apart from the indexed set; m_runButtons renders
    // their pictures in loadPictures at the 640 by 600 twips they are placed at here.
    m_playButton = named(new PictureButton(m_toolbar), QStringLiteral("Image2"));
    m_pauseButton = named(new PictureButton(m_toolbar), QStringLiteral("Image3"));
    m_playButton->setAccessibleName(QStringLiteral("Iniciar contagem"));
    m_playButton->setToolTip(QStringLiteral("Iniciar contagem"));
    m_pauseButton->setAccessibleName(QStringLiteral("Pausar contagem"));
    m_pauseButton->setToolTip(QStringLiteral("Pausar contagem"));
    place(m_playButton, 6350, 40, 640, 600);
    place(m_pauseButton, 7050, 40, 640, 600);
    // The caption runs from 6250 to 7800 twips, wider than the two buttons above it (6350 to
    // 7690), and is centred under them.
    m_runControlsCaption = caption(m_twips, m_toolbar, QStringLiteral("Label14"),
                                   QStringLiteral("Controles de acionamento"), 0.8);
    m_runControlsCaption->setAlignment(Qt::AlignCenter);
    place(m_runControlsCaption, 6250, 660, 1550, 260);
}

// The parked car (1755..3260 twips across, 840..1710 down) and the police car waiting at
// 8760, 3480 cover what lies under them, so nothing that reads is placed there. The fields
// are wide enough for a monthly figure of eight digits and the figures derived from it.
void MainWindow::buildCounterArea()
{
    // Right of it: the source of the chosen entry, under the header that names it.
    m_entrySource = caption(m_twips, this, QStringLiteral("FonteEntrada"), QString(), 0.75);
    m_entrySource->setAccessibleName(QStringLiteral("Fonte do índice escolhido"));
    // With a rate it takes four lines: it then stands in for the hint below (showChoice).
    m_entrySource->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The source and the hint below it share the band from 1360 to 1750 twips down; showChoice
    // shows the hint only when there is no source for the choice.
    place(m_entrySource, 3320, 980, 2500, 770);
    m_choiceHint = caption(m_twips, this, QStringLiteral("Label17"),
                           QStringLiteral("Selecione um arquivo no folder ou digite uma quantidade "
                                          "no mês"),
                           0.85);
    place(m_choiceHint, 3320, 1360, 2500, 390);

    // The only field here that takes typing: the daily field is read-only and the yearly figure is
    // a label.
    m_monthlyEdit = named(new QLineEdit(this), QStringLiteral("ParametroMes"));
    m_monthlyEdit->setAccessibleName(QStringLiteral("Ocorrências por mês"));
    m_twips.setFontScale(m_monthlyEdit, 1.3, true);
    place(m_monthlyEdit, 120, 1790, 1400, 400);
    m_perMonthCaption = caption(m_twips, this, QStringLiteral("Label1"), QStringLiteral("/ mês"));
    place(m_perMonthCaption, 1560, 1860, 500, 260);

    m_dailyEdit = named(new QLineEdit(this), QStringLiteral("ParametroDia"));
    m_dailyEdit->setReadOnly(true);
    m_dailyEdit->setAccessibleName(QStringLiteral("Ocorrências por dia"));
    m_twips.setFontScale(m_dailyEdit, 1.3, true);
    place(m_dailyEdit, 2100, 1790, 1500, 400);
    m_perDayCaption = caption(m_twips, this, QStringLiteral("Label2"), QStringLiteral("/ dia"));
    place(m_perDayCaption, 3640, 1860, 450, 260);

    // A sunken panel that keeps its figure on one line, with the wrap that caption sets turned
    // off.
    m_yearlyLabel = caption(m_twips, this, QStringLiteral("Label8"), QString(), 1.3, true);
    m_yearlyLabel->setFrameShape(QFrame::Panel);
    m_yearlyLabel->setFrameShadow(QFrame::Sunken);
    m_yearlyLabel->setWordWrap(false);
    place(m_yearlyLabel, 120, 2230, 1750, 400);
    m_perYearCaption = caption(m_twips, this, QStringLiteral("Label7"), QStringLiteral("/ ano"));
    place(m_perYearCaption, 1920, 2300, 500, 260);

    // The three modes are the group's buttons 0, 1 and 2, for day, month and year in that order,
    // spaced 270 twips apart inside the box; day is checked at the start.
    auto *modes = named(new QGroupBox(this), QStringLiteral("Option1Frame"));
    place(modes, 120, 2690, 2800, 900);
    m_modeGroup = named(new QButtonGroup(this), QStringLiteral("Option1Group"));
    const QString modeTexts[3] = {QStringLiteral("Ocorrências no Dia"),
                                  QStringLiteral("Ocorrências no mês"),
                                  QStringLiteral("Ocorrências no ano")};
    for (int i = 0; i < 3; ++i) {
        m_modeButtons[i] = option(modes, QStringLiteral("Option1(%1)").arg(i), modeTexts[i]);
        place(m_modeButtons[i], 120, 60 + i * 270, 2600, 270);
        m_modeGroup->addButton(m_modeButtons[i], i);
    }
    m_modeButtons[0]->setChecked(true);
    m_modeHint = caption(m_twips, this, QStringLiteral("Label13"),
                         QStringLiteral("Selecione uma das opções acima para definir a "
                                        "acumulação"),
                         0.8);
    place(m_modeHint, 120, 3610, 2800, 400);

    m_hourlyCaption = caption(m_twips, this, QStringLiteral("Label15"),
                              QStringLiteral("Média de Ocorrências / hora, no momento"), 0.8);
    place(m_hourlyCaption, 3100, 2260, 2720, 400);
    // The hourly figure, its share of the day, the victim interval, the daily line and the LED
    // form a column from 3100 twips, between the modes and the spectrum's options at 6000.
    m_hourlyLabel = caption(m_twips, this, QStringLiteral("Parametrohora"), QString(), 1.3, true);
    m_hourlyLabel->setFrameShape(QFrame::Panel);
    m_hourlyLabel->setFrameShadow(QFrame::Sunken);
    m_hourlyLabel->setWordWrap(false);
    place(m_hourlyLabel, 3100, 2690, 1500, 400);
    m_hourShareLabel = caption(m_twips, this, QStringLiteral("PercentualDinamico"),
                               QStringLiteral("%"), 1.1, true);
    place(m_hourShareLabel, 4650, 2730, 1170, 330);
    m_victimInterval = caption(m_twips, this, QStringLiteral("IntervaloVitimas"), QString(), 0.85);
    // Its text is what a screen reader says ("uma vítima a cada …"); the description says what
    // it is.
    m_victimInterval->setAccessibleDescription(QStringLiteral("Intervalo entre vítimas"));
    place(m_victimInterval, 3100, 3110, 2720, 250);
    m_dailyLine = caption(m_twips, this, QStringLiteral("Label4"), QString(), 0.9);
    m_dailyLine->setToolTip(QStringLiteral("Ocorrências por dia"));
    place(m_dailyLine, 3100, 3360, 1500, 250);

    // The LED is a 240-twip square label that paints its own background, so a colour set on it
    // shows.
    m_ledLabel = named(new QLabel(this), QStringLiteral("Led"));
    m_ledLabel->setAutoFillBackground(true);
    m_ledLabel->setFrameShape(QFrame::Panel);
    m_ledLabel->setFrameShadow(QFrame::Sunken);
    m_ledLabel->setAccessibleName(QStringLiteral("Indicador de distribuição"));
    place(m_ledLabel, 3100, 3700, 240, 240);
    m_ledHint = caption(m_twips, this, QStringLiteral("Label16"),
                        QStringLiteral("LED estará ativo quando um padrão de horário for "
                                       "localizado ou ativado."),
                        0.75);
    place(m_ledHint, 3420, 3630, 2400, 400);

    // Left of the parked car: the count and the period it covers, "hoje" to "neste ano"
    // (made after the rate fields, which come first to the keyboard).
    m_periodCaption =
        caption(m_twips, this, QStringLiteral("Label3"), QStringLiteral("hoje"), 0.85, true);
    m_periodCaption->setWordWrap(false);
    place(m_periodCaption, 120, 1000, 780, 280);
    m_countLine = caption(m_twips, this, QStringLiteral("Label6"), QString(), 0.85);
    m_countLine->setWordWrap(false);
    place(m_countLine, 910, 1010, 840, 260);
    // The accumulated count is read-only, like the daily field.
    m_countEdit = named(new QLineEdit(this), QStringLiteral("ParametroHoje"));
    m_countEdit->setReadOnly(true);
    m_countEdit->setAccessibleName(QStringLiteral("Contagem acumulada"));
    m_twips.setFontScale(m_countEdit, 1.2, true);
    place(m_countEdit, 120, 1300, 1580, 400);

    // Under the spectrum's options, left of where the police car waits.
    m_nextVictimCaption = caption(m_twips, this, QStringLiteral("PgCaption"),
                                  QStringLiteral("Contagem para próxima vítima"), 0.85);
    place(m_nextVictimCaption, 6000, 3650, 2700, 260);
    // The bar counts in thousandths, 0 to 1000, with its own text hidden because the percent label
    // beside it shows the figure; a value of 250 fills a quarter.
    m_nextVictimBar = named(new QProgressBar(this), QStringLiteral("Pg1"));
    m_nextVictimBar->setTextVisible(false);
    m_nextVictimBar->setAccessibleName(QStringLiteral("Contagem para próxima vítima"));
    m_nextVictimBar->setRange(0, 1000);
    m_nextVictimBar->setValue(0);
    place(m_nextVictimBar, 6000, 3940, 1850, 260);
    // Right-aligned so the figure ends just before the separate percent sign at 8440 twips;
    // resetCount clears this label and leaves the sign in place.
    m_nextVictimPercent = caption(m_twips, this, QStringLiteral("Percent"), QString(), 1.0, true);
    m_nextVictimPercent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(m_nextVictimPercent, 7870, 3900, 560, 320);
    m_nextVictimPercentSign =
        caption(m_twips, this, QStringLiteral("PercentSign"), QStringLiteral("%"), 1.0, true);
    place(m_nextVictimPercentSign, 8440, 3900, 260, 320);
}

void MainWindow::buildChartArea()
{
    m_spectrumCaption =
        caption(m_twips, this, QStringLiteral("Label20"),
                QStringLiteral("Espectro da distribuição percentual ao longo do dia"), 0.85, true);
    place(m_spectrumCaption, 6000, 1000, 4400, 260);

    // The chart draws its own hour marks under the bars and keeps the risk slider's hours
    // under them too; it takes the space the hour text took below it.
    m_riskChart = named(new SpectrumChart(this), QStringLiteral("MSChart3"));
    m_riskChart->setBarColor(QColor(200, 30, 30));
    m_riskChart->setBarWidth(0.9);
    m_riskChart->setScaleDivisions(2);
    m_riskChart->setValueSuffix(QString());
    m_riskChart->setAccessibleName(QStringLiteral("Espectro de risco ao longo do dia"));
    place(m_riskChart, 6000, 1260, 4400, 1300);

    // The hour axis is the chart's own now; the name stays for whoever looks for it.
    m_hourAxisCaption = caption(m_twips, this, QStringLiteral("Label19"),
                                QStringLiteral("Horas do dia, sob as barras do espectro"), 0.8);
    m_hourAxisCaption->setWordWrap(false);
    m_hourAxisCaption->hide();
    // The slider only shows the hour: it is disabled so it cannot be dragged, and runs 0 to 24
    // with a tick every 2 hours, 13 ticks in all.
    m_hourSlider = named(new QSlider(Qt::Horizontal, this), QStringLiteral("sl2"));
    m_hourSlider->setRange(0, 24);
    m_hourSlider->setEnabled(false);
    m_hourSlider->setAccessibleName(QStringLiteral("Faixa de Risco agora: hora do dia"));
    m_hourSlider->setTickPosition(QSlider::TicksBelow);
    m_hourSlider->setTickInterval(2);
    place(m_hourSlider, 6250, 2560, 4150, 300);
    m_riskChart->setHourSlider(m_hourSlider);
    m_riskNowCaption = caption(m_twips, this, QStringLiteral("Label21"),
                               QStringLiteral("Faixa de Risco agora"), 0.85);
    place(m_riskNowCaption, 6000, 2870, 2200, 250);

    // The group starts on option 1, not using a pattern, with option 0 disabled: the same state
    // showPattern sets when the counter has no pattern.
    m_patternUseGroup = named(new QButtonGroup(this), QStringLiteral("opcaoDistribuicaoGroup"));
    m_patternUseButtons[0] = option(this, QStringLiteral("opcaoDistribuicao(0)"),
                                    QStringLiteral("Usar a distribuição ativada"));
    m_patternUseButtons[1] = option(this, QStringLiteral("opcaoDistribuicao(1)"),
                                    QStringLiteral("Não usar a distribuição ativada"));
    for (QRadioButton *choice : m_patternUseButtons)
        m_twips.setFontScale(choice, 0.9);
    // The two options sit 260 twips apart, above the next-victim caption at 3650.
    place(m_patternUseButtons[0], 6000, 3120, 2700, 260);
    place(m_patternUseButtons[1], 6000, 3380, 2700, 260);
    m_patternUseGroup->addButton(m_patternUseButtons[0], 0);
    m_patternUseGroup->addButton(m_patternUseButtons[1], 1);
    m_patternUseButtons[1]->setChecked(true);
    m_patternUseButtons[0]->setEnabled(false);
}

void MainWindow::buildOdometer()
{
    // The odometer is placed at its class's own twips rectangle and given the factor now;
    // applyScale gives it the factor again once everything is built.
    m_odometerView = new OdometerView(this);
    m_odometerView->setScale(m_twips.factor());
    place(m_odometerView, OdometerView::AreaTwips.x(), OdometerView::AreaTwips.y(),
          OdometerView::AreaTwips.width(), OdometerView::AreaTwips.height());

    // The cover spans 560 to 9830 twips across and 4400 to 5430 down; loadPictures renders its
    // picture at these same 9270 by 1030 twips, startCount hides it and resetCount shows it again.
    m_odometerCover = named(new PictureBox(this), QStringLiteral("Picture22"));
    place(m_odometerCover, 560, 4400, 9270, 1030);
}

void MainWindow::buildListPanel()
{
    // The list panel starts hidden; its contents below are placed relative to it, not to the
    // window.
    m_listPanel = panel(this, QStringLiteral("PainelList1"));
    place(m_listPanel, 120, 720, 6100, 4500);
    m_listPanel->hide();

    m_listCaption = caption(
        m_twips, m_listPanel, QStringLiteral("Label18"),
        QStringLiteral("Freqüencia pesquisada no arquivo QuorvelParametros.txt"), 0.85, true);
    place(m_listCaption, 90, 60, 5900, 260);
    // The search field sits above the list, and toggleListPanel gives it the keys as the panel
    // opens.
    m_incidenceSearch = named(new QLineEdit(m_listPanel), QStringLiteral("BuscaOcorrencias"));
    m_incidenceSearch->setAccessibleName(QStringLiteral("Buscar na lista de ocorrências"));
    m_incidenceSearch->setPlaceholderText(QStringLiteral("Buscar: femin, bahia, sao paulo…"));
    place(m_incidenceSearch, 90, 360, 5900, 330);
    m_incidenceList = named(new QListView(m_listPanel), QStringLiteral("List1"));
    // Tracking is turned on for the viewport too, since the items are drawn there and mouse moves
    // over them reach the viewport rather than the view.
    m_incidenceList->setMouseTracking(true);
    m_incidenceList->viewport()->setMouseTracking(true);
    m_incidenceList->setAccessibleName(QStringLiteral("Lista de ocorrências"));
    // Every entry is one line of text: measuring each of 100,000 would freeze the window.
    m_incidenceList->setUniformItemSizes(true);
    place(m_incidenceList, 90, 720, 5900, 2340);

    // The states box fills the panel's bottom, 3120 to 4410 of its 4500 twips, and takes the
    // states-file and close-list buttons from the picture buttons' set.
    m_statesBox = panel(m_listPanel, QStringLiteral("Picture42"));
    m_statesBox->setMouseTracking(true);
    place(m_statesBox, 90, 3120, 5900, 1290);
    m_statesCaption = caption(m_twips, m_statesBox, QStringLiteral("Label22"),
                              QStringLiteral("Homicídios nos Estados"), 0.9, true);
    place(m_statesCaption, 90, 90, 2100, 260);
    m_statesCombo = named(new QComboBox(m_statesBox), QStringLiteral("Homicidios"));
    m_statesCombo->setAccessibleName(QStringLiteral("Homicídios nos Estados"));
    place(m_statesCombo, 90, 420, 2100, 380);
    m_pictureButtons[StatesFileButton]->setParent(m_statesBox);
    m_pictureButtons[CloseListButton]->setParent(m_statesBox);
    place(m_pictureButtons[StatesFileButton], 2280, 120, 480, 480);
    place(m_pictureButtons[CloseListButton], 3600, 840, 360, 360);
}

void MainWindow::buildToolPanel()
{
    m_toolPanelFrame = panel(this, QStringLiteral("PainelFerramentas"));
    m_toolPanelFrame->setMouseTracking(true);
    // Hidden until Ctrl+T, just under the toolbar's buttons.
    place(m_toolPanelFrame, 4300, 660, 6000, 2800);
    m_toolPanelFrame->hide();
    // The inner panel is inset 60 twips on every side: 6000 less 2 x 60 gives 5880 wide, and 2800
    // less 2 x 60 gives 2680 high; every box below goes in it.
    m_toolPanelInner = panel(m_toolPanelFrame, QStringLiteral("PainelFerramentas2"));
    place(m_toolPanelInner, 60, 60, 5880, 2680);

    // Three kinds with ids 0 to 2, 300 twips apart; the third is checked at the start.
    m_victimKindBox = panel(m_toolPanelInner, QStringLiteral("Picture24"));
    place(m_victimKindBox, 90, 90, 1800, 1300);
    auto *victimCaption = caption(m_twips, m_victimKindBox, QStringLiteral("Picture24Caption"),
                                  QStringLiteral("Vítima"), 0.9, true);
    place(victimCaption, 90, 40, 1600, 260);
    m_victimKindGroup = named(new QButtonGroup(this), QStringLiteral("Option4Group"));
    const QString kinds[3] = {QStringLiteral("Homicídio"), QStringLiteral("Veículos"),
                              QStringLiteral("Outros")};
    for (int i = 0; i < 3; ++i) {
        m_victimKindButtons[i] =
            option(m_victimKindBox, QStringLiteral("Option4(%1)").arg(i), kinds[i]);
        place(m_victimKindButtons[i], 90, 330 + i * 300, 1650, 290);
        m_victimKindGroup->addButton(m_victimKindButtons[i], i);
    }
    m_victimKindButtons[2]->setChecked(true);

    // TILT and sound each pair a picture with ON and OFF options at the same offsets, 560 and 860
    // twips down; TILT starts ON and sound starts OFF.
    m_tiltBox = panel(m_toolPanelInner, QStringLiteral("Picture33"));
    place(m_tiltBox, 1980, 90, 1500, 1300);
    m_tiltPicture = named(new PictureBox(m_tiltBox), QStringLiteral("Image6"));
    m_tiltPicture->setAccessibleName(QStringLiteral("TILT"));
    place(m_tiltPicture, 90, 60, 1300, 420);
    m_tiltGroup = named(new QButtonGroup(this), QStringLiteral("Option6Group"));
    m_tiltButtons[0] = option(m_tiltBox, QStringLiteral("Option6(0)"), QStringLiteral("ON"));
    m_tiltButtons[1] = option(m_tiltBox, QStringLiteral("Option6(1)"), QStringLiteral("OFF"));
    place(m_tiltButtons[0], 90, 560, 1300, 290);
    place(m_tiltButtons[1], 90, 860, 1300, 290);
    m_tiltGroup->addButton(m_tiltButtons[0], 0);
    m_tiltGroup->addButton(m_tiltButtons[1], 1);
    m_tiltButtons[0]->setChecked(true);

    m_soundBox = panel(m_toolPanelInner, QStringLiteral("Picture23"));
    place(m_soundBox, 3570, 90, 2220, 2100);
    m_soundPicture = named(new PictureBox(m_soundBox), QStringLiteral("Image8"));
    m_soundPicture->setAccessibleName(QStringLiteral("SOM"));
    place(m_soundPicture, 90, 60, 1300, 420);
    m_soundGroup = named(new QButtonGroup(this), QStringLiteral("somGroup"));
    m_soundOnButton = option(m_soundBox, QStringLiteral("Option2"), QStringLiteral("ON"));
    m_soundOffButton = option(m_soundBox, QStringLiteral("Option3"), QStringLiteral("OFF"));
    place(m_soundOnButton, 90, 560, 1300, 290);
    place(m_soundOffButton, 90, 860, 1300, 290);
    m_soundGroup->addButton(m_soundOnButton, 0);
    m_soundGroup->addButton(m_soundOffButton, 1);
    m_soundOffButton->setChecked(true);
    // The rolling-sound choice is a box inside the sound box, under its ON and OFF; Som 1 is
    // checked at the start.
    m_rollingSoundBox = panel(m_soundBox, QStringLiteral("Picture31"));
    place(m_rollingSoundBox, 90, 1230, 2040, 780);
    m_rollingSoundGroup = named(new QButtonGroup(this), QStringLiteral("Option5Group"));
    m_rollingSoundButtons[0] =
        option(m_rollingSoundBox, QStringLiteral("Option5(0)"), QStringLiteral("Som 1"));
    m_rollingSoundButtons[1] =
        option(m_rollingSoundBox, QStringLiteral("Option5(1)"), QStringLiteral("Som 2"));
    place(m_rollingSoundButtons[0], 90, 90, 1800, 290);
    place(m_rollingSoundButtons[1], 90, 400, 1800, 290);
    m_rollingSoundGroup->addButton(m_rollingSoundButtons[0], 0);
    m_rollingSoundGroup->addButton(m_rollingSoundButtons[1], 1);
    m_rollingSoundButtons[0]->setChecked(true);

    // The close button moves from the picture buttons' set into the inner panel, between the
    // save-picture button (ending at 2430 twips) and the title field (from 2970).
    m_pictureButtons[CloseToolPanelButton]->setParent(m_toolPanelInner);
    place(m_pictureButtons[CloseToolPanelButton], 2520, 2280, 360, 360);
}

// Every control here goes in m_toolPanelInner, so buildToolPanel must have run first; buildActions
// reads the presentation, compare and history buttons made here, so it must run after this.
void MainWindow::buildPresentationControls()
{
    // In the tool panel, under the kind of victim and the TILT switch.
    m_reducedMotionBox = new QCheckBox(QStringLiteral("Movimento reduzido"), m_toolPanelInner);
    m_reducedMotionBox->setObjectName(QStringLiteral("MovimentoReduzido"));
    m_reducedMotionBox->setAccessibleName(QStringLiteral("Movimento reduzido"));
    m_reducedMotionBox->setAccessibleDescription(
        QStringLiteral("Sem animações nem piscadas; a contagem não muda"));
    place(m_reducedMotionBox, 90, 1480, 1900, 300);
    m_twips.setFontScale(m_reducedMotionBox, 1.0);
    connect(m_reducedMotionBox, &QCheckBox::toggled, this, &MainWindow::setReducedMotion);

    m_presentationButton = new QPushButton(QStringLiteral("Apresentação (F11)"), m_toolPanelInner);
    m_presentationButton->setObjectName(QStringLiteral("BotaoApresentacao"));
    m_presentationButton->setAccessibleName(QStringLiteral("Modo de apresentação"));
    m_presentationButton->setToolTip(QStringLiteral("Contagem em tela cheia (F11; Esc volta)"));
    // Rows in the inner panel: the presentation and compare buttons share the band at 1830 twips,
    // while the save-picture button, the close button, the title and history share the one at
    // 2280.
    place(m_presentationButton, 90, 1830, 2340, 400);
    m_twips.setFontScale(m_presentationButton, 1.0);

    // What the view names instead of the entry or the typed figure ("--titulo TEXTO").
    m_presentationTitle = new QLineEdit(m_toolPanelInner);
    m_presentationTitle->setObjectName(QStringLiteral("Titulo"));
    m_presentationTitle->setPlaceholderText(QStringLiteral("Título na apresentação"));
    m_presentationTitle->setAccessibleName(QStringLiteral("Título na apresentação"));
    m_presentationTitle->setToolTip(
        QStringLiteral("Nomeia o que é contado na apresentação; o período e o ritmo ficam"));
    place(m_presentationTitle, 2970, 2280, 1770, 360);
    m_twips.setFontScale(m_presentationTitle, 1.0);

    // The picture to share, saved at 1920 x 1080 (mainwindow_picture.cpp).
    m_savePictureButton = new QPushButton(QStringLiteral("Salvar imagem…"), m_toolPanelInner);
    m_savePictureButton->setObjectName(QStringLiteral("BotaoSalvarImagem"));
    m_savePictureButton->setAccessibleName(QStringLiteral("Salvar imagem da contagem"));
    m_savePictureButton->setToolTip(
        QStringLiteral("Salva a contagem como imagem PNG para compartilhar (Ctrl+S na "
                       "apresentação)"));
    place(m_savePictureButton, 90, 2280, 2340, 360);
    m_twips.setFontScale(m_savePictureButton, 1.0);

    // The page that counts in any browser, beside reduced motion (mainwindow_picture.cpp).
    m_savePageButton = new QPushButton(QStringLiteral("Salvar página…"), m_toolPanelInner);
    m_savePageButton->setObjectName(QStringLiteral("BotaoSalvarPagina"));
    m_savePageButton->setAccessibleName(QStringLiteral("Salvar página da contagem"));
    m_savePageButton->setToolTip(
        QStringLiteral("Salva uma página HTML que conta sozinha em qualquer navegador, para um "
                       "site (Ctrl+Shift+S na apresentação)"));
    place(m_savePageButton, 2070, 1440, 1410, 360);
    m_twips.setFontScale(m_savePageButton, 1.0);

    // Beside it: the comparison of several counters (mainwindow_comparison.cpp).
    m_compareButton = new QPushButton(QStringLiteral("Comparar…"), m_toolPanelInner);
    m_compareButton->setObjectName(QStringLiteral("BotaoComparar"));
    m_compareButton->setAccessibleName(QStringLiteral("Comparar contadores"));
    place(m_compareButton, 2520, 1830, 960, 400);
    m_twips.setFontScale(m_compareButton, 1.0);

    // Beside the title: the chosen entry's yearly history (windows/history/).
    m_historyButton = new QPushButton(QStringLiteral("Histórico…"), m_toolPanelInner);
    m_historyButton->setObjectName(QStringLiteral("BotaoHistorico"));
    place(m_historyButton, 4830, 2280, 960, 360);
    m_twips.setFontScale(m_historyButton, 1.0);

    // The announcer sits at the window's origin and is lowered beneath the children made before
    // it, so it does not cover them.
    m_announcer = new VictimAnnouncer(this);
    m_announcer->move(0, 0);
    m_announcer->lower();
}

// Renders the window's pictures at its present scale; the faces keep showing what they showed.
void MainWindow::loadPictures()
{
    // Pictures are rendered with the device pixel ratio so they stay sharp on dense screens; the
    // render helper takes twips and converts them with px.
    const qreal dpr = devicePixelRatioF();
    m_runButtons->loadPictures(QSize(px(640), px(600)), dpr);
    const auto render = [this, dpr](const QString &name, int width, int height) {
        return svgPicture(QStringLiteral(":/pictures/%1.svg").arg(name),
                          QSize(px(width), px(height)), dpr);
    };
    // Each picture is rendered at the twips size its widget was placed at: the cover at 9270 by
    // 1030, TILT and SOM at 1300 by 420.
    m_odometerCover->setPicture(render(QStringLiteral("cover"), 9270, 1030));
    m_tiltPicture->setPicture(render(QStringLiteral("tilt"), 1300, 420));
    m_soundPicture->setPicture(render(QStringLiteral("som"), 1300, 420));
    // The picture buttons read their size back from m_twips, so button i gets botao<i>.svg at its
    // own placed size, for example 480 by 480 twips for the quit button.
    for (int i = 0; i < PictureButtonCount; ++i) {
        const QRect g = m_twips.geometry(m_pictureButtons[i]);
        m_pictureButtons[i]->setPicture(
            render(QStringLiteral("botao%1").arg(i), g.width(), g.height()));
    }
}
