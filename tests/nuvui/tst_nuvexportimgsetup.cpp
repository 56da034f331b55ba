/*
 * Tests the export setup dialog by building a real render view with a blue document and driving
 * the dialog's widgets by object name, as a user would. The tests read the written files with
 * ImageMagick and a video probe. Prompts never reach a screen: answer() replies from g_answers,
 * and messages() and requests() read the prompt log afterwards. init() gives each test a fresh
 * temporary folder, default answers and an empty log, and cleanup() clears any encoder failures a
 * test set. A Scene must outlive its dialog. A video or sequence recording needs paintFrames()
 * between pressExport() and the Stop click.
 */
#include "nuvtestenv.h"
#include "nuvtesttools.h"

#include "nuvexportimgsetup.h"
#include "nuvexportvideo.h"
#include "nuvintspinbox.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvspinbox.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"
#include "qvideoencoder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// The node markup is escaped because it sits inside a double-quoted attribute; its background
// colour is the blue that isBlue() looks for in written pictures.
const QString kDocument = QString("<presentation size='640:360:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                                  "<slide id='1' name='main'/></presentation>")
                              .arg(escape("<node type='backgroundnode' backgroundtype='color' "
                                          "backgroundcolor='0,0,1,1'/>"));

// A shown render view of its own size with a blue document, as a host has it.
struct Scene
{
    // view is declared before doc, so it is built first and &view is valid here; doc is destroyed
    // first, before the view it was given.
    explicit Scene(const QSize& size = QSize(320, 180)) : doc(&view)
    {
        // The size is set before show(), so the dialog's default output size follows it, as
        // sizeRule checks.
        view.resize(size);
        doc.initialize(kDocument);
        view.setNuvPresentation(&doc);
        view.show();
    }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc;
};

// The dialog's widgets by their form names, driven as a user would.
struct Form
{
    explicit Form(NuvExportImgSetup& dialog) : dialog(dialog) {}

    // Every accessor below goes through this, so a renamed form widget shows up in every test that
    // uses it.
    template <class T> T* get(const char* name) const { return nuvtest::formWidget<T>(dialog, name); }


    QPushButton* start() const { return get<QPushButton>("btn_start"); }
    QLineEdit* file() const { return get<QLineEdit>("ed_file"); }
    NuvIntSpinBox* width() const { return get<NuvIntSpinBox>("ed_width"); }
    NuvIntSpinBox* height() const { return get<NuvIntSpinBox>("ed_height"); }
    // The qPrintable buffer lives until the call returns, which is all get() needs.
    QRadioButton* radio(const QString& name) const { return get<QRadioButton>(qPrintable(name)); }

    void typeFile(const QString& name) const
    {
        // Clearing first makes the typed text replace the field rather than append to it;
        // keyClicks sends real key events so the dialog's edit handlers run.
        file()->clear();
        QTest::keyClicks(file(), name);
    }
    void click(QAbstractButton* button) const { QTest::mouseClick(button, Qt::LeftButton); }

    // Presses Export and waits until the view has rendered off screen and
    // the export has run or been refused (the button is enabled again).
    bool pressExport() const
    {
        click(start());
        // qWaitFor processes events and returns false once kPatienceMs passes without the button
        // coming back; if the click never disabled it, this returns true at once.
        return QTest::qWaitFor([this] { return start()->isEnabled(); }, nuvtest::kPatienceMs);
    }

    // Enabled state of the inputs a recording locks, in form order.
    QString lockedInputs() const
    {
        // One character per name, so an idle dialog gives "11111111" and a running recording gives
        // "00000000".
        QString states;
        for (const char* name : {"ed_file", "btn_selFile", "ed_ExportRate", "radImage", "radVideo", "radImages",
                                 "ed_width", "ed_height"})
            states += get<QWidget>(name)->isEnabled() ? '1' : '0';
        return states;
    }

    NuvExportImgSetup& dialog;
};

// What the tests answer in place of the user.
struct Answers
{
    // init() resets these to their defaults before each test, so one row's answers never reach the
    // next.
    QMessageBox::StandardButton replace = QMessageBox::Yes;
    QStringList file;                // the file dialog's name and filter; empty cancels it
    std::function<void()> onInform;  // runs when a notice is shown
} g_answers;

// Installed as the prompt handler in init(). Each request is answered without a dialog and still
// lands in NuvPrompt::log().
std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    switch (r.kind) {
    case NuvPromptRequest::Question:
        // The file-exists question gets the button set in g_answers.replace, as an int.
        return int(g_answers.replace);
    case NuvPromptRequest::SaveFile:
        // An empty list becomes an empty string, the cancelled answer. Otherwise the dialog gets
        // the name and the filter, for example {"/tmp/x/pic", "JPG(*.JPG)"}.
        return g_answers.file.isEmpty() ? QVariant(QString()) : QVariant(g_answers.file);
    case NuvPromptRequest::Information:
        // The hook runs at the moment the notice is shown, so recording() can look at the worker's
        // state before Stop returns.
        if (g_answers.onInform)
            g_answers.onInform();
        return int(QMessageBox::Ok);
    default:
        return nuvtest::defaultAnswer(r);
    }
}

