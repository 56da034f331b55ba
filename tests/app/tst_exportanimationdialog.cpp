/*
 * Checks the export-animation dialog by building HoxExportAnimation on the settings file it shares
 * with the application, driving its widgets and accept(), then reading back its fields, its form
 * and the stored settings. A dialog reads its settings when built and writes them on accept, so
 * tests seed values through settings() before building one, and a dialog built later sees what an
 * earlier one saved. init deletes the file and empties the prompt log, so every test starts from
 * defaults with no prompts counted. The frame-count checks call the static helpers directly, with
 * no dialog.
 */
#include "nuvtestenv.h"

#include "hoxexportanimation.h"
#include "ui_hoxexportanimation.h"

#include "nuvpaths.h"

#include <QSettings>
#include <QStandardPaths>

#include <limits>

namespace {

// Each call opens its own QSettings on the application's INI file; a value set through the
// returned temporary is written when it is destroyed at the end of the statement, before the next
// line builds a dialog.
QSettings settings()
{
    return QSettings(getAppdataPath(), QSettings::IniFormat);
}

} // namespace

class TestExportAnimationDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void presetFromStoredRate_data();
    void presetFromStoredRate();
    void presetsAndCustom();
    void gifRateStoredSeparately();
    void fileNames_data();
    void fileNames();
    void settingsRoundTrip();
    void storedTypeOutOfRange();
    void frameCounts_data();
    void frameCounts();
};

void TestExportAnimationDialog::init()
{
    QFile::remove(getAppdataPath());
    NuvPrompt::clearLog();
}

void TestExportAnimationDialog::presetFromStoredRate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("preset");
    // Rates are stored as strings. The expected index is the first preset holding that rate: 50
    // matches more than one entry and index 4 is expected, while 30 matches none and falls to
    // index 0, the custom entry.
    QTest::newRow("PAL") << "25" << 6;
    QTest::newRow("first 50 wins") << "50" << 4;
    QTest::newRow("custom 30") << "30" << 0;
    QTest::newRow("NTSC") << "29.97" << 7;
}

void TestExportAnimationDialog::presetFromStoredRate()
{
    QFETCH(QString, stored);
    settings().setValue("Export Animation/Export FPS", stored);
    HoxExportAnimation d(nullptr);
    QTEST(d.ui->cmb_rate->currentIndex(), "preset");
    // m_fFps is compared with toFloat, so 29.97 matches at float precision.
    QCOMPARE(d.ui->edFrameRate->value(), stored.toDouble());
    QCOMPARE(d.m_fFps, stored.toFloat());
}

void TestExportAnimationDialog::presetsAndCustom()
{
    HoxExportAnimation d(nullptr);
    QCOMPARE(d.ui->cmb_rate->count(), 10);
    QCOMPARE(d.ui->cmb_rate->itemText(9), QString("Double NTSC(59.94)"));
    // Picking preset 7 fills the spin box with its rate; typing a rate by hand, here 24, puts the
    // combo back on index 0 while m_fFps follows the typed value.
    d.ui->cmb_rate->setCurrentIndex(7);
    QCOMPARE(d.ui->edFrameRate->value(), 29.97);
    QCOMPARE(d.ui->cmb_rate->currentIndex(), 7);
    QCOMPARE(d.m_fFps, 29.97f);
    d.ui->edFrameRate->setValue(24);
    QCOMPARE(d.ui->cmb_rate->currentIndex(), 0);
    QCOMPARE(d.m_fFps, 24.0f);
}

void TestExportAnimationDialog::gifRateStoredSeparately()
{
    settings().setValue("Export Animation/Export FPS", "25");
    HoxExportAnimation d(nullptr);
    // With 25 stored for video, switching to GIF shows 10; accepting 12.5 is read back as 12 under
    // the GIF key while the video rate stays "25".
    d.ui->radGif->click();
    QCOMPARE(d.ui->edFrameRate->value(), 10.0);
    QVERIFY(d.ui->groupBox_loop->isVisibleTo(&d));
    d.ui->edFrameRate->setValue(12.5);
    d.ui->edFilename->setText("/out/clip.gif");
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(settings().value("Export Animation/GIF Frame Rate").toInt(), 12);
    QCOMPARE(settings().value("Export Animation/Export FPS").toString(), QString("25"));
}

void TestExportAnimationDialog::fileNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // type indexes the buttons array below: 0 video, 2 GIF, 3 images. A bare name goes to the
    // desktop with the type's suffix; a video name keeps .mp4 in any case and gets .mp4 appended
    // after any other suffix; image names stay as typed.
    QTest::newRow("gif on desktop") << 2 << "clip" << desktop + "/clip.gif";
    QTest::newRow("video keeps MP4") << 0 << "/out/clip.MP4" << "/out/clip.MP4";
    QTest::newRow("video gets mp4") << 0 << "/out/clip.avi" << "/out/clip.avi.mp4";
    QTest::newRow("images") << 3 << "/out/frames.tga" << "/out/frames.tga";
}

void TestExportAnimationDialog::fileNames()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    HoxExportAnimation d(nullptr);
    QRadioButton* buttons[4] = {d.ui->radVideo, d.ui->radFlash, d.ui->radGif, d.ui->radImages};
    buttons[type]->click();
    d.ui->edFilename->setText(typed);
    d.accept();
    QTEST(d.m_strFile, "result");

    // Switching the type swaps the extension of a chosen file.
    HoxExportAnimation other(nullptr);
    other.ui->radImages->click();
    // m_strFile is set directly as the chosen file, so the type switch has a name whose suffix it
    // replaces: .png becomes .mp4.
    other.m_strFile = "/out/clip.png";
    other.ui->radVideo->click();
    QCOMPARE(other.ui->edFilename->text(), QString("/out/clip.mp4"));
}

