#include "nuvmediafixtures.h"
#include "nuvtestenv.h"

#include "nuvfileidentity.h"
#include "nuvmediamemory.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvvideodecoder.h"
#include "nuvvideoloader.h"
#include "nuvvideotextures.h"
#include "qogreglwidget.h"

#include <OgreTexture.h>
#include <QSignalSpy>
#include <QTimer>
#include <memory>

namespace {

QString folder()
{
    return nuvtest::sandbox().path() + "/videos";
}

QString videoNode(int id, const QString& path)
{
    return QString("<node nodeid='%1' type='videonode' video='%2' videoalpha='0' videoloop='1' width='40' "
                   "height='30' depth='0' animatestyle='0'/>")
        .arg(id)
        .arg(escape(path));
}

QString documentXml(const QString& nodes, const QString& background = "backgroundtype='color' backgroundcolor='1,1,1,1'",
                    const QSize& renderSize = QSize(1280, 720))
{
    return QString("<presentation size='%3:%4:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide id='1' "
                   "name='main'>%2</slide></presentation>")
        .arg(escape("<node type='backgroundnode' " + background + "/>"), nodes)
        .arg(renderSize.width())
        .arg(renderSize.height());
}

QSize sizeOf(const std::shared_ptr<const NuvOgreContext::Texture>& texture)
{
    return texture ? QSize(int(texture->texture->getWidth()), int(texture->texture->getHeight())) : QSize();
}

// A copy of the test clip under a name of its own: a file no decoder has
// seen yet.
QString freshClip(const QString& name)
{
    const QString path = folder() + "/" + name;
    QFile::remove(path);
    return QFile::copy(folder() + "/ten.mp4", path) ? path : QString();
}

bool isBlack(const QColor& c)
{
    return c.red() < 30 && c.green() < 30 && c.blue() < 30;
}

bool showsFrame(const QColor& c, int frame)
{
    return nuvtest::hueDistance(nuvtest::hueOf(c), nuvtest::hueOf(nuvtest::frameColour(frame))) < 12 &&
           c.saturation() > 150;
}

// A render view on screen, 640 x 360, first showing an empty document;
// show() then puts a document in it, which the view paints at once.
struct View
{
    View()
    {
        view.resize(640, 360);
        empty.initialize(documentXml(QString()));
        view.setNuvPresentation(&empty);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view, nuvtest::kPatienceMs);
    }
    ~View() { view.setNuvPresentation(nullptr); }

    bool show(const QString& xml)
    {
        auto next = std::make_unique<NuvPresentation>(&view);
        if (!next->initialize(xml))
            return false;
        view.setNuvPresentation(next.get());
        doc = std::move(next);
        return true;
    }
    void setTime(double seconds)
    {
        doc->currentSlide()->m_fCurPos = float(seconds);
        view.repaint();
    }
    // The colour of the view's last frame at a point, as painted; nothing
    // is rendered for asking.
    QColor shownAt(const QPoint& at = QPoint(320, 176))
    {
        QImage frame(view.size(), QImage::Format_ARGB32);
        view.grabThumbnail(frame, true);
        return frame.pixelColor(at);
    }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation empty{&view};
    std::unique_ptr<NuvPresentation> doc;
    bool exposed = false;
};

} // namespace

// Videos shown by the render view: decoded once per file however it is
// named, in the background while the view goes on, within the memory kept
// for decoded pictures.
class TestVideoViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void spellingsOfOneFileShareOneDecoder_data();
    void spellingsOfOneFileShareOneDecoder();
    void viewPaintDoesNotWaitForTheVideo();
    void viewFollowsThePlayingSlide();
    void wholeRenderHasTheExactFrameWhileTheViewWaits_data();
    void wholeRenderHasTheExactFrameWhileTheViewWaits();
    void framesAreHeldWithinTheMediaBudget();
    void framesAreHeldAtTheSideTheRenderNeeds();
    void playedFramesAreLetGoWithinTheBudget();
    void exportFramesAreRenderedOnceEach();
    void videoIsClosedWhenNoDocumentNamesIt();
    void heldTextureOutlivesItsClosedVideo();
};

