/*
 * Qt Test suite that drives the property panel's Styles page inside one started main window. It
 * writes preset and node-template files into the media folders and makes the panel read them. It
 * then inspects the resulting lists and tab pages, or clicks an entry with the mouse, and checks
 * the scene, the selection, the node tree, the undo history and the prompt log. init reopens kDoc
 * before every test, so each test starts from four top-level nodes, an unmodified document and an
 * empty prompt log. A list has to be loaded and reported filled before one of its entries is
 * clicked.
 */
#include "nuvapptest.h"
#include "nuvtestlists.h"

#include "kvtpresetfile.h"
#include "kvttoolbar.h"
#include "tovramain.h"
#include "tovraproperty.h"

#include "nuvattribute.h"
#include "nuvelement.h"
#include "nuvinternaltree.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvuiutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QBuffer>
#include <QDomDocument>
#include <QPointer>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeWidget>

// The Styles page's preset lists and node-template library: what they read
// from the media folders, and what a click on an entry does to the scene.
namespace {

// A text node, a plate, a node after them and a group of two.
const char* kDoc = R"(<presentation><slide id='7' name='main'>
<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' height='20' pos='0,20,0'>
  <shapeelement shapetype='rect' fillcolor='1,0,0' border='0'/>
  <textelement text='Hi' font='DejaVu Sans' fontbold='0' type='1' fillcolor='0,0,1' bevel='1' charspace='0'/></node>
<node nodeid='3' name='Plate' type='basenode' width='40' height='40' pos='5,-6,2' rotate='1,0,0,0'>
  <shapeelement shapetype='ellipse' fillcolor='0,1,0' bevel='2' bevelheight='0.5' border='0'/></node>
<node nodeid='4' name='Last' type='basenode' width='10' height='10'><shapeelement shapetype='rect'/></node>
<node nodeid='5' name='Group' type='groupnode'>
  <node nodeid='6' name='Inner' type='basenode' pos='-3,4,0'><shapeelement shapetype='rect'/></node>
  <node nodeid='8' name='Other' type='basenode'><shapeelement shapetype='rect'/></node></node>
</slide></presentation>)";

// Callers append file names with no separator of their own, so they depend on the returned path
// ending in one.
QString stylesFolder()
{
    return file2LocalPath("", "/media/styles");
}

QString nodesFolder()
{
    return file2LocalPath("", "/media/nodes");
}

