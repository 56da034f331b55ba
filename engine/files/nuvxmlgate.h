#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QString>

// The one check every XML text passes before a DOM is built from it. Qt's
// DOM parser expands the entities a document type declares and decodes any
// encoding a declaration names, and both it and the readers above it
// recurse once per level: so a text is measured as the parser will build
// it, and what would let the parser build more than the text shows is
// refused.
class NUVENGINE_EXPORT NuvXmlGate
{
public:
    // Elements nest at most this deep; real documents stay far below it.
    static constexpr int kMaxDepth = 256;
    // Elements and attributes in one text, each a node of the DOM (about
    // half a kilobyte apiece): a thousand times a large real document, and
    // a DOM of a few hundred megabytes at the most, however short the
    // attributes a text crowds into its tags.
    static constexpr int kMaxNodes = 1 << 20;
    // Attributes of one element. The program writes a few dozen at most;
    // readers check each attribute of an element against those before it,
    // so an element far past this would take them minutes.
    static constexpr int kMaxAttributes = 256;
    // Characters in one text; more than the largest document frame inflates to.
    static constexpr int kMaxChars = 1 << 28;

    // What the gate says of a text: Admitted, or why not. Crowded: more
    // characters, elements or attributes than the limits above;
    // CrowdedElement: an element with more attributes than kMaxAttributes
    // (said before Crowded). Refused also tells markup nested too deep.
    enum Verdict { Admitted, Refused, Crowded, CrowdedElement };
    static Verdict verdict(const QString& text, int maxDepth = kMaxDepth);
    // True when the text may be parsed: not empty, any encoding its
    // declaration names is one decode() reads, it declares no entities, and
    // its elements and attributes stay within the limits above.
    static bool admits(const QString& text);
    // The same with a depth limit of the caller's.
    static bool admits(const QString& text, int maxDepth);
    // The text of an XML file's bytes, decoded as its byte order mark or its
    // declaration says. False, with text empty, for an encoding that is not
    // read: UTF-8, UTF-16 and the encodings that keep ASCII as it is
    // (Latin-1, ASCII, Windows-1252 and the like) are; UTF-7, UTF-32 and
    // EBCDIC, whose markup is not ASCII, are not.
    static bool decode(const QByteArray& data, QString& text);
    // Whether an encoding named in a declaration is one decode() reads.
    static bool readsEncoding(const QString& name);
};
