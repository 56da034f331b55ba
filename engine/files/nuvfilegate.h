#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QString>

#include <limits>

class QFile;

// The one way the program opens a file to read it. A device, FIFO, socket
// or folder reports a size of 0 and passes any size check, yet a FIFO
// blocks open() until a writer comes and a device never ends: so only a
// regular file (after following links) is opened, the check is made
// without opening the path, made again on the open handle (the path may be
// swapped in between), and no more than a kind's limit is read whatever
// the file claims.
class NUVENGINE_EXPORT NuvFileGate
{
public:
    enum Result {
        Opened,
        Missing,    // nothing at the path
        NotAFile,   // a device, FIFO, socket or folder
        TooLarge,   // over the caller's limit
        Unreadable  // no permission, or the read failed
    };

    // Limits of the library and settings files, each many times the largest
    // real one: a template (its slide pictures inside), a style, object
    // template or list of stored shapes, the settings file.
    static constexpr qint64 kLargestTemplate = qint64(64) << 20;
    static constexpr qint64 kLargestPreset = qint64(16) << 20;
    static constexpr qint64 kLargestSettings = qint64(16) << 20;
    // For files copied or compared as they are, whatever their size.
    static constexpr qint64 kAnySize = std::numeric_limits<qint64>::max();

    // True when path names a regular file after following links. Never
    // opens it, so it cannot block.
    static bool isRegularFile(const QString& path);
    // Why path could not be read within limit bytes, or Opened when it can;
    // from the file's metadata only.
    static Result check(const QString& path, qint64 limit);
    // Opens a regular file of at most limit bytes read-only into file.
    static Result open(const QString& path, qint64 limit, QFile& file);
    // The whole of a regular file of at most limit bytes into out, read in
    // chunks up to limit + 1 so a file that grows past its limit while it
    // is read is refused too. out is empty on failure.
    static Result read(const QString& path, qint64 limit, QByteArray& out);
};
