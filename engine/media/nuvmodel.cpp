#include "nuvmodel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

namespace {

// Between the model's path and an embedded picture's index: a character no
// file name on disk holds in practice.
const QString kEmbeddedMark = QStringLiteral("\n*");

QHash<QString, QImage>& embeddedPictures()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

QImage pictureOf(const aiTexture* t)
{
    if (!t)
        return QImage();
    // Height 0: a compressed file (PNG, JPEG…) of mWidth bytes.
    if (t->mHeight == 0)
        return QImage::fromData(reinterpret_cast<const uchar*>(t->pcData), int(t->mWidth));
    QImage image(int(t->mWidth), int(t->mHeight), QImage::Format_ARGB32);
    for (unsigned y = 0; y < t->mHeight; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
        for (unsigned x = 0; x < t->mWidth; ++x) {
            const aiTexel& p = t->pcData[y * t->mWidth + x];
            line[x] = qRgba(p.r, p.g, p.b, p.a);
        }
    }
    return image;
}

// The part's picture: a file beside the model, or one the model carries.
QString textureOf(const aiScene* scene, const aiMaterial* m, const QString& modelPath)
{
    aiString name;
    if (m->GetTexture(aiTextureType_BASE_COLOR, 0, &name) != AI_SUCCESS &&
        m->GetTexture(aiTextureType_DIFFUSE, 0, &name) != AI_SUCCESS)
        return QString();
    const auto embedded = scene->GetEmbeddedTextureAndIndex(name.C_Str());
    if (embedded.first) {
        const QString reference = modelPath + kEmbeddedMark + QString::number(embedded.second);
        embeddedPictures().insert(reference, pictureOf(embedded.first));
        return reference;
    }
    QString file = QString::fromUtf8(name.C_Str()).replace('\\', '/');
    if (QFileInfo(file).isRelative())
        file = QFileInfo(modelPath).dir().filePath(file);
    return QFileInfo::exists(file) ? QDir::cleanPath(file) : QString();
}

void readMaterial(const aiScene* scene, const aiMaterial* m, const QString& modelPath, NuvModel::Part& part)
{
    aiColor4D c;
    if (m->Get(AI_MATKEY_BASE_COLOR, c) == AI_SUCCESS || m->Get(AI_MATKEY_COLOR_DIFFUSE, c) == AI_SUCCESS) {
        part.colour = QColor::fromRgbF(qBound(0.0f, c.r, 1.0f), qBound(0.0f, c.g, 1.0f), qBound(0.0f, c.b, 1.0f));
        part.alpha = qBound(0.0f, c.a, 1.0f);
    }
    float opacity = 1;
    if (m->Get(AI_MATKEY_OPACITY, opacity) == AI_SUCCESS && opacity < 1)
        part.alpha = qBound(0.0f, opacity, 1.0f);
    // A material that turns out fully clear is a format's missing value.
    if (part.alpha <= 0)
        part.alpha = 1;
    part.texture = textureOf(scene, m, modelPath);
}

void appendTriangles(const aiMesh* mesh, NuvMesh& out)
{
    NuvMeshSection& face = out.face;
    face.vertices.reserve(mesh->mNumVertices);
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
        const aiVector3D& p = mesh->mVertices[i];
        const aiVector3D n = mesh->HasNormals() ? mesh->mNormals[i] : aiVector3D(0, 0, 1);
        const aiVector3D uv = mesh->HasTextureCoords(0) ? mesh->mTextureCoords[0][i] : aiVector3D(0, 0, 0);
        face.vertices.push_back(NuvMeshVertex{p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        const aiFace& face3 = mesh->mFaces[f];
        if (face3.mNumIndices != 3)
            continue;
        for (int k = 0; k < 3; ++k)
            face.indices.push_back(face3.mIndices[k]);
    }
}

} // namespace

bool NuvModel::isEmbeddedReference(const QString& reference)
{
    return reference.contains(kEmbeddedMark);
}

QImage NuvModel::embeddedPicture(const QString& reference)
{
    return embeddedPictures().value(reference);
}

bool NuvModel::read(const QString& path, QString& error)
{
    Assimp::Importer importer;
    // Edges sharper than this stay sharp: a cube keeps flat faces.
    importer.SetPropertyFloat(AI_CONFIG_PP_GSN_MAX_SMOOTHING_ANGLE, 40.0f);
    // Hierarchies are flattened into world-placed meshes; UVs get v downwards
    // like the meshes the builder makes.
    const unsigned flags = aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_JoinIdenticalVertices |
                           aiProcess_PreTransformVertices | aiProcess_SortByPType | aiProcess_FlipUVs |
                           aiProcess_ValidateDataStructure;
    const aiScene* scene = importer.ReadFile(QFile::encodeName(path).constData(), flags);
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
        error = QString::fromUtf8(importer.GetErrorString());
        return false;
    }
    for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
        const aiMesh* mesh = scene->mMeshes[i];
        if (!(mesh->mPrimitiveTypes & aiPrimitiveType_TRIANGLE))
            continue;
        Part part;
        appendTriangles(mesh, part.mesh);
        if (part.mesh.face.isEmpty())
            continue;
        part.mesh.updateBounds();
        if (mesh->mMaterialIndex < scene->mNumMaterials)
            readMaterial(scene, scene->mMaterials[mesh->mMaterialIndex], path, part);
        m_parts.append(std::move(part));
    }
    if (m_parts.isEmpty()) {
        error = QStringLiteral("no surfaces");
        return false;
    }
    const NuvMesh& first = m_parts.first().mesh;
    minX = first.minX, maxX = first.maxX, minY = first.minY, maxY = first.maxY, minZ = first.minZ, maxZ = first.maxZ;
    for (const Part& p : m_parts) {
        minX = qMin(minX, p.mesh.minX), maxX = qMax(maxX, p.mesh.maxX);
        minY = qMin(minY, p.mesh.minY), maxY = qMax(maxY, p.mesh.maxY);
        minZ = qMin(minZ, p.mesh.minZ), maxZ = qMax(maxZ, p.mesh.maxZ);
    }
    return true;
}

std::shared_ptr<const NuvModel> NuvModel::load(const QString& absolutePath, QString* error)
{
    struct Entry
    {
        QDateTime modified;
        std::shared_ptr<const NuvModel> model;
        QString error;
    };
    static QHash<QString, Entry> models;
    const QFileInfo info(absolutePath);
    auto it = models.find(absolutePath);
    if (it == models.end() || it->modified != info.lastModified()) {
        Entry entry{info.lastModified(), nullptr, QString()};
        auto model = std::make_shared<NuvModel>();
        if (!info.isFile())
            entry.error = QStringLiteral("no such file");
        else if (model->read(absolutePath, entry.error))
            entry.model = model;
        it = models.insert(absolutePath, entry);
    }
    if (error)
        *error = it->error;
    return it->model;
}
