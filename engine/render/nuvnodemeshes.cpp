#include "nuvnodemeshes.h"

#include "nuvattribute.h"
#include "nuvdistortion.h"
#include "nuvfileidentity.h"
#include "nuvmedianotice.h"
#include "nuvmeshsimplifier.h"
#include "nuvmodel.h"
#include "nuvmodelloader.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvshutdown.h"
#include "nuvslide.h"
#include "nuvsvgdocument.h"
#include "nuvsysutil.h"
#include "nuvtextelement.h"
#include "nuvtextlayout.h"
#include "nuvtextplacement.h"

#include <OgreAxisAlignedBox.h>
#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Curves are never finer than this, nor coarser (units).
const double kFinestTolerance = 1.0 / 512;
const double kCoarsestTolerance = 1.0 / 16;
// Texts of more letters than this keep no outlines beside their meshes.
const int kKeptLetterOutlines = 4096;
// What spans this many pixels on screen is of a normal size: its curves keep
// within a quarter pixel. Smaller things may stray further, as far as this
// many pixels, and no further than this many units.
const double kNormalPixels = 200;
const double kSmallestDetail = 1.0;
const double kCoarsestDetail = 1.0;
// How far the bevels of an object small on screen may move as their
// triangles are thinned, as a share of its tolerance: under half a pixel, so
// its outline and shading look the same. (Walls and caps have nothing to
// thin; solids already take the segments their size needs.)
const double kThinningShare = 1.0 / 3;

// Style keys that only colour a section; editing them keeps the meshes.
bool isMaterialKey(const QString& key)
{
    static const QStringList suffixes = {"color", "alpha", "texture", "texturecolorblend", "texturereflect",
                                         "texturemirror", "texturetransform", "textureanimation", "culling"};
    for (const char* prefix : {"fill", "bevel"})
        if (key.startsWith(QLatin1String(prefix)) && suffixes.contains(key.mid(int(qstrlen(prefix)))))
            return true;
    return false;
}

// Text keys that place or show letters without changing them.
bool isLetterPlacementKey(const QString& key)
{
    static const QStringList keys = {"pos",        "angle",           "letterrotate",        "texteffect",
                                     "texteffectvalue", "animatebyletter", "animatebyletterdelay"};
    return keys.contains(key);
}

void appendGeometry(QString& key, const NuvAttribute* a, bool lettersOnly)
{
    for (auto it = a->begin(); it != a->end(); ++it)
        if (!isMaterialKey(it.key()) && !(lettersOnly && isLetterPlacementKey(it.key())))
            key += it.key() + '=' + it.value() + '\n';
}

NuvExtrudeParams extrudeParams(const NuvAttribute* a, double depth, int winding, double tolerance,
                               double coarseness)
{
    NuvExtrudeParams p;
    p.tolerance = tolerance;
    p.coarseness = coarseness;
    p.depth = depth;
    p.bevelType = a->attrValue("bevel", 0);
    p.bevelHeight = qMax(0.0, a->attrValue("bevelheight", 0.0));
    p.bevelRound = a->attrValue("bevelround", 0.0);
    p.winding = winding;
    // A flat surface has one face; its culling decides whether it shows from behind.
    p.backCap = depth > 0;
    return p;
}

void appendSection(NuvMeshSection& to, const NuvMeshSection& from)
{
    const uint32_t base = uint32_t(to.vertices.size());
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (uint32_t i : from.indices)
        to.indices.push_back(base + i);
}

quint64 nextId()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}

struct CacheKey
{
    const void* node;
    int kind;
    double tolerance;
    double coarseness;
    bool operator==(const CacheKey& o) const
    {
        return node == o.node && kind == o.kind && tolerance == o.tolerance && coarseness == o.coarseness;
    }
};

uint qHash(const CacheKey& k, uint seed = 0)
{
    return ::qHash(quintptr(k.node), seed) ^ uint(k.kind) ^ ::qHash(k.tolerance, seed) ^ ::qHash(k.coarseness, seed);
}

struct CacheEntry
{
    quint64 revision = 0;
    QString geometry;
    quint64 requested = 0; // the revision a background build was asked for
    bool keyed = false; // built with a distortion intensity of the key frames
    quint64 models = 0; // the model reads that had ended then (NuvModelLoader)
    std::shared_ptr<const NuvNodeMeshes> meshes;
    quint64 lastUsed = 0;
};

