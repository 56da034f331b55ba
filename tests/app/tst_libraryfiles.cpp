/*
 * Drives the main window's commands that save shape styles, text styles and node templates, and
 * checks what they write. It also covers the icon-cropping helper and the cases where saving is
 * refused or fails. Each test starts the window through startWindow, whose prompt handler answers
 * save dialogs with g_answer and rejects modal dialogs, so setting g_answer before a command
 * chooses the file it writes. Results are checked by reading the written file back (its zlib
 * frame, XML layout, embedded JPEG icon and payload attributes) and by looking at the prompts
 * NuvPrompt has logged. init clears that log and g_answer before each test so nothing carries
 * over.
 */
#include "nuvtestenv.h"
#include "nuvtestlists.h"
#include "nuvtesttools.h"

#include "kvtpresetfile.h"
#include "tovramain.h"
#include "tovraproperty.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvtextelement.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QBuffer>
#include <QDomDocument>
#include <QImageReader>
#include <QListWidget>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <zlib.h>

namespace {

// A text object whose font name holds CJK characters and an apostrophe.
const char* kObject = R"(<node type='basenode' subtype='text' name='Logo' width='40' height='20' depth='5'>
  <shapeelement shapetype='rect' fillcolor='0.5,0.25,1' bevel='3' bevelheight='2' filltexture='textures/effect1.jpg'/>
  <textelement text='Zelvane' font="文泉驿 O'Neil" fontsize='36' depth='4' fillcolor='1,0,0' type='1'/>
</node>)";
// Expected font after a round trip; finding it unchanged in the saved XML shows that the CJK
// characters and the apostrophe survive escaping.
const QString kFont = QString::fromUtf8("文泉驿 O'Neil");

// An empty value makes the dialog answer with no name, which nothingToSave uses as a cancelled
// dialog.
QString g_answer; // the file name the save dialog answers

std::unique_ptr<TovraMain> startWindow()
{
    // Installed before the window is built, so prompts raised while it starts are answered too.
    // SaveFile returns whatever g_answer holds when the request is made, and every kind not
    // handled here goes to the shared default.
    NuvPrompt::setHandler([](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Exec)
            return int(QDialog::Rejected);
        if (r.kind == NuvPromptRequest::SaveFile)
            return g_answer;
        return nuvtest::defaultAnswer(r);
    });
    auto w = std::make_unique<TovraMain>(nullptr);
    w->show();
    return w;
}

QMap<QString, QString> attributesOf(const QDomElement& e)
{
    QMap<QString, QString> map;
    // Serialises the element and parses its attributes back into a name-to-value map of the same
    // form that mirroredAttributes fills, so roundTrip can compare the two directly.
    getXmlAttribute(GetNodeXml(e), map);
    return map;
}

// Inflates the frame with zlib itself, independent of qUncompress.
QByteArray inflateWithZlib(const QByteArray& file)
{
    // Fewer than four bytes cannot hold the length header; the empty result then fails the
    // comparison with qUncompress's output unless that is empty too.
    if (file.size() < 4)
        return QByteArray();
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    // The first four bytes give the uncompressed size, most significant byte first: 00 00 01 2C
    // gives 300, and that many bytes are reserved before the rest is inflated.
    uLongf length = (uLongf(p[0]) << 24) | (uLongf(p[1]) << 16) | (uLongf(p[2]) << 8) | uLongf(p[3]);
    QByteArray text(int(length), '\0');
    if (uncompress(reinterpret_cast<Bytef*>(text.data()), &length, p + 4, uLong(file.size() - 4)) != Z_OK)
        return QByteArray();
    // uncompress writes the size it actually produced back into length, so the buffer is cut to
    // that.
    text.truncate(int(length));
    return text;
}

// Format and size as ImageMagick reads them.
QString identify(const QByteArray& image)
{
    QTemporaryDir dir;
    QFile f(dir.filePath("icon"));
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(image);
    f.close();
    // The format string yields text such as "JPEG 84x84", the form roundTrip compares against; a
    // temporary file that cannot be opened gives an empty string.
    return QString::fromUtf8(nuvtest::runTool("identify", {"-format", "%m %wx%h", f.fileName()})).trimmed();
}

