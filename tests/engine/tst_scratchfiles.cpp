#include "nuvtestenv.h"
#include "nuvtestfulldisk.h"
#include "nuvtesttools.h"

#include "nuvscratchfiles.h"
#include "nuvsysutil.h"

#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using nuvtest::fileBytes;

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

int modeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Another running instance: it holds the lock as every instance does, until
// it ends.
class OtherInstance
{
public:
    OtherInstance()
    {
        m_process.start("flock", {"--shared", NuvScratchFiles::instanceLockPath(), "sh", "-c", "echo held; read line"});
        m_held = m_process.waitForReadyRead(nuvtest::kPatienceMs) && m_process.readLine().trimmed() == "held";
    }
    ~OtherInstance() { end(); }
    bool holdsLock() const { return m_held; }
    bool end()
    {
        m_process.closeWriteChannel();
        return m_process.waitForFinished(nuvtest::kPatienceMs);
    }

private:
    QProcess m_process;
    bool m_held = false;
};

} // namespace

class TestScratchFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void safeWriteOnFullDiskKeepsOldFile();
    void safeWriteKeepsLinkAndPermissions();
    void scratchNamesStayRecognisable_data();
    void scratchNamesStayRecognisable();
    void leftoversRemovedOnlyWhenOurs_data();
    void leftoversRemovedOnlyWhenOurs();
    void nothingRemovedWhileAnotherInstanceRuns();
    void foldersWrittenIntoAreSweptOnce();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString& name) const { return m_dir->filePath(name); }
};

void TestScratchFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// The device runs full in the middle of the new content: the old file keeps
// its bytes, the cause is told, and nothing else is left in the folder.
void TestScratchFiles::safeWriteOnFullDiskKeepsOldFile()
{
    nuvtest::FullDisk disk;
    const QString file = disk.filePath("doc.kvt");
    const QByteArray old(3000, 'o');
    QVERIFY(writeFileSafely(file, old));
    disk.fill(8192);
    QString why;
    QVERIFY(!writeFileSafely(file, QByteArray(64 * 1024, 'n'), &why));
    QCOMPARE(why, disk.reason());
    QCOMPARE(fileBytes(file), old);
    QCOMPARE(disk.entries(), QStringList{"doc.kvt"});
    // With room again the same write goes through.
    disk.unfill();
    QVERIFY(writeFileSafely(file, QByteArray(64 * 1024, 'n'), &why));
    QCOMPARE(fileBytes(file), QByteArray(64 * 1024, 'n'));
    QCOMPARE(disk.entries(), QStringList{"doc.kvt"});
}

// A save over a link replaces the file it points to and leaves the link; a
// replaced file keeps its permissions, a new one gets those of any new file.
void TestScratchFiles::safeWriteKeepsLinkAndPermissions()
{
    QDir().mkpath(path("real"));
    const QString real = path("real/doc.kvt");
    QVERIFY(writeBytes(real, "old"));
    QVERIFY(::chmod(QFile::encodeName(real).constData(), 0640) == 0);
    QVERIFY(QFile::link(real, path("link.kvt")));

    QVERIFY(writeFileSafely(path("link.kvt"), "new"));
    QVERIFY(QFileInfo(path("link.kvt")).isSymLink());
    QCOMPARE(fileBytes(real), QByteArray("new"));
    QCOMPARE(modeOf(real), 0640);
    QCOMPARE(entries(path("real")), QStringList{"doc.kvt"});

    const mode_t mask = ::umask(022);
    QVERIFY(writeFileSafely(path("fresh.kvt"), "x"));
    ::umask(mask);
    QCOMPARE(modeOf(path("fresh.kvt")), 0644);
}

void TestScratchFiles::scratchNamesStayRecognisable_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("document") << "doc.kvt" << ".kvt";
    QTest::newRow("video keeps its suffix last") << "my.clip.mp4" << ".mp4";
    QTest::newRow("no suffix") << "README" << "";
    QTest::newRow("long name") << QString(120, QChar(0x00e9)) + ".png" << ".png"; // 244 bytes
}

