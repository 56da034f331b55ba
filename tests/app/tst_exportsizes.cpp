// Every export follows the document's render size, whatever the size and
// aspect of the window: files are read back by ImageMagick and ffprobe.
#include "nuvtestenv.h"
#include "nuvtesttools.h"

#include "hoxexportanimation.h"
#include "kvtexportimage.h"
#include "kvtstatusbar.h"
#include "tovramain.h"
#include "ui_hoxexportanimation.h"
#include "ui_kvtexportimage.h"
#include "ui_tovramain.h"

#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "nuvattribute.h"
#include "qogreglwidget.h"

#include <QClipboard>

namespace {

// What the export dialogs are told by the test.
struct Choice
{
    int type = 0; // animation: 0 video, 2 GIF, 3 image sequence
    bool gifHighQuality = true;
    int antialias = 0;
    QString file;
    QString label; // the dialog's export size as it showed it
};

Choice g_choice;

std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    if (r.kind == NuvPromptRequest::SaveFile)
        return QStringList{g_choice.file, "PNG(Has Alpha Channel)(*.png)"};
    if (r.kind == NuvPromptRequest::Question)
        return int(QMessageBox::Yes); // replace the files of the row before

    if (r.kind != NuvPromptRequest::Exec)
        return nuvtest::defaultAnswer(r);
    if (auto* still = qobject_cast<KvtExportImage*>(r.dialog)) {
        g_choice.label = still->ui->imageSize->text();
        still->ui->cmb_antialiasing->setCurrentIndex(g_choice.antialias);
        still->accept();
        return still->result();
    }
    auto* dialog = qobject_cast<HoxExportAnimation*>(r.dialog);
    if (!dialog)
        return int(QDialog::Rejected); // the start dialog: default document
    g_choice.label = dialog->ui->label_exportSize->text();
    QRadioButton* types[4] = {dialog->ui->radVideo, dialog->ui->radFlash, dialog->ui->radGif, dialog->ui->radImages};
    types[g_choice.type]->click();
    dialog->ui->edFrameRate->setValue(10);
    dialog->ui->cmb_antialiasing->setCurrentIndex(g_choice.antialias);
    (g_choice.gifHighQuality ? dialog->ui->rad_highgifquality : dialog->ui->rad_lowgifquality)->setChecked(true);
    dialog->ui->ck_realtime->setChecked(false);
    dialog->ui->edFilename->setText(g_choice.file);
    dialog->accept();
    return dialog->result();
}

QString animatedDocument(const QSize& size)
{
    const QString node = "<node nodeid='2' name='T' type='basenode' subtype='text' width='60' height='20' "
                         "animatestyle='1' animatelen='0.2'><textelement text='Hi' type='1' depth='4' "
                         "fillcolor='1,0,0'/></node>";
    return QString("<presentation size='%1:%2:Pixel:72:Pixel/Inch:1' correctaspectratio='0' background=\"%3\">"
                   "<slide id='1' name='main'>%4</slide></presentation>")
        .arg(size.width())
        .arg(size.height())
        .arg(escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>"), node);
}

// "WxH" of a picture as ImageMagick reads it (the first frame of several).
QString magickSize(const QString& path)
{
    return QString::fromLatin1(nuvtest::runTool("identify", {"-format", "%wx%h\\n", path})).section('\n', 0, 0).trimmed();
}

// "WxH" of the first video stream as ffprobe reads it.
QString probeSize(const QString& path)
{
    return QString::fromLatin1(nuvtest::runTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                            "stream=width,height", "-of", "csv=s=x:p=0", path}))
        .trimmed();
}

QString sizeText(const QSize& s)
{
    return QString("%1x%2").arg(s.width()).arg(s.height());
}

} // namespace

class TestExportSizes : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void followTheDocument_data();
    void followTheDocument();
    void statusBarAfterEveryChange();
    void clipboardOfALargeFrameComesInTiles();
    void tallFrameRendersOnlyItsOwnTiles();

private:
    void openInWindow(const QSize& document, const QSize& window);
    QString exportAnimation(int type, bool highQuality, const QString& name);
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }

    std::unique_ptr<TovraMain> m_window;
    QTemporaryDir m_dir;
};

void TestExportSizes::init()
{
    QFile::remove(getAppdataPath());
    g_choice = Choice();
    NuvPrompt::setHandler(answer);
    m_window = std::make_unique<TovraMain>(nullptr);
    m_window->show();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->m_pPresentation != nullptr, nuvtest::kPatienceMs);
}