void TestVideoViews::initTestCase()
{
    QDir().mkpath(folder());
    QVERIFY(nuvtest::writeTestVideo(folder() + "/ten.mp4"));
    QVERIFY(QFile::link(folder(), nuvtest::sandbox().path() + "/linked videos"));
}

void TestVideoViews::cleanup()
{
    NuvMediaMemory::instance().setBudget(0);
}

// Nodes and a background naming one file in several ways (the folder
// given with "." and "..", doubled slashes, a link to the file or to its
// folder): the file is opened and its first frame decoded once for all.
void TestVideoViews::spellingsOfOneFileShareOneDecoder_data()
{
    QTest::addColumn<QStringList>("spellings"); // %1 the folder, %2 the file's name
    QTest::addColumn<bool>("background");
    const QString linked = "%1/../linked videos/%2";
    QStringList same;
    for (int i = 0; i < 20; ++i)
        same << "%1/%2";
    QTest::newRow("one spelling twenty times") << same << false;
    QTest::newRow("dot segments") << QStringList{"%1/%2", "%1/./%2", "%1/././%2", "%1/../videos/%2"} << false;
    QTest::newRow("doubled slashes") << QStringList{"%1/%2", "%1//%2", "%1///%2", "/%1/%2"} << false;
    QTest::newRow("links") << QStringList{"%1/%2", "%1/%2 link", linked} << false;
    QTest::newRow("nodes and background") << QStringList{"%1/./%2", "%1//%2", linked} << true;
}

void TestVideoViews::spellingsOfOneFileShareOneDecoder()
{
    QFETCH(QStringList, spellings);
    QFETCH(bool, background);
    const QString file = freshClip(QString("shared %1.mp4").arg(QTest::currentDataTag()));
    QVERIFY(!file.isEmpty());
    const QString name = QFileInfo(file).fileName();
    QFile::remove(file + " link");
    QVERIFY(QFile::link(file, file + " link"));
    QString nodes;
    for (int i = 0; i < spellings.size(); ++i)
        nodes += videoNode(i + 2, spellings[i].arg(folder(), name));
    const QString backdrop = background ? "backgroundtype='video' backgroundvideo='" +
                                              escape(spellings.first().arg(folder(), name)) + "'"
                                        : "backgroundtype='color' backgroundcolor='1,1,1,1'";
    const quint64 opens = NuvVideoDecoder::openCount();
    const quint64 decodes = NuvVideoDecoder::decodeCount();
    View v;
    QVERIFY(v.exposed);
    QVERIFY(v.show(documentXml(nodes, backdrop)));
    QTRY_VERIFY2(showsFrame(v.shownAt(), 0), qPrintable(v.shownAt().name()));
    if (background)
        QTRY_VERIFY2(showsFrame(v.shownAt(QPoint(5, 5)), 0), qPrintable(v.shownAt(QPoint(5, 5)).name()));
    // A render that must be whole takes the same frame.
    QVERIFY(showsFrame(v.view.renderImage(640, 360).pixelColor(320, 176), 0));
    QCOMPARE(NuvVideoDecoder::openCount() - opens, quint64(1));
    QCOMPARE(NuvVideoDecoder::decodeCount() - decodes, quint64(1));
}

