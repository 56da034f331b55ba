#pragma once
#include "nuvengine_global.h"
#include "nuvmeshbuilder.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The plain form in which the model reader process hands a model to the
// program: triangle meshes with their materials and the pictures the file
// carries, or the reason the file could not be read. Decoding trusts
// nothing it is given: every count is checked against the bytes there are
// before anything is allocated, and every index against its mesh.
struct NUVENGINE_EXPORT NuvModelStream
{
    struct Picture
    {
        quint32 width = 0, height = 0; // 0 x 0: data is a picture file (PNG, JPEG…)
        QByteArray data;               // else width x height texels of 4 bytes (B, G, R, A)
    };
    struct Part
    {
        std::vector<NuvMeshVertex> vertices;
        std::vector<uint32_t> indices; // three a triangle
        float colour[4] = {0.75f, 0.75f, 0.75f, 1.0f}; // r, g, b, alpha
        QString texture;                               // as the file names it
        qint32 picture = -1;                           // or the picture the file carries
    };

    QString error; // set: the file could not be read, and why
    QVector<Part> parts;
    QVector<Picture> pictures;

    QByteArray encode() const;
    // False with the reason in *problem when the bytes are not a whole,
    // consistent stream.
    bool decode(const QByteArray& bytes, QString* problem);
};
