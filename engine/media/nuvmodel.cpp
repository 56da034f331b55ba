#include "nuvmodel.h"

#include "nuvattribute.h"
#include "nuvmodelloader.h"
#include "nuvmodelreader.h"
#include "nuvmodelstream.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpicture.h"
#include "nuvpresentation.h"
#include "nuvslide.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <mutex>

namespace {

// Between the model's path and an embedded picture's index: a character no
// file name on disk holds in practice.
const QString kEmbeddedMark = QStringLiteral("\n*");
// Farther than this from its origin a corner is a fault of the file, not a
// place: scaled and placed in the scene it would overflow the bounds.
const float kFarthest = 1e12f;

// Models are read in threads of their own: the pictures are shared under a lock.
std::mutex g_picturesLock;

QHash<QString, QImage>& embeddedPictures()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

QImage pictureOf(const NuvModelStream::Picture& p)
{
    if (p.width == 0)
        return NuvPicture::fromData(p.data, QSize(NuvPicture::kLargestShown, NuvPicture::kLargestShown));
    QImage image(int(p.width), int(p.height), QImage::Format_ARGB32);
    const uchar* texel = reinterpret_cast<const uchar*>(p.data.constData());
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x, texel += 4)
            line[x] = qRgba(texel[2], texel[1], texel[0], texel[3]);
    }
    return image;
}

// A folder's entry by name: the exact one, else one that differs only in
// letter case, as files made on other systems name their textures.
QString entryNamed(const QDir& dir, const QString& name)
{
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

// A relative path followed folder by folder, each in any letter case.
QString followPath(QDir dir, const QStringList& steps)
{
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i] == QLatin1String("."))
            continue;
        if (steps[i] == QLatin1String("..")) {
            if (!dir.cdUp())
                return QString();
            continue;
        }
        const QString found = entryNamed(dir, steps[i]);
        if (found.isEmpty())
            return QString();
        if (i == steps.size() - 1)
            return QFileInfo(found).isFile() ? found : QString();
        dir.setPath(found);
    }
    return QString();
}

