#pragma once

#include <QDialog>

class DesktopServices;
class QLabel;
class QPushButton;

// The about window: title, version, purpose and usage notes, and a button that starts the
// desktop's system-information program. Not modal; OK only closes it.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    // desktop: finds and starts the system-information program, shows the message.
    explicit AboutWindow(DesktopServices &desktop, QWidget *parent = nullptr);
    ~AboutWindow() override;

    // The product title the window shows.
    static QString applicationTitle();
    // The five paragraphs of the description, in order.
    static QStringList descriptionParagraphs();
    static QString unavailableText();

    void startSystemInfo();

private:
    void showTitleAndVersion();

    DesktopServices &m_desktop;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_description = nullptr;
    QLabel *m_disclaimer = nullptr;
    QLabel *m_icon = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_systemInfo = nullptr;
};
