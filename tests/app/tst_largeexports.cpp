// Exports of pictures too large to hold cheaply. Export Image streams a
// 16384 x 16384 frame to its file a band at a time, behind a bar with
// Cancel, the window answering and the memory bounded by a band; formats
// that need the whole picture say first what it costs. The clipboard, which
// needs the whole picture too, refuses one the computer has no room for,
// and the document stays while it copies.
#include "nuvapptest.h"
#include "nuvtesttools.h"
#include "nuvtestwatch.h"

#include "kvtexportimage.h"
#include "nuvimagefile.h"
#include "ui_kvtexportimage.h"
#include "ui_tovramain.h"

#include "nuvpaths.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"

#include <QCheckBox>
#include <QClipboard>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>

#include <sys/resource.h>

namespace {

const QString kPng = "PNG(Has Alpha Channel)(*.png)";
// The window's timer goes on between tiles: a gap is one tile's render,
// well under a second (bench_hostile measures it), yet more on a machine
// loaded many times over. The whole picture rendered and encoded at once
// stood still for 13 s and more even on a quiet machine.
const qint64 kLongestGapMs = 5000;
const QString kGif = "GIF (*.gif)";

// A red square in the middle of a blue frame of the given size: the render
// of each tile is quick, the picture as large as the size says.
QString squareDocument(const QSize& size)
{
    return QString("<presentation size='%1:%2:Pixel:72:Pixel/Inch:1' correctaspectratio='0' background=\"%3\">"
                   "<slide id='1' name='main'><node nodeid='2' name='Square' type='basenode' width='20' height='20' "
                   "depth='1'><shapeelement shapetype='rect' fillcolor='1,0,0'/></node></slide></presentation>")
        .arg(size.width())
        .arg(size.height())
        .arg(escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='0,0,1,1'/>"));
}

// ImageMagick as Debian sets it up reads pictures of at most 16000 pixels
// a side; a policy of the test's own lets identify read the export's.
void letMagickReadLargePictures()
{
    const QString folder = nuvtest::sandbox().path() + "/magick";
    QDir().mkpath(folder);
    QFile policy(folder + "/policy.xml");
    QVERIFY(policy.open(QIODevice::WriteOnly));
    policy.write("<policymap>\n"
                 "  <policy domain=\"resource\" name=\"width\" value=\"64KP\"/>\n"
                 "  <policy domain=\"resource\" name=\"height\" value=\"64KP\"/>\n"
                 "  <policy domain=\"resource\" name=\"area\" value=\"1GP\"/>\n"
                 "</policymap>\n");
    policy.close();
    qputenv("MAGICK_CONFIGURE_PATH", QFile::encodeName(folder));
}

// The export's bar while it shows.
QProgressDialog* shownBar()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "NuvDocumentProgress")
            return qobject_cast<QProgressDialog*>(w);
    return nullptr;
}

int barValue(QProgressDialog* bar)
{
    const QProgressBar* meter = bar ? bar->findChild<QProgressBar*>() : nullptr;
    return meter ? meter->value() : -1;
}

qint64 kilobytesOf(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(strlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// While it lives the process may hold only so much more data: a user's
// limit (ulimit -d), as a computer short of memory sets one.
class DataLimit
{
public:
    explicit DataLimit(qint64 moreBytes)
    {
        getrlimit(RLIMIT_DATA, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(kilobytesOf("VmData:") * 1024 + moreBytes);
        m_set = kilobytesOf("VmData:") > 0 && setrlimit(RLIMIT_DATA, &limit) == 0;
    }
    ~DataLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_DATA, &m_saved);
    }
    bool isSet() const { return m_set; }

private:
    rlimit m_saved{};
    bool m_set = false;
};

bool toldContaining(const QString& part)
{
    return !nuvtest::told().filter(part).isEmpty();
}

} // namespace

class TestLargeExports : public QObject, public nuvtest::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    // First: it measures the process's peak memory.
    void exportImageStreamsLargePicture();
    void bandsReadBackAsTheWholePicture_data();
    void bandsReadBackAsTheWholePicture();
    void cancelLeavesNoFile_data();
    void cancelLeavesNoFile();
    void wholePictureFormatsSayTheirCost_data();
    void wholePictureFormatsSayTheirCost();
    void clipboardRefusesWhatMemoryCannotHold_data();
    void clipboardRefusesWhatMemoryCannotHold();
    void clipboardKeepsTheDocumentWhileItCopies();

