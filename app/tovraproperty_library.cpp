// Style presets and the node-template library of the Styles page.
#include "tovraproperty.h"

#include "hoxanimator.h"
#include "kvtpresetfile.h"
#include "kvttexttoolbar.h"
#include "kvttoolbar.h"
#include "kvttoolbox.h"
#include "tovramain.h"
#include "ui_tovraproperty.h"

#include "nuvattribute.h"
#include "nuvlistfiller.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvuiutil.h"
#include "nuvxmlutil.h"

#include <QDir>
#include <QDomDocument>
#include <QHBoxLayout>

namespace {

// What a preset leaves alone: the object's own geometry, bevel, lettering
// and distortion; colours, transparency and textures travel.
const QStringList kShapeKeysKept = {"shapetype", "roundradius", "lefttop", "righttop", "rightbottom",
                                    "leftbottom", "startangle", "sweeplength", "sidenum", "innerdiameter",
                                    "hole", "bevel", "bevelheight", "bevelround", "withtext",
                                    "border", "distort", "distortaxis", "distortdir", "distortint"};
const QStringList kTextKeysKept = {"font", "asianfont", "ascent", "fontrate", "fontbold",
                                   "fontitalic", "fontunderline", "fontstrikeout", "bevel", "bevelheight",
                                   "bevelround", "charspace", "linespace", "charalign", "textalign",
                                   "direction", "distort", "distortaxis", "distortdir", "distortint"};

// The known template categories, in the order their pages come first.
const char* const kCategories[] = {"text", "shape", "frame", "icon", "light"};
const char* const kTemplateFiles = "*.nodetemplate";

// The entries of style presets or templates: no text, the icon at the size
// the list shows it, the payload attribute as the value.
NuvListFiller::Reader presetReader(const QString& payload)
{
    return [payload](const QString& path, const QSize& iconSize) -> std::optional<NuvListFiller::Entry> {
        KvtPresetFile preset;
        if (!preset.read(path, iconSize))
            return std::nullopt;
        return NuvListFiller::Entry{QString(), preset.icon, preset.attribute(payload)};
    };
}

QListWidget* makeTemplateList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setFrameStyle(QFrame::NoFrame);
    list->setViewMode(QListView::IconMode);
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Snap);
    list->setDragEnabled(true);
    list->setDropIndicatorShown(true);
    list->setAcceptDrops(false);
    list->setIconSize(QSize(110, 80));
    return list;
}

// A template the document can make an object from: a "node" element that
// says anything at all. Checked before the selected object is touched.
bool isUsableTemplate(const QString& xml)
{
    QDomDocument doc;
    if (!parseXml(xml, doc))
        return false;
    const QDomElement root = doc.documentElement();
    return root.tagName() == "node" && (root.hasAttributes() || !root.firstChildElement().isNull());
}

// The node tree of the timeline when there is one, else of the main tool bar.
void showInNodeTree(NuvNode* node, bool add)
{
    if (g_pMain->m_pAnimator)
        add ? g_pMain->m_pAnimator->addNode(node) : g_pMain->m_pAnimator->delNode(node);
    else if (g_pMain->m_pToolbar)
        add ? g_pMain->m_pToolbar->addNode(node) : g_pMain->m_pToolbar->delNode(node);
}

} // namespace

void TovraProperty::fillPresetList(QListWidget* list, const QString& pattern)
{
    list->setIconSize(QSize(60, 60));
    list->setGridSize(QSize(75, 75));
    // Emptied first, so that reading the folder again never lists a preset twice.
    NuvListFiller::stop(list);
    list->clear();
    NuvListFiller::fill(list, file2LocalPath("", "/media/styles"), pattern, false, presetReader("style"));
}

void TovraProperty::loadShapeStyle()
{
    fillPresetList(m_pUi->listShapeStyle, "*.shapestyle");
}

void TovraProperty::loadTextStyle()
{
    fillPresetList(m_pUi->listTextStyle, "*.textstyle");
}

void TovraProperty::addNodeTypeTab(const QString& title, const QIcon& icon, const QString& folder)
{
    auto* page = new QWidget(m_pUi->tabNodeTemplate);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    QListWidget* list = makeTemplateList(page);
    connect(list, &QListWidget::itemClicked, this, &TovraProperty::on_listWidget_itemClicked);
    layout->addWidget(list);
    m_pUi->tabNodeTemplate->addTab(page, icon, title);
    NuvListFiller::fill(list, folder, kTemplateFiles, true, presetReader("node"));
}

// A page for the root folder and one for each sub-folder with templates;
// the pages' lists fill in the background. The old pages go with their
// lists and whatever was still reading into them.
void TovraProperty::loadObjectLibrary()
{
    QTabWidget* library = m_pUi->tabNodeTemplate;
    const int current = qMax(0, library->currentIndex());
    for (int i = library->count() - 1; i >= 0; --i) {
        QWidget* page = library->widget(i);
        library->removeTab(i);
        delete page;
    }
    const QString root = file2LocalPath("", "/media/nodes");
    QDir().mkpath(root);
    if (NuvListFiller::hasFiles(root, kTemplateFiles))
        addNodeTypeTab("Common", QIcon(), root);

    QStringList names;
    QStringList paths;
    for (const QFileInfo& sub : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        names.append(sub.fileName());
        paths.append(sub.absoluteFilePath());
    }
    int known = 0;
    for (const char* category : kCategories) {
        const int at = getStringPos(names, category);
        if (at < 0)
            continue;
        names.move(at, known);
        paths.move(at, known);
        ++known;
    }
    for (int i = 0; i < names.size(); ++i)
        if (NuvListFiller::hasFiles(paths[i], kTemplateFiles))
            addNodeTypeTab(QString(), getIconName(names[i]), paths[i]);
    if (current < library->count())
        library->setCurrentIndex(current);
}

