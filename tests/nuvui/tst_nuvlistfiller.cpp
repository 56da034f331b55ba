#include "nuvtestenv.h"
#include "nuvtestlists.h"

#include "nuvlistfiller.h"
#include "nuvshutdown.h"

#include <QListWidget>
#include <QPointer>
#include <QThread>

#include <atomic>

// A list filled in the background from a folder of files, with readers
// made for the test.
namespace {

// A folder of count empty files "f0000" … in a temporary folder.
bool makeFiles(const QTemporaryDir& dir, int count)
{
    for (int i = 0; i < count; ++i) {
        QFile file(dir.filePath(QString("f%1").arg(i, 4, 10, QChar('0'))));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

QImage filled(const QColor& colour)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestNuvListFiller : public QObject
{
    Q_OBJECT
private slots:
    void equalPicturesShareOneIcon();
    void listGoneStopsReading();
    // Last: the program stays "ending" for the rest of the process.
    void endingProgramStopsReading();
};

// A library of many copies of one file holds its picture once.
void TestNuvListFiller::equalPicturesShareOneIcon()
{
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir, 100));
    QListWidget list;
    NuvListFiller::fill(&list, dir.path(), "f*", true,
                        [](const QString& path, const QSize&) -> std::optional<NuvListFiller::Entry> {
                            const bool last = path.endsWith("0099");
                            return NuvListFiller::Entry{QString(), filled(last ? Qt::red : Qt::blue), path};
                        });
    QVERIFY(nuvtest::listsFilled(list));
    QCOMPARE(list.count(), 100);
    const qint64 first = list.item(0)->icon().cacheKey();
    for (int i = 1; i < 99; ++i)
        QCOMPARE(list.item(i)->icon().cacheKey(), first);
    QVERIFY(list.item(99)->icon().cacheKey() != first);
    QCOMPARE(list.item(99)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
}

// A list that goes while it fills (its dialog closed, the library read
// again) leaves no reading behind: the files not yet begun are never read.
void TestNuvListFiller::listGoneStopsReading()
{
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir, 2000));
    auto reads = std::make_shared<std::atomic<int>>(0);
    auto* list = new QListWidget;
    NuvListFiller::fill(list, dir.path(), "f*", true,
                        [reads](const QString& path, const QSize&) -> std::optional<NuvListFiller::Entry> {
                            ++*reads;
                            QThread::msleep(20);
                            return NuvListFiller::Entry{QString(), QImage(), path};
                        });
    QTRY_VERIFY(list->count() > 0);
    delete list;
    const int begun = *reads;
    QTest::qWait(1000); // what was under way ends
    // At most the files being read at once besides those begun.
    QVERIFY2(*reads <= begun + 32, qPrintable(QString("%1 read after %2").arg(int(*reads)).arg(begun)));
}

// Once the program is ending no file more is read: the filling ends with
// what was read.
void TestNuvListFiller::endingProgramStopsReading()
{
    QTemporaryDir dir;
    QVERIFY(makeFiles(dir, 2000));
    auto reads = std::make_shared<std::atomic<int>>(0);
    QListWidget list;
    NuvListFiller::fill(&list, dir.path(), "f*", true,
                        [reads](const QString& path, const QSize&) -> std::optional<NuvListFiller::Entry> {
                            if (++*reads == 5)
                                NuvShutdown::begin();
                            return NuvListFiller::Entry{QString(), QImage(), path};
                        });
    QVERIFY(nuvtest::listsFilled(list));
    QVERIFY2(*reads <= 5 + 32, qPrintable(QString::number(*reads)));
    QVERIFY(list.count() < 2000);
}

NUV_TEST_MAIN(TestNuvListFiller)
#include "tst_nuvlistfiller.moc"
