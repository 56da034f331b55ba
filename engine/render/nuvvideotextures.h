#pragma once
#include "nuvengine_global.h"
#include "nuvogrecontext.h"

#include <QString>

// The textures that show video nodes: one per file and way of showing it
// (alpha kept or not, looping or not), whose pixels are replaced by the
// frame at the slide's time before each render. Material looks name such a
// texture by key() in place of a picture's path.
class NUVENGINE_EXPORT NuvVideoTextures
{
public:
    static QString key(const QString& absolutePath, bool keepAlpha, bool loop);
    static bool isKey(const QString& texture);
    // Shows the frame at a time in the key's texture; false when the video
    // cannot be decoded (the texture then stays as it was, or absent).
    static bool update(const QString& key, double time);
    // The key's texture as last updated, or null.
    static const NuvOgreContext::Texture* texture(const QString& key);
};
