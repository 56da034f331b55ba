// Crafted documents, templates, styles, object templates and stored themes:
// a small file that inflates past any real document, and text nested far
// deeper than any real one, written out, through entities or in UTF-7. Each
// is refused, with the limit it passes named where it passes one; at
// start-up the bad library and theme files are skipped.
#include "nuvcontentfixtures.h"
#include "nuvhostilexml.h"
#include "nuvtestenv.h"
#include "nuvtestlists.h"
#include "nuvtesttools.h"
#include "nuvtestwatch.h"

#include "kvttemplate.h"
#include "tovramain.h"
#include "tovraproperty.h"
#include "ui_kvttemplate.h"

#include "nuvnode.h"
#include "nuvoutline.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvtheme.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <sys/stat.h>
#include <QTabWidget>
#include <zlib.h>

namespace {

using nuvtest::answerOpenWith;

// A qCompress frame of size bytes, head then '<' to the end, that is a
// few hundred kilobytes on disk; its stored length claims the real size.
QByteArray zlibBomb(qint64 size, const QByteArray& head = QByteArray())
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(quint32(qMin<qint64>(size, 0xFFFFFFFF)) >> (24 - 8 * i));
    z_stream z{};
    deflateInit(&z, 9);
    QByteArray block(1 << 20, '<');
    block.replace(0, head.size(), head);
    char buffer[1 << 16];
    for (qint64 done = 0; done < size; done += block.size(), block.fill('<')) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData()));
        z.avail_in = uInt(block.size());
        const int flush = done + block.size() >= size ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, int(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

// The crafted forms with root as a framed file of the library holds them.
QByteArray framed(const QByteArray& root, int form)
{
    return packXmlFrame(QString::fromLatin1(nuvtest::hostileXml(root)[form].text));
}

QString g_bomb;

// Where the program reads its library at start-up: the bomb again, as a
// document template, a style and an object template.
const char* const kLibraryBombs[] = {"/media/template/text/bomb.kvt", "/media/styles/bomb.shapestyle",
                                     "/media/nodes/bomb.nodetemplate"};

// Bytes this process has read from files so far, as the kernel counts them.
qint64 bytesRead()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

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
    void documentNamingDevicesAndFifosOpens_data();
    void documentNamingDevicesAndFifosOpens();
    void contentOverALimitIsRefused_data();
    void contentOverALimitIsRefused();
    void slowDocumentKeepsTheWindowGoing_data();
    void slowDocumentKeepsTheWindowGoing();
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
    const QString shape = "<element shapetype='svg' svgfile='" + escape(svg) + "'/>";
    const QString file = nuvtest::sandbox().path() + "/drawing.kvt";
    QVERIFY(writeFileSafely(file, packXmlFrame(QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' "
                                                       "name='main'><node nodeid='2' name='Logo' type='basenode' "
                                                       "width='30' height='30' depth='2' animatestyle='0' "
                                                       "shapeelement=\"%1\"/></slide></presentation>")
                                                   .arg(escape(shape)))));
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
    for (const NuvPromptRequest& r : NuvPrompt::log())
        QVERIFY2(r.kind != NuvPromptRequest::Information && r.kind != NuvPromptRequest::Warning, qPrintable(r.text));
    QCOMPARE(w.m_pPresentation->m_szFile, file);
    QCOMPARE(w.m_pPresentation->currentSlide()->m_pRoot->m_children.size(), node.isEmpty() ? 0 : 1);
    QVERIFY(!w.m_pOgreWidget->renderImage(320, 180).isNull());
    // A device is not read on and on: far less than the gigabytes it gives.
    QVERIFY2(bytesRead() - before < qint64(256) << 20, qPrintable(QString::number(bytesRead() - before)));
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

