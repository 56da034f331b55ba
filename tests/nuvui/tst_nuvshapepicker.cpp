/*
 * Checks the shape picker: its exported names and keys, its icons, its popup and embedded layouts,
 * selection by key, and what a click reports through shapeChange. The tests read the picker's
 * members (m_buttons, m_shapeKeys, m_pButtonGroup) directly. The last two buttons open a chooser
 * dialog through NuvPrompt. ChooserAnswer scripts that dialog's answer and records which dialog
 * class ran, and cleanup puts the default handler back after every test. initTestCase writes two
 * SVG files under the data path's media folder so the SVG chooser has rows to pick from.
 */
#include "nuvtestenv.h"

#include "nuvpaths.h"
#include "nuvshapepicker.h"
#include "nuvsvgsetup.h"
#include "nuvtextshapesetup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace {

// Keys in button order. Index 13 is "textshape" and 14 is "svg", the two buttons that open a
// chooser; the first 13 report at once.
const QStringList kKeys = {"rect", "roundrect", "ellipse", "arc", "concavepolygon", "convexpolygon", "arrow",
                           "cube", "roundcube", "sphere", "cylinder", "cone", "tour", "textshape", "svg"};
// Display names in the same order as szShapeTypeName. They differ from the keys only by spaces at
// indexes 1, 4 and 5.
const QStringList kNames = {"rect", "round rect", "ellipse", "arc", "concave polygon", "convex polygon", "arrow",
                            "cube", "roundcube", "sphere", "cylinder", "cone", "tour", "textshape", "svg"};

// Returns the first checked button's index, or -1 when none is checked. With the exclusive button
// group at most one can be checked, so the first is the only one.
int checkedIndex(NuvShapePicker& p)
{
    for (int i = 0; i < p.m_buttons.size(); ++i)
        if (p.m_buttons[i]->isChecked())
            return i;
    return -1;
}

// How a test answers the chooser a click runs: the row to make current
// (-1: none) and the dialog's result; what ran is recorded.
struct ChooserAnswer
{
    int row = -1;
    int result = QDialog::Accepted;
    QStringList ran;
    void install()
    {
        // The lambda captures this, so the ChooserAnswer must outlive any dialog it answers;
        // cleanup replaces the handler after each test. Non-Exec requests fall through to the
        // default answer.
        NuvPrompt::setHandler([this](const NuvPromptRequest& r) -> std::optional<QVariant> {
            if (r.kind != NuvPromptRequest::Exec)
                return nuvtest::defaultAnswer(r);
            ran << r.dialog->metaObject()->className();
            auto* list = r.dialog->findChild<QListWidget*>();
            // The row is set before the dialog "returns", so the picker reads it as the user's
            // pick. A row of -1 leaves the list with no current item.
            list->setCurrentRow(row);
            return result;
        });
    }
};

// Creates the parent folders, then writes a 10×20 SVG. A failed open makes QVERIFY return from
// this helper only, not from the calling test.
void writeLibraryFile(const QString& relative)
{
    const QString path = getDataPath() + "/media/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<svg xmlns='http://www.w3.org/2000/svg'><rect width='10' height='20'/></svg>");
}

} // namespace

class TestNuvShapePicker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void exportedNamesAndCount();
    void iconsAreOurOwnAndDistinct();
    void popupLayout();
    void embeddedLayout();
    void setCurSel_data();
    void setCurSel();
    void plainKeysReportAtOnce();
    void chooserChoice_data();
    void chooserChoice();
    void choosersStoreSettingsBeforeReport();
};

void TestNuvShapePicker::initTestCase()
{
    // The apostrophe and ampersand check that the reported path comes back unescaped.
    // chooserChoice expects this file at row 0 and plain.svg at row 1.
    writeLibraryFile("svg/01.Shapes/Bob's & Co.svg");
    writeLibraryFile("svg/01.Shapes/plain.svg");
}

void TestNuvShapePicker::cleanup()
{
    nuvtest::installDefaultHandler();
}

void TestNuvShapePicker::exportedNamesAndCount()
{
    // The count ties szShapeTypeName to the 15-entry kNames.
    QCOMPARE(nShapeCnt, 15);
    QStringList names;
    for (int i = 0; i < nShapeCnt; ++i)
        names << szShapeTypeName[i];
    QCOMPARE(names, kNames);
    // The second argument false builds the embedded picker; the keys are the same in either mode.
    NuvShapePicker picker(nullptr, false);
    QCOMPARE(picker.m_shapeKeys, kKeys);
}

