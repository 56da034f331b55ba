/*
 * Exercises the tool box against one main window that lives for the whole test case. It checks
 * each button's place, icon and group, the template a button arms in the manipulator, the node a
 * drag or click then creates, and the imports that read files and report those they cannot read.
 * initTestCase writes every fixture file into the sandbox once, from plain pictures to malformed
 * models, pictures and SVG. init reopens an empty one-slide document before each test, so node
 * counts start at zero and no add is left armed. Dialogs never block: answerWith installs a
 * handler that answers and logs file, question and exec requests, and countOf reads that log.
 */
#include "nuvapptest.h"
#include "nuvhostilexml.h"
#include "nuvmediafixtures.h"
#include "nuvtestpictures.h"

#include "kvttexttoolbar.h"
#include "kvttoolbar.h"
#include "kvttoolbox.h"
#include "tovramain.h"
#include "tovraproperty.h"
#include "ui_kvttoolbox.h"

#include "nuvattribute.h"
#include "nuvinternaltree.h"
#include "nuvmanipulator.h"
#include "nuvmodelreader.h"
#include "nuvmodelsetup.h"
#include "nuvnode.h"
#include "nuvnodemeshes.h"
#include "nuvpolygondesign.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvsvgsetup.h"
#include "nuvtextformatpicker.h"
#include "nuvtextelement.h"
#include "nuvtextshapesetup.h"
#include "nuvtheme.h"
#include "nuvuiutil.h"
#include "qogreglwidget.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <cfloat>
#include <cmath>

namespace {

// An empty slide named main on a white background, so every node a test finds was added by that
// test.
const char* kDocument = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"&lt;node "
                        "type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\"><slide id='1' "
                        "name='main'/></presentation>";

QString files()
{
    return nuvtest::sandbox().path() + "/files";
}

// A folder apart from files(); the media-folder row expects an image imported from here to be
// stored by its bare name.
QString mediaFolder()
{
    return nuvtest::sandbox().path() + "/data/media";
}

// The attributes of a template's node, and those of the element nested in
// one of its attributes.
QMap<QString, QString> attributes(const QString& xml)
{
    QMap<QString, QString> out;
    QDomDocument doc;
    // Text that does not parse gives an empty map, so a nested element that is absent reads as
    // empty values instead of stopping the test.
    if (!doc.setContent(xml))
        return out;
    // Only the root element's attributes are taken. A nested element sits inside one of them as
    // escaped XML, so calling this again on that value reads it.
    const QDomNamedNodeMap attrs = doc.documentElement().attributes();
    for (int i = 0; i < attrs.count(); ++i)
        out.insert(attrs.item(i).nodeName(), attrs.item(i).nodeValue());
    return out;
}

// What a test answers to the dialogs a slot runs.
struct Answers
{
    QString file;                 // a file dialog's answer
    // Defaults to No, so a question a slot asks is declined unless a test sets Yes.
    int question = QMessageBox::No;
    std::function<int(QDialog*)> exec; // drives a dialog; its result
};

void answerWith(const Answers& a)
{
    // Clears the log first, so countOf and log() see only the prompts of the action that follows.
    NuvPrompt::clearLog();
    // The handler captures the answers by value because it is called after this function has
    // returned.
    NuvPrompt::setHandler([a](const NuvPromptRequest& r) -> std::optional<QVariant> {
        switch (r.kind) {
        case NuvPromptRequest::OpenFile: return a.file;
        case NuvPromptRequest::Question: return a.question;
        // Without an exec function every dialog gets 0, which cancels it.
        case NuvPromptRequest::Exec: return a.exec ? a.exec(r.dialog) : 0;
        default: return nuvtest::defaultAnswer(r);
        }
    });
}

int countOf(NuvPromptRequest::Kind kind)
{
    int n = 0;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        n += r.kind == kind;
    return n;
}

// Draws a design into the polygon designer as a user would, then accepts it.
std::function<int(QDialog*)> design(const QVector<QPointF>& clicks)
{
    return [clicks](QDialog* d) {
        auto* designer = qobject_cast<NuvPolygonDesign*>(d);
        // Any other dialog gets 0, so only the polygon designer is driven.
        if (!designer)
            return 0;
        for (const QPointF& p : clicks)
            designer->pressAt(p), designer->release();
        designer->closePolygon();
        designer->accept();
        return 1;
    };
}

std::function<int(QDialog*)> chooseModel(const QString& file, int option)
{
    return [file, option](QDialog* d) {
        // A dialog other than the model setup is cancelled with 0.
        if (!qobject_cast<NuvModelSetup*>(d))
            return 0;
        nuvtest::formWidget<QLineEdit>(*d, "edFile")->setText(file);
        nuvtest::formWidget<QComboBox>(*d, "cmbOption")->setCurrentIndex(option);
        // Returning 1 reports the dialog as accepted with its file and option fields filled in;
        // accept itself is not called.
        return 1;
    };
}

} // namespace

class TestKvtToolbox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void buttonsStandInTheirGroup_data();
    void buttonsStandInTheirGroup();
    void buttonsArmTheirTemplates_data();
    void buttonsArmTheirTemplates();
    void dragCreatesTheNodeInTheBox_data();
    void dragCreatesTheNodeInTheBox();
    void clickCreatesTheDefaultSize_data();
    void clickCreatesTheDefaultSize();
    void textTypedIntoAShapeShows_data();
    void textTypedIntoAShapeShows();
    void pendingAdd_data();
    void pendingAdd();
    void importsAddNodesThatRender_data();
    void importsAddNodesThatRender();
    void largeImportsFitTheView_data();
    void largeImportsFitTheView();
    void unreadableFilesAreToldAndAddNothing_data();
    void unreadableFilesAreToldAndAddNothing();
    void modelTexturesAreFoundInAnyCaseOrTold_data();
    void modelTexturesAreFoundInAnyCaseOrTold();
    void chooserNamesReachTheTemplateEscaped();
    void menuActionsReachTheImports();
    void withoutDocumentNothingIsArmed();

