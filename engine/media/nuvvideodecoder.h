#pragma once
#include "nuvengine_global.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>
#include <memory>

// Frames of a video file (or an animated GIF) by time, decoded with
// libavformat and libavcodec. Opening reads the packets' time stamps once,
// so the frame count and each frame's start are exact; a frame is then
// found by time, decoding forward from where the decoder stands or from the
// nearest key frame before it. No widgets: usable without a display.
class NUVENGINE_EXPORT NuvVideoDecoder
{
public:
    NuvVideoDecoder();
    ~NuvVideoDecoder();
    NuvVideoDecoder(const NuvVideoDecoder&) = delete;
    NuvVideoDecoder& operator=(const NuvVideoDecoder&) = delete;

    // False when the file cannot be read or holds no video it can decode.
    bool open(const QString& path);
    bool isOpen() const { return m_pState != nullptr; }
    QSize size() const { return m_size; }
    int frameCount() const { return m_starts.size(); }
    // Seconds from the first frame's start to the last frame's end.
    double duration() const { return m_fDuration; }
    // The stream's pixels carry an alpha channel.
    bool hasAlpha() const { return m_bAlpha; }

    // The index of the frame shown at a time (seconds from the start): past
    // the end a looping video starts over, another keeps its last frame.
    int frameIndexAt(double seconds, bool loop) const;
    // That frame as ARGB32 (straight alpha), opaque unless keepAlpha and
    // the stream has alpha, scaled down to NuvPicture::kLargestShown a side
    // when larger; a null image when it cannot be decoded.
    QImage frameAt(double seconds, bool loop, bool keepAlpha);

    // One decoder per file, shared by everything that shows it; null when
    // the file does not open. Files are opened again after they change.
    static std::shared_ptr<NuvVideoDecoder> shared(const QString& absolutePath);

    // Files opened and frames decoded into pictures by all decoders so far,
    // so a test can tell that work shared is done once.
    static quint64 openCount();
    static quint64 decodeCount();

private:
    struct State;
    void close();
    bool readTimestamps();
    bool decodeIndex(int index);
    bool seekTo(int index);
    int indexOfPts(qint64 pts) const;

    std::unique_ptr<State> m_pState;
    QSize m_size;
    QVector<qint64> m_starts; // frame starts, stream time base, sorted
    double m_fTimeBase = 0;
    // Packets without presentation times (AVI): frames are counted from
    // the start instead of placed by their times.
    bool m_bCountFrames = false;
    int m_nNext = 0; // counting: the index of the next frame out
    double m_fDuration = 0;
    bool m_bAlpha = false;
    int m_nCurrent = -1; // the frame m_current holds
    QImage m_current;
};