private:
    void openSquare(const QSize& size);
    // Export Image as a user asks for it, the dialog accepted with the
    // file and filter; extra runs on the dialog first.
    void exportImage(const QString& file, const QString& filter,
                     const std::function<void(KvtExportImage&)>& extra = nullptr);

    QTemporaryDir m_out;
    QString m_preview;      // the dialog's preview size, "W X H", as it showed
    QString m_sizeLabel;    // the size the dialog showed
};

void TestLargeExports::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), nuvtest::kPatienceMs));
    letMagickReadLargePictures();
    QVERIFY(m_out.isValid());
}

void TestLargeExports::init()
{
    // Each test starts from the dialog's defaults: the whole frame.
    QFile::remove(getAppdataPath());
    NuvPrompt::clearLog();
    nuvtest::installDefaultHandler();
}

void TestLargeExports::cleanupTestCase()
{
    closeWindow();
}

void TestLargeExports::openSquare(const QSize& size)
{
    nuvtest::openDefine(*m_window, squareDocument(size));
    QCOMPARE(doc()->getRenderSize(), size);
}

void TestLargeExports::exportImage(const QString& file, const QString& filter,
                                   const std::function<void(KvtExportImage&)>& extra)
{
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::SaveFile)
            return QStringList{file, filter};
        auto* dialog = qobject_cast<KvtExportImage*>(r.dialog);
        if (r.kind != NuvPromptRequest::Exec || !dialog)
            return nuvtest::defaultAnswer(r);
        m_preview = QString("%1 X %2").arg(dialog->m_image.width()).arg(dialog->m_image.height());
        m_sizeLabel = dialog->ui->imageSize->text();
        dialog->ui->ck_openfolder->setChecked(false);
        if (extra)
            extra(*dialog);
        dialog->accept();
        return dialog->result();
    });
    m_window->ui->actionExport->trigger();
    nuvtest::installDefaultHandler();
}

// The whole picture would take 1 GiB in memory, and its render and encoding
// minutes of the window's thread: streamed, the memory grows by bands, the
// window's timer keeps ticking, and the file holds every row. The preview
// comes from a render of the pixels it shows.
void TestLargeExports::exportImageStreamsLargePicture()
{
    const QSize size(16384, 16384);
    openSquare(size);
    const QString file = m_out.filePath("large.png");
    const qint64 peakBefore = nuvtest::peakMegabytes();
    bool exporting = true;
    nuvtest::Ticker ticker([&] { return exporting; });
    exportImage(file, kPng);
    exporting = false;
    const qint64 grown = nuvtest::peakMegabytes() - peakBefore;
    qInfo("longest gap of the window's timer: %lld ms; peak memory grew by %lld MB", ticker.longest, grown);

    QVERIFY2(toldContaining("Export complete!"), qPrintable(nuvtest::told().join(" | ")));
    QCOMPARE(QString::fromLatin1(nuvtest::runTool("identify", {"-ping", "-format", "%m %w %h", file})),
             QString("PNG 16384 16384"));
    QCOMPARE(m_sizeLabel, QString("16384 X 16384"));
    // The preview widget shows the frame in 278 x 278 pixels of its 340 x 280.
    QCOMPARE(m_preview, QString("278 X 278"));
    QVERIFY2(grown < 512, qPrintable(QString("%1 MB").arg(grown)));
    QVERIFY(ticker.ticks > 0);
    QVERIFY2(ticker.longest < kLongestGapMs, qPrintable(QString("%1 ms").arg(ticker.longest)));
    QCOMPARE(QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"large.png"});
    QVERIFY(!view()->isRenderToTexture());
    QFile::remove(file);
}

void TestLargeExports::bandsReadBackAsTheWholePicture_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("filter");
    QTest::newRow("jpg") << "jpg" << "JPG (*.jpg)";
    QTest::newRow("tiff") << "tiff" << "Tiff(Has Alpha Channel)(*.tiff)";
    QTest::newRow("bmp") << "bmp" << "BMP (*.bmp)";
    QTest::newRow("tga") << "tga" << "TGA(Has Alpha Channel)(*.tga)";
    QTest::newRow("ppm") << "ppm" << "PPM (*.ppm)";
}

