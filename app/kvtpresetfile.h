#pragma once
#include <QImage>
#include <QMap>
#include <QString>

// A shape style, text style or object template file: the compressed frame
// around one XML element whose payload is an attribute ("style" or "node")
// and whose "icon" child holds a Base64 JPEG picture.
class KvtPresetFile
{
public:
    QString rootName;
    QMap<QString, QString> attributes;
    QImage icon;

    bool read(const QString& path);
    // Writes through a temporary file; false when anything failed.
    bool write(const QString& path) const;
    QString attribute(const QString& key) const { return attributes.value(key); }

    // The icon of a library file: the source part of a grabbed view, scaled
    // to the icon's height and centred on white (the sides may be cut off),
    // with a white frame.
    static QImage iconFromView(const QImage& view, const QSize& size, const QRect& source);
};
