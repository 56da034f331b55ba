#include "nuvpackagefixtures.h"
#include "nuvtestenv.h"
#include "nuvtestfulldisk.h"

#include "nuvsaveaspackage.h"
#include "nuvsysutil.h"

#include "nuvattribute.h"
#include "nuvcolorutil.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvtextelement.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

namespace {

// "ROOT" stands for the sandbox. Two different files are both named
// wood.jpg; textures/missing.jpg exists nowhere; ../outside.png climbs out of
// the document's media folder to a file that does exist.
const char* kDocument = R"(<presentation theme='presentation'
  background="&lt;node type='backgroundnode' backgroundtype='image' backgroundimage='background/sky.jpg'
    skymaterial='&amp;lt;mat texture=&quot;ROOT/pics/cloud.png&quot;/&amp;gt;'/&gt;">
 <slide name='main'>
  <node type='basenode' name='textures/wood.jpg copy' width='40' height='40'>
   <shapeelement shapetype='rect' beveltexture='ROOT/pics/wood.jpg'
     filltexture="textures/wood.jpg|&lt;multexture texture1='textures/layer.png' mode1='multiply'/&gt;"/>
  </node>
  <node type='basenode' subtype='text' name='caption'>
   <shapeelement shapetype='rect' filltexture='textures/missing.jpg'/>
   <textelement text='textures/wood.jpg' font='DejaVu Sans' asianfont='文泉驿'/>
  </node>
  <node type='imagenode' name='photo' image='ROOT/pics/photo.png'/>
  <node type='imagenode' name='outside' image='../outside.png'/>
 </slide>
</presentation>)";

QString root()
{
    return nuvtest::sandbox().path();
}

void writeImage(const QString& path, const QColor& colour, const char* format)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, format));
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every folder and file below a folder with a hash of its contents.
QMap<QString, QByteArray> snapshot(const QString& folder, const QStringList& skip = {})
{
    QMap<QString, QByteArray> state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        if (std::any_of(skip.begin(), skip.end(), [&](const QString& s) { return relative.startsWith(s); }))
            continue;
        state.insert(relative, it.fileInfo().isDir() ? QByteArray("folder")
                                                     : QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Md5));
    }
    return state;
}

// A render widget that the dialog finds through getOgreGL(), showing a document.
struct Scene
{
    explicit Scene(const QString& file, const QString& define = QString::fromUtf8(kDocument))
    {
        document = new NuvPresentation(&view);
        QString xml = QString(define).replace("ROOT", root());
        if (!document->initialize(xml))
            qFatal("test document does not load");
        document->m_szFile = file;
        view.setNuvPresentation(document);
    }
    ~Scene()
    {
        view.setNuvPresentation(nullptr);
        delete document;
    }
    QOgreGLWidget view{nullptr, true};
    NuvPresentation* document;
};

struct Answers
{
    QString folder;
    int reuse = QMessageBox::Yes;
    QStringList warnings;
    QStringList questions;
    QStringList notes; // information boxes
    QList<QUrl> opened;
    bool canOpen = true; // false: no desktop launcher opens folders
};

void answerWith(Answers& answers)
{
    NuvPrompt::setHandler([&answers](const NuvPromptRequest& r) -> std::optional<QVariant> {
        switch (r.kind) {
        case NuvPromptRequest::ExistingDirectory:
            return answers.folder;
        case NuvPromptRequest::Warning:
            answers.warnings << r.text;
            return int(QMessageBox::Ok);
        case NuvPromptRequest::Question:
            answers.questions << r.text;
            return answers.reuse;
        case NuvPromptRequest::Information:
            answers.notes << r.text;
            return int(QMessageBox::Ok);
        case NuvPromptRequest::OpenUrl:
            answers.opened << QUrl(r.folder);
            return answers.canOpen;
        default:
            return nuvtest::defaultAnswer(r);
        }
    });
}

void save(NuvSaveasPackage& dialog)
{
    dialog.findChild<QPushButton*>("btn_Save")->click();
}

QVariant packageRecord()
{
    return QSettings(getAppdataPath(), QSettings::IniFormat).value("Package Files");
}

// Reads a package's document back as the program would open it.
struct PackageCopy
{
    explicit PackageCopy(const QString& path) : file(path)
    {
        document.m_szFile = path;
        loaded = document.initialize(unpackXmlFrame(bytesOf(path)));
    }
    NuvNode* node(int i) const { return document.m_slides[0]->m_pRoot->m_children.value(i); }
    // Where the program finds a media path of the copy.
    QString find(const QString& stored) const { return resolveMediaPath(stored, file); }

