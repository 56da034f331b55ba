#include "nuvapptest.h"
#include "nuvmediafixtures.h"
#include "nuvtestwatch.h"

#include "tovramain.h"
#include "ui_tovramain.h"

#include "nuvmedianotice.h"
#include "nuvpictureloader.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QClipboard>
#include <QImageReader>
#include <QSignalSpy>

#include <sys/stat.h>

namespace {

using nuvtest::isReddish;

QString files()
{
    return nuvtest::sandbox().path() + "/notice";
}

// The warnings that told files of the document that cannot be shown.
QStringList toldFiles()
{
    return nuvtest::warnings().filter("cannot be shown");
}

// An ISO base media file of that brand, as AVIF and HEIC pictures begin:
// known by its header, with nothing here to decode it.
QByteArray isoPicture(const QByteArray& brand)
{
    QByteArray box("\0\0\0\x1c" "ftyp", 8);
    box += brand + QByteArray("\0\0\0\0", 4) + "mif1" + brand + "miaf";
    return box + QByteArray("\0\0\0\x08" "meta", 8) + QByteArray(64, '\x5a');
}

// Each node's values go in with one arg(): a "%" in a path stays as it is.
QString imageNode(int id, const QString& file, int x, int y)
{
    return QString("<node nodeid='%1' type='imagenode' image='%2' width='10' height='10' depth='0' pos='%3,%4,0' "
                   "animatestyle='0'/>")
        .arg(QString::number(id), escape(file), QString::number(x), QString::number(y));
}

QString videoNode(int id, const QString& file, int x, int y)
{
    return QString("<node nodeid='%1' type='videonode' video='%2' width='10' height='10' pos='%3,%4,0' "
                   "animatestyle='0'/>")
        .arg(QString::number(id), escape(file), QString::number(x), QString::number(y));
}

QString shapeNode(int id, const QString& element, int x, int y)
{
    return QString("<node nodeid='%1' type='basenode' width='10' height='10' depth='1' pos='%2,%3,0' "
                   "animatestyle='0'><shapeelement %4/></node>")
        .arg(QString::number(id), QString::number(x), QString::number(y), element);
}

QString svgShape(int id, const QString& file, int x, int y)
{
    return shapeNode(id, "shapetype='svg' svgfile='" + escape(file) + "'", x, y);
}

QString texturedShape(int id, const QString& texture, int x, int y)
{
    return shapeNode(id, "shapetype='rect' fillcolor='0,1,0' filltexture=\"" + escape(texture) + "\"", x, y);
}

QString modelNode(int id, const QString& file, int x, int y)
{
    return QString("<node nodeid='%1' type='modelnode' model='%2' model_option='2' width='10' height='10' depth='1' "
                   "pos='%3,%4,0' animatestyle='0'/>")
        .arg(QString::number(id), escape(file), QString::number(x), QString::number(y));
}

// A document of a red square (node 2) and the nodes, on the background
// (a define's attributes, as the document keeps them).
QString document(const QString& nodes, const QString& background = "backgroundtype='color' backgroundcolor='1,1,1,1'")
{
    const QString square = "<node nodeid='2' type='basenode' width='12' height='12' depth='0' pos='-40,0,0' "
                           "animatestyle='0'><shapeelement shapetype='rect' fillcolor='1,0,0' bevelcolor='1,0,0'/>"
                           "</node>";
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide id='1' "
                   "name='main'>%2</slide></presentation>")
        .arg(escape("<node type='backgroundnode' " + background + "/>"), square + nodes);
}

// A background material's define naming its pictures.
QString material(const QString& texture, const QString& texture1 = QString())
{
    QString define = "<mat texture='" + escape(texture) + "'";
    if (!texture1.isEmpty())
        define += " texture1='" + escape(texture1) + "'";
    return escape(define + "/>");
}

} // namespace

