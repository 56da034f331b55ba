/*
 * Reads and writes preset files, which are framed XML whose root tag names the kind. The root's
 * attributes carry the payload, and an "icon" child holds a base64 JPEG. takePayload fills
 * rootName and attributes from a node, either as a style taken from one of its elements or as a
 * node template, and write then saves them. libraryIcon and iconFromView make the icon from an
 * image of the view.
 */
#include "kvtpresetfile.h"

#include "nuvelement.h"
#include "nuvfilegate.h"
#include "nuvnode.h"
#include "nuvpicture.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QPainter>

namespace {

struct FileKind
{
    const char* root;
    const char* payload; // the root attribute holding the payload
    const char* element; // the element a style is taken from; null for a template
    QSize iconSize;
};

// A kind not in this table is rejected by takePayload and libraryIcon, although read accepts any
// root tag.
const FileKind kKinds[] = {
    {"shapestyle", "style", "shape", QSize(84, 84)},
    {"textstyle", "style", "text", QSize(84, 84)},
    {"nodetemplate", "node", nullptr, QSize(170, 108)},
};

const FileKind* kindNamed(const QString& root)
{
    for (const FileKind& kind : kKinds)
        if (root == QLatin1String(kind.root))
            return &kind;
    return nullptr;
}

// The size belongs to the object a style is applied to, and a text style
// never carries the text itself.
bool keptInStyle(const QString& element, const QString& key)
{
    static const QStringList shapeSkips = {"width", "height", "depth"};
    static const QStringList textSkips = {"text", "fontsize", "width", "height", "depth"};
    // Keys not in the list are kept, and any element other than "shape" uses the text list.
    return !(element == "shape" ? shapeSkips : textSkips).contains(key);
}

QString stylePayload(const NuvElement* element, const QString& tag)
{
    QMap<QString, QString> values;
    element->mirroredAttributes(values);
    QDomDocument doc;
    QDomElement style = doc.createElement("style");
    doc.appendChild(style);
    QDomElement child = doc.createElement(tag);
    style.appendChild(child);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (keptInStyle(tag, it.key()))
            child.setAttribute(it.key(), it.value());
    return doc.toString(1);
}

QString templatePayload(NuvNode* node)
{
    QDomDocument doc;
    QDomNode define = doc.createElement("node");
    node->getNodeDefine(define, true);
    return GetNodeXml(define);
}

} // namespace

bool KvtPresetFile::read(const QString& path, const QSize& iconBound)
{
    QByteArray bytes;
    // Any result other than Opened fails the read.
    if (NuvFileGate::read(path, NuvFileGate::kLargestPreset, bytes) != NuvFileGate::Opened)
        return false;
    QDomDocument doc;
    if (!parseXml(unpackXmlFrame(bytes), doc))
        return false;
    const QDomElement root = doc.documentElement();
    rootName = root.tagName();
    // The root tag is stored as it is and is not checked against the known kinds.
    attributes = xmlAttributes(root);
    const QDomElement iconElement = root.firstChildElement("icon");
    // The icon comes from the base64 text of the first "icon" child and is passed iconBound.
    icon = NuvPicture::fromData(QByteArray::fromBase64(iconElement.text().toLatin1()), iconBound);
    return true;
}

bool KvtPresetFile::write(const QString& path) const
{
    QDomDocument doc;
    QDomElement root = doc.createElement(rootName);
    doc.appendChild(root);
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        root.setAttribute(it.key(), it.value());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // A null icon still writes an empty "icon" element.
    if (!icon.isNull())
        icon.save(&buffer, "JPG", 95);
    QDomElement iconElement = doc.createElement("icon");
    iconElement.appendChild(doc.createTextNode(QString::fromLatin1(jpeg.toBase64())));
    root.appendChild(iconElement);
    return writeFileSafely(path, packXmlFrame(doc.toString(1)));
}

bool KvtPresetFile::takePayload(NuvNode* node, const QString& kind)
{
    const FileKind* k = kindNamed(kind);
    if (!k || !node)
        return false;
    QString payload;
    // Style kinds need the named element on the node, while a template takes the node's whole
    // definition.
    if (k->element) {
        const NuvElement* element = node->getNuvElement(k->element);
        if (!element)
            return false;
        payload = stylePayload(element, k->element);
    } else {
        payload = templatePayload(node);
    }
    rootName = kind;
    // Earlier attributes are cleared, so the file holds only the one payload attribute.
    attributes.clear();
    attributes.insert(k->payload, payload);
    return true;
}

QImage KvtPresetFile::libraryIcon(const QString& kind, const QImage& view, bool fullSize)
{
    const FileKind* k = kindNamed(kind);
    if (!k)
        return QImage();
    // Templates take the centre half of the view unless fullSize is set, so a 400x300 view gives
    // the source rectangle (100, 75, 200, 150).
    const bool centreHalf = !k->element && !fullSize;
    const QRect source = centreHalf ? QRect(int(float(view.width()) * 0.25f), int(float(view.height()) * 0.25f),
                                            int(float(view.width()) * 0.5f), int(float(view.height()) * 0.5f))
                                    : view.rect();
    return iconFromView(view, k->iconSize, source);
}

QImage KvtPresetFile::iconFromView(const QImage& view, const QSize& size, const QRect& source)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // A view with no height skips the drawing and leaves a plain white icon.
    if (view.height() > 0) {
        // The width is scaled to keep the whole view's aspect ratio at the icon's height. A
        // 400x300 view in a 170x108 icon gives width 144 drawn from x 13. In an 84x84 icon it
        // gives width 112 from x -14, so the edges are cut off.
        const int width = int(float(view.width()) * float(size.height()) / float(view.height()));
        painter.drawImage(QRect((size.width() - width) / 2, 0, width, size.height()), view, source);
    }
    // A 2-pixel white border is drawn over the icon's edges.
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(0, 0, size.width(), size.height());
    return picture;
}
