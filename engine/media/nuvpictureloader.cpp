#include "nuvpictureloader.h"

#include "nuvcallevent.h"
#include "nuvfileidentity.h"
#include "nuvmediamemory.h"
#include "nuvmedianotice.h"
#include "nuvmultitexture.h"
#include "nuvpicture.h"
#include "nuvlargedecodes.h"
#include "nuvpooltask.h"
#include "nuvshutdown.h"
#include "nuvturns.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <mutex>

namespace {

std::atomic<quint64> g_decodes{0};

std::mutex g_loaderMutex;
NuvPictureLoader* g_pLoader = nullptr; // under g_loaderMutex

QString sizeText(const QSize& size)
{
    return QString::number(size.width()) + 'x' + QString::number(size.height());
}

QString pictureKeyOf(const QString& file, const QSize& shown)
{
    return file + '@' + sizeText(shown);
}

QString layerKey(const QString& path, const QSize& bound)
{
    return sizeText(bound) + '\n' + path;
}

// Pictures are kept in the form textures take them (NuvOgreContext::texture):
// opaque ones as RGB32, others with straight alpha; converted on the worker,
// since a large one takes long.
QImage asTexturesTakeIt(const QImage& image)
{
    if (image.isNull() || image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// Keys in the media memory, apart from its other owners'.
QString heldPicture(const QString& key)
{
    return "picture\n" + key;
}

QString heldComposition(const QString& key)
{
    return "composition\n" + key;
}

} // namespace

NuvPictureLoader& NuvPictureLoader::instance()
{
    const std::lock_guard<std::mutex> lock(g_loaderMutex);
    if (!g_pLoader) {
        QCoreApplication* app = QCoreApplication::instance();
        g_pLoader = new NuvPictureLoader;
        // Decodes are taken in on the GUI thread, whichever thread asked
        // first, and the loader goes with the application.
        g_pLoader->moveToThread(app->thread());
        connect(app, &QObject::destroyed, g_pLoader, [loader = g_pLoader] { delete loader; });
    }
    return *g_pLoader;
}

bool NuvPictureLoader::onGuiThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

NuvPictureLoader::NuvPictureLoader()
{
    // Small pictures decode side by side; large ones one at a time
    // (NuvLargeDecodes).
    m_pool.setMaxThreadCount(qBound(2, QThread::idealThreadCount(), 4));
}

NuvPictureLoader::~NuvPictureLoader()
{
    {
        const std::lock_guard<std::mutex> lock(g_loaderMutex);
        g_pLoader = nullptr;
    }
    // The loader goes with the application: the program ends. Decodes not
    // started never start, and those under way stop at their next step.
    NuvShutdown::begin();
    m_pool.clear();
    m_pool.waitForDone();
    for (const QString& key : qAsConst(m_held))
        NuvMediaMemory::instance().release(key);
}

// Ended decodes and compositions come as posted calls.
void NuvPictureLoader::customEvent(QEvent* event)
{
    NuvCallEvent::run(event);
}

quint64 NuvPictureLoader::decodeCount()
{
    return g_decodes.load();
}

QImage NuvPictureLoader::picture(const QString& path, const QSize& bound)
{
    if (path.isEmpty() || bound.isEmpty())
        return QImage();
    // Off the GUI thread nothing waits on the window: read it there.
    if (!onGuiThread())
        return asTexturesTakeIt(NuvPicture::read(path, bound));
    QImage image;
    fetch(path, bound, image, m_nWaiting > 0);
    return image;
}

QString NuvPictureLoader::pictureKey(const QString& path, const QSize& bound) const
{
    const QString file = NuvFileIdentity::of(path).key();
    const auto claimed = m_claimed.constFind(file);
    if (file.isEmpty() || claimed == m_claimed.constEnd() || !claimed->isValid())
        return QString();
    return pictureKeyOf(file, NuvPicture::shownSize(*claimed, bound));
}

NuvPictureLoader::State NuvPictureLoader::fetch(const QString& path, const QSize& bound, QImage& out, bool wait)
{
    const QString file = NuvFileIdentity::of(path).key();
    // What is known not to show is told on every ask: the notice passes on
    // the first in each document.
    if (file.isEmpty()) {
        NuvMediaNotice::tellUnopened(path);
        return State::Unreadable;
    }
    for (;;) {
        const auto claimed = m_claimed.constFind(file);
        if (claimed != m_claimed.constEnd()) {
            if (!claimed->isValid()) {
                NuvMediaNotice::tell(path, m_failures.value(file));
                return State::Unreadable;
            }
            const QString key = pictureKeyOf(file, NuvPicture::shownSize(*claimed, bound));
            const auto decoded = m_pictures.constFind(key);
            if (decoded != m_pictures.constEnd()) {
                NuvMediaMemory::instance().touch(heldPicture(key));
                out = *decoded;
                return out.isNull() ? State::Unreadable : State::Ready;
            }
        }
        // One decode of a file at a time: the first reads its header, which
        // tells the shown size of every bound.
        std::shared_ptr<Job> job = m_jobs.value(file);
        if (!job) {
            if (NuvShutdown::quitting())
                return State::Unreadable;
            job = start(file, path, bound);
        }
        if (!job->askedBy.contains(path))
            job->askedBy.append(path);
        if (!wait)
            return State::Pending;
        job->future.waitForFinished();
        finish(job);
    }
}

std::shared_ptr<NuvPictureLoader::Job> NuvPictureLoader::start(const QString& file, const QString& path,
                                                                const QSize& bound)
{
    auto job = std::make_shared<Job>();
    job->file = file;
    job->bound = bound;
    m_jobs.insert(file, job);
    job->future = NuvPoolTask::start(&m_pool, [this, job, path, bound] {
        Decoded decoded;
        if (!NuvShutdown::quitting()) {
            ++g_decodes;
            NuvTurns::Turn turn;
            const auto admit = [&](const QSize& claimed) {
                decoded.claimed = claimed;
                if (NuvLargeDecodes::isLarge(claimed))
                    return turn.take(NuvLargeDecodes::turns());
                return !NuvShutdown::quitting();
            };
            decoded.image = asTexturesTakeIt(NuvPicture::read(path, bound, &decoded.error, admit));
        }
        decoded.stopped = NuvShutdown::quitting();
        // A file that gave no picture and no reason: why, from a look at it.
        if (decoded.image.isNull() && decoded.error.isEmpty() && !decoded.stopped)
            decoded.error = NuvMediaNotice::unreadMessage(path, NuvMediaNotice::Kind::Picture);
        job->decoded.put(std::move(decoded));
        // Taken in on the loader's thread, now that the picture is there.
        NuvCallEvent::post(this, [this, job] { finish(job); });
    });
    return job;
}

void NuvPictureLoader::finish(const std::shared_ptr<Job>& job)
{
    const auto it = m_jobs.find(job->file);
    if (it == m_jobs.end() || it.value() != job || !job->decoded.isPut())
        return;
    m_jobs.erase(it);
    const Decoded& decoded = job->decoded.value();
    job->future = QFuture<void>();
    if (decoded.stopped)
        return;
    // A decode that gave no picture fails at every size: a render of
    // another size (an export) shows the placeholder at once instead of
    // spending the reader's limits on it again.
    const bool read = decoded.claimed.isValid() && !decoded.image.isNull();
    m_claimed.insert(job->file, read ? decoded.claimed : QSize());
    if (!read) {
        // Told again wherever it is asked for (fetch()).
        m_failures.insert(job->file, decoded.error);
        for (const QString& path : qAsConst(job->askedBy))
            NuvMediaNotice::tell(path, decoded.error);
    } else {
        m_failures.remove(job->file);
        const QString key = pictureKeyOf(job->file, NuvPicture::shownSize(decoded.claimed, job->bound));
        m_pictures.insert(key, decoded.image);
        keep(heldPicture(key), decoded.image, [this, key] { m_pictures.remove(key); });
    }
    ++m_nGeneration;
    for (const QString& path : qAsConst(job->askedBy)) {
        QString& content = m_contents[path];
        if (!content.isEmpty() && content != job->file)
            m_stamps[path] = m_nGeneration;
        content = job->file;
    }
    // Compositions waiting for this picture may start.
    const QStringList gathering = m_compositions.keys();
    for (const QString& key : gathering)
        advance(key);
    // Told after the render that may be waiting for it.
    const QString path = job->askedBy.value(0);
    QMetaObject::invokeMethod(this, [this, path] { emit arrived(path); }, Qt::QueuedConnection);
}

// Decoded pictures are held within the media budget; a null one (a file
// that does not read) costs nothing and stays known.
void NuvPictureLoader::keep(const QString& memoryKey, const QImage& image, std::function<void()> drop)
{
    if (image.isNull())
        return;
    m_held.insert(memoryKey);
    NuvMediaMemory::instance().hold(memoryKey, image.sizeInBytes(), [this, memoryKey, drop] {
        m_held.remove(memoryKey);
        drop();
    });
}

QString NuvPictureLoader::compositionKey(const QString& define, const QSize& size) const
{
    QString key = sizeText(size) + '\n' + define;
    for (const NuvMultiTexture::LayerPicture& layer : NuvMultiTexture::layerPictures(define, size))
        key += '\n' + NuvFileIdentity::of(layer.path).key();
    return key;
}

QImage NuvPictureLoader::composition(const QString& define, const QSize& size)
{
    if (define.isEmpty() || size.isEmpty())
        return QImage();
    if (!onGuiThread())
        return asTexturesTakeIt(NuvMultiTexture::compose(define, size));
    const QString key = compositionKey(define, size);
    if (!m_compositions.contains(key))
        m_compositions.insert(key, Composition{define, size, QImage(), false, 0, nullptr, QFuture<void>()});
    for (;;) {
        const auto it = m_compositions.constFind(key);
        if (it == m_compositions.constEnd())
            return QImage();
        if (it->ready) {
            NuvMediaMemory::instance().touch(heldComposition(key));
            tellUnshownLayers(define);
            return it->image;
        }
        if (!it->job) {
            // A render that waits has every layer decoded first.
            const QVector<NuvMultiTexture::LayerPicture> layers = NuvMultiTexture::layerPictures(define, size);
            for (int i = 0; m_nWaiting > 0 && i < layers.size(); ++i) {
                QImage image;
                fetch(layers[i].path, layers[i].bound, image, true);
            }
            advance(key);
        }
        const auto started = m_compositions.constFind(key);
        if (m_nWaiting == 0 || started == m_compositions.constEnd() || !started->job)
            return QImage();
        QFuture<void> future = started->future;
        future.waitForFinished();
        finishComposition(key, started->job);
    }
}

void NuvPictureLoader::advance(const QString& key)
{
    const auto it = m_compositions.constFind(key);
    if (it == m_compositions.constEnd() || it->ready || it->job || NuvShutdown::quitting())
        return;
    const QString define = it->define;
    const QSize size = it->size;
    // Every layer decoded (or known not to read) first, each through the
    // shared decodes; asking starts those not started.
    QHash<QString, QImage> layers;
    bool pending = false;
    QVector<NuvMediaNotice::Problem> unshown;
    for (const NuvMultiTexture::LayerPicture& layer : NuvMultiTexture::layerPictures(define, size)) {
        QImage image;
        const State state = fetch(layer.path, layer.bound, image, false);
        pending = state == State::Pending || pending;
        if (state == State::Unreadable)
            unshown.append({layer.path, unshownReason(layer.path)});
        layers.insert(layerKey(layer.path, layer.bound), image);
    }
    const auto gathered = m_compositions.find(key);
    if (pending || gathered == m_compositions.end() || gathered->job)
        return;
    if (unshown.isEmpty())
        m_unshownLayers.remove(define);
    else
        m_unshownLayers.insert(define, unshown);
    const quint64 job = ++m_nCompositions;
    gathered->job = job;
    ++m_nComposing;
    const auto composed = std::make_shared<NuvHandOff<QImage>>();
    gathered->composed = composed;
    gathered->future = NuvPoolTask::start(&m_pool, [this, key, job, define, size, layers, composed] {
        composed->put(
            asTexturesTakeIt(NuvMultiTexture::compose(define, size, [&](const QString& path, const QSize& bound) {
                return layers.value(layerKey(path, bound));
            })));
        NuvCallEvent::post(this, [this, key, job] { finishComposition(key, job); });
    });
}

void NuvPictureLoader::finishComposition(const QString& key, quint64 job)
{
    const auto it = m_compositions.find(key);
    if (it == m_compositions.end() || it->job != job || it->ready || !it->composed->isPut())
        return;
    --m_nComposing;
    if (NuvShutdown::quitting()) {
        m_compositions.erase(it);
        return;
    }
    it->image = it->composed->value();
    it->composed.reset();
    it->future = QFuture<void>();
    it->ready = true;
    it->job = 0;
    const QString define = it->define;
    keep(heldComposition(key), it->image, [this, key] { m_compositions.remove(key); });
    ++m_nGeneration;
    QMetaObject::invokeMethod(this, [this, define] { emit arrived(define); }, Qt::QueuedConnection);
}

void NuvPictureLoader::tellUnshownLayers(const QString& define) const
{
    const auto unshown = m_unshownLayers.constFind(define);
    if (unshown == m_unshownLayers.constEnd())
        return;
    for (const NuvMediaNotice::Problem& layer : *unshown)
        NuvMediaNotice::tell(layer.path, layer.why);
}

QString NuvPictureLoader::unshownReason(const QString& path) const
{
    const QString file = NuvFileIdentity::of(path).key();
    return file.isEmpty() ? NuvMediaNotice::unopenedMessage(NuvFileGate::check(path, NuvFileGate::kAnySize))
                          : m_failures.value(file);
}

bool NuvPictureLoader::isDecoding(const QString& path) const
{
    const QString file = NuvFileIdentity::of(path).key();
    return !file.isEmpty() && m_jobs.contains(file);
}

bool NuvPictureLoader::hasFailed(const QString& path) const
{
    const QString file = NuvFileIdentity::of(path).key();
    if (file.isEmpty())
        return true;
    const auto claimed = m_claimed.constFind(file);
    return claimed != m_claimed.constEnd() && !claimed->isValid();
}

bool NuvPictureLoader::isDecodingAny() const
{
    return !m_jobs.isEmpty() || m_nComposing > 0;
}

void NuvPictureLoader::settle(const QString& path)
{
    if (m_nWaiting == 0)
        return;
    const std::shared_ptr<Job> job = m_jobs.value(NuvFileIdentity::of(path).key());
    if (!job)
        return;
    job->future.waitForFinished();
    finish(job);
}


NuvPictureLoader::Waiting::Waiting() : m_bCounted(onGuiThread())
{
    if (m_bCounted)
        ++instance().m_nWaiting;
}

NuvPictureLoader::Waiting::~Waiting()
{
    if (m_bCounted)
        --instance().m_nWaiting;
}
