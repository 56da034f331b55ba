/*
 * Tests the texture transform and texture animation editors, which share the
 * NuvTextureDefineDialog base and show a comma-separated define of five numbers in five spin
 * boxes. Helpers build either kind of editor, read its spin boxes back into the same comma form,
 * and collect the strings each changedefine emission carries, so every check compares plain text.
 * Modal runs are answered by a prompt handler that answerExec installs, so exec and the setup
 * functions return without a user. cleanup puts back the default handler and the C locale after
 * every test, so a handler or locale set by one test cannot reach the next.
 */
#include "nuvtestenv.h"

#include "nuvtextureanimation.h"
#include "nuvtexturetransform.h"
#include "nuvui.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

// Field order of every editor: scroll x, scroll y, rotate, scale x, scale y.
const char* const kFieldNames[5] = {"spinbox_scrollx", "spinbox_scrolly", "spinbox_rotate", "spinbox_scalex",
                                    "spinbox_scaley"};

// Returns either editor as the base type, so the data-driven tests can run one body for both
// kinds; define and live go straight to the constructor.
std::unique_ptr<NuvTextureDefineDialog> makeEditor(bool animation, const QString& define, bool live)
{
    if (animation)
        return std::make_unique<NuvTextureAnimation>(nullptr, define, live);
    return std::make_unique<NuvTextureTransform>(nullptr, define, live);
}

// Finds the box by object name through kFieldNames, so i must be 0 to 4, in the order scroll x,
// scroll y, rotate, scale x, scale y.
QDoubleSpinBox* field(QWidget& editor, int i)
{
    return editor.findChild<QDoubleSpinBox*>(kFieldNames[i]);
}

// QString::number writes 0.50 as 0.5 and 2.0 as 2, so the joined text has the same form as the
// defines the editor reports.
QString shown(QWidget& editor)
{
    QStringList values;
    for (int i = 0; i < 5; ++i)
        values << QString::number(field(editor, i)->value());
    return values.join(',');
}

// One string per emission, in emission order, taken from the signal's first argument.
QStringList reports(const QSignalSpy& spy)
{
    QStringList defines;
    for (const QList<QVariant>& args : spy)
        defines << args.first().toString();
    return defines;
}

// Answers the next modal run: sets the given values into the dialog's
// double spin boxes (in layout order) and returns the result.
void answerExec(int result, QVector<double> values = {})
{
    // The lambda captures result and values by copy, so they outlive this call. Requests other
    // than a modal run get the default answer. Boxes past the end of values keep what they show,
    // so an empty vector accepts or rejects the dialog as it was opened.
    NuvPrompt::setHandler([=](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::Exec)
            return nuvtest::defaultAnswer(r);
        const QList<QDoubleSpinBox*> boxes = r.dialog->findChildren<QDoubleSpinBox*>();
        for (int i = 0; i < values.size() && i < boxes.size(); ++i)
            boxes[i]->setValue(values[i]);
        return result;
    });
}

} // namespace

class TestNuvTextureDefine : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void defineFormat_data();
    void defineFormat();
    void openedDefine_data();
    void openedDefine();
    void fieldsAndRanges();
    void templates();
    void resetButtons_data();
    void resetButtons();
    void liveAndDialogButtons();
    void typingReportsEachChange();
    void plainSetupFunctions_data();
    void plainSetupFunctions();
};

// Runs after every test function, so a handler set by answerExec or the German locale set in
// defineFormat never reaches the next test.
void TestNuvTextureDefine::cleanup()
{
    nuvtest::installDefaultHandler();
    QLocale::setDefault(QLocale::c());
}

void TestNuvTextureDefine::defineFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("formatted");
    // An extra part past the fifth is dropped and an empty part reads 0, but fewer than five parts
    // or an empty text is not usable.
    QTest::newRow("five numbers") << "0.5,90,1,-0.25,2" << true << "0.5,90,1,-0.25,2";
    QTest::newRow("trailing zeros") << "0.50,90.00,1.0,0,3" << true << "0.5,90,1,0,3";
    QTest::newRow("six parts") << "1,2,3,4,5,6" << true << "1,2,3,4,5";
    QTest::newRow("empty part reads 0") << "1,,3,4,5" << true << "1,0,3,4,5";
    QTest::newRow("four parts") << "1,2,3,4" << false << "";
    QTest::newRow("empty") << "" << false << "";
}

