#include "nuvdistortion.h"

#include "nuvattribute.h"
#include "nuvstrutil.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const double kPi = 3.14159265358979323846;
// Edges that span more than this share of the element's size along the axes
// the bend changes along are split before bending, and so are edges whose
// middle the bend takes further than kBendShare of the size from the middle
// of their bent ends: a bent face follows its curve and not a chord of it,
// and no triangle thicker than a few times that turns over where the bend
// is strong.
const double kEdgeShare = 1.0 / 40;
const double kBendShare = 1.0 / 4000;
// A mesh split this far is bent as it is rather than split further.
const size_t kMaxTriangles = 400000;
const double kEps = 1e-9;

// The along and across axes of each plane (XY, XZ, YZ).
const int kPlaneAxes[3][2] = {{0, 1}, {0, 2}, {1, 2}};

// A number with its derivatives by the three coordinates of the point being
// bent: the bend, written once, then gives both where a point goes and,
// exactly, how it turns the space there.
struct Slope
{
    double v = 0;
    double d0 = 0, d1 = 0, d2 = 0;
    Slope() = default;
    Slope(double value) : v(value) {}
    Slope(double value, double by0, double by1, double by2) : v(value), d0(by0), d1(by1), d2(by2) {}
};

Slope operator*(const Slope& a, double f)
{
    return {a.v * f, a.d0 * f, a.d1 * f, a.d2 * f};
}

Slope operator*(double f, const Slope& a)
{
    return a * f;
}

Slope operator*(const Slope& a, const Slope& b)
{
    return {a.v * b.v, a.d0 * b.v + a.v * b.d0, a.d1 * b.v + a.v * b.d1, a.d2 * b.v + a.v * b.d2};
}

Slope operator/(const Slope& a, double f)
{
    return a * (1 / f);
}

Slope operator+(const Slope& a, const Slope& b)
{
    return {a.v + b.v, a.d0 + b.d0, a.d1 + b.d1, a.d2 + b.d2};
}

Slope operator-(const Slope& a, const Slope& b)
{
    return {a.v - b.v, a.d0 - b.d0, a.d1 - b.d1, a.d2 - b.d2};
}

Slope operator-(const Slope& a)
{
    return {-a.v, -a.d0, -a.d1, -a.d2};
}

// f(a), given f and its derivative at a's value.
Slope chain(const Slope& a, double f, double derivative)
{
    return {f, derivative * a.d0, derivative * a.d1, derivative * a.d2};
}

Slope sin(const Slope& a)
{
    return chain(a, std::sin(a.v), std::cos(a.v));
}

Slope cos(const Slope& a)
{
    return chain(a, std::cos(a.v), -std::sin(a.v));
}

using std::cos;
using std::sin;

double valueOf(double x)
{
    return x;
}

double valueOf(const Slope& x)
{
    return x.v;
}

// Cut off at zero, where it then stays put.
template <typename T>
T notNegative(const T& x)
{
    return valueOf(x) < 0 ? T(0) : x;
}

// A point of a plane as seen from the direction's side: "a" runs along the
// element, "b" across it towards the side that bulges. The four directions
// are turns of one another, so every bend keeps the faces' winding.
template <typename T>
void enterFrame(int direction, const T& di, const T& dj, T& a, T& b)
{
    switch (direction) {
    case 1: a = -di, b = -dj; break;
    case 2: a = dj, b = -di; break;
    case 3: a = -dj, b = di; break;
    default: a = di, b = dj; break;
    }
}

