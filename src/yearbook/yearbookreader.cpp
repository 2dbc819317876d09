#include "yearbook/yearbookreader.h"

#include <QFile>

YearbookReading readYearbook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("Não foi possível abrir o arquivo.")};
    return readYearbook(file.readAll(), path);
}

YearbookReading readYearbook(const QByteArray &, const QString &)
{
    return {std::nullopt, QStringLiteral("Leitura do Anuário ainda não disponível.")};
}
