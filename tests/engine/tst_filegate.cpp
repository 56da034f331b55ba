// Files the program reads whole: only regular files within a kind's limit,
// and none of the others makes a reader wait or read without end.
#include "nuvtestenv.h"
#include "nuvtesttools.h"

#include "nuvfilegate.h"
#include "nuvpaths.h"
#include "nuvsysutil.h"

#include <QSettings>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const qint64 kLimit = 1000;

QString folder()
{
    return nuvtest::sandbox().path() + "/gate";
}

bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool makeLink(const QString& target, const QString& path)
{
    return QFile::link(target, path);
}

// A file of size bytes that takes no room on disk.
bool makeSparse(const QString& path, qint64 size)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

bool isFifo(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

} // namespace

class TestFileGate : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void stopsAtTheLimitWhateverTheSize();
    void unreadableSettingsAreMovedAside_data();
    void unreadableSettingsAreMovedAside();
    void readableSettingsStay();
};

void TestFileGate::init()
{
    QDir(folder()).removeRecursively();
    QVERIFY(QDir().mkpath(folder()));
}

void TestFileGate::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("expected");
    QTest::newRow("regular") << "regular" << int(NuvFileGate::Opened);
    QTest::newRow("link to a regular file") << "link" << int(NuvFileGate::Opened);
    QTest::newRow("at the limit") << "at limit" << int(NuvFileGate::Opened);
    QTest::newRow("missing") << "missing" << int(NuvFileGate::Missing);
    QTest::newRow("dangling link") << "dangling" << int(NuvFileGate::Missing);
    QTest::newRow("folder") << "folder" << int(NuvFileGate::NotAFile);
    QTest::newRow("FIFO") << "fifo" << int(NuvFileGate::NotAFile);
    QTest::newRow("link to a FIFO") << "fifo link" << int(NuvFileGate::NotAFile);
    QTest::newRow("device") << "device" << int(NuvFileGate::NotAFile);
    QTest::newRow("link to a device") << "device link" << int(NuvFileGate::NotAFile);
    QTest::newRow("sparse, past the limit") << "sparse" << int(NuvFileGate::TooLarge);
}

// The same answer from the metadata, from opening and from reading; a FIFO
// with no writer answers at once rather than blocking the test.
void TestFileGate::readsOnlyRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, expected);
    const QString path = kind == "device" ? QString("/dev/zero") : folder() + "/file";
    const QByteArray content = kind == "at limit" ? QByteArray(int(kLimit), 'x') : QByteArray("<themes/>");
    if (kind == "regular" || kind == "at limit")
        QVERIFY(writeFileSafely(path, content));
    else if (kind == "link") {
        QVERIFY(writeFileSafely(path + ".real", content));
        QVERIFY(makeLink(path + ".real", path));
    } else if (kind == "dangling")
        QVERIFY(makeLink(path + ".gone", path));
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "fifo")
        QVERIFY(makeFifo(path));
    else if (kind == "fifo link") {
        QVERIFY(makeFifo(path + ".fifo"));
        QVERIFY(makeLink(path + ".fifo", path));
    } else if (kind == "device link")
        QVERIFY(makeLink("/dev/zero", path));
    else if (kind == "sparse")
        QVERIFY(makeSparse(path, qint64(1) << 40));

    const bool opened = expected == NuvFileGate::Opened;
    QCOMPARE(NuvFileGate::isRegularFile(path), opened || expected == NuvFileGate::TooLarge);
    QCOMPARE(int(NuvFileGate::check(path, kLimit)), expected);
    QFile file;
    QCOMPARE(int(NuvFileGate::open(path, kLimit, file)), expected);
    QCOMPARE(file.isOpen(), opened);
    QByteArray bytes = "left over";
    QCOMPARE(int(NuvFileGate::read(path, kLimit, bytes)), expected);
    QCOMPARE(bytes, opened ? content : QByteArray());
}

// A file of the /proc tree is regular yet says it holds 0 bytes: reading
// stops one byte past the limit, not at the size it claims.
void TestFileGate::stopsAtTheLimitWhateverTheSize()
{
    const QString status = "/proc/self/status";
    QCOMPARE(QFileInfo(status).size(), 0);
    QByteArray bytes;
    QCOMPARE(int(NuvFileGate::read(status, 64, bytes)), int(NuvFileGate::TooLarge));
    QVERIFY(bytes.isEmpty());
    QCOMPARE(int(NuvFileGate::read(status, kLimit * 1000, bytes)), int(NuvFileGate::Opened));
    QVERIFY(bytes.startsWith("Name:"));
}

void TestFileGate::unreadableSettingsAreMovedAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "device link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("sparse, 1.1 GB") << "sparse";
}

// Moved, never deleted: what was there is found under the name the message
// gives, a second bad file takes the next free name, and the settings then
// read are the defaults.
void TestFileGate::unreadableSettingsAreMovedAside()
{
    QFETCH(QString, kind);
    const QString path = getAppdataPath();
    QFile::remove(path + ".unreadable");
    QFile::remove(path + ".unreadable-2");
    QVERIFY(writeFileSafely(path + ".unreadable", "earlier"));
    auto make = [&] {
        if (kind == "fifo")
            return makeFifo(path);
        if (kind == "device link")
            return makeLink("/dev/zero", path);
        if (kind == "folder")
            return QDir().mkpath(path);
        return makeSparse(path, qint64(1100) << 20);
    };
    QVERIFY(make());
    const QString said = setAsideUnreadableSettings();
    const QString aside = path + ".unreadable-2";
    QCOMPARE(said, QString("The settings file %1 could not be read, so it was moved to %2. The program starts with its "
                           "default settings.").arg(path, aside));
    QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
    QCOMPARE(nuvtest::fileBytes(path + ".unreadable"), QByteArray("earlier"));
    if (kind == "fifo")
        QVERIFY(isFifo(aside));
    else if (kind == "device link")
        QCOMPARE(QFileInfo(aside).symLinkTarget(), QString("/dev/zero"));
    else if (kind == "folder")
        QVERIFY(QFileInfo(aside).isDir());
    else
        QCOMPARE(QFileInfo(aside).size(), qint64(1100) << 20);
    QCOMPARE(appSettings().value("language", "default").toString(), QString("default"));
    QVERIFY(QFile::remove(aside) || QDir(aside).removeRecursively());
}

// A settings file that reads, and none at all, are left as they are.
void TestFileGate::readableSettingsStay()
{
    const QString path = getAppdataPath();
    QFile::remove(path);
    QCOMPARE(setAsideUnreadableSettings(), QString());
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(writeFileSafely(path, "[General]\nlanguage=2\n"));
    QCOMPARE(setAsideUnreadableSettings(), QString());
    QCOMPARE(appSettings().value("language").toString(), QString("2"));
}

NUV_TEST_MAIN(TestFileGate)
#include "tst_filegate.moc"
