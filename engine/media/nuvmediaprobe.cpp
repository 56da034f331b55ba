#include "nuvmediaprobe.h"

#include "nuvfilegate.h"

#include <QFile>

extern "C" {
#include <libavformat/avformat.h>
}

QSize NuvMediaProbe::videoSize(const QString& path)
{
    // The container library opens the path itself, and would wait on a
    // FIFO or read a device for ever.
    if (path.isEmpty() || !NuvFileGate::isRegularFile(path))
        return QSize();
    AVFormatContext* format = nullptr;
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
