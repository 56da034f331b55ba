#include "nuvexportimgsetup.h"
#include "ui_nuvexportimgsetup.h"

#include "nuvexportvideo.h"
#include "nuvimagefile.h"
#include "nuvpaths.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "qogreglwidget.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// Off-screen rendering gets this long to settle before the first grab.
const int kStartDelayMs = 300;
const char* const kImageFilter = "BMP(*.BMP);;JPG(*.JPG);;PNG(*.PNG);;TGA(*.TGA)";
// Sequence endings the export worker writes as numbered files of that format.
const QStringList kSequenceEndings = {".jpg", ".bmp", ".png", ".tga"};

QString typeExtension(int type)
{
    return type == NuvExportImgSetup::EXPORT_VIDEO ? ".avi" : ".png";
}

// The name with the extension put on: appended when the name has no
// four-character ending, else replaced unless it already is the extension.
QString withExtension(const QString& name, const QString& extension)
{
    if (name.size() < 4 || name[name.size() - 4] != '.')
        return name + extension;
    if (name.right(4).compare(extension, Qt::CaseInsensitive) != 0)
        return name.left(name.size() - 4) + extension;
    return name;
}

int evenUp(int value)
{
    return value % 2 ? value + 1 : value;
}

} // namespace

NuvExportImgSetup::NuvExportImgSetup(QWidget* parent, QOgreGLWidget* view)
    : QDialog(parent), m_pOgreWidget(view), ui(new Ui_NuvExportImgSetup), m_pViewAlive(view)
{
    ui->setupUi(this);
    ui->ed_ExportRate->setRange(10, 100);
    ui->ed_width->setRange(10, 1920);
    ui->ed_height->setRange(10, 1080);
    ui->ed_framerate->setRange(10, 60);
    ui->ed_ExportRate->setValue(50);
    calcCurSize();

    QSettings settings = appSettings();
    ui->ed_framerate->setValue(Str2Int(settings.value("Export FPS", "30").toString()));
    ui->ck_openfolder->setChecked(Str2Int(settings.value("Open Export Folder", "1").toString()) != 0);

    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->addButton(ui->radImage, EXPORT_IMAGE);
    m_pTypeGroup->addButton(ui->radVideo, EXPORT_VIDEO);
    m_pTypeGroup->addButton(ui->radImages, EXPORT_IMAGES);
    connect(m_pTypeGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &NuvExportImgSetup::on_rad_type_clicked);
    // Image is chosen from the start.
    ui->btn_compressFormat->hide();
    ui->lab_codechere->hide();
    setWindowOpacity(0.9);
    m_pExportVideo = new NuvExportVideo(this);
}

NuvExportImgSetup::~NuvExportImgSetup()
{
    const bool offscreen = m_bStarting || m_pExportVideo->isRunning();
    // The worker still writes the frames it was given; the file must be
    // complete and the thread gone before its owner is.
    m_pExportVideo->stopEncode();
    m_pExportVideo->wait();
    if (offscreen && !isInsideView())
        returnOnScreen();
    delete m_pExportVideo;
    delete ui;
}

// ---------------------------------------------------------------- host calls

void NuvExportImgSetup::onStartExport(EXPORT_TYPE type, int fps)
{
    if (isHidden())
        show();
    if (m_bStarting || m_pExportVideo->m_bRunning || m_pExportVideo->isRunning()) {
        nuvWarning(this, QString(), tr("Now is in exporting,please wait!"));
        return;
    }
    if (QAbstractButton* button = m_pTypeGroup->button(type)) {
        button->setChecked(true);
        on_rad_type_clicked(button);
    }
    ui->btn_start->setText(tr("Export"));
    m_nHostFps = fps;
    ui->ck_openfolder->setChecked(Str2Int(appSettings().value("Open Export Folder", "1").toString()) != 0);
}

void NuvExportImgSetup::onOgrePaint(bool last)
{
    if (!view() || !view()->isVisible() || !m_pExportVideo->m_bRunning)
        return;
    m_pExportVideo->addFrame(grabFrame(), last);
    ++m_nRecordedFrames;
}

void NuvExportImgSetup::calcCurSize()
{
    if (!view())
        return;
    const QRect area = view()->contentsRect();
    const float rate = float(ui->ed_ExportRate->value());
    ui->ed_width->setValue(evenUp(int(float(area.width()) * rate / 100.0f)));
    ui->ed_height->setValue(evenUp(int(float(area.height()) * rate / 100.0f)));
}

bool NuvExportImgSetup::isRecording() const
{
    return m_pExportVideo->m_bRunning;
}

// ---------------------------------------------------------------- form

void NuvExportImgSetup::on_ed_ExportRate_valueChanged(double)
{
    calcCurSize();
}

