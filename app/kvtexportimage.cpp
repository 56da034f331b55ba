#include "kvtexportimage.h"

#include "ui_kvtexportimage.h"

#include "exportbands.h"
#include "tovramain.h"

#include "nuvimagefile.h"
#include "nuvimagestream.h"

#include "nuvcloserequest.h"
#include "nuvdocumentprogress.h"
#include "nuvmemoryroom.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "qogreglwidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QSettings>

#include <memory>


namespace {

const char* const kGroup = "Export Image";
const char* const kFilters =
    QT_TRANSLATE_NOOP("KvtExportImage", "PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;"
                                        "TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;"
                                        "XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)");
// An area up to this large a side is rendered in one piece.
const int kMaxSingle = 2000;
// Larger areas are rendered in tiles up to this large a side: in software
// GL a tile's render, and the making of its render target, take well under
// a second (one near 2000 pixels a side took over a second on a busy machine).
const int kMaxTile = 1024;
// Formats written from the whole picture ask first from this many bytes.
const qint64 kAskAbove = qint64(256) << 20;
// Bands rendered ahead of the file's writer at most.
const int kBandsAhead = 2;

void setRenderHints(QPainter& p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

int tilesFor(int extent, int maxTile)
{
    return extent <= maxTile ? 1 : extent / maxTile + 1;
}

// Pixels that widen an extent to a multiple of the tile count.
int padFor(int extent, int tiles)
{
    return tiles > 1 && extent % tiles ? tiles - extent % tiles : 0;
}

QRect scaledRect(const QRect& r, double f)
{
    return QRect(qRound(r.x() * f), qRound(r.y() * f), qMax(1, qRound(r.width() * f)), qMax(1, qRound(r.height() * f)));
}

// Rows of an image, appended at row top of target.
void copyRows(const QImage& rows, QImage& target, int top)
{
    for (int y = 0; y < rows.height() && top + y < target.height(); ++y)
        memcpy(target.scanLine(top + y), rows.constScanLine(y), size_t(qMin(rows.bytesPerLine(), target.bytesPerLine())));
}

// Pixels of an extent that a percentage of it covers (the whole extent at 100).
int regionPixels(int extent, double percent)
{
    return percent >= 100 ? extent : int(double(extent) / 100 * percent);
}

// How much smaller than the frame its preview is rendered: to the pixels
// the preview widget shows it in, never fewer.
double previewScale(const QSize& frame, const QSize& widget, qreal pixelRatio)
{
    const double across = (widget.width() - 2) * pixelRatio / frame.width();
    const double down = (widget.height() - 2) * pixelRatio / frame.height();
    return qMin(1.0, qMin(across, down));
}

// Where the preview draws the image inside a widget of the given size: fitted
// to the inner area (one pixel border), centred along the shorter side.
QRect previewPlace(const QSize& widget, const QSize& image)
{
    const int aw = widget.width() - 2;
    const int ah = widget.height() - 2;
    if (float(image.width()) / aw > float(image.height()) / ah) {
        const float s = float(aw) / image.width();
        const int dh = int(image.height() * s);
        return QRect(1, (ah - dh) / 2 + 1, aw, dh + 1);
    }
    const float s = float(ah) / image.height();
    const int dw = int(image.width() * s);
    return QRect((aw - dw) / 2 + 1, 1, dw + 1, ah);
}

bool closing()
{
    return NuvCloseRequest::instance().isAsked();
}

} // namespace

KvtExportImage::KvtExportImage(QWidget* parent) : QDialog(parent), ui(new Ui::KvtExportImage)
{
    m_bUpdating = true;
    ui->setupUi(this);
    readSettings();
    ui->cmb_antialiasing->setCurrentIndex(0);
    regrab();
    ui->image->setAttribute(Qt::WA_TranslucentBackground);
    ui->image->installEventFilter(this);
    m_bUpdating = false;
    on_edSaveRectX_valueChanged(0);
    const auto changed = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    connect(ui->edSaveRectY, changed, this, &KvtExportImage::on_edSaveRectX_valueChanged);
    connect(ui->edSaveRectW, changed, this, &KvtExportImage::on_edSaveRectX_valueChanged);
    connect(ui->edSaveRectH, changed, this, &KvtExportImage::on_edSaveRectX_valueChanged);
}

KvtExportImage::~KvtExportImage()
{
    delete ui;
}

KvtExportImage::RenderPlan KvtExportImage::renderPlan(const QSize& area, bool softwareAA)
{
    RenderPlan plan;
    const int w = area.width();
    const int h = area.height();
    if (softwareAA) {
        if (w <= 2000 && h <= 2000)
            plan.factor = 4;
        else if (3 * w <= 8000 && 3 * h <= 8000)
            plan.factor = 3;
        else if (w <= 4000 && h <= 4000)
            plan.factor = 2;
    }
    const int W = plan.factor * w;
    const int H = plan.factor * h;
    const int maxTile = W <= kMaxSingle && H <= kMaxSingle ? kMaxSingle : kMaxTile;
    plan.cols = tilesFor(W, maxTile);
    plan.rows = tilesFor(H, maxTile);
    plan.padX = padFor(W, plan.cols);
    plan.padY = padFor(H, plan.rows);
    plan.tileW = (W + plan.padX) / plan.cols;
    plan.tileH = (H + plan.padY) / plan.rows;
    return plan;
}

KvtExportImage::Geometry KvtExportImage::geometry(QOgreGLWidget* gl, bool softwareAA, double scale)
{
    QRect area, frame;
    gl->getExportSize(area, true);
    gl->getExportSize(frame, false);
    if (scale < 1) {
        area = scaledRect(area, scale);
        frame = scaledRect(frame, scale).intersected(area);
    }
    Geometry g;
    g.plan = renderPlan(area.size(), softwareAA);
    g.area = area.size() * g.plan.factor;
    g.keep = scaledRect(frame, g.plan.factor);
    return g;
}

bool KvtExportImage::renderWhole(QOgreGLWidget* gl, const Geometry& geometry, QImage& target, const QString& label,
                                 QWidget* parent, NuvExportPlaceholders* placeholders)
{
    QImage whole(geometry.output(), QImage::Format_ARGB32);
    if (whole.isNull())
        return false;
    ExportBands bands(gl, geometry);
    if (!bands.waitForMedia(parent))
        return false;
    if (placeholders)
        placeholders->gather(gl);
    int top = 0;
    const bool rendered = NuvDocumentProgress::runSteps(parent, label, [&](int& percent) {
        QImage band;
        if (!bands.renderTile(band))
            return NuvDocumentProgress::Done;
        copyRows(band, whole, top);
        top += band.height();
        percent = bands.percentDone();
        return NuvDocumentProgress::Again;
    });
    if (!rendered || closing())
        return false;
    target = whole;
    return true;
}

void KvtExportImage::readSettings()
{
    QSettings settings = appSettings();
    ui->ck_openfolder->setChecked(settings.value("Open Export Folder", "1").toInt() != 0);
    settings.beginGroup(kGroup);
    const float left = Str2Float(settings.value("clip left", "0").toString());
    const float top = Str2Float(settings.value("clip top", "0").toString());
    const float right = Str2Float(settings.value("clip right", "100").toString());
    const float bottom = Str2Float(settings.value("clip bottom", "100").toString());
    ui->ck_withbackground->setChecked(settings.value("background", "1").toInt() == 0);
    m_saveRect = QRectF(left, top, right - left, bottom - top);
    ui->edSaveRectX->setValue(left);
    ui->edSaveRectY->setValue(top);
    ui->edSaveRectW->setValue(right);
    ui->edSaveRectH->setValue(bottom);
}

void KvtExportImage::writeSettings()
{
    QSettings settings = appSettings();
    settings.setValue("Open Export Folder", ui->ck_openfolder->isChecked() ? "1" : "0");
    settings.beginGroup(kGroup);
    settings.setValue("background", ui->ck_withbackground->isChecked() ? "0" : "1");
    settings.setValue("clip left", Float2Str(m_saveRect.left()));
    settings.setValue("clip top", Float2Str(m_saveRect.top()));
    settings.setValue("clip right", Float2Str(m_saveRect.left() + m_saveRect.width()));
    settings.setValue("clip bottom", Float2Str(m_saveRect.top() + m_saveRect.height()));
}

void KvtExportImage::grabImage()
{
    QOgreGLWidget* gl = getOgreGL();
    if (!gl)
        return;
    // The document may close while the render runs the event loop.
    const QPointer<NuvPresentation> doc = gl->m_pPresentation;
    const bool transparent = ui->ck_withbackground->isChecked();
    const bool softwareAA = ui->cmb_antialiasing->currentIndex() == 1;
    m_outputSize = geometry(gl, softwareAA).output();
    if (transparent && doc)
        doc->SetUseBackGround(false);
    setCursor(Qt::WaitCursor);
    QImage preview;
    m_placeholders = NuvExportPlaceholders();
    const double scale = previewScale(m_outputSize, ui->image->size(), devicePixelRatioF());
    m_bCancelled = !renderWhole(gl, geometry(gl, softwareAA, scale), preview,
                                tr("Rendering the preview…"), this, &m_placeholders);
    if (!m_bCancelled)
        m_image = preview;
    setCursor(Qt::ArrowCursor);
    if (transparent && doc)
        doc->SetUseBackGround(true);
    repaint();
}

void KvtExportImage::regrab()
{
    setCursor(Qt::WaitCursor);
    grabImage();
    setCursor(Qt::ArrowCursor);
}

void KvtExportImage::on_edSaveRectX_valueChanged(double)
{
    if (m_bUpdating)
        return;
    m_bUpdating = true;
    if (ui->edSaveRectX->value() >= ui->edSaveRectW->value())
        ui->edSaveRectW->setValue(ui->edSaveRectX->value() + 1);
    if (ui->edSaveRectY->value() >= ui->edSaveRectH->value())
        ui->edSaveRectH->setValue(ui->edSaveRectY->value() + 1);
    const double left = ui->edSaveRectX->value();
    const double top = ui->edSaveRectY->value();
    m_saveRect = QRectF(left, top, ui->edSaveRectW->value() - left, ui->edSaveRectH->value() - top);
    m_bUpdating = false;
    ui->imageSize->setText(QString("%1 X %2").arg(regionRect().width()).arg(regionRect().height()));
    update();
}

void KvtExportImage::on_ck_withbackground_clicked()
{
    regrab();
}

void KvtExportImage::on_cmb_antialiasing_currentIndexChanged(int index)
{
    if (m_bUpdating)
        return;
    if (index == 1)
        nuvWarning(this, QString(), tr("Software AA:Depend on the capability of your graphic card, please careful use!"));
    regrab();
}

void KvtExportImage::on_btn_changeSize_clicked()
{
    if (g_pMain)
        g_pMain->on_renderSize_setup();
    regrab();
    on_edSaveRectX_valueChanged(0);
}

bool KvtExportImage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->image)
        return QDialog::eventFilter(watched, event);
    if (event->type() != QEvent::Paint)
        return false;
    paintPreview();
    return true;
}

