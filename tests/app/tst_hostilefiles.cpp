// Crafted documents, templates, styles, object templates and stored themes:
// a small file that inflates past any real document, and text nested far
// deeper than any real one, written out, through entities or in UTF-7. Each
// is refused, with the limit it passes named where it passes one; at
// start-up the bad library and theme files are skipped.
#include "nuvhostilepictures.h"
#include "nuvhostilexml.h"
#include "nuvtestenv.h"
#include "nuvtestlists.h"
#include "nuvtesttools.h"
#include "nuvtestwatch.h"
#include "nuvzlibbomb.h"

#include "kvttemplate.h"
#include "tovramain.h"
#include "tovraproperty.h"
#include "ui_kvttemplate.h"

#include "nuvcontentlimits.h"
#include "nuvnode.h"
#include "nuvoutline.h"
#include "nuvpaths.h"
#include "nuvpicture.h"
#include "nuvpictureloader.h"
#include "nuvpicturereader.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvtheme.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QListWidget>
#include <sys/stat.h>
#include <QTabWidget>

namespace {

using nuvtest::answerOpenWith;
using nuvtest::bytesRead;
using nuvtest::zlibBomb;

// The crafted forms with root as a framed file of the library holds them.
QByteArray framed(const QByteArray& root, int form)
{
    return packXmlFrame(QString::fromLatin1(nuvtest::hostileXml(root)[form].text));
}

QString g_bomb;

// A document of one slide holding the nodes.
QByteArray documentHolding(const QString& nodes)
{
    return packXmlFrame("<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>" + nodes
                        + "</slide></presentation>");
}

// A node of a shape drawing an SVG file.
QString drawingNode(const QString& svg)
{
    const QString shape = "<element shapetype='svg' svgfile='" + escape(svg) + "'/>";
    return QString("<node nodeid='2' name='Logo' type='basenode' width='30' height='30' depth='2' animatestyle='0' "
                   "shapeelement=\"%1\"/>")
        .arg(escape(shape));
}

// Where the program reads its library at start-up: the bomb again, as a
// document template, a style and an object template.
const char* const kLibraryBombs[] = {"/media/template/text/bomb.kvt", "/media/styles/bomb.shapestyle",
                                     "/media/nodes/bomb.nodetemplate"};

// A file of size bytes that begins with head and takes no room past it.
bool writeSparse(const QString& path, const QByteArray& head, qint64 size)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(size);
}

} // namespace

class TestHostileFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void bombStopsWhileInflating();
    void startsAndSkipsBadLibraryFiles();
    void storedThemesSetAside();
    void unreadableStoredThemesSetAside_data();
    void unreadableStoredThemesSetAside();
    void startsPastOversizedLibraryFiles();
    void openRefusesThem();
    void documentWithHostileDrawingOpens();
    void drawingOfThousandsOfLayersIsLeftOut();
    void gradientOfMillionsOfPiecesShowsTheDefault();
    void documentNamingDevicesAndFifosOpens_data();
    void documentNamingDevicesAndFifosOpens();
    void costlyPictureShowsAsMissing_data();
    void costlyPictureShowsAsMissing();
};

void TestHostileFiles::initTestCase()
{
    const QByteArray bomb = zlibBomb(qint64(1) << 30); // 1 GiB of text
    QVERIFY(bomb.size() < 2 << 20);
    g_bomb = nuvtest::sandbox().path() + "/bomb.kvt";
    QVERIFY(writeFileSafely(g_bomb, bomb));
}

// A document of a few hundred kilobytes whose one attribute inflates to
// 255 MB: refused, and the peak memory shows inflation stopped at the cap
// instead of decoding the whole text. First, before any window raises the
// peak.
void TestHostileFiles::bombStopsWhileInflating()
{
    const QByteArray head = "<presentation junk='";
    const QByteArray frame = zlibBomb(qint64(255) << 20, head);
    QVERIFY(frame.size() < 2 << 20);
    const qint64 before = nuvtest::peakMegabytes();
    QCOMPARE(unpackXmlFrame(frame), QString());
    const qint64 grown = nuvtest::peakMegabytes() - before;
    QVERIFY2(grown < 300, qPrintable(QString("peak grew by %1 MB").arg(grown)));
}

