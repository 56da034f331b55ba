/*
 * Qt Test cases for the property dock, run against one main window that initTestCase opens and
 * every case shares. Before each case init reopens the small document in kDoc and blanks the
 * values of the panel's two attribute maps, so every case starts from the same nodes, a cleared
 * prompt log and empty map values. Cases pick nodes through select, which rebuilds the
 * manipulator's selection in the given order, then call the panel or emit the manipulator's
 * signals. valueOf and valuesOf read element attributes back so values can be compared before an
 * edit, after it, and after undo and redo. Cases that only inspect the form build their own
 * TovraProperty so clicks never reach the shared panel.
 */
#include "nuvapptest.h"

#include "kvtlanguage.h"
#include "kvtpresetfile.h"
#include "tovramain.h"
#include "tovraproperty.h"

#include "nuvattribute.h"
#include "nuvcolorpicker.h"
#include "nuveffecteditor.h"
#include "nuveffectsetup.h"
#include "nuvelement.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvshapepicker.h"
#include "nuvslide.h"
#include "nuvtranslate.h"
#include "qogreglwidget.h"

#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>

// Lets QSignalSpy store NuvNode* arguments and lets args[0].value<NuvNode*>() read them back in
// shapeTypeSignal; initTestCase also registers the type at run time.
Q_DECLARE_METATYPE(NuvNode*)

namespace {

// A text node with a shape plate, a shape, a group with a child and a node
// without a type, on a slide with the id 7.
const char* kDoc = R"(<presentation><slide id='7' name='main'>
<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' height='20'>
  <shapeelement shapetype='rect' fillcolor='1,0,0' bevel='1' border='0'/>
  <textelement text='Hi' type='1' fillcolor='0,0,1'/></node>
<node nodeid='3' name='Plate' type='basenode' width='40' height='40'>
  <shapeelement shapetype='ellipse' fillcolor='0,1,0' bevel='2' bevelheight='0.5' border='0'/></node>
<node nodeid='4' name='Group' type='groupnode'>
  <node nodeid='5' name='Inner' type='basenode'><shapeelement fillcolor='0,0,0'/></node></node>
<node nodeid='6' name='Untyped' width='10' height='10'/>
</slide></presentation>)";

// Text of every Qt message logged while collectMessage is installed; cleared before each
// collection starts.
QStringList g_messages;
// The handler collectMessage replaced; messages are passed on to it, and reinstalling it ends the
// collection.
QtMessageHandler g_previousHandler = nullptr;

// Records the text and then forwards the message unchanged, so output still reaches the previous
// handler.
void collectMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_messages << text;
    g_previousHandler(type, context, text);
}

// Text of an element's attribute ("shape" or "text"); a missing attribute
// reads as empty, as the engine's undo writes it back.
QString valueOf(NuvNode* node, const QString& part, const QString& key)
{
    // part is the tag name taken from a style fragment, "shape" or "text", and is passed to
    // getNuvElement as given.
    NuvElement* element = node->getNuvElement(part);
    // The "<no shape>" or "<no text>" marker keeps a node that lacks the element apart from one
    // whose attribute is empty; node 6, with no elements, gives "<no shape>".
    return element ? element->m_pAttribute->attrValue(key, "") : QString("<no %1>").arg(part);
}

// Every value the fragment names, as the nodes hold them now.
QStringList valuesOf(const QList<NuvNode*>& nodes, const QString& style)
{
    // If style is not XML, documentElement is null, the loop adds nothing and the result is an
    // empty list.
    QDomDocument doc;
    doc.setContent(style);
    QStringList values;
    // Order is node first, then part, then attribute, so two lists from the same nodes and
    // fragment line up item by item; nodes {6, 2} with "<shape fillcolor=.../>" give ["<no
    // shape>", "1,0,0"].
    for (NuvNode* node : nodes)
        for (QDomElement part = doc.documentElement().firstChildElement(); !part.isNull();
             part = part.nextSiblingElement()) {
            const QDomNamedNodeMap attrs = part.attributes();
            for (int i = 0; i < attrs.count(); ++i)
                values << valueOf(node, part.tagName(), attrs.item(i).nodeName());
        }
    return values;
}

} // namespace

// Each private slot is one Qt Test case; the ones ending in _data supply the rows of the case with
// the same name.
class TestTovraProperty : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void namedSlotsFindTheirObjects();
    void constructingAndFillingWritesNothing();
    void formAfterConstruction();
    void ranges_data();
    void ranges();
    void exclusiveChoices();
    void listsAndKeySets();
    void iconsAllLoad();
    void popupsAndBackgroundMenu();
    void languageChangeRetranslatesCaptions();
    void styleChangeIsOneUndoStep_data();
    void styleChangeIsOneUndoStep();
    void nothingChanges_data();
    void nothingChanges();
    void shapeTypeSignal_data();
    void shapeTypeSignal();
    void mapsTakeWrittenValues();
    void attributeWritesGoToCurrentNode();
    void formatBrush_data();
    void formatBrush();
    void replaceRecordCarriesSlideId_data();
    void replaceRecordCarriesSlideId();
    void f5ReloadsTemplateLibrary_data();
    void f5ReloadsTemplateLibrary();
    void rightClickOpensNoMenu();

private:
    // The window's own dock, the one connected to the manipulator, as opposed to the extra panels
    // some cases build.
    TovraProperty& panel() { return *m_window->m_pProperty; }
    NuvManipulator* manipulator() { return m_window->m_pOgreWidget->m_pManipulator; }
    NuvPresentation* doc() { return m_window->m_pPresentation; }
    // Looks the node up by its nodeid attribute in the currently open document, so the pointer is
    // only valid until the next reopen.
    NuvNode* node(int id) { return doc()->findNode(id); }
    // Replaces the selection with the given ids in that order and returns the nodes in the same
    // order; an empty list leaves nothing selected.
    QList<NuvNode*> select(const QList<int>& ids);

    // Created once and shared by every case; reset in cleanupTestCase.
    std::unique_ptr<TovraMain> m_window;
};

