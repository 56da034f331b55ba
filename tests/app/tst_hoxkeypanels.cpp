/*
 * Qt Test suite that drives the camera, scene and light property panels against a shown view and a
 * one-slide presentation holding a single box. Each test starts from init, which builds the view,
 * the three panels and a document from documentXml; open swaps in a new document and points the
 * camera and scene panels at its slide. Tests fill a panel with updateCurValue, then edit its spin
 * boxes or click its buttons, and check the valueChanged counts, the slide's stored attributes,
 * the camera or root node transform and the box's on-screen rectangle. Colour dialogs go through
 * the prompt handler answer, which hands each QColorDialog run to g_driveDialog so a test can act
 * as the user inside it.
 */
#include "nuvtestenv.h"

#include "hoxcameraproperty.h"
#include "hoxlightproperty.h"
#include "hoxsceneproperty.h"
#include "ui_hoxcameraproperty.h"
#include "ui_hoxlightproperty.h"
#include "ui_hoxsceneproperty.h"

#include "nuvattribute.h"
#include "nuvkeyframeanimation.h"
#include "nuvlightnode.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <OgreMatrix3.h>
#include <QColorDialog>
#include <QDomDocument>
#include <QSignalSpy>

// Registers Ogre::Vector3 with Qt's meta-type system so it can be a QTest data column, as in
// cameraAnglesRoundTrip_data.
Q_DECLARE_METATYPE(Ogre::Vector3)

namespace {

// A red box 60 x 30 centred at the origin, and the slide's view keys and key frames.
QString documentXml(const QString& slideAttrs = QString(), const QString& slideContent = QString())
{
    // slideAttrs is placed inside the slide tag as extra attributes (camera_pos, root_euler and
    // the like), and slideContent goes after the box node, for example a keyframes element; with
    // both empty the slide has only the box.
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main' %1>"
                   "<node nodeid='2' name='Box' type='basenode' width='60' height='30' animatestyle='0'>"
                   "<shapeelement shapetype='rect' fillcolor='1,0,0'/></node>%2"
                   "</slide></presentation>")
        .arg(slideAttrs, slideContent);
}

// OGRE's own Euler conversion, the reader the camera's turn is checked against.
Ogre::Quaternion ogreTurn(const Ogre::Vector3& degrees)
{
    // The angles are degrees applied in XYZ order through a rotation matrix, which is then turned
    // into a quaternion.
    Ogre::Matrix3 m;
    m.FromEulerAnglesXYZ(Ogre::Degree(degrees.x), Ogre::Degree(degrees.y), Ogre::Degree(degrees.z));
    Ogre::Quaternion q;
    q.FromRotationMatrix(m);
    return q;
}

// Reads a turn back into three angles through the code's own convertQuaternion2Euler, the
// conversion the panel's fields are expected to match.
Ogre::Vector3 anglesOf(const Ogre::Quaternion& q)
{
    Ogre::Vector3 v;
    convertQuaternion2Euler(q, v.x, v.y, v.z);
    return v;
}

// For unit quaternions |dot| is 1 exactly when they are the same rotation, so a turn compared with
// its negation gives dot -1 and passes; the 1e-6 tolerance relies on both inputs being normalised.
bool sameTurn(const Ogre::Quaternion& a, const Ogre::Quaternion& b)
{
    // q and -q are one turn.
    return std::abs(std::abs(a.Dot(b)) - 1) < 1e-6f;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
Ogre::Quaternion cameraTurn(QOgreGLWidget& view)
{
    return view.getCamera()->getOrientation();
}
Ogre::Vector3 cameraPlace(QOgreGLWidget& view)
{
    return view.getCamera()->getPosition();
}
#pragma GCC diagnostic pop

// The spin boxes hold doubles, narrowed to float here so the vector compares with OGRE values at
// float precision.
Ogre::Vector3 fields(QDoubleSpinBox* x, QDoubleSpinBox* y, QDoubleSpinBox* z)
{
    return Ogre::Vector3(float(x->value()), float(y->value()), float(z->value()));
}

// Uses OGRE's positionEquals with a default tolerance of 1e-3; callers loosen it where a value has
// gone through interpolation or an angle conversion.
bool near(const Ogre::Vector3& a, const Ogre::Vector3& b, float tolerance = 1e-3f)
{
    return a.positionEquals(b, tolerance);
}

// Formats a vector in the comma-separated form the slide attributes use, such as "-0.57,0,0", so
// field contents compare directly with stored strings.
QString text(const Ogre::Vector3& v)
{
    return Vector32Str(v);
}

// Set by a test to play the user inside a colour dialog and return its result code; init clears
// it, so a dialog opened without a driver is rejected.
std::function<int(QColorDialog*)> g_driveDialog;

// Installed as the prompt handler: only Exec requests whose dialog is a QColorDialog are answered
// here, with the driver's result or Rejected when none is set; every other request goes to
// nuvtest::defaultAnswer.
std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    if (r.kind == NuvPromptRequest::Exec)
        if (auto* dialog = qobject_cast<QColorDialog*>(r.dialog))
            return g_driveDialog ? g_driveDialog(dialog) : int(QDialog::Rejected);
    return nuvtest::defaultAnswer(r);
}

} // namespace