// Deletes the folder with its contents and makes it again, creating missing parents too, so a load
// sees only the files the current test wrote.
void emptyFolder(const QString& folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

// Encodes a flat colour as a JPEG at quality 95 in memory; presetReader later samples the centre
// of a green picture, so the thresholds there allow for lossy drift.
QByteArray jpegOf(const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

// A library file in the compressed frame around the given XML text.
void writeFramed(const QString& path, const QString& xml)
{
    // Template paths include category subfolders that may not exist yet. A failed QVERIFY here
    // returns only from this helper; the test is marked failed, but the caller goes on running.
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(writeFileSafely(path, packXmlFrame(xml)));
}

// A well-formed file of that kind with a payload and a picture.
QString presetXml(const QString& root, const QString& payloadKey, const QString& payload,
                  const QColor& colour = Qt::red)
{
    // The root element is named after the file kind and carries the payload as attribute
    // payloadKey, beside an 84x84 picture in base64. Passing another key, such as "other", yields
    // a file whose payload is empty, which the "no payload" cases use.
    QDomDocument doc;
    QDomElement top = doc.createElement(root);
    doc.appendChild(top);
    top.setAttribute(payloadKey, payload);
    QDomElement icon = doc.createElement("icon");
    icon.appendChild(doc.createTextNode(QString::fromLatin1(jpegOf(colour, QSize(84, 84)).toBase64())));
    top.appendChild(icon);
    return doc.toString(1);
}

// Node templates keep the node's XML text in attribute "node" of a "nodetemplate" root.
void writeTemplate(const QString& path, const QString& node)
{
    writeFramed(path, presetXml("nodetemplate", "node", node));
}

// Reads Qt::UserRole of each item in row order; preset entries carry no text (checked in
// presetReader), so payloads are what tells them apart.
QStringList payloadsOf(const QListWidget* list)
{
    QStringList payloads;
    for (int i = 0; i < list->count(); ++i)
        payloads << list->item(i)->data(Qt::UserRole).toString();
    return payloads;
}

// Item texts of a tree, top level only.
QStringList topLevelNames(QTreeWidget* tree)
{
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(0);
    return names;
}

// Compares 16x16 renderings because QIcon has no equality of its own; two null icons count as
// equal, a null and a non-null one never do.
bool sameIcon(const QIcon& a, const QIcon& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
}

// A missing element yields a marker such as "<no text>" rather than an empty string, so a
// comparison against an expected value fails visibly instead of matching an absent attribute.
QString valueOf(NuvNode* node, const QString& part, const QString& key)
{
    NuvElement* element = node->getNuvElement(part);
    return element ? element->m_pAttribute->attrValue(key, "") : QString("<no %1>").arg(part);
}

} // namespace

// Keeps one main window for the whole run; the private accessors reach straight into its members,
// so every lookup sees the document that init last opened.
class TestPropertyLibrary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void presetReader_data();
    void presetReader();
    void presetOrder();
    void libraryPages_data();
    void libraryPages();
    void libraryKeepsCurrentPage();
    void readingAgainWhileFillingListsEachOnce();
    void presetStripsKeptKeys_data();
    void presetStripsKeptKeys();
    void presetNeedsSelection();
    void replaceKeepsIdAndPosition_data();
    void replaceKeepsIdAndPosition();
    void badTemplateChangesNothing_data();
    void badTemplateChangesNothing();
    void insertWithNoneSelected();
    void twoSelectedDoNothing();
    void sameDefineReplacesNothing();

private:
    TovraProperty& panel() { return *m_window->m_pProperty; }
    NuvManipulator* manipulator() { return m_window->m_pOgreWidget->m_pManipulator; }
    NuvPresentation* doc() { return m_window->m_pPresentation; }
    // Returns null for an id that is not in the current document, which replaceKeepsIdAndPosition
    // relies on for id 90.
    NuvNode* node(int id) { return doc()->findNode(id); }
    void select(const QList<int>& ids);
    QListWidget* styleList(const char* name);
    // Each page of this tab widget is one folder of the node library.
    QTabWidget* library() { return nuvtest::formWidget<QTabWidget>(panel(), "tabNodeTemplate"); }
    void clickItem(QListWidget* list, int row);
    void clickTemplate(const QString& node);

    // Created once in initTestCase and destroyed in cleanupTestCase; every test shares it.
    std::unique_ptr<TovraMain> m_window;
};

void TestPropertyLibrary::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
}

void TestPropertyLibrary::init()
{
    // Each test reopens kDoc, so edits made by the previous test are gone. Clearing the modified
    // flag and the prompt log lets tests assert on m_bModified and on exact prompt counts;
    // presetNeedsSelection also expects an empty history at this point.
    nuvtest::installDefaultHandler();
    nuvtest::openDefine(*m_window, kDoc);
    QVERIFY(node(2) && node(3) && node(4));
    doc()->setModified(false);
    NuvPrompt::clearLog();
}

void TestPropertyLibrary::cleanupTestCase()
{
    // The modified flag is cleared again so the window is destroyed over an unmodified document.
    doc()->setModified(false);
    m_window.reset();
}

void TestPropertyLibrary::select(const QList<int>& ids)
{
    // Clears first, so select({}) leaves nothing selected and a list gives exactly that selection.
    manipulator()->clearNode(true);
    for (int id : ids)
        manipulator()->addNode(node(id), true);
}

// One of the two preset lists, shown as the user sees it.
QListWidget* TestPropertyLibrary::styleList(const char* name)
{
    // Toolbox page 0 and inner tab 1 bring the style lists on screen; clickItem refuses a list
    // that is not visible.
    nuvtest::formWidget<QTabWidget>(panel(), "toolBox")->setCurrentIndex(0);
    nuvtest::formWidget<QTabWidget>(panel(), "tabWidget")->setCurrentIndex(1);
    return nuvtest::formWidget<QListWidget>(panel(), name);
}