// Files a document names that cannot be shown (missing, not a file,
// unreadable, not of their kind) are told in one warning that names them,
// once each document; the rest of the document shows.
class TestMediaNotice : public QObject, nuvtest::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void movedMediaFolderIsToldEachDocumentOnce();
    void unreadableFilesAreToldWithWhy_data();
    void unreadableFilesAreToldWithWhy();
    void pictureKnownNotToShowIsToldAgainInTheNextDocument_data();
    void pictureKnownNotToShowIsToldAgainInTheNextDocument();

private:
    // Opens the saved document through File > Open, as a user does.
    bool open(const QString& file);
    bool openDefine(const QString& define, const QString& file);
};

void TestMediaNotice::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1200, 800);
    QVERIFY(QDir().mkpath(files()));
}

void TestMediaNotice::init()
{
    nuvtest::installDefaultHandler();
    NuvPrompt::clearLog();
}

void TestMediaNotice::cleanup()
{
    if (doc())
        doc()->setModified(false);
}

void TestMediaNotice::cleanupTestCase()
{
    closeWindow();
}

bool TestMediaNotice::open(const QString& file)
{
    nuvtest::answerOpenWith(file);
    const bool opened = m_window->on_open_triggered() && doc()->m_szFile == file;
    nuvtest::installDefaultHandler();
    return opened;
}

bool TestMediaNotice::openDefine(const QString& define, const QString& file)
{
    return writeFileSafely(file, packXmlFrame(define)) && open(file);
}

// A document whose media folder was moved away: its photo, clip, SVG shape,
// texture and model are told together, each with its reason, and the rest
// shows. Opened again, they are told again; more frames and an export of
// the same slide tell nothing more.
void TestMediaNotice::movedMediaFolderIsToldEachDocumentOnce()
{
    const QString folder = files() + "/moved";
    const QString media = folder + "/media";
    QVERIFY(QDir().mkpath(media));
    QVERIFY(writeFileSafely(media + "/moved-photo.png", nuvtest::plainPng(QSize(32, 24), Qt::green)));
    QVERIFY(nuvtest::writeTestVideo(media + "/moved-clip.mp4"));
    QVERIFY(nuvtest::writeSvg(media + "/moved-drawing.svg"));
    QVERIFY(writeFileSafely(media + "/moved-texture.png", nuvtest::plainPng(QSize(16, 16), Qt::blue)));
    QVERIFY(nuvtest::writeObjCube(media + "/moved-model.obj"));
    const QStringList named{"moved-photo.png", "moved-clip.mp4", "moved-drawing.svg", "moved-texture.png",
                            "moved-model.obj"};
    const QString file = folder + "/moved.kvt";
    QVERIFY(writeFileSafely(file, packXmlFrame(document(imageNode(3, named[0], -20, 15) + videoNode(4, named[1], 0, 15) +
                                                        svgShape(5, named[2], -20, -15) +
                                                        texturedShape(6, named[3], 0, -15) +
                                                        modelNode(7, named[4], 25, 0)))));
    // With its media beside it, the photo shows and nothing is told.
    QSignalSpy toldWithMedia(&NuvMediaNotice::instance(), &NuvMediaNotice::told);
    QVERIFY(open(file));
    QTRY_VERIFY_WITH_TIMEOUT(shownAt(node(3)).green() > 150 && !isReddish(shownAt(node(3))), nuvtest::kPatienceMs);
    QTRY_VERIFY_WITH_TIMEOUT((view()->repaint(), view()->frameComplete()) &&
                                 !NuvPictureLoader::instance().isDecodingAny(),
                             nuvtest::kPatienceMs);
    QCOMPARE(toldWithMedia.count(), 0);

    QVERIFY(QDir().rename(media, folder + "/media-away"));
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(open(file));
        QVERIFY(isReddish(shownAt(node(2))));
        QTRY_COMPARE_WITH_TIMEOUT(toldFiles().size(), round, nuvtest::kPatienceMs);
        const QString told = toldFiles().last();
        for (const QString& name : named) {
            const int at = told.indexOf(name);
            QVERIFY2(at >= 0, qPrintable(name + " is not named in: " + told));
            // Each file's reason follows its name.
            QVERIFY2(told.indexOf(NuvMediaNotice::unopenedMessage(NuvFileGate::Missing), at) > at, qPrintable(told));
        }
    }
    // A second look at the slide asks for the same files.
    QSignalSpy more(&NuvMediaNotice::instance(), &NuvMediaNotice::told);
    for (int i = 0; i < 3; ++i) {
        view()->sceneChanged();
        QVERIFY(isReddish(shownAt(node(2))));
    }
    m_window->ui->actionExport_Clipboard->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(1280, 720));
    QCOMPARE(more.count(), 0);
    QCOMPARE(toldFiles().size(), 2);
}

