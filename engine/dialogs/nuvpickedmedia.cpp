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
    // Kept for every edit of the document that names it: read whole, not
    // cut short by a Cancel.
    r.facts.size = NuvDocumentCost::pictureSize(path);
    const NuvShutdown::GiveUpWhen stops(&NuvDetachedTask::givenUp);
    r.readable = NuvPicture::isReadable(path, &r.why) && r.facts.size.isValid();
    r.facts.moving = r.readable && isMovingGif(path);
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

// Reads path with read behind the bar; false when the wait was given up.
bool readBehindBar(Reading (*read)(const QString&), const QString& path, const QString& title, const QString& label,
                   QWidget* parent, Reading& out)
{
    // A close of the window asked meanwhile is carried out once this has
    // unwound.
    const NuvCloseRequest::Operation reading;
    const auto handOff = std::make_shared<NuvHandOff<Reading>>();
    if (!NuvDocumentProgress::runInBackground([handOff, read, path] { handOff->put(read(path)); }, title, label,
                                              parent))
        return false;
    out = handOff->value();
    return true;
}

} // namespace

bool NuvPickedMedia::picture(const QString& path, QWidget* parent, Facts* facts)
{
    Reading r;
    if (!readBehindBar(&readPicture, path, tr("Reading a Picture"),
                       tr("Reading the picture %1…").arg(QFileInfo(path).fileName()), parent, r))
        return false;
    if (!r.readable) {
        const QString text = tr("The image %1 could not be read.").arg(QDir::toNativeSeparators(path));
        nuvWarning(parent, QString(), r.why.isEmpty() ? text : text + '\n' + r.why);
        return false;
    }
    if (facts)
        *facts = r.facts;
    return true;
}

bool NuvPickedMedia::video(const QString& path, QWidget* parent, Facts* facts)
{
    Reading r;
    if (!readBehindBar(&readVideo, path, tr("Reading a Video"),
                       tr("Reading the video %1…").arg(QFileInfo(path).fileName()), parent, r))
        return false;
    if (!r.readable) {
        nuvWarning(parent, QString(), tr("The video %1 could not be played.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (facts)
        *facts = r.facts;
    return true;
}
