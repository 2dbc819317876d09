/*
 * Turns a view's picture hook into two actions, save and copy, both owned by the view. Each action
 * asks the hook for a fresh image at the moment it fires. Saving goes through askAndSave with
 * saveTo as its writer and the two text builders for its messages. Every outcome of saving or
 * copying reaches the user only through the report hook.
 */
#include "windows/sharing/sharepictureactions.h"

#include "core/sharepicturetext.h"
#include "plumbing/savefolder.h"
#include "plumbing/wholefile.h"
#include "windows/sharing/savedialog.h"
#include "windows/sharing/sharepicture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>

// The object and both actions are children of the view, so they are destroyed with it.
SharePictureActions::SharePictureActions(QWidget *view, Hooks hooks)
    : QObject(view), m_view(view), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("AcoesImagem"));
    m_save = new QAction(QStringLiteral("Salvar imagem…"), view);
    m_save->setObjectName(QStringLiteral("AcaoSalvarImagem"));
    m_save->setShortcut(QKeySequence::Save);
    // Ctrl+S answers only while focus is inside this view or its children, so other views holding
    // the same actions do not fire on the same key.
    m_save->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_save, &QAction::triggered, this, [this] { saveAs(); });

    m_copy = new QAction(QStringLiteral("Copiar imagem"), view);
    m_copy->setObjectName(QStringLiteral("AcaoCopiarImagem"));
    m_copy->setShortcut(QKeySequence::Copy);
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_copy, &QAction::triggered, this, &SharePictureActions::copy);
}

SharePictureActions *SharePictureActions::attach(QWidget *view, Hooks hooks)
{
    auto *actions = new SharePictureActions(view, std::move(hooks));
    // An action's shortcut only fires once the action belongs to a widget, so without these two
    // lines the keys would do nothing.
    view->addAction(actions->saveAction());
    view->addAction(actions->copyAction());
    return actions;
}

QString SharePictureActions::suggestedPath() const
{
    // An empty folder hook means the pictures location; a folder given but missing falls back to
    // the home folder.
    const QString folder = m_hooks.folder.isEmpty()
                               ? saveFolder(QStandardPaths::PicturesLocation)
                               : existingFolderOrHome(m_hooks.folder, QDir::homePath());
    // A now hook fixes the instant, and so the suggested file name, for example in a test.
    const QDateTime at = m_hooks.now ? m_hooks.now() : QDateTime::currentDateTime();
    return QDir(folder).filePath(defaultPictureFileName(at));
}

QString SharePictureActions::saveAs()
{
    return askAndSave({m_view, suggestedPath(), m_hooks.askPath, QStringLiteral("Salvar imagem"),
                       QStringLiteral("Imagem PNG (*.png)"), QStringLiteral("png"),
                       [this](const QString &path) { return saveTo(path); }, &savedText,
                       &notSavedText, [this](const QString &text) { report(text); }});
}

QString SharePictureActions::saveTo(const QString &path)
{
    // With no picture hook the image is null, pictureBytes then gives no bytes, and the reason is
    // returned instead of writing a file.
    const QImage image = m_hooks.picture ? m_hooks.picture() : QImage();
    // A name the user gave in .jpg gets a JPEG; anything else, as always, a PNG.
    const QByteArray bytes = pictureBytes(image, pictureFormatFor(path).value_or("PNG"));
    if (bytes.isEmpty())
        return QStringLiteral("a imagem não pôde ser desenhada");
    return writeWholeFile(path, bytes);
}

void SharePictureActions::copy()
{
    const QImage image = m_hooks.picture ? m_hooks.picture() : QImage();
    // A null image is reported and the clipboard is left as it was.
    if (image.isNull()) {
        report(QStringLiteral("Imagem não copiada: a imagem não pôde ser desenhada"));
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
    report(QStringLiteral("Imagem copiada para a área de transferência"));
}

QString SharePictureActions::savedText(const QString &path)
{
    return QStringLiteral("Imagem salva em %1").arg(QDir::toNativeSeparators(path));
}

QString SharePictureActions::notSavedText(const QString &path, const QString &reason)
{
    return QStringLiteral("Imagem não salva em %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

void SharePictureActions::report(const QString &text) const
{
    // Without a report hook the outcome is dropped silently.
    if (m_hooks.report)
        m_hooks.report(text);
}