// Every display name names an icon in the library's resources; no two keys
// share a picture.
void TestNuvShapePicker::iconsAreOurOwnAndDistinct()
{
    QVector<QImage> icons;
    for (const QString& name : kNames) {
        // Icons are looked up by display name, spaces included, e.g. ":/res/round rect.ico".
        QImageReader reader(":/res/" + name + ".ico");
        QCOMPARE(reader.format(), QByteArray("ico"));
        const QImage icon = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!icon.isNull(), qPrintable(name));
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(qAlpha(icon.pixel(0, 0)) == 0);   // drawn on a clear ground
        icons << icon;
    }
    // Compares all 105 pairs of the 15 icons. A pixel counts as different when only one of the two
    // has alpha of at least 128, or when their greys differ by more than 40. More than 30 of the
    // 1024 pixels must differ.
    for (int i = 0; i < icons.size(); ++i)
        for (int j = i + 1; j < icons.size(); ++j) {
            int differing = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    differing += (qAlpha(icons[i].pixel(x, y)) >= 128) != (qAlpha(icons[j].pixel(x, y)) >= 128)
                                 || qAbs(qGray(icons[i].pixel(x, y)) - qGray(icons[j].pixel(x, y))) > 40;
            QVERIFY2(differing > 30, qPrintable(kNames[i] + " / " + kNames[j]));
        }
}

// Popup: a title, then five rows of three 36-pixel buttons.
void TestNuvShapePicker::popupLayout()
{
    NuvShapePicker picker(nullptr, true);
    QVERIFY(picker.windowFlags() & Qt::Popup);
    QCOMPARE(picker.size(), QSize(120, 210));
    auto* title = picker.findChild<QLabel*>();
    QCOMPARE(title->text(), QString("Shape Types"));
    QCOMPARE(title->geometry(), QRect(3, 0, 114, 20));
    QCOMPARE(picker.m_buttons.size(), 15);
    for (int i = 0; i < 15; ++i) {
        QToolButton* b = picker.m_buttons[i];
        // Columns are 39 apart (36 plus a 3-pixel gap) and rows 36 apart, starting 25 down, below
        // the 20-pixel title. For i = 14 (column 2, row 4) this gives (81, 169); its bottom edge
        // is 205, inside the 210-pixel height.
        QCOMPARE(b->geometry(), QRect(3 + (i % 3) * 39, 25 + (i / 3) * 36, 36, 36));
        QCOMPARE(b->iconSize(), QSize(24, 24));
        QVERIFY(b->isCheckable());
        QVERIFY(b->toolTip().isEmpty() && b->text().isEmpty());
        QVERIFY(!b->icon().isNull());
    }
    QVERIFY(picker.m_pButtonGroup->exclusive());
    // A new picker starts with nothing checked.
    QCOMPARE(checkedIndex(picker), -1);
}

// Embedded: a group box with three rows of five.
void TestNuvShapePicker::embeddedLayout()
{
    QWidget host;
    auto* picker = new NuvShapePicker(&host, false);
    QVERIFY(!picker->isWindow());
    auto* group = picker->findChild<QGroupBox*>();
    QCOMPARE(group->title(), QString("Shape Types"));
    auto* grid = group->findChild<QGridLayout*>();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->columnCount(), 5);
    QCOMPARE(grid->horizontalSpacing(), 20);
    for (int i = 0; i < 15; ++i) {
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(picker->m_buttons[i]), &row, &column, &rows, &columns);
        // Buttons fill the grid row by row, five per row, e.g. i = 7 sits at column 2, row 1.
        QCOMPARE(QPoint(column, row), QPoint(i % 5, i / 5));
        QCOMPARE(picker->m_buttons[i]->iconSize(), QSize(20, 20));
    }
}

void TestNuvShapePicker::setCurSel_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("checked");
    for (int i = 0; i < kKeys.size(); ++i)
        QTest::newRow(qPrintable(kKeys[i])) << kKeys[i] << i;
    // Each of these inputs checks button 0 ("rect"), not the previously checked "tour". Matching
    // is exact and case-sensitive against keys only.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("wrong case") << "Rect" << 0;
    QTest::newRow("display name, not a key") << "round rect" << 0;
    QTest::newRow("unknown") << "custom" << 0;
    QTest::newRow("several joined") << "rect|svg" << 0;
}

void TestNuvShapePicker::setCurSel()
{
    QFETCH(QString, type);
    QFETCH(int, checked);
    for (bool popup : {true, false}) {
        NuvShapePicker picker(nullptr, popup);
        // Preselecting "tour" (index 12) tells the fallback to 0 apart from "left unchanged". The
        // spy starts after this call, so only the tested call counts, and setCurSel must emit
        // nothing.
        picker.setCurSel("tour");
        QSignalSpy spy(&picker, &NuvShapePicker::shapeChange);
        picker.setCurSel(type);
        QCOMPARE(checkedIndex(picker), checked);
        QCOMPARE(picker.m_pButtonGroup->checkedButton(), picker.m_buttons[checked]);
        QCOMPARE(spy.count(), 0);
    }
}

