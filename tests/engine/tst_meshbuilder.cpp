#include "nuvtestenv.h"

#include "nuvbevelprofile.h"
#include "nuvdistortion.h"
#include "nuvmeshbuilder.h"
#include "nuvmeshsimplifier.h"
#include "nuvoutlinecrossings.h"
#include "nuvoutlinenotice.h"

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QSignalSpy>
#include <QVector2D>
#include <QPainter>
#include <QFontMetricsF>
#include <QtMath>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

namespace {

// Text in DejaVu Sans Bold as the outline gives it: units, y up, centred,
// about `height` units per line.
QPainterPath textPath(const QString& text, double height = 5)
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    QPainterPath path;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i)
        path.addText(-metrics.horizontalAdvance(lines[i]) / 2, i * metrics.lineSpacing(), font, lines[i]);
    const QRectF b = path.boundingRect();
    QTransform fit;
    fit.scale(height / 100, -height / 100);
    fit.translate(-b.center().x(), -b.center().y());
    return fit.map(path);
}

double length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

QPainterPath polygon(const QVector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

QVector<QPointF> square(double half, bool counterClockwise = true)
{
    QVector<QPointF> p{{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    if (!counterClockwise)
        std::reverse(p.begin(), p.end());
    return p;
}

QPainterPath star(int points, double outer, double inner)
{
    QVector<QPointF> p;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = M_PI / 2 + M_PI * i / points, r = i % 2 ? inner : outer;
        p << QPointF(r * std::cos(a), r * std::sin(a));
    }
    return polygon(p);
}

// The regular star polygon {points/step}: one contour joining every step-th
// of the points round a circle, which crosses itself points * (step - 1)
// times.
QPainterPath starPolygon(int points, int step, double radius, bool counterClockwise = true)
{
    QVector<QPointF> p;
    for (int i = 0; i < points; ++i) {
        const double a = M_PI / 2 + (counterClockwise ? 2 : -2) * M_PI * double(i) * step / points;
        p << QPointF(radius * std::cos(a), radius * std::sin(a));
    }
    return polygon(p);
}

double shoelace(const QVector<QPointF>& p)
{
    double twice = 0;
    for (int i = 0; i < p.size(); ++i)
        twice += cross(p[i], p[(i + 1) % p.size()]);
    return std::abs(twice) / 2;
}

QPainterPath circle(double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), r, r);
    return path;
}

NuvExtrudeParams params(double depth, double bevel = 0, int type = 0, bool round = false)
{
    NuvExtrudeParams p;
    p.depth = depth;
    p.bevelHeight = bevel;
    p.bevelType = type;
    p.bevelRound = round ? 1 : 0;
    return p;
}

using Sections = std::vector<const NuvMeshSection*>;

Sections all(const NuvMesh& m)
{
    return {&m.face, &m.bevel, &m.side};
}

template <typename F>
void forTriangles(const NuvMesh& m, F f)
{
    for (const NuvMeshSection* s : all(m))
        for (size_t i = 0; i + 2 < s->indices.size(); i += 3)
            f(*s, s->vertices[s->indices[i]], s->vertices[s->indices[i + 1]], s->vertices[s->indices[i + 2]]);
}

QVector3D pos(const NuvMeshVertex& v)
{
    return QVector3D(v.px, v.py, v.pz);
}

QVector3D normalOf(const NuvMeshVertex& v)
{
    return QVector3D(v.nx, v.ny, v.nz);
}

// Empty when every number is finite, every normal of unit length and every
// index in range; else what is wrong.
QString invalidData(const NuvMesh& m)
{
    for (const NuvMeshSection* s : all(m)) {
        for (const NuvMeshVertex& v : s->vertices) {
            for (float f : {v.px, v.py, v.pz, v.nx, v.ny, v.nz, v.u, v.v})
                if (!std::isfinite(f))
                    return "a number that is not finite";
            if (std::abs(normalOf(v).length() - 1) > 1e-3f)
                return QString("a normal of length %1").arg(normalOf(v).length());
        }
        if (s->indices.size() % 3)
            return "an index list that is not made of triangles";
        for (uint32_t i : s->indices)
            if (i >= s->vertices.size())
                return "an index out of range";
    }
    return QString();
}

// How often each directed edge is used, with vertices welded by position
// (triangles with two corners in one place left out).
std::map<std::pair<int, int>, int> directedEdges(const NuvMesh& m)
{
    std::map<std::array<float, 3>, int> ids;
    auto id = [&](const NuvMeshVertex& v) {
        return ids.emplace(std::array<float, 3>{v.px, v.py, v.pz}, int(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> used;
    forTriangles(m, [&](const NuvMeshSection&, const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c) {
        const int i = id(a), j = id(b), k = id(c);
        if (i != j && j != k && i != k)
            ++used[{i, j}], ++used[{j, k}], ++used[{k, i}];
    });
    return used;
}

// Empty when every edge is used exactly once in each direction (a closed
// surface, consistently turned).
QString openOrTwistedEdge(const NuvMesh& m)
{
    const auto used = directedEdges(m);
    for (const auto& [edge, count] : used) {
        if (count != 1)
            return QString("an edge used %1 times in one direction").arg(count);
        if (!used.count({edge.second, edge.first}))
            return "an open edge";
    }
    return used.empty() ? "no triangles" : QString();
}

// Empty when every edge is used as often in one direction as in the other:
// closed, though two pieces may touch along an edge (where contours cross
// under the odd rule).
QString unbalancedEdge(const NuvMesh& m)
{
    const auto used = directedEdges(m);
    for (const auto& [edge, count] : used) {
        auto back = used.find({edge.second, edge.first});
        if (back == used.end() || back->second != count)
            return "an edge used more often one way than the other";
    }
    return used.empty() ? "no triangles" : QString();
}

// Triangles whose corners' normals point away from the side the triangle
// faces (counter-clockwise seen from outside).
int trianglesFacingAgainstNormals(const NuvMesh& m)
{
    int wrong = 0;
    forTriangles(m, [&](const NuvMeshSection&, const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c) {
        const QVector3D face = QVector3D::crossProduct(pos(b) - pos(a), pos(c) - pos(a));
        if (face.length() > 1e-6f * (pos(b) - pos(a)).length() * (pos(c) - pos(a)).length()
            && QVector3D::dotProduct(face, normalOf(a) + normalOf(b) + normalOf(c)) <= 0)
            ++wrong;
    });
    return wrong;
}

// Triangles thicker than minHeight (a share of the mesh's size) that face
// away from their corners' normals. The caps' triangulation leaves slivers
// along curves, which a bend may turn over without anything to see.
int trianglesTurnedOver(const NuvMesh& m, double minHeight)
{
    const double size = std::max({m.maxX - m.minX, m.maxY - m.minY, m.maxZ - m.minZ});
    int wrong = 0;
    forTriangles(m, [&](const NuvMeshSection&, const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c) {
        const QVector3D face = QVector3D::crossProduct(pos(b) - pos(a), pos(c) - pos(a));
        const float longest = std::max({(pos(b) - pos(a)).length(), (pos(c) - pos(b)).length(), (pos(a) - pos(c)).length()});
        if (face.length() > minHeight * size * longest && QVector3D::dotProduct(face, normalOf(a) + normalOf(b) + normalOf(c)) <= 0)
            ++wrong;
    });
    return wrong;
}

// The distance from p to the nearest point of triangle abc.
double distanceToTriangle(const QVector3D& p, const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    const QVector3D ab = b - a, ac = c - a, n = QVector3D::crossProduct(ab, ac);
    const float area2 = n.lengthSquared();
    if (area2 > 0) {
        // Inside the triangle seen along its normal: the distance to its plane.
        const float d = QVector3D::dotProduct(p - a, n) / area2;
        const QVector3D q = p - d * n;
        const float u = QVector3D::dotProduct(QVector3D::crossProduct(b - q, c - q), n),
                    v = QVector3D::dotProduct(QVector3D::crossProduct(c - q, a - q), n),
                    w = QVector3D::dotProduct(QVector3D::crossProduct(a - q, b - q), n);
        if (u >= 0 && v >= 0 && w >= 0)
            return double((p - q).length());
    }
    // Otherwise the nearest point lies on an edge.
    auto toSegment = [&](const QVector3D& s, const QVector3D& e) {
        const QVector3D se = e - s;
        const float len2 = se.lengthSquared();
        const float t = len2 > 0 ? qBound(0.0f, QVector3D::dotProduct(p - s, se) / len2, 1.0f) : 0.0f;
        return double((p - (s + t * se)).length());
    };
    return std::min({toSegment(a, b), toSegment(b, c), toSegment(c, a)});
}

// How far the farthest vertex of from lies from the surface of to.
double farthestFrom(const NuvMeshSection& from, const NuvMeshSection& to)
{
    double farthest = 0;
    for (const NuvMeshVertex& v : from.vertices) {
        double nearest = 1e30;
        for (size_t i = 0; i + 2 < to.indices.size(); i += 3)
            nearest = std::min(nearest, distanceToTriangle(pos(v), pos(to.vertices[to.indices[i]]),
                                                           pos(to.vertices[to.indices[i + 1]]),
                                                           pos(to.vertices[to.indices[i + 2]])));
        farthest = std::max(farthest, nearest);
    }
    return farthest;
}

double signedVolume(const NuvMesh& m)
{
    double v = 0;
    forTriangles(m, [&](const NuvMeshSection&, const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c) {
        v += QVector3D::dotProduct(pos(a), QVector3D::crossProduct(pos(b), pos(c)));
    });
    return v / 6;
}

double projectedArea(const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c)
{
    return ((double(b.px) - a.px) * (double(c.py) - a.py) - (double(c.px) - a.px) * (double(b.py) - a.py)) / 2;
}

struct SeenFromFront
{
    double area = 0;     // folds count negative
    double smallest = 0; // the most negative triangle (a fold), or 0
};

// The section's triangles whose corners all pass keep, projected onto the
// front.
template <typename F>
SeenFromFront seenFromFront(const NuvMeshSection& s, F keep)
{
    SeenFromFront seen;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        const NuvMeshVertex &a = s.vertices[s.indices[i]], &b = s.vertices[s.indices[i + 1]],
                            &c = s.vertices[s.indices[i + 2]];
        if (keep(a) && keep(b) && keep(c)) {
            const double area = projectedArea(a, b, c);
            seen.area += area;
            seen.smallest = std::min(seen.smallest, area);
        }
    }
    return seen;
}

// The part of a section on the front half, from minZ up.
SeenFromFront frontHalf(const NuvMeshSection& s, double minZ)
{
    return seenFromFront(s, [minZ](const NuvMeshVertex& v) { return v.pz >= minZ; });
}

// The area of the front cap, seen from the front.
double frontCapArea(const NuvMesh& m)
{
    return seenFromFront(m.face, [](const NuvMeshVertex& v) { return v.nz > 0; }).area;
}

// The outline in very fine straight lines.
QList<QPolygonF> finelyFlattened(const QPainterPath& outline)
{
    const double scale = 1e4 / std::max(outline.boundingRect().width(), outline.boundingRect().height());
    QList<QPolygonF> polygons;
    for (const QPolygonF& poly : outline.toSubpathPolygons(QTransform::fromScale(scale, scale)))
        polygons << QTransform::fromScale(1 / scale, 1 / scale).map(poly);
    return polygons;
}

double distanceToLines(const QList<QPolygonF>& polygons, const QPointF& p)
{
    double best = 1e300;
    for (const QPolygonF& poly : polygons)
        for (int i = 0; i + 1 < poly.size(); ++i) {
            const QPointF a = poly[i], d = poly[i + 1] - a;
            const double len2 = QPointF::dotProduct(d, d);
            const double t = len2 > 0 ? qBound(0.0, QPointF::dotProduct(p - a, d) / len2, 1.0) : 0;
            const QPointF q = a + d * t;
            best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
        }
    return best;
}

// How far the point lies outside the outline (0 inside or on it).
double distanceOutside(const QPainterPath& outline, const QList<QPolygonF>& polygons, const QPointF& p)
{
    return outline.contains(p) ? 0 : distanceToLines(polygons, p);
}

// The front bevel's height above the wall's top at (x, y), in shares of the
// bevel; -1 where no front bevel triangle covers the point.
double bevelHeightAt(const NuvMesh& m, double x, double y, double wallTop, double bevel)
{
    double best = -1;
    const NuvMeshSection& s = m.bevel;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        const NuvMeshVertex &a = s.vertices[s.indices[i]], &b = s.vertices[s.indices[i + 1]],
                            &c = s.vertices[s.indices[i + 2]];
        if (a.pz < wallTop || b.pz < wallTop || c.pz < wallTop)
            continue;
        const double area = projectedArea(a, b, c);
        if (std::abs(area) < 1e-12)
            continue;
        const QPointF p(x, y);
        auto sub = [&](const NuvMeshVertex& q, const NuvMeshVertex& r) {
            return ((double(q.px) - x) * (double(r.py) - y) - (double(r.px) - x) * (double(q.py) - y)) / 2 / area;
        };
        const double wa = sub(b, c), wb = sub(c, a), wc = sub(a, b);
        if (wa < -1e-9 || wb < -1e-9 || wc < -1e-9)
            continue;
        best = std::max(best, (wa * a.pz + wb * b.pz + wc * c.pz - wallTop) / bevel);
    }
    return best;
}

// A glyph of one of the bold DejaVu faces the tests register, at a 23-unit
// em, y up.
QPainterPath boldGlyph(const QString& family, bool oblique, QChar c)
{
    QFont font(family);
    font.setBold(true);
    font.setItalic(oblique);
    font.setPixelSize(100);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, QString(c));
    return QTransform::fromScale(0.23, -0.23).map(path);
}

