#pragma once
#include "nuvui_global.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <memory>

// A picture written to an image file on a worker thread as it comes, in
// bands of rows from the top. Formats that take rows (NuvImageRowWriter)
// hold no more than the bands handed on and not yet written; the others
// gather the whole picture and encode it at the end (encodeImageFile). The
// file replaces its target only once complete (NuvSafeFile): a stream
// cancelled or failed leaves no file behind. Bands become the stream's
// when handed on; the worker reads nothing else the caller holds.
class NUVUI_EXPORT NuvImageStream
{
public:
    NuvImageStream();
    // Cancels what is not finished, and waits for the worker to let go
    // (it stops between two rows).
    ~NuvImageStream();
    NuvImageStream(const NuvImageStream&) = delete;
    NuvImageStream& operator=(const NuvImageStream&) = delete;

    // The bytes a picture of the size costs in memory written in the format
    // of suffix: a band's worth for formats that take rows, else the whole
    // picture and the encoder's copies of it.
    static qint64 memoryCost(const QSize& size, const QString& suffix);

    // Starts the worker on path for a picture of the size and resolution;
    // quality as encodeImageFile takes it. False, with nothing started, when
    // no file can be made there or the format cannot hold the size.
    bool start(const QString& path, const QSize& size, int dotsPerMeter, int quality);
    // The next rows (ARGB32, the picture's width).
    void add(QImage band);
    // Bands handed on and not written yet.
    int queued() const;
    // No more bands: the worker ends the file and puts it in place.
    void finish();
    // The worker has ended: the file is in place, or it failed.
    bool isDone() const;
    bool failed() const;
    // Why it failed.
    QString errorString() const;
    // Stops the worker; the file is not written.
    void cancel();

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    QThreadPool m_pool;
};
