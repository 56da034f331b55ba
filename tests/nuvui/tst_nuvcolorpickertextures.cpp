/*
 * Tests the texture side of NuvColorPicker without a theme. This covers the built-in texture
 * buttons and their tinted thumbnails, the fragments for texture choices and flags, the gradient,
 * multi-texture and file dialogs, the More Textures selector and the live transform and animation
 * editors. initTestCase writes small images into the media textures folder once for the whole run.
 * Modal dialogs are answered by NuvPrompt handlers that drive the dialog and return its result,
 * and cleanup reinstalls the default handler after each test.
 */
#include "nuvtestenv.h"

#include "nuvcolorpicker.h"
#include "nuvgradient.h"
#include "nuvmultitexture.h"
#include "nuvpaths.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvtextureanimation.h"
#include "nuvtextureselector.h"
#include "nuvtexturetransform.h"
#include "nuvuiutil.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// A multi-texture define and the form it takes in stored and emitted values, where ', < and >
// become &apos;, &lt; and &gt;.
const QString kMulti = "<multexture texture1='textures/a.jpg' mode1='multiply' tile1='1,1'/>";
const QString kMultiEscaped = "&lt;multexture texture1=&apos;textures/a.jpg&apos; mode1=&apos;multiply&apos; "
                              "tile1=&apos;1,1&apos;/&gt;";

// Used both through QDir::filePath and by plain concatenation with a file name, so the result is
// expected to end in a separator.
QString texturesFolder()
{
    return file2LocalPath("", "/media/textures");
}

// QVERIFY in a void helper only returns from the helper, but the failure is still recorded for the
// test.
void writeImage(const QString& name, const QColor& color)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(QDir(texturesFolder()).filePath(name)));
}

// The picker as a host uses it: shape face, Update box off.
struct Picker
{
    // Shape fill with the wording flag on and the Update box off, as each test starts.
    Picker()
    {
        picker.setColorSelType(NuvColorPicker::COLORSEL_SHAPEFILL, true);
    }
    // Alpha is always "1" and the culling, reflect and mirror values "0". Only colour, texture,
    // blend, transform and animation vary.
    void show(const QString& color, const QString& texture, const QString& blend = "0",
              const QString& transform = "", const QString& animation = "")
    {
        picker.setCurSel(color, "1", texture, blend, "0", "0", transform, animation, "0");
    }
    // Built-in texture buttons carry the image's base name as tooltip, such as "effect5". Returns
    // null when none matches.
    QToolButton* texture(const QString& tip) const
    {
        for (QToolButton* b : picker.findChildren<QToolButton*>())
            if (b->toolTip() == tip)
                return b;
        return nullptr;
    }
    QToolButton* more() const
    {
        return picker.findChild<QToolButton*>("moreTextures");
    }
    // The first push button whose text matches exactly, or null.
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : picker.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    QCheckBox* box(const char* name) const
    {
        return picker.findChild<QCheckBox*>(name);
    }
    QString texturePart() const
    {
        QMap<QString, QString> map;
        picker.getCurSel(map);
        return map["texture"];
    }
    // Null parent and null theme give the window mode, which has the texture controls.
    NuvColorPicker picker {nullptr, nullptr};
};

// Renders the icon at the given size and samples its centre pixel, which is enough for the
// solid-colour test images.
QColor iconCentre(const QAbstractButton* button, int size)
{
    return button->icon().pixmap(size, size).toImage().pixelColor(size / 2, size / 2);
}

// Collects argument 1, the fragment, of every emission in order.
QStringList fragments(const QSignalSpy& spy)
{
    QStringList list;
    for (const QList<QVariant>& args : spy)
        list << args.at(1).toString();
    return list;
}

// Answers the next modal run with a function that drives the dialog.
void onExec(std::function<int(QDialog*)> drive)
{
    // Only Exec requests go to drive, whose int becomes the dialog's result. The handler stays
    // installed until cleanup, so later exec calls in the same test use it too.
    NuvPrompt::setHandler([drive](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Exec)
            return drive(r.dialog);
        return nuvtest::defaultAnswer(r);
    });
}

} // namespace

