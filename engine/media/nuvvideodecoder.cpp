#include "nuvvideodecoder.h"

#include "nuvfilegate.h"
#include "nuvmedianotice.h"
#include "nuvpicture.h"
#include "nuvpictureheader.h"
#include "nuvshutdown.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

// Frames further ahead than this are reached by seeking, not by decoding
// every frame between.
const int kDecodeAhead = 48;
// A time a hair past a frame's start still shows that frame.
const double kTimeSlack = 1e-6;
const int64_t kMostPixels = int64_t(8192) * 8192;

std::atomic<quint64> g_nOpens{0};
std::atomic<quint64> g_nDecodes{0};

bool formatHasAlpha(int format)
{
    const AVPixFmtDescriptor* d = av_pix_fmt_desc_get(AVPixelFormat(format));
    // A palette may hold transparent entries (GIF).
    return d && (d->flags & (AV_PIX_FMT_FLAG_ALPHA | AV_PIX_FMT_FLAG_PAL));
}

// An animated picture played as a video is held to the budget of pictures,
// its frames counted together: why one is refused, else empty.
QString overBudgetPicture(const QString& path)
{
    // Through the gate: a FIFO opened plainly would hold the window.
    QFile file;
    if (NuvFileGate::open(path, NuvFileGate::kAnySize, file) != NuvFileGate::Opened
        || NuvPictureHeader::read(&file, QFileInfo(path).suffix().toLatin1()).format.isEmpty())
        return QString();
    QString error;
    return NuvPicture::claimedSize(path, &error).isValid() ? QString() : error;
}

} // namespace

struct NuvVideoDecoder::State
{
    explicit State(const NuvVideoDecoder* owner) : owner(owner) {}

    const NuvVideoDecoder* owner;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    AVFrame* last = nullptr; // the latest decoded frame
    int stream = -1;
    bool drained = false; // the decoder gave its last frame
    QString path;
    QString undecoded; // the codec of a video stream nothing here decodes

