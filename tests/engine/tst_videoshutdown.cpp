#include "nuvmediafixtures.h"
#include "nuvtestenv.h"

#include "nuvshutdown.h"
#include "nuvvideodecoder.h"

// Once the program starts to end, video decoding gives up at its next
// step, so an ending program does not wait for a video. The end cannot be
// undone, so it has a test program of its own.
class TestVideoShutdown : public QObject
{
    Q_OBJECT
private slots:
    void decodingStopsOnceTheProgramEnds();
};

void TestVideoShutdown::decodingStopsOnceTheProgramEnds()
{
    const QString file = nuvtest::sandbox().path() + "/ten.mp4";
    QVERIFY(nuvtest::writeTestVideo(file));
    NuvVideoDecoder playing;
    QVERIFY(playing.open(file));
    QVERIFY(!playing.frameAt(0.35, false, false).isNull());
    const quint64 decodes = NuvVideoDecoder::decodeCount();
    NuvShutdown::begin();
    QVERIFY(playing.frameAt(0.95, false, false).isNull());
    QVERIFY(playing.frameAt(0.05, false, false).isNull());
    NuvVideoDecoder fresh;
    QVERIFY(!fresh.open(file));
    QCOMPARE(NuvVideoDecoder::decodeCount(), decodes);
}

NUV_TEST_MAIN(TestVideoShutdown)
#include "tst_videoshutdown.moc"
