/*
 * Qt Test suite that drives the property panel's light and background controls in a running main
 * window and checks what reaches the document and the rendered view. One window is made for the
 * whole run. Before each test, init resets the prompt answers, installs a handler that answers
 * dialogs, file pickers and questions from g_answers, and reopens a small fixed document, so every
 * test starts unmodified with an empty prompt log. Tests act through the panel's widgets, menu
 * actions and synthesised mouse events. They then compare light node fields, background
 * attributes, the modified flag, the prompt log and pixels of offscreen renders. Helpers find
 * prompts in the log, average brightness around a point, compare colours within a tolerance and
 * write plain images into the media tree.
 */
#include "nuvapptest.h"

#include "tovramain.h"
#include "tovraproperty.h"
#include "ui_tovramain.h"

#include "nuvattribute.h"
#include "nuvdynamicsetup.h"
#include "nuvgradient.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvspinbox.h"
#include "qogreglwidget.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionGroupBox>

namespace {

// A white square facing the camera on a white background, the document's
// proportions those of the pictures the tests render.
const char* const kDoc =
    "<presentation size='640:360:Pixel:72:Pixel/Inch:1' "
    "background=\"&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\">"
    "<slide id='1' name='main'>"
    "<node nodeid='2' name='Square' type='basenode' width='40' height='40' depth='2' pos='0,0,0'>"
    "<shapeelement shapetype='rect' fillcolor='1,1,1' bevelcolor='1,1,1'/></node>"
    "</slide></presentation>";

// A point on the square in the rendered pictures, clear of the light handles
// that light editing draws.
const QPoint kOnSquare(180, 70);

// What the prompt handler answers; each test sets what it needs.
struct Answers
{
    // Drives a dialog run through nuvExec and gives its result.
    std::function<int(QDialog*)> exec = [](QDialog*) { return int(QDialog::Rejected); };
    // Button given to Question prompts; Cancel by default, so a save question that a test does not
    // expect leaves the window and document in place.
    QMessageBox::StandardButton question = QMessageBox::Cancel;
    // Path given to OpenFile prompts; empty by default, as the cancelled image rows also set it.
    QString openFile;
};

// Read by the handler, set by the tests; init replaces it with a fresh Answers before every test,
// so a lambda capturing a finished test's locals is never called again.
Answers g_answers;

// Installed as the prompt handler in init. Exec, Question and OpenFile requests are answered from
// g_answers, and every other kind goes to the suite's default answer. For Exec the dialog itself
// is passed to the test's lambda, so the test can work the dialog before its result is returned.
std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    switch (r.kind) {
    case NuvPromptRequest::Exec: return g_answers.exec(r.dialog);
    case NuvPromptRequest::Question: return int(g_answers.question);
    case NuvPromptRequest::OpenFile: return g_answers.openFile;
    default: return nuvtest::defaultAnswer(r);
    }
}

// Walks the prompt log from its end, so the newest request of the kind is found; nullptr when none
// was made since init cleared the log. The pointer is into the log's own storage, so read it
// before more prompts are logged.
const NuvPromptRequest* lastOf(NuvPromptRequest::Kind kind)
{
    const QVector<NuvPromptRequest>& log = NuvPrompt::log();
    for (int i = log.size() - 1; i >= 0; --i)
        if (log[i].kind == kind)
            return &log[i];
    return nullptr;
}

// One attribute of the document's background node, read with an empty default; tests compare these
// strings directly.
QString backgroundAttr(NuvPresentation* doc, const QString& key)
{
    return doc->m_pBackground->m_pAttribute->attrValue(key, "");
}

// Mean grey level of a square around a point of an image.
double brightness(const QImage& image, const QPoint& centre, int radius = 6)
{
    // Sums (r+g+b)/3 over the (2·radius+1)² pixels around centre, each 0 to 255; with radius 6
    // that is 169 pixels. The square must lie inside the image: kOnSquare with radius 6 spans x
    // 174..186 and y 64..76 of a 320×180 render.
    double sum = 0;
    int n = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            const QRgb p = image.pixel(x, y);
            sum += (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
            ++n;
        }
    return sum / n;
}

