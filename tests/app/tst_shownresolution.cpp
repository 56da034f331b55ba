// Pictures are held at the resolution their drawing needs, and lower still
// where what the slide shows would pass the media memory: a user's phone
// photos open and show, as objects, as fills and one per slide, and a
// document the program saved with a background photo opens again. A photo
// that fills the frame keeps its detail beside dozens of thumbnails; an
// export whose pictures were held lower says so. Videos that would pass
// the memory playing show a still frame while the slide plays.
#include "nuvmediafixtures.h"
#include "nuvtestenv.h"
#include "nuvtestwatch.h"

#include "kvtexportimage.h"
#include "kvtstatusbar.h"
#include "kvttoolbar.h"
#include "tovramain.h"

#include "nuvsysutil.h"
#include "nuvmediamemory.h"
#include "nuvnode.h"
#include "nuvpictureloader.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvresolutionnotice.h"
#include "nuvslide.h"
#include "nuvfileidentity.h"
#include "nuvvideo.h"
#include "nuvvideoloader.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QToolButton>

#include <cmath>

namespace {

const QSize kPhoto(4032, 3024);
constexpr int kPhotos = 6;

// Phone photos of plain hues, hueStep degrees apart, written once into a
// folder of the sandbox.
QStringList plainPhotos(const QString& folder, int count, int hueStep)
{
    static QMap<QString, QStringList> written;
    QStringList& paths = written[folder];
    if (!paths.isEmpty())
        return paths;
    const QString dir = nuvtest::sandbox().path() + "/" + folder;
    QDir().mkpath(dir);
    QImage image(kPhoto, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        image.fill(QColor::fromHsv(i * hueStep, 230, 230));
        const QString path = dir + QString("/photo%1.jpg").arg(i);
        if (!image.save(path, "jpg", 85)) {
            paths.clear();
            break;
        }
        paths << path;
    }
    return paths;
}

// Six far apart.
QStringList photos()
{
    return plainPhotos("photos", kPhotos, 60);
}

// A phone photo of fine detail: cells of five pixels, each of a colour of
// its own, which a picture held at half the size it is drawn blurs
// together. Written once.
QString detailedPhoto()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    QImage image(kPhoto, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 cell = (quint32(x / 5) * 73856093u ^ quint32(y / 5) * 19349663u) * 2654435761u;
            line[x] = qRgb(int(cell >> 24), int(cell >> 16) & 255, int(cell >> 8) & 255);
        }
    }
    const QString file = nuvtest::sandbox().path() + "/detailed photo.png";
    if (image.save(file, "PNG", 80))
        path = file;
    return path;
}

constexpr int kThumbnails = 39;

// Those shown as thumbnails.
QStringList thumbnailPhotos()
{
    return plainPhotos("thumbnails", kThumbnails, 9);
}

// A slide of 1920 x 1080 whose detailed photo covers the frame, with
// thumbnails in three rows in front of its lower quarter.
QString fullFramePhoto(bool withThumbnails)
{
    QString nodes = QString("<node nodeid='2' type='imagenode' image='%1' width='180' height='135' pos='0,0,0' "
                            "animatestyle='0'/>")
                        .arg(detailedPhoto().toHtmlEscaped());
    for (int i = 0; withThumbnails && i < kThumbnails; ++i)
        nodes += QString("<node nodeid='%1' type='imagenode' image='%2' width='8' height='6' pos='%3,%4,1' "
                         "animatestyle='0'/>")
                     .arg(i + 3)
                     .arg(thumbnailPhotos()[i].toHtmlEscaped())
                     .arg(-78 + 13 * (i % 13))
                     .arg(-45 + 8 * (i / 13));
    return "<presentation size='1920:1080:Pixel:72:Pixel/Inch:1'><slide id='1' name='s1'>" + nodes +
           "</slide></presentation>";
}

// The frame's pixels above the thumbnails, which show the photo alone.
const QRect kAboveThumbnails(20, 20, 1880, 700);

// Whether the middle of each thumbnail shows its photo's hue.
bool showsThumbnails(const QImage& frame)
{
    // 10.8 pixels a unit at z = 0, a little more nearer the camera.
    const double perUnit = 10.8 * 120.71 / 119.71;
    for (int i = 0; i < kThumbnails; ++i) {
        const QColor c = frame.pixelColor(int(960 + (-78 + 13 * (i % 13)) * perUnit),
                                          int(540 - (-45 + 8 * (i / 13)) * perUnit));
        if (c.hsvSaturation() < 150 || nuvtest::hueDistance(nuvtest::hueOf(c), i * 9) > 12)
            return false;
    }
    return true;
}

double lumaOf(QRgb p)
{
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

// How far b is from a over region: the peak signal-to-noise ratio in dB,
// 100 when they are the same.
double psnr(const QImage& a, const QImage& b, const QRect& region)
{
    double squares = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                squares += double(d) * d;
        }
    const double mean = squares / (3.0 * region.width() * region.height());
    return mean > 0 ? 10 * std::log10(255.0 * 255.0 / mean) : 100;
}