class TestNuvColorPickerTextures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void textureButtons();
    void thumbnailTint_data();
    void thumbnailTint();
    void textureFragments_data();
    void textureFragments();
    void gradientEditor();
    void multiTextureDialog();
    void textureFileDialog();
    void moreTexturesSelector();
    void liveDefineEditors_data();
    void liveDefineEditors();
};

// initTestCase runs once before all tests. effect1 to effect17 are built-ins, so effect18 and the
// extra effect2.png are listed only by the selector. effect16 is rewritten in (200, 100, 50) so
// that tinting can be told apart from plain white.
void TestNuvColorPickerTextures::initTestCase()
{
    QVERIFY(QDir().mkpath(texturesFolder()));
    for (int i = 1; i <= 15; ++i)
        writeImage(QString("effect%1.jpg").arg(i), Qt::white);
    for (int i = 16; i <= 18; ++i)
        writeImage(QString("effect%1.png").arg(i), Qt::white);
    writeImage("effect2.png", Qt::white); // not a built-in name: the selector lists it
    QImage mixed(8, 8, QImage::Format_RGB32);
    mixed.fill(QColor(200, 100, 50));
    QVERIFY(mixed.save(QDir(texturesFolder()).filePath("effect16.png")));
}

void TestNuvColorPickerTextures::cleanup()
{
    nuvtest::installDefaultHandler();
}

void TestNuvColorPickerTextures::textureButtons()
{
    Picker p;
    const QList<QToolButton*> all = p.picker.findChildren<QToolButton*>();
    // 18 tool buttons: 17 built-in textures plus More Textures.
    QCOMPARE(all.size(), 18);
    for (int i = 1; i <= 17; ++i) {
        QToolButton* b = p.texture(QString("effect%1").arg(i));
        QVERIFY(b);
        QCOMPARE(b->iconSize(), QSize(24, 24));
        // The starting colour is not blended in, so each thumbnail shows its image as written.
        QCOMPARE(iconCentre(b, 24), i == 16 ? QColor(200, 100, 50) : QColor(Qt::white));
    }
    QVERIFY(!p.texture("effect18"));
    QCOMPARE(p.more()->toolTip(), plain2HtmlToolTip("Texture", "Use more textures"));
    QVERIFY(!p.more()->icon().isNull());
    for (const char* text : {"Gradient", "Texture", "Multi-Texture", "Clear", "Transform", "Animation"})
        QVERIFY2(p.button(text) && p.button(text)->minimumHeight() == 25, text);
}

// With blend on, the thumbnail is the texture multiplied by the colour. (200, 100, 50) times red
// (1, 0, 0) gives (200, 0, 0), and times 0.5 grey gives (100, 50, 25), while white times 0.5 gives
// 127.5, about 128. Without blend, or with white or a theme index as the colour, thumbnails stay
// untinted.
void TestNuvColorPickerTextures::thumbnailTint_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("blend");
    QTest::addColumn<QColor>("white");  // thumbnail of a white texture
    QTest::addColumn<QColor>("mixed");  // thumbnail of the (200, 100, 50) texture
    QTest::newRow("red, blend") << "1,0,0" << "1" << QColor(255, 0, 0) << QColor(200, 0, 0);
    QTest::newRow("red, no blend") << "1,0,0" << "0" << QColor(255, 255, 255) << QColor(200, 100, 50);
    QTest::newRow("white, blend") << "1,1,1" << "1" << QColor(255, 255, 255) << QColor(200, 100, 50);
    QTest::newRow("theme index, blend: white") << "3" << "1" << QColor(255, 255, 255) << QColor(200, 100, 50);
    QTest::newRow("half grey, blend") << "0.5,0.5,0.5" << "1" << QColor(128, 128, 128) << QColor(100, 50, 25);
}

