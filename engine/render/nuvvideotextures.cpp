#include "nuvvideotextures.h"

#include "nuvvideodecoder.h"

#include <Ogre.h>
#include <QHash>
#include <QStringList>

namespace {

const QString kPrefix = QStringLiteral("video\n");

struct VideoTexture
{
    NuvOgreContext::Texture texture;
    QSize size;
    int frame = -1;
};

QHash<QString, VideoTexture>& textures()
{
    static QHash<QString, VideoTexture> all;
    static bool hooked = false;
    if (!hooked && NuvOgreContext::isRunning()) {
        // OGRE frees its textures itself when it goes; forget ours first.
        NuvOgreContext::instance().addShutdownHook([] { textures().clear(); });
        hooked = true;
    }
    return all;
}

void upload(VideoTexture& v, const QImage& frame)
{
    if (!v.texture.texture || v.size != frame.size()) {
        if (v.texture.texture)
            Ogre::TextureManager::getSingleton().remove(v.texture.texture);
        // No mipmaps: the pixels change with every frame.
        v.texture.texture = Ogre::TextureManager::getSingleton().createManual(
            NuvOgreContext::instance().uniqueName("video"), Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D,
            Ogre::uint(frame.width()), Ogre::uint(frame.height()), 0, Ogre::PF_BYTE_RGBA,
            Ogre::TU_DYNAMIC_WRITE_ONLY);
        v.size = frame.size();
    }
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
    // ARGB32 lies in memory as B, G, R, A on the little-endian machines we
    // build for; decoded frames have rows padded for the scaler.
    Ogre::PixelBox pixels(Ogre::uint32(argb.width()), Ogre::uint32(argb.height()), 1, Ogre::PF_BYTE_BGRA,
                          const_cast<uchar*>(argb.constBits()));
    pixels.rowPitch = Ogre::uint32(argb.bytesPerLine() / 4);
    pixels.slicePitch = pixels.rowPitch * pixels.getHeight();
    v.texture.texture->getBuffer()->blitFromMemory(pixels);
    v.texture.translucent = frame.hasAlphaChannel();
}

} // namespace

QString NuvVideoTextures::key(const QString& absolutePath, bool keepAlpha, bool loop)
{
    return kPrefix + absolutePath + '\n' + QString::number(int(keepAlpha)) + QString::number(int(loop));
}

bool NuvVideoTextures::isKey(const QString& texture)
{
    return texture.startsWith(kPrefix);
}

bool NuvVideoTextures::update(const QString& key, double time)
{
    const int flagsAt = key.lastIndexOf('\n');
    if (!isKey(key) || flagsAt <= kPrefix.size() || !NuvOgreContext::isRunning())
        return false;
    const QString path = key.mid(kPrefix.size(), flagsAt - kPrefix.size());
    const bool keepAlpha = key.midRef(flagsAt + 1, 1) == QLatin1String("1");
    const bool loop = key.midRef(flagsAt + 2, 1) == QLatin1String("1");
    std::shared_ptr<NuvVideoDecoder> decoder = NuvVideoDecoder::shared(path);
    if (!decoder)
        return false;
    VideoTexture& v = textures()[key];
    const int index = decoder->frameIndexAt(time, loop);
    if (index == v.frame && v.texture.texture)
        return true;
    const QImage frame = decoder->frameAt(time, loop, keepAlpha);
    if (frame.isNull())
        return false;
    upload(v, frame);
    v.frame = index;
    return true;
}

const NuvOgreContext::Texture* NuvVideoTextures::texture(const QString& key)
{
    auto it = textures().find(key);
    return it != textures().end() && it->texture.texture ? &it->texture : nullptr;
}
