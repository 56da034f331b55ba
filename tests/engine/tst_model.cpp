#include "nuvmediafixtures.h"
#include "nuvtestenv.h"
#include "nuvtestprocesses.h"

#include "nuvmeshbuilder.h"
#include "nuvmodel.h"
#include "nuvmodelloader.h"
#include "nuvmodelreader.h"
#include "nuvmodelstream.h"
#include "nuvpicture.h"

#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <set>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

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

// Triangles in glTF, three corners each, with their buffer inside the file
// and a green base colour.
QByteArray gltfTriangles(const QVector<float>& points)
{
    const QByteArray buffer(reinterpret_cast<const char*>(points.constData()), int(points.size() * sizeof(float)));
    return QString(R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0},"material":0}]}],
"materials":[{"pbrMetallicRoughness":{"baseColorFactor":[0,1,0,1]}}],
"buffers":[{"byteLength":%2,"uri":"data:application/octet-stream;base64,%1"}],
"bufferViews":[{"buffer":0,"byteLength":%2}],
"accessors":[{"bufferView":0,"componentType":5126,"count":%3,"type":"VEC3","min":[0,0,0],"max":[4,3,0]}]})")
        .arg(QString::fromLatin1(buffer.toBase64()))
        .arg(buffer.size())
        .arg(points.size() / 3)
        .toUtf8();
}

// One textured triangle in glTF whose picture, a PNG, is inside the file.
QByteArray gltfWithPicture(const QByteArray& png)
{
    const QVector<float> values{0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 1};
    const QByteArray buffer(reinterpret_cast<const char*>(values.constData()), int(values.size() * sizeof(float)));
    return QString(R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],"nodes":[{"mesh":0}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"material":0}]}],
"materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
"textures":[{"source":0}],"images":[{"uri":"data:image/png;base64,%2"}],
"buffers":[{"byteLength":60,"uri":"data:application/octet-stream;base64,%1"}],
"bufferViews":[{"buffer":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":24}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[4,3,0]},
{"bufferView":1,"componentType":5126,"count":3,"type":"VEC2"}]})")
        .arg(QString::fromLatin1(buffer.toBase64()), QString::fromLatin1(png.toBase64()))
        .toUtf8();
}

// An OBJ cube whose material names its texture as given.
void writeTexturedCube(const QString& folder, const QByteArray& texture)
{
    QDir().mkpath(folder);
    writeText(folder + "/box.mtl", "newmtl paint\nKd 1 1 1\nmap_Kd " + texture + "\n");
    writeText(folder + "/box.obj", "mtllib box.mtl\nusemtl paint\nv 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\nvt 1 0\n"
                                   "vt 1 1\nf 1/1 2/2 3/3\n");
}

// The answer of a reader for one triangle with a 1 x 1 picture; a test
// then spoils it.
NuvModelStream oneTriangle()
{
    NuvModelStream stream;
    NuvModelStream::Picture picture;
    picture.width = picture.height = 1;
    picture.data = QByteArray(4, char(255));
    stream.pictures.append(picture);
    NuvModelStream::Part part;
    part.vertices = {{0, 0, 0, 0, 0, 1, 0, 0}, {1, 0, 0, 0, 0, 1, 1, 0}, {0, 1, 0, 0, 0, 1, 0, 1}};
    part.indices = {0, 1, 2};
    part.picture = 0;
    stream.parts.append(part);
    return stream;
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
    void texturesAreFoundInAnyLetterCase_data();
    void texturesAreFoundInAnyLetterCase();
    void readerAnswersAreChecked_data();
    void readerAnswersAreChecked();
    void embeddedPicturesComeAtMostAsLargeAsShown_data();
    void embeddedPicturesComeAtMostAsLargeAsShown();
    void revolvedProfileIsClosedAndFacesOut();
    void loaderReadsOnceAndAgainWhenAsked();
    void readersRunTwoAtATime();
    void slowReaderOnABusyMachineEndsWithItsModel();
};

