// Image sequence benchmark: a 2 s animation (a bevelled gold text turning
// in front of the default gradient background) exported by the main window
// as a PNG sequence at 1280 x 720, 25 frames a second, as a user exports it.
// The same frames are then encoded again by ffmpeg's PNG encoder (its
// default settings). Prints the frame count, the bytes of both sequences,
// their ratio, the export's time, and whether every frame of ours decodes
// to the same pixels as ffmpeg's.
//
// Run under an X server: xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_sequence
// NUV_BENCH_KEEP=1 keeps the frames.
#include "hoxexportanimation.h"
#include "tovramain.h"

#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvviewer.h"
#include "qogreglwidget.h"

#include <malloc.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QDoubleSpinBox>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int kWidth = 1280, kHeight = 720;

QString document()
{
    return QString("<presentation size='%1:%2:Pixel:72:Pixel/Inch:1' correctaspectratio='0' "
                   "background=\"&lt;node type='backgroundnode' backgroundtype='gradient'/&gt;\">"
                   "<slide id='1' name='main'><node nodeid='2' name='Title' type='basenode' subtype='text' "
                   "width='110' height='40' animatestyle='1' animatelen='2'>"
                   "<textelement text='Zelvane 3D' font='DejaVu Sans' fontbold='1' type='1' charalign='1' "
                   "depth='8' fillcolor='0.95,0.75,0.2' bevelcolor='0.6,0.3,0.1' bevelheight='0.6' "
                   "bevelround='1'/></node></slide></presentation>")
        .arg(kWidth)
        .arg(kHeight);
}

qint64 folderBytes(const QString& folder, const QString& pattern, int* count)
{
    qint64 bytes = 0;
    *count = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList({pattern}, QDir::Files)) {
        bytes += f.size();
        ++*count;
    }
    return bytes;
}

// The export dialog as a user fills it in: image sequence, 25 fps, no
// antialiasing, the target file.
QString g_target;

std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    if (r.kind != NuvPromptRequest::Exec)
        return r.kind == NuvPromptRequest::Question ? QVariant(int(QMessageBox::Yes)) : QVariant(int(QMessageBox::Ok));
    auto* dialog = qobject_cast<HoxExportAnimation*>(r.dialog);
    if (!dialog)
        return int(QDialog::Rejected);
    dialog->findChild<QRadioButton*>("radImages")->click();
    dialog->findChild<QDoubleSpinBox*>("edFrameRate")->setValue(25);
    dialog->findChild<QComboBox*>("cmb_antialiasing")->setCurrentIndex(0);
    dialog->findChild<QCheckBox*>("ck_realtime")->setChecked(false);
    dialog->findChild<QLineEdit*>("edFilename")->setText(g_target);
    dialog->accept();
    return dialog->result();
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QTemporaryDir sandbox;
    qputenv("NUV_SANDBOX", sandbox.path().toUtf8());
    qputenv("NUV_WAIT_SCALE", "0.05");
    QApplication app(argc, argv);
    QTemporaryDir out;
    if (qEnvironmentVariableIsSet("NUV_BENCH_KEEP")) {
        out.setAutoRemove(false);
        std::printf("frames kept in %s\n", qPrintable(out.path()));
    }
    QDir().mkpath(out.filePath("ffmpeg"));
    g_target = out.filePath("seq.png");
    NuvPrompt::setHandler(answer);

    TovraMain window(nullptr);
    window.show();
    while (!window.m_pPresentation)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QMap<QString, QString> none;
    QString xml = document();
    window.newPrePresentation(none, xml);
    window.m_pViewer->setMinimumSize(kWidth + 40, kHeight + 40);
    window.m_pOgreWidget->setFixedSize(kWidth, kHeight);
    while (window.m_pOgreWidget->size() != QSize(kWidth, kHeight))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    QElapsedTimer timer;
    timer.start();
    window.on_actionExport_Animation_triggered();
    const double seconds = timer.nsecsElapsed() / 1e9;
    window.m_pPresentation->setModified(false);

    int ours = 0, theirs = 0;
    const qint64 ourBytes = folderBytes(out.path(), "seq*.png", &ours);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-start_number", "1", "-i", out.filePath("seq%06d.png"), "-c:v",
                            "png", "-start_number", "1", out.filePath("ffmpeg/seq%06d.png")});
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0) {
        std::printf("ffmpeg failed: %s\n", ffmpeg.readAllStandardError().constData());
        return 1;
    }
    const qint64 ffBytes = folderBytes(out.filePath("ffmpeg"), "seq*.png", &theirs);
    int same = 0;
    for (int i = 1; i <= ours; ++i) {
        const QString name = QString("seq%1.png").arg(i, 6, 10, QChar('0'));
        const QImage a = QImage(out.filePath(name)).convertToFormat(QImage::Format_RGBA8888);
        const QImage b = QImage(out.filePath("ffmpeg/" + name)).convertToFormat(QImage::Format_RGBA8888);
        same += !a.isNull() && a == b ? 1 : 0;
    }
    std::printf("%d x %d, %d frames (ffmpeg %d); export %.1f s\n", kWidth, kHeight, ours, theirs, seconds);
    std::printf("ours   %12lld bytes\nffmpeg %12lld bytes\nratio ours / ffmpeg %.2f\n", (long long)ourBytes,
                (long long)ffBytes, double(ourBytes) / double(ffBytes));
    std::printf("frames decoding to the same pixels: %d of %d\n", same, ours);
    return ours == 51 && same == ours ? 0 : 1;
}
