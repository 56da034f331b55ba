#include "nuvpickedmedia.h"

#include "nuvcloserequest.h"
#include "nuvdetachedtask.h"
#include "nuvdocumentcost.h"
#include "nuvdocumentprogress.h"
#include "nuvfilegate.h"
#include "nuvhandoff.h"
#include "nuvpicture.h"
#include "nuvprompt.h"
#include "nuvshutdown.h"
#include "nuvvideodecoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <functional>
#include <memory>

namespace {

struct Reading
{
    bool readable = false;
    QString why;
    NuvPickedMedia::Facts facts;
};

// Whether the file is a GIF of more than one frame.
bool isMovingGif(const QString& path)
{
    QFile file;
    if (NuvFileGate::open(path, NuvFileGate::kAnySize, file) != NuvFileGate::Opened
        || QImageReader::imageFormat(&file) != "gif")
        return false;
    QImageReader reader(&file, "gif");
    return reader.imageCount() > 1;
}

Reading readPicture(const QString& path)
{
    Reading r;
    {
        const NuvShutdown::GiveUpWhen stops(&NuvDetachedTask::givenUp);
        r.readable = NuvPicture::isReadable(path, &r.why) && !NuvDetachedTask::givenUp();
        r.facts.moving = r.readable && isMovingGif(path);
    }
    // Kept for every edit of the document that names it: read whole, never
    // cut short by a Cancel.
    if (r.readable)
        r.facts.size = NuvDocumentCost::pictureSize(path);
    r.readable = r.readable && r.facts.size.isValid();
    return r;
}

Reading readVideo(const QString& path)
{
    Reading r;
    const NuvShutdown::GiveUpWhen stops(&NuvDetachedTask::givenUp);
    NuvVideoDecoder decoder;
    r.readable = decoder.open(path);
    r.facts.size = decoder.size();
    return r;
}

// Reads path with read behind the bar. True when it reads, with its facts;
// false when the wait was given up, or when it does not read, which is told
// as refusal says.
bool readBehindBar(Reading (*read)(const QString&), const QString& path, const QString& title, const QString& label,
                   QWidget* parent, NuvPickedMedia::Facts* facts, const std::function<QString(const Reading&)>& refusal)
{
    // A close of the window asked meanwhile is carried out once this has
    // unwound.
    const NuvCloseRequest::Operation reading;
    const auto handOff = std::make_shared<NuvHandOff<Reading>>();
    if (!NuvDocumentProgress::runInBackground([handOff, read, path] { handOff->put(read(path)); }, title, label,
                                              parent))
        return false;
    const Reading& r = handOff->value();
    if (!r.readable) {
        nuvWarning(parent, QString(), refusal(r));
        return false;
    }
    if (facts)
        *facts = r.facts;
    return true;
}

} // namespace

bool NuvPickedMedia::picture(const QString& path, QWidget* parent, Facts* facts)
{
    return readBehindBar(&readPicture, path, tr("Reading a Picture"),
                         tr("Reading the picture %1…").arg(QFileInfo(path).fileName()), parent, facts,
                         [&path](const Reading& r) {
                             const QString text =
                                 tr("The image %1 could not be read.").arg(QDir::toNativeSeparators(path));
                             return r.why.isEmpty() ? text : text + '\n' + r.why;
                         });
}

bool NuvPickedMedia::video(const QString& path, QWidget* parent, Facts* facts)
{
    return readBehindBar(&readVideo, path, tr("Reading a Video"),
                         tr("Reading the video %1…").arg(QFileInfo(path).fileName()), parent, facts,
                         [&path](const Reading&) {
                             return tr("The video %1 could not be played.").arg(QDir::toNativeSeparators(path));
                         });
}