// Front-facing triangles: the front cap and the front bevel, in the plane.
std::vector<std::array<QPointF, 3>> frontTriangles(const NuvMesh& m, double wallTop)
{
    std::vector<std::array<QPointF, 3>> out;
    forTriangles(m, [&](const NuvMeshSection& s, const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c) {
        const bool front = &s == &m.face ? a.nz > 0 : &s == &m.bevel && std::min({a.pz, b.pz, c.pz}) >= wallTop;
        if (front)
            out.push_back({QPointF(a.px, a.py), QPointF(b.px, b.py), QPointF(c.px, c.py)});
    });
    return out;
}

struct Cover
{
    int folds = 0;  // triangles turned over
    int missed = 0; // points of the outline no triangle covers
    int twice = 0;  // points covered more than once
    int stray = 0;  // points outside the outline that are covered
};

// How the front cap and bevel cover a grid of points over the outline, seen
// from the front. Points within two grid steps of the outline, or on a
// triangle's edge, are left out.
Cover frontCover(const NuvMesh& m, const QPainterPath& outline, double wallTop)
{
    const QRectF box = outline.boundingRect().adjusted(-0.5, -0.5, 0.5, 0.5);
    const double step = std::max(box.width(), box.height()) / 240;
    const int cols = int(box.width() / step) + 1, rows = int(box.height() / step) + 1;
    QImage inside(cols, rows, QImage::Format_Grayscale8);
    inside.fill(0);
    {
        QPainter painter(&inside);
        painter.scale(1 / step, 1 / step);
        painter.translate(-box.left(), -box.top());
        painter.fillPath(outline, Qt::white);
    }
    auto sample = [&](int i, int j) { return box.topLeft() + QPointF((i + 0.5) * step, (j + 0.5) * step); };
    std::vector<int> count(size_t(cols) * rows, 0);
    std::vector<char> onEdge(count.size(), 0);
    Cover cover;
    for (const auto& t : frontTriangles(m, wallTop)) {
        const double area = cross(t[1] - t[0], t[2] - t[0]) / 2;
        const double longest = std::max({length(t[1] - t[0]), length(t[2] - t[1]), length(t[0] - t[2])});
        if (area < -1e-6 * longest * longest)
            ++cover.folds;
        if (std::abs(area) <= 1e-9 * longest * longest)
            continue;
        const QRectF b = QPolygonF({t[0], t[1], t[2]}).boundingRect();
        const int i0 = std::max(0, int((b.left() - box.left()) / step) - 1);
        const int i1 = std::min(cols - 1, int((b.right() - box.left()) / step) + 1);
        const int j0 = std::max(0, int((b.top() - box.top()) / step) - 1);
        const int j1 = std::min(rows - 1, int((b.bottom() - box.top()) / step) + 1);
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) {
                const QPointF p = sample(i, j);
                double least = 1e300;
                for (int k = 0; k < 3; ++k)
                    least = std::min(least, (area > 0 ? 1 : -1) * cross(t[(k + 1) % 3] - t[k], p - t[k])
                                                / length(t[(k + 1) % 3] - t[k]));
                if (least > 1e-6 * step)
                    ++count[size_t(j) * cols + i];
                else if (least > -1e-6 * step)
                    onEdge[size_t(j) * cols + i] = 1;
            }
    }
    for (int j = 2; j + 2 < rows; ++j)
        for (int i = 2; i + 2 < cols; ++i) {
            const size_t at = size_t(j) * cols + i;
            const bool in = qGray(inside.pixel(i, j)) > 127;
            bool nearOutline = false;
            for (int dj = -2; dj <= 2; ++dj)
                for (int di = -2; di <= 2; ++di)
                    nearOutline = nearOutline || (qGray(inside.pixel(i + di, j + dj)) > 127) != in;
            if (nearOutline || onEdge[at])
                continue;
            cover.missed += in && count[at] == 0;
            cover.twice += count[at] > 1;
            cover.stray += !in && count[at] > 0;
        }
    return cover;
}

QString coverFaults(const Cover& c)
{
    if (c.folds || c.missed || c.twice || c.stray)
        return QString("%1 folds, %2 points missed, %3 covered twice, %4 outside covered")
            .arg(c.folds)
            .arg(c.missed)
            .arg(c.twice)
            .arg(c.stray);
    return QString();
}

struct Deviation
{
    double mean = 0, worst = 0; // in shares of the width
};

// How far the front cap's edge strays from lying the bevel's width inside
// the outline, sampled evenly along the edge.
Deviation capEdgeDeviation(const NuvMesh& m, const QList<QPolygonF>& outline, double width)
{
    std::map<std::pair<std::array<float, 2>, std::array<float, 2>>, int> edges;
    for (size_t i = 0; i + 2 < m.face.indices.size(); i += 3) {
        const NuvMeshVertex* v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = &m.face.vertices[m.face.indices[i + k]];
        if (v[0]->nz <= 0)
            continue;
        for (int k = 0; k < 3; ++k)
            ++edges[{{v[k]->px, v[k]->py}, {v[(k + 1) % 3]->px, v[(k + 1) % 3]->py}}];
    }
    Deviation d;
    int samples = 0;
    for (const auto& [e, n] : edges) {
        if (edges.count({e.second, e.first}))
            continue; // inside the cap
        const QPointF a(e.first[0], e.first[1]), b(e.second[0], e.second[1]);
        const int steps = std::max(1, int(std::ceil(length(b - a) / (width / 20))));
        for (int k = 0; k < steps; ++k) {
            const double off = std::abs(distanceToLines(outline, a + (b - a) * (double(k) / steps)) - width) / width;
            d.mean += off;
            d.worst = std::max(d.worst, off);
            ++samples;
        }
    }
    d.mean = samples ? d.mean / samples : 0;
    return d;
}

// A corner of a front bevel triangle: its normal and the triangle's plane.
struct Corner
{
    QVector3D normal, plane;
};

// The front bevel's triangle corners by place, where two or more meet
// inside the outline (the outline's own points, where a reflex corner's
// round join starts from one point, are left out).
std::vector<std::vector<Corner>> frontBevelMeetings(const NuvMesh& m, float wallTop)
{
    std::map<std::array<float, 3>, std::vector<Corner>> at;
    const NuvMeshSection& s = m.bevel;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
        const NuvMeshVertex* v[] = {&s.vertices[s.indices[i]], &s.vertices[s.indices[i + 1]],
                                    &s.vertices[s.indices[i + 2]]};
        const QVector3D plane = QVector3D::crossProduct(pos(*v[1]) - pos(*v[0]), pos(*v[2]) - pos(*v[0]));
        if (std::min({v[0]->pz, v[1]->pz, v[2]->pz}) < wallTop || plane.length() < 1e-6f)
            continue;
        for (const NuvMeshVertex* q : v)
            at[{q->px, q->py, q->pz}].push_back({normalOf(*q), plane.normalized()});
    }
    std::vector<std::vector<Corner>> out;
    for (const auto& [place, corners] : at)
        if (place[2] > wallTop + 1e-4f && corners.size() > 1)
            out.push_back(corners);
    return out;
}

float degreesBetween(const QVector3D& a, const QVector3D& b)
{
    return qRadiansToDegrees(std::acos(qBound(-1.f, QVector3D::dotProduct(a, b), 1.f)));
}

// Whether two planes meet at a corner's hip: tilted, and seen from the
// front facing ways 30° to 150° apart (a ridge's face each other, a
// curve's alike).
bool acrossTheOutline(const QVector3D& a, const QVector3D& b)
{
    const QVector2D pa = a.toVector2D(), pb = b.toVector2D();
    const float across = pa.length() * pb.length();
    return pa.length() > 0.1f && pb.length() > 0.1f && std::abs(QVector2D::dotProduct(pa, pb)) < 0.8660254f * across;
}

