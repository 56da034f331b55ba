#include "nuvdistortion.h"

#include "nuvattribute.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace {

using V3 = std::array<double, 3>;

const double kPi = 3.14159265358979323846;
// Edges longer than this share of the element's size are split before
// bending, and so are edges whose middle the bend takes further than
// kBendShare of the size from the middle of their bent ends: a bent face
// follows its curve and not a chord of it, and no triangle thicker than a
// few times that turns over where the bend is strong.
const double kEdgeShare = 1.0 / 40;
const double kBendShare = 1.0 / 4000;
// A mesh split this far is bent as it is rather than split further.
const size_t kMaxTriangles = 400000;
const double kEps = 1e-9;

// The along and across axes of each plane (XY, XZ, YZ).
const int kPlaneAxes[3][2] = {{0, 1}, {0, 2}, {1, 2}};

V3 cross(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double dot(const V3& a, const V3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double distance(const NuvMeshVertex& a, const NuvMeshVertex& b)
{
    const double dx = a.px - b.px, dy = a.py - b.py, dz = a.pz - b.pz;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

NuvMeshVertex midpoint(const NuvMeshVertex& a, const NuvMeshVertex& b)
{
    NuvMeshVertex m{(a.px + b.px) / 2, (a.py + b.py) / 2, (a.pz + b.pz) / 2, a.nx + b.nx, a.ny + b.ny, a.nz + b.nz,
                    (a.u + b.u) / 2,   (a.v + b.v) / 2};
    const float l = std::sqrt(m.nx * m.nx + m.ny * m.ny + m.nz * m.nz);
    if (l > 1e-6f)
        m.nx /= l, m.ny /= l, m.nz /= l;
    else
        m.nx = a.nx, m.ny = a.ny, m.nz = a.nz;
    return m;
}

// What was decided for each edge (by its two vertex indices): open
// addressing over flat arrays, as meshes have hundreds of thousands of edges.
class EdgeTable
{
public:
    explicit EdgeTable(size_t expected)
    {
        size_t capacity = 64;
        while (capacity < expected * 2)
            capacity *= 2;
        m_keys.assign(capacity, kEmpty);
        m_values.resize(capacity);
    }
    // The value stored for the edge a-b, or null.
    uint32_t* find(uint32_t a, uint32_t b)
    {
        const size_t at = slot(key(a, b));
        return m_keys[at] == kEmpty ? nullptr : &m_values[at];
    }
    void insert(uint32_t a, uint32_t b, uint32_t value)
    {
        if (2 * (m_count + 1) > m_keys.size())
            grow();
        const uint64_t k = key(a, b);
        const size_t at = slot(k);
        m_count += m_keys[at] == kEmpty;
        m_keys[at] = k;
        m_values[at] = value;
    }

private:
    static constexpr uint64_t kEmpty = ~uint64_t(0);
    static uint64_t key(uint32_t a, uint32_t b) { return (uint64_t(std::min(a, b)) << 32) | std::max(a, b); }
    size_t slot(uint64_t k) const
    {
        const size_t mask = m_keys.size() - 1;
        size_t at = size_t((k * 0x9E3779B97F4A7C15ull) >> 20) & mask;
        while (m_keys[at] != kEmpty && m_keys[at] != k)
            at = (at + 1) & mask;
        return at;
    }
    void grow()
    {
        std::vector<uint64_t> keys(m_keys.size() * 2, kEmpty);
        std::vector<uint32_t> values(keys.size());
        keys.swap(m_keys);
        values.swap(m_values);
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != kEmpty) {
                const size_t at = slot(keys[i]);
                m_keys[at] = keys[i];
                m_values[at] = values[i];
            }
    }

    std::vector<uint64_t> m_keys;
    std::vector<uint32_t> m_values;
    size_t m_count = 0;
};

Ogre::Vector3 positionOf(const NuvMeshVertex& v)
{
    return Ogre::Vector3(v.px, v.py, v.pz);
}

// Splits every edge that is too long or bends too much (see kEdgeShare) at
// its middle, round after round, and keeps where the bend takes each vertex.
// Whether an edge splits depends on its two ends alone, so two sections
// meeting along an edge split it alike and stay joined when bent.
template <typename Map>
class Splitter
{
public:
    Splitter(NuvMeshSection& s, const Map& map) : m_s(s), m_map(map), m_edges(s.indices.size()) {}

    void run(double maxLength, double maxBend)
    {
        m_maxLength = maxLength;
        m_maxBend = maxBend;
        // A triangle none of whose edges splits is done: each edge is decided
        // once, so later rounds only look at the pieces of split ones.
        std::vector<uint32_t> done, open;
        done.reserve(m_s.indices.size() * 2);
        open.swap(m_s.indices);
        for (int round = 0; round < 16 && !open.empty() && (done.size() + open.size()) / 3 < kMaxTriangles; ++round)
            open = splitOnce(open, done);
        done.insert(done.end(), open.begin(), open.end());
        m_s.indices.swap(done);
    }
    // Where the bend takes vertex i.
    const Ogre::Vector3& bent(uint32_t i)
    {
        while (m_bent.size() <= i)
            m_bent.push_back(m_map(positionOf(m_s.vertices[m_bent.size()])));
        return m_bent[i];
    }

private:
    // 0 for an edge kept whole, else its middle vertex + 1; decided once.
    uint32_t middlePlusOne(uint32_t a, uint32_t b)
    {
        if (const uint32_t* decided = m_edges.find(a, b))
            return *decided;
        const NuvMeshVertex &p = m_s.vertices[a], &q = m_s.vertices[b];
        const NuvMeshVertex m = midpoint(p, q);
        const bool split = distance(p, q) > m_maxLength
                           || (m_map(positionOf(m)) - (bent(a) + bent(b)) / 2).length() > m_maxBend;
        uint32_t value = 0;
        if (split) {
            m_s.vertices.push_back(m);
            value = uint32_t(m_s.vertices.size());
        }
        m_edges.insert(a, b, value);
        return value;
    }

    // The pieces of the triangles that split; the others go to done.
    std::vector<uint32_t> splitOnce(const std::vector<uint32_t>& triangles, std::vector<uint32_t>& done)
    {
        std::vector<uint32_t> out;
        out.reserve(triangles.size() * 2);
        auto add = [&out](uint32_t a, uint32_t b, uint32_t c) { out.insert(out.end(), {a, b, c}); };
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
            uint32_t mab = middlePlusOne(a, b), mbc = middlePlusOne(b, c), mca = middlePlusOne(c, a);
            const int longEdges = int(mab > 0) + int(mbc > 0) + int(mca > 0);
            if (longEdges == 0) {
                done.insert(done.end(), {a, b, c});
            } else if (longEdges == 3) {
                add(a, mab - 1, mca - 1);
                add(mab - 1, b, mbc - 1);
                add(mca - 1, mbc - 1, c);
                add(mab - 1, mbc - 1, mca - 1);
            } else if (longEdges == 1) {
                // Turned so the long edge is a-b; the turn keeps the winding.
                if (mbc)
                    std::tie(a, b, c, mab) = std::make_tuple(b, c, a, mbc);
                else if (mca)
                    std::tie(a, b, c, mab) = std::make_tuple(c, a, b, mca);
                add(a, mab - 1, c);
                add(mab - 1, b, c);
            } else {
                // Turned so the short edge is c-a.
                if (!mab)
                    std::tie(a, b, c, mab, mbc) = std::make_tuple(b, c, a, mbc, mca);
                else if (!mbc)
                    std::tie(a, b, c, mab, mbc) = std::make_tuple(c, a, b, mca, mab);
                add(a, mab - 1, mbc - 1);
                add(mab - 1, b, mbc - 1);
                add(a, mbc - 1, c);
            }
        }
        return out;
    }

    NuvMeshSection& m_s;
    const Map& m_map;
    double m_maxLength = 0, m_maxBend = 0;
    std::vector<Ogre::Vector3> m_bent;
    EdgeTable m_edges;
};

// Moves every vertex where the bend takes it, and turns its normal with the
// surface: n' = J^-T n, from the bend's Jacobian J taken by differences.
template <typename Map, typename Bent>
void bend(NuvMeshSection& s, const Map& map, const Bent& bentAt, double h)
{
    for (uint32_t i = 0; i < s.vertices.size(); ++i) {
        NuvMeshVertex& vertex = s.vertices[i];
        const Ogre::Vector3 p = positionOf(vertex), q = bentAt(i);
        V3 columns[3];
        for (int m = 0; m < 3; ++m) {
            Ogre::Vector3 step = Ogre::Vector3::ZERO;
            step[m] = Ogre::Real(h);
            const Ogre::Vector3 d = map(p + step) - q;
            columns[m] = {d.x / h, d.y / h, d.z / h};
        }
        const V3 c0 = cross(columns[1], columns[2]), c1 = cross(columns[2], columns[0]),
                 c2 = cross(columns[0], columns[1]);
        const double det = dot(columns[0], c0);
        const V3 n{vertex.nx * c0[0] + vertex.ny * c1[0] + vertex.nz * c2[0],
                   vertex.nx * c0[1] + vertex.ny * c1[1] + vertex.nz * c2[1],
                   vertex.nx * c0[2] + vertex.ny * c1[2] + vertex.nz * c2[2]};
        const double length = std::sqrt(dot(n, n)) * (det < 0 ? -1 : 1);
        // Where the bend squeezes a point to nothing the normal stays.
        if (std::isfinite(length) && std::abs(length) > 1e-12) {
            vertex.nx = float(n[0] / length);
            vertex.ny = float(n[1] / length);
            vertex.nz = float(n[2] / length);
        }
        vertex.px = q.x, vertex.py = q.y, vertex.pz = q.z;
    }
}

} // namespace

