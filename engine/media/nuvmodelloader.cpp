/*
 * Reads model files on a thread pool and keeps one entry per path, tied to the file's
 * last-modified time. start() makes a Job whose pool task reads the model, words any failure off
 * the GUI thread, hands the result into the job and posts finish() back to the loader's thread.
 * finish() moves the result into m_entries, gives it a new stamp and emits arrived(). wait()
 * blocks on the job's future and calls finish() itself, so the posted call that follows finds no
 * job and returns. A job's waited flag leaves telling a failure to whoever asked, not to finish().
 */
#include "nuvmodelloader.h"

#include "nuvcallevent.h"
#include "nuvfilegate.h"
#include "nuvmedianotice.h"
#include "nuvmodel.h"
#include "nuvpooltask.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

NuvModelLoader& NuvModelLoader::instance()
{
    // Gone with the application, whose end ends the readers under way.
    static QPointer<NuvModelLoader> loader;
    // The QPointer turns null once the application has deleted the loader, so a later call builds
    // a new one.
    if (!loader)
        loader = new NuvModelLoader(QCoreApplication::instance());
    return *loader;
}

NuvModelLoader::NuvModelLoader(QObject* parent) : QObject(parent)
{
    // A read mostly waits on its reader process: a thread each costs little.
    m_pool.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
}

NuvModelLoader::~NuvModelLoader()
{
    // The program ends: reads not started never start, and the readers
    // under way are ended.
    m_pool.clear();
    for (const std::shared_ptr<Job>& job : qAsConst(m_jobs))
        job->cancelled->store(true);
    m_pool.waitForDone();
}

// Ended reads come as posted calls.
void NuvModelLoader::customEvent(QEvent* event)
{
    NuvCallEvent::run(event);
}

void NuvModelLoader::start(const QString& path, bool again)
{
    if (m_jobs.contains(path))
        return;
    const QDateTime modified = QFileInfo(path).lastModified();
    const auto it = m_entries.constFind(path);
    // Example: an entry read when the file was modified at T, with the file still at T, is
    // current, so nothing starts. With again set and the entry cancelled, it is read anew. A newer
    // time starts a read while the old entry's model is still given.
    if (it != m_entries.constEnd() && it->modified == modified && !(again && it->cancelled))
        return;
    auto job = std::make_shared<Job>();
    job->cancelled = std::make_shared<std::atomic<bool>>(false);
    job->modified = modified;
    m_jobs.insert(path, job);
    std::shared_ptr<std::atomic<bool>> cancelled = job->cancelled;
    // The job and its flag are held by shared pointers, so they outlive the job's removal from
    // m_jobs.
    job->future = NuvPoolTask::start(&m_pool, [this, path, job, cancelled] {
        Result result;
        result.model = NuvModel::read(path, result.error, cancelled.get());
        // A cancelled read gets no problem, so no notice tells of it.
        if (!result.model && !cancelled->load())
            result.problem = problemOf(path, result.error);
        job->result.put(std::move(result));
        // Taken in on the loader's thread, now that the result is there.
        NuvCallEvent::post(this, [this, path, job] { finish(path, job); });
    });
    emit started(path);
}

void NuvModelLoader::finish(const QString& path, const std::shared_ptr<Job>& job)
{
    const auto it = m_jobs.find(path);
    // Returns when the job was already taken in (wait() then the posted call), replaced by a newer
    // job, or not yet put.
    if (it == m_jobs.end() || it.value() != job || !job->result.isPut())
        return;
    m_jobs.erase(it);
    const Result& result = job->result.value();
    Entry& entry = m_entries[path];
    entry.modified = job->modified;
    entry.model = result.model;
    entry.error = result.error;
    // A read that ended before its cancel took hold keeps its model.
    entry.cancelled = !result.model && job->cancelled->load();
    entry.problem = entry.cancelled ? QString() : result.problem;
    // Each ended read raises the generation and gets it as its stamp, so no two reads share a
    // stamp.
    entry.stamp = ++m_nGeneration;
    emit arrived(path);
    if (!job->waited && !entry.problem.isEmpty())
        NuvMediaNotice::tell(path, entry.problem);
}

QString NuvModelLoader::problemOf(const QString& path, const QString& error)
{
    QFile file;
    const QString unopened = NuvMediaNotice::unopenedMessage(path, file);
    return unopened.isEmpty() ? tr("The 3D model could not be read: %1.").arg(error) : unopened;
}

std::shared_ptr<const NuvModel> NuvModelLoader::answer(const QString& path, QString* error) const
{
    const Entry entry = m_entries.value(path);
    if (error)
        *error = entry.error;
    return entry.model;
}

std::shared_ptr<const NuvModel> NuvModelLoader::model(const QString& path, QString* error)
{
    start(path, false);
    // A model that did not read is told on every ask: the notice passes on
    // the first in each document.
    const auto entry = m_entries.constFind(path);
    // Not while a read is under way: its own finish() tells the outcome.
    if (entry != m_entries.constEnd() && !entry->problem.isEmpty() && !m_jobs.contains(path))
        NuvMediaNotice::tell(path, entry->problem);
    return answer(path, error);
}

std::shared_ptr<const NuvModel> NuvModelLoader::wait(const QString& path, QString* error)
{
    start(path, false);
    if (const std::shared_ptr<Job> job = m_jobs.value(path)) {
        job->waited = true;
        job->future.waitForFinished();
        // Called here because the posted finish() does not run while this thread is held up.
        finish(path, job);
    }
    return answer(path, error);
}

void NuvModelLoader::request(const QStringList& paths)
{
    for (const QString& path : paths) {
        start(path, true);
        if (const std::shared_ptr<Job> job = m_jobs.value(path))
            job->waited = true;
    }
}

void NuvModelLoader::cancel(const QStringList& paths)
{
    for (const QString& path : paths)
        if (const std::shared_ptr<Job> job = m_jobs.value(path))
            job->cancelled->store(true);
}

bool NuvModelLoader::isReading(const QString& path) const
{
    return m_jobs.contains(path);
}

QStringList NuvModelLoader::backgroundReads() const
{
    QStringList paths;
    for (auto it = m_jobs.cbegin(); it != m_jobs.cend(); ++it)
        if (!it.value()->waited)
            paths.append(it.key());
    return paths;
}

bool NuvModelLoader::wasCancelled(const QString& path) const
{
    return m_entries.value(path).cancelled;
}

quint64 NuvModelLoader::stamp(const QString& path) const
{
    return m_entries.value(path).stamp;
}