private:
    NuvPresentation* doc() { return m_window->m_pPresentation; }
    QOgreGLWidget* view() { return m_window->m_pOgreWidget; }
    NuvManipulator* manipulator() { return view()->m_pManipulator; }
    KvtToolbox* box() { return m_window->m_pToolbox; }
    QToolButton* button(const QString& name) { return box()->findChild<QToolButton*>(name); }
    // The slide root's direct children, copied; tests read the count and the first or last entry.
    QVector<NuvNode*> nodes() { return doc()->currentSlide()->m_pRoot->m_children; }
    void drag(const QPoint& from, const QPoint& to);

    // Created in initTestCase, given a fresh document by init before each test, and destroyed in
    // cleanupTestCase.
    std::unique_ptr<TovraMain> m_window;
};

void TestKvtToolbox::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1400, 900);
    QDir().mkpath(files());
    // A 40 x 30 blue picture is the plain image import. ten.avi, cube.obj and the two SVG names
    // with a quote and an ampersand are the other well-formed files.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(20, 40, 230));
    QVERIFY(picture.save(files() + "/photo.png"));
    // The gif written with 1 is the one the rows expect to import as a still image; three.gif and
    // anim.gif are expected to import as video.
    QVERIFY(nuvtest::writeTestGif(files() + "/still.gif", 1));
    QVERIFY(nuvtest::writeTestGif(files() + "/three.gif"));
    QVERIFY(nuvtest::writeTestGif(mediaFolder() + "/anim.gif"));
    QVERIFY(nuvtest::writeTestVideo(files() + "/ten.avi"));
    QVERIFY(nuvtest::writeObjCube(files() + "/cube.obj"));
    QVERIFY(nuvtest::writeSvg(files() + "/Tom's logo.svg"));
    QVERIFY(nuvtest::writeSvg(files() + "/R&D.svg"));
    // Text bytes under an image name. The same bytes are copied to .avi and .svg, so each importer
    // meets a file it cannot read.
    QFile bad(files() + "/bad.png");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("this is no picture");
    bad.close();
    QVERIFY(QFile::copy(files() + "/bad.png", files() + "/bad.avi"));
    QVERIFY(QFile::copy(files() + "/bad.png", files() + "/bad.svg"));
    QFile broken(files() + "/broken.obj");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A face that names vertex 9, and a vertex whose coordinates are not numbers.
    broken.write("f 1 2 9\nv nonsense\n");
    broken.close();
    for (const nuvtest::HostileModel& m : nuvtest::hostileModels())
        QVERIFY(writeFileSafely(files() + "/" + m.name, m.bytes));
    // painted.3ds names its texture PAINTED.PNG while the picture is written as painted.png;
    // bare.3ds names LOST.PNG, which is never written.
    QVERIFY(nuvtest::write3dsCube(files() + "/painted.3ds", "PAINTED.PNG"));
    QVERIFY(nuvtest::writeSplitPicture(files() + "/painted.png"));
    QVERIFY(nuvtest::write3dsCube(files() + "/bare.3ds", "LOST.PNG"));
    // Long enough for any sound file here, short for one that never ends.
    NuvModelReader::setTimeLimit(5);
    QFile lying(files() + "/lying.png");
    QVERIFY(lying.open(QIODevice::WriteOnly));
    // Bytes whose header claims 16384 x 16384 pixels; the import must turn them down.
    lying.write(nuvtest::lyingPng(QSize(16384, 16384)));
    // 300 frames of 16000 x 16000. One frame alone is 256 million pixels, past the 100 million the
    // row expects the warning to name.
    QVERIFY(writeFileSafely(files() + "/huge.gif", nuvtest::gifFrames(QSize(16000, 16000), 300)));
    QFile closed(files() + "/number after close.svg");
    QVERIFY(closed.open(QIODevice::WriteOnly));
    // A path with a stray number after its close command; the import must still read it.
    closed.write("<svg xmlns='http://www.w3.org/2000/svg'><path d='M0 0 L10 0 L10 10 Z 5'/></svg>");
    QFile crowded(files() + "/crowded.svg");
    QVERIFY(crowded.open(QIODevice::WriteOnly));
    // 100,001 rectangles, far past the 20,000 the row expects the warning to name.
    crowded.write("<svg xmlns='http://www.w3.org/2000/svg'>" + QByteArray("<rect width='1' height='1'/>").repeated(100001)
                  + "</svg>");
    // A star of 3,001 points, each joined to the 700th next: it crosses
    // itself about 2.1 million times.
    QString star;
    for (int i = 0; i < 3001; ++i)
        star += QString("%1,%2 ")
                    .arg(50 + 45 * std::sin(2 * M_PI * i * 700 / 3001), 0, 'f', 3)
                    .arg(50 - 45 * std::cos(2 * M_PI * i * 700 / 3001), 0, 'f', 3);
    // Each point is written with three decimals on a circle of radius 45 around (50,50).
    QVERIFY(writeFileSafely(files() + "/crossing.svg",
                            "<svg xmlns='http://www.w3.org/2000/svg'><polygon points='" + star.toLatin1() + "'/></svg>"));
    // A file with an XML declaration and a DOCTYPE naming an external DTD must still import.
    QVERIFY(writeFileSafely(files() + "/with a document type.svg",
                            "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n<!DOCTYPE svg PUBLIC "
                            "'-//W3C//DTD SVG 1.1//EN' 'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>\n"
                            "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='40' "
                            "height='20'/></svg>"));
    // Each form is written into the files folder as its name plus .svg.
    for (const nuvtest::HostileXml& form : nuvtest::hostileXml("svg xmlns='http://www.w3.org/2000/svg'", "g"))
        QVERIFY(writeFileSafely(files() + "/" + form.name + ".svg", form.text));
}

void TestKvtToolbox::init()
{
    nuvtest::installDefaultHandler();
    // The reopened document starts each test with no nodes and no undo steps, and cancelEdit
    // disarms any add a test left pending.
    nuvtest::openDefine(*m_window, kDocument);
    QVERIFY(doc());
    box()->cancelEdit();
}

void TestKvtToolbox::cleanupTestCase()
{
    doc()->setModified(false);
    m_window.reset();
}

