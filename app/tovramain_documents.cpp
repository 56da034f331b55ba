// The main window's document operations: new, open, save, close, recent
// files, render size and the package.
#include "tovramain.h"

#include "nuvcontentlimits.h"

#include "ui_tovramain.h"

#include "kvtstatusbar.h"
#include "kvttemplate.h"
#include "kvttoolbar.h"
#include "tovraproperty.h"

#include "nuvresolutionsetup.h"
#include "nuvsaveaspackage.h"

#include "nuvattribute.h"
#include "nuvcloserequest.h"
#include "nuvdocumentprogress.h"
#include "nuvfilegate.h"
#include "nuvmanipulator.h"
#include "nuvmedianotice.h"
#include "nuvnumbernotice.h"
#include "nuvresolutionnotice.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvrendersize.h"
#include "nuvslide.h"
#include "nuvsysutil.h"
#include "nuvviewer.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>
#include <QSettings>
#include <zlib.h>

namespace {

// A document file is a zlib frame of at most kMaxFrameText bytes of text;
// even text that does not compress at all makes no larger frame than this.
qint64 largestDocumentFile()
{
    // compressBound gives zlib's worst-case output size for kMaxFrameText bytes of input, so a
    // file larger than this sum cannot hold a document; both the threaded read and openFailureText
    // use it as the cap.
    return qint64(compressBound(uLong(kMaxFrameText))) + 4;
}

// What the render size dialog sets, as the view and the exports follow it:
// the same size spelled another way is no change.
QString renderSetupOf(const NuvAttribute& attribute)
{
    NuvRenderSize size = NuvRenderSize::parse(attribute.attrValue("size", ""));
    // Clearing shortForm makes a size written in short form and the same size written in long form
    // produce the same string, so accepting the dialog without a change compares equal.
    size.shortForm = false;
    // Size, direction and aspect correction joined with '|' form one string, so a change to any of
    // the three shows up in a single comparison.
    return QStringList{size.toString(), QString::number(attribute.attrValue("direction", 0)),
                       QString::number(attribute.attrValue("correctaspectratio", 0))}
        .join('|');
}

} // namespace

// A still export renders the document while its view renders to a texture.
bool TovraMain::documentBusy(bool tell)
{
    // No animation is running, but the view renders to a texture: this is the state a still export
    // leaves it in.
    const bool stillExport = !m_bExporting && m_pOgreWidget && m_pOgreWidget->isRenderToTexture();
    if (!m_bSaving && !m_bExporting && !stillExport)
        return false;
    // With tell false, callers only test the state and no message is shown.
    if (!tell)
        return true;
    // When several states hold at once, the saving message wins, then the still export, then the
    // animation.
    if (m_bSaving)
        nuvInformation(this, QString(), tr("The document is being saved. Please try again when the save has finished."));
    else if (stillExport)
        nuvInformation(this, QString(), tr("An image is being exported. Please wait until the export has finished."));
    else
        nuvInformation(this, QString(), tr("An animation is being exported. Please wait until the export has finished."));
    return true;
}