QHash<CacheKey, CacheEntry>& cache()
{
    static QHash<CacheKey, CacheEntry> entries;
    return entries;
}

quint64 g_nSweep = 0;

struct LetterSize
{
    quint64 revision = 0;
    double size = 0;
    quint64 lastUsed = 0;
};

QHash<const NuvNode*, LetterSize>& letterSizes()
{
    static QHash<const NuvNode*, LetterSize> sizes;
    return sizes;
}

// Letter sizes by the text's geometry key: like texts (thousands of copies)
// are laid out once.
struct SharedLetterSize
{
    double size = 0;
    quint64 lastUsed = 0;
};

QHash<QString, SharedLetterSize>& letterSizesByGeometry()
{
    static QHash<QString, SharedLetterSize> sizes;
    return sizes;
}

// A node's geometry key as of its revision: a frame asks for it several
// times, and for every node of a document just opened.
struct KnownKey
{
    quint64 revision = 0;
    QString key;
    quint64 lastUsed = 0;
};

QHash<QPair<const NuvNode*, int>, KnownKey>& geometryKeys()
{
    static QHash<QPair<const NuvNode*, int>, KnownKey> keys;
    return keys;
}

template <typename Table>
void dropUnused(Table& table)
{
    for (auto it = table.begin(); it != table.end();)
        it = it->lastUsed + 2 < g_nSweep ? table.erase(it) : std::next(it);
}

// Builds by what they are made of (see sharedKey), so nodes of the same
// geometry, such as copies pasted many times, share one build, and views
// share one upload of it.
QHash<QString, std::weak_ptr<const NuvNodeMeshes>>& sharedBuilds()
{
    static QHash<QString, std::weak_ptr<const NuvNodeMeshes>> builds;
    return builds;
}

// The geometry key with what else a build reads: the tolerance, and the
// document, beside which media and fonts may be stored.
QString sharedKey(const NuvNode* node, double tolerance, double coarseness, const QString& geometry)
{
    return QString::number(tolerance, 'g', 17) + ' ' + QString::number(coarseness, 'g', 17) + '\n' +
           node->documentFile() + '\n' + geometry;
}

// Meshes are kept as long as their node shows: without the room the
// builder grew them by.
void compact(NuvMesh& mesh)
{
    for (NuvMeshSection* s : {&mesh.face, &mesh.bevel, &mesh.side}) {
        s->vertices.shrink_to_fit();
        s->indices.shrink_to_fit();
    }
}

// The distortion intensity the node's key frames give the element now, or
// "" where they give none.
QString keyedIntensity(const NuvNode* node, NuvOutline::Kind kind)
{
    if (kind == NuvOutline::Box || node->m_anim.keyed.isEmpty())
        return QString();
    return node->m_anim.keyed.value(kind == NuvOutline::Shape ? "distortint_shape" : "distortint_text");
}

// About what building an element's meshes takes, in units of one plain
// shape: letters for texts, pieces of designed outlines, a guess for
// drawings read from files.
qint64 elementCost(const NuvNode* node, NuvOutline::Kind kind)
{
    const NuvElement* element = kind == NuvOutline::Text ? static_cast<const NuvElement*>(node->m_pText)
                                                         : static_cast<const NuvElement*>(node->m_pShape);
    if (!element)
        return 0;
    const NuvAttribute* a = element->m_pAttribute;
    const qint64 bevelled = a->attrValue("bevel", 0) > 0 ? 3 : 1;
    if (kind == NuvOutline::Text)
        return bevelled * qMax(1, a->attrValue("text", "").size());
    const QString type = a->attrValue("shapetype", "rect", true);
    if (type == QLatin1String("svg"))
        return 400;
    if (type == QLatin1String("textshape"))
        return 3 * bevelled * qMax(1, a->attrValue("text", "A", true).size());
    if (type == QLatin1String("custom") || type == QLatin1String("custom1")) {
        qint64 points = 0;
        for (auto it = a->begin(); it != a->end(); ++it)
            if (it.key().startsWith(QLatin1String("polygon")))
                points += it.value().count(';');
        return bevelled * (1 + points / 8);
    }
    return NuvShapeElement::isSolidType(type) ? 8 : bevelled;
}

} // namespace