void TestTovraProperty::initTestCase()
{
    qRegisterMetaType<NuvNode*>();
    // A failing check in initTestCase stops the whole run, since no case can work without the
    // window.
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
}

void TestTovraProperty::init()
{
    // Reset before each case, so collectMessage never stays installed into the next case.
    nuvtest::installDefaultHandler();
    // Cases such as popupsAndBackgroundMenu count prompt requests from zero.
    NuvPrompt::clearLog();
    // Reopening puts back any attribute, slide id or node an earlier case changed;
    // attributeWritesGoToCurrentNode and formatBrush also expect a history size of 0 or 1 right
    // after it.
    nuvtest::openDefine(*m_window, kDoc);
    QVERIFY(node(2) && node(6));
    // Only the values are cleared; the keys stay, so the key counts checked in listsAndKeySets and
    // mapsTakeWrittenValues still hold and no value written by an earlier case carries over.
    for (auto* map : {&panel().m_textAttrs, &panel().m_shapeAttrs})
        for (QString& value : *map)
            value.clear();
}

void TestTovraProperty::cleanupTestCase()
{
    // The cases leave the document edited, so the flag is cleared before the window is destroyed.
    doc()->setModified(false);
    m_window.reset();
}

QList<NuvNode*> TestTovraProperty::select(const QList<int>& ids)
{
    manipulator()->clearNode(true);
    QList<NuvNode*> nodes;
    for (int id : ids) {
        nodes << node(id);
        // Nodes are added one by one; attributeWritesGoToCurrentNode shows that a node attribute
        // write reaches only the last one added.
        manipulator()->addNode(node(id), true);
    }
    return nodes;
}

// Every slot named after a form object and a signal finds them: a misspelt
// object name would leave its slot unconnected and say so. The one slot that
// names no object is the table handler of the Light page.
void TestTovraProperty::namedSlotsFindTheirObjects()
{
    // Collection covers only the building of the second panel, so messages from other code are not
    // counted.
    g_messages.clear();
    g_previousHandler = qInstallMessageHandler(collectMessage);
    {
        // The inner scope destroys this panel before the previous handler comes back.
        TovraProperty second(m_window->centralWidget());
    }
    qInstallMessageHandler(g_previousHandler);
    // Keeps only the warnings about slots that found no matching object or signal; exactly one
    // such warning is expected.
    const QStringList unmatched = g_messages.filter("connectSlotsByName");
    QCOMPARE(unmatched, QStringList({"QMetaObject::connectSlotsByName: No matching signal for "
                                     "on_tableObject_currentItemChanged(QTableWidgetItem*,QTableWidgetItem*)"}));
}

// Building a panel and filling it from a document with a selection writes no
// attribute and records no undo step.
void TestTovraProperty::constructingAndFillingWritesNothing()
{
    // The selection exists before the second panel is built, so filling it reads real nodes.
    select({2, 3});
    // The global write counter and the history size are taken before anything else runs, so any
    // write made by building, loading, reselecting, the manipulator's signals or the language
    // events shows up.
    const quint64 writes = NuvAttribute::writeCount();
    const int history = doc()->historySize();
    {
        TovraProperty second(m_window->centralWidget());
        second.setPresentation(doc());
        second.loadObjectLibrary();
        second.loadShapeStyle();
        second.loadTextStyle();
        // A new selection, including the group 4, is made while the second panel exists, so both
        // panels react to it.
        select({3, 2, 4});
        emit manipulator()->lightChange();
        emit manipulator()->statusNodechanged("1,2,3");
        QEvent change(QEvent::LanguageChange);
        // Both panels receive the change event, the extra one and the window's own.
        QApplication::sendEvent(&second, &change);
        QApplication::sendEvent(&panel(), &change);
    }
    QCOMPARE(NuvAttribute::writeCount(), writes);
    QCOMPARE(doc()->historySize(), history);
    // Reading state must not mark the document as changed.
    QVERIFY(!doc()->m_bModified);
}

