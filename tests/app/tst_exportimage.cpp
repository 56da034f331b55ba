/*
 * Checks still-image export end to end: KvtExportImage renders the document when built and keeps
 * the picture in m_image, and on accept asks for a file through NuvPrompt, writes the chosen
 * region and stores its settings; the main window's export and clipboard commands are driven
 * through their actions. One TovraMain is built for the whole run and shared by every test. init
 * deletes the settings file, clears the prompt log and resets render size and view, answerSaveFile
 * installs the handler that answers file and question prompts, and cleanup puts the default
 * handler back. Written files are read back with Qt, ImageMagick and ffmpeg and compared with the
 * rendered frame, while the tile plan and the bilinear scaler are checked directly.
 */
#include "nuvtestenv.h"
#include "nuvtestfulldisk.h"
#include "nuvtesttools.h"

#include "kvtexportimage.h"
#include "nuvimagefile.h"
#include "picregion.h"
#include "tovramain.h"
#include "ui_kvtexportimage.h"
#include "ui_tovramain.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvnode.h"
#include "qogreglwidget.h"

#include <QClipboard>
#include <QPainter>
#include <QComboBox>
#include <QCheckBox>
#include <QImageReader>
#include <QLabel>
#include <QSettings>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using nuvtest::fileBytes;

namespace {

// The list the dialog must offer, compared verbatim with the save request in writesEveryFormat.
const QString kFilters = "PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;"
                         "TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;XBM (*.xbm);;"
                         "PPM (*.ppm);;ICON (*.ico)";

QSettings settings()
{
    return QSettings(getAppdataPath(), QSettings::IniFormat);
}

// Returns the entry containing exactly "(*.<suffix>)": "tiff" finds the Tiff entry, and an empty
// or unknown suffix finds none and gives an empty filter.
QString filterFor(const QString& suffix)
{
    for (const QString& f : kFilters.split(";;"))
        if (f.contains("(*." + suffix + ")"))
            return f;
    return QString();
}

// ImageMagick's view of a file: "<format> <width> <height>".
QString identify(const QString& path)
{
    // Section 0 is the format name and the rest is "w h"; trimmed drops trailing whitespace from
    // the tool's output.
    return QString::fromLatin1(nuvtest::runTool("identify", {"-format", "%m %w %h", path})).trimmed();
}

// Decodes a file with ImageMagick.
QImage decodeWithMagick(const QString& path)
{
    // ImageMagick re-encodes the file as PNG on standard output, which Qt decodes; output Qt
    // cannot read gives a null image.
    return QImage::fromData(nuvtest::runTool("convert", {path, "png:-"}), "PNG").convertToFormat(QImage::Format_ARGB32);
}

// Decodes a file with ffmpeg into RGBA pixels of the given size.
QImage decodeWithFfmpeg(const QString& path, const QSize& size)
{
    // Raw video has no header, so the caller supplies the size; any output that is not exactly
    // width x height x 4 bytes gives a null image.
    const QByteArray raw = nuvtest::runTool(
        "ffmpeg", {"-v", "error", "-i", path, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgba", "-"});
    if (raw.size() != size.width() * size.height() * 4)
        return QImage();
    // The QImage wraps raw's buffer without copying; convertToFormat makes an image with its own
    // pixels, so the result outlives raw.
    return QImage(reinterpret_cast<const uchar*>(raw.constData()), size.width(), size.height(),
                  QImage::Format_RGBA8888)
        .convertToFormat(QImage::Format_ARGB32);
}

// A document with a red text in the middle of the given background.
QString sceneXml(const QString& background, const QString& size)
{
    // The background node's XML is escaped into an attribute of the presentation, its attributes
    // coming from the caller; size is the presentation's size string. The text is filled pure red
    // so isRed finds it after rendering and encoding.
    return QString("<presentation size='%1' background=\"%2\"><slide id='1' name='main'>"
                   "<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' height='30' depth='1' "
                   "animatestyle='0'><textelement text='Hi' font='DejaVu Sans' fontsize='200' type='0' "
                   "fillcolor='1,0,0'/></node></slide></presentation>")
        .arg(size, escape("<node type='backgroundnode' " + background + "/>"));
}

bool isRed(QRgb p)
{
    // Loose thresholds let antialiasing and lossy encoding shift the colour, but the pixel must be
    // fully opaque.
    return qRed(p) >= 200 && qGreen(p) <= 40 && qBlue(p) <= 40 && qAlpha(p) == 255;
}

int countPixels(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Largest difference of any channel of two pixels.
int pixelDifference(QRgb p, QRgb q)
{
    // (10,20,30,255) against (12,20,27,250) gives 5, from alpha.
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q)),
                     std::abs(qAlpha(p) - qAlpha(q))});
}

bool hasRequest(NuvPromptRequest::Kind kind, const QString& text = QString())
{
    // An empty text matches any request of that kind.
    return std::any_of(NuvPrompt::log().begin(), NuvPrompt::log().end(), [&](const NuvPromptRequest& r) {
        return r.kind == kind && (text.isEmpty() || r.text == text);
    });
}

// Root passes every permission check, which would make a read-only folder
// writable. While this lives the thread checks permissions like a user.
class PermissionChecks
{
public:
    PermissionChecks()
    {
        // If capget fails nothing is changed, m_changed stays false and the destructor does
        // nothing.
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        // Only the effective set loses the two overrides; the permitted set is kept so the
        // destructor can restore them. Both capabilities are below 32, so they sit in the first
        // data word.
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_changed = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~PermissionChecks()
    {
        if (m_changed)
            syscall(SYS_capset, &m_header, m_saved);
    }

private:
    // Version 3 uses two data words; pid 0 names the calling thread.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_changed = false;
};

} // namespace

