// Exports of a document whose picture (or model) costs far more to read
// than its size says: they wait for it with the window answering, render it
// as the missing-media placeholder once it is stopped, and say which file it
// was.
#include "nuvhostilepictures.h"
#include "nuvtestenv.h"
#include "nuvtesttools.h"
#include "nuvtestwatch.h"

#include "hoxexportanimation.h"
#include "kvtexportimage.h"
#include "tovramain.h"
#include "ui_hoxexportanimation.h"
#include "ui_kvtexportimage.h"
#include "ui_tovramain.h"

#include "nuvattribute.h"
#include "nuvmodelreader.h"
#include "nuvnode.h"
#include "nuvpictureloader.h"
#include "nuvpicturereader.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QClipboard>
#include <QProgressDialog>
#include <QPushButton>

namespace {

// Costly files by their suffix: what the test writes for each.
QByteArray costlyFile(const QString& kind)
{
    if (kind == "ply") // cut short in its header: the model library never returns from it
        return "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
               "element face 1\nproperty list uchar int vertex_indices\n";
    if (kind == "jpg")
        return nuvtest::progressiveJpeg(QSize(2000, 2000), 1, 3000);
    if (kind == "gif")
        return nuvtest::slowGif(QSize(6000, 6000));
    if (kind == "ico")
        return nuvtest::lyingIco(9999);
    if (kind == "bmp")
        return nuvtest::rleBmp(QSize(10000, 10000));
    return nuvtest::layeredSvg(2000, 20000); // stopped at the picture reader's limit
}

// The file as a picture (or a model) over most of a black 1280 x 720
// frame, large enough that the SVG is drawn at a size its layers take long
// over (1224 pixels wide, held at 2048); keys (its key frames) may show it
// only later in the slide's animation.
QString documentXml(const QString& file, const QString& keys = QString())
{
    const QString node = file.endsWith(".ply") ? "type='modelnode' model='%1' model_option='2' depth='1'"
                                               : "type='imagenode' image='%1'";
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' correctaspectratio='0' background=\"%1\">"
                   "<slide id='1' name='main'><node nodeid='2' name='P' %2 width='170' height='96'>%3</node>"
                   "</slide></presentation>")
        .arg(escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='0,0,0,1'/>"),
             node.arg(escape(file)), keys);
}

// Hidden until half a second into the slide, then shown.
const char* const kShownLater = "<keyframe keypos='0' alpha='0'/><keyframe keypos='0.5' alpha='0'/>"
                                "<keyframe keypos='0.6' alpha='1'/><keyframe keypos='1' alpha='1'/>";

bool isWhite(QRgb p)
{
    return qRed(p) >= 240 && qGreen(p) >= 240 && qBlue(p) >= 240;
}

bool isBlack(QRgb p)
{
    return qRed(p) <= 15 && qGreen(p) <= 15 && qBlue(p) <= 15;
}

// A model that does not read shows as a grey box.
bool isGrey(QRgb p)
{
    return qAbs(qRed(p) - qGreen(p)) < 20 && qAbs(qGreen(p) - qBlue(p)) < 20 && qRed(p) > 40 && qRed(p) < 235;
}

QRgb centre(const QImage& image)
{
    return image.pixel(image.width() / 2, image.height() / 2);
}

// A file as ImageMagick decodes it.
QImage decodeWithMagick(const QString& path)
{
    return QImage::fromData(nuvtest::runTool("convert", {path, "png:-"}), "PNG").convertToFormat(QImage::Format_ARGB32);
}

// Watches for the bar of a wait for what an export shows; presses its
// Cancel when asked to.
struct BarWatch
{
    QTimer timer;
    bool seen = false;
    int frameWhenSeen = -1;
    explicit BarWatch(const TovraMain& window, bool cancel)
    {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this, &window, cancel] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* bar = qobject_cast<QProgressDialog*>(w);
                if (!bar || !bar->isVisible() || w->objectName() != "NuvDocumentProgress" || seen)
                    continue;
                seen = true;
                frameWhenSeen = window.m_nFrame;
                if (cancel)
                    bar->findChild<QPushButton*>()->click();
            }
        });
        timer.start();
    }
};

struct Answers
{
    QString open, saveImage, frames;
} g_answers;