// An 8K video takes a while to open and decode: the view's paint returns
// at once with the node black, the event loop goes on, and the frame shows
// when it is there without anything else asking for a paint.
void TestVideoViews::viewPaintDoesNotWaitForTheVideo()
{
    const QString file = folder() + "/red 8k.mp4";
    QVERIFY2(nuvtest::toolSucceeds("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "color=c=red:s=7680x4320",
                                              "-frames:v", "1", "-c:v", "libx264", "-preset", "ultrafast", "-threads",
                                              "2", "-pix_fmt", "yuv420p", file}),
             "ffmpeg did not make the 8K clip");
    // Read back whole: a clip cut short would test nothing.
    const QMap<QString, QString> clip = nuvtest::probeVideo(file);
    QVERIFY2(clip.value("width") == "7680" && clip.value("nb_read_frames") == "1",
             qPrintable(QString("ffprobe read %1 x %2 pixels, %3 frames")
                            .arg(clip.value("width"), clip.value("height"), clip.value("nb_read_frames"))));
    View v;
    QVERIFY(v.exposed);
    QVERIFY(v.show(documentXml(videoNode(2, file))));
    QVERIFY2(isBlack(v.shownAt()), qPrintable(v.shownAt().name()));
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    QTRY_VERIFY(turned);
    QTRY_VERIFY(nuvtest::isReddish(v.shownAt()));
}

// While the slide plays, each frame comes after the time asking for it;
// the view shows every frame the time passes through.
void TestVideoViews::viewFollowsThePlayingSlide()
{
    const QString file = freshClip("playing.mp4");
    View v;
    QVERIFY(v.exposed);
    QVERIFY(v.show(documentXml(videoNode(2, file))));
    for (int frame : {0, 1, 2, 5, 9, 3}) {
        v.setTime(frame / 10.0 + 0.05);
        QTRY_VERIFY2(showsFrame(v.shownAt(), frame), qPrintable(QString("frame %1 shows %2").arg(frame).arg(v.shownAt().name())));
    }
}

// A render for export or a thumbnail made while the view still waits for
// the file to open (its node black) has the frame of its time.
void TestVideoViews::wholeRenderHasTheExactFrameWhileTheViewWaits_data()
{
    QTest::addColumn<bool>("background");
    QTest::newRow("node") << false;
    QTest::newRow("background") << true;
}

void TestVideoViews::wholeRenderHasTheExactFrameWhileTheViewWaits()
{
    QFETCH(bool, background);
    const QString file = freshClip(QString("whole %1.mp4").arg(QTest::currentDataTag()));
    const QString xml = background ? documentXml(QString(), "backgroundtype='video' backgroundvideo='" + escape(file) + "'")
                                   : documentXml(videoNode(2, file));
    const QPoint at = background ? QPoint(5, 5) : QPoint(320, 176);
    View v;
    QVERIFY(v.exposed);
    QVERIFY(v.show(xml));
    QVERIFY(!showsFrame(v.shownAt(at), 0));
    v.doc->currentSlide()->m_fCurPos = 0.35f;
    const QColor whole = v.view.renderImage(640, 360).pixelColor(at);
    QVERIFY2(showsFrame(whole, 3), qPrintable(whole.name()));
    v.view.repaint();
    QTRY_VERIFY2(showsFrame(v.shownAt(at), 3), qPrintable(v.shownAt(at).name()));
}

// With room for a few frames only, frames played long ago are let go and
// decoded again when shown again, while the one just shown is kept.
void TestVideoViews::framesAreHeldWithinTheMediaBudget()
{
    const QString file = freshClip("budget.mp4");
    const qint64 frameBytes = 64 * 48 * 4;
    NuvMediaMemory& memory = NuvMediaMemory::instance();
    const qint64 budget = 3 * frameBytes + frameBytes / 2;
    memory.setBudget(budget);
    View v;
    QVERIFY(v.exposed);
    QVERIFY(v.show(documentXml(videoNode(2, file))));
    QTRY_VERIFY(showsFrame(v.shownAt(), 0));
    for (int frame = 1; frame < 10; ++frame) {
        v.doc->currentSlide()->m_fCurPos = float(frame / 10.0 + 0.05);
        QVERIFY(showsFrame(v.view.renderImage(640, 360).pixelColor(320, 176), frame));
    }
    QVERIFY2(memory.held() >= 3 * frameBytes && memory.held() <= budget, qPrintable(QString::number(memory.held())));
    const quint64 decodes = NuvVideoDecoder::decodeCount();
    QVERIFY(showsFrame(v.view.renderImage(640, 360).pixelColor(320, 176), 9));
    QCOMPARE(NuvVideoDecoder::decodeCount(), decodes);
    v.doc->currentSlide()->m_fCurPos = 0.15f;
    QVERIFY(showsFrame(v.view.renderImage(640, 360).pixelColor(320, 176), 1));
    QCOMPARE(NuvVideoDecoder::decodeCount(), decodes + 1);
}

