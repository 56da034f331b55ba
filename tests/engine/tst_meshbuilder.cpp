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
    void solidsAreClosedWithTheirVolume_data();
    void solidsAreClosedWithTheirVolume();
    void quadCoversItsBoxFacingTheViewer();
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
    QCOMPARE(m.maxZ, float(params.depth / 2));
    QCOMPARE(m.minZ, float(-params.depth / 2));
    for (const NuvMeshVertex& v : m.face.vertices)
        QCOMPARE(normalOf(v), QVector3D(0, 0, v.pz > 0 ? 1 : -1));
}

void TestMeshBuilder::solidsAreClosedWithTheirVolume_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QVector3D>("size");
    QTest::addColumn<double>("extra"); // round box: radius; torus: hole share
    QTest::addColumn<int>("tess");
    QTest::addColumn<double>("volume");
    QTest::addColumn<double>("tolerance"); // share of the volume

    auto roundBoxVolume = [](double w, double h, double d, double r) {
        const double x = w - 2 * r, y = h - 2 * r, z = d - 2 * r;
        return x * y * z + 2 * r * (x * y + y * z + x * z) + M_PI * r * r * (x + y + z) + 4.0 / 3 * M_PI * r * r * r;
    };
    auto torusVolume = [](double w, double h, double d, double hole) {
        return 2 * M_PI * M_PI * (1 + hole) / 2 * (1 - hole) / 2 * (d / 2) * (w / 2) * (h / 2);
    };
    QTest::newRow("box") << "box" << QVector3D(2, 3, 4) << 0.0 << 40 << 24.0 << 1e-6;
    QTest::newRow("round box") << "roundBox" << QVector3D(4, 3, 2) << 0.5 << 40 << roundBoxVolume(4, 3, 2, 0.5) << 0.01;
    QTest::newRow("round box, radius of the thinnest side") << "roundBox" << QVector3D(4, 3, 2) << 5.0 << 40
                                                             << roundBoxVolume(4, 3, 2, 1) << 0.01;
    QTest::newRow("round box, coarse") << "roundBox" << QVector3D(4, 3, 2) << 0.5 << 3 << roundBoxVolume(4, 3, 2, 0.5)
                                       << 0.05;
    QTest::newRow("sphere") << "sphere" << QVector3D(2, 2, 2) << 0.0 << 40 << 4.0 / 3 * M_PI << 0.02;
    QTest::newRow("ellipsoid") << "sphere" << QVector3D(4, 2, 1) << 0.0 << 60 << 4.0 / 3 * M_PI * 2 * 1 * 0.5 << 0.01;
    QTest::newRow("cylinder") << "cylinder" << QVector3D(2, 5, 2) << 0.0 << 64 << M_PI * 5 << 0.01;
    QTest::newRow("triangular prism") << "cylinder" << QVector3D(2, 1, 2) << 0.0 << 3 << 3 * std::sqrt(3.0) / 4 << 1e-4;
    QTest::newRow("cone") << "cone" << QVector3D(2, 3, 4) << 0.0 << 64 << M_PI * 1 * 2 * 3 / 3 << 0.01;
    QTest::newRow("torus") << "torus" << QVector3D(4, 4, 1) << 0.5 << 48 << torusVolume(4, 4, 1, 0.5) << 0.02;
    QTest::newRow("oval torus, thin hole") << "torus" << QVector3D(6, 3, 2) << 0.1 << 40 << torusVolume(6, 3, 2, 0.1)
                                           << 0.03;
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
    const NuvMesh m = shape == "box"        ? NuvMeshBuilder::box(w, h, d)
                      : shape == "roundBox" ? NuvMeshBuilder::roundBox(w, h, d, extra, tess)
                      : shape == "sphere"   ? NuvMeshBuilder::sphere(w, h, d, tess)
                      : shape == "cylinder" ? NuvMeshBuilder::cylinder(w, h, d, tess)
                      : shape == "cone"     ? NuvMeshBuilder::cone(w, h, d, tess)
                                            : NuvMeshBuilder::torus(w, h, d, extra, tess);
    QCOMPARE(invalidData(m), QString());
    QCOMPARE(openOrTwistedEdge(m), QString());
    QCOMPARE(trianglesFacingAgainstNormals(m), 0);
    QVERIFY2(std::abs(signedVolume(m) - volume) <= tolerance * volume,
             qPrintable(QString("volume %1, expected %2").arg(signedVolume(m)).arg(volume)));
    QCOMPARE(QVector3D(m.minX, m.minY, m.minZ), -size / 2);
    QCOMPARE(QVector3D(m.maxX, m.maxY, m.maxZ), size / 2);
    // Every vertex on or inside the box, texture coordinates within one repeat.
    for (const NuvMeshSection* s : all(m))
        for (const NuvMeshVertex& v : s->vertices) {
            QVERIFY(std::abs(v.px) <= w / 2 * 1.0001 && std::abs(v.py) <= h / 2 * 1.0001 && std::abs(v.pz) <= d / 2 * 1.0001);
            QVERIFY(v.u >= 0 && v.u <= 1 && v.v >= 0 && v.v <= 1);
        }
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

NUV_TEST_MAIN(TestMeshBuilder)
#include "tst_meshbuilder.moc"