QByteArray bytesOf(const NuvMesh& m)
{
    QByteArray out;
    for (const NuvMeshSection* s : all(m)) {
        out.append(reinterpret_cast<const char*>(s->vertices.data()), int(s->vertices.size() * sizeof(NuvMeshVertex)));
        out.append(reinterpret_cast<const char*>(s->indices.data()), int(s->indices.size() * sizeof(uint32_t)));
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(QPainterPath)
Q_DECLARE_METATYPE(NuvExtrudeParams)
Q_DECLARE_METATYPE(NuvDistortion)

class TestMeshBuilder : public QObject
{
    Q_OBJECT

private slots:
    void extrusionsAreClosedAndFaceOutwards_data();
    void extrusionsAreClosedAndFaceOutwards();
    void windingRulesDecideWhatIsFilled_data();
    void windingRulesDecideWhatIsFilled();
    void outlinesCrossingThemselvesAreBuiltOrRefused_data();
    void outlinesCrossingThemselvesAreBuiltOrRefused();
    void bevelStaysInsideOutlineWithoutFolds_data();
    void bevelStaysInsideOutlineWithoutFolds();
    void bevelIsAnEvenBandOnBoldGlyphs_data();
    void bevelIsAnEvenBandOnBoldGlyphs();
    void everyProfileCoversGlyphsOnce_data();
    void everyProfileCoversGlyphsOnce();
    void narrowStrokesRiseToARidge_data();
    void narrowStrokesRiseToARidge();
    void bevelFollowsItsProfile_data();
    void bevelFollowsItsProfile();
    void everyProfileGivesItsOwnCrossSection();
    void bevelShadesAsOneSurfaceWhereItsPiecesMeetGently_data();
    void bevelShadesAsOneSurfaceWhereItsPiecesMeetGently();
    void flatFaceWithoutDepth_data();
    void flatFaceWithoutDepth();
    void curvesFollowTheirToleranceClosely_data();
    void curvesFollowTheirToleranceClosely();
    void wallNormalsSmoothOnCurvesSplitAtCorners_data();
    void wallNormalsSmoothOnCurvesSplitAtCorners();
    void textureCoordinatesRunOnFromBevelToWall();
    void degenerateInputsGiveEmptyOrValidMeshes_data();
    void degenerateInputsGiveEmptyOrValidMeshes();
    void degenerateSolidsGiveEmptyOrValidMeshes();
    void bevelFarWiderThanTheOutlineCostsNoMore();
    void sameInputGivesIdenticalArrays();
    void solidsAreClosedWithTheirVolume_data();
    void solidsAreClosedWithTheirVolume();
    void roundSurfacesKeepWithinTolerance_data();
    void roundSurfacesKeepWithinTolerance();
    void cylinderRimsTurnRoundTheEndsEdge_data();
    void cylinderRimsTurnRoundTheEndsEdge();
    void cylinderCapIsFlatInsideItsRim_data();
    void cylinderCapIsFlatInsideItsRim();
    void thinnedBevelsKeepTheirSurface_data();
    void thinnedBevelsKeepTheirSurface();
    void quadCoversItsBoxFacingTheViewer();
    void distortionsBendAsNamed_data();
    void distortionsBendAsNamed();
    void sectorAndArchKeepTheirLengths();
    void distortedMeshesStayClosedAndLit_data();
    void distortedMeshesStayClosedAndLit();
};

void TestMeshBuilder::extrusionsAreClosedAndFaceOutwards_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<NuvExtrudeParams>("params");
    QTest::newRow("square") << polygon(square(2)) << params(1);
    QTest::newRow("square, chamfer") << polygon(square(2)) << params(1, 0.3);
    QTest::newRow("circle, round bevel") << circle(3) << params(2, 0.5, 1);
    QTest::newRow("star, wide bevel") << star(5, 4, 1.5) << params(3, 1.4, 0);
    QTest::newRow("text, two steps") << textPath("Zelvane\n3D Maker") << params(1, 0.2, 4);
    QTest::newRow("text, round") << textPath("Bg8@") << params(2, 0.3, 0, true);
    QTest::newRow("thin text, wide bevel") << textPath("il!") << params(4, 2, 1);
    QTest::newRow("bevel as deep as the depth") << textPath("O") << params(1, 5, 5);
}

void TestMeshBuilder::extrusionsAreClosedAndFaceOutwards()
{
    QFETCH(QPainterPath, outline);
    QFETCH(NuvExtrudeParams, params);
    const NuvMesh m = NuvMeshBuilder::extrude(outline, params);
    QVERIFY(!m.isEmpty());
    QCOMPARE(invalidData(m), QString());
    QCOMPARE(openOrTwistedEdge(m), QString());
    QVERIFY(signedVolume(m) > 0);
    QCOMPARE(trianglesFacingAgainstNormals(m), 0);
    // Strokes too narrow for the bevel end in a ridge below where the face
    // would be.
    if (m.face.isEmpty())
        QVERIFY(m.maxZ < params.depth / 2);
    else
        QCOMPARE(m.maxZ, float(params.depth / 2));
    QCOMPARE(m.minZ, -m.maxZ);
    for (const NuvMeshVertex& v : m.face.vertices)
        QCOMPARE(normalOf(v), QVector3D(0, 0, v.pz > 0 ? 1 : -1));
}

void TestMeshBuilder::windingRulesDecideWhatIsFilled_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<int>("winding");
    QTest::addColumn<double>("area");
    QTest::addColumn<bool>("insideOut");

    auto ring = [](bool outerCcw, bool innerCcw) {
        QPainterPath p = polygon(square(3, outerCcw));
        p.addPath(polygon(square(1, innerCcw)));
        return p;
    };
    const QPainterPath same = ring(true, true), opposite = ring(true, false), clockwise = ring(false, false),
                       clockwiseOut = ring(false, true);
    QPainterPath overlap = polygon({{-2, -2}, {1, -2}, {1, 1}, {-2, 1}});
    overlap.addPath(polygon({{-1, -1}, {2, -1}, {2, 2}, {-1, 2}}));
    enum { Odd, NonZero, Positive, Negative, AbsGeqTwo, Reverse };
    QTest::newRow("odd, same direction: a hole") << same << int(Odd) << 32.0 << false;
    QTest::newRow("odd, opposite: a hole") << opposite << int(Odd) << 32.0 << false;
    QTest::newRow("nonzero, same direction: filled") << same << int(NonZero) << 36.0 << false;
    QTest::newRow("nonzero, opposite: a hole") << opposite << int(NonZero) << 32.0 << false;
    QTest::newRow("positive, counter-clockwise: filled") << same << int(Positive) << 36.0 << false;
    QTest::newRow("positive, opposite: a hole") << opposite << int(Positive) << 32.0 << false;
    QTest::newRow("positive, clockwise: nothing") << clockwise << int(Positive) << 0.0 << false;
    QTest::newRow("negative, counter-clockwise: nothing") << same << int(Negative) << 0.0 << false;
    QTest::newRow("negative, clockwise: filled") << clockwise << int(Negative) << 36.0 << false;
    QTest::newRow("negative, clockwise outside: a hole") << clockwiseOut << int(Negative) << 32.0 << false;
    QTest::newRow("abs >= 2, same direction: the inner part") << same << int(AbsGeqTwo) << 4.0 << false;
    QTest::newRow("abs >= 2, opposite: nothing") << opposite << int(AbsGeqTwo) << 0.0 << false;
    QTest::newRow("reverse: a hole, inside out") << same << int(Reverse) << 32.0 << true;
    QTest::newRow("below the list: odd") << same << -4 << 32.0 << false;
    QTest::newRow("beyond the list: reverse") << same << 99 << 32.0 << true;
    QTest::newRow("overlapping, odd") << overlap << int(Odd) << 10.0 << false;
    QTest::newRow("overlapping, nonzero: merged") << overlap << int(NonZero) << 14.0 << false;
    QTest::newRow("overlapping, abs >= 2: the overlap") << overlap << int(AbsGeqTwo) << 4.0 << false;
    QTest::newRow("overlapping, reverse") << overlap << int(Reverse) << 10.0 << true;

    // A pentagram winds twice round its middle pentagon, once round its tips.
    const QPainterPath pentagram = starPolygon(5, 2, 3), pentagramClockwise = starPolygon(5, 2, 3, false);
    QVector<QPointF> middle, outline;
    const double inner = 3 * std::cos(2 * M_PI / 5) / std::cos(M_PI / 5);
    for (int i = 0; i < 5; ++i) {
        const double a = M_PI / 2 + 2 * M_PI * i / 5;
        middle << QPointF(inner * std::cos(a + M_PI / 5), inner * std::sin(a + M_PI / 5));
        outline << QPointF(3 * std::cos(a), 3 * std::sin(a)) << middle.back();
    }
    const double whole = shoelace(outline), twice = shoelace(middle);
    QTest::newRow("crossing itself, odd: the tips") << pentagram << int(Odd) << whole - twice << false;
    QTest::newRow("crossing itself, nonzero: all") << pentagram << int(NonZero) << whole << false;
    QTest::newRow("crossing itself, positive: all") << pentagram << int(Positive) << whole << false;
    QTest::newRow("crossing itself, positive, clockwise: nothing") << pentagramClockwise << int(Positive) << 0.0
                                                                   << false;
    QTest::newRow("crossing itself, negative, clockwise: all") << pentagramClockwise << int(Negative) << whole
                                                               << false;
    QTest::newRow("crossing itself, abs >= 2: the middle") << pentagram << int(AbsGeqTwo) << twice << false;
    QTest::newRow("crossing itself, abs >= 2, clockwise: the middle") << pentagramClockwise << int(AbsGeqTwo)
                                                                      << twice << false;
    QTest::newRow("crossing itself, reverse") << pentagram << int(Reverse) << whole - twice << true;
}

void TestMeshBuilder::windingRulesDecideWhatIsFilled()
{
    QFETCH(QPainterPath, outline);
    QFETCH(int, winding);
    QFETCH(double, area);
    QFETCH(bool, insideOut);
    NuvExtrudeParams p = params(2);
    p.winding = winding;
    const NuvMesh m = NuvMeshBuilder::extrude(outline, p);
    QCOMPARE(m.isEmpty(), area == 0);
    if (area == 0)
        return;
    // Crossing contours under the odd rules leave pieces that touch at the
    // crossings.
    const QByteArray tag = QTest::currentDataTag();
    if ((tag.startsWith("overlapping") || tag.startsWith("crossing")) && winding != 1 && winding != 4)
        QCOMPARE(unbalancedEdge(m), QString());
    else
        QCOMPARE(openOrTwistedEdge(m), QString());
    QCOMPARE(trianglesFacingAgainstNormals(m), 0);
    // The volume is the filled area times the depth: no wall inside the filled
    // part, none missing.
    QVERIFY2(std::abs(signedVolume(m) - (insideOut ? -2 : 2) * area) < 1e-4,
             qPrintable(QString("volume %1").arg(signedVolume(m))));
    // Inside out, the front cap faces into the object.
    for (const NuvMeshVertex& v : m.face.vertices)
        QCOMPARE(v.nz, (v.pz > 0) != insideOut ? 1.f : -1.f);
}

void TestMeshBuilder::outlinesCrossingThemselvesAreBuiltOrRefused_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("nonZero");
    QTest::addColumn<bool>("built");
    // A star of a prime number of points crosses itself points * (step - 1)
    // times, each crossing apart from the others.
    const int limit = NuvOutlineCrossings::kLimit;
    QVERIFY(2003 * (5 - 1) < limit && 2003 * (6 - 1) > limit);
    QTest::newRow("rings, odd") << 401 << 20 << false << true;
    QTest::newRow("rings, nonzero") << 401 << 20 << true << true;
    QTest::newRow("8,012 crossings: within the limit") << 2003 << 5 << false << true;
    QTest::newRow("10,015 crossings: past the limit") << 2003 << 6 << false << false;
    QTest::newRow("3,001 points crossing 2 million times") << 3001 << 700 << false << false;
    QTest::newRow("the same, nonzero") << 3001 << 700 << true << false;
}

// A star polygon crossing itself thousands of times is made simple and
// covered once where its rule fills it; past the limit of crossings it is
// left out at once, and said so, rather than worked on for minutes.
void TestMeshBuilder::outlinesCrossingThemselvesAreBuiltOrRefused()
{
    QFETCH(int, points);
    QFETCH(int, step);
    QFETCH(bool, nonZero);
    QFETCH(bool, built);
    QPainterPath star = starPolygon(points, step, 10);
    star.setFillRule(nonZero ? Qt::WindingFill : Qt::OddEvenFill);
    NuvExtrudeParams p = params(2);
    p.winding = nonZero ? 1 : 0;
    QSignalSpy told(&NuvOutlineNotice::instance(), &NuvOutlineNotice::refused);
    QElapsedTimer clock;
    clock.start();
    const NuvMesh m = NuvMeshBuilder::extrude(star, p);
    // Far above what it takes even on a loaded machine; a hang shows here.
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
    QCOMPARE(m.isEmpty(), !built);
    QCOMPARE(told.count(), built ? 0 : 1);
    if (!built) {
        const QString why = told.first().first().toString();
        QCOMPARE(why, NuvOutlineCrossings::refusal());
        QVERIFY2(why.contains(QLocale().toString(NuvOutlineCrossings::kLimit)), qPrintable(why));
        return;
    }
    QCOMPARE(trianglesFacingAgainstNormals(m), 0);
    QCOMPARE(coverFaults(frontCover(m, star, p.depth / 2)), QString());
}

void TestMeshBuilder::bevelStaysInsideOutlineWithoutFolds_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<NuvExtrudeParams>("params");
    QTest::addColumn<bool>("face"); // whether any stroke is wide enough to keep a flat face
    QPainterPath bar;
    bar.addRect(QRectF(-0.5, -5, 1, 10));
    QTest::newRow("bar one unit wide, bevel two") << bar << params(6, 2, 0) << false;
    QTest::newRow("thin letters, wide round bevel") << textPath("il!|") << params(4, 2, 1) << false;
    QTest::newRow("thin letters, two steps") << textPath("ilj") << params(4, 1, 4, true) << false;
    QTest::newRow("star, bevel to the middle") << star(5, 4, 1.5) << params(8, 3, 0) << false;
    QPainterPath pinhole = polygon(square(5));
    pinhole.addPath(polygon({{3.05, -0.05}, {2.95, -0.05}, {2.95, 0.05}, {3.05, 0.05}}));
    QTest::newRow("a pinhole in a wide bevel's way") << pinhole << params(10, 4, 1) << true;
    QTest::newRow("text, bulge") << textPath("Wave 8&") << params(2, 0.6, 9) << false;
    QTest::newRow("text, typical") << textPath("Zelvane\n3D Maker") << params(1, 0.2, 1) << true;
    QTest::newRow("serifs and kerning") << [] {
        QFont font("DejaVu Serif");
        font.setPixelSize(100);
        QPainterPath p;
        p.addText(0, 0, font, "AVAWffi");
        return QTransform::fromScale(0.05, -0.05).map(p);
    }() << params(2, 0.5, 2) << false;
}

