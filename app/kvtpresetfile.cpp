#include "kvtpresetfile.h"

#include "nuvsysutil.h"
#include "nuvxmlutil.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>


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
        icon.save(&buffer, "JPG");
    QDomElement iconElement = doc.createElement("icon");
    iconElement.appendChild(doc.createTextNode(QString::fromLatin1(jpeg.toBase64())));
    root.appendChild(iconElement);
    return writeFileSafely(path, packXmlFrame(GetNodeXml(root)));
}