// A left click on the entry, where the list shows it.
void TestPropertyLibrary::clickItem(QListWidget* list, int row)
{
    // The click goes to the viewport at the item's visual rectangle. Scrolling first keeps that
    // rectangle inside the viewport when the entry lies below the visible part.
    QListWidgetItem* item = list->item(row);
    QVERIFY(item);
    QVERIFY(list->isVisible());
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Puts the template into a library of its own and clicks it there.
void TestPropertyLibrary::clickTemplate(const QString& node)
{
    // Emptying the folder leaves exactly one page with one entry. Tab 0 shows the library. The
    // stored payload is compared with the given text before the click, so the bad templates in
    // badTemplateChangesNothing still reach the click handler.
    emptyFolder(nodesFolder());
    writeTemplate(nodesFolder() + "/shape/one.nodetemplate", node);
    nuvtest::formWidget<QTabWidget>(panel(), "toolBox")->setCurrentIndex(0);
    nuvtest::formWidget<QTabWidget>(panel(), "tabWidget")->setCurrentIndex(0);
    panel().loadObjectLibrary();
    QCOMPARE(library()->count(), 1);
    QVERIFY(nuvtest::listsFilled(*library()));
    auto* list = library()->widget(0)->findChild<QListWidget*>();
    QVERIFY(list);
    QCOMPARE(list->item(0)->data(Qt::UserRole).toString(), node);
    clickItem(list, 0);
}

void TestPropertyLibrary::presetReader_data()
{
    // Columns: the file name, its raw bytes, whether it should be listed, the payload expected
    // from it, and whether its entry should show a picture.
    const QString style = "<style>\n <shape fillcolor='0,0,1'/>\n</style>\n";
    const QString valid = presetXml("shapestyle", "style", style);
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("picture");
    QTest::newRow("valid") << "a.shapestyle" << packXmlFrame(valid) << true << style << true;
    QTest::newRow("extension in capitals") << "b.SHAPESTYLE" << packXmlFrame(valid) << true << style << true;
    // The byte array is given length 8, one zero byte plus the seven characters of "<broken";
    // without the length the constructor would stop at the zero. The row expects the reader to use
    // the text before the zero byte.
    QTest::newRow("text after a zero byte")
        << "c.shapestyle" << qCompress(valid.toUtf8() + QByteArray("\0<broken", 8)) << true << style << true;
    QTest::newRow("no payload") << "d.shapestyle"
                                << packXmlFrame(presetXml("shapestyle", "other", style)) << true << QString() << true;
    QTest::newRow("no icon") << "e.shapestyle" << packXmlFrame(QString("<shapestyle style=\"%1\"/>").arg(escape(style)))
                             << true << style << false;
    QTest::newRow("icon not a picture")
        << "f.shapestyle" << packXmlFrame(QString("<shapestyle style=\"%1\"><icon>bm90IGFuIGltYWdl</icon></shapestyle>").arg(escape(style)))
        << true << style << false;
    // Plain XML without the compressed frame, the first 40 bytes of a frame, XML cut off inside an
    // element, a zero-length file, a name starting with a dot, and a text-style file in the shape
    // folder must all be left out.
    QTest::newRow("not compressed") << "g.shapestyle" << valid.toUtf8() << false << QString() << false;
    QTest::newRow("cut short") << "h.shapestyle" << packXmlFrame(valid).left(40) << false << QString() << false;
    QTest::newRow("not XML") << "i.shapestyle" << packXmlFrame("<shapestyle style='x'><icon>") << false << QString() << false;
    QTest::newRow("empty file") << "j.shapestyle" << QByteArray() << false << QString() << false;
    QTest::newRow("hidden") << ".k.shapestyle" << packXmlFrame(valid) << false << QString() << false;
    QTest::newRow("text style") << "l.textstyle" << packXmlFrame(valid) << false << QString() << false;
}

// Each file alone beside a good one: a file the reader cannot use is left
// out without a word and never stops the files after it.
void TestPropertyLibrary::presetReader()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, listed);
    QFETCH(QString, payload);
    QFETCH(bool, picture);
    emptyFolder(stylesFolder());
    QVERIFY(writeFileSafely(stylesFolder() + file, bytes));
    // The name "zz_after" sorts after every row's file name, so it is always the last entry and
    // always present.
    writeFramed(stylesFolder() + "zz_after.shapestyle", presetXml("shapestyle", "style", "after", Qt::green));
    QVERIFY(QDir().mkpath(stylesFolder() + "folder.shapestyle")); // a folder is no preset

    QListWidget* list = styleList("listShapeStyle");
    panel().loadShapeStyle();
    QVERIFY(nuvtest::listsFilled(*list));
    // A bad file must produce no prompt at all.
    QCOMPARE(NuvPrompt::log().size(), 0);
    const QStringList expected = listed ? QStringList{payload, "after"} : QStringList{"after"};
    QCOMPARE(payloadsOf(list), expected);
    // Preset lists show 60x60 pictures on a 75x75 grid, and their entries cannot be dragged.
    QCOMPARE(list->iconSize(), QSize(60, 60));
    QCOMPARE(list->gridSize(), QSize(75, 75));
    QListWidgetItem* first = list->item(0);
    QVERIFY(first->text().isEmpty());
    QVERIFY(!(first->flags() & Qt::ItemIsDragEnabled));
    // When the row's file is left out, the first entry is the "after" file, so its picture is not
    // checked against the row.
    if (listed)
        QCOMPARE(!first->icon().isNull(), picture);
    // The picture is the file's own.
    const QImage after = list->item(list->count() - 1)->icon().pixmap(QSize(60, 60)).toImage();
    // The sample point 30,30 is the centre of the 60x60 rendering of the green picture written
    // above.
    QVERIFY(qGreen(after.pixel(30, 30)) > 200 && qRed(after.pixel(30, 30)) < 60);
}

