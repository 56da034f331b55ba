/*
 * Writes a video file through FFmpeg. createFile checks the sizes, the frame rate and the codec
 * name. Private::open then builds the muxer context, the encoder, the stream and the output file
 * in that order, and writes the header. Each encodeImage call stretches the image onto black at
 * the output size and converts it with swscale into the one shared yuv420p frame. It stamps the
 * frame with a running frame count as pts and sends it, and writePackets moves every ready packet
 * into the muxer. close flushes the encoder, writes the trailer and closes the file, then release
 * frees everything; abandon only releases. succeeded keeps the first FFmpeg error since createFile
 * for errorString.
 */
#include "qvideoencoder.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <atomic>
#include <climits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace {

// Above every H.264/H.265 level; also keeps the sizes inside int.
constexpr unsigned kMaxSide = 16384;

// Pending test failures set by setTestFailures; each one is used up by one createFile or
// encodeImage call.
std::atomic<int> s_failCreates{0};
std::atomic<int> s_refuseFrames{0};

// Uses up one pending failure if there is one. The compare-exchange loop retries when another
// thread changed the count in between, so a count of 2 makes exactly two calls fail however they
// race. At zero it returns false and leaves the counter alone.
bool takeTestFailure(std::atomic<int>& counter)
{
    int left = counter.load();
    while (left > 0) {
        if (counter.compare_exchange_weak(left, left - 1))
            return true;
    }
    return false;
}

// e.g. 1920 passes; 1081 (odd), 0 and 16386 (above kMaxSide) fail.
bool validSide(unsigned side)
{
    // yuv420p halves both axes for the chroma planes.
    return side > 0 && side <= kMaxSide && side % 2 == 0;
}

// Case-insensitive: "clip.MKV" gives "matroska", and any other suffix, "clip.webm" or none, falls
// back to "mp4".
const char* muxerFor(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "mov")
        return "mov";
    if (suffix == "mkv")
        return "matroska";
    if (suffix == "avi")
        return "avi";
    return "mp4";
}

// Null when the name is neither codec or when FFmpeg lacks that encoder; createFile then refuses
// the file.
const AVCodec* encoderFor(const QString& codec)
{
    const QString name = codec.trimmed().toLower();
    if (name == "h264")
        return avcodec_find_encoder_by_name("libx264");
    if (name == "h265" || name == "hevc")
        return avcodec_find_encoder_by_name("libx265");
    return nullptr;
}

// Flattens any image onto opaque black at the output size, in the byte
// order swscale calls RGB32.
// FFmpeg's words for an error code: the system's for a failed write
// ("No space left on device").
QString errorText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

QImage flattenOntoBlack(const QImage& image, int width, int height)
{
    // Draws into the full output rectangle without keeping the aspect ratio; transparent pixels
    // come out black because yuv420p carries no alpha.
    QImage out(width, height, QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, width, height), image);
    return out;
}

} // namespace

struct QVideoEncoder::Private
{
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;
    QString path;
    // True only when avio_open made a new file, so release never deletes a file that was already
    // there.
    bool createdFile = false;
    bool headerWritten = false;
    bool writeFailed = false; // the file is broken; no frame goes in any more
    QString error;            // why the last step failed, when FFmpeg said
    // Frame counter used as pts, in codec time_base ticks of 1/fps.
    int64_t nextPts = 0;
    unsigned fpsOverride = 0;

    bool open(const QString& file, int width, int height, unsigned bitrate, unsigned gop, int fps,
              const AVCodec* encoder);
    bool openCodec(int width, int height, unsigned bitrate, unsigned gop, int fps, const AVCodec* encoder);
    bool openStream(bool appleContainer);
    bool openOutput();
    bool send(const AVFrame* input);
    bool writePackets();
    bool finish();
    bool closeOutput();
    void release();
    // False, with the cause kept, for a negative FFmpeg result.
    bool succeeded(int result);
};

