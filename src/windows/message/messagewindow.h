#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

// A timed notice: closes itself 8.5 s after it was opened, or on OK. Not modal.
class MessageWindow : public QDialog
{
    Q_OBJECT

public:
    explicit MessageWindow(QWidget *parent = nullptr);

    // Sets the text and shows the window; showing it again while it is open only changes the
    // text, the closing countdown goes on from when the window was opened.
    void showMessage(const QString &text);

    QLabel *textLabel() const { return m_text; }

private:
    void placeAndStartCountdown();
    void closeNow();
    void hideWhenTimeIsUp();

    QLabel *m_text;
    QPushButton *m_ok;
    QTimer *m_closeTimer;
};

// The one message window of the run, created on first use.
MessageWindow &messageWindow();
