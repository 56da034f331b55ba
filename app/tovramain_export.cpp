// The main window's exports: the animation export and its frame pump, the
// still-image dialog and the clipboard.
#include "tovramain.h"

#include "ui_tovramain.h"

#include "exportframe.h"
#include "hoxanimator.h"
#include "hoxexportanimation.h"
#include "kvtexportimage.h"

#include "nuvexportvideo.h"

#include "nuvcloserequest.h"
#include "nuvdocumentprogress.h"
#include "nuvmanipulator.h"
#include "nuvmemoryroom.h"
#include "nuvmodelprogress.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvsysutil.h"
#include "qogreglwidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

// Supersampling factor for software antialiasing by the render area's size.
static int supersampling(const QRect& area)
{
    const int w = area.width(), h = area.height();
    if (w <= 768 && h <= 768)
        return 4;
    if (w <= 1024 && h <= 1024)
        return 3;
    if (w <= 1536 && h <= 1536)
        return 2;
    return 1;
}

static QRect scaled(const QRect& r, int f)
{
    return QRect(r.left() * f, r.top() * f, r.width() * f, r.height() * f);
}

void TovraMain::on_actionExport_Animation_triggered()
{
    if (!m_pPresentation)
        return;
    // Asked before anything else: a running export owns the slide and the
    // animation length this slot would otherwise overwrite.
    if (m_bExporting || m_pExportVideo->m_bRunning || m_pExportVideo->isRunning()) {
        nuvWarning(this, QString(), tr("Now is in exporting,please wait!"));
        return;
    }
    if (documentBusy())
        return;
    m_pExportSlide = m_pPresentation->getSlideByIdx(m_pPresentation->m_nCurSlide);
    if (!m_pExportSlide)
        return;
    m_pExportSlide->calcFixedAniLen(false);
    m_fAnimLength = m_pExportSlide->getAnimateLength();
    if (m_fAnimLength < 0.1f) {
        nuvWarning(this, QString(), tr("No Animation to export!"));
        return;
    }
    NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator;
    if (!manipulator->m_selNodes.isEmpty()) {
        manipulator->clearNode(true);
        QTimer::singleShot(200, this, &TovraMain::on_actionExport_Animation_triggered);
        return;
    }
    const NuvCloseRequest::Operation exporting;
    HoxExportAnimation dialog(this);
    if (!runExportDialog(dialog) || dialog.m_strFile.isEmpty())
        return;
    // Every frame draws the slide's models: they are read before the first.
    if (!NuvModelProgress::waitForSlide(m_pExportSlide, this) || !m_pPresentation)
        return;
    runAnimationExport(dialog);
}

// A close of the window asked while an export's dialog is open cancels it.
bool TovraMain::runExportDialog(QDialog& dialog)
{
    NuvCloseRequest& close = NuvCloseRequest::instance();
    if (close.isAsked())
        return false;
    connect(&close, &NuvCloseRequest::closeAsked, &dialog, &QDialog::reject);
    return nuvExec(&dialog) == QDialog::Accepted && !close.isAsked();
}

bool TovraMain::closing() const
{
    return NuvCloseRequest::instance().isAsked();
}

void TovraMain::runAnimationExport(HoxExportAnimation& dialog)
{
    // An existing target stays until the worker has a complete new file (the
    // dialog asked before); an image sequence removes nothing it does not write.
    m_strExportFile = dialog.m_strFile;
    m_nExportType = dialog.m_nExportType;
    m_nFrame = 0;
    m_bExportCancelled = false;
    m_exportPlaceholders = NuvExportPlaceholders();
    const qint64 frames = HoxExportAnimation::frameCount(dialog.m_fFps, m_fAnimLength);
    if (frames <= 1) {
        nuvWarning(this, QString(), tr("Animation length is too short!"));
        return;
    }
    if (!HoxExportAnimation::frameCountAllowed(this, frames))
        return;
    m_nFrameCount = int(frames);
    m_fFrameStep = m_fAnimLength / m_nFrameCount;
    m_pOgreWidget->getExportSize(m_renderRect, true);
    const int factor = dialog.m_nAntialias != 0 ? supersampling(m_renderRect) : 1;
    m_pOgreWidget->getExportSize(m_frameRect, false);
    if (m_nExportType == 0)
        roundVideoFrame();
    m_renderRect = scaled(m_renderRect, factor);
    m_pOgreWidget->renderToTexture(true, m_renderRect.width(), m_renderRect.height(), 0, 0, 1, 1);
    // What the frames show comes first, with the window answering.
    if (!NuvDocumentProgress::waitForExportMedia(m_pOgreWidget, this)) {
        m_pOgreWidget->renderToTexture(false, 0, 0, 0, 0, 1, 1);
        return;
    }
    m_exportPlaceholders.gather(m_pOgreWidget);
    waitUnlessClosing(500);
    if (factor >= 2)
        m_frameRect = scaled(m_frameRect, factor);
    if (closing()
        || !m_pExportVideo->startEncode(m_nExportType != 0, m_strExportFile, m_frameRect.width() / factor,
                                        m_frameRect.height() / factor, int(dialog.m_fFps), dialog.m_bCompress,
                                        dialog.m_nCodec)) {
        m_pOgreWidget->renderToTexture(false, 0, 0, 0, 0, 1, 1);
        return;
    }
    waitUnlessClosing(500);
    NuvSlide* slide = m_pExportSlide;
    slide->stop(false, false);
    slide->resetFixedAnimate(true);
    if (!dialog.m_bBackground)
        m_pPresentation->SetUseBackGround(false);
    m_pOgreWidget->m_bExportRender = true;
    m_pExportVideo->m_bGifPerFrame = dialog.m_bGifHighQuality;
    m_pExportVideo->m_nLoopTimes = dialog.m_nLoopTimes;
    m_bExporting = true;
    m_bRealTime = dialog.m_bRealTime;
    m_pOgreWidget->m_pManipulator->m_bInteractive = false;
    m_pOgreWidget->setCursor(Qt::WaitCursor);
    setCursor(Qt::WaitCursor);
    slide->m_pRoot->processVideo(true, true);
    m_nExportTimer = startTimer(int(m_fFrameStep * 1000.0f), Qt::CoarseTimer);
    while (m_nFrame < m_nFrameCount + 4 && !closing())
        waitUnlessClosing(20);
    finishAnimationExport(dialog);
}