    QString file;
    NuvPresentation document{nullptr};
    bool loaded = false;
};

} // namespace

class TestNuvSaveasPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void listsMedia();
    void packagesDocumentWithMedia();
    void unsavedDocumentsGetFreeNames();
    void savingAgainReusesFiles();
    void existingFolderAsksFirst();
    void ownFolderKeepsMediaInPlace();
    void userFilesInReusedFolderAreKept();
    void packagingAgainReplacesItsOwnFiles();
    void identicalFilesKeepTheirNames();
    void folderWithoutLauncherIsTold();
    void failedSaveKeepsWhatWasThere_data();
    void failedSaveKeepsWhatWasThere();
    void fullDiskKeepsWhatWasThere();
    void cancelKeepsFolderAsItWas();
    void readShowsAndLogs();
};

void TestNuvSaveasPackage::initTestCase()
{
    const QString media = getDataPath() + "/media";
    writeImage(media + "/textures/wood.jpg", Qt::darkYellow, "JPG");
    writeImage(media + "/textures/layer.png", Qt::cyan, "PNG");
    writeImage(media + "/background/sky.jpg", Qt::blue, "JPG");
    writeImage(root() + "/pics/wood.jpg", Qt::darkRed, "JPG");
    writeImage(root() + "/pics/photo.png", Qt::green, "PNG");
    writeImage(root() + "/pics/cloud.png", Qt::gray, "PNG");
    writeImage(root() + "/docs/outside.png", Qt::magenta, "PNG");
    QDir().mkpath(root() + "/docs/media"); // so "../outside.png" would really reach it from there
}

void TestNuvSaveasPackage::init()
{
    QFile::remove(getAppdataPath());
    NuvPrompt::clearLog();
}

void TestNuvSaveasPackage::listsMedia()
{
    Scene scene(root() + "/docs/logo.kvt");
    NuvSaveasPackage dialog(0, true);
    QCOMPARE(dialog.windowTitle(), QString("Save As Package"));
    QVERIFY(dialog.findChild<QCheckBox*>("ck_openfolder")->isHidden());
    const QTableWidget* table = dialog.findChild<QTableWidget*>("tableMedia");
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows << table->item(r, 0)->text() + " " + table->item(r, 1)->text();
    QCOMPARE(rows, QStringList({"../outside.png image", root() + "/pics/cloud.png background", root() + "/pics/photo.png image",
                                root() + "/pics/wood.jpg texture", "background/sky.jpg background",
                                "textures/layer.png texture", "textures/missing.jpg texture",
                                "textures/wood.jpg texture"}));
}