void TestNuvColorPickerTextures::thumbnailTint()
{
    QFETCH(QString, color);
    QFETCH(QString, blend);
    QFETCH(QColor, white);
    QFETCH(QColor, mixed);
    Picker p;
    // The More button's icon cache key is kept to show that tinting leaves that icon alone.
    const qint64 arrow = p.more()->icon().cacheKey();
    p.show(color, "", blend);
    const QColor w = iconCentre(p.texture("effect1"), 24);
    const QColor m = iconCentre(p.texture("effect16"), 24);
    // A tolerance of one per channel allows for rounding in the multiplication.
    QVERIFY2(qAbs(w.red() - white.red()) <= 1 && qAbs(w.green() - white.green()) <= 1 &&
                 qAbs(w.blue() - white.blue()) <= 1,
             qPrintable(w.name()));
    QVERIFY2(qAbs(m.red() - mixed.red()) <= 1 && qAbs(m.green() - mixed.green()) <= 1 &&
                 qAbs(m.blue() - mixed.blue()) <= 1,
             qPrintable(m.name()));
    QCOMPARE(p.more()->icon().cacheKey(), arrow); // never redrawn

    // Showing the same values again draws nothing.
    const qint64 key = p.texture("effect1")->icon().cacheKey();
    p.show(color, "", blend);
    QCOMPARE(p.texture("effect1")->icon().cacheKey(), key);
}

// action is a check box object name, a built-in tooltip or a push button's text, tried in that
// order by the test. Built-ins replace only the part before "|", keeping any multi-texture part in
// escaped form.
void TestNuvColorPickerTextures::textureFragments_data()
{
    QTest::addColumn<QString>("texture");   // the texture value shown first
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("kept");      // the texture value afterwards
    QTest::newRow("built-in") << "" << "effect5" << "<color texture='textures/effect5.jpg'/>"
                              << "textures/effect5.jpg";
    QTest::newRow("built-in keeps multi") << "x.jpg|" + kMulti << "effect5"
                                          << "<color texture='textures/effect5.jpg|" + kMultiEscaped + "'/>"
                                          << "textures/effect5.jpg|" + kMultiEscaped;
    QTest::newRow("png built-in") << "" << "effect17" << "<color texture='textures/effect17.png'/>"
                                  << "textures/effect17.png";
    QTest::newRow("clear") << "x.jpg|" + kMulti << "Clear" << "<color texture=''/>" << "";
    QTest::newRow("blend on") << "" << "textureBlend" << "<color texturecolorblend='1'/>" << "";
    QTest::newRow("culling on") << "" << "textureCulling" << "<color culling='1'/>" << "";
    QTest::newRow("reflection on") << "" << "textureReflect" << "<color texturereflect='1'/>" << "";
    QTest::newRow("mirror on") << "" << "textureMirror" << "<color texturemirror='1'/>" << "";
}

void TestNuvColorPickerTextures::textureFragments()
{
    QFETCH(QString, texture);
    QFETCH(QString, action);
    QFETCH(QString, fragment);
    QFETCH(QString, kept);
    Picker p;
    p.show("1,0,0", texture);
    // With the Update box on, each emission's flag is true.
    p.box("updateOther")->setChecked(true);
    QSignalSpy spy(&p.picker, &NuvColorPicker::colorChange);
    if (QCheckBox* flag = p.box(qPrintable(action)))
        flag->click();
    else if (QToolButton* b = p.texture(action))
        b->click();
    else
        p.button(action)->click();
    QCOMPARE(fragments(spy), QStringList{fragment});
    QCOMPARE(spy.at(0).at(2).toBool(), true);
    // Flags leave the texture value alone, so only actions that do not start with "texture", the
    // check box names, check what remains.
    if (!action.startsWith("texture"))
        QCOMPARE(p.texturePart(), kept);

    // A second click on a flag turns it off again.
    if (QCheckBox* flag = p.box(qPrintable(action))) {
        flag->click();
        QCOMPARE(fragments(spy).last(), QString(fragment).replace("'1'", "'0'"));
    }
}

// With a file path as texture, the gradient editor opens on a default NuvGradient, and a 0 result
// emits nothing. With a gradient define, the editor starts from that define as NuvGradient
// normalises it, and a 1 result emits the escaped define followed by "|" and the kept multi part.
void TestNuvColorPickerTextures::gradientEditor()
{
    Picker p;
    p.show("1,1,1", "textures/effect2.jpg|" + kMulti, "1");
    QSignalSpy spy(&p.picker, &NuvColorPicker::colorChange);
    QString seen;
    onExec([&](QDialog* d) {
        seen = qobject_cast<NuvGradient*>(d)->getInfo();
        return 0;
    });
    p.button("Gradient")->click();
    QCOMPARE(seen, NuvGradient().getInfo()); // a file path starts from the empty define
    QCOMPARE(spy.count(), 0);

    const QString define = "<custome type='1' angle='0' stops='0:1,0,0,1;1:0,0,1,1'/>";
    NuvGradient normal;
    normal.setInfo(define);
    p.show("1,1,1", define + "|" + kMulti, "1");
    onExec([&](QDialog* d) {
        seen = qobject_cast<NuvGradient*>(d)->getInfo();
        return 1;
    });
    p.button("Gradient")->click();
    QCOMPARE(seen, normal.getInfo());
    QCOMPARE(fragments(spy),
             QStringList{"<color texture='" + escape(normal.getInfo()) + "|" + kMultiEscaped + "'/>"});
}

