#include "nuvpaneltest.h"

#include "kvttexttoolbar.h"
#include "nuvcolorpicker.h"
#include "nuveffecteditor.h"
#include "nuveffectsetup.h"
#include "nuvoutline.h"
#include "nuvpresentation.h"
#include "nuvshapepicker.h"
#include "nuvsvgsetup.h"
#include "nuvspinbox.h"
#include "nuvtranslate.h"
#include "qpropertydialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using nuvtest::PanelFixture;

namespace {

// "part.key=value" of each expectation, as read from a node.
QStringList readBack(PanelFixture& f, int id, const QStringList& expected)
{
    QStringList values;
    for (const QString& entry : expected) {
        const QString part = entry.section('.', 0, 0);
        const QString key = entry.section('.', 1).section('=', 0, 0);
        values << QString("%1.%2=%3").arg(part, key, f.value(id, part, key));
    }
    return values;
}

// The editor of a shape property row, found by the row's label.
QWidget* rowEditor(QPropertyDialog* dialog, const QString& label)
{
    auto* grid = dialog->findChild<QGridLayout*>();
    for (int row = 0; grid && row < grid->rowCount(); ++row) {
        auto* name = grid->itemAtPosition(row, 0) ? qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget()) : nullptr;
        if (name && name->text() == label && grid->itemAtPosition(row, 1))
            return grid->itemAtPosition(row, 1)->widget();
    }
    return nullptr;
}

void triggerEdit(PanelFixture& f, const char* action)
{
    f.manipulator()->m_pEditMenu->findChild<QAction*>(action)->trigger();
}

QToolButton* profileButton(NuvEffectEditor* editor, int profile)
{
    return editor->findChildren<QToolButton*>().value(profile);
}

QToolButton* shapeButton(NuvShapePicker* picker, const QString& type)
{
    return picker->m_buttons.value(picker->m_shapeKeys.indexOf(type));
}

} // namespace

class TestPropertyEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void fillColorChange_data();
    void fillColorChange();
    void colourShowsInView();
    void copyToOtherSide_data();
    void copyToOtherSide();
    void bevelEdits_data();
    void bevelEdits();
    void bevelShowsInView();
    void popupOpenersShowSharedValues();
    void textModes_data();
    void textModes();
    void shapeTypeChange_data();
    void shapeTypeChange();
    void svgChooserOkWithoutDrawing();
    void shapePropertyPopup_data();
    void shapePropertyPopup();
    void shapePropertyPopupLetsGoOfReplacedDocument();
    void undoAfterShapeEditKeepsRedo_data();
    void undoAfterShapeEditKeepsRedo();
    void reflectionEditIsOneRecord();
    void depthEditKeepsTextSize();

private:
    PanelFixture f;
};

void TestPropertyEditing::initTestCase()
{
    QVERIFY(f.start());
}

void TestPropertyEditing::init()
{
    f.reopen();
    QVERIFY(f.node(2) && f.node(9));
    f.widget<QRadioButton>("radFace")->setChecked(true);
    f.widget<QRadioButton>("rad_shapebevel")->setChecked(true);
}

void TestPropertyEditing::cleanup()
{
    for (QWidget* popup : std::initializer_list<QWidget*>{f.panel().m_pEffectPopup, f.panel().m_pShapePopup,
                                                          f.panel().m_pPropertyPopup})
        if (popup)
            popup->hide();
}

void TestPropertyEditing::cleanupTestCase()
{
    f.stop();
}