// Where each button stands, its icon and its tool tip, and whether it is in
// the exclusive group.
void TestKvtToolbox::buttonsStandInTheirGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("grouped");
    const struct
    {
        const char* name;
        int row, column;
        const char* icon;
        const char* title;
    } buttons[] = {
        {"btn_select", 0, 0, "select", "Select"},
        {"btn_addtext", 0, 1, "text", "Add Text"},
        {"btn_addrect", 1, 0, "rect", "Add Rect"},
        {"btn_addroundrect", 1, 1, "round rect", "Add RoundRect"},
        {"btn_addellipse", 2, 0, "ellipse", "Add Ellipse"},
        {"btn_addconcavepolygon", 2, 1, "concave polygon", "Add Concave Polygon"},
        {"btn_addconvexpolygon", 3, 0, "convex polygon", "Add Convex Polygon"},
        {"btn_addarc", 3, 1, "arc", "Add Arc"},
        {"btn_addarrow", 4, 0, "arrow", "Add Arrow"},
        {"btn_addtextshape", 4, 1, "textshape", "Add Text Shape"},
        {"btn_addsvgshape", 5, 0, "svg", "Add SVG Shape"},
        {"btn_addcustomshape", 5, 1, "custom shape", "Add Freehand Shape"},
        {"btn_importsvg", 6, 0, "import", "Import Svg"},
        {"btn_addcube", 6, 1, "cube", "Add Cube"},
        {"btn_addroundcube", 7, 0, "roundcube", "Add Roundcube"},
        {"btn_addsphere", 7, 1, "sphere", "Add Sphere"},
        {"btn_addcone", 8, 0, "cone", "Add Cone"},
        {"btn_addcylinder", 8, 1, "cylinder", "Add Cylinder"},
        {"btn_addtour", 9, 0, "tour", "Add Ring"},
        {"btn_addcustomshape1", 9, 1, "CustomShpe", "Add Solid"},
        {"btn_addimage", 10, 0, "image", "Import Image"},
        {"btn_add3dmodel", 10, 1, "3dmodel", "Import 3D Model"},
        {"btn_addParticle", 11, 0, "particle", "Add Particle"},
    };
    // Every button but btn_addParticle is expected in the exclusive group and visible; the
    // particle button is expected hidden and outside the group.
    for (const auto& b : buttons)
        QTest::newRow(b.name) << b.name << b.row << b.column << QString(":/res/%1.ico").arg(b.icon) << b.title
                              << (QString(b.name) != "btn_addParticle");
}

void TestKvtToolbox::buttonsStandInTheirGroup()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, icon);
    QFETCH(QString, title);
    QFETCH(bool, grouped);
    QToolButton* b = button(name);
    QVERIFY(b);
    auto* grid = qobject_cast<QGridLayout*>(box()->layout());
    QVERIFY(grid);
    const int index = grid->indexOf(b);
    int r = -1, c = -1, rs = 0, cs = 0;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    // Column first, so a failure prints the position as x,y.
    QCOMPARE(QPoint(c, r), QPoint(column, row));
    QVERIFY2(!QIcon(icon).availableSizes().isEmpty(), qPrintable(icon));
    QVERIFY(!b->icon().isNull());
    QVERIFY(b->isCheckable());
    // The tool tip is HTML with the title in bold.
    QVERIFY(b->toolTip().contains("<b>" + title + "</b>"));
    QCOMPARE(b->group() != nullptr, grouped);
    QCOMPARE(b->isVisibleTo(box()), grouped);
    // Only Select starts checked.
    QCOMPARE(b->isChecked(), name == "btn_select");
    if (grouped) {
        // Checking it takes the check from every other button of the group.
        b->setChecked(true);
        QCOMPARE(b->group()->checkedButton(), b);
        QVERIFY(!button("btn_select")->isChecked() || name == "btn_select");
    }
}

// Each interactive kind: the template handed to the engine and the theme
// style it is added with.
void TestKvtToolbox::buttonsArmTheirTemplates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shapeType");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<bool>("withShape");
    QTest::addColumn<bool>("withBevel");
    // Text arms no shape. Flat shapes carry a shape and a bevel, the cube a shape and a bevel but
    // no stored bevelheight, and the other solids a shape without a bevel. These flags choose the
    // theme style the manipulator must hold.
    QTest::newRow("text") << "btn_addtext" << QString() << false << false << true;
    for (const char* flat : {"rect", "roundrect", "ellipse", "concavepolygon", "convexpolygon", "arc", "arrow"})
        QTest::newRow(flat) << QString("btn_add") + flat << flat << true << true << true;
    QTest::newRow("cube") << "btn_addcube" << "cube" << false << true << true;
    for (const char* solid : {"roundcube", "sphere", "cone", "cylinder", "tour"})
        QTest::newRow(solid) << QString("btn_add") + solid << solid << false << true << false;
}

void TestKvtToolbox::buttonsArmTheirTemplates()
{
    QFETCH(QString, name);
    QFETCH(QString, shapeType);
    QFETCH(bool, flat);
    QFETCH(bool, withShape);
    QFETCH(bool, withBevel);
    QTest::mouseClick(button(name), Qt::LeftButton);
    QVERIFY(button(name)->isChecked());
    QVERIFY(manipulator()->isAddNodeMode());
    // The armed style must equal the theme's style for this row's shape and bevel flags.
    QCOMPARE(manipulator()->addNodeStyle(), view()->m_pTheme->getStyle(8, 3, withShape, withBevel));
    const QMap<QString, QString> node = attributes(manipulator()->addNodeXml());
    QCOMPARE(node.value("type"), QString("basenode"));
    // The text element is nested inside the node's attributes, so it is parsed a second time.
    const QMap<QString, QString> text = attributes(node.value("textelement"));
    if (shapeType.isEmpty()) {
        QCOMPARE(node.value("name"), QString("Text"));
        QCOMPARE(node.value("subtype"), QString("text"));
        // The text template is 60 x 15 and reads TEXT at size 200 and depth 6.
        QCOMPARE(node.value("width") + "x" + node.value("height"), QString("60x15"));
        QCOMPARE(text.value("text"), QString("TEXT"));
        QCOMPARE(text.value("fontsize") + "/" + text.value("depth"), QString("200/6"));
        QVERIFY(!node.contains("shapeelement"));
        return;
    }
    QCOMPARE(node.value("name"), QString("Shape"));
    const QMap<QString, QString> shape = attributes(node.value("shapeelement"));
    QCOMPARE(shape.value("shapetype"), shapeType);
    // Only flat shapes store a bevel height, 0.5; in every shape template the text element has
    // size 60 and bevel 0.3.
    QCOMPARE(shape.value("bevelheight"), flat ? QString("0.5") : QString());
    QCOMPARE(text.value("fontsize") + "/" + text.value("bevelheight"), QString("60/0.3"));
}