QString NuvNodeMeshes::geometryKey(const NuvNode* node, NuvOutline::Kind kind)
{
    // A model's key follows its read, and key frames move a distortion.
    if (kind == NuvOutline::Box || !keyedIntensity(node, kind).isEmpty())
        return makeGeometryKey(node, kind);
    KnownKey& known = geometryKeys()[qMakePair(node, int(kind))];
    known.lastUsed = g_nSweep;
    if (known.key.isEmpty() || known.revision != node->geometryRevision()) {
        known.key = makeGeometryKey(node, kind);
        known.revision = node->geometryRevision();
    }
    return known.key;
}

QString NuvNodeMeshes::makeGeometryKey(const NuvNode* node, NuvOutline::Kind kind)
{
    QString key = QString::number(int(kind)) + '\n';
    for (const char* name : {"type", "width", "height", "depth", "s_tesswinding", "t_tesswinding"})
        key += node->m_pAttribute->attrValue(name, "") + '\n';
    // A shape "with text" has the text's letters cut out of it.
    if (kind != NuvOutline::Box && node->m_pText)
        appendGeometry(key, node->m_pText->m_pAttribute, kind == NuvOutline::Text);
    if (kind == NuvOutline::Shape && node->m_pShape) {
        appendGeometry(key, node->m_pShape->m_pAttribute, false);
        // A drawing's meshes follow its file: gone or changed on disk, they
        // are made again (and a file gone is told).
        const QString drawing = node->m_pShape->m_pAttribute->attrValue("svgfile", "");
        if (!drawing.isEmpty())
            key += NuvFileIdentity::of(resolveMediaPath(drawing, node->documentFile())).key() + '\n';
    }
    // A model's meshes are made again when its read ends.
    if (kind == NuvOutline::Box)
        key += node->m_pAttribute->attrValue("model", "") + '\n' + node->m_pAttribute->attrValue("model_option", "") +
               '\n' + QString::number(NuvModelLoader::instance().stamp(NuvModel::fileOf(node))) + '\n';
    return key + keyedIntensity(node, kind);
}

double NuvNodeMeshes::tolerance(int frameHeight)
{
    const double quarterPixel = 0.25 * 100 / qMax(1, frameHeight);
    return qBound(kFinestTolerance, std::exp2(std::floor(std::log2(quarterPixel))), kCoarsestTolerance);
}

double NuvNodeMeshes::detailTolerance(int frameHeight, double pixelsPerUnit, double sizeInPixels)
{
    const double frame = tolerance(frameHeight);
    if (!(pixelsPerUnit > 0) || !isSmallOnScreen(sizeInPixels))
        return frame;
    const double pixels = qMin(kSmallestDetail, 0.25 * kNormalPixels / sizeInPixels);
    // The nearest whole step, not the finer one: a small object costs the
    // rasterizer by its triangles far more than by its pixels, and a stray
    // of up to 1.4 times the allowed one still keeps its pixels within a few
    // percent.
    const double units = std::exp2(std::round(std::log2(pixels / pixelsPerUnit)));
    return qBound(frame, units, kCoarsestDetail);
}

bool NuvNodeMeshes::isSmallOnScreen(double sizeInPixels)
{
    return sizeInPixels > 0 && sizeInPixels < kNormalPixels;
}

double NuvNodeMeshes::laidOutLetterSize(const NuvNode* node)
{
    auto& sizes = letterSizesByGeometry();
    const QString key = geometryKey(node, NuvOutline::Text);
    auto known = sizes.find(key);
    if (known == sizes.end()) {
        const NuvAttribute* n = node->m_pAttribute;
        known = sizes.insert(key, {NuvTextLayout::letterSize(node->m_pText->m_pAttribute,
                                                             QSizeF(n->attrValue("width", 10.0),
                                                                    n->attrValue("height", 10.0))),
                                   0});
    }
    known->lastUsed = g_nSweep;
    return known->size;
}

double NuvNodeMeshes::letterSize(const NuvNode* node)
{
    LetterSize& known = letterSizes()[node];
    known.lastUsed = g_nSweep;
    if (known.revision != node->geometryRevision()) {
        known.size = node->m_pText ? laidOutLetterSize(node) : 0;
        known.revision = node->geometryRevision();
    }
    return known.size;
}