// Each of red, green and blue must be within tolerance, alpha ignored; with 40, (220,30,30) is
// near (190,60,10) but not (170,30,30).
bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Clicks the check box in a checkable group's title, as a user switches it.
void clickCheckBox(QGroupBox* group)
{
    // Builds the option the group box paints with, so the style's subControlRect gives where it
    // draws the title check box. Clicking that rectangle's centre toggles the group through the
    // same mouse handling a user's click goes through, rather than calling setChecked.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.subControls = QStyle::SC_GroupBoxCheckBox;
    option.text = group->title();
    option.features = QStyleOptionFrame::None;
    option.lineWidth = 1;
    const QRect box = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
    QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, box.center());
}

// Creates the folder first, as QImage::save does not; a failed save is reported through QVERIFY as
// a failure of the running test.
void writeImage(const QString& path, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

} // namespace

// Qt Test runs the private slots in declaration order, each one between init and the next, and
// every _data slot supplies the rows of the slot of the same name.
class TestPropertyLights : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void refreshWritesNothing();
    void angleChangeSetsBothValues_data();
    void angleChangeSetsBothValues();
    void colourDialog_data();
    void colourDialog();
    void colourPreviewLightsTheView();
    void resetDefault_data();
    void resetDefault();
    void switchingLightMarksModified();
    void editLightMode();
    void lightMoveThenExitAsksToSave();
    void backgroundKinds_data();
    void backgroundKinds();
    void backgroundColourLiveAndCancel_data();
    void backgroundColourLiveAndCancel();
    void backgroundMenuKindByData_data();
    void backgroundMenuKindByData();
    void unknownKindOrNoDocumentChangesNothing();

private:
    // Direct reads of the window's members, so tests see the same objects the panel edits;
    // light(i) takes 0, 1 or 2.
    TovraProperty* panel() const { return m_window->m_pProperty; }
    NuvPresentation* doc() const { return m_window->m_pPresentation; }
    NuvLightNode* light(int i) const { return doc()->m_lights[i]; }
    template <class T>
    T* control(const QString& name) const
    {
        return nuvtest::formWidget<T>(*panel(), qPrintable(name));
    }
    // Maps a 0-based light index to the 1-based form names: light 0 with axis "X" gives
    // "edLight1X".
    NuvSpinBox* angleBox(int light, const char* axis) const
    {
        return control<NuvSpinBox>(QString("edLight%1%2").arg(light + 1).arg(axis));
    }
    // The main window's background menu action whose data string equals kind, or nullptr when none
    // matches.
    QAction* setupBackgroundAction(const QString& kind) const;
    // Presses Edit Light, which enables the three light groups.
    void editLights() const { QTest::mouseClick(control<QPushButton>("btn_EditLight"), Qt::LeftButton); }
    // Renders the 3D view offscreen at 320×180, the 16:9 shape of the 640×360 document.
    QImage render() const { return m_window->m_pOgreWidget->renderImage(320, 180); }

    // Lives across every test; cleanupTestCase destroys it.
    std::unique_ptr<TovraMain> m_window;
};

// One window for the run, resized before any test so the view and panel have their final geometry
// before the handle scan and pixel checks.
void TestPropertyLights::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1000, 700);
}

void TestPropertyLights::init()
{
    // Answers reset before the handler goes in, and the log is cleared only after the document is
    // opened, so prompts raised by opening never count; backgroundMenuKindByData expects exactly
    // one entry.
    g_answers = Answers();
    NuvPrompt::setHandler(answer);
    nuvtest::openDefine(*m_window, kDoc);
    QVERIFY(doc());
    QVERIFY(!doc()->m_bModified);
    NuvPrompt::clearLog();
}

void TestPropertyLights::cleanupTestCase()
{
    // The last test closes the document, hence the null check; the flag is cleared so a modified
    // document is not left behind when the window is destroyed.
    if (doc())
        doc()->setModified(false);
    m_window.reset();
}

QAction* TestPropertyLights::setupBackgroundAction(const QString& kind) const
{
    // The first action in "menuBackground" whose data matches is returned.
    auto* menu = m_window->findChild<QMenu*>("menuBackground");
    for (QAction* a : menu->actions())
        if (a->data().toString() == kind)
            return a;
    return nullptr;
}

