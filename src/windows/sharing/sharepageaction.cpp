/*
 * Gives a view a Ctrl+Shift+S action that saves its live page as HTML. The action or a direct
 * saveAs() call builds the suggested path from the folder and date hooks, then hands askAndSave
 * the dialog texts plus this object's own writer and outcome texts. The outcome is routed through
 * the report hook. Unset hooks fall back to the documents folder, the current time and the desktop
 * dialog; an unset report tells nothing.
 */
#include "windows/sharing/sharepageaction.h"

#include "plumbing/savefolder.h"
#include "plumbing/wholefile.h"
#include "windows/sharing/savedialog.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>

SharePageAction::SharePageAction(QWidget *view, Hooks hooks)
    : QObject(view), m_view(view), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("AcaoPagina"));
    m_save = new QAction(QStringLiteral("Salvar página…"), view);
    m_save->setObjectName(QStringLiteral("AcaoSalvarPagina"));
    m_save->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // WidgetWithChildrenShortcut keeps the shortcut working while focus is anywhere inside the
    // view, not just on the view itself.
    m_save->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_save, &QAction::triggered, this, [this] { saveAs(); });
}

SharePageAction *SharePageAction::attach(QWidget *view, Hooks hooks)
{
    auto *action = new SharePageAction(view, std::move(hooks));
    view->addAction(action->saveAction());
    return action;
}

QString SharePageAction::suggestedPath() const
{
    const QString folder = m_hooks.folder.isEmpty()
                               ? saveFolder(QStandardPaths::DocumentsLocation)
                               : existingFolderOrHome(m_hooks.folder, QDir::homePath());
    const QDateTime at = m_hooks.now ? m_hooks.now() : QDateTime::currentDateTime();
    return QDir(folder).filePath(defaultPageFileName(at.date()));
}

QString SharePageAction::saveAs()
{
    return askAndSave({m_view, suggestedPath(), m_hooks.askPath, QStringLiteral("Salvar página"),
                       QStringLiteral("Página HTML (*.html *.htm)"), QStringLiteral("html"),
                       [this](const QString &path) { return saveTo(path); }, &savedText,
                       &notSavedText, [this](const QString &text) { report(text); }});
}

QString SharePageAction::saveTo(const QString &path)
{
    const LivePage page = m_hooks.page ? m_hooks.page() : LivePage();
    // An unset page hook gives an empty LivePage, so it is refused with this reason before any
    // file is written.
    if (page.counters.isEmpty())
        return QStringLiteral("nenhum número escolhido para contar");
    return writeWholeFile(path, livePageHtml(page));
}

QString SharePageAction::savedText(const QString &path)
{
    return QStringLiteral("Página salva em %1").arg(QDir::toNativeSeparators(path));
}

QString SharePageAction::notSavedText(const QString &path, const QString &reason)
{
    return QStringLiteral("Página não salva em %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

void SharePageAction::report(const QString &text) const
{
    if (m_hooks.report)
        m_hooks.report(text);
}
