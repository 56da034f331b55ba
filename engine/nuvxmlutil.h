#pragma once
#include "nuvengine_global.h"
#include <QDomNode>
#include <QMap>
#include <QString>

// Attribute reads: absent gives def; present but empty gives "" (text form)
// or def (numeric forms).
NUVENGINE_EXPORT QString GetXmlNodeValue(const QDomNode& node, const QString& key, const QString& def);
NUVENGINE_EXPORT QString GetXmlNodeValue(const QDomNode& node, const QString& key, const char* def);
NUVENGINE_EXPORT int GetXmlNodeValue(const QDomNode& node, const QString& key, int def);
NUVENGINE_EXPORT float GetXmlNodeValue(const QDomNode& node, const QString& key, float def);

NUVENGINE_EXPORT void SetXmlNodeValue(QDomNode node, const QString& key, const QString& value);
// Compact serialisation of one node and its subtree.
NUVENGINE_EXPORT QString GetNodeXml(const QDomNode& node);

// Set or read attributes of the root element of an XML text; a text that is
// not XML is left as it is (or adds nothing).
NUVENGINE_EXPORT void setXmlAttribute(QString& xml, const QString& key, const QString& value);
NUVENGINE_EXPORT void setXmlAttribute(QString& xml, const QMap<QString, QString>& values);
NUVENGINE_EXPORT void getXmlAttribute(const QString& xml, QMap<QString, QString>& values);

// Parses text into a document; false when it is not well-formed XML.
NUVENGINE_EXPORT bool parseXml(const QString& xml, QDomDocument& doc);

// The frame of document, style and template files: qCompress (level 8) of
// the UTF-8 text, a 4-byte big-endian length then a zlib stream.
NUVENGINE_EXPORT QByteArray packXmlFrame(const QString& xml);
// Inflates a frame and ends the text at the first NUL; "" when it does not inflate.
NUVENGINE_EXPORT QString unpackXmlFrame(const QByteArray& data);
