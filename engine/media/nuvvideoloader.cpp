/*
 * Hands out one shared NuvVideo per file identity and closes each one after no document has named
 * it for kKeptUnnamedMs. Each document keeps a map from path to identity key, and m_nameCounts
 * counts the names that point at each key. When a key's count drops to zero it moves into
 * m_unnamedSince with the clock time. sweep() runs on the single-shot m_sweep timer, closes and
 * drops the videos that have aged out, and rearms itself for the youngest one left.
 */
#include "nuvvideoloader.h"

#include "nuvcallevent.h"
#include "nuvfileidentity.h"
#include "nuvmedianotice.h"
#include "nuvvideo.h"

#include <QCoreApplication>
#include <QPointer>

NuvVideoLoader& NuvVideoLoader::instance()
{
    // Gone with the application, which waits for the decodes under way.
    static QPointer<NuvVideoLoader> loader;
    if (!loader)
        loader = new NuvVideoLoader(QCoreApplication::instance());
    return *loader;
}

NuvVideoLoader::NuvVideoLoader(QObject* parent) : QObject(parent)
{
    // Each decode of an 8K video holds a few hundred megabytes.
    m_pool.setMaxThreadCount(kDecodesAtOnce);
    m_clock.start();
    m_sweep.setSingleShot(true);
    connect(&m_sweep, &QTimer::timeout, this, &NuvVideoLoader::sweep);
}

NuvVideoLoader::~NuvVideoLoader()
{
    // Closing each video first makes its work under way end soon, so the wait on the pool below is
    // short.
    for (const std::shared_ptr<NuvVideo>& video : qAsConst(m_videos))
        video->close();
    m_videos.clear();
    m_pool.waitForDone();
}

// Ended decodes come as posted calls.
void NuvVideoLoader::customEvent(QEvent* event)
{
    NuvCallEvent::run(event);
}

std::shared_ptr<NuvVideo> NuvVideoLoader::video(const QString& path, const QObject* document)
{
    const NuvFileIdentity identity = NuvFileIdentity::of(path);
    if (!identity.isValid()) {
        if (document)
            NuvMediaNotice::tellUnopened(path);
        return nullptr;
    }
    const QString key = identity.key();
    // The subscript inserts an empty slot for a new key. A new video is marked unnamed at once, so
    // the sweep closes it if no document ever names it.
    std::shared_ptr<NuvVideo>& video = m_videos[key];
    if (!video) {
        video = std::make_shared<NuvVideo>(identity);
        unname(key);
    }
    if (document)
        name(document, path, key);
    else if (m_unnamedSince.contains(key))
        m_unnamedSince[key] = m_clock.elapsed(); // still in use
    // Told on every ask of a document: the notice passes on the first in
    // each.
    if (document && video->hasFailed() && !video->failure().isEmpty())
        NuvMediaNotice::tell(path, video->failure());
    return video;
}

std::shared_ptr<NuvVideo> NuvVideoLoader::find(const NuvFileIdentity& identity) const
{
    return identity.isValid() ? m_videos.value(identity.key()) : nullptr;
}

// A video still in State::New counts as opening, since it is neither open nor failed.
bool NuvVideoLoader::isOpeningAny() const
{
    for (const std::shared_ptr<NuvVideo>& video : m_videos)
        if (!video->isOpen() && !video->hasFailed())
            return true;
    return false;
}

void NuvVideoLoader::tellArrived(const QString& path)
{
    // Not from inside the render that asked.
    QMetaObject::invokeMethod(this, [this, path] { emit arrived(path); }, Qt::QueuedConnection);
}

void NuvVideoLoader::name(const QObject* document, const QString& path, const QString& identityKey)
{
    auto names = m_names.find(document);
    if (names == m_names.end()) {
        // This connection is made only on a document's first name. When the document is destroyed,
        // forget() releases every name it held.
        connect(document, &QObject::destroyed, this, [this, document] { forget(document); });
        names = m_names.insert(document, {});
    }
    QString& named = (*names)[path];
    if (named == identityKey)
        return;
    // The path names another file than before: the old one may go.
    const QString before = named;
    named = identityKey;
    // For example, a path first named key K1 and now names K2: K2 goes up by one, K1 goes down by
    // one, and K1 becomes unnamed if it reaches zero.
    ++m_nameCounts[identityKey];
    m_unnamedSince.remove(identityKey);
    if (!before.isEmpty() && --m_nameCounts[before] == 0)
        unname(before);
}

void NuvVideoLoader::forget(const QObject* document)
{
    const QHash<QString, QString> names = m_names.take(document);
    for (const QString& key : names)
        if (--m_nameCounts[key] == 0)
            unname(key);
}

void NuvVideoLoader::unname(const QString& identityKey)
{
    // The entry is removed rather than left at zero, so a later name counts up from nothing.
    m_nameCounts.remove(identityKey);
    m_unnamedSince.insert(identityKey, m_clock.elapsed());
    // One timer serves every key; a running timer is left alone, because sweep() reschedules
    // itself.
    if (!m_sweep.isActive())
        m_sweep.start(kKeptUnnamedMs);
}

// Closes the videos no document has named for a while.
void NuvVideoLoader::sweep()
{
    const qint64 now = m_clock.elapsed();
    qint64 next = -1;
    for (auto it = m_unnamedSince.begin(); it != m_unnamedSince.end();) {
        const qint64 age = now - it.value();
        if (age < kKeptUnnamedMs) {
            // next keeps the shortest time left. With a 10000 ms limit and an age of 9000, the
            // sweep fires again in 1001 ms; the added millisecond lets the age reach the limit.
            next = next < 0 ? kKeptUnnamedMs - age : qMin(next, kKeptUnnamedMs - age);
            ++it;
            continue;
        }
        if (const std::shared_ptr<NuvVideo> video = m_videos.take(it.key()))
            video->close();
        // This is counted even when the video had already gone from m_videos.
        ++m_nClosings;
        it = m_unnamedSince.erase(it);
    }
    if (next >= 0)
        m_sweep.start(int(next) + 1);
}
