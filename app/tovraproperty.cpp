// The property panel's frame (construction, events) and its two write paths.
#include "tovraproperty.h"

#include "nodestylewrite.h"
#include "tovramain.h"
#include "ui_tovraproperty.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QButtonGroup>
#include <QDomDocument>
#include <QKeyEvent>
#include <QMenu>

namespace {

// Keys of the text part only; the common keys follow in both maps.
const char* const kTextKeys[] = {"font",      "fontsize",  "fontrate",   "fontbold",      "fontitalic",
                                 "fontunderline", "fontstrikeout", "shadow", "script",   "wordwrap",
                                 "charspace", "linespace", "direction",  "charalign",     "textalign",
                                 "outlinewidth", "type",   "depth"};
// Keys that both the text map and the shape map hold; on_changeAttrs only updates keys already
// present, so a key in neither list is dropped from an incoming style.
const char* const kCommonKeys[] = {
    "fillcolor",  "fillalpha",  "filltexture",  "filltexturecolorblend",  "filltexturereflect",
    "filltexturemirror",  "filltexturetransform",  "filltextureanimation",  "fillculling",
    "bevelcolor", "bevelalpha", "beveltexture", "beveltexturecolorblend", "beveltexturereflect",
    "beveltexturemirror", "beveltexturetransform", "beveltextureanimation", "bevelculling",
    "bevel",      "bevelheight", "bevelround",  "distort",  "distortaxis", "distortdir", "distortint"};

// Type, axis index, direction index and intensity of each distortion button.
const char* const kDistortPresets[] = {"0,0,0,30", "1,0,0,30", "2,0,0,30", "5,0,0,30",
                                       "6,0,0,15", "7,0,0,30", "8,0,0,30", "9,0,0,30"};

// Twelve comma-separated key:value sets, listed in the same order as the twelve template buttons
// put into m_animateButtons.
const char* const kAnimatePresets[] = {
    "animatestyle:1,rotatedir:1,rotatedirinvert:0,animatetextbyletter:0",
    "animatestyle:1,rotatedir:1,rotatedirinvert:0,animatetextbyletter:1,animatetextdelay:10",
    "animatestyle:2,rotatedir:1,rotatedirinvert:0,animatetextbyletter:0,swingangle:90",
    "animatestyle:2,rotatedir:1,rotatedirinvert:0,animatetextbyletter:1,animatetextdelay:10,swingangle:90",
    "animatestyle:3,beatdir:0,animatetextbyletter:0,beatsize:50,beatstyle:0",
    "animatestyle:3,beatdir:0,animatetextbyletter:1,animatetextdelay:10,beatsize:50,beatstyle:0",
    "animatestyle:4,wavedir:1,waverange:100,wavedirinvert:0",
    "animatestyle:4,wavedir:0,waverange:100,wavedirinvert:0",
    "animatestyle:5,fadestyle:0",
    "animatestyle:5,fadestyle:1",
    "animatestyle:6",
    "animatestyle:7,pulsesize:110"};

// Returns the node's type attribute, or missing when it has none; callers pass basenode, so a node
// without a type counts as a basenode.
QString nodeType(NuvNode* node, const QString& missing)
{
    return node->m_pAttribute->attrValue("type", missing);
}

} // namespace

// m_bRefreshing is set before setupUi and cleared only after every setup step below has run.
TovraProperty::TovraProperty(QWidget* parent) : QDockWidget(parent, Qt::WindowFlags())
{
    m_pUi = new Ui_TovraProperty;
    m_bRefreshing = true;
    m_pUi->setupUi(this);
    m_pUi->toolBox->setCurrentIndex(0);
    m_pUi->tabWidget->setCurrentIndex(0);
    // The view comes through g_pMain, so it is null when the main window pointer is not yet set;
    // the translate popup gets it the same way.
    m_pUi->wndTranslate->m_pOgreWidget = ogreWidget();
    m_pUi->colorpicker->setColorSelType(NuvColorPicker::COLORSEL_SHAPEFILL, true);
    // Node alpha is edited in 0 to 255 in both the box and the slider.
    m_pUi->ed_nodealpha->setRange(0, 255);
    m_pUi->slider_nodealpha->setRange(0, 255);
    connectHostedEditors();
    connectEngine();
    buildBackgroundMenu();
    buildPopups();
    fillDesignPage();
    fillAnimationPage();
    createAttributeKeys();
    // Runs after connectEngine: both connect to the manipulator, and this one also applies the
    // Edit Light button's initial check state.
    startLightEditing();
    initAnimateUI(false);
    m_bRefreshing = false;
}

