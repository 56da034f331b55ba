#include "nuvvideo.h"

#include "nuvcallevent.h"
#include "nuvmediamemory.h"
#include "nuvpicture.h"
#include "nuvpooltask.h"
#include "nuvvideoloader.h"

namespace {

// Frames asked for and not yet decoded are remembered up to this many: a
// playing slide asks for a new one each frame, and only the latest count.
const int kMostWanted = 4;
// Decoded frames are kept up to this many, the latest to arrive: a playing
// slide or an export moves on, and a frame's buffer let go of is the next
// one's, instead of fresh memory (a page fault for every 4 KB) each frame.
const int kMostKept = 4;

quint64 g_nJobs = 0;

// Sides asked for as 0 or past the largest shown are held as the largest.
int heldSide(int side)
{
    return side > 0 && side < NuvPicture::kLargestShown ? side : NuvPicture::kLargestShown;
}

} // namespace

NuvVideo::NuvVideo(const NuvFileIdentity& identity)
    : m_identity(identity), m_pDecoder(std::make_shared<NuvVideoDecoder>()), m_nOpenSide(heldSide(0))
{
}

NuvVideo::~NuvVideo()
{
    close();
}

NuvVideo::FrameKey NuvVideo::frameKey(int index, int side)
{
    return (FrameKey(side) << 32) | FrameKey(quint32(index));
}

NuvVideo::Result NuvVideo::run(NuvVideoDecoder& decoder, const QString& path, bool open, int index, int side)
{
    Result r;
    r.side = side;
    if (open) {
        r.opened = decoder.open(path, side, &r.why);
        if (!r.opened)
            return r;
        r.timeline = decoder.timeline();
        r.size = decoder.size();
        index = 0; // decoded with the open
    }
    r.index = index;
    r.image = decoder.frame(index, side);
    r.alpha = decoder.hasAlpha();
    return r;
}

bool NuvVideo::waitForOpen(int side)
{
    openNow(heldSide(side));
    start();
    return isOpen();
}

// Opens the file on this thread unless that is done, after the job under
// way ends; the decoder is then free.
void NuvVideo::openNow(int side)
{
    settle();
    if (m_state == State::New) {
        m_state = State::Opening;
        take(run(*m_pDecoder, m_identity.path, true, -1, side), false);
    }
}

QImage NuvVideo::frame(int index, bool wait, int* given, int side)
{
    side = heldSide(side);
    const FrameKey key = frameKey(index, side);
    if (wait) {
        openNow(side);
        if (isOpen() && index >= 0 && !m_frames.contains(key) && !m_failed.contains(index))
            take(run(*m_pDecoder, m_identity.path, false, index, side), false);
    }
    if (m_state == State::New)
        m_nOpenSide = side;
    int at = m_frames.contains(key) ? index : -1;
    if (at < 0 && !wait) {
        want(index, side);
        const int newest = m_newest.value(side, -1);
        at = newest >= 0 && m_frames.contains(frameKey(newest, side)) ? newest : -1;
    }
    if (at >= 0)
        NuvMediaMemory::instance().touch(memoryKey(frameKey(at, side)));
    if (given)
        *given = at;
    start();
    return at >= 0 ? m_frames.value(frameKey(at, side)) : QImage();
}

void NuvVideo::close()
{
    if (m_pDecoder)
        m_pDecoder->stop();
    m_pDecoder.reset(); // a job under way keeps it until it ends
    m_nJob = 0;
    m_future = QFuture<void>();
    m_pResult.reset();
    m_wanted.clear();
    NuvMediaMemory& memory = NuvMediaMemory::instance();
    for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it)
        memory.release(memoryKey(it.key()));
    m_frames.clear();
    m_kept.clear();
    // Nothing more is decoded, nor opened.
    m_state = State::Failed;
}

void NuvVideo::want(int index, int side)
{
    const FrameKey key = frameKey(index, side);
    if (index < 0 || m_frames.contains(key) || m_failed.contains(index))
        return;
    m_wanted.removeAll(key);
    m_wanted.append(key);
    if (m_wanted.size() > kMostWanted)
        m_wanted.removeFirst();
}