// Clear emits once and empties the multi part, so the dialog opens with no define. Its 0 result
// adds no emission, so the count stays 1.
void TestNuvColorPickerTextures::multiTextureDialog()
{
    Picker p;
    p.show("1,1,1", "textures/effect3.jpg|" + kMulti);
    QSignalSpy spy(&p.picker, &NuvColorPicker::colorChange);
    p.button("Clear")->click();
    QString seen = "unset";
    onExec([&](QDialog* d) {
        seen = qobject_cast<NuvMultiTexture*>(d)->getInfo();
        return 0;
    });
    p.button("Multi-Texture")->click();
    QCOMPARE(seen, QString());
    QCOMPARE(spy.count(), 1);

    // normal applies NuvMultiTexture's own formatting to kMulti, so the expected fragment matches
    // what the dialog returns.
    NuvMultiTexture normal(nullptr);
    normal.setInfo(kMulti);
    p.show("1,1,1", "textures/effect3.jpg");
    onExec([&](QDialog* d) {
        qobject_cast<NuvMultiTexture*>(d)->setInfo(kMulti);
        return 1;
    });
    p.button("Multi-Texture")->click();
    QCOMPARE(fragments(spy).last(), "<color texture='textures/effect3.jpg|" + escape(normal.getInfo()) + "'/>");

    // Without a texture part there is no "|".
    p.show("1,1,1", "");
    // The second handler is still installed, so this click again sets kMulti and accepts.
    p.button("Multi-Texture")->click();
    QCOMPARE(fragments(spy).last(), "<color texture='" + escape(normal.getInfo()) + "'/>");
}

// Each OpenFile request is recorded, and the empty answer stands for a cancel, which emits
// nothing. The dialog starts in the folder of the current texture. A file inside the media
// textures folder is stored relative, as "textures/effect2.png".
void TestNuvColorPickerTextures::textureFileDialog()
{
    Picker p;
    p.show("1,1,1", "textures/effect3.jpg|" + kMulti);
    QSignalSpy spy(&p.picker, &NuvColorPicker::colorChange);
    QVector<NuvPromptRequest> asked;
    QString answer;
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::OpenFile)
            return nuvtest::defaultAnswer(r);
        asked << r;
        return answer;
    });

    answer = ""; // cancelled
    p.button("Texture")->click();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(asked.last().title, QString("Texture Image Selector"));
    QCOMPARE(asked.last().filter, QString("Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)"));
    QCOMPARE(asked.last().folder, file2LocalPath("textures/effect3.jpg", "/media"));

    answer = texturesFolder() + "effect2.png";
    p.button("Texture")->click();
    QCOMPARE(fragments(spy), QStringList{"<color texture='textures/effect2.png|" + kMultiEscaped + "'/>"});

    // A file outside the media folder keeps its absolute path; the folder
    // of the last choice is remembered.
    answer = nuvtest::sandbox().path() + "/o'brien/a<b.png";
    // The quote and angle bracket in the name end up escaped in the fragment.
    QVERIFY(QDir().mkpath(QFileInfo(answer).path()));
    QVERIFY(QFile::copy(texturesFolder() + "effect2.png", answer));
    p.button("Texture")->click();
    // The next dialog opens at the last file chosen, even though that file sits inside the
    // textures folder.
    QCOMPARE(asked.last().folder, texturesFolder() + "effect2.png");
    QCOMPARE(fragments(spy).last(), "<color texture='" + escape(answer) + "|" + kMultiEscaped + "'/>");

    // A file that is no picture is told and changes nothing.
    const int changes = spy.count();
    answer = nuvtest::sandbox().path() + "/o'brien/notes.png";
    QVERIFY(writeFileSafely(answer, "no picture"));
    // The log is cleared so the Warning must come from this click.
    NuvPrompt::clearLog();
    p.button("Texture")->click();
    QCOMPARE(spy.count(), changes);
    QCOMPARE(NuvPrompt::log().last().kind, NuvPromptRequest::Warning);
    QVERIFY2(NuvPrompt::log().last().text.contains("notes.png"), qPrintable(NuvPrompt::log().last().text));
}

