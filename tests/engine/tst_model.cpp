#include "nuvmediafixtures.h"
#include "nuvtestenv.h"

#include "nuvmeshbuilder.h"
#include "nuvmodel.h"

namespace {

QString dir()
{
    return nuvtest::sandbox().path() + "/models";
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// One triangle in glTF with its buffer inside the file and a green base colour.
QByteArray gltfTriangle()
{
    QByteArray buffer;
    const float points[9] = {0, 0, 0, 4, 0, 0, 0, 3, 0};
    buffer.append(reinterpret_cast<const char*>(points), sizeof(points));
    return QString(R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0},"material":0}]}],
"materials":[{"pbrMetallicRoughness":{"baseColorFactor":[0,1,0,1]}}],
"buffers":[{"byteLength":36,"uri":"data:application/octet-stream;base64,%1"}],
"bufferViews":[{"buffer":0,"byteLength":36}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[4,3,0]}]})")
        .arg(QString::fromLatin1(buffer.toBase64()))
        .toUtf8();
}

} // namespace

class TestModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void formatsLoadIntoMeshes_data();
    void formatsLoadIntoMeshes();
    void unreadableModelsDoNotLoad_data();
    void unreadableModelsDoNotLoad();
    void revolvedProfileIsClosedAndFacesOut();
};

void TestModel::initTestCase()
{
    QDir().mkpath(dir());
    QVERIFY(nuvtest::writeObjCube(dir() + "/cube.obj"));
    writeText(dir() + "/wedge.stl", "solid wedge\n"
                                    "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 2 0 0\nvertex 0 5 0\nendloop\nendfacet\n"
                                    "facet normal 0 0 -1\nouter loop\nvertex 0 0 -1\nvertex 0 5 -1\nvertex 2 0 -1\nendloop\nendfacet\n"
                                    "endsolid wedge\n");
    writeText(dir() + "/square.ply", "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                                     "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                                     "end_header\n0 0 0\n6 0 0\n6 6 0\n0 6 0\n4 0 1 2 3\n");
    writeText(dir() + "/triangle.gltf", gltfTriangle());
}

// Each format: its triangles, bounds and the colour its material gives.
void TestModel::formatsLoadIntoMeshes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("triangles");
    QTest::addColumn<QVector<float>>("bounds"); // min x, max x, min y, max y, min z, max z
    QTest::addColumn<QColor>("colour");         // invalid: not checked
    QTest::newRow("OBJ with its material") << "cube.obj" << 12 << QVector<float>{-1, 1, -1, 1, -1, 1}
                                           << QColor(220, 30, 30);
    QTest::newRow("STL") << "wedge.stl" << 2 << QVector<float>{0, 2, 0, 5, -1, 0} << QColor();
    QTest::newRow("PLY quad") << "square.ply" << 2 << QVector<float>{0, 6, 0, 6, 0, 0} << QColor();
    QTest::newRow("glTF") << "triangle.gltf" << 1 << QVector<float>{0, 4, 0, 3, 0, 0} << QColor(0, 255, 0);
}

void TestModel::formatsLoadIntoMeshes()
{
    QFETCH(QString, file);
    QFETCH(int, triangles);
    QFETCH(QVector<float>, bounds);
    QFETCH(QColor, colour);
    QString error;
    std::shared_ptr<const NuvModel> model = NuvModel::load(dir() + "/" + file, &error);
    QVERIFY2(model, qPrintable(error));
    int count = 0;
    for (const NuvModel::Part& part : model->parts()) {
        count += part.mesh.triangleCount();
        for (const NuvMeshVertex& v : part.mesh.face.vertices)
            QVERIFY(qAbs(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz) - 1) < 1e-3);
    }
    QCOMPARE(count, triangles);
    const QVector<float> got{model->minX, model->maxX, model->minY, model->maxY, model->minZ, model->maxZ};
    for (int i = 0; i < 6; ++i)
        QVERIFY2(qAbs(got[i] - bounds[i]) < 1e-4, qPrintable(QString("bound %1 is %2").arg(i).arg(got[i])));
    if (colour.isValid()) {
        const QColor c = model->parts().first().colour;
        QVERIFY2(qAbs(c.red() - colour.red()) <= 2 && qAbs(c.green() - colour.green()) <= 2 &&
                     qAbs(c.blue() - colour.blue()) <= 2,
                 qPrintable(c.name()));
    }
    // Loaded once: the same model comes back while the file stays as it is.
    QCOMPARE(NuvModel::load(dir() + "/" + file).get(), model.get());
}

void TestModel::unreadableModelsDoNotLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("garbage obj") << "junk.obj" << QByteArray("f 1 2 9\nv nonsense\n");
    QTest::newRow("text named fbx") << "notes.fbx" << QByteArray("just some words\n");
    QTest::newRow("empty stl") << "empty.stl" << QByteArray();
    QTest::newRow("points only") << "points.obj" << QByteArray("v 0 0 0\nv 1 0 0\n");
    QTest::newRow("missing") << "gone.obj" << QByteArray("-");
}

void TestModel::unreadableModelsDoNotLoad()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    if (content != "-")
        writeText(dir() + "/" + name, content);
    QString error;
    QVERIFY(!NuvModel::load(dir() + "/" + name, &error));
    QVERIFY(!error.isEmpty());
}

// A profile beside the axis swept into a solid: it fills its box, every
// triangle faces the way its normals point, and the normals point away
// from the axis on the outer wall.
void TestModel::revolvedProfileIsClosedAndFacesOut()
{
    const QPolygonF profile(QVector<QPointF>{{0, 0}, {30, 0}, {10, 40}, {0, 40}});
    const NuvMesh mesh = NuvMeshBuilder::revolve(profile, 20, 10, 6, 24);
    QVERIFY(!mesh.isEmpty());
    QVERIFY(qAbs(mesh.minX + 10) < 1e-4 && qAbs(mesh.maxX - 10) < 1e-4);
    QVERIFY(qAbs(mesh.minY + 5) < 1e-4 && qAbs(mesh.maxY - 5) < 1e-4);
    QVERIFY(qAbs(mesh.minZ + 3) < 1e-4 && qAbs(mesh.maxZ - 3) < 1e-4);
    const auto& v = mesh.face.vertices;
    const auto& idx = mesh.face.indices;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        const NuvMeshVertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
        const double ux = b.px - a.px, uy = b.py - a.py, uz = b.pz - a.pz;
        const double wx = c.px - a.px, wy = c.py - a.py, wz = c.pz - a.pz;
        const double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
        QVERIFY(nx * (a.nx + b.nx + c.nx) + ny * (a.ny + b.ny + c.ny) + nz * (a.nz + b.nz + c.nz) > 0);
    }
    for (const NuvMeshVertex& p : v)
        if (p.py > -5 + 1e-3 && p.py < 5 - 1e-3) // the sloping wall
            QVERIFY(p.nx * p.px + p.nz * p.pz >= -1e-4);
    QVERIFY(NuvMeshBuilder::revolve(QPolygonF(QVector<QPointF>{{0, 0}, {0, 10}}), 5, 5, 5, 12).isEmpty());
    QVERIFY(NuvMeshBuilder::revolve(profile, 0, 5, 5, 12).isEmpty());
}

NUV_TEST_MAIN(TestModel)
#include "tst_model.moc"