class TestExportImage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void renderPlan_data();
    void renderPlan();
    void formReadsSettings_data();
    void formReadsSettings();
    void saveRegionAndSize();
    void emptyRegionAsksFirst();
    void writesEveryFormat_data();
    void writesEveryFormat();
    void longPathsNeedNoBuffer();
    void failedWritesKeepDialogOpen_data();
    void failedWritesKeepDialogOpen();
    void readOnlyFolderKeepsOldFile();
    void fullDiskKeepsOldPicture_data();
    void fullDiskKeepsOldPicture();
    void addedSuffixAsksBeforeReplacing_data();
    void addedSuffixAsksBeforeReplacing();
    void settingsAndOutputFolder();
    void outputFolderWithoutLauncherIsTold();
    void exportActionClearsSelectionFirst();
    void commandsNeedAnIdleDocument_data();
    void commandsNeedAnIdleDocument();
    void clipboardCarriesViewAndDpi();
    void clipboardHidesSelection();
    void tiledRenderMatchesSingle_data();
    void tiledRenderMatchesSingle();
    void transparentBackground_data();
    void transparentBackground();
    void changeSizeRendersAgain();
    void bilinearScaler_data();
    void bilinearScaler();
    void bilinearScalerFadesEdges();

private:
    // Answers the next save-file dialog with a name and a chosen filter.
    void answerSaveFile(const QString& name, const QString& filter, int question = QMessageBox::Yes);
    void setRenderSize(const QString& size);
    // Replaces the document with sceneXml's red text on that background; the default size is 640 x
    // 480 pixels at 300 dpi.
    void loadScene(const QString& background, const QString& size = "640:480:Pixel:300:Pixel/Inch:1");

    std::unique_ptr<TovraMain> m_window;
    // Export folder for the whole run; tests that need an empty folder make their own
    // QTemporaryDir.
    QTemporaryDir m_out;
    // These three are read by the handler answerSaveFile installs, each time a request arrives.
    QString m_saveName;
    QString m_saveFilter;
    int m_questionAnswer = QMessageBox::Yes;
};

void TestExportImage::initTestCase()
{
    nuvtest::closeEveryDialog();
    m_window = std::make_unique<TovraMain>(nullptr);
    m_window->resize(1000, 700);
    m_window->show();
    // m_pPresentation may still be null right after show(); the wait polls until it is set or
    // kPatienceMs runs out.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    QVERIFY(m_out.isValid());
}

void TestExportImage::init()
{
    // Without the file every dialog starts from defaults, and the cleared log lets hasRequest see
    // only this test's prompts.
    QFile::remove(getAppdataPath());
    NuvPrompt::clearLog();
    setRenderSize("160:120:Pixel:300:Pixel/Inch:1");
    // Small enough for every format (icons hold at most 256 pixels a side).
    m_window->m_pOgreWidget->setGeometry(0, 0, 240, 180);
    // An empty name and filter until a test names a file.
    answerSaveFile(QString(), QString());
}

void TestExportImage::cleanup()
{
    // The handler from answerSaveFile captures this object; the default one keeps it from
    // answering later tests.
    nuvtest::installDefaultHandler();
}

void TestExportImage::answerSaveFile(const QString& name, const QString& filter, int question)
{
    m_saveName = name;
    m_saveFilter = filter;
    m_questionAnswer = question;
    // Save requests get the name and filter as the user's choice, questions get the stored button,
    // anything else the default answer.
    NuvPrompt::setHandler([this](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::SaveFile)
            return QStringList{m_saveName, m_saveFilter};
        if (r.kind == NuvPromptRequest::Question)
            return m_questionAnswer;
        return nuvtest::defaultAnswer(r);
    });
}

void TestExportImage::setRenderSize(const QString& size)
{
    // Setting the size attribute directly skips the render-size dialog; the repaint makes the view
    // draw at the new size before a dialog renders.
    m_window->m_pPresentation->m_attribute->setAttrValue("size", size);
    m_window->m_pOgreWidget->repaint();
}

void TestExportImage::loadScene(const QString& background, const QString& size)
{
    NuvPresentation* doc = m_window->m_pPresentation;
    // initialize replaces the document's content in place, and the view is pointed at it again.
    QVERIFY(doc->initialize(sceneXml(background, size)));
    m_window->m_pOgreWidget->setNuvPresentation(doc);
}

void TestExportImage::renderPlan_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("software");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("padX");
    QTest::addColumn<int>("tileW");
    QTest::addColumn<int>("tileH");
    // Hardware renders at factor 1, up to 2000 pixels a side in one piece. 2001 takes two tiles of
    // 1001, 2002 wide, so padX is 1; 5001 takes five of 1001 and padX is 4. In software, 2500 at
    // 3x is 7500 pixels: eight tiles of 938 make 7504 and padX is 4, while its 3000 rows take
    // three tiles of 1000.
    QTest::newRow("hardware never supersamples") << QSize(300, 200) << false << 1 << 1 << 1 << 0 << 300 << 200;
    QTest::newRow("software small: 4x in tiles") << QSize(2000, 2000) << true << 4 << 8 << 8 << 0 << 1000 << 1000;
    QTest::newRow("software 2500: 3x") << QSize(2500, 1000) << true << 3 << 8 << 3 << 4 << 938 << 1000;
    QTest::newRow("software 2700: 2x") << QSize(2700, 1000) << true << 2 << 6 << 2 << 0 << 900 << 1000;
    QTest::newRow("software huge: 1x") << QSize(4500, 1000) << true << 1 << 5 << 1 << 0 << 900 << 1000;
    QTest::newRow("2000 is one render") << QSize(2000, 10) << false << 1 << 1 << 1 << 0 << 2000 << 10;
    QTest::newRow("2001 is two tiles") << QSize(2001, 10) << false << 1 << 2 << 1 << 1 << 1001 << 10;
    QTest::newRow("4000 is four") << QSize(4000, 10) << false << 1 << 4 << 1 << 0 << 1000 << 10;
    QTest::newRow("5001 widened by four") << QSize(5001, 10) << false << 1 << 5 << 1 << 4 << 1001 << 10;
    QTest::newRow("16384, the largest") << QSize(16384, 16384) << false << 1 << 17 << 17 << 4 << 964 << 964;
}

