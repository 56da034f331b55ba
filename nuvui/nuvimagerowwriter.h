#pragma once
#include "nuvui_global.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class NuvSafeFile;

// Writes a picture to an image file as its rows come, top to bottom, so
// that only the rows at hand are ever held: PNG, JPEG, TIFF, BMP, TGA and
// PPM, the formats whose files take their pixels in order. A file holds
// the pixels, resolution and settings the whole-picture writers
// (encodeImageFile) give the same picture. On one thread at a time.
class NUVUI_EXPORT NuvImageRowWriter
{
public:
    // Whether the format a file suffix names is written row by row.
    static bool takesRows(const QString& suffix);

    // Writes into file, which stays the caller's, in the format of suffix.
    NuvImageRowWriter(NuvSafeFile& file, const QString& suffix);
    ~NuvImageRowWriter();
    NuvImageRowWriter(const NuvImageRowWriter&) = delete;
    NuvImageRowWriter& operator=(const NuvImageRowWriter&) = delete;

    // Starts the file of a picture of the size; quality as encodeImageFile
    // takes it. False when the format cannot hold the size.
    bool begin(const QSize& size, int dotsPerMeter, int quality);
    // The next rows: ARGB32 (straight alpha), the picture's width.
    bool write(const QImage& rows);
    // Ends the file once every row was written.
    bool finish();
    // Why the last step failed: the file's error, or the format's.
    QString errorString() const;

    class Encoder;

private:
    std::unique_ptr<Encoder> m_encoder;
    QString m_suffix;
    QSize m_size;
    int m_nRows = 0;
    bool m_bRefused = false; // the format cannot hold the picture
};