// The detail over region: the mean squared difference of the brightness of
// neighbouring pixels.
double edgeEnergy(const QImage& image, const QRect& region)
{
    double energy = 0;
    for (int y = region.top(); y < region.bottom(); ++y)
        for (int x = region.left(); x < region.right(); ++x) {
            const double here = lumaOf(image.pixel(x, y));
            energy += std::pow(here - lumaOf(image.pixel(x + 1, y)), 2) + std::pow(here - lumaOf(image.pixel(x, y + 1)), 2);
        }
    return energy / (double(region.width() - 1) * (region.height() - 1));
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
    void fullFramePhotoKeepsItsDetail_data();
    void fullFramePhotoKeepsItsDetail();
    void exportPastTheMemorySaysSo_data();
    void exportPastTheMemorySaysSo();
    void pictureGrowingOnScreenIsHeldLarger();

private:
    // The slide exported as a user does (Export Image to a PNG file, read
    // back, or Copy to the clipboard), with what the export told.
    QImage exported(const QString& way, QString* told);
    // The photo alone exported that way, as the memory budget allows it.
    QImage exportedAlone(const QString& way);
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

// A slide whose photos at the resolution they are drawn at would pass the
// media memory is shown at a lower one: every photo still shows, and the
// status bar says so.
void TestShownResolution::slidePastTheMemoryIsShownSmaller()
{
    QString nodes;
    for (int i = 0; i < kPhotos; ++i)
        nodes += imageNode(i + 2, photos()[i], i * 11 - 27);
    // Each photo is drawn 72 pixels wide, held at 128 pixels a side: 64 KB.
    NuvMediaMemory::instance().setBudget(qint64(256) << 10);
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

QImage TestShownResolution::exported(const QString& way, QString* told)
{
    const QString file = nuvtest::sandbox().path() + "/exported.png";
    QFile::remove(file);
    NuvPrompt::clearLog();
    NuvPrompt::setHandler([file](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::SaveFile)
            return QStringList{file, "PNG(Has Alpha Channel)(*.png)"};
        return nuvtest::defaultAnswer(r);
    });
    QImage image;
    if (way == "clipboard") {
        m_window->on_actionExport_Clipboard_triggered();
        image = QGuiApplication::clipboard()->image();
    } else {
        KvtExportImage dialog(m_window->centralWidget());
        dialog.accept();
        QImageReader reader(file);
        image = reader.read();
    }
    nuvtest::installDefaultHandler();
    told->clear();
    for (const NuvPromptRequest& r : NuvPrompt::log())
        if (r.kind == NuvPromptRequest::Information || r.kind == NuvPromptRequest::Warning)
            *told += r.text;
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage TestShownResolution::exportedAlone(const QString& way)
{
    static QMap<QString, QImage> alone;
    if (!alone.contains(way)) {
        const qint64 budget = NuvMediaMemory::instance().budget();
        NuvMediaMemory::instance().setBudget(0);
        QString told;
        if (open(fullFramePhoto(false), nuvtest::sandbox().path() + "/photo alone.kvt"))
            alone.insert(way, exported(way, &told));
        NuvMediaMemory::instance().setBudget(budget);
    }
    return alone.value(way);
}

void TestShownResolution::fullFramePhotoKeepsItsDetail_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("Export Image") << "image";
    QTest::newRow("clipboard") << "clipboard";
}

// A detailed photo over the whole frame, with 39 other phone photos as
// thumbnails in front of it: the photo is exported as it is alone, and the
// view does not say it shows the slide at a lower resolution.
void TestShownResolution::fullFramePhotoKeepsItsDetail()
{
    QFETCH(QString, way);
    QVERIFY(!detailedPhoto().isEmpty());
    QCOMPARE(thumbnailPhotos().size(), kThumbnails);
    const QImage alone = exportedAlone(way);
    QCOMPARE(alone.size(), QSize(1920, 1080));

    QVERIFY(open(fullFramePhoto(true), nuvtest::sandbox().path() + "/photo and thumbnails.kvt"));
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    QTRY_VERIFY_WITH_TIMEOUT(!NuvPictureLoader::instance().isDecodingAny() && view->frameComplete(), 240000);
    QVERIFY(!NuvResolutionNotice::instance().wasTold(NuvResolutionNotice::LowerResolution));
    QVERIFY2(!m_window->m_pStatusbar->message().contains("lower resolution"),
             qPrintable(m_window->m_pStatusbar->message()));

    QString told;
    const QImage withThumbnails = exported(way, &told);
    QCOMPARE(withThumbnails.size(), QSize(1920, 1080));
    QVERIFY2(!told.contains("lower resolution"), qPrintable(told));
    const double apart = psnr(alone, withThumbnails, kAboveThumbnails);
    const double detail = edgeEnergy(withThumbnails, kAboveThumbnails) / edgeEnergy(alone, kAboveThumbnails);
    QVERIFY2(apart >= 40 && detail > 0.97 && detail < 1.03,
             qPrintable(QString("PSNR %1 dB, edge energy %2 of the photo's alone").arg(apart).arg(detail)));
    QVERIFY(showsThumbnails(withThumbnails));
}

void TestShownResolution::exportPastTheMemorySaysSo_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("done");
    QTest::newRow("Export Image") << "image" << "Export complete!";
    QTest::newRow("clipboard") << "clipboard" << "The view was copied to the clipboard.";
}

