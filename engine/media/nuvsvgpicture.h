#pragma once
#include "nuvengine_global.h"

#include "nuvpicture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QSize>

// An SVG drawing shown as a picture (a picture node, a texture, a
// background), drawn in the picture reader. As a browser does for a drawing
// shown as an image, it loads nothing from outside its file: pictures it
// names elsewhere are left out before Qt's SVG renderer sees the text, and
// so are its instructions and document type. The pictures it holds (data:
// URIs) are drawn when each passes the checks a picture file passes and
// their pixels together stay within the budget; one that asks for costly
// decoding, or too many together, refuses the drawing.
class NUVENGINE_EXPORT NuvSvgPicture
{
    Q_DECLARE_TR_FUNCTIONS(NuvSvgPicture)
public:
    // The drawing on device (format "svg", or "svgz" compressed) drawn to
    // fit within bound, with the size it claims; the reason in error when
    // it is refused.
    static NuvPicture::Decoded draw(QIODevice* device, const QByteArray& format, const QSize& bound);
    // Up to most bytes of the text of a drawing on device from where it
    // is, inflated when compressed, reading no more than mostIn bytes of
    // it.
    static QByteArray text(QIODevice* device, bool compressed, int most, qint64 mostIn);
    // Why a drawing whose pictures together pass the budget is refused.
    static QString crowdedMessage();
    // What is told of a drawing whose pictures in other files were left
    // out.
    static QString outsideMessage();
};
