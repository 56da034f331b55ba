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
    const QString unrelated = NuvScratchFiles::createBeside(in("elsewhere", "note.kvt"));
    QVERIFY(writeFileSafely(in("recent", "logo.kvt"), "the document"));
    QVERIFY(writeFileSafely(in("recent", "logo.kvt.backup"), "the user's backup"));

    TovraMain window(nullptr);
    for (const QString& left : leftovers)
        QVERIFY2(!QFileInfo::exists(left), qPrintable(left));
    QVERIFY(QFileInfo::exists(unrelated));
    QCOMPARE(QDir(root.filePath("recent")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"logo.kvt", "logo.kvt.backup"}));
}

NUV_TEST_MAIN(TestScratchLeftovers)
#include "tst_scratchleftovers.moc"