void TestPropertyEditing::fillColorChange_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<bool>("updateOther");
    QTest::addColumn<QStringList>("expected"); // on both selected nodes 2 and 8
    QTest::addColumn<int>("records");
    QTest::newRow("shape face colour") << 0 << "<color  color='1,0,1'/>" << false
                                       << QStringList{"shape.fillcolor=1,0,1", "shape.bevelcolor=<own>"} << 1;
    QTest::newRow("shape face and side")
        << 0 << "<color color='1,0,1'/>" << true << QStringList{"shape.fillcolor=1,0,1", "shape.bevelcolor=1,0,1"} << 1;
    QTest::newRow("shape side texture") << 1 << "<color texture='textures/wood.jpg'/>" << false
                                        << QStringList{"shape.beveltexture=textures/wood.jpg", "shape.filltexture="}
                                        << 1;
    QTest::newRow("shape side alpha to both") << 1 << "<color alpha='0.25098'/>" << true
                                              << QStringList{"shape.bevelalpha=0.25098", "shape.fillalpha=0.25098"}
                                              << 1;
    QTest::newRow("text face colour to both")
        << 2 << "<color color='0,1,1'/>" << true
        << QStringList{"text.fillcolor=0,1,1", "text.bevelcolor=0,1,1", "shape.fillcolor=<own>"} << 1;
    QTest::newRow("text outline alpha") << 3 << "<color alpha='0.501961'/>" << false
                                        << QStringList{"text.bevelalpha=0.501961", "text.fillalpha="} << 1;
    QTest::newRow("text culling") << 2 << "<color culling='1'/>" << false << QStringList{"text.fillculling=1"} << 1;
    QTest::newRow("texture transform")
        << 0 << "<color texturetransform='1,1,0,0,0'/>" << false << QStringList{"shape.filltexturetransform=1,1,0,0,0"}
        << 1;
    QTest::newRow("not a fragment") << 0 << "<color color='1,0,1'" << false << QStringList{"shape.fillcolor=<own>"}
                                    << 0;
    QTest::newRow("no colour attribute") << 0 << "<color shine='1'/>" << false
                                         << QStringList{"shape.fillcolor=<own>"} << 0;
}

// One colour report becomes one style on every selected node: the edited
// part, and the other part too when the picker's update box is on; the
// maps hold the values written; undo restores both nodes at once.
void TestPropertyEditing::fillColorChange()
{
    QFETCH(int, type);
    QFETCH(QString, fragment);
    QFETCH(bool, updateOther);
    QFETCH(QStringList, expected);
    QFETCH(int, records);
    // Node 8 has no text: a text style passes it by.
    const QList<int> ids = type >= 2 ? QList<int>{8, 2} : QList<int>{2, 8};
    f.select(ids);
    QMap<int, QStringList> before;
    for (int id : ids)
        before[id] = readBack(f, id, expected);
    const int history = f.doc()->historySize();
    emit f.widget<NuvColorPicker>("colorpicker")->colorChange(type, fragment, updateOther);
    QCOMPARE(f.doc()->historySize(), history + records);
    for (int id : ids) {
        if (type >= 2 && id == 8)
            continue;
        QStringList want = expected;
        for (int i = 0; i < want.size(); ++i)
            if (want[i].endsWith("=<own>"))
                want[i] = before[id][i];
        QCOMPARE(readBack(f, id, expected), want);
    }
    const QString first = expected.first();
    const QMap<QString, QString>& map = first.startsWith("text.") ? f.panel().m_textAttrs : f.panel().m_shapeAttrs;
    if (records)
        QCOMPARE(map.value(first.section('.', 1).section('=', 0, 0)), first.section('=', 1));
    if (records) {
        f.doc()->undo();
        for (int id : ids)
            QCOMPARE(readBack(f, id, expected), before[id]);
    }
}

// A colour picked on the Color page shows in the view at once, on every
// selected node, the side colour with it when Update is on; the text's own
// colour on the text alone.
void TestPropertyEditing::colourShowsInView()
{
    f.select({2, 8});
    const QImage before = f.picture();
    auto* picker = f.widget<NuvColorPicker>("colorpicker");
    emit picker->colorChange(NuvColorPicker::COLORSEL_SHAPEFILL, "<color color='0,1,0'/>", true);
    const QImage after = f.picture();
    QCOMPARE(nuvtest::colourPixels(after, 0), 0);
    QCOMPARE(nuvtest::colourPixels(after, 2), 0);
    QCOMPARE(nuvtest::colourPixels(after, 3), 0);
    QVERIFY(nuvtest::colourPixels(after, 1) >
            nuvtest::colourPixels(before, 1) + nuvtest::colourPixels(before, 3) + nuvtest::colourPixels(before, 0) / 2);

    f.widget<QRadioButton>("radText")->click();
    emit picker->colorChange(NuvColorPicker::COLORSEL_TEXTFILL, "<color color='1,0,0'/>", false);
    QVERIFY(nuvtest::colourPixels(f.picture(), 0) > 200);
}

void TestPropertyEditing::copyToOtherSide_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("shape face to side") << "radFace" << "shape" << "fill" << "bevel";
    QTest::newRow("shape side to face") << "radSide" << "shape" << "bevel" << "fill";
    QTest::newRow("text outline to face") << "radOutline" << "text" << "bevel" << "fill";
}

