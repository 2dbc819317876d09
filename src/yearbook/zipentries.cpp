/*
 * Reads the parts of an in-memory ZIP through QuaZip, which works on a QBuffer over the object's
 * own copy of the bytes. Each read selects a part by exact name and inflates it in 64 KiB chunks.
 * The bytes are counted against a per-part limit and a running total limit. Any failure leaves its
 * reason, in Portuguese, in m_error.
 */
#include "yearbook/zipentries.h"

#include <QBuffer>
#include <quazip.h>
#include <quazipfile.h>

namespace {

// Whole mebibytes, rounded down: 32 MiB gives "32".
QString megabytes(qint64 bytes)
{
    return QString::number(bytes / (1024 * 1024));
}

} // namespace

// Members are built in declaration order: the buffer wraps m_bytes and QuaZip wraps the buffer, so
// that order must hold.
ZipEntries::ZipEntries(const QByteArray &bytes)
    : m_bytes(bytes), m_buffer(std::make_unique<QBuffer>(&m_bytes)),
      m_zip(std::make_unique<QuaZip>(m_buffer.get()))
{
    m_open = m_zip->open(QuaZip::mdUnzip);
}

ZipEntries::~ZipEntries()
{
    if (m_open)
        m_zip->close();
}

bool ZipEntries::isOpen() const
{
    return m_open;
}

bool ZipEntries::contains(const QString &name) const
{
    // Selecting the part also makes it QuaZip's current file, even from this const method.
    return m_open && m_zip->setCurrentFile(name, QuaZip::csSensitive);
}

std::optional<QByteArray> ZipEntries::read(const QString &name)
{
    if (!m_open || !m_zip->setCurrentFile(name, QuaZip::csSensitive)) {
        m_error = QStringLiteral("falta a parte “%1”").arg(name);
        return std::nullopt;
    }
    QuaZipFile part(m_zip.get());
    if (!part.open(QIODevice::ReadOnly)) {
        m_error =
            QStringLiteral("a parte “%1” não pode ser aberta (danificada ou cifrada)").arg(name);
        return std::nullopt;
    }
    QByteArray inflated;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 got = part.read(chunk, sizeof chunk);
        if (got < 0) {
            m_error = QStringLiteral("a parte “%1” está danificada").arg(name);
            return std::nullopt;
        }
        if (got == 0)
            break;
        // The running total grows before the checks and across all reads, failed ones included, so
        // the total limit bounds everything this object has inflated.
        m_inflated += got;
        // The check comes before appending, so a chunk that crosses the limit is never kept.
        if (inflated.size() + got > entryLimit) {
            m_error = QStringLiteral("a parte “%1” se expande além de %2 MB "
                                     "(pode ser um arquivo feito para esgotar a memória)")
                          .arg(name, megabytes(entryLimit));
            return std::nullopt;
        }
        if (m_inflated > totalLimit) {
            m_error = QStringLiteral("as partes lidas se expandem além de %1 MB "
                                     "(pode ser um arquivo feito para esgotar a memória)")
                          .arg(megabytes(totalLimit));
            return std::nullopt;
        }
        inflated.append(chunk, got);
    }
    part.close();
    // Closing reports a checksum mismatch through the zip error, which can only show once the part
    // has been fully read.
    if (part.getZipError() != UNZ_OK) {
        m_error = QStringLiteral("a parte “%1” está danificada (a soma de verificação "
                                 "não confere)")
                      .arg(name);
        return std::nullopt;
    }
    return inflated;
}