TovraProperty::~TovraProperty()
{
    // Only the generated UI object is deleted by hand; the menu, popups and button groups are
    // created with this panel as their parent.
    delete m_pUi;
}

// ---------------------------------------------------------------- construction

void TovraProperty::connectHostedEditors()
{
    connect(m_pUi->colorpicker, &NuvColorPicker::colorChange, this, &TovraProperty::on_FillColorChange);
    connect(m_pUi->widget_effect2, &NuvEffectSetup::effectChange, this, &TovraProperty::on_reflection_change);
    // All six text style mode buttons share one slot.
    for (QToolButton* mode : {m_pUi->btn_style_2dtext, m_pUi->btn_style_3dtext, m_pUi->btn_style_2dtextshape,
                              m_pUi->btn_style_3dtextshape, m_pUi->btn_style_shapehole,
                              m_pUi->btn_style_3dtextshapeborder})
        connect(mode, &QToolButton::clicked, this, &TovraProperty::on_btn_textstyle_selected);
}

void TovraProperty::connectEngine()
{
    // Without a view or manipulator at construction these four signals stay unconnected.
    if (NuvManipulator* m = manipulator()) {
        connect(m, &NuvManipulator::selNodeChanged, this, &TovraProperty::on_refreshNode);
        connect(m, &NuvManipulator::formatingStyle, this, &TovraProperty::on_formatingStyle);
        connect(m, &NuvManipulator::lightChange, this, &TovraProperty::refreshLight);
        connect(m, &NuvManipulator::setStyle, this, &TovraProperty::setStyle);
    }
    // Each light has one angle handler for both of its boxes.
    const auto angle = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    // QOverload selects the valueChanged signal that carries a double, the form the X handlers
    // take.
    connect(m_pUi->edLight1Y, angle, this, &TovraProperty::on_edLight1X_valueChanged);
    connect(m_pUi->edLight2Y, angle, this, &TovraProperty::on_edLight2X_valueChanged);
    connect(m_pUi->edLight3Y, angle, this, &TovraProperty::on_edLight3X_valueChanged);
}

void TovraProperty::buildBackgroundMenu()
{
    m_pBackgroundMenu = new QMenu(this);
    addBackgroundActions(m_pBackgroundMenu);
}

void TovraProperty::buildPopups()
{
    // Each popup is a child widget turned into a Qt::Popup window; the colour popup feeds the same
    // slot as the embedded colour picker.
    m_pColorPopup = new NuvColorPicker(this, nullptr);
    m_pColorPopup->setWindowFlags(Qt::Popup);
    connect(m_pColorPopup, &NuvColorPicker::colorChange, this, &TovraProperty::on_FillColorChange);

    m_pEffectPopup = new NuvEffectEditor(this, true);
    m_pEffectPopup->setWindowFlags(Qt::Popup);
    connect(m_pEffectPopup, &NuvEffectEditor::effectChange, this, &TovraProperty::on_EffectChange);
    // The embedded bevel editor goes to on_EffectChange2, not to the popup's on_EffectChange.
    connect(m_pUi->wnd_bevel, &NuvEffectEditor::effectChange, this, &TovraProperty::on_EffectChange2);

    m_pShapePopup = new NuvShapePicker(this, true);
    m_pShapePopup->setWindowFlags(Qt::Popup);
    connect(m_pShapePopup, &NuvShapePicker::shapeChange, this, &TovraProperty::on_ShapeChange);
    // The popup and the embedded shape picker share one slot.
    connect(m_pUi->wnd_shapetype, &NuvShapePicker::shapeChange, this, &TovraProperty::on_ShapeChange);

    m_pReflectionPopup = new NuvEffectSetup(this, false);
    m_pReflectionPopup->setWindowFlags(Qt::Popup);
    connect(m_pReflectionPopup, &NuvEffectSetup::effectChange, this, &TovraProperty::on_reflection_change);

    m_pTranslatePopup = new NuvTranslate(this);
    m_pTranslatePopup->setWindowFlags(Qt::Popup);
    m_pTranslatePopup->m_pOgreWidget = ogreWidget();
    // Called once the translate popup has its view, after both transform editors exist.
    keepTransformPanelsInStep();
}