// A lightChange from the manipulator makes the panel reload from the lights. The boxes must show
// rounded values (33.333 as 33.33, 171.004 as 171.0) while the lights keep their full values and
// the define text stays the same, so filling the boxes writes nothing back.
void TestPropertyLights::refreshWritesNothing()
{
    // Values a two-decimal box cannot hold: written back, they would change.
    light(0)->m_fAngleX = 33.333f;
    light(0)->m_fAngleY = 171.004f;
    light(1)->m_bEnabled = false;
    light(2)->m_diffuse = QColor(10, 20, 30);
    // Snapshot of the full document define before the refresh, compared at the end.
    const QString before = doc()->getPresentationDefine(false, false, false);
    emit m_window->m_pOgreWidget->m_pManipulator->lightChange();

    QCOMPARE(angleBox(0, "X")->value(), 33.33);
    QCOMPARE(angleBox(0, "Y")->value(), 171.0);
    // Group 2 follows light 2's disabled switch; group 1 stays checked.
    QVERIFY(!control<QGroupBox>("groupBoxLight2")->isChecked());
    QVERIFY(control<QGroupBox>("groupBoxLight1")->isChecked());
    QCOMPARE(control<QPushButton>("btn_Light3Color")->styleSheet(), QString("background-color: rgb(10, 20, 30);"));
    QCOMPARE(light(0)->m_fAngleX, 33.333f);
    QCOMPARE(light(0)->m_fAngleY, 171.004f);
    QVERIFY(!doc()->m_bModified);
    QCOMPARE(doc()->getPresentationDefine(false, false, false), before);
}

void TestPropertyLights::angleChangeSetsBothValues_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("axis");
    QTest::newRow("light 1 X") << 0 << "X";
    QTest::newRow("light 1 Y") << 0 << "Y";
    QTest::newRow("light 2 Y") << 1 << "Y";
    QTest::newRow("light 3 X") << 2 << "X";
}

// Typing into one angle box sets both angles of that light, the typed one to 77 and the other to
// what its box shows; e.g. row "light 2 Y" expects m_fAngleX from box X and m_fAngleY of 77.
void TestPropertyLights::angleChangeSetsBothValues()
{
    QFETCH(int, index);
    QFETCH(QString, axis);
    editLights();
    // The boxes show the light; the other box keeps what it shows.
    const double otherX = angleBox(index, "X")->value(), otherY = angleBox(index, "Y")->value();
    nuvtest::typeNumber(angleBox(index, axis == "X" ? "X" : "Y"), 77);
    const float x = axis == "X" ? 77.0f : float(otherX), y = axis == "Y" ? 77.0f : float(otherY);
    QCOMPARE(light(index)->m_fAngleX, x);
    QCOMPARE(light(index)->m_fAngleY, y);
    QVERIFY(doc()->m_bModified);
    // The edit brought the light's editor up, as Edit Light was pressed first.
    QVERIFY(light(index)->isEditorShown());
    // The other lights keep their angles.
    for (int other = 0; other < 3; ++other)
        if (other != index)
            QCOMPARE(light(other)->m_fAngleX, angleBox(other, "X")->value());
}

void TestPropertyLights::colourDialog_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("specular");
    QTest::addColumn<bool>("accept");
    QTest::newRow("light 1 diffuse, OK") << 0 << false << true;
    QTest::newRow("light 1 diffuse, Cancel") << 0 << false << false;
    QTest::newRow("light 2 specular, OK") << 1 << true << true;
    QTest::newRow("light 3 specular, Cancel") << 2 << true << false;
    QTest::newRow("light 3 diffuse, Cancel") << 2 << false << false;
}

// The Exec lambda records the colour the dialog opens on, then sets three colours, reading the
// light after each to prove every choice reaches it at once. OK keeps the last, Cancel restores
// the start colour.
void TestPropertyLights::colourDialog()
{
    QFETCH(int, index);
    QFETCH(bool, specular);
    QFETCH(bool, accept);
    NuvLightNode* l = light(index);
    auto colour = [&] { return specular ? l->m_specular : l->m_diffuse; };
    const QColor start = colour();
    QVector<QColor> seen;
    g_answers.exec = [&](QDialog* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        if (!colours)
            return int(QDialog::Rejected);
        seen << colours->currentColor();
        // The user points at several colours; each one shows at once.
        for (const QColor& c : {QColor(200, 0, 0), QColor(0, 90, 200), QColor(40, 160, 60)}) {
            colours->setCurrentColor(c);
            seen << colour();
        }
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    // Diffuse buttons have no suffix and specular ones end in 1: light 2 specular is
    // "btn_Light2Color1".
    const QString button = QString("btn_Light%1Color%2").arg(index + 1).arg(specular ? "1" : "");
    editLights();
    QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);

    QCOMPARE(seen, QVector<QColor>({start, QColor(200, 0, 0), QColor(0, 90, 200), QColor(40, 160, 60)}));
    const QColor expected = accept ? QColor(40, 160, 60) : start;
    QCOMPARE(colour(), expected);
    // The stored "set" colour must match the live one after either answer, so Cancel leaves no
    // preview behind.
    QCOMPARE(specular ? l->m_specularSet : l->m_diffuseSet, expected);
    // Only an accepted dialog marks the document modified; previews alone do not.
    QCOMPARE(doc()->m_bModified, accept);
    if (accept)
        QCOMPARE(control<QPushButton>(button)->styleSheet(), QString("background-color: rgb(40, 160, 60);"));
}