// The same slide where the memory holds its pictures only well below the
// size they are drawn at: they are held lower, every one still shows, and
// the export says so with its result.
void TestShownResolution::exportPastTheMemorySaysSo()
{
    QFETCH(QString, way);
    QFETCH(QString, done);
    QVERIFY(!detailedPhoto().isEmpty());
    QCOMPARE(thumbnailPhotos().size(), kThumbnails);
    const QImage alone = exportedAlone(way);
    // The photo drawn over the frame takes 16 MB at the size it is drawn.
    NuvMediaMemory::instance().setBudget(qint64(8) << 20);
    QVERIFY(open(fullFramePhoto(true), nuvtest::sandbox().path() + "/past the memory.kvt"));
    QString told;
    const QImage reduced = exported(way, &told);
    QCOMPARE(reduced.size(), QSize(1920, 1080));
    QVERIFY2(told.startsWith(done) && told.contains("lower resolution"), qPrintable(told));
    const double detail = edgeEnergy(reduced, kAboveThumbnails) / edgeEnergy(alone, kAboveThumbnails);
    QVERIFY2(detail < 0.9, qPrintable(QString("edge energy %1 of the photo's alone").arg(detail)));
    QVERIFY(showsThumbnails(reduced));
}

// The detailed photo as a thumbnail on the first slide, over the whole
// frame on the second and over half of it on the third. Going to the
// second, the view shows it at once as it held it for the thumbnail, not
// the placeholder, its timers ticking, and holds it at the size it is
// drawn once that one is decoded; going on to the third, a step smaller,
// it keeps what it holds.
void TestShownResolution::pictureGrowingOnScreenIsHeldLarger()
{
    // A file of its own: no size of it is decoded yet.
    const QString photo = nuvtest::sandbox().path() + "/growing photo.png";
    QVERIFY(!detailedPhoto().isEmpty() && QFile::copy(detailedPhoto(), photo));
    const QString node = "<node nodeid='2' type='imagenode' image='" + photo.toHtmlEscaped() +
                         "' width='%1' height='%2' animatestyle='0'/>";
    const QString slides =
        slide(1, node.arg(8).arg(6)) + slide(2, node.arg(180).arg(135)) + slide(3, node.arg(90).arg(67.5));
    QVERIFY(open("<presentation size='1920:1080:Pixel:72:Pixel/Inch:1'>" + slides + "</presentation>",
                 nuvtest::sandbox().path() + "/growing photo.kvt"));
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    NuvPictureLoader& loader = NuvPictureLoader::instance();
    QTRY_VERIFY_WITH_TIMEOUT(!loader.isDecodingAny() && view->frameComplete(), 240000);
    const quint64 decodes = NuvPictureLoader::decodeCount();
    const auto shown = [view] {
        QImage frame(view->size(), QImage::Format_ARGB32);
        view->grabThumbnail(frame, true);
        return frame.convertToFormat(QImage::Format_RGB32);
    };
    const QRect middle(view->width() / 2 - 100, view->height() / 2 - 75, 200, 150);

    nuvtest::Ticker ticker([&] { return loader.isDecodingAny(); });
    m_window->m_pPresentation->setCurSlide(1);
    view->repaint();
    const QImage first = shown();
    const QColor firstMiddle = first.pixelColor(middle.center());
    QVERIFY2(firstMiddle != Qt::white && firstMiddle.value() > 40, qPrintable(firstMiddle.name()));
    QVERIFY(loader.isDecoding(photo));
    const double blurred = edgeEnergy(first, middle);
    double sharp = 0;
    QTRY_VERIFY2_WITH_TIMEOUT((sharp = edgeEnergy(shown(), middle)) > 3 * blurred,
                              qPrintable(QString("edge energy %1, then %2").arg(blurred).arg(sharp)), 240000);
    QCOMPARE(NuvPictureLoader::decodeCount() - decodes, quint64(1));
    QVERIFY2(ticker.longest < 20000, qPrintable(QString("%1 ms").arg(ticker.longest)));

    m_window->m_pPresentation->setCurSlide(2);
    view->repaint();
    QVERIFY(!loader.isDecodingAny());
    QCOMPARE(NuvPictureLoader::decodeCount() - decodes, quint64(1));
}

QTEST_MAIN(TestShownResolution)
#include "tst_shownresolution.moc"
