#pragma once
#include "nuvengine_global.h"
#include "nuvmeshbuilder.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>
#include <memory>

// A 3D model read from a file by assimp (OBJ, STL, PLY, glTF, 3DS, FBX,
// Collada and the other formats it knows): its meshes as triangles in the
// model's own units (y up), each with the material it is drawn with. No
// widgets: usable without a display.
class NUVENGINE_EXPORT NuvModel
{
public:
    struct Part
    {
        NuvMesh mesh;           // all triangles in the face section
        QColor colour = Qt::lightGray; // diffuse, opaque
        double alpha = 1;
        QString texture;        // a file, or an embedded picture's reference
    };

    // The model of a file, read once and kept until the file changes; null
    // when it cannot be read or holds no triangles (the reason in *error).
    static std::shared_ptr<const NuvModel> load(const QString& absolutePath, QString* error = nullptr);
    // A picture a model carries inside its file, by the reference a part's
    // texture holds; a null image for anything else.
    static QImage embeddedPicture(const QString& reference);
    // True for a texture reference that names such a picture.
    static bool isEmbeddedReference(const QString& reference);

    const QVector<Part>& parts() const { return m_parts; }
    // Bounds of all parts.
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;

private:
    bool read(const QString& path, QString& error);

    QVector<Part> m_parts;
};