void TestPropertyLights::colourPreviewLightsTheView()
{
    // -1 marks that the dialog never ran, checked after the click.
    double during = -1;
    g_answers.exec = [&](QDialog* dialog) {
        // Every light dark: only the ambient share lights the square.
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        colours->setCurrentColor(Qt::black);
        during = brightness(render(), kOnSquare);
        return int(QDialog::Rejected);
    };
    // Only light 1 stays on, so its colour alone decides how bright the square is.
    for (int i = 1; i < 3; ++i)
        light(i)->m_bEnabled = false;
    light(0)->updateLight();
    const double oneLight = brightness(render(), kOnSquare);
    editLights();
    QTest::mouseClick(control<QPushButton>("btn_Light1Color"), Qt::LeftButton);
    QVERIFY(during >= 0);
    // A black preview must darken the square by more than 40 grey levels before the dialog closes.
    QVERIFY2(during < oneLight - 40, qPrintable(QString("%1 %2").arg(oneLight).arg(during)));
    // Cancel puts the light back, and the square with it.
    const double after = brightness(render(), kOnSquare);
    // After Cancel the square returns to within 3 levels of the single-light picture.
    QVERIFY2(qAbs(after - oneLight) < 3, qPrintable(QString("%1 %2").arg(oneLight).arg(after)));
}

void TestPropertyLights::resetDefault_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("angleX");
    QTest::addColumn<float>("angleY");
    QTest::addColumn<QColor>("diffuse");
    QTest::addColumn<QColor>("specular");
    QTest::addColumn<bool>("editing");
    // Per-light reset values; light 3 is the only one whose specular resets to black.
    QTest::newRow("light 1") << 0 << 135.0f << 45.0f << QColor(Qt::white) << QColor(Qt::white) << false;
    QTest::newRow("light 2, disabled") << 1 << 20.0f << 135.0f << QColor(Qt::white) << QColor(Qt::white) << false;
    QTest::newRow("light 3") << 2 << 270.0f << 90.0f << QColor(Qt::white) << QColor(Qt::black) << false;
    QTest::newRow("light 2 while editing") << 1 << 20.0f << 135.0f << QColor(Qt::white) << QColor(Qt::white) << true;
}

void TestPropertyLights::resetDefault()
{
    QFETCH(int, index);
    QFETCH(float, angleX);
    QFETCH(float, angleY);
    QFETCH(QColor, diffuse);
    QFETCH(QColor, specular);
    QFETCH(bool, editing);
    // Every light is first given angles and colours far from its reset values, through the setters
    // with their true flag.
    for (int i = 0; i < 3; ++i) {
        light(i)->setAngle(3, 4, true);
        light(i)->setColor(QColor(1, 2, 3), true);
        light(i)->setSpecColor(QColor(4, 5, 6), true);
    }
    light(1)->m_bEnabled = false;
    if (editing)
        editLights();
    // Cleared here, so the modified check afterwards is due to the reset alone.
    doc()->setModified(false);
    QTest::mouseClick(control<QPushButton>("btn_ResetDefault"), Qt::LeftButton);

    NuvLightNode* l = light(index);
    QCOMPARE(l->m_fAngleX, angleX);
    QCOMPARE(l->m_fAngleY, angleY);
    QCOMPARE(l->m_diffuse, diffuse);
    QCOMPARE(l->m_specular, specular);
    QCOMPARE(l->m_diffuseSet, diffuse);
    QCOMPARE(l->m_specularSet, specular);
    // Reset keeps the switch: light 2 stays off, the others on.
    QCOMPARE(l->m_bEnabled, index != 1); // the switch stays as it was
    // Reset keeps light editing as it was: editors shown only in the "while editing" row.
    QCOMPARE(l->isEditorShown(), editing);
    QVERIFY(doc()->m_bModified);
    // The page shows the reset values.
    QCOMPARE(angleBox(index, "X")->value(), double(angleX));
    QCOMPARE(angleBox(index, "Y")->value(), double(angleY));
    // The specular button shows the reset colour, e.g. "background-color: rgb(0, 0, 0);" for light
    // 3.
    QCOMPARE(control<QPushButton>(QString("btn_Light%1Color1").arg(index + 1))->styleSheet(),
             QString("background-color: rgb(%1, %2, %3);").arg(specular.red()).arg(specular.green()).arg(specular.blue()));
}

