// The main window's library files: shape styles, text styles and object
// templates written from the current slide.
#include "tovramain.h"

#include "ui_tovramain.h"

#include "kvtpresetfile.h"
#include "tovraproperty.h"

#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvsysutil.h"
#include "qogreglwidget.h"

#include <QDir>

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

// The full-size object template passes true, which both repaints the view with short waits before
// the grab and is handed on to libraryIcon.
void TovraMain::on_actionSaveObjectTemplateFullSize_triggered()
{
    saveLibraryFile("nodetemplate", true);
}

namespace {

// One save target per root name: root is matched against the name given to saveLibraryFile,
// caption and filter are translation sources passed through tr when the dialog opens, and folder
// is appended to the local path the dialog starts in.
struct LibraryFileKind
{
    const char* root;
    const char* caption;
    const char* folder;
    const char* filter;
};

// Both object template actions share the single nodetemplate entry, and both style kinds start in
// the same folder.
const LibraryFileKind kLibraryFiles[] = {
    {"shapestyle", QT_TRANSLATE_NOOP("TovraMain", "Save Shape Style"), "/media/styles",
     QT_TRANSLATE_NOOP("TovraMain", "Shape Style(*.shapestyle)")},
    {"textstyle", QT_TRANSLATE_NOOP("TovraMain", "Save Text Style"), "/media/styles",
     QT_TRANSLATE_NOOP("TovraMain", "Text Style(*.textstyle)")},
    {"nodetemplate", QT_TRANSLATE_NOOP("TovraMain", "Save Node Template"), "/media/nodes",
     QT_TRANSLATE_NOOP("TovraMain", "Node Template(*.nodetemplate)")},
};

} // namespace

// Writes the first object of the current slide as a library file.
void TovraMain::saveLibraryFile(const QString& rootName, bool fullSize)
{
    // An unknown root name leaves kind at the end of the table, which the next check refuses
    // before anything is grabbed or asked.
    const LibraryFileKind* kind = std::find_if(std::begin(kLibraryFiles), std::end(kLibraryFiles),
                                               [&](const LibraryFileKind& k) { return rootName == k.root; });
    NuvSlide* slide = m_pPresentation ? m_pPresentation->currentSlide() : nullptr;
    if (kind == std::end(kLibraryFiles) || !slide || slide->m_pRoot->m_children.isEmpty() || documentBusy())
        return;
    KvtPresetFile file;
    if (!file.takePayload(slide->m_pRoot->m_children.first(), rootName))
        return;
    // The icon is taken from the view before the file dialog opens.
    file.icon = KvtPresetFile::libraryIcon(rootName, grabLibraryView(fullSize), fullSize);

    const QString path = nuvGetSaveFileName(ui->centralWidget, tr(kind->caption), file2LocalPath("", kind->folder),
                                            tr(kind->filter));
    if (path.isEmpty())
        return;
    if (!file.write(path)) {
        nuvWarning(this, QString(), tr("The file %1 could not be saved.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Only a newly saved object template reloads the panel's object library.
    if (rootName == "nodetemplate")
        m_pProperty->loadObjectLibrary();
}

QImage TovraMain::grabLibraryView(bool redraw)
{
    if (redraw) {
        myWait(100);
        m_pOgreWidget->repaint();
        myWait(100);
    }
    // White first, so whatever grabThumbnail leaves untouched stays white.
    QImage view(m_pOgreWidget->contentsRect().size(), QImage::Format_ARGB32);
    view.fill(Qt::white);
    m_pOgreWidget->grabThumbnail(&view, true);
    return view;
}
