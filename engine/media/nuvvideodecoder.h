#pragma once
#include "nuvengine_global.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>
#include <atomic>
#include <memory>

// Frames of a video file (or an animated GIF) by time, decoded with
// libavformat and libavcodec. Opening reads the packets' time stamps once,
// so the frame count and each frame's start are exact; a frame is then
// found by time, decoding forward from where the decoder stands or from the
// nearest key frame before it. No widgets: usable without a display, on
// one thread at a time. Work stops at its next packet or frame once the
// program starts to end (NuvShutdown) or stop() is called.
class NUVENGINE_EXPORT NuvVideoDecoder
{
public:
    // When each frame shows. Fixed once the file is open, so a copy may be
    // read on one thread while the decoder works on another.
    struct NUVENGINE_EXPORT Timeline
    {
        QVector<qint64> starts; // frame starts, stream time base, sorted
        double timeBase = 0;
        double duration = 0; // seconds from the first frame's start to the last frame's end

        // The index of the frame shown at a time (seconds from the start):
        // past the end a looping video starts over, another keeps its last
        // frame; -1 when there are no frames.
        int indexAt(double seconds, bool loop) const;
    };

    NuvVideoDecoder();
    ~NuvVideoDecoder();
    NuvVideoDecoder(const NuvVideoDecoder&) = delete;
    NuvVideoDecoder& operator=(const NuvVideoDecoder&) = delete;

    // False when the file cannot be read or holds no video it can decode,
    // with the reason in *why (a sentence; none once stopped). The first
    // frame is decoded with it, within side (as frame() does).
    bool open(const QString& path, int side = 0, QString* why = nullptr);
    bool isOpen() const { return m_pState != nullptr; }
    QSize size() const { return m_size; }
    int frameCount() const { return m_timeline.starts.size(); }
    double duration() const { return m_timeline.duration; }
    const Timeline& timeline() const { return m_timeline; }
    // The stream's pixels carry an alpha channel.
    bool hasAlpha() const { return m_bAlpha; }

    int frameIndexAt(double seconds, bool loop) const { return m_timeline.indexAt(seconds, loop); }
    // A frame by index as RGBA8888 (straight alpha; opaque where the stream
    // has none), the byte order GL textures take, scaled down to side
    // pixels a side when larger (0: NuvPicture::kLargestShown); a null
    // image when it cannot be decoded.
    QImage frame(int index, int side = 0);
    // The size frame() gives a stream of that size held within side.
    static QSize frameSize(const QSize& streamSize, int side);
    // The frame shown at a time, opaque unless keepAlpha and the stream has
    // alpha.
    QImage frameAt(double seconds, bool loop, bool keepAlpha, int side = 0);
    // A frame of a stream with alpha, shown opaque.
    static QImage opaque(const QImage& frame);

    // From any thread: the work under way ends at its next step, and
    // nothing more is decoded.
    void stop() { m_bStopped = true; }

    // Files opened and frames decoded into pictures by all decoders so far,
    // so a test can tell that work shared is done once.
    static quint64 openCount();
    static quint64 decodeCount();

private:
    struct State;
    void close();
    bool readTimestamps();
    bool decodeIndex(int index, int side);
    bool convertLast(int side);
    bool seekTo(int index);
    int indexOfPts(qint64 pts) const;
    bool stopped() const;

    std::unique_ptr<State> m_pState;
    QSize m_size;
    Timeline m_timeline;
    // Packets without presentation times (AVI): frames are counted from
    // the start instead of placed by their times.
    bool m_bCountFrames = false;
    int m_nNext = 0; // counting: the index of the next frame out
    bool m_bAlpha = false;
    int m_nCurrent = -1; // the frame m_current holds
    int m_nCurrentSide = 0; // the side m_current is held within
    QImage m_current;
    std::atomic<bool> m_bStopped{false};
};