void TestNuvSaveasPackage::packagesDocumentWithMedia()
{
    const QString docFile = root() + "/docs/logo.kvt";
    QFile doc(docFile);
    QVERIFY(doc.open(QIODevice::WriteOnly));
    doc.write("the user's own document");
    doc.close();
    Scene scene(docFile);
    Answers answers;
    answers.folder = root() + "/out";
    QDir().mkpath(answers.folder);
    answerWith(answers);
    const QMap<QString, QByteArray> before = snapshot(root(), {"out", "config"});

    NuvSaveasPackage dialog(0, true);
    dialog.m_nProduct = 1;
    // A row of a kind the package does not hold is not copied anywhere.
    QTableWidget* table = dialog.findChild<QTableWidget*>("tableMedia");
    table->insertRow(table->rowCount());
    table->setItem(table->rowCount() - 1, 0, new QTableWidgetItem(root() + "/pics/photo.png"));
    table->setItem(table->rowCount() - 1, 1, new QTableWidgetItem("../../escape"));
    save(dialog);

    const QString package = answers.folder + "/logo";
    QVERIFY(answers.questions.isEmpty());
    QCOMPARE(dialog.findChild<QProgressBar*>("progressBar_Save")->value(), 100);
    QCOMPARE(bytesOf(package + "/font list.txt"),
             QByteArray("DejaVu Sans\r\n???\r\n\r\nPlease copy and install above fonts if they does not exist."));
    // The missing and refused files are told at the end.
    QCOMPARE(answers.warnings.size(), 1);
    for (const QString& told : {QString("textures/missing.jpg"), QString("../outside.png"), QString("escape")})
        QVERIFY2(answers.warnings[0].contains(told), qPrintable(answers.warnings[0]));
    QCOMPARE(answers.opened, QList<QUrl>{QUrl::fromLocalFile(package)});
    QCOMPARE(QSettings(getAppdataPath(), QSettings::IniFormat).value("Open Export Folder").toString(), QString("1"));

    PackageCopy copy(package + "/logo.kvt");
    QVERIFY(copy.loaded);
    const NuvAttribute* shape = copy.node(0)->m_pShape->m_pAttribute;
    QString texture, multi;
    parseMultiTexture(shape->attrValue("filltexture", ""), texture, multi);
    QMap<QString, QString> layers;
    getXmlAttribute(multi, layers);
    QCOMPARE(layers.value("mode1"), QString("multiply"));
    QMap<QString, QString> sky;
    getXmlAttribute(copy.document.m_pBackground->m_pAttribute->attrValue("skymaterial", ""), sky);
    const QMap<QString, QString> copied = {
        {sky.value("texture"), root() + "/pics/cloud.png"},
        {texture, getDataPath() + "/media/textures/wood.jpg"},
        {layers.value("texture1"), getDataPath() + "/media/textures/layer.png"},
        {shape->attrValue("beveltexture", ""), root() + "/pics/wood.jpg"},
        {copy.node(2)->m_pAttribute->attrValue("image", ""), root() + "/pics/photo.png"},
        {copy.document.m_pBackground->m_pAttribute->attrValue("backgroundimage", ""),
         getDataPath() + "/media/background/sky.jpg"},
    };
    QCOMPARE(copied.size(), 6); // the two wood.jpg files got different names
    for (auto it = copied.cbegin(); it != copied.cend(); ++it) {
        QVERIFY2(QDir::isRelativePath(it.key()), qPrintable(it.key()));
        const QString found = copy.find(it.key());
        QVERIFY2(found.startsWith(package + "/media/"), qPrintable(found));
        QCOMPARE(bytesOf(found), bytesOf(it.value()));
        QVERIFY(!QImage(found).isNull());
    }
    QCOMPARE(shape->attrValue("beveltexture", ""), QString("textures/wood.jpg"));
    QCOMPARE(texture, QString("textures/wood(1).jpg"));
    // Values that are not a listed path as a whole stay as they were.
    QCOMPARE(copy.node(0)->m_pAttribute->attrValue("name", ""), QString("textures/wood.jpg copy"));
    QCOMPARE(copy.node(1)->m_pText->m_pAttribute->attrValue("text", ""), QString("textures/wood.jpg"));
    QCOMPARE(copy.node(1)->m_pShape->m_pAttribute->attrValue("filltexture", ""), QString("textures/missing.jpg"));
    QCOMPARE(copy.node(3)->m_pAttribute->attrValue("image", ""), QString("../outside.png"));
    QVERIFY(!QDir(package + "/media/escapes").exists());
    QVERIFY(!QFileInfo::exists(answers.folder + "/escape"));
    QCOMPARE(snapshot(package + "/media").keys(),
             QStringList({"backgrounds", "backgrounds/cloud.png", "backgrounds/sky.jpg", "images", "images/photo.png", "textures",
                          "textures/layer.png", "textures/wood(1).jpg", "textures/wood.jpg"}));
    // Nothing outside the package folder changed.
    QCOMPARE(snapshot(root(), {"out", "config"}), before);
    QCOMPARE(bytesOf(docFile), QByteArray("the user's own document"));
}

void TestNuvSaveasPackage::unsavedDocumentsGetFreeNames()
{
    Scene scene{QString()};
    Answers answers;
    answers.folder = root() + "/unsaved";
    QDir().mkpath(answers.folder);
    answerWith(answers);
    NuvSaveasPackage dialog(0, true);
    dialog.m_nProduct = 1;
    save(dialog);
    save(dialog);
    QVERIFY(answers.questions.isEmpty());
    for (const QString& name : QStringList{"maker_proj", "maker_proj_1"}) {
        PackageCopy copy(answers.folder + "/" + name + "/maker.kvt");
        QVERIFY2(copy.loaded, qPrintable(name));
    }
    QVERIFY(!QFileInfo::exists(answers.folder + "/maker_proj_2"));
}