void TestPropertyLights::switchingLightMarksModified()
{
    // Lights 2 and 3 off, so switching light 1 off must visibly darken the square.
    for (int i = 1; i < 3; ++i)
        light(i)->m_bEnabled = false;
    light(0)->updateLight();
    const double lit = brightness(render(), kOnSquare);
    editLights();
    auto* group = control<QGroupBox>("groupBoxLight1");
    QVERIFY(group->isEnabled());
    // Unchecking the group through its title box must switch the light off, mark the document and
    // darken the render by more than 40 levels; a second click switches it back on.
    clickCheckBox(group);
    QVERIFY(!group->isChecked());
    QVERIFY(!light(0)->m_bEnabled);
    QVERIFY(doc()->m_bModified);
    QVERIFY2(brightness(render(), kOnSquare) < lit - 40, "a switched-off light still lights the square");
    clickCheckBox(group);
    QVERIFY(light(0)->m_bEnabled);
}

void TestPropertyLights::editLightMode()
{
    NuvManipulator* m = m_window->m_pOgreWidget->m_pManipulator;
    QPushButton* edit = control<QPushButton>("btn_EditLight");
    // Pressing Edit Light turns the manipulator's light editing on and enables all three light
    // groups.
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(m->m_bEditLight);
    for (int i = 1; i <= 3; ++i)
        QVERIFY(control<QGroupBox>(QString("groupBoxLight%1").arg(i))->isEnabled());
    // Opening a document leaves light editing.
    panel()->setPresentation(doc());
    QVERIFY(!m->m_bEditLight);
    QVERIFY(!edit->isChecked());
    QVERIFY(!control<QGroupBox>("groupBoxLight2")->isEnabled());
    // Escape with light editing off changes nothing.
    panel()->cancelEditLight();
    QVERIFY(!m->m_bEditLight);
    QVERIFY(!doc()->m_bModified);
}

