/*
 * Keeps the user's last comparison in an INI file. loadComparison reads the counter choices and
 * the mode back, and saveComparison writes them. Choices are stored as CounterChoice's setting
 * text and the mode as the --modo words, so the file holds the texts the command line uses.
 */
#include "plumbing/comparisonsettings.h"

#include "plumbing/commandline.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kChoicesKey = QStringLiteral("comparacao/contadores");
const QString kModeKey = QStringLiteral("comparacao/modo");

} // namespace

QString comparisonSettingsFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("comparacao.ini"));
}

Comparison loadComparison(const QString &path)
{
    Comparison comparison;
    if (!QFileInfo::exists(path))
        return comparison;
    const QSettings settings(path, QSettings::IniFormat);
    for (const QString &text : settings.value(kChoicesKey).toStringList()) {
        // Only choices that were read count toward the limit. With ten texts of which two are
        // unreadable, the first six readable ones are kept.
        if (comparison.choices.size() == kMaxComparedCounters)
            break;
        if (const std::optional<CounterChoice> choice = CounterChoice::fromSetting(text))
            comparison.choices.append(*choice);
    }
    // An absent or unknown mode text falls back to Dia.
    comparison.mode =
        modeFromOptionText(settings.value(kModeKey).toString()).value_or(AccumulationMode::Dia);
    return comparison;
}

bool saveComparison(const QString &path, const Comparison &comparison)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    QStringList choices;
    for (const CounterChoice &choice : comparison.choices)
        choices.append(choice.toSetting());
    settings.setValue(kChoicesKey, choices);
    settings.setValue(kModeKey, modeOptionText(comparison.mode));
    // sync writes at once, so status() below reports a failed write to the caller.
    settings.sync();
    return settings.status() == QSettings::NoError;
}
