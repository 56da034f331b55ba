#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A file that replaces its target only when every byte reached the disk:
// written unbuffered (through a buffer of its own) to a scratch file beside
// the target (NuvScratchFiles), checked and synced, then renamed over the
// old file, whose permissions it takes. Until commit() the target is
// untouched; a file dropped or failed leaves no scratch file. For writers
// that produce their bytes piece by piece (a picture's rows); on one thread.
class NUVENGINE_EXPORT NuvSafeFile
{
public:
    NuvSafeFile() = default;
    ~NuvSafeFile();
    NuvSafeFile(const NuvSafeFile&) = delete;
    NuvSafeFile& operator=(const NuvSafeFile&) = delete;

    // Makes the scratch file for target (links followed: the file a link
    // points to is replaced, the link kept). False when the target may not
    // be written or no scratch file could be made; errorString() says why.
    bool open(const QString& target);
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& data) { return write(data.constData(), data.size()); }
    // For writers that go back (TIFF's directory): where the next byte goes,
    // and reads of what was written.
    bool seek(qint64 pos);
    qint64 pos() const { return m_pos; }
    qint64 size();
    qint64 read(char* data, qint64 size);
    // Syncs the scratch file and renames it over the target. False on
    // failure, with the target untouched and the scratch file gone.
    bool commit();
    // Removes the scratch file; the target stays as it was.
    void drop();
    // Why the last step failed.
    QString errorString() const { return m_error; }

private:
    bool flush();
    bool fail(const QString& why);

    QString m_target;
    QString m_scratch;
    QFile m_file;
    QByteArray m_buffer;
    qint64 m_pos = 0;
    QString m_error;
};