void TestKvtToolbox::drag(const QPoint& from, const QPoint& to)
{
    QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, from);
    // Moves in four equal steps with the left button held, so the view sees the stream of a real
    // drag: from (0,0) to (100,100) the moves go to (25,25), (50,50), (75,75) and (100,100). Each
    // move also carries its global position.
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = from + (to - from) * step / 4;
        QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }
    QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, to);
}

// A drag in the view after arming a kind creates the node there, as large
// as the dragged box; the tool box goes back to Select.
void TestKvtToolbox::dragCreatesTheNodeInTheBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("dragged");
    QTest::addColumn<int>("depth"); // in dragged pixels; 0: the template's own
    QTest::newRow("rect") << "btn_addrect" << QSize(160, 90) << 0;
    QTest::newRow("text") << "btn_addtext" << QSize(240, 60) << 0;
    // Solids are as deep as the dragged box is narrow: a ball, not a disc.
    QTest::newRow("sphere") << "btn_addsphere" << QSize(100, 100) << 100;
    QTest::newRow("cylinder") << "btn_addcylinder" << QSize(80, 160) << 80;
}

void TestKvtToolbox::dragCreatesTheNodeInTheBox()
{
    QFETCH(QString, name);
    QFETCH(QSize, dragged);
    QFETCH(int, depth);
    QTest::mouseClick(button(name), Qt::LeftButton);
    const QPoint centre = view()->rect().center();
    // The box is centred on the view: a 160 x 90 drag starts 80 left of and 45 above the centre
    // and ends as far right and below it.
    const QPoint from = centre - QPoint(dragged.width(), dragged.height()) / 2;
    drag(from, from + QPoint(dragged.width(), dragged.height()));
    QCOMPARE(nodes().size(), 1);
    NuvNode* node = nodes().first();
    // Pixels-to-scene factor; width and height may each miss the dragged size times this factor by
    // up to two pixels.
    const double rate = view()->Get3DRate(true, -1);
    QVERIFY(qAbs(node->m_pAttribute->attrValue("width", 0.0) - dragged.width() * rate) < 2 * rate);
    QVERIFY(qAbs(node->m_pAttribute->attrValue("height", 0.0) - dragged.height() * rate) < 2 * rate);
    if (depth > 0)
        QVERIFY(qAbs(node->m_pAttribute->attrValue("depth", 0.0) - depth * rate) < 2 * rate);
    else
        QVERIFY(node->m_pAttribute->attrValue("depth", 1.0) < 10);
    QVERIFY(button("btn_select")->isChecked());
    QVERIFY(!manipulator()->isAddNodeMode());
    QCOMPARE(manipulator()->m_selNodes, QVector<NuvNode*>{node});
    // The new node is selected alone and listed in the node tree.
    QVERIFY(getTreeNodeItem(m_window->m_pToolbar->m_pNodeTree, node));
    // What is drawn fills the dragged box (a text keeps its proportions, so
    // it fills it one way).
    view()->repaint();
    const QRectF drawn = view()->nodeRect(node);
    // Each drawn side stays under 1.4 times the drag, and at least one side reaches 0.6 of it.
    QVERIFY2(drawn.width() < dragged.width() * 1.4 && drawn.height() < dragged.height() * 1.4 &&
                 (drawn.width() > dragged.width() * 0.6 || drawn.height() > dragged.height() * 0.6),
             qPrintable(QString("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    // Only the horizontal centre is checked, to within 10 pixels.
    QVERIFY(qAbs(drawn.center().x() - centre.x()) < 10);
    // One undo step takes it away again.
    doc()->undo();
    QVERIFY(nodes().isEmpty());
}

void TestKvtToolbox::clickCreatesTheDefaultSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size"); // width, height, depth as stored; empty when not stored
    // A solid is as deep as it is wide: a round ball, a cubic cube.
    QTest::newRow("sphere") << "btn_addsphere" << ",,10";
    QTest::newRow("cube") << "btn_addcube" << ",,10";
    QTest::newRow("ring") << "btn_addtour" << ",,10";
    // Flat shapes and texts keep their templates' size.
    QTest::newRow("rect") << "btn_addrect" << ",,";
    QTest::newRow("text") << "btn_addtext" << "60,15,";
}

// One click in the view, without a drag, makes the kind's default size.
void TestKvtToolbox::clickCreatesTheDefaultSize()
{
    QFETCH(QString, name);
    QFETCH(QString, size);
    QTest::mouseClick(button(name), Qt::LeftButton);
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, view()->rect().center());
    QCOMPARE(nodes().size(), 1);
    const NuvAttribute* a = nodes().first()->m_pAttribute;
    QCOMPARE(QStringList({a->attrValue("width", ""), a->attrValue("height", ""), a->attrValue("depth", "")}).join(','),
             size);
    // Different fallbacks keep missing keys from matching. A rect with neither width nor depth
    // stored compares 1 with 10, while a solid's stored depth of 10 meets the width fallback of
    // 10.
    QCOMPARE(a->attrValue("depth", 1.0) == a->attrValue("width", 10.0), size.endsWith("10"));
    QVERIFY(button("btn_select")->isChecked());
}

void TestKvtToolbox::textTypedIntoAShapeShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mode");
    QTest::newRow("rect, 2D text") << "btn_addrect" << "btn_style_2dtextshape";
    QTest::newRow("rect, 3D text") << "btn_addrect" << "btn_style_3dtextshape";
    QTest::newRow("cube, 3D text") << "btn_addcube" << "btn_style_3dtextshape";
    QTest::newRow("sphere, 2D text") << "btn_addsphere" << "btn_style_2dtextshape";
}

