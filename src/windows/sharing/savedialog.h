#pragma once

#include <QString>

#include <functional>

class QWidget;

// Saving a file the user places: asked where (the suggested path offered), the suffix added to
// a name typed without one, the file written and the outcome told. The picture and the page
// are saved this way.
struct SaveRequest
{
    QWidget *parent = nullptr;
    QString suggested;
    // Asks for the file; empty when the user cancels. Unset: the desktop's save dialog with
    // this title and filter, the suffix added to a name given without one.
    std::function<QString(QWidget *parent, const QString &suggested)> askPath;
    QString dialogTitle;
    QString filter;
    QString suffix;
    // Writes the file; empty on success, otherwise the reason.
    std::function<QString(const QString &path)> saveTo;
    // The texts told after saving or failing to save.
    std::function<QString(const QString &path)> savedText;
    std::function<QString(const QString &path, const QString &reason)> notSavedText;
    std::function<void(const QString &text)> report;
};

// Asks where and saves; returns the path written, empty when cancelled or refused.
QString askAndSave(const SaveRequest &request);