void TestMeshBuilder::bevelStaysInsideOutlineWithoutFolds()
{
    QFETCH(QPainterPath, outline);
    QFETCH(NuvExtrudeParams, params);
    const NuvMesh m = NuvMeshBuilder::extrude(outline, params);
    QCOMPARE(invalidData(m), QString());
    QCOMPARE(openOrTwistedEdge(m), QString());
    // On or inside the outline, give or take the curves' flattening.
    const QList<QPolygonF> polygons = finelyFlattened(outline);
    for (const NuvMeshSection* s : all(m))
        for (const NuvMeshVertex& v : s->vertices)
            QVERIFY2(distanceOutside(outline, polygons, QPointF(v.px, v.py)) <= params.tolerance,
                     qPrintable(QString("(%1, %2) outside").arg(v.px).arg(v.py)));
    // Seen from the front, cap and bevel cover the outline once: nothing
    // folds over, nothing overlaps.
    // (The vertices' z is a float: allow for its rounding.)
    const double wallTop = params.depth / 2 - std::min(params.bevelHeight, params.depth / 2) - 1e-5 * params.depth;
    QVERIFY(frontHalf(m.bevel, wallTop).smallest > -1e-9);
    QVERIFY(frontHalf(m.face, 0).smallest > -1e-9);
    const double covered = frontHalf(m.bevel, wallTop).area + frontHalf(m.face, 0).area;
    const double outlineArea = frontCapArea(NuvMeshBuilder::extrude(outline, ::params(params.depth)));
    QVERIFY2(std::abs(covered - outlineArea) < 1e-4 * outlineArea,
             qPrintable(QString("covered %1 of %2").arg(covered).arg(outlineArea)));
    QFETCH(bool, face);
    QCOMPARE(frontCapArea(m) > 0, face);
}

void TestMeshBuilder::bevelIsAnEvenBandOnBoldGlyphs_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("oblique");
    QTest::addColumn<double>("bevel");
    for (const auto& [family, oblique] : {std::pair<QString, bool>{"DejaVu Sans", false}, {"DejaVu Serif", false},
                                          {"DejaVu Sans", true}})
        for (double bevel : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0})
            QTest::addRow("%s%s, bevel %g", qPrintable(family), oblique ? " oblique" : "", bevel)
                << family << oblique << bevel;
}

// Bold glyphs at a 23-unit em: seen from the front, cap and bevel cover each
// glyph once, and the cap's edge runs at the bevel's width from the outline
// all round, where strokes curve and where they join.
void TestMeshBuilder::bevelIsAnEvenBandOnBoldGlyphs()
{
    QFETCH(QString, family);
    QFETCH(bool, oblique);
    QFETCH(double, bevel);
    NuvExtrudeParams p = params(8, bevel, 0, true);
    p.winding = 1;
    for (QChar c : QString("anesgB&@%8")) {
        const QPainterPath glyph = boldGlyph(family, oblique, c);
        const NuvMesh m = NuvMeshBuilder::extrude(glyph, p);
        const QString where = QString("'%1': ").arg(c);
        QVERIFY2(openOrTwistedEdge(m).isEmpty(), qPrintable(where + openOrTwistedEdge(m)));
        QVERIFY2(!m.bevel.isEmpty(), qPrintable(where + "no bevel"));
        const QString faults = coverFaults(frontCover(m, glyph, p.depth / 2 - bevel - 1e-4));
        QVERIFY2(faults.isEmpty(), qPrintable(where + faults));
        const Deviation d = capEdgeDeviation(m, finelyFlattened(glyph), bevel);
        QVERIFY2(d.mean <= 0.03 && d.worst <= 0.08,
                 qPrintable(where + QString("cap edge off by %1 % on average, %2 % at worst")
                                        .arg(100 * d.mean, 0, 'f', 2)
                                        .arg(100 * d.worst, 0, 'f', 2)));
    }
}

void TestMeshBuilder::everyProfileCoversGlyphsOnce_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("round");
    for (int type = 0; type < NuvBevelProfile::Count; ++type)
        for (bool round : {false, true})
            QTest::addRow("profile %d%s", type, round ? ", round" : "") << type << round;
}

// Every ring of every profile is an offset of the outline: the bevel stays
// closed and covers the glyph once, ridges and steps included.
void TestMeshBuilder::everyProfileCoversGlyphsOnce()
{
    QFETCH(int, type);
    QFETCH(bool, round);
    const double bevel = 1.5;
    NuvExtrudeParams p = params(6, bevel, type, round);
    p.winding = 1;
    for (QChar c : QString("&8g")) {
        const QPainterPath glyph = boldGlyph("DejaVu Sans", false, c);
        const NuvMesh m = NuvMeshBuilder::extrude(glyph, p);
        const QString where = QString("'%1': ").arg(c);
        QVERIFY2(openOrTwistedEdge(m).isEmpty(), qPrintable(where + openOrTwistedEdge(m)));
        QCOMPARE(trianglesFacingAgainstNormals(m), 0);
        const QString faults = coverFaults(frontCover(m, glyph, p.depth / 2 - bevel - 1e-4));
        QVERIFY2(faults.isEmpty(), qPrintable(where + faults));
    }
}

void TestMeshBuilder::narrowStrokesRiseToARidge_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("round");
    QTest::newRow("chamfer") << 0 << false;
    QTest::newRow("round") << 0 << true;
    QTest::newRow("cove") << 2 << false;
    QTest::newRow("two steps") << 4 << false;
}

// A bar one unit wide under a bevel two units wide: no face is left, the
// bevel's two sides meet along the bar's middle, and across the bar the
// height follows the profile up to the half width.
void TestMeshBuilder::narrowStrokesRiseToARidge()
{
    QFETCH(int, type);
    QFETCH(bool, round);
    const double depth = 6, bevel = 2;
    QPainterPath bar;
    bar.addRect(QRectF(-0.5, -5, 1, 10));
    const NuvMesh m = NuvMeshBuilder::extrude(bar, params(depth, bevel, type, round));
    QCOMPARE(openOrTwistedEdge(m), QString());
    QVERIFY(m.face.isEmpty());
    for (double x : {0.0, 0.1, -0.2, 0.3, -0.45}) {
        const double expected = NuvBevelProfile::height(type, round, (0.5 - std::abs(x)) / bevel);
        const double h = bevelHeightAt(m, x, 1.3, depth / 2 - bevel, bevel);
        QVERIFY2(std::abs(h - expected) < 0.012,
                 qPrintable(QString("at %1: height %2 of the bevel, not %3").arg(x).arg(h).arg(expected)));
    }
    const double ridge = depth / 2 - bevel + NuvBevelProfile::height(type, round, 0.25) * bevel;
    QVERIFY(std::abs(m.maxZ - ridge) < 0.012 * bevel);
}

void TestMeshBuilder::bevelFollowsItsProfile_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("round");
    for (int type = 0; type < NuvBevelProfile::Count; ++type)
        for (bool round : {false, true})
            QTest::addRow("profile %d%s", type, round ? ", round" : "") << type << round;
}

// A cut through the bevel of a large square's right edge matches the
// profile's curve within a hundredth of the bevel.
void TestMeshBuilder::bevelFollowsItsProfile()
{
    QFETCH(int, type);
    QFETCH(bool, round);
    const double depth = 4, bevel = 1;
    const NuvMesh m = NuvMeshBuilder::extrude(polygon(square(10)), params(depth, bevel, type, round));
    QCOMPARE(openOrTwistedEdge(m), QString());
    std::vector<QPointF> curve; // (width share, height share), dense
    for (int i = 0; i <= 4000; ++i)
        curve.emplace_back(i / 4000.0, NuvBevelProfile::height(type, round, i / 4000.0));
    // Inside the bevel: its ends sit on the wall's and the face's edges.
    for (int i = 1; i < 40; ++i) {
        const double x = i / 40.0;
        const double h = bevelHeightAt(m, 10 - x * bevel, 0.3, depth / 2 - bevel, bevel);
        QVERIFY2(h > -0.5, qPrintable(QString("no bevel at %1").arg(x)));
        // Distance to the curve, steps' risers included (between samples).
        double nearest = 1e9;
        for (size_t k = 0; k < curve.size(); ++k) {
            nearest = std::min(nearest, std::hypot(curve[k].x() - x, curve[k].y() - h));
            if (k > 0 && std::abs(curve[k].x() - x) < 1e-3)
                nearest = std::min(nearest, h >= std::min(curve[k - 1].y(), curve[k].y()) - 1e-9
                                                        && h <= std::max(curve[k - 1].y(), curve[k].y()) + 1e-9
                                                    ? std::abs(curve[k].x() - x)
                                                    : nearest);
        }
        QVERIFY2(nearest < 0.012, qPrintable(QString("at %1: height %2, %3 off").arg(x).arg(h).arg(nearest)));
    }
}

// The 16 profiles differ from each other, and each one's round bevel from
// its plain one. (The round and the pillow profile come closest: their
// heights differ by up to 4.5 % of the bevel.)
void TestMeshBuilder::everyProfileGivesItsOwnCrossSection()
{
    const double depth = 4, bevel = 1;
    auto cut = [&](int type, bool round) {
        const NuvMesh m = NuvMeshBuilder::extrude(polygon(square(10)), params(depth, bevel, type, round));
        QVector<double> heights;
        for (int i = 1; i < 50; ++i)
            heights << bevelHeightAt(m, 10 - i / 50.0 * bevel, 0.3, depth / 2 - bevel, bevel);
        return heights;
    };
    auto apart = [](const QVector<double>& a, const QVector<double>& b) {
        double most = 0;
        for (int i = 0; i < a.size(); ++i)
            most = std::max(most, std::abs(a[i] - b[i]));
        return most;
    };
    QVector<QVector<double>> plain;
    for (int type = 0; type < NuvBevelProfile::Count; ++type) {
        plain << cut(type, false);
        QVERIFY2(apart(plain.last(), cut(type, true)) > 0.05, qPrintable(QString("round %1 looks plain").arg(type)));
    }
    for (int a = 0; a < plain.size(); ++a)
        for (int b = a + 1; b < plain.size(); ++b)
            QVERIFY2(apart(plain[a], plain[b]) > 0.03, qPrintable(QString("profiles %1 and %2 look alike").arg(a).arg(b)));
}

void TestMeshBuilder::bevelShadesAsOneSurfaceWhereItsPiecesMeetGently_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<NuvExtrudeParams>("params");
    // The reference text's proportions: a 1.5 wide round bevel on 23-unit
    // bold letters, most strokes narrower than twice the bevel.
    const NuvExtrudeParams round = params(6, 1.5, 0, true);
    QTest::newRow("n: arch into stem") << boldGlyph("DejaVu Sans", false, 'n') << round;
    QTest::newRow("a: bowl into stem, ridge along the top arc") << boldGlyph("DejaVu Sans", false, 'a') << round;
    // Two stems running tangentially into a half ring, inside and out.
    QPainterPath u;
    u.moveTo(-5, 8);
    u.lineTo(-5, 0);
    u.arcTo(-5, -5, 10, 10, 180, -180);
    u.lineTo(5, 8);
    u.lineTo(2, 8);
    u.lineTo(2, 0);
    u.arcTo(-2, -2, 4, 4, 0, 180);
    u.lineTo(-2, 8);
    u.closeSubpath();
    QTest::newRow("stems into an arc, a face between") << u << params(6, 1, 0, true);
    QTest::newRow("stems into an arc, sides meeting") << u << round;
    QPainterPath bar;
    bar.addRect(QRectF(-1.3, -5, 2.6, 10));
    QTest::newRow("bar a little narrower than the bevel twice: a low ridge") << bar << round;
    QTest::newRow("square, round bevel") << polygon(square(5)) << round;
    QTest::newRow("L, two steps") << boldGlyph("DejaVu Sans", false, 'L') << params(6, 1, 4);
}

