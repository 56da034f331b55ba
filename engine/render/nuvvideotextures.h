#pragma once
#include "nuvengine_global.h"
#include "nuvogrecontext.h"

#include <QSize>
#include <QString>
#include <memory>

class QObject;

// The textures that show video nodes: one per file (however its path is
// spelled), way of showing it (alpha kept or not, looping or not) and side
// its frames are held within, whose pixels are replaced by the frame at
// the slide's time before each render. Material looks name such a texture
// by key() in place of a picture's path, and the side by their picture
// side, so a render of another size (an export) has textures of its own.
//
// The view's own frames never wait for a video: its frame is decoded in
// the background (NuvVideoLoader) and the newest one there is shows until
// it comes, black before the first. Renders that must be whole (while a
// NuvPictureLoader::Waiting is held) get the exact frame of their time.
class NUVENGINE_EXPORT NuvVideoTextures
{
public:
    // The key tells whether the file is open yet and how its texture
    // blends, so that materials made before the first frame are made
    // again with it. A render that waits opens the file here.
    static QString key(const QString& absolutePath, bool keepAlpha, bool loop);
    static bool isKey(const QString& texture);
    // Shows the frame at a time, held within side (0: the largest shown),
    // in the key's texture of that side, as far as it has been decoded;
    // false when the video cannot be decoded (the texture then stays as it
    // was, or absent). The document names the video: it is kept open while
    // the document lives.
    static bool update(const QString& key, double time, const QObject* document, int side = 0);
    // The key's texture of a side as last updated, or null. It stays whole
    // while it is held, even when its video closes meanwhile.
    static std::shared_ptr<const NuvOgreContext::Texture> texture(const QString& key, int side = 0);
    // The size of the key's video stream once it is open, else invalid.
    static QSize streamSize(const QString& key);
};