// The picker's copy button puts the current node's values of the edited
// part onto the other part of all three selected nodes, in one undo step.
void TestPropertyEditing::copyToOtherSide()
{
    QFETCH(QString, radio);
    QFETCH(QString, part);
    QFETCH(QString, from);
    QFETCH(QString, to);
    const QStringList keys{"color", "alpha", "texture", "texturetransform", "textureanimation", "texturecolorblend",
                           "texturereflect", "texturemirror", "culling"};
    NuvAttribute* source = f.node(2)->getNuvElement(part)->m_pAttribute;
    source->setAttrValue(from + "texture", "textures/marble.jpg");
    source->setAttrValue(from + "texturemirror", "1");
    const QList<int> ids{3, 8, 2};
    f.select(ids);
    f.widget<QRadioButton>(qPrintable(radio))->click();
    QStringList wanted, kept;
    for (const QString& key : keys)
        wanted << source->attrValue(from + key, "");
    QMap<int, QStringList> before;
    for (int id : ids)
        for (const QString& key : keys)
            before[id] << f.value(id, part, to + key) << f.value(id, part, from + key);
    const int history = f.doc()->historySize();

    auto* picker = f.widget<NuvColorPicker>("colorpicker");
    nuvtest::formWidget<QAbstractButton>(*picker, "copyOther")->click();

    QCOMPARE(f.doc()->historySize(), history + 1);
    for (int id : ids) {
        if (!f.node(id)->getNuvElement(part))
            continue;
        QStringList copied, own;
        for (const QString& key : keys) {
            copied << f.value(id, part, to + key);
            own << f.value(id, part, from + key);
        }
        QCOMPARE(copied, wanted);
        QStringList ownBefore;
        for (int i = 0; i < keys.size(); ++i)
            ownBefore << before[id][2 * i + 1];
        QCOMPARE(own, ownBefore);
    }
    f.doc()->undo();
    for (int id : ids) {
        QStringList now;
        for (const QString& key : keys)
            now << f.value(id, part, to + key) << f.value(id, part, from + key);
        QCOMPARE(now, before[id]);
    }
}

void TestPropertyEditing::bevelEdits_data()
{
    QTest::addColumn<QString>("editor"); // "page" or "popup"
    QTest::addColumn<bool>("textPart");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("untouched");
    QTest::newRow("page, shape") << "page" << false << "shape" << "text";
    QTest::newRow("page, text") << "page" << true << "text" << "shape";
    QTest::newRow("shape popup") << "popup" << false << "shape" << "text";
    QTest::newRow("text popup") << "popup" << true << "text" << "shape";
}

// A bevel profile, height or round flag goes to the part the Bevel page's
// radio buttons choose, or that the popup was opened for, on every selected
// node.
void TestPropertyEditing::bevelEdits()
{
    QFETCH(QString, editor);
    QFETCH(bool, textPart);
    QFETCH(QString, edited);
    QFETCH(QString, untouched);
    f.select({3, 2});
    NuvEffectEditor* bevel = nullptr;
    if (editor == "page") {
        f.widget<QRadioButton>(textPart ? "rad_textbevel" : "rad_shapebevel")->click();
        bevel = f.widget<NuvEffectEditor>("wnd_bevel");
    } else {
        bevel = f.panel().m_pEffectPopup;
        textPart ? f.panel().on_btn_texteffect_clicked() : f.panel().on_btn_shapeeffect_clicked();
        QVERIFY(bevel->isVisible());
        QCOMPARE(bevel->m_bShape, !textPart);
    }
    const QString otherBevel = f.value(2, untouched, "bevel");
    const int history = f.doc()->historySize();
    profileButton(bevel, 12)->click();
    bevel->findChild<QCheckBox*>()->click();
    nuvtest::typeNumber(bevel->findChild<NuvSpinBox*>(), 2);
    QCOMPARE(f.doc()->historySize(), history + 3);
    QCOMPARE(f.value(2, edited, "bevel"), QString("12"));
    QCOMPARE(f.value(2, edited, "bevelheight"), QString("2"));
    QCOMPARE(f.value(2, untouched, "bevel"), otherBevel);
    if (edited == "shape") {
        QCOMPARE(f.value(3, "shape", "bevel"), QString("12"));
        QCOMPARE(f.value(3, "shape", "bevelround"), QString("1"));
    }
    QCOMPARE((edited == "shape" ? f.panel().m_shapeAttrs : f.panel().m_textAttrs).value("bevel"), QString("12"));
    f.widget<QRadioButton>("rad_shapebevel")->setChecked(true);
}

