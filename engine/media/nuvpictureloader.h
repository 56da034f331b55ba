#pragma once
#include "nuvengine_global.h"
#include "nuvhandoff.h"
#include "nuvmedianotice.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThreadPool>

#include <memory>

// Decodes the pictures the views show, each file once per identity and
// shown size (NuvFileIdentity: every spelling of its path, a link to it),
// however many objects, fills, texture layers and backgrounds name it. Every
// decode and every multi-texture composition runs in the background, so a
// frame never waits for one: picture() and composition() give a null image
// until it is there, and arrived() says when. What is decoded is held within
// the media memory budget (NuvMediaMemory), which drops the least recently
// used. Lives on the GUI thread, like all who ask it; one for the program.
// instance(), picture() and composition() may be called on other threads
// too: there a picture is read at once and nothing is kept.
class NUVENGINE_EXPORT NuvPictureLoader : public QObject
{
    Q_OBJECT
public:
    static NuvPictureLoader& instance();
    ~NuvPictureLoader() override;

    // The picture in the file as NuvPicture::read gives it, in RGB32 when
    // opaque and ARGB32 otherwise, as textures take it; a null image
    // while it decodes, unless a Waiting is held. A file that gives no
    // picture (missing, unreadable, over the budget) is null, and
    // NuvMediaNotice is told why on every ask on the GUI thread. Asked on
    // another thread, it reads at once.
    QImage picture(const QString& path, const QSize& bound);
    // What names picture(path, bound) for every spelling of the path: one
    // file at one shown size. Empty until a decode of the file has read its
    // header, or when nothing is there.
    QString pictureKey(const QString& path, const QSize& bound) const;
    // The layers of a multi-texture define composed at size from the shared
    // decodes of their pictures, as NuvMultiTexture::compose paints them, in
    // the form of picture(); null while it is made (unless a Waiting is
    // held) or when no layer reads. Asked on another thread, it composes at
    // once.
    QImage composition(const QString& define, const QSize& size);
    // What names composition(define, size) while its layer files stay as
    // they are.
    QString compositionKey(const QString& define, const QSize& size) const;
    // Tells NuvMediaNotice again of the layers of a multi-texture define
    // that its last composition found not to show: for those who keep the
    // composition and ask for it no more. A hash lookup.
    void tellUnshownLayers(const QString& define) const;

    bool isDecoding(const QString& path) const;
    bool isDecodingAny() const;
    // Whether the file is known to show as the missing-media placeholder:
    // nothing is there, or its decode ended without a picture (refused,
    // past a limit, unreadable). A decode that failed is not tried again
    // at another size until the file changes.
    bool hasFailed(const QString& path) const;
    // Counts the background decodes that ended: what was made of pictures
    // before may look again.
    quint64 generation() const { return m_nGeneration; }
    // Changes each time a decode asked for under this path ends with
    // another content than the one before (the file changed on disk).
    quint64 stamp(const QString& path) const { return m_stamps.value(path); }
    // While a Waiting is held, ends the file's decodes under way, so that
    // its stamp is the one of the picture that is there.
    void settle(const QString& path);
    // A Waiting is held on the GUI thread: what is drawn now must be whole.
    bool isWaiting() const { return m_nWaiting > 0; }
    // For tests: how many picture files the loader has decoded.
    static quint64 decodeCount();

    // While one is held, picture() and composition() wait for what they
    // are asked: for renders that must be whole, such as exports. On
    // another thread than the GUI's they read at once anyway.
    class NUVENGINE_EXPORT Waiting
    {
    public:
        Waiting();
        ~Waiting();
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;

    private:
        const bool m_bCounted; // held on the GUI thread
    };

signals:
    // A background decode or composition ended (the picture may still be
    // null).
    void arrived(const QString& pathOrDefine);

protected:
    void customEvent(QEvent* event) override;

private:
    enum class State { Ready, Pending, Unreadable };
    struct Decoded
    {
        QImage image;
        QSize claimed; // invalid: not a picture that reads
        QString error;
        bool stopped = false; // the program was ending
    };
    struct Job
    {
        QString file; // identity key
        QSize bound;
        QStringList askedBy;
        NuvHandOff<Decoded> decoded;
        QFuture<void> future;
    };
    struct Composition
    {
        QString define;
        QSize size;
        QImage image;
        bool ready = false;
        quint64 job = 0; // the composition under way, or 0
        std::shared_ptr<NuvHandOff<QImage>> composed; // by the one under way
        QFuture<void> future;
    };

    NuvPictureLoader();
    static bool onGuiThread();
    // The picture as far as it is there; with wait, decoded first.
    State fetch(const QString& path, const QSize& bound, QImage& out, bool wait);
    std::shared_ptr<Job> start(const QString& file, const QString& path, const QSize& bound);
    // Takes a finished decode in (once; later calls, and calls before the
    // worker put its result, do nothing).
    void finish(const std::shared_ptr<Job>& job);
    // Starts the composition once none of its layers is still decoding.
    void advance(const QString& key);
    void finishComposition(const QString& key, quint64 job);
    void keep(const QString& memoryKey, const QImage& image, std::function<void()> drop);
    // Why the file at path, known not to show, does not.
    QString unshownReason(const QString& path) const;

    QThreadPool m_pool;
    QHash<QString, QSize> m_claimed;   // by identity key, once a decode read the header
    QHash<QString, QString> m_failures; // why, by identity key of files that gave no picture
    // The layers that do not show, by multi-texture define, as last composed.
    QHash<QString, QVector<NuvMediaNotice::Problem>> m_unshownLayers;
    QHash<QString, QImage> m_pictures; // by identity key and shown size
    QHash<QString, std::shared_ptr<Job>> m_jobs; // by identity key
    QHash<QString, Composition> m_compositions;
    QSet<QString> m_held; // keys held in the media memory
    QHash<QString, QString> m_contents; // the identity last decoded, by path
    QHash<QString, quint64> m_stamps;
    quint64 m_nGeneration = 0;
    quint64 m_nCompositions = 0;
    int m_nComposing = 0;
    int m_nWaiting = 0;
};
