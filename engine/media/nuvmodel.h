#pragma once
#include "nuvengine_global.h"
#include "nuvmeshbuilder.h"
#include "nuvmodelstream.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <memory>

class NuvNode;

// A 3D model read from a file (OBJ, STL, PLY, glTF, 3DS, FBX, Collada and
// the other formats the model library knows) by the model reader process
// (NuvModelReader): its meshes as triangles in the model's own units (y up),
// each with the material it is drawn with. Only triangles whose corners are
// finite places within reach are kept. No widgets: usable without a display.
// Files are read once each, by NuvModelLoader, in the background.
class NUVENGINE_EXPORT NuvModel
{
    Q_DECLARE_TR_FUNCTIONS(NuvModel)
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
    // Waits for the read, holding up the calling thread: for what cannot go
    // on without the model (see NuvModelLoader for the forms that do not).
    static std::shared_ptr<const NuvModel> load(const QString& absolutePath, QString* error = nullptr);
    // Reads a file now, in the calling thread (any thread), not kept; the
    // reader is ended once *cancelled turns true.
    static std::shared_ptr<const NuvModel> read(const QString& absolutePath, QString& error,
                                                const std::atomic<bool>* cancelled = nullptr);
    // The file a model node shows, as an absolute path; empty for other
    // nodes and a model node without a file.
    static QString fileOf(const NuvNode* node);
    // A picture a model carries inside its file, by the reference a part's
    // texture holds; a null image for anything else.
    static QImage embeddedPicture(const QString& reference);
    // True for a texture reference that names such a picture.
    static bool isEmbeddedReference(const QString& reference);

    const QVector<Part>& parts() const { return m_parts; }
    // Textures the file names that were found nowhere near it, as it names them.
    const QStringList& missingTextures() const { return m_missingTextures; }
    // Bounds of all parts.
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;

private:
    bool readFile(const QString& path, QString& error, const std::atomic<bool>* cancelled);
    void addPart(const NuvModelStream::Part& read, const QString& path);
    QString textureOf(const NuvModelStream::Part& read, const QString& path);

    QVector<Part> m_parts;
    QStringList m_missingTextures;
};
