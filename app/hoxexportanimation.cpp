/*
 * Loads the last export choices from the application settings and lets the user pick the type,
 * frame rate, file and quality. On accept it checks the limits, settles the file name, asks before
 * anything is replaced, and stores the choices back. readSettings builds m_pTypeGroup, so the
 * constructor must call it before it connects that group's buttons. m_bRateGuard marks frame-rate
 * changes made by code, so the preset combo only falls back to Custom after a change the user
 * makes. Accept leaves the chosen values in the dialog's members.
 */
#include "hoxexportanimation.h"

#include "ui_hoxexportanimation.h"

#include "tovramain.h"

#include "nuvexportvideo.h"

#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace {

const char* const kGroup = "Export Animation";

// A frame rate kept in the settings; def where it is no positive number.
float storedRate(const QSettings& settings, const QString& key, float def)
{
    double rate = 0;
    // A missing, unreadable, zero or negative value gives def; for example, a stored "0" under
    // "Export FPS" yields 30.
    return readNumber(settings.value(key).toString(), rate, true) && rate > 0 ? float(rate) : def;
}

// Appends or swaps the type's extension when the name ends in another one.
QString withExtension(QString name, const QString& ext)
{
    // Only a dot four characters from the end counts as an extension. With ".gif", "clip.mp4"
    // becomes "clip.gif", while "clip.jpeg" becomes "clip.jpeg.gif".
    if (name.size() < 4 || name.at(name.size() - 4) != '.')
        return name + ext;
    // The compare ignores case, so "CLIP.MP4" stays as it is when the extension is ".mp4".
    if (name.right(4).compare(ext, Qt::CaseInsensitive) != 0)
        name.replace(name.size() - 4, 4, ext);
    return name;
}

// The numbered files of target's sequence up to frames that exist already,
// lowest number first. The folder is listed once, however long the sequence.
QStringList existingFrames(const QString& target, qint64 frames)
{
    const QFileInfo first(NuvExportVideo::sequenceFileName(target, 1));
    const QString name = first.fileName();
    const int dot = name.lastIndexOf('.');
    // The six characters before the dot in frame 1's name are treated as its number; what comes
    // before them is the prefix that every frame shares.
    const QString prefix = name.left(dot - 6), suffix = name.mid(dot);
    // Numbers go to sequenceFileName as int, so the search stops at the int maximum even when the
    // count is larger.
    const qint64 last = qMin<qint64>(frames, std::numeric_limits<int>::max());
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    QMap<qint64, QString> taken;
    for (const QString& entry : first.dir().entryList(all, QDir::Unsorted)) {
        // A shorter entry can't hold a number as wide as frame 1's.
        if (entry.size() < name.size() || !entry.startsWith(prefix) || !entry.endsWith(suffix))
            continue;
        bool number = false;
        const qint64 n = entry.mid(prefix.size(), entry.size() - prefix.size() - suffix.size()).toLongLong(&number);
        // Numbers outside 1..last are not frames that this export would write.
        if (!number || n < 1 || n > last)
            continue;
        // Only the exact name the export writes, not "+12" or "0000012".
        const QString path = NuvExportVideo::sequenceFileName(target, int(n));
        if (QFileInfo(path).fileName() == entry)
            taken.insert(n, path);
    }
    // The folder is read unsorted; the order by number comes from the QMap's keys.
    return taken.values();
}

} // namespace

qint64 HoxExportAnimation::frameCount(float fps, float length)
{
    // Both ends are counted: 30 fps over 2 seconds gives 61 frames. A length of -1 gives -29 at 30
    // fps, which frameCountAllowed accepts.
    const float frames = fps * length + 1.0f;
    // NaN has no defined conversion to an integer, so it counts as zero frames.
    if (std::isnan(frames))
        return 0;
    // Beyond what 64 bits hold the count only has to stay beyond the limit.
    return qint64(qBound(-9.0e18f, frames, 9.0e18f));
}

