/*
 * Tests the SVG shape chooser dialog against a fresh SVG library that each test writes under the
 * data path's media tree. Each test builds a NuvSVGSetup and finds its parts by object name. It
 * checks the folder combo, the icon list and the fragment each item holds in Qt::UserRole, the
 * folder remembered under the "SVG Type" setting, and what getFile and getType report. Open-file
 * prompts are answered through NuvPrompt::setHandler, and runWith drives the dialog's own event
 * loop. cleanup puts the default prompt handler back so that no handler outlives the test that
 * installed it.
 */
#include "nuvtestenv.h"

#include "nuvpaths.h"
#include "nuvsvgsetup.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// Every library file gets this drawing so its icon has area; iconsShowOutlines expects its icon to
// be between 0.25 and 0.6 black.
const QString kStar = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                      "<polygon points='50,0 61,35 98,35 68,57 79,91 50,70 21,91 32,57 2,35 39,35'/></svg>";

// The folder the dialog scans; fragments and getFile name files relative to the media folder, so
// they start with "svg/".
QString libraryRoot()
{
    return getDataPath() + "/media/svg";
}

void writeFile(const QString& path, const QString& text)
{
    // Parent folders are made first because QFile does not create them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // QVERIFY inside a void helper only returns from the helper: the test is marked failed but the
    // caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text.toUtf8());
}

// A fresh SVG library: each entry "folder/file" (a trailing "/" makes a
// folder alone), all drawn as a star.
void makeLibrary(const QStringList& entries)
{
    // Removing the old tree first means a test sees only its own entries and not the default
    // library that init wrote.
    QDir(libraryRoot()).removeRecursively();
    QDir().mkpath(libraryRoot());
    for (const QString& entry : entries) {
        // A trailing slash gives an empty folder, or a folder whose name looks like a file, such
        // as "folder.svg/".
        if (entry.endsWith('/'))
            QDir().mkpath(libraryRoot() + "/" + entry);
        else
            writeFile(libraryRoot() + "/" + entry, kStar);
    }
}

QComboBox* combo(NuvSVGSetup& d)
{
    // findChild gives null when no child has this name, so these names must match the form, as
    // formAsBuilt checks.
    return d.findChild<QComboBox*>("cmbType");
}

QListWidget* list(NuvSVGSetup& d)
{
    return d.findChild<QListWidget*>("listSVG");
}

QStringList comboTexts(NuvSVGSetup& d)
{
    QStringList texts;
    for (int i = 0; i < combo(d)->count(); ++i)
        texts << combo(d)->itemText(i);
    return texts;
}

QStringList fragments(NuvSVGSetup& d)
{
    QStringList out;
    // Each item's UserRole text is its fragment, for example "<svg
    // file='svg/01.Animals/cat.svg'/>".
    for (int i = 0; i < list(d)->count(); ++i)
        out << list(d)->item(i)->data(Qt::UserRole).toString();
    return out;
}

QString storedType()
{
    return appSettings().value("SVG Type", "<none>").toString();
}

// The share of an icon's pixels that are black.
double blackShare(const QImage& image)
{
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            black += qGray(image.pixel(x, y)) < 60;
    return double(black) / (image.width() * image.height());
}

QImage iconOf(QListWidgetItem* item)
{
    // The icon is drawn at 100 by 100, the size iconsShowOutlines asserts.
    return item->icon().pixmap(100, 100).toImage();
}

// Answers the open-file dialog with file (empty: cancelled) and records
// what was asked; by default a drawing outside the media tree.
struct OpenFileAnswer
{
    QString file;
    QVector<NuvPromptRequest> asked;

    // By default the answer is a file in the sandbox home, outside the media tree, so getFile
    // returns that absolute path unchanged.
    explicit OpenFileAnswer(const QString& answer = nuvtest::sandbox().filePath("home/z.svg"))
        : file(answer)
    {
        // The answered file is written so that it exists on disk.
        writeFile(file, kStar);
        // The handler captures this, which is why copying is deleted: a copy would leave the
        // handler pointing at the original object. Prompts of any other kind get the default
        // answer and are not recorded.
        NuvPrompt::setHandler([this](const NuvPromptRequest& r) -> std::optional<QVariant> {
            if (r.kind != NuvPromptRequest::OpenFile)
                return nuvtest::defaultAnswer(r);
            asked << r;
            // An empty file is the answer of a cancelled dialog.
            return file;
        });
    }
    OpenFileAnswer(const OpenFileAnswer&) = delete;
};