// Each step needs the one before it: the muxer decides whether the codec uses global headers, the
// stream copies the opened codec's parameters, and the header needs the stream. On false, the
// partial state is left for release to free.
bool QVideoEncoder::Private::open(const QString& file, int width, int height, unsigned bitrate, unsigned gop,
                                  int fps, const AVCodec* encoder)
{
    path = file;
    const char* muxer = muxerFor(file);
    if (avformat_alloc_output_context2(&format, nullptr, muxer, QFile::encodeName(file).constData()) < 0)
        return false;
    const bool appleContainer = qstrcmp(muxer, "mp4") == 0 || qstrcmp(muxer, "mov") == 0;
    return openCodec(width, height, bitrate, gop, fps, encoder) && openStream(appleContainer) && openOutput();
}

bool QVideoEncoder::Private::openCodec(int width, int height, unsigned bitrate, unsigned gop, int fps,
                                       const AVCodec* encoder)
{
    codec = avcodec_alloc_context3(encoder);
    if (!codec)
        return false;
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->bit_rate = bitrate;
    // gop 0 keeps the encoder's own keyframe interval.
    if (gop > 0)
        codec->gop_size = int(qMin(gop, unsigned(INT_MAX)));
    // e.g. fps 30 gives time_base 1/30, so pts n is shown at n/30 s.
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    // Must be set before avcodec_open2, so the encoder puts its headers in extradata for
    // containers that ask for that.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(codec->priv_data, "preset", "veryfast", 0);
    // x265 reports to stderr on its own unless told otherwise.
    if (encoder->id == AV_CODEC_ID_HEVC)
        av_opt_set(codec->priv_data, "x265-params", "log-level=error", 0);
    if (avcodec_open2(codec, encoder, nullptr) < 0)
        return false;

    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!frame || !packet)
        return false;
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    return av_frame_get_buffer(frame, 0) >= 0;
}

bool QVideoEncoder::Private::openStream(bool appleContainer)
{
    stream = avformat_new_stream(format, nullptr);
    if (!stream)
        return false;
    // The muxer may replace this time_base when the header is written, which is why writePackets
    // rescales every packet.
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;
    if (avcodec_parameters_from_context(stream->codecpar, codec) < 0)
        return false;
    // Apple players only accept H.265 in mp4/mov under the hvc1 tag.
    if (codec->codec_id == AV_CODEC_ID_HEVC && appleContainer)
        stream->codecpar->codec_tag = MKTAG('h', 'v', 'c', '1');
    return true;
}

bool QVideoEncoder::Private::openOutput()
{
    if (!(format->oformat->flags & AVFMT_NOFILE)) {
        // Checked before avio_open creates the file, so an existing file that is overwritten is
        // never removed on failure.
        const bool existed = QFileInfo::exists(path);
        if (!succeeded(avio_open(&format->pb, format->url, AVIO_FLAG_WRITE)))
            return false;
        createdFile = !existed;
    }
    // The header may sit in the write buffer; only a flush shows that it
    // does not fit.
    headerWritten = succeeded(avformat_write_header(format, nullptr));
    if (headerWritten && format->pb) {
        avio_flush(format->pb);
        headerWritten = succeeded(format->pb->error);
    }
    return headerWritten;
}

// A null input drains the encoder; finish uses this.
bool QVideoEncoder::Private::send(const AVFrame* input)
{
    int result = avcodec_send_frame(codec, input);
    if (result == AVERROR(EAGAIN)) {
        // The encoder is full: take its packets out, then offer the frame again.
        if (!writePackets())
            return false;
        result = avcodec_send_frame(codec, input);
    }
    if (result < 0)
        return false;
    return writePackets();
}

bool QVideoEncoder::Private::writePackets()
{
    while (true) {
        // Stops when nothing is ready (EAGAIN) or the encoder is drained (EOF). An encoder error
        // returns false without setting writeFailed.
        const int result = avcodec_receive_packet(codec, packet);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
            return true;
        if (result < 0)
            return false;
        // One frame per packet: 1 tick of 1/fps before the rescale.
        packet->duration = 1;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (!succeeded(av_interleaved_write_frame(format, packet))) {
            // After a muxer failure encodeImage refuses every frame and finish skips the flush.
            writeFailed = true;
            return false;
        }
    }
}

bool QVideoEncoder::Private::finish()
{
    if (!headerWritten)
        return true;
    // The trailer is still tried after a failed write or flush.
    const bool flushed = !writeFailed && send(nullptr);
    const bool trailed = succeeded(av_write_trailer(format));
    // closeOutput is evaluated first, so the file is closed whatever the flush and trailer
    // returned.
    return closeOutput() && trailed && flushed;
}