// A deeper bevel shows in the view at once: the ring of side colour round
// the red face grows.
void TestPropertyEditing::bevelShowsInView()
{
    f.select({2});
    const int before = nuvtest::colourPixels(f.picture(), 2);
    nuvtest::typeNumber(f.widget<NuvEffectEditor>("wnd_bevel")->findChild<NuvSpinBox*>(), 2);
    QCOMPARE(f.value(2, "shape", "bevelheight"), QString("2"));
    QVERIFY2(nuvtest::colourPixels(f.picture(), 2) > before + 500,
             qPrintable(QString("%1 -> %2").arg(before).arg(nuvtest::colourPixels(f.picture(), 2))));
}

// The popups open with what the selected nodes share, the defaults where
// they differ, and a stored profile no button stands for checks none.
void TestPropertyEditing::popupOpenersShowSharedValues()
{
    TovraProperty& p = f.panel();
    const auto checkedProfile = [&p] {
        const QList<QToolButton*> buttons = p.m_pEffectPopup->findChildren<QToolButton*>();
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                return i;
        return -1;
    };
    f.select({2});
    p.on_btn_texteffect_clicked();
    QCOMPARE(checkedProfile(), 3);
    QCOMPARE(p.m_pEffectPopup->findChild<NuvSpinBox*>()->value(), 0.5);
    p.on_btn_shapeeffect_clicked();
    QCOMPARE(checkedProfile(), 4);
    QVERIFY(p.m_pEffectPopup->findChild<QCheckBox*>()->isChecked());
    f.select({2, 3});
    p.on_btn_shapeeffect_clicked();
    QCOMPARE(checkedProfile(), 0);
    QCOMPARE(p.m_pEffectPopup->findChild<NuvSpinBox*>()->value(), 0.0);
    QVERIFY(!p.m_pEffectPopup->findChild<QCheckBox*>()->isChecked());
    f.node(3)->m_pShape->m_pAttribute->setAttrValue("bevel", "99");
    f.select({3});
    p.on_btn_shapeeffect_clicked();
    QCOMPARE(checkedProfile(), -1);

    p.on_btn_shapetype_clicked();
    QVERIFY(p.m_pShapePopup->isVisible());
    QVERIFY(shapeButton(p.m_pShapePopup, "ellipse")->isChecked());
    f.select({3, 8});
    p.on_btn_shapetype_clicked();
    QVERIFY(shapeButton(p.m_pShapePopup, "rect")->isChecked());
    // Opening writes nothing.
    QVERIFY(!f.doc()->m_bModified);
}

void TestPropertyEditing::textModes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("plateShown");
    QTest::newRow("2D text") << "btn_style_2dtext"
                             << QStringList{"shape.fillalpha=0.0", "shape.bevelalpha=0.0", "shape.border=0",
                                            "shape.withtext=0", "text.type=0"}
                             << false;
    QTest::newRow("3D text") << "btn_style_3dtext" << QStringList{"shape.fillalpha=0.0", "text.type=1"} << false;
    QTest::newRow("2D text and shape") << "btn_style_2dtextshape"
                                       << QStringList{"shape.fillalpha=1.0", "shape.bevelalpha=1.0", "text.type=0"}
                                       << true;
    QTest::newRow("3D text and shape") << "btn_style_3dtextshape" << QStringList{"shape.fillalpha=1.0", "text.type=1"}
                                       << true;
    QTest::newRow("shape hole") << "btn_style_shapehole"
                                << QStringList{"shape.withtext=1", "shape.bevelheight=0.3", "text.type=1"} << true;
    QTest::newRow("shape border") << "btn_style_3dtextshapeborder"
                                  << QStringList{"shape.border=1", "shape.withtext=0", "text.type=1"} << true;
}

// Each Text Mode button writes its style on the selected nodes; without the
// shape the red plate leaves the view.
void TestPropertyEditing::textModes()
{
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    f.node(2)->m_pShape->m_pAttribute->setAttrValue("fillalpha", "0.0");
    f.node(2)->m_pShape->m_pAttribute->setAttrValue("bevelalpha", "0.0");
    f.select({2});
    const int history = f.doc()->historySize();
    f.widget<QToolButton>(qPrintable(button))->click();
    QCOMPARE(readBack(f, 2, expected), expected);
    QCOMPARE(f.doc()->historySize(), history + 1);
    QTEST(nuvtest::colourPixels(f.picture(), 0) > 300, "plateShown");
}

