/*
 * Tests the slide template popup and the new-presentation dialog against template files that each
 * test writes. init empties the media "slide" and "presentation" folders and restores the default
 * prompt handler. Each test writes files packed with packXmlFrame, builds the widget and waits
 * with listsFilled for its lists. It then checks the tabs (a "Common" tab plus one for each
 * qualifying sub-folder), the entries, the XML each entry holds in Qt::UserRole, the icons, and
 * what clicking, OK and double-clicking hand over. Prompts raised by OK are read back from
 * NuvPrompt's log.
 */
#include "nuvmediafixtures.h"
#include "nuvtestenv.h"
#include "nuvtestlists.h"

#include "nuvpaths.h"
#include "nuvpresentationtempletsetup.h"
#include "nuvslidetempletsetup.h"
#include "nuvxmlutil.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>

namespace {

QString mediaFolder(const QString& kind)
{
    return getDataPath() + "/media/" + kind;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray png(const QColor& colour)
{
    // A plain 32 by 18 picture of one colour.
    return nuvtest::plainPng(QSize(32, 18), colour);
}

// A slide element named tag, with a picture of the colour (compressed when
// asked) or none for an invalid colour.
QString slideXml(const QColor& colour, bool compressed = false, const QString& tag = "slide")
{
    if (!colour.isValid())
        return QString("<%1 name='main'><node name='T\u00e9xt' type='basenode'/></%1>").arg(tag);
    // A compressed picture goes through qCompress and is flagged with icon_compress='1'; in either
    // case it is stored as base64.
    const QByteArray bytes = compressed ? qCompress(png(colour)) : png(colour);
    return QString("<%1 name='main' icon_compress='%2'><icon>%3</icon></%1>")
        .arg(tag)
        .arg(compressed ? 1 : 0)
        .arg(QString::fromLatin1(bytes.toBase64()));
}

// root lets a test write a file whose root element is not "presentation".
QString presentationXml(const QString& slide, const QString& root = "presentation")
{
    return QString("<%1 title='t'>%2</%1>").arg(root, slide);
}

// Every way a template file can be unreadable; none of them is listed.
void writeCorruptFiles(const QString& folder, const QString& suffix)
{
    const QByteArray valid = packXmlFrame(presentationXml(slideXml(Qt::red)));
    // The explicit length of 25 keeps the zero bytes that a C string would cut short.
    writeBytes(folder + "/corrupt_random" + suffix, QByteArray("\x12\x00\x00\x10random bytes, not zlib", 25));
    // Half of a valid packed file.
    writeBytes(folder + "/corrupt_truncated" + suffix, valid.left(valid.size() / 2));
    // A tag that is never closed, packed correctly.
    writeBytes(folder + "/corrupt_notxml" + suffix, packXmlFrame("<slide name='x'"));
    writeBytes(folder + "/corrupt_empty" + suffix, QByteArray());
    // A folder carrying the template suffix must not be listed as a file.
    QDir().mkpath(folder + "/folder" + suffix);
}

QTabWidget* tabs(QWidget& w)
{
    // Each widget holds a single QTabWidget.
    return w.findChild<QTabWidget*>();
}

QStringList tabTitles(QWidget& w)
{
    QStringList titles;
    for (int i = 0; i < tabs(w)->count(); ++i)
        titles << tabs(w)->tabText(i);
    return titles;
}

QListWidget* tabList(QWidget& w, int tab)
{
    // The list lives inside the tab's page.
    return tabs(w)->widget(tab)->findChild<QListWidget*>();
}

QStringList entryTexts(QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QRgb iconPixel(QListWidgetItem* item, const QPoint& at)
{
    // Pixels are read from the icon drawn at 300 by 169.
    return item->icon().pixmap(300, 169).toImage().pixel(at);
}

void clickEntry(QListWidget* list, int row, bool twice = false)
{
    // A double click is a click and then the second press.
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

} // namespace

class TestTempletSetup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void withoutMediaOnlyEmpty();
    void slideTabsAndEntries();
    void slideClickHandsOverTemplate();
    void slideRebuildKeepsTabsOnce();
    void presentationTabsAndEntries();
    void presentationOk_data();
    void presentationOk();
    void presentationDoubleClickAccepts();
};

void TestTempletSetup::init()
{
    QDir(mediaFolder("slide")).removeRecursively();
    QDir(mediaFolder("presentation")).removeRecursively();
    // Tests that install their own handler do not leak it into the next test.
    nuvtest::installDefaultHandler();
}

void TestTempletSetup::withoutMediaOnlyEmpty()
{
    NuvSlideTempletSetup popup(nullptr);
    NuvPresentationTempletSetup dialog(nullptr);
    // The same checks apply to both widgets.
    for (QWidget* w : {static_cast<QWidget*>(&popup), static_cast<QWidget*>(&dialog)}) {
        QCOMPARE(tabTitles(*w), QStringList{"Common"});
        QListWidget* common = tabList(*w, 0);
        QCOMPARE(entryTexts(common), QStringList{"Empty"});
        // The "Empty" entry holds an empty template.
        QCOMPARE(common->item(0)->data(Qt::UserRole).toString(), QString());
        // The "Empty" icon is 300 by 169, unlike the 300 by 168 placeholder given to templates
        // without an icon.
        QCOMPARE(common->item(0)->icon().actualSize(QSize(1000, 1000)), QSize(300, 169));
        QVERIFY(!(common->item(0)->flags() & Qt::ItemIsDragEnabled));
    }
    QCOMPARE(tabs(dialog)->currentIndex(), 0);
    QVERIFY(popup.windowFlags() & Qt::Popup);
    QCOMPARE(popup.geometry(), QRect(0, 0, 505, 377));
}

void TestTempletSetup::slideTabsAndEntries()
{
    // Common must list "Empty" and then the readable top-level .sld files by base name: a.b (only
    // the last suffix goes), b, badicon, noicon and upper (the suffix matches in any case). A
    // wrong root element, a .txt file, every corrupt file and the folder named .sld are left out.
    const QString root = mediaFolder("slide");
    writeBytes(root + "/b.sld", packXmlFrame(slideXml(Qt::red)));
    writeBytes(root + "/a.b.sld", packXmlFrame(slideXml(Qt::blue, true)));
    writeBytes(root + "/noicon.sld", packXmlFrame(slideXml(QColor())));
    writeBytes(root + "/badicon.sld", packXmlFrame("<slide icon_compress='1'><icon>bm90IHpsaWI=</icon></slide>"));
    writeBytes(root + "/upper.SLD", packXmlFrame(slideXml(Qt::green)));
    writeBytes(root + "/wrongroot.sld", packXmlFrame(presentationXml(slideXml(Qt::red))));
    writeBytes(root + "/notes.txt", packXmlFrame(slideXml(Qt::red)));
    writeCorruptFiles(root, ".sld");
    writeBytes(root + "/Zeta/z.sld", packXmlFrame(slideXml(Qt::red)));
    writeBytes(root + "/Chart Table/c.sld", packXmlFrame(slideXml(Qt::red)));
    writeBytes(root + "/Chart Table/bad.sld", QByteArray("junk"));
    writeBytes(root + "/Image Wall/only_bad.sld", QByteArray("junk"));
    writeBytes(root + "/Other Kind/p.nuv", packXmlFrame(presentationXml(slideXml(Qt::red))));
    writeBytes(root + "/Nested/deeper/x.sld", packXmlFrame(slideXml(Qt::red)));
    QDir().mkpath(root + "/Empty Folder");

    NuvSlideTempletSetup popup(nullptr);
    QVERIFY(nuvtest::listsFilled(popup));
    // A sub-folder with a matching file gets a tab even when none of its
    // files reads; other sub-folders get none.
    QCOMPARE(tabTitles(popup), (QStringList{"Common", "Chart Table", "Image Wall", "Zeta"}));
    QListWidget* common = tabList(popup, 0);
    QCOMPARE(entryTexts(common), (QStringList{"Empty", "a.b", "b", "badicon", "noicon", "upper"}));
    QCOMPARE(entryTexts(tabList(popup, 1)), QStringList{"c"});
    QCOMPARE(tabList(popup, 2)->count(), 0);
    // The popup opens with "Empty" selected.
    QCOMPARE(common->currentRow(), 0);
    QCOMPARE(common->gridSize(), QSize(152, 103));
    QCOMPARE(common->iconSize(), QSize(140, 78));
    QCOMPARE(common->viewMode(), QListView::IconMode);

    // The entry holds text equal to what slideXml produced for the file.
    QCOMPARE(common->item(2)->data(Qt::UserRole).toString(), slideXml(Qt::red));
    QCOMPARE(common->item(1)->data(Qt::UserRole).toString(), slideXml(Qt::blue, true));
    QCOMPARE(QColor(iconPixel(common->item(2), {10, 10})), QColor(Qt::red));
    QCOMPARE(QColor(iconPixel(common->item(1), {10, 10})), QColor(Qt::blue)); // inflated first
    QVERIFY(common->item(3)->icon().isNull());                               // icon that does not decode
    // The placeholder: white, a frame at the edge and one 30 pixels in.
    QListWidgetItem* noIcon = common->item(4);
    QCOMPARE(noIcon->icon().actualSize(QSize(1000, 1000)), QSize(300, 168));
    QCOMPARE(QColor(iconPixel(noIcon, {0, 50})), QColor(Qt::black));
    QCOMPARE(QColor(iconPixel(noIcon, {30, 50})), QColor(Qt::black));
    QCOMPARE(QColor(iconPixel(noIcon, {15, 50})), QColor(Qt::white));
    QCOMPARE(QColor(iconPixel(noIcon, {299, 50})), QColor(Qt::white));
    for (int i = 0; i < common->count(); ++i)
        QVERIFY(!(common->item(i)->flags() & Qt::ItemIsDragEnabled));
}

void TestTempletSetup::slideClickHandsOverTemplate()
{
    writeBytes(mediaFolder("slide") + "/b.sld", packXmlFrame(slideXml(QColor())));
    NuvSlideTempletSetup popup(nullptr);
    QVERIFY(nuvtest::listsFilled(popup));
    QSignalSpy chosen(&popup, &NuvSlideTempletSetup::addSlide);
    QListWidget* common = tabList(popup, 0);
    // Each click hides the popup and emits addSlide, so the popup is shown again before each row.
    for (int row : {1, 0}) {
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup, nuvtest::kPatienceMs));
        clickEntry(common, row);
        QVERIFY(!popup.isVisible());
    }
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0).at(0).toString(), slideXml(QColor()));
    // Row 0, "Empty", hands over an empty template.
    QCOMPARE(chosen.at(1).at(0).toString(), QString());

    // setCurSel selects that row in the Common list.
    popup.setCurSel(1);
    QCOMPARE(common->currentRow(), 1);
}

