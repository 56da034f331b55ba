// The revolving solid: a profile drawn beside the y axis swept once round it.
#include "nuvcontour.h"
#include "nuvmeshbuilder.h"

#include <QtMath>
#include <cmath>

namespace {

const int kMinTess = 3;
const int kMaxTess = 300;

// The profile as (distance from the axis, height) scaled into radius 0.5
// and height 1, centred on y = 0; empty when it spans no area.
QPolygonF unitProfile(const QPolygonF& profile)
{
    QPolygonF p;
    for (const QPointF& pt : profile)
        if (std::isfinite(pt.x()) && std::isfinite(pt.y()))
            p << QPointF(std::abs(pt.x()), pt.y());
    if (p.size() > 1 && p.first() == p.last())
        p.removeLast();
    const QRectF b = p.boundingRect();
    if (p.size() < 2 || !(b.right() > 0) || !(b.height() > 0))
        return QPolygonF();
    for (QPointF& pt : p)
        pt = QPointF(pt.x() / b.right() / 2, (pt.y() - b.center().y()) / b.height());
    return p;
}

} // namespace

NuvMesh NuvMeshBuilder::revolve(const QPolygonF& profile, double w, double h, double d, int tess)
{
    NuvMesh mesh;
    const QPolygonF p = unitProfile(profile);
    if (p.isEmpty() || !(w > 0) || !(h > 0) || !(d > 0))
        return mesh;
    tess = qBound(kMinTess, tess, kMaxTess);
    // Outward in the profile's plane is to the right of each edge when the
    // profile runs counter-clockwise.
    const double turn = contourArea(NuvContour(p.begin(), p.end())) >= 0 ? 1 : -1;
    const double sx = w, sy = h, sz = d;
    double length = 0;
    for (int i = 0; i < p.size(); ++i)
        length += QLineF(p[i], p[(i + 1) % p.size()]).length();
    NuvMeshSection& face = mesh.face;
    double travelled = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        const double edge = QLineF(a, b).length();
        if (edge <= 0)
            continue;
        // Each edge gets its own ring of vertices: the profile's corners stay sharp.
        const double nr = turn * (b.y() - a.y()) / edge, ny = -turn * (b.x() - a.x()) / edge;
        const uint32_t base = uint32_t(face.vertices.size());
        for (int j = 0; j <= tess; ++j) {
            const double angle = 2 * M_PI * j / tess;
            const double c = std::cos(angle), s = std::sin(angle);
            // A stretched circle's normal follows the stretch inversely.
            double nx = nr * c / sx, nyy = ny / sy, nz = nr * s / sz;
            const double nl = std::sqrt(nx * nx + nyy * nyy + nz * nz);
            if (nl > 0)
                nx /= nl, nyy /= nl, nz /= nl;
            for (const QPointF& pt : {a, b}) {
                const double v = (travelled + (pt == a ? 0 : edge)) / length;
                face.vertices.push_back(NuvMeshVertex{float(pt.x() * c * sx), float(pt.y() * sy),
                                                      float(-pt.x() * s * sz), float(nx), float(nyy), float(-nz),
                                                      float(double(j) / tess), float(v)});
            }
        }
        for (int j = 0; j < tess; ++j) {
            const uint32_t a0 = base + 2 * j, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
            const uint32_t quad[2][3] = {{a0, b0, b1}, {a0, b1, a1}};
            for (const auto& tri : quad) {
                // Wound counter-clockwise as seen from the side the normals face.
                const NuvMeshVertex &p0 = face.vertices[tri[0]], &p1 = face.vertices[tri[1]],
                                    &p2 = face.vertices[tri[2]];
                const double ux = p1.px - p0.px, uy = p1.py - p0.py, uz = p1.pz - p0.pz;
                const double vx = p2.px - p0.px, vy = p2.py - p0.py, vz = p2.pz - p0.pz;
                const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
                const double facing = cx * (p0.nx + p1.nx + p2.nx) + cy * (p0.ny + p1.ny + p2.ny) +
                                      cz * (p0.nz + p1.nz + p2.nz);
                if (cx == 0 && cy == 0 && cz == 0)
                    continue; // a ring on the axis
                face.indices.insert(face.indices.end(), {tri[0], facing >= 0 ? tri[1] : tri[2],
                                                         facing >= 0 ? tri[2] : tri[1]});
            }
        }
        travelled += edge;
    }
    mesh.updateBounds();
    return mesh;
}
