#pragma once
#include "nuvengine_global.h"
#include "nuvfileidentity.h"
#include "nuvhandoff.h"
#include "nuvvideodecoder.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QVector>
#include <memory>

// One video file as the views show it, shared by every object, background
// and spelling of a path that names the file (NuvVideoLoader hands it out).
// Its decoder opens the file and decodes frames on a worker, one job at a
// time; the views ask for frames and get those that have arrived, the
// others following. The latest few decoded frames are held in
// NuvMediaMemory. GUI thread only, like those who ask.
class NUVENGINE_EXPORT NuvVideo : public std::enable_shared_from_this<NuvVideo>
{
public:
    explicit NuvVideo(const NuvFileIdentity& identity);
    ~NuvVideo();
    NuvVideo(const NuvVideo&) = delete;
    NuvVideo& operator=(const NuvVideo&) = delete;

    const NuvFileIdentity& identity() const { return m_identity; }
    // Neither while the file opens.
    bool isOpen() const { return m_state == State::Open; }
    bool hasFailed() const { return m_state == State::Failed; }
    // Why the file did not open (a sentence); empty while it may, and for
    // a video closed.
    const QString& failure() const { return m_failure; }
    QSize size() const { return m_size; }
    bool hasAlpha() const { return m_bAlpha; }
    // The frame shown at a time; -1 until the file is open.
    int frameIndexAt(double seconds, bool loop) const { return m_timeline.indexAt(seconds, loop); }

    // Opens the file now unless that is done, waiting for an open under
    // way; true when it is open. Its first frame is held within side.
    bool waitForOpen(int side = 0);
    // A frame by index as decoded within side (NuvVideoDecoder::frame).
    // Without wait: the frame if it has arrived, else the newest one within
    // that side that has stands in (null before the first) while it is
    // decoded in the background; the file is opened first where need be.
    // With wait: that very frame, decoded now if need be, or null when it
    // cannot be. *given gets the index of the frame returned, -1 for none.
    QImage frame(int index, bool wait, int* given = nullptr, int side = 0);
    // The work under way ends soon, the frames are let go of, and nothing
    // more is decoded.
    void close();

private:
    enum class State { New, Opening, Open, Failed };
    struct Result
    {
        bool opened = false;
        QString why; // the open failed
        NuvVideoDecoder::Timeline timeline;
        QSize size;
        bool alpha = false;
        int index = -1;
        int side = 0;
        QImage image;
    };
    // A frame as held: its index, and the side it is held within.
    using FrameKey = qint64;
    static FrameKey frameKey(int index, int side);
    static int indexOf(FrameKey key) { return int(key & 0xffffffff); }
    static int sideOf(FrameKey key) { return int(key >> 32); }

    static Result run(NuvVideoDecoder& decoder, const QString& path, bool open, int index, int side);
    void openNow(int side);
    void want(int index, int side);
    void start();
    void finish(quint64 job);
    void settle();
    void take(const Result& result, bool tellViews = true);
    void keep(FrameKey key, const QImage& image);
    void forget(FrameKey key);
    QString memoryKey(FrameKey key) const;

    NuvFileIdentity m_identity;
    std::shared_ptr<NuvVideoDecoder> m_pDecoder; // null once failed or closed
    State m_state = State::New;
    QString m_failure;
    NuvVideoDecoder::Timeline m_timeline;
    QSize m_size;
    bool m_bAlpha = false;
    QHash<FrameKey, QImage> m_frames; // held in NuvMediaMemory
    QVector<FrameKey> m_kept;         // m_frames' keys, the latest to arrive last
    QVector<int> m_failed;            // indices of frames that did not decode
    QVector<FrameKey> m_wanted;       // frames asked for, the latest last
    QHash<int, int> m_newest;         // by side: the index of the frame that arrived last
    int m_nOpenSide = 0;              // the side the first frame asked for is held within
    QFuture<void> m_future;
    std::shared_ptr<NuvHandOff<Result>> m_pResult; // of the job under way
    quint64 m_nJob = 0; // the job under way, 0 for none
};