std::shared_ptr<const NuvNodeMeshes> NuvNodeMeshes::of(const NuvNode* node, NuvOutline::Kind kind, double tolerance,
                                                       double coarseness)
{
    CacheEntry& entry = cache()[CacheKey{node, int(kind), tolerance, coarseness}];
    entry.lastUsed = g_nSweep;
    // Key frames that change the distortion's intensity bend anew as it moves.
    const bool keyed = !keyedIntensity(node, kind).isEmpty();
    const quint64 models = NuvModelLoader::instance().generation();
    const bool modelsHeld = kind != NuvOutline::Box || entry.models == models;
    if (entry.meshes && entry.revision == node->geometryRevision() && !keyed && !entry.keyed && modelsHeld)
        return entry.meshes;
    entry.keyed = keyed;
    entry.models = models;
    // Attributes changed: rebuild only when what changed shapes the meshes.
    QString geometry = geometryKey(node, kind);
    if (!entry.meshes || geometry != entry.geometry) {
        std::weak_ptr<const NuvNodeMeshes>& shared = sharedBuilds()[sharedKey(node, tolerance, coarseness, geometry)];
        entry.meshes = shared.lock();
        if (!entry.meshes) {
            entry.meshes = build(node, kind, tolerance, coarseness);
            shared = entry.meshes;
        }
        entry.geometry = std::move(geometry);
    }
    entry.revision = node->geometryRevision();
    return entry.meshes;
}

std::shared_ptr<const NuvNodeMeshes> NuvNodeMeshes::ready(const NuvNode* node, NuvOutline::Kind kind,
                                                          double tolerance, double coarseness, bool* pending)
{
    *pending = false;
    // Pictures and boxes cost nothing; a distortion that key frames move
    // is bent anew frame by frame.
    if (kind == NuvOutline::Box || !keyedIntensity(node, kind).isEmpty())
        return of(node, kind, tolerance, coarseness);
    CacheEntry& entry = cache()[CacheKey{node, int(kind), tolerance, coarseness}];
    entry.lastUsed = g_nSweep;
    const quint64 revision = node->geometryRevision();
    if (entry.meshes && entry.revision == revision && !entry.keyed)
        return entry.meshes;
    QString geometry = geometryKey(node, kind);
    if (entry.meshes && !entry.keyed && geometry == entry.geometry) {
        entry.revision = revision;
        return entry.meshes;
    }
    const QString shared = sharedKey(node, tolerance, coarseness, geometry);
    if (std::shared_ptr<const NuvNodeMeshes> made = sharedBuilds().value(shared).lock()) {
        entry.meshes = made;
        entry.geometry = std::move(geometry);
        entry.revision = revision;
        entry.keyed = false;
        return made;
    }
    if (entry.requested != revision) {
        entry.requested = revision;
        NuvMeshBuilds::instance().request(node, {node, kind, tolerance, coarseness, revision, geometry, false}, shared);
    }
    *pending = true;
    return entry.meshes;
}

qint64 NuvNodeMeshes::buildCost(const QVector<Request>& requests, qint64 enough)
{
    qint64 cost = 0;
    QSet<QString> counted;
    const auto& entries = cache();
    const auto& builds = sharedBuilds();
    for (const Request& r : requests) {
        if (r.kind == NuvOutline::Box)
            continue;
        const auto entry = entries.constFind(CacheKey{r.node, int(r.kind), r.tolerance, r.coarseness});
        const bool known = entry != entries.constEnd() && entry->meshes && !entry->keyed;
        if (known && entry->revision == r.node->geometryRevision())
            continue;
        const QString geometry = geometryKey(r.node, r.kind);
        if (known && geometry == entry->geometry)
            continue;
        const QString shared = sharedKey(r.node, r.tolerance, r.coarseness, geometry);
        if (counted.contains(shared) || !builds.value(shared).expired())
            continue;
        counted.insert(shared);
        cost += elementCost(r.node, r.kind);
        if (cost > enough)
            break;
    }
    return cost;
}