std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    switch (r.kind) {
    case NuvPromptRequest::OpenFile:
        return g_answers.open;
    case NuvPromptRequest::SaveFile:
        return QStringList{g_answers.saveImage, "PNG(Has Alpha Channel)(*.png)"};
    case NuvPromptRequest::Exec:
        break;
    default:
        return nuvtest::defaultAnswer(r);
    }
    if (auto* image = qobject_cast<KvtExportImage*>(r.dialog)) {
        image->ui->ck_openfolder->setChecked(false);
        image->accept();
        return image->result();
    }
    auto* animation = qobject_cast<HoxExportAnimation*>(r.dialog);
    if (!animation)
        return int(QDialog::Rejected);
    animation->ui->radImages->click();
    animation->ui->edFrameRate->setValue(9);
    animation->ui->ck_realtime->setChecked(false);
    animation->ui->edFilename->setText(g_answers.frames);
    animation->accept();
    return animation->result();
}

// The messages told (warnings and information) whose text begins so.
QVector<NuvPromptRequest> messages(const QString& start = QString())
{
    QVector<NuvPromptRequest> told;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        if ((r.kind == NuvPromptRequest::Warning || r.kind == NuvPromptRequest::Information)
            && r.text.startsWith(start))
            told << r;
    return told;
}

// Why the messages that begin so are not one warning naming the file;
// empty when they are.
QString notNamed(const QString& start, const QString& file)
{
    const QVector<NuvPromptRequest> told = messages(start);
    if (told.size() != 1)
        return QString("%1 messages begin with \"%2\"").arg(told.size()).arg(start);
    if (told[0].kind != NuvPromptRequest::Warning)
        return "not a warning: " + told[0].text;
    if (!told[0].text.contains(QDir::toNativeSeparators(file)))
        return "the picture is not named: " + told[0].text;
    return QString();
}

} // namespace

class TestExportWaits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void exportImageNamesPlaceholder_data();
    void exportImageNamesPlaceholder();
    void clipboardNamesPlaceholder();
    void animationFrameWaitsForWhatItShows_data();
    void animationFrameWaitsForWhatItShows();
    void saveWhilePictureIsReadReopens();

private:
    // Opens the document of a costly file of the kind, written in a file
    // of its own (a picture is told once); its path.
    QString openWithFile(const QString& kind, const QString& keys = QString());

    std::unique_ptr<TovraMain> m_window;
    QTemporaryDir m_dir;
    int m_savedLimit = 0;
};

void TestExportWaits::initTestCase()
{
    // The files stopped at the readers' limits are stopped sooner.
    m_savedLimit = NuvPictureReader::timeLimit();
    NuvPictureReader::setTimeLimit(2);
    NuvModelReader::setTimeLimit(2);
}

void TestExportWaits::cleanupTestCase()
{
    NuvPictureReader::setTimeLimit(m_savedLimit);
}

void TestExportWaits::init()
{
    g_answers = Answers();
    NuvPrompt::setHandler(answer);
    m_window = std::make_unique<TovraMain>(nullptr);
    m_window->resize(1000, 700);
    m_window->show();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->m_pPresentation != nullptr, nuvtest::kPatienceMs);
}

void TestExportWaits::cleanup()
{
    if (m_window && m_window->m_pPresentation)
        m_window->m_pPresentation->setModified(false);
    m_window.reset();
    nuvtest::installDefaultHandler();
}

QString TestExportWaits::openWithFile(const QString& kind, const QString& keys)
{
    const QString test = QString(QTest::currentTestFunction()) + QTest::currentDataTag();
    const QString picture = m_dir.filePath(QString("costly%1.%2").arg(qHash(test)).arg(kind));
    const QString file = m_dir.filePath(QString(QTest::currentTestFunction()) + ".kvt");
    if (!writeFileSafely(picture, costlyFile(kind)) || !writeFileSafely(file, packXmlFrame(documentXml(picture, keys))))
        return QString();
    g_answers.open = file;
    if (!m_window->on_open_triggered() || m_window->m_pPresentation->m_szFile != file)
        return QString();
    NuvPrompt::clearLog();
    return picture;
}

void TestExportWaits::exportImageNamesPlaceholder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("model");
    QTest::newRow("progressive JPEG of 3,000 scans") << "jpg" << false;
    QTest::newRow("GIF of LZW codes standing for thousands of pixels") << "gif" << false;
    QTest::newRow("icon saying 256 x 256 over a PNG of 9999 x 9999") << "ico" << false;
    QTest::newRow("run-length BMP of 10000 x 10000 in a kilobyte") << "bmp" << false;
    QTest::newRow("SVG of 20,000 layers, stopped at the reader's limit") << "svg" << false;
    QTest::newRow("model stopped at the reader's limit") << "ply" << true;
}