void TovraProperty::fillDesignPage()
{
    Ui_TovraProperty& ui = *m_pUi;
    // The combo's item indices follow this order, from None at 0 to Trapezium at 11.
    for (const char* name : {QT_TR_NOOP("None"), QT_TR_NOOP("Sector"), QT_TR_NOOP("Outer Curve"),
                             QT_TR_NOOP("Inner Curve"), QT_TR_NOOP("Arch"), QT_TR_NOOP("Heave"), QT_TR_NOOP("Sunken"),
                             QT_TR_NOOP("Banner"), QT_TR_NOOP("Wave"), QT_TR_NOOP("Fish"), QT_TR_NOOP("Add"),
                             QT_TR_NOOP("Trapezium")})
        ui.cmb_distort->addItem(tr(name));
    ui.cmb_distort_axis->addItems({"X", "Y", "Z"});
    // Eight buttons and, below, eight preset strings are stored in matching order, button i beside
    // preset i.
    m_distortButtons = {ui.btn_distort0, ui.btn_distort1, ui.btn_distort2, ui.btn_distort3,
                        ui.btn_distort4, ui.btn_distort5, ui.btn_distort6, ui.btn_distort7};
    for (const char* preset : kDistortPresets)
        m_distortPresets.append(preset);
    // Every distortion button gets 36 by 36 icons and the same click slot.
    for (QToolButton* button : m_distortButtons) {
        button->setIconSize(QSize(36, 36));
        connect(button, &QToolButton::clicked, this, &TovraProperty::on_selectDistort);
    }

    for (const char* name : {QT_TR_NOOP("None"), QT_TR_NOOP("Typewriter"), QT_TR_NOOP("Pulse")})
        ui.cmb_texteffect->addItem(tr(name));
    const char* const windings[] = {QT_TR_NOOP("Winding Odd"),      QT_TR_NOOP("Winding Nonzero"),
                                    QT_TR_NOOP("Winding Positive"), QT_TR_NOOP("Winding Negative"),
                                    QT_TR_NOOP("Winding Abs Geq Two"), QT_TR_NOOP("Winding Reverse")};
    // Both winding combos get the same six entries in the same order.
    for (QComboBox* combo : {ui.cmb_shapeWinding, ui.cmb_textWinding})
        for (const char* name : windings)
            combo->addItem(tr(name));

    for (QRadioButton* part : {ui.rad_shapedistort, ui.rad_textdistort})
        connect(part, &QRadioButton::clicked, this, &TovraProperty::on_refreshDistort);
    const auto value = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    // The three position boxes and the angle box share one handler.
    for (QDoubleSpinBox* box : {ui.ed_textposx, ui.ed_textposy, ui.ed_textposz, ui.ed_textangle})
        connect(box, value, this, &TovraProperty::on_textPosAngle);
    for (QDoubleSpinBox* box : {ui.ed_letterrotatex, ui.ed_letterrotatey, ui.ed_letterrotatez})
        connect(box, value, this, &TovraProperty::on_letterRotate);
    connect(ui.ed_letterrotatex, &QDoubleSpinBox::editingFinished, this, &TovraProperty::on_finishletterRotate);
}