void NuvExportImgSetup::on_rad_type_clicked(QAbstractButton* button)
{
    const int type = m_pTypeGroup->id(button);
    if (type < 0)
        return;
    const QString name = ui->ed_file->text().trimmed();
    if (!name.isEmpty())
        ui->ed_file->setText(withExtension(name, typeExtension(type)));
    ui->btn_compressFormat->hide();
    ui->lab_codechere->hide();
    m_nType = type;
}

void NuvExportImgSetup::on_btn_selFile_clicked()
{
    QString caption = tr("Save Image File");
    QString filter = kImageFilter;
    QString format = m_szImageFormat;
    // The toolkit's own dialog for images; the export asks before it
    // replaces anything, so the file dialog does not.
    QFileDialog::Options options = QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog;
    if (m_nType == EXPORT_VIDEO) {
        caption = tr("Save Video File");
        filter = "AVI(*.avi)";
        format.clear();
        options = QFileDialog::DontConfirmOverwrite;
    } else if (m_nType == EXPORT_IMAGES) {
        caption = tr("Save Sequence File");
        format = m_szSeqFormat;
    }
    QString chosenFilter = format.isEmpty() ? QString() : QString("%1(*.%1)").arg(format.toUpper());
    QString file = nuvGetSaveFileName(this, caption, getLastOpenPath(kExportFolderSlot, ui->ed_file->text(), 0), filter,
                                      &chosenFilter, options);
    if (file.isEmpty())
        return;
    // A name typed without a suffix takes the format of the chosen filter.
    if (QFileInfo(file).suffix().isEmpty())
        file += filterSuffix(chosenFilter).toLower();
    setLastOpenPath(kExportFolderSlot, file, 0);
    if (m_nType == EXPORT_IMAGE)
        m_szImageFormat = file.right(3);
    else if (m_nType == EXPORT_IMAGES)
        m_szSeqFormat = file.right(3);
    ui->ed_file->setText(file);
}

void NuvExportImgSetup::on_btn_close_clicked()
{
    hide();
}

void NuvExportImgSetup::on_btn_compressFormat_clicked()
{
}

void NuvExportImgSetup::on_lab_codechere_linkActivated(const QString& link)
{
    nuvOpenUrl(QUrl(link));
}

// ---------------------------------------------------------------- export

void NuvExportImgSetup::on_btn_start_clicked()
{
    if (isRecording()) {
        stopRecording();
        return;
    }
    if (m_bStarting || !view() || !prepareOutput())
        return;
    m_nExportFps = ui->ed_framerate->value();
    writeExportSettings(m_nType != EXPORT_IMAGE);
    if (m_nType == EXPORT_IMAGE)
        startOffscreen(&NuvExportImgSetup::on_startSaveImage);
    else
        startOffscreen(&NuvExportImgSetup::on_startSaveVideo);
}

// Fixes the output size and file; false when there is no file or the user
// keeps an existing one.
bool NuvExportImgSetup::prepareOutput()
{
    if (ui->ed_file->text().trimmed().isEmpty())
        on_btn_selFile_clicked();
    QString name = ui->ed_file->text().trimmed();
    if (name.isEmpty())
        return false;
    if (m_nType == EXPORT_IMAGE) {
        m_nWidth = qMax(10, ui->ed_width->value());
        m_nHeight = qMax(10, ui->ed_height->value());
        // The suffix names the format; a name without one is a JPEG.
        if (QFileInfo(name).suffix().isEmpty())
            name += ".JPG";
    } else {
        // Video frames need even sides.
        m_nWidth = qMax(10, evenUp(ui->ed_width->value()));
        m_nHeight = qMax(10, evenUp(ui->ed_height->value()));
        if (m_nType == EXPORT_VIDEO && !name.endsWith(".avi", Qt::CaseInsensitive))
            name += ".avi";
        // Only these endings make numbered files; any other (a GIF or Flash
        // name) would make the worker write one animation instead.
        if (m_nType == EXPORT_IMAGES && !kSequenceEndings.contains(name.right(4).toLower()))
            name = withExtension(name, typeExtension(EXPORT_IMAGES));
    }
    ui->ed_file->setText(name);
    m_szFile = name;
    return confirmReplace(this, m_nType == EXPORT_IMAGES ? existingSequenceFile() : m_szFile);
}

// The first numbered file an image sequence of m_szFile would write over.
QString NuvExportImgSetup::existingSequenceFile() const
{
    const QFileInfo base(m_szFile.left(m_szFile.size() - 4));
    const QRegularExpression numbered("^" + QRegularExpression::escape(base.fileName()) + "\\d{6}\\."
                                      + QRegularExpression::escape(m_szFile.right(3).toLower()) + "$");
    const QDir folder = base.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (numbered.match(name).hasMatch())
            return folder.filePath(name);
    return QString();
}

void NuvExportImgSetup::writeExportSettings(bool withFps)
{
    QSettings settings = appSettings();
    if (withFps)
        settings.setValue("Export FPS", m_nExportFps);
    settings.setValue("Open Export Folder", Int2Str(ui->ck_openfolder->isChecked() ? 1 : 0));
}