// Starts the next job, unless one is under way: the open, then the frame
// asked for last that has not arrived.
void NuvVideo::start()
{
    if (m_nJob != 0 || !m_pDecoder || m_state == State::Failed || m_state == State::Opening)
        return;
    const bool open = m_state == State::New;
    int index = -1;
    // The open decodes its first frame within the side asked for first.
    int side = m_nOpenSide;
    if (!open) {
        while (!m_wanted.isEmpty() &&
               (m_frames.contains(m_wanted.last()) || m_failed.contains(indexOf(m_wanted.last()))))
            m_wanted.removeLast();
        if (m_wanted.isEmpty())
            return;
        const FrameKey key = m_wanted.takeLast();
        index = indexOf(key);
        side = sideOf(key);
    } else {
        m_state = State::Opening;
    }
    const quint64 job = m_nJob = ++g_nJobs;
    NuvVideoLoader& loader = NuvVideoLoader::instance();
    const std::shared_ptr<NuvVideoDecoder> decoder = m_pDecoder;
    const std::weak_ptr<NuvVideo> self = weak_from_this();
    const QString path = m_identity.path;
    const auto result = m_pResult = std::make_shared<NuvHandOff<Result>>();
    m_future = NuvPoolTask::start(&loader.m_pool, [&loader, decoder, self, path, open, index, side, job, result] {
        result->put(run(*decoder, path, open, index, side));
        // Taken in on the GUI thread, now that it is there.
        NuvCallEvent::post(&loader, [self, job] {
            if (const std::shared_ptr<NuvVideo> video = self.lock())
                video->finish(job);
        });
    });
}

void NuvVideo::finish(quint64 job)
{
    if (job == 0 || job != m_nJob)
        return;
    settle();
    start();
}

// Takes in the job under way, waiting for it to end unless it is over.
void NuvVideo::settle()
{
    if (m_nJob == 0)
        return;
    if (!m_pResult->isPut())
        m_future.waitForFinished();
    const Result result = m_pResult->value();
    m_nJob = 0;
    m_future = QFuture<void>();
    m_pResult.reset();
    take(result);
}

// A frame decoded here for a render that waits is that render's: the views
// are told only of what came from the background, else every exported
// frame would draw the view once more.
void NuvVideo::take(const Result& result, bool tellViews)
{
    if (m_state == State::Opening) {
        if (!result.opened) {
            m_state = State::Failed;
            m_failure = result.why;
            m_pDecoder.reset();
            NuvVideoLoader::instance().tellArrived(m_identity.path);
            return;
        }
        m_state = State::Open;
        m_timeline = result.timeline;
        m_size = result.size;
    }
    m_bAlpha = m_bAlpha || result.alpha;
    if (result.image.isNull()) {
        // Asked again, it would fail again.
        if (result.index >= 0 && !m_failed.contains(result.index))
            m_failed.append(result.index);
        return;
    }
    keep(frameKey(result.index, result.side), result.image);
    if (tellViews)
        NuvVideoLoader::instance().tellArrived(m_identity.path);
}

void NuvVideo::keep(FrameKey key, const QImage& image)
{
    const std::weak_ptr<NuvVideo> self = weak_from_this();
    NuvMediaMemory& memory = NuvMediaMemory::instance();
    memory.hold(memoryKey(key), image.sizeInBytes(), [self, key] {
        if (const std::shared_ptr<NuvVideo> video = self.lock())
            video->forget(key);
    });
    m_frames.insert(key, image);
    m_kept.removeAll(key);
    m_kept.append(key);
    while (m_kept.size() > kMostKept) {
        const FrameKey oldest = m_kept.takeFirst();
        memory.release(memoryKey(oldest));
        m_frames.remove(oldest);
    }
    m_newest.insert(sideOf(key), indexOf(key));
}

void NuvVideo::forget(FrameKey key)
{
    m_frames.remove(key);
    m_kept.removeAll(key);
}

QString NuvVideo::memoryKey(FrameKey key) const
{
    return QStringLiteral("video\n") + m_identity.key() + '\n' + QString::number(indexOf(key)) + '@' +
           QString::number(sideOf(key));
}