void TestModel::initTestCase()
{
    // Long enough for any sound file here, short for one that never ends.
    NuvModelReader::setTimeLimit(5);
    QDir().mkpath(dir());
    QVERIFY(nuvtest::writeObjCube(dir() + "/cube.obj"));
    writeText(dir() + "/wedge.stl", "solid wedge\n"
                                    "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 2 0 0\nvertex 0 5 0\nendloop\nendfacet\n"
                                    "facet normal 0 0 -1\nouter loop\nvertex 0 0 -1\nvertex 0 5 -1\nvertex 2 0 -1\nendloop\nendfacet\n"
                                    "endsolid wedge\n");
    writeText(dir() + "/square.ply", "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                                     "property float z\nelement face 1\nproperty list uchar int vertex_indices\n"
                                     "end_header\n0 0 0\n6 0 0\n6 6 0\n0 6 0\n4 0 1 2 3\n");
    writeText(dir() + "/triangle.gltf", gltfTriangles({0, 0, 0, 4, 0, 0, 0, 3, 0}));
    const float inf = std::numeric_limits<float>::infinity();
    writeText(dir() + "/infinite.gltf", gltfTriangles({0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 0, inf, 0, 0, 0, 3, 0}));
    writeText(dir() + "/undefined.obj", "v 0 0 0\nv 4 0 0\nv 0 3 0\nv 0 nan 0\nf 1 2 3\nf 1 2 4\n");
    writeText(dir() + "/far.obj", "v 0 0 0\nv 4 0 0\nv 0 3 0\nv 1e30 0 0\nf 1 2 3\nf 1 4 3\n");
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
    // Triangles with a corner no place can hold are left out; the rest stays.
    QTest::newRow("glTF with an infinite corner") << "infinite.gltf" << 1 << QVector<float>{0, 4, 0, 3, 0, 0}
                                                  << QColor(0, 255, 0);
    QTest::newRow("OBJ with an undefined corner") << "undefined.obj" << 1 << QVector<float>{0, 4, 0, 3, 0, 0}
                                                  << QColor();
    QTest::newRow("OBJ with a corner absurdly far") << "far.obj" << 1 << QVector<float>{0, 4, 0, 3, 0, 0} << QColor();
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

// Refused with the reason: the library's own, or what became of its
// process for the files it cannot cope with; this process goes on.
void TestModel::unreadableModelsDoNotLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("garbage obj") << "junk.obj" << QByteArray("f 1 2 9\nv nonsense\n") << "";
    QTest::newRow("text named fbx") << "notes.fbx" << QByteArray("just some words\n") << "";
    QTest::newRow("empty stl") << "empty.stl" << QByteArray() << "";
    QTest::newRow("points only") << "points.obj" << QByteArray("v 0 0 0\nv 1 0 0\n") << "";
    QTest::newRow("missing") << "gone.obj" << QByteArray("-") << "no such file";
    for (const nuvtest::HostileModel& m : nuvtest::hostileModels())
        QTest::newRow(m.name) << m.name << m.bytes << m.reason;
}