void TestExportImage::renderPlan()
{
    QFETCH(QSize, area);
    QFETCH(bool, software);
    const KvtExportImage::RenderPlan plan = KvtExportImage::renderPlan(area, software);
    QTEST(plan.factor, "factor");
    QTEST(plan.cols, "cols");
    QTEST(plan.rows, "rows");
    QTEST(plan.padX, "padX");
    QTEST(plan.tileW, "tileW");
    QTEST(plan.tileH, "tileH");
    // The tiles cover the supersampled area exactly once the widening is cut.
    QCOMPARE(plan.tileW * plan.cols - plan.padX, area.width() * plan.factor);
    // padY is no data column and is checked only here: 17 rows of 964 are 16388, leaving 4 to cut
    // from 16384.
    QCOMPARE(plan.tileH * plan.rows - plan.padY, area.height() * plan.factor);
    QVERIFY(plan.tileW <= 2000 && plan.tileH <= 2000);
    // An area rendered in tiles gets tiles whose render takes well under a second.
    QVERIFY(plan.cols * plan.rows == 1 || (plan.tileW <= 1024 && plan.tileH <= 1024));
}

void TestExportImage::formReadsSettings_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QRectF>("region");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("openFolder");
    // Defaults are the whole frame, 0 to 100 per cent each way, a background, and opening the
    // folder. The stored row gives edges: left 10 to right 60 and top 20.5 to bottom 70 make 50 x
    // 49.5; background "0" checks ck_withbackground and "Open Export Folder" "0" unchecks the
    // folder box.
    QTest::newRow("defaults") << QVariantMap() << QRectF(0, 0, 100, 100) << false << true;
    QTest::newRow("stored") << QVariantMap{{"Export Image/clip left", "10"}, {"Export Image/clip top", "20.5"},
                                           {"Export Image/clip right", "60"}, {"Export Image/clip bottom", "70"},
                                           {"Export Image/background", "0"}, {"Open Export Folder", "0"}}
                            << QRectF(10, 20.5, 50, 49.5) << true << false;
}

void TestExportImage::formReadsSettings()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QRectF, region);
    {
        // Scoped so s is destroyed, writing the values, before the dialog reads the file.
        QSettings s = settings();
        for (auto it = stored.begin(); it != stored.end(); ++it)
            s.setValue(it.key(), it.value());
    }
    KvtExportImage dialog(m_window->centralWidget());
    QCOMPARE(dialog.objectName(), QString("KvtExportImage"));
    QCOMPARE(dialog.windowTitle(), QString("Export Image"));
    QVERIFY(!dialog.m_bUpdating);
    QCOMPARE(dialog.m_saveRect, region);
    // The spin boxes hold edges: edSaveRectW shows the right edge and edSaveRectH the bottom one.
    QCOMPARE(dialog.ui->edSaveRectX->value(), region.left());
    QCOMPARE(dialog.ui->edSaveRectW->value(), region.right());
    QCOMPARE(dialog.ui->edSaveRectH->value(), region.bottom());
    QTEST(dialog.ui->ck_withbackground->isChecked(), "transparent");
    QTEST(dialog.ui->ck_openfolder->isChecked(), "openFolder");
    QCOMPARE(dialog.ui->cmb_antialiasing->currentIndex(), 0);
    QCOMPARE(dialog.ui->cmb_antialiasing->count(), 2);
    QCOMPARE(dialog.ui->image->size(), QSize(340, 280));
    QVERIFY(dialog.ui->image->testAttribute(Qt::WA_TranslucentBackground));
    // The first render happened, and the engine is back on the screen with
    // its background on.
    QVERIFY(!dialog.m_image.isNull());
    QCOMPARE(dialog.m_image.format(), QImage::Format_ARGB32);
    QVERIFY(!m_window->m_pOgreWidget->isRenderToTexture());
    QVERIFY(m_window->m_pPresentation->useBackGround());
    QVERIFY(!m_window->m_pOgreWidget->m_bExportRender);
}

void TestExportImage::saveRegionAndSize()
{
    KvtExportImage dialog(m_window->centralWidget());
    const QSize full = dialog.m_image.size();
    // The label shows the region in whole pixels; with the full region it is the whole image.
    QCOMPARE(dialog.ui->imageSize->text(), QString("%1 X %2").arg(full.width()).arg(full.height()));
    // Left 25 and right 75 make a width of 50; top 10 with the bottom still at 100 makes 90, so a
    // 160-pixel-wide image would show 80.
    dialog.ui->edSaveRectX->setValue(25);
    dialog.ui->edSaveRectW->setValue(75);
    dialog.ui->edSaveRectY->setValue(10);
    QCOMPARE(dialog.m_saveRect, QRectF(25, 10, 50, 90));
    QCOMPARE(dialog.ui->imageSize->text(),
             QString("%1 X %2").arg(int(full.width() / 100.0 * 50)).arg(int(full.height() / 100.0 * 90)));
    // Left past Right pushes Right along, up to the limit of 100.
    dialog.ui->edSaveRectX->setValue(80);
    // Left 80 passes right 75 and moves it to 81; top 100 pushes the bottom to its limit of 100,
    // leaving a height of 0.
    QCOMPARE(dialog.ui->edSaveRectW->value(), 81.0);
    dialog.ui->edSaveRectY->setValue(100);
    QCOMPARE(dialog.ui->edSaveRectH->value(), 100.0);
    QCOMPARE(dialog.m_saveRect, QRectF(80, 100, 1, 0));
    // The preview paints the image and the region without touching the form.
    dialog.show();
    QVERIFY(!dialog.ui->image->grab().isNull());
}

