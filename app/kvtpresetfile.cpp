#include "kvtpresetfile.h"

#include "nuvsysutil.h"
#include "nuvxmlutil.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QPainter>

bool KvtPresetFile::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDomDocument doc;
    if (!parseXml(unpackXmlFrame(file.readAll()), doc))
        return false;
    const QDomElement root = doc.documentElement();
    rootName = root.tagName();
    attributes.clear();
    getXmlAttribute(GetNodeXml(root), attributes);
    const QDomElement iconElement = root.firstChildElement("icon");
    icon = QImage::fromData(QByteArray::fromBase64(iconElement.text().toLatin1()));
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
    if (!icon.isNull())
        icon.save(&buffer, "JPG", 95);
    QDomElement iconElement = doc.createElement("icon");
    iconElement.appendChild(doc.createTextNode(QString::fromLatin1(jpeg.toBase64())));
    root.appendChild(iconElement);
    return writeFileSafely(path, packXmlFrame(doc.toString(1)));
}

QImage KvtPresetFile::iconFromView(const QImage& view, const QSize& size, const QRect& source)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (view.height() > 0) {
        const int width = int(float(view.width()) * float(size.height()) / float(view.height()));
        painter.drawImage(QRect((size.width() - width) / 2, 0, width, size.height()), view, source);
    }
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(0, 0, size.width(), size.height());
    return picture;
}