template <typename T>
void leaveFrame(int direction, const T& a, const T& b, T& di, T& dj)
{
    switch (direction) {
    case 1: di = -a, dj = -b; break;
    case 2: dj = a, di = -b; break;
    case 3: dj = -a, di = b; break;
    default: di = a, dj = b; break;
    }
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

// The middle vertex made for each split edge (by its two vertex indices):
// open addressing over flat arrays, as meshes have many thousands of edges.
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
    const uint32_t* find(uint32_t a, uint32_t b) const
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

// Where the bend takes a vertex, and the bend's Jacobian there (row r holds
// the derivatives of bent coordinate r by the three original ones).
struct BentPoint
{
    Ogre::Vector3 position;
    float jacobian[3][3];
    // How much further the bend takes the point at d from here than the
    // point at d from the other place.
    Ogre::Vector3 stepBeyond(const BentPoint& other, const Ogre::Vector3& d) const
    {
        const auto row = [&](int r) {
            return (jacobian[r][0] - other.jacobian[r][0]) * d.x + (jacobian[r][1] - other.jacobian[r][1]) * d.y
                   + (jacobian[r][2] - other.jacobian[r][2]) * d.z;
        };
        return Ogre::Vector3(row(0), row(1), row(2));
    }
    Ogre::Vector3 column(int c) const { return Ogre::Vector3(jacobian[0][c], jacobian[1][c], jacobian[2][c]); }
};

Ogre::Vector3 positionOf(const NuvMeshVertex& v)
{
    return Ogre::Vector3(v.px, v.py, v.pz);
}

// Splits every edge that is too long or bends too much (see kEdgeShare) at
// its middle, round after round, and keeps where the bend takes each vertex.
// Whether an edge splits depends on its two ends alone, so two sections
// meeting along an edge split it alike and stay joined when bent, and a
// triangle can decide its edges afresh: only the middles made are looked up.
template <typename Bend>
class Splitter
{
public:
    Splitter(NuvMeshSection& s, const Bend& bend, const Ogre::Vector3& bendingAxes)
        : m_s(s), m_bend(bend), m_axes(bendingAxes), m_middles(s.indices.size() / 8)
    {
        m_bent.reserve(s.vertices.size() * 2);
        for (const NuvMeshVertex& v : s.vertices)
            m_bent.push_back(m_bend(positionOf(v)));
    }

    void run(double maxLength, double maxBend)
    {
        m_maxLength2 = maxLength * maxLength;
        m_maxOff2 = 64 * maxBend * maxBend;
        // A triangle none of whose edges splits is done, so later rounds only
        // look at the pieces of split ones.
        std::vector<uint32_t> done, open;
        done.reserve(m_s.indices.size() * 2);
        open.swap(m_s.indices);
        for (int round = 0; round < 16 && !open.empty() && (done.size() + open.size()) / 3 < kMaxTriangles; ++round)
            open = splitOnce(open, done);
        done.insert(done.end(), open.begin(), open.end());
        m_s.indices.swap(done);
    }
    const BentPoint& bent(uint32_t i) const { return m_bent[i]; }

private:
    // An edge splits when it spans too much of what the bend changes along,
    // or when the bend takes its middle too far from the chord of its bent
    // ends. That distance is (Ja - Jb)(b - a) / 8 up to third order in the
    // edge's length, from the Jacobians at its ends, so no point is bent
    // just to decide.
    bool splits(uint32_t a, uint32_t b) const
    {
        const NuvMeshVertex &p = m_s.vertices[a], &q = m_s.vertices[b];
        const Ogre::Vector3 d(q.px - p.px, q.py - p.py, q.pz - p.pz);
        const float x = d.x * m_axes.x, y = d.y * m_axes.y, z = d.z * m_axes.z;
        if (x * x + y * y + z * z > m_maxLength2)
            return true;
        return m_bent[a].stepBeyond(m_bent[b], d).squaredLength() > m_maxOff2;
    }

    // The middle of the edge a-b, made on its first use.
    uint32_t middle(uint32_t a, uint32_t b)
    {
        if (const uint32_t* made = m_middles.find(a, b))
            return *made;
        const uint32_t m = uint32_t(m_s.vertices.size());
        m_s.vertices.push_back(midpoint(m_s.vertices[a], m_s.vertices[b]));
        m_bent.push_back(m_bend(positionOf(m_s.vertices.back())));
        m_middles.insert(a, b, m);
        return m;
    }

    // The pieces of the triangles that split; the others go to done.
    std::vector<uint32_t> splitOnce(const std::vector<uint32_t>& triangles, std::vector<uint32_t>& done)
    {
        std::vector<uint32_t> out;
        out.reserve(triangles.size() * 2);
        auto add = [&out](uint32_t a, uint32_t b, uint32_t c) { out.insert(out.end(), {a, b, c}); };
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
            const bool ab = splits(a, b), bc = splits(b, c), ca = splits(c, a);
            const int longEdges = int(ab) + int(bc) + int(ca);
            if (longEdges == 0) {
                done.insert(done.end(), {a, b, c});
            } else if (longEdges == 3) {
                const uint32_t mab = middle(a, b), mbc = middle(b, c), mca = middle(c, a);
                add(a, mab, mca);
                add(mab, b, mbc);
                add(mca, mbc, c);
                add(mab, mbc, mca);
            } else if (longEdges == 1) {
                // Turned so the long edge is a-b; the turn keeps the winding.
                if (bc)
                    std::tie(a, b, c) = std::make_tuple(b, c, a);
                else if (ca)
                    std::tie(a, b, c) = std::make_tuple(c, a, b);
                const uint32_t mab = middle(a, b);
                add(a, mab, c);
                add(mab, b, c);
            } else {
                // Turned so the short edge is c-a.
                if (!ab)
                    std::tie(a, b, c) = std::make_tuple(b, c, a);
                else if (!bc)
                    std::tie(a, b, c) = std::make_tuple(c, a, b);
                const uint32_t mab = middle(a, b), mbc = middle(b, c);
                add(a, mab, mbc);
                add(mab, b, mbc);
                add(a, mbc, c);
            }
        }
        return out;
    }

    NuvMeshSection& m_s;
    const Bend& m_bend;
    Ogre::Vector3 m_axes;
    double m_maxLength2 = 0, m_maxOff2 = 0;
    std::vector<BentPoint> m_bent;
    EdgeTable m_middles;
};