void TestModel::unreadableModelsDoNotLoad()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    if (content != "-")
        writeText(dir() + "/" + name, content);
    QString error;
    QVERIFY(!NuvModel::load(dir() + "/" + name, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Still at hand for what comes next.
    QVERIFY(NuvModel::load(dir() + "/triangle.gltf"));
}

// A texture named in another letter case, along a folder in another case
// or in a folder beside the model, or with a path from another machine is
// found; one nowhere near is told by the name the model gives it.
void TestModel::texturesAreFoundInAnyLetterCase_data()
{
    QTest::addColumn<QByteArray>("named");
    QTest::addColumn<QString>("onDisk"); // beside the model; empty: nowhere
    QTest::newRow("name in capitals") << QByteArray("TEST.PNG") << "test.png";
    QTest::newRow("folder and name in another case") << QByteArray("Textures\\Wood.PNG") << "textures/wood.png";
    QTest::newRow("name only, in a folder beside") << QByteArray("stone.png") << "maps/Stone.png";
    QTest::newRow("path from another machine") << QByteArray("C:\\Work\\Tex\\BRICK.png") << "brick.png";
    QTest::newRow("nowhere") << QByteArray("gone.png") << "";
}

void TestModel::texturesAreFoundInAnyLetterCase()
{
    QFETCH(QByteArray, named);
    QFETCH(QString, onDisk);
    const QString folder = dir() + "/" + QTest::currentDataTag();
    writeTexturedCube(folder, named);
    if (!onDisk.isEmpty()) {
        QDir().mkpath(QFileInfo(folder + "/" + onDisk).path());
        QVERIFY(nuvtest::writeSplitPicture(folder + "/" + onDisk));
    }
    QString error;
    std::shared_ptr<const NuvModel> model = NuvModel::load(folder + "/box.obj", &error);
    QVERIFY2(model, qPrintable(error));
    const QString texture = model->parts().first().texture;
    if (onDisk.isEmpty()) {
        QVERIFY(texture.isEmpty());
        QCOMPARE(model->missingTextures(), QStringList{QString::fromLatin1(named)});
    } else {
        QCOMPARE(QFileInfo(texture).canonicalFilePath(), QFileInfo(folder + "/" + onDisk).canonicalFilePath());
        QVERIFY(model->missingTextures().isEmpty());
    }
}

// What the reader process hands over is checked before anything is made
// of it: counts against the bytes there are, indices against the mesh.
void TestModel::readerAnswersAreChecked_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("taken");
    const QByteArray sound = oneTriangle().encode();
    QTest::newRow("sound") << sound << true;
    QTest::newRow("cut short") << sound.left(sound.size() - 1) << false;
    QTest::newRow("running on") << sound + '\0' << false;
    QTest::newRow("no answer at all") << QByteArray("Segmentation fault") << false;
    NuvModelStream stream = oneTriangle();
    stream.parts[0].indices = {0, 1, 3};
    QTest::newRow("index past the vertices") << stream.encode() << false;
    stream = oneTriangle();
    stream.parts[0].indices = {0, 1};
    QTest::newRow("half a triangle") << stream.encode() << false;
    stream = oneTriangle();
    stream.parts[0].picture = 1;
    QTest::newRow("picture it lacks") << stream.encode() << false;
    stream = oneTriangle();
    stream.pictures[0].width = 1000;
    QTest::newRow("picture larger than its texels") << stream.encode() << false;
    // The vertex count, before the three vertices, the index count and the
    // three indices at the end, claims a billion.
    QByteArray lying = sound;
    const int at = lying.size() - 3 * 4 - 4 - 3 * int(sizeof(NuvMeshVertex)) - 4;
    quint32 count = 0;
    memcpy(&count, lying.constData() + at, 4);
    QCOMPARE(count, 3u);
    count = 1000000000;
    lying.replace(at, 4, QByteArray(reinterpret_cast<const char*>(&count), 4));
    QTest::newRow("count beyond the bytes") << lying << false;
}

void TestModel::readerAnswersAreChecked()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, taken);
    NuvModelStream stream;
    QString problem;
    QCOMPARE(stream.decode(answer, &problem), taken);
    QCOMPARE(problem.isEmpty(), taken);
    if (taken)
        QCOMPARE(stream.parts.first().indices.size(), size_t(3));
}

// A picture inside a model file is read at no more than a texture shows;
// one whose header claims more than its bytes hold gives no picture.
void TestModel::embeddedPicturesComeAtMostAsLargeAsShown_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<QSize>("size");
    QTest::newRow("5000 x 20") << nuvtest::plainPng(QSize(5000, 20), QColor(200, 30, 30))
                               << QSize(NuvPicture::kLargestShown, 16);
    QTest::newRow("claiming 16384 x 16384") << nuvtest::lyingPng(QSize(16384, 16384)) << QSize();
}

void TestModel::embeddedPicturesComeAtMostAsLargeAsShown()
{
    QFETCH(QByteArray, png);
    QFETCH(QSize, size);
    const QString file = dir() + "/" + QTest::currentDataTag() + ".gltf";
    writeText(file, gltfWithPicture(png));
    QString error;
    std::shared_ptr<const NuvModel> model = NuvModel::load(file, &error);
    QVERIFY2(model, qPrintable(error));
    const QString texture = model->parts().first().texture;
    QVERIFY(NuvModel::isEmbeddedReference(texture));
    const QImage picture = NuvModel::embeddedPicture(texture);
    QCOMPARE(picture.isNull() ? QSize() : picture.size(), size);
    if (!picture.isNull())
        QCOMPARE(picture.pixelColor(picture.width() / 2, 8), QColor(200, 30, 30));
}

