#pragma once
#include "nuvengine_global.h"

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
};
