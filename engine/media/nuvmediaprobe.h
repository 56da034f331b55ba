#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QSize>
#include <QString>

// What a media file's header says, read without decoding anything: the
// container is opened and its streams' parameters read, given up past two
// seconds. Usable on any thread; a path that is no regular file is never
// opened.
class NUVENGINE_EXPORT NuvMediaProbe
{
public:
    // The frame size of the file's best video stream; an empty size when
    // the file holds no video, or its header does not say.
    static QSize videoSize(const QString& path);
    // The name of the picture format a file's first bytes (head, the first
    // 64 or all there are) show, when no decoder installed here reads that
    // format (AVIF, HEIC, JPEG XL, JPEG 2000); empty for any other file.
    static QString undecodedPictureFormat(const QByteArray& head);
    // How many first bytes undecodedPictureFormat() looks at.
    static constexpr int kHeadBytes = 64;
};