// Files come in code-point order of their names, and reading again lists
// each file once.
void TestPropertyLibrary::presetOrder()
{
    emptyFolder(stylesFolder());
    // Code-point order puts digits before capitals before small letters, and "10" before "9"
    // because '1' precedes '9'; the expected list below follows that. Loading twice checks that
    // the second read does not add the entries again.
    for (const char* name : {"a", "Z", "b", "B", "10", "9"})
        writeFramed(stylesFolder() + name + ".textstyle", presetXml("textstyle", "style", name));
    QListWidget* list = styleList("listTextStyle");
    panel().loadTextStyle();
    panel().loadTextStyle();
    QVERIFY(nuvtest::listsFilled(*list));
    QCOMPARE(payloadsOf(list), QStringList({"10", "9", "B", "Z", "a", "b"}));
}

void TestPropertyLibrary::libraryPages_data()
{
    // Example: "Common - root" is a page titled Common with no category icon holding the top-level
    // file; " text T1 t2" is a page with an empty title, the text icon, and T1 before t2 in
    // code-point order.
    QTest::addColumn<QStringList>("files");
    // One line per page: its title, the category whose icon it shows ("-"
    // for none) and the payloads of its entries.
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("known categories first")
        << QStringList{"root.nodetemplate", "misc/m.nodetemplate", "light/l.nodetemplate", "text/t2.nodetemplate",
                       "text/T1.nodetemplate"}
        << QStringList{"Common - root", " text T1 t2", " light l", " - m"};
    // A folder named "Text" does not count as known when pages are ordered, yet it gets the text
    // icon. It therefore sorts after shape and before "alpha", since a capital precedes a small
    // letter.
    QTest::newRow("category names compared exactly for the order, not for the icon")
        << QStringList{"alpha/a.nodetemplate", "Text/t.nodetemplate", "shape/s.nodetemplate"}
        << QStringList{" shape s", " text t", " - a"};
    // Empty folders, files without the template extension, files two levels down and hidden files
    // produce no entries. The icon folder holds only a hidden file, so it gets no page.
    QTest::newRow("empty folders and deeper files")
        << QStringList{"empty/", "other/readme.txt", "deep/inner/d.nodetemplate", "frame/f.nodetemplate",
                       "icon/.hidden.nodetemplate"}
        << QStringList{" frame f"};
    QTest::newRow("nothing") << QStringList() << QStringList();
}

// One page per folder with templates, known categories first, each page an
// icon list of its files in name order.
void TestPropertyLibrary::libraryPages()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, pages);
    // The folder is removed rather than emptied, so the check after loading also covers creating
    // it.
    QDir(nodesFolder()).removeRecursively();
    for (const QString& file : files) {
        const QString path = nodesFolder() + file;
        if (file.endsWith('/'))
            QDir().mkpath(path);
        else if (file.endsWith(".nodetemplate"))
            writeTemplate(path, QFileInfo(file).completeBaseName());
        else
            writeFramed(path, "text");
    }
    panel().loadObjectLibrary();
    QVERIFY(QFileInfo(nodesFolder()).isDir()); // made when missing
    QVERIFY(nuvtest::listsFilled(*library()));

    QStringList shown;
    for (int i = 0; i < library()->count(); ++i) {
        QString category = "-";
        // The category is recovered by comparing the tab icon with each known resource icon; no
        // match leaves "-".
        for (const char* known : {"text", "shape", "frame", "icon", "light"})
            if (sameIcon(library()->tabIcon(i), QIcon(QString(":/res/template_%1.ico").arg(known))))
                category = known;
        QWidget* page = library()->widget(i);
        // A tab page sits in the tab widget's internal stack, so its grandparent is the tab widget
        // itself when the page was added directly as a tab.
        QCOMPARE(page->parentWidget()->parentWidget(), library());
        auto* list = page->findChild<QListWidget*>();
        QVERIFY(list);
        QCOMPARE(list->viewMode(), QListView::IconMode);
        QCOMPARE(list->iconSize(), QSize(110, 80));
        // Unlike preset lists, library lists allow dragging but do not accept drops.
        QVERIFY(list->dragEnabled() && !list->acceptDrops() && list->wordWrap());
        shown << QStringList{library()->tabText(i), category, payloadsOf(list).join(' ')}.join(' ');
    }
    QCOMPARE(shown, pages);
}

