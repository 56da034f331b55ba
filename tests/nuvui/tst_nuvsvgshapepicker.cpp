/*
 * Tests the SVG shape picker popup against a library that init writes before each test: "01.A"
 * with 52 drawings, an empty "02.Empty" and "03.B" with one. Shape buttons are the picker's
 * checkable buttons, taken in the order the tests read as library order, while the two insert
 * buttons are found by their text. QSignalSpy checks what addNodeStr, insertSvg and clearNodeStr
 * carry, and getSvgIcon is checked pixel by pixel for how it stretches a drawing.
 */
#include "nuvtestenv.h"

#include "nuvpaths.h"
#include "nuvsvgshapepicker.h"

#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// The default size, 100 by 50, makes a 50 by 50 rectangle cover exactly the left half.
void writeSvg(const QString& path, const QString& body, const QString& size = "width='100' height='50'")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The two-argument arg fills %1 and %2 in one pass, so a '%' in the size or body is not read
    // as a placeholder.
    f.write(QString("<svg xmlns='http://www.w3.org/2000/svg' %1>%2</svg>").arg(size, body).toUtf8());
}

QString library()
{
    return getDataPath() + "/media/svg";
}

// Library: "01.A" with 52 files (two rows), "02.Empty", "03.B" with one.
void makeLibrary()
{
    QDir(library()).removeRecursively();
    // Names s00 to s51, padded to two digits, so that they sort in number order; 52 files make one
    // row of 50 and a second row of 2.
    for (int i = 0; i < 52; ++i)
        writeSvg(library() + QString("/01.A/s%1.svg").arg(i, 2, 10, QChar('0')), "<rect width='50' height='50'/>");
    QDir().mkpath(library() + "/02.Empty");
    // The apostrophe checks that the tooltip and the reported path keep the name as it is.
    writeSvg(library() + "/03.B/heart's.svg", "<rect width='50' height='50'/>");
}

QList<QPushButton*> shapeButtons(NuvSVGShapePicker& p)
{
    QList<QPushButton*> out;
    // Only the shape buttons are checkable, which keeps the two insert buttons out of this list.
    for (QPushButton* b : p.findChildren<QPushButton*>())
        if (b->isCheckable())
            out << b;
    return out;
}

QPushButton* textButton(NuvSVGShapePicker& p, const QString& text)
{
    for (QPushButton* b : p.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    // nullptr when no button has this text.
    return nullptr;
}

QList<int> checkedButtons(NuvSVGShapePicker& p)
{
    QList<int> out;
    const QList<QPushButton*> buttons = shapeButtons(p);
    // Indices are positions in shapeButtons.
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            out << i;
    return out;
}

} // namespace

class TestNuvSVGShapePicker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void layoutFolderByFolder();
    void clickChecksOneAndReports();
    void insertShape();
    void insertFromFile_data();
    void insertFromFile();
    void iconStretchedByDrawingSize_data();
    void iconStretchedByDrawingSize();
};

void TestNuvSVGShapePicker::init()
{
    makeLibrary();
}

void TestNuvSVGShapePicker::cleanup()
{
    nuvtest::installDefaultHandler();
}