// Each test slot runs between init and cleanup, so every test gets a new view, new panels and the
// default document unless it calls open itself.
class TestHoxKeyPanels : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fillingChangesNothing_data();
    void fillingChangesNothing();
    void cameraAnglesRoundTrip_data();
    void cameraAnglesRoundTrip();
    void cameraResets();
    void cameraShowsTheTurnItsKeysGive();
    void everyEditMovesTheView_data();
    void everyEditMovesTheView();
    void sceneEditsAndResets();
    void sceneShowsAndSetsWhatKeysMove();
    void lightAnglesAndRange();
    void lightColourDialog_data();
    void lightColourDialog();

private:
    void open(const QString& xml);
    // documentXml builds exactly one slide, so the first slide is the only one, and the first
    // child of its root is the Box node.
    NuvSlide* slide() const { return m_doc->m_slides.first(); }
    NuvNode* box() const { return slide()->m_pRoot->m_children.first(); }

    // Declared before m_doc, but cleanup resets members in an explicit order rather than relying
    // on destruction order.
    std::unique_ptr<QOgreGLWidget> m_view;
    std::unique_ptr<NuvPresentation> m_doc;
    std::unique_ptr<HoxCameraProperty> m_camera;
    std::unique_ptr<HoxLightProperty> m_light;
    std::unique_ptr<HoxSceneProperty> m_scene;
};

void TestHoxKeyPanels::init()
{
    // The handler is installed before any panel exists, so no dialog a panel opens can reach a
    // real user.
    NuvPrompt::setHandler(answer);
    g_driveDialog = nullptr;
    m_view = std::make_unique<QOgreGLWidget>(nullptr, true);
    m_view->resize(640, 360);
    m_view->show();
    // QVERIFY fails the test if the window is not exposed within kPatienceMs, before any panel or
    // document is built.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get(), nuvtest::kPatienceMs));
    m_camera = std::make_unique<HoxCameraProperty>(nullptr);
    m_light = std::make_unique<HoxLightProperty>(nullptr);
    m_scene = std::make_unique<HoxSceneProperty>(nullptr);
    // open needs the view and the camera and scene panels already in place, since it sets their
    // slide pointer.
    open(documentXml());
}

void TestHoxKeyPanels::cleanup()
{
    // Panels go first, then the view is detached from the presentation before the document is
    // destroyed, so the view never holds a pointer to a deleted document.
    m_camera.reset();
    m_light.reset();
    m_scene.reset();
    m_view->setNuvPresentation(nullptr);
    m_doc.reset();
    m_view.reset();
}

void TestHoxKeyPanels::open(const QString& xml)
{
    // When replacing a document, the view lets go of the old one before the assignment below
    // destroys it.
    if (m_doc)
        m_view->setNuvPresentation(nullptr);
    m_doc = std::make_unique<NuvPresentation>(m_view.get());
    QVERIFY(m_doc->initialize(xml));
    m_view->setNuvPresentation(m_doc.get());
    // Only the camera and scene panels keep a slide; the light panel is given a light node on each
    // fill instead.
    m_camera->m_pSlide = slide();
    m_scene->m_pSlide = slide();
}