void TestMediaNotice::unreadableFilesAreToldWithWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("why");
    const QString colour = "backgroundtype='color' backgroundcolor='1,1,1,1'";
    const QString notAFile = NuvMediaNotice::unopenedMessage(NuvFileGate::NotAFile);
    // FILE stands for the path; a FIFO or a folder is made there where the content says so.
    for (const char* brand : {"avif", "heic"}) {
        const QString format = QString(brand).toUpper();
        if (QImageReader::supportedImageFormats().contains(brand))
            continue;
        QTest::newRow(qPrintable(format + " picture"))
            << QString("picture.") + brand << isoPicture(brand) << imageNode(3, "FILE", 0, 0) << colour
            << NuvMediaNotice::noDecoderMessage(format);
    }
    if (!QImageReader::supportedImageFormats().contains("jxl"))
        QTest::newRow("JPEG XL picture") << "picture.jxl" << QByteArray("\xff\x0a\xfa\x7f\x01\x90\x08", 7)
                                         << imageNode(3, "FILE", 0, 0) << colour
                                         << NuvMediaNotice::noDecoderMessage("JPEG XL");
    QTest::newRow("PNG holding text") << "text.png" << QByteArray("Not a picture, only a few words.\n")
                                      << imageNode(3, "FILE", 0, 0) << colour
                                      << NuvMediaNotice::notReadMessage(NuvMediaNotice::Kind::Picture);
    QTest::newRow("FIFO named as a picture")
        << "pipe.jpg" << QByteArray("FIFO") << imageNode(3, "FILE", 0, 0) << colour << notAFile;
    QTest::newRow("FIFO named as a texture")
        << "pipe-texture.png" << QByteArray("FIFO") << texturedShape(3, "FILE", 0, 0) << colour << notAFile;
    QTest::newRow("folder named as a video")
        << "folder.mp4" << QByteArray("FOLDER") << videoNode(3, "FILE", 0, 0) << colour << notAFile;
    QTest::newRow("folder named as a background video")
        << "background-folder.mp4" << QByteArray("FOLDER") << QString()
        << "backgroundtype='video' backgroundvideo='FILE'" << notAFile;
    QTest::newRow("text named as a video") << "text.mp4" << QByteArray("Not a video either.\n")
                                           << videoNode(3, "FILE", 0, 0) << colour
                                           << NuvMediaNotice::notReadMessage(NuvMediaNotice::Kind::Video);
    QTest::newRow("text named as an SVG shape") << "text.svg" << QByteArray("Not a drawing.\n")
                                                << svgShape(3, "FILE", 0, 0) << colour
                                                << NuvMediaNotice::notReadMessage(NuvMediaNotice::Kind::Drawing);
    QTest::newRow("folder named as an SVG shape")
        << "folder.svg" << QByteArray("FOLDER") << svgShape(3, "FILE", 0, 0) << colour << notAFile;
    QTest::newRow("folder named as a model")
        << "folder.obj" << QByteArray("FOLDER") << modelNode(3, "FILE", 0, 0) << colour << notAFile;
}

