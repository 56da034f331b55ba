#pragma once
#include "nuvui_global.h"

#include "nuvfolderhandle.h"

#include <QByteArray>
#include <QFileDevice>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <atomic>

class QIODevice;

// Writes a package: the document and the media files it names, copied into
// one folder. run() does the whole work on a thread of its own and touches
// neither widgets nor the document; the window asks it to stop with
// cancel(), and an ending program stops it too.
//
// The package's own folder and the folders in it are never links, and no
// file is written through a link (NuvFolderHandle). Media files reached
// through links are copied only as mediaSource() allows.
//
// Every file goes to a scratch file beside its place first. Only when all
// are written do they take their names, so that a cancel or a failure
// before that leaves the folder as it was: the scratch files and the
// folders this save made go, and the files that were there are untouched.
class NUVUI_EXPORT NuvPackageCopier : public QObject
{
    Q_OBJECT
public:
    struct Media
    {
        QString listed; // as the document names it
        QString kind;   // "image", "texture" …
    };
    // What to write, taken on the window's thread before the copy starts.
    struct Order
    {
        QString folder;       // the package folder, absolute
        QString documentFile; // the open document's file, empty when unsaved
        QString documentXml;  // the document, media paths as it names them
        QByteArray fontList;
        QVector<Media> media;
        // What earlier packages wrote, by absolute path: the SHA-1 (hex) of
        // the content. A file still holding that is theirs to replace.
        QHash<QString, QByteArray> earlierWrites;
    };
    enum Outcome { Saved, Failed, Cancelled };
    // Why a run failed; whatever it wrote is taken back.
    enum Failure { NoFailure, FolderNotMade, FolderIsLink, DocumentNotWritten, NamesNotTaken };
    // Why a media file or the font list is missing from a saved package.
    enum Trouble { UnknownKind, ClimbsOut, NotFound, NotAFile, LeadsOut, NotItsKind, NotCopied, NotWritten };
    struct Problem
    {
        QString file;
        Trouble trouble;
        QString kind;
    };
    // Path and SHA-1 (hex) of the content of a file the package holds.
    using Written = QVector<QPair<QString, QByteArray>>;

    explicit NuvPackageCopier(const Order& order);

    Outcome run();
    // From any thread: the copy stops at the next chunk and takes back what
    // it wrote. Once the files take their names it finishes instead.
    void cancel();

    // What the last run found, to read once it returned.
    Failure failure() const { return m_failure; }
    QString failedPath() const { return m_failedPath; }
    QString failureReason() const { return m_failureReason; }
    QVector<Problem> problems() const { return m_problems; }
    // Files written under another name than their own.
    QStringList renamed() const { return m_renamed; }
    // What the saved package holds as this save wrote or found it, newest
    // last; media it found already in place are left out.
    Written written() const { return m_written; }

signals:
    // done of total files are finished; file is the one being written now.
    void progressed(int done, int total, const QString& file);

private:
    struct Staged
    {
        NuvFolderHandle folder;
        QString scratch;
        QString name;   // the name it takes in folder
        bool replacing; // a plain file had that name before
    };
    struct MadeFolder
    {
        NuvFolderHandle parent;
        QString name;
    };
    struct Placement
    {
        QString target;
        bool write = false; // false: the file there holds this content already
    };

    bool stopping() const;
    Outcome takeBack(Outcome outcome, Failure failure = NoFailure, const QString& path = QString(),
                     const QString& reason = QString());
    bool makeFolder(const QString& path);
    bool openPackageFolders();
    bool openFolder(const NuvFolderHandle& parent, const QString& name, NuvFolderHandle& folder);
    QMap<QString, QString> stageAllMedia(int total);
    bool stageMedia(const Media& media, QString& relative);
    QString mediaSource(const Media& media, const QString& looked);
    bool readsAsItsKind(const QString& path, const QString& kind) const;
    Placement mediaPlacement(const QString& source, const QString& fileName, const NuvFolderHandle& folder);
    QString keptFreeName(const NuvFolderHandle& folder, const QString& path, const QByteArray& bytes);
    bool isPackagesOwn(const NuvFolderHandle& folder, const QString& path, const QByteArray& bytes) const;
    bool stageBytes(const NuvFolderHandle& folder, const QString& target, const QByteArray& bytes, QString* reason);
    bool stage(QIODevice& in, const NuvFolderHandle& folder, const QString& target,
               QFileDevice::Permissions newPermissions, QString* reason);
    bool writeChunks(QIODevice& in, QFileDevice& out, QByteArray& hash, QString* reason);
    bool commit(QString* failedPath, QString* reason);
    bool sameContent(const QString& a, const QString& b) const;
    QByteArray contentHash(const QString& path) const;
    bool writtenEarlier(const QString& path) const;
    void noteProblem(const QString& file, Trouble trouble, const QString& kind = QString());

    const Order m_order;
    std::atomic<bool> m_cancel{false};
    // Folders this save made: those the chosen path lacked, then those in
    // the package.
    QStringList m_createdFolders;
    QVector<MadeFolder> m_madeFolders;
    NuvFolderHandle m_package;
    NuvFolderHandle m_media;
    QHash<QString, NuvFolderHandle> m_kindFolders;
    // A folder of the package found to be a link: the save stops.
    QString m_linkedFolder;
    QVector<Staged> m_staged;
    int m_committed = 0;
    // The names this save gives files, each with the source whose content
    // it gets (empty for the document and the font list).
    QHash<QString, QString> m_claimed;
    Failure m_failure = NoFailure;
    QString m_failedPath;
    QString m_failureReason;
    QVector<Problem> m_problems;
    QStringList m_renamed;
    Written m_written;
};