// Where the bevel's pieces meet at a slight angle (strokes joining, a low
// ridge along a narrow stroke, the outline's start) the triangles on both
// sides carry the same normals, so no line shows; where they meet at a
// sharp angle (a profile's step, a corner's hip near the wall) the normals
// stay apart, and a corner's hip keeps its mitre line up to the face.
void TestMeshBuilder::bevelShadesAsOneSurfaceWhereItsPiecesMeetGently()
{
    QFETCH(QPainterPath, outline);
    QFETCH(NuvExtrudeParams, params);
    const NuvMesh m = NuvMeshBuilder::extrude(outline, params);
    QCOMPARE(openOrTwistedEdge(m), QString());
    int gentle = 0, sharp = 0;
    for (const std::vector<Corner>& corners : frontBevelMeetings(m, float(params.depth / 2 - params.bevelHeight)))
        for (const Corner& a : corners)
            for (const Corner& b : corners) {
                const float planes = degreesBetween(a.plane, b.plane), normals = degreesBetween(a.normal, b.normal);
                if (planes > 3 && planes <= 30 && !acrossTheOutline(a.plane, b.plane)) {
                    ++gentle;
                    QVERIFY2(normals <= 3, qPrintable(QString("normals %1 degrees apart where the triangles turn by %2")
                                                          .arg(normals).arg(planes)));
                } else if (planes > 45) {
                    ++sharp;
                    QVERIFY2(normals >= 30, qPrintable(QString("normals %1 degrees apart where the triangles turn by %2")
                                                           .arg(normals).arg(planes)));
                }
            }
    QVERIFY(gentle > 0 && sharp > 0);
}

void TestMeshBuilder::flatFaceWithoutDepth_data()
{
    QTest::addColumn<double>("depth");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -3.0;
    QTest::newRow("not a number") << std::nan("");
}

void TestMeshBuilder::flatFaceWithoutDepth()
{
    QFETCH(double, depth);
    const QPainterPath text = textPath("Flat 2D");
    const NuvMesh m = NuvMeshBuilder::extrude(text, params(depth, 0.5, 1));
    QVERIFY(!m.face.isEmpty());
    QVERIFY(m.bevel.isEmpty() && m.side.isEmpty());
    QCOMPARE(invalidData(m), QString());
    for (const NuvMeshVertex& v : m.face.vertices) {
        QCOMPARE(v.pz, 0.f);
        QCOMPARE(normalOf(v), QVector3D(0, 0, 1));
    }
    QCOMPARE(m.minZ, 0.f);
    QCOMPARE(m.maxZ, 0.f);
    QVERIFY(frontHalf(m.face, 0).smallest >= 0);
    QVERIFY(std::abs(frontCapArea(m) - frontCapArea(NuvMeshBuilder::extrude(text, params(1)))) < 1e-6);
}

void TestMeshBuilder::curvesFollowTheirToleranceClosely_data()
{
    QTest::addColumn<double>("tolerance");
    QTest::newRow("coarse") << 0.1;
    QTest::newRow("default") << 0.01;
    QTest::newRow("fine") << 0.001;
}

// A circle's wall stays within the tolerance of the circle, and uses no more
// segments than that needs.
void TestMeshBuilder::curvesFollowTheirToleranceClosely()
{
    QFETCH(double, tolerance);
    NuvExtrudeParams p = params(1);
    p.tolerance = tolerance;
    const QPainterPath outline = circle(10);
    const QList<QPolygonF> curve = finelyFlattened(outline);
    const NuvMesh m = NuvMeshBuilder::extrude(outline, p);
    double worst = 0;
    const NuvMeshSection& s = m.side;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3)
        for (int e = 0; e < 3; ++e) {
            const NuvMeshVertex &a = s.vertices[s.indices[i + e]], &b = s.vertices[s.indices[i + (e + 1) % 3]];
            QVERIFY(distanceToLines(curve, QPointF(a.px, a.py)) < 1e-3 * tolerance);
            if (a.pz == b.pz)
                worst = std::max(worst, distanceToLines(curve, QPointF((a.px + b.px) / 2.0, (a.py + b.py) / 2.0)));
        }
    QVERIFY2(worst <= tolerance && worst >= tolerance / 20, qPrintable(QString("off by up to %1").arg(worst)));
}

void TestMeshBuilder::wallNormalsSmoothOnCurvesSplitAtCorners_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("normalsPerCorner");
    QTest::newRow("square: split") << 4 << 2;
    QTest::newRow("octagon, 45 degree corners: split") << 8 << 2;
    QTest::newRow("18 sides, 20 degree corners: smooth") << 18 << 1;
    QTest::newRow("flattened circle: smooth") << 200 << 1;
}

void TestMeshBuilder::wallNormalsSmoothOnCurvesSplitAtCorners()
{
    QFETCH(int, sides);
    QFETCH(int, normalsPerCorner);
    QVector<QPointF> corners;
    for (int i = 0; i < sides; ++i)
        corners << QPointF(3 * std::cos(2 * M_PI * i / sides), 3 * std::sin(2 * M_PI * i / sides));
    const NuvMesh m = NuvMeshBuilder::extrude(polygon(corners), params(2));
    std::map<std::array<float, 3>, QVector<QVector3D>> normalsAt;
    for (const NuvMeshVertex& v : m.side.vertices) {
        QVector<QVector3D>& n = normalsAt[{v.px, v.py, v.pz}];
        if (!n.contains(normalOf(v)))
            n << normalOf(v);
        QCOMPARE(v.nz, 0.f);
    }
    QCOMPARE(int(normalsAt.size()), 2 * sides);
    for (const auto& [p, normals] : normalsAt) {
        QCOMPARE(normals.size(), normalsPerCorner);
        // A smooth corner's normal points straight out from the centre.
        if (normalsPerCorner == 1)
            QVERIFY(QVector3D::dotProduct(normals[0], QVector3D(p[0], p[1], 0).normalized()) > 0.9999f);
    }
}

void TestMeshBuilder::textureCoordinatesRunOnFromBevelToWall()
{
    const QPainterPath text = textPath("Sg");
    NuvExtrudeParams p = params(2, 0.3, 1);
    p.textureBox = QRectF(-10, -5, 20, 10);
    const NuvMesh m = NuvMeshBuilder::extrude(text, p);
    std::map<std::array<float, 3>, QVector<QPointF>> bevelUv;
    for (const NuvMeshVertex& v : m.bevel.vertices)
        bevelUv[{v.px, v.py, v.pz}] << QPointF(v.u, v.v);
    int joined = 0;
    for (const NuvMeshVertex& v : m.side.vertices) {
        auto it = bevelUv.find({v.px, v.py, v.pz});
        QVERIFY(it != bevelUv.end());
        bool same = false;
        for (const QPointF& uv : it->second)
            same = same || (std::abs(uv.x() - v.u) < 1e-6 && std::abs(uv.y() - v.v) < 1e-6);
        QVERIFY2(same, qPrintable(QString("(%1, %2) jumps at (%3, %4)").arg(v.u).arg(v.v).arg(v.px).arg(v.py)));
        ++joined;
    }
    QVERIFY(joined > 0);
    // The caps map the texture box: its left edge at u = 0, its top at v = 0.
    for (const NuvMeshVertex& v : m.face.vertices) {
        QVERIFY(std::abs(v.u - (v.px + 10) / 20) < 1e-6);
        QVERIFY(std::abs(v.v - (5 - v.py) / 10) < 1e-6);
    }
}

void TestMeshBuilder::degenerateInputsGiveEmptyOrValidMeshes_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<NuvExtrudeParams>("params");
    QTest::addColumn<bool>("empty");

    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(5, 5);
    QPainterPath notANumber = polygon(square(1));
    notANumber.addPath(polygon({{0, 0}, {std::nan(""), 1}, {1, 1}}));
    QPainterPath infinite = polygon({{0, 0}, {HUGE_VAL, 1}, {1, 1}});
    QPainterPath circles;
    for (int i = 0; i < 6; ++i)
        circles.addEllipse(QPointF(std::cos(i) * 1.5, std::sin(i) * 1.5), 2, 2);
    const QPainterPath text = textPath("Ag");
    auto with = [](NuvExtrudeParams p, auto change) {
        change(p);
        return p;
    };
    const NuvExtrudeParams bevelled = params(1, 0.2, 1);

    QTest::newRow("empty") << QPainterPath() << bevelled << true;
    QTest::newRow("a line") << line << bevelled << true;
    QTest::newRow("points on a line") << polygon({{0, 0}, {1, 1}, {2, 2}, {3, 3}}) << bevelled << true;
    QTest::newRow("one point") << polygon({{1, 1}, {1, 1}, {1, 1}}) << bevelled << true;
    QTest::newRow("a contour that is not a number is left out") << notANumber << bevelled << false;
    QTest::newRow("infinite") << infinite << bevelled << true;
    QTest::newRow("bow tie") << polygon({{-2, -1}, {2, 1}, {2, -1}, {-2, 1}}) << bevelled << false;
    QTest::newRow("overlapping circles") << circles << with(params(1, 0.4, 0), [](auto& p) { p.winding = 1; }) << false;
    QTest::newRow("tiny") << textPath("Ag", 1e-6) << params(1e-6, 1e-7, 1) << false;
    QTest::newRow("huge") << textPath("Ag", 1e6) << params(1e5, 2e4, 1) << false;
    QTest::newRow("bevel not a number") << text << with(bevelled, [](auto& p) { p.bevelHeight = std::nan(""); }) << false;
    QTest::newRow("bevel negative") << text << with(bevelled, [](auto& p) { p.bevelHeight = -1; }) << false;
    QTest::newRow("bevel far deeper than the depth") << text << with(bevelled, [](auto& p) { p.bevelHeight = 1e9; })
                                                     << false;
    QTest::newRow("tolerance zero") << text << with(bevelled, [](auto& p) { p.tolerance = 0; }) << false;
    QTest::newRow("tolerance not a number") << text << with(bevelled, [](auto& p) { p.tolerance = std::nan(""); })
                                            << false;
    QTest::newRow("tolerance larger than the text") << text << with(bevelled, [](auto& p) { p.tolerance = 100; })
                                                    << false;
    QTest::newRow("profile below the list") << text << with(bevelled, [](auto& p) { p.bevelType = -7; }) << false;
    QTest::newRow("profile beyond the list") << text << with(bevelled, [](auto& p) { p.bevelType = 1000; }) << false;
    QTest::newRow("texture box not a number")
        << text << with(bevelled, [](auto& p) { p.textureBox = QRectF(0, 0, std::nan(""), 1); }) << false;
}

void TestMeshBuilder::degenerateInputsGiveEmptyOrValidMeshes()
{
    QFETCH(QPainterPath, outline);
    QFETCH(NuvExtrudeParams, params);
    QFETCH(bool, empty);
    const NuvMesh m = NuvMeshBuilder::extrude(outline, params);
    QCOMPARE(invalidData(m), QString());
    QCOMPARE(m.isEmpty(), empty);
    if (!empty) {
        QCOMPARE(unbalancedEdge(m), QString()); // the bow tie's halves touch
        QVERIFY(frontCapArea(m) > 0);
        QVERIFY(signedVolume(m) > 0);
        for (float f : {m.minX, m.maxX, m.minY, m.maxY, m.minZ, m.maxZ})
            QVERIFY(std::isfinite(f));
    }
}

// A bevel and depth of billions on letters a few units wide: the rings
// meet across every stroke long before, so the mesh is no larger than that
// of a bevel just wide enough to meet there (once it ran for minutes and
// gigabytes, cutting round corners ever finer for the width asked).
void TestMeshBuilder::bevelFarWiderThanTheOutlineCostsNoMore()
{
    const QPainterPath text = textPath("RING");
    const double across = std::max(text.boundingRect().width(), text.boundingRect().height());
    for (int type : {0, 1}) {
        const NuvMesh wide = NuvMeshBuilder::extrude(text, params(2147483648.0, 2147483648.0, type, true));
        const NuvMesh meeting = NuvMeshBuilder::extrude(text, params(across * 2, across, type, true));
        QCOMPARE(invalidData(wide), QString());
        QVERIFY(!wide.isEmpty());
        QVERIFY2(wide.triangleCount() <= 2 * meeting.triangleCount(),
                 qPrintable(QString("%1 triangles against %2").arg(wide.triangleCount()).arg(meeting.triangleCount())));
    }
}