// The bomb and every crafted form in the library at once, the stored
// themes nested through entities (the smallest crash): the program starts,
// skipping each. They leave the library afterwards, so that no later window
// reads them at its start again.
void TestHostileFiles::startsAndSkipsBadLibraryFiles()
{
    const QString folder = file2LocalPath("", "");
    QStringList written;
    const QByteArray bomb = nuvtest::fileBytes(g_bomb);
    for (const char* name : kLibraryBombs) {
        written << folder + name;
        QDir().mkpath(QFileInfo(written.last()).path());
        QVERIFY(writeFileSafely(written.last(), bomb));
    }
    const QVector<nuvtest::HostileXml> forms = nuvtest::hostileXml("x");
    for (int form = 0; form < forms.size(); ++form) {
        const QString name = QString::number(form);
        const QMap<QString, QByteArray> files{
            {"/media/template/logo/" + name + ".kvt", framed("presentation", form)},
            {"/media/styles/" + name + ".textstyle", framed("textstyle", form)},
            {"/media/styles/" + name + ".shapestyle", framed("shapestyle", form)},
            {"/media/nodes/" + name + ".nodetemplate", framed("nodetemplate", form)}};
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            written << folder + it.key();
            QDir().mkpath(QFileInfo(written.last()).path());
            QVERIFY(writeFileSafely(written.last(), it.value()));
        }
    }
    QVERIFY(writeFileSafely(NuvTheme::storeFile(), nuvtest::hostileXml("themes", "theme")[1].text));
    nuvtest::closeEveryDialog();
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, nuvtest::kPatienceMs);
    QVERIFY(w.m_pTemplate);
    QVERIFY(nuvtest::listsFilled(w));
    for (QListWidget* list : {w.m_pTemplate->ui->listText, w.m_pTemplate->ui->listLogo})
        for (int i = 0; i < list->count(); ++i)
            QVERIFY(!list->item(i)->data(Qt::UserRole).toString().isEmpty());
    QCOMPARE(nuvtest::formWidget<QListWidget>(*w.m_pProperty, "listShapeStyle")->count(), 0);
    QCOMPARE(nuvtest::formWidget<QListWidget>(*w.m_pProperty, "listTextStyle")->count(), 0);
    int templates = 0;
    const auto* library = nuvtest::formWidget<QTabWidget>(*w.m_pProperty, "tabNodeTemplate");
    for (int t = 0; t < library->count(); ++t)
        templates += library->widget(t)->findChild<QListWidget*>()->count();
    QCOMPARE(templates, 0);
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
    for (const QString& path : qAsConst(written))
        QFile::remove(path);
}

// The stored themes in each crafted form are set aside: the built-in themes
// stand, as the start-up reads them.
void TestHostileFiles::storedThemesSetAside()
{
    for (const nuvtest::HostileXml& form : nuvtest::hostileXml("themes", "theme")) {
        QVERIFY(writeFileSafely(NuvTheme::storeFile(), form.text));
        NuvTheme themes;
        QCOMPARE(themes.currentName(), NuvTheme::builtInNames().first());
    }
}

void TestHostileFiles::unreadableStoredThemesSetAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("larger than any real one") << "large";
}

// A FIFO would block the start for good and a device never ends; a file of
// megabytes is no store of themes the program wrote. The built-in themes
// stand, and the file stays where it is.
void TestHostileFiles::unreadableStoredThemesSetAside()
{
    QFETCH(QString, kind);
    const QString store = NuvTheme::storeFile();
    QFile::remove(store);
    if (kind == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(store).constData(), 0600) == 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", store));
    else
        QVERIFY(writeFileSafely(store, "<themes><theme name='padded' colors='#000000'/>" + QByteArray(5 << 20, ' ')
                                           + "</themes>"));
    const qint64 before = bytesRead();
    NuvTheme themes;
    QVERIFY(bytesRead() - before < qint64(64) << 20);
    QCOMPARE(themes.currentName(), NuvTheme::builtInNames().first());
    QVERIFY(!themes.findItem("padded"));
    QVERIFY(QFileInfo(store).exists() || QFileInfo(store).isSymLink());
    QFile::remove(store);
}

