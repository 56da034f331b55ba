#pragma once
#include "nuvengine_global.h"
#include "nuvhandoff.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QThreadPool>
#include <atomic>
#include <memory>

class NuvModel;

// Reads 3D model files in threads of its own, each once until the file
// changes, so that a model the reader takes long over (up to its time
// limit) never holds up the window: what draws asks with model(), which
// never waits, and draws the model when arrived() says it is there. Lives
// on the GUI thread, like all who ask it; one for the program.
class NUVENGINE_EXPORT NuvModelLoader : public QObject
{
    Q_OBJECT
public:
    static NuvModelLoader& instance();
    ~NuvModelLoader() override;

    // The file's model when it has been read; else null, with the reason in
    // *error when the last read failed, and a read started unless one is
    // under way or the last one was cancelled. Never waits. While a changed
    // file is read again, the model read before is given. A read that
    // failed is told to NuvMediaNotice: when it ends, unless its waiter
    // tells it, and on each later ask.
    std::shared_ptr<const NuvModel> model(const QString& path, QString* error = nullptr);
    // The same, but a read under way or started is waited for, holding up
    // the calling thread.
    std::shared_ptr<const NuvModel> wait(const QString& path, QString* error = nullptr);
    // Reads these files for one who waits with the event loop running: each
    // is started unless it is read or under way, again if it was cancelled,
    // and its failure is the waiter's to tell.
    void request(const QStringList& paths);
    // Ends the reads of these files: their readers are killed, and each is
    // remembered as cancelled (model() starts it no more).
    void cancel(const QStringList& paths);
    bool isReading(const QString& path) const;
    // The reads under way that nobody waits for.
    QStringList backgroundReads() const;
    // True when the file's last read was cancelled.
    bool wasCancelled(const QString& path) const;
    // Counts the reads that ended: whatever was made of models before may
    // look again.
    quint64 generation() const { return m_nGeneration; }
    // Changes each time the file's read ends.
    quint64 stamp(const QString& path) const;

signals:
    void started(const QString& path);
    // A read ended: read, failed or cancelled.
    void arrived(const QString& path);

protected:
    void customEvent(QEvent* event) override;

private:
    struct Result
    {
        std::shared_ptr<const NuvModel> model;
        QString error;
        QString problem; // the error as the notice tells it
    };
    struct Job
    {
        std::shared_ptr<std::atomic<bool>> cancelled;
        NuvHandOff<Result> result;
        QFuture<void> future;
        QDateTime modified;
        bool waited = false;
    };
    struct Entry
    {
        QDateTime modified;
        std::shared_ptr<const NuvModel> model;
        QString error;
        QString problem; // of a failed read, for NuvMediaNotice
        bool cancelled = false;
        quint64 stamp = 0;
    };

    explicit NuvModelLoader(QObject* parent);
    // Starts a read unless the entry is current or one is under way.
    void start(const QString& path, bool again);
    // Takes a finished read into the entries (once; later calls, and calls
    // before the reader put its result, do nothing).
    void finish(const QString& path, const std::shared_ptr<Job>& job);
    std::shared_ptr<const NuvModel> answer(const QString& path, QString* error) const;
    // Why a model that did not read is not shown, as a sentence. Opens
    // the file: not on the GUI thread.
    static QString problemOf(const QString& path, const QString& error);

    QThreadPool m_pool;
    QHash<QString, Entry> m_entries;
    QHash<QString, std::shared_ptr<Job>> m_jobs;
    quint64 m_nGeneration = 0;
};
