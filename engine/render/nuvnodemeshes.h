#pragma once
#include "nuvengine_global.h"
#include "nuvmedianotice.h"
#include "nuvmeshbuilder.h"
#include "nuvmeshbuilds.h"
#include "nuvoutline.h"

#include <OgreRay.h>
#include <OgreVector.h>
#include <QRectF>
#include <QVector>
#include <memory>

class NuvAttribute;
class NuvNode;

// The meshes of one element of a node (its shape, its text, or the picture
// or box of a media node), in the node's own units. A text has one mesh per
// letter, so letters can be shown and moved one by one; anything else has
// one. Built by the mesh builder from the node's attributes, without any GL,
// and cached per node like the outlines: a node's meshes are rebuilt only
// when its attributes change, and only when the change concerns geometry.
// Nodes of the same geometry share one build.
class NUVENGINE_EXPORT NuvNodeMeshes
{
public:
    struct Part
    {
        NuvMesh mesh;
        QRectF box; // the part's 2D bounds (a letter turns about its centre)
    };

    // Curves follow the outline within the tolerance, in units (see tolerance()).
    // coarseness: how many times the frame's tolerance that is, for an object
    // small on screen (see detailTolerance()); its bevels may stray as much more.
    static std::shared_ptr<const NuvNodeMeshes> of(const NuvNode* node, NuvOutline::Kind kind, double tolerance,
                                                   double coarseness = 1);
    // Builds at once, on all cores, the meshes of those asked for that have
    // none yet (a document just opened, nodes just pasted), so that of()
    // then finds them made.
    struct Request
    {
        const NuvNode* node;
        NuvOutline::Kind kind;
        double tolerance;
        double coarseness = 1;
    };
    static void prepare(const QVector<Request>& requests);
    // For frames that must not wait: the meshes as far as they are made.
    // Current meshes, and meshes an edit left as they were, come at once;
    // others are built in the background (NuvMeshBuilds) and meanwhile the
    // element shows the meshes it had, or none (null). *pending tells
    // which.
    static std::shared_ptr<const NuvNodeMeshes> ready(const NuvNode* node, NuvOutline::Kind kind, double tolerance,
                                                      double coarseness, bool* pending);
    // About how much building the meshes asked for would take, in letters
    // and outline pieces: those that have none yet or whose geometry
    // changed, each build once; counted only until it passes enough.
    static qint64 buildCost(const QVector<Request>& requests, qint64 enough);
    // What the view may build while it draws a frame; more is built in the
    // background.
    static constexpr qint64 kFrameBuildCost = 600;
    // Builds from a node's copy (see NuvNode::detachedCopy); any thread.
    static std::shared_ptr<const NuvNodeMeshes> build(const NuvNode* node, NuvOutline::Kind kind, double tolerance,
                                                      double coarseness);
    // Takes a background build into the cache for those who waited for it.
    static void adopt(const QString& shared, const std::shared_ptr<const NuvNodeMeshes>& meshes,
                      const QVector<NuvMeshBuilds::Waiter>& waiters);
    // Forgets meshes nothing asked for during the last few sweeps.
    static void sweep();
    // The tolerance that keeps curves within a quarter pixel on a frame of
    // the given height where, as in the default view, 100 units span it;
    // halved or doubled in whole steps, so most sizes share meshes.
    static double tolerance(int frameHeight);
    // The tolerance for an element sizeInPixels across on that frame, where
    // one of its units spans pixelsPerUnit: tolerance(frameHeight) for what
    // is of a normal size; coarser for what is small on screen, so its
    // curves and solids take fewer triangles while still straying about a
    // pixel at most (the power of two nearest to it).
    static double detailTolerance(int frameHeight, double pixelsPerUnit, double sizeInPixels);
    // Whether an element that many pixels across is small on screen: less
    // than what keeps the frame's detail.
    static bool isSmallOnScreen(double sizeInPixels);
    // The side of the box of a node's letters, in its units (see
    // NuvTextLayout::letterSize): what a text's detail goes by, since a
    // long text of small letters is small on screen letter by letter,
    // however large the whole. 0 for a node that shows no text. Kept per
    // node and geometry revision.
    static double letterSize(const NuvNode* node);

    // Unique for every build, so an uploaded copy knows when it is stale.
    quint64 id() const { return m_nId; }
    const QVector<Part>& parts() const { return m_parts; }
    bool isEmpty() const { return m_parts.isEmpty(); }
    // The 2D bounds of all parts: the element's box, which a texture spans.
    const QRectF& box() const { return m_box; }
    // True for a surface without a back (flat text and shapes, pictures):
    // its culling decides whether it shows from behind.
    bool isFlat() const { return m_bFlat; }
    // The files the element names that it was built without (a drawing
    // that does not read), with why: whoever shows the meshes tells them.
    const QVector<NuvMediaNotice::Problem>& unshown() const { return m_unshown; }
    // The corners of the parts' bounds, in node units.
    QVector<Ogre::Vector3> corners(int firstPart, int count) const;
    // Distance along a ray (node units) to the nearest triangle of the
    // parts, or a negative value when it hits none.
    double intersect(const Ogre::Ray& ray, int firstPart, int count) const;

private:
    // What the element's meshes are made of, as text (kept per node while
    // its revision holds).
    static QString geometryKey(const NuvNode* node, NuvOutline::Kind kind);
    static QString makeGeometryKey(const NuvNode* node, NuvOutline::Kind kind);
    static double laidOutLetterSize(const NuvNode* node);
    void buildShape(const NuvNode* node, double tolerance, double coarseness);
    void noteUnreadDrawing(const NuvNode* node);
    void buildText(const NuvNode* node, double tolerance, double coarseness);
    void extrudeParts(const QVector<NuvOutlinePart>& parts, const NuvExtrudeParams& params);
    void buildMedia(const NuvNode* node);
    void distort(const NuvAttribute* element, const QString& keyedIntensity);
    bool buildModel(const NuvNode* node);
    void buildRevolvingSolid(const NuvNode* node);
    void addPart(NuvMesh&& mesh, const QRectF& box);

    quint64 m_nId = 0;
    QVector<Part> m_parts;
    QRectF m_box;
    bool m_bFlat = false;
    QVector<NuvMediaNotice::Problem> m_unshown;
};