bool HoxExportAnimation::frameCountAllowed(QWidget* parent, qint64 frames)
{
    if (frames <= kMaxFrames)
        return true;
    nuvWarning(parent, QString(),
               tr("Can't export more than %1 frames; this animation needs %2 at this frame rate. Please shorten it "
                  "or lower the frame rate.")
                   .arg(kMaxFrames)
                   .arg(frames));
    return false;
}

QString HoxExportAnimation::extensionOf(int type)
{
    static const char* const kExt[4] = {".mp4", ".swf", ".gif", ".png"};
    // Out-of-range types are clamped, so -1 gives ".mp4" and 7 gives ".png".
    return QString::fromLatin1(kExt[qBound(0, type, 3)]);
}

HoxExportAnimation::HoxExportAnimation(QWidget* parent) : QDialog(parent), ui(new Ui::HoxExportAnimation)
{
    ui->setupUi(this);
    showExportSize();
    m_bGifHighQuality = true;
    m_bCompress = true;
    readSettings();
    connect(ui->rad_compress, &QRadioButton::clicked, this, &HoxExportAnimation::on_video_compression);
    connect(ui->rad_nocompress, &QRadioButton::clicked, this, &HoxExportAnimation::on_video_compression);
    for (QAbstractButton* b : m_pTypeGroup->buttons())
        connect(b, &QAbstractButton::clicked, this, &HoxExportAnimation::on_export_type_click);
    // Called once directly, so the boxes, extension and frame rate match the type restored from
    // the settings.
    on_export_type_click();
}

HoxExportAnimation::~HoxExportAnimation()
{
    delete ui;
}

void HoxExportAnimation::showExportSize()
{
    QRect frame;
    if (g_pMain && g_pMain->m_pOgreWidget)
        g_pMain->m_pOgreWidget->getExportSize(frame, false);
    // With no main window or view, the rect stays empty and shows as "0 X 0".
    ui->label_exportSize->setText(QString("%1 X %2").arg(frame.width()).arg(frame.height()));
}

void HoxExportAnimation::readSettings()
{
    QSettings settings = appSettings();
    settings.beginGroup(kGroup);
    m_fFps = m_fVideoFps = storedRate(settings, "Export FPS", 30);
    // The box is checked when the stored value is 0, the opposite sense to "real time" below.
    ui->ck_withbackground->setChecked(settings.value("background", "1").toString().toInt() == 0);
    ui->ck_realtime->setChecked(settings.value("real time", "1").toString().toInt() != 0);
    // Keeps the setValue below, and any preset picked in the combo, from resetting the combo to
    // Custom.
    m_bRateGuard = true;
    ui->edFrameRate->setValue(m_fFps);
    ui->cmb_antialiasing->addItems({tr("Hardware AA:make screengrabs"), tr("Software AA:high quality")});
    ui->cmb_antialiasing->setCurrentIndex(0);
    ui->cmb_rate->addItems({tr("Custom"), tr("Computer 10"), tr("Computer 15"), tr("Computer 20"), tr("Computer 50"),
                            tr("Computer 60"), "PAL(25)", "NTSC(29.97)", "Double PAL(50)", "Double NTSC(59.94)"});
    m_rateValues = QStringList{"", "10", "15", "20", "50", "60", "25", "29.97", "50", "59.94"};
    // The stored text is matched against the presets, so a stored "25" selects PAL(25). Both no
    // match and index 0 leave the combo on Custom.
    const int preset = m_rateValues.indexOf(settings.value("Export FPS", "30").toString());
    ui->cmb_rate->setCurrentIndex(preset > 0 ? preset : 0);
    m_bRateGuard = false;
    settings.endGroup();

    // Ids 0 to 3 mean video, Flash, GIF and image sequence here and in extensionOf.
    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setExclusive(true);
    m_pTypeGroup->addButton(ui->radVideo, 0);
    m_pTypeGroup->addButton(ui->radFlash, 1);
    m_pTypeGroup->addButton(ui->radGif, 2);
    m_pTypeGroup->addButton(ui->radImages, 3);
    ui->radFlash->hide();
    ui->ck_openfolder->hide();
    m_pCodecGroup = new QButtonGroup(this);
    m_pCodecGroup->setExclusive(true);
    m_pCodecGroup->addButton(ui->rad_H264, 0);
    m_pCodecGroup->addButton(ui->rad_H265, 1);
    // Read outside the group, where writeSettings stores it; any other value leaves both codec
    // buttons as the form set them.
    m_nCodec = settings.value("Video Format", "0").toString().toInt();
    if (m_nCodec == 0 || m_nCodec == 1)
        m_pCodecGroup->button(m_nCodec)->setChecked(true);

    settings.beginGroup(kGroup);
    m_nExportType = settings.value("Export Type", "0").toString().toInt();
    // Clamped because button() would return null for any other id.
    if (m_nExportType < 0 || m_nExportType > 3)
        m_nExportType = 0;
    const bool subType = settings.value("Export Sub Type", "1").toString().toInt() != 0;
    m_nLoopTimes = settings.value("Loop Times", "0").toString().toInt();
    m_fGifFps = storedRate(settings, "GIF Frame Rate", 10);
    settings.endGroup();
    m_pTypeGroup->button(m_nExportType)->setChecked(true);
    if (m_nExportType == 0)
        (subType ? ui->rad_compress : ui->rad_nocompress)->setChecked(true);
    else
        (subType ? ui->rad_highgifquality : ui->rad_lowgifquality)->setChecked(true);
    // A value of zero or less turns looping off and leaves the spin box at its own value.
    ui->groupBox_loop->setChecked(m_nLoopTimes > 0);
    if (m_nLoopTimes > 0)
        ui->ed_looptimes->setValue(m_nLoopTimes);
}