// A point of a plane as seen from the direction's side: "a" runs along the
// element, "b" across it towards the side that bulges. The four directions
// are turns of one another, so every bend keeps the faces' winding.
struct NuvDistortion::Frame
{
    int i = 0, j = 1;     // the plane's axes
    int direction = 0;    // 0 up, 1 down, 2 left, 3 right
    double ci = 0, cj = 0; // the box's centre
    double ha = 0, hb = 0; // half the box along and across, in the frame

    double a = 0, b = 0;

    void enter(const Ogre::Vector3& p)
    {
        const double di = p[i] - ci, dj = p[j] - cj;
        switch (direction) {
        case 1: a = -di, b = -dj; break;
        case 2: a = dj, b = -di; break;
        case 3: a = -dj, b = di; break;
        default: a = di, b = dj; break;
        }
    }
    Ogre::Vector3 leave(Ogre::Vector3 p) const
    {
        double di = a, dj = b;
        switch (direction) {
        case 1: di = -a, dj = -b; break;
        case 2: dj = a, di = -b; break;
        case 3: dj = -a, di = b; break;
        default: break;
        }
        p[i] = Ogre::Real(ci + di);
        p[j] = Ogre::Real(cj + dj);
        return p;
    }
};

NuvDistortion::NuvDistortion(int type, int axis, int direction, double intensity)
{
    if (type <= None || type >= TypeCount)
        return;
    m_nType = type;
    m_nAxis = qBound(0, axis, 2);
    const bool fourWays = actsInPlane(type) && type != Heave && type != Sunken;
    m_nDirection = qBound(0, direction, fourWays ? 3 : 1);
    m_fAmount = std::isfinite(intensity) ? qBound(0.0, intensity, double(maxIntensity(type))) / 100 : 0;
}