void TestExportAnimationDialog::settingsRoundTrip()
{
    {
        // Scoped so this dialog is gone before the second one reads the saved values. A checked
        // ck_withbackground gives m_bBackground false, the low-quality radio gives
        // m_bGifHighQuality false and H265 gives codec 1.
        HoxExportAnimation d(nullptr);
        d.ui->radGif->click();
        d.ui->rad_lowgifquality->setChecked(true);
        d.ui->groupBox_loop->setChecked(true);
        d.ui->ed_looptimes->setValue(3);
        d.ui->ck_withbackground->setChecked(true);
        d.ui->ck_realtime->setChecked(false);
        d.ui->rad_H265->setChecked(true);
        d.ui->edFilename->setText("/out/a.gif");
        d.accept();
        QCOMPARE(d.m_nLoopTimes, 3);
        QVERIFY(!d.m_bBackground);
        QVERIFY(!d.m_bGifHighQuality);
        QCOMPARE(d.m_nCodec, 1);
    }
    HoxExportAnimation again(nullptr);
    QVERIFY(again.ui->radGif->isChecked());
    QVERIFY(again.ui->rad_lowgifquality->isChecked());
    QVERIFY(again.ui->groupBox_loop->isChecked());
    QCOMPARE(again.ui->ed_looptimes->value(), 3);
    QVERIFY(again.ui->ck_withbackground->isChecked());
    QVERIFY(!again.ui->ck_realtime->isChecked());
    QVERIFY(again.ui->rad_H265->isChecked());
    // Video with a transparent background is stored uncompressed.
    again.ui->radVideo->click();
    again.ui->edFilename->setText("/out/v.mp4");
    again.accept();
    QVERIFY(!again.m_bCompress);
    QCOMPARE(settings().value("Export Animation/Export Sub Type").toString(), QString("0"));
}

void TestExportAnimationDialog::storedTypeOutOfRange()
{
    // Type 7 lies past the four radio buttons and video is expected; format 5 checks neither codec
    // radio yet reaches m_nCodec unchanged.
    settings().setValue("Export Animation/Export Type", 7);
    settings().setValue("Video Format", 5);
    HoxExportAnimation d(nullptr);
    QVERIFY(d.ui->radVideo->isChecked());
    QVERIFY(!d.ui->rad_H264->isChecked() && !d.ui->rad_H265->isChecked());
    d.ui->edFilename->setText("/out/v.mp4");
    d.accept();
    QCOMPARE(d.m_nCodec, 5);
}

void TestExportAnimationDialog::frameCounts_data()
{
    QTest::addColumn<float>("fps");
    QTest::addColumn<float>("length");
    QTest::addColumn<qint64>("frames");
    QTest::addColumn<bool>("allowed");
    const float inf = std::numeric_limits<float>::infinity();
    // 30 fps for 5 s gives 151, one more than fps times length; 29.97 x 10 = 299.7 truncates to
    // 299, plus one is 300. At 1 fps, 999998 s gives 999999 frames, the most allowed, and one
    // second more is refused. 30 x 8e7 = 2.4e9 passes a 32-bit int but fits qint64.
    QTest::newRow("5 s at 30") << 30.0f << 5.0f << qint64(151) << true;
    QTest::newRow("NTSC truncates") << 29.97f << 10.0f << qint64(300) << true;
    QTest::newRow("at the limit") << 1.0f << 999998.0f << qint64(999999) << true;
    QTest::newRow("one over") << 1.0f << 999999.0f << qint64(1000000) << false;
    QTest::newRow("past 32 bits") << 30.0f << 8.0e7f << qint64(2400000000) << false;
    // Counts past the 64-bit range and an infinite length are expected as qint64(9.0e18f); a NaN
    // length gives 0, which is allowed.
    QTest::newRow("past 64 bits") << 60.0f << 1.0e30f << qint64(9.0e18f) << false;
    QTest::newRow("endless") << 30.0f << inf << qint64(9.0e18f) << false;
    QTest::newRow("no number") << 30.0f << std::numeric_limits<float>::quiet_NaN() << qint64(0) << true;
}

// Frame counts hold any length in 64 bits; over the limit the user is told
// the limit and what the animation would need.
void TestExportAnimationDialog::frameCounts()
{
    QFETCH(float, fps);
    QFETCH(float, length);
    QFETCH(qint64, frames);
    QFETCH(bool, allowed);
    QCOMPARE(HoxExportAnimation::frameCount(fps, length), frames);
    // With a null parent, a refused count logs exactly one prompt; an allowed count logs none.
    QCOMPARE(HoxExportAnimation::frameCountAllowed(nullptr, frames), allowed);
    QCOMPARE(NuvPrompt::log().size(), allowed ? 0 : 1);
    if (!allowed)
        QVERIFY2(NuvPrompt::log().first().text.startsWith(
                     QString("Can't export more than 999999 frames; this animation needs %1 ").arg(frames)),
                 qPrintable(NuvPrompt::log().first().text));
}

NUV_TEST_MAIN(TestExportAnimationDialog)
#include "tst_exportanimationdialog.moc"