void TovraProperty::fillAnimationPage()
{
    Ui_TovraProperty& ui = *m_pUi;
    for (const char* name : {QT_TR_NOOP("None"), QT_TR_NOOP("Rotate"), QT_TR_NOOP("Swing"), QT_TR_NOOP("Beat"),
                             QT_TR_NOOP("Wave"), QT_TR_NOOP("Fade"), QT_TR_NOOP("Typewriter"), QT_TR_NOOP("Pulse")})
        ui.cmb_animate_style->addItem(tr(name));

    // Groups are parented to the panel and, as QButtonGroup is exclusive by default, let at most
    // one checkable button in each stay checked.
    const auto makeGroup = [this](std::initializer_list<QAbstractButton*> buttons) {
        auto* group = new QButtonGroup(this);
        for (QAbstractButton* b : buttons)
            group->addButton(b);
        return group;
    };
    // QOverload selects the buttonClicked form that passes the clicked button's pointer.
    const auto clicked = QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked);
    m_pTextRotateGroup = makeGroup({ui.btn_animate_text_x, ui.btn_animate_text_y, ui.btn_animate_text_z});
    connect(m_pTextRotateGroup, clicked, this, &TovraProperty::on_group_textrotate_clicked);
    m_pLightRotateGroup = makeGroup({ui.btn_animate_light_x, ui.btn_animate_light_y});
    connect(m_pLightRotateGroup, clicked, this, &TovraProperty::on_group_lightrotate_clicked);
    m_pBeatDirGroup =
        makeGroup({ui.btn_animate_beat_a, ui.btn_animate_beat_x, ui.btn_animate_beat_y, ui.btn_animate_beat_z});
    connect(m_pBeatDirGroup, clicked, this, &TovraProperty::on_group_beatdir_clicked);

    m_beatStyleButtons = {ui.rad_animate_beat1, ui.rad_animate_beat2, ui.rad_animate_beat3, ui.rad_animate_beat4};
    for (QRadioButton* b : m_beatStyleButtons)
        connect(b, &QRadioButton::clicked, this, &TovraProperty::on_animate_beatstyle_click);
    m_fadeStyleButtons = {ui.rad_animate_fadein, ui.rad_animate_fadeinout, ui.rad_animate_fadeout,
                          ui.rad_animate_fadeoutin};
    for (QRadioButton* b : m_fadeStyleButtons)
        connect(b, &QRadioButton::clicked, this, &TovraProperty::on_animate_fadestyle_click);

    // Twelve buttons, matching the twelve kAnimatePresets in order.
    m_animateButtons = {ui.btn_animatetemplate0, ui.btn_animatetemplate1, ui.btn_animatetemplate2,
                        ui.btn_animatetemplate3, ui.btn_animatetemplate4, ui.btn_animatetemplate5,
                        ui.btn_animatetemplate6, ui.btn_animatetemplate7, ui.btn_animatetemplate8,
                        ui.btn_animatetemplate9, ui.btn_animatetemplate10, ui.btn_animatetemplate11};
    for (const char* preset : kAnimatePresets)
        m_animatePresets.append(preset);
    for (QToolButton* button : m_animateButtons) {
        button->setIconSize(QSize(36, 36));
        connect(button, &QToolButton::clicked, this, &TovraProperty::on_selectAnimate);
    }
    // The swing angle box's suffix is kept as setupUi left it.
    m_angleSuffix = ui.ed_animate_swingangle->suffix();
}

void TovraProperty::createAttributeKeys()
{
    // Text keys go in first, shapetype only into the shape map, then every common key into both,
    // all with empty values: the text map ends with 43 keys (18 plus 25) and the shape map with
    // 26.
    for (const char* key : kTextKeys)
        m_textAttrs.insert(key, QString());
    m_shapeAttrs.insert("shapetype", QString());
    for (const char* key : kCommonKeys) {
        m_textAttrs.insert(key, QString());
        m_shapeAttrs.insert(key, QString());
    }
}

