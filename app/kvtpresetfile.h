#pragma once
#include "nuvpicture.h"

#include <QImage>
#include <QMap>
#include <QString>

class NuvNode;

// A shape style, text style or object template file: the compressed frame
// around one XML element whose payload is an attribute ("style" or "node")
// and whose "icon" child holds a Base64 JPEG picture. The kind of a file is
// the name of its root element: "shapestyle", "textstyle" or "nodetemplate".
class KvtPresetFile
{
public:
    QString rootName;
    QMap<QString, QString> attributes;
    QImage icon;

    // False when the file cannot be opened, is not in the compressed frame
    // or does not hold well-formed XML. A missing payload or picture is no
    // error: the attribute reads as "" and the icon is null. The icon is read
    // at no more than iconBound, the size it is shown at. Safe on any thread.
    bool read(const QString& path,
              const QSize& iconBound = QSize(NuvPicture::kLargestShown, NuvPicture::kLargestShown));
    // Writes through a temporary file; false when anything failed.
    bool write(const QString& path) const;
    QString attribute(const QString& key) const { return attributes.value(key); }

    // Makes this a file of the given kind holding the node's style or whole
    // definition; false for an unknown kind or a node without the element
    // a style is taken from.
    bool takePayload(NuvNode* node, const QString& kind);

    // The icon of a file of that kind from a picture of the whole view: a
    // style shows all of it, a template its middle half unless fullSize.
    static QImage libraryIcon(const QString& kind, const QImage& view, bool fullSize);
    // The source part of a grabbed view, scaled to the icon's height and
    // centred on white (the sides may be cut off), with a white frame.
    static QImage iconFromView(const QImage& view, const QSize& size, const QRect& source);
};
