// Pictures are held at the resolution the render needs, and lower still
// where what the slide shows would pass the media memory: a user's phone
// photos open and show, as objects, as fills and one per slide, and a
// document the program saved with a background photo opens again. Videos
// that would pass it playing show a still frame while the slide plays.
#include "nuvmediafixtures.h"
#include "nuvtestenv.h"
#include "nuvtestwatch.h"

#include "kvtstatusbar.h"
#include "kvttoolbar.h"
#include "tovramain.h"

#include "nuvsysutil.h"
#include "nuvmediamemory.h"
#include "nuvnode.h"
#include "nuvpictureloader.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvfileidentity.h"
#include "nuvvideo.h"
#include "nuvvideoloader.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDir>
#include <QImage>
#include <QToolButton>

namespace {

const QSize kPhoto(4032, 3024);
constexpr int kPhotos = 6;

// Plain photos of six hues far apart, written once.
QStringList photos()
{
    static QStringList paths;
    if (!paths.isEmpty())
        return paths;
    const QString dir = nuvtest::sandbox().path() + "/photos";
    QDir().mkpath(dir);
    for (int i = 0; i < kPhotos; ++i) {
        QImage image(kPhoto, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 60, 230, 230));
        const QString path = dir + QString("/photo%1.jpg").arg(i);
        if (!image.save(path, "jpg", 85))
            return QStringList();
        paths << path;
    }
    return paths;
}

QString imageNode(int id, const QString& path, int x)
{
    return QString("<node nodeid='%1' type='imagenode' image='%2' width='10' height='7.5' pos='%3,0,0'/>")
        .arg(id)
        .arg(path.toHtmlEscaped())
        .arg(x);
}

QString filledRectangle(int id, const QString& path, int x)
{
    return QString("<node nodeid='%1' type='basenode' width='10' height='7.5' depth='1' pos='%2,0,0' "
                   "animatestyle='0'><shapeelement shapetype='rect' filltexture='%3'/></node>")
        .arg(id)
        .arg(x)
        .arg(path.toHtmlEscaped());
}

QString slide(int id, const QString& nodes)
{
    return QString("<slide id='%1' name='s%1'>%2</slide>").arg(id).arg(nodes);
}

QString presentation(const QString& slides, const QString& attributes = QString())
{
    return "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'" + attributes + ">" + slides + "</presentation>";
}

// Whether a pixel of the image has the hue of colour, well saturated: the
// photo shows, lit or not.
bool showsHue(const QImage& image, int hue)
{
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            const int apart = qAbs(c.hsvHue() - hue);
            if (c.hsvSaturation() > 120 && c.value() > 60 && qMin(apart, 360 - apart) <= 12)
                return true;
        }
    return false;
}

} // namespace

class TestShownResolution : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void phonePhotosOpenAndShow_data();
    void phonePhotosOpenAndShow();
    void slidePastTheMemoryIsShownSmaller();
    void savedBackgroundPhotoOpensAgain();
    void videosPastTheMemoryPlayAsStillFrames();

private:
    bool open(const QString& xml, const QString& file);
    bool openFile(const QString& file);
    // Renders the current slide once every picture it shows is decoded.
    QImage shownSlide();
    // The colour at the middle of the view's last frame, as painted.
    QColor viewMiddle();

    std::unique_ptr<TovraMain> m_window;
};

void TestShownResolution::initTestCase()
{
    QCOMPARE(photos().size(), kPhotos);
    nuvtest::closeEveryDialog();
    m_window = std::make_unique<TovraMain>(nullptr);
    m_window->resize(900, 600);
    m_window->show();
    QTRY_VERIFY(m_window->m_pPresentation != nullptr);
    nuvtest::installDefaultHandler();
}

void TestShownResolution::cleanup()
{
    if (NuvSlide* slide = m_window->m_pPresentation ? m_window->m_pPresentation->currentSlide() : nullptr)
        slide->stop(true, false);
    NuvMediaMemory::instance().setBudget(0);
    if (m_window->m_pPresentation)
        m_window->m_pPresentation->setModified(false);
}

bool TestShownResolution::open(const QString& xml, const QString& file)
{
    return writeFileSafely(file, packXmlFrame(xml)) && openFile(file);
}

bool TestShownResolution::openFile(const QString& file)
{
    nuvtest::answerOpenWith(file);
    NuvPrompt::clearLog();
    const bool opened = m_window->on_open_triggered();
    if (!opened && !NuvPrompt::log().isEmpty())
        qWarning().noquote() << NuvPrompt::log().last().text;
    return opened;
}

QImage TestShownResolution::shownSlide()
{
    // The render of an export waits for what is still decoding.
    return m_window->m_pOgreWidget->renderImage(640, 360);
}

QColor TestShownResolution::viewMiddle()
{
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    QImage frame(view->size(), QImage::Format_ARGB32);
    view->grabThumbnail(frame, true);
    return frame.pixelColor(frame.width() / 2, frame.height() / 2);
}

void TestShownResolution::phonePhotosOpenAndShow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("as pictures") << "pictures";
    QTest::newRow("as fills") << "fills";
    QTest::newRow("one per slide") << "slides";
}