void TovraProperty::startLightEditing()
{
    // With no manipulator the light group boxes keep their designer state.
    NuvManipulator* m = manipulator();
    if (!m)
        return;
    connect(m, &NuvManipulator::statusNodechanged, this, &TovraProperty::on_refreshTranslate);
    const bool editing = m_pUi->btn_EditLight->isChecked();
    // The engine's light editing mode and the three light boxes follow the button's current check
    // state.
    m->setEditLight(editing);
    for (QGroupBox* light : {m_pUi->groupBoxLight1, m_pUi->groupBoxLight2, m_pUi->groupBoxLight3})
        light->setEnabled(editing);
}

// ---------------------------------------------------------------- events

void TovraProperty::keyPressEvent(QKeyEvent* event)
{
    // F5 reloads the node-template library while the user looks at it.
    if (event->key() == Qt::Key_F5 && m_pUi->toolBox->currentIndex() == 0 && m_pUi->tabWidget->currentIndex() == 0) {
        // Only the first toolbox page with its first tab handles F5; any other key or page goes to
        // the base class.
        loadObjectLibrary();
        return;
    }
    QDockWidget::keyPressEvent(event);
}

// Empty handler: the event stays accepted, so it is not passed on to the parent as QWidget's
// default, which ignores it, would let it be.
void TovraProperty::contextMenuEvent(QContextMenuEvent*) {}

void TovraProperty::changeEvent(QEvent* event)
{
    QDockWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_pUi->retranslateUi(this);
}

// ---------------------------------------------------------------- engine access

QOgreGLWidget* TovraProperty::ogreWidget() const
{
    // Every accessor below goes through this one, so each returns null or an empty list when
    // g_pMain or the view is missing.
    return g_pMain ? g_pMain->m_pOgreWidget : nullptr;
}

NuvManipulator* TovraProperty::manipulator() const
{
    QOgreGLWidget* view = ogreWidget();
    return view ? view->m_pManipulator : nullptr;
}

NuvPresentation* TovraProperty::document() const
{
    QOgreGLWidget* view = ogreWidget();
    return view ? view->m_pPresentation : nullptr;
}

QVector<NuvNode*> TovraProperty::selectedNodes() const
{
    NuvManipulator* m = manipulator();
    return m ? m->m_selNodes : QVector<NuvNode*>();
}

NuvNode* TovraProperty::currentNode() const
{
    const QVector<NuvNode*> nodes = selectedNodes();
    // The last node in the selection is the current one; an empty selection gives null.
    return nodes.isEmpty() ? nullptr : nodes.last();
}

// ---------------------------------------------------------------- undo records

QDomElement TovraProperty::newHistory(QDomDocument& doc, const QString& type) const
{
    // A history element with its type and the current slide's id, empty when there is no slide,
    // appended as the document's root so callers add children to it.
    QDomElement history = doc.createElement("history");
    SetXmlNodeValue(history, "type", type);
    NuvPresentation* presentation = document();
    NuvSlide* slide = presentation ? presentation->getSlideByIdx(presentation->m_nCurSlide) : nullptr;
    SetXmlNodeValue(history, "slideid", slide ? slide->m_pAttribute->attrValue("id", "") : QString());
    doc.appendChild(history);
    return history;
}

// A replacenode record with one node child holding id, old and new XML, returned with indent -1 so
// the string has no added whitespace.
QString TovraProperty::replaceNodeRecord(const QString& nodeId, const QString& oldXml, const QString& newXml) const
{
    QDomDocument doc;
    QDomElement history = newHistory(doc, "replacenode");
    QDomElement node = doc.createElement("node");
    SetXmlNodeValue(node, "nodeid", nodeId);
    SetXmlNodeValue(node, "old", oldXml);
    SetXmlNodeValue(node, "new", newXml);
    history.appendChild(node);
    return doc.toString(-1);
}

// ---------------------------------------------------------------- style write path