void NuvNodeMeshes::adopt(const QString& shared, const std::shared_ptr<const NuvNodeMeshes>& meshes,
                          const QVector<NuvMeshBuilds::Waiter>& waiters)
{
    sharedBuilds()[shared] = meshes;
    auto& entries = cache();
    for (const NuvMeshBuilds::Waiter& w : waiters) {
        CacheEntry& entry = entries[CacheKey{w.node, int(w.kind), w.tolerance, w.coarseness}];
        // A node made since at a freed node's address has a later revision.
        if (entry.meshes && entry.revision > w.revision)
            continue;
        entry.meshes = meshes;
        entry.geometry = w.geometry;
        entry.revision = w.revision;
        entry.keyed = w.keyed;
        entry.lastUsed = g_nSweep;
    }
}

void NuvNodeMeshes::prepare(const QVector<Request>& requests)
{
    // Fonts serve other threads only where the platform says so; shapes
    // drawn from files and media are left to of().
    const bool fonts = QFontDatabase::supportsThreadedFontRendering();
    struct Job
    {
        Request request;
        QString geometry;
        QString shared;
    };
    QVector<Job> jobs;
    QSet<QString> building;
    QVector<Job> waiting; // for a build another job makes
    auto& entries = cache();
    auto& builds = sharedBuilds();
    for (const Request& r : requests) {
        if (r.kind == NuvOutline::Box || entries.contains(CacheKey{r.node, int(r.kind), r.tolerance, r.coarseness}))
            continue;
        if (r.kind == NuvOutline::Text ? !fonts || !r.node->m_pText : !r.node->m_pShape)
            continue;
        const QString shape = r.kind == NuvOutline::Shape ? r.node->m_pShape->m_pAttribute->attrValue("shapetype", "rect", true) : "";
        if (shape == QLatin1String("svg") || (shape == QLatin1String("textshape") && !fonts))
            continue;
        Job job{r, geometryKey(r.node, r.kind), QString()};
        job.shared = sharedKey(r.node, r.tolerance, r.coarseness, job.geometry);
        if (!builds.value(job.shared).expired() || building.contains(job.shared)) {
            waiting.append(job);
            continue;
        }
        building.insert(job.shared);
        jobs.append(job);
    }
    std::vector<std::shared_ptr<const NuvNodeMeshes>> made(size_t(jobs.size()));
    forEachInParallel(jobs.size(), [&](int i) {
        const Request& r = jobs[i].request;
        made[size_t(i)] = build(r.node, r.kind, r.tolerance, r.coarseness);
    });
    for (int i = 0; i < jobs.size(); ++i)
        builds[jobs[i].shared] = made[size_t(i)];
    for (const QVector<Job>* list : {&jobs, &waiting})
        for (const Job& job : *list) {
            const Request& r = job.request;
            CacheEntry& entry = entries[CacheKey{r.node, int(r.kind), r.tolerance, r.coarseness}];
            entry.meshes = builds.value(job.shared).lock();
            entry.geometry = job.geometry;
            entry.revision = r.node->geometryRevision();
            entry.keyed = !keyedIntensity(r.node, r.kind).isEmpty();
            entry.lastUsed = g_nSweep;
        }
}

void NuvNodeMeshes::sweep()
{
    // Kept for two sweeps, so views that take turns keep their meshes.
    auto& entries = cache();
    for (auto it = entries.begin(); it != entries.end();)
        it = it->lastUsed + 2 < g_nSweep ? entries.erase(it) : std::next(it);
    auto& builds = sharedBuilds();
    for (auto it = builds.begin(); it != builds.end();)
        it = it->expired() ? builds.erase(it) : std::next(it);
    dropUnused(letterSizes());
    dropUnused(letterSizesByGeometry());
    dropUnused(geometryKeys());
    ++g_nSweep;
}

std::shared_ptr<const NuvNodeMeshes> NuvNodeMeshes::build(const NuvNode* node, NuvOutline::Kind kind,
                                                          double tolerance, double coarseness)
{
    auto meshes = std::make_shared<NuvNodeMeshes>();
    meshes->m_nId = nextId();
    if (kind == NuvOutline::Shape) {
        meshes->buildShape(node, tolerance, coarseness);
        meshes->distort(node->m_pShape ? node->m_pShape->m_pAttribute : nullptr, keyedIntensity(node, kind));
    } else if (kind == NuvOutline::Text) {
        meshes->buildText(node, tolerance, coarseness);
        meshes->distort(node->m_pText ? node->m_pText->m_pAttribute : nullptr, keyedIntensity(node, kind));
    } else {
        meshes->buildMedia(node);
    }
    if (kind != NuvOutline::Box && coarseness > 1)
        for (Part& part : meshes->m_parts)
            NuvMeshSimplifier::simplify(part.mesh.bevel, kThinningShare * tolerance);
    return meshes;
}

