#include "nuvpictureloader.h"

#include "nuvpicture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace {

QString entryKey(const QString& path, const QSize& bound)
{
    return QString::number(bound.width()) + 'x' + QString::number(bound.height()) + '\n' + path;
}

} // namespace

NuvPictureLoader& NuvPictureLoader::instance()
{
    // Gone with the application, which waits for the decode under way.
    static QPointer<NuvPictureLoader> loader;
    if (!loader)
        loader = new NuvPictureLoader(QCoreApplication::instance());
    return *loader;
}

NuvPictureLoader::NuvPictureLoader(QObject* parent) : QObject(parent)
{
    // One decode at a time: a large picture may take hundreds of megabytes
    // while it decodes.
    m_pool.setMaxThreadCount(1);
}

NuvPictureLoader::~NuvPictureLoader()
{
    m_pool.waitForDone();
}

QImage NuvPictureLoader::picture(const QString& path, const QSize& bound)
{
    if (path.isEmpty())
        return QImage();
    // Off the GUI thread nothing waits on the window: read it there.
    if (QThread::currentThread() != thread())
        return NuvPicture::read(path, bound);
    const QString key = entryKey(path, bound);
    const QDateTime modified = QFileInfo(path).lastModified();
    auto it = m_entries.find(key);
    if (it == m_entries.end() || it->modified != modified) {
        QString error;
        const QSize claimed = NuvPicture::claimedSize(path, &error);
        if (!error.isEmpty())
            tellRefused(path, modified, error);
        if (!claimed.isValid())
            return QImage();
        if (qint64(claimed.width()) * claimed.height() <= kQuickPixels) {
            m_entries.remove(key);
            return NuvPicture::read(path, bound);
        }
        it = m_entries.insert(key, Entry{path, modified, QImage(), QFuture<QImage>(), false, 0});
        start(key, *it, bound);
    }
    if (it->decoding && m_nWaiting > 0) {
        it->future.waitForFinished();
        finish(key, it->job);
    }
    return it->decoding ? QImage() : it->image;
}

bool NuvPictureLoader::isDecoding(const QString& path) const
{
    for (const Entry& entry : m_entries)
        if (entry.decoding && entry.path == path)
            return true;
    return false;
}

void NuvPictureLoader::settle(const QString& path)
{
    if (m_nWaiting == 0)
        return;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (it->decoding && it->path == path) {
            it->future.waitForFinished();
            finish(it.key(), it->job);
        }
}

bool NuvPictureLoader::isDecodingAny() const
{
    for (const Entry& entry : m_entries)
        if (entry.decoding)
            return true;
    return false;
}

void NuvPictureLoader::start(const QString& key, Entry& entry, const QSize& bound)
{
    entry.decoding = true;
    entry.job = ++m_nJobs;
    const QString path = entry.path;
    const quint64 job = entry.job;
    entry.future = QtConcurrent::run(&m_pool, [this, key, path, bound, job] {
        const QImage image = NuvPicture::read(path, bound);
        // Taken in on the loader's thread once the picture is there.
        QMetaObject::invokeMethod(this, [this, key, job] { finish(key, job); }, Qt::QueuedConnection);
        return image;
    });
}

void NuvPictureLoader::finish(const QString& key, quint64 job)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end() || !it->decoding || it->job != job)
        return;
    it->image = it->future.result();
    it->decoding = false;
    it->future = QFuture<QImage>();
    m_stamps[it->path] = ++m_nGeneration;
    // Told after the render that may be waiting for it.
    const QString path = it->path;
    QMetaObject::invokeMethod(this, [this, path] { emit arrived(path); }, Qt::QueuedConnection);
}

void NuvPictureLoader::tellRefused(const QString& path, const QDateTime& modified, const QString& reason)
{
    const QString told = modified.toString(Qt::ISODateWithMs) + '\n' + path;
    if (m_told.contains(told))
        return;
    m_told.insert(told);
    // Not from inside the paint that asked.
    QMetaObject::invokeMethod(this, [this, path, reason] { emit refused(path, reason); }, Qt::QueuedConnection);
}

NuvPictureLoader::Waiting::Waiting()
{
    ++instance().m_nWaiting;
}

NuvPictureLoader::Waiting::~Waiting()
{
    --instance().m_nWaiting;
}
