/*
 * Lets the user pick which screen a full-screen view opens on, then opens it. With fewer than two
 * screens it calls `open` at once and builds no menu. Otherwise it builds a popup menu with one
 * checkable entry per screen, checks the entry that `viewScreenIndex` picks for the current
 * request, and ties each entry to storing its index in the EventScreen before calling `open`.
 */
#include "windows/fullscreen/screenmenu.h"

#include "display/eventscreen.h"
#include "display/viewplacement.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QWidget>

void offerViewScreens(QWidget *anchor, const QScreen *mainScreen, EventScreen &screen,
                      const std::function<void()> &open)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2) {
        open();
        return;
    }
    // `indexOf` gives -1 when `mainScreen` is null or not among Qt's screens, and that -1 is
    // passed on as is. The `const_cast` is needed only because the list holds non-const pointers.
    const int mainIndex = int(screens.indexOf(const_cast<QScreen *>(mainScreen)));
    const int current = viewScreenIndex(int(screens.size()), mainIndex, screen.askedScreen());
    // Parented to `anchor` and deleted on close, so each call builds a fresh menu and none pile
    // up.
    auto *menu = new QMenu(anchor);
    menu->setObjectName(QStringLiteral("MenuTelas"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setTitle(QStringLiteral("Apresentar na tela"));
    auto *group = new QActionGroup(menu);
    for (int index = 0; index < screens.size(); ++index) {
        const QRect box = screens.at(index)->geometry();
        // Screens are numbered from 1 here but stored from 0, so the entry for index 1 reads "Tela
        // 2" and stores 1.
        QString text = QStringLiteral("Tela %1: %2, %3×%4")
                           .arg(index + 1)
                           .arg(screens.at(index)->name())
                           .arg(box.width())
                           .arg(box.height());
        if (index == mainIndex)
            text += QStringLiteral(" (a desta janela)");
        QAction *action = menu->addAction(text);
        action->setCheckable(true);
        action->setChecked(index == current);
        group->addAction(action);
        // `screen` is the context object, so the connection ends when it does; `open` is copied
        // into the lambda and so outlives the caller's function object.
        QObject::connect(action, &QAction::triggered, &screen, [&screen, index, open] {
            screen.setAskedScreen(index);
            open();
        });
    }
    // Pops up just under the anchor's bottom-left corner; with no anchor, at the global origin.
    menu->popup(anchor ? anchor->mapToGlobal(QPoint(0, anchor->height())) : QPoint());
}