// Export Image, asked while the picture may still be read: the file is
// written with the placeholder where the picture is (white for a picture,
// a grey box for a model), and the export's last message names the file.
void TestExportWaits::exportImageNamesPlaceholder()
{
    QFETCH(QString, kind);
    QFETCH(bool, model);
    const QString picture = openWithFile(kind);
    QVERIFY(!picture.isEmpty());
    g_answers.saveImage = m_dir.filePath(kind + ".png");
    bool exporting = true;
    nuvtest::Ticker ticker([&] { return exporting; });
    m_window->ui->actionExport->trigger();
    exporting = false;
    qInfo("longest gap of the window's timer during the export: %lld ms", ticker.longest);

    const QByteArray seen = nuvtest::runTool("identify", {"-format", "%m %w %h", g_answers.saveImage});
    QCOMPARE(seen, QByteArray("PNG 1280 720"));
    const QImage written = decodeWithMagick(g_answers.saveImage);
    const QRgb shown = centre(written);
    QVERIFY2(model ? isGrey(shown) : isWhite(shown), qPrintable(QString::number(shown, 16)));
    QVERIFY(isBlack(written.pixel(5, 5)));
    const QString why = notNamed("Export complete!", picture);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// The clipboard's copy says the same.
void TestExportWaits::clipboardNamesPlaceholder()
{
    const QString picture = openWithFile("ico");
    QVERIFY(!picture.isEmpty());
    m_window->ui->actionExport_Clipboard->trigger();
    const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(copied.size(), QSize(1280, 720));
    QVERIFY(isWhite(centre(copied)));
    const QString why = notNamed("The view was copied to the clipboard.", picture);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

void TestExportWaits::animationFrameWaitsForWhatItShows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("SVG stopped at the reader's limit") << "svg" << false;
    QTest::newRow("JPEG refused for its scans") << "jpg" << false;
    QTest::newRow("Cancel while a frame waits") << "svg" << true;
}

// Export Animation of a slide whose picture shows only from half a second
// on: the frame that first shows it waits for it behind the bar, with the
// window answering and Cancel there to press, never inside its render. The
// frames before show black; those after, the placeholder; and the last
// message names the picture. Cancel ends the export and leaves no frames.
void TestExportWaits::animationFrameWaitsForWhatItShows()
{
    QFETCH(QString, kind);
    QFETCH(bool, cancel);
    const QString picture = openWithFile(kind, kShownLater);
    QVERIFY(!picture.isEmpty());
    // Nothing asked for the picture yet: nothing shows it at the start.
    QVERIFY(!NuvPictureLoader::instance().isDecoding(picture));
    const QString folder = m_dir.filePath(QString("frames-%1").arg(qHash(QString(QTest::currentDataTag()))));
    QVERIFY(QDir().mkpath(folder));
    g_answers.frames = folder + "/frame.png";
    BarWatch bar(*m_window, cancel);
    m_window->on_actionExport_Animation_triggered();
    QVERIFY(!m_window->m_bExporting);
    QVERIFY(!m_window->m_pOgreWidget->isRenderToTexture());
    // The SVG takes the reader's limit: a frame past the first waited for it.
    if (kind == "svg") {
        QVERIFY(bar.seen);
        QVERIFY2(bar.frameWhenSeen >= 4, qPrintable(QString::number(bar.frameWhenSeen)));
    }
    const QStringList frames = QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name);
    if (cancel) {
        QCOMPARE(frames, QStringList());
        QCOMPARE(messages("Export complete!").size(), 0);
        return;
    }
    QCOMPARE(frames.size(), m_window->m_nFrameCount);
    const QImage first = decodeWithMagick(folder + "/" + frames.first());
    const QImage last = decodeWithMagick(folder + "/" + frames.last());
    QVERIFY(isBlack(centre(first)));
    QVERIFY2(isWhite(centre(last)), qPrintable(QString::number(centre(last), 16)));
    const QString why = notNamed("Export complete!", picture);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

// A save while the picture is still being read takes the view's thumbnail
// as it stands, and the saved document opens again with the picture.
void TestExportWaits::saveWhilePictureIsReadReopens()
{
    const QString picture = openWithFile("svg");
    QVERIFY(!picture.isEmpty());
    const QString saved = m_dir.filePath("saved.kvt");
    QVERIFY(m_window->savePresentationFile(saved));
    g_answers.open = saved;
    QVERIFY(m_window->on_open_triggered());
    QCOMPARE(m_window->m_pPresentation->m_szFile, saved);
    const NuvNode* node = m_window->m_pPresentation->currentSlide()->m_pRoot->m_children.value(0);
    QVERIFY(node);
    QCOMPARE(node->m_pAttribute->attrValue("image", ""), picture);
}

NUV_TEST_MAIN(TestExportWaits)
#include "tst_exportwaits.moc"
