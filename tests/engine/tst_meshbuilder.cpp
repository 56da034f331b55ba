#include "nuvtestenv.h"

#include "nuvbevelprofile.h"
#include "nuvmeshbuilder.h"

#include <QFont>
#include <QFontMetricsF>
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

// Empty when, with vertices welded by position, every edge is used exactly
// once in each direction (a closed surface, consistently turned).
QString openOrTwistedEdge(const NuvMesh& m)
{
    std::map<std::array<float, 3>, int> ids;
    auto id = [&](const NuvMeshVertex& v) {
        return ids.emplace(std::array<float, 3>{v.px, v.py, v.pz}, int(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> used;
    forTriangles(m, [&](const NuvMeshSection&, const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c) {
        const int i = id(a), j = id(b), k = id(c);
        if (i == j || j == k || i == k)
            return;
        ++used[{i, j}], ++used[{j, k}], ++used[{k, i}];
    });
    for (const auto& [edge, count] : used) {
        if (count != 1)
            return QString("an edge used %1 times in one direction").arg(count);
        auto back = used.find({edge.second, edge.first});
        if (back == used.end())
            return "an open edge";
    }
    return used.empty() ? "no triangles" : QString();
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

// The area of the front cap, seen from the front.
double frontCapArea(const NuvMesh& m)
{
    double area = 0;
    for (size_t i = 0; i + 2 < m.face.indices.size(); i += 3) {
        const NuvMeshVertex &a = m.face.vertices[m.face.indices[i]], &b = m.face.vertices[m.face.indices[i + 1]],
                            &c = m.face.vertices[m.face.indices[i + 2]];
        if (a.nz > 0)
            area += projectedArea(a, b, c);
    }
    return area;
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

class TestMeshBuilder : public QObject
{
    Q_OBJECT

private slots:
    void extrusionsAreClosedAndFaceOutwards_data();
    void extrusionsAreClosedAndFaceOutwards();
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
    QCOMPARE(m.maxZ, float(params.depth / 2));
    QCOMPARE(m.minZ, float(-params.depth / 2));
    for (const NuvMeshVertex& v : m.face.vertices)
        QCOMPARE(normalOf(v), QVector3D(0, 0, v.pz > 0 ? 1 : -1));
}

NUV_TEST_MAIN(TestMeshBuilder)
#include "tst_meshbuilder.moc"