void TestHoxKeyPanels::fillingChangesNothing_data()
{
    // The columns are shared by all panels: for light rows, position holds "angleX,angleY",
    // rotation the colour swatch and scale the specular swatch; camera rows leave scale empty.
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("slideAttrs");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("rotation");
    QTest::addColumn<QString>("scale");
    QTest::newRow("camera, default view") << "camera" << "" << "0,0,120.71" << "-0.57,0,0" << "";
    QTest::newRow("camera, stored view") << "camera" << "camera_pos='5,6,80' camera_euler='10,-20,30'"
                                         << "5,6,80" << "10,-20,30" << "";
    QTest::newRow("scene, default") << "scene" << "" << "0,0,0" << "0,0,0" << "1,1,1";
    QTest::newRow("scene, stored") << "scene" << "root_pos='5,6,7' root_euler='0,45,0' root_scale='2,0,-1'"
                                   << "5,6,7" << "0,45,0" << "2,0,-1";
    QTest::newRow("light 1") << "light1" << "" << "135,45" << "rgb(255, 255, 255)" << "rgb(255, 255, 255)";
    QTest::newRow("light 3") << "light3" << "" << "270,90" << "rgb(255, 255, 255)" << "rgb(0, 0, 0)";
}

// Filling a panel from the document must be read-only: no valueChanged from any panel, no
// attribute write and no change to the saved document.
void TestHoxKeyPanels::fillingChangesNothing()
{
    QFETCH(QString, panel);
    QFETCH(QString, slideAttrs);
    QFETCH(QString, position);
    QFETCH(QString, rotation);
    QFETCH(QString, scale);
    open(documentXml(slideAttrs));
    QSignalSpy cameraSpy(m_camera.get(), &HoxCameraProperty::valueChanged);
    QSignalSpy lightSpy(m_light.get(), &HoxLightProperty::valueChanged);
    QSignalSpy sceneSpy(m_scene.get(), &HoxSceneProperty::valueChanged);
    // The saved document and the write counter are taken before filling, so anything the fill
    // changes shows up in the three checks at the end.
    const QString before = m_doc->getPresentationDefine(false, true, false);
    const quint64 writes = NuvAttribute::writeCount();

    if (panel == "camera") {
        m_camera->updateCurValue();
        Ui_HoxCameraProperty* ui = m_camera->ui;
        QCOMPARE(text(fields(ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ)), position);
        QCOMPARE(text(fields(ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ)), rotation);
    } else if (panel == "scene") {
        m_scene->updateCurValue(slide()->m_pRoot);
        Ui_HoxSceneProperty* ui = m_scene->ui;
        QCOMPARE(text(fields(ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ)), position);
        QCOMPARE(text(fields(ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ)), rotation);
        QCOMPARE(text(fields(ui->ed_ScaleX, ui->ed_ScaleY, ui->ed_ScaleZ)), scale);
    } else {
        // light1 maps to the first light and light3 to the third, index 2.
        NuvLightNode* light = m_doc->m_lights[panel == "light1" ? 0 : 2];
        m_light->updateCurValue(light);
        Ui_HoxLightProperty* ui = m_light->ui;
        QCOMPARE(Float2Str(float(ui->edLightX->value())) + ',' + Float2Str(float(ui->edLightY->value())), position);
        QCOMPARE(ui->btn_LightColor->styleSheet(), "background-color: " + rotation + ";");
        QCOMPARE(ui->btn_LightSpecColor->styleSheet(), "background-color: " + scale + ";");
        QVERIFY(light->isEditorShown()); // its handle shows while the panel does
        // Hiding, showing and hiding again checks that the handle follows the panel's last
        // visibility, not just its first hide.
        m_light->hide();
        m_light->show();
        m_light->hide();
        QVERIFY(!light->isEditorShown());
    }
    // All three spies are summed, so filling one panel must not emit from another either.
    QCOMPARE(cameraSpy.count() + lightSpy.count() + sceneSpy.count(), 0);
    QCOMPARE(NuvAttribute::writeCount(), writes);
    QCOMPARE(m_doc->getPresentationDefine(false, true, false), before);
}

