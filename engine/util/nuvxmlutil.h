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
// Every attribute of an element, name to value, read in time linear in
// their number (the gate bounds how many one element has).
NUVENGINE_EXPORT QMap<QString, QString> xmlAttributes(const QDomElement& e);
// Compact serialisation of one node and its subtree.
NUVENGINE_EXPORT QString GetNodeXml(const QDomNode& node);

// Set or read attributes of the root element of an XML text; a text that is
// not XML is left as it is (or adds nothing).
NUVENGINE_EXPORT void setXmlAttribute(QString& xml, const QString& key, const QString& value);
NUVENGINE_EXPORT void setXmlAttribute(QString& xml, const QMap<QString, QString>& values);
NUVENGINE_EXPORT void getXmlAttribute(const QString& xml, QMap<QString, QString>& values);

// Parses text into a document; false when it is not well-formed XML or the
// gate refuses it (NuvXmlGate::admits). Every XML the engine and the
// program read goes through one of these two.
NUVENGINE_EXPORT bool parseXml(const QString& xml, QDomDocument& doc, bool namespaces = false);
// The same for the bytes of a file, decoded as its declaration says
// (NuvXmlGate::decode).
NUVENGINE_EXPORT bool parseXmlData(const QByteArray& data, QDomDocument& doc, bool namespaces = false);

// The frame of document, style and template files: qCompress (level 8) of
// the UTF-8 text, a 4-byte big-endian length then a zlib stream.
NUVENGINE_EXPORT QByteArray packXmlFrame(const QString& xml);
// The largest text a document, style or template file may inflate to:
// room for the most slides, objects and letters a document may hold with
// a thumbnail on every slide, and small enough that its text, the DOM
// built from it and the document read from that stay well under a
// gigabyte together.
constexpr qint64 kMaxFrameText = qint64(64) << 20;
// A slide thumbnail's picture inflates to far less than this.
constexpr qint64 kMaxIconBytes = qint64(16) << 20;
// Inflates a qCompress frame into out. False, with out empty, when it is not
// a complete zlib stream or would give more than limit bytes (then
// *overLimit is set); the limit is checked while inflating, and a failed
// allocation is a failure, never an exception.
NUVENGINE_EXPORT bool inflateFrame(const QByteArray& frame, qint64 limit, QByteArray& out, bool* overLimit = nullptr);
// Inflates a frame (at most kMaxFrameText bytes) and ends the text at the
// first NUL; "" when it does not inflate, with *overLimit set when that is
// because the text is larger than the cap.
NUVENGINE_EXPORT QString unpackXmlFrame(const QByteArray& data, bool* overLimit = nullptr);
// The picture file bytes of a slide's "icon" text: Base64, inflated first
// when the slide says its icons are compressed; empty when it does not inflate.
NUVENGINE_EXPORT QByteArray decodeIconText(const QString& base64, bool compressed);
