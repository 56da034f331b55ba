#pragma once
// Documents that hold a given amount of one kind of content: letters in one
// text, letters spread over several texts, objects (flat or nested),
// slides, key frames, fonts, points of designed outlines or attributes of
// one element. Made on the spot so the largest stays out of the repository.

#include "nuvcontentlimits.h"
#include "nuvshapeelement.h"
#include "nuvxmlgate.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace nuvtest {

// Elements: bare elements in a slide, which build no object but are each
// a node of the XML tree. AttributesOfOneElement: one object whose element
// has that many attributes; ObjectsOfMostAttributes: objects whose elements
// each have as many as one may.
enum class Content {
    LettersInOneText,
    LettersInTexts,
    LettersInAttribute,
    LettersInTextShape,
    Objects,
    NestedObjects,
    Slides,
    Elements,
    KeyFrames,
    Fonts,
    PolygonPoints,
    AttributesOfOneElement,
    ObjectsOfMostAttributes
};

inline QString textNode(int id, int letters)
{
    return QString("<node nodeid='%1' type='basenode' subtype='text' width='60' height='20'>"
                   "<textelement text='%2' type='1' depth='4'/></node>")
        .arg(id)
        .arg(QString(letters, 'A'));
}

// A designed polygon of that many points on a circle.
inline QString circlePolygon(int points)
{
    QStringList xy;
    for (int i = 0; i < points; ++i)
        xy << QString("%1,%2").arg(qRound(500 * std::cos(i * 2 * M_PI / points))).arg(qRound(500 * std::sin(i * 2 * M_PI / points)));
    return xy.join(';');
}

inline QString documentHolding(Content kind, int count)
{
    QString slides = "<slide id='1' name='main'>";
    switch (kind) {
    case Content::LettersInOneText:
        slides += textNode(2, count);
        break;
    case Content::LettersInTexts: {
        // Texts as long as one may be, the last one shorter.
        const int each = NuvContentLimits::kMaxLettersPerText;
        for (int id = 2; count > 0; ++id, count -= each)
            slides += textNode(id, qMin(each, count));
        break;
    }
    case Content::LettersInAttribute:
        // The element stored as XML in the node's attribute.
        slides += QString("<node nodeid='2' type='basenode' subtype='text' textelement=\"&lt;element text='%1'/&gt;\"/>")
                      .arg(QString(count, 'A'));
        break;
    case Content::Objects:
        // Rectangles with their size, place and colour, as a drawing holds
        // them: every attribute is a node of the XML tree too.
        for (int i = 0; i < count; ++i)
            slides += QString("<node nodeid='%1' type='basenode' width='2' height='2' depth='1' pos='%2,%3,0' "
                              "animatestyle='0'><shapeelement shapetype='rect' fillcolor='1,0,0'/></node>")
                          .arg(i + 2)
                          .arg(i % 100 - 50)
                          .arg(i / 100 % 50 - 25);
        break;
    case Content::NestedObjects:
        // Groups each holding up to three objects: every one of them counts.
        for (int i = 0; i < count; i += 4) {
            const int inner = qMin(4, count - i) - 1;
            slides += QString("<node nodeid='%1' type='groupnode'>").arg(i + 2);
            for (int j = 1; j <= inner; ++j)
                slides += QString("<node nodeid='%1' type='basenode'/>").arg(i + 2 + j);
            slides += "</node>";
        }
        break;
    case Content::Slides:
        for (int i = 1; i < count; ++i)
            slides += QString("</slide><slide id='%1'>").arg(i + 1);
        break;
    case Content::Elements:
        slides += QString("<x/>").repeated(count);
        break;
    case Content::LettersInTextShape:
        slides += QString("<node nodeid='2' type='basenode' width='60' height='20'><shapeelement "
                          "shapetype='textshape' font='DejaVu Sans' text='%1'/></node>")
                      .arg(QString(count, 'A'));
        break;
    case Content::KeyFrames:
        // Objects of a hundred key frames each, the last one fewer.
        for (int id = 2; count > 0; ++id, count -= 100) {
            slides += QString("<node nodeid='%1' type='basenode'>").arg(id);
            for (int k = 0; k < qMin(100, count); ++k)
                slides += QString("<keyframe keypos='%1' pos='%2,0,0'/>").arg(k * 0.1).arg(k);
            slides += "</node>";
        }
        break;
    case Content::Fonts:
        for (int i = 0; i < count; ++i)
            slides += QString("<node nodeid='%1' type='basenode' subtype='text'><textelement text='Hi' "
                              "font='Family %2'/></node>")
                          .arg(i + 2)
                          .arg(i);
        break;
    case Content::PolygonPoints: {
        // Designed shapes of as many points as one may have, the last fewer.
        const int each = NuvShapeElement::kMaxPolygonPoints;
        for (int id = 2; count > 0; ++id, count -= each)
            slides += QString("<node nodeid='%1' type='basenode'><shapeelement shapetype='custom' polygon0='%2'/></node>")
                          .arg(id)
                          .arg(circlePolygon(qMin(each, count)));
        break;
    }
    case Content::AttributesOfOneElement: {
        QString attributes;
        for (int i = 3; i < count; ++i)
            attributes += QString(" k%1='1'").arg(i);
        slides += QString("<node nodeid='2' type='basenode' pos='0,0,0'%1/>").arg(attributes);
        break;
    }
    case Content::ObjectsOfMostAttributes: {
        QString attributes;
        for (int i = 0; i < NuvXmlGate::kMaxAttributes - 3; ++i)
            attributes += QString(" k%1='%1'").arg(i);
        for (int i = 0; i < count; ++i)
            slides += QString("<node nodeid='%1' type='basenode' pos='%2,%3,0'%4/>")
                          .arg(i + 2)
                          .arg(i % 100 - 50)
                          .arg(i / 100 % 50 - 25)
                          .arg(attributes);
        break;
    }
    }
    return "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'>" + slides + "</slide></presentation>";
}

} // namespace nuvtest