// Six photos of a phone's size (12 million pixels each) open, not refused,
// and each shows.
void TestShownResolution::phonePhotosOpenAndShow()
{
    QFETCH(QString, kind);
    QString slides, nodes;
    for (int i = 0; i < kPhotos; ++i) {
        const int x = i * 11 - 27;
        if (kind == "slides")
            slides += slide(i + 1, imageNode(2, photos()[i], 0));
        else
            nodes += kind == "fills" ? filledRectangle(i + 2, photos()[i], x) : imageNode(i + 2, photos()[i], x);
    }
    if (kind != "slides")
        slides = slide(1, nodes);
    QVERIFY(open(presentation(slides), nuvtest::sandbox().path() + "/photos-" + kind + ".kvt"));
    NuvPresentation* doc = m_window->m_pPresentation;
    if (kind == "slides") {
        QCOMPARE(doc->m_slides.size(), kPhotos);
        for (int i = 0; i < kPhotos; ++i) {
            doc->setCurSlide(i);
            QVERIFY2(showsHue(shownSlide(), i * 60), qPrintable(QString("slide %1").arg(i + 1)));
        }
        return;
    }
    QCOMPARE(doc->currentSlide()->m_pRoot->m_children.size(), kPhotos);
    const QImage shown = shownSlide();
    for (int i = 0; i < kPhotos; ++i)
        QVERIFY2(showsHue(shown, i * 60), qPrintable(QString("photo %1").arg(i + 1)));
}

// A slide whose photos at the render's resolution would pass the media
// memory is shown at a lower one: every photo still shows, and the status
// bar says so.
void TestShownResolution::slidePastTheMemoryIsShownSmaller()
{
    QString nodes;
    for (int i = 0; i < kPhotos; ++i)
        nodes += imageNode(i + 2, photos()[i], i * 11 - 27);
    NuvMediaMemory::instance().setBudget(qint64(40) << 20);
    QVERIFY(open(presentation(slide(1, nodes)), nuvtest::sandbox().path() + "/photos-small-memory.kvt"));
    const QImage shown = shownSlide();
    for (int i = 0; i < kPhotos; ++i)
        QVERIFY2(showsHue(shown, i * 60), qPrintable(QString("photo %1").arg(i + 1)));
    // The view's own frames hold the slide within the memory and say so.
    QTRY_VERIFY(m_window->m_pStatusbar->message().contains("lower resolution"));
}

// Five photos and a sixth as the background, saved by the program: the
// saved document opens again, and shows its background.
void TestShownResolution::savedBackgroundPhotoOpensAgain()
{
    QString nodes;
    for (int i = 0; i < kPhotos - 1; ++i)
        nodes += imageNode(i + 2, photos()[i], i * 11 - 27);
    const QString define = "<node type='backgroundnode' backgroundtype='image' backgroundimage='" +
                           photos().last().toHtmlEscaped() + "'/>";
    const QString background = " background=\"" + define.toHtmlEscaped() + "\"";
    const QString first = nuvtest::sandbox().path() + "/background-first.kvt";
    QVERIFY(open(presentation(slide(1, nodes), background), first));
    const QString saved = nuvtest::sandbox().path() + "/background-saved.kvt";
    QVERIFY(m_window->savePresentationFile(saved));
    m_window->m_pPresentation->setModified(false);
    QVERIFY(openFile(saved));
    QVERIFY(showsHue(shownSlide(), (kPhotos - 1) * 60));
}

// A video whose frames fit the media memory still but not playing: while
// the slide plays, the view shows the frame it showed before, and the
// status bar says why; a render that must be whole (an export) has the
// frame of its time, and once paused the view shows the paused time.
void TestShownResolution::videosPastTheMemoryPlayAsStillFrames()
{
    const QString clip = nuvtest::sandbox().path() + "/ten frames.mp4";
    QVERIFY(nuvtest::writeTestVideo(clip)); // 64 x 48, a tenth of a second a frame
    const qint64 frameBytes = 64 * 48 * 4;
    NuvMediaMemory::instance().setBudget(frameBytes * 5 / 2);
    const QString node = QString("<node nodeid='2' type='videonode' video='%1' videoalpha='0' videoloop='1' "
                                 "width='40' height='30' depth='0' animatestyle='0'/>")
                             .arg(clip.toHtmlEscaped());
    const QString slides = "<slide id='1' name='s1' anilen='60'>" + node + "</slide>";
    auto shows = [](const QColor& c, int frame) {
        return c.saturation() > 150 &&
               nuvtest::hueDistance(nuvtest::hueOf(c), nuvtest::hueOf(nuvtest::frameColour(frame))) < 12;
    };
    QVERIFY(open(presentation(slides), nuvtest::sandbox().path() + "/still video.kvt"));
    QTRY_VERIFY2(shows(viewMiddle(), 0), qPrintable(viewMiddle().name()));
    QTRY_VERIFY(m_window->m_pStatusbar->message().contains("still frames"));
    const std::shared_ptr<NuvVideo> video = NuvVideoLoader::instance().find(NuvFileIdentity::of(clip));
    QVERIFY(video && video->isOpen());

    NuvSlide* slide = m_window->m_pPresentation->currentSlide();
    auto* play = nuvtest::formWidget<QToolButton>(*m_window->m_pToolbar, "btn_play");
    play->click();
    QVERIFY(slide->m_bPlaying);
    QTRY_VERIFY(slide->m_fCurPos >= 0.65f);
    m_window->m_pOgreWidget->repaint();
    QVERIFY2(shows(viewMiddle(), 0), qPrintable(viewMiddle().name()));
    slide->m_fCurPos = 0.35f;
    const QImage whole = m_window->m_pOgreWidget->renderImage(640, 360);
    QVERIFY2(shows(whole.pixelColor(320, 180), 3), qPrintable(whole.pixelColor(320, 180).name()));

    play->click();
    QVERIFY(!slide->m_bPlaying);
    const int paused = video->frameIndexAt(slide->m_fCurPos, true);
    m_window->m_pOgreWidget->update();
    QTRY_VERIFY2(shows(viewMiddle(), paused), qPrintable(QString("frame %1 shows %2").arg(paused).arg(viewMiddle().name())));
}

QTEST_MAIN(TestShownResolution)
#include "tst_shownresolution.moc"