void KvtExportImage::paintPreview()
{
    if (m_image.isNull())
        return;
    const QRect place = previewPlace(ui->image->size(), m_image.size());
    QPainter p(ui->image);
    setRenderHints(p);
    p.drawImage(place, m_image);
    p.setPen(QPen(QColor(0, 0, 255, 255), 1, Qt::DashLine, Qt::SquareCap, Qt::RoundJoin));
    p.drawRect(int(m_saveRect.left() / 100 * place.width() + place.x()),
               int(m_saveRect.top() / 100 * place.height() + place.y()),
               int(m_saveRect.width() / 100 * place.width()), int(m_saveRect.height() / 100 * place.height()));
}

void KvtExportImage::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
}

// The save region in pixels of the whole frame.
QRect KvtExportImage::regionRect() const
{
    const int W = m_outputSize.width();
    const int H = m_outputSize.height();
    return QRect(regionPixels(W, m_saveRect.left()), regionPixels(H, m_saveRect.top()),
                 regionPixels(W, m_saveRect.width()), regionPixels(H, m_saveRect.height()));
}

QString KvtExportImage::chooseFileName()
{
    QString filter;
    QString name = nuvGetSaveFileName(this, tr("Export Image"), getLastOpenPath(kExportFolderSlot, QString(), 1),
                                      tr(kFilters), &filter);
    if (name.isEmpty())
        return name;
    const QString suffix = filterSuffix(filter);
    if (name.endsWith(suffix, Qt::CaseInsensitive))
        return name;
    // The file dialog confirmed only the name without the suffix.
    name += suffix;
    return confirmReplace(this, name) ? name : QString();
}

