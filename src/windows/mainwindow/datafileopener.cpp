/*
 * Opens a named file from the data directory in the desktop's application for it. A missing file,
 * or an open the desktop reports as failed, plays the refusal sound and shows a brief notice. The
 * desktop's answer comes through a callback, so a failure is reported after `open` has returned.
 */
#include "windows/mainwindow/datafileopener.h"

#include "display/desktopservices.h"
#include "sound/soundcues.h"
#include "windows/mainwindow/statusnotices.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

// Parented to the window, so the opener is deleted with it.
DataFileOpener::DataFileOpener(DesktopServices &desktop, SoundCues &sound, StatusNotices &notices,
                               QString dataDirectory, QWidget *window)
    : QObject(window), m_desktop(desktop), m_sound(sound), m_notices(notices),
      m_dataDirectory(std::move(dataDirectory))
{
}

void DataFileOpener::open(const QString &name)
{
    // The name is joined to the data directory; an absolute name is used as it is.
    const QString path = QDir(m_dataDirectory).filePath(name);
    // A missing file is reported here, without asking the desktop.
    if (!QFileInfo::exists(path)) {
        fail(QStringLiteral("Arquivo não encontrado: %1").arg(name));
        return;
    }
    // The desktop's opener answers when it has ended; the window goes on meanwhile.
    m_desktop.openInApplication(
        path, this, [this, name](const DesktopServices::OpenResult &result) {
            if (!result.opened)
                fail(QStringLiteral("Não foi possível abrir o arquivo %1 (%2)")
                         .arg(name, result.reason));
        });
}

void DataFileOpener::fail(const QString &notice)
{
    // Every failure gets both the sound and the notice.
    m_sound.playRefusal();
    m_notices.showBriefly(notice);
}