// Saving twice from one dialog uses its folder again without asking and
// copies nothing twice.
void TestNuvSaveasPackage::savingAgainReusesFiles()
{
    Scene scene(root() + "/docs/again.kvt");
    Answers answers;
    answers.folder = root() + "/again";
    QDir().mkpath(answers.folder);
    answerWith(answers);
    NuvSaveasPackage dialog(0, true);
    save(dialog);
    const QMap<QString, QByteArray> first = snapshot(answers.folder);
    save(dialog);
    QVERIFY(answers.questions.isEmpty());
    QCOMPARE(snapshot(answers.folder), first);
}

void TestNuvSaveasPackage::existingFolderAsksFirst()
{
    Scene scene(root() + "/docs/asked.kvt");
    Answers answers;
    answers.folder = root() + "/asked";
    const QString package = answers.folder + "/asked";
    QDir().mkpath(package + "/media/textures");
    writeImage(package + "/media/textures/wood.jpg", Qt::white, "JPG"); // the user's own, different file
    writeImage(package + "/notes.png", Qt::black, "PNG");
    answerWith(answers);
    const QMap<QString, QByteArray> before = snapshot(package);

    answers.reuse = QMessageBox::No;
    NuvSaveasPackage dialog(0, true);
    save(dialog);
    QCOMPARE(answers.questions.size(), 1);
    QCOMPARE(snapshot(package), before);

    answers.reuse = QMessageBox::Yes;
    save(dialog);
    QCOMPARE(answers.questions.size(), 2);
    QVERIFY(PackageCopy(package + "/asked.kvt").loaded);
    // Everything that was there stays; the copies take free names beside it.
    const QMap<QString, QByteArray> after = snapshot(package);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(after.value(it.key()), it.value());
    QVERIFY(after.contains("media/textures/wood(1).jpg"));
    save(dialog);
    QCOMPARE(answers.questions.size(), 2); // this dialog has used the folder now
}

// Packaging into the document's own folder: media already in place are
// neither copied nor lost, and the document there stays beside the copy.
void TestNuvSaveasPackage::ownFolderKeepsMediaInPlace()
{
    const QString folder = root() + "/own/logo";
    writeImage(folder + "/media/textures/wood.jpg", Qt::darkGreen, "JPG");
    QVERIFY(writeFileSafely(folder + "/logo.kvt", "the user's document"));
    Scene scene(folder + "/logo.kvt");
    Answers answers;
    answers.folder = root() + "/own";
    answerWith(answers);
    NuvSaveasPackage dialog(0, true);
    save(dialog);
    QCOMPARE(answers.questions.size(), 1);
    // The question promised to keep what is there: the document too.
    QCOMPARE(bytesOf(folder + "/logo.kvt"), QByteArray("the user's document"));
    PackageCopy copy(folder + "/logo(1).kvt");
    QVERIFY(copy.loaded);
    QString texture, multi;
    parseMultiTexture(copy.node(0)->m_pShape->m_pAttribute->attrValue("filltexture", ""), texture, multi);
    QCOMPARE(texture, QString("textures/wood.jpg"));
    QCOMPARE(QImage(copy.find(texture)).pixelColor(8, 8).green() > 64, true); // still the dark green one
    QVERIFY(QFileInfo::exists(folder + "/media/textures/wood(1).jpg"));   // the other wood.jpg beside it
}