// A shape drawn from the tool box carries a text element without text;
// with a Text Mode that shows the shape, text typed into it shows on the
// shape, on screen, in the thumbnail and in an export alike.
void TestKvtToolbox::textTypedIntoAShapeShows()
{
    QFETCH(QString, name);
    QFETCH(QString, mode);
    QTest::mouseClick(button(name), Qt::LeftButton);
    const QPoint centre = view()->rect().center();
    drag(centre - QPoint(150, 100), centre + QPoint(150, 100));
    QCOMPARE(nodes().size(), 1);
    NuvNode* node = nodes().first();
    // The Text Mode button sits in the property panel and acts on the node just drawn, which is
    // selected.
    m_window->m_pProperty->findChild<QToolButton*>(mode)->click();
    // Captures a 320 x 180 thumbnail and a 640 x 360 export of the same state.
    auto pictures = [&] {
        view()->repaint();
        QImage thumbnail(320, 180, QImage::Format_ARGB32);
        view()->grabThumbnail(thumbnail);
        return std::make_pair(thumbnail, view()->renderImage(640, 360));
    };
    const auto before = pictures();

    // Opens the in-view text editor; Return commits what was typed.
    manipulator()->editNode();
    auto* editor = view()->findChild<QPlainTextEdit*>("nodeTextEditor");
    QVERIFY(editor);
    QTest::keyClicks(editor, "Hi");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(node->m_pText->m_pAttribute->attrValue("text", ""), QString("Hi"));
    const auto after = pictures();
    const int shown = nuvtest::changedPixels(before.first, after.first, 24),
              exported = nuvtest::changedPixels(before.second, after.second, 24);
    // The change must reach both pictures: over 500 changed pixels in the thumbnail and over 1,000
    // in the export.
    QVERIFY2(shown > 500 && exported > 1000, qPrintable(QString("%1 pixels changed on screen, %2 in the export")
                                                             .arg(shown).arg(exported)));

    // The text stores no depth of its own: the text bar's More popup shows
    // the depth it is drawn with.
    if (mode != "btn_style_3dtextshape")
        return;
    QVERIFY(!node->m_pText->m_pAttribute->hasAttr("depth"));
    // Deselecting and selecting the node again makes the text bar refill from it.
    manipulator()->clearNode(true);
    manipulator()->addNode(node, true);
    KvtTextToolbar* bar = m_window->m_pTextToolbar;
    nuvtest::formWidget<QToolButton>(*bar, "btn_moreformat")->click();
    const double depthShown = nuvtest::formWidget<QDoubleSpinBox>(*bar->m_pFormatPicker, "ed_textdepth")->value();
    bar->m_pFormatPicker->hide();
    const auto meshes = NuvNodeMeshes::of(node, NuvOutline::Text, NuvNodeMeshes::tolerance(360));
    QVERIFY(!meshes->isEmpty());
    // The z span across the corners of every text mesh part is the depth actually drawn; the popup
    // must show it to within 0.01, and it must be over 0.5.
    float nearest = FLT_MAX, farthest = -FLT_MAX;
    for (const Ogre::Vector3& corner : meshes->corners(0, meshes->parts().size())) {
        nearest = qMin(nearest, corner.z);
        farthest = qMax(farthest, corner.z);
    }
    QVERIFY2(depthShown > 0.5 && qAbs(depthShown - (farthest - nearest)) < 0.01,
             qPrintable(QString("shown %1, drawn %2").arg(depthShown).arg(farthest - nearest)));
}

// What becomes of an armed Add Rect after a second action.
void TestKvtToolbox::pendingAdd_data()
{
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("pendingType"); // the shape type still armed, or empty
    QTest::addColumn<QString>("checked");
    QTest::newRow("another kind") << "btn_addcube" << "cube" << "btn_addcube";
    QTest::newRow("select") << "btn_select" << "" << "btn_select";
    QTest::newRow("escape") << "escape" << "" << "btn_select";
    QTest::newRow("image cancelled") << "btn_addimage" << "" << "btn_select";
    QTest::newRow("model cancelled") << "btn_add3dmodel" << "" << "btn_select";
    // These show Select but leave the armed add: the next drag still adds it.
    QTest::newRow("svg import cancelled") << "btn_importsvg" << "rect" << "btn_select";
    QTest::newRow("freehand cancelled") << "btn_addcustomshape" << "rect" << "btn_select";
    QTest::newRow("solid cancelled") << "btn_addcustomshape1" << "rect" << "btn_select";
    QTest::newRow("text shape cancelled") << "btn_addtextshape" << "rect" << "btn_select";
    QTest::newRow("svg shape cancelled") << "btn_addsvgshape" << "rect" << "btn_select";
}

void TestKvtToolbox::pendingAdd()
{
    QFETCH(QString, then);
    QFETCH(QString, pendingType);
    QFETCH(QString, checked);
    QTest::mouseClick(button("btn_addrect"), Qt::LeftButton);
    QVERIFY(manipulator()->isAddNodeMode());
    // Empty answers mean no file, No to questions and 0 from every dialog, so any dialog a button
    // opens is cancelled.
    answerWith({});
    if (then == "escape") {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Escape goes to the main window, not to the view.
        QApplication::sendEvent(m_window.get(), &escape);
    } else {
        QTest::mouseClick(button(then), Qt::LeftButton);
    }
    // Add mode stays armed only in rows that name a pending type. That type must still be rect
    // unless a new kind replaced it.
    QCOMPARE(manipulator()->isAddNodeMode(), !pendingType.isEmpty());
    if (!pendingType.isEmpty())
        QCOMPARE(attributes(attributes(manipulator()->addNodeXml()).value("shapeelement")).value("shapetype"),
                 pendingType);
    QVERIFY(button(checked)->isChecked());
    QVERIFY(nodes().isEmpty());
}