// The messages shown since the log was cleared: "?" a question, "i" a
// notice, "!" a warning, then the text.
QStringList messages()
{
    // Save-file and open-URL requests are left out, so a cancelled file dialog still leaves this
    // list empty.
    QStringList shown;
    for (const NuvPromptRequest& r : NuvPrompt::log()) {
        if (r.kind == NuvPromptRequest::Question)
            shown << "?" + r.text;
        else if (r.kind == NuvPromptRequest::Information)
            shown << "i" + r.text;
        else if (r.kind == NuvPromptRequest::Warning)
            shown << "!" + r.text;
    }
    return shown;
}

// Unlike messages(), this keeps the bare text and picks one kind, for example the OpenUrl request
// that opens the export folder.
QStringList requests(NuvPromptRequest::Kind kind)
{
    QStringList texts;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        if (r.kind == kind)
            texts << r.text;
    return texts;
}

QString replaceQuestion(const QString& path)
{
    // The path is shown in native form, so on Windows the expected text carries backslashes.
    return "?" + QString("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path));
}

// Format and size as ImageMagick reads them: "PNG 160x90".
QString identify(const QString& file)
{
    // Only the first line is kept, because identify prints one line per frame of a multi-frame
    // file.
    return QString::fromUtf8(nuvtest::runTool("identify", {"-format", "%m %wx%h\n", file})).section('\n', 0, 0);
}

// The picture ImageMagick decodes from a file.
QImage decoded(const QString& file, const QString& folder)
{
    // The file is decoded to PNG through convert, so formats such as TGA are read the way
    // ImageMagick reads them. It is removed first so a failed convert gives a null image rather
    // than a stale one.
    const QString png = folder + "/decoded.png";
    QFile::remove(png);
    nuvtest::runTool("convert", {file, png});
    const QImage image(png);
    // Removed again so the temporary folder holds only what the dialog wrote.
    QFile::remove(png);
    return image;
}

bool isBlue(const QColor& c)
{
    // The loose bounds allow for JPEG compression drift around pure blue.
    return c.blue() > 180 && c.red() < 70 && c.green() < 70;
}

// The numbered files an image sequence wrote, in order.
QStringList sequenceFiles(const QString& folder, const QString& base, const QString& ext)
{
    // The base is escaped and followed by exactly six digits, so "seq.png" matches "seq000012.png"
    // but not "seq.png.keep"; name order equals frame order because the digits are zero-padded.
    const QRegularExpression numbered("^" + QRegularExpression::escape(base) + "\\d{6}\\." + ext + "$");
    return QDir(folder).entryList(QDir::Files, QDir::Name).filter(numbered);
}

QString folderUrl(const QString& folder)
{
    // The folder is given in the same URL form the dialog puts in its OpenUrl request.
    return QUrl::fromLocalFile(folder).toString();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // A failed open fails the test, but QVERIFY only returns from this helper, so the caller goes
    // on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, which never equals the expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The host's part of a recording: repaint the view, then hand the frame over.
void paintFrames(Scene& scene, NuvExportImgSetup& dialog, int count)
{
    // One repaint and one hand-over make one frame, so count is exactly the number of frames the
    // recording should hold.
    for (int i = 0; i < count; ++i) {
        scene.view.repaint();
        dialog.onOgrePaint(false);
    }
}

} // namespace

// Each data-driven slot runs once per row, with init() before it and cleanup() after it.
class TestExportImgSetup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sizeRule_data();
    void sizeRule();
    void typeExtension_data();
    void typeExtension();
    void fileDialog_data();
    void fileDialog();
    void exportWithoutFileDoesNothing();
    void exportImage_data();
    void exportImage();
    void imageWriteFailureIsTold_data();
    void imageWriteFailureIsTold();
    void overwriteAsksFirst_data();
    void overwriteAsksFirst();
    void recording_data();
    void recording();
    void recordingFailuresAreTold_data();
    void recordingFailuresAreTold();
    void destructionStopsRecording_data();
    void destructionStopsRecording();

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }
    // Replacing the pointer in init() destroys the previous QTemporaryDir, which removes that
    // folder and its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestExportImgSetup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    g_answers = Answers();
    NuvPrompt::setHandler(answer);
    NuvPrompt::clearLog();
    // Removing this file means no test starts with values an earlier test stored, such as the
    // export rate or the open-folder choice.
    QFile::remove(getAppdataPath());
}

