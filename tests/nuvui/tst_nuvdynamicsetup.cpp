/*
 * Drives the background setup dialog NuvDynamicSetup in its two modes: type 0 is sky with floor,
 * and type 1 is dynamic. Each test feeds a node define through setDefine, works the two texture
 * groups and presses OK, then parses the written define with getXmlAttribute to check the node
 * attributes and the material strings nested inside them. GroupView finds one group's controls by
 * object name. NuvPrompt handlers stand in for the message boxes, file dialogs and texture
 * editors, so each prompt is logged and answered without a user. init empties the prompt log
 * before each test, and cleanup puts the default handler back, so handlers installed by
 * answerEditors or imageSelector do not carry over into the next test.
 */
#include "nuvtestenv.h"

#include "nuvdynamicsetup.h"
#include "nuvpaths.h"
#include "nuvskyboxsetup.h"
#include "nuvsysutil.h"
#include "nuvtextureanimation.h"
#include "nuvtexturetransform.h"
#include "nuvxmlutil.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// These templates hold only the node type and background type, so the dialog fills both groups
// from its own defaults, as skyDefaults and dynamicDefaults show.
const QString kSkyTemplate = "<node type='backgroundnode' backgroundtype='sky'/>";
const QString kDynamicTemplate = "<node type='backgroundnode' backgroundtype='dynamic'/>";

// The form's controls of one group (1 or 2).
struct GroupView
{
    // Each object name carries the group number, so n = 2 looks up "ed_texture2image",
    // "btn_texture2transform" and so on. findChild gives a null pointer for a name the form does
    // not have.
    GroupView(QDialog& d, int n)
        : box(d.findChild<QGroupBox*>(QString("groupTexture%1").arg(n)))
        , image(d.findChild<QLineEdit*>(QString("ed_texture%1image").arg(n)))
        , reflection(d.findChild<QCheckBox*>(QString("ck_texture%1reflection").arg(n)))
        , mirror(d.findChild<QCheckBox*>(QString("ck_texture%1mirror").arg(n)))
        , select(d.findChild<QPushButton*>(QString("btn_seltexture%1image").arg(n)))
        , transform(d.findChild<QPushButton*>(QString("btn_texture%1transform").arg(n)))
        , animation(d.findChild<QPushButton*>(QString("btn_texture%1animation").arg(n)))
    {
    }
    // This is not the negation of controlsDisabled: when some controls are enabled and others are
    // not, both return false. For that reason the tests check the disabled state with its own
    // method.
    bool controlsEnabled() const
    {
        return image->isEnabled() && select->isEnabled() && reflection->isEnabled() && mirror->isEnabled() &&
               transform->isEnabled() && animation->isEnabled();
    }
    bool controlsDisabled() const
    {
        return !image->isEnabled() && !select->isEnabled() && !reflection->isEnabled() && !mirror->isEnabled() &&
               !transform->isEnabled() && !animation->isEnabled();
    }
    QGroupBox* box;
    QLineEdit* image;
    QCheckBox* reflection;
    QCheckBox* mirror;
    QPushButton* select;
    QPushButton* transform;
    QPushButton* animation;
};

// What a click on a group's check box does: the space key toggles it the
// same way and emits clicked.
void clickGroup(QGroupBox* box)
{
    QTest::keyClick(box, Qt::Key_Space);
}