// Fifty 27-pixel buttons to a row at a 29-pixel pitch, each folder below
// the last, empty folders taking no room, then the two insert buttons.
void TestNuvSVGShapePicker::layoutFolderByFolder()
{
    NuvSVGShapePicker picker(nullptr);
    QVERIFY(picker.windowFlags() & Qt::Popup);
    QCOMPARE(picker.findChild<QLabel*>()->text(), QString("SVG Types"));
    const QList<QPushButton*> buttons = shapeButtons(picker);
    // 52 buttons from 01.A and 1 from 03.B; the empty folder adds none.
    QCOMPARE(buttons.size(), 53);
    // Button i of a row sits at x = 2 + (i % 50) * 29, so button 49 is at 1423 and button 50
    // starts the second row at y 25 + 29 = 54.
    QCOMPARE(buttons[0]->geometry(), QRect(2, 25, 27, 27));
    QCOMPARE(buttons[49]->geometry(), QRect(2 + 49 * 29, 25, 27, 27));
    QCOMPARE(buttons[50]->geometry(), QRect(2, 25 + 29, 27, 27));
    // The next folder starts after two rows and a 4-pixel gap: 25 + 58 + 4 = 87.
    const int second = 25 + 2 * 29 + 4;
    QCOMPARE(buttons[52]->geometry(), QRect(2, second, 27, 27));
    QCOMPARE(buttons[52]->toolTip(), QString("heart's"));
    QCOMPARE(buttons[0]->toolTip(), QString("s00"));
    QCOMPARE(buttons[0]->iconSize(), QSize(25, 25));
    // Insert buttons sit at 87 + 29 + 4 = 120, side by side and each 747 wide, and the popup is
    // 120 + 22 = 142 high.
    const int insertTop = second + 29 + 4;
    QCOMPARE(textButton(picker, "Insert Shape")->geometry(), QRect(2, insertTop, 747, 20));
    QCOMPARE(textButton(picker, "Insert from File")->geometry(), QRect(751, insertTop, 747, 20));
    QCOMPARE(picker.height(), insertTop + 22);
}

void TestNuvSVGShapePicker::clickChecksOneAndReports()
{
    NuvSVGShapePicker picker(nullptr);
    QSignalSpy added(&picker, &NuvSVGShapePicker::addNodeStr);
    const QList<QPushButton*> buttons = shapeButtons(picker);
    // Each click reports the path relative to the library and leaves only the clicked button
    // checked.
    buttons[3]->click();
    buttons[52]->click();
    QCOMPARE(checkedButtons(picker), QList<int>{52});
    QCOMPARE(added.count(), 2);
    QCOMPARE(added[0].first().toString(), QString("01.A/s03.svg"));
    QCOMPARE(added[1].first().toString(), QString("03.B/heart's.svg"));
    // setCurSel checks the button at that index; -1 unchecks them all.
    picker.setCurSel(7);
    QCOMPARE(checkedButtons(picker), QList<int>{7});
    picker.setCurSel(-1);
    QCOMPARE(checkedButtons(picker), QList<int>{});
}

void TestNuvSVGShapePicker::insertShape()
{
    NuvSVGShapePicker picker(nullptr);
    QSignalSpy inserted(&picker, &NuvSVGShapePicker::insertSvg);
    QSignalSpy cleared(&picker, &NuvSVGShapePicker::clearNodeStr);
    textButton(picker, "Insert Shape")->click();
    QCOMPARE(inserted.count(), 0);   // nothing checked: nothing to insert
    QCOMPARE(cleared.count(), 0);
    // setChecked does not go through a click, so two buttons end up checked at once.
    shapeButtons(picker)[52]->setChecked(true);
    shapeButtons(picker)[5]->setChecked(true);
    // With buttons 5 and 52 checked, the insert reports button 5's file, emits clearNodeStr once,
    // and unchecks only button 5.
    textButton(picker, "Insert Shape")->click();
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().first().toString(), QString("01.A/s05.svg"));
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(checkedButtons(picker), QList<int>{52});
}

void TestNuvSVGShapePicker::insertFromFile_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("chosen") << "/somewhere/It's & more.svg";
    QTest::newRow("cancelled") << QString();
}

