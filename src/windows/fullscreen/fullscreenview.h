#pragma once

#include "distribution/livepage.h"
#include "windows/sharing/sharepicture.h"

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QWidget>

class Clock;
class EventScreen;
class QScreen;
class QTimer;

// What the presentation and the comparison views share as full-screen views for a class or an
// event: Space asks to start or pause, Esc or F11 (or the desktop closing the window) to leave,
// F10 moves the view to the next screen; Ctrl+S and Ctrl+C save and copy its picture,
// Ctrl+Shift+S its page, and what became of them is told for a while in place of the key
// hints ("Imagem salva em …"). Open, it holds the screensaver off and hides the pointer.
// A view derived from it lays itself out in arrange() (on every resize too) and says what it
// does when opened, closed, and asked to start or pause.
class FullScreenView : public QWidget, public PictureSource
{
    Q_OBJECT

public:
    explicit FullScreenView(Clock &clock, QWidget *parent = nullptr);
    ~FullScreenView() override;

    // Shows the view at full screen, on a screen other than `mainScreen` (the main window's)
    // when there is one, or on the screen asked for; an open view is put on it again.
    void open(const QScreen *mainScreen = nullptr);
    // Hides the view and lets the screensaver and the pointer be.
    void closeView();
    bool isOpen() const { return m_open; }

    // The screen asked for, as Qt lists them from 0 (-1: any but the main window's), the
    // screensaver held off and the pointer hidden while open.
    EventScreen &eventScreen() const { return *m_eventScreen; }

    // Lays the view out for its present size.
    virtual void arrange() = 0;
    // The page that counts in a browser what the view counts (Ctrl+Shift+S saves it).
    virtual LivePage livePage() const = 0;

    QWidget *pictureView() override { return this; }

signals:
    void leaveRequested();
    // What became of a picture or a page saved or copied ("Imagem salva em …").
    void pictureReported(const QString &text);

protected:
    Clock &clock() const { return m_clock; }

    // What the view does beside showing itself when it opens and when it closes.
    virtual void opening() {}
    virtual void closing() {}
    // Space.
    virtual void startOrPause() = 0;

    // The notice told in place of the key hints, while it lasts; empty otherwise.
    QString notice() const;
    // A notice came or went: the view shows it, or its key hints again.
    virtual void noticeChanged() = 0;

    // A picture of another size than the screen's: the view takes it, and gives it back after.
    void takePictureSize(const QSize &size);
    void restoreScreenSize();

    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showNotice(const QString &text);

    Clock &m_clock;
    EventScreen *m_eventScreen = nullptr;
    bool m_open = false;
    QString m_notice;
    QDateTime m_noticeUntil;
    QTimer *m_noticeEnd = nullptr;
    QSize m_sizeBeforePicture;
};
