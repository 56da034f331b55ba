#pragma once
#include "nuvengine_global.h"
#include "nuvoutline.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QVector>
#include <memory>

class NuvNode;
class NuvNodeMeshes;

// Builds meshes in the background for the view's frames, which never wait
// for them: a document just opened shows each object as its meshes are
// made. Each build reads a copy of its node taken when it was asked for,
// so the node can be edited or deleted meanwhile; nodes of one geometry
// share one build. Lives on the GUI thread, like all who ask it.
class NUVENGINE_EXPORT NuvMeshBuilds : public QObject
{
    Q_OBJECT
public:
    static NuvMeshBuilds& instance();
    ~NuvMeshBuilds() override;

    struct Waiter
    {
        const NuvNode* node; // a key only: never read after the request
        NuvOutline::Kind kind;
        double tolerance;
        double coarseness;
        quint64 revision;
        QString geometry;
        bool keyed;
    };
    // Builds the node's meshes as shared (their build key) unless that
    // build is under way; the waiter gets them when it ends. Nothing is
    // built, nor waited for, once the program is ending (NuvShutdown).
    void request(const NuvNode* node, const Waiter& waiter, const QString& shared);
    bool isBuilding() const { return !m_jobs.isEmpty(); }
    // Whether the node's meshes of that kind are being built.
    bool isBuilding(const NuvNode* node, NuvOutline::Kind kind) const;
    // Drops the builds not started yet and lets those under way end on
    // their own (the program is ending).
    void stop();
    // Waits for every build to end (for tests and for renders that must be whole).
    void waitForAll();

signals:
    // Builds ended and their meshes are in the cache: views draw again.
    void built();

protected:
    void customEvent(QEvent* event) override;

private:
    explicit NuvMeshBuilds(QObject* parent);
    struct Job
    {
        QVector<Waiter> waiters;
        bool started = false;
    };
    void finish(const QString& shared, std::shared_ptr<const NuvNodeMeshes> meshes);
    void tellBuilt();

    QThreadPool m_pool;
    QHash<QString, Job> m_jobs; // by build key
    QHash<QPair<const NuvNode*, int>, int> m_waiting; // builds a node's kind waits for
    bool m_bTelling = false;
};