// Runs the dialog for real; action runs inside its event loop.
int runWith(NuvSVGSetup& d, std::function<void()> action)
{
    // With &d as context, the action runs once exec has started its loop, and it is dropped if d
    // is gone first. The action must close the dialog, or exec never returns.
    QTimer::singleShot(0, &d, action);
    return d.exec();
}

} // namespace

class TestNuvSVGSetup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formAsBuilt_data();
    void formAsBuilt();
    void folderCombo();
    void listOrderAndFragments();
    void rememberedFolder_data();
    void rememberedFolder();
    void folderWrittenOnClose_data();
    void folderWrittenOnClose();
    void fragmentRoundTrip_data();
    void fragmentRoundTrip();
    void iconsShowOutlines_data();
    void iconsShowOutlines();
    void openSvgFile_data();
    void openSvgFile();
    void cancelledOpenForgetsEarlierFile();
    void reusedChooserForgetsEarlierFile();
    void newSelectionReplacesOpenedFile();
    void okWithNothingChosenAccepts();
    void doubleClickAccepts();
    void childPageDragsFragments();
    void missingLibrary();
};

void TestNuvSVGSetup::init()
{
    // Clearing the settings stops an "SVG Type" left by an earlier test from choosing the first
    // folder.
    appSettings().clear();
    // The default library sorts as 01.Animals, a.b.c, plain, so index 0 lists cat in row 0 and dog
    // in row 1.
    makeLibrary({"01.Animals/cat.svg", "01.Animals/dog.svg", "a.b.c/x.svg", "plain/y.svg"});
}

void TestNuvSVGSetup::cleanup()
{
    // OpenFileAnswer's handler refers to an object that has been destroyed by now, so it must not
    // answer later prompts.
    nuvtest::installDefaultHandler();
}

void TestNuvSVGSetup::formAsBuilt_data()
{
    QTest::addColumn<bool>("bigIcons");
    QTest::addColumn<QSize>("iconSize");
    QTest::addColumn<QSize>("gridSize");
    // Icon and grid sizes for each value of the constructor's big-icons flag.
    QTest::newRow("small") << false << QSize(60, 60) << QSize(61, 61);
    QTest::newRow("big") << true << QSize(95, 95) << QSize(105, 107);
}