bool TovraMain::saveModifiedPresentation()
{
    // Returns true when there is nothing to save, when the user answers No, or when the save
    // succeeds. Cancel or a failed save returns false, and every caller then stops.
    if (!m_pPresentation || !m_pPresentation->m_bModified)
        return true;
    const QMessageBox::StandardButton answer =
        nuvQuestion(ui->centralWidget, QString(),
                    tr("The document [%1] was modified.\nDo you want to save changes to it?").arg(m_pPresentation->getTitle()),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return savePresentation();
    return answer == QMessageBox::No;
}

void TovraMain::closePresentation()
{
    if (!m_pPresentation)
        return;
    // The manipulator's node and any light edit are dropped first, while the document they belong
    // to still exists.
    m_pOgreWidget->m_pManipulator->clearNode(true);
    m_pProperty->cancelEditLight();
    // The widget, property panel and toolbar are each handed nullptr before the delete, so none
    // keeps pointing at the freed document.
    m_pOgreWidget->setNuvPresentation(nullptr);
    m_pProperty->setPresentation(nullptr);
    m_pToolbar->setPresentation(nullptr);
    m_pToolbar->stopPlay();
    delete m_pPresentation;
    m_pPresentation = nullptr;
    // The refusals already told and the notices are reset, so the next document's problems are
    // reported afresh.
    m_toldOutlineRefusals.clear();
    NuvNumberNotice::instance().forget();
    NuvResolutionNotice::instance().forget();
    NuvMediaNotice::instance().forget();
}

void TovraMain::createTemplate()
{
    // The template dialog is built once and reused by every later New.
    if (m_pTemplate)
        return;
    m_pTemplate = new KvtTemplate(this);
    m_pTemplate->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
}

void TovraMain::on_action_New_triggered()
{
    if (documentBusy() || !saveModifiedPresentation())
        return;
    createTemplate();
    // The flag is reset before each run; the dialog may set it when a template is chosen.
    m_pTemplate->m_bTemplate = false;
    QString xml;
    // If the dialog is rejected while a document is open, nothing changes. If it is rejected with
    // no document, xml stays empty and newPrePresentation builds the default one, so the window
    // always ends up with a document.
    if (nuvExec(m_pTemplate) == QDialog::Accepted)
        xml = m_pTemplate->m_szDefine;
    else if (m_pPresentation)
        return;
    QMap<QString, QString> attrs;
    if (!xml.isEmpty()) {
        NuvAttribute size;
        // The dialog's result is not checked: whatever attributes size holds afterwards are copied
        // into attrs.
        if (!m_pTemplate->m_bTemplate)
            runRenderSizeDialog(&size);
        for (auto it = size.begin(); it != size.end(); ++it)
            attrs.insert(it.key(), it.value());
    }
    setCursor(Qt::WaitCursor);
    newPrePresentation(attrs, xml);
    setCursor(Qt::ArrowCursor);
    showReadyMessage();
}

void TovraMain::attachPresentation(NuvPresentation* doc, bool drawLater)
{
    m_pOgreWidget->setNuvPresentation(doc, drawLater);
    // Every attached document starts on slide 0; drawLater is passed through to the widget.
    doc->setCurSlide(0, false, false);
    m_pProperty->setPresentation(doc);
    m_pToolbar->setPresentation(doc);
}

void TovraMain::newPrePresentation(QMap<QString, QString>& attrs, QString& xml)
{
    // An empty xml is replaced through the reference with the template's default, so the caller
    // sees the text actually used.
    if (xml.isEmpty()) {
        createTemplate();
        xml = m_pTemplate->getDefault();
    }
    if (!attrs.isEmpty())
        setXmlAttribute(xml, attrs);
    // The old document is closed only once the new definition is ready.
    closePresentation();
    m_pPresentation = new NuvPresentation(m_pOgreWidget);
    m_pPresentation->initialize(xml);
    attachPresentation(m_pPresentation);
    recoverRenderSize();
    m_pStatusbar->updateStatus();
    updateWindowTitle();
}

void TovraMain::on_action_Open_triggered()
{
    on_open_triggered();
}

bool TovraMain::on_open_triggered()
{
    if (documentBusy() || !saveModifiedPresentation())
        return false;
    const QString file = nuvGetOpenFileName(ui->centralWidget, tr("Open Lettrivo File"), getLastOpenPath(0, "", 1),
                                            tr("Lettrivo File(*.kvt)"));
    if (file.isEmpty())
        return false;
    // The folder is remembered before the open, so it is kept even when the open fails.
    setLastOpenPath(0, file, 0);
    setCursor(Qt::WaitCursor);
    if (openPresentationFile(file)) {
        updateWindowTitle();
        setCursor(Qt::ArrowCursor);
        return true;
    }
    // A cancelled read or build has already ended by the user's choice, so no failure box appears.
    if (!m_bOpenCancelled)
        nuvInformation(this, QString(), openFailureText(file), QMessageBox::Ok);
    setCursor(Qt::ArrowCursor);
    return false;
}

QString TovraMain::openFailureText(const QString& path) const
{
    // The content-limit reason comes first. Otherwise the size test applies: for example, with a
    // cap of 5 MB a 7 MB file gets the too-large text, where >>20 turns bytes into whole MB,
    // rounding down. Anything else gets the generic text.
    if (!m_strOpenRefusal.isEmpty())
        return m_strOpenRefusal;
    if (QFileInfo(path).size() > largestDocumentFile())
        return tr("The file is too large to be a document: a document file is at most %1 MB.")
            .arg(largestDocumentFile() >> 20);
    return tr("The document was open failed, maybe it is corrupted.");
}

bool TovraMain::openPresentationFile(QString path)
{
    // Both results are reset, so a stale reason or cancel from an earlier open is never reported
    // for this one.
    m_strOpenRefusal.clear();
    m_bOpenCancelled = false;
    if (documentBusy())
        return false;
    // The operation lives for the whole open, so a close of the window asked meanwhile waits until
    // this function returns.
    const NuvCloseRequest::Operation opening;
    // Read, inflated, parsed and counted off the window's thread: a large
    // document shows a bar with Cancel instead of freezing the window, and
    // one over a content limit is refused before anything is built.
    QDomDocument doc;
    QString refusal;
    const NuvDocumentProgress::Outcome read =
        NuvDocumentProgress::read(path, largestDocumentFile(), doc, refusal, this);
    // A cancelled read returns before closePresentation, so the current document stays as it was.
    if (read == NuvDocumentProgress::Cancelled) {
        m_bOpenCancelled = true;
        return false;
    }
    if (read == NuvDocumentProgress::Refused)
        m_strOpenRefusal = refusal;
    // Refused and Unreadable also return before the old document is closed.
    if (read == NuvDocumentProgress::Refused || read == NuvDocumentProgress::Unreadable)
        return false;
    // From here on the old document is gone, and every failure leaves a new empty one in its
    // place.
    closePresentation();
    m_pPresentation = new NuvPresentation(m_pOgreWidget);
    m_pPresentation->m_szFile = path;
    // A read outcome other than Read, or a failed build, takes the presentation's own refusal.
    // That refusal may be empty, in which case openFailureText falls back to the size test.
    if (read != NuvDocumentProgress::Read || !m_pPresentation->initialize(doc)) {
        m_strOpenRefusal = m_pPresentation->refusal();
        QMap<QString, QString> none;
        QString empty;
        newPrePresentation(none, empty);
        return false;
    }
    // drawLater defers drawing, because showWhole brings the objects in as they are built.
    attachPresentation(m_pPresentation, true);
    m_pOgreWidget->setCursor(Qt::ArrowCursor);
    recoverRenderSize();
    // The objects come in as they are built; a Cancel leaves the empty
    // document a failed open leaves.
    if (!NuvDocumentProgress::showWhole(m_pOgreWidget, path, this)) {
        m_bOpenCancelled = true;
        QMap<QString, QString> none;
        QString empty;
        newPrePresentation(none, empty);
        return false;
    }
    m_pStatusbar->updateStatus();
    // The path joins the recent list only after a complete open.
    addRecentFile(path);
    showReadyMessage();
    return true;
}

void TovraMain::on_action_Save_triggered()
{
    if (!m_pPresentation)
        return;
    savePresentation();
    updateWindowTitle();
}

void TovraMain::on_action_SaveAs_triggered()
{
    saveAsPresentation();
    updateWindowTitle();
}

bool TovraMain::savePresentation()
{
    // No document counts as saved, so saveModifiedPresentation lets its caller continue.
    if (!m_pPresentation)
        return true;
    // A document never saved has no name, so it goes through Save As.
    if (m_pPresentation->m_szFile.isEmpty())
        return saveAsPresentation();
    return savePresentationFile(m_pPresentation->m_szFile);
}

bool TovraMain::saveAsPresentation()
{
    if (!m_pPresentation)
        return false;
    QString file = nuvGetSaveFileName(ui->centralWidget, tr("Save Lettrivo File"),
                                      getLastOpenPath(0, m_pPresentation->m_szFile, 1), tr("Lettrivo File(*.kvt)"));
    if (file.isEmpty())
        return false;
    // Open lists only *.kvt files. The file dialog asked about the name it
    // returned, not about the one with the suffix added.
    if (!file.endsWith(".kvt", Qt::CaseInsensitive)) {
        // The suffix is added here, and the overwrite question is asked again for the new name,
        // with No as the default.
        file += ".kvt";
        if (QFileInfo::exists(file)
            && nuvQuestion(ui->centralWidget, QString(),
                           tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(file)),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return false;
    }
    setLastOpenPath(0, file, 0);
    // The name and recent list change only after a successful write; a failed Save As keeps the
    // old file name.
    if (!savePresentationFile(file))
        return false;
    addRecentFile(file);
    m_pPresentation->m_szFile = file;
    // The source file is cleared once the document has its own file.
    m_pPresentation->m_szSourceFile.clear();
    return true;
}

// Draws the view into the 220 x 140 slide thumbnail, centred and framed.
static QPixmap makeThumbnail(const QImage& view)
{
    QPixmap thumb(220, 140);
    thumb.fill(Qt::white);
    QPainter p(&thumb);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (view.height() > 0) {
        // The image is scaled to the thumbnail's 140 height. For a 1280 x 720 view, w = 179200/720
        // = 248 and x = -14, so 14 pixels are cut from each side. For an 800 x 800 view, w = 140
        // and x = 40, leaving white bands on both sides. A zero height skips the draw, which
        // avoids dividing by zero.
        const int w = int(float(view.width()) * 140.0f / float(view.height()));
        const int x = (220 - w) / 2;
        p.drawImage(QRect(x, 0, w, 140), view);
    }
    // A 2-pixel white frame is painted over the edges of the drawn image.
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawRect(0, 0, 220, 140);
    return thumb;
}

bool TovraMain::savePresentationFile(QString path)
{
    if (!m_pPresentation)
        return true;
    if (path.isEmpty())
        return false;
    // A save asked for while another waits has not saved anything.
    if (m_bSaving)
        return false;
    // A close asked meanwhile comes once the document is written.
    const NuvCloseRequest::Operation saving;
    // The flag is set before the grab and the write, so documentBusy refuses New, Open and exports
    // until it is cleared.
    m_bSaving = true;
    NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator;
    // The selection is hidden across the repaint and the grab, then shown again, so the thumbnail
    // shows no selection.
    manipulator->showSelection(false);
    myWait(150);
    m_pOgreWidget->repaint();
    myWait(150);
    QImage view(m_pOgreWidget->contentsRect().size(), QImage::Format_ARGB32);
    m_pOgreWidget->grabThumbnail(&view, true);
    manipulator->showSelection(true);
    // Only the current slide, if there is one, gets the new icon.
    if (NuvSlide* slide = m_pPresentation->currentSlide())
        slide->m_icon = QIcon(makeThumbnail(view));

    const QString xml = m_pPresentation->getPresentationDefine(true, true, true);
    QString error;
    // The packed text is written to path; on failure, error holds the reason shown to the user.
    const bool ok = writeFileSafely(path, packXmlFrame(xml), &error);
    if (!ok)
        nuvWarning(this, QString(), tr("The document could not be saved to %1.\n%2").arg(path, error));
    m_bSaving = false;
    // A document that will not open again as it is stays modified: New and
    // Exit ask about it before it is gone.
    if (ok && !warnIfItWillNotOpen(path, xml) && m_pPresentation)
        m_pPresentation->setModified(false);
    return ok;
}

// Edits stop at the budgets of a document's cost, but a document may still
// pass one another way. Its file is written all the same, so nothing is
// lost, and the user learns now, while the document is still open to take
// some out, not when it is refused next time.
bool TovraMain::warnIfItWillNotOpen(const QString& path, const QString& xml)
{
    // An empty result means the text stays within every content limit; otherwise it holds the
    // reason the document would be refused.
    const QString over = NuvContentLimits::overALimit(xml, path);
    if (!over.isEmpty())
        nuvWarning(this, QString(),
                   tr("The document was saved to %1, but it will not open again as it is: %2\nTake some of it out and "
                      "save it again before you close it.")
                       .arg(QDir::toNativeSeparators(path), over));
    return !over.isEmpty();
}

void TovraMain::updateWindowTitle()
{
    const QString title = QString("Zelvane 3D Lettrivo - [%1]").arg(m_pPresentation ? m_pPresentation->getTitle() : QString());
    // The title is set only when it differs from the current one.
    if (windowTitle() != title)
        setWindowTitle(title);
}

void TovraMain::recoverRenderSize()
{
    const QSize size = m_pViewer->contentsRect().size();
    // A resize event whose old and new sizes are both the current size makes the viewer lay itself
    // out again for the current render size, without any real resize.
    QResizeEvent event(size, size);
    m_pViewer->resizeEvent(&event);
}

int TovraMain::runRenderSizeDialog(NuvAttribute* attribute)
{
    NuvResolutionSetup dialog(attribute, false, this);
    return nuvExec(&dialog);
}

void TovraMain::on_renderSize_setup()
{
    if (!m_pPresentation || documentBusy())
        return;
    NuvAttribute* attribute = m_pPresentation->m_attribute;
    // A snapshot of the setup is taken before the dialog. Only a real difference after Accept
    // marks the document modified.
    const QString before = renderSetupOf(*attribute);
    if (runRenderSizeDialog(attribute) == QDialog::Accepted) {
        // The size is saved with the document: New, Open and Exit ask first.
        if (m_pPresentation && renderSetupOf(*attribute) != before)
            m_pPresentation->setModified(true);
        // The view and status bar are refreshed after any Accept, even when nothing changed.
        recoverRenderSize();
        m_pStatusbar->updateStatus();
    }
}

// ---------------------------------------------------------------- recent files

void TovraMain::readRecentFiles()
{
    QSettings settings = appSettings();
    // The list is stored as one '|'-joined string, oldest first; empty parts are dropped.
    m_recentFiles = settings.value("recent files", "").toString().split('|', Qt::SkipEmptyParts);
}

void TovraMain::writeRecentFiles()
{
    QStringList entries = m_recentFiles;
    // Empty entries are removed so they never reach the stored string.
    entries.removeAll(QString());
    QSettings settings = appSettings();
    settings.setValue("recent files", entries.join('|'));
}

void TovraMain::createRecentFilesMenu()
{
    m_pRecentMenu->clear();
    // The loop runs from back to front, so the most recent file is at the top of the menu.
    for (int i = m_recentFiles.size() - 1; i >= 0; --i) {
        QAction* a = m_pRecentMenu->addAction(m_recentFiles[i]);
        // Each entry shares one slot, which finds its path from the sending action's text.
        connect(a, &QAction::triggered, this, &TovraMain::on_action_RecentFiles_triggered);
    }
}

void TovraMain::addRecentFile(const QString& path)
{
    // An existing path is moved to the end rather than duplicated. An 11th distinct path drops the
    // oldest entry at index 0, keeping the list at 10.
    const int existing = m_recentFiles.indexOf(path);
    if (existing >= 0)
        m_recentFiles.removeAt(existing);
    m_recentFiles.append(path);
    if (m_recentFiles.size() > 10)
        m_recentFiles.removeFirst();
    writeRecentFiles();
    createRecentFilesMenu();
}

void TovraMain::on_action_RecentFiles_triggered()
{
    // Called without a sending action, the slot does nothing.
    if (auto* action = qobject_cast<QAction*>(sender()))
        on_recentFiles_triggered(action);
}

bool TovraMain::on_recentFiles_triggered(QAction* action)
{
    const QString path = action ? action->text() : QString();
    if (path.isEmpty() || documentBusy() || !saveModifiedPresentation())
        return false;
    if (openPresentationFile(path)) {
        updateWindowTitle();
        return true;
    }
    // The title is updated on failure too, because a failed open may already have replaced the
    // document with an empty one.
    updateWindowTitle();
    if (m_bOpenCancelled)
        return false;
    // The limit reason, when there is one, explains why removing the entry is suggested.
    const QString question =
        m_strOpenRefusal.isEmpty()
            ? tr("The document was open failed.\nDo you want to remove it from the recent file list?")
            : tr("%1\nDo you want to remove it from the recent file list?").arg(m_strOpenRefusal);
    if (nuvQuestion(ui->centralWidget, QString(), question, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes) {
        // The entry is removed by path, then the list is stored again and the menu rebuilt.
        const int index = m_recentFiles.indexOf(path);
        if (index >= 0)
            m_recentFiles.removeAt(index);
        writeRecentFiles();
        createRecentFilesMenu();
    }
    return false;
}

// ---------------------------------------------------------------- package

void TovraMain::on_actionSave_As_Package_triggered()
{
    // Unsaved changes are offered for saving first; Cancel there, or a busy document, stops the
    // package.
    if (!m_pPresentation || documentBusy() || !saveModifiedPresentation())
        return;
    runPackageDialog();
}

void TovraMain::runPackageDialog()
{
    // A close of the window stops the package's copy and closes the dialog.
    const NuvCloseRequest::Operation packaging;
    NuvSaveasPackage dialog(0, true, this);
    dialog.m_nProduct = 1;
    // The dialog's result is not used; the operation ends when the dialog closes.
    nuvExec(&dialog);
}
