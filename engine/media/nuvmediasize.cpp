#include "nuvmediasize.h"

#include "nuvmodel.h"
#include "nuvpaths.h"
#include "nuvpicture.h"
#include "nuvstrutil.h"
#include "nuvvideo.h"
#include "nuvvideoloader.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <functional>

namespace {

// Units over the frame's height, as the default camera shows it.
const double kFrameUnits = 100;
// The larger side of a model fitted on import.
const double kFittedModel = 30;
// The share of the frame an imported picture or drawing may take each way.
const double kImportShare = 0.5;

QSizeF pixelSize(const QString& type, const QString& path)
{
    if (type == QLatin1String("imagenode"))
        return NuvPicture::claimedSize(path);
    // Opened once for the views too: they name the same file next.
    const std::shared_ptr<NuvVideo> video = NuvVideoLoader::instance().video(path);
    return video && video->waitForOpen() ? QSizeF(video->size()) : QSizeF();
}

QSizeF modelSize(const QString& path, int option)
{
    std::shared_ptr<const NuvModel> model = NuvModel::load(path);
    if (!model)
        return QSizeF();
    const QSizeF own(model->maxX - model->minX, model->maxY - model->minY);
    if (option != 1 && option != 2)
        return own;
    const double larger = qMax(own.width(), own.height());
    return larger > 0 ? own * (kFittedModel / larger) : QSizeF();
}

bool isMediaNode(const QString& type)
{
    return type == QLatin1String("imagenode") || type == QLatin1String("videonode");
}

// A picture of that many pixels in the document's units, fitted.
QSizeF unitsOf(const QSizeF& pixels, const QSize& renderSize)
{
    return fittedImportSize(pixels * (kFrameUnits / renderSize.height()), renderSize);
}

// The node's template with the size sizeOf gives it, when it has none.
QString sized(const QString& nodeXml, const QSize& renderSize, const std::function<QSizeF(const QDomElement&)>& sizeOf)
{
    QDomDocument doc;
    if (!parseXml(nodeXml, doc) || doc.documentElement().tagName() != QLatin1String("node"))
        return nodeXml;
    QDomElement e = doc.documentElement();
    if (e.hasAttribute("width") || e.hasAttribute("height") || renderSize.height() < 1)
        return nodeXml;
    const QSizeF size = sizeOf(e);
    if (!(size.width() > 0) || !(size.height() > 0))
        return nodeXml;
    e.setAttribute("width", getSimpleStr(float(size.width())));
    e.setAttribute("height", getSimpleStr(float(size.height())));
    return GetNodeXml(e);
}

} // namespace

QString withMediaSize(const QString& nodeXml, const QSize& renderSize, const QString& documentFile)
{
    return sized(nodeXml, renderSize, [&](const QDomElement& e) {
        const QString type = e.attribute("type");
        if (isMediaNode(type)) {
            const QString key = type == QLatin1String("imagenode") ? "image" : "video";
            const QString path = resolveMediaPath(e.attribute(key), documentFile);
            return unitsOf(pixelSize(type, path), renderSize);
        }
        if (type == QLatin1String("modelnode"))
            return modelSize(resolveMediaPath(e.attribute("model"), documentFile), e.attribute("model_option").toInt());
        return QSizeF();
    });
}

QString withPixelSize(const QString& nodeXml, const QSize& pixels, const QSize& renderSize)
{
    return sized(nodeXml, renderSize, [&](const QDomElement& e) {
        return isMediaNode(e.attribute("type")) ? unitsOf(pixels, renderSize) : QSizeF();
    });
}

QSizeF fittedImportSize(const QSizeF& size, const QSize& renderSize)
{
    if (renderSize.height() < 1)
        return size;
    const QSizeF room = QSizeF(kFrameUnits * renderSize.width() / renderSize.height(), kFrameUnits) * kImportShare;
    if (size.width() <= room.width() && size.height() <= room.height())
        return size;
    return size.scaled(room, Qt::KeepAspectRatio);
}
