#include "nuvbackgroundpainter.h"

#include "nuvattribute.h"
#include "nuvmaterial.h"
#include "nuvmedianotice.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpictureloader.h"
#include "nuvpresentation.h"
#include "nuvvideo.h"
#include "nuvvideoloader.h"
#include "nuvxmlutil.h"

#include <QMap>
#include <QPainter>

bool NuvBackgroundPainter::solidColour(const NuvPresentation* doc, QColor& colour)
{
    const NuvAttribute* bg = doc->m_pBackground->m_pAttribute;
    if (bg->attrValue("backgroundtype", "color", true) != QLatin1String("color"))
        return false;
    const Ogre::ColourValue c = bg->attrValue("backgroundcolor", Ogre::ColourValue::Black);
    colour = QColor::fromRgbF(qBound(0.0f, c.r, 1.0f), qBound(0.0f, c.g, 1.0f), qBound(0.0f, c.b, 1.0f));
    return true;
}

void NuvBackgroundPainter::paint(QPainter& p, const NuvPresentation* doc, const QSize& area,
                                 const QRect& tile, double time)
{
    QColor colour;
    if (solidColour(doc, colour)) {
        p.fillRect(QRect(QPoint(0, 0), tile.size()), colour);
        return;
    }
    const QImage image = picture(doc, area, tile, time);
    if (!image.isNull())
        p.drawImage(0, 0, image);
}

// Background kinds painted from textures or gradients, for the tile; the
// last one is kept, since it only changes with the area, tile or define.
QImage NuvBackgroundPainter::picture(const NuvPresentation* doc, const QSize& areaSize,
                                     const QRect& tile, double time)
{
    const NuvAttribute* bg = doc->m_pBackground->m_pAttribute;
    const QString type = bg->attrValue("backgroundtype", "color", true);
    auto material = [&](const QString& define, const QString& suffix, NuvMaterial& m) {
        QMap<QString, QString> attrs;
        getXmlAttribute(define, attrs);
        m.setTexture(attrs.value("texture" + suffix), doc->m_szFile);
        m.setRepeat(false);
        m.setTransform(attrs.value("texturetransform" + suffix), attrs.value("textureanimation" + suffix), time);
        return !m.isSolid();
    };
    QString key = type + '\n' + QString::number(areaSize.width()) + 'x' + QString::number(areaSize.height()) + '\n' +
                  QString::number(tile.x()) + ',' + QString::number(tile.y()) + ',' + QString::number(tile.width()) +
                  ',' + QString::number(tile.height()) + '\n' + doc->m_szFile + '\n' +
                  QString::number(m_nPictureSide);
    for (auto it = bg->begin(); it != bg->end(); ++it)
        key += '\n' + it.key() + '=' + it.value();
    // Materials may scroll with time.
    if (type == QLatin1String("sky") || type == QLatin1String("dynamic"))
        key += '\n' + QString::number(time, 'g', 17);
    // A video shows the frame of the time once it is decoded, the newest
    // there is until then; a render that must be whole waits for it.
    const std::shared_ptr<NuvVideo> video = type == QLatin1String("video") ? backgroundVideo(doc) : nullptr;
    QImage videoFrame;
    if (video) {
        const bool wait = NuvPictureLoader::instance().isWaiting();
        const double at = m_fVideoTime >= 0 ? m_fVideoTime : time;
        int given = -1;
        if (!wait || video->waitForOpen(m_nPictureSide))
            videoFrame = video->frame(video->frameIndexAt(at, true), wait, &given, m_nPictureSide);
        key += '\n' + video->identity().key() + '\n' + QString::number(given);
    }
    // Pictures decoded in the background show once they are there; a new
    // document asks for its pictures again, and is told their problems.
    key += '\n' + QString::number(NuvPictureLoader::instance().generation()) + '\n' +
           QString::number(NuvMediaNotice::instance().round());
    if (key == m_szKey)
        return m_picture;

    QImage out(tile.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::black);
    const QRectF area(QPointF(0, 0), QSizeF(areaSize));
    // Covers a rectangle of the area with the material's picture (or spreads
    // its gradient over it), keeping the picture's proportions.
    auto cover = [&](const NuvMaterial& m, const QRectF& rect) {
        QSizeF pic = m.pictureSize().isEmpty() ? rect.size() : QSizeF(m.pictureSize());
        const double s = qMax(rect.width() / pic.width(), rect.height() / pic.height());
        pic *= s;
        const QPointF origin = rect.center() - QPointF(pic.width() / 2, pic.height() / 2);
        const QTransform toUv = QTransform::fromTranslate(-origin.x(), -origin.y()) *
                                QTransform::fromScale(1 / pic.width(), 1 / pic.height());
        const QRect part = rect.toAlignedRect().intersected(tile);
        if (part.isEmpty())
            return QImage();
        return m.paint(part, toUv, rect.center());
    };
    QPainter p(&out);
    p.translate(-tile.topLeft());
    if (type == QLatin1String("gradient")) {
        NuvMaterial m;
        m.setPictureSide(m_nPictureSide);
        m.setBoxSize(area.size());
        m.setTexture(bg->attrValue("backgroundgradient", "<custome/>", true), doc->m_szFile);
        m.setRepeat(false);
        p.drawImage(tile.topLeft(), cover(m, area));
    } else if (type == QLatin1String("image")) {
        NuvMaterial m;
        m.setPictureSide(m_nPictureSide);
        m.setPicture(bg->attrValue("backgroundimage", ""), doc->m_szFile);
        if (!m.isSolid())
            p.drawImage(tile.topLeft(), cover(m, area));
    } else if (type == QLatin1String("sky")) {
        const QRectF halves[2] = {QRectF(0, 0, area.width(), area.height() / 2),
                                  QRectF(0, area.height() / 2, area.width(), area.height() / 2)};
        const char* keys[2] = {"skymaterial", "floormaterial"};
        for (int i = 0; i < 2; ++i) {
            NuvMaterial m;
            m.setPictureSide(m_nPictureSide);
            const QString define = bg->attrValue(keys[i], "close");
            const QRect part = halves[i].toAlignedRect().intersected(tile);
            if (define != QLatin1String("close") && material(define, QString(), m) && !part.isEmpty())
                p.drawImage(part.topLeft(), cover(m, halves[i]));
        }
    } else if (type == QLatin1String("dynamic")) {
        const QString define = bg->attrValue("dynamicmaterial", "");
        NuvMaterial base, over;
        if (material(define, QString(), base))
            p.drawImage(tile.topLeft(), cover(base, area));
        if (material(define, "1", over)) {
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
            p.drawImage(tile.topLeft(), cover(over, area));
        }
    } else if (video) {
        NuvMaterial m;
        m.setPictureSide(m_nPictureSide);
        m.setImage(video->hasAlpha() ? NuvVideoDecoder::opaque(videoFrame) : videoFrame);
        if (!m.isSolid())
            p.drawImage(tile.topLeft(), cover(m, area));
    }
    p.end();
    m_szKey = key;
    m_picture = out;
    return out;
}

// The video of a video background, kept while the document lives; null
// when there is none (the background is then black, as it is while the
// video opens or when it cannot be decoded).
std::shared_ptr<NuvVideo> NuvBackgroundPainter::backgroundVideo(const NuvPresentation* doc)
{
    const QString file = doc->m_pBackground->m_pAttribute->attrValue("backgroundvideo", "");
    return file.isEmpty() ? nullptr : NuvVideoLoader::instance().video(resolveMediaPath(file, doc->m_szFile), doc);
}
