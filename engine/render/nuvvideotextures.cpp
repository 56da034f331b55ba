#include "nuvvideotextures.h"

#include "nuvfileidentity.h"
#include "nuvpicture.h"
#include "nuvpictureloader.h"
#include "nuvvideo.h"
#include "nuvvideoloader.h"

#include <Ogre.h>
#include <QHash>

namespace {

const QString kPrefix = QStringLiteral("video\n");

struct VideoTexture
{
    QString identity; // the file's NuvFileIdentity key
    std::shared_ptr<NuvOgreContext::Texture> texture; // made with the first frame
    QSize size;
    int frame = -1;
};

// By file identity, way of showing and side.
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

// A key's parts: "video\n<path>\n<alpha><loop>\n<state>".
struct KeyParts
{
    QString path;
    QString flags;
    bool keepAlpha = false;
    bool loop = false;
};

bool parseKey(const QString& key, KeyParts& parts)
{
    const int stateAt = key.lastIndexOf('\n');
    const int flagsAt = stateAt > 0 ? key.lastIndexOf('\n', stateAt - 1) : -1;
    if (!key.startsWith(kPrefix) || flagsAt <= kPrefix.size() || stateAt - flagsAt != 3)
        return false;
    parts.path = key.mid(kPrefix.size(), flagsAt - kPrefix.size());
    parts.flags = key.mid(flagsAt + 1, 2);
    parts.keepAlpha = parts.flags[0] == '1';
    parts.loop = parts.flags[1] == '1';
    return true;
}

bool shouldWait()
{
    return NuvPictureLoader::instance().isWaiting();
}

// 0 and sides past the largest shown hold frames alike.
QString textureKey(const QString& identity, const QString& flags, int side)
{
    const int held = side > 0 && side < NuvPicture::kLargestShown ? side : NuvPicture::kLargestShown;
    return identity + '\n' + flags + '\n' + QString::number(held);
}

// Textures of videos closed since the last look are freed.
void dropClosed()
{
    static quint64 seen = 0;
    const NuvVideoLoader& loader = NuvVideoLoader::instance();
    if (loader.closings() == seen)
        return;
    seen = loader.closings();
    for (auto it = textures().begin(); it != textures().end();) {
        if (loader.holds(it->identity)) {
            ++it;
            continue;
        }
        if (it->texture)
            Ogre::TextureManager::getSingleton().remove(it->texture->texture);
        it = textures().erase(it);
    }
}

// The texture is made at the first frame's size and kept: materials hold
// it. Frames of one side come in one size, but a stand-in of another is
// scaled to it.
// Frames come in the texture's byte order, so nothing converts the pixels
// of a large frame on the way.
void upload(VideoTexture& v, const QImage& frame, bool translucent)
{
    if (!v.texture) {
        v.texture = std::make_shared<NuvOgreContext::Texture>();
        // No mipmaps: the pixels change with every frame.
        v.texture->texture = Ogre::TextureManager::getSingleton().createManual(
            NuvOgreContext::instance().uniqueName("video"), Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D,
            Ogre::uint(frame.width()), Ogre::uint(frame.height()), 0, Ogre::PF_BYTE_RGBA,
            Ogre::TU_DYNAMIC_WRITE_ONLY);
        v.size = frame.size();
    }
    QImage pixels = frame.size() == v.size ? frame : frame.scaled(v.size);
    if (pixels.format() != QImage::Format_RGBA8888 && pixels.format() != QImage::Format_RGBX8888)
        pixels = pixels.convertToFormat(QImage::Format_RGBA8888);
    // Decoded frames have rows padded for the scaler.
    Ogre::PixelBox box(Ogre::uint32(pixels.width()), Ogre::uint32(pixels.height()), 1, Ogre::PF_BYTE_RGBA,
                       const_cast<uchar*>(pixels.constBits()));
    box.rowPitch = Ogre::uint32(pixels.bytesPerLine() / 4);
    box.slicePitch = box.rowPitch * box.getHeight();
    v.texture->texture->getBuffer()->blitFromMemory(box);
    v.texture->translucent = translucent;
}

} // namespace

QString NuvVideoTextures::key(const QString& absolutePath, bool keepAlpha, bool loop)
{
    // Named by the file's own path, so that every spelling of it shares
    // one material.
    const NuvFileIdentity identity = NuvFileIdentity::of(absolutePath);
    const QString path = identity.isValid() ? identity.path : absolutePath;
    NuvVideoLoader& loader = NuvVideoLoader::instance();
    std::shared_ptr<NuvVideo> video = shouldWait() ? loader.video(path) : loader.find(identity);
    if (video && shouldWait())
        video->waitForOpen();
    const QChar state = !video || !video->isOpen() ? '-' : keepAlpha && video->hasAlpha() ? 'a' : 'o';
    return kPrefix + path + '\n' + QString::number(int(keepAlpha)) + QString::number(int(loop)) + '\n' + state;
}

bool NuvVideoTextures::isKey(const QString& texture)
{
    return texture.startsWith(kPrefix);
}

bool NuvVideoTextures::update(const QString& key, double time, const QObject* document, int side)
{
    KeyParts parts;
    if (!parseKey(key, parts) || !NuvOgreContext::isRunning())
        return false;
    dropClosed();
    const std::shared_ptr<NuvVideo> video = NuvVideoLoader::instance().video(parts.path, document);
    const bool wait = shouldWait();
    if (!video || (wait && !video->waitForOpen(side)) || video->hasFailed())
        return false;
    const QString identity = video->identity().key();
    VideoTexture& v = textures()[textureKey(identity, parts.flags, side)];
    v.identity = identity;
    int given = -1;
    const QImage frame = video->frame(video->frameIndexAt(time, parts.loop), wait, &given, side);
    const bool translucent = parts.keepAlpha && video->hasAlpha();
    if (frame.isNull()) {
        // A side shown before its first frame comes (a render of a new
        // size) is empty till then, in a texture that materials made
        // meanwhile show it in.
        if (!v.texture && video->isOpen()) {
            QImage empty(NuvVideoDecoder::frameSize(video->size(), side), QImage::Format_RGBA8888);
            empty.fill(translucent ? Qt::transparent : Qt::black);
            upload(v, empty, translucent);
        }
        return v.texture != nullptr;
    }
    if (given != v.frame || !v.texture) {
        // A stream without alpha decodes opaque already.
        upload(v, translucent || !video->hasAlpha() ? frame : NuvVideoDecoder::opaque(frame), translucent);
    }
    v.frame = given;
    return true;
}

std::shared_ptr<const NuvOgreContext::Texture> NuvVideoTextures::texture(const QString& key, int side)
{
    KeyParts parts;
    if (!parseKey(key, parts))
        return nullptr;
    const NuvFileIdentity identity = NuvFileIdentity::of(parts.path);
    if (!identity.isValid())
        return nullptr;
    const auto it = textures().constFind(textureKey(identity.key(), parts.flags, side));
    return it != textures().cend() ? it->texture : nullptr;
}

QSize NuvVideoTextures::streamSize(const QString& key)
{
    KeyParts parts;
    if (!parseKey(key, parts))
        return QSize();
    const std::shared_ptr<NuvVideo> video = NuvVideoLoader::instance().find(NuvFileIdentity::of(parts.path));
    return video && video->isOpen() ? video->size() : QSize();
}