void TestMeshBuilder::degenerateSolidsGiveEmptyOrValidMeshes()
{
    const double nan = std::nan("");
    for (double bad : {0.0, -1.0, nan, double(HUGE_VAL)}) {
        QVERIFY(NuvMeshBuilder::box(bad, 1, 1).isEmpty());
        QVERIFY(NuvMeshBuilder::roundBox(1, bad, 1, 0.1, 40).isEmpty());
        QVERIFY(NuvMeshBuilder::sphere(1, 1, bad, 40).isEmpty());
        QVERIFY(NuvMeshBuilder::cylinder(bad, 1, 1, 40).isEmpty());
        QVERIFY(NuvMeshBuilder::cone(1, bad, 1, 40).isEmpty());
        QVERIFY(NuvMeshBuilder::torus(1, 1, bad, 0.5, 40).isEmpty());
        QVERIFY(NuvMeshBuilder::bevelledBox(1, bad, 1, params(1, 0.2)).isEmpty());
    }
    // Bevels of every profile that meet across the box, or are not numbers.
    for (int profile = 0; profile < 16; ++profile)
        for (double bevel : {5.0, nan, double(HUGE_VAL), -1.0}) {
            const NuvMesh m = NuvMeshBuilder::bevelledBox(2, 2, 10, params(10, bevel, profile, profile % 2));
            QVERIFY(!m.isEmpty());
            QCOMPARE(invalidData(m), QString());
            QCOMPARE(openOrTwistedEdge(m), QString());
        }
    // A huge sphere at a fine tolerance stops at the largest side count.
    QVERIFY(NuvMeshBuilder::sphere(1e6, 1e6, 1e6, 40, 1.0 / 512).triangleCount() <= 2 * 300 * 150);
    // Out-of-range tessellation and radii are held to what works.
    for (int tess : {-5, 0, 100000}) {
        for (const NuvMesh& m : {NuvMeshBuilder::sphere(1, 2, 3, tess), NuvMeshBuilder::cone(1, 2, 3, tess),
                                 NuvMeshBuilder::torus(2, 2, 1, nan, tess), NuvMeshBuilder::roundBox(1, 2, 3, nan, tess),
                                 NuvMeshBuilder::roundBox(1, 2, 3, -1, tess), NuvMeshBuilder::torus(2, 2, 1, 7, tess)}) {
            QCOMPARE(invalidData(m), QString());
            QCOMPARE(openOrTwistedEdge(m), QString());
        }
    }
}

void TestMeshBuilder::sameInputGivesIdenticalArrays()
{
    const QPainterPath text = textPath("Zelvane\n3D Maker");
    const NuvExtrudeParams p = params(1, 0.25, 1);
    const QByteArray first = bytesOf(NuvMeshBuilder::extrude(text, p));
    NuvMeshBuilder::extrude(textPath("other"), params(2, 1, 7));
    QCOMPARE(bytesOf(NuvMeshBuilder::extrude(text, p)), first);
    QCOMPARE(bytesOf(NuvMeshBuilder::torus(3, 2, 1, 0.4, 33)), bytesOf(NuvMeshBuilder::torus(3, 2, 1, 0.4, 33)));
}

void TestMeshBuilder::solidsAreClosedWithTheirVolume_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QVector3D>("size");
    QTest::addColumn<double>("extra"); // round box: radius; cylinder: rim radius; torus: hole share
    QTest::addColumn<int>("tess");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("tolerance"); // share of the volume

    auto roundBoxVolume = [](double w, double h, double d, double r) {
        const double x = w - 2 * r, y = h - 2 * r, z = d - 2 * r;
        return x * y * z + 2 * r * (x * y + y * z + x * z) + M_PI * r * r * (x + y + z) + 4.0 / 3 * M_PI * r * r * r;
    };
    // The rims turn about the flat ends' edge, an ellipse the rim radius r
    // narrower than the box: each level of the solid is that ellipse widened
    // by how far the rim reaches there (area + perimeter x + pi x^2).
    auto roundedCylinderVolume = [](double w, double h, double d, double r) {
        const double a = w / 2 - r, c = d / 2 - r;
        const double area = M_PI * a * c, perimeter = M_PI * (3 * (a + c) - std::sqrt((3 * a + c) * (a + 3 * c)));
        const double wall = (h - 2 * r) * (area + perimeter * r + M_PI * r * r);
        const double rim = area * r + perimeter * M_PI * r * r / 4 + 2 * M_PI * r * r * r / 3;
        return wall + 2 * rim;
    };
    auto torusVolume = [](double w, double h, double d, double hole) {
        return 2 * M_PI * M_PI * (1 + hole) / 2 * (1 - hole) / 2 * (d / 2) * (w / 2) * (h / 2);
    };
    // A chamfer of width c on every edge: the octagon the cut corners leave,
    // swept along z, its front and back edges cut alike (each inward step s
    // takes the perimeter times s, less the mitred corners' share).
    auto chamferedBoxVolume = [](double w, double h, double d, double c) {
        const double area = w * h - 2 * c * c, perimeter = 2 * (w + h) - 8 * c + 4 * std::sqrt(2.0) * c;
        const double corners = 8 * (std::sqrt(2.0) - 1);
        return area * (d - 2 * c) + 2 * (area * c - perimeter * c * c / 2 + corners * c * c * c / 3);
    };
    QTest::newRow("box") << "box" << QVector3D(2, 3, 4) << 0.0 << 40 << 24.0 << 1e-6;
    QTest::newRow("bevelled box") << "bevelledBox" << QVector3D(4, 3, 2) << 0.4 << 40
                                  << chamferedBoxVolume(4, 3, 2, 0.4) << 1e-4;
    QTest::newRow("bevelled box, bevel of the thinnest side") << "bevelledBox" << QVector3D(4, 3, 2) << 5.0 << 40
                                                              << chamferedBoxVolume(4, 3, 2, 1) << 1e-4;
    QTest::newRow("bevelled box without a bevel") << "bevelledBox" << QVector3D(2, 3, 4) << 0.0 << 40 << 24.0 << 1e-6;
    QTest::newRow("round box") << "roundBox" << QVector3D(4, 3, 2) << 0.5 << 40 << roundBoxVolume(4, 3, 2, 0.5) << 0.01;
    QTest::newRow("round box, radius of the thinnest side") << "roundBox" << QVector3D(4, 3, 2) << 5.0 << 40
                                                             << roundBoxVolume(4, 3, 2, 1) << 0.01;
    QTest::newRow("round box, coarse") << "roundBox" << QVector3D(4, 3, 2) << 0.5 << 3 << roundBoxVolume(4, 3, 2, 0.5)
                                       << 0.05;
    QTest::newRow("sphere") << "sphere" << QVector3D(2, 2, 2) << 0.0 << 40 << 4.0 / 3 * M_PI << 0.02;
    QTest::newRow("ellipsoid") << "sphere" << QVector3D(4, 2, 1) << 0.0 << 60 << 4.0 / 3 * M_PI * 2 * 1 * 0.5 << 0.01;
    QTest::newRow("cylinder") << "cylinder" << QVector3D(2, 5, 2) << 0.0 << 64 << M_PI * 5 << 0.01;
    QTest::newRow("triangular prism") << "cylinder" << QVector3D(2, 1, 2) << 0.0 << 3 << 3 * std::sqrt(3.0) / 4 << 1e-4;
    QTest::newRow("cylinder, round rims") << "cylinder" << QVector3D(4, 6, 4) << 1.0 << 64
                                          << roundedCylinderVolume(4, 6, 4, 1) << 0.01;
    QTest::newRow("oval cylinder, round rims") << "cylinder" << QVector3D(6, 4, 3) << 1.0 << 64
                                               << roundedCylinderVolume(6, 4, 3, 1) << 0.01;
    // Rims of half the depth narrow the ends to a line; half the height
    // leaves no wall.
    QTest::newRow("oval cylinder, rims of half the depth") << "cylinder" << QVector3D(6, 4, 3) << 5.0 << 64
                                                           << roundedCylinderVolume(6, 4, 3, 1.5) << 0.01;
    QTest::newRow("disc rounded through") << "cylinder" << QVector3D(4, 1, 4) << 0.5 << 64
                                          << roundedCylinderVolume(4, 1, 4, 0.5) << 0.01;
    QTest::newRow("cone") << "cone" << QVector3D(2, 3, 4) << 0.0 << 64 << M_PI * 1 * 2 * 3 / 3 << 0.01;
    QTest::newRow("torus") << "torus" << QVector3D(4, 4, 1) << 0.5 << 48 << torusVolume(4, 4, 1, 0.5) << 0.02;
    QTest::newRow("oval torus, thin hole") << "torus" << QVector3D(6, 3, 2) << 0.1 << 40 << torusVolume(6, 3, 2, 0.1)
                                           << 0.03;
    // A ring that runs part of the way round is closed by flat ends.
    QTest::newRow("half ring") << "halfTorus" << QVector3D(4, 4, 1) << 0.5 << 48 << torusVolume(4, 4, 1, 0.5) / 2 << 0.02;
}

void TestMeshBuilder::solidsAreClosedWithTheirVolume()
{
    QFETCH(QString, shape);
    QFETCH(QVector3D, size);
    QFETCH(double, extra);
    QFETCH(int, tess);
    QFETCH(double, volume);
    QFETCH(double, tolerance);
    const double w = size.x(), h = size.y(), d = size.z();
    const NuvMesh m = shape == "box"           ? NuvMeshBuilder::box(w, h, d)
                      : shape == "bevelledBox" ? NuvMeshBuilder::bevelledBox(w, h, d, params(d, extra))
                      : shape == "roundBox"    ? NuvMeshBuilder::roundBox(w, h, d, extra, tess)
                      : shape == "sphere"   ? NuvMeshBuilder::sphere(w, h, d, tess)
                      : shape == "cylinder" ? NuvMeshBuilder::cylinder(w, h, d, tess, extra)
                      : shape == "cone"     ? NuvMeshBuilder::cone(w, h, d, tess)
                      : shape == "torus"    ? NuvMeshBuilder::torus(w, h, d, extra, tess)
                                            : NuvMeshBuilder::torus(w, h, d, extra, tess, 180);
    QCOMPARE(invalidData(m), QString());
    QCOMPARE(openOrTwistedEdge(m), QString());
    QCOMPARE(trianglesFacingAgainstNormals(m), 0);
    QVERIFY2(std::abs(signedVolume(m) - volume) <= tolerance * volume,
             qPrintable(QString("volume %1, expected %2").arg(signedVolume(m)).arg(volume)));
    QCOMPARE(QVector3D(m.minX, m.minY, m.minZ), -size / 2);
    QCOMPARE(QVector3D(m.maxX, m.maxY, m.maxZ), size / 2);
    // Every vertex on or inside the box, texture coordinates within one
    // repeat (a bevelled box's sides wrap it round the outline, as an
    // extruded shape's do).
    for (const NuvMeshSection* s : all(m))
        for (const NuvMeshVertex& v : s->vertices) {
            QVERIFY(std::abs(v.px) <= w / 2 * 1.0001 && std::abs(v.py) <= h / 2 * 1.0001 && std::abs(v.pz) <= d / 2 * 1.0001);
            if (shape != "bevelledBox" || s == &m.face)
                QVERIFY(v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1);
        }
}

void TestMeshBuilder::roundSurfacesKeepWithinTolerance_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("sphere") << "sphere" << 1.0 / 64;
    QTest::newRow("sphere, coarser") << "sphere" << 1.0 / 16;
    QTest::newRow("ring") << "torus" << 1.0 / 64;
    QTest::newRow("round box") << "roundBox" << 1.0 / 64;
}

