#pragma once
// Documents naming many large pictures, for package saves that take long
// enough to be watched, cancelled or interrupted while they copy.

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

namespace nuvtest {

// A picture of size bytes: a small PNG of one colour, padded after its end
// with bytes PNG readers skip.
inline bool writeLargePicture(const QString& path, const QColor& colour, int size)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer png;
    if (!png.open(QIODevice::WriteOnly) || !image.save(&png, "PNG"))
        return false;
    QByteArray bytes = png.data();
    bytes.append(QByteArray(qMax(0, size - bytes.size()), char(colour.rgb() & 0xff)));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// count pictures of size bytes each in folder, each of its own colour, as
// folder/pic00.png, pic01.png …; empty when one could not be written.
inline QStringList writeLargePictures(const QString& folder, int count, int size)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        paths << QString("%1/pic%2.png").arg(folder).arg(i, 2, 10, QChar('0'));
        if (!writeLargePicture(paths.last(), QColor::fromHsv(i * 359 / count, 255, 255), size))
            return QStringList();
    }
    return paths;
}

// A document with an image node for each picture.
inline QString documentNaming(const QStringList& pictures)
{
    QString nodes;
    for (int i = 0; i < pictures.size(); ++i)
        nodes += QString("<node nodeid='%1' type='imagenode' name='picture %1' width='10' height='10' image=\"%2\"/>")
                     .arg(i + 2)
                     .arg(pictures[i].toHtmlEscaped());
    return "<presentation><slide id='1' name='main'>" + nodes + "</slide></presentation>";
}

} // namespace nuvtest