// Each import with a file made here adds one node, selected and listed,
// that draws in its own area of the view.
void TestKvtToolbox::importsAddNodesThatRender_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("key");   // the node key holding the file
    QTest::addColumn<QString>("stored"); // its value
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("extra"); // key=value the node must hold

    const QString f = files() + "/";
    // Picture rows store the full path and a depth of 0.0.
    QTest::newRow("image") << "btn_addimage" << f + "photo.png" << "imagenode" << "image" << f + "photo.png" << 0
                           << "depth=0.0";
    QTest::newRow("still gif") << "btn_addimage" << f + "still.gif" << "imagenode" << "image" << f + "still.gif" << 0
                               << "depth=0.0";
    QTest::newRow("animated gif") << "btn_addimage" << f + "three.gif" << "videonode" << "video" << f + "three.gif"
                                  << 0 << "videoalpha=0";
    // From the media folder only the file name is stored.
    QTest::newRow("animated gif in the media folder")
        << "btn_addimage" << mediaFolder() + "/anim.gif" << "videonode" << "video" << "anim.gif" << 0
        << "videoalpha=0";
    // The video asks one question, answered Yes, and must store videoalpha=1; the animated gifs
    // ask none and store 0.
    QTest::newRow("video") << "btn_addimage" << f + "ten.avi" << "videonode" << "video" << f + "ten.avi" << 1
                           << "videoalpha=1";
    QTest::newRow("model") << "btn_add3dmodel" << f + "cube.obj" << "modelnode" << "model" << f + "cube.obj" << 0
                           << "model_option=2";
    QTest::newRow("svg with an apostrophe") << "btn_importsvg" << f + "Tom's logo.svg" << "basenode" << "svgfile"
                                            << f + "Tom's logo.svg" << 0 << "shapetype=svg";
    QTest::newRow("svg with an ampersand") << "btn_importsvg" << f + "R&D.svg" << "basenode" << "svgfile"
                                           << f + "R&D.svg" << 0 << "shapetype=svg";
    QTest::newRow("svg with a number after close path")
        << "btn_importsvg" << f + "number after close.svg" << "basenode" << "svgfile" << f + "number after close.svg"
        << 0 << "shapetype=svg";
    QTest::newRow("svg with a document type")
        << "btn_importsvg" << f + "with a document type.svg" << "basenode" << "svgfile"
        << f + "with a document type.svg" << 0 << "shapetype=svg";
    // The rows expect the designs stored as offsets from (200,200) with y turned up. Clicks at
    // (150,150) and (200,250) become -50,50 and 0,-50, and the solid's (250,250) becomes 50,-50.
    QTest::newRow("freehand shape") << "btn_addcustomshape" << QString() << "basenode" << "polygon0"
                                    << "-50,50;50,50;0,-50" << 0 << "shapetype=custom";
    QTest::newRow("revolving solid") << "btn_addcustomshape1" << QString() << "basenode" << "polygon0"
                                     << "0,-50;50,-50;20,50;0,50" << 0 << "shapetype=custom1";
}

void TestKvtToolbox::importsAddNodesThatRender()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, questions);
    QFETCH(QString, extra);
    Answers answers;
    answers.file = file;
    // Yes to any question.
    answers.question = QMessageBox::Yes;
    // The model setup is given option 2, and each designer draws the clicks given here.
    if (name == "btn_add3dmodel")
        answers.exec = chooseModel(file, 2);
    else if (name == "btn_addcustomshape")
        answers.exec = design({{150, 150}, {250, 150}, {200, 250}});
    else if (name == "btn_addcustomshape1")
        answers.exec = design({{200, 250}, {250, 250}, {220, 150}, {200, 150}});
    answerWith(answers);
    QTest::mouseClick(button(name), Qt::LeftButton);

    QCOMPARE(countOf(NuvPromptRequest::Warning), 0);
    QCOMPARE(countOf(NuvPromptRequest::Question), questions);
    QCOMPARE(nodes().size(), 1);
    NuvNode* node = nodes().first();
    QCOMPARE(node->type(), type);
    NuvAttribute* shape = node->m_pShape ? node->m_pShape->m_pAttribute : nullptr;
    // The file key and the extra key may be stored on the node or on its shape element, so each is
    // looked up on the node first.
    NuvAttribute* holder = node->m_pAttribute->hasAttr(key) ? node->m_pAttribute : shape;
    QVERIFY(holder);
    QCOMPARE(holder->attrValue(key, ""), stored);
    const QStringList pair = extra.split('=');
    NuvAttribute* extraHolder = node->m_pAttribute->hasAttr(pair[0]) ? node->m_pAttribute : shape;
    QVERIFY(extraHolder);
    QCOMPARE(extraHolder->attrValue(pair[0], ""), pair[1]);
    QCOMPARE(manipulator()->m_selNodes, QVector<NuvNode*>{node});
    QVERIFY(getTreeNodeItem(m_window->m_pToolbar->m_pNodeTree, node));
    QVERIFY(button("btn_select")->isChecked());

    // It draws: inside its area the view changes when it is hidden.
    manipulator()->clearNode(true);
    view()->repaint();
    const QRect area = view()->nodeRect(node).toAlignedRect().intersected(view()->rect());
    // The node's screen rect, clipped to the view, must be over 8 pixels each way.
    QVERIFY2(area.width() > 8 && area.height() > 8, qPrintable(QString("%1 x %2").arg(area.width()).arg(area.height())));
    const QImage shown = view()->renderImage(view()->width(), view()->height());
    node->setVisible(false);
    const QImage hidden = view()->renderImage(view()->width(), view()->height());
    node->setVisible(true);
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            changed += shown.pixel(x, y) != hidden.pixel(x, y);
    // More than a quarter of the area's pixels must change when the node is hidden; in a 100 x 80
    // area that is over 2,000.
    QVERIFY2(changed > area.width() * area.height() / 4, qPrintable(QString::number(changed)));
}

void TestKvtToolbox::largeImportsFitTheView_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("photo") << "btn_addimage" << "large.png";
    QTest::newRow("svg") << "btn_importsvg" << "large.svg";
}

