#pragma once
#include "nuvengine_global.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QThreadPool>

// Decodes the pictures the views show. A picture small enough to decode in
// a blink is read at once; a larger one is read in a thread of its own, so
// the window keeps answering while it decodes: picture() never waits for
// it, and arrived() says when it is there. Lives on the GUI thread, like
// all who ask it; one for the program.
class NUVENGINE_EXPORT NuvPictureLoader : public QObject
{
    Q_OBJECT
public:
    // Pictures up to this many pixels are read at once: a few tens of
    // milliseconds in the slowest format.
    static constexpr qint64 kQuickPixels = qint64(2048) * 2048;

    static NuvPictureLoader& instance();
    ~NuvPictureLoader() override;

    // The picture in the file as NuvPicture::read gives it; a null image
    // while a large one decodes, unless a Waiting is held. A picture over
    // the budget is null, and refused() tells it once. Asked on another
    // thread, it reads at once.
    QImage picture(const QString& path, const QSize& bound);
    bool isDecoding(const QString& path) const;
    bool isDecodingAny() const;
    // Counts the background decodes that ended: what was made of pictures
    // before may look again.
    quint64 generation() const { return m_nGeneration; }
    // Changes each time a background decode of the file ends.
    quint64 stamp(const QString& path) const { return m_stamps.value(path); }
    // While a Waiting is held, ends the file's decodes under way, so that
    // its stamp is the one of the picture that is there.
    void settle(const QString& path);
    // A Waiting is held: what is drawn now must be whole.
    bool isWaiting() const { return m_nWaiting > 0; }

    // While one is held, picture() waits for large pictures: for renders
    // that must be whole, such as exports.
    class NUVENGINE_EXPORT Waiting
    {
    public:
        Waiting();
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
    };

signals:
    // A background decode ended (the picture may still be null).
    void arrived(const QString& path);
    // A picture over the budget; the reason names the budget.
    void refused(const QString& path, const QString& reason);

private:
    struct Entry
    {
        QString path;
        QDateTime modified;
        QImage image;
        QFuture<QImage> future;
        bool decoding = false;
        quint64 job = 0;
    };

    explicit NuvPictureLoader(QObject* parent);
    void start(const QString& key, Entry& entry, const QSize& bound);
    // Takes a finished decode into its entry (once; later calls do nothing).
    void finish(const QString& key, quint64 job);
    void tellRefused(const QString& path, const QDateTime& modified, const QString& reason);

    QThreadPool m_pool;
    QHash<QString, Entry> m_entries; // by path and bound
    QHash<QString, quint64> m_stamps;
    QSet<QString> m_told;
    quint64 m_nGeneration = 0;
    quint64 m_nJobs = 0;
    int m_nWaiting = 0;
};