void TestTovraProperty::formAfterConstruction()
{
    // Built without a parent so the form's state right after construction is seen, untouched by
    // any selection.
    TovraProperty fresh(nullptr);
    QCOMPARE(fresh.objectName(), QString("TovraProperty"));
    QCOMPARE(fresh.windowTitle(), QString("Properties"));
    QCOMPARE(fresh.features(), QDockWidget::NoDockWidgetFeatures);
    // Minimum and maximum width are equal, so the dock's width is fixed at 430.
    QCOMPARE(fresh.minimumWidth(), 430);
    QCOMPARE(fresh.maximumWidth(), 430);
    QCOMPARE(fresh.minimumHeight(), 666);

    const auto* pages = nuvtest::formWidget<QTabWidget>(fresh, "toolBox");
    QCOMPARE(pages->tabPosition(), QTabWidget::East);
    QStringList captions, names;
    for (int i = 0; i < pages->count(); ++i) {
        captions << pages->tabText(i);
        names << pages->widget(i)->objectName();
    }
    QCOMPARE(captions, QStringList({"Styles", "Color", "Bevel", "Shape", "Design", "Animation", "Light"}));
    QCOMPARE(names, QStringList({"tabStyle", "tabColor", "tabBevel", "tabShape", "tabDesign", "tabAnimation",
                                 "tabLight"}));
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(nuvtest::formWidget<QTabWidget>(fresh, "tabWidget")->currentIndex(), 0);
    const auto* library = nuvtest::formWidget<QTabWidget>(fresh, "tabNodeTemplate");
    // A panel that has not been given loadObjectLibrary has no library tabs and so no current tab.
    QCOMPARE(library->count(), 0);
    QCOMPARE(library->currentIndex(), -1);

    // The pages start on the shape: face colour, shape bevel, shape distortion.
    for (const char* part : {"radFace", "rad_shapebevel", "rad_shapedistort"})
        QVERIFY2(nuvtest::formWidget<QRadioButton>(fresh, part)->isChecked(), part);
    auto* picker = nuvtest::formWidget<NuvColorPicker>(fresh, "colorpicker");
    QCOMPARE(nuvtest::formWidget<QAbstractButton>(*picker, "updateOther")->text(), QString("Update to side"));

    // Light editing is off, so the lights cannot be changed yet.
    QVERIFY(!nuvtest::formWidget<QPushButton>(fresh, "btn_EditLight")->isChecked());
    for (const char* light : {"groupBoxLight1", "groupBoxLight2", "groupBoxLight3"}) {
        auto* group = nuvtest::formWidget<QGroupBox>(fresh, light);
        QVERIFY(group->isCheckable() && group->isChecked());
        QVERIFY(!group->isEnabled());
    }
    QVERIFY(!nuvtest::formWidget<QGroupBox>(fresh, "group_animateitem")->isChecked());
    QVERIFY(!nuvtest::formWidget<QGroupBox>(fresh, "group_animate_light")->isChecked());
    // Building a panel leaves the shared manipulator's light editing off as well.
    QVERIFY(!m_window->m_pOgreWidget->m_pManipulator->m_bEditLight);
}

void TestTovraProperty::ranges_data()
{
    // The properties are read through QObject::property, so spin boxes and sliders share the same
    // columns.
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("suffix");
    // Nothing is selected: the transparency shows an opaque node.
    QTest::newRow("node alpha") << "ed_nodealpha" << 0.0 << 255.0 << 255.0 << "";
    // A slider has no suffix property; the invalid QVariant turns into an empty string, which
    // matches "".
    QTest::newRow("node alpha slider") << "slider_nodealpha" << 0.0 << 255.0 << 255.0 << "";
    QTest::newRow("intensity") << "ed_distort_intensity" << 0.0 << 100.0 << 0.0 << "";
    QTest::newRow("text offset") << "ed_textposz" << -99.0 << 99.99 << 0.0 << "";
    QTest::newRow("text angle") << "ed_textangle" << -360.0 << 360.0 << 0.0 << "";
    QTest::newRow("letter rotation x") << "ed_letterrotatex" << -360.0 << 360.0 << 0.0 << "";
    QTest::newRow("letter rotation z") << "ed_letterrotatez" << -360.0 << 360.0 << 0.0 << "";
    QTest::newRow("text effect") << "ed_texteffect_value" << 0.0 << 1.0 << 1.0 << "";
    QTest::newRow("by letter delay") << "ed_animateitemdelay" << 0.0 << 100.0 << 10.0 << "%";
    QTest::newRow("swing angle") << "ed_animate_swingangle" << 0.0 << 360.0 << 90.0 << QString::fromUtf8("°");
    QTest::newRow("beat size") << "ed_animate_beatmsize" << 0.0 << 100.0 << 50.0 << "%";
    QTest::newRow("pulse size") << "ed_animate_pulsesize" << 0.0 << 300.0 << 110.0 << "%";
    QTest::newRow("letter delay") << "ed_animatebyletterdelay" << 0.0 << 100.0 << 10.0 << "%";
    // The text node shown has no length of its own: 3 s.
    QTest::newRow("animation length") << "ed_animate_len" << 0.0 << 99.99 << 3.0 << "";
    // The Light page shows the document's lights: light 3 stands at 90 degrees.
    QTest::newRow("light angle") << "edLight3Y" << 0.0 << 360.0 << 90.0 << "";
}

// The ranges the handlers rely on: negative letter angles are not clamped,
// the pulse may grow to three times its size.
void TestTovraProperty::ranges()
{
    QFETCH(QString, name);
    select({2});
    // formWidget takes a C string, so the row's name is converted.
    const QWidget* box = nuvtest::formWidget<QWidget>(panel(), name.toLatin1().constData());
    QTEST(box->property("minimum").toDouble(), "minimum");
    QTEST(box->property("maximum").toDouble(), "maximum");
    QTEST(box->property("value").toDouble(), "value");
    QTEST(box->property("suffix").toString(), "suffix");
}