// However few sides "tess" asks for (6 here), a large round solid gets as
// many as keep the middle of every edge within the tolerance of the true
// surface, so its outline stays round on screen. A cylinder keeps the
// number of sides the user chose.
void TestMeshBuilder::roundSurfacesKeepWithinTolerance()
{
    QFETCH(QString, shape);
    QFETCH(double, tolerance);
    // 40 units of radius; the ring's tube 10 round a circle of 30; the round
    // box's edges 20 round an inner box of 40.
    const NuvMesh m = shape == "sphere" ? NuvMeshBuilder::sphere(80, 80, 80, 6, tolerance)
                      : shape == "torus" ? NuvMeshBuilder::torus(80, 80, 20, 0.5, 6, 360, tolerance)
                                         : NuvMeshBuilder::roundBox(80, 80, 80, 20, 6, tolerance);
    auto surfaceGap = [&](const QVector3D& p) {
        if (shape == "sphere")
            return 40 - double(p.length());
        if (shape == "torus")
            return 10 - std::hypot(std::hypot(p.x(), p.y()) - 30, double(p.z()));
        const QVector3D core(qBound(-20.f, p.x(), 20.f), qBound(-20.f, p.y(), 20.f), qBound(-20.f, p.z(), 20.f));
        return 20 - double((p - core).length());
    };
    double worst = 0;
    forTriangles(m, [&](const NuvMeshSection&, const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c) {
        for (const auto& [p, q] : {std::make_pair(&a, &b), std::make_pair(&b, &c), std::make_pair(&c, &a)})
            worst = std::max(worst, surfaceGap((pos(*p) + pos(*q)) / 2));
    });
    QVERIFY2(worst <= tolerance * 1.01, qPrintable(QString("an edge %1 inside the surface").arg(worst)));
    QCOMPARE(openOrTwistedEdge(m), QString());

    const NuvMesh hexagon = NuvMeshBuilder::cylinder(80, 80, 80, 6, 0, tolerance);
    QCOMPARE(hexagon.face.indices.size(), size_t(6 * 2 * 3));
}

void TestMeshBuilder::cylinderRimsTurnRoundTheEndsEdge_data()
{
    QTest::addColumn<QVector3D>("size");
    QTest::addColumn<double>("rim");
    QTest::addColumn<int>("tess");
    QTest::newRow("sharp") << QVector3D(4, 6, 4) << 0.0 << 40;
    QTest::newRow("round") << QVector3D(4, 6, 4) << 1.0 << 40;
    QTest::newRow("oval") << QVector3D(6, 4, 3) << 1.0 << 40;
    QTest::newRow("ends narrowed to a line") << QVector3D(6, 4, 3) << 1.5 << 40;
    QTest::newRow("round through: a ball") << QVector3D(4, 4, 4) << 2.0 << 40;
    QTest::newRow("coarse prism") << QVector3D(2, 2, 2) << 0.3 << 3;
}

// A rounded rim is a quarter turn of the rim radius about the flat end's
// edge: every vertex lies that far from the solid's core (the end's
// ellipse swept between the rims) along its own normal, which agrees with
// the triangles around it; the rims alone take the bevel's look.
void TestMeshBuilder::cylinderRimsTurnRoundTheEndsEdge()
{
    QFETCH(QVector3D, size);
    QFETCH(double, rim);
    QFETCH(int, tess);
    const NuvMesh m = NuvMeshBuilder::cylinder(size.x(), size.y(), size.z(), tess, rim);
    QCOMPARE(invalidData(m), QString());
    QCOMPARE(openOrTwistedEdge(m), QString());
    QCOMPARE(m.bevel.isEmpty(), rim == 0);
    const double a = size.x() / 2 - rim, b = size.y() / 2 - rim, c = size.z() / 2 - rim;
    const double eps = 1e-4;
    for (const NuvMeshSection* s : all(m))
        for (const NuvMeshVertex& v : s->vertices) {
            const QVector3D q = pos(v) - float(rim) * normalOf(v);
            const bool inCore = std::abs(q.y()) <= b + eps && std::abs(q.x()) <= a + eps && std::abs(q.z()) <= c + eps
                                && std::pow(c * q.x(), 2) + std::pow(a * q.z(), 2) <= std::pow(a * c, 2) + eps;
            QVERIFY2(inCore, qPrintable(QString("%1,%2,%3 turned back to %4,%5,%6").arg(v.px).arg(v.py).arg(v.pz)
                                            .arg(q.x()).arg(q.y()).arg(q.z())));
            if (s == &m.bevel)
                QVERIFY(std::abs(v.py) >= b - eps);
        }
    // Corners' normals stray from their triangle's own by no more than the
    // steps around and along the rim.
    const float step = 360.0f / std::max(3, tess);
    float worst = 0;
    forTriangles(m, [&](const NuvMeshSection&, const NuvMeshVertex& p, const NuvMeshVertex& q, const NuvMeshVertex& r) {
        const QVector3D face = QVector3D::crossProduct(pos(q) - pos(p), pos(r) - pos(p));
        if (face.length() < 1e-6f)
            return;
        for (const NuvMeshVertex* v : {&p, &q, &r})
            worst = std::max(worst, qRadiansToDegrees(std::acos(qBound(-1.f, QVector3D::dotProduct(face.normalized(), normalOf(*v)), 1.f))));
    });
    QVERIFY2(worst <= 1.5f * step + 1, qPrintable(QString("a normal %1 degrees off its triangle").arg(worst)));
}

void TestMeshBuilder::cylinderCapIsFlatInsideItsRim_data()
{
    QTest::addColumn<double>("round"); // the "round" attribute: the rim's share of the radius
    QTest::newRow("default rim") << 0.4;
    QTest::newRow("thin rim") << 0.1;
    QTest::newRow("no rim") << 0.0;
}

// A cylinder 30 across and 30 high seen as the view builds it: each end is
// flat, facing along the axis, out to the radius less the rim, and the rim
// takes no more than round x the radius.
void TestMeshBuilder::cylinderCapIsFlatInsideItsRim()
{
    QFETCH(double, round);
    const double radius = 15, rim = round * radius, flat = radius - rim, eps = 1e-4;
    const NuvMesh m = NuvMeshBuilder::cylinder(30, 30, 30, 64, rim, 1.0 / 32);
    double flatReach = 0;
    for (const NuvMeshVertex& v : m.side.vertices) {
        QVERIFY(std::abs(std::abs(v.py) - 15) < eps);
        QVERIFY((normalOf(v) - QVector3D(0, v.py > 0 ? 1 : -1, 0)).length() < 1e-5f);
        flatReach = std::max(flatReach, double(std::hypot(v.px, v.pz)));
    }
    QVERIFY2(std::abs(flatReach - flat) < eps, qPrintable(QString("flat out to %1, not %2").arg(flatReach).arg(flat)));
    for (const NuvMeshVertex& v : m.bevel.vertices) {
        const double out = std::hypot(v.px, v.pz);
        QVERIFY(out >= flat - eps && out <= radius + eps);
        QVERIFY(std::abs(v.py) >= 15 - rim - eps);
    }
    // The wall runs straight between the rims.
    for (const NuvMeshVertex& v : m.face.vertices)
        QVERIFY(std::abs(std::hypot(v.px, v.pz) - radius) < eps && std::abs(v.ny) < 1e-5f);
}

void TestMeshBuilder::thinnedBevelsKeepTheirSurface_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<NuvExtrudeParams>("params");
    QTest::addColumn<double>("mostKept"); // of the bevel's triangles
    // As a grid of many objects shows them, some 40 pixels across: a round
    // bevel eats the faces of two bold letters, at the detail of their size.
    for (const char* letters : {"A0", "Q8", "e5"}) {
        NuvExtrudeParams p = params(1, 0.4, 0, true);
        p.tolerance = 1.0 / 8;
        p.coarseness = 8;
        QTest::newRow(letters) << textPath(letters, 2.5) << p << 0.5;
    }
    // Letters large enough to keep a face inside their bevel.
    NuvExtrudeParams faced = params(1, 0.4, 0, true);
    faced.tolerance = 1.0 / 16;
    faced.coarseness = 4;
    QTest::newRow("faced letters") << textPath("Og", 8) << faced << 0.95;
}

// A small object's bevel keeps to its surface and stays joined to its walls
// and faces, with far fewer triangles.
void TestMeshBuilder::thinnedBevelsKeepTheirSurface()
{
    QFETCH(QPainterPath, outline);
    QFETCH(NuvExtrudeParams, params);
    QFETCH(double, mostKept);
    const NuvMesh full = NuvMeshBuilder::extrude(outline, params);
    QCOMPARE(openOrTwistedEdge(full), QString());
    const double error = params.tolerance / 3;
    NuvMesh thin = full;
    NuvMeshSimplifier::simplify(thin.bevel, error);
    QCOMPARE(invalidData(thin), QString());
    QCOMPARE(openOrTwistedEdge(thin), QString());
    QCOMPARE(trianglesFacingAgainstNormals(thin), 0);
    QVERIFY2(thin.bevel.indices.size() <= mostKept * full.bevel.indices.size(),
             qPrintable(QString("%1 of %2 triangles kept").arg(thin.bevel.indices.size() / 3).arg(full.bevel.indices.size() / 3)));
    // The library weighs its error over the surface: a point may stray up to
    // about half as far again.
    const double moved = farthestFrom(full.bevel, thin.bevel);
    QVERIFY2(moved <= 1.5 * error, qPrintable(QString("moved %1, allowed %2").arg(moved).arg(error)));
    // Every vertex kept is one of the full bevel's, normal and all.
    for (const NuvMeshVertex& v : thin.bevel.vertices)
        QVERIFY(std::any_of(full.bevel.vertices.begin(), full.bevel.vertices.end(), [&](const NuvMeshVertex& f) {
            return std::memcmp(&f, &v, sizeof v) == 0;
        }));
}

void TestMeshBuilder::quadCoversItsBoxFacingTheViewer()
{
    const NuvMesh m = NuvMeshBuilder::quad(4, 3);
    QCOMPARE(m.triangleCount(), 2);
    QCOMPARE(frontCapArea(m), 12.0);
    QCOMPARE(trianglesFacingAgainstNormals(m), 0);
    // The top-left corner shows the texture's top-left.
    for (const NuvMeshVertex& v : m.face.vertices) {
        QCOMPARE(v.u, v.px < 0 ? 0.f : 1.f);
        QCOMPARE(v.v, v.py > 0 ? 0.f : 1.f);
    }
    QVERIFY(NuvMeshBuilder::quad(0, 3).isEmpty());
}

