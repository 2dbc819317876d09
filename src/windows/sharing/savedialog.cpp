/*
 * Runs one save through a SaveRequest's hooks: ask for a path, write it with saveTo, then pass the
 * outcome text to report if set. An empty path, meaning cancelled, ends it with nothing written or
 * told.
 */
#include "windows/sharing/savedialog.h"

#include <QFileDialog>
#include <QFileInfo>

QString askAndSave(const SaveRequest &request)
{
    QString path;
    if (request.askPath) {
        path = request.askPath(request.parent, request.suggested);
    } else {
        path = QFileDialog::getSaveFileName(request.parent, request.dialogTitle, request.suggested,
                                            request.filter);
        // Only the desktop dialog's answer gains the suffix: "page" becomes "page.html" when
        // suffix is "html".
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += u'.' + request.suffix;
    }
    if (path.isEmpty())
        return QString();
    const QString reason = request.saveTo(path);
    const QString told =
        reason.isEmpty() ? request.savedText(path) : request.notSavedText(path, reason);
    if (request.report)
        request.report(told);
    return reason.isEmpty() ? path : QString();
}