void TestTovraProperty::exclusiveChoices()
{
    // A separate panel, so clicking its buttons changes nothing in the shared window.
    TovraProperty fresh(nullptr);
    const auto radio = [&](const char* name) { return nuvtest::formWidget<QRadioButton>(fresh, name); };
    const auto tool = [&](const char* name) { return nuvtest::formWidget<QToolButton>(fresh, name); };
    // The beat and fade styles are one set of eight.
    QVERIFY(radio("rad_animate_fadein")->isChecked() && !radio("rad_animate_beat1")->isChecked());
    // Clicking a beat style clears fade in, and clicking fade out then clears that beat style, so
    // beat and fade buttons share one exclusive set.
    radio("rad_animate_beat2")->click();
    QVERIFY(!radio("rad_animate_fadein")->isChecked());
    radio("rad_animate_fadeout")->click();
    QVERIFY(!radio("rad_animate_beat2")->isChecked());
    // The four colour parts.
    radio("radOutline")->click();
    QVERIFY(!radio("radFace")->isChecked());
    // The direction buttons of each group exclude each other.
    nuvtest::formWidget<QGroupBox>(fresh, "group_animate_light")->setChecked(true);
    for (const QStringList& group : {QStringList{"btn_animate_text_x", "btn_animate_text_z"},
                                     QStringList{"btn_animate_light_x", "btn_animate_light_y"},
                                     QStringList{"btn_animate_beat_a", "btn_animate_beat_y"}}) {
        // Clicking the first button and then the second must leave only the second checked; the
        // joined names label the failing group.
        tool(qPrintable(group[0]))->click();
        tool(qPrintable(group[1]))->click();
        QVERIFY2(!tool(qPrintable(group[0]))->isChecked() && tool(qPrintable(group[1]))->isChecked(),
                 qPrintable(group.join(' ')));
    }
    // The invert buttons stand alone.
    tool("btn_animate_text_invert")->click();
    tool("btn_animate_text_y")->click();
    QVERIFY(tool("btn_animate_text_invert")->isChecked());
}

void TestTovraProperty::listsAndKeySets()
{
    // As built: a selection's distortion renames the axes of the window's panel.
    TovraProperty fresh(nullptr);
    // Returns the texts of a combo box in order, read from the fresh panel.
    const auto items = [&fresh](const char* name) {
        auto* combo = nuvtest::formWidget<QComboBox>(fresh, name);
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    };
    QCOMPARE(items("cmb_distort"), QStringList({"None", "Sector", "Outer Curve", "Inner Curve", "Arch", "Heave",
                                                "Sunken", "Banner", "Wave", "Fish", "Add", "Trapezium"}));
    QCOMPARE(items("cmb_distort_axis"), QStringList({"X", "Y", "Z"}));
    QCOMPARE(items("cmb_texteffect"), QStringList({"None", "Typewriter", "Pulse"}));
    const QStringList windings{"Winding Odd",      "Winding Nonzero",     "Winding Positive",
                               "Winding Negative", "Winding Abs Geq Two", "Winding Reverse"};
    QCOMPARE(items("cmb_shapeWinding"), windings);
    QCOMPARE(items("cmb_textWinding"), windings);
    QCOMPARE(items("cmb_animate_style"),
             QStringList({"None", "Rotate", "Swing", "Beat", "Wave", "Fade", "Typewriter", "Pulse"}));
    // These checks read the window's panel, not the fresh one.
    QCOMPARE(nuvtest::formWidget<QComboBox>(panel(), "cmb_distort")->maxVisibleItems(), 14);
    QCOMPARE(nuvtest::formWidget<QToolButton>(panel(), "btn_distort7")->iconSize(), QSize(36, 36));
    QCOMPARE(nuvtest::formWidget<QToolButton>(panel(), "btn_animatetemplate11")->iconSize(), QSize(36, 36));
    QCOMPARE(nuvtest::formWidget<QToolButton>(panel(), "btn_animatetemplate9")->toolTip(),
             QString("Fade In+Fade Out "));

    // 2 prefixes times 9 keys give 18 shared keys; the 7 bevel and distortion keys make 25.
    QStringList common;
    for (const char* prefix : {"fill", "bevel"})
        for (const char* key : {"color", "alpha", "texture", "texturecolorblend", "texturereflect", "texturemirror",
                                "texturetransform", "textureanimation", "culling"})
            common << QString(prefix) + key;
    common << "bevel" << "bevelheight" << "bevelround" << "distort" << "distortaxis" << "distortdir" << "distortint";
    // Adding 18 text keys gives 43, and adding shapetype for the shape map gives 26, as checked
    // below.
    QStringList text = common + QStringList{"font",      "fontsize",  "fontrate",  "fontbold",  "fontitalic",
                                            "fontunderline", "fontstrikeout", "shadow", "script", "wordwrap",
                                            "charspace", "linespace", "direction", "charalign", "textalign",
                                            "outlinewidth", "type",   "depth"};
    QStringList shape = common + QStringList{"shapetype"};
    // QMap::keys returns keys in ascending order, so the expected lists are sorted to match.
    text.sort();
    shape.sort();
    QCOMPARE(fresh.m_textAttrs.keys(), text);
    QCOMPARE(fresh.m_shapeAttrs.keys(), shape);
    QCOMPARE(text.size(), 43);
    QCOMPARE(shape.size(), 26);
    // A new panel holds every key with an empty value.
    for (const auto* map : {&fresh.m_textAttrs, &fresh.m_shapeAttrs})
        for (const QString& value : *map)
            QVERIFY(value.isEmpty());
}

// Every icon the form and the menu name is in the resources: a misspelt
// path would leave its button or tab blank.
void TestTovraProperty::iconsAllLoad()
{
    // Collects the name of each failure, so the comparison with an empty list shows every blank
    // item at once.
    QStringList blank;
    const QTabWidget* pages = nuvtest::formWidget<QTabWidget>(panel(), "toolBox");
    // Every tab of both tab widgets must have an icon; the cast gives both pointers one type for
    // the list.
    for (const QTabWidget* tabs : {pages, static_cast<const QTabWidget*>(nuvtest::formWidget<QTabWidget>(panel(), "tabWidget"))})
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabIcon(i).pixmap(16, 16).isNull())
                blank << tabs->tabText(i);
    for (QAbstractButton* button : panel().findChildren<QAbstractButton*>())
        if (!button->icon().isNull() && button->icon().pixmap(16, 16).isNull())
            blank << button->objectName();
    for (QAction* action : panel().m_pBackgroundMenu->actions())
        if (action->icon().pixmap(16, 16).isNull())
            blank << action->text();
    QCOMPARE(blank, QStringList());
    QVERIFY(!nuvtest::formWidget<QToolButton>(panel(), "btn_distort0")->icon().isNull());
    // Two buttons are checked directly, since the loop above passes a button whose icon is missing
    // altogether.
    QVERIFY(!nuvtest::formWidget<QPushButton>(panel(), "btn_resetTextPos")->icon().isNull());
}