void TestExportImage::emptyRegionAsksFirst()
{
    const QString path = m_out.filePath("empty.png");
    answerSaveFile(path, filterFor("png"), QMessageBox::No);
    KvtExportImage dialog(m_window->centralWidget());
    // Left 100 pushes the right edge to the limit too, leaving zero width. Answering No to the
    // question, whose default is No, restores the whole frame and no file is asked for.
    dialog.ui->edSaveRectX->setValue(100);
    QCOMPARE(dialog.m_saveRect.width(), 0.0);
    dialog.accept();
    QVERIFY(hasRequest(NuvPromptRequest::Question, "The save region may export empty image, continue?"));
    QCOMPARE(NuvPrompt::log().last().defaultButton, int(QMessageBox::No));
    QCOMPARE(dialog.m_saveRect, QRectF(0, 0, 100, 100));
    QCOMPARE(dialog.ui->edSaveRectW->value(), 100.0);
    QVERIFY(!hasRequest(NuvPromptRequest::SaveFile));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Going on with an empty region writes nothing and says so.
    answerSaveFile(path, filterFor("png"), QMessageBox::Yes);
    dialog.ui->edSaveRectX->setValue(100);
    NuvPrompt::clearLog();
    dialog.accept();
    QVERIFY(hasRequest(NuvPromptRequest::Warning));
    QVERIFY(!hasRequest(NuvPromptRequest::Information, "Export complete!"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestExportImage::writesEveryFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("finalName");
    QTest::addColumn<QString>("magick");
    QTest::addColumn<bool>("holdsDpi");
    QTest::addColumn<QString>("exact");
    // exact says how pixels compare: "rgba" on all channels, "rgb" without alpha, "none" not at
    // all. A name ending in the filter's suffix in any case is kept; any other, like "g.png" under
    // BMP, gets the suffix appended.
    QTest::newRow("png") << "a" << "png" << "a.png" << "PNG" << true << "rgba";
    QTest::newRow("png kept in any case") << "b.PnG" << "png" << "b.PnG" << "PNG" << true << "rgba";
    QTest::newRow("jpg") << "c" << "jpg" << "c.jpg" << "JPEG" << true << "none";
    QTest::newRow("tiff") << "d" << "tiff" << "d.tiff" << "TIFF" << true << "rgba";
    QTest::newRow("tiff kept") << "e.TIFF" << "tiff" << "e.TIFF" << "TIFF" << true << "rgba";
    QTest::newRow("tga") << "f" << "tga" << "f.tga" << "TGA" << false << "rgba";
    QTest::newRow("bmp after other suffix") << "g.png" << "bmp" << "g.png.bmp" << "BMP" << true << "rgb";
    QTest::newRow("gif") << "h" << "gif" << "h.gif" << "GIF" << false << "none";
    QTest::newRow("xpm") << "i" << "xpm" << "i.xpm" << "XPM" << false << "none";
    QTest::newRow("xbm") << "j" << "xbm" << "j.xbm" << "XBM" << false << "none";
    QTest::newRow("ppm") << "k" << "ppm" << "k.ppm" << "PPM" << false << "rgb";
    QTest::newRow("ico") << "l" << "ico" << "l.ico" << "ICO" << false << "rgba";
}

void TestExportImage::writesEveryFormat()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(QString, finalName);
    QFETCH(bool, holdsDpi);
    QTemporaryDir folder;
    answerSaveFile(folder.filePath(name), filterFor(filter));
    KvtExportImage dialog(m_window->centralWidget());
    // Edges 10 to 60 and 20 to 95 make a region of 50% by 75% of the frame, truncated to whole
    // pixels as in region below.
    dialog.ui->edSaveRectX->setValue(10);
    dialog.ui->edSaveRectY->setValue(20);
    dialog.ui->edSaveRectW->setValue(60);
    dialog.ui->edSaveRectH->setValue(95);
    const QSize region(int(dialog.m_image.width() / 100.0 * 50), int(dialog.m_image.height() / 100.0 * 75));
    dialog.accept();

    const QString path = folder.filePath(finalName);
    // Only the final file is in the folder: no temporary or partial file beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{finalName});
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(hasRequest(NuvPromptRequest::Information, "Export complete!"));
    const NuvPromptRequest& ask = *std::find_if(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                                                [](const NuvPromptRequest& r) { return r.kind == NuvPromptRequest::SaveFile; });
    QCOMPARE(ask.title, QString("Export Image"));
    QCOMPARE(ask.filter, kFilters);

    QFETCH(QString, magick);
    const QString seen = identify(path);
    QVERIFY2(seen.section(' ', 0, 0).startsWith(magick), qPrintable(seen));
    QCOMPARE(seen.section(' ', 1), QString("%1 %2").arg(region.width()).arg(region.height()));
    // GIF goes through ffmpeg and TGA through ImageMagick; the rest through QImageReader, whose
    // error is printed when it fails.
    const auto decode = [&](const QString& file) {
        if (filter == "gif")
            return decodeWithFfmpeg(file, region);
        if (filter == "tga")
            return decodeWithMagick(file);
        QImageReader reader(file);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            qWarning() << reader.errorString();
        return image;
    };
    const QImage decoded = decode(path);
    QVERIFY(!decoded.isNull());
    QCOMPARE(decoded.size(), region);
    if (holdsDpi) {
        // 300 dots per inch is int(300 / 0.0254) = 11811 dots per metre.
        QCOMPARE(decoded.dotsPerMeterX(), int(300 / 0.0254));
        QCOMPARE(decoded.dotsPerMeterY(), int(300 / 0.0254));
    }
    // Lossless formats hold exactly the region of the rendered frame.
    QFETCH(QString, exact);
    // The same region cut from the rendered frame, its corner at 10% and 20%.
    const QImage expected = dialog.m_image.copy(QRect(QPoint(int(dialog.m_image.width() / 100.0 * 10),
                                                             int(dialog.m_image.height() / 100.0 * 20)),
                                                      region));
    // The "rgb" mask clears the alpha byte of both pixels so formats without alpha still compare.
    const QRgb mask = exact == "rgba" ? 0xFFFFFFFFu : 0x00FFFFFFu;
    if (exact != "none")
        for (int y = 0; y < region.height(); ++y)
            for (int x = 0; x < region.width(); ++x)
                QCOMPARE(decoded.pixel(x, y) & mask, expected.pixel(x, y) & mask);
    // Written a band at a time, the file reads back as the one the whole
    // picture's encoder writes, resolution and all (JPEG's lossy pixels too).
    QTemporaryDir wholeFolder;
    const QString whole = wholeFolder.filePath(finalName);
    // Stamped with the same 300 dpi so resolution compares too.
    QImage stamped = expected;
    stamped.setDotsPerMeterX(int(300 / 0.0254));
    stamped.setDotsPerMeterY(int(300 / 0.0254));
    QVERIFY(writeImageFile(stamped, whole, filter == "png" ? 75 : 90));
    const QImage wholeDecoded = decode(whole);
    // QImage equality compares pixels only, hence the resolution check on the next line.
    QCOMPARE(decoded, wholeDecoded);
    QCOMPARE(decoded.dotsPerMeterX(), wholeDecoded.dotsPerMeterX());
}

void TestExportImage::longPathsNeedNoBuffer()
{
    // Far beyond the 256 bytes the old writers copied paths into.
    QString folder = m_out.path();
    // Four folders of 100 letters each, a to d, put the path past 400 characters.
    for (int i = 0; i < 4; ++i)
        folder += "/" + QString(100, QChar('a' + i));
    QVERIFY(QDir().mkpath(folder));
    for (const QString suffix : {"tga", "gif"}) {
        NuvPrompt::clearLog();
        const QString path = folder + "/still." + suffix;
        answerSaveFile(path, filterFor(suffix));
        KvtExportImage dialog(m_window->centralWidget());
        dialog.accept();
        QVERIFY2(hasRequest(NuvPromptRequest::Information, "Export complete!"), qPrintable(suffix));
        // The default region is the whole frame, so the file has m_image's size.
        QCOMPARE(identify(path).section(' ', 1),
                 QString("%1 %2").arg(dialog.m_image.width()).arg(dialog.m_image.height()));
    }
}

void TestExportImage::failedWritesKeepDialogOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    // An unknown suffix with an empty filter, a folder that does not exist, and a 300-character
    // name, longer than the usual 255-byte limit for one name, each make the write fail.
    QTest::newRow("unsupported format") << "x.abc" << QString();
    QTest::newRow("missing folder") << "missing/x" << "png";
    QTest::newRow("missing folder, tga") << "missing/x" << "tga";
    QTest::newRow("name too long") << QString(300, 'n') << "gif";
}