// Library files that begin as real ones but run on for more than any such
// file holds, and stored themes that are a FIFO: the program starts and
// lists none of them.
void TestHostileFiles::startsPastOversizedLibraryFiles()
{
    const QString library = file2LocalPath("", "");
    const QMap<QString, QPair<QByteArray, qint64>> files{
        {"/media/template/logo/huge.kvt",
         {packXmlFrame("<presentation><slide name='huge'/></presentation>"), qint64(65) << 20}},
        {"/media/styles/huge.shapestyle", {packXmlFrame("<shapestyle style='&lt;node/&gt;'/>"), qint64(17) << 20}},
        {"/media/styles/huge.textstyle", {packXmlFrame("<textstyle style='&lt;node/&gt;'/>"), qint64(17) << 20}},
        {"/media/nodes/huge.nodetemplate", {packXmlFrame("<nodetemplate node='&lt;node/&gt;'/>"), qint64(17) << 20}}};
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QVERIFY(writeSparse(library + it.key(), it.value().first, it.value().second));
    QFile::remove(NuvTheme::storeFile());
    QVERIFY(::mkfifo(QFile::encodeName(NuvTheme::storeFile()).constData(), 0600) == 0);
    nuvtest::closeEveryDialog();
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, nuvtest::kPatienceMs);
    QVERIFY(nuvtest::listsFilled(w));
    for (int i = 0; i < w.m_pTemplate->ui->listLogo->count(); ++i)
        QVERIFY(!w.m_pTemplate->ui->listLogo->item(i)->data(Qt::UserRole).toString().contains("huge"));
    QCOMPARE(nuvtest::formWidget<QListWidget>(*w.m_pProperty, "listShapeStyle")->count(), 0);
    QCOMPARE(nuvtest::formWidget<QListWidget>(*w.m_pProperty, "listTextStyle")->count(), 0);
    const auto* tabs = nuvtest::formWidget<QTabWidget>(*w.m_pProperty, "tabNodeTemplate");
    for (int t = 0; t < tabs->count(); ++t)
        QCOMPARE(tabs->widget(t)->findChild<QListWidget*>()->count(), 0);
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        QFile::remove(library + it.key());
    QFile::remove(NuvTheme::storeFile());
}

// Each crafted document, opened in turn in one window: the usual message,
// and a document to work on is still there.
void TestHostileFiles::openRefusesThem()
{
    QStringList files{g_bomb}; // 1 GiB of text in a small file
    const QVector<nuvtest::HostileXml> forms = nuvtest::hostileXml("x");
    for (int form = 0; form < forms.size(); ++form) {
        files << nuvtest::sandbox().path() + QString("/hostile%1.kvt").arg(form);
        QVERIFY(writeFileSafely(files.last(), framed("presentation", form)));
    }
    answerOpenWith(g_bomb);
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, nuvtest::kPatienceMs);
    for (const QString& file : files) {
        answerOpenWith(file);
        NuvPrompt::clearLog();
        QVERIFY2(!w.on_open_triggered(), qPrintable(file));
        QCOMPARE(NuvPrompt::log().last().text, file == g_bomb ? NuvContentLimits::textMessage()
                                                              : QString("The document was open failed, maybe it is corrupted."));
        QVERIFY(w.m_pPresentation);
    }
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