void TestExportSizes::cleanup()
{
    if (m_window && m_window->m_pPresentation)
        m_window->m_pPresentation->setModified(false);
    m_window.reset();
    nuvtest::installDefaultHandler();
}

void TestExportSizes::openInWindow(const QSize& document, const QSize& window)
{
    m_window->resize(window);
    QTRY_COMPARE(m_window->size(), window);
    QMap<QString, QString> none;
    QString xml = animatedDocument(document);
    m_window->newPrePresentation(none, xml);
    const QSize view = m_window->m_pOgreWidget->size();
    // The situation a user is in: a view of another size and aspect.
    QVERIFY(view != document);
    QVERIFY(qAbs(double(view.width()) / view.height() - double(document.width()) / document.height()) > 0.05);
}

QString TestExportSizes::exportAnimation(int type, bool highQuality, const QString& name)
{
    g_choice.type = type;
    g_choice.gifHighQuality = highQuality;
    g_choice.file = path(name);
    NuvPrompt::clearLog();
    m_window->on_actionExport_Animation_triggered();
    if (NuvPrompt::log().isEmpty() || NuvPrompt::log().last().text != "Export complete!")
        return "export failed";
    return type == 3 ? magickSize(path(QFileInfo(name).completeBaseName() + "000001.png")) : probeSize(path(name));
}

void TestExportSizes::followTheDocument_data()
{
    QTest::addColumn<QSize>("document");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("video"); // even height, width a multiple of 4

    QTest::newRow("1280x720 in a wide window") << QSize(1280, 720) << QSize(2000, 850) << QSize(1280, 720);
    QTest::newRow("1280x720 in a tall window") << QSize(1280, 720) << QSize(760, 900) << QSize(1280, 720);
    QTest::newRow("321x241 in a large window") << QSize(321, 241) << QSize(1400, 1000) << QSize(320, 240);
    QTest::newRow("portrait 480x640 in a wide window") << QSize(480, 640) << QSize(1200, 900) << QSize(480, 640);
}

void TestExportSizes::followTheDocument()
{
    QFETCH(QSize, document);
    QFETCH(QSize, window);
    QFETCH(QSize, video);
    openInWindow(document, window);
    const QString expected = sizeText(document);

    QCOMPARE(m_window->m_pStatusbar->sizeText(), QString("Render Size:%1X%2").arg(document.width()).arg(document.height()));

    // Still image, supersampled for antialiasing and scaled back.
    g_choice.antialias = 1;
    g_choice.file = path("still.png");
    m_window->on_actionExport_triggered();
    QCOMPARE(g_choice.label, QString("%1 X %2").arg(document.width()).arg(document.height()));
    QCOMPARE(magickSize(path("still.png")), expected);

    m_window->on_actionExport_Clipboard_triggered();
    QCOMPARE(QGuiApplication::clipboard()->image().size(), document);

    g_choice.antialias = 0;
    QCOMPARE(exportAnimation(0, true, "clip.mp4"), sizeText(video));
    QCOMPARE(g_choice.label, QString("%1 X %2").arg(document.width()).arg(document.height()));
    QCOMPARE(exportAnimation(2, true, "high.gif"), expected);
    QCOMPARE(exportAnimation(2, false, "low.gif"), expected);
    QCOMPARE(exportAnimation(3, true, "frames.png"), expected);
}

// The red text's box as a share of the picture.
QRectF redShare(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                box |= QRect(x, y, 1, 1);
        }
    return QRectF(double(box.x()) / image.width(), double(box.y()) / image.height(),
                  double(box.width()) / image.width(), double(box.height()) / image.height());
}

// A frame past 2000 pixels a side is rendered in tiles for the clipboard,
// as Export Image renders it (one render of a document's largest size
// took gigabytes and minutes in software GL): stitched, it shows what a
// small frame of the same shape shows.
void TestExportSizes::clipboardOfALargeFrameComesInTiles()
{
    QRectF shares[2];
    const QSize sizes[2] = {QSize(1050, 600), QSize(4200, 2400)};
    for (int i = 0; i < 2; ++i) {
        openInWindow(sizes[i], QSize(1100, 900));
        m_window->on_actionExport_Clipboard_triggered();
        const QImage image = QGuiApplication::clipboard()->image();
        QCOMPARE(image.size(), sizes[i]);
        shares[i] = redShare(image);
        QVERIFY(!shares[i].isEmpty());
    }
    for (double d : {shares[1].x() - shares[0].x(), shares[1].y() - shares[0].y(),
                     shares[1].width() - shares[0].width(), shares[1].height() - shares[0].height()})
        QVERIFY2(std::abs(d) < 0.01, qPrintable(QString::number(d)));
}