void TestExportImage::failedWritesKeepDialogOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QTemporaryDir folder;
    answerSaveFile(folder.filePath(name), filterFor(filter));
    KvtExportImage dialog(m_window->centralWidget());
    dialog.accept();
    QVERIFY(hasRequest(NuvPromptRequest::Warning));
    QVERIFY(!hasRequest(NuvPromptRequest::Information, "Export complete!"));
    QVERIFY(!hasRequest(NuvPromptRequest::OpenUrl));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The failure leaves the folder empty, with no partial file.
    QVERIFY(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    // Nothing was exported, so nothing was remembered.
    QVERIFY(!settings().childGroups().contains("Export Image"));
}

void TestExportImage::readOnlyFolderKeepsOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("old.png");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier export");
    old.close();
    // The owner may read and enter the folder but not create files in it.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    answerSaveFile(path, filterFor("png"));
    KvtExportImage dialog(m_window->centralWidget());
    {
        // Under root the probe would still succeed; with the overrides dropped it must fail, or
        // the test is skipped. accept runs inside the scope so the export meets the same checks.
        PermissionChecks asUser;
        QFile probe(folder.filePath("probe"));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("this process can write into read-only folders");
        dialog.accept();
    }
    // Write permission comes back so QTemporaryDir can remove the folder.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(hasRequest(NuvPromptRequest::Warning));
    QVERIFY(!hasRequest(NuvPromptRequest::Information, "Export complete!"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The earlier file keeps its bytes and no other file appears.
    QCOMPARE(fileBytes(path), QByteArray("earlier export"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.png"});
}

void TestExportImage::fullDiskKeepsOldPicture_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::newRow("png") << "png";
    QTest::newRow("tga") << "tga";
    QTest::newRow("gif") << "gif";
}

// The disk is full: the export says so and why, the earlier picture keeps
// every byte, and nothing else is left in the folder.
void TestExportImage::fullDiskKeepsOldPicture()
{
    QFETCH(QString, suffix);
    nuvtest::FullDisk disk;
    const QString path = disk.filePath("shot." + suffix);
    const QByteArray old = "an earlier picture";
    // The old picture is written before fill() so only the export meets the full disk.
    QVERIFY(writeFileSafely(path, old));
    disk.fill();
    answerSaveFile(path, filterFor(suffix));
    KvtExportImage dialog(m_window->centralWidget());
    dialog.accept();
    // Space is freed before the checks so reading the file back does not depend on it.
    disk.unfill();

    QVERIFY(!hasRequest(NuvPromptRequest::Information, "Export complete!"));
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(NuvPrompt::log().last().kind, NuvPromptRequest::Warning);
    // The warning names the native path and, on a second line, the reason FullDisk gives.
    QCOMPARE(NuvPrompt::log().last().text,
             QString("The image could not be written to %1.\n%2").arg(QDir::toNativeSeparators(path), disk.reason()));
    QCOMPARE(fileBytes(path), old);
    QCOMPARE(disk.entries(), QStringList{"shot." + suffix});
}

void TestExportImage::addedSuffixAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("no keeps the file") << int(QMessageBox::No) << false;
    QTest::newRow("yes replaces it") << int(QMessageBox::Yes) << true;
}

void TestExportImage::addedSuffixAsksBeforeReplacing()
{
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QTemporaryDir folder;
    const QString path = folder.filePath("logo.png");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("earlier export");
    old.close();
    // The user typed "logo": the file dialog had nothing to confirm.
    answerSaveFile(folder.filePath("logo"), filterFor("png"), answer);
    KvtExportImage dialog(m_window->centralWidget());
    dialog.accept();
    // The question names the full path with the added suffix, and defaults to No.
    QVERIFY(std::any_of(NuvPrompt::log().begin(), NuvPrompt::log().end(), [&](const NuvPromptRequest& r) {
        return r.kind == NuvPromptRequest::Question && r.text.contains(path) && r.defaultButton == QMessageBox::No;
    }));
    // replaced means the bytes are no longer the placeholder text.
    QCOMPARE(fileBytes(path) != "earlier export", replaced);
    QCOMPARE(dialog.result(), int(replaced ? QDialog::Accepted : QDialog::Rejected));
    if (replaced)
        QCOMPARE(QImage(path).size(), dialog.m_image.size());

    // A name the file dialog itself confirmed is not asked about again.
    NuvPrompt::clearLog();
    // This time the name already has its suffix: even with No as the answer, the file is written
    // over.
    answerSaveFile(path, filterFor("png"), QMessageBox::No);
    dialog.accept();
    QVERIFY(!hasRequest(NuvPromptRequest::Question));
    QCOMPARE(QImage(path).size(), dialog.m_image.size());
}

void TestExportImage::settingsAndOutputFolder()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("shot.png");
    answerSaveFile(path, filterFor("png"));
    {
        KvtExportImage cancelled(m_window->centralWidget());
        cancelled.ui->ck_openfolder->setChecked(false);
        // Rejecting stores nothing, not even the changed folder box.
        cancelled.reject();
    }
    QVERIFY(settings().allKeys().filter("Export").isEmpty());

    KvtExportImage dialog(m_window->centralWidget());
    // One click checks ck_withbackground, stored below as background "0".
    dialog.ui->ck_withbackground->click();
    dialog.ui->edSaveRectX->setValue(12.5);
    dialog.ui->edSaveRectH->setValue(80);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QSettings s = settings();
    // Values are stored as strings; the right edge keeps its default 100 and the top its 0.
    QCOMPARE(s.value("Open Export Folder").toString(), QString("1"));
    QCOMPARE(s.value("Export Image/background").toString(), QString("0"));
    QCOMPARE(s.value("Export Image/clip left").toString(), QString("12.5"));
    QCOMPARE(s.value("Export Image/clip top").toString(), QString("0"));
    QCOMPARE(s.value("Export Image/clip right").toString(), QString("100"));
    QCOMPARE(s.value("Export Image/clip bottom").toString(), QString("80"));
    // Compared by canonical path so a folder reached through a link still matches.
    QCOMPARE(QDir(getLastOpenPath(6, QString())).canonicalPath(), QDir(folder.path()).canonicalPath());
    // The folder opens in the desktop's file manager (recorded, not started).
    const NuvPromptRequest& last = NuvPrompt::log().last();
    QCOMPARE(last.kind, NuvPromptRequest::OpenUrl);
    // The last request opens the folder holding the file; the one before it is titled "Export
    // info".
    QCOMPARE(QUrl(last.folder).toLocalFile(), QFileInfo(path).absolutePath());
    QCOMPARE(NuvPrompt::log().at(NuvPrompt::log().size() - 2).title, QString("Export info"));
}