void TestPropertyLights::lightMoveThenExitAsksToSave()
{
    editLights();
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    QPoint handle(-1, -1);
    // Scans the view every 2 pixels, row by row, for the first point where lightAt reports light
    // 0's handle; the outer condition stops the scan once one is found.
    for (int y = 0; y < view->height() && handle.x() < 0; y += 2)
        for (int x = 0; x < view->width(); x += 2)
            if (view->lightAt(QPoint(x, y)) == 0) {
                handle = QPoint(x, y);
                break;
            }
    QVERIFY(handle.x() >= 0);
    const float before = light(0)->m_fAngleX;
    // Events go straight to the view. Moves carry no button of their own but Left as held, which
    // is how a drag is reported.
    auto mouse = [view](QEvent::Type type, const QPoint& pos, Qt::MouseButtons held) {
        QMouseEvent e(type, pos, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    mouse(QEvent::MouseButtonPress, handle, Qt::LeftButton);
    // Dragging 30 pixels right from the handle in two steps must change light 1's X angle and the
    // page's box with it.
    mouse(QEvent::MouseMove, handle + QPoint(15, 0), Qt::LeftButton);
    mouse(QEvent::MouseMove, handle + QPoint(30, 0), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, handle + QPoint(30, 0), Qt::NoButton);
    QVERIFY(light(0)->m_fAngleX != before);
    // The page follows the drag.
    QCOMPARE(angleBox(0, "X")->value(), double(light(0)->m_fAngleX));

    // Cancel on the save question, so Exit must ask, because the drag marked the document, and the
    // window must stay.
    g_answers.question = QMessageBox::Cancel;
    m_window->ui->action_Exit->trigger();
    const NuvPromptRequest* asked = lastOf(NuvPromptRequest::Question);
    QVERIFY(asked);
    QVERIFY(asked->text.contains("Do you want to save changes"));
    QVERIFY(m_window->isVisible()); // Cancel keeps the window and the turned light
    QVERIFY(m_window->m_pPresentation);
}

void TestPropertyLights::backgroundKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QColor>("top");    // expected near the top left corner
    QTest::addColumn<QColor>("bottom"); // and near the bottom left corner
    // Cancelled rows keep the document's white colour background in both corners.
    const QColor red(220, 30, 30), green(30, 200, 60), blue(30, 60, 220);
    QTest::newRow("gradient") << "gradient" << true << "gradient" << red << blue;
    QTest::newRow("gradient cancelled") << "gradient" << false << "color" << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("image") << "image" << true << "image" << green << green;
    QTest::newRow("image cancelled") << "image" << false << "color" << QColor(Qt::white) << QColor(Qt::white);
    // Sky shows its first texture at the top and its second at the bottom: red over green.
    QTest::newRow("skybox") << "sky" << true << "sky" << red << green;
    QTest::newRow("skybox cancelled") << "sky" << false << "color" << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("dynamic") << "dynamic" << true << "dynamic" << blue << blue;
    QTest::newRow("dynamic cancelled") << "dynamic" << false << "color" << QColor(Qt::white) << QColor(Qt::white);
}

// Each kind through its own editor, answered as a user would; the editor
// starts from the document's background and its result reaches the view.
void TestPropertyLights::backgroundKinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, accept);
    QFETCH(QString, type);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    // Plain coloured images under the data path's media tree; the apostrophe in "green's.png"
    // tests quoting in the define.
    const QString media = getDataPath() + "/media/background/";
    writeImage(media + "image/green's.png", QColor(30, 200, 60));
    writeImage(media + "skybox/red.png", QColor(220, 30, 30));
    writeImage(media + "skybox/green.png", QColor(30, 200, 60));
    writeImage(media + "dynamic/blue.png", QColor(30, 60, 220));
    // The image kind asks through a file picker, not Exec: accepted rows pick the green image,
    // cancelled ones get an empty path.
    g_answers.openFile = accept ? media + "image/green's.png" : QString();
    QString preset;
    g_answers.exec = [&](QDialog* dialog) {
        if (auto* gradient = qobject_cast<NuvGradient*>(dialog)) {
            preset = gradient->getInfo();
            // A 90° custom gradient with stops 0.86,0.12,0.12 and 0.12,0.24,0.86, about
            // (220,30,30) and (30,61,219) in bytes, matching the red top and blue bottom of its
            // row.
            gradient->setInfo("<custome type='0' angle='90' stops='0:0.86,0.12,0.12,1;1:0.12,0.24,0.86,1'/>");
        } else if (auto* setup = qobject_cast<NuvDynamicSetup*>(dialog)) {
            // preset records the setup dialog's title and first texture as opened, before the
            // lambda changes them.
            preset = setup->windowTitle() + ": " + setup->findChild<QLineEdit*>("ed_texture1image")->text();
            setup->findChild<QLineEdit*>("ed_texture1image")->setText(kind == "sky" ? "background/skybox/red.png"
                                                                                     : "background/dynamic/blue.png");
            setup->findChild<QLineEdit*>("ed_texture2image")->setText(kind == "sky" ? "background/skybox/green.png" : "");
            // Only the sky setup uses a second texture; dynamic rows leave it empty and unchecked.
            setup->findChild<QGroupBox*>("groupTexture2")->setChecked(kind == "sky");
            // accept() is called on the dialog itself so the result returned is the dialog's own
            // after its accept handling has run.
            if (accept)
                setup->accept();
            return setup->result();
        }
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    // Background definition before the action, which a cancelled editor must leave unchanged.
    const QString before = doc()->GetBackGround("<node/>", false);
    setupBackgroundAction(kind)->trigger();

    QCOMPARE(backgroundAttr(doc(), "backgroundtype"), type);
    if (!accept)
        QCOMPARE(doc()->GetBackGround("<node/>", false), before);
    // Accepted edits mark the document; cancelled ones do not.
    QCOMPARE(doc()->m_bModified, accept);
    // Background edits are not undo steps.
    QCOMPARE(doc()->historySize(), 0);
    if (kind == "gradient")
        QCOMPARE(preset, NuvGradient().getInfo()); // a colour background has no gradient: the editor's default
    // The dialogs start from the engine's answer to their template: a colour
    // document has neither, so they show their built-in materials.
    if (kind == "sky")
        QCOMPARE(preset, QString("Skybox Background Setup: background/skybox/clouds.jpg"));
    if (kind == "dynamic")
        QCOMPARE(preset, QString("Dynamic Background Setup: background/dynamic/rotate_blue.png"));
    // The picker is asked with its caption and the media image folder, and the chosen file is
    // stored relative to the media tree.
    if (kind == "image" && accept) {
        const NuvPromptRequest* asked = lastOf(NuvPromptRequest::OpenFile);
        QCOMPARE(asked->title, QString("Background Image Selector"));
        QCOMPARE(asked->folder, file2LocalPath("", "/media/background/image"));
        // Stored relative to the media tree, the quote escaped in the define.
        QCOMPARE(backgroundAttr(doc(), "backgroundimage"), QString("background/image/green's.png"));
    }
    const QImage image = render();
    // Pixels 3 in from the left edge, near the top and bottom rows, lie on the background and away
    // from the white square.
    const QColor topColour = image.pixelColor(3, 3), bottomColour = image.pixelColor(3, image.height() - 4);
    QVERIFY2(near(topColour, top), qPrintable(topColour.name()));
    QVERIFY2(near(bottomColour, bottom), qPrintable(bottomColour.name()));
    // Opened again, the dialog starts from the document's own sky or layers.
    if ((kind == "sky" || kind == "dynamic") && accept) {
        g_answers.exec = [&](QDialog* dialog) {
            preset = dialog->findChild<QLineEdit*>("ed_texture1image")->text();
            return int(QDialog::Rejected);
        };
        setupBackgroundAction(kind)->trigger();
        QCOMPARE(preset, kind == "sky" ? QString("background/skybox/red.png") : QString("background/dynamic/blue.png"));
    }
}

