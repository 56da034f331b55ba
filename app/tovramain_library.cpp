// The main window's library files: shape styles, text styles and object
// templates written from the current slide.
#include "tovramain.h"

#include "ui_tovramain.h"

#include "kvtpresetfile.h"
#include "tovraproperty.h"

#include "nuvelement.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDir>
#include <QDomDocument>

void TovraMain::on_actionSaveShapeStyle_triggered()
{
    saveLibraryFile("shapestyle", false);
}

void TovraMain::on_actionSaveTextStyle_triggered()
{
    saveLibraryFile("textstyle", false);
}

void TovraMain::on_actionSaveObjectTemplate_triggered()
{
    saveLibraryFile("nodetemplate", false);
}

void TovraMain::on_actionSaveObjectTemplateFullSize_triggered()
{
    saveLibraryFile("nodetemplate", true);
}
namespace {

struct LibraryFileKind
{
    const char* root;
    const char* payload; // the root attribute holding the payload
    const char* element; // the element a style is taken from; null for a template
    QSize iconSize;
    const char* caption;
    const char* folder;
    const char* filter;
};

const LibraryFileKind kLibraryFiles[] = {
    {"shapestyle", "style", "shape", QSize(84, 84), QT_TRANSLATE_NOOP("TovraMain", "Save Shape Style"), "/media/styles",
     QT_TRANSLATE_NOOP("TovraMain", "Shape Style(*.shapestyle)")},
    {"textstyle", "style", "text", QSize(84, 84), QT_TRANSLATE_NOOP("TovraMain", "Save Text Style"), "/media/styles",
     QT_TRANSLATE_NOOP("TovraMain", "Text Style(*.textstyle)")},
    {"nodetemplate", "node", nullptr, QSize(170, 108), QT_TRANSLATE_NOOP("TovraMain", "Save Node Template"),
     "/media/nodes", QT_TRANSLATE_NOOP("TovraMain", "Node Template(*.nodetemplate)")},
};

// The size belongs to the object a style is applied to, and a text style
// never carries the text itself.
bool keptInStyle(const QString& element, const QString& key)
{
    static const QStringList shapeSkips = {"width", "height", "depth"};
    static const QStringList textSkips = {"text", "fontsize", "width", "height", "depth"};
    return !(element == "shape" ? shapeSkips : textSkips).contains(key);
}

QString stylePayload(const NuvElement* element, const QString& tag)
{
    QMap<QString, QString> values;
    element->mirroredAttributes(values);
    QDomDocument doc;
    QDomElement style = doc.createElement("style");
    doc.appendChild(style);
    QDomElement child = doc.createElement(tag);
    style.appendChild(child);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (keptInStyle(tag, it.key()))
            child.setAttribute(it.key(), it.value());
    return doc.toString(1);
}

QString templatePayload(NuvNode* node)
{
    QDomDocument doc;
    QDomNode define = doc.createElement("node");
    node->getNodeDefine(define, true);
    return GetNodeXml(define);
}

} // namespace

// Writes the first object of the current slide as a library file.
void TovraMain::saveLibraryFile(const QString& rootName, bool fullSize)
{
    const LibraryFileKind* kind = std::find_if(std::begin(kLibraryFiles), std::end(kLibraryFiles),
                                               [&](const LibraryFileKind& k) { return rootName == k.root; });
    NuvSlide* slide = m_pPresentation ? m_pPresentation->currentSlide() : nullptr;
    if (kind == std::end(kLibraryFiles) || !slide || slide->m_pRoot->m_children.isEmpty() || documentBusy())
        return;
    NuvNode* node = slide->m_pRoot->m_children.first();
    KvtPresetFile file;
    file.rootName = rootName;
    if (kind->element) {
        const NuvElement* element = node->getNuvElement(kind->element);
        if (!element)
            return;
        file.attributes.insert(kind->payload, stylePayload(element, kind->element));
    } else {
        file.attributes.insert(kind->payload, templatePayload(node));
    }
    // A template shows the middle of the view unless the whole view is asked for.
    file.icon = grabLibraryIcon(kind->iconSize, !kind->element && !fullSize, fullSize);

    const QString path = nuvGetSaveFileName(ui->centralWidget, tr(kind->caption), file2LocalPath("", kind->folder),
                                            tr(kind->filter));
    if (path.isEmpty())
        return;
    if (!file.write(path)) {
        nuvWarning(this, QString(), tr("The file %1 could not be saved.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!kind->element)
        m_pProperty->loadObjectLibrary();
}

QImage TovraMain::grabLibraryIcon(const QSize& size, bool centreHalf, bool redraw)
{
    if (redraw) {
        myWait(100);
        m_pOgreWidget->repaint();
        myWait(100);
    }
    QImage view(m_pOgreWidget->contentsRect().size(), QImage::Format_ARGB32);
    view.fill(Qt::white);
    m_pOgreWidget->grabThumbnail(&view, true);
    const QRect source = centreHalf ? QRect(int(float(view.width()) * 0.25f), int(float(view.height()) * 0.25f),
                                            int(float(view.width()) * 0.5f), int(float(view.height()) * 0.5f))
                                    : view.rect();
    return KvtPresetFile::iconFromView(view, size, source);
}