void TestNuvTextureDefine::defineFormat()
{
    QFETCH(QString, text);
    QFETCH(bool, usable);
    QFETCH(QString, formatted);
    // German writes decimals with a comma, so with this default locale the rows pass only if
    // parsing and formatting keep the dot and ignore the default locale.
    QLocale::setDefault(QLocale(QLocale::German));
    double values[5];
    QCOMPARE(NuvTextureDefineDialog::parseDefine(text, values), usable);
    if (usable)
        QCOMPARE(NuvTextureDefineDialog::formatDefine(values), formatted);
}

void TestNuvTextureDefine::openedDefine_data()
{
    QTest::addColumn<bool>("animation");
    QTest::addColumn<QString>("define");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("kept");
    QTest::newRow("usable kept as given") << false << "0.25,0,45,2,2" << "0.25,0,45,2,2" << "0.25,0,45,2,2";
    // fields is what the boxes show and kept is m_szDefine after OK with no edit. An unusable
    // define shows the defaults, 0,0,0,1,1 for a transform and all zeros for an animation. A
    // usable define is kept word for word even when the boxes clamp or round it, for example 720
    // shows as the rotate maximum 360.
    QTest::newRow("empty transform") << false << "" << "0,0,0,1,1" << "0,0,0,1,1";
    QTest::newRow("two parts") << false << "1,2" << "0,0,0,1,1" << "0,0,0,1,1";
    QTest::newRow("empty animation") << true << "" << "0,0,0,0,0" << "0,0,0,0,0";
    QTest::newRow("clamped fields") << false << "0,0,720,20,-3" << "0,0,360,10,0" << "0,0,720,20,-3";
    QTest::newRow("sixth part ignored") << false << "0.5,0.5,30,1,1,9" << "0.5,0.5,30,1,1" << "0.5,0.5,30,1,1,9";
    QTest::newRow("rounded to two decimals") << true << "0.123,0,0.5,0.456,0" << "0.12,0,0.5,0.46,0"
                                             << "0.123,0,0.5,0.456,0";
    QTest::newRow("animation rotation clamps") << true << "0,0,5,0,0" << "0,0,1,0,0" << "0,0,5,0,0";
}

void TestNuvTextureDefine::openedDefine()
{
    QFETCH(bool, animation);
    QFETCH(QString, define);
    QFETCH(QString, fields);
    QFETCH(QString, kept);
    auto editor = makeEditor(animation, define, false);
    QCOMPARE(shown(*editor), fields);
    // Index 0 is the first template entry, so opening with any define selects no other template.
    QCOMPARE(editor->findChild<QComboBox*>("cmb_templet")->currentIndex(), 0);
    // OK without a change gives back what was opened (or row 0).
    answerExec(QDialog::Accepted);
    QCOMPARE(nuvExec(editor.get()), int(QDialog::Accepted));
    QCOMPARE(editor->m_szDefine, kept);

    // The first change reports the fields as shown, clamped.
    QSignalSpy spy(editor.get(), &NuvTextureDefineDialog::changedefine);
    // One edit reports all five boxes as shown, so values the boxes clamped replace the text that
    // was opened: in the clamped row 0,0,720,20,-3 is reported as 0,0.75,360,10,0.
    field(*editor, 1)->setValue(0.75);
    QStringList expected = fields.split(',');
    expected[1] = "0.75";
    QCOMPARE(reports(spy), QStringList{expected.join(',')});
    QCOMPARE(editor->m_szDefine, expected.join(','));
}