bool logHas(NuvPromptRequest::Kind kind)
{
    // True if any request of that kind was logged since the last clearLog.
    return std::any_of(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                       [kind](const NuvPromptRequest& r) { return r.kind == kind; });
}

} // namespace

class TestLibraryFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void panelReadsStyles();
    void iconGeometry_data();
    void iconGeometry();
    void nothingToSave();
    void failedWriteIsTold();
    void packageCommand();
};

// Runs before every test function and every data row, so logHas sees only the current test's
// prompts and no save answer is left over.
void TestLibraryFiles::init()
{
    NuvPrompt::clearLog();
    g_answer.clear();
}

void TestLibraryFiles::roundTrip_data()
{
    // Each row gives the save slot to invoke by name, the media folder and file to save into, the
    // expected root tag and dialog caption, and the size the saved JPEG icon must have.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("iconSize");
    QTest::newRow("shape style") << QByteArray("on_actionSaveShapeStyle_triggered") << "/media/styles"
                                 << "a.shapestyle" << "shapestyle" << "Save Shape Style" << QSize(84, 84);
    QTest::newRow("text style") << QByteArray("on_actionSaveTextStyle_triggered") << "/media/styles"
                                << "a.textstyle" << "textstyle" << "Save Text Style" << QSize(84, 84);
    QTest::newRow("template") << QByteArray("on_actionSaveObjectTemplate_triggered") << "/media/nodes"
                              << "a.nodetemplate" << "nodetemplate" << "Save Node Template" << QSize(170, 108);
    // The full-size template command is expected to write the same 170 x 108 icon as the ordinary
    // one.
    QTest::newRow("template full size") << QByteArray("on_actionSaveObjectTemplateFullSize_triggered")
                                        << "/media/nodes" << "b.nodetemplate" << "nodetemplate"
                                        << "Save Node Template" << QSize(170, 108);
}