void TestExportImgSetup::cleanup()
{
    // Runs even after a failed test, so encoder failures set by recordingFailuresAreTold never
    // leak into later tests.
    QVideoEncoder::setTestFailures(0, 0);
    nuvtest::installDefaultHandler();
}

// Output is the view scaled by the rate as a percentage and raised to even sides. For example
// 330x190 at 30 gives 99x57, raised to 100x58. The fields cap it at 1920x1080, and 40x30 at 10
// gives 4x3, lifted to the 10x10 floor.
void TestExportImgSetup::sizeRule_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QSize>("output");
    QTest::newRow("1003 x 600 at 50") << QSize(1003, 600) << 50 << QSize(502, 300);
    QTest::newRow("640 x 360 at 50") << QSize(640, 360) << 50 << QSize(320, 180);
    QTest::newRow("odd sides raised") << QSize(641, 361) << 100 << QSize(642, 362);
    QTest::newRow("odd after scaling") << QSize(330, 190) << 30 << QSize(100, 58);
    QTest::newRow("held within the fields") << QSize(4000, 2400) << 100 << QSize(1920, 1080);
    QTest::newRow("at least 10") << QSize(40, 30) << 10 << QSize(10, 10);
}

void TestExportImgSetup::sizeRule()
{
    QFETCH(QSize, view);
    QFETCH(int, rate);
    QFETCH(QSize, output);
    Scene scene(view);
    NuvExportImgSetup dialog(nullptr, &scene.view);
    dialog.show();
    Form form(dialog);
    // Rows at 50 rely on the rate field's starting value, so only other rates are typed.
    if (rate != 50)
        nuvtest::typeNumber(form.get<NuvSpinBox>("ed_ExportRate"), rate);
    QCOMPARE(QSize(form.width()->value(), form.height()->value()), output);
}

void TestExportImgSetup::typeExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("shown");
    // A known image or video suffix is swapped for the new type's default ("clip.png" to
    // "clip.avi"). A matching suffix is kept in any case, and surrounding spaces are trimmed. A
    // short ending like ".b" is not taken as a suffix, so ".avi" is appended.
    QTest::newRow("png to video") << "clip.png" << "radVideo" << "clip.avi";
    QTest::newRow("no extension to image") << "clip" << "radImage" << "clip.png";
    QTest::newRow("empty stays empty") << "" << "radVideo" << "";
    QTest::newRow("case ignored, image") << "clip.PNG" << "radImage" << "clip.PNG";
    QTest::newRow("case ignored, sequence") << "clip.PNG" << "radImages" << "clip.PNG";
    QTest::newRow("avi to sequence, trimmed") << "  clip.avi " << "radImages" << "clip.png";
    QTest::newRow("short ending appended") << "a.b" << "radVideo" << "a.b.avi";
}

void TestExportImgSetup::typeExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, radio);
    QFETCH(QString, shown);
    Scene scene;
    NuvExportImgSetup dialog(nullptr, &scene.view);
    dialog.show();
    Form form(dialog);
    form.typeFile(typed);
    form.click(form.radio(radio));
    QCOMPARE(form.file()->text(), shown);
    QVERIFY(form.radio(radio)->isChecked());
    // The codec button and its label stay hidden whichever type is chosen.
    QVERIFY(form.get<QWidget>("btn_compressFormat")->isHidden());
    QVERIFY(form.get<QWidget>("lab_codechere")->isHidden());
}