// A document whose SVG shape has a number after a close path in its path
// data (which once froze the program): it opens and its shape is drawn.
void TestHostileFiles::documentWithHostileDrawingOpens()
{
    const QString svg = nuvtest::sandbox().path() + "/closed.svg";
    QVERIFY(writeFileSafely(svg, "<svg xmlns='http://www.w3.org/2000/svg'><path d='M0 0 L10 0 L10 10 Z 5'/></svg>"));
    const QString file = nuvtest::sandbox().path() + "/drawing.kvt";
    QVERIFY(writeFileSafely(file, documentHolding(drawingNode(svg))));
    answerOpenWith(file);
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, nuvtest::kPatienceMs);
    QVERIFY(w.on_open_triggered());
    NuvNode* node = w.m_pPresentation->currentSlide()->m_pRoot->m_children.value(0);
    QVERIFY(node);
    QVERIFY(!NuvOutline::of(node, NuvOutline::Shape)->isEmpty());
    const QImage shown = w.m_pOgreWidget->renderImage(640, 360);
    node->setVisible(false);
    QVERIFY(shown != w.m_pOgreWidget->renderImage(640, 360));
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

// A drawing of thousands of layers, each a group holding the same
// rectangle: a small file whose tree and merge cost far more than its size
// says. Its elements are counted before any tree is built: the document
// opens, the shape is left out and the window tells the bound it passed.
void TestHostileFiles::drawingOfThousandsOfLayersIsLeftOut()
{
    const QString svg = nuvtest::sandbox().path() + "/layers.svg";
    const QString layers = QString("<g><rect x='10' y='10' width='80' height='60'/></g>").repeated(20001);
    QVERIFY(writeFileSafely(svg, ("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>" + layers
                                  + "</svg>")
                                     .toUtf8()));
    const QString file = nuvtest::sandbox().path() + "/layers.kvt";
    QVERIFY(writeFileSafely(file, documentHolding(drawingNode(svg))));
    answerOpenWith(file);
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, 20000);
    NuvPrompt::clearLog();
    QVERIFY(w.on_open_triggered());
    NuvNode* node = w.m_pPresentation->currentSlide()->m_pRoot->m_children.value(0);
    QVERIFY(node);
    QVERIFY(NuvOutline::of(node, NuvOutline::Shape)->isEmpty());
    QVERIFY(!w.m_pOgreWidget->renderImage(320, 180).isNull());
    const auto toldTheBound = [] {
        for (const NuvPromptRequest& r : NuvPrompt::log())
            if (r.kind == NuvPromptRequest::Warning && r.text.contains(QLocale().toString(20000)))
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(toldTheBound(), 60000);
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

// A fill gradient whose stops text is millions of pieces that read as no
// stop, red and blue stops after them: reading stops at its bound, so the
// document opens at once and its box shows what a gradient of no stops
// shows, the default.
void TestHostileFiles::gradientOfMillionsOfPiecesShowsTheDefault()
{
    const QString box = "<node nodeid='2' type='basenode' width='40' height='30' depth='1' animatestyle='0'>"
                        "<shapeelement shapetype='rect' fillcolor='1,1,1' filltexture=\"%1\"/></node>";
    const QString define = "<custome type='0' angle='90' stops='%1'/>";
    const QString pieces = nuvtest::sandbox().path() + "/pieces.kvt", none = nuvtest::sandbox().path() + "/none.kvt";
    QVERIFY(writeFileSafely(pieces, documentHolding(box.arg(escape(
                                        define.arg(QString("x;").repeated(5000000) + "0:1,0,0,1;1:0,0,1,1"))))));
    QVERIFY(writeFileSafely(none, documentHolding(box.arg(escape(define.arg(""))))));
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, 20000);
    QImage shown[2];
    for (const QString& file : {pieces, none}) {
        answerOpenWith(file);
        QVERIFY(w.on_open_triggered());
        shown[file == none] = w.m_pOgreWidget->renderImage(320, 180);
    }
    QVERIFY(!shown[0].isNull());
    QVERIFY(shown[0] == shown[1]);
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

void TestHostileFiles::documentNamingDevicesAndFifosOpens_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("node");
    const QString color = "backgroundtype='color' backgroundcolor='1,1,1,1'";
    const QString svg = "<node nodeid='2' type='basenode' width='30' height='30' depth='2' shapeelement=\"%1\"/>";
    const QString shape = escape("<element shapetype='svg' svgfile='%1'/>");
    const QString picture = "<node nodeid='2' type='imagenode' image='%1' width='30' height='30'/>";
    const QString video = "<node nodeid='2' type='videonode' video='%1' width='30' height='30'/>";
    for (const QString target : {"/dev/zero", "FIFO"}) {
        const QString on = target == "FIFO" ? ", FIFO" : ", device";
        QTest::newRow(qPrintable("SVG shape" + on)) << target << color << svg.arg(shape);
        QTest::newRow(qPrintable("picture" + on)) << target << color << picture;
        QTest::newRow(qPrintable("video" + on)) << target << color << video;
        QTest::newRow(qPrintable("background picture" + on))
            << target << "backgroundtype='image' backgroundimage='%1'" << QString();
        QTest::newRow(qPrintable("background video" + on))
            << target << "backgroundtype='video' backgroundvideo='%1'" << QString();
    }
}