// Where nothing opens folders, the user is told where the image went.
void TestExportImage::outputFolderWithoutLauncherIsTold()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("shot.png");
    // Returning false for OpenUrl reports that the folder could not be opened.
    NuvPrompt::setHandler([&path](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::SaveFile)
            return QStringList{path, filterFor("png")};
        if (r.kind == NuvPromptRequest::OpenUrl)
            return false;
        return nuvtest::defaultAnswer(r);
    });
    KvtExportImage dialog(m_window->centralWidget());
    dialog.ui->ck_openfolder->setChecked(true);
    dialog.accept();
    QVERIFY(!QImage(path).isNull());
    const NuvPromptRequest& last = NuvPrompt::log().last();
    QCOMPARE(last.kind, NuvPromptRequest::Information);
    // The message names the file's absolute path with native separators.
    QVERIFY2(last.text.contains(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())), qPrintable(last.text));
}

void TestExportImage::exportActionClearsSelectionFirst()
{
    NuvPresentation* doc = m_window->m_pPresentation;
    NuvNode* node = doc->addNode("<node type='basenode' width='40' height='40' depth='10'/>", "");
    QVERIFY(node);
    NuvManipulator* manipulator = m_window->m_pOgreWidget->m_pManipulator;
    // Selects the new node so the action has a selection to clear.
    manipulator->addNode(node, true);
    nuvtest::closeEveryDialog();
    m_window->ui->actionExport->trigger();
    // The selection is gone as soon as trigger returns, yet the dialog is not shown; its Exec
    // request appears only once the event loop runs, within kPatienceMs.
    QVERIFY(manipulator->m_selNodes.isEmpty());
    QVERIFY(!hasRequest(NuvPromptRequest::Exec));
    QTRY_VERIFY_WITH_TIMEOUT(hasRequest(NuvPromptRequest::Exec), nuvtest::kPatienceMs);
    QCOMPARE(NuvPrompt::log().last().title, QString("Export Image"));
}

void TestExportImage::commandsNeedAnIdleDocument_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("no document") << "none";
    QTest::newRow("saving") << "saving";
    QTest::newRow("exporting") << "exporting";
}

void TestExportImage::commandsNeedAnIdleDocument()
{
    QFETCH(QString, state);
    TovraMain& window = *m_window;
    NuvPresentation* doc = window.m_pPresentation;
    // Each row leaves the window with no presentation, saving, or exporting.
    if (state == "none")
        window.m_pPresentation = nullptr;
    window.m_bSaving = state == "saving";
    window.m_bExporting = state == "exporting";
    QGuiApplication::clipboard()->setText("untouched");
    window.ui->actionExport->trigger();
    window.ui->actionExport_Clipboard->trigger();
    // Gives any queued work from either command time to run.
    QTest::qWait(300);
    // The window is put back before any check, so a failing check does not leave it busy or
    // without a document for later tests.
    window.m_pPresentation = doc;
    window.m_bSaving = window.m_bExporting = false;
    QVERIFY(!hasRequest(NuvPromptRequest::Exec));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
    // Busy: each command says why it refused.
    QCOMPARE(int(std::count_if(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                               [](const NuvPromptRequest& r) { return r.kind == NuvPromptRequest::Information; })),
             state == "none" ? 0 : 2);
}

void TestExportImage::clipboardCarriesViewAndDpi()
{
    // 640 x 360 at 150 dpi: the copy carries int(150 / 0.0254) = 5905 dots per metre.
    setRenderSize("640:360:Pixel:150:Pixel/Inch:1");
    NuvManipulator* manipulator = m_window->m_pOgreWidget->m_pManipulator;
    m_window->ui->actionExport_Clipboard->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    // The document frame at its render size, not the 240 x 180 view.
    QCOMPARE(copied.size(), QSize(640, 360));
    QCOMPARE(copied.dotsPerMeterX(), int(150 / 0.0254));
    QCOMPARE(copied.dotsPerMeterY(), int(150 / 0.0254));
    // The selection is shown again after the copy.
    QVERIFY(manipulator->selectionShown());
}