// A region across several bands (a TIFF's strips, a BMP's rows from the
// bottom up, JPEG's blocks across bands): each format's file reads back as
// the whole-picture writer's file of the same pixels (those of the PNG
// export, itself checked against a single render elsewhere).
void TestLargeExports::bandsReadBackAsTheWholePicture()
{
    QFETCH(QString, suffix);
    QFETCH(QString, filter);
    openSquare(QSize(3000, 2200));
    const auto region = [](KvtExportImage& dialog) {
        dialog.ui->edSaveRectX->setValue(10);
        dialog.ui->edSaveRectY->setValue(15);
        dialog.ui->edSaveRectW->setValue(95);
        dialog.ui->edSaveRectH->setValue(90);
    };
    QTemporaryDir folder;
    exportImage(folder.filePath("reference.png"), kPng, region);
    const QImage reference = QImage(folder.filePath("reference.png")).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(reference.size(), QSize(int(3000 * 0.85), int(2200 * 0.75)));
    const QString streamed = folder.filePath("streamed." + suffix);
    exportImage(streamed, filter, region);
    const QString whole = folder.filePath("whole." + suffix);
    QImage stamped = reference;
    stamped.setDotsPerMeterX(int(72 / 0.0254));
    stamped.setDotsPerMeterY(int(72 / 0.0254));
    QVERIFY(writeImageFile(stamped, whole, 90));
    // ImageMagick reads TGA; the toolkit the others.
    const auto decode = [&](const QString& file) {
        if (suffix != "tga")
            return QImageReader(file).read().convertToFormat(QImage::Format_ARGB32);
        return QImage::fromData(nuvtest::runTool("convert", {file, "png:-"}), "PNG").convertToFormat(QImage::Format_ARGB32);
    };
    const QImage fromStream = decode(streamed);
    QCOMPARE(fromStream.size(), reference.size());
    QVERIFY(fromStream == decode(whole));
}

void TestLargeExports::cancelLeavesNoFile_data()
{
    QTest::addColumn<bool>("older"); // a file of the name was there before
    QTest::newRow("new file") << false;
    QTest::newRow("older file stays") << true;
}

// Cancel on the bar half way: nothing is written, an older file keeps its
// bytes, no scratch file stays, and the window goes on as before.
void TestLargeExports::cancelLeavesNoFile()
{
    QFETCH(bool, older);
    openSquare(QSize(16384, 16384));
    QTemporaryDir folder;
    const QString file = folder.filePath("cancelled.png");
    const QByteArray olderBytes = "an earlier export";
    if (older)
        QVERIFY(writeFileSafely(file, olderBytes));
    bool pressed = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog* bar = shownBar();
        if (!pressed && bar && bar->labelText().startsWith("Exporting") && barValue(bar) >= 20) {
            pressed = true;
            bar->findChild<QPushButton*>()->click();
        }
    });
    watch.start(20);
    exportImage(file, kPng);
    watch.stop();
    QVERIFY(pressed);
    QVERIFY(!toldContaining("Export complete!"));
    QVERIFY(nuvtest::warnings().isEmpty());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), older ? QStringList{"cancelled.png"} : QStringList());
    if (older)
        QCOMPARE(nuvtest::fileBytes(file), olderBytes);
    QVERIFY(!view()->isRenderToTexture());
    QVERIFY(!view()->m_bExportRender);
    QVERIFY(doc()->useBackGround());
    // The window goes on: a small export of the same document works.
    openSquare(QSize(200, 150));
    exportImage(file, kPng);
    QCOMPARE(QImage(file).size(), QSize(200, 150));
}

void TestLargeExports::wholePictureFormatsSayTheirCost_data()
{
    QTest::addColumn<qint64>("limit"); // more data the process may hold; 0: no limit
    QTest::addColumn<int>("kind");
    QTest::newRow("asked with the cost") << qint64(0) << int(NuvPromptRequest::Question);
    QTest::newRow("refused without room") << (qint64(512) << 20) << int(NuvPromptRequest::Warning);
}