void TestPropertyEditing::shapeTypeChange_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("ext1");
    QTest::addColumn<QString>("ext2");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("squareShrinks"); // 1 yes, 0 unchanged, -1 not judged
    QTest::newRow("ellipse") << "ellipse" << "" << "" << QStringList{"shape.shapetype=ellipse"} << 1 << 1;
    QTest::newRow("glyph with quotes") << "textshape" << "Deja'Vu %3" << "<&\">"
                                       << QStringList{"shape.shapetype=textshape", "shape.font=Deja'Vu %3",
                                                      "shape.text=<&\">"}
                                       << 1 << -1;
    QTest::newRow("textshape without glyph") << "textshape" << "" << ""
                                             << QStringList{"shape.shapetype=textshape", "shape.text="} << 1 << -1;
    QTest::newRow("svg") << "svg" << "svg/it's.svg" << "" << QStringList{"shape.shapetype=svg", "shape.svgfile=svg/it's.svg"}
                         << 1 << -1;
    QTest::newRow("svg without file") << "svg" << "" << "" << QStringList{"shape.shapetype=svg", "shape.svgfile="}
                                      << 1 << -1;
}

// A shape type chosen in the picker goes to every selected node in one step,
// texts and file names arriving whole, an empty file name too. The shape
// property editor follows the new type.
void TestPropertyEditing::shapeTypeChange()
{
    QFETCH(QString, type);
    QFETCH(QString, ext1);
    QFETCH(QString, ext2);
    QFETCH(QStringList, expected);
    QFETCH(int, records);
    QFETCH(int, squareShrinks);
    f.select({8, 2});
    const int yellow = nuvtest::colourPixels(f.picture(), 3);
    const int history = f.doc()->historySize();
    emit f.widget<NuvShapePicker>("wnd_shapetype")->shapeChange(type, ext1, ext2);
    const int yellowAfter = nuvtest::colourPixels(f.picture(), 3);
    if (squareShrinks == 1) {
        QVERIFY2(yellowAfter < yellow * 0.85 && yellowAfter > yellow * 0.6,
                 qPrintable(QString("%1 -> %2").arg(yellow).arg(yellowAfter)));
        const auto* rows = f.widget<QPropertyDialog>("wnd_shapeproperty")->findChild<QGroupBox*>();
        QVERIFY(rows);
        QCOMPARE(rows->title(), QString("Ellipse Properties"));
    }
    else if (squareShrinks == 0)
        QCOMPARE(yellowAfter, yellow);
    QCOMPARE(f.doc()->historySize(), history + records);
    QCOMPARE(readBack(f, 2, expected), expected);
    QCOMPARE(readBack(f, 8, expected), expected);
    if (records)
        QCOMPARE(f.panel().m_shapeAttrs.value("shapetype"), type);
}

// OK in the SVG chooser with no drawing chosen still makes the selection
// SVG shapes, with an empty file, in one step.
void TestPropertyEditing::svgChooserOkWithoutDrawing()
{
    f.select({8, 2});
    const int history = f.doc()->historySize();
    QStringList ran;
    NuvPrompt::setHandler([&ran](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::Exec)
            return nuvtest::defaultAnswer(r);
        ran << r.dialog->metaObject()->className();
        // The chooser runs for real; the user presses OK with nothing chosen.
        QDialog* chooser = r.dialog;
        QTimer::singleShot(0, chooser, [chooser] {
            chooser->findChild<QListWidget*>()->setCurrentRow(-1);
            chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        return std::nullopt;
    });
    shapeButton(f.widget<NuvShapePicker>("wnd_shapetype"), "svg")->click();
    nuvtest::installDefaultHandler();
    QCOMPARE(ran, QStringList{"NuvSVGSetup"});
    const QStringList expected{"shape.shapetype=svg", "shape.svgfile="};
    QCOMPARE(readBack(f, 2, expected), expected);
    QCOMPARE(readBack(f, 8, expected), expected);
    QCOMPARE(f.doc()->historySize(), history + 1);
}

void TestPropertyEditing::shapePropertyPopup_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<bool>("opens");
    QTest::newRow("ellipse") << QList<int>{3} << true;
    QTest::newRow("group") << QList<int>{3, 4} << false;
    QTest::newRow("no type") << QList<int>{6} << false;
    QTest::newRow("picture") << QList<int>{9} << false;
    QTest::newRow("nothing") << QList<int>() << false;
}