void TestExportImgSetup::fileDialog_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("shown");
    // One filter list is shared by the single-image and sequence rows.
    const QString images = "BMP(*.BMP);;JPG(*.JPG);;PNG(*.PNG);;TGA(*.TGA)";
    // A name without a suffix takes the chosen filter's suffix in lower case, giving "pic.jpg". A
    // name with its own suffix keeps it, so "pic.tga" stays TGA under the PNG filter. Cancelling
    // leaves "keep.png" in the field.
    QTest::newRow("image named by its filter") << "radImage" << QStringList{"pic", "JPG(*.JPG)"} << "Save Image File"
                                               << images << "pic.jpg";
    QTest::newRow("image with its suffix") << "radImage" << QStringList{"pic.tga", "PNG(*.PNG)"}
                                           << "Save Image File" << images << "pic.tga";
    QTest::newRow("video") << "radVideo" << QStringList{"film", "AVI(*.avi)"} << "Save Video File" << "AVI(*.avi)"
                           << "film.avi";
    QTest::newRow("sequence") << "radImages" << QStringList{"frames.bmp", "BMP(*.BMP)"} << "Save Sequence File"
                              << images << "frames.bmp";
    QTest::newRow("cancelled") << "radImage" << QStringList() << "Save Image File" << images << "keep.png";
}

void TestExportImgSetup::fileDialog()
{
    QFETCH(QString, radio);
    QFETCH(QStringList, chosen);
    QFETCH(QString, caption);
    QFETCH(QString, filter);
    QFETCH(QString, shown);
    Scene scene;
    NuvExportImgSetup dialog(nullptr, &scene.view);
    dialog.show();
    Form form(dialog);
    form.click(form.radio(radio));
    form.typeFile(path("keep.png"));
    const QString before = form.file()->text();
    if (!chosen.isEmpty())
        chosen[0] = path(chosen[0]);
    g_answers.file = chosen;
    NuvPrompt::clearLog();
    form.click(form.get<QPushButton>("btn_selFile"));

    QCOMPARE(NuvPrompt::log().size(), 1);
    const NuvPromptRequest& asked = NuvPrompt::log().first();
    QCOMPARE(asked.kind, NuvPromptRequest::SaveFile);
    QCOMPARE(asked.title, caption);
    QCOMPARE(asked.filter, filter);
    // The dialog is opened at whatever the file field held before the click.
    QCOMPARE(asked.folder, before);
    QCOMPARE(form.file()->text(), path(shown));
    if (!chosen.isEmpty())
        QCOMPARE(getLastOpenPath(6, QString()), m_dir->path());
}

// Export with no file asks for one; a cancelled file dialog starts nothing.
void TestExportImgSetup::exportWithoutFileDoesNothing()
{
    Scene scene;
    NuvExportImgSetup dialog(nullptr, &scene.view);
    dialog.show();
    Form form(dialog);
    // The file field starts empty, so Export asks for a name. The default empty answer cancels,
    // and no message, render-to-texture or lasting disabled button may follow.
    form.click(form.start());
    QCOMPARE(requests(NuvPromptRequest::SaveFile).size(), 1);
    QCOMPARE(messages(), QStringList());
    QVERIFY(form.start()->isEnabled());
    QVERIFY(!scene.view.isRenderToTexture());
}

void TestExportImgSetup::exportImage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("openFolder");

    // With no suffix the file gets ".JPG" and is written as JPEG. ImageMagick names a plain bitmap
    // "BMP3".
    QTest::newRow("no suffix is a JPEG") << "out" << 0 << "out.JPG" << "JPEG" << true;
    QTest::newRow("png") << "out.png" << 0 << "out.png" << "PNG" << true;
    QTest::newRow("tga") << "out.tga" << 0 << "out.tga" << "TGA" << true;
    QTest::newRow("bmp") << "shot.bmp" << 0 << "shot.bmp" << "BMP3" << true;
    QTest::newRow("gif by its suffix") << "out.gif" << 0 << "out.gif" << "GIF" << true;
    QTest::newRow("quote in the name") << "it's out.png" << 0 << "it's out.png" << "PNG" << true;
    QTest::newRow("odd width kept for one image") << "odd.png" << 641 << "odd.png" << "PNG" << true;
    QTest::newRow("folder not opened when unchecked") << "out.png" << 0 << "out.png" << "PNG" << false;
    // The two 120-character folders plus "out.tga" already come to 249 characters, so with the
    // temporary folder in front the path is past 256 bytes.
    const QString deep = QString(120, 'd') + "/" + QString(120, 'e') + "/";
    QTest::newRow("path past 256 bytes") << deep + "out.tga" << 0 << deep + "out.tga" << "TGA" << true;
}