void TestTovraProperty::popupsAndBackgroundMenu()
{
    TovraProperty& p = panel();
    // Each popup must exist, belong to the panel, be a Qt::Popup window and start hidden.
    for (QWidget* popup : std::initializer_list<QWidget*>{p.m_pColorPopup, p.m_pEffectPopup, p.m_pShapePopup,
                                                          p.m_pReflectionPopup, p.m_pTranslatePopup}) {
        QVERIFY(popup);
        QCOMPARE(popup->parentWidget(), &p);
        QCOMPARE(popup->windowType(), Qt::Popup);
        QVERIFY(!popup->isVisible());
    }
    // The shape type popup is the same object as the shape popup, not a second one.
    QCOMPARE(p.m_pShapeTypePopup, p.m_pShapePopup);
    QVERIFY(!p.m_pPropertyPopup);
    // Both the popup and the translate page of the form use the window's 3D widget.
    QCOMPARE(p.m_pTranslatePopup->m_pOgreWidget, m_window->m_pOgreWidget);
    QCOMPARE(nuvtest::formWidget<NuvTranslate>(p, "wndTranslate")->m_pOgreWidget, m_window->m_pOgreWidget);

    QStringList kinds;
    for (QAction* action : p.m_pBackgroundMenu->actions())
        kinds << action->text();
    QCOMPARE(kinds, QStringList({"Color", "Gradient", "Image", "SkyBox", "Dynamic"}));
    // The actions reach the background handler, which asks for an image.
    p.m_pBackgroundMenu->actions()[2]->trigger();
    QCOMPARE(NuvPrompt::log().size(), 1);
    QCOMPARE(NuvPrompt::log().first().kind, NuvPromptRequest::OpenFile);
}

// Captions follow the language; the lists and the background actions keep
// the language the panel was built in.
void TestTovraProperty::languageChangeRetranslatesCaptions()
{
    // Built before the translators are installed, so its captions can only change through the
    // language change event.
    TovraProperty fresh(nullptr);
    // The setting is written first; the translators are installed after it, and the translated
    // captions are expected below.
    QSettings(getAppdataPath(), QSettings::IniFormat).setValue("language", 7);
    const QList<QTranslator*> installed = KvtLanguage::installTranslators();
    const auto* pages = nuvtest::formWidget<QTabWidget>(fresh, "toolBox");
    // QTRY_COMPARE keeps processing events until the caption changes, since the change event may
    // arrive through the event loop.
    QTRY_COMPARE(pages->tabText(0), QString::fromUtf8("Стили"));
    QCOMPARE(fresh.windowTitle(), QString::fromUtf8("Свойства"));
    QCOMPARE(nuvtest::formWidget<QGroupBox>(fresh, "group_style")->title(), QString::fromUtf8("Режим текста"));
    QCOMPARE(nuvtest::formWidget<QToolButton>(fresh, "btn_animatetemplate2")->toolTip(),
             QString::fromUtf8("Качание"));
    // The degree suffix is expected to stay the same after translation.
    QCOMPARE(nuvtest::formWidget<QSpinBox>(fresh, "ed_animate_swingangle")->suffix(), QString::fromUtf8("°"));
    // List entries and background menu actions keep the texts they had when the panel was built.
    QCOMPARE(nuvtest::formWidget<QComboBox>(fresh, "cmb_distort")->itemText(1), QString("Sector"));
    QCOMPARE(fresh.m_pBackgroundMenu->actions().first()->text(), QString("Color"));
    // The returned translators are removed and deleted here, which puts the original captions
    // back.
    for (QTranslator* t : installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QTRY_COMPARE(pages->tabText(0), QString("Styles"));
    // The setting is removed so that later cases and runs do not start translated.
    QSettings(getAppdataPath(), QSettings::IniFormat).remove("language");
}

void TestTovraProperty::styleChangeIsOneUndoStep_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("textCustom");
    // true sends the style through the manipulator's setStyle signal, false calls the panel's slot
    // directly.
    QTest::addColumn<bool>("fromEngine"); // through the manipulator's signal
    // Node 6 has no shape element, so it reads as "<no shape>" before and after; node 3 is last,
    // so it is the node checked for the new value.
    QTest::newRow("shape fill of three") << QList<int>{6, 2, 3} << "<style><shape fillcolor='0.1,0.2,0.3'/></style>"
                                         << false << false;
    QTest::newRow("bevel of two") << QList<int>{3, 2} << "<style><shape bevel='5' bevelheight='0.3'/></style>"
                                  << false << false;
    QTest::newRow("text mode, both parts")
        << QList<int>{2, 3} << "<style><shape fillalpha='1.0' bevelalpha='1.0' border='1' withtext='0'/>"
                               "<text type='0'/></style>"
        << false << false;
    // Node 5 inside group 4 is among the unselected nodes that must stay unchanged.
    QTest::newRow("text type with a group") << QList<int>{4, 2} << "<style><text type='0'/></style>" << false
                                            << false;
    // XML decoding turns &amp; and &apos; into "&" and "'", and the node must hold the decoded
    // text.
    QTest::newRow("text content") << QList<int>{2} << "<style><text text='Hello &amp; &apos;bye&apos;'/></style>"
                                  << true << true;
    QTest::newRow("text colour, group and text node")
        << QList<int>{4, 2} << "<style><text fillcolor='1,1,0' type='0'/></style>" << true << false;
    QTest::newRow("engine signal, default branch")
        << QList<int>{6, 3} << "<style><shape shapetype='roundrect'/></style>" << false << true;
}