void TestTempletSetup::slideRebuildKeepsTabsOnce()
{
    writeBytes(mediaFolder("slide") + "/Navigation UI/n.sld", packXmlFrame(slideXml(Qt::red)));
    NuvSlideTempletSetup popup(nullptr);
    QCOMPARE(tabTitles(popup), (QStringList{"Common", "Navigation UI"}));
    // A sub-folder added after construction appears once initTemplet runs. Running it twice must
    // not duplicate tabs, and the new tab takes its sorted place.
    writeBytes(mediaFolder("slide") + "/3D Model/m.sld", packXmlFrame(slideXml(Qt::red)));
    popup.initTemplet();
    popup.initTemplet();
    QVERIFY(nuvtest::listsFilled(popup));
    QCOMPARE(tabTitles(popup), (QStringList{"Common", "3D Model", "Navigation UI"}));
    // A rebuild keeps Common holding only "Empty", and the old tab keeps its entry.
    QCOMPARE(entryTexts(tabList(popup, 0)), QStringList{"Empty"});
    QCOMPARE(entryTexts(tabList(popup, 2)), QStringList{"n"});
}

void TestTempletSetup::presentationTabsAndEntries()
{
    const QString root = mediaFolder("presentation");
    // The root name does not matter: "document" is listed too, with the placeholder because it has
    // no icon. A presentation with no slide, and a file whose root is a bare slide, are left out,
    // as is a folder holding only .sld files.
    writeBytes(root + "/p.nuv", packXmlFrame(presentationXml(slideXml(Qt::red))));
    writeBytes(root + "/anyroot.nuv", packXmlFrame(presentationXml(slideXml(QColor()), "document")));
    writeBytes(root + "/noslide.nuv", packXmlFrame(presentationXml("<page/>")));
    writeBytes(root + "/bareslide.nuv", packXmlFrame(slideXml(Qt::red)));
    writeCorruptFiles(root, ".nuv");
    writeBytes(root + "/chart table/c.nuv", packXmlFrame(presentationXml(slideXml(Qt::red, true))));
    writeBytes(root + "/Business/q.nuv", packXmlFrame(presentationXml(slideXml(Qt::red))));
    writeBytes(root + "/Slides Only/s.sld", packXmlFrame(slideXml(Qt::red)));

    NuvPresentationTempletSetup dialog(nullptr);
    QVERIFY(nuvtest::listsFilled(dialog));
    QCOMPARE(dialog.windowTitle(), QString("New Presentation"));
    QCOMPARE(tabTitles(dialog), (QStringList{"Common", "Business", "chart table"}));
    QCOMPARE(tabs(dialog)->currentIndex(), 0);
    QListWidget* common = tabList(dialog, 0);
    QCOMPARE(entryTexts(common), (QStringList{"Empty", "anyroot", "p"}));
    QCOMPARE(common->gridSize(), QSize(112, 81));
    QCOMPARE(common->iconSize(), QSize(100, 56));
    // A presentation entry holds the whole presentation XML, not only its slide.
    QCOMPARE(common->item(2)->data(Qt::UserRole).toString(), presentationXml(slideXml(Qt::red)));
    QCOMPARE(QColor(iconPixel(common->item(2), {10, 10})), QColor(Qt::red));
    QCOMPARE(common->item(1)->icon().actualSize(QSize(1000, 1000)), QSize(300, 168)); // placeholder
    // Tab 2 is "chart table", whose compressed icon is inflated before it is shown.
    QCOMPARE(QColor(iconPixel(tabList(dialog, 2)->item(0), {10, 10})), QColor(Qt::red));
}