// A GIF is reduced to its colours from the whole picture: before anything
// is rendered the user is told what it will take, and No (or too little
// memory) writes nothing and leaves the dialog open.
void TestLargeExports::wholePictureFormatsSayTheirCost()
{
    QFETCH(qint64, limit);
    QFETCH(int, kind);
    openSquare(QSize(6000, 6000));
    const QString file = m_out.filePath("whole.gif");
    quint64 rendersBefore = 0;
    std::unique_ptr<DataLimit> limited;
    exportImage(file, kGif, [&](KvtExportImage&) {
        rendersBefore = view()->framesRendered();
        if (limit)
            limited = std::make_unique<DataLimit>(limit);
    });
    limited.reset();
    const auto asked = std::find_if(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                                    [](const NuvPromptRequest& r) { return r.text.startsWith("GIF files"); });
    QVERIFY2(asked != NuvPrompt::log().end(), qPrintable(nuvtest::told().join(" | ")));
    QCOMPARE(int(asked->kind), kind);
    // 6000 x 6000 pixels of four bytes, and what the colour reduction holds.
    QVERIFY2(asked->text.contains("6000 X 6000 pixels") && asked->text.contains(" MB"), qPrintable(asked->text));
    QVERIFY(!QFile::exists(file));
    QCOMPARE(view()->framesRendered(), rendersBefore);
    QVERIFY(!toldContaining("Export complete!"));
}

void TestLargeExports::clipboardRefusesWhatMemoryCannotHold_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("copied");
    QTest::newRow("16384 x 16384 refused") << QSize(16384, 16384) << false;
    QTest::newRow("800 x 600 copied") << QSize(800, 600) << true;
}

// With 3 GB of room, the 1 GiB picture and the clipboard's copy of it do
// not fit in half of it: the user is told so and pointed to Export Image,
// and nothing is rendered. An ordinary size is copied as always.
void TestLargeExports::clipboardRefusesWhatMemoryCannotHold()
{
    QFETCH(QSize, size);
    QFETCH(bool, copied);
    openSquare(size);
    QGuiApplication::clipboard()->setText("untouched");
    const quint64 rendersBefore = view()->framesRendered();
    {
        const DataLimit limit(qint64(3) << 30);
        QVERIFY(limit.isSet());
        m_window->ui->actionExport_Clipboard->trigger();
    }
    if (copied) {
        QCOMPARE(QGuiApplication::clipboard()->image().size(), size);
        QVERIFY(nuvtest::warnings().isEmpty());
        return;
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
    QCOMPARE(nuvtest::warnings().size(), 1);
    const QString said = nuvtest::warnings().first();
    QVERIFY2(said.contains("16384 X 16384") && said.contains("Export Image") && said.contains(" MB"), qPrintable(said));
    QVERIFY(view()->framesRendered() - rendersBefore <= 1);
    QVERIFY(!view()->isRenderToTexture());
}

// New and Open asked while the copy renders (as a timer or a shortcut may
// ask them) are refused, as during a save: the document the copy renders
// stays, and the copy ends with its picture.
void TestLargeExports::clipboardKeepsTheDocumentWhileItCopies()
{
    const QSize size(5000, 5000);
    openSquare(size);
    const NuvPresentation* copying = doc();
    const QString other = m_out.filePath("other.kvt");
    QVERIFY(writeFileSafely(other, packXmlFrame(squareDocument(QSize(300, 200)))));
    nuvtest::answerOpenWith(other);
    bool asked = false;
    QTimer during;
    connect(&during, &QTimer::timeout, [&] {
        if (asked || !view()->isRenderToTexture())
            return;
        asked = true;
        m_window->ui->action_New->trigger();
        m_window->on_open_triggered();
    });
    during.start(0);
    QGuiApplication::clipboard()->setText("untouched");
    m_window->ui->actionExport_Clipboard->trigger();
    during.stop();
    QVERIFY(asked);
    QCOMPARE(doc(), copying);
    QCOMPARE(doc()->getRenderSize(), size);
    const QString busy = "An image is being exported. Please wait until the export has finished.";
    QCOMPARE(nuvtest::told(), QStringList({busy, busy}));
    QVERIFY(std::none_of(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                         [](const NuvPromptRequest& r) { return r.kind == NuvPromptRequest::OpenFile; }));
    QCOMPARE(QGuiApplication::clipboard()->image().size(), size);
}

NUV_TEST_MAIN(TestLargeExports)
#include "tst_largeexports.moc"