void clickOk(QDialog& dialog)
{
    // OK runs the dialog's accept path. That path either closes the dialog with Accepted, or shows
    // an Information prompt and leaves it open, as refusals checks.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// Attributes of the written node, and of one of its materials.
QMap<QString, QString> nodeAttributes(const QString& define)
{
    QMap<QString, QString> map;
    getXmlAttribute(define, map);
    return map;
}

// The node attribute holds a whole "<mat .../>" element as text, so parsing that value a second
// time gives the material's own attributes.
QMap<QString, QString> material(const QString& define, const QString& key)
{
    QMap<QString, QString> map;
    getXmlAttribute(nodeAttributes(define).value(key), map);
    return map;
}

// Answers modal runs of the texture editors: sets scroll x, then OK or Cancel.
void answerEditors(int result, double scrollX = -2)
{
    // Only Exec requests, the modal runs of the editors, get the chosen result. Every other
    // request falls through to the default answer. A scrollX of -2 means no edit; any larger
    // value, such as 0.5, is set in "spinbox_scrollx" before the editor returns. The lambda
    // captures by value, so it stays valid after answerEditors returns.
    NuvPrompt::setHandler([=](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::Exec)
            return nuvtest::defaultAnswer(r);
        if (scrollX > -2)
            r.dialog->findChild<QDoubleSpinBox*>("spinbox_scrollx")->setValue(scrollX);
        return result;
    });
}

} // namespace

class TestNuvDynamicSetup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void skyDefaults();
    void dynamicDefaults();
    void closedMaterials();
    void oneGroupOnly_data();
    void oneGroupOnly();
    void refusals_data();
    void refusals();
    void escapedValuesReadBack_data();
    void escapedValuesReadBack();
    void unreadableDefine();
    void textureEditors_data();
    void textureEditors();
    void imageSelector_data();
    void imageSelector();
    void skyBoxForm();
};

void TestNuvDynamicSetup::init()
{
    NuvPrompt::clearLog();
}

void TestNuvDynamicSetup::cleanup()
{
    nuvtest::installDefaultHandler();
}

void TestNuvDynamicSetup::skyDefaults()
{
    // With a null parent the dialog is a top-level window. Mode 0 gives the groups the titles Sky
    // and Floor and loads the skybox default images.
    NuvDynamicSetup dialog(nullptr);
    dialog.setDefine(0, kSkyTemplate);
    QCOMPARE(dialog.windowTitle(), QString("Skybox Background Setup"));
    GroupView sky(dialog, 1), floor(dialog, 2);
    QCOMPARE(sky.box->title(), QString("Sky"));
    QCOMPARE(floor.box->title(), QString("Floor"));
    QCOMPARE(sky.image->text(), QString("background/skybox/clouds.jpg"));
    QCOMPARE(floor.image->text(), QString("background/skybox/grass_1024.jpg"));
    QVERIFY(sky.box->isChecked() && floor.box->isChecked());
    QVERIFY(sky.controlsEnabled() && floor.controlsEnabled());
    for (QCheckBox* box : {sky.reflection, sky.mirror, floor.reflection, floor.mirror})
        QVERIFY(!box->isChecked());

    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString define = dialog.getDefine();
    // The node's attributes are written with double quotes because the material text inside them
    // uses apostrophes. The whole define is written on one line.
    QVERIFY(define.startsWith("<node ") && !define.contains('\n') && define.contains('"'));
    const QMap<QString, QString> node = nodeAttributes(define);
    QCOMPARE(node.value("type"), QString("backgroundnode"));
    QCOMPARE(node.value("backgroundtype"), QString("sky"));
    // Only the sky material carries a default animation; the floor leaves textureanimation empty.
    QCOMPARE(node.value("skymaterial"),
             QString("<mat diffuse='0.1,0.1,1.0' light='0' depthwrite='0' texture='background/skybox/clouds.jpg' "
                     "texturereflect='0' texturemirror='0' texturetransform='' "
                     "textureanimation='0.15,0.0,0.0,0.0,0.0'/>"));
    QCOMPARE(node.value("floormaterial"),
             QString("<mat diffuse='0.1,0.1,1.0' light='0' depthwrite='0' texture='background/skybox/grass_1024.jpg' "
                     "texturereflect='0' texturemirror='0' texturetransform='' textureanimation=''/>"));
}

