/*
 * Collects problems with files from any thread under one mutex. tell records each path once until
 * forget(), queues it and emits told(), and the window takes the queue. The message helpers build
 * the sentences, opening the file through NuvFileGate when a reason must be found.
 */
#include "nuvmedianotice.h"

#include "nuvmediaprobe.h"

#include <QCoreApplication>
#include <QFile>

NuvMediaNotice& NuvMediaNotice::instance()
{
    static NuvMediaNotice notice;
    return notice;
}

void NuvMediaNotice::tell(const QString& path, const QString& why)
{
    NuvMediaNotice& notice = instance();
    {
        const QMutexLocker lock(&notice.m_lock);
        // A path already told is not queued again, whatever its new reason.
        if (notice.m_toldPaths.contains(path))
            return;
        notice.m_toldPaths.insert(path);
        notice.m_waiting.append({path, why});
    }
    // On every new problem, not only the first of a batch: one told before
    // anyone listened would otherwise hold back all that come after it.
    emit notice.told();
}

void NuvMediaNotice::tellUnopened(const QString& path, NuvFileGate::Result result)
{
    if (result != NuvFileGate::Opened)
        tell(path, unopenedMessage(result));
}

void NuvMediaNotice::tellUnopened(const QString& path)
{
    // wasTold is checked first, so repeated calls cost no look at the file; if another thread
    // tells the path in between, tell still queues it only once.
    if (!wasTold(path))
        tellUnopened(path, NuvFileGate::check(path, NuvFileGate::kAnySize));
}

bool NuvMediaNotice::wasTold(const QString& path)
{
    NuvMediaNotice& notice = instance();
    const QMutexLocker lock(&notice.m_lock);
    return notice.m_toldPaths.contains(path);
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
    // Opened, and any value outside the enum, gives an empty message.
    case NuvFileGate::Opened:
        break;
    }
    return QString();
}

QString NuvMediaNotice::unopenedMessage(const QString& path, QFile& file)
{
    // Opened, not only looked at: a file that is not ours to read passes a
    // look at its metadata.
    return unopenedMessage(NuvFileGate::open(path, NuvFileGate::kAnySize, file));
}

QString NuvMediaNotice::notReadMessage(Kind kind)
{
    switch (kind) {
    case Kind::Picture:
        return tr("It is not a picture the program can read, or it is damaged.");
    case Kind::Video:
        return tr("It is not a video the program can play, or it is damaged.");
    case Kind::Drawing:
        return tr("It is not an SVG drawing the program can read, or it is damaged.");
    }
    return QString();
}

QString NuvMediaNotice::noDecoderMessage(const QString& format)
{
    return tr("It is a %1 file, and the program has no decoder for this kind of file.").arg(format);
}

QString NuvMediaNotice::unreadMessage(const QString& path, Kind kind)
{
    QFile file;
    const QString unopened = unopenedMessage(path, file);
    if (!unopened.isEmpty())
        return unopened;
    // Only a picture is probed for a format nothing here decodes, from at most kHeadBytes read
    // from the file the gate opened.
    const QString format =
        kind == Kind::Picture ? NuvMediaProbe::undecodedPictureFormat(file.read(NuvMediaProbe::kHeadBytes)) : QString();
    return format.isEmpty() ? notReadMessage(kind) : noDecoderMessage(format);
}

void NuvMediaNotice::forget()
{
    const QMutexLocker lock(&m_lock);
    m_toldPaths.clear();
    m_waiting.clear();
    // The round grows so that caches holding the last document's files look at them again; being
    // atomic, round() needs no lock.
    ++m_nRound;
}

QVector<NuvMediaNotice::Problem> NuvMediaNotice::take()
{
    const QMutexLocker lock(&m_lock);
    QVector<Problem> taken;
    // The swap hands over the queue and leaves it empty in one step under the lock, so a problem
    // told meanwhile waits for the next take.
    taken.swap(m_waiting);
    return taken;
}