void TovraMain::roundVideoFrame()
{
    const bool same = m_frameRect == m_renderRect;
    const int dx = m_frameRect.width() % 4, dy = m_frameRect.height() % 2;
    m_frameRect.setRight(m_frameRect.right() - dx);
    m_frameRect.setBottom(m_frameRect.bottom() - dy);
    if (same)
        m_renderRect = m_frameRect;
}

void TovraMain::finishAnimationExport(HoxExportAnimation& dialog)
{
    // A close of the window, or Cancel while a frame waited, cancels the
    // export: no more frames, and the worker takes back what it wrote.
    const bool cancelled = closing() || m_bExportCancelled;
    if (m_nExportTimer != 0) {
        killTimer(m_nExportTimer);
        m_nExportTimer = 0;
    }
    if (cancelled)
        m_pExportVideo->cancel();
    else if (m_nExportType == 2 && !m_pExportVideo->m_bGifPerFrame)
        m_pExportVideo->saveLowGif();
    m_pExportSlide->m_pRoot->processVideo(false, true);
    m_pExportVideo->stopEncode();
    while (!m_pExportVideo->m_bFinished)
        myWait(20);
    waitUnlessClosing(1000);
    // The view and the next still show the slide at its start again, not
    // the last frame's pose.
    m_pExportSlide->stop(false, false);
    m_pExportSlide->resetFixedAnimate(true);
    if (!dialog.m_bBackground)
        m_pPresentation->SetUseBackGround(true);
    m_pExportSlide = nullptr;
    setCursor(Qt::ArrowCursor);
    m_pOgreWidget->setCursor(Qt::ArrowCursor);
    m_pOgreWidget->m_pManipulator->m_bInteractive = true;
    m_bExporting = false;
    m_pOgreWidget->m_bExportRender = false;
    m_pOgreWidget->renderToTexture(false, 0, 0, 0, 0, 1, 1);
    if (cancelled)
        return;
    const QString failure = m_pExportVideo->m_strError;
    if (failure.isEmpty())
        m_exportPlaceholders.tellDone(this, tr("Export info"), tr("Export complete!"));
    else
        nuvWarning(this, tr("Export info"), tr("The export failed: %1").arg(failure));
}

QImage* TovraMain::grabExportFrame()
{
    // The view's frame is taken as it is, shared: only when it has none is
    // the frame cleared, so that no frame pays for clearing (and first
    // touching) the memory of a supersampled picture it then drops.
    QImage whole(m_renderRect.size(), QImage::Format_ARGB32);
    const qint64 blank = whole.cacheKey();
    m_pOgreWidget->grabThumbnail(&whole, true);
    if (whole.cacheKey() == blank)
        whole.fill(0);
    return new QImage(cutFrame(whole, m_frameRect));
}