void TestNuvSVGShapePicker::insertFromFile()
{
    QFETCH(QString, answer);
    QVector<NuvPromptRequest> asked;
    // Every prompt, of any kind, is recorded and answered with answer.
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        asked << r;
        return answer;
    });
    NuvSVGShapePicker picker(nullptr);
    QSignalSpy inserted(&picker, &NuvSVGShapePicker::insertSvg);
    // A shape is checked first, to show that Insert from File unchecks every button, even when the
    // prompt is cancelled.
    picker.setCurSel(2);
    textButton(picker, "Insert from File")->click();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].kind, NuvPromptRequest::OpenFile);
    QCOMPARE(asked[0].title, QString("File select"));
    QCOMPARE(asked[0].filter, QString("SVG Files (*.svg)"));
    QCOMPARE(checkedButtons(picker), QList<int>{});
    // A cancel inserts nothing; a chosen file is reported as given, not made relative.
    QCOMPARE(inserted.count(), answer.isEmpty() ? 0 : 1);
    if (!answer.isEmpty())
        QCOMPARE(inserted.first().first().toString(), answer);
}

// The outline is stretched by the drawing's own size from the top-left
// corner; drawings without size or area, and sizes below one pixel, neither
// divide by zero nor give NaN.
void TestNuvSVGShapePicker::iconStretchedByDrawingSize_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("iconSize");
    QTest::addColumn<QRect>("black");   // empty: no black at all
    // The 100 by 50 drawing scales by 0.4 across and 0.8 down in a 40-pixel icon, so the 50 by 50
    // rectangle becomes 20 by 40.
    QTest::newRow("left half") << "width='100' height='50'" << "<rect width='50' height='50'/>" << 40
                               << QRect(0, 0, 20, 40);
    // A 10 by 20 view box scales by 4 and by 2, so the lower half, from y 10 to 20, becomes rows
    // 20 to 40.
    QTest::newRow("view box") << "viewBox='0 0 10 20'" << "<rect y='10' width='10' height='10'/>" << 40
                              << QRect(0, 20, 40, 20);
    // The expected rectangle runs past the 40-pixel icon, so only its part from 20,20 to the far
    // corner must be black.
    QTest::newRow("bounds only") << "" << "<rect x='5' y='5' width='10' height='10'/>" << 40 << QRect(20, 20, 40, 40);
    // A straight line and an empty 0 by 0 drawing must both give a plain grey icon.
    QTest::newRow("straight line") << "" << "<line x1='0' y1='5' x2='10' y2='5'/>" << 40 << QRect();
    QTest::newRow("nothing") << "width='0' height='0'" << "" << 40 << QRect();
    // A single-pixel icon must still be black.
    QTest::newRow("one pixel") << "width='10' height='10'" << "<rect width='10' height='10'/>" << 1 << QRect(0, 0, 1, 1);
}

void TestNuvSVGShapePicker::iconStretchedByDrawingSize()
{
    QFETCH(QString, size);
    QFETCH(QString, body);
    QFETCH(int, iconSize);
    QFETCH(QRect, black);
    // The drawing lies in the sandbox, outside the library, since getSvgIcon takes any path.
    const QString path = nuvtest::sandbox().filePath("icon.svg");
    writeSvg(path, body, size);
    NuvSVGShapePicker picker(nullptr);
    const QImage icon = picker.getSvgIcon(path, iconSize).toImage();
    QCOMPARE(icon.size(), QSize(iconSize, iconSize));
    for (int y = 0; y < iconSize; ++y)
        for (int x = 0; x < iconSize; ++x) {
            const QColor c = icon.pixelColor(x, y);
            if (black.isEmpty())
                QCOMPARE(c, QColor(180, 180, 180));
            else if (black.adjusted(1, 1, -1, -1).contains(x, y) || (iconSize == 1 && black.contains(x, y)))
                QVERIFY2(c.value() < 60, qPrintable(QString("%1,%2").arg(x).arg(y)));
            else if (!black.adjusted(-1, -1, 1, 1).contains(x, y))
                QCOMPARE(c, QColor(180, 180, 180));
        }
    // A zero or negative size gives a null pixmap rather than an image.
    for (int size : {0, -3})
        QVERIFY(picker.getSvgIcon(path, size).isNull());
}

NUV_TEST_MAIN(TestNuvSVGShapePicker)
#include "tst_nuvsvgshapepicker.moc"