// Files the user had in a reused folder are kept byte for byte; the
// package's own document and font list take free names, which are listed.
// A second save from the same dialog replaces its own files.
void TestNuvSaveasPackage::userFilesInReusedFolderAreKept()
{
    Scene scene(root() + "/docs/kept.kvt");
    Answers answers;
    answers.folder = root() + "/keep";
    const QString package = answers.folder + "/kept";
    QDir().mkpath(package + "/kept.kvt(1).d"); // a folder is no reason to fail
    for (const QString& name : {QString("kept.kvt"), QString("font list.txt")}) {
        QFile f(package + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the user's " + name.toUtf8());
    }
    answerWith(answers);
    NuvSaveasPackage dialog(0, true);
    save(dialog);
    QCOMPARE(answers.questions.size(), 1);
    QCOMPARE(bytesOf(package + "/kept.kvt"), QByteArray("the user's kept.kvt"));
    QCOMPARE(bytesOf(package + "/font list.txt"), QByteArray("the user's font list.txt"));
    QVERIFY(PackageCopy(package + "/kept(1).kvt").loaded);
    QVERIFY(bytesOf(package + "/font list(1).txt").contains("Please copy and install above fonts"));
    QCOMPARE(answers.notes.size(), 1);
    QVERIFY2(answers.notes[0].contains("kept(1).kvt") && answers.notes[0].contains("font list(1).txt"),
             qPrintable(answers.notes[0]));

    save(dialog);
    QVERIFY(!QFileInfo::exists(package + "/kept(1)(1).kvt"));
    QVERIFY(!QFileInfo::exists(package + "/font list(1)(1).txt"));
    QCOMPARE(bytesOf(package + "/kept.kvt"), QByteArray("the user's kept.kvt"));
}

// Packaging the document again to the same place, from a new dialog as a
// user does later: the earlier package's document, font list and media
// copies are replaced under their plain names; the user's files stay.
void TestNuvSaveasPackage::packagingAgainReplacesItsOwnFiles()
{
    const QString picture = root() + "/again/photo.png";
    writeImage(picture, Qt::green, "PNG");
    Scene scene(root() + "/docs/logo.kvt");
    scene.document->m_slides[0]->m_pRoot->m_children.value(2)->m_pAttribute->setAttrValue("image", picture);
    Answers answers;
    answers.folder = root() + "/twice";
    const QString package = answers.folder + "/logo";
    answerWith(answers);
    {
        NuvSaveasPackage dialog(0, true);
        save(dialog);
    }
    QVERIFY(PackageCopy(package + "/logo.kvt").loaded);
    writeImage(package + "/notes.png", Qt::black, "PNG");                  // the user's own files
    writeImage(package + "/media/images/mine.png", Qt::white, "PNG");
    const QMap<QString, QByteArray> users = snapshot(package, {"logo.kvt", "font list.txt", "media/images/photo.png"});
    writeImage(picture, Qt::blue, "PNG"); // the picture changed since

    NuvSaveasPackage again(0, true);
    save(again);
    QCOMPARE(answers.questions.size(), 1); // the folder exists: asked once
    QCOMPARE(QDir(package).entryList({"*.kvt"}), QStringList{"logo.kvt"});
    QCOMPARE(QDir(package).entryList({"font list*"}), QStringList{"font list.txt"});
    QCOMPARE(QDir(package + "/media/images").entryList({"photo*"}), QStringList{"photo.png"});
    QCOMPARE(QImage(package + "/media/images/photo.png").pixelColor(8, 8), QColor(Qt::blue));
    QVERIFY(answers.notes.isEmpty()); // nothing took another name
    PackageCopy copy(package + "/logo.kvt");
    QVERIFY(copy.loaded);
    QCOMPARE(copy.node(2)->m_pAttribute->attrValue("image", ""), QString("images/photo.png"));
    const QMap<QString, QByteArray> after = snapshot(package);
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        QCOMPARE(after.value(it.key()), it.value());

    // A package copy the user changed since is theirs: kept, the new one beside it.
    QVERIFY(writeFileSafely(package + "/logo.kvt", "edited by the user"));
    NuvSaveasPackage third(0, true);
    save(third);
    QCOMPARE(bytesOf(package + "/logo.kvt"), QByteArray("edited by the user"));
    QVERIFY(PackageCopy(package + "/logo(1).kvt").loaded);
}

// Packaging again from a program with other settings (another account, a
// reinstall) knows nothing of the earlier package: files that hold just
// what the package writes keep their plain names all the same, and the
// user's own files, a different one under a package name among them, stay.
void TestNuvSaveasPackage::identicalFilesKeepTheirNames()
{
    struct SettingsFile
    {
        ~SettingsFile() { g_szInifile.clear(); }
    } restore;
    Scene scene(root() + "/docs/logo.kvt");
    Answers answers;
    answers.folder = root() + "/elsewhere";
    const QString package = answers.folder + "/logo";
    answerWith(answers);
    g_szInifile = "first.ini";
    {
        NuvSaveasPackage dialog(0, true);
        save(dialog);
    }
    QVERIFY(PackageCopy(package + "/logo.kvt").loaded);
    writeImage(package + "/notes.png", Qt::black, "PNG");
    writeImage(package + "/media/images/mine.png", Qt::white, "PNG");
    const QMap<QString, QByteArray> first = snapshot(package);

    g_szInifile = "second.ini";
    QVERIFY(!QFileInfo::exists(getAppdataPath()));
    NuvSaveasPackage again(0, true);
    save(again);
    QCOMPARE(answers.questions.size(), 1); // the folder exists: asked once
    QCOMPARE(QDir(package).entryList({"*.kvt"}), QStringList{"logo.kvt"});
    QCOMPARE(QDir(package).entryList({"font list*"}), QStringList{"font list.txt"});
    QCOMPARE(QDir(package + "/media/images").entryList({"photo*"}), QStringList{"photo.png"});
    QCOMPARE(snapshot(package), first);
    QVERIFY(answers.notes.isEmpty()); // nothing took another name
    PackageCopy copy(package + "/logo.kvt");
    QVERIFY(copy.loaded);
    QCOMPARE(copy.node(2)->m_pAttribute->attrValue("image", ""), QString("images/photo.png"));

    // A font list the user changed is theirs: kept, the package's beside it.
    QVERIFY(writeFileSafely(package + "/font list.txt", "edited by the user"));
    g_szInifile = "third.ini";
    NuvSaveasPackage third(0, true);
    save(third);
    QCOMPARE(bytesOf(package + "/font list.txt"), QByteArray("edited by the user"));
    QVERIFY(bytesOf(package + "/font list(1).txt").contains("Please copy and install above fonts"));
    QCOMPARE(QDir(package).entryList({"*.kvt"}), QStringList{"logo.kvt"});
}

// Where nothing opens folders, the user is told where the package went.
void TestNuvSaveasPackage::folderWithoutLauncherIsTold()
{
    Scene scene(root() + "/docs/told.kvt");
    Answers answers;
    answers.folder = root() + "/told";
    answers.canOpen = false;
    answerWith(answers);
    NuvSaveasPackage dialog(0, true);
    save(dialog);
    QCOMPARE(answers.opened.size(), 1);
    QCOMPARE(answers.notes.size(), 1);
    QVERIFY2(answers.notes[0].contains(QDir::toNativeSeparators(answers.folder + "/told")), qPrintable(answers.notes[0]));
}

// A package whose target cannot be written removes only what this save made.
void TestNuvSaveasPackage::failedSaveKeepsWhatWasThere_data()
{
    QTest::addColumn<QString>("blocker"); // what stands where the save needs to write
    QTest::newRow("package folder is a file") << "logo";
    QTest::newRow("media folder is a file") << "logo/media";
}

void TestNuvSaveasPackage::failedSaveKeepsWhatWasThere()
{
    QFETCH(QString, blocker);
    Scene scene(root() + "/docs/logo.kvt");
    Answers answers;
    answers.folder = root() + "/blocked/" + QTest::currentDataTag();
    QDir().mkpath(QFileInfo(answers.folder + "/" + blocker).path());
    QFile file(answers.folder + "/" + blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    if (QFileInfo(answers.folder + "/logo").isDir())
        writeImage(answers.folder + "/logo/cover.png", Qt::red, "PNG");
    answerWith(answers);
    const QMap<QString, QByteArray> before = snapshot(answers.folder);

    NuvSaveasPackage dialog(0, true);
    save(dialog);
    QCOMPARE(answers.warnings.size(), 1);
    QVERIFY(answers.opened.isEmpty());
    QCOMPARE(snapshot(answers.folder), before);
    QVERIFY(dialog.findChild<QPushButton*>("btn_Save")->isEnabled());
    QVERIFY(dialog.findChild<QPushButton*>("btn_Close")->isEnabled());
}

// A device that runs full while the package is saved over an earlier one:
// the failure is told with the system's reason, and the folder keeps what it
// held, the earlier copies unchanged and no scratch file left.
void TestNuvSaveasPackage::fullDiskKeepsWhatWasThere()
{
    nuvtest::FullDisk disk;
    const QString cover = root() + "/full/cover.png";
    QVERIFY(nuvtest::writeLargePicture(cover, Qt::red, 4096));
    Answers answers;
    answers.folder = disk.path();
    answerWith(answers);
    const QString package = disk.filePath("full");
    {
        Scene earlier(root() + "/docs/full.kvt", nuvtest::documentNaming({cover}));
        NuvSaveasPackage dialog(0, true);
        save(dialog);
        QVERIFY(PackageCopy(package + "/full.kvt").loaded);
    }
    QVERIFY(nuvtest::writeLargePicture(cover, Qt::blue, 4096)); // its copy is now the package's to replace
    const QStringList more = nuvtest::writeLargePictures(root() + "/full/more", 3, 256 << 10);
    QVERIFY(!more.isEmpty());
    const QMap<QString, QByteArray> before = snapshot(disk.path(), {nuvtest::FullDisk::fillerName()});
    answers.warnings.clear();

    Scene scene(root() + "/docs/full.kvt", nuvtest::documentNaming(QStringList{cover} + more));
    NuvSaveasPackage dialog(0, true);
    disk.fill();
    save(dialog);
    disk.unfill();

    QCOMPARE(answers.warnings.size(), 1);
    QVERIFY2(answers.warnings[0].contains(disk.reason()), qPrintable(answers.warnings[0]));
    QCOMPARE(snapshot(disk.path(), {nuvtest::FullDisk::fillerName()}), before);
    QVERIFY(dialog.findChild<QPushButton*>("btn_Save")->isEnabled());
}

// A package saved over an earlier one is cancelled as soon as the first of
// many files is done. The folder then holds what it held before, byte for
// byte: the earlier package's copy it would have replaced, the user's file
// under a name the package writes, and no scratch file. The document and
// what the settings remember of packages stay as they were.
void TestNuvSaveasPackage::cancelKeepsFolderAsItWas()
{
    const QString cover = root() + "/many/a_cover.png";
    QVERIFY(nuvtest::writeLargePicture(cover, Qt::red, 4096));
    const QStringList pictures = nuvtest::writeLargePictures(root() + "/many", 40, 2 << 20);
    QVERIFY(!pictures.isEmpty());
    Answers answers;
    answers.folder = root() + "/cancelled";
    answerWith(answers);
    const QString package = answers.folder + "/many";
    {
        Scene earlier(root() + "/docs/many.kvt", nuvtest::documentNaming({cover}));
        NuvSaveasPackage dialog(0, true);
        save(dialog);
        QVERIFY(PackageCopy(package + "/many.kvt").loaded);
    }
    QVERIFY(nuvtest::writeLargePicture(cover, Qt::blue, 4096)); // its copy is now the package's to replace
    writeImage(package + "/media/images/pic05.png", Qt::black, "PNG");
    QVERIFY(writeFileSafely(package + "/notes.txt", "the user's notes"));
    const QMap<QString, QByteArray> before = snapshot(package);
    const QVariant recordBefore = packageRecord();
    const int openedBefore = answers.opened.size();

    Scene scene(root() + "/docs/many.kvt", nuvtest::documentNaming(QStringList{cover} + pictures));
    const QString define = scene.document->getPresentationDefine(true, true, false);
    NuvSaveasPackage dialog(0, true);
    auto* bar = dialog.findChild<QProgressBar*>("progressBar_Save");
    auto* cancel = dialog.findChild<QPushButton*>("btn_Close");
    int cancelledAt = -1;
    connect(bar, &QProgressBar::valueChanged, &dialog, [&](int value) {
        if (value > 0 && cancelledAt < 0) {
            cancelledAt = value;
            cancel->click();
        }
    });
    save(dialog);

    QVERIFY2(cancelledAt > 0 && cancelledAt < 100, qPrintable(QString::number(cancelledAt)));
    QCOMPARE(answers.questions.size(), 1); // the folder exists: asked, and reused
    QCOMPARE(snapshot(package), before);
    QCOMPARE(packageRecord(), recordBefore);
    QCOMPARE(scene.document->getPresentationDefine(true, true, false), define);
    QVERIFY(!scene.document->m_bModified);
    QVERIFY(answers.warnings.isEmpty());
    QCOMPARE(answers.opened.size(), openedBefore);
    QVERIFY(dialog.findChild<QPushButton*>("btn_Save")->isEnabled());
}

void TestNuvSaveasPackage::readShowsAndLogs()
{
    Answers answers;
    answerWith(answers);
    NuvSaveasPackage dialog(0, true);
    QBuffer device;
    device.setData(QByteArray("copy failed: d\xc3\xa9j\xc3\xa0 vu") + '\0' + "rest");
    QVERIFY(device.open(QIODevice::ReadOnly));
    QVERIFY(connect(&device, SIGNAL(readyRead()), &dialog, SLOT(on_read())));
    emit device.readyRead();
    QCOMPARE(answers.warnings, QStringList{QString::fromUtf8("copy failed: déjà vu")});
    QCOMPARE(bytesOf(QFileInfo(getAppdataPath()).absolutePath() + "/package.log"),
             QByteArray("copy failed: d\xe9j\xe0 vu"));
}

NUV_TEST_MAIN(TestNuvSaveasPackage)
#include "tst_nuvsaveaspackage.moc"