void TestExportImage::clipboardHidesSelection()
{
    // A white background keeps the mark colour and the red text apart from it.
    loadScene("backgroundtype='color' backgroundcolor='1,1,1,1'");
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    NuvManipulator* manipulator = view->m_pManipulator;
    // Selects the text, the slide root's first child.
    manipulator->addNode(m_window->m_pPresentation->currentSlide()->m_pRoot->m_children.first(), false);
    // Counts pixels of the exact colour this test takes as the selection's marks.
    auto marks = [](const QImage& image) {
        return countPixels(image, [](QRgb p) { return p == qRgb(0xFF, 0x80, 0x00); });
    };
    QVERIFY(marks(view->renderImage(view->width(), view->height())) > 100);

    m_window->ui->actionExport_Clipboard->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(marks(copied), 0);
    QVERIFY(countPixels(copied, isRed) > 200);
    // The marks come back on screen, and the copy is the document frame
    // without them, at the document's render size.
    QVERIFY(manipulator->selectionShown());
    QVERIFY(marks(view->renderImage(view->width(), view->height())) > 100);
    QRect area, frame;
    view->getExportSize(area, true);
    view->getExportSize(frame, false);
    // 640 x 480 is loadScene's default size.
    QCOMPARE(copied.size(), QSize(640, 480));
    // The reference is rendered with the marks hidden, at the export area, and cut to the frame;
    // then the marks return and the selection is cleared for later tests.
    manipulator->showSelection(false);
    QCOMPARE(copied, view->renderImage(area.width(), area.height()).copy(frame));
    manipulator->showSelection(true);
    manipulator->clearNode(false);
}

void TestExportImage::tiledRenderMatchesSingle_data()
{
    QTest::addColumn<QSize>("document");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<bool>("software");
    QTest::addColumn<int>("cols");
    QTest::newRow("three columns") << QSize(2400, 700) << QSize(480, 140) << false << 3;
    QTest::newRow("four columns") << QSize(4000, 500) << QSize(800, 100) << false << 4;
    QTest::newRow("three columns widened by two") << QSize(2401, 700) << QSize(2401, 700) << false << 3;
    QTest::newRow("three rows widened by two") << QSize(700, 2200) << QSize(350, 1100) << false << 1;
    QTest::newRow("supersampled 4x") << QSize(600, 400) << QSize(300, 200) << true << 3;
    QTest::newRow("wider view, supersampled") << QSize(600, 400) << QSize(500, 200) << true << 4;
    QTest::newRow("six rows of odd height, supersampled") << QSize(500, 2701) << QSize(200, 1080) << true << 1;
}

void TestExportImage::tiledRenderMatchesSingle()
{
    QFETCH(QSize, document);
    QFETCH(QSize, view);
    QFETCH(bool, software);
    QFETCH(int, cols);
    // The view's geometry sets the export area, which the plan for this row must split into cols
    // columns.
    loadScene("backgroundtype='color' backgroundcolor='0.2,0.4,0.9,1'",
              QString("%1:%2:Pixel:72:Pixel/Inch:1").arg(document.width()).arg(document.height()));
    QOgreGLWidget* gl = m_window->m_pOgreWidget;
    gl->setGeometry(QRect(QPoint(0, 0), view));
    QRect area, frame;
    gl->getExportSize(area, true);
    gl->getExportSize(frame, false);
    const KvtExportImage::RenderPlan plan = KvtExportImage::renderPlan(area.size(), software);
    QCOMPARE(plan.cols, cols);
    // The row must really be tiled, or the comparison would prove nothing.
    QVERIFY(plan.cols * plan.rows > 1);

    QTemporaryDir folder;
    const QString path = folder.filePath("tiled.png");
    answerSaveFile(path, filterFor("png"));
    KvtExportImage dialog(m_window->centralWidget());
    // Index 1 of the antialiasing combo is expected to raise a warning, and no warning appears
    // when it is left alone.
    if (software)
        dialog.ui->cmb_antialiasing->setCurrentIndex(1);
    QVERIFY(hasRequest(NuvPromptRequest::Warning) == software);
    dialog.accept();
    const QImage exported = QImage(path).convertToFormat(QImage::Format_ARGB32);
    // The exported picture has the document's size whatever the tiling.
    QCOMPARE(exported.size(), document);

    // The same frame rendered in one piece, cut and scaled the same way.
    const int f = plan.factor;
    // m_bExportRender is on only for this reference render.
    gl->m_bExportRender = true;
    QImage single = gl->renderImage(area.width() * f, area.height() * f);
    gl->m_bExportRender = false;
    // The frame is cut at f times its position and size; for f > 1 it is then shrunk to the frame
    // with smooth scaling.
    single = single.copy(QRect(frame.x() * f, frame.y() * f, frame.width() * f, frame.height() * f));
    if (f > 1)
        single = single.scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(countPixels(single, isRed) > 1000);
    // Tiles of a small area are cut from renders of the whole: the same to
    // the rounding of the scaling. A larger area's tiles are rendered on
    // their own, which puts an edge sample on the other side now and then:
    // a few pixels may differ by a render pixel's share of an output pixel.
    const bool alone = qint64(area.width()) * area.height() * f * f > 2560 * 1440;
    // One sample's share of an output pixel: 255 / (f x f) + 1, so 256 at f = 1, 64 at f = 2 and
    // 16 at f = 4.
    const int sampleShare = 255 / (f * f) + 1;
    int off = 0, most = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const int d = pixelDifference(exported.pixel(x, y), single.pixel(x, y));
            most = std::max(most, d);
            // off counts pixels differing by more than 1 in some channel; most keeps the largest
            // difference seen.
            off += d > 1 ? 1 : 0;
        }
    const QString seen = QString("%1 pixels off, by up to %2").arg(off).arg(most);
    // Small areas allow a difference of 1 everywhere; large ones let up to 10 pixels go past 1,
    // none past sampleShare.
    QVERIFY2(alone ? off <= 10 && most <= sampleShare : most <= 1, qPrintable(seen));
    // The engine is back on the screen after the export.
    QVERIFY(!gl->isRenderToTexture());
}

void TestExportImage::transparentBackground_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<bool>("software");
    QTest::newRow("opaque") << false << false;
    QTest::newRow("transparent") << true << false;
    QTest::newRow("transparent, supersampled") << true << true;
}

