#pragma once
#include "nuvengine_global.h"
#include "nuvfilegate.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>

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

    static NuvMediaNotice& instance();

    // The file at path cannot be shown as it is, for the reason why (a
    // sentence). Only the first word on a file since forget() is passed on.
    // Any thread.
    static void tell(const QString& path, const QString& why);
    // The file at path could not be opened, as the gate found.
    static void tellUnopened(const QString& path, NuvFileGate::Result result);
    // Why a file the gate could not open is not shown.
    static QString unopenedMessage(NuvFileGate::Result result);
    // A new document: its files are told again.
    void forget();
    // The problems told since the last take, in the order they came.
    QVector<Problem> take();

signals:
    // Problems are waiting to be taken; emitted once until they are.
    void told();

private:
    NuvMediaNotice() = default;
    QMutex m_lock;
    QSet<QString> m_toldPaths;
    QVector<Problem> m_waiting;
};
