#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

class DesktopServices;
class DistributionModel;
class PictureButton;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSlider;
class QStatusBar;
class QTimer;
class SoundCues;
class SpectrumChart;

// The distribution editor "PatternEditor de Padrões": names a crime, divides the day into
// intervals, takes the occurrences of each, checks, charts and saves the pattern. A view of
// DistributionModel, which holds the state; the window plays the model's cues and clears its
// messages 3 s after each (Timer1). One instance for the whole run, only hidden.
class PatternEditor : public QMainWindow
{
    Q_OBJECT

public:
    PatternEditor(DistributionModel &model, SoundCues &cues, QWidget *parent = nullptr);
    ~PatternEditor() override;

    DistributionModel &model() { return m_model; }

    // Opens files in the desktop's application through this from now on.
    void setDesktop(DesktopServices &desktop) { m_desktop = &desktop; }

    void pressButton(int index);
    void openPatternFile();
    // With unsaved edits, asks "Salvar as alterações do padrão?": Salvar saves them (true
    // when the save went through), Descartar throws them away (true), Cancelar keeps them
    // (false). True at once without unsaved edits.
    bool settleUnsavedEdits();
    SpectrumChart *chart() const { return m_chart; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void connectModel();
    QWidget *buildRows();
    QWidget *buildSlider();
    QWidget *buildChart();
    QWidget *buildButtons();

    void mirrorLayout();
    void mirrorList();
    void mirrorMarks();
    void mirrorChart();
    void clearButtonBorders();
    void loadChosenPattern(int row);
    bool quantityKey(int index, QKeyEvent *event);

    DistributionModel &m_model;
    SoundCues &m_cues;
    // The desktop's services: the window's own until another is given.
    std::unique_ptr<DesktopServices> m_ownDesktop;
    DesktopServices *m_desktop = nullptr;

    QLineEdit *m_nameField = nullptr;
    QSlider *m_intervalSlider = nullptr;
    std::array<QLabel *, 6> m_intervalMarks{};
    std::array<QLabel *, 24> m_intervalCaptions{};
    std::array<QLineEdit *, 12> m_quantityCells{};
    std::array<QLabel *, 12> m_shareCaptions{};
    SpectrumChart *m_chart = nullptr;
    QListWidget *m_patternList = nullptr;
    std::array<PictureButton *, 4> m_buttons{};
    QFrame *m_buttonFrame = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_statusPanel = nullptr;
    QTimer *m_messageTimer = nullptr;
    // The list's selected row when the pointer was last pressed on it.
    int m_rowBeforePress = -1;
};