void TestNuvDynamicSetup::dynamicDefaults()
{
    // In dynamic mode the second group starts unchecked and empty, and its controls start
    // disabled.
    NuvDynamicSetup dialog(nullptr);
    dialog.setDefine(1, kDynamicTemplate);
    QCOMPARE(dialog.windowTitle(), QString("Dynamic Background Setup"));
    GroupView first(dialog, 1), second(dialog, 2);
    QCOMPARE(first.box->title(), QString("Texture1"));
    QCOMPARE(first.image->text(), QString("background/dynamic/rotate_blue.png"));
    QVERIFY(first.mirror->isChecked() && !first.reflection->isChecked());
    QVERIFY(first.box->isChecked() && first.controlsEnabled());
    QVERIFY(second.image->text().isEmpty());
    QVERIFY(!second.box->isChecked() && second.controlsDisabled());

    clickOk(dialog);
    const QString written = nodeAttributes(dialog.getDefine()).value("dynamicmaterial");
    // The 38 spaces between the first texture's attributes and texture1 are part of the expected
    // text, so the comparison is byte for byte. The unchecked second group still writes its keys,
    // with empty or zero values.
    QCOMPARE(written,
             "<mat diffuse='0.1,0.1,1.0' light='0' depthwrite='0' texture='background/dynamic/rotate_blue.png' "
             "texturereflect='0' texturemirror='1' texturetransform='' textureanimation='0.0,0.0,0.05,0.0,0.0'" +
                 QString(38, ' ') +
                 "texture1='' texturereflect1='0' texturemirror1='0' texturetransform1='' textureanimation1=''/>");
    QCOMPARE(nodeAttributes(dialog.getDefine()).value("backgroundtype"), QString("dynamic"));
}

void TestNuvDynamicSetup::closedMaterials()
{
    NuvDynamicSetup dialog(nullptr);
    // A material value of "close" marks a group as unused. Read back, it unchecks that group and
    // disables its controls. After OK the same value is written back unchanged, while the checked
    // group gets its default texture.
    dialog.setDefine(0, "<node type='backgroundnode' backgroundtype='sky' floormaterial='close'/>");
    GroupView sky(dialog, 1), floor(dialog, 2);
    QVERIFY(!floor.box->isChecked() && floor.controlsDisabled());
    QVERIFY(sky.box->isChecked() && sky.controlsEnabled());
    clickOk(dialog);
    QCOMPARE(nodeAttributes(dialog.getDefine()).value("floormaterial"), QString("close"));
    QCOMPARE(material(dialog.getDefine(), "skymaterial").value("texture"), QString("background/skybox/clouds.jpg"));

    // A sky material without a texture still leaves its group checked.
    dialog.setDefine(0, "<node skymaterial=\"&lt;mat texturemirror='1'/&gt;\" floormaterial='close'/>");
    // setDefine is called again on the same dialog and reloads the controls. The material is
    // escaped inside a double-quoted attribute and decodes to a mat element that sets only
    // texturemirror.
    QVERIFY(sky.box->isChecked() && sky.image->text().isEmpty() && sky.mirror->isChecked());

    // Clicking a group's box enables or disables its controls.
    clickGroup(floor.box);
    QVERIFY(floor.box->isChecked() && floor.controlsEnabled());
    clickGroup(floor.box);
    QVERIFY(floor.controlsDisabled());
}

void TestNuvDynamicSetup::oneGroupOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("define");
    // Each expected pair is name=value and is split at its first '=', so values may hold commas,
    // as in "0.5,0,0,1,1". In the sky row the names are node attributes; in the dynamic row they
    // are attributes of the material.
    QTest::addColumn<QString>("expected"); // key=value pairs checked in the written define
    QTest::newRow("sky emptied by hand") << 0 << kSkyTemplate << "skymaterial=close";
    QTest::newRow("dynamic second unchecked keeps its flags")
        << 1
        << "<node dynamicmaterial=\"&lt;mat texture='a.png' texture1='b.png' texturereflect1='1' "
           "texturetransform1='0.5,0,0,1,1' textureanimation1='0,0,0.2,0,0'/&gt;\"/>"
        << "texture1=;texturereflect1=1;texturetransform1=0.5,0,0,1,1;textureanimation1=0,0,0.2,0,0;texture=a.png";
}