// Each file that cannot be shown is told with its reason in plain words; a
// FIFO blocks nothing, and the rest of the document shows.
void TestMediaNotice::unreadableFilesAreToldWithWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, object);
    QFETCH(QString, background);
    QFETCH(QString, why);
    const QString path = files() + "/" + name;
    if (content == "FIFO")
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    else if (content == "FOLDER")
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(writeFileSafely(path, content));
    const QString file = files() + "/" + name + ".kvt";
    QVERIFY(openDefine(document(object.replace("FILE", escape(path)), background.replace("FILE", escape(path))), file));
    QVERIFY(isReddish(shownAt(node(2))));
    QTRY_COMPARE_WITH_TIMEOUT(toldFiles().size(), 1, nuvtest::kPatienceMs);
    const QString told = toldFiles().first();
    QVERIFY2(told.contains(QDir::toNativeSeparators(path)) && told.contains(why), qPrintable(told));
    // An export waits for every file the slide shows: none waits on the FIFO.
    m_window->ui->actionExport_Clipboard->trigger();
    QVERIFY(isReddish(QGuiApplication::clipboard()->image().pixelColor(640 - 288, 360)));
    QCOMPARE(toldFiles().size(), 1);
}

void TestMediaNotice::pictureKnownNotToShowIsToldAgainInTheNextDocument_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("background");
    const QString colour = "backgroundtype='color' backgroundcolor='1,1,1,1'";
    QTest::newRow("image node") << imageNode(3, "FILE", 0, 0) << colour;
    QTest::newRow("texture") << texturedShape(3, "FILE", 0, 0) << colour;
    QTest::newRow("texture layer") << texturedShape(3, "|<multexture texture1='FILE' mode1='alpha' tile1='1,1'/>", 0, 0)
                                   << colour;
    QTest::newRow("background picture") << QString() << "backgroundtype='image' backgroundimage='FILE'";
    QTest::newRow("sky") << QString() << "backgroundtype='sky' skymaterial='" + material("FILE") + "'";
    QTest::newRow("floor") << QString()
                           << "backgroundtype='sky' skymaterial='close' floormaterial='" + material("FILE") + "'";
    QTest::newRow("dynamic material's second picture")
        << QString() << "backgroundtype='dynamic' dynamicmaterial='" + material(QString(), "FILE") + "'";
}

// A picture the loader already knows gives nothing is not decoded again,
// yet each document that shows it tells it, whatever kind of use names it.
void TestMediaNotice::pictureKnownNotToShowIsToldAgainInTheNextDocument()
{
    QFETCH(QString, object);
    QFETCH(QString, background);
    // A file of its own each row: the loader remembers it.
    const QString picture = files() + QString("/known%1.png").arg(qHash(QString(QTest::currentDataTag())));
    QVERIFY(writeFileSafely(picture, "Words, not pixels.\n"));
    const QString define =
        document(object.replace("FILE", escape(picture)), background.replace("FILE", escape(picture)));
    const QString file = files() + "/known.kvt";
    quint64 decodes = 0;
    for (int round = 1; round <= 2; ++round) {
        QVERIFY(openDefine(define, file));
        QVERIFY(isReddish(shownAt(node(2))));
        QTRY_COMPARE_WITH_TIMEOUT(toldFiles().size(), round, nuvtest::kPatienceMs);
        const QString told = toldFiles().last();
        QVERIFY2(told.contains(QDir::toNativeSeparators(picture)) &&
                     told.contains(NuvMediaNotice::notReadMessage(NuvMediaNotice::Kind::Picture)),
                 qPrintable(told));
        QVERIFY(NuvPictureLoader::instance().hasFailed(picture));
        if (round == 2)
            QCOMPARE(NuvPictureLoader::decodeCount(), decodes);
        decodes = NuvPictureLoader::decodeCount();
    }
}

NUV_TEST_MAIN(TestMediaNotice)
#include "tst_medianotice.moc"