// Closing writes what is left in the buffer, so it can fail too.
bool QVideoEncoder::Private::closeOutput()
{
    if (!format->pb || (format->oformat->flags & AVFMT_NOFILE))
        return true;
    return succeeded(avio_closep(&format->pb));
}

bool QVideoEncoder::Private::succeeded(int result)
{
    if (result >= 0)
        return true;
    // Only the first failure is kept, so a later knock-on error does not hide the cause.
    if (error.isEmpty())
        error = errorText(result);
    return false;
}

void QVideoEncoder::Private::release()
{
    // Read before the fields are reset below. e.g. on a full disk the header fails its flush, and
    // the new, unusable file is removed.
    const bool incomplete = createdFile && !headerWritten;
    sws_freeContext(sws);
    sws = nullptr;
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    if (format) {
        // Still open only on the abandon path or after a failed open; close has already closed it
        // in finish.
        if (format->pb && !(format->oformat->flags & AVFMT_NOFILE))
            avio_closep(&format->pb);
        avformat_free_context(format);
        format = nullptr;
    }
    // A file we created without a header is no video; do not leave it behind.
    if (incomplete)
        QFile::remove(path);
    stream = nullptr;
    createdFile = false;
    headerWritten = false;
    writeFailed = false;
    nextPts = 0;
    path.clear();
}

QVideoEncoder::QVideoEncoder() : d(new Private) {}

QVideoEncoder::~QVideoEncoder()
{
    close();
}

bool QVideoEncoder::createFile(const QString& path, unsigned width, unsigned height, unsigned bitrate,
                               unsigned gop, unsigned fps, const QString& codec)
{
    // An open file is finished first, and the old error is cleared, so errorString speaks only of
    // this attempt.
    close();
    d->error.clear();
    if (takeTestFailure(s_failCreates))
        return false;
    const unsigned rate = d->fpsOverride ? d->fpsOverride : fps;
    const AVCodec* encoder = encoderFor(codec);
    // These refusals leave errorString empty, since FFmpeg is not asked.
    if (!validSide(width) || !validSide(height) || rate == 0 || rate > 1000 || path.isEmpty() || !encoder)
        return false;
    // Global to the process: every FFmpeg user loses warnings.
    av_log_set_level(AV_LOG_ERROR);
    if (d->open(path, int(width), int(height), bitrate, gop, int(rate), encoder))
        return true;
    d->release();
    return false;
}

bool QVideoEncoder::encodeImage(const QImage& image)
{
    if (!d->headerWritten || d->writeFailed || image.isNull() || takeTestFailure(s_refuseFrames))
        return false;
    const int width = d->codec->width;
    const int height = d->codec->height;
    const QImage rgb = flattenOntoBlack(image, width, height);
    // The encoder may still reference the buffers from the previous send; this gives the frame
    // buffers of its own before they are overwritten.
    if (av_frame_make_writable(d->frame) < 0)
        return false;
    // Same sizes and formats on every call for one file, so the context is built once and then
    // reused.
    d->sws = sws_getCachedContext(d->sws, width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                                  SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!d->sws)
        return false;
    const uint8_t* planes[1] = {rgb.constBits()};
    const int strides[1] = {int(rgb.bytesPerLine())};
    sws_scale(d->sws, planes, strides, 0, height, d->frame->data, d->frame->linesize);
    d->frame->pts = d->nextPts;
    // On failure nextPts stays put, so a frame offered again gets the same timestamp.
    if (!d->send(d->frame))
        return false;
    ++d->nextPts;
    return true;
}

bool QVideoEncoder::close()
{
    // The destructor calls this on an encoder with nothing open.
    if (!d->format)
        return true;
    const bool ok = d->finish();
    d->release();
    return ok;
}

void QVideoEncoder::abandon()
{
    if (d->format)
        d->release();
}

QString QVideoEncoder::errorString() const
{
    return d->error;
}

void QVideoEncoder::setFrameRate(unsigned fps)
{
    d->fpsOverride = fps;
}

void QVideoEncoder::setTestFailures(int failCreates, int refuseFrames)
{
    // Negative counts act as zero.
    s_failCreates = qMax(0, failCreates);
    s_refuseFrames = qMax(0, refuseFrames);
}
