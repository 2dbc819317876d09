#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QBuffer;
class QuaZip;

// The parts of an .xlsx (a ZIP container), read one at a time. What a part inflates to is
// counted as it comes, never taken from the size the container declares: a part that grows
// past the bound, or parts that together grow past the total, stop the reading (a ZIP bomb).
class ZipEntries
{
public:
    static constexpr qint64 entryLimit = 32 * 1024 * 1024;
    static constexpr qint64 totalLimit = 160 * 1024 * 1024;

    explicit ZipEntries(const QByteArray &bytes);
    ~ZipEntries();
    ZipEntries(const ZipEntries &) = delete;
    ZipEntries &operator=(const ZipEntries &) = delete;

    // False for a file whose central directory cannot be read (truncated, not a ZIP).
    bool isOpen() const;
    bool contains(const QString &name) const;
    // The part's inflated bytes; nothing when it is missing or cannot be read, with the reason
    // in error().
    std::optional<QByteArray> read(const QString &name);
    QString error() const { return m_error; }

private:
    QByteArray m_bytes;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QuaZip> m_zip;
    bool m_open = false;
    qint64 m_inflated = 0;
    QString m_error;
};