// The shape property popup opens for a base node with a shape, made once
// and bound to the current node each time.
void TestPropertyEditing::shapePropertyPopup()
{
    QFETCH(QList<int>, selection);
    QFETCH(bool, opens);
    TovraProperty panel(f.m_window->centralWidget());
    f.select(selection);
    panel.on_btn_ShapeProperty_clicked();
    QCOMPARE(panel.m_pPropertyPopup != nullptr, opens);
    if (!opens)
        return;
    QPropertyDialog* popup = panel.m_pPropertyPopup;
    QVERIFY(popup->isVisible());
    QVERIFY(popup->findChild<QLabel*>()->text().startsWith("Ellipse"));
    popup->hide();
    f.select({8});
    panel.on_btn_ShapeProperty_clicked();
    QCOMPARE(panel.m_pPropertyPopup, popup);
    QVERIFY(popup->findChild<QLabel*>()->text().startsWith("Rect"));
    popup->hide();
}

// An edit made in the popup belongs to its node: when the document is
// replaced with the popup still open, the popup lets go of that node before
// it is freed, and opening it again in the new document records nothing of
// the old one (under ASan, a freed node read here is reported).
void TestPropertyEditing::shapePropertyPopupLetsGoOfReplacedDocument()
{
    TovraProperty& panel = f.panel();
    f.select({3});
    panel.on_btn_ShapeProperty_clicked();
    QPropertyDialog* popup = panel.m_pPropertyPopup;
    QVERIFY(popup && popup->isVisible());
    auto* box = popup->findChild<QDoubleSpinBox*>();
    QVERIFY(box);
    box->setValue(box->value() + 0.25);
    popup->on_btnapply();

    f.reopen();
    QVERIFY(!popup->isVisible());
    QCOMPARE(popup->boundNode(), nullptr);
    QCOMPARE(f.doc()->historySize(), 0);

    f.select({8});
    panel.on_btn_ShapeProperty_clicked();
    QCOMPARE(popup->boundNode(), f.node(8));
    QVERIFY(popup->findChild<QLabel*>()->text().startsWith("Rect"));
    popup->hide();
    QCOMPARE(f.doc()->historySize(), 0);
}

void TestPropertyEditing::undoAfterShapeEditKeepsRedo_data()
{
    QTest::addColumn<bool>("popup");
    QTest::newRow("shape page") << false;
    QTest::newRow("popup") << true;
}

// A user pastes a copy, changes its Hole and undoes: the Hole edit, made
// one step before the undo runs, is undone first, then the paste; Redo
// brings the copy back and then its Hole. No record is made in the middle
// of a step, so none is left naming the removed copy.
void TestPropertyEditing::undoAfterShapeEditKeepsRedo()
{
    QFETCH(bool, popup);
    f.select({3});
    const int history = f.doc()->historySize();
    f.manipulator()->copyNode();
    f.manipulator()->pasteNode();
    QCOMPARE(f.manipulator()->m_selNodes.size(), 1);
    NuvNode* pasted = f.manipulator()->m_selNodes.first();
    QVERIFY(pasted != f.node(3));
    const int id = pasted->nodeId();
    QCOMPARE(f.doc()->historySize(), history + 1);
    QPropertyDialog* editor = f.widget<QPropertyDialog>("wnd_shapeproperty");
    if (popup) {
        f.panel().on_btn_ShapeProperty_clicked();
        editor = f.panel().m_pPropertyPopup;
        QVERIFY(editor->isVisible());
    }
    QCOMPARE(editor->boundNode(), pasted);
    auto* hole = qobject_cast<QDoubleSpinBox*>(rowEditor(editor, "Hole"));
    QVERIFY(hole);
    hole->setValue(0.5);
    editor->on_btnapply();
    QCOMPARE(f.value(id, "shape", "hole"), QString("0.5"));

    triggerEdit(f, "actionUndo");
    QVERIFY(f.node(id));
    QVERIFY(f.value(id, "shape", "hole") != "0.5");
    triggerEdit(f, "actionUndo");
    QVERIFY(!f.doc()->findNode(id));
    QCOMPARE(f.doc()->historySize(), history); // nothing left behind for the removed copy
    QVERIFY(f.doc()->canRedo());

    triggerEdit(f, "actionRedo");
    QVERIFY(f.doc()->findNode(id));
    triggerEdit(f, "actionRedo");
    QCOMPARE(f.value(id, "shape", "hole"), QString("0.5"));
    QCOMPARE(f.doc()->historySize(), history + 2);
    QVERIFY(!f.doc()->canRedo());
    if (popup)
        editor->hide();
    QCOMPARE(f.doc()->historySize(), history + 2);
}