void TestNuvShapePicker::plainKeysReportAtOnce()
{
    ChooserAnswer answer;
    answer.install();
    NuvShapePicker picker(nullptr, true);
    QSignalSpy spy(&picker, &NuvShapePicker::shapeChange);
    // Each of the first 13 buttons emits once with its key and two empty strings. takeFirst
    // empties the spy for the next round.
    for (int i = 0; i < 13; ++i) {
        picker.m_buttons[i]->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst(), (QVariantList{kKeys[i], QString(), QString()}));
        QCOMPARE(checkedIndex(picker), i);
    }
    // Clicking the already checked button still reports each time: two clicks, two signals, and no
    // chooser ran.
    picker.m_buttons[4]->click();   // the checked button again
    picker.m_buttons[4]->click();
    QCOMPARE(spy.count(), 2);
    QVERIFY(answer.ran.isEmpty());
}

// "textshape" and "svg" run their chooser first and report its choice;
// a cancelled chooser reports nothing and leaves the button checked.
void TestNuvShapePicker::chooserChoice_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row");      // the chooser's current row, -1 none
    QTest::addColumn<int>("result");
    QTest::addColumn<QVariantList>("reported");   // empty: no report
    const int ok = QDialog::Accepted, cancel = QDialog::Rejected;
    // The row is the glyph's offset from '!' in the chooser's list, here 5. The "glyph cancelled"
    // row below uses the same row.
    QTest::newRow("glyph ampersand") << 13 << int('&' - '!') << ok << QVariantList{"textshape", "Animals", "&"};
    QTest::newRow("glyph apostrophe") << 13 << int('\'' - '!') << ok << QVariantList{"textshape", "Animals", "'"};
    // With no current row the text chooser still reports "a", while the SVG chooser reports an
    // empty path.
    QTest::newRow("no glyph chosen") << 13 << -1 << ok << QVariantList{"textshape", "Animals", "a"};
    QTest::newRow("glyph cancelled") << 13 << 5 << cancel << QVariantList();
    QTest::newRow("svg apostrophe and ampersand")
        << 14 << 0 << ok << QVariantList{"svg", "svg/01.Shapes/Bob's & Co.svg", QString()};
    QTest::newRow("svg plain") << 14 << 1 << ok << QVariantList{"svg", "svg/01.Shapes/plain.svg", QString()};
    QTest::newRow("svg cancelled") << 14 << 1 << cancel << QVariantList();
    QTest::newRow("no svg chosen") << 14 << -1 << ok << QVariantList{"svg", QString(), QString()};
}

void TestNuvShapePicker::chooserChoice()
{
    QFETCH(int, button);
    QFETCH(int, row);
    QFETCH(int, result);
    QFETCH(QVariantList, reported);
    // Row, result and an empty record of what ran.
    ChooserAnswer answer{row, result, {}};
    answer.install();
    // One installed answer serves both the popup and the embedded picker, so two dialogs are
    // recorded.
    for (bool popup : {true, false}) {
        NuvShapePicker picker(nullptr, popup);
        QSignalSpy spy(&picker, &NuvShapePicker::shapeChange);
        picker.m_buttons[button]->click();
        QCOMPARE(spy.count(), reported.isEmpty() ? 0 : 1);
        if (!reported.isEmpty())
            QCOMPARE(spy.first(), reported);
        // The clicked button stays checked even when the chooser is cancelled and nothing is
        // reported.
        QCOMPARE(checkedIndex(picker), button);
    }
    // Each click ran a chooser of its own.
    const QString chooser = button == 13 ? "NuvTextShapeSetup" : "NuvSVGSetup";
    QCOMPARE(answer.ran, (QStringList{chooser, chooser}));
}

// The receiver of a choice finds the chooser's folder or font already in
// the settings.
void TestNuvShapePicker::choosersStoreSettingsBeforeReport()
{
    // Cleared so that the values the slot sees can only have been written during this test.
    appSettings().clear();
    NuvPrompt::setHandler([](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::Exec)
            return nuvtest::defaultAnswer(r);
        // Only the text chooser has a combo named fontComboBox; for the SVG chooser this branch is
        // skipped. The returned 1 is QDialog::Accepted.
        if (auto* fonts = r.dialog->findChild<QComboBox*>("fontComboBox"))
            fonts->setCurrentText("DC Comics");
        r.dialog->findChild<QListWidget*>()->setCurrentRow(0);
        return 1;
    });
    NuvShapePicker picker(nullptr, true);
    QStringList seen;
    connect(&picker, &NuvShapePicker::shapeChange, this, [&](QString type) {
        // The settings are read inside the slot, so each chooser must store them before
        // shapeChange is emitted. For svg the stored value is the chosen file's folder,
        // "01.Shapes".
        seen << type + ":" + appSettings().value(type == "svg" ? "SVG Type" : "Text Shape Font").toString();
    });
    picker.m_buttons[13]->click();
    picker.m_buttons[14]->click();
    QCOMPARE(seen, (QStringList{"textshape:DC Comics", "svg:01.Shapes"}));
}

NUV_TEST_MAIN(TestNuvShapePicker)
#include "tst_nuvshapepicker.moc"