// One change of the selection is one undo step: undo gives every selected
// node its old values back, redo the new ones.
void TestTovraProperty::styleChangeIsOneUndoStep()
{
    QFETCH(QList<int>, ids);
    QFETCH(QString, style);
    QFETCH(bool, textCustom);
    QFETCH(bool, fromEngine);
    const QList<NuvNode*> nodes = select(ids);
    QList<NuvNode*> others;
    // Nodes that are not selected, including node 5 inside the group, must keep their values.
    for (int id : {2, 3, 5, 6})
        if (!ids.contains(id))
            others << node(id);
    // The values are joined into one string so the unselected nodes are compared in one check.
    const QString othersBefore = valuesOf(others, style).join(';');
    const QStringList before = valuesOf(nodes, style);
    const int history = doc()->historySize();

    if (fromEngine)
        emit manipulator()->setStyle(style, textCustom);
    else
        panel().setStyle(style, textCustom);

    // Exactly one history entry is added, whatever the number of nodes or parts.
    QCOMPARE(doc()->historySize(), history + 1);
    const QStringList after = valuesOf(nodes, style);
    QVERIFY(after != before);
    QDomDocument parsed;
    QVERIFY(parsed.setContent(style));
    const QDomElement part = parsed.documentElement().firstChildElement();
    // The first attribute of the first part must be stored on the last selected node; in the
    // "bevel of two" row node 2 goes from bevel 1 to 5.
    QCOMPARE(valueOf(nodes.last(), part.tagName(), part.attributes().item(0).nodeName()),
             part.attributes().item(0).nodeValue());
    QCOMPARE(valuesOf(others, style).join(';'), othersBefore);

    // Undo restores every selected node and removes the entry again; redo brings back the exact
    // values seen after the edit.
    doc()->undo();
    QCOMPARE(valuesOf(nodes, style), before);
    QCOMPARE(doc()->historySize(), history);
    doc()->redo();
    QCOMPARE(valuesOf(nodes, style), after);
}

void TestTovraProperty::nothingChanges_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("textCustom");
    // False where the panel's shape map is expected to change even though no node does.
    QTest::addColumn<bool>("mapsKept");
    // Both parts set white, so any write would show in the saved XML of either kind of node.
    const QString fill = "<style><shape fillcolor='1,1,1'/><text fillcolor='1,1,1'/></style>";
    QTest::newRow("busy view") << QList<int>{2, 3} << true << fill << false << true;
    QTest::newRow("busy view, text") << QList<int>{2} << true << fill << true << true;
    QTest::newRow("nothing selected") << QList<int>{} << false << fill << false << true;
    // The fragment is not closed, so it does not parse.
    QTest::newRow("not XML") << QList<int>{2, 3} << false << "<style><shape fillcolor='1'" << false << true;
    QTest::newRow("not XML, text") << QList<int>{2} << false << "<style><text fillcolor='1'" << true << true;
    // A text node only changes through the text part of a text style.
    QTest::newRow("text style without text part")
        << QList<int>{2} << false << "<style><shape fillcolor='1,1,1'/></style>" << true << false;
}

void TestTovraProperty::nothingChanges()
{
    QFETCH(QList<int>, ids);
    QFETCH(bool, busy);
    QFETCH(QString, style);
    QFETCH(bool, textCustom);
    QFETCH(bool, mapsKept);
    select(ids);
    // A marker value, so any rewrite of the shape map is detected.
    panel().m_shapeAttrs["fillcolor"] = "0,0,0|1,0,0";
    const auto shapeMap = panel().m_shapeAttrs;
    const auto textMap = panel().m_textAttrs;
    QStringList defines;
    // The full XML of each node, including the group and the untyped node, is kept to prove no
    // attribute was written.
    for (int id : {2, 3, 4, 6})
        defines << node(id)->getNodeXml(true);
    const int history = doc()->historySize();
    QSignalSpy shapeType(&panel(), &TovraProperty::updNodeShapeType);

    // The busy flag is set only around the call and then reset, so it does not leak into later
    // cases.
    m_window->m_pOgreWidget->m_bBusy = busy;
    panel().setStyle(style, textCustom);
    m_window->m_pOgreWidget->m_bBusy = false;

    for (int i = 0; i < defines.size(); ++i)
        QCOMPARE(node(QList<int>{2, 3, 4, 6}[i])->getNodeXml(true), defines[i]);
    QCOMPARE(doc()->historySize(), history);
    QVERIFY(!doc()->m_bModified);
    QCOMPARE(panel().m_textAttrs, textMap);
    // In the last row only the shape map changes; the nodes, the history and the text map stay as
    // they were.
    QCOMPARE(panel().m_shapeAttrs == shapeMap, mapsKept);
    QCOMPARE(shapeType.count(), 0);
}

void TestTovraProperty::shapeTypeSignal_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QList<int>>("signalled");
    // The text node already is a rectangle: it is still told.
    QTest::newRow("same type") << QList<int>{2, 4, 3} << "<style><shape shapetype='rect'/></style>"
                               << QList<int>{2, 3};
    // Node 6 has no type attribute and still gets the signal.
    QTest::newRow("untyped counts as base") << QList<int>{6} << "<style><shape shapetype='arrow'/></style>"
                                            << QList<int>{6};
    QTest::newRow("text style") << QList<int>{2} << "<style><shape shapetype='rect'/><text type='0'/></style>"
                                << QList<int>{2};
    QTest::newRow("no shape type") << QList<int>{2, 3} << "<style><shape fillcolor='1,1,1'/></style>"
                                   << QList<int>{};
    // A shapetype in the text part sends no signal.
    QTest::newRow("type of text only") << QList<int>{2} << "<style><text shapetype='rect'/></style>"
                                       << QList<int>{};
}