// A FIFO blocks whoever opens it until a writer comes, which none does here,
// and a device never ends: named as a document's media, each is a file that
// cannot be read, and the document opens and draws without it.
void TestHostileFiles::documentNamingDevicesAndFifosOpens()
{
    QFETCH(QString, target);
    QFETCH(QString, background);
    QFETCH(QString, node);
    if (target == "FIFO") {
        target = nuvtest::sandbox().path() + "/media.fifo";
        QFile::remove(target);
        QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
    }
    const QString file = nuvtest::sandbox().path() + "/names.kvt";
    const QString define = escape("<node type='backgroundnode' " + background.replace("%1", escape(target)) + "/>");
    QVERIFY(writeFileSafely(file, packXmlFrame(QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' "
                                                       "background=\"%1\"><slide id='1' name='main'>%2</slide>"
                                                       "</presentation>")
                                                   .arg(define, node.replace("%1", escape(target))))));
    answerOpenWith(file);
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, nuvtest::kPatienceMs);
    NuvPrompt::clearLog();
    const qint64 before = bytesRead();
    QVERIFY(w.on_open_triggered());
    QCOMPARE(w.m_pPresentation->m_szFile, file);
    QCOMPARE(w.m_pPresentation->currentSlide()->m_pRoot->m_children.size(), node.isEmpty() ? 0 : 1);
    QVERIFY(!w.m_pOgreWidget->renderImage(320, 180).isNull());
    // A device is not read on and on: far less than the gigabytes it gives.
    QVERIFY2(bytesRead() - before < qint64(256) << 20, qPrintable(QString::number(bytesRead() - before)));
    // The only message is the one that tells a file as no file to show.
    int told = 0;
    for (const NuvPromptRequest& r : NuvPrompt::log()) {
        if (r.kind != NuvPromptRequest::Information && r.kind != NuvPromptRequest::Warning)
            continue;
        QVERIFY2(r.text.contains("not a file but a folder, a device or a pipe"), qPrintable(r.text));
        ++told;
    }
    QVERIFY(told <= 1);
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

void TestHostileFiles::costlyPictureShowsAsMissing_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("suffix");
    // Refused by what its data says before it is decoded, else stopped at
    // the picture reader's limit.
    QTest::addColumn<bool>("refusedUndecoded");
    QTest::newRow("progressive JPEG of 3,000 scans")
        << nuvtest::progressiveJpeg(QSize(2000, 2000), 1, 3000) << "jpg" << true;
    QTest::newRow("progressive CMYK JPEG of 1,000 scans")
        << nuvtest::progressiveJpeg(QSize(1024, 1024), 4, 1000) << "jpg" << true;
    QTest::newRow("GIF of LZW codes standing for thousands of pixels")
        << nuvtest::slowGif(QSize(6000, 6000)) << "gif" << true;
    QTest::newRow("icon saying 256 x 256 over a PNG of 9999 x 9999") << nuvtest::lyingIco(9999) << "ico" << true;
    QTest::newRow("run-length BMP of 10000 x 10000 in a kilobyte")
        << nuvtest::rleBmp(QSize(10000, 10000)) << "bmp" << true;
    QTest::newRow("SVG picture of 20,000 layers over the whole drawing")
        << nuvtest::layeredSvg(2000, 20000) << "svg" << false;
}

