#include "kvtexportimage.h"

#include "nuvdocumentprogress.h"

#include "ui_kvtexportimage.h"

#include "exportframe.h"
#include "tovramain.h"

#include "nuvimagefile.h"

#include "nuvcloserequest.h"
#include "nuvdocumentprogress.h"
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
#include <QSettings>


namespace {

const char* const kGroup = "Export Image";
const char* const kFilters =
    QT_TRANSLATE_NOOP("KvtExportImage", "PNG(Has Alpha Channel)(*.png);;JPG (*.jpg);;Tiff(Has Alpha Channel)(*.tiff);;"
                                        "TGA(Has Alpha Channel)(*.tga);;BMP (*.bmp);;GIF (*.gif);;XPM (*.xpm);;"
                                        "XBM (*.xbm);;PPM (*.ppm);;ICON (*.ico)");
const int kMaxTile = 2000;

void setRenderHints(QPainter& p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

int tilesFor(int extent)
{
    return extent <= kMaxTile ? 1 : extent / kMaxTile + 1;
}

// Pixels that widen an extent to a multiple of the tile count.
int padFor(int extent, int tiles)
{
    return tiles > 1 && extent % tiles ? tiles - extent % tiles : 0;
}

QRect scaledRect(const QRect& r, int f)
{
    return QRect(r.x() * f, r.y() * f, r.width() * f, r.height() * f);
}

// Pixels of an extent that a percentage of it covers (the whole extent at 100).
int regionPixels(int extent, double percent)
{
    return percent >= 100 ? extent : int(double(extent) / 100 * percent);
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

// Renders the area W x H tile by tile, so that no off-screen render exceeds
// kMaxTile a side, and keeps only the part `keep` covers: a tall frame in a
// wide window never costs the memory of the whole area. The widening that
// evens out the tiles is cut off on both sides. A close of the window asked
// meanwhile ends it: the export is cancelled.
bool KvtExportImage::renderArea(QOgreGLWidget* gl, QImage& target, const RenderPlan& plan, int W, int H,
                                const QRect& keep, int settleMs)
{
    const bool single = plan.cols == 1 && plan.rows == 1;
    // What the render shows comes first, with the window answering: the
    // render itself would wait for it.
    gl->renderToTexture(true, single ? W : plan.tileW, single ? H : plan.tileH, 0, 0, plan.cols, plan.rows);
    if (!NuvDocumentProgress::waitForExportMedia(gl, gl->window()))
        return false;
    if (single) {
        waitUnlessClosing(settleMs);
        gl->repaint();
        waitUnlessClosing(settleMs);
        QImage whole(W, H, QImage::Format_ARGB32);
        gl->grabThumbnail(whole, true);
        target = cutFrame(whole, keep);
        return !closing();
    }
    target.fill(0);
    QPainter p(&target);
    setRenderHints(p);
    for (int c = 0; c < plan.cols && !closing(); ++c) {
        for (int r = 0; r < plan.rows && !closing(); ++r) {
            const QRect place(c * plan.tileW - plan.padX / 2, r * plan.tileH - plan.padY / 2, plan.tileW, plan.tileH);
            if (!place.intersects(keep))
                continue;
            gl->renderToTexture(true, plan.tileW, plan.tileH, -c, -r, plan.cols, plan.rows);
            waitUnlessClosing(50);
            gl->repaint();
            waitUnlessClosing(50);
            QImage tile(plan.tileW, plan.tileH, QImage::Format_ARGB32);
            gl->grabThumbnail(tile, true);
            p.drawImage(place.topLeft() - keep.topLeft(), tile);
        }
    }
    return !closing();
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
    plan.cols = tilesFor(W);
    plan.rows = tilesFor(H);
    plan.padX = padFor(W, plan.cols);
    plan.padY = padFor(H, plan.rows);
    plan.tileW = (W + plan.padX) / plan.cols;
    plan.tileH = (H + plan.padY) / plan.rows;
    return plan;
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
    NuvPresentation* doc = gl->m_pPresentation;
    const bool transparent = ui->ck_withbackground->isChecked();
    if (transparent && doc)
        doc->SetUseBackGround(false);

    QRect area;
    gl->getExportSize(area, true);
    const RenderPlan plan = renderPlan(area.size(), ui->cmb_antialiasing->currentIndex() == 1);
    const int f = plan.factor;
    area = scaledRect(area, f);
    QRect frame;
    gl->getExportSize(frame, false);
    if (f >= 2)
        frame = scaledRect(frame, f);

    QImage target(frame.size(), QImage::Format_ARGB32);

    setCursor(Qt::WaitCursor);
    // Overlays (gizmos, light handles) belong to the view, not to the picture.
    const bool overlaysHidden = gl->m_bExportRender;
    gl->m_bExportRender = true;
    m_bCancelled = target.isNull() || !renderArea(gl, target, plan, area.width(), area.height(), frame);
    m_placeholders = NuvExportPlaceholders();
    if (!m_bCancelled)
        m_placeholders.gather(gl);
    gl->m_bExportRender = overlaysHidden;
    if (!m_bCancelled)
        m_image = target;
    setCursor(Qt::ArrowCursor);

    if (f >= 2 && !m_bCancelled)
        m_image = m_image
                      .scaled(qRound(double(m_image.width()) / f), qRound(double(m_image.height()) / f),
                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32);
    if (transparent && doc)
        doc->SetUseBackGround(true);
    gl->renderToTexture(false, 0, 0, 0, 0, 1, 1);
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
    ui->imageSize->setText(QString("%1 X %2")
                               .arg(regionPixels(m_image.width(), m_saveRect.width()))
                               .arg(regionPixels(m_image.height(), m_saveRect.height())));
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

QImage KvtExportImage::regionImage()
{
    if (m_saveRect.width() >= 100 && m_saveRect.height() >= 100)
        return m_image;
    const int W = m_image.width();
    const int H = m_image.height();
    const QRect source(regionPixels(W, m_saveRect.left()), regionPixels(H, m_saveRect.top()),
                       regionPixels(W, m_saveRect.width()), regionPixels(H, m_saveRect.height()));
    QImage out(source.size(), QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    out.fill(0);
    QPainter p(&out);
    setRenderHints(p);
    p.drawImage(out.rect(), m_image, source);
    return out;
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
    QOgreGLWidget* gl = getOgreGL();
    if (!gl)
        return;
    const float dpi = gl->m_pPresentation ? gl->m_pPresentation->getDPI() : 72;
    const int dotsPerMeter = int(dpi / 0.0254);
    // Stamped on m_image first, so a whole-image export shares its pixels.
    m_image.setDotsPerMeterX(dotsPerMeter);
    m_image.setDotsPerMeterY(dotsPerMeter);
    QImage output = regionImage();
    output.setDotsPerMeterX(dotsPerMeter);
    output.setDotsPerMeterY(dotsPerMeter);

    const QString name = chooseFileName();
    // A close of the window asked meanwhile cancels the export.
    if (name.isEmpty() || closing())
        return;
    setLastOpenPath(kExportFolderSlot, name, 0);
    QString why;
    const int quality = name.endsWith(".png", Qt::CaseInsensitive) ? 75 : 90;
    if (!writeImageFile(output, name, quality, &why)) {
        nuvWarning(this, QString(),
                   tr("The image could not be written to %1.\n%2").arg(QDir::toNativeSeparators(name), why));
        return;
    }
    writeSettings();
    m_placeholders.tellDone(this, tr("Export info"), tr("Export complete!"));
    if (ui->ck_openfolder->isChecked())
        nuvRevealOutput(this, name);
    QDialog::accept();
}
