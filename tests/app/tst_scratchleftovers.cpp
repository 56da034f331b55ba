#include "nuvtestenv.h"

#include "tovramain.h"

#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvscratchfiles.h"
#include "nuvsysutil.h"

#include <QSettings>
#include <QTemporaryDir>

// What saves and exports killed half-way left behind is gone when the
// program starts again; files that are not such leftovers stay.
class TestScratchLeftovers : public QObject
{
    Q_OBJECT
private slots:
    void startRemovesLeftoversOfKilledWrites();
    void startRemovesLeftoversInFoldersNoSettingNames();
};

void TestScratchLeftovers::startRemovesLeftoversOfKilledWrites()
{
    QTemporaryDir root;
    const QStringList names{"recent", "saved", "exports", "elsewhere"};
    for (const QString& name : names)
        QVERIFY(QDir().mkpath(root.filePath(name)));
    auto in = [&](const QString& folder, const QString& file) { return root.filePath(folder + "/" + file); };
    {
        QSettings settings = appSettings();
        settings.setValue("recent files", in("recent", "logo.kvt") + "|" + in("recent", "missing/old.kvt"));
        settings.setValue(QString("LastOpenPath/slot%1").arg(kDocumentFolderSlot), root.filePath("saved"));
        settings.setValue(QString("LastOpenPath/slot%1").arg(kExportFolderSlot), root.filePath("exports"));
    }
    // The first thing each write makes is its scratch file; a kill leaves it.
    QStringList leftovers;
    for (const QString& target : {in("recent", "logo.kvt"), in("saved", "card.kvt"), in("exports", "clip.mp4"),
                                  in("exports", "anim000007.png"), in("exports", "shot.tga"),
                                  QFileInfo(getAppdataPath()).absoluteFilePath()}) {
        leftovers << NuvScratchFiles::createBeside(target);
        QVERIFY(writeFileSafely(leftovers.last(), "half of it"));
    }
    // A name like a scratch file's in a folder the program never wrote into.
    const QString unrelated = in("elsewhere", ".note.zvpart-0123abcd.kvt");
    QFile made(unrelated);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    QVERIFY(writeFileSafely(in("recent", "logo.kvt"), "the document"));
    QVERIFY(writeFileSafely(in("recent", "logo.kvt.backup"), "the user's backup"));

    TovraMain window(nullptr);
    for (const QString& left : leftovers)
        QVERIFY2(!QFileInfo::exists(left), qPrintable(left));
    QVERIFY(QFileInfo::exists(unrelated));
    QCOMPARE(QDir(root.filePath("recent")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"logo.kvt", "logo.kvt.backup"}));
}

// A save of a package and exports to a folder typed by hand, killed
// half-way: the folders are in no setting, yet the next start removes what
// was left there and keeps the rest.
void TestScratchLeftovers::startRemovesLeftoversInFoldersNoSettingNames()
{
    QTemporaryDir root;
    const QString package = root.filePath("card package"), typed = root.filePath("typed by hand");
    QVERIFY(QDir().mkpath(package) && QDir().mkpath(typed));
    QVERIFY(writeFileSafely(package + "/pkgdoc.kvt", "the package's document"));
    QStringList leftovers;
    for (const QString& target :
         {package + "/pkgdoc.kvt", package + "/font list.txt", typed + "/clip.mp4", typed + "/anim.gif"})
        leftovers << NuvScratchFiles::createBeside(target);

    TovraMain window(nullptr);
    for (const QString& left : leftovers)
        QVERIFY2(!QFileInfo::exists(left), qPrintable(left));
    QCOMPARE(QDir(package).entryList(QDir::Files | QDir::Hidden), QStringList{"pkgdoc.kvt"});
    QCOMPARE(QDir(typed).entryList(QDir::Files | QDir::Hidden), QStringList());
}

NUV_TEST_MAIN(TestScratchLeftovers)
#include "tst_scratchleftovers.moc"