// A clip larger than the document's render size is uploaded at the side
// the render needs (its longest side rounded up to a power of two), not at
// its own; a render of a larger size, as an export is, holds its frames as
// large as that size needs, in a texture of its own.
void TestVideoViews::framesAreHeldAtTheSideTheRenderNeeds()
{
    const QString file = folder() + "/large.mp4";
    QVERIFY(nuvtest::writeTestVideo(file, 4, 10, QSize(1280, 720)));
    const QString white = "backgroundtype='color' backgroundcolor='1,1,1,1'";
    View v;
    QVERIFY(v.exposed);
    QVERIFY(v.show(documentXml(videoNode(2, file), white, QSize(320, 180))));
    QTRY_VERIFY2(showsFrame(v.shownAt(), 0), qPrintable(v.shownAt().name()));
    const QString key = NuvVideoTextures::key(file, false, true);
    QCOMPARE(sizeOf(NuvVideoTextures::texture(key, 512)), QSize(512, 288));
    QVERIFY(!NuvVideoTextures::texture(key, 2048));

    const QImage exported = v.view.renderImage(1280, 720);
    QVERIFY2(showsFrame(exported.pixelColor(640, 352), 0), qPrintable(exported.pixelColor(640, 352).name()));
    QCOMPARE(sizeOf(NuvVideoTextures::texture(key, 2048)), QSize(1280, 720));
    QCOMPARE(sizeOf(NuvVideoTextures::texture(key, 512)), QSize(512, 288));
}

// A clip played through holds its latest few frames, not every frame it
// showed, though the budget has room for all: memory stays flat however
// long the clip plays or exports, and the frame just shown is still held.
void TestVideoViews::playedFramesAreLetGoWithinTheBudget()
{
    const QString file = freshClip("played.mp4");
    const qint64 frameBytes = 64 * 48 * 4;
    NuvMediaMemory& memory = NuvMediaMemory::instance();
    View v;
    QVERIFY(v.exposed);
    const qint64 before = memory.held();
    QVERIFY(v.show(documentXml(videoNode(2, file))));
    for (int frame = 0; frame < 10; ++frame) {
        v.doc->currentSlide()->m_fCurPos = float(frame / 10.0 + 0.05);
        QVERIFY(showsFrame(v.view.renderImage(640, 360).pixelColor(320, 176), frame));
    }
    QVERIFY2(memory.held() - before <= 4 * frameBytes,
             qPrintable(QString("%1 frames held").arg(double(memory.held() - before) / frameBytes)));
    const quint64 decodes = NuvVideoDecoder::decodeCount();
    QVERIFY(showsFrame(v.view.renderImage(640, 360).pixelColor(320, 176), 9));
    QCOMPARE(NuvVideoDecoder::decodeCount(), decodes);
}