void NuvExportImgSetup::startOffscreen(void (NuvExportImgSetup::*next)())
{
    m_bStarting = true;
    ui->btn_start->setEnabled(false);
    // The editing aids (selection, gizmos) are not part of the picture.
    m_bOverlaysHidden = m_pOgreWidget->m_bExportRender;
    m_pOgreWidget->m_bExportRender = true;
    m_pOgreWidget->renderToTexture(true, m_nWidth, m_nHeight, 0, 0, 1, 1);
    QTimer::singleShot(kStartDelayMs, this, next);
}

// The view's last picture at the output size (transparent when the view is gone).
QImage* NuvExportImgSetup::grabFrame()
{
    auto* frame = new QImage(m_nWidth, m_nHeight, QImage::Format_ARGB32);
    frame->fill(0);
    if (view())
        view()->grabThumbnail(frame, true);
    return frame;
}

void NuvExportImgSetup::on_startSaveImage()
{
    m_bStarting = false;
    if (view())
        view()->repaint();
    const std::unique_ptr<QImage> image(grabFrame());
    returnOnScreen();
    ui->btn_start->setEnabled(true);
    QString why;
    if (!view() || !writeImageFile(*image, m_szFile, 90, &why)) {
        const QString file = QDir::toNativeSeparators(m_szFile);
        nuvWarning(this, QString(),
                   why.isEmpty() ? tr("The image could not be written to %1.").arg(file)
                                 : tr("The image could not be written to %1.\n%2").arg(file, why));
        return;
    }
    nuvInformation(this, QString(), tr("Export Image Success!"));
    openOutputFolder();
}

void NuvExportImgSetup::on_startSaveVideo()
{
    m_bStarting = false;
    emit change_framerate(m_nExportFps);
    m_nRecordedFrames = 0;
    ui->btn_start->setEnabled(true);
    // The worker warns itself when it cannot start.
    if (!m_pExportVideo->startEncode(m_nType != EXPORT_VIDEO, m_szFile, m_nWidth, m_nHeight, m_nExportFps, false,
                                     0)) {
        emit change_framerate(m_nHostFps);
        returnOnScreen();
        return;
    }
    ui->btn_start->setText(tr("Stop"));
    setInputsEnabled(false);
}

void NuvExportImgSetup::returnOnScreen()
{
    if (!view())
        return;
    view()->renderToTexture(false, 0, 0, 0, 0, 1, 1);
    view()->m_bExportRender = m_bOverlaysHidden;
    view()->update();
}

// True when the view owns the dialog: while the view is destroyed it deletes
// the dialog and must not be touched any more.
bool NuvExportImgSetup::isInsideView() const
{
    for (const QObject* o = parent(); o; o = o->parent())
        if (o == m_pViewAlive.data())
            return true;
    return false;
}

QOgreGLWidget* NuvExportImgSetup::view() const
{
    return m_pViewAlive ? m_pOgreWidget : nullptr;
}

void NuvExportImgSetup::setInputsEnabled(bool enabled)
{
    const QList<QWidget*> inputs = {ui->ed_file,  ui->btn_selFile, ui->ed_ExportRate, ui->radImage,
                                     ui->radVideo, ui->radImages,   ui->ed_width,       ui->ed_height};
    for (QWidget* input : inputs)
        input->setEnabled(enabled);
}

void NuvExportImgSetup::stopRecording()
{
    ui->btn_start->setEnabled(false);
    m_pExportVideo->stopEncode();
    waitForWorker();
    ui->btn_start->setText(tr("Export"));
    returnOnScreen();
    setInputsEnabled(true);
    ui->btn_start->setEnabled(true);
    emit change_framerate(m_nHostFps);
    reportRecording();
}

// The file is complete only once the worker has written every frame it was
// given and closed it; the event loop keeps running meanwhile.
void NuvExportImgSetup::waitForWorker()
{
    while (m_pExportVideo->isRunning() && (!m_pExportVideo->m_bFinished || queuedFrames() > 0))
        myWait(20);
    m_pExportVideo->wait();
}

int NuvExportImgSetup::queuedFrames()
{
    const std::lock_guard<std::mutex> lock(m_pExportVideo->m_mutex);
    return m_pExportVideo->m_inputFrames.size() + m_pExportVideo->m_convertedFrames.size();
}

void NuvExportImgSetup::reportRecording()
{
    if (m_nRecordedFrames == 0) {
        nuvWarning(this, QString(), tr("No frame was recorded: the view was not repainted during the recording."));
        return;
    }
    const QString failure = m_pExportVideo->m_strError;
    if (!failure.isEmpty()) {
        nuvWarning(this, QString(), tr("The export failed: %1").arg(failure));
        return;
    }
    nuvInformation(this, QString(), tr("Export Success!"));
    openOutputFolder();
}

void NuvExportImgSetup::openOutputFolder()
{
    if (ui->ck_openfolder->isChecked())
        nuvRevealOutput(this, m_szFile);
}
