/*
 * Tries the listed system-information programs in order and returns the first one found, with its
 * full path and starting arguments.
 */
#include "windows/about/systeminfoprogram.h"

const QList<SystemInfoProgram> &systemInfoCandidates()
{
    // Built once on first call and returned by reference afterwards.
    static const QList<SystemInfoProgram> candidates{
        {QStringLiteral("hardinfo2"), {}},
        {QStringLiteral("hardinfo"), {}},
        {QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("gnome-control-center"), {QStringLiteral("info-overview")}},
        {QStringLiteral("xfce4-about"), {}},
        {QStringLiteral("cpu-x"), {}},
    };
    return candidates;
}

SystemInfoProgram
findSystemInfoProgram(const std::function<QString(const QString &name)> &findExecutable)
{
    // The first non-empty path wins, so the list's order sets the preference.
    for (const SystemInfoProgram &candidate : systemInfoCandidates()) {
        const QString path = findExecutable(candidate.name);
        if (!path.isEmpty())
            return {path, candidate.arguments};
    }
    return {};
}
