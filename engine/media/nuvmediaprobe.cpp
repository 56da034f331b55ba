#include "nuvmediaprobe.h"

#include "nuvfilegate.h"

#include <QFile>

#include "nuvshutdown.h"

#include <QDeadlineTimer>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// A header read by the container library takes milliseconds; a crafted
// one (streams by the thousand, tables of millions of entries) is given
// up past this.
const int kProbeMs = 2000;

int probeOver(void* deadline)
{
    return static_cast<const QDeadlineTimer*>(deadline)->hasExpired() || NuvShutdown::quitting() ? 1 : 0;
}

} // namespace

QSize NuvMediaProbe::videoSize(const QString& path)
{
    // The container library opens the path itself, and would wait on a
    // FIFO or read a device for ever.
    if (path.isEmpty() || !NuvFileGate::isRegularFile(path))
        return QSize();
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return QSize();
    QDeadlineTimer deadline(kProbeMs);
    format->interrupt_callback.callback = &probeOver;
    format->interrupt_callback.opaque = &deadline;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return QSize();
    QSize size;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream >= 0) {
        const AVCodecParameters* parameters = format->streams[stream]->codecpar;
        if (parameters->width > 0 && parameters->height > 0)
            size = QSize(parameters->width, parameters->height);
    }
    avformat_close_input(&format);
    return size;
}