void NuvNodeMeshes::addPart(NuvMesh&& mesh, const QRectF& box)
{
    compact(mesh);
    // Empty letters keep their place, so parts stay in step with the outline's.
    m_parts.append(Part{std::move(mesh), box});
    m_box = m_box.isNull() ? box : m_box.united(box);
}

void NuvNodeMeshes::buildShape(const NuvNode* node, double tolerance, double coarseness)
{
    if (!node->m_pShape)
        return;
    const NuvAttribute* n = node->m_pAttribute;
    const NuvAttribute* a = node->m_pShape->m_pAttribute;
    const double w = n->attrValue("width", 10.0), h = n->attrValue("height", 10.0);
    const double d = qMax(0.0, n->attrValue("depth", 1.0));
    const QString type = a->attrValue("shapetype", "rect", true);
    const QRectF box(-w / 2, -h / 2, w, h);
    if (type == QLatin1String("custom1") && w > 0 && h > 0 && d > 0) {
        buildRevolvingSolid(node);
        return;
    }
    if (NuvShapeElement::isSolidType(type) && w > 0 && h > 0 && d > 0) {
        const int tess = NuvMeshBuilder::detailSegments(a->attrValue("tess", 40), std::max({w, h, d}) / 2, tolerance);
        NuvMesh mesh;
        const double round = qBound(0.0, a->attrValue("round", 0.4), 1.0);
        if (type == QLatin1String("cube"))
            mesh = NuvMeshBuilder::bevelledBox(w, h, d, extrudeParams(a, d, 0, tolerance, coarseness));
        else if (type == QLatin1String("roundcube"))
            mesh = NuvMeshBuilder::roundBox(w, h, d, round * qMin(w, h) / 2, tess, tolerance);
        else if (type == QLatin1String("sphere"))
            mesh = NuvMeshBuilder::sphere(w, h, d, tess, tolerance);
        else if (type == QLatin1String("cylinder"))
            mesh = NuvMeshBuilder::cylinder(w, h, d, tess, round * std::min({w, h, d}) / 2, tolerance);
        else if (type == QLatin1String("cone"))
            mesh = NuvMeshBuilder::cone(w, h, d, tess);
        else
            mesh = NuvMeshBuilder::torus(w, h, d, NuvShapeElement::ringHoleShare(a), tess, a->attrValue("angle", 360.0),
                                         tolerance);
        addPart(std::move(mesh), box);
        return;
    }
    const std::shared_ptr<const NuvOutline> outline = NuvOutline::of(node, NuvOutline::Shape);
    if (type == QLatin1String("svg"))
        noteUnreadDrawing(node);
    if (outline->isEmpty())
        return;
    m_bFlat = d <= 0;
    const NuvExtrudeParams params = extrudeParams(a, d, n->attrValue("s_tesswinding", 0), tolerance, coarseness);
    extrudeParts(outline->parts(), params);
}

// A drawing that does not read leaves its shape without it; one past a
// limit of drawings is told with the shapes left out (NuvOutlineNotice).
void NuvNodeMeshes::noteUnreadDrawing(const NuvNode* node)
{
    const QString file = node->m_pShape->m_pAttribute->attrValue("svgfile", "", true);
    if (file.isEmpty())
        return;
    const QString drawing = resolveMediaPath(file, node->documentFile());
    QString why;
    if (!NuvSvgDocument::shared(drawing, &why) && why.isEmpty())
        m_unshown.append({drawing, NuvMediaNotice::unreadMessage(drawing, NuvMediaNotice::Kind::Drawing)});
}

