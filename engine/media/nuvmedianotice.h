#pragma once
#include "nuvengine_global.h"
#include "nuvfilegate.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

#include <atomic>

class QFile;

// Files a document uses that cannot be shown as they are: missing, not a
// regular file, unreadable, refused by a limit, or shown without what they
// name outside themselves. Whoever finds one, on any thread, tells it here
// with the reason; the window says so, naming the files, each once a
// document.
class NUVENGINE_EXPORT NuvMediaNotice : public QObject
{
    Q_OBJECT
public:
    struct Problem
    {
        QString path;
        QString why;
    };
    // What a file was read as.
    enum class Kind { Picture, Video, Drawing };

    static NuvMediaNotice& instance();

    // The file at path cannot be shown as it is, for the reason why (a
    // sentence). Only the first word on a file since forget() is passed on.
    // Any thread.
    static void tell(const QString& path, const QString& why);
    // The file at path could not be opened, as the gate found.
    static void tellUnopened(const QString& path, NuvFileGate::Result result);
    // The same where the caller knows only that nothing readable is there:
    // the gate is asked only while the file is not told, so a caller may
    // tell it on every frame.
    static void tellUnopened(const QString& path);

    // Why a file the gate could not open is not shown.
    static QString unopenedMessage(NuvFileGate::Result result);
    // Why the file at path is not shown when the gate does not open it
    // (into file); empty when it opens. Not on the GUI thread.
    static QString unopenedMessage(const QString& path, QFile& file);
    // Why a file that opened is not shown when it is not of kind, as far
    // as the program reads.
    static QString notReadMessage(Kind kind);
    // Why a file of a known format is not shown when nothing here decodes
    // that format (named as format).
    static QString noDecoderMessage(const QString& format);
    // Why the file at path is not shown when its reader could not read it
    // as kind and gave no reason: what the gate finds, else a picture
    // format nothing here decodes, else that it is not of kind. Reads the
    // file's first bytes: not on the GUI thread.
    static QString unreadMessage(const QString& path, Kind kind);

    // A new document: its files are told again.
    void forget();
    // Counts forget(): what a cache keeps of a document's files is looked
    // at again in the next one, so that their problems are told there too.
    quint64 round() const { return m_nRound.load(); }
    // The problems told since the last take, in the order they came.
    QVector<Problem> take();

signals:
    // A problem was told and waits to be taken.
    void told();

private:
    NuvMediaNotice() = default;
    // Whether the file was told since forget().
    static bool wasTold(const QString& path);

    QMutex m_lock;
    QSet<QString> m_toldPaths;
    QVector<Problem> m_waiting;
    std::atomic<quint64> m_nRound{0};
};