void TestHostileFiles::contentOverALimitIsRefused_data()
{
    using nuvtest::Content;
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("refusal");
    const auto row = [](const char* name, Content kind, int count, const QString& refusal) {
        QTest::newRow(name) << packXmlFrame(nuvtest::documentHolding(kind, count)) << refusal;
    };
    row("a million letters in one text", Content::LettersInOneText, 1000000, NuvContentLimits::lettersPerTextMessage());
    row("letters over the document's limit", Content::LettersInTexts, NuvContentLimits::kMaxLetters + 1,
        NuvContentLimits::lettersMessage());
    row("a hundred thousand rectangles", Content::Objects, 100000, NuvContentLimits::objectsMessage());
    row("two hundred thousand slides", Content::Slides, 200000, NuvContentLimits::slidesMessage());
    row("elements crowding the markup", Content::Elements, NuvXmlGate::kMaxNodes, NuvContentLimits::markupMessage());
    row("letters at the document's limit", Content::LettersInTexts, NuvContentLimits::kMaxLetters, QString());
    row("objects at the limit", Content::Objects, NuvContentLimits::kMaxObjects, QString());
    row("slides at the limit", Content::Slides, NuvContentLimits::kMaxSlides, QString());
    row("an element of 300,000 attributes", Content::AttributesOfOneElement, 300000,
        NuvDocumentCost::refusal(NuvDocumentCost::Attributes));
    row("an element at the bound of attributes", Content::AttributesOfOneElement, NuvXmlGate::kMaxAttributes, QString());
    row("1,900 objects of the most attributes", Content::ObjectsOfMostAttributes, 1900, QString());
    row("4,000 objects of the most attributes", Content::ObjectsOfMostAttributes, 4000,
        NuvDocumentCost::refusal(NuvDocumentCost::AllAttributes));
    row("a text shape past the letters of a text", Content::LettersInTextShape,
        NuvContentLimits::kMaxLettersPerText + 1, NuvContentLimits::lettersPerTextMessage());
    QTest::newRow("a text inflating to 255 MB")
        << zlibBomb(qint64(255) << 20, "<presentation><slide><node><textelement text='")
        << NuvContentLimits::textMessage();
}

// File > Open of a small file holding more than a document may: refused
// with the message naming the limit, the file left as it was on disk and a
// document still there to work on. At the limit it opens and is shown.
void TestHostileFiles::contentOverALimitIsRefused()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, refusal);
    const QString file = nuvtest::sandbox().path() + "/much.kvt";
    QVERIFY(frame.size() < 2 << 20);
    QVERIFY(writeFileSafely(file, frame));
    answerOpenWith(file);
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(w.m_pPresentation != nullptr, nuvtest::kPatienceMs);
    NuvPrompt::clearLog();
    QCOMPARE(w.on_open_triggered(), refusal.isEmpty());
    const NuvPromptRequest told = NuvPrompt::log().last();
    if (refusal.isEmpty()) {
        QCOMPARE(told.kind, NuvPromptRequest::OpenFile);
        QCOMPARE(w.m_pPresentation->m_szFile, file);
        QVERIFY(!w.m_pOgreWidget->renderImage(320, 180).isNull());
    } else {
        QCOMPARE(told.kind, NuvPromptRequest::Information);
        QCOMPARE(told.text, refusal);
        QVERIFY(w.m_pPresentation && w.m_pPresentation->currentSlide());
    }
    QFile reread(file);
    QVERIFY(reread.open(QIODevice::ReadOnly));
    QCOMPARE(reread.readAll(), frame);
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

void TestHostileFiles::slowDocumentKeepsTheWindowGoing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("read to the end") << false;
    QTest::newRow("cancelled") << true;
}

// A small file within every limit can still take seconds to parse: one
// attribute of 60 MB. The window goes on meanwhile, a bar comes with a
// Cancel, and a cancelled open leaves the document there as it was, untold.
void TestHostileFiles::slowDocumentKeepsTheWindowGoing()
{
    QFETCH(bool, cancel);
    const QString file = nuvtest::sandbox().path() + "/slow.kvt";
    const QByteArray xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' junk='" + QByteArray(60 << 20, 'a')
        + "'><slide id='1' name='main'/></presentation>";
    QVERIFY(writeFileSafely(file, qCompress(xml, 9)));
    answerOpenWith(file);
    TovraMain w(nullptr);
    w.show();
    QTRY_VERIFY(w.m_pPresentation != nullptr);
    const QString before = w.m_pPresentation->m_szFile;

    int ticks = 0;
    bool barSeen = false;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        auto* bar = w.findChild<QProgressDialog*>("NuvDocumentProgress");
        if (bar && bar->isVisible()) {
            barSeen = true;
            auto* button = bar->findChild<QPushButton*>();
            if (cancel && button)
                button->click();
        }
    });
    tick.start(20);
    NuvPrompt::clearLog();
    const bool opened = w.on_open_triggered();
    tick.stop();
    QVERIFY2(ticks > 0, "the window stood still while the document was read");
    if (cancel) {
        QVERIFY(barSeen);
        QVERIFY(!opened);
        QCOMPARE(w.m_pPresentation->m_szFile, before);
        for (const NuvPromptRequest& r : NuvPrompt::log())
            QVERIFY2(r.kind != NuvPromptRequest::Information, qPrintable(r.text));
    } else {
        QVERIFY(opened);
        QCOMPARE(w.m_pPresentation->m_szFile, file);
    }
    w.m_pPresentation->setModified(false);
    nuvtest::installDefaultHandler();
}

NUV_TEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