// The page the user looked at stays current when it still exists.
void TestPropertyLibrary::libraryKeepsCurrentPage()
{
    QDir(nodesFolder()).removeRecursively();
    // Five folders that are not known categories each give one page of one entry.
    for (const char* folder : {"a", "b", "c", "d", "e"})
        writeTemplate(nodesFolder() + folder + "/x.nodetemplate", folder);
    panel().loadObjectLibrary();
    QCOMPARE(library()->count(), 5);
    library()->setCurrentIndex(3);
    panel().loadObjectLibrary();
    QCOMPARE(library()->currentIndex(), 3);
    QDir(nodesFolder() + "d").removeRecursively();
    QDir(nodesFolder() + "e").removeRecursively();
    // With d and e gone only three pages remain and index 3 no longer exists; the current page
    // then falls back to 0, not to the last page, 2.
    panel().loadObjectLibrary();
    QCOMPARE(library()->count(), 3);
    QCOMPARE(library()->currentIndex(), 0);
}

// Reading a library again while it still fills, as Save Object Template and
// F5 do, lists every file once: into the same style list emptied first, and
// into the new pages of the object library.
void TestPropertyLibrary::readingAgainWhileFillingListsEachOnce()
{
    emptyFolder(stylesFolder());
    QDir(nodesFolder()).removeRecursively();
    QStringList payloads;
    for (int i = 0; i < 1500; ++i) {
        // Names run from p0000 to p1499, padded to four digits, so code-point order equals
        // creation order and payloads is the expected list. The 1500 files of each kind make
        // loading last long enough to be interrupted.
        payloads << QString("p%1").arg(i, 4, 10, QChar('0'));
        for (const QString& path : {stylesFolder() + payloads.last() + ".shapestyle",
                                    nodesFolder() + "text/" + payloads.last() + ".nodetemplate"}) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Names ending in "style" are the .shapestyle files; the others are templates.
            file.write(packXmlFrame(presetXml(path.endsWith("style") ? "shapestyle" : "nodetemplate",
                                              path.endsWith("style") ? "style" : "node", payloads.last())));
        }
    }
    QListWidget* styles = styleList("listShapeStyle");
    panel().loadShapeStyle();
    panel().loadObjectLibrary();
    // The QPointer turns null when the first page's list is destroyed, which lets the test see
    // that a reload throws the old pages away.
    const QPointer<QListWidget> firstPage = library()->widget(0)->findChild<QListWidget*>();
    // Waits until both loads have shown entries, so the second loads start while the first may
    // still be filling.
    QTRY_VERIFY(styles->count() > 0 && firstPage && firstPage->count() > 0);
    panel().loadShapeStyle();
    panel().loadObjectLibrary();
    QVERIFY(!firstPage);
    QVERIFY(nuvtest::listsFilled(panel()));
    QCOMPARE(payloadsOf(styles), payloads);
    QCOMPARE(library()->count(), 1);
    QCOMPARE(payloadsOf(library()->widget(0)->findChild<QListWidget*>()), payloads);
    // The 3000 files written above are removed so they stay out of later loads.
    emptyFolder(stylesFolder());
    QDir(nodesFolder()).removeRecursively();
}