void TestExportImgSetup::exportImage()
{
    QFETCH(QString, typed);
    QFETCH(int, width);
    QFETCH(QString, written);
    QFETCH(QString, format);
    QFETCH(bool, openFolder);
    // For names without folders this is just the temporary folder itself.
    QDir().mkpath(QFileInfo(path(typed)).absolutePath());
    Scene scene;
    NuvExportImgSetup dialog(nullptr, &scene.view);
    // Starts the dialog on the single-image type, as the host would.
    dialog.onStartExport(NuvExportImgSetup::EXPORT_IMAGE, 30);
    Form form(dialog);
    if (width)
        nuvtest::typeNumber(form.width(), width);
    auto* openCheck = form.get<QCheckBox>("ck_openfolder");
    // A click flips the box, so it is clicked only when its state differs from the row; the choice
    // is then stored as "1" or "0".
    if (openCheck->isChecked() != openFolder)
        form.click(openCheck);
    form.typeFile(path(typed));
    QVERIFY(form.pressExport());

    QCOMPARE(messages(), QStringList{"iExport Image Success!"});
    const QString file = path(written);
    QCOMPARE(form.file()->text(), file);
    // The expected size comes from the fields themselves, so the 641-pixel row proves an odd width
    // is written unchanged for one image.
    QCOMPARE(identify(file), QString("%1 %2x%3").arg(format).arg(form.width()->value()).arg(form.height()->value()));
    const QImage picture = decoded(file, m_dir->path());
    // The pixel is taken near the top centre of the decoded picture.
    QVERIFY2(isBlue(picture.pixelColor(picture.width() / 2, 2)), "the view's picture was not written");
    QCOMPARE(requests(NuvPromptRequest::OpenUrl),
             openFolder ? QStringList{folderUrl(QFileInfo(file).absolutePath())} : QStringList());
    QCOMPARE(appSettings().value("Open Export Folder").toString(), QString(openFolder ? "1" : "0"));
    // After a single image the view is back to rendering on screen, with its export flag cleared.
    QVERIFY(!scene.view.isRenderToTexture());
    QVERIFY(!scene.view.m_bExportRender);
}

void TestExportImgSetup::imageWriteFailureIsTold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<QString>("why");
    // Each row gives the cause expected on the warning's second line: a missing parent folder, a
    // suffix no writer knows, and a folder already holding the file's name.
    QTest::newRow("missing folder") << "missing/out.png" << false << "No such file or directory";
    QTest::newRow("unknown format") << "out.xyz" << false << "The image cannot be written as XYZ.";
    QTest::newRow("a folder of that name") << "out.png" << true << "Is a directory";
}

// A failed write is told with its cause, nothing claims success, nothing is
// left behind.
void TestExportImgSetup::imageWriteFailureIsTold()
{
    QFETCH(QString, typed);
    QFETCH(bool, folderInTheWay);
    // A folder created at the target path makes the image write fail.
    if (folderInTheWay)
        QDir().mkpath(path(typed));
    // Taken before the dialog exists, so any file the failed export leaves behind changes the
    // listing.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    Scene scene;
    NuvExportImgSetup dialog(nullptr, &scene.view);
    dialog.onStartExport(NuvExportImgSetup::EXPORT_IMAGE, 30);
    Form form(dialog);
    form.typeFile(path(typed));
    QVERIFY(form.pressExport());

    QFETCH(QString, why);
    const QString told =
        "!" + QString("The image could not be written to %1.\n%2").arg(QDir::toNativeSeparators(path(typed)), why);
    QCOMPARE(messages().last(), told);
    QVERIFY(!messages().contains("iExport Image Success!"));
    QCOMPARE(requests(NuvPromptRequest::OpenUrl), QStringList());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QCOMPARE(QFileInfo(path(typed)).isDir(), folderInTheWay);
    QVERIFY(!scene.view.isRenderToTexture());
}

void TestExportImgSetup::overwriteAsksFirst_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<bool>("replace");
    // Type 0, 1 and 2 are cast to EXPORT_TYPE for image, video and sequence. For a sequence, an
    // existing third frame "seq000003.png" is enough to raise the question for "seq.png".
    for (bool replace : {false, true}) {
        const char* answer = replace ? "yes" : "no";
        QTest::addRow("image, %s", answer) << 0 << "out.png" << "out.png" << replace;
        QTest::addRow("video, %s", answer) << 1 << "clip.avi" << "clip.avi" << replace;
        QTest::addRow("sequence, %s", answer) << 2 << "seq.png" << "seq000003.png" << replace;
    }
}