void TestTempletSetup::presentationOk_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("templet");
    QTest::addColumn<QString>("message");
    const QString p = presentationXml(slideXml(Qt::red));
    // Rows of Common: 1 is p and 0 is "Empty". "tab 1" switches to the Kind tab, whose current
    // entry hands over g's green presentation. With no row or no tab, OK shows a message and
    // leaves the template unchanged.
    QTest::newRow("template") << "row 1" << true << p << "";
    QTest::newRow("empty entry") << "row 0" << true << "" << "";
    QTest::newRow("other tab") << "tab 1" << true << presentationXml(slideXml(Qt::green)) << "";
    QTest::newRow("no entry") << "row -1" << false << "kept" << "Please select a presentation template";
    QTest::newRow("no tab") << "no tabs" << false << "kept" << "Please select a presentation template type";
}

void TestTempletSetup::presentationOk()
{
    QFETCH(QString, step);
    QFETCH(bool, accepted);
    QFETCH(QString, templet);
    QFETCH(QString, message);
    writeBytes(mediaFolder("presentation") + "/p.nuv", packXmlFrame(presentationXml(slideXml(Qt::red))));
    writeBytes(mediaFolder("presentation") + "/Kind/g.nuv", packXmlFrame(presentationXml(slideXml(Qt::green))));
    NuvPresentationTempletSetup dialog(nullptr);
    QVERIFY(nuvtest::listsFilled(dialog));
    // Set beforehand so that the test can tell whether OK wrote the template.
    dialog.m_szTemplet = "kept";
    if (step.startsWith("row"))
        tabList(dialog, 0)->setCurrentRow(step.mid(4).toInt());
    else if (step == "tab 1")
        tabs(dialog)->setCurrentIndex(1);
    else
        tabs(dialog)->clear();

    // Clearing the log leaves only the prompts that OK raises.
    NuvPrompt::clearLog();
    int result = -1;
    QTimer::singleShot(0, &dialog, [&] {
        nuvtest::formWidget<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok)->click();
        // A dialog still visible after OK refused to close; rejecting it ends exec, and -2 records
        // the refusal.
        if (dialog.isVisible()) {
            result = -2; // still open
            dialog.reject();
        }
    });
    const int code = dialog.exec();
    QCOMPARE(code == QDialog::Accepted, accepted);
    QCOMPARE(result == -2, !accepted);
    QCOMPARE(dialog.m_szTemplet, templet);
    if (message.isEmpty()) {
        QVERIFY(NuvPrompt::log().isEmpty());
    } else {
        QCOMPARE(NuvPrompt::log().size(), 1);
        QCOMPARE(NuvPrompt::log().at(0).kind, NuvPromptRequest::Information);
        QCOMPARE(NuvPrompt::log().at(0).title, QString());
        QCOMPARE(NuvPrompt::log().at(0).text, message);
    }
}

void TestTempletSetup::presentationDoubleClickAccepts()
{
    writeBytes(mediaFolder("presentation") + "/p.nuv", packXmlFrame(presentationXml(slideXml(Qt::red))));
    NuvPresentationTempletSetup dialog(nullptr);
    QVERIFY(nuvtest::listsFilled(dialog));
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, nuvtest::kPatienceMs));
        // Row 1 is p; the click and then the second press make the double click that should
        // accept.
        clickEntry(tabList(dialog, 0), 1, true);
    });
    // This reject only ends exec if the double click did not; an Accepted result shows that the
    // double click closed the dialog first.
    QTimer::singleShot(nuvtest::kPatienceMs, &dialog, &QDialog::reject);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_szTemplet, presentationXml(slideXml(Qt::red)));
}

NUV_TEST_MAIN(TestTempletSetup)
#include "tst_nuvtempletsetup.moc"