void TestNuvDynamicSetup::oneGroupOnly()
{
    QFETCH(int, type);
    QFETCH(QString, define);
    QFETCH(QString, expected);
    NuvDynamicSetup dialog(nullptr);
    dialog.setDefine(type, define);
    GroupView first(dialog, 1), second(dialog, 2);
    if (type == 0) {
        // The sky group stays checked but loses its image. Because the floor still has one, OK
        // writes skymaterial=close instead of refusing.
        first.image->clear();
    } else {
        QVERIFY(second.box->isChecked());
        // The define names texture1, so the second group starts checked. Unchecking it makes the
        // dialog write texture1 as empty while keeping its reflect, transform and animation
        // values.
        clickGroup(second.box);
    }
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString written = dialog.getDefine();
    const QString key = type == 0 ? "floormaterial" : "dynamicmaterial";
    QVERIFY(!material(written, key).isEmpty());
    for (const QString& pair : expected.split(';')) {
        const QString name = pair.section('=', 0, 0);
        // section('=', 1) takes everything after the first '=', so "texture1=" yields an empty
        // value.
        const QString value = pair.section('=', 1);
        if (type == 0)
            QCOMPARE(nodeAttributes(written).value(name), value);
        else
            QCOMPARE(material(written, key).value(name), value);
    }
}

void TestNuvDynamicSetup::refusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("firstChecked");
    QTest::addColumn<bool>("secondChecked");
    QTest::addColumn<QString>("message");
    QTest::newRow("sky, both unchecked") << 0 << false << false << "Please use one group!";
    QTest::newRow("dynamic, both unchecked") << 1 << false << false << "Please use one group!";
    QTest::newRow("sky, only an empty group") << 0 << true << false << "Please select one image!";
    QTest::newRow("dynamic, only an empty group") << 1 << false << true << "Please select one image!";
}

void TestNuvDynamicSetup::refusals()
{
    QFETCH(int, type);
    QFETCH(bool, firstChecked);
    QFETCH(bool, secondChecked);
    QFETCH(QString, message);
    NuvDynamicSetup dialog(nullptr);
    dialog.setDefine(type, type == 0 ? kSkyTemplate : kDynamicTemplate);
    GroupView first(dialog, 1), second(dialog, 2);
    first.image->clear();
    first.box->setChecked(firstChecked);
    second.box->setChecked(secondChecked);
    // Showing the dialog lets isVisible prove that the refusal left it open.
    dialog.show();
    clickOk(dialog);
    // Exactly one prompt is logged: an Information box with an empty title. No define is produced.
    QCOMPARE(NuvPrompt::log().size(), 1);
    QCOMPARE(NuvPrompt::log().first().kind, NuvPromptRequest::Information);
    QCOMPARE(NuvPrompt::log().first().title, QString());
    QCOMPARE(NuvPrompt::log().first().text, message);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.getDefine().isEmpty());
    QCOMPARE(first.box->isChecked(), firstChecked); // nothing else changed
}

void TestNuvDynamicSetup::escapedValuesReadBack_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("animation");
    QTest::newRow("apostrophe in sky path") << 0 << "back'ground/o'k.jpg" << "0.15,0.0,0.0,0.0,0.0";
    QTest::newRow("markup in dynamic path") << 1 << "a<b>&\"c\".png" << "0.0,0.0,0.05,0.0,0.0";
    QTest::newRow("percent markers in path") << 1 << "x%2y%10z.png" << "0.0,0.0,0.05,0.0,0.0";
}