// Points of a 60 x 20 x 4 box centred on the origin, and where each
// distortion moves them: at least as far as `moved` in its direction, or not
// at all when `moved` is zero.
void TestMeshBuilder::distortionsBendAsNamed_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("intensity");
    QTest::addColumn<QVector3D>("at");
    QTest::addColumn<QVector3D>("moved");
    const QVector3D stays;
    auto row = [](const char* name, int type, int axis, int direction, double intensity, QVector3D at, QVector3D moved) {
        QTest::newRow(name) << type << axis << direction << intensity << at << moved;
    };
    using T = NuvDistortion;
    row("none", T::None, 0, 0, 50, {30, 10, 0}, stays);
    row("no intensity", T::OuterCurve, 0, 0, 0, {0, 10, 0}, stays);
    row("unknown type", 12, 0, 0, 50, {30, 10, 0}, stays);
    row("sector: top middle stays", T::Sector, 0, 0, 100, {0, 10, 0}, stays);
    row("sector: top ends bend down", T::Sector, 0, 0, 100, {30, 10, 0}, {0, -15, 0});
    row("sector: bottom closes in", T::Sector, 0, 0, 100, {30, -10, 0}, {-20, 0, 0});
    row("outer curve: top middle rises", T::OuterCurve, 0, 0, 50, {0, 10, 0}, {0, 4.5, 0});
    row("outer curve: bottom stays", T::OuterCurve, 0, 0, 50, {0, -10, 0}, stays);
    row("outer curve: top corners stay", T::OuterCurve, 0, 0, 50, {-30, 10, 0}, stays);
    row("outer curve down: bottom sinks", T::OuterCurve, 0, 1, 50, {0, -10, 0}, {0, -4.5, 0});
    row("outer curve left: left side bulges", T::OuterCurve, 0, 2, 50, {-30, 0, 0}, {-10, 0, 0});
    row("outer curve right: right side bulges", T::OuterCurve, 0, 3, 50, {30, 0, 0}, {10, 0, 0});
    row("outer curve XZ: front towards the viewer", T::OuterCurve, 1, 0, 50, {0, 0, 2}, {0, 0, 3});
    row("outer curve YZ: front towards the viewer", T::OuterCurve, 2, 0, 50, {0, 0, 2}, {0, 0, 1});
    row("inner curve: top middle sinks", T::InnerCurve, 0, 0, 50, {0, 10, 0}, {0, -4.5, 0});
    row("inner curve: top corners stay", T::InnerCurve, 0, 0, 50, {30, 10, 0}, stays);
    row("arch: middle stays", T::Arch, 0, 0, 100, {0, 0, 0}, stays);
    row("arch: ends come down", T::Arch, 0, 0, 100, {30, 0, 0}, {0, -15, 0});
    row("arch down: ends go up", T::Arch, 0, 1, 100, {30, 0, 0}, {0, 15, 0});
    row("arch XZ: ends go back", T::Arch, 1, 0, 100, {30, 0, 0}, {0, 0, -15});
    row("heave: middle taller", T::Heave, 0, 0, 50, {0, 10, 0}, {0, 4.5, 0});
    row("heave: middle taller below", T::Heave, 0, 0, 50, {0, -10, 0}, {0, -4.5, 0});
    row("heave: ends keep their height", T::Heave, 0, 0, 50, {30, 10, 0}, stays);
    row("heave direction 2: middle wider", T::Heave, 0, 1, 50, {30, 0, 0}, {14, 0, 0});
    row("sunken: middle lower", T::Sunken, 0, 0, 50, {0, 10, 0}, {0, -3.5, 0});
    row("sunken: ends keep their height", T::Sunken, 0, 0, 50, {-30, -10, 0}, stays);
    row("banner: first quarter up", T::Banner, 0, 0, 50, {-15, 0, 0}, {0, 7, 0});
    row("banner: third quarter down", T::Banner, 0, 0, 50, {15, 0, 0}, {0, -7, 0});
    row("banner: ends stay", T::Banner, 0, 0, 50, {-30, 5, 0}, stays);
    row("banner direction 2: first quarter down", T::Banner, 0, 1, 50, {-15, 0, 0}, {0, -7, 0});
    row("banner Z: waves in depth", T::Banner, 2, 0, 50, {-15, 0, 0}, {0, 0, 7});
    row("banner Y: waves sideways along y", T::Banner, 1, 0, 50, {0, -5, 0}, {2, 0, 0});
    row("wave: first crest", T::Wave, 0, 0, 50, {-22.5, 0, 0}, {0, 3.5, 0});
    row("wave: first trough", T::Wave, 0, 0, 50, {-7.5, 0, 0}, {0, -3.5, 0});
    row("wave: second crest", T::Wave, 0, 0, 50, {7.5, 0, 0}, {0, 3.5, 0});
    row("fish: thick head", T::Fish, 0, 0, 50, {-15, 10, 0}, {0, 3.5, 0});
    row("fish: thin tail", T::Fish, 0, 0, 50, {15, 10, 0}, {0, -3.5, 0});
    row("fish direction 2: thin head", T::Fish, 0, 1, 50, {-15, 10, 0}, {0, -3.5, 0});
    row("add: far end rises", T::Add, 0, 0, 50, {30, 0, 0}, {0, 7, 0});
    row("add: near end sinks", T::Add, 0, 0, 50, {-30, 0, 0}, {0, -7, 0});
    row("add: middle stays", T::Add, 0, 0, 50, {0, 3, 0}, stays);
    row("trapezium: top narrows", T::Trapezium, 0, 0, 50, {30, 10, 0}, {-10, 0, 0});
    row("trapezium: bottom stays", T::Trapezium, 0, 0, 50, {30, -10, 0}, stays);
    row("trapezium down: bottom narrows", T::Trapezium, 0, 1, 50, {-30, -10, 0}, {10, 0, 0});
}

void TestMeshBuilder::distortionsBendAsNamed()
{
    QFETCH(int, type);
    QFETCH(int, axis);
    QFETCH(int, direction);
    QFETCH(double, intensity);
    QFETCH(QVector3D, at);
    QFETCH(QVector3D, moved);
    NuvDistortion d(type, axis, direction, intensity);
    d.setBounds(Ogre::Vector3(-30, -10, -2), Ogre::Vector3(30, 10, 2));
    const Ogre::Vector3 p = d.map(Ogre::Vector3(at.x(), at.y(), at.z()));
    const QVector3D shift = QVector3D(p.x, p.y, p.z) - at;
    if (moved.isNull())
        QVERIFY2(shift.length() < 1e-4f, qPrintable(QString("moved by %1").arg(shift.length())));
    else
        QVERIFY2(QVector3D::dotProduct(shift, moved.normalized()) >= moved.length(),
                 qPrintable(QString("moved by %1,%2,%3").arg(shift.x()).arg(shift.y()).arg(shift.z())));
}

// A sector keeps the length of its outer edge and at full strength closes
// into a ring; an arch keeps the length of its middle line.
void TestMeshBuilder::sectorAndArchKeepTheirLengths()
{
    auto lengthOf = [](const NuvDistortion& d, double y) {
        double length = 0;
        Ogre::Vector3 last = d.map(Ogre::Vector3(-30, Ogre::Real(y), 0));
        for (int i = 1; i <= 600; ++i) {
            const Ogre::Vector3 next = d.map(Ogre::Vector3(Ogre::Real(-30 + i * 0.1), Ogre::Real(y), 0));
            length += (next - last).length();
            last = next;
        }
        return length;
    };
    const Ogre::Vector3 min(-30, -3, -1), max(30, 3, 1);
    for (double intensity : {30.0, 100.0, 200.0}) {
        NuvDistortion sector(NuvDistortion::Sector, 0, 0, intensity);
        sector.setBounds(min, max);
        QVERIFY2(std::abs(lengthOf(sector, 3) - 60) < 0.1, qPrintable(QString::number(lengthOf(sector, 3))));
        QVERIFY(lengthOf(sector, -3) < 60 - intensity / 20);
    }
    NuvDistortion ring(NuvDistortion::Sector, 0, 0, 500);
    ring.setBounds(min, max);
    QVERIFY(ring.map(Ogre::Vector3(-30, 3, 0)).positionEquals(ring.map(Ogre::Vector3(30, 3, 0)), 1e-3f));
    QCOMPARE(NuvDistortion::maxIntensity(NuvDistortion::Sector), 200);
    QCOMPARE(NuvDistortion::maxIntensity(NuvDistortion::Arch), 100);

    NuvDistortion arch(NuvDistortion::Arch, 0, 0, 100);
    arch.setBounds(min, max);
    QVERIFY(std::abs(lengthOf(arch, 0) - 60) < 0.1);
    QVERIFY(lengthOf(arch, 3) > lengthOf(arch, -3) + 10);
}

void TestMeshBuilder::distortedMeshesStayClosedAndLit_data()
{
    QTest::addColumn<QPainterPath>("outline");
    QTest::addColumn<NuvDistortion>("distortion");
    // The axes the bend changes along (a plane's two, or the one a wave runs
    // along): along the others an edge only moves.
    QTest::addColumn<QVector3D>("bendAxes");
    const QPainterPath plate = polygon({{-30, -3}, {30, -3}, {30, 3}, {-30, 3}});
    const QPainterPath text = textPath("Zelvane", 12);
    using T = NuvDistortion;
    const QVector3D xy(1, 1, 0), xz(1, 0, 1), yz(0, 1, 1), x(1, 0, 0), y(0, 1, 0);
    QTest::newRow("sector, plate") << plate << T(T::Sector, 0, 0, 100) << xy;
    QTest::newRow("outer curve, text") << text << T(T::OuterCurve, 0, 0, 60) << xy;
    QTest::newRow("inner curve left, text") << text << T(T::InnerCurve, 0, 2, 60) << xy;
    QTest::newRow("arch around y, text") << text << T(T::Arch, 1, 0, 100) << xz;
    QTest::newRow("heave, text") << text << T(T::Heave, 0, 0, 80) << xy;
    QTest::newRow("sunken wider, text") << text << T(T::Sunken, 0, 1, 80) << xy;
    QTest::newRow("banner in depth, text") << text << T(T::Banner, 2, 0, 60) << x;
    QTest::newRow("wave, text") << text << T(T::Wave, 0, 1, 100) << x;
    QTest::newRow("fish, text") << text << T(T::Fish, 0, 0, 100) << x;
    QTest::newRow("add along y, plate") << plate << T(T::Add, 1, 0, 100) << y;
    QTest::newRow("trapezium right, text") << text << T(T::Trapezium, 2, 3, 100) << yz;
}

// A bent mesh is still closed and turned outwards, its normals follow the
// bent surface, and its faces follow the curve rather than its chords.
void TestMeshBuilder::distortedMeshesStayClosedAndLit()
{
    QFETCH(QPainterPath, outline);
    QFETCH(NuvDistortion, distortion);
    QFETCH(QVector3D, bendAxes);
    const NuvMesh flat = NuvMeshBuilder::extrude(outline, params(2, 0.4, 1));
    NuvMesh bent = flat;
    distortion.setBounds(Ogre::Vector3(flat.minX, flat.minY, flat.minZ), Ogre::Vector3(flat.maxX, flat.maxY, flat.maxZ));
    distortion.apply(bent);
    QCOMPARE(invalidData(bent), QString());
    QCOMPARE(openOrTwistedEdge(bent), QString());
    QVERIFY(signedVolume(bent) > 0);
    QCOMPARE(trianglesTurnedOver(bent, 1e-3), 0);
    QVERIFY(bent.maxX - bent.minX != flat.maxX - flat.minX || bent.maxY - bent.minY != flat.maxY - flat.minY
            || bent.maxZ - bent.minZ != flat.maxZ - flat.minZ);
    // The caps' normals are square to the bent surface.
    double worst = 1;
    forTriangles(bent, [&](const NuvMeshSection& s, const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c) {
        const QVector3D face = QVector3D::crossProduct(pos(b) - pos(a), pos(c) - pos(a));
        if (&s == &bent.face && face.length() > 0.2f * (pos(b) - pos(a)).length() * (pos(c) - pos(a)).length())
            for (const NuvMeshVertex* v : {&a, &b, &c})
                worst = std::min(worst, double(QVector3D::dotProduct(face.normalized(), normalOf(*v))));
    });
    QVERIFY2(worst > 0.9, qPrintable(QString::number(worst)));
    // No edge of the front face spans enough of the bend to cut across the
    // curve.
    double longest = 0;
    const double size = std::max(flat.maxX - flat.minX, flat.maxY - flat.minY);
    for (size_t i = 0; i + 2 < flat.face.indices.size(); i += 3)
        longest = std::max(longest, double((pos(flat.face.vertices[flat.face.indices[i]]) -
                                            pos(flat.face.vertices[flat.face.indices[i + 1]])).length()));
    QVERIFY(longest > size / 10);
    double longestBent = 0;
    forTriangles(bent, [&](const NuvMeshSection& s, const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex&) {
        if (&s == &bent.face)
            longestBent = std::max(longestBent, double(((pos(a) - pos(b)) * bendAxes).length()));
    });
    QVERIFY2(longestBent < size / 20, qPrintable(QString::number(longestBent)));
    // Without a distortion nothing changes, not even the arrays.
    NuvMesh same = flat;
    NuvDistortion(NuvDistortion::None, 0, 0, 100).apply(same);
    QCOMPARE(bytesOf(same), bytesOf(flat));
}

NUV_TEST_MAIN(TestMeshBuilder)
#include "tst_meshbuilder.moc"