void HoxExportAnimation::on_export_type_click()
{
    // checkedId is -1 when no button is checked; that case is treated as video.
    m_nExportType = qMax(0, m_pTypeGroup->checkedId());
    const bool gif = m_nExportType == 2, flash = m_nExportType == 1, video = m_nExportType == 0;
    // For video and image sequence the title is left unchanged, since the box is hidden for them.
    ui->groupBox->setTitle(gif ? tr("GIF Quality") : flash ? tr("Flash Quality") : ui->groupBox->title());
    ui->groupBox->setVisible(gif || flash);
    ui->groupBox_loop->setVisible(gif);
    for (QWidget* w : {static_cast<QWidget*>(ui->rad_nocompress), static_cast<QWidget*>(ui->rad_compress),
                       static_cast<QWidget*>(ui->btn_compressFormat), static_cast<QWidget*>(ui->lab_codechere)})
        w->setEnabled(video);
    ui->groupVideo->hide();
    const QString file = m_strFile.trimmed();
    if (!file.isEmpty()) {
        // Only a name already entered is adjusted; for example, "out.mp4" becomes "out.gif" when
        // GIF is chosen.
        m_strFile = withExtension(file, extensionOf(m_nExportType));
        ui->edFilename->setText(m_strFile);
    }
    // This change is not guarded, so when the value actually changes, the preset combo falls back
    // to Custom.
    ui->edFrameRate->setValue(gif ? m_fGifFps : m_fVideoFps);
}

void HoxExportAnimation::on_cmb_rate_currentIndexChanged(int index)
{
    // Index 0 is Custom and has no rate; -1 arrives while the combo is empty.
    if (index <= 0 || index >= m_rateValues.size())
        return;
    m_bRateGuard = true;
    ui->edFrameRate->setValue(m_rateValues[index].toDouble());
    m_bRateGuard = false;
}

void HoxExportAnimation::on_edFrameRate_valueChanged(double value)
{
    // Follows every change, whether typed or set by code; accept counts frames with it.
    m_fFps = float(value);
    if (!m_bRateGuard)
        ui->cmb_rate->setCurrentIndex(0);
}