void TestHoxKeyPanels::cameraAnglesRoundTrip_data()
{
    QTest::addColumn<Ogre::Vector3>("angles");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ogreForm"); // OGRE's own reading gives the same three angles
    QTest::newRow("level") << Ogre::Vector3(0, 0, 0) << "0,0,0" << true;
    QTest::newRow("default tilt") << Ogre::Vector3(-0.57f, 0, 0) << "-0.57,0,0" << true;
    QTest::newRow("all three") << Ogre::Vector3(30, -45.5f, 10.25f) << "30,-45.5,10.25" << true;
    QTest::newRow("wide angles") << Ogre::Vector3(120, 60, -170) << "120,60,-170" << true;
    // Past a half turn OGRE reads other angles for the same turn; the
    // panel keeps the typed ones.
    QTest::newRow("past a half turn") << Ogre::Vector3(200, 0, 0) << "200,0,0" << false;
}

// Typed angles must reach the camera as OGRE's turn, be stored verbatim on the slide, read back to
// the same angles and be shown again by a freshly filled panel.
void TestHoxKeyPanels::cameraAnglesRoundTrip()
{
    QFETCH(Ogre::Vector3, angles);
    Ui_HoxCameraProperty* ui = m_camera->ui;
    m_camera->updateCurValue();
    // Setting every field to 11 first makes each of the three edits below a real change, so each
    // emits once and the count is 3 even for the all-zero row.
    for (QDoubleSpinBox* field : {ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ})
        field->setValue(11);
    QSignalSpy changed(m_camera.get(), &HoxCameraProperty::valueChanged);
    ui->ed_RotateX->setValue(double(angles.x));
    ui->ed_RotateY->setValue(double(angles.y));
    ui->ed_RotateZ->setValue(double(angles.z));
    QCOMPARE(changed.count(), 3);

    // Angles to turn: the camera holds OGRE's turn of the typed angles, and
    // the slide keeps the angles themselves.
    QVERIFY(sameTurn(cameraTurn(*m_view), ogreTurn(angles)));
    // QTEST compares with the row's stored column, so "camera_euler" must hold the typed angles as
    // text, for example "30,-45.5,10.25".
    QTEST(slide()->m_pAttribute->attrValue("camera_euler", ""), "stored");
    // Turn to angles: read back, the camera's turn gives the typed angles.
    if (QTest::currentDataTag() != QByteArray("past a half turn")) {
        const Ogre::Vector3 back = anglesOf(cameraTurn(*m_view));
        QVERIFY2(near(back, angles, 0.01f), qPrintable(text(back)));
    }
    // A panel filled afresh from camera and slide shows the typed angles.
    HoxCameraProperty other(nullptr);
    other.m_pSlide = slide();
    other.updateCurValue();
    QVERIFY(near(fields(other.ui->ed_RotateX, other.ui->ed_RotateY, other.ui->ed_RotateZ), angles));
}

void TestHoxKeyPanels::cameraResets()
{
    Ui_HoxCameraProperty* ui = m_camera->ui;
    m_camera->updateCurValue();
    // Both the turn and the place are moved first so each reset has something to undo; the spy is
    // made afterwards and counts only the resets.
    ui->ed_RotateY->setValue(25);
    ui->ed_PosX->setValue(40);
    QSignalSpy changed(m_camera.get(), &HoxCameraProperty::valueChanged);

    ui->btn_ResetOrient->click();
    QCOMPARE(changed.count(), 1);
    // The angles stored, the angles shown and the camera's turn agree.
    QCOMPARE(slide()->m_pAttribute->attrValue("camera_euler", ""), QString("-0.57,0,0"));
    QCOMPARE(text(fields(ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ)), QString("-0.57,0,0"));
    const Ogre::Quaternion turn = cameraTurn(*m_view);
    QVERIFY(sameTurn(turn, ogreTurn(Ogre::Vector3(-0.57f, 0, 0))));
    // For a turn of -0.57 degrees about X the quaternion's x part is sin(-0.285 degrees), about
    // -0.0049742, which pins the sign and size of the stored turn.
    QVERIFY2(std::abs(turn.x - -0.0049742f) < 1e-6f, qPrintable(QString::number(double(turn.x))));
    QVERIFY(near(anglesOf(turn), Ogre::Vector3(-0.57f, 0, 0)));
    // Resetting the turn keeps the edited X of 40 and the default Z of 120.71.
    QCOMPARE(cameraPlace(*m_view), Ogre::Vector3(40, 0, 120.71f)); // the place stays

    ui->btn_ResetPos->click();
    QCOMPARE(changed.count(), 2);
    // The place reset goes to 0,1,100, not to the 0,0,120.71 the default document starts with, and
    // it leaves the turn alone.
    QCOMPARE(cameraPlace(*m_view), Ogre::Vector3(0, 1, 100));
    QCOMPARE(text(fields(ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ)), QString("0,1,100"));
    QVERIFY(sameTurn(cameraTurn(*m_view), turn));
}

