#include "nuvtextureicon.h"

#include "nuvfilegate.h"
#include "nuvpictureloader.h"

#include <QPainter>
#include <QPixmap>

QIcon makeTextureIcon(const QImage& image, int size, const QColor& color, bool blend)
{
    QPixmap pixmap(size, size);
    pixmap.fill(QColor(180, 180, 180, 255));
    QPainter painter(&pixmap);
    const QRect target(0, 0, size, size);
    if (!image.isNull())
        painter.drawImage(target, image, image.rect());
    if (blend && color != QColor(255, 255, 255, 255)) {
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(target, color);
    }
    painter.end();
    return QIcon(pixmap);
}

QImage readTextureIconPicture(const QString& file)
{
    // An icon of a file that is not there is plain: the document's files
    // that cannot be shown are told where the view draws them, not here.
    if (NuvFileGate::check(file, NuvFileGate::kAnySize) != NuvFileGate::Opened)
        return QImage();
    // A thumbnail is wanted now; its decode is the one the views share.
    NuvPictureLoader::Waiting waiting;
    // Thumbnails are a few dozen pixels; this leaves room for large screens.
    return NuvPictureLoader::instance().picture(file, QSize(256, 256));
}