// The solid the designed profile ("polygon0") sweeps about the vertical
// axis, filling the node's box.
void NuvNodeMeshes::buildRevolvingSolid(const NuvNode* node)
{
    const NuvAttribute* n = node->m_pAttribute;
    const NuvAttribute* a = node->m_pShape->m_pAttribute;
    const double w = n->attrValue("width", 10.0), h = n->attrValue("height", 10.0);
    const double d = n->attrValue("depth", 1.0);
    if (!NuvShapeElement::profileWithinSweep(a))
        return;
    NuvMesh mesh = NuvMeshBuilder::revolve(NuvShapeElement::parsePolygon(a->attrValue("polygon0", "")), w, h, d,
                                           a->attrValue("tess", 40));
    if (!mesh.isEmpty())
        addPart(std::move(mesh), QRectF(-w / 2, -h / 2, w, h));
}

void NuvNodeMeshes::buildText(const NuvNode* node, double tolerance, double coarseness)
{
    if (!node->m_pText)
        return;
    const NuvAttribute* a = node->m_pText->m_pAttribute;
    const std::shared_ptr<const NuvOutline> outline = NuvOutline::of(node, NuvOutline::Text);
    if (outline->isEmpty())
        return;
    const double depth = NuvTextPlacement::textDepth(node);
    m_bFlat = depth <= 0;
    NuvExtrudeParams params = extrudeParams(a, depth, node->m_pAttribute->attrValue("t_tesswinding", 1), tolerance,
                                             coarseness);
    // One texture repeat spans the whole text, not each letter.
    params.textureBox = outline->bounds();
    extrudeParts(outline->parts(), params);
    // A long text's letters would take as much room as its meshes: they are
    // made again should another size of meshes be needed.
    if (outline->parts().size() > kKeptLetterOutlines)
        NuvOutline::forget(node, NuvOutline::Text);
}

// Each part (a text's letter) is extruded on its own, all at once. The
// outline band of 2D text is drawn with the "bevel…" look.
void NuvNodeMeshes::extrudeParts(const QVector<NuvOutlinePart>& parts, const NuvExtrudeParams& params)
{
    std::vector<NuvMesh> meshes(size_t(parts.size()));
    forEachInParallel(parts.size(), [&](int i) {
        // An ending program does not wait for the rest of a long text.
        if (NuvShutdown::quitting())
            return;
        NuvMesh& letter = meshes[size_t(i)];
        letter = NuvMeshBuilder::extrude(parts[i].path, params);
        if (!parts[i].band.isEmpty()) {
            appendSection(letter.bevel, NuvMeshBuilder::extrude(parts[i].band, params).face);
            letter.updateBounds();
        }
        // At once, so the room given back is taken again by the next letter.
        compact(letter);
    });
    for (int i = 0; i < parts.size(); ++i)
        addPart(std::move(meshes[size_t(i)]), parts[i].bounds);
}

void NuvNodeMeshes::buildMedia(const NuvNode* node)
{
    const NuvAttribute* n = node->m_pAttribute;
    const double w = n->attrValue("width", 10.0), h = n->attrValue("height", 10.0);
    if (!(w > 0) || !(h > 0))
        return;
    const QRectF box(-w / 2, -h / 2, w, h);
    if (node->type() == QLatin1String("modelnode")) {
        if (!buildModel(node))
            addPart(NuvMeshBuilder::box(w, h, qMax(0.01, n->attrValue("depth", 1.0))), box);
        return;
    }
    m_bFlat = true;
    addPart(NuvMeshBuilder::quad(w, h), box);
}

// The element bends as a whole; each letter then turns about the middle of
// where it went.
void NuvNodeMeshes::distort(const NuvAttribute* element, const QString& keyedIntensity)
{
    NuvDistortion distortion = NuvDistortion::of(element, keyedIntensity);
    if (distortion.isNone() || m_parts.isEmpty())
        return;
    const QVector<Ogre::Vector3> box = corners(0, m_parts.size());
    if (box.isEmpty())
        return;
    Ogre::Vector3 min = box.first(), max = box.first();
    for (const Ogre::Vector3& c : box)
        min.makeFloor(c), max.makeCeil(c);
    distortion.setBounds(min, max);
    Part* parts = m_parts.data();
    forEachInParallel(m_parts.size(), [&](int i) { distortion.apply(parts[i].mesh); });
    for (Part& part : m_parts)
        if (!part.mesh.isEmpty())
            part.box = QRectF(QPointF(part.mesh.minX, part.mesh.minY), QPointF(part.mesh.maxX, part.mesh.maxY));
}