void TestNuvTextureDefine::fieldsAndRanges()
{
    NuvTextureTransform transform(nullptr, "", false);
    NuvTextureAnimation animation(nullptr, "", false);
    QCOMPARE(transform.windowTitle(), QString("Texture Transform"));
    QCOMPARE(animation.windowTitle(), QString("Texture Animation"));
    // Each editor has a fixed size of its own.
    QCOMPARE(transform.size(), QSize(314, 196));
    QCOMPARE(animation.size(), QSize(317, 197));
    // Each row holds minimum, maximum and step for one field in kFieldNames order. The two editors
    // differ only in rotate: -360 to 360 by 1 for a transform, -1 to 1 by 0.01 for an animation.
    const double transformRanges[5][3] = {{-1, 1, 0.01}, {-1, 1, 0.01}, {-360, 360, 1}, {0, 10, 0.01}, {0, 10, 0.01}};
    const double animationRanges[5][3] = {{-1, 1, 0.01}, {-1, 1, 0.01}, {-1, 1, 0.01}, {0, 10, 0.01}, {0, 10, 0.01}};
    for (int i = 0; i < 5; ++i) {
        // Each pass checks field i on both editors against that editor's own range row.
        for (auto [editor, range] : {std::make_pair<QWidget*>(&transform, transformRanges[i]),
                                     std::make_pair<QWidget*>(&animation, animationRanges[i])}) {
            QDoubleSpinBox* box = field(*editor, i);
            QVERIFY2(box, kFieldNames[i]);
            QCOMPARE(box->minimum(), range[0]);
            QCOMPARE(box->maximum(), range[1]);
            QCOMPARE(box->singleStep(), range[2]);
            QCOMPARE(box->decimals(), 2);
        }
    }
}

void TestNuvTextureDefine::templates()
{
    NuvTextureTransform transform(nullptr, "", true);
    auto* list = transform.findChild<QComboBox*>("cmb_templet");
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->itemText(0), QString("None Transform"));
    QCOMPARE(list->itemText(3), QString("Rotate 90 degree"));
    QSignalSpy spy(&transform, &NuvTextureDefineDialog::changedefine);

    // Choosing template 3 fills the boxes and reports its define once. Setting the same index
    // again reports nothing, because QComboBox emits no index change when the index stays the
    // same.
    list->setCurrentIndex(3);
    QCOMPARE(reports(spy), QStringList{"0,0,90,1,1"});
    QCOMPARE(shown(transform), QString("0,0,90,1,1"));
    list->setCurrentIndex(3);
    QCOMPARE(spy.count(), 1);

    // An edit after a template starts from the template's values, not from the define that was
    // opened.
    field(transform, 0)->setValue(0.3);
    QCOMPARE(reports(spy).last(), QString("0.3,0,90,1,1"));

    NuvTextureAnimation animation(nullptr, "", true);
    auto* animationList = animation.findChild<QComboBox*>("cmb_templet");
    QCOMPARE(animationList->itemText(0), QString("None Animation"));
    QSignalSpy animationSpy(&animation, &NuvTextureDefineDialog::changedefine);
    // Animation template 5 both emits its define and stores it in m_szDefine.
    animationList->setCurrentIndex(5);
    QCOMPARE(reports(animationSpy), QStringList{"0,0,0,0,0.2"});
    QCOMPARE(animation.m_szDefine, QString("0,0,0,0,0.2"));
}

void TestNuvTextureDefine::resetButtons_data()
{
    QTest::addColumn<bool>("animation");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    // Each row opens a live editor on a fixed define and clicks one reset button. Scale resets to
    // 1,1 on a transform but to 0,0 on an animation, scroll resets to 0,0 and rotate to 0; the
    // other fields stay as they were.
    QTest::newRow("transform scale") << false << "btn_resetscale" << "0.5,-0.5,30,1,1";
    QTest::newRow("transform scroll") << false << "btn_resetscroll" << "0,0,30,2,3";
    QTest::newRow("transform rotate") << false << "btn_resetrotate" << "0.5,-0.5,0,2,3";
    QTest::newRow("animation scale") << true << "btn_resetscale" << "0.5,-0.5,0.3,0,0";
    QTest::newRow("animation rotate") << true << "btn_resetrotate" << "0.5,-0.5,0,2,3";
}

void TestNuvTextureDefine::resetButtons()
{
    QFETCH(bool, animation);
    QFETCH(QString, button);
    QFETCH(QString, expected);
    // The animation define uses 0.3 for rotate because its rotate box only allows -1 to 1.
    auto editor = makeEditor(animation, animation ? "0.5,-0.5,0.3,2,3" : "0.5,-0.5,30,2,3", true);
    QSignalSpy spy(editor.get(), &NuvTextureDefineDialog::changedefine);
    editor->findChild<QPushButton*>(button)->click();
    QCOMPARE(reports(spy), QStringList{expected});
    // A reset with nothing left to change still reports once.
    editor->findChild<QPushButton*>(button)->click();
    QCOMPARE(reports(spy), QStringList({expected, expected}));
}