void TestNuvDynamicSetup::escapedValuesReadBack()
{
    QFETCH(int, type);
    QFETCH(QString, image);
    QFETCH(QString, animation);
    NuvDynamicSetup dialog(nullptr);
    dialog.setDefine(type, type == 0 ? kSkyTemplate : kDynamicTemplate);
    // The temporary GroupView lives only for this statement. The mirror check expected later is
    // the dynamic default, which is why it is set only when type is not 0.
    GroupView(dialog, 1).image->setText(image);
    clickOk(dialog);
    const QString written = dialog.getDefine();
    const QString key = type == 0 ? "skymaterial" : "dynamicmaterial";
    QCOMPARE(material(written, key).value("texture"), image);

    // Written back again, everything reads the same.
    NuvDynamicSetup again(nullptr);
    again.setDefine(type, written);
    QCOMPARE(GroupView(again, 1).image->text(), image);
    QCOMPARE(GroupView(again, 1).mirror->isChecked(), type != 0);
    clickOk(again);
    // Reading the written define back and writing it again gives the same material maps.
    QCOMPARE(material(again.getDefine(), key), material(written, key));
    QCOMPARE(material(again.getDefine(), key).value("textureanimation"), animation);

    // A define read from a document that holds an apostrophe stays whole.
    NuvDynamicSetup odd(nullptr);
    // The transform is escaped twice: &amp;apos; in the node decodes to &apos; in the material
    // text, and that decodes to an apostrophe, giving "1,'2,3,4,5".
    odd.setDefine(0, "<node skymaterial=\"&lt;mat texture='s.jpg' texturetransform='1,&amp;apos;2,3,4,5'/&gt;\"/>");
    clickOk(odd);
    QCOMPARE(material(odd.getDefine(), "skymaterial").value("texturetransform"), QString("1,'2,3,4,5"));
}

void TestNuvDynamicSetup::unreadableDefine()
{
    NuvDynamicSetup dialog(nullptr);
    // This define is cut off and has no closing. The dialog then leaves both groups checked with
    // empty images, so OK refuses with the image message.
    dialog.setDefine(0, "<node skymaterial='x'");
    GroupView sky(dialog, 1), floor(dialog, 2);
    QVERIFY(sky.box->isChecked() && floor.box->isChecked());
    QVERIFY(sky.image->text().isEmpty() && floor.image->text().isEmpty());
    dialog.show();
    clickOk(dialog);
    QCOMPARE(NuvPrompt::log().last().text, QString("Please select one image!"));

    // Cancel leaves no define.
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.getDefine().isEmpty());
}

void TestNuvDynamicSetup::textureEditors_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<double>("scrollX");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // The dynamic default: group 1 animation "0.0,0.0,0.05,0.0,0.0", no transform.
    QTest::newRow("cancel keeps") << "btn_texture1animation" << 0 << 0.5 << "textureanimation"
                                  << "0.0,0.0,0.05,0.0,0.0";
    QTest::newRow("ok without change keeps usable define") << "btn_texture1animation" << 1 << -2.0
                                                           << "textureanimation" << "0.0,0.0,0.05,0.0,0.0";
    QTest::newRow("ok on empty transform gives template") << "btn_texture1transform" << 1 << -2.0
                                                          << "texturetransform" << "0,0,0,1,1";
    QTest::newRow("ok on empty animation gives template") << "btn_texture2animation" << 1 << -2.0
                                                          << "textureanimation1" << "0,0,0,0,0";
    QTest::newRow("ok with an edit") << "btn_texture2transform" << 1 << 0.25 << "texturetransform1"
                                     << "0.25,0,0,1,1";
}

void TestNuvDynamicSetup::textureEditors()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(double, scrollX);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    NuvDynamicSetup dialog(nullptr);
    dialog.setDefine(1, kDynamicTemplate);
    // In dynamic mode the second group starts unchecked with its buttons disabled, so it must be
    // enabled before its editor buttons can be clicked.
    clickGroup(GroupView(dialog, 2).box); // enable the second group's buttons
    answerEditors(result, scrollX);
    dialog.findChild<QPushButton*>(button)->click();
    // The click logs exactly one request, and its title tells which editor ran.
    QCOMPARE(NuvPrompt::log().size(), 1);
    const bool animation = button.endsWith("animation");
    QCOMPARE(NuvPrompt::log().first().title, QString(animation ? "Texture Animation" : "Texture Transform"));
    // The default handler is restored before OK, so any prompt from here on gets the default
    // answers and not the editor's result.
    nuvtest::installDefaultHandler();
    // Group 1 gets a known image, so OK writes a define even though group 2 is checked and empty.
    GroupView(dialog, 1).image->setText("a.png");
    clickOk(dialog);
    QCOMPARE(material(dialog.getDefine(), "dynamicmaterial").value(key), expected);
}

