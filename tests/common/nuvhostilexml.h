#pragma once
// XML that would have a parser build elements nested 30,000 deep: written
// out, through entities its document type declares (a few hundred bytes),
// or hidden behind a UTF-7 declaration ("+ADw-" is "<"). Every reader of
// XML refuses all three.

#include <QByteArray>
#include <QVector>

namespace nuvtest {

struct HostileXml
{
    const char* name;
    QByteArray text;
};

// root is the start tag's inside ("svg xmlns='…'"), child the nested
// element's name.
inline QVector<HostileXml> hostileXml(const QByteArray& root, const QByteArray& child = "node")
{
    const int depth = 30000;
    const QByteArray open = "<" + root + ">";
    const QByteArray close = "</" + root.left(root.indexOf(' ') < 0 ? root.size() : root.indexOf(' ')) + ">";
    // Each entity opens ten times as many elements as the one before; the
    // last stays under the parser's cap on one entity's expansion.
    const QByteArray entities = "<!DOCTYPE x [<!ENTITY o \"<" + child + ">\">"
                                "<!ENTITY a \"" + QByteArray("&o;").repeated(10) + "\">"
                                "<!ENTITY b \"" + QByteArray("&a;").repeated(10) + "\">"
                                "<!ENTITY c \"" + QByteArray("&b;").repeated(10) + "\">"
                                "<!ENTITY d \"" + QByteArray("&c;").repeated(10) + "\">]>";
    return {
        {"nesting written out", open + ("<" + child + ">").repeated(depth) + ("</" + child + ">").repeated(depth) + close},
        {"nesting through entities", entities + open + "&d;&d;&d;" + close},
        {"nesting in UTF-7", "<?xml version='1.0' encoding='UTF-7'?>" + open
                                 + ("+ADw-" + child + "+AD4-").repeated(depth) + close},
    };
}

} // namespace nuvtest