void TovraProperty::setStyle(QString szStyle, bool bTextCustomAttr)
{
    QOgreGLWidget* view = ogreWidget();
    const QVector<NuvNode*> nodes = selectedNodes();
    // A busy view or an empty selection changes nothing and records no history.
    if (!view || view->m_bBusy || nodes.isEmpty())
        return;
    QStringList keys;
    // The panel's remembered attribute maps are updated first, and keys collects the shape part's
    // attribute names.
    on_changeAttrs(szStyle, keys);
    QDomDocument doc;
    QDomElement history = newHistory(doc, "updnode");
    for (NuvNode* node : nodes)
        writeNodeStyle(node, szStyle, bTextCustomAttr, history);
    // A history is recorded only when writeNodeStyle added something to it and the view still has
    // a document.
    if (history.hasChildNodes() && view->m_pPresentation)
        view->m_pPresentation->addHistory(GetNodeXml(history));
    // Only a style that touches shapetype rebuilds shapes, and only on nodes whose type is
    // basenode or missing.
    if (!keys.contains("shapetype"))
        return;
    for (NuvNode* node : nodes)
        if (nodeType(node, "basenode") == "basenode")
            emit updNodeShapeType(node);
}

void TovraProperty::on_changeAttrs(QString szStyle, QStringList& keys)
{
    QDomDocument doc;
    // Unparsable XML leaves both maps and keys unchanged.
    if (!parseXml(szStyle, doc))
        return;
    const QDomElement root = doc.documentElement();
    const QMap<QString, QString> text = xmlAttributes(root.firstChildElement("text"));
    // Text attributes the map does not already hold are ignored.
    for (auto it = text.cbegin(); it != text.cend(); ++it)
        if (m_textAttrs.contains(it.key()))
            m_textAttrs[it.key()] = it.value();
    const QMap<QString, QString> shape = xmlAttributes(root.firstChildElement("shape"));
    for (auto it = shape.cbegin(); it != shape.cend(); ++it) {
        // keys receives every shape attribute name, known or not, while only known ones update
        // m_shapeAttrs.
        keys.append(it.key());
        if (m_shapeAttrs.contains(it.key()))
            m_shapeAttrs[it.key()] = it.value();
    }
}

// ---------------------------------------------------------------- attribute write path

bool TovraProperty::setNodeAttr(QMap<QString, QString>& attrs)
{
    // Only the last selected node is written, even with several selected.
    NuvNode* node = currentNode();
    NuvPresentation* presentation = document();
    if (!node || !presentation)
        return false;
    // beginHistory is given the map before the values are set and endHistoryNodes after; the
    // latter's result is returned.
    node->beginHistory(attrs);
    for (auto it = attrs.cbegin(); it != attrs.cend(); ++it)
        node->m_pAttribute->setAttrValue(it.key(), it.value());
    QVector<NuvNode*> nodes{node};
    return presentation->endHistoryNodes(nodes, attrs);
}

// ---------------------------------------------------------------- format brush

void TovraProperty::on_formatingStyle()
{
    NuvManipulator* m = manipulator();
    const QVector<NuvNode*> nodes = selectedNodes();
    // A non-empty selection implies a manipulator, since selectedNodes returns an empty list
    // without one, so m is not null past this check.
    if (nodes.isEmpty() || m->m_szFormatStyle.isEmpty())
        return;
    // A brush of characters needs a character range being edited; the
    // engine never has one, so only whole-node brushes apply today.
    NuvNode* only = nodes.size() == 1 ? nodes.first() : nullptr;
    auto* text = only ? static_cast<NuvTextElement*>(only->getNuvElement("text")) : nullptr;
    // Character editing counts only for a single selected basenode whose text element reports a
    // selection being edited.
    const bool editingCharacters = text && nodeType(only, "basenode") == "basenode" && text->isEditSelStr();
    // A textstr brush applies with the text custom attribute flag only while characters are
    // edited; otherwise it does nothing.
    if (m->m_szFormatKind == "textstr") {
        if (editingCharacters)
            setStyle(m->m_szFormatStyle, true);
        return;
    }
    // Any kind other than textshape, or a textshape brush while characters are edited, is ignored.
    if (m->m_szFormatKind != "textshape" || editingCharacters)
        return;
    // One selected node with a type other than basenode stops the whole brush.
    for (NuvNode* node : nodes)
        if (nodeType(node, "basenode") != "basenode")
            return;
    setStyle(m->m_szFormatStyle, false);
}