// A tall frame in a wide window: only the tiles the frame covers are
// rendered, and the picture holds the frame alone (the whole area of a
// 600x8000 frame in this window is some 200 MB and twice the renders in
// software GL). Stitched, it shows what a small frame of its shape shows.
void TestExportSizes::tallFrameRendersOnlyItsOwnTiles()
{
    auto openTall = [this](const QSize& size) {
        m_window->resize(QSize(1100, 900));
        QTRY_COMPARE(m_window->size(), QSize(1100, 900));
        QMap<QString, QString> none;
        QString xml = animatedDocument(size).replace(
            QRegularExpression("<node nodeid.*</node>"),
            "<node nodeid='2' name='S' type='basenode' width='4' height='40' depth='4'>"
            "<shapeelement shapetype='rect' fillcolor='1,0,0'/></node>");
        m_window->newPrePresentation(none, xml);
    };
    openTall(QSize(150, 2000));
    m_window->on_actionExport_Clipboard_triggered();
    const QRectF small = redShare(QGuiApplication::clipboard()->image());
    QVERIFY(!small.isEmpty());

    const QSize document(600, 8000);
    openTall(document);
    QRect area;
    m_window->m_pOgreWidget->getExportSize(area, true);
    const KvtExportImage::RenderPlan plan = KvtExportImage::renderPlan(area.size(), false);
    QVERIFY(plan.cols >= 3);
    const quint64 before = m_window->m_pOgreWidget->framesRendered();
    m_window->on_actionExport_Clipboard_triggered();
    const quint64 renders = m_window->m_pOgreWidget->framesRendered() - before;
    const QImage image = QGuiApplication::clipboard()->image();
    QCOMPARE(image.size(), document);
    const QRectF tall = redShare(image);
    for (double d : {tall.x() - small.x(), tall.y() - small.y(), tall.width() - small.width(),
                     tall.height() - small.height()})
        QVERIFY2(std::abs(d) < 0.01, qPrintable(QString::number(d)));
    for (int y : {2, image.height() - 3})
        QCOMPARE(image.pixelColor(image.width() / 2, y), QColor(Qt::white));
    // Two columns of tiles at most meet the frame, and the view draws once more on screen.
    QVERIFY2(renders <= quint64(2 * plan.rows + 1),
             qPrintable(QString("%1 renders of %2 tiles").arg(renders).arg(plan.cols * plan.rows)));
}

// The size shown is the document's after New, Open, a render-size change and
// reopening a recent file.
void TestExportSizes::statusBarAfterEveryChange()
{
    m_window->resize(1300, 900);
    QTRY_COMPARE(m_window->size(), QSize(1300, 900));
    auto shown = [this] { return m_window->m_pStatusbar->sizeText(); };

    QMap<QString, QString> none;
    QString xml = animatedDocument(QSize(1280, 720));
    m_window->newPrePresentation(none, xml);
    QCOMPARE(shown(), QString("Render Size:1280X720"));

    const QString file = path("small.kvt");
    QVERIFY(writeFileSafely(file, packXmlFrame(animatedDocument(QSize(400, 300)))));
    QVERIFY(m_window->openPresentationFile(file));
    QCOMPARE(shown(), QString("Render Size:400X300"));

    NuvPrompt::setHandler([this](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::Exec)
            return nuvtest::defaultAnswer(r);
        m_window->m_pPresentation->m_attribute->setAttrValue("size", "1920:1080:Pixel:72:Pixel/Inch:1");
        return int(QDialog::Accepted);
    });
    m_window->on_renderSize_setup();
    QCOMPARE(shown(), QString("Render Size:1920X1080"));
    m_window->m_pPresentation->setModified(false);

    QAction recent(file);
    QVERIFY(m_window->on_recentFiles_triggered(&recent));
    QCOMPARE(shown(), QString("Render Size:400X300"));
}

NUV_TEST_MAIN(TestExportSizes)
#include "tst_exportsizes.moc"