void TovraMain::exportTick()
{
    if (!m_pExportSlide)
        return;
    // A worker that has given up writes no more frames, nor does an export
    // a close cancels: none are rendered.
    if (m_pExportVideo->hasFailed() || closing())
        m_nFrame = std::max(m_nFrame, m_nFrameCount + 4);
    if (m_nFrame >= m_nFrameCount + 4) {
        killTimer(m_nExportTimer);
        m_nExportTimer = 0;
        return;
    }
    if (m_bTickBusy)
        return;
    m_bTickBusy = true;
    float t = float(m_nFrame - 1) * m_fFrameStep;
    if (t < 0)
        t = 0;
    if (m_fAnimLength <= t)
        t = m_fAnimLength;
    m_pExportSlide->animate(t);
    m_pExportSlide->fixedAnimate(t);
    if (!waitForFrameMedia()) {
        m_nFrame = std::max(m_nFrame, m_nFrameCount + 4);
        m_bTickBusy = false;
        return;
    }
    if (m_nFrame < 4) {
        if (m_nFrame == 0)
            waitUnlessClosing(1000);
        m_pOgreWidget->repaint();
        ++m_nFrame;
        m_bTickBusy = false;
        return;
    }
    m_pOgreWidget->repaint();
    const bool lowGif = m_nExportType == 2 && !m_pExportVideo->m_bGifPerFrame;
    if (!m_bRealTime && !lowGif)
        while (convertedFrameCount() > 0 && m_pExportVideo->isRunning() && !closing())
            waitUnlessClosing(20);
    QImage* frame = grabExportFrame();
    const bool last = m_nFrame == m_nFrameCount + 3;
    ++m_nFrame;
    m_pExportVideo->addFrame(frame, last);
    if (m_pAnimator)
        m_pAnimator->setSlideUIPos(t);
    m_bTickBusy = false;
}

// What a frame shows may come in only at its time (a later key frame shows
// an object): it is waited for as the first frame's was, with the window
// answering, never inside the frame's render. Cancel ends the export.
bool TovraMain::waitForFrameMedia()
{
    if (!NuvDocumentProgress::waitForExportMedia(m_pOgreWidget, this)) {
        m_bExportCancelled = true;
        return false;
    }
    m_exportPlaceholders.gather(m_pOgreWidget);
    return true;
}

int TovraMain::convertedFrameCount()
{
    const std::lock_guard<std::mutex> lock(m_pExportVideo->m_mutex);
    return m_pExportVideo->m_convertedFrames.size();
}

void TovraMain::on_actionExport_triggered()
{
    if (documentBusy() || !m_pPresentation || !m_pOgreWidget)
        return;
    NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator;
    if (!manipulator->m_selNodes.isEmpty()) {
        // The selection marks must be gone from the view before it renders.
        manipulator->clearNode(true);
        QTimer::singleShot(200, this, &TovraMain::on_actionExport_triggered);
        return;
    }
    const NuvCloseRequest::Operation exporting;
    if (!NuvModelProgress::waitForSlide(m_pPresentation->currentSlide(), this) || !m_pPresentation)
        return;
    KvtExportImage dialog(ui->centralWidget);
    if (!dialog.wasCancelled())
        runExportDialog(dialog);
}

void TovraMain::on_actionExport_Clipboard_triggered()
{
    if (documentBusy() || !m_pPresentation || !m_pOgreWidget)
        return;
    const NuvCloseRequest::Operation exporting;
    if (!NuvModelProgress::waitForSlide(m_pPresentation->currentSlide(), this) || !m_pPresentation)
        return;
    NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator;
    manipulator->showSelection(false);
    copyViewToClipboard();
    manipulator->showSelection(true);
}

// ---------------------------------------------------------------- still image and clipboard

// The clipboard gets the document frame at its render size, with the
// background and without supersampling, whatever the view's size. It needs
// the whole picture at once: one the computer has no room for is refused,
// and Export Image, which writes a band at a time, suggested instead.
void TovraMain::copyViewToClipboard()
{
    const KvtExportImage::Geometry geometry = KvtExportImage::geometry(m_pOgreWidget, false);
    const QSize size = geometry.output();
    // The picture, and the copy the clipboard makes of it for a program
    // that pastes it.
    const qint64 needed = 2 * 4 * qint64(size.width()) * size.height();
    if (!NuvMemoryRoom::holds(needed)) {
        nuvWarning(this, QString(),
                   tr("The picture is %1 X %2 pixels: copying it to the clipboard takes about %3 MB of memory, more "
                      "than this computer has free. Use Export Image instead, which writes it to a file a band at "
                      "a time.")
                       .arg(size.width())
                       .arg(size.height())
                       .arg((needed + (1 << 20) - 1) >> 20));
        return;
    }
    QImage image;
    NuvExportPlaceholders placeholders;
    const bool rendered = KvtExportImage::renderWhole(m_pOgreWidget, geometry, image,
                                                      tr("Copying the picture to the clipboard…"), this, &placeholders);
    m_pOgreWidget->update();
    // The document may have closed while the render ran the event loop; a
    // close of the window asked meanwhile cancels the copy.
    if (!rendered || !m_pPresentation || closing())
        return;
    const int dotsPerMeter = int(m_pPresentation->getDPI() / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard);
    if (placeholders.hasNotes())
        placeholders.tellDone(this, QString(), tr("The view was copied to the clipboard."));
}
