#pragma once
#include "nuvengine_global.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <memory>

class NuvVideo;
struct NuvFileIdentity;

// The videos the views show, one per file (NuvFileIdentity), however its
// path is spelled. Files are opened and frames decoded by a few workers,
// so the window keeps answering while they work and a document of many
// videos never decodes more than a few at once. A video stays open while
// a document that names it lives, and a few seconds after the last one
// goes. Lives on the GUI thread; one for the program.
class NUVENGINE_EXPORT NuvVideoLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDecodesAtOnce = 2;
    // A video no document names is kept this long, for a document that
    // is about to (an import, a document opened again).
    static constexpr int kKeptUnnamedMs = 5000;

    static NuvVideoLoader& instance();
    ~NuvVideoLoader() override;

    // The video of the file at path; null when no file is there. A
    // document given names it: it is kept while the document lives, and
    // NuvMediaNotice is told when the file is not there or does not play.
    std::shared_ptr<NuvVideo> video(const QString& path, const QObject* document = nullptr);
    // The video of the file if there is one already.
    std::shared_ptr<NuvVideo> find(const NuvFileIdentity& identity) const;
    // Counts the videos closed so far: what was kept of them may go.
    quint64 closings() const { return m_nClosings; }
    bool holds(const QString& identityKey) const { return m_videos.contains(identityKey); }
    // Whether a file asked for is still being opened.
    bool isOpeningAny() const;

signals:
    // A file opened (or could not be), or a frame asked for arrived.
    void arrived(const QString& path);

protected:
    void customEvent(QEvent* event) override;

private:
    friend class NuvVideo;
    explicit NuvVideoLoader(QObject* parent);
    void tellArrived(const QString& path);
    void name(const QObject* document, const QString& path, const QString& identityKey);
    void forget(const QObject* document);
    void unname(const QString& identityKey);
    void sweep();

    QThreadPool m_pool;
    QHash<QString, std::shared_ptr<NuvVideo>> m_videos; // by identity key
    // Each document's paths of videos and their files' identities.
    QHash<const QObject*, QHash<QString, QString>> m_names;
    QHash<QString, int> m_nameCounts;       // identity key: how many name it
    QHash<QString, qint64> m_unnamedSince;  // identity key: since when none does
    QElapsedTimer m_clock;
    QTimer m_sweep;
    quint64 m_nClosings = 0;
};