// A small picture whose header is plausible but whose data asks the decoder
// for minutes or gigabytes: the document opens at once, the window goes on
// while the picture is looked at (its longest freeze a second at most),
// and the picture is stopped at its limit: it shows as the missing-media
// placeholder, told once with its name and why, and the program's memory
// stays far below what the decode would have taken.
void TestHostileFiles::costlyPictureShowsAsMissing()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, suffix);
    QFETCH(bool, refusedUndecoded);
    QVERIFY(data.size() < 2 << 20);
    const int seconds = NuvPictureReader::timeLimit();
    NuvPictureReader::setTimeLimit(2);
    const QString reason =
        refusedUndecoded ? NuvPicture::costlyDataMessage() : NuvPictureReader::pastLimitMessage();
    // A file of its own each row: a picture is told once.
    const QString picture =
        nuvtest::sandbox().path() + QString("/costly%1.").arg(qHash(QTest::currentDataTag())) + suffix;
    QVERIFY(writeFileSafely(picture, data));
    // Over most of a black frame: the SVG is drawn at a size its layers
    // take long over (1224 pixels wide, held at 2048).
    const QString file = nuvtest::sandbox().path() + "/costly.kvt";
    QVERIFY(writeFileSafely(
        file, packXmlFrame(QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' correctaspectratio='0' "
                                   "background=\"%1\"><slide id='1' name='main'><node nodeid='2' type='imagenode' "
                                   "image='%2' width='170' height='96'/></slide></presentation>")
                               .arg(escape("<node type='backgroundnode' backgroundtype='color' "
                                           "backgroundcolor='0,0,0,1'/>"),
                                    escape(picture)))));
    answerOpenWith(file);
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pOgreWidget->frameComplete(), nuvtest::kPatienceMs);
    NuvPrompt::clearLog();
    const qint64 peakBefore = nuvtest::peakMegabytes();
    // From before the open: a picture read on the window's thread, in the
    // open or in a frame after it, freezes the window for the reader's
    // limit.
    bool watching = true;
    nuvtest::Ticker ticker([&] { return watching; });
    QVERIFY(w.on_open_triggered());
    QCOMPARE(w.m_pPresentation->m_szFile, file);
    QTRY_VERIFY_WITH_TIMEOUT(!nuvtest::warnings().isEmpty() && ticker.ticks >= 1, 60000);
    watching = false;
    qInfo("longest gap of the window's timer: %lld ms", ticker.longest);
    NuvPictureReader::setTimeLimit(seconds);
    const QString told = nuvtest::warnings().first();
    QVERIFY2(told.contains(QDir::toNativeSeparators(picture)) && told.contains(reason), qPrintable(told));
    QVERIFY2(ticker.longest <= 1000, qPrintable(QString("the window froze for %1 ms").arg(ticker.longest)));
    QVERIFY(!NuvPictureLoader::instance().isDecoding(picture));
    QVERIFY(NuvPictureLoader::instance().hasFailed(picture));
    // A render that waits for every picture draws the placeholder, white,
    // where the picture would be, on the black frame.
    const QImage shown = w.m_pOgreWidget->renderImage(320, 180);
    QCOMPARE(shown.size(), QSize(320, 180));
    const QColor middle = shown.pixelColor(160, 90), corner = shown.pixelColor(3, 3);
    QVERIFY2(middle.lightness() >= 240, qPrintable(middle.name()));
    QVERIFY2(corner.lightness() <= 15, qPrintable(corner.name()));
    QCOMPARE(nuvtest::warnings().size(), 1);
    const qint64 grown = nuvtest::peakMegabytes() - peakBefore;
    QVERIFY2(grown < 300, qPrintable(QString("peak grew by %1 MB").arg(grown)));
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

NUV_TEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