void HoxExportAnimation::on_btnFile_clicked()
{
    static const char* const kCaptions[4] = {"Save Video File", "Save Flash File", "Save GIF File", "Save Image Sequence"};
    static const char* const kFilters[4] = {"mp4(*.mp4)", "flash(*.swf)", "GIF(*.gif)", "PNG(*.png);;Tga(*.tga);;BMP(*.bmp)"};
    const int type = qBound(0, m_nExportType, 3);
    QString selected;
    m_strFile = nuvGetSaveFileName(this, tr(kCaptions[type]), getLastOpenPath(kExportFolderSlot, "", 1), tr(kFilters[type]), &selected);
    if (m_strFile.isEmpty())
        return;
    // The file dialog has asked about replacing this name, and only this one.
    m_strConfirmed = m_strFile;
    // With no filter reported, the type's first filter is used, for example PNG for an image
    // sequence.
    if (selected.isEmpty())
        selected = tr(kFilters[type]).section(";;", 0, 0);
    const int from = selected.indexOf("(*"), to = selected.indexOf(')', from);
    // The extension is cut from the filter text: "PNG(*.png)" gives ".png".
    const QString ext = from >= 0 && to > from ? selected.mid(from + 2, to - from - 2) : extensionOf(type);
    // The name is lower-cased before the compare, so "a.PNG" is kept but "a.jpg" becomes
    // "a.jpg.png". That new name no longer equals m_strConfirmed, so confirmReplace asks about it.
    if (m_strFile.right(4).toLower() != ext)
        m_strFile += ext;
    ui->edFilename->setText(m_strFile);
    setLastOpenPath(kExportFolderSlot, m_strFile, 0);
}

void HoxExportAnimation::on_btn_compressFormat_clicked()
{
    QSettings settings = appSettings();
    // Writes back the stored format, or the default when none is stored.
    settings.setValue("Export Video Format", settings.value("Export Video Format", "aDI2NA==").toString());
}

void HoxExportAnimation::on_video_compression()
{
    ui->groupVideo->hide();
}

void HoxExportAnimation::on_cmb_antialiasing_currentIndexChanged(int index)
{
    if (index == 1)
        nuvWarning(this, QString(), tr("Software AA:Depend on the capability of your graphic card, please careful use!"));
}

void HoxExportAnimation::on_btn_changeSize_clicked()
{
    if (g_pMain)
        g_pMain->on_renderSize_setup();
    showExportSize();
}

void HoxExportAnimation::on_lab_codechere_linkActivated(QString link)
{
    nuvOpenUrl(QUrl(link));
}

float HoxExportAnimation::animationLength() const
{
    // Gives -1 when there is no main window, presentation or slide, and callers treat a negative
    // length as nothing to check.
    NuvPresentation* doc = g_pMain ? g_pMain->m_pPresentation : nullptr;
    NuvSlide* slide = doc ? doc->currentSlide() : nullptr;
    if (!slide)
        return -1;
    slide->calcFixedAniLen(false);
    return slide->getAnimateLength();
}

bool HoxExportAnimation::checkFlashLimits()
{
    const float length = animationLength();
    if (m_nExportType != 1 || length < 0)
        return true;
    // Kept in double: a long slide passes any int, and 1021 or more whole
    // frames is the same as 1021 or more.
    const double frames = std::trunc(ui->edFrameRate->value() * double(length) + 1.0);
    // At 30 fps, 34 seconds gives 1021 frames and is refused; the most allowed is 1020.
    if (frames >= 1021) {
        nuvWarning(this, QString(), tr("Can't export more than %1 frames with Flash file.").arg(1020));
        return false;
    }
    QRect frame;
    // g_pMain can't be null here, since the length was zero or more.
    g_pMain->m_pOgreWidget->getExportSize(frame, false);
    // Counts pixels over all frames: 1920 x 1080 at 227 frames is about 470.7 million and passes,
    // while 228 frames is refused.
    if (double(frame.width()) * frame.height() * frames > 470937600.0) {
        nuvWarning(this, QString(), tr("Can't export so much content with Flash file, please reduce export dimension or length."));
        return false;
    }
    return true;
}