// A profile beside the axis swept into a solid: it fills its box, every
// triangle faces the way its normals point, and the normals point away
// from the axis on the outer wall.
// A file is read once and again when it changes, the model read before
// given meanwhile; a cancelled read ends its reader and is not started again
// by what draws, only by one who waits for it.
void TestModel::loaderReadsOnceAndAgainWhenAsked()
{
    NuvModelLoader& loader = NuvModelLoader::instance();
    const QString cube = dir() + "/changing.obj";
    QVERIFY(nuvtest::writeObjCube(cube));
    const std::shared_ptr<const NuvModel> first = loader.wait(cube);
    QVERIFY(first);
    QCOMPARE(loader.model(cube).get(), first.get());
    QVERIFY(!loader.isReading(cube));
    QFile file(cube);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(loader.model(cube).get(), first.get());
    QVERIFY(loader.isReading(cube));
    const std::shared_ptr<const NuvModel> second = loader.wait(cube);
    QVERIFY(second && second != first);

    const QString spins = dir() + "/spins.ply";
    writeText(spins, nuvtest::hostileModels().first().bytes);
    QVERIFY(!loader.model(spins));
    QVERIFY(loader.isReading(spins));
    loader.cancel({spins});
    QString error;
    QVERIFY(!loader.wait(spins, &error));
    QCOMPARE(error, NuvModelReader::cancelledReason());
    QVERIFY(!loader.model(spins));
    QVERIFY(!loader.isReading(spins));
    loader.request({spins});
    QVERIFY(loader.isReading(spins));
    loader.cancel({spins});
    QVERIFY(!loader.wait(spins));
}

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

namespace {

// Keeps a process to a twentieth of a core, as a machine twenty times
// busier than its cores would, until it ends. Signals go through a pidfd,
// so a number the system gives again to another process is never stopped.
class ProcessorShare
{
public:
    explicit ProcessorShare(qint64 pid) : m_fd(int(syscall(SYS_pidfd_open, pid, 0)))
    {
        m_thread = std::thread([this] {
            while (!m_done && signal(SIGSTOP)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(380));
                signal(SIGCONT);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            signal(SIGCONT);
        });
    }
    ~ProcessorShare()
    {
        m_done = true;
        m_thread.join();
        if (m_fd >= 0)
            close(m_fd);
    }
    bool valid() const { return m_fd >= 0; }

private:
    bool signal(int which) { return m_fd >= 0 && syscall(SYS_pidfd_send_signal, m_fd, which, nullptr, 0) == 0; }
    int m_fd;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace

// A document naming many models: their readers run two at a time, so their
// memory together stays within two limits. Each reader is held (stopped)
// from the moment it is seen, so that none ends before the turns let the
// next start, whatever the pace of the watch: held readers use no
// processor time and are ended as stalled after their allowance, and the
// next ones start then.
void TestModel::readersRunTwoAtATime()
{
    // Held long enough for the next reader to start on a slow build or a
    // busy machine.
    NuvModelReader::setTimeLimit(10);
    const auto restore = qScopeGuard([] { NuvModelReader::setTimeLimit(5); });
    QStringList paths;
    for (int i = 0; i < 5; ++i) {
        paths << dir() + QString("/sphere%1.nff").arg(i);
        // Long enough to be seen however slowly the watch looks.
        writeText(paths.last(), "tess 5\ns 0 0 0 1\n");
    }
    std::atomic<bool> done{false};
    std::atomic<int> most{0};
    std::thread watch([&] {
        std::set<qint64> held;
        while (!done) {
            const QVector<qint64> readers = nuvtest::childrenNamed("nuvmodelreader");
            for (qint64 pid : readers)
                if (held.insert(pid).second)
                    ::kill(pid_t(pid), SIGSTOP);
            most = std::max(most.load(), readers.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    NuvModelLoader& loader = NuvModelLoader::instance();
    loader.request(paths);
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(paths.cbegin(), paths.cend(),
                                          [&](const QString& path) { return loader.isReading(path); }),
                             600000);
    done = true;
    watch.join();
    QCOMPARE(most.load(), 2);
}

// A reader that runs slowly, as on a machine many times busier than its
// cores, is not cut short: its limit is one of processor time, and only a
// reader that runs for no time at all is given up for waiting.
void TestModel::slowReaderOnABusyMachineEndsWithItsModel()
{
    const QString path = dir() + "/busy.nff";
    // About a second of processor time: twenty in real time here.
    writeText(path, "tess 6\ns 0 0 0 1\n");
    NuvModelLoader& loader = NuvModelLoader::instance();
    loader.request({path});
    QTRY_VERIFY(!nuvtest::childrenNamed("nuvmodelreader").isEmpty());
    {
        ProcessorShare share(nuvtest::childrenNamed("nuvmodelreader").first());
        QVERIFY(share.valid());
        QTRY_VERIFY_WITH_TIMEOUT(!loader.isReading(path), 600000);
    }
    QString error;
    QVERIFY2(loader.model(path, &error), qPrintable(error));
}

#include "tst_model.moc"

NUV_TEST_MAIN(TestModel)