void TestNuvColorPickerTextures::moreTexturesSelector()
{
    Picker p;
    // The picker is shown so that the selector can become visible and be placed on screen.
    p.picker.show();
    p.show("0,1,0", "", "1");
    QSignalSpy spy(&p.picker, &NuvColorPicker::colorChange);
    p.more()->click();
    auto* selector = p.picker.findChild<NuvTextureSelector*>();
    QVERIFY(selector && selector->isVisible());
    const QPoint corner = p.more()->mapToGlobal(p.more()->contentsRect().bottomRight());
    // The selector's top-right corner sits at the More button's bottom-right corner.
    QCOMPARE(selector->pos(), QPoint(corner.x() - selector->width(), corner.y()));

    const QList<QToolButton*> listed = selector->findChildren<QToolButton*>();
    QCOMPARE(listed.size(), 2); // effect18 and effect2.png
    QCOMPARE(listed[1]->toolTip(), QString("effect2"));
    // Tinted like the picker: green over white.
    QCOMPARE(iconCentre(listed[0], 40), QColor(0, 255, 0));

    listed[0]->click();
    listed[1]->click();
    QCOMPARE(fragments(spy), QStringList({"<color texture='textures/effect18.png'/>",
                                          "<color texture='textures/effect2.png'/>"}));

    p.more()->click();
    // Clicking More again reuses the existing selector rather than adding a second one.
    QCOMPARE(p.picker.findChildren<NuvTextureSelector*>().size(), 1);
}

// The starting define in each row must reach the editor unchanged before the handler edits it.
void TestNuvColorPickerTextures::liveDefineEditors_data()
{
    QTest::addColumn<bool>("animation");
    QTest::addColumn<QString>("define");
    QTest::newRow("transform") << false << "0.25,0,45,2,2";
    QTest::newRow("animation") << true << "0,0,0.2,0,0";
}

// The editor emits on every edit while it is open. Each fragment carries the define as it stands
// after that edit, and the last one is what getCurSel keeps.
void TestNuvColorPickerTextures::liveDefineEditors()
{
    QFETCH(bool, animation);
    QFETCH(QString, define);
    const QString attribute = animation ? "textureanimation" : "texturetransform";
    Picker p;
    p.show("1,1,1", "", "0", animation ? "" : define, animation ? define : "");
    QSignalSpy spy(&p.picker, &NuvColorPicker::colorChange);
    QStringList expected;
    onExec([&](QDialog* d) {
        auto* editor = qobject_cast<NuvTextureDefineDialog*>(d);
        // Any mismatch returns 0 early, leaving expected short, so the size check below fails.
        if (!editor || bool(qobject_cast<NuvTextureAnimation*>(d)) != animation)
            return 0;
        const QList<QAbstractButton*> buttons = d->findChild<QDialogButtonBox*>()->buttons();
        if (buttons.size() != 1 || editor->m_szDefine != define)
            return 0;
        // Two edits while the editor is open, then Close.
        d->findChild<QDoubleSpinBox*>("spinbox_scrollx")->setValue(0.5);
        expected << editor->m_szDefine;
        d->findChild<QDoubleSpinBox*>("spinbox_scrolly")->setValue(-0.5);
        expected << editor->m_szDefine;
        buttons.first()->click();
        return 1;
    });
    p.button(animation ? "Animation" : "Transform")->click();
    QCOMPARE(expected.size(), 2);
    QStringList wanted;
    for (const QString& e : expected)
        wanted << QString("<color %1='%2'/>").arg(attribute, e);
    QCOMPARE(fragments(spy), wanted);
    QMap<QString, QString> map;
    p.picker.getCurSel(map);
    QCOMPARE(map[attribute], expected.last());
}

NUV_TEST_MAIN(TestNuvColorPickerTextures)
#include "tst_nuvcolorpickertextures.moc"