// Moves every vertex where the bend takes it, and turns its normal with the
// surface: n' = J^-T n, through the cofactors of J (J^-T times J's
// determinant, whose sign is kept).
template <typename Bent>
void moveVertices(NuvMeshSection& s, const Bent& bentAt)
{
    for (uint32_t i = 0; i < s.vertices.size(); ++i) {
        NuvMeshVertex& vertex = s.vertices[i];
        const BentPoint& bent = bentAt(i);
        // A bend that takes a point past what numbers hold leaves it be.
        if (!std::isfinite(bent.position.x) || !std::isfinite(bent.position.y) || !std::isfinite(bent.position.z))
            continue;
        const Ogre::Vector3 x = bent.column(0), y = bent.column(1), z = bent.column(2);
        const Ogre::Vector3 c0 = y.crossProduct(z), c1 = z.crossProduct(x), c2 = x.crossProduct(y);
        const Ogre::Vector3 n = c0 * vertex.nx + c1 * vertex.ny + c2 * vertex.nz;
        const double length = double(n.length()) * (x.dotProduct(c0) < 0 ? -1 : 1);
        // Where the bend squeezes a point to nothing the normal stays.
        if (std::isfinite(length) && std::abs(length) > 1e-12) {
            vertex.nx = float(n.x / length);
            vertex.ny = float(n.y / length);
            vertex.nz = float(n.z / length);
        }
        vertex.px = bent.position.x, vertex.py = bent.position.y, vertex.pz = bent.position.z;
    }
}

} // namespace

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
    double shown = 0;
    const bool keyed = readNumber(keyedIntensity, shown);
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
    double q[3] = {p.x, p.y, p.z};
    bend(q);
    return Ogre::Vector3(Ogre::Real(q[0]), Ogre::Real(q[1]), Ogre::Real(q[2]));
}

template <typename T>
void NuvDistortion::bend(T (&p)[3]) const
{
    if (actsInPlane(m_nType))
        bendInPlane(p);
    else
        bendAlongAxis(p);
}