    ~State()
    {
        sws_freeContext(scaler);
        av_frame_free(&last);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    // Reads inside the container library (stream info on a large file)
    // give up too when the decoder stops.
    static int interrupted(void* state)
    {
        return static_cast<const State*>(state)->owner->stopped() ? 1 : 0;
    }

    // Opens the container and the decoder of its best video stream.
    bool open(const QString& file)
    {
        path = file;
        // The container library opens the path itself, and would wait on a
        // FIFO or read a device for ever.
        if (!NuvFileGate::isRegularFile(file))
            return false;
        format = avformat_alloc_context();
        if (!format)
            return false;
        format->interrupt_callback.callback = &State::interrupted;
        format->interrupt_callback.opaque = this;
        const QByteArray name = QFile::encodeName(file);
        if (avformat_open_input(&format, name.constData(), nullptr, nullptr) < 0)
            return false;
        if (avformat_find_stream_info(format, nullptr) < 0)
            return false;
        const AVCodec* decoder = nullptr;
        stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        if (stream == AVERROR_DECODER_NOT_FOUND)
            undecoded = undecodedCodec();
        if (stream < 0 || !decoder)
            return false;
        codec = avcodec_alloc_context3(decoder);
        if (!codec || avcodec_parameters_to_context(codec, format->streams[stream]->codecpar) < 0)
            return false;
        codec->thread_count = 1; // frames in order, no lag behind the packets
        // Past 8K video; a file claiming more would take gigabytes a frame.
        codec->max_pixels = kMostPixels;
        if (avcodec_open2(codec, decoder, nullptr) < 0)
            return false;
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        last = av_frame_alloc();
        return packet && frame && last && codec->width > 0 && codec->height > 0;
    }

    // The name of the codec of the container's first video stream; empty
    // when the container names none the library knows.
    QString undecodedCodec() const
    {
        for (unsigned i = 0; i < format->nb_streams; ++i) {
            const AVCodecParameters* stream = format->streams[i]->codecpar;
            if (stream->codec_type == AVMEDIA_TYPE_VIDEO)
                return stream->codec_id == AV_CODEC_ID_NONE
                           ? QString()
                           : QString::fromLatin1(avcodec_get_name(stream->codec_id)).toUpper();
        }
        return QString();
    }

    // Feeds packets until the decoder gives a frame (into `frame`); false
    // once the stream is over or the decoder stops.
    bool nextFrame()
    {
        while (!owner->stopped()) {
            const int got = avcodec_receive_frame(codec, frame);
            if (got == 0)
                return true;
            if (got == AVERROR_EOF || drained) {
                drained = true;
                return false;
            }
            const int read = av_read_frame(format, packet);
            if (read < 0) {
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream)
                avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
        }
        return false;
    }

    // The frame as RGBA bytes, scaled down to fit within side.
    QImage convert(const AVFrame* f, int side)
    {
        const QSize size = NuvVideoDecoder::frameSize(QSize(f->width, f->height), side);
        scaler = sws_getCachedContext(scaler, f->width, f->height, AVPixelFormat(f->format), size.width(),
                                      size.height(), AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler)
            return QImage();
        QImage image = NuvPicture::scalerTarget(size, QImage::Format_RGBA8888);
        if (image.isNull())
            return image;
        uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
        int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
        sws_scale(scaler, f->data, f->linesize, 0, f->height, planes, strides);
        return image;
    }
};

int NuvVideoDecoder::Timeline::indexAt(double seconds, bool loop) const
{
    if (starts.isEmpty() || !(timeBase > 0))
        return -1;
    double t = std::isfinite(seconds) ? qMax(0.0, seconds) : 0.0;
    if (loop && duration > 0)
        t = std::fmod(t, duration);
    const double target = starts.first() + (t + kTimeSlack) / timeBase;
    const auto after = std::upper_bound(starts.begin(), starts.end(), target,
                                        [](double v, qint64 start) { return v < double(start); });
    return qBound(0, int(after - starts.begin()) - 1, starts.size() - 1);
}

NuvVideoDecoder::NuvVideoDecoder() = default;

NuvVideoDecoder::~NuvVideoDecoder() = default;

bool NuvVideoDecoder::stopped() const
{
    return m_bStopped.load(std::memory_order_relaxed) || NuvShutdown::quitting();
}

void NuvVideoDecoder::close()
{
    m_pState.reset();
    m_timeline = Timeline();
    m_bCountFrames = false;
    m_size = QSize();
    m_bAlpha = false;
    m_nCurrent = -1;
    m_nCurrentSide = 0;
    m_current = QImage();
}

bool NuvVideoDecoder::open(const QString& path, int side, QString* why)
{
    close();
    ++g_nOpens;
    const auto fail = [&](const QString& reason) {
        // A decoder stopped has no word on the file.
        if (why && !stopped())
            *why = reason;
        return false;
    };
    if (path.isEmpty() || stopped())
        return fail(NuvMediaNotice::unopenedMessage(NuvFileGate::Missing));
    const QString overBudget = overBudgetPicture(path);
    if (!overBudget.isEmpty())
        return fail(overBudget);
    auto state = std::make_unique<State>(this);
    if (!state->open(path))
        return fail(state->undecoded.isEmpty() ? NuvMediaNotice::unreadMessage(path, NuvMediaNotice::Kind::Video)
                                               : NuvMediaNotice::noDecoderMessage(state->undecoded));
    m_pState = std::move(state);
    const AVStream* s = m_pState->format->streams[m_pState->stream];
    m_timeline.timeBase = av_q2d(s->time_base);
    m_size = QSize(m_pState->codec->width, m_pState->codec->height);
    m_bAlpha = formatHasAlpha(m_pState->codec->pix_fmt);
    if (!readTimestamps() || !seekTo(0) || !decodeIndex(0, side)) {
        close();
        return fail(NuvMediaNotice::notReadMessage(NuvMediaNotice::Kind::Video));
    }
    return true;
}

// Reads every packet of the stream once (demuxing only, no decoding) for
// the frames' starts and the length of the last one.
bool NuvVideoDecoder::readTimestamps()
{
    State& st = *m_pState;
    QVector<qint64>& starts = m_timeline.starts;
    qint64 lastDuration = 0;
    while (!stopped() && av_read_frame(st.format, st.packet) >= 0) {
        if (st.packet->stream_index == st.stream) {
            if (st.packet->pts == AV_NOPTS_VALUE)
                m_bCountFrames = true;
            const qint64 ts = st.packet->pts != AV_NOPTS_VALUE ? st.packet->pts : st.packet->dts;
            if (ts != AV_NOPTS_VALUE) {
                starts.append(ts);
                lastDuration = st.packet->duration;
            }
        }
        av_packet_unref(st.packet);
    }
    const double timeBase = m_timeline.timeBase;
    if (stopped() || starts.isEmpty() || !(timeBase > 0))
        return false;
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    // The last frame lasts as long as its packet says, else as the others do.
    if (lastDuration <= 0) {
        const AVRational rate = st.format->streams[st.stream]->avg_frame_rate;
        lastDuration = starts.size() > 1 ? (starts.last() - starts.first()) / (starts.size() - 1)
                       : rate.num > 0    ? qint64(std::llround(av_q2d(av_inv_q(rate)) / timeBase))
                                         : qint64(std::llround(0.1 / timeBase));
    }
    m_timeline.duration = (starts.last() - starts.first() + qMax<qint64>(1, lastDuration)) * timeBase;
    return true;
}

int NuvVideoDecoder::indexOfPts(qint64 pts) const
{
    const QVector<qint64>& starts = m_timeline.starts;
    const auto after = std::upper_bound(starts.begin(), starts.end(), pts);
    return qMax(0, int(after - starts.begin()) - 1);
}

// Goes back to the key frame at or before a frame; a container that cannot
// seek is opened again from its start.
bool NuvVideoDecoder::seekTo(int index)
{
    State& st = *m_pState;
    m_nNext = 0;
    if (!m_bCountFrames &&
        av_seek_frame(st.format, st.stream, m_timeline.starts[index], AVSEEK_FLAG_BACKWARD) >= 0) {
        avcodec_flush_buffers(st.codec);
        st.drained = false;
    } else {
        auto fresh = std::make_unique<State>(this);
        if (!fresh->open(st.path))
            return false;
        m_pState = std::move(fresh);
    }
    m_nCurrent = -1;
    return true;
}

bool NuvVideoDecoder::decodeIndex(int index, int side)
{
    if (index == m_nCurrent && side == m_nCurrentSide)
        return true;
    if (stopped())
        return false;
    // The frame decoded last, asked for within another side.
    if (index == m_nCurrent)
        return convertLast(side);
    // Counted frames can only be reached by decoding on from the start.
    const bool farAhead = !m_bCountFrames && index > m_nCurrent + kDecodeAhead;
    if ((index < m_nCurrent || farAhead || m_pState->drained) && !seekTo(index))
        return false;
    State& st = *m_pState;
    bool any = false;
    while (st.nextFrame()) {
        const qint64 pts = st.frame->best_effort_timestamp != AV_NOPTS_VALUE ? st.frame->best_effort_timestamp
                                                                              : st.frame->pts;
        const int at = m_bCountFrames ? m_nNext++ : pts == AV_NOPTS_VALUE ? index : indexOfPts(pts);
        av_frame_unref(st.last);
        av_frame_move_ref(st.last, st.frame);
        any = true;
        if (at >= index)
            break;
    }
    // A decode cut short leaves the decoder somewhere before the frame.
    if (stopped()) {
        m_nCurrent = -1;
        return false;
    }
    // The stream ended short of the frame: its latest frame stays.
    if (!any)
        return !m_current.isNull() && (side == m_nCurrentSide || convertLast(side));
    if (!convertLast(side)) {
        m_nCurrent = -1;
        return false;
    }
    ++g_nDecodes;
    m_nCurrent = index;
    if (formatHasAlpha(st.last->format))
        m_bAlpha = true;
    return true;
}

// The frame decoded last, as a picture within side.
bool NuvVideoDecoder::convertLast(int side)
{
    const AVFrame* last = m_pState->last;
    if (last->width <= 0 || last->height <= 0)
        return false;
    const QImage image = m_pState->convert(last, side);
    if (image.isNull())
        return false;
    m_current = image;
    m_nCurrentSide = side;
    return true;
}

QImage NuvVideoDecoder::frame(int index, int side)
{
    if (!m_pState || index < 0 || index >= frameCount() || !decodeIndex(index, side))
        return QImage();
    return m_current;
}

QSize NuvVideoDecoder::frameSize(const QSize& streamSize, int side)
{
    const int most = side > 0 ? qMin(side, int(NuvPicture::kLargestShown)) : NuvPicture::kLargestShown;
    return NuvPicture::shownSize(streamSize, QSize(most, most));
}

QImage NuvVideoDecoder::frameAt(double seconds, bool loop, bool keepAlpha, int side)
{
    const QImage image = frame(frameIndexAt(seconds, loop), side);
    return keepAlpha && m_bAlpha ? image : opaque(image);
}

QImage NuvVideoDecoder::opaque(const QImage& frame)
{
    return frame.convertToFormat(QImage::Format_RGBX8888);
}

quint64 NuvVideoDecoder::openCount()
{
    return g_nOpens.load();
}

quint64 NuvVideoDecoder::decodeCount()
{
    return g_nDecodes.load();
}