void TestNuvTextureDefine::liveAndDialogButtons()
{
    // A live editor has a single Close button, and clicking it accepts the dialog.
    NuvTextureTransform live(nullptr, "", true);
    QList<QAbstractButton*> buttons = live.findChild<QDialogButtonBox*>("buttonBox")->buttons();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QString("Close"));
    QSignalSpy accepted(&live, &QDialog::accepted);
    buttons.first()->click();
    QCOMPARE(accepted.count(), 1);

    // A non-live editor has two buttons, OK and Cancel.
    NuvTextureAnimation plain(nullptr, "", false);
    buttons = plain.findChild<QDialogButtonBox*>("buttonBox")->buttons();
    QCOMPARE(buttons.size(), 2);
    // With OK and Cancel the editor reports too; Cancel reverts nothing.
    QSignalSpy spy(&plain, &NuvTextureDefineDialog::changedefine);
    field(plain, 0)->setValue(0.1);
    QCOMPARE(spy.count(), 1);
    plain.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    // Cancel only sets the Rejected result; the report already sent stays sent.
    QCOMPARE(plain.result(), int(QDialog::Rejected));
}

void TestNuvTextureDefine::typingReportsEachChange()
{
    NuvTextureTransform editor(nullptr, "", true);
    // The widget must be shown and the box focused for keyClicks to reach it, and selectAll makes
    // the typing replace the 0 the box shows.
    editor.show();
    QDoubleSpinBox* rotate = field(editor, 2);
    rotate->setFocus();
    rotate->selectAll();
    QSignalSpy spy(&editor, &NuvTextureDefineDialog::changedefine);
    QTest::keyClicks(rotate, "45");
    // Every keystroke reports, so typing 4 then 5 gives rotate 4 and then 45, before editing ends.
    QCOMPARE(reports(spy), QStringList({"0,0,4,1,1", "0,0,45,1,1"}));
}

void TestNuvTextureDefine::plainSetupFunctions_data()
{
    QTest::addColumn<bool>("animation");
    QTest::addColumn<QString>("define");
    QTest::addColumn<int>("result");
    QTest::addColumn<QVector<double>>("typed");
    QTest::addColumn<QString>("expected");
    // A result of 1 accepts and 0 rejects. A rejected run returns an empty string. An accepted
    // animation whose scale parts are 5 comes back with 1,1, and an empty define comes back as the
    // editor's defaults.
    QTest::newRow("animation clamps scale speeds") << true << "0,0,0,5,5" << 1 << QVector<double>{} << "0,0,0,1,1";
    QTest::newRow("animation cancel") << true << "0,0,0,5,5" << 0 << QVector<double>{} << "";
    QTest::newRow("animation empty define") << true << "" << 1 << QVector<double>{} << "0,0,0,0,0";
    QTest::newRow("transform kept") << false << "0.5,0,30,2,1" << 1 << QVector<double>{} << "0.5,0,30,2,1";
    QTest::newRow("transform empty define") << false << "" << 1 << QVector<double>{} << "0,0,0,1,1";
    QTest::newRow("transform edited") << false << "" << 1 << QVector<double>{0.25, -1, 90, 3, 0.5}
                                      << "0.25,-1,90,3,0.5";
}

void TestNuvTextureDefine::plainSetupFunctions()
{
    QFETCH(bool, animation);
    QFETCH(QString, define);
    QFETCH(int, result);
    QFETCH(QVector<double>, typed);
    QFETCH(QString, expected);
    // The handler has to be in place before the setup function runs its dialog. Clearing the log
    // leaves only the one prompt from this call.
    answerExec(result, typed);
    NuvPrompt::clearLog();
    const QString out = animation ? textureAnimationSetup(nullptr, define) : textureTransformSetup(nullptr, define);
    QCOMPARE(out, expected);
    QCOMPARE(NuvPrompt::log().size(), 1);
    // Compares the window title each setup function gives its dialog, exactly as that function
    // spells it.
    QCOMPARE(NuvPrompt::log().first().title, QString(animation ? "Texture Animatation" : "Texture Transform"));
    NuvUI library; // holds nothing
    Q_UNUSED(library);
}

NUV_TEST_MAIN(TestNuvTextureDefine)
#include "tst_nuvtexturedefine.moc"