void TestPropertyLibrary::presetStripsKeptKeys_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QList<int>>("selection");
    // Every kept key is written into the preset with the value "7". Nodes 2 and 3 both have a
    // shape element, but only node 2 has a text element, hence the smaller text selection.
    QTest::newRow("shape") << "listShapeStyle" << "shape"
                           << QStringList{"shapetype", "roundradius", "lefttop", "righttop", "rightbottom",
                                          "leftbottom", "startangle", "sweeplength", "sidenum", "innerdiameter",
                                          "hole", "bevel", "bevelheight", "bevelround", "withtext",
                                          "border", "distort", "distortaxis", "distortdir", "distortint"}
                           << QList<int>{2, 3};
    QTest::newRow("text") << "listTextStyle" << "text"
                          << QStringList{"font", "asianfont", "ascent", "fontrate", "fontbold",
                                         "fontitalic", "fontunderline", "fontstrikeout", "bevel", "bevelheight",
                                         "bevelround", "charspace", "linespace", "charalign", "textalign",
                                         "direction", "distort", "distortaxis", "distortdir", "distortint"}
                          << QList<int>{2};
}

// A preset brings its colours and transparency to every selected node, in
// one undo step, and never the keys that belong to the node itself.
void TestPropertyLibrary::presetStripsKeptKeys()
{
    QFETCH(QString, list);
    QFETCH(QString, part);
    QFETCH(QStringList, kept);
    QFETCH(QList<int>, selection);
    QDomDocument style;
    QDomElement root = style.createElement("style");
    style.appendChild(root);
    QDomElement element = style.createElement(part);
    root.appendChild(element);
    for (const QString& key : kept)
        element.setAttribute(key, "7");
    element.setAttribute("fillcolor", "0.25,0.5,0.75");
    element.setAttribute("fillalpha", "0.5");
    emptyFolder(stylesFolder());
    writeFramed(stylesFolder() + "one." + (part == "shape" ? "shapestyle" : "textstyle"),
                presetXml(part + "style", "style", style.toString(1)));
    QListWidget* presets = styleList(qPrintable(list));
    part == "shape" ? panel().loadShapeStyle() : panel().loadTextStyle();
    QVERIFY(nuvtest::listsFilled(*presets));

    select(selection);
    // Values are recorded per node before the click. A key the node lacks reads as an empty string
    // on both sides, so a preset that added the key would still show up as a change.
    QMap<int, QStringList> before;
    for (int id : selection)
        for (const QString& key : kept)
            before[id] << valueOf(node(id), part, key);
    const int history = doc()->historySize();
    clickItem(presets, 0);

    for (int id : selection) {
        QCOMPARE(valueOf(node(id), part, "fillcolor"), QString("0.25,0.5,0.75"));
        QCOMPARE(valueOf(node(id), part, "fillalpha"), QString("0.5"));
        QStringList after;
        for (const QString& key : kept)
            after << valueOf(node(id), part, key);
        QCOMPARE(after, before[id]);
    }
    // All selected nodes change in a single history step.
    QCOMPARE(doc()->historySize(), history + 1);
    doc()->undo();
    // One undo restores node 2's colour from kDoc: red for its shape, blue for its text.
    QCOMPARE(valueOf(node(2), part, "fillcolor"), part == "shape" ? QString("1,0,0") : QString("0,0,1"));
}

// Without a selection the user is told to pick a node; a preset without
// payload does nothing at all.
void TestPropertyLibrary::presetNeedsSelection()
{
    emptyFolder(stylesFolder());
    writeFramed(stylesFolder() + "a.shapestyle", presetXml("shapestyle", "style", "<style><shape fillcolor='0,0,0'/></style>"));
    // The second file stores its text under "other", so its entry has an empty payload.
    writeFramed(stylesFolder() + "b.shapestyle", presetXml("shapestyle", "other", "x"));
    QListWidget* presets = styleList("listShapeStyle");
    panel().loadShapeStyle();
    QVERIFY(nuvtest::listsFilled(*presets));
    manipulator()->clearNode(true);
    clickItem(presets, 0);
    // Without a selection, clicking a preset with a payload shows exactly one information prompt,
    // and node 3 keeps its green fill.
    QCOMPARE(NuvPrompt::log().size(), 1);
    QCOMPARE(NuvPrompt::log().first().kind, NuvPromptRequest::Information);
    QCOMPARE(NuvPrompt::log().first().text, QString("Please select a node in the render window!"));
    QCOMPARE(valueOf(node(3), "shape", "fillcolor"), QString("0,1,0"));

    NuvPrompt::clearLog();
    select({3});
    // The empty-payload entry with a node selected changes nothing, records nothing and leaves the
    // document unmodified.
    clickItem(presets, 1);
    QCOMPARE(NuvPrompt::log().size(), 0);
    QCOMPARE(doc()->historySize(), 0);
    QVERIFY(!doc()->m_bModified);
}