void TestNuvDynamicSetup::imageSelector_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("folder");
    QTest::newRow("skybox") << 0 << "/media/background/skybox";
    QTest::newRow("dynamic") << 1 << "/media/background/dynamic";
}

void TestNuvDynamicSetup::imageSelector()
{
    QFETCH(int, type);
    QFETCH(QString, folder);
    NuvDynamicSetup dialog(nullptr);
    dialog.setDefine(type, type == 0 ? kSkyTemplate : kDynamicTemplate);
    GroupView first(dialog, 1);
    const QString before = first.image->text();
    QString answer;
    QVector<NuvPromptRequest> asked;
    // The handler records every request and returns whatever answer holds at that moment, so the
    // test can change answer between clicks.
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        asked << r;
        return answer;
    });
    // An empty answer acts as a cancelled file dialog, and the image text stays as it was.
    answer = "";
    first.select->click();
    QCOMPARE(first.image->text(), before);
    QCOMPARE(asked.last().kind, NuvPromptRequest::OpenFile);
    QCOMPARE(asked.last().title, QString("Background Image Selector"));
    QCOMPARE(asked.last().folder, file2LocalPath("", folder));
    QCOMPARE(asked.last().filter, QString("Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)"));

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    answer = file2LocalPath("", folder) + "night's sky.png";
    // A real PNG is written because the selector reads the chosen file. Inside the mode's media
    // folder the shown path is relative: folder.mid(7) drops "/media/", giving
    // "background/skybox/night's sky.png".
    QVERIFY(QDir().mkpath(QFileInfo(answer).path()) && picture.save(answer, "PNG"));
    first.select->click();
    QCOMPARE(first.image->text(), folder.mid(7) + "/night's sky.png");
    // A file outside the media folder is shown with its full path.
    answer = nuvtest::sandbox().path() + "/elsewhere/pic.jpg";
    QVERIFY(QDir().mkpath(QFileInfo(answer).path()) && picture.save(answer, "JPG"));
    first.select->click();
    QCOMPARE(first.image->text(), answer);
    QCOMPARE(asked.last().folder, file2LocalPath("", folder)); // not remembered
    // A file that is no picture is told and changes nothing.
    answer = nuvtest::sandbox().path() + "/elsewhere/notes.jpg";
    // A text file saved under a .jpg name gets a Warning prompt, and the previous path stays.
    QVERIFY(writeFileSafely(answer, "no picture"));
    first.select->click();
    QCOMPARE(first.image->text(), nuvtest::sandbox().path() + "/elsewhere/pic.jpg");
    QCOMPARE(asked.last().kind, NuvPromptRequest::Warning);
}

void TestNuvDynamicSetup::skyBoxForm()
{
    // NuvSkyBoxSetup is checked only as a form: its fixed size, its six tool buttons, its two
    // image fields, and OK accepting with nothing filled in.
    NuvSkyBoxSetup dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Skybox Background Setup"));
    QCOMPARE(dialog.size(), QSize(482, 269));
    QVERIFY(dialog.findChild<QGroupBox*>("groupSky")->isCheckable());
    QCOMPARE(dialog.findChild<QGroupBox*>("groupFloor")->title(), QString("Floor"));
    QCOMPARE(dialog.findChildren<QToolButton*>().size(), 6);
    for (const char* name : {"ed_skyimage", "ed_floorimage"})
        QVERIFY(dialog.findChild<QLineEdit*>(name));
    clickOk(dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

NUV_TEST_MAIN(TestNuvDynamicSetup)
#include "tst_nuvdynamicsetup.moc"