template <typename T>
void NuvDistortion::bendInPlane(T (&p)[3]) const
{
    const int i = kPlaneAxes[m_nAxis][0], j = kPlaneAxes[m_nAxis][1];
    const bool twoWays = m_nType == Heave || m_nType == Sunken;
    const int direction = twoWays ? 0 : m_nDirection;
    const double ci = (m_min[i] + m_max[i]) / 2.0, cj = (m_min[j] + m_max[j]) / 2.0;
    const double hi = (m_max[i] - m_min[i]) / 2.0, hj = (m_max[j] - m_min[j]) / 2.0;
    const bool turned = direction >= 2;
    const double ha = turned ? hj : hi, hb = turned ? hi : hj;
    if (ha <= kEps)
        return;
    T a, b;
    enterFrame<T>(direction, p[i] - ci, p[j] - cj, a, b);
    const double k = m_fAmount;
    const T u = a / ha;
    const T v = hb > kEps ? b / hb : T(0);
    // The share of the way towards the edge on the direction's side; a flat
    // element lies wholly on it.
    const T edge = hb > kEps ? (v + 1) / 2 : T(1);
    const double bulge = k * std::max(hb, 0.25 * ha);
    switch (m_nType) {
    case Sector:
    case Arch: {
        const double sweep = kPi * k;
        if (sweep < 1e-6)
            break;
        // A sector keeps the length of its outer edge, an arch that of its
        // middle line.
        const double radius = 2 * ha / sweep;
        const T r = notNegative(m_nType == Sector ? radius - (hb - b) : radius + b);
        const T angle = u * sweep / 2;
        a = r * sin(angle);
        b = r * cos(angle) - radius + (m_nType == Sector ? hb : 0);
        break;
    }
    case OuterCurve:
        b = b + edge * bulge * (1 - u * u);
        break;
    case InnerCurve:
        b = b - edge * bulge * (1 - u * u);
        break;
    case Trapezium:
        a = a * (1 - 0.75 * k * edge);
        break;
    case Heave:
    case Sunken: {
        const double swell = m_nType == Heave ? k : -0.75 * k;
        if (m_nDirection == 0)
            b = b * (1 + swell * (1 - u * u));
        else
            a = a * (1 + swell * (1 - v * v));
        break;
    }
    default:
        break;
    }
    T di, dj;
    leaveFrame<T>(direction, a, b, di, dj);
    p[i] = ci + di;
    p[j] = cj + dj;
}

template <typename T>
void NuvDistortion::bendAlongAxis(T (&p)[3]) const
{
    // X runs along x and moves y, Y runs along y and moves x, Z runs along
    // x and moves z.
    const int along = m_nAxis == 1 ? 1 : 0;
    const int d = m_nAxis == 0 ? 1 : m_nAxis == 1 ? 0 : 2;
    const double length = m_max[along] - m_min[along];
    T s = length > kEps ? (p[along] - m_min[along]) / length : T(0.5);
    if (m_nDirection == 1)
        s = 1 - s;
    const double k = m_fAmount;
    const double amplitude = 0.25 * k * length;
    T& out = p[d];
    switch (m_nType) {
    case Banner:
        out = out + amplitude * sin(2 * kPi * s);
        break;
    case Wave:
        out = out + 0.5 * amplitude * sin(4 * kPi * s);
        break;
    case Fish: {
        const double centre = (m_min[d] + m_max[d]) / 2.0;
        out = centre + (out - centre) * (1 + 0.8 * k * sin(2 * kPi * s));
        break;
    }
    case Add:
        out = out - amplitude * cos(kPi * s);
        break;
    default:
        break;
    }
}

Ogre::Vector3 NuvDistortion::bendingAxes() const
{
    Ogre::Vector3 axes = Ogre::Vector3::ZERO;
    if (actsInPlane(m_nType)) {
        axes[kPlaneAxes[m_nAxis][0]] = 1;
        axes[kPlaneAxes[m_nAxis][1]] = 1;
    } else {
        // At one place along its axis a bend only shifts or scales the point.
        axes[m_nAxis == 1 ? 1 : 0] = 1;
    }
    return axes;
}

void NuvDistortion::apply(NuvMesh& mesh) const
{
    if (isNone() || mesh.isEmpty())
        return;
    const double size = std::max({double(m_max.x - m_min.x), double(m_max.y - m_min.y), double(m_max.z - m_min.z)});
    if (!(size > kEps) || !std::isfinite(size))
        return;
    const auto bentPoint = [this](const Ogre::Vector3& p) {
        Slope q[3] = {{p.x, 1, 0, 0}, {p.y, 0, 1, 0}, {p.z, 0, 0, 1}};
        bend(q);
        BentPoint out;
        for (int row = 0; row < 3; ++row) {
            out.position[row] = Ogre::Real(q[row].v);
            out.jacobian[row][0] = Ogre::Real(q[row].d0);
            out.jacobian[row][1] = Ogre::Real(q[row].d1);
            out.jacobian[row][2] = Ogre::Real(q[row].d2);
        }
        return out;
    };
    for (NuvMeshSection* s : {&mesh.face, &mesh.bevel, &mesh.side}) {
        Splitter<decltype(bentPoint)> splitter(*s, bentPoint, bendingAxes());
        splitter.run(size * kEdgeShare, size * kBendShare);
        moveVertices(*s, [&splitter](uint32_t i) -> const BentPoint& { return splitter.bent(i); });
    }
    mesh.updateBounds();
}