void TestPropertyLibrary::replaceKeepsIdAndPosition_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("pos");
    QTest::addColumn<int>("parent"); // 0 for the slide's root
    QTest::addColumn<int>("row");
    // Node 3 is the second of the four children of the slide's root; node 6 is the first of the
    // two in group 5. pos is each node's own value from kDoc.
    QTest::newRow("top level, between two") << 3 << "5,-6,2" << 0 << 1;
    QTest::newRow("first in a group") << 6 << "-3,4,0" << 5 << 0;
}

// The one selected node gives way to the template at its place in the tree,
// keeping its id and position; one undo step brings it back, redo the
// template's node again.
void TestPropertyLibrary::replaceKeepsIdAndPosition()
{
    QFETCH(int, id);
    QFETCH(QString, pos);
    QFETCH(int, parent);
    QFETCH(int, row);
    NuvNode* parentNode = parent ? node(parent) : doc()->currentSlide()->m_pRoot;
    select({id});
    // The full XML is kept so that undo can be checked for an exact restore.
    const QString oldXml = node(id)->getNodeXml(true);
    const QString oldName = node(id)->m_pAttribute->attrValue("name", "");
    QTreeWidget* tree = m_window->m_pToolbar->m_pNodeTree;
    const QStringList treeBefore = topLevelNames(tree);
    clickTemplate("<node nodeid='90' name='Star' type='basenode' width='30' height='30' pos='0,0,0' rotate='0,0,0,1'>"
                  "<shapeelement shapetype='concavepolygon' fillcolor='1,1,0'/></node>");

    // The replacing node is found under the old id, while the template's own id 90 is not used.
    // pos comes from the old node and rotate from the template; node 3 had rotate 1,0,0,0, and the
    // template's 0,0,0,1 wins.
    NuvNode* made = node(id);
    QVERIFY(made);
    QCOMPARE(made->m_pAttribute->attrValue("name", ""), QString("Star"));
    QCOMPARE(made->m_pAttribute->attrValue("pos", ""), pos);
    QCOMPARE(made->m_pAttribute->attrValue("rotate", ""), QString("0,0,0,1")); // the template's own
    QCOMPARE(valueOf(made, "shape", "fillcolor"), QString("1,1,0"));
    QVERIFY(!node(90));
    QCOMPARE(made->m_pParentNode, parentNode);
    QCOMPARE(made->row(), row);
    // The child count is unchanged, 4 at the root and 2 in the group, so the old node was replaced
    // and nothing was added.
    QCOMPARE(parentNode->m_children.size(), parent ? 2 : 4);
    QCOMPARE(manipulator()->m_selNodes, QVector<NuvNode*>{made});
    QTreeWidgetItem* item = getTreeNodeItem(tree, made);
    QVERIFY(item);
    // The tree item sits at the same row as the node, whether under a group item or at the top
    // level.
    QCOMPARE(item->parent() ? item->parent()->indexOfChild(item) : tree->indexOfTopLevelItem(item), row);
    QVERIFY(doc()->m_bModified);
    QCOMPARE(doc()->historySize(), 1);

    doc()->undo();
    // Undo brings back the old node's exact XML and its tree entry; redo then reapplies the
    // template under the same id.
    QCOMPARE(node(id)->getNodeXml(true), oldXml);
    QCOMPARE(node(id)->m_pParentNode, parentNode);
    QCOMPARE(node(id)->row(), row);
    QCOMPARE(getTreeNodeItem(tree, node(id))->text(0), oldName);
    QCOMPARE(topLevelNames(tree), treeBefore);
    doc()->redo();
    QCOMPARE(node(id)->m_pAttribute->attrValue("name", ""), QString("Star"));
    QCOMPARE(node(id)->m_pAttribute->attrValue("pos", ""), pos);
}

void TestPropertyLibrary::badTemplateChangesNothing_data()
{
    QTest::addColumn<QString>("templ");
    QTest::addColumn<bool>("selected");
    // Four bad templates, each tried with node 3 selected (replace) and with nothing selected
    // (insert), for eight rows in all.
    for (bool selected : {true, false}) {
        const char* what = selected ? "replace" : "insert";
        QTest::addRow("%s, no payload", what) << QString() << selected;
        QTest::addRow("%s, not XML", what) << "<node name='x'" << selected;
        QTest::addRow("%s, not a node", what) << "<style><shape fillcolor='1,1,1'/></style>" << selected;
        QTest::addRow("%s, empty node", what) << "<node/>" << selected;
    }
}