void TestLibraryFiles::roundTrip()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, root);
    QFETCH(QSize, iconSize);
    auto w = startWindow();
    // The presentation may not exist yet when the window has just been shown, so the test retries
    // until it does before adding the object.
    QTRY_VERIFY_WITH_TIMEOUT(w->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    NuvNode* node = w->m_pPresentation->addNode(kObject, QString());
    QVERIFY(node);
    const QString path = file2LocalPath(file, folder);
    QDir().mkpath(QFileInfo(path).path());
    g_answer = path;

    // Invoked through the meta-object with the slot name from the row, so one test body covers all
    // four commands; false means no slot of that name exists.
    QVERIFY(QMetaObject::invokeMethod(w.get(), slot.constData()));

    // The dialog was asked with the caption, start folder and filter of the kind.
    const auto ask = std::find_if(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                                  [](const NuvPromptRequest& r) { return r.kind == NuvPromptRequest::SaveFile; });
    QVERIFY(ask != NuvPrompt::log().end());
    QTEST(ask->title, "caption");
    // The start folder is the kind's media folder itself, the local path built with an empty file
    // name.
    QCOMPARE(ask->folder, file2LocalPath("", folder));

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file is a zlib stream behind a four-byte length header; decoding it both with
    // qUncompress and with zlib directly ties the format to zlib itself and not to Qt alone.
    const QByteArray text = qUncompress(bytes);
    QCOMPARE(inflateWithZlib(bytes), text);
    QVERIFY(!text.isEmpty());
    const QString xml = QString::fromUtf8(text);
    // fromUtf8 replaces invalid byte sequences, so equality after the round trip shows every byte
    // was valid UTF-8.
    QCOMPARE(xml.toUtf8(), text); // valid UTF-8
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    const QDomElement top = doc.documentElement();
    QCOMPARE(top.tagName(), root);
    // The icon, a direct child of the root, must start on its own line after exactly one space.
    QVERIFY(xml.startsWith("<" + root) && xml.contains("\n <icon>")); // indented one blank per level

    // The icon element holds base64 text; identify then checks its format and pixel size without
    // Qt's image readers.
    const QByteArray jpeg = QByteArray::fromBase64(top.firstChildElement("icon").text().toLatin1());
    QCOMPARE(identify(jpeg), QString("JPEG %1x%2").arg(iconSize.width()).arg(iconSize.height()));

    if (root == "nodetemplate") {
        QDomDocument payload;
        QVERIFY(payload.setContent(top.attribute("node")));
        const QDomElement define = payload.documentElement();
        QCOMPARE(define.tagName(), QString("node"));
        QCOMPARE(define.attribute("name"), QString("Logo"));
        QCOMPARE(define.firstChildElement("textelement").attribute("font"), kFont);
        // Equal to what the node itself serialises with the same flag, so saving rewrites nothing
        // in the node's XML.
        QCOMPARE(top.attribute("node"), node->getNodeXml(true));
        // The library shows it at once.
        const auto* library = nuvtest::formWidget<QTabWidget>(*w->m_pProperty, "tabNodeTemplate");
        // Only one library tab is expected here, and the saved payload must appear as the item
        // data of some entry in its list.
        QCOMPARE(library->count(), 1);
        QVERIFY(nuvtest::listsFilled(*library));
        const auto* list = library->widget(0)->findChild<QListWidget*>();
        QVERIFY(list);
        bool listed = false;
        for (int i = 0; i < list->count(); ++i)
            listed = listed || list->item(i)->data(Qt::UserRole).toString() == top.attribute("node");
        QVERIFY(listed);
        return;
    }
    const QString tag = root == "shapestyle" ? "shape" : "text";
    // A newline inside the attribute shows the style payload is stored as multi-line XML.
    QVERIFY(top.attribute("style").contains('\n'));
    QDomDocument payload;
    QVERIFY(payload.setContent(top.attribute("style")));
    QCOMPARE(payload.documentElement().tagName(), QString("style"));
    const QDomElement element = payload.documentElement().firstChildElement();
    QCOMPARE(element.tagName(), tag);
    // The style holds exactly one element, the shape or the text part.
    QVERIFY(element.nextSiblingElement().isNull());
    QMap<QString, QString> expected;
    node->getNuvElement(tag)->mirroredAttributes(expected);
    // A style never carries geometry, and a text style never carries the string or its size; each
    // key must first be present on the node, otherwise removing it would prove nothing.
    const QStringList dropped = tag == "shape" ? QStringList{"width", "height", "depth"}
                                               : QStringList{"text", "fontsize", "width", "height", "depth"};
    for (const QString& key : dropped) {
        QVERIFY2(expected.contains(key), qPrintable(key));
        expected.remove(key);
    }
    QCOMPARE(attributesOf(element), expected);
    if (tag == "text")
        QCOMPARE(element.attribute("font"), kFont);
}

