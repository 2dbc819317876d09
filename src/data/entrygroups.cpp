#include "data/entrygroups.h"

#include <QHash>

#include <algorithm>

QString groupHeading(const QString &indicator)
{
    const QString trimmed = indicator.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("Outras entradas");
    return trimmed.front().toUpper() + trimmed.mid(1);
}

QList<EntryGroup> groupByIndicator(const QStringList &names, const SourcesTable &sources)
{
    QList<EntryGroup> groups;
    QHash<QString, qsizetype> groupOfHeading;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const std::optional<EntrySource> source = sources.find(names.at(i));
        const QString heading = groupHeading(source ? source->indicator : QString());
        auto found = groupOfHeading.constFind(heading);
        if (found == groupOfHeading.constEnd()) {
            found = groupOfHeading.insert(heading, groups.size());
            groups.append(EntryGroup{heading, {}});
        }
        groups[*found].entries.append(i);
    }
    // What the file does not say it counts (the example line among it) comes after every
    // published figure, not first because the example heads the file.
    const auto others = std::find_if(groups.begin(), groups.end(), [](const EntryGroup &group) {
        return group.heading == groupHeading(QString());
    });
    if (others != groups.end())
        std::rotate(others, others + 1, groups.end());
    return groups;
}
