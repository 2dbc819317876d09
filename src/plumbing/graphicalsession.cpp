/*
 * Decides from the environment alone whether Qt will find a display, so that a missing session can
 * be reported in the program's own words. The no-argument form reads the three variables and
 * passes them to the pure form, and noGraphicalSessionText gives the message for the failing case.
 */
#include "plumbing/graphicalsession.h"

#include <QStringList>
#include <QtGlobal>

bool graphicalSessionExpected(const QString &platform, const QString &display,
                              const QString &waylandDisplay)
{
    const bool x11 = !display.trimmed().isEmpty();
    const bool wayland = !waylandDisplay.trimmed().isEmpty();
    const QStringList platforms = platform.split(u';', Qt::SkipEmptyParts);
    // With no platform named, Qt picks one itself, so either session variable is enough.
    if (platforms.isEmpty())
        return x11 || wayland;
    // Entries are tried in order and the first usable one decides: "wayland;xcb" with only DISPLAY
    // set passes on xcb.
    for (const QString &entry : platforms) {
        // "xcb:option=value": the plugin's name comes first.
        const QString name = entry.section(u':', 0, 0).trimmed();
        if (name == u"xcb") {
            if (x11)
                return true;
        } else if (name.startsWith(u"wayland")) {
            if (wayland)
                return true;
        } else {
            return true;
        }
    }
    // Reached only when every entry named xcb or wayland and its variable was empty.
    return false;
}

bool graphicalSessionExpected()
{
    return graphicalSessionExpected(qEnvironmentVariable("QT_QPA_PLATFORM"),
                                    qEnvironmentVariable("DISPLAY"),
                                    qEnvironmentVariable("WAYLAND_DISPLAY"));
}

QString noGraphicalSessionText()
{
    return QStringLiteral(
        "quorvel-counter: Não há sessão gráfica (nem DISPLAY nem WAYLAND_DISPLAY): a janela do\n"
        "programa precisa de uma. Abra o programa numa sessão gráfica ou trabalhe sem tela:\n"
        "  --imagem grava a imagem da contagem, por exemplo:\n"
        "    quorvel-counter --entrada Bahia --imagem bahia.png\n"
        "  --pagina grava uma página que conta sozinha no navegador, por exemplo:\n"
        "    quorvel-counter --entrada Bahia --pagina bahia.html\n");
}