void TestNuvSVGSetup::formAsBuilt()
{
    QFETCH(bool, bigIcons);
    QFETCH(QSize, iconSize);
    QFETCH(QSize, gridSize);
    QWidget parent;
    NuvSVGSetup d(&parent, bigIcons);
    QCOMPARE(d.objectName(), QString("NuvSVGSetup"));
    QCOMPARE(d.windowTitle(), QString("SVG Shape"));
    QCOMPARE(d.size(), QSize(780, 571));
    QCOMPARE(d.findChild<QLabel*>("label")->text(), QString("SVG Type"));
    QCOMPARE(d.findChild<QPushButton*>("btn_loadfromfile")->text(), QString("Open SVG File"));
    auto* box = d.findChild<QDialogButtonBox*>("buttonBox");
    QCOMPARE(box->orientation(), Qt::Vertical);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QListWidget* l = list(d);
    QCOMPARE(l->viewMode(), QListView::IconMode);
    QCOMPARE(l->movement(), QListView::Static);
    QCOMPARE(l->iconSize(), iconSize);
    QCOMPARE(l->gridSize(), gridSize);
    // A standalone dialog has no drag and drop; childPageDragsFragments shows that setChild turns
    // dragging on.
    QVERIFY(!l->dragEnabled());
    QVERIFY(!l->acceptDrops());
    QCOMPARE(l->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Sub-folders of the library in name order, shown by the part after their
// first dot; loose files and nested folders are not folders of the combo.
void TestNuvSVGSetup::folderCombo()
{
    // The entries are made out of order and include an empty folder, a loose file at the root and
    // a nested folder.
    makeLibrary({"plain/y.svg", "01.Animals/cat.svg", "a.b.c/", "02.Empty/", "loose.svg", "01.Animals/deeper/z.svg"});
    NuvSVGSetup d(nullptr, false);
    // Folders are sorted by full name. The text drops everything up to the first dot: "a.b.c"
    // shows as "b.c", and "plain", with no dot, shows whole.
    QCOMPARE(comboTexts(d), (QStringList{"Animals", "Empty", "b.c", "plain"}));
    const QStringList full{"01.Animals", "02.Empty", "a.b.c", "plain"};
    for (int i = 0; i < full.size(); ++i) {
        combo(d)->setCurrentIndex(i);
        // getType gives the full folder name, not the shown text.
        QCOMPARE(d.getType(), full[i]);
    }
    QCOMPARE(list(d)->count(), 1);   // "plain"
}

void TestNuvSVGSetup::listOrderAndFragments()
{
    // The names check the order and the filter. Upper case sorts before lower case and "a10"
    // before "a2", so the order is by character and not by number. ".SVG" in any case is listed,
    // while the text file and the folder named "folder.svg" are not.
    makeLibrary({"01.Shapes/b.svg", "01.Shapes/a10.svg", "01.Shapes/A.svg", "01.Shapes/a2.svg", "01.Shapes/E.SVG",
                 "01.Shapes/notes.txt", "01.Shapes/folder.svg/", "02.Other/z.svg"});
    NuvSVGSetup d(nullptr, false);
    QCOMPARE(fragments(d), (QStringList{"<svg file='svg/01.Shapes/A.svg'/>", "<svg file='svg/01.Shapes/E.SVG'/>",
                                        "<svg file='svg/01.Shapes/a10.svg'/>", "<svg file='svg/01.Shapes/a2.svg'/>",
                                        "<svg file='svg/01.Shapes/b.svg'/>"}));
    // Items carry only an icon, with no text.
    for (int i = 0; i < list(d)->count(); ++i)
        QVERIFY(list(d)->item(i)->text().isEmpty());
    // Another folder shows only its own files.
    combo(d)->setCurrentIndex(1);
    QCOMPARE(fragments(d), QStringList{"<svg file='svg/02.Other/z.svg'/>"});
}

void TestNuvSVGSetup::rememberedFolder_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("current");
    // The stored name is matched to a full folder name, case-sensitively. Shown text, another
    // case, a missing folder and an empty value all fall back to index 0. The indices are
    // 01.Animals 0, a.b.c 1 and plain 2.
    QTest::newRow("full name") << "a.b.c" << 1;
    QTest::newRow("last folder") << "plain" << 2;
    QTest::newRow("shown text") << "Animals" << 0;
    QTest::newRow("other case") << "A.B.C" << 0;
    QTest::newRow("gone") << "02.Gone" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestNuvSVGSetup::rememberedFolder()
{
    QFETCH(QString, stored);
    QFETCH(int, current);
    appSettings().setValue("SVG Type", stored);
    NuvSVGSetup d(nullptr, true);
    QCOMPARE(combo(d)->currentIndex(), current);
    // The list shows the remembered folder's files.
    QVERIFY(fragments(d).first().startsWith("<svg file='svg/" + d.getType() + "/"));
}

void TestNuvSVGSetup::folderWrittenOnClose_data()
{
    QTest::addColumn<QStringList>("library");
    QTest::addColumn<int>("choose");
    QTest::addColumn<QString>("written");
    const QStringList three{"01.Animals/cat.svg", "a.b.c/x.svg", "plain/y.svg"};
    QTest::newRow("first") << three << 0 << "01.Animals";
    QTest::newRow("dotted") << three << 1 << "a.b.c";
    // With no library the combo is left alone (-1), and an empty type is still written.
    QTest::newRow("no library") << QStringList() << -1 << "";
}

void TestNuvSVGSetup::folderWrittenOnClose()
{
    QFETCH(QStringList, library);
    QFETCH(int, choose);
    QFETCH(QString, written);
    makeLibrary(library);
    {
        NuvSVGSetup d(nullptr, false);
        if (choose >= 0)
            combo(d)->setCurrentIndex(choose);
        QCOMPARE(storedType(), QString("<none>"));   // written once, on close
    }
    QCOMPARE(storedType(), written);
    // A second dialog reads the written value back, including the empty one.
    NuvSVGSetup again(nullptr, false);
    QCOMPARE(again.getType(), written);
}

// Whatever a file is called, the fragment carries it and getFile gives it
// back unchanged.
void TestNuvSVGSetup::fragmentRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    // Names with XML-special characters. The fragment must escape them and getFile must undo that
    // exactly, so "a&amp;b.svg" comes back literally, not as "a&b.svg".
    QTest::newRow("apostrophe") << "Bob's star.svg";
    QTest::newRow("ampersand") << "Salt & Pepper.svg";
    QTest::newRow("both and quotes") << "\"Tom's\" & <Jerry>.svg";
    QTest::newRow("entity look-alike") << "a&amp;b.svg";
    QTest::newRow("percent") << "100% %1.svg";
    QTest::newRow("non-ASCII") << "Café ♥ 星.svg";
}

void TestNuvSVGSetup::fragmentRoundTrip()
{
    QFETCH(QString, name);
    // The folder name also holds an apostrophe and an ampersand, because it is part of the
    // fragment path too.
    makeLibrary({"01.It's & more/" + name});
    NuvSVGSetup d(nullptr, false);
    QCOMPARE(list(d)->count(), 1);
    list(d)->setCurrentRow(0);
    QCOMPARE(d.getFile(), "svg/01.It's & more/" + name);
    // The media-relative path joined to "/media" resolves to the file that was written.
    QVERIFY(QFileInfo::exists(file2LocalPath(d.getFile(), "/media")));
}

// Each icon is the drawing stretched to fill a light grey square; a file
// without area or that does not load still gets a (plain) icon.
void TestNuvSVGSetup::iconsShowOutlines_data()
{
    QTest::addColumn<QString>("svg");
    QTest::addColumn<double>("minBlack");
    QTest::addColumn<double>("maxBlack");
    const QString open = "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>";
    QTest::newRow("star") << kStar << 0.25 << 0.6;
    // A bar 80 by 10 filling at least 95% of the square shows that the drawing is stretched on
    // each axis separately.
    QTest::newRow("wide bar stretched") << open + "<rect x='10' y='45' width='80' height='10'/></svg>" << 0.95 << 1.0;
    // A line, a zero-width path, an empty drawing and text that is not SVG all give an icon with
    // no black.
    QTest::newRow("straight line") << open + "<line x1='0' y1='50' x2='100' y2='50'/></svg>" << 0.0 << 0.0;
    QTest::newRow("zero width") << open + "<path d='M50,10 V90'/></svg>" << 0.0 << 0.0;
    QTest::newRow("nothing drawn") << open + "</svg>" << 0.0 << 0.0;
    QTest::newRow("not svg") << "garbage" << 0.0 << 0.0;
}

void TestNuvSVGSetup::iconsShowOutlines()
{
    QFETCH(QString, svg);
    QFETCH(double, minBlack);
    QFETCH(double, maxBlack);
    // Makes an empty library root, so the one file written next is the only one listed.
    makeLibrary({});
    writeFile(libraryRoot() + "/01.Test/one.svg", svg);
    NuvSVGSetup d(nullptr, false);
    QCOMPARE(list(d)->count(), 1);
    const QImage icon = iconOf(list(d)->item(0));
    QCOMPARE(icon.size(), QSize(100, 100));
    const double black = blackShare(icon);
    QVERIFY2(black >= minBlack && black <= maxBlack, qPrintable(QString::number(black)));
    // The corner shows the grey background unless the drawing fills the whole icon, as the bar
    // may.
    if (maxBlack < 1)
        QCOMPARE(QColor(icon.pixel(0, 0)), QColor(220, 220, 220));
    list(d)->setCurrentRow(0);
    // Even an icon that did not load still gives its file when it is chosen.
    QCOMPARE(d.getFile(), QString("svg/01.Test/one.svg"));
}

// "Open SVG File": the file dialog opens in the folder remembered in slot 7,
// the choice is remembered there and stored relative to the media tree when
// it lies inside it; the chooser closes with OK at once.
void TestNuvSVGSetup::openSvgFile_data()
{
    QTest::addColumn<bool>("inMedia");
    QTest::newRow("inside the media tree") << true;
    QTest::newRow("elsewhere") << false;
}

void TestNuvSVGSetup::openSvgFile()
{
    QFETCH(bool, inMedia);
    // The outside file sits in a folder whose name has an apostrophe and an ampersand.
    const QString file = inMedia ? libraryRoot() + "/plain/y.svg" : nuvtest::sandbox().filePath("home/My's & pics/z.svg");
    // Sets the start folder remembered in slot 7; openSvgFile then checks that the prompt opened
    // there and that the slot was updated.
    setLastOpenPath(7, nuvtest::sandbox().filePath("home"), 0);
    OpenFileAnswer answer(file);
    NuvSVGSetup d(nullptr, false);
    QSignalSpy accepted(&d, &QDialog::accepted);
    d.findChild<QPushButton*>("btn_loadfromfile")->click();
    QCOMPARE(answer.asked.size(), 1);
    QCOMPARE(answer.asked[0].title, QString("File select"));
    QCOMPARE(answer.asked[0].filter, QString("SVG Files (*.svg)"));
    QCOMPARE(answer.asked[0].folder, nuvtest::sandbox().filePath("home"));
    // Opening a file accepts the dialog at once, with no OK press.
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // A file inside the media tree becomes "svg/plain/y.svg"; a file elsewhere keeps its absolute
    // path.
    QCOMPARE(d.getFile(), inMedia ? QString("svg/plain/y.svg") : file);
    // Slot 7 now holds the folder of the chosen file.
    QCOMPARE(getLastOpenPath(7, QString(), 0), QFileInfo(file).absolutePath());
}

void TestNuvSVGSetup::cancelledOpenForgetsEarlierFile()
{
    OpenFileAnswer answer;
    const QString file = answer.file;
    NuvSVGSetup d(nullptr, false);
    list(d)->setCurrentRow(1);
    d.findChild<QPushButton*>("btn_loadfromfile")->click();
    // An opened file takes the place of the selected icon.
    QCOMPARE(d.getFile(), file);
    // Clearing the answer makes the next prompt return an empty file, that is, a cancel.
    answer.file.clear();
    d.setResult(QDialog::Rejected);
    QSignalSpy finished(&d, &QDialog::finished);
    d.findChild<QPushButton*>("btn_loadfromfile")->click();
    QCOMPARE(finished.count(), 0);   // the chooser stays open
    // The cancelled open forgets the earlier file, and getFile falls back to the icon still
    // selected in row 1.
    QCOMPARE(d.getFile(), QString("svg/01.Animals/dog.svg"));
}

// The add-object tool box runs one chooser again and again: a run that ends
// with an icon must give that icon, not the file opened in an earlier run.
void TestNuvSVGSetup::reusedChooserForgetsEarlierFile()
{
    OpenFileAnswer answer;
    const QString file = answer.file;
    NuvSVGSetup d(nullptr, true);
    list(d)->setCurrentRow(0);
    // First run: opening a file ends the run as accepted.
    QCOMPARE(runWith(d, [&] { d.findChild<QPushButton*>("btn_loadfromfile")->click(); }), int(QDialog::Accepted));
    QCOMPARE(d.getFile(), file);
    // Second run: OK with cat still selected gives cat, not the file from the first run.
    QCOMPARE(runWith(d, [&] { d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click(); }),
             int(QDialog::Accepted));
    QCOMPARE(d.getFile(), QString("svg/01.Animals/cat.svg"));
    // A rejected run leaves getFile as it was.
    QCOMPARE(runWith(d, [&] { d.reject(); }), int(QDialog::Rejected));
    QCOMPARE(d.getFile(), QString("svg/01.Animals/cat.svg"));
}

void TestNuvSVGSetup::newSelectionReplacesOpenedFile()
{
    OpenFileAnswer answer;
    const QString file = answer.file;
    NuvSVGSetup d(nullptr, false);
    d.findChild<QPushButton*>("btn_loadfromfile")->click();
    QCOMPARE(d.getFile(), file);
    list(d)->setCurrentRow(1);
    // Choosing an icon after opening a file replaces the file.
    QCOMPARE(d.getFile(), QString("svg/01.Animals/dog.svg"));
    d.findChild<QPushButton*>("btn_loadfromfile")->click();
    // Index 2 is plain; its fresh list has no current row, so the file opened just before is
    // dropped as well.
    combo(d)->setCurrentIndex(2);   // another folder: a new list, nothing chosen yet
    QCOMPARE(d.getFile(), QString());
}

// OK with no icon chosen (an empty folder, or no library at all) and no
// file opened is still OK: the caller reads an empty file.
void TestNuvSVGSetup::okWithNothingChosenAccepts()
{
    // "01.Empty" sorts first, so the dialog opens on a folder with no icons.
    makeLibrary({"01.Empty/", "02.Full/a.svg"});
    NuvSVGSetup d(nullptr, false);
    QCOMPARE(list(d)->count(), 0);
    QCOMPARE(runWith(d, [&] { d.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click(); }),
             int(QDialog::Accepted));
    QCOMPARE(d.getFile(), QString());
    combo(d)->setCurrentIndex(1);
    list(d)->setCurrentRow(0);
    // With an icon chosen, accept also ends as accepted.
    QCOMPARE(runWith(d, [&] { d.accept(); }), int(QDialog::Accepted));
}

void TestNuvSVGSetup::doubleClickAccepts()
{
    NuvSVGSetup d(nullptr, false);
    QListWidget* l = list(d);
    QCOMPARE(runWith(d, [&] {
                 const QRect r = l->visualItemRect(l->item(1));
                 // The single click selects row 1, dog, and the double click on it then accepts
                 // the dialog.
                 QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
                 QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
             }),
             int(QDialog::Accepted));
    QCOMPARE(d.getFile(), QString("svg/01.Animals/dog.svg"));
}

// As a page of another form: no buttons, no closing on a double click, and
// the icons drag out with their fragments.
void TestNuvSVGSetup::childPageDragsFragments()
{
    QWidget page;
    // The page owns d through the Qt parent, so it is not deleted here.
    auto* d = new NuvSVGSetup(&page, false);
    // setChild is called before the page is shown.
    d->setChild();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page, nuvtest::kPatienceMs));
    // As a child of the page, the dialog is no longer a window of its own.
    QVERIFY(!d->isWindow());
    QVERIFY(d->isVisible());
    QVERIFY(!d->findChild<QDialogButtonBox*>("buttonBox")->isVisible());
    QVERIFY(!d->findChild<QPushButton*>("btn_loadfromfile")->isVisible());
    QListWidget* l = list(*d);
    QVERIFY(l->dragEnabled());
    QVERIFY(l->showDropIndicator());
    QVERIFY(!l->acceptDrops());
    QCOMPARE(l->dragDropMode(), QAbstractItemView::DragOnly);

    QSignalSpy finished(d, &QDialog::finished);
    const QRect r = l->visualItemRect(l->item(0));
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(finished.count(), 0);
    QVERIFY(d->isVisible());

    // What a drag carries: the item's roles, the fragment among them.
    std::unique_ptr<QMimeData> mime(l->model()->mimeData({l->model()->index(0, 0)}));
    QVERIFY(mime);
    QDataStream stream(mime->data("application/x-qabstractitemmodeldatalist"));
    int row, column;
    QMap<int, QVariant> roles;
    stream >> row >> column >> roles;
    QCOMPARE(roles.value(Qt::UserRole).toString(), QString("<svg file='svg/01.Animals/cat.svg'/>"));
}

void TestNuvSVGSetup::missingLibrary()
{
    // The library folder does not exist at all, not even empty.
    QDir(libraryRoot()).removeRecursively();
    NuvSVGSetup d(nullptr, false);
    QCOMPARE(combo(d)->count(), 0);
    QCOMPARE(list(d)->count(), 0);
    QCOMPARE(d.getFile(), QString());
    QCOMPARE(d.getType(), QString());
}

NUV_TEST_MAIN(TestNuvSVGSetup)
#include "tst_nuvsvgsetup.moc"