// Switching the reflection on writes the current node's three values in one
// undo step, the other panel follows, and the mirror image shows in the
// view; with two nodes selected nothing is written.
void TestPropertyEditing::reflectionEditIsOneRecord()
{
    f.select({8});
    const int yellowBefore = nuvtest::colourPixels(f.picture(), 3);
    auto* page = f.widget<NuvEffectSetup>("widget_effect2");
    const int history = f.doc()->historySize();
    // The user turns it on from the keyboard on the Design page.
    f.widget<QTabWidget>("toolBox")->setCurrentWidget(f.widget<QWidget>("tabDesign"));
    auto* group = nuvtest::formWidget<QGroupBox>(*page, "group_reflection");
    group->setFocus();
    QTest::keyClick(group, Qt::Key_Space);
    QCOMPARE(f.doc()->historySize(), history + 1);
    QCOMPARE(f.value(8, "node", "reflection"), QString("1"));
    QCOMPARE(f.value(8, "node", "reflectionfade"), QString("0.5"));
    QCOMPARE(f.value(8, "node", "reflectiondistance"), QString("1"));
    bool on = false;
    float fade = 0, distance = 0;
    f.panel().m_pReflectionPopup->getSel(on, fade, distance);
    QVERIFY(on);
    QVERIFY(nuvtest::colourPixels(f.picture(), 3) > yellowBefore * 1.3);
    f.doc()->undo();
    QCOMPARE(f.value(8, "node", "reflection"), QString());

    f.select({2, 8});
    const int undone = f.doc()->historySize();
    emit page->effectChange();
    QCOMPARE(f.doc()->historySize(), undone);
    QCOMPARE(f.value(8, "node", "reflection"), QString());
}

// Depth typed on the Shape page deepens the object and nothing else: the
// text keeps the width and height a new font size gave it, though the
// Shape page's size boxes still showed the old ones.
void TestPropertyEditing::depthEditKeepsTextSize()
{
    f.reopen(R"(<presentation size='1280:720:Pixel:72:Pixel/Inch:1'
 background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;">
<slide id='7' name='main'>
<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' height='15' animatestyle='0'>
  <textelement text='TEXT' fontsize='200' depth='6' charalign='1' textalign='1' type='1' fillcolor='1,0,0'/></node>
</slide></presentation>)");
    f.select({2});
    auto* fontSize = nuvtest::formWidget<QDoubleSpinBox>(*f.m_window->m_pTextToolbar, "fontSizeComboBox");
    nuvtest::typeNumber(fontSize, 300);
    QCOMPARE(f.value(2, "node", "width") + "x" + f.value(2, "node", "height"), QString("90x22.5"));
    const QRectF textBox = NuvOutline::of(f.node(2), NuvOutline::Text)->bounds();
    const auto redWidth = [](const QImage& image) {
        int left = image.width(), right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (nuvtest::dominated(image.pixel(x, y), 0)) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        return right - left;
    };
    const int shownWidth = redWidth(f.picture());

    auto* depth = nuvtest::formWidget<NuvSpinBox>(*f.widget<NuvTranslate>("wndTranslate"), "edDepth");
    nuvtest::typeNumber(depth, 12);
    QCOMPARE(f.value(2, "node", "depth"), QString("12"));
    QCOMPARE(f.value(2, "node", "width") + "x" + f.value(2, "node", "height"), QString("90x22.5"));
    QCOMPARE(NuvOutline::of(f.node(2), NuvOutline::Text)->bounds(), textBox);
    QVERIFY(qAbs(redWidth(f.picture()) - shownWidth) <= 2);
}

NUV_TEST_MAIN(TestPropertyEditing)
#include "tst_propertyediting.moc"