NuvDistortion NuvDistortion::of(const NuvAttribute* element, const QString& keyedIntensity)
{
    if (!element)
        return NuvDistortion();
    bool keyed = false;
    const double shown = keyedIntensity.trimmed().toDouble(&keyed);
    return NuvDistortion(element->attrValue("distort", 0), element->attrValue("distortaxis", 0),
                         element->attrValue("distortdir", 0), keyed ? shown : element->attrValue("distortint", 0.0));
}

int NuvDistortion::maxIntensity(int type)
{
    return type == Sector ? 200 : 100;
}

bool NuvDistortion::actsInPlane(int type)
{
    return type < Banner || type > Add;
}

bool NuvDistortion::isNone() const
{
    return m_nType == None || m_fAmount <= 0;
}

void NuvDistortion::setBounds(const Ogre::Vector3& min, const Ogre::Vector3& max)
{
    m_min = min;
    m_max = max;
}

Ogre::Vector3 NuvDistortion::map(const Ogre::Vector3& p) const
{
    if (isNone())
        return p;
    return actsInPlane(m_nType) ? mapInPlane(p) : mapAlongAxis(p);
}

Ogre::Vector3 NuvDistortion::mapInPlane(const Ogre::Vector3& p) const
{
    Frame f;
    f.i = kPlaneAxes[m_nAxis][0];
    f.j = kPlaneAxes[m_nAxis][1];
    const bool twoWays = m_nType == Heave || m_nType == Sunken;
    f.direction = twoWays ? 0 : m_nDirection;
    f.ci = (m_min[f.i] + m_max[f.i]) / 2.0;
    f.cj = (m_min[f.j] + m_max[f.j]) / 2.0;
    const double hi = (m_max[f.i] - m_min[f.i]) / 2.0, hj = (m_max[f.j] - m_min[f.j]) / 2.0;
    const bool turned = f.direction >= 2;
    f.ha = turned ? hj : hi;
    f.hb = turned ? hi : hj;
    if (f.ha <= kEps)
        return p;
    f.enter(p);
    const double k = m_fAmount;
    const double u = f.a / f.ha;
    const double v = f.hb > kEps ? f.b / f.hb : 0;
    // The share of the way towards the edge on the direction's side; a flat
    // element lies wholly on it.
    const double edge = f.hb > kEps ? (v + 1) / 2 : 1;
    const double bulge = k * std::max(f.hb, 0.25 * f.ha);
    switch (m_nType) {
    case Sector:
    case Arch: {
        const double sweep = kPi * k;
        if (sweep < 1e-6)
            break;
        // A sector keeps the length of its outer edge, an arch that of its
        // middle line.
        const double radius = 2 * f.ha / sweep;
        const double r = std::max(0.0, m_nType == Sector ? radius - (f.hb - f.b) : radius + f.b);
        const double angle = u * sweep / 2;
        f.a = r * std::sin(angle);
        f.b = r * std::cos(angle) - radius + (m_nType == Sector ? f.hb : 0);
        break;
    }
    case OuterCurve:
        f.b += edge * bulge * (1 - u * u);
        break;
    case InnerCurve:
        f.b -= edge * bulge * (1 - u * u);
        break;
    case Trapezium:
        f.a *= 1 - 0.75 * k * edge;
        break;
    case Heave:
    case Sunken: {
        const double swell = m_nType == Heave ? k : -0.75 * k;
        if (m_nDirection == 0)
            f.b *= 1 + swell * (1 - u * u);
        else
            f.a *= 1 + swell * (1 - v * v);
        break;
    }
    default:
        break;
    }
    return f.leave(p);
}

