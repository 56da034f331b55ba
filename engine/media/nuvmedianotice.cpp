#include "nuvmedianotice.h"

#include <QCoreApplication>

NuvMediaNotice& NuvMediaNotice::instance()
{
    static NuvMediaNotice notice;
    return notice;
}

void NuvMediaNotice::tell(const QString& path, const QString& why)
{
    NuvMediaNotice& notice = instance();
    bool first = false;
    {
        const QMutexLocker lock(&notice.m_lock);
        if (notice.m_toldPaths.contains(path))
            return;
        notice.m_toldPaths.insert(path);
        first = notice.m_waiting.isEmpty();
        notice.m_waiting.append({path, why});
    }
    if (first)
        emit notice.told();
}

void NuvMediaNotice::tellUnopened(const QString& path, NuvFileGate::Result result)
{
    if (result != NuvFileGate::Opened)
        tell(path, unopenedMessage(result));
}

QString NuvMediaNotice::unopenedMessage(NuvFileGate::Result result)
{
    switch (result) {
    case NuvFileGate::Missing:
        return tr("The file is not there.");
    case NuvFileGate::NotAFile:
        return tr("It is not a file but a folder, a device or a pipe.");
    case NuvFileGate::TooLarge:
        return tr("The file is larger than the program reads for its kind.");
    case NuvFileGate::Unreadable:
        return tr("The file could not be read: it may not be yours to read.");
    case NuvFileGate::Opened:
        break;
    }
    return QString();
}

void NuvMediaNotice::forget()
{
    const QMutexLocker lock(&m_lock);
    m_toldPaths.clear();
    m_waiting.clear();
}

QVector<NuvMediaNotice::Problem> NuvMediaNotice::take()
{
    const QMutexLocker lock(&m_lock);
    QVector<Problem> taken;
    taken.swap(m_waiting);
    return taken;
}