// An existing file is only replaced after the user said so; "No" starts nothing.
void TestExportImgSetup::overwriteAsksFirst()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(bool, replace);
    writeFile(path(existing), "old");
    // Shares the sequence's name but is no frame file, so it must survive every row.
    writeFile(path("seq.png.keep"), "unrelated");
    g_answers.replace = replace ? QMessageBox::Yes : QMessageBox::No;
    Scene scene;
    NuvExportImgSetup dialog(nullptr, &scene.view);
    dialog.onStartExport(NuvExportImgSetup::EXPORT_TYPE(type), 30);
    Form form(dialog);
    form.typeFile(path(typed));
    QVERIFY(form.pressExport());

    QCOMPARE(messages().value(0), replaceQuestion(path(existing)));
    if (!replace) {
        QCOMPARE(messages().size(), 1);
        QCOMPARE(readFile(path(existing)), QByteArray("old"));
        QCOMPARE(form.start()->text(), QString("Export"));
        QVERIFY(!scene.view.isRenderToTexture());
        return;
    }
    // Video and sequence exports only record once started; three frames and Stop finish them. A
    // single image is done by the press alone.
    if (type != 0) {
        paintFrames(scene, dialog, 3);
        form.click(form.start());
    }
    QCOMPARE(messages().last(), QString(type == 0 ? "iExport Image Success!" : "iExport Success!"));
    // For a sequence the checked file is the third frame, which the recording rewrote as PNG.
    if (type == 1)
        QCOMPARE(nuvtest::probeVideo(path(existing)).value("nb_read_frames"), QString("3"));
    else
        QCOMPARE(identify(path(existing)).section(' ', 0, 0), QString("PNG"));
    QCOMPARE(readFile(path("seq.png.keep")), QByteArray("unrelated"));
}

void TestExportImgSetup::recording_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QSize>("output");
    QTest::addColumn<QString>("format");

    // Video sides are evened like the view-derived size, so 161x91 becomes 162x92.
    QTest::newRow("video") << 1 << "movie" << QSize() << "movie.avi" << QSize(160, 90) << "h264";
    QTest::newRow("video, odd size evened") << 1 << "odd.avi" << QSize(161, 91) << "odd.avi" << QSize(162, 92)
                                            << "h264";
    QTest::newRow("sequence") << 2 << "seq.png" << QSize() << "seq.png" << QSize(160, 90) << "PNG";
    QTest::newRow("sequence, tga") << 2 << "seq.tga" << QSize() << "seq.tga" << QSize(160, 90) << "TGA";
    // A GIF or Flash name would make the worker write one animation, which a
    // sequence never finishes; the name becomes a PNG sequence instead.
    QTest::newRow("sequence named as GIF") << 2 << "anim.gif" << QSize() << "anim.png" << QSize(160, 90) << "PNG";
    QTest::newRow("sequence named as Flash") << 2 << "anim.swf" << QSize() << "anim.png" << QSize(160, 90)
                                             << "PNG";
}