QIcon TovraProperty::getIconName(const QString& category)
{
    for (const char* known : kCategories)
        if (category.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return QIcon(QString(":/res/template_%1.ico").arg(known));
    return QIcon();
}

QString TovraProperty::getTransName(const QString& category)
{
    static const char* const titles[] = {QT_TR_NOOP("Text"), QT_TR_NOOP("Shape"), QT_TR_NOOP("Frame"),
                                         QT_TR_NOOP("Icon"), QT_TR_NOOP("Light")};
    for (int i = 0; i < int(std::size(kCategories)); ++i)
        if (category.compare(QLatin1String(kCategories[i]), Qt::CaseInsensitive) == 0)
            return tr(titles[i]);
    return QString();
}

// ---------------------------------------------------------------- style presets

bool TovraProperty::applyStylePreset(QListWidgetItem* item, const QStringList& keptKeys)
{
    if (!item)
        return false;
    if (selectedNodes().isEmpty()) {
        nuvInformation(this, QString(), tr("Please select a node in the render window!"));
        return false;
    }
    QDomDocument doc;
    if (!parseXml(item->data(Qt::UserRole).toString(), doc))
        return false;
    QDomElement part = doc.documentElement().firstChildElement();
    for (const QString& key : keptKeys)
        part.removeAttribute(key);
    setStyle(doc.toString(1), false);
    on_refreshNode();
    return true;
}

void TovraProperty::on_listShapeStyle_itemClicked(QListWidgetItem* item)
{
    applyStylePreset(item, kShapeKeysKept);
}

void TovraProperty::on_listTextStyle_itemClicked(QListWidgetItem* item)
{
    if (applyStylePreset(item, kTextKeysKept) && g_pMain->m_pTextToolbar)
        g_pMain->m_pTextToolbar->on_refreshNode();
}

// ---------------------------------------------------------------- node templates

void TovraProperty::on_listWidget_itemClicked(QListWidgetItem* item)
{
    NuvPresentation* presentation = g_pMain ? g_pMain->m_pPresentation : nullptr;
    if (!item || !presentation)
        return;
    const QString xml = item->data(Qt::UserRole).toString();
    const QVector<NuvNode*> nodes = selectedNodes();
    if (nodes.isEmpty())
        insertTemplate(presentation, xml);
    else if (nodes.size() == 1)
        replaceByTemplate(presentation, nodes.first(), xml);
}

void TovraProperty::insertTemplate(NuvPresentation* presentation, const QString& xml)
{
    NuvNode* node = isUsableTemplate(xml) ? presentation->addNode(xml, QString()) : nullptr;
    if (!node && !presentation->refusal().isEmpty())
        return; // told why by the document
    if (!node) {
        nuvWarning(this, QString(), tr("This template is empty or damaged, so nothing was added."));
        return;
    }
    g_pMain->m_pToolbox->addNode(node);
}

// The new object takes the old one's id, place in the tree and position;
// everything else comes from the template. The old object is removed only
// once the new one exists, so a template the document cannot read leaves the
// scene as it was.
void TovraProperty::replaceByTemplate(NuvPresentation* presentation, NuvNode* node, const QString& xml)
{
    if (!isUsableTemplate(xml)) {
        nuvWarning(this, QString(), tr("This template is empty or damaged, so the selected object was not replaced."));
        return;
    }
    NuvNode* parent = node->m_pParentNode;
    NuvSlide* slide = node->m_pSlide;
    manipulator()->removeNode(node, true);

    QDomDocument define;
    QDomNode element = define.createElement("node");
    const QString oldXml = GetNodeXml(node->getNodeDefine(element, true));
    QString newXml = xml;
    const QString nodeId = node->m_pAttribute->attrValue("nodeid", "");
    setXmlAttribute(newXml, QMap<QString, QString>{{"nodeid", nodeId},
                                                   {"pos", node->m_pAttribute->attrValue("pos", "0,0,0")}});
    if (newXml == oldXml)
        return;

    NuvNode* fresh = slide->addNode(newXml, parent, QString(), false);
    if (!fresh) {
        manipulator()->addNode(node, true);
        nuvWarning(this, QString(), tr("This template is empty or damaged, so the selected object was not replaced."));
        return;
    }
    NuvNode::placeNodes({{fresh, fresh->m_pParentNode, node->row()}});
    showInNodeTree(node, false);
    slide->removeNode(node);
    // The id was still taken while both existed; now it is free again.
    if (!nodeId.isEmpty())
        fresh->m_pAttribute->setAttrValue("nodeid", nodeId);
    showInNodeTree(fresh, true);
    manipulator()->addNode(fresh, true);
    presentation->addHistory(replaceNodeRecord(fresh->m_pAttribute->attrValue("nodeid", ""), oldXml, newXml),
                             NuvDocumentCost::Add);
}