// An export asks ahead, without waiting, for what each frame shows, then
// renders the frame into its texture, which takes in the decode that ask
// started. Its arrival, told after the render, must not draw the whole
// export frame once more.
void TestVideoViews::exportFramesAreRenderedOnceEach()
{
    const QString file = freshClip("exported.mp4");
    View v;
    QVERIFY(v.exposed);
    QVERIFY(v.show(documentXml(videoNode(2, file))));
    QTRY_VERIFY(showsFrame(v.shownAt(), 0));
    v.view.renderToTexture(true, 1280, 720, 0, 0, 1, 1);
    // What the view was still to paint on screen is painted before counting.
    v.view.repaint();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QSignalSpy arrived(&NuvVideoLoader::instance(), &NuvVideoLoader::arrived);
    const quint64 before = v.view.framesRendered();
    for (int frame = 1; frame < 6; ++frame) {
        v.doc->currentSlide()->m_fCurPos = float(frame / 10.0 + 0.05);
        arrived.clear();
        QVERIFY(!v.view.exportMediaPending());
        v.view.repaint();
        QImage exported(1280, 720, QImage::Format_ARGB32);
        v.view.grabThumbnail(exported, true);
        QVERIFY2(showsFrame(exported.pixelColor(640, 352), frame), qPrintable(exported.pixelColor(640, 352).name()));
        QVERIFY(arrived.count() > 0 || arrived.wait(nuvtest::kPatienceMs));
        // An update the arrival asked for is painted here.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QCOMPARE(v.view.framesRendered() - before, quint64(5));
    v.view.renderToTexture(false, 0, 0, 0, 0, 1, 1);
    QTRY_VERIFY(showsFrame(v.shownAt(), 5));
}

// A document opened in place of another that names the same video shows
// it without opening it again; once no document names it, the file is
// closed, and opened again for the next document that does.
void TestVideoViews::videoIsClosedWhenNoDocumentNamesIt()
{
    const QString file = freshClip("closed.mp4");
    NuvVideoLoader& loader = NuvVideoLoader::instance();
    const quint64 opens = NuvVideoDecoder::openCount();
    View v;
    QVERIFY(v.exposed);
    QVERIFY(v.show(documentXml(videoNode(2, file))));
    QTRY_VERIFY(showsFrame(v.shownAt(), 0));
    QVERIFY(v.show(documentXml(videoNode(3, folder() + "/./closed.mp4"))));
    QTRY_VERIFY(showsFrame(v.shownAt(), 0));
    QCOMPARE(NuvVideoDecoder::openCount() - opens, quint64(1));
    v.view.setNuvPresentation(&v.empty);
    v.doc.reset();
    QTRY_VERIFY(!loader.find(NuvFileIdentity::of(file)));
    QVERIFY(v.show(documentXml(videoNode(2, file))));
    QTRY_VERIFY(showsFrame(v.shownAt(), 0));
    QCOMPARE(NuvVideoDecoder::openCount() - opens, quint64(2));
}

// A video's texture handed out stays whole while it is held, though its
// video closes and the view's next video frame drops it from the textures.
void TestVideoViews::heldTextureOutlivesItsClosedVideo()
{
    const QString file = freshClip("held.mp4");
    View v;
    QVERIFY(v.exposed);
    QVERIFY(v.show(documentXml(videoNode(2, file))));
    QTRY_VERIFY(showsFrame(v.shownAt(), 0));
    const QString key = NuvVideoTextures::key(file, false, true);
    // The view of a 1280 x 720 document holds frames within 2048 pixels.
    const int side = 2048;
    const auto held = NuvVideoTextures::texture(key, side);
    QVERIFY(held && held->texture);
    const QSize size(int(held->texture->getWidth()), int(held->texture->getHeight()));
    v.view.setNuvPresentation(&v.empty);
    v.doc.reset();
    QTRY_VERIFY(!NuvVideoLoader::instance().find(NuvFileIdentity::of(file)));
    QVERIFY(v.show(documentXml(videoNode(3, freshClip("next.mp4")))));
    QTRY_VERIFY(showsFrame(v.shownAt(), 0));
    QVERIFY(!NuvVideoTextures::texture(key, side));
    QCOMPARE(QSize(int(held->texture->getWidth()), int(held->texture->getHeight())), size);
    QVERIFY(!held->translucent);
}

NUV_TEST_MAIN(TestVideoViews)
#include "tst_videoviews.moc"