// A real recording: the host repaints at the export rate and hands over 12
// frames; Stop reports success only once the worker has written them all.
void TestExportImgSetup::recording()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QSize, size);
    QFETCH(QString, shown);
    QFETCH(QSize, output);
    QFETCH(QString, format);
    const int frames = 12;
    Scene scene;
    auto dialog = std::make_unique<NuvExportImgSetup>(nullptr, &scene.view);
    QVector<int> rates;
    connect(dialog.get(), &NuvExportImgSetup::change_framerate, [&rates](int fps) { rates << fps; });
    dialog->onStartExport(NuvExportImgSetup::EXPORT_TYPE(type), 25);
    Form form(*dialog);
    // The rate typed here is the one emitted to the host when recording starts.
    nuvtest::typeNumber(form.get<NuvIntSpinBox>("ed_framerate"), 20);
    if (size.isValid()) {
        nuvtest::typeNumber(form.width(), size.width());
        nuvtest::typeNumber(form.height(), size.height());
    }
    form.typeFile(path(typed));
    QVERIFY(form.pressExport());
    QCOMPARE(form.start()->text(), QString("Stop"));
    QCOMPARE(form.file()->text(), path(shown));
    // All eight file, type and size inputs are locked, while the rate field and Close stay usable.
    QCOMPARE(form.lockedInputs(), QString("00000000"));
    QVERIFY(form.get<QWidget>("ed_framerate")->isEnabled() && form.get<QWidget>("btn_close")->isEnabled());
    QCOMPARE(rates, QVector<int>{20});
    QVERIFY(scene.view.isRenderToTexture());

    // A second start while recording only warns.
    dialog->onStartExport(NuvExportImgSetup::EXPORT_IMAGE, 30);
    // The log holds only this warning, which also shows that nothing was asked before it.
    QCOMPARE(messages(), QStringList{"!Now is in exporting,please wait!"});
    // The refused start must not switch the type radio either.
    QVERIFY(!form.radio("radImage")->isChecked());

    paintFrames(scene, *dialog, frames);
    // The base comes from the full path and the suffix from the shown name, for example "seq" and
    // "png".
    const QString base = QFileInfo(path(shown)).completeBaseName();
    const QString ext = QFileInfo(shown).suffix();
    bool finishedWhenTold = false;
    int framesWhenTold = -1;
    g_answers.onInform = [&] {
        // Both values are read while the success notice is shown, proving the worker had finished,
        // its thread had stopped and every frame was on disk before the user was told.
        finishedWhenTold = dialog->m_pExportVideo->m_bFinished && !dialog->m_pExportVideo->isRunning();
        framesWhenTold = type == 1 ? nuvtest::probeVideo(path(shown)).value("nb_read_frames").toInt()
                                   : sequenceFiles(m_dir->path(), base, ext).size();
    };
    form.click(form.start());

    QCOMPARE(messages().last(), QString("iExport Success!"));
    QVERIFY(finishedWhenTold);
    QCOMPARE(framesWhenTold, frames);
    // 20 was sent when recording started; 25, the rate passed to onStartExport, is restored at
    // Stop.
    QCOMPARE(rates, (QVector<int>{20, 25}));
    QCOMPARE(form.start()->text(), QString("Export"));
    QCOMPARE(form.lockedInputs(), QString("11111111"));
    QVERIFY(!scene.view.isRenderToTexture());
    // The open-folder box was left at its starting state, so the export folder is opened.
    QCOMPARE(requests(NuvPromptRequest::OpenUrl), QStringList{folderUrl(m_dir->path())});

    if (type == 1) {
        const QMap<QString, QString> info = nuvtest::probeVideo(path(shown));
        QCOMPARE(info.value("codec_name"), format);
        QCOMPARE(QSize(info.value("width").toInt(), info.value("height").toInt()), output);
        QCOMPARE(info.value("nb_read_frames").toInt(), frames);
        // 12 frames at 20 fps last 0.6 seconds; only the first four characters are compared so
        // encoder rounding does not matter.
        QCOMPARE(info.value("duration").left(4), QString("0.60")); // 12 frames at 20 fps
    } else {
        const QStringList files = sequenceFiles(m_dir->path(), base, ext);
        QCOMPARE(files.size(), frames);
        // Numbering starts at 1 and is padded to six digits, so frame 12 is "seq000012.png".
        QCOMPARE(files.last(), base + "000012." + ext);
        QCOMPARE(identify(path(files.last())), QString("%1 %2x%3").arg(format).arg(output.width()).arg(output.height()));
        const QImage picture = decoded(path(files.first()), m_dir->path());
        QVERIFY2(isBlue(picture.pixelColor(picture.width() / 2, 2)), "the view's picture was not recorded");
    }
    // The next dialog starts from the rate of this export.
    dialog.reset();
    // Built only after the first dialog is destroyed, so it reads the rate that dialog stored.
    NuvExportImgSetup next(nullptr, &scene.view);
    QCOMPARE(Form(next).get<NuvIntSpinBox>("ed_framerate")->value(), 20);
}