// Nothing is replaced without a yes: the file dialog asked about the name it
// returned, so a name changed since (an extension added or swapped) and the
// numbered files of a sequence are asked about here.
bool HoxExportAnimation::confirmReplace()
{
    const auto yes = [this](const QString& text) {
        return nuvQuestion(this, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    };
    // Every type except the image sequence writes a single file.
    if (m_nExportType != 3) {
        // The user is asked only when the name differs from the one the file dialog confirmed and
        // that file exists.
        return m_strFile == m_strConfirmed || !QFileInfo::exists(m_strFile)
               || yes(tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(m_strFile)));
    }
    // Frames are counted with the current rate and length, the same way accept checks them.
    const QStringList taken = existingFrames(m_strFile, frameCount(m_fFps, animationLength()));
    return taken.isEmpty()
           || yes(tr("%1 images of this sequence already exist, such as %2.\nDo you want to replace them?")
                      .arg(taken.size())
                      .arg(QDir::toNativeSeparators(taken.first())));
}

void HoxExportAnimation::accept()
{
    // Refused before a file is chosen or anything is written.
    if (!checkFlashLimits() || !frameCountAllowed(this, frameCount(m_fFps, animationLength())))
        return;
    // The text field overrides any earlier choice. A name with no dot gets the type's extension,
    // and a name with no '/' is placed on the desktop.
    m_strFile = ui->edFilename->text().trimmed();
    if (!m_strFile.isEmpty()) {
        if (!m_strFile.contains('.')) {
            m_strFile += extensionOf(m_nExportType);
            ui->edFilename->setText(m_strFile);
        }
        if (!m_strFile.contains('/'))
            m_strFile = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/" + m_strFile;
    }
    if (m_strFile.isEmpty()) {
        // With no name, the file dialog opens; cancelling it leaves this dialog open.
        on_btnFile_clicked();
        if (m_strFile.isEmpty())
            return;
    }
    // Video always ends in .mp4, so "clip.avi" becomes "clip.avi.mp4" and confirmReplace then asks
    // about that new name.
    if (m_nExportType == 0 && m_strFile.right(4).compare(".mp4", Qt::CaseInsensitive) != 0)
        m_strFile += ".mp4";
    // If the user declines, nothing below runs and the settings stay as they were.
    if (!confirmReplace())
        return;
    m_bBackground = !ui->ck_withbackground->isChecked();
    m_bRealTime = ui->ck_realtime->isChecked();
    m_bGifHighQuality = ui->rad_highgifquality->isChecked();
    // For video, compression is dropped whenever the with-background box is checked, even if the
    // compress button is on.
    m_bCompress = ui->rad_compress->isChecked() && !(m_nExportType == 0 && !m_bBackground);
    m_nAntialias = qMax(0, ui->cmb_antialiasing->currentIndex());
    // If neither codec button is checked, m_nCodec keeps its stored value.
    if (ui->rad_H264->isChecked())
        m_nCodec = 0;
    else if (ui->rad_H265->isChecked())
        m_nCodec = 1;
    // An unchecked loop box is saved as 0, which readSettings reads back as looping off.
    m_nLoopTimes = ui->groupBox_loop->isChecked() ? ui->ed_looptimes->value() : 0;
    writeSettings();
    QDialog::accept();
}

void HoxExportAnimation::writeSettings()
{
    QSettings settings = appSettings();
    settings.setValue("Video Format", QString::number(m_nCodec));
    settings.beginGroup(kGroup);
    // Only one rate is saved per export. GIF stores its own key, cut to whole numbers (12.5
    // becomes 12), and every other type stores the shared FPS key.
    if (m_nExportType != 2)
        settings.setValue("Export FPS", ui->edFrameRate->value());
    else
        settings.setValue("GIF Frame Rate", int(ui->edFrameRate->value()));
    settings.setValue("background", m_bBackground ? "1" : "0");
    settings.setValue("real time", m_bRealTime ? "1" : "0");
    settings.setValue("Export Type", m_nExportType);
    // One key holds both meanings; readSettings reads it according to the saved type.
    settings.setValue("Export Sub Type", (m_nExportType == 0 ? m_bCompress : m_bGifHighQuality) ? "1" : "0");
    settings.setValue("Loop Times", m_nLoopTimes);
    settings.endGroup();
}
