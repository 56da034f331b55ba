/*
 * Lists this process's direct children running a named program by reading /proc: every entry whose
 * stat file opens is parsed for its name and parent pid.
 */
#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QVector>

namespace nuvtest {

// This process's children running the program of that name.
inline QVector<qint64> childrenNamed(const QByteArray& name)
{
    QVector<qint64> pids;
    const QByteArray parent = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...
        const QByteArray line = stat.readAll();
        // The name lies between the first '(' and the last ')', since it may hold spaces or
        // brackets; after ") " field 0 is the state and field 1 the parent pid.
        const int open = line.indexOf('('), close = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (close > open && line.mid(open + 1, close - open - 1) == name && fields.size() > 1 && fields[1] == parent)
            pids.append(pid.toLongLong());
    }
    return pids;
}

} // namespace nuvtest