void TestHoxKeyPanels::cameraShowsTheTurnItsKeysGive()
{
    // Keys at positions 0 and 2 move x from 0 to 20 and the Y angle from 0 to 40, so animate(1) is
    // half way: x 10 and Y angle 20.
    open(documentXml("", "<keyframes type='0'><keyframe keypos='0' pos='0,0,100' rotate='0,0,0'/>"
                         "<keyframe keypos='2' pos='20,0,100' rotate='0,40,0'/></keyframes>"));
    slide()->animate(1);
    m_camera->updateCurValue();
    Ui_HoxCameraProperty* ui = m_camera->ui;
    // Half way: the keys' place and turn, not the slide's stored angles.
    QVERIFY(near(fields(ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ), Ogre::Vector3(10, 0, 100)));
    // The wider 0.006 tolerance allows for the interpolated turn being read back into angles.
    QVERIFY(near(fields(ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ), Ogre::Vector3(0, 20, 0), 0.006f));
}

void TestHoxKeyPanels::everyEditMovesTheView_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    // A box moving right on screen is +1; camera moves show the opposite sign, since moving the
    // camera right shifts the box left.
    QTest::addColumn<int>("moves");  // sign of the box's move to the right
    QTest::addColumn<int>("widens"); // sign of its change of width (2: either)

    QTest::newRow("camera to the right") << "camera" << "ed_PosX" << 20.0 << -1 << 0;
    QTest::newRow("camera nearer") << "camera" << "ed_PosZ" << 60.0 << 0 << 1;
    QTest::newRow("camera turned left") << "camera" << "ed_RotateY" << 15.0 << 1 << 2;
    QTest::newRow("scene to the right") << "scene" << "ed_PosX" << 20.0 << 1 << 0;
    QTest::newRow("scene wider") << "scene" << "ed_ScaleX" << 2.0 << 0 << 1;
    // The 60 x 30 box turned 90 degrees about Z shows its 30 side across, so its width falls.
    QTest::newRow("scene turned on end") << "scene" << "ed_RotateZ" << 90.0 << 0 << -1;
}

void TestHoxKeyPanels::everyEditMovesTheView()
{
    QFETCH(QString, panel);
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(int, moves);
    QFETCH(int, widens);
    // Both panel types are viewed as QWidget so one string-based SIGNAL connection and one field
    // lookup serve either panel.
    QWidget* form = panel == "camera" ? static_cast<QWidget*>(m_camera.get()) : m_scene.get();
    panel == "camera" ? m_camera->updateCurValue() : m_scene->updateCurValue(slide()->m_pRoot);
    const QRectF before = m_view->nodeRect(box());
    QSignalSpy changed(form, SIGNAL(valueChanged()));

    nuvtest::formWidget<QDoubleSpinBox>(*form, qPrintable(field))->setValue(value);

    QCOMPARE(changed.count(), 1);
    const QRectF after = m_view->nodeRect(box());
    // Differences of 3 units or less count as no change, so only a clear move or resize counts.
    auto sign = [](double d) { return d > 3 ? 1 : d < -3 ? -1 : 0; };
    const QString seen = QString("%1 -> %2, width %3 -> %4")
                             .arg(before.center().x()).arg(after.center().x()).arg(before.width()).arg(after.width());
    QVERIFY2(sign(after.center().x() - before.center().x()) == moves, qPrintable(seen));
    QVERIFY2(widens == 2 || sign(after.width() - before.width()) == widens, qPrintable(seen));
}