void TestTovraProperty::shapeTypeSignal()
{
    QFETCH(QList<int>, ids);
    QFETCH(QString, style);
    QFETCH(QList<int>, signalled);
    select(ids);
    QSignalSpy spy(&panel(), &TovraProperty::updNodeShapeType);
    panel().setStyle(style);
    QList<int> told;
    // Turns each recorded signal into the id of the node it names, in the order the signals were
    // emitted.
    for (const QList<QVariant>& args : spy)
        told << args[0].value<NuvNode*>()->nodeId();
    QCOMPARE(told, signalled);
}

// The maps hold what was just written, part by part, before any refresh.
void TestTovraProperty::mapsTakeWrittenValues()
{
    select({2, 3});
    TovraProperty& p = panel();
    // A value set beforehand shows that a style with only a shape part leaves the text map alone.
    p.m_textAttrs["fillcolor"] = "1,0,0|0,1,0";
    // shapetype and fillcolor are in the shape key set and are taken over; svgfile is not, so it
    // is never added.
    p.setStyle("<style><shape fillcolor='0.5,0.5,0.5' shapetype='star' svgfile='a.svg'/></style>");
    QCOMPARE(p.m_shapeAttrs["fillcolor"], QString("0.5,0.5,0.5"));
    QCOMPARE(p.m_shapeAttrs["shapetype"], QString("star"));
    QCOMPARE(p.m_textAttrs["fillcolor"], QString("1,0,0|0,1,0"));
    // bevel is one of the shared keys, so the text part stores it; pos is outside the set.
    p.setStyle("<style><text fillcolor='0,0,1' pos='1,2,3' bevel='4'/></style>");
    QCOMPARE(p.m_textAttrs["fillcolor"], QString("0,0,1"));
    QCOMPARE(p.m_textAttrs["bevel"], QString("4"));
    QCOMPARE(p.m_shapeAttrs["fillcolor"], QString("0.5,0.5,0.5"));
    // Keys outside the sets are never added.
    QCOMPARE(p.m_textAttrs.size(), 43);
    QCOMPARE(p.m_shapeAttrs.size(), 26);
    QVERIFY(!p.m_shapeAttrs.contains("svgfile") && !p.m_textAttrs.contains("pos"));
}

void TestTovraProperty::attributeWritesGoToCurrentNode()
{
    QMap<QString, QString> attrs{{"alpha", "0.5"}, {"reflection", "1"}};
    // With nothing selected no history entry is made, and the count stays at 0 from the reopened
    // document.
    select({});
    panel().setNodeAttr(attrs);
    QCOMPARE(doc()->historySize(), 0);

    select({2, 3});
    // Only node 3, the last one added by select, gets the attributes; node 2 stays without them.
    panel().setNodeAttr(attrs);
    QCOMPARE(doc()->historySize(), 1);
    QCOMPARE(node(3)->m_pAttribute->attrValue("alpha", ""), QString("0.5"));
    QCOMPARE(node(3)->m_pAttribute->attrValue("reflection", ""), QString("1"));
    QVERIFY(!node(2)->m_pAttribute->hasAttr("alpha"));
    // The node's alpha follows the written attribute: 0.5 after the write, 1.0 once undo has
    // removed it.
    QCOMPARE(node(3)->getAlpha(), 0.5f);
    doc()->undo();
    QVERIFY(!node(3)->m_pAttribute->hasAttr("alpha")); // as before the edit
    QCOMPARE(node(3)->getAlpha(), 1.0f);
    doc()->redo();
    QCOMPARE(node(3)->m_pAttribute->attrValue("reflection", ""), QString("1"));
}

void TestTovraProperty::formatBrush_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<bool>("applied");
    const QString fill = "<style><shape fillcolor='0.25,0.25,0.25'/></style>";
    // Nodes 3 and 2 are selected; node 3 is checked below because it comes first.
    QTest::newRow("whole nodes") << "textshape" << fill << QList<int>{3, 2} << true;
    QTest::newRow("untyped node") << "textshape" << fill << QList<int>{6} << true;
    // A group among the targets means nothing is written, not even to text node 2.
    QTest::newRow("a group among them") << "textshape" << fill << QList<int>{2, 4} << false;
    // Characters cannot be picked inside a text, so a character brush finds
    // nothing to apply to.
    QTest::newRow("characters") << "textstr" << fill << QList<int>{2} << false;
    QTest::newRow("unknown kind") << "shape" << fill << QList<int>{2} << false;
    // An empty copied style applies nothing.
    QTest::newRow("nothing copied") << "textshape" << "" << QList<int>{2} << false;
}

// One stroke of the format brush is applied once, by the panel, as one step.
void TestTovraProperty::formatBrush()
{
    QFETCH(QString, kind);
    QFETCH(QString, style);
    QFETCH(QList<int>, ids);
    QFETCH(bool, applied);
    const QList<NuvNode*> nodes = select(ids);
    // The kind and style are set on the manipulator before the signal, which is how the panel
    // receives them.
    manipulator()->m_szFormatKind = kind;
    manipulator()->m_szFormatStyle = style;
    emit manipulator()->formatingStyle();
    // Applied means exactly one history entry and the new fill on the first selected node; not
    // applied means neither.
    QCOMPARE(doc()->historySize(), applied ? 1 : 0);
    QCOMPARE(valueOf(nodes.first(), "shape", "fillcolor") == "0.25,0.25,0.25", applied);
    // Cleared so later cases do not find a leftover brush.
    manipulator()->m_szFormatKind.clear();
    manipulator()->m_szFormatStyle.clear();
}