// The file of a texture as a model names it: along the path it gives from
// the model's folder, else by its file name beside the model or in a folder
// beside it (where textures are kept); letter case never matters. A path
// from another machine (C:\…) counts for its file name only.
QString findTexture(const QString& written, const QString& modelPath)
{
    const QString name = QString(written).replace('\\', '/');
    const QStringList steps = name.split('/', Qt::SkipEmptyParts);
    if (steps.isEmpty())
        return QString();
    if (QFileInfo(name).isAbsolute() && QFileInfo(name).isFile())
        return name;
    const QDir home = QFileInfo(modelPath).dir();
    const bool foreign = QFileInfo(name).isAbsolute() || steps.first().endsWith(':');
    if (!foreign) {
        const QString found = followPath(home, steps);
        if (!found.isEmpty())
            return found;
    }
    QStringList folders{QString()};
    for (const QString& folder : home.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders.append(folder);
    for (const QString& folder : folders) {
        const QString found = followPath(home, folder.isEmpty() ? QStringList{steps.last()} : QStringList{folder, steps.last()});
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

bool isPlace(const NuvMeshVertex& v)
{
    for (float c : {v.px, v.py, v.pz})
        if (!std::isfinite(c) || std::fabs(c) > kFarthest)
            return false;
    return true;
}

// A normal that is no direction points along z; one that is, has length 1.
// Texture coordinates that are no numbers become 0.
void mendVertex(NuvMeshVertex& v)
{
    const double length = std::sqrt(double(v.nx) * v.nx + double(v.ny) * v.ny + double(v.nz) * v.nz);
    if (std::isfinite(length) && length > 1e-12)
        v.nx = float(v.nx / length), v.ny = float(v.ny / length), v.nz = float(v.nz / length);
    else
        v.nx = 0, v.ny = 0, v.nz = 1;
    if (!std::isfinite(v.u) || !std::isfinite(v.v))
        v.u = 0, v.v = 0;
}

// The triangles whose corners are all places, on only the vertices they use.
NuvMeshSection placedTriangles(const NuvModelStream::Part& part)
{
    NuvMeshSection out;
    std::vector<int64_t> newIndex(part.vertices.size(), -1);
    for (size_t t = 0; t + 2 < part.indices.size(); t += 3) {
        const uint32_t* corner = &part.indices[t];
        if (!isPlace(part.vertices[corner[0]]) || !isPlace(part.vertices[corner[1]]) ||
            !isPlace(part.vertices[corner[2]]))
            continue;
        for (int k = 0; k < 3; ++k) {
            int64_t& index = newIndex[corner[k]];
            if (index < 0) {
                index = int64_t(out.vertices.size());
                out.vertices.push_back(part.vertices[corner[k]]);
                mendVertex(out.vertices.back());
            }
            out.indices.push_back(uint32_t(index));
        }
    }
    return out;
}

} // namespace

bool NuvModel::isEmbeddedReference(const QString& reference)
{
    return reference.contains(kEmbeddedMark);
}

QImage NuvModel::embeddedPicture(const QString& reference)
{
    const std::lock_guard<std::mutex> lock(g_picturesLock);
    return embeddedPictures().value(reference);
}

// The part's picture: one the model carries, or a file near the model.
QString NuvModel::textureOf(const NuvModelStream::Part& part, const QString& path)
{
    if (part.picture >= 0)
        return path + kEmbeddedMark + QString::number(part.picture);
    if (part.texture.isEmpty())
        return QString();
    const QString file = findTexture(part.texture, path);
    if (file.isEmpty() && !m_missingTextures.contains(part.texture))
        m_missingTextures.append(part.texture);
    return file.isEmpty() ? QString() : QDir::cleanPath(file);
}

void NuvModel::addPart(const NuvModelStream::Part& read, const QString& path)
{
    Part part;
    part.mesh.face = placedTriangles(read);
    if (part.mesh.face.isEmpty())
        return;
    part.mesh.updateBounds();
    const float* c = read.colour;
    auto unit = [](float v) { return std::isfinite(v) ? qBound(0.0f, v, 1.0f) : 1.0f; };
    part.colour = QColor::fromRgbF(unit(c[0]), unit(c[1]), unit(c[2]));
    // A material that turns out fully clear is a format's missing value.
    part.alpha = unit(c[3]) > 0 ? unit(c[3]) : 1.0;
    part.texture = textureOf(read, path);
    m_parts.append(std::move(part));
}

bool NuvModel::readFile(const QString& path, QString& error, const std::atomic<bool>* cancelled)
{
    NuvModelStream stream;
    if (!NuvModelReader::read(path, stream, &error, cancelled))
        return false;
    for (int i = 0; i < stream.pictures.size(); ++i) {
        const QImage picture = pictureOf(stream.pictures[i]);
        const std::lock_guard<std::mutex> lock(g_picturesLock);
        embeddedPictures().insert(path + kEmbeddedMark + QString::number(i), picture);
    }
    bool hadTriangles = false;
    for (NuvModelStream::Part& read : stream.parts) {
        hadTriangles = hadTriangles || !read.indices.empty();
        addPart(read, path);
        read = NuvModelStream::Part(); // not kept twice while the rest is copied
    }
    if (m_parts.isEmpty()) {
        error = hadTriangles ? tr("none of its triangles has its corners at finite places") : tr("no surfaces");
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
    return NuvModelLoader::instance().wait(absolutePath, error);
}

std::shared_ptr<const NuvModel> NuvModel::read(const QString& absolutePath, QString& error,
                                               const std::atomic<bool>* cancelled)
{
    auto model = std::make_shared<NuvModel>();
    if (!QFileInfo(absolutePath).isFile()) {
        error = tr("no such file");
        return nullptr;
    }
    if (!model->readFile(absolutePath, error, cancelled))
        return nullptr;
    return model;
}

QString NuvModel::fileOf(const NuvNode* node)
{
    if (node->type() != QLatin1String("modelnode"))
        return QString();
    const QString file = node->m_pAttribute->attrValue("model", "");
    return file.isEmpty() ? QString() : resolveMediaPath(file, node->documentFile());
}