void TestPropertyLights::backgroundColourLiveAndCancel_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("colours"); // how many colours the user points at
    QTest::newRow("three colours, OK") << true << 3;
    QTest::newRow("three colours, Cancel") << false << 3;
    QTest::newRow("no colour, Cancel") << false << 0;
}

// The lambda emits currentColorChanged directly for each pointed colour and reads the background
// after each one. Every colour must be written at once as r,g,b,a in 0..1; alpha 128 becomes
// 128/255 ≈ 0.501961.
void TestPropertyLights::backgroundColourLiveAndCancel()
{
    QFETCH(bool, accept);
    QFETCH(int, colours);
    const QString before = doc()->GetBackGround("<node/>", false);
    const QVector<QColor> pointed{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255, 128)};
    const QStringList written{"1,0,0,1", "0,1,0,1", "0,0,1,0.501961"};
    QColor start;
    QStringList seen;
    QColor cornerWhileRed;
    g_answers.exec = [&](QDialog* dialog) {
        auto* dialogColours = qobject_cast<QColorDialog*>(dialog);
        start = dialogColours->currentColor();
        for (int i = 0; i < colours; ++i) {
            emit dialogColours->currentColorChanged(pointed[i]);
            seen << backgroundAttr(doc(), "backgroundcolor");
            if (i == 0)
                cornerWhileRed = render().pixelColor(3, 3);
        }
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    setupBackgroundAction("color")->trigger();

    QCOMPARE(start, QColor(Qt::white)); // the dialog opens on the document's colour
    // With 0 colours nothing is written, so seen is empty.
    QCOMPARE(seen, written.mid(0, colours));
    if (colours > 0)
        QVERIFY2(near(cornerWhileRed, Qt::red), qPrintable(cornerWhileRed.name()));
    if (accept) {
        QCOMPARE(backgroundAttr(doc(), "backgroundcolor"), written.last());
        QCOMPARE(backgroundAttr(doc(), "backgroundtype"), QString("color"));
    } else {
        QCOMPARE(doc()->GetBackGround("<node/>", false), before);
        // After Cancel the corner must be back to white within 2 levels, tighter than the default
        // 40.
        QVERIFY(near(render().pixelColor(3, 3), Qt::white, 2));
    }
    QCOMPARE(doc()->m_bModified, accept);
    // Colour edits, accepted or not, add no undo steps.
    QCOMPARE(doc()->historySize(), 0);
}

