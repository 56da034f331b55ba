#pragma once
#include "nuvengine_global.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

class QWidget;

// A picture or video file the user picked, read before anything names it:
// on a thread of its own, behind the document bar (NuvDocumentProgress)
// with its Cancel, as a close of the window cancels it too. The window's
// thread decodes nothing, and no decode it gave up goes on: the picture
// reader or the video's decoder it started end with the Cancel.
class NUVENGINE_EXPORT NuvPickedMedia
{
    Q_DECLARE_TR_FUNCTIONS(NuvPickedMedia)
public:
    struct Facts
    {
        QSize size;          // a picture's as its header claims it, a video's frames'
        bool moving = false; // a GIF of more than one frame
    };

    // Whether the picture at path reads whole (NuvPicture::isReadable);
    // when it does not, the user is told why. Its header is read on the
    // way for the document's cost (NuvDocumentCost::pictureSize), so the
    // edit that names it reads nothing again. False too when the wait was
    // given up.
    static bool picture(const QString& path, QWidget* parent, Facts* facts = nullptr);
    // The same for a video: its file opens and its first frame decodes.
    static bool video(const QString& path, QWidget* parent, Facts* facts = nullptr);
};