// The meshes of a model node's file, one part per mesh of the model,
// placed by "model_option": 0 the model's own units about its own origin,
// 1 scaled alike on all axes to fit the node's width and height, 2 the same
// and centred on the node. False when the file does not load; true with no
// parts while it is being read: it shows when it arrives.
bool NuvNodeMeshes::buildModel(const NuvNode* node)
{
    const NuvAttribute* n = node->m_pAttribute;
    const QString path = NuvModel::fileOf(node);
    NuvModelLoader& loader = NuvModelLoader::instance();
    std::shared_ptr<const NuvModel> model = path.isEmpty() ? nullptr : loader.model(path);
    if (!model)
        return loader.isReading(path);
    const int option = n->attrValue("model_option", 0);
    double scale = 1;
    Ogre::Vector3 shift = Ogre::Vector3::ZERO;
    if (option == 1 || option == 2) {
        const double w = n->attrValue("width", 10.0), h = n->attrValue("height", 10.0);
        const double mw = model->maxX - model->minX, mh = model->maxY - model->minY;
        scale = qMin(mw > 0 ? w / mw : 1e30, mh > 0 ? h / mh : 1e30);
        if (!(scale > 0) || scale >= 1e30)
            scale = 1;
        if (option == 2)
            shift = -Ogre::Vector3(model->minX + model->maxX, model->minY + model->maxY, model->minZ + model->maxZ) / 2;
    }
    m_bFlat = true; // models need not be closed: both sides show
    for (const NuvModel::Part& part : model->parts()) {
        NuvMesh mesh = part.mesh;
        for (NuvMeshVertex& v : mesh.face.vertices) {
            v.px = float((v.px + shift.x) * scale);
            v.py = float((v.py + shift.y) * scale);
            v.pz = float((v.pz + shift.z) * scale);
        }
        const float s = float(scale);
        mesh.minX = (mesh.minX + shift.x) * s, mesh.maxX = (mesh.maxX + shift.x) * s;
        mesh.minY = (mesh.minY + shift.y) * s, mesh.maxY = (mesh.maxY + shift.y) * s;
        mesh.minZ = (mesh.minZ + shift.z) * s, mesh.maxZ = (mesh.maxZ + shift.z) * s;
        const QRectF bounds(QPointF(mesh.minX, mesh.minY), QPointF(mesh.maxX, mesh.maxY));
        addPart(std::move(mesh), bounds);
    }
    return true;
}

QVector<Ogre::Vector3> NuvNodeMeshes::corners(int firstPart, int count) const
{
    Ogre::AxisAlignedBox bounds;
    for (int i = firstPart; i < firstPart + count && i < m_parts.size(); ++i) {
        const NuvMesh& m = m_parts[i].mesh;
        bounds.merge(Ogre::AxisAlignedBox(m.minX, m.minY, m.minZ, m.maxX, m.maxY, m.maxZ));
    }
    QVector<Ogre::Vector3> out;
    if (bounds.isNull())
        return out;
    const Ogre::AxisAlignedBox::Corners c = bounds.getAllCorners();
    for (int i = 0; i < 8; ++i)
        out.append(c[i]);
    return out;
}

double NuvNodeMeshes::intersect(const Ogre::Ray& ray, int firstPart, int count) const
{
    double nearest = -1;
    for (int i = firstPart; i < firstPart + count && i < m_parts.size(); ++i) {
        const NuvMesh& m = m_parts[i].mesh;
        if (!ray.intersects(Ogre::AxisAlignedBox(m.minX, m.minY, m.minZ, m.maxX, m.maxY, m.maxZ)).first)
            continue;
        for (const NuvMeshSection* s : {&m.face, &m.bevel, &m.side}) {
            for (size_t t = 0; t + 2 < s->indices.size(); t += 3) {
                auto at = [&](size_t k) {
                    const NuvMeshVertex& v = s->vertices[s->indices[t + k]];
                    return Ogre::Vector3(v.px, v.py, v.pz);
                };
                // Both sides count: a flat surface is picked from behind too.
                const auto hit = Ogre::Math::intersects(ray, at(0), at(1), at(2), true, true);
                if (hit.first && (nearest < 0 || hit.second < nearest))
                    nearest = hit.second;
            }
        }
    }
    return nearest;
}
