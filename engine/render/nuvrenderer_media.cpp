// The renderer's pictures and videos: the side each is held within for a
// render, and what an export waits for before it renders.
#include "nuvrenderer.h"

#include "nuvattribute.h"
#include "nuvdocumentcost.h"
#include "nuvdrawnsize.h"
#include "nuvmaterial.h"
#include "nuvmediamemory.h"
#include "nuvmodel.h"
#include "nuvmodelloader.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpictureloader.h"
#include "nuvpresentation.h"
#include "nuvresolutionnotice.h"
#include "nuvshownresolution.h"
#include "nuvslide.h"
#include "nuvvideo.h"
#include "nuvvideotextures.h"
#include "qogreglwidget.h"

#include <QMap>
#include <QSet>

#include <algorithm>

namespace {

// The key shownVideos gives the background's video.
const QString kBackgroundVideo = QStringLiteral("background");

bool isPictureFile(const QString& texture)
{
    return !texture.isEmpty() && !NuvVideoTextures::isKey(texture) && !NuvModel::isEmbeddedReference(texture);
}

// The picture files the background shows.
QStringList backgroundPictures(const NuvPresentation* doc)
{
    const NuvAttribute* bg = doc->m_pBackground->m_pAttribute;
    if (!doc->useBackGround() || bg->attrValue("backgroundtype", "color", true) != QLatin1String("image"))
        return QStringList();
    const QString path = bg->attrValue("backgroundimage", "");
    return path.isEmpty() ? QStringList() : QStringList{resolveMediaPath(path, doc->m_szFile)};
}

// The sizes of the streams of the videos the scene and background show,
// once open, each way of showing a file once (each has its texture).
QMap<QString, QSize> shownVideos(const QVector<NuvOgreScene::Item>& items, const NuvPresentation* doc)
{
    QMap<QString, QSize> videos;
    for (const NuvOgreScene::Item& item : items)
        if (NuvVideoTextures::isKey(item.face.texture) && !videos.contains(item.face.texture))
            videos.insert(item.face.texture, NuvVideoTextures::streamSize(item.face.texture));
    const NuvAttribute* bg = doc->m_pBackground->m_pAttribute;
    if (doc->useBackGround() && bg->attrValue("backgroundtype", "color", true) == QLatin1String("video"))
        if (const std::shared_ptr<NuvVideo> video = NuvBackgroundPainter::backgroundVideo(doc))
            videos.insert(kBackgroundVideo, video->isOpen() ? video->size() : QSize());
    return videos;
}

// The picture files the items and the background show, sorted.
QStringList pictureFiles(const QVector<NuvOgreScene::Item>& items, const NuvPresentation* doc)
{
    QSet<QString> files;
    for (const NuvOgreScene::Item& item : items)
        for (const NuvMaterialBuilder::Look* look : {&item.face, &item.edge})
            if (isPictureFile(look->texture))
                files.insert(look->texture);
    for (const QString& path : backgroundPictures(doc))
        files.insert(path);
    QStringList sorted = files.values();
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// The size a picture is drawn at to cover an area keeping its proportions,
// as the background is (the area's own while the picture's is unknown).
QSizeF covering(const QSize& picture, const QSizeF& area)
{
    if (!picture.isValid() || picture.isEmpty())
        return area;
    return QSizeF(picture) * qMax(area.width() / picture.width(), area.height() / picture.height());
}

} // namespace

// Video textures show the frame at the slide's time before the scene is drawn.
void NuvRenderer::updateVideoFrames(const QVector<Item>& items)
{
    const double time = videoTime();
    for (const Item& item : items)
        if (NuvVideoTextures::isKey(item.face.texture))
            NuvVideoTextures::update(item.face.texture, time, m_pWidget->m_pPresentation, sideOf(item.face.texture));
}

double NuvRenderer::videoTime()
{
    if (!m_bViewFrame)
        return m_fTime;
    const NuvSlide* slide = currentSlide();
    if (!m_bVideosStill || !slide || !slide->m_bPlaying)
        m_fStillTime = m_fTime;
    return m_fStillTime;
}

int NuvRenderer::backgroundSide() const
{
    const QStringList pictures = backgroundPictures(m_pWidget->m_pPresentation);
    return sideOf(pictures.isEmpty() ? kBackgroundVideo : pictures.first());
}

double NuvRenderer::renderPixelsPerPixel() const
{
    // The view's frames hold pictures as a render of the document's size
    // draws them, whatever the window's size.
    const double frame = m_projector.frame().height();
    const double render = m_pWidget->m_pPresentation->getRenderSize().height();
    return m_bViewFrame && frame > 0 && render > 0 ? render / frame : 1;
}

QHash<QString, double> NuvRenderer::drawnPictures(const Scene& scene) const
{
    QHash<QString, double> drawn;
    const double scale = renderPixelsPerPixel();
    const auto drawnAt = [&](const QString& file, const QSizeF& size) {
        double& most = drawn[file];
        most = qMax(most, NuvDrawnSize::pictureLongest(size, m_pictureSizes.value(file)));
    };
    for (const Item& item : scene.items) {
        QSizeF surface(-1, -1);
        for (const NuvMaterialBuilder::Look* look : {&item.face, &item.edge}) {
            if (!isPictureFile(look->texture))
                continue;
            // A picture spans the box of the element's meshes once, times
            // its placement's scale.
            if (surface.width() < 0)
                surface = NuvDrawnSize::ofRectangle(item.meshes->box(), m_view * item.world, m_projector, kNear);
            drawnAt(look->texture, surface * (NuvDrawnSize::magnification(*look, m_fTime) * scale));
        }
    }
    for (const QString& file : backgroundPictures(m_pWidget->m_pPresentation))
        drawnAt(file, covering(m_pictureSizes.value(file), QSizeF(m_area) * scale));
    return drawn;
}

int NuvRenderer::steadySide(const QString& file, int wanted) const
{
    const int held = m_viewSides.value(file);
    return held > wanted && held <= wanted * 2 ? held : wanted;
}

void NuvRenderer::keepWhileDecoding()
{
    NuvPictureLoader& loader = NuvPictureLoader::instance();
    QHash<QString, int> growing;
    for (const QString& file : qAsConst(m_sizedFiles)) {
        const int before = m_viewSides.value(file);
        int& side = m_sides[file];
        if (before == 0 || side <= before)
            continue;
        // The decode it waited for ended: it shows what came of it.
        const bool ended = m_viewGrowing.value(file) == side && !loader.isDecoding(file);
        if (ended || loader.hasFailed(file) || !loader.picture(file, QSize(side, side)).isNull())
            continue;
        growing.insert(file, side);
        side = before;
    }
    m_viewGrowing = growing;
    m_viewSides.clear();
    for (const QString& file : qAsConst(m_sizedFiles))
        m_viewSides.insert(file, m_sides.value(file));
}

void NuvRenderer::holdPictures(const Scene& scene)
{
    const NuvPresentation* doc = m_pWidget->m_pPresentation;
    // The view shows the document at its render size, whatever the
    // window's; other renders (exports) are of their own size.
    const QSize renderSize = m_bViewFrame ? doc->getRenderSize() : m_area;
    m_nRenderSide = NuvShownResolution::sideFor(renderSize);
    const QStringList files = pictureFiles(scene.items, doc);
    if (files != m_sizedFiles) {
        m_pictureSizes.clear();
        for (const QString& file : files)
            m_pictureSizes.insert(file, NuvDocumentCost::pictureSize(file));
        m_sizedFiles = files;
    }
    const QHash<QString, double> drawn = drawnPictures(scene);
    QStringList keys;
    QVector<int> wanted;
    QVector<NuvShownResolution::Held> held;
    for (const QString& file : files) {
        const QSize size = m_pictureSizes.value(file);
        const double longest = drawn.value(file);
        const int side = NuvShownResolution::sideToShow(size, longest, m_nRenderSide);
        keys << file;
        wanted << side;
        held.append({size, longest, m_bViewFrame ? steadySide(file, side) : side, false});
    }
    // Videos are held as large as the render's frame.
    const double frameLongest = qMax(renderSize.width(), renderSize.height());
    const QMap<QString, QSize> videos = shownVideos(scene.items, doc);
    for (auto it = videos.cbegin(); it != videos.cend(); ++it) {
        if (!it->isValid())
            continue;
        keys << it.key();
        wanted << m_nRenderSide;
        held.append({*it, frameLongest, m_nRenderSide, true});
    }
    const qint64 budget = NuvMediaMemory::instance().budget();
    NuvShownResolution::fit(held, budget);
    m_bVideosStill = !NuvShownResolution::playsWithin(held, budget);
    m_bPicturesReduced = false;
    m_sides.clear();
    for (int i = 0; i < held.size(); ++i) {
        m_bPicturesReduced = m_bPicturesReduced || held[i].side < wanted[i];
        m_sides.insert(keys[i], held[i].side);
    }
    if (!m_bViewFrame)
        return;
    keepWhileDecoding();
    if (m_bPicturesReduced)
        NuvResolutionNotice::instance().tell(NuvResolutionNotice::LowerResolution);
    if (m_bVideosStill)
        NuvResolutionNotice::instance().tell(NuvResolutionNotice::StillVideos);
}

bool NuvRenderer::mediaPending()
{
    prepare();
    const NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!doc)
        return false;
    Scene scene;
    m_bAskingMedia = true;
    m_bModelsPending = false;
    m_placeholders.clear();
    buildScene(scene);
    m_bAskingMedia = false;
    if (!m_pScene)
        m_pScene.reset(new NuvOgreScene);
    holdPictures(scene);
    m_bExportReduced = m_bPicturesReduced;
    m_pScene->setPictureSides(m_sides, m_nRenderSide);
    updateVideoFrames(scene.items);
    // Its materials ask for their pictures; the meshes it uploads are the
    // render's.
    m_pScene->sync(scene.items, m_fTime);
    for (const QString& path : backgroundPictures(doc))
        NuvMaterial::loadTexture(path, sideOf(path));
    const NuvPictureLoader& pictures = NuvPictureLoader::instance();
    if (m_bMeshesPending || m_bModelsPending || pictures.isDecodingAny()) {
        m_placeholders.clear();
        return true;
    }
    for (const QString& path : pictureFiles(scene.items, doc))
        if (pictures.hasFailed(path))
            m_placeholders << path;
    std::sort(m_placeholders.begin(), m_placeholders.end());
    m_placeholders.erase(std::unique(m_placeholders.begin(), m_placeholders.end()), m_placeholders.end());
    return false;
}