void KvtExportImage::accept()
{
    if (m_saveRect.width() <= 1 || m_saveRect.height() <= 1) {
        if (nuvQuestion(this, QString(), tr("The save region may export empty image, continue?"),
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes) {
            m_bUpdating = true;
            ui->edSaveRectX->setValue(0);
            ui->edSaveRectY->setValue(0);
            ui->edSaveRectW->setValue(100);
            ui->edSaveRectH->setValue(100);
            m_bUpdating = false;
            on_edSaveRectX_valueChanged(0);
            return;
        }
    }
    const QString name = chooseFileName();
    // A close of the window asked meanwhile cancels the export.
    if (name.isEmpty() || closing())
        return;
    setLastOpenPath(kExportFolderSlot, name, 0);
    if (!exportTo(name))
        return;
    writeSettings();
    m_placeholders.tellDone(this, tr("Export info"), tr("Export complete!"));
    if (ui->ck_openfolder->isChecked())
        nuvRevealOutput(this, name);
    QDialog::accept();
}

// Formats written from the whole picture hold all of it at once: a large
// one is asked about first, with what it costs, and one the computer has
// no room for is refused.
bool KvtExportImage::memoryAllowed(const QString& name, const QSize& size)
{
    const QString format = QFileInfo(name).suffix().toUpper();
    const qint64 cost = NuvImageStream::memoryCost(size, format);
    const qint64 megabytes = (cost + (1 << 20) - 1) >> 20;
    if (cost < kAskAbove)
        return true;
    if (!NuvMemoryRoom::holds(cost)) {
        nuvWarning(this, QString(),
                   tr("%1 files are written from the whole picture at once: at %2 X %3 pixels that takes about %4 MB "
                      "of memory, more than this computer has free. Choose PNG, JPG, TIFF, TGA, BMP or PPM, which "
                      "are written a band at a time, or a smaller size.")
                       .arg(format).arg(size.width()).arg(size.height()).arg(megabytes));
        return false;
    }
    return nuvQuestion(this, QString(),
                       tr("%1 files are written from the whole picture at once: at %2 X %3 pixels that takes about "
                          "%4 MB of memory. Export anyway?")
                           .arg(format).arg(size.width()).arg(size.height()).arg(megabytes),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

// Renders the frame at full size and writes the save region to the file,
// a band at a time, behind a bar with Cancel. False when it was cancelled,
// or failed and the user was told why; no file is left then.
bool KvtExportImage::exportTo(const QString& name)
{
    QOgreGLWidget* gl = getOgreGL();
    if (!gl)
        return false;
    const Geometry g = geometry(gl, ui->cmb_antialiasing->currentIndex() == 1);
    m_outputSize = g.output();
    const QRect region = regionRect();
    if (!memoryAllowed(name, region.size()))
        return false;
    const float dpi = gl->m_pPresentation ? gl->m_pPresentation->getDPI() : 72;
    const int quality = name.endsWith(".png", Qt::CaseInsensitive) ? 75 : 90;
    NuvImageStream stream;
    bool written = stream.start(name, region.size(), int(dpi / 0.0254), quality);
    if (written) {
        const QPointer<NuvPresentation> doc = gl->m_pPresentation;
        const bool transparent = ui->ck_withbackground->isChecked() && doc;
        if (transparent)
            doc->SetUseBackGround(false);
        const bool rendered = renderInto(stream, g, region);
        if (transparent && doc)
            doc->SetUseBackGround(true);
        if (!rendered || closing())
            return false;
        written = !stream.failed();
    }
    if (!written)
        nuvWarning(this, QString(),
                   tr("The image could not be written to %1.\n%2").arg(QDir::toNativeSeparators(name), stream.errorString()));
    return written;
}

// The render of the frame tile by tile, each band's part in the region
// handed to the stream, then the stream's end waited for; the window
// answers throughout. False when cancelled or the window is to close.
bool KvtExportImage::renderInto(NuvImageStream& stream, const Geometry& geometry, const QRect& region)
{
    QOgreGLWidget* gl = getOgreGL();
    auto bands = std::make_unique<ExportBands>(gl, geometry);
    if (!bands->waitForMedia(this))
        return false;
    m_placeholders = NuvExportPlaceholders();
    m_placeholders.gather(gl);
    int top = 0;
    return NuvDocumentProgress::runSteps(this, tr("Exporting the image…"), [&](int& percent) {
        if (stream.isDone())
            return NuvDocumentProgress::Done;
        if (!bands)
            return NuvDocumentProgress::Later;
        if (stream.queued() >= kBandsAhead)
            return NuvDocumentProgress::Later;
        QImage band;
        if (!bands->renderTile(band)) {
            // Every tile is rendered: the view goes back to the screen
            // while the last bands are written.
            bands.reset();
            stream.finish();
            return NuvDocumentProgress::Later;
        }
        percent = bands->percentDone();
        const int bandTop = top;
        top += band.height();
        const QRect part = QRect(0, bandTop, band.width(), band.height()).intersected(region);
        if (!part.isEmpty())
            stream.add(part.size() == band.size() ? band : band.copy(part.translated(0, -bandTop)));
        return NuvDocumentProgress::Again;
    });
}