// A picture or drawing far larger than the view arrives whole in it, in
// about half of it, so the text already there stays in sight.
void TestKvtToolbox::largeImportsFitTheView()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QString path = files() + "/" + file;
    if (file.endsWith(".png")) {
        // A 3000 x 2000 picture or drawing, far larger than the view.
        QImage picture(3000, 2000, QImage::Format_RGB32);
        picture.fill(QColor(230, 60, 20));
        QVERIFY(picture.save(path));
    } else {
        QVERIFY(writeFileSafely(path, "<svg xmlns='http://www.w3.org/2000/svg' width='3000' height='2000'>"
                                      "<rect x='0' y='0' width='3000' height='2000' fill='red'/></svg>"));
    }
    Answers answers;
    answers.file = path;
    // Only the file is answered; any question gets No.
    answerWith(answers);
    QTest::mouseClick(button(name), Qt::LeftButton);
    QCOMPARE(nodes().size(), 1);
    manipulator()->clearNode(true);
    view()->repaint();
    const QRectF frame = view()->nodeRect(nodes().first());
    const QRectF shown = view()->rect();
    // The frame must lie inside the view, stay under 0.7 of its width and height, and be wider
    // than 0.2 of its width.
    QVERIFY2(shown.contains(frame) && frame.width() < shown.width() * 0.7 && frame.height() < shown.height() * 0.7 &&
                 frame.width() > shown.width() * 0.2,
             qPrintable(QString("%1 x %2 at %3,%4 in %5 x %6")
                            .arg(frame.width()).arg(frame.height()).arg(frame.x()).arg(frame.y())
                            .arg(shown.width()).arg(shown.height())));
}

// A file that cannot be read is told by name (a model with the reason) and
// adds nothing; the program goes on and imports a sound file after it.
void TestKvtToolbox::unreadableFilesAreToldAndAddNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    // An empty reason lets any warning that names the file pass.
    QTest::newRow("bad image") << "btn_addimage" << files() + "/bad.png" << "";
    QTest::newRow("image claiming 16384 x 16384 in 69 bytes") << "btn_addimage" << files() + "/lying.png" << "";
    QTest::newRow("animated image over the pixel budget") << "btn_addimage" << files() + "/huge.gif"
                                                          << "100 million pixels";
    QTest::newRow("unsupported video") << "btn_addimage" << files() + "/bad.avi" << "";
    QTest::newRow("broken model") << "btn_add3dmodel" << files() + "/broken.obj" << "OBJ";
    QTest::newRow("missing model") << "btn_add3dmodel" << files() + "/gone.obj" << "no such file";
    for (const nuvtest::HostileModel& m : nuvtest::hostileModels())
        QTest::newRow(m.name) << "btn_add3dmodel" << files() + "/" + m.name << m.reason;
    QTest::newRow("bad svg") << "btn_importsvg" << files() + "/bad.svg" << "";
    // The warnings must name the limits of 20,000 shapes and 10,000 crossings, written in the
    // current locale.
    QTest::newRow("svg of too many shapes") << "btn_importsvg" << files() + "/crowded.svg"
                                            << QLocale().toString(20000);
    QTest::newRow("svg crossing itself 2 million times") << "btn_importsvg" << files() + "/crossing.svg"
                                                         << QLocale().toString(10000);
    for (const nuvtest::HostileXml& form : nuvtest::hostileXml("svg"))
        QTest::newRow(qPrintable(QString("svg, ") + form.name))
            << "btn_importsvg" << files() + "/" + form.name + ".svg" << "";
}

void TestKvtToolbox::unreadableFilesAreToldAndAddNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, reason);
    Answers answers;
    answers.file = file;
    // Model rows choose option 1 in the setup dialog; the image and SVG rows never open it.
    answers.exec = chooseModel(file, 1);
    answerWith(answers);
    QTest::mouseClick(button(name), Qt::LeftButton);
    QCOMPARE(countOf(NuvPromptRequest::Warning), 1);
    QCOMPARE(countOf(NuvPromptRequest::Question), 0);
    const QString told = NuvPrompt::log().last().text;
    // The last logged prompt must name the file without its folder, and name the reason.
    QVERIFY2(told.contains(QFileInfo(file).fileName()) && told.contains(reason), qPrintable(told));
    QVERIFY(nodes().isEmpty());
    QVERIFY(button("btn_select")->isChecked());
    // With no node and no undo step, the failed import leaves the document as init opened it.
    QVERIFY(!doc()->canUndo());

    answers.file = files() + "/cube.obj";
    answers.exec = chooseModel(answers.file, 2);
    // answerWith clears the log, so the counts below see only the second import.
    answerWith(answers);
    QTest::mouseClick(button("btn_add3dmodel"), Qt::LeftButton);
    QCOMPARE(countOf(NuvPromptRequest::Warning), 0);
    QCOMPARE(nodes().size(), 1);
}

// A 3DS model names its texture in capitals and the file beside it is in
// lower case: it imports without a word and shows its picture, green left
// and blue right. A texture found nowhere is named after the import.
void TestKvtToolbox::modelTexturesAreFoundInAnyCaseOrTold_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("missing");
    QTest::newRow("texture in another case") << "painted.3ds" << "";
    QTest::newRow("texture nowhere") << "bare.3ds" << "LOST.PNG";
}

void TestKvtToolbox::modelTexturesAreFoundInAnyCaseOrTold()
{
    QFETCH(QString, file);
    QFETCH(QString, missing);
    Answers answers;
    // The file comes in through the setup dialog's field, so no file answer is set.
    answers.exec = chooseModel(files() + "/" + file, 2);
    answerWith(answers);
    QTest::mouseClick(button("btn_add3dmodel"), Qt::LeftButton);
    QCOMPARE(nodes().size(), 1);
    // A missing texture is told in one warning while the node is still added; a texture found in
    // another case gives no warning.
    QCOMPARE(countOf(NuvPromptRequest::Warning), missing.isEmpty() ? 0 : 1);
    if (!missing.isEmpty()) {
        const QString told = NuvPrompt::log().last().text;
        QVERIFY2(told.contains(file) && told.contains(missing), qPrintable(told));
        return;
    }
    manipulator()->clearNode(true);
    view()->repaint();
    const QRect area = view()->nodeRect(nodes().first()).toAlignedRect().intersected(view()->rect());
    const QImage image = view()->renderImage(view()->width(), view()->height());
    // Samples a quarter of the area's width either side of its centre; each sample must lead its
    // other two channels by more than 60.
    const QColor left = image.pixelColor(area.center() - QPoint(area.width() / 4, 0));
    const QColor right = image.pixelColor(area.center() + QPoint(area.width() / 4, 0));
    QVERIFY2(left.green() > left.red() + 60 && left.green() > left.blue() + 60, qPrintable(left.name()));
    QVERIFY2(right.blue() > right.red() + 60 && right.blue() > right.green() + 60, qPrintable(right.name()));
}