// Scene edits must reach the root node and the saved document, values beyond a field's range are
// held to it, and each reset restores the default transform and fields.
void TestHoxKeyPanels::sceneEditsAndResets()
{
    NuvNode* root = slide()->m_pRoot;
    m_scene->updateCurValue(root);
    Ui_HoxSceneProperty* ui = m_scene->ui;
    ui->ed_PosY->setValue(-12.5);
    ui->ed_RotateX->setValue(30);
    ui->ed_RotateZ->setValue(-60);
    // A zero and a negative scale are both accepted and applied unchanged, as the scale check
    // below shows.
    ui->ed_ScaleX->setValue(0);
    ui->ed_ScaleZ->setValue(-2.5);
    QCOMPARE(root->getPosition(), Ogre::Vector3(0, -12.5f, 0));
    QVERIFY(sameTurn(root->getOrientation(), convertEuler2Quaternion(30, 0, -60)));
    QCOMPARE(root->getScale(), Ogre::Vector3(0, 1, -2.5f));
    QCOMPARE(slide()->m_pAttribute->attrValue("root_euler", ""), QString("30,0,-60"));
    // The scene's place and size are saved with the view; the turn as its angles.
    QDomDocument saved;
    // The document is saved and parsed back as XML so the stored root attributes are read as a
    // saved file would hold them.
    QVERIFY(saved.setContent(m_doc->getPresentationDefine(false, true, false)));
    const QDomElement savedSlide = saved.documentElement().firstChildElement("slide");
    QCOMPARE(savedSlide.attribute("root_pos") + ' ' + savedSlide.attribute("root_scale") + ' ' +
                 savedSlide.attribute("root_euler"),
             QString("0,-12.5,0 0,1,-2.5 30,0,-60"));

    // An out-of-range value is held to the field's range.
    ui->ed_PosX->setValue(25000);
    // 25000 typed into X is held to 10000, the largest value the position field takes.
    QCOMPARE(root->getPosition().x, 10000.0f);

    // The spy starts after the edits, so its three signals are one per reset button.
    QSignalSpy changed(m_scene.get(), &HoxSceneProperty::valueChanged);
    ui->btn_ResetPos->click();
    ui->btn_ResetOrient->click();
    ui->btn_ResetScale->click();
    QCOMPARE(changed.count(), 3);
    QCOMPARE(root->getPosition(), Ogre::Vector3::ZERO);
    QVERIFY(sameTurn(root->getOrientation(), Ogre::Quaternion::IDENTITY));
    QCOMPARE(root->getScale(), Ogre::Vector3::UNIT_SCALE);
    QCOMPARE(slide()->m_pAttribute->attrValue("root_euler", ""), QString("0,0,0"));
    QCOMPARE(text(fields(ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ)) + ' ' +
                 text(fields(ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ)) + ' ' +
                 text(fields(ui->ed_ScaleX, ui->ed_ScaleY, ui->ed_ScaleZ)),
             QString("0,0,0 0,0,0 1,1,1"));
}

void TestHoxKeyPanels::sceneShowsAndSetsWhatKeysMove()
{
    // Keys at positions 0 and 2 move the scene from x 0 to x 20; animate(1) shows it half way, at
    // x 10.
    open(documentXml("", "<keyframes type='4'><keyframe keypos='0' pos='0,0,0'/>"
                         "<keyframe keypos='2' pos='20,0,0'/></keyframes>"));
    slide()->animate(1);
    NuvNode* root = slide()->m_pRoot;
    m_scene->updateCurValue(root);
    Ui_HoxSceneProperty* ui = m_scene->ui;
    QVERIFY(near(fields(ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ), Ogre::Vector3(10, 0, 0)));
    // An edit shows the scene where the fields say, keys or not.
    ui->ed_PosY->setValue(5);
    // The pose after the edit keeps x 10 from the field and takes y 5, so the keys do not override
    // what the fields say.
    const Ogre::Vector3 shown = NuvKeyFrameAnimation::pose(root).local.getTrans();
    QVERIFY2(near(shown, Ogre::Vector3(10, 5, 0)), qPrintable(text(shown)));
}