// The property panel's reader gives the text style back unchanged.
void TestLibraryFiles::panelReadsStyles()
{
    auto w = startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(w->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    QVERIFY(w->m_pPresentation->addNode(kObject, QString()));
    QDir().mkpath(file2LocalPath("", "/media/styles"));
    g_answer = file2LocalPath("cjk.textstyle", "/media/styles");
    w->on_actionSaveTextStyle_triggered();
    // loadTextStyle is called directly so the list is rebuilt from the folder after the save.
    w->m_pProperty->loadTextStyle();
    const auto* list = nuvtest::formWidget<QListWidget>(*w->m_pProperty, "listTextStyle");
    QVERIFY(nuvtest::listsFilled(*list));
    KvtPresetFile saved;
    // KvtPresetFile reads the file independently, giving the exact style string the list item must
    // carry.
    QVERIFY(saved.read(g_answer));
    // An empty pattern with MatchContains matches every item, so this yields the whole list.
    const QList<QListWidgetItem*> items = list->findItems("", Qt::MatchContains);
    const auto item = std::find_if(items.begin(), items.end(), [&](QListWidgetItem* i) {
        return i->data(Qt::UserRole).toString() == saved.attribute("style");
    });
    QVERIFY(item != items.end());
    QDomDocument style;
    QVERIFY(style.setContent((*item)->data(Qt::UserRole).toString()));
    QCOMPARE(style.documentElement().firstChildElement("text").attribute("font"), kFont);
    // The 84 x 84 picture is held at the size the list shows it.
    QCOMPARE((*item)->icon().availableSizes(), QList<QSize>{list->iconSize()});
}

// A view made of a red middle half and blue around it, with a green right half,
// shows which part of it an icon took and where it was placed.
void TestLibraryFiles::iconGeometry_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<bool>("centreHalf");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<QColor>("colour");
    // 1000 x 600, middle half drawn into (-5, 0, 180, 108): the left of the
    // middle half is red, its right half green.
    QTest::newRow("template left") << QSize(1000, 600) << QSize(170, 108) << true << QPoint(40, 54) << QColor(Qt::red);
    // Scale 108 / 300 = 0.36: green starts at view x 500, which lands at (500 - 250) x 0.36 - 5 =
    // 85 in the icon, so x 130 is green and x 40 is red.
    QTest::newRow("template right") << QSize(1000, 600) << QSize(170, 108) << true << QPoint(130, 54) << QColor(Qt::green);
    // Icon y 4 maps to about y 11 of the 300-high middle half, still inside the red, so the cut
    // keeps the full height and trims only the sides.
    QTest::newRow("template top") << QSize(1000, 600) << QSize(170, 108) << true << QPoint(40, 4) << QColor(Qt::red);
    // 2:1 view drawn 168 wide at x = -42: the icon shows only the middle half.
    QTest::newRow("style wide left") << QSize(400, 200) << QSize(84, 84) << false << QPoint(10, 42) << QColor(Qt::red);
    // Scale 84 / 200 = 0.42: icon x 10 shows view x (10 + 42) / 0.42 ≈ 124, inside the red, and x
    // 74 shows about 276, inside the green.
    QTest::newRow("style wide right") << QSize(400, 200) << QSize(84, 84) << false << QPoint(74, 42) << QColor(Qt::green);
    // A tall view leaves white bands at the sides.
    QTest::newRow("style tall band") << QSize(100, 400) << QSize(84, 84) << false << QPoint(10, 42) << QColor(Qt::white);
    // Scale 84 / 400 = 0.21 makes the view 21 wide, starting near x 31.5; x 10 falls in the band,
    // while (38, 5) shows view x ≈ 31, y ≈ 24, above the red rows that start at 100, hence blue.
    QTest::newRow("style tall middle") << QSize(100, 400) << QSize(84, 84) << false << QPoint(38, 5) << QColor(Qt::blue);
}