// Every scratch name the writers make is found again by the clean-up, and
// keeps the target's suffix.
void TestScratchFiles::scratchNamesStayRecognisable()
{
    QFETCH(QString, target);
    QFETCH(QString, suffix);
    const QString scratch = NuvScratchFiles::createBeside(path(target));
    QVERIFY(!scratch.isEmpty());
    QVERIFY(QFileInfo(scratch).isFile());
    QCOMPARE(QFileInfo(scratch).size(), 0);
    QCOMPARE(QFileInfo(scratch).absolutePath(), QFileInfo(path(target)).absolutePath());
    const QString name = QFileInfo(scratch).fileName();
    QVERIFY2(name.startsWith('.') && name.endsWith(suffix), qPrintable(name));
    QVERIFY2(NuvScratchFiles::isScratchName(name), qPrintable(name));
}

void TestScratchFiles::leftoversRemovedOnlyWhenOurs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    // What a killed save or export leaves.
    QTest::newRow("document save") << ".doc.zvpart-0123abcd.kvt" << true;
    QTest::newRow("video export") << ".clip.zvpart-89efab01.mp4" << true;
    QTest::newRow("sequence frame") << ".anim000003.zvpart-deadbeef.png" << true;
    // Files that only look like them.
    QTest::newRow("not hidden") << "doc.zvpart-0123abcd.kvt" << false;
    QTest::newRow("capital hex") << ".doc.zvpart-0123ABCD.kvt" << false;
    QTest::newRow("seven digits") << ".doc.zvpart-0123abc.kvt" << false;
    QTest::newRow("other marker") << ".doc.part-0123abcd.kvt" << false;
    QTest::newRow("a user's backup") << "doc.kvt.backup" << false;
    QTest::newRow("the toolkit's scratch name") << "doc.kvt.AbCdEf" << false;
    QTest::newRow("hidden dated file") << ".report-20231105.mp4" << false;
    QTest::newRow("the document itself") << "doc.kvt" << false;
}

void TestScratchFiles::leftoversRemovedOnlyWhenOurs()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QVERIFY(writeBytes(path(name), "content"));
    // The same name below the folder, as a folder and as a link, is never touched.
    QDir().mkpath(path("sub"));
    QVERIFY(writeBytes(path("sub/" + name), "content"));
    QDir().mkpath(path("dirs/" + name));
    QDir().mkpath(path("links"));
    QVERIFY(QFile::link(path("sub/" + name), path("links/" + name)));

    const QStringList gone = NuvScratchFiles::removeLeftovers({m_dir->path(), path("dirs"), path("links")});
    QCOMPARE(gone, removed ? QStringList{path(name)} : QStringList());
    QCOMPARE(QFileInfo::exists(path(name)), !removed);
    QVERIFY(QFileInfo::exists(path("sub/" + name)));
    QVERIFY(QFileInfo(path("dirs/" + name)).isDir());
    QVERIFY(QFileInfo(path("links/" + name)).isSymLink());
}

// Another running instance may be saving: its scratch files stay until a
// start finds no other instance.
void TestScratchFiles::nothingRemovedWhileAnotherInstanceRuns()
{
    const QString left = NuvScratchFiles::createBeside(path("doc.kvt"));
    OtherInstance other;
    QVERIFY(other.holdsLock());
    QCOMPARE(NuvScratchFiles::removeLeftovers({m_dir->path()}), QStringList());
    QVERIFY(QFileInfo::exists(left));
    QVERIFY(other.end());
    QCOMPARE(NuvScratchFiles::removeLeftovers({m_dir->path()}), QStringList{left});
}

// A folder a scratch file was made in is swept later though no one names
// it; a sweep held back by another instance keeps it for the next one.
// Once swept, it is not swept again until something is written there.
void TestScratchFiles::foldersWrittenIntoAreSweptOnce()
{
    QVERIFY(QDir().mkpath(path("package")));
    const QString left = NuvScratchFiles::createBeside(path("package/doc.kvt"));
    {
        OtherInstance other;
        QVERIFY(other.holdsLock());
        QCOMPARE(NuvScratchFiles::removeLeftovers({}), QStringList());
    }
    QCOMPARE(NuvScratchFiles::removeLeftovers({}), QStringList{left});
    QVERIFY(writeBytes(path("package/.doc.zvpart-0123abcd.kvt"), "made by hand"));
    QCOMPARE(NuvScratchFiles::removeLeftovers({}), QStringList());
}

NUV_TEST_MAIN(TestScratchFiles)
#include "tst_scratchfiles.moc"