// A font or a file name with a quote or an ampersand reaches the armed
// template intact through both levels of nesting.
void TestKvtToolbox::chooserNamesReachTheTemplateEscaped()
{
    const QString svg = "svg/Tom's & Co/R&D's.svg";
    NuvPrompt::clearLog();
    // Files open from the media folder. The SVG chooser is driven through its load-from-file slot,
    // and the text shape setup gets a new font entry holding a quote, an ampersand and double
    // quotes.
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::OpenFile)
            return mediaFolder() + "/" + svg;
        if (r.kind == NuvPromptRequest::Exec) {
            if (auto* chooser = qobject_cast<NuvSVGSetup*>(r.dialog)) {
                QMetaObject::invokeMethod(chooser, "on_btn_loadfromfile_clicked");
                return 1;
            }
            if (qobject_cast<NuvTextShapeSetup*>(r.dialog)) {
                auto* fonts = nuvtest::formWidget<QComboBox>(*r.dialog, "fontComboBox");
                fonts->addItem("Bob's & \"Sons\"");
                fonts->setCurrentIndex(fonts->count() - 1);
                return 1;
            }
        }
        return nuvtest::defaultAnswer(r);
    });
    QTest::mouseClick(button("btn_addsvgshape"), Qt::LeftButton);
    QVERIFY(manipulator()->isAddNodeMode());
    const QMap<QString, QString> svgNode = attributes(manipulator()->addNodeXml());
    QCOMPARE(svgNode.value("name"), QString("SVG Shape"));
    // The SVG file is stored relative to the media folder.
    QCOMPARE(attributes(svgNode.value("shapeelement")).value("svgfile"), svg);

    QTest::mouseClick(button("btn_addtextshape"), Qt::LeftButton);
    const QMap<QString, QString> glyph = attributes(attributes(manipulator()->addNodeXml()).value("shapeelement"));
    QCOMPARE(glyph.value("shapetype"), QString("textshape"));
    QCOMPARE(glyph.value("font"), QString("Bob's & \"Sons\""));
    // The text shape's text is a single character.
    QCOMPARE(glyph.value("text").size(), 1);
    // A drag adds it; the document keeps the names through saving.
    const QPoint c = view()->rect().center();
    drag(c - QPoint(50, 50), c + QPoint(50, 50));
    QCOMPARE(nodes().size(), 1);
    // Loading the saved define into a second presentation shows that the font name survives saving
    // and parsing.
    NuvPresentation reopened(nullptr);
    QVERIFY(reopened.initialize(doc()->getPresentationDefine(false, false, false)));
    // value(0) gives null on an empty slide, which the check below catches.
    NuvNode* copy = reopened.currentSlide()->m_pRoot->m_children.value(0);
    QVERIFY(copy && copy->m_pShape);
    QCOMPARE(copy->m_pShape->m_pAttribute->attrValue("font", ""), QString("Bob's & \"Sons\""));
}

// The File menu's three import actions run the tool box's imports.
void TestKvtToolbox::menuActionsReachTheImports()
{
    const QString f = files() + "/";
    const struct
    {
        const char* action;
        QString file;
        const char* type;
    } imports[] = {{"actionImport_Image", f + "photo.png", "imagenode"},
                   {"actionImport_SVG", f + "R&D.svg", "basenode"},
                   {"actionImport_3D_Model", f + "cube.obj", "modelnode"}};
    // init does not run between these iterations, so the nodes add up and each new one is the
    // last.
    for (const auto& import : imports) {
        Answers answers;
        answers.file = import.file;
        answers.exec = chooseModel(import.file, 2);
        answerWith(answers);
        auto* action = m_window->findChild<QAction*>(import.action);
        QVERIFY(action);
        action->trigger();
        // On failure the action's name is printed.
        QVERIFY2(!nodes().isEmpty() && nodes().last()->type() == import.type, import.action);
    }
    QCOMPARE(nodes().size(), 3);
}

// Without a document the interactive kinds keep their own check and arm
// nothing; the others go back to Select and ask nothing.
void TestKvtToolbox::withoutDocumentNothingIsArmed()
{
    NuvPresentation* current = m_window->m_pPresentation;
    // The document pointer is cleared for the test and put back before the node checks.
    m_window->m_pPresentation = nullptr;
    // A file is offered, yet the log must stay empty: no dialog or question may be asked.
    answerWith({files() + "/photo.png", 0, {}});
    QTest::mouseClick(button("btn_addellipse"), Qt::LeftButton);
    // The ellipse keeps its own check while nothing is armed.
    QVERIFY(button("btn_addellipse")->isChecked());
    QVERIFY(!manipulator()->isAddNodeMode());
    for (const char* name : {"btn_addsvgshape", "btn_addimage", "btn_add3dmodel", "btn_importsvg",
                             "btn_addcustomshape", "btn_addcustomshape1"}) {
        QTest::mouseClick(button(name), Qt::LeftButton);
        QVERIFY2(button("btn_select")->isChecked(), name);
    }
    // Restored before nodes() is read, because nodes() goes through the document.
    m_window->m_pPresentation = current;
    QVERIFY(NuvPrompt::log().isEmpty());
    QVERIFY(nodes().isEmpty());
}

NUV_TEST_MAIN(TestKvtToolbox)
#include "tst_kvttoolbox.moc"