void TestExportImgSetup::recordingFailuresAreTold_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("failedOpens");
    QTest::addColumn<int>("refusedFrames");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("told");

    // failedOpens makes the encoder fail to open that many times. A refusedFrames count far above
    // the frames painted makes it refuse every frame. A missing folder breaks the sequence writer,
    // and zero frames leaves nothing to write.
    QTest::newRow("encoder cannot open") << 1 << "clip.avi" << 1 << 0 << 0
                                         << "!Start export video failed, please retry.";
    QTest::newRow("encoder refuses frames") << 1 << "clip.avi" << 0 << 100000 << 4 << "!The export failed: ";
    QTest::newRow("sequence folder missing") << 2 << "missing/seq.png" << 0 << 0 << 3 << "!The export failed: ";
    QTest::newRow("no frame painted") << 1 << "clip.avi" << 0 << 0 << 0 << "!No frame was recorded";
}

void TestExportImgSetup::recordingFailuresAreTold()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(int, failedOpens);
    QFETCH(int, refusedFrames);
    QFETCH(int, frames);
    QFETCH(QString, told);
    // Set before the dialog starts recording; cleanup() clears it again.
    QVideoEncoder::setTestFailures(failedOpens, refusedFrames);
    Scene scene;
    NuvExportImgSetup dialog(nullptr, &scene.view);
    QVector<int> rates;
    connect(&dialog, &NuvExportImgSetup::change_framerate, [&rates](int fps) { rates << fps; });
    dialog.onStartExport(NuvExportImgSetup::EXPORT_TYPE(type), 25);
    Form form(dialog);
    form.typeFile(path(typed));
    QVERIFY(form.pressExport());
    // When the encoder cannot open, the press itself ends the recording, so there are no frames to
    // paint and no Stop to click.
    if (!failedOpens) {
        paintFrames(scene, dialog, frames);
        form.click(form.start());
    }

    QVERIFY2(messages().last().startsWith(told), qPrintable(messages().join('|')));
    QVERIFY(!messages().contains("iExport Success!"));
    QCOMPARE(requests(NuvPromptRequest::OpenUrl), QStringList());
    // 30 is the rate field's unchanged starting value, sent at start; 25 is restored at the end
    // even when the export fails.
    QCOMPARE(rates, (QVector<int>{30, 25}));
    QCOMPARE(form.start()->text(), QString("Export"));
    QVERIFY(form.start()->isEnabled());
    QCOMPARE(form.lockedInputs(), QString("11111111"));
    QVERIFY(!scene.view.isRenderToTexture());
}

void TestExportImgSetup::destructionStopsRecording_data()
{
    QTest::addColumn<bool>("viewOwnsDialog");
    // The dialog is deleted either on its own mid-recording or as a child of the deleted view.
    QTest::newRow("dialog deleted") << false;
    QTest::newRow("view deleted with its dialog") << true;
}

// Going away mid-recording stops the worker and waits for it: the video
// holds every frame handed over and nothing runs on.
void TestExportImgSetup::destructionStopsRecording()
{
    QFETCH(bool, viewOwnsDialog);
    // Built on the heap so the test chooses when the view goes, and with it an owned dialog.
    auto* view = new QOgreGLWidget(nullptr, false);
    view->resize(320, 180);
    auto doc = std::make_unique<NuvPresentation>(view);
    doc->initialize(kDocument);
    view->setNuvPresentation(doc.get());
    view->show();
    // With the view as parent, deleting the view deletes the dialog while it still records.
    auto* dialog = new NuvExportImgSetup(viewOwnsDialog ? view : nullptr, view);
    dialog->onStartExport(NuvExportImgSetup::EXPORT_VIDEO, 25);
    Form form(*dialog);
    form.typeFile(path("gone.avi"));
    QVERIFY(form.pressExport());
    QCOMPARE(form.start()->text(), QString("Stop"));
    // Eight frames are handed over, and all of them must reach the file.
    for (int i = 0; i < 8; ++i) {
        view->repaint();
        dialog->onOgrePaint(false);
    }
    if (!viewOwnsDialog) {
        delete dialog;
        // Deleting the dialog alone must end the view's render-to-texture mode.
        QVERIFY(!view->isRenderToTexture());
    }
    // The document keeps its view and goes first; the view takes an owned dialog with it.
    doc.reset();
    // In the owned case this deletes the dialog mid-recording as well.
    delete view;
    // All eight frames are in the video, so destruction waited for the worker to write every frame
    // it was handed.
    QCOMPARE(nuvtest::probeVideo(path("gone.avi")).value("nb_read_frames"), QString("8"));
    // Stopping by destruction must not show the success notice.
    QVERIFY(!messages().contains("iExport Success!"));
}

NUV_TEST_MAIN(TestExportImgSetup)
#include "tst_nuvexportimgsetup.moc"
