#pragma once

#include "data/distributionfile.h"
#include "distribution/datacatalog.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The distribution editor's state without its window: the list of the patterns the data
// catalogue read from QuorvelDistribuicao.txt, and the pattern in the editor (its name, the
// slider, the quantity cells as typed and the shares a check computed from them).
// PatternEditor mirrors it; the main window selects patterns and reads the shares through it.
class DistributionModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int kRows = 12;

    // Key codes of the quantity cells' rules.
    enum KeyCode { KeyEnter = 13, KeyEscape = 27, KeyUp = 38, KeyDown = 40 };

    // Reads the pattern file at once, as the editor does when it loads; it is read and saved
    // through the catalogue from then on.
    explicit DistributionModel(DataCatalog &catalog, QObject *parent = nullptr);
    ~DistributionModel() override;

    // The stored patterns' names, in file order.
    int patternCount() const;
    QString patternName(int i) const;
    const QStringList &patternNames() const { return m_patternNames; }
    int currentIndex() const { return m_currentIndex; }
    QString currentText() const;
    // Selects pattern i and always loads it (loadSelectedPattern), also when i is already
    // selected; an index outside the list only clears the selection.
    void selectPattern(int i);

    // The pattern in the editor.
    QString crimeName() const { return m_crimeName; }
    QString quantityText(int i) const;
    // The share of interval i in percent, rounded to hundredths, once a check has computed it;
    // none for an emptied or never computed one.
    std::optional<double> share(int i) const;
    // The counts of the shown cells; none while one of them is not digits only.
    std::optional<QList<double>> shownQuantities() const;
    int sliderPosition() const { return m_sliderPosition; }
    int intervalCount() const;
    // Whether the last check refused the pattern (it said why).
    bool lastCheckFailed() const { return m_lastCheckFailed; }
    // Empties every quantity cell, every share and the name; the slider and the selection stay.
    void clearCells();
    // Whether the pattern in the editor differs from the one last loaded or saved (an
    // editor emptied of every name and cell holds nothing to save).
    bool hasUnsavedEdits() const;
    // Throws the edits away: the pattern last loaded comes back (or empty cells).
    void discardEdits();

    void setCrimeName(const QString &text);
    void setQuantityText(int i, const QString &text);
    // Moves the slider (0..5); a change lays the rows out again.
    void setSliderPosition(int position);

    // The rows' captions and which rows show.
    QString intervalCaption(int i) const;
    bool rowVisible(int row) const;

    // Panel 1 of StatusBar1, the red marks and the 12 bars of MSChart3.
    QString statusText() const { return m_statusText; }
    bool nameMarked() const { return m_nameMarked; }
    bool quantityMarked(int i) const;
    const std::array<double, 12> &chartValues() const { return m_chart; }

    // The file and its table.
    QString filePath() const { return m_catalog.path(DataCatalog::File::Patterns); }
    // The program's own directory (its default): a save anywhere else names its folder in
    // the notice.
    void setProgramDirectory(const QString &directory) { m_programDirectory = directory; }
    // The patterns as the list shows them: the catalogue's when last taken (at a load, a
    // reload or a save), so that a refresh for the main window never shifts the list under
    // the user.
    const QList<PatternRow> &storedPatterns() const { return m_rows; }

    // (Re)reads the file into the table and the list of names, with nothing selected. A
    // missing or unreadable file gives an empty list, without a message.
    void reloadPatterns();
    // Captions and shown rows for the slider's interval count; hidden rows keep their cells.
    void layOutRows();
    // Empties the cells and shares of the rows the interval count hides (before a save).
    void dropHiddenRows();
    // The check of the pattern in the editor (checkPattern) with its effects: the shares and
    // the chart, or the refusal's cue, message and red mark.
    void checkTable();
    void redrawChart();
    // Checks, then saves the pattern through the catalogue and selects it.
    void savePattern();
    // A click on one of the slider's marks (0..5).
    void chooseIntervalMark(int index);
    // The rules of a key pressed in quantityText(index), before the key itself takes effect;
    // returns the cell that gets the focus, or -1 when the focus stays.
    int quantityKeyPressed(int index, int keyCode);
    void quantityClicked(int index);
    void nameClicked();
    // The four buttons: check, clear, check and save, hand over to the main window.
    void pressButton(int index);
    // Clears the message and the red marks (the window's message timer calls it).
    void clearRefusal();

    // A refusal: its cue and the message in panel 1 until it is cleared.
    void reportError(const QString &text);

    // What "Usar esta distribuição como padrão" asks of the main window: whether a count
    // is running, whether the main window has a monthly figure, and the activation. Until
    // they are set the button refuses for lack of a monthly quantity.
    void setActivation(std::function<bool()> countRunning, std::function<bool()> hasMonthlyFigure,
                       std::function<void()> activate);

signals:
    void crimeNameChanged(const QString &text);
    void quantityTextChanged(int i, const QString &text);
    void shareChanged(int i);
    void sliderPositionChanged(int position);
    void layoutChanged();
    void listChanged();
    void currentIndexChanged(int index);
    void statusTextChanged(const QString &text);
    // A message or a red mark was shown: the window clears them a while later (clearRefusal).
    void messageShown();
    // Something was refused: the window plays the refusal cue.
    void refused();
    // The pattern was saved: the window plays the cue of a success.
    void patternSaved();
    void marksChanged();
    void chartChanged();
    // Show the message window with this text.
    void messageRequested(const QString &text);
    // The pattern was handed to the main window: the editor hides.
    void hideRequested();

private:
    void loadSelectedPattern();
    void setShare(int i, std::optional<double> share);
    QStringList shownCells() const;
    void setStatus(const QString &text);
    void markName(bool red);
    void markQuantity(int i, bool red);
    void showRows(int count, bool emptyHidden);
    void adoptPatterns();
    void failSave();
    void handOver();

    DataCatalog &m_catalog;
    QString m_programDirectory;
    QList<PatternRow> m_rows;
    QStringList m_patternNames;
    int m_currentIndex = -1;

    QString m_crimeName;
    std::array<QString, kRows> m_quantityTexts;
    std::array<std::optional<double>, kRows> m_shares;
    int m_sliderPosition = 0;
    bool m_lastCheckFailed = false;
    // Whether the last check that passed found any occurrence (and so computed shares).
    bool m_totalPositive = false;
    std::array<QString, 2 * kRows> m_intervalCaptions;
    std::array<bool, kRows> m_rowVisible{};

    QString m_statusText;
    bool m_nameMarked = false;
    std::array<bool, kRows> m_quantityMarked{};
    std::array<double, 12> m_chart{};

    // The pattern as last loaded or saved, against which edits are told.
    QString m_savedCrimeName;
    std::array<QString, kRows> m_savedQuantityTexts;
    int m_savedSliderPosition = 0;
    void rememberAsSaved();

    std::function<bool()> m_countRunning;
    std::function<bool()> m_hasMonthlyFigure;
    std::function<void()> m_activate;
};