// A template the document cannot make an object from leaves the scene, the
// selection and the history as they were, and the user is told why.
void TestPropertyLibrary::badTemplateChangesNothing()
{
    QFETCH(QString, templ);
    QFETCH(bool, selected);
    select(selected ? QList<int>{3} : QList<int>{});
    // A snapshot of the whole slide tree catches any added, removed or changed node.
    const QString before = doc()->currentSlide()->m_pRoot->getNodeXml(true);
    clickTemplate(templ);
    QCOMPARE(doc()->currentSlide()->m_pRoot->getNodeXml(true), before);
    QCOMPARE(manipulator()->m_selNodes, selected ? QVector<NuvNode*>{node(3)} : QVector<NuvNode*>{});
    QCOMPARE(topLevelNames(m_window->m_pToolbar->m_pNodeTree), QStringList({"Text", "Plate", "Last", "Group"}));
    QCOMPARE(doc()->historySize(), 0);
    QVERIFY(!doc()->m_bModified);
    // Every bad template produces exactly one warning.
    QCOMPARE(NuvPrompt::log().size(), 1);
    QCOMPARE(NuvPrompt::log().first().kind, NuvPromptRequest::Warning);
}

// With nothing selected the template becomes a new node, selected alone and
// in the tree; the document's own add record undoes it. A template made from
// a node of this document gets an id of its own.
void TestPropertyLibrary::insertWithNoneSelected()
{
    manipulator()->clearNode(true);
    // The template carries nodeid 3, which Plate already uses. The new node is appended last at
    // the root with a different id, and Plate is left as it was.
    clickTemplate("<node nodeid='3' name='Copy' type='basenode' width='20' height='20' pos='1,2,3'>"
                  "<shapeelement shapetype='rect' fillcolor='0,0,1'/></node>");
    NuvSlide* slide = doc()->currentSlide();
    QCOMPARE(slide->m_pRoot->m_children.size(), 5);
    NuvNode* made = slide->m_pRoot->m_children.last();
    QCOMPARE(made->m_pAttribute->attrValue("name", ""), QString("Copy"));
    QCOMPARE(made->m_pAttribute->attrValue("pos", ""), QString("1,2,3"));
    QVERIFY(made->nodeId() != 3);
    QCOMPARE(node(3)->m_pAttribute->attrValue("name", ""), QString("Plate"));
    QCOMPARE(manipulator()->m_selNodes, QVector<NuvNode*>{made});
    QCOMPARE(topLevelNames(m_window->m_pToolbar->m_pNodeTree), QStringList({"Text", "Plate", "Last", "Group", "Copy"}));
    QCOMPARE(doc()->historySize(), 1);
    // The add record is undone, which removes the new node and its tree entry.
    doc()->undo();
    QCOMPARE(slide->m_pRoot->m_children.size(), 4);
    QCOMPARE(topLevelNames(m_window->m_pToolbar->m_pNodeTree), QStringList({"Text", "Plate", "Last", "Group"}));
}

// With two nodes selected a click changes nothing and says nothing.
void TestPropertyLibrary::twoSelectedDoNothing()
{
    select({2, 3});
    const QString before = doc()->currentSlide()->m_pRoot->getNodeXml(true);
    clickTemplate("<node name='Star' type='basenode'><shapeelement shapetype='concavepolygon'/></node>");
    QCOMPARE(doc()->currentSlide()->m_pRoot->getNodeXml(true), before);
    // The selection stays as it was, in the order 2, 3, and no prompt appears.
    QCOMPARE(manipulator()->m_selNodes, QVector<NuvNode*>({node(2), node(3)}));
    QCOMPARE(doc()->historySize(), 0);
    QCOMPARE(NuvPrompt::log().size(), 0);
}

// A template equal to the node's own define replaces nothing and records
// nothing; the node is left out of the selection.
void TestPropertyLibrary::sameDefineReplacesNothing()
{
    select({3});
    NuvNode* plate = node(3);
    // The template is node 3's own XML. The node object stays the same pointer and is not rebuilt,
    // but it is dropped from the selection.
    const QString define = plate->getNodeXml(true);
    clickTemplate(define);
    QCOMPARE(node(3), plate);
    QCOMPARE(plate->getNodeXml(true), define);
    QVERIFY(manipulator()->m_selNodes.isEmpty());
    QCOMPARE(doc()->historySize(), 0);
}

NUV_TEST_MAIN(TestPropertyLibrary)
#include "tst_propertylibrary.moc"
