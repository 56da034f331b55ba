#include "nuvsvgpicture.h"

#include "nuvxmlgate.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <zlib.h>

namespace {

// The text Qt's SVG renderer is given, and what was found writing it.
struct Kept
{
    QString text;
    bool outside = false;
    qint64 pixels = 0;
    QString error;
};

// Qt's renderer reads an image's picture from its xlink:href; every
// attribute named href, whatever its prefix, is looked at.
QStringList referencesOf(const QXmlStreamAttributes& attributes)
{
    QStringList references;
    for (const QXmlStreamAttribute& a : attributes)
        if (a.qualifiedName().split(':').last() == QLatin1String("href"))
            references << a.value().toString();
    return references;
}

// Whether an image element stays: every picture it names is one it holds
// (the renderer decodes the Base64 after the last "base64,") that passes
// the checks of a picture file, and the pixels so far stay within the
// budget.
bool keepsImage(const QXmlStreamAttributes& attributes, Kept& kept)
{
    const QStringList references = referencesOf(attributes);
    bool keeps = !references.isEmpty();
    for (const QString& reference : references) {
        const int base64 = reference.lastIndexOf(QLatin1String("base64,"));
        if (!reference.startsWith(QLatin1String("data")) || base64 < 0) {
            kept.outside = kept.outside || (!reference.isEmpty() && !reference.startsWith(QLatin1String("data")));
            keeps = false;
            continue;
        }
        const QByteArray picture = QByteArray::fromBase64(reference.mid(base64 + 7).toLatin1());
        const qint64 pixels = NuvPicture::checkedPixels(picture, &kept.error);
        kept.pixels += pixels;
        if (kept.pixels > NuvPicture::kMostPixels)
            kept.error = NuvSvgPicture::crowdedMessage();
        keeps = keeps && pixels > 0;
    }
    return keeps && kept.error.isEmpty();
}

// The drawing written again, element by element, without the images that
// do not stay, and without its declaration, document type, comments and
// instructions (one may name a style sheet in another file). Names are
// written as they came: Qt's renderer reads them without resolving
// namespaces.
bool keptText(const QString& text, Kept& kept)
{
    QXmlStreamReader in(text);
    in.setNamespaceProcessing(false);
    QXmlStreamWriter out(&kept.text);
    while (!in.atEnd()) {
        switch (in.readNext()) {
        case QXmlStreamReader::StartElement:
            if (in.qualifiedName().split(':').last() == QLatin1String("image") && !keepsImage(in.attributes(), kept)) {
                if (!kept.error.isEmpty())
                    return false;
                in.skipCurrentElement();
                break;
            }
            out.writeStartElement(in.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : in.attributes())
                out.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            out.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (in.isCDATA())
                out.writeCDATA(in.text().toString());
            else
                out.writeCharacters(in.text().toString());
            break;
        default:
            break;
        }
    }
    return !in.hasError();
}

} // namespace

NuvPicture::Decoded NuvSvgPicture::draw(QIODevice* device, const QByteArray& format, const QSize& bound)
{
    NuvPicture::Decoded decoded;
    QString text;
    Kept kept;
    // The renderer's own parser passes the gate every XML the program
    // reads passes.
    if (!NuvXmlGate::decode(NuvSvgPicture::text(device, format == "svgz", NuvXmlGate::kMaxChars, LLONG_MAX), text)
        || !NuvXmlGate::admits(text) || !keptText(text, kept)) {
        decoded.error = kept.error;
        return decoded;
    }
    QSvgRenderer renderer(kept.text.toUtf8());
    decoded.claimed = renderer.defaultSize();
    decoded.outsideLeftOut = kept.outside;
    if (!renderer.isValid() || decoded.claimed.isEmpty())
        return decoded;
    const QSize target = NuvPicture::shownSize(decoded.claimed, bound);
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return decoded;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(target)));
    painter.end();
    decoded.image = image;
    return decoded;
}

QByteArray NuvSvgPicture::text(QIODevice* device, bool compressed, int most, qint64 mostIn)
{
    if (!compressed)
        return device->read(qMin<qint64>(most, mostIn));
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return QByteArray();
    QByteArray out;
    int result = Z_OK;
    for (qint64 taken = 0; result == Z_OK && out.size() < most && taken < mostIn;) {
        QByteArray in = device->read(qMin<qint64>(1 << 16, mostIn - taken));
        if (in.isEmpty())
            break;
        taken += in.size();
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = uInt(in.size());
        while (result == Z_OK && z.avail_in > 0 && out.size() < most) {
            char block[1 << 16];
            z.next_out = reinterpret_cast<Bytef*>(block);
            z.avail_out = uInt(qMin<int>(sizeof block, most - out.size()));
            result = inflate(&z, Z_NO_FLUSH);
            out.append(block, int(reinterpret_cast<char*>(z.next_out) - block));
        }
    }
    inflateEnd(&z);
    return out;
}

QString NuvSvgPicture::crowdedMessage()
{
    return tr("The drawing holds pictures of more than %1 million pixels together, the most a picture may have.")
        .arg(NuvPicture::kMostPixels / 1000000);
}

QString NuvSvgPicture::outsideMessage()
{
    return tr("The drawing names pictures in other files, which are left out: only the pictures the drawing holds "
              "itself are shown.");
}