void TestLibraryFiles::iconGeometry()
{
    QFETCH(QSize, view);
    QFETCH(QSize, icon);
    QFETCH(bool, centreHalf);
    QFETCH(QPoint, probe);
    QFETCH(QColor, colour);
    QImage image(view, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // The middle half is the centred rectangle of half the width and height; the next fill paints
    // green over its right half, from x = w / 2 to 3w / 4.
    const QRect middle(view.width() / 4, view.height() / 4, view.width() / 2, view.height() / 2);
    QPainter p(&image);
    p.fillRect(middle, Qt::red);
    p.fillRect(QRect(view.width() / 2, view.height() / 4, view.width() / 4, view.height() / 2), Qt::green);
    p.end();
    // centreHalf cuts out the middle rectangle, as the template rows do; otherwise the whole view
    // is passed in.
    const QRect source = centreHalf ? middle : image.rect();
    const QImage result = KvtPresetFile::iconFromView(image, icon, source);
    QCOMPARE(result.size(), icon);
    QCOMPARE(result.pixelColor(probe), colour);
    // In every row the top-left pixel must be white, whatever lies under it in the view.
    QCOMPARE(result.pixelColor(0, 0), QColor(Qt::white)); // the frame
}

void TestLibraryFiles::nothingToSave()
{
    auto w = startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(w->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    g_answer = file2LocalPath("none.shapestyle", "/media/styles");
    // An empty slide, then an object without a text element, then a cancelled dialog.
    w->on_actionSaveShapeStyle_triggered();
    QVERIFY(!logHas(NuvPromptRequest::SaveFile));
    QVERIFY(w->m_pPresentation->addNode("<node type='groupnode' name='g'/>", QString()));
    // The only node is a group without a text element, so the text style command also stops
    // without a dialog.
    w->on_actionSaveTextStyle_triggered();
    QVERIFY(!logHas(NuvPromptRequest::SaveFile));
    g_answer.clear();
    // With g_answer empty the dialog is asked but returns no name, and nothing is written.
    w->on_actionSaveObjectTemplate_triggered();
    QVERIFY(logHas(NuvPromptRequest::SaveFile));
    // none.shapestyle would exist if either of the first two commands had saved even though there
    // was nothing to save.
    QVERIFY(!QFile::exists(file2LocalPath("none.shapestyle", "/media/styles")));
    // Refused while a save is under way.
    NuvPrompt::clearLog();
    // The flag is set by hand around the one call and restored right after, so it does not outlive
    // this check.
    w->m_bSaving = true;
    w->on_actionSaveObjectTemplate_triggered();
    w->m_bSaving = false;
    QVERIFY(!logHas(NuvPromptRequest::SaveFile));
}

// A file that cannot be written is reported, and what was there stays.
void TestLibraryFiles::failedWriteIsTold()
{
    auto w = startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(w->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    QVERIFY(w->m_pPresentation->addNode(kObject, QString()));
    const QString blocked = file2LocalPath("blocked.shapestyle", "/media/styles");
    // Opening a file for writing fails on a folder of that name; the nested folder shows
    // afterwards that the failed save removed nothing.
    QDir().mkpath(blocked + "/inside"); // a folder where the file should go
    g_answer = blocked;
    w->on_actionSaveShapeStyle_triggered();
    QVERIFY(logHas(NuvPromptRequest::Warning));
    QVERIFY(QFileInfo(blocked + "/inside").isDir());

    NuvPrompt::clearLog();
    const QString existing = file2LocalPath("kept.shapestyle", "/media/styles");
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    g_answer = existing;
    w->on_actionSaveShapeStyle_triggered();
    // An existing file is replaced without a warning, and reading it back shows a shape style, not
    // the three bytes written before.
    QVERIFY(!logHas(NuvPromptRequest::Warning));
    KvtPresetFile reread;
    QVERIFY(reread.read(existing));
    QCOMPARE(reread.rootName, QString("shapestyle"));
}

// The main window offers the modified document for saving, then runs the
// package dialog; a busy window refuses.
void TestLibraryFiles::packageCommand()
{
    auto w = startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(w->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    QVERIFY(w->m_pPresentation->addNode(kObject, QString()));
    // Adding the object marks the document modified, which makes the package command ask whether
    // to save first.
    QVERIFY(w->m_pPresentation->m_bModified);
    QString title;
    // Replaces startWindow's handler: every question is answered No, and the title of any modal
    // dialog is recorded before the dialog is rejected.
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Question)
            return int(QMessageBox::No);
        if (r.kind == NuvPromptRequest::Exec) {
            title = r.dialog->windowTitle();
            return int(QDialog::Rejected);
        }
        return nuvtest::defaultAnswer(r);
    });
    NuvPrompt::clearLog();
    w->m_bExporting = true;
    w->on_actionSave_As_Package_triggered();
    // While exporting, the command refuses before any dialog runs, so no title is recorded.
    QVERIFY(title.isEmpty());
    w->m_bExporting = false;
    w->on_actionSave_As_Package_triggered();
    QCOMPARE(title, QString("Save As Package"));
    // The log was cleared before the busy call, so its first entry is the refusal notice, ahead of
    // everything the second call raised.
    QCOMPARE(NuvPrompt::log().first().kind, NuvPromptRequest::Information); // the refusal
    QVERIFY(logHas(NuvPromptRequest::Question));                           // the save prompt
}

NUV_TEST_MAIN(TestLibraryFiles)
#include "tst_libraryfiles.moc"