void TestTovraProperty::replaceRecordCarriesSlideId_data()
{
    QTest::addColumn<bool>("slideHasId");
    QTest::newRow("slide 7") << true;
    QTest::newRow("slide without id") << false;
}

// A node replaced from the library undoes and redoes in place through the
// record the panel builds.
void TestTovraProperty::replaceRecordCarriesSlideId()
{
    QFETCH(bool, slideHasId);
    NuvSlide* slide = doc()->currentSlide();
    // Removing the slide's id is undone by the next init, which reopens the document.
    if (!slideHasId)
        slide->m_pAttribute->removeAttr("id");
    NuvNode* old = node(3);
    const QString oldXml = old->getNodeXml(true);
    // The name holds an apostrophe and an ampersand, so the record must escape them inside its
    // attributes.
    const QString newXml = "<node nodeid='3' type='basenode' name=\"O'Neil &amp; Co\"><shapeelement shapetype='star'/></node>";
    // Node 3 is swapped by hand so the slide already holds the new node, as after a replace from
    // the library.
    slide->removeNode(old);
    QVERIFY(slide->addNode(newXml, nullptr, "", false));

    const QString record = panel().replaceNodeRecord("3", oldXml, newXml);
    QDomDocument parsed;
    QVERIFY(parsed.setContent(record));
    const QDomElement history = parsed.documentElement();
    QCOMPARE(history.tagName(), QString("history"));
    QCOMPARE(history.attribute("type"), QString("replacenode"));
    QCOMPARE(history.attribute("slideid", "<none>"), slideHasId ? QString("7") : QString());
    const QDomElement entry = history.firstChildElement("node");
    QCOMPARE(entry.attribute("old"), oldXml);
    QCOMPARE(entry.attribute("new"), newXml);
    // The record is expected on a single line.
    QVERIFY(!record.contains('\n'));

    // The record is added to the history as it stands; undo must bring back the old XML and redo
    // the new, decoded name.
    doc()->addHistory(record);
    QCOMPARE(doc()->historySize(), 1);
    doc()->undo();
    QCOMPARE(node(3)->getNodeXml(true), oldXml);
    doc()->redo();
    QCOMPARE(node(3)->m_pAttribute->attrValue("name", ""), QString("O'Neil & Co"));
    QCOMPARE(node(3)->m_pShape->m_pAttribute->attrValue("shapetype", ""), QString("star"));
}

void TestTovraProperty::f5ReloadsTemplateLibrary_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("innerTab");
    QTest::addColumn<bool>("reloaded");
    // toolBox page 0 with inner tab 0 is the only row where F5 reloads.
    QTest::newRow("template library shown") << 0 << 0 << true;
    QTest::newRow("style presets shown") << 0 << 1 << false;
    QTest::newRow("colour page") << 1 << 0 << false;
}

// F5 reloads the template library while it is in view, so a template saved
// meanwhile shows.
void TestTovraProperty::f5ReloadsTemplateLibrary()
{
    QFETCH(int, page);
    QFETCH(int, innerTab);
    TovraProperty& p = panel();
    // Loaded first so the count before the new file reflects the library as it is.
    p.loadObjectLibrary();
    auto* library = nuvtest::formWidget<QTabWidget>(p, "tabNodeTemplate");
    const int before = library->count();
    // A new subfolder under the local node template folder; with one template in it, the reloaded
    // library is expected to show one more tab.
    const QString folder = file2LocalPath("", "/media/nodes") + "/f5test";
    QVERIFY(QDir().mkpath(folder));
    KvtPresetFile file;
    file.rootName = "nodetemplate";
    file.attributes.insert("node", "<node type='basenode'/>");
    file.icon = QImage(8, 8, QImage::Format_RGB32);
    file.icon.fill(Qt::red);
    QVERIFY(file.write(folder + "/one.nodetemplate"));

    nuvtest::formWidget<QTabWidget>(p, "toolBox")->setCurrentIndex(page);
    nuvtest::formWidget<QTabWidget>(p, "tabWidget")->setCurrentIndex(innerTab);
    // The key is sent to the panel itself while the chosen pages are shown.
    QTest::keyClick(&p, Qt::Key_F5);
    QFETCH(bool, reloaded);
    QCOMPARE(library->count(), reloaded ? before + 1 : before);
    // The folder is removed and the library reloaded, and both tab widgets go back to their first
    // pages, so later cases see the usual state.
    QDir(folder).removeRecursively();
    p.loadObjectLibrary();
    nuvtest::formWidget<QTabWidget>(p, "toolBox")->setCurrentIndex(0);
    nuvtest::formWidget<QTabWidget>(p, "tabWidget")->setCurrentIndex(0);
}

// The panel keeps a right click to itself, so the main window's menu of
// bars and docks does not open over it.
void TestTovraProperty::rightClickOpensNoMenu()
{
    // The event is sent straight to the panel, so only the panel's own handling decides the
    // result.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10));
    QApplication::sendEvent(&panel(), &click);
    // An accepted event does not travel on to the main window, and no popup menu may be open
    // afterwards.
    QVERIFY(click.isAccepted());
    QVERIFY(!QApplication::activePopupWidget());
}

NUV_TEST_MAIN(TestTovraProperty)
#include "tst_tovraproperty.moc"