Ogre::Vector3 NuvDistortion::mapAlongAxis(const Ogre::Vector3& p) const
{
    // X runs along x and moves y, Y runs along y and moves x, Z runs along
    // x and moves z.
    const int along = m_nAxis == 1 ? 1 : 0;
    const int d = m_nAxis == 0 ? 1 : m_nAxis == 1 ? 0 : 2;
    const double length = m_max[along] - m_min[along];
    double s = length > kEps ? (p[along] - m_min[along]) / length : 0.5;
    if (m_nDirection == 1)
        s = 1 - s;
    const double k = m_fAmount;
    const double amplitude = 0.25 * k * length;
    double out = p[d];
    switch (m_nType) {
    case Banner:
        out += amplitude * std::sin(2 * kPi * s);
        break;
    case Wave:
        out += 0.5 * amplitude * std::sin(4 * kPi * s);
        break;
    case Fish: {
        const double centre = (m_min[d] + m_max[d]) / 2.0;
        out = centre + (out - centre) * (1 + 0.8 * k * std::sin(2 * kPi * s));
        break;
    }
    case Add:
        out -= amplitude * std::cos(kPi * s);
        break;
    default:
        break;
    }
    Ogre::Vector3 q = p;
    q[d] = Ogre::Real(out);
    return q;
}

void NuvDistortion::apply(NuvMesh& mesh) const
{
    if (isNone() || mesh.isEmpty())
        return;
    const double size = std::max({double(m_max.x - m_min.x), double(m_max.y - m_min.y), double(m_max.z - m_min.z)});
    if (!(size > kEps) || !std::isfinite(size))
        return;
    const auto map = [this](const Ogre::Vector3& p) { return this->map(p); };
    for (NuvMeshSection* s : {&mesh.face, &mesh.bevel, &mesh.side}) {
        Splitter<decltype(map)> splitter(*s, map);
        splitter.run(size * kEdgeShare, size * kBendShare);
        bend(*s, map, [&splitter](uint32_t i) { return splitter.bent(i); }, std::max(1e-6, size * 1e-4));
    }
    mesh.updateBounds();
}
