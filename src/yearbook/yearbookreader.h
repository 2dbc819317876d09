#pragma once

#include "yearbook/publishedfigures.h"

#include <QByteArray>
#include <QString>

// Reads the yearbook's figures from the publisher's spreadsheet (.xlsx), or from one of its
// tables saved as CSV (";" between fields, decimal comma, UTF-8 or Windows-1252), finding each
// table by the words of its title and each column by the words of its header. Never throws:
// a file it cannot read gives the reason, in Portuguese, in YearbookReading::error.
YearbookReading readYearbook(const QString &path);
YearbookReading readYearbook(const QByteArray &bytes, const QString &fileName);