void TestHoxKeyPanels::lightAnglesAndRange()
{
    // The second light is used; the fill test covers the first and third.
    NuvLightNode* light = m_doc->m_lights[1];
    m_light->updateCurValue(light);
    QSignalSpy changed(m_light.get(), &HoxLightProperty::valueChanged);
    // The handle is hidden first so the check below proves an edit shows it again.
    light->showEditor(false);
    m_light->ui->edLightX->setValue(2000);
    m_light->ui->edLightY->setValue(-1500);
    QCOMPARE(changed.count(), 2);
    // 2000 and -1500 are held to 1080 and -1080, the range of the angle fields.
    QCOMPARE(light->m_fAngleX, 1080.0f);
    QCOMPARE(light->m_fAngleY, -1080.0f);
    QVERIFY(light->isEditorShown());
    // The kept light is refilled by a fill without one.
    light->setAngle(5, 6, true);
    m_light->updateCurValue(nullptr);
    QCOMPARE(m_light->ui->edLightX->value(), 5.0);
    // Without a light an edit changes nothing.
    HoxLightProperty fresh(nullptr);
    QSignalSpy none(&fresh, &HoxLightProperty::valueChanged);
    fresh.ui->edLightX->setValue(30);
    fresh.ui->btn_LightColor->click();
    QCOMPARE(none.count(), 0);
}

void TestHoxKeyPanels::lightColourDialog_data()
{
    QTest::addColumn<bool>("specular");
    QTest::addColumn<bool>("accept");
    QTest::newRow("colour, accepted") << false << true;
    QTest::newRow("colour, cancelled") << false << false;
    QTest::newRow("specular, accepted") << true << true;
    QTest::newRow("specular, cancelled") << true << false;
}

void TestHoxKeyPanels::lightColourDialog()
{
    QFETCH(bool, specular);
    QFETCH(bool, accept);
    NuvLightNode* light = m_doc->m_lights[0];
    // Known, different colours are set first so the colour the dialog offers can be matched to the
    // one edited.
    light->setColor(QColor(200, 180, 40), true);
    light->setSpecColor(QColor(10, 20, 30), true);
    const QColor original = specular ? light->m_specColor : light->m_color;
    m_light->updateCurValue(light);
    m_light->show();
    QSignalSpy changed(m_light.get(), &HoxLightProperty::valueChanged);
    QColor offered;
    bool handleShownByDialog = false;
    QColor previewed;
    // The driver records the offered colour, hides the handle and sends a show event to see
    // whether the dialog shows it again, previews red then white, and hides the panel before
    // returning the chosen result.
    g_driveDialog = [&](QColorDialog* dialog) {
        offered = dialog->currentColor();
        light->showEditor(false);
        QShowEvent show;
        QApplication::sendEvent(dialog, &show);
        handleShownByDialog = light->isEditorShown();
        // The user moves through two colours; each shows on the light.
        dialog->setCurrentColor(Qt::red);
        previewed = specular ? light->m_specColor : light->m_color;
        dialog->setCurrentColor(Qt::white);
        // A click into the dialog closes the popup panel.
        m_light->hide();
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    (specular ? m_light->ui->btn_LightSpecColor : m_light->ui->btn_LightColor)->click();

    QCOMPARE(offered, original);
    QCOMPARE(previewed, QColor(Qt::red));
    QVERIFY(handleShownByDialog);
    // The two previews give the two signals; accepting adds none either.
    QCOMPARE(changed.count(), 2); // none more for a cancel
    const QColor now = specular ? light->m_specColor : light->m_color;
    // Cancelling puts the light's original colour back; accepting keeps the last preview, white.
    QCOMPARE(now, accept ? QColor(Qt::white) : original);
    // The swatch shows the light's colour, also after a cancel.
    QCOMPARE((specular ? m_light->ui->btn_LightSpecColor : m_light->ui->btn_LightColor)->styleSheet(),
             QString("background-color: rgb(%1, %2, %3);").arg(now.red()).arg(now.green()).arg(now.blue()));
    // With the panel closed, the light's handle is gone from the view.
    QVERIFY(!light->isEditorShown());
}

NUV_TEST_MAIN(TestHoxKeyPanels)
#include "tst_hoxkeypanels.moc"