void TestPropertyLights::backgroundMenuKindByData_data()
{
    QTest::addColumn<bool>("panelMenu");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("asked"); // the dialog's title, or the file dialog's caption
    // The same five kinds for the Setup menu and the panel's own menu, ten rows in all.
    for (bool panelMenu : {false, true}) {
        const char* menu = panelMenu ? "panel menu" : "Setup menu";
        QTest::addRow("%s colour", menu) << panelMenu << "color" << "QColorDialog";
        QTest::addRow("%s gradient", menu) << panelMenu << "gradient" << "NuvGradient";
        QTest::addRow("%s image", menu) << panelMenu << "image" << "Background Image Selector";
        QTest::addRow("%s skybox", menu) << panelMenu << "sky" << "Skybox Background Setup";
        QTest::addRow("%s dynamic", menu) << panelMenu << "dynamic" << "Dynamic Background Setup";
    }
    // Video exists in neither menu, so it gets its own action wired to the panel's background slot
    // below.
    QTest::newRow("video") << false << "video" << "Video Selector";
}

// Both menus name the kind in the action's data: a caption in any language
// opens the same editor.
void TestPropertyLights::backgroundMenuKindByData()
{
    QFETCH(bool, panelMenu);
    QFETCH(QString, kind);
    QFETCH(QString, asked);
    QAction* action = nullptr;
    // Declared outside the branch so it outlives action->trigger() when chosen.
    QAction video(QIcon(), "Video", nullptr);
    if (kind == "video") {
        video.setData(kind);
        connect(&video, &QAction::triggered, panel(), &TovraProperty::on_btn_BackGround);
        action = &video;
    } else if (panelMenu) {
        for (QAction* a : panel()->m_pBackgroundMenu->actions())
            if (a->data().toString() == kind)
                action = a;
    } else {
        action = setupBackgroundAction(kind);
    }
    QVERIFY(action);
    // A caption matching no kind, so only the data string can choose the editor.
    action->setText("Farbe");
    QString seen;
    g_answers.exec = [&](QDialog* dialog) {
        seen = qobject_cast<QColorDialog*>(dialog) ? "QColorDialog"
               : qobject_cast<NuvGradient*>(dialog) ? "NuvGradient"
                                                     : dialog->windowTitle();
        return int(QDialog::Rejected);
    };
    action->trigger();
    // The image kind asks through the file picker, whose title then replaces what Exec saw.
    if (const NuvPromptRequest* file = lastOf(NuvPromptRequest::OpenFile))
        seen = file->title;
    QCOMPARE(seen, asked);
    // Exactly one prompt per trigger: the editor of that kind and nothing else.
    QCOMPARE(NuvPrompt::log().size(), 1);
    // Every editor was cancelled, so the background stays the document's white.
    QCOMPARE(backgroundAttr(doc(), "backgroundcolor"), QString("1,1,1,1"));
}

void TestPropertyLights::unknownKindOrNoDocumentChangesNothing()
{
    // An action of an unknown kind changes nothing.
    QAction unknown(QIcon(), "Color", nullptr);
    unknown.setData("plaid");
    connect(&unknown, &QAction::triggered, panel(), &TovraProperty::on_btn_BackGround);
    const QString before = doc()->GetBackGround("<node/>", false);
    unknown.trigger();
    QCOMPARE(doc()->GetBackGround("<node/>", false), before);
    QVERIFY(!doc()->m_bModified);
    // The log is empty: an unknown kind opens no prompt at all.
    QVERIFY(NuvPrompt::log().isEmpty());

    // Without a document neither the page nor the menus ask anything.
    m_window->closePresentation();
    QVERIFY(!doc());
    editLights();
    for (const char* kind : {"color", "gradient", "image", "sky", "dynamic"})
        setupBackgroundAction(kind)->trigger();
    for (const char* button : {"btn_ResetDefault", "btn_Light1Color", "btn_Light2Color1"})
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    emit m_window->m_pOgreWidget->m_pManipulator->lightChange();
    QVERIFY(NuvPrompt::log().isEmpty());
}

NUV_TEST_MAIN(TestPropertyLights)
#include "tst_tovraproperty_lights.moc"