void TestExportImage::transparentBackground()
{
    QFETCH(bool, transparent);
    QFETCH(bool, software);
    // The white background is opaque; clicking ck_withbackground below leaves it out.
    loadScene("backgroundtype='color' backgroundcolor='1,1,1,1'");
    m_window->m_pOgreWidget->setGeometry(0, 0, 240, 180);
    KvtExportImage dialog(m_window->centralWidget());
    if (transparent)
        dialog.ui->ck_withbackground->click();
    if (software)
        dialog.ui->cmb_antialiasing->setCurrentIndex(1);
    // The document keeps its background setting after the dialog's render.
    QVERIFY(m_window->m_pPresentation->useBackGround());
    const QImage& image = dialog.m_image;
    // Pixel (1, 1) lies in the background, away from the text.
    const QRgb corner = image.pixel(1, 1);
    QCOMPARE(qAlpha(corner), transparent ? 0 : 255);
    QVERIFY(countPixels(image, isRed) > 200);
    const int clear = countPixels(image, [](QRgb p) { return qAlpha(p) == 0; });
    // Transparent: more than half the frame is clear; opaque: no pixel is.
    QVERIFY(transparent ? clear > image.width() * image.height() / 2 : clear == 0);

    // Both files keep the background out: PNG by alpha, GIF by its
    // transparent colour.
    QTemporaryDir folder;
    for (const QString suffix : {"png", "gif"}) {
        const QString path = folder.filePath("still." + suffix);
        answerSaveFile(path, filterFor(suffix));
        dialog.accept();
        QVERIFY(QFile::exists(path));
        // GIF is decoded by ffmpeg at the dialog's output size, PNG by Qt.
        const QImage decoded = suffix == "gif" ? decodeWithFfmpeg(path, dialog.m_outputSize) : QImage(path);
        QCOMPARE(decoded.size(), dialog.m_outputSize);
        QCOMPARE(qAlpha(decoded.pixel(1, 1)), transparent ? 0 : 255);
        QVERIFY(countPixels(decoded, isRed) > 200);
        QCOMPARE(countPixels(decoded, [](QRgb p) { return qAlpha(p) == 0; }) > 0, transparent);
    }
}

void TestExportImage::changeSizeRendersAgain()
{
    loadScene("backgroundtype='color' backgroundcolor='1,1,1,1'", "640:360:Pixel:72:Pixel/Inch:1");
    KvtExportImage dialog(m_window->centralWidget());
    const QSize wide = dialog.m_image.size();
    QVERIFY(wide.width() > wide.height());
    // The render-size dialog answers with a portrait size.
    NuvPrompt::setHandler([this](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::Exec)
            return nuvtest::defaultAnswer(r);
        m_window->m_pPresentation->m_attribute->setAttrValue("size", "300:600:Pixel:72:Pixel/Inch:1");
        return int(QDialog::Accepted);
    });
    dialog.ui->btn_changeSize->click();
    // The dialog rendered again at the new size, and the label and m_outputSize follow it.
    QVERIFY(dialog.m_image.height() > dialog.m_image.width());
    QCOMPARE(dialog.m_outputSize, QSize(300, 600));
    QCOMPARE(dialog.ui->imageSize->text(), QString("300 X 600"));
}

void TestExportImage::bilinearScaler_data()
{
    QTest::addColumn<QSize>("from");
    QTest::addColumn<QSize>("to");
    QTest::newRow("same size") << QSize(7, 5) << QSize(7, 5);
    QTest::newRow("up") << QSize(4, 3) << QSize(12, 9);
    QTest::newRow("down") << QSize(40, 30) << QSize(10, 6);
}

void TestExportImage::bilinearScaler()
{
    QFETCH(QSize, from);
    QFETCH(QSize, to);
    // A flat colour stays that colour wherever all four neighbours are inside.
    QImage src(from, QImage::Format_ARGB32);
    src.fill(qRgba(200, 100, 50, 255));
    QImage dst(to, QImage::Format_ARGB32);
    dst.fill(0);
    // PicRegion takes pixels, bytes per line, width and height, in that order.
    const PicRegion s{reinterpret_cast<quint32*>(src.bits()), src.bytesPerLine(), src.width(), src.height()};
    const PicRegion d{reinterpret_cast<quint32*>(dst.bits()), dst.bytesPerLine(), dst.width(), dst.height()};
    PicZoom_Bilinear_Common(d, s);
    // Edge pixels fade, so upscaling skips a margin of the scale factor: 4 to 12 wide gives 3; the
    // other rows check every pixel.
    const int margin = to.width() > from.width() ? to.width() / from.width() : 0;
    for (int y = margin; y < to.height() - margin; ++y)
        for (int x = margin; x < to.width() - margin; ++x)
            QCOMPARE(dst.pixel(x, y), qRgba(200, 100, 50, 255));

    // Empty regions change nothing.
    dst.fill(0x12345678);
    // A zero-width destination and a zero-height source each leave dst as filled.
    PicZoom_Bilinear_Common(PicRegion{d.pixels, d.byteWidth, 0, d.height}, s);
    PicZoom_Bilinear_Common(d, PicRegion{s.pixels, s.byteWidth, s.width, 0});
    QCOMPARE(dst.pixel(0, 0), 0x12345678u);
}

void TestExportImage::bilinearScalerFadesEdges()
{
    // Two columns, black and white, doubled: the middle blends them, the
    // outer columns fade towards transparency.
    QImage src(2, 1, QImage::Format_ARGB32);
    src.setPixel(0, 0, qRgba(0, 0, 0, 255));
    src.setPixel(1, 0, qRgba(255, 255, 255, 255));
    QImage dst(4, 1, QImage::Format_ARGB32);
    // 2 x 1 scaled to 4 x 1, doubling each way along the row.
    PicZoom_Bilinear_Common(PicRegion{reinterpret_cast<quint32*>(dst.bits()), dst.bytesPerLine(), 4, 1},
                            PicRegion{reinterpret_cast<quint32*>(src.bits()), src.bytesPerLine(), 2, 1});
    QVERIFY(qAlpha(dst.pixel(0, 0)) < 255);
    QVERIFY(qAlpha(dst.pixel(3, 0)) < 255);
    // The inner pixel next to black is opaque, with red above black's and below the next pixel's.
    QCOMPARE(qAlpha(dst.pixel(1, 0)), 255);
    QVERIFY(qRed(dst.pixel(1, 0)) > 0 && qRed(dst.pixel(1, 0)) < qRed(dst.pixel(2, 0)));
}

NUV_TEST_MAIN(TestExportImage)
#include "tst_exportimage.moc"
