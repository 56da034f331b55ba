/*
 * Tests NuvMultiTexture, which reads and writes a `<multexture>` define of up to three texture
 * layers, each with a file, mode and tile pair, and composes them into an image. initTestCase
 * writes small solid and split PNGs into the media textures folder, which the compose rows then
 * load through relative 'textures/...' paths. The setInfo/getInfo rows check exact round trips and
 * the fallbacks for bad input. The dialog tests drive the named child controls through a scripted
 * prompt handler. cleanup restores the default handler and clears the prompt log after every test,
 * so one test's script never answers the next test's prompts.
 */
#include "nuvtestenv.h"

#include "nuvmultitexture.h"
#include "nuvpaths.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

QString texturesFolder()
{
    return file2LocalPath(QString(), "/media/textures");
}

// Writes a texture into the media tree and returns its absolute path.
QString writeTexture(const QString& name, const QImage& image)
{
    // The folder is created first because QImage::save cannot create missing directories.
    QDir().mkpath(texturesFolder());
    const QString path = texturesFolder() + name;
    image.save(path);
    return path;
}

// ARGB32 keeps the alpha channel, which glass.png needs for the alpha-mode row.
QImage solid(const QColor& colour, const QSize& size = QSize(4, 4))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Alpha is compared as well, and the default tolerance of 2 absorbs rounding in blends, such as
// 255 * 127 / 255 giving 127.
bool near(const QColor& a, const QColor& b, int tolerance = 2)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

template <class T> T* control(QObject* dialog, const QString& name)
{
    return dialog->findChild<T*>(name);
}

} // namespace

class TestMultiTexture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void readsFaultyDefines_data();
    void readsFaultyDefines();
    void dialogShowsDefine();
    void dialogEditsLayers();
    void composeModes_data();
    void composeModes();
    void composeTiles();
    void composeWithoutTextures();
};

void TestMultiTexture::initTestCase()
{
    // The colours are picked so that blends come out as whole numbers; for example, orange
    // multiplied by half gives 200*128/255 ≈ 100, 100*255/255 = 100 and 50*0 = 0.
    writeTexture("orange.png", solid(QColor(200, 100, 50)));
    writeTexture("dim.png", solid(QColor(100, 50, 0)));
    writeTexture("half.png", solid(QColor(128, 255, 0)));
    writeTexture("grey.png", solid(QColor(100, 100, 100)));
    writeTexture("red.png", solid(QColor(255, 0, 0)));
    // Alpha 128 over red leaves 255*(127/255) = 127 red and adds 128 blue.
    writeTexture("glass.png", solid(QColor(0, 0, 255, 128)));
    // Columns 0–1 are red and columns 2–3 are blue, so tiling shows up as alternating halves.
    QImage halves(4, 4, QImage::Format_ARGB32);
    halves.fill(QColor(255, 0, 0));
    for (int y = 0; y < 4; ++y) {
        halves.setPixelColor(2, y, QColor(0, 0, 255));
        halves.setPixelColor(3, y, QColor(0, 0, 255));
    }
    writeTexture("halves.png", halves);
}

void TestMultiTexture::cleanup()
{
    nuvtest::installDefaultHandler();
    NuvPrompt::clearLog();
}

void TestMultiTexture::roundTrip_data()
{
    // Every row is already in the form getInfo writes: the texture, mode and tile attributes for
    // each layer in that order. An exact match is therefore required, and the entities in the last
    // row must be escaped again on output.
    QTest::addColumn<QString>("define");
    QTest::newRow("one layer") << "<multexture texture1='textures/a.png' mode1='multiply' tile1='1,1'/>";
    QTest::newRow("three layers")
        << "<multexture texture1='textures/a.png' mode1='alpha' tile1='2.5,0.5' texture2='textures/b.jpg' "
           "mode2='add' tile2='3,3' texture3='/abs/c.png' mode3='multiply' tile3='0.01,100'/>";
    QTest::newRow("second layer only") << "<multexture texture2='textures/b.jpg' mode2='add' tile2='4,1'/>";
    QTest::newRow("markup in path")
        << "<multexture texture1='textures/rock &amp; roll&apos;s &lt;1&gt;.png' mode1='add' tile1='1,2'/>";
}

void TestMultiTexture::roundTrip()
{
    QFETCH(QString, define);
    NuvMultiTexture dialog;
    dialog.setInfo(define);
    QCOMPARE(dialog.getInfo(), define);
}

void TestMultiTexture::readsFaultyDefines_data()
{
    QTest::addColumn<QString>("define");
    // "read" is the define expected back. Every row with no texture gives an empty string; an
    // unknown mode becomes multiply while 'ADD' is read as add; malformed or non-positive tiles
    // become 1,1; tiles are clamped to 0.01–100; a fourth layer is dropped.
    QTest::addColumn<QString>("read");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not xml") << "textures/effect1.jpg" << "";
    QTest::newRow("gradient") << "<custome type='0' angle='90' stops=''/>" << "";
    QTest::newRow("no texture") << "<multexture mode1='add' tile1='2,2'/>" << "";
    QTest::newRow("unknown mode, bad tiles")
        << "<multexture texture1='t/a.png' mode1='burn' tile1='0,-1' texture2='t/b.png' mode2='ADD' tile2='2' "
           "texture3='t/c.png' tile3='nan,inf'/>"
        << "<multexture texture1='t/a.png' mode1='multiply' tile1='1,1' texture2='t/b.png' mode2='add' "
           "tile2='1,1' texture3='t/c.png' mode3='multiply' tile3='1,1'/>";
    QTest::newRow("tiles clamped, fourth layer ignored")
        << "<multexture texture1='t/a.png' tile1='1000,0.0001' texture4='t/d.png'/>"
        << "<multexture texture1='t/a.png' mode1='multiply' tile1='100,0.01'/>";
}

void TestMultiTexture::readsFaultyDefines()
{
    QFETCH(QString, define);
    QFETCH(QString, read);
    NuvMultiTexture dialog;
    // Layer 3 is loaded first, so rows that expect less output show that setInfo replaces the
    // earlier layers instead of merging with them.
    dialog.setInfo("<multexture texture3='t/old.png' mode3='alpha' tile3='5,5'/>");
    dialog.setInfo(define);
    QCOMPARE(dialog.getInfo(), read);
}

void TestMultiTexture::dialogShowsDefine()
{
    NuvMultiTexture dialog;
    dialog.setInfo("<multexture texture2='textures/b.jpg' mode2='alpha' tile2='3,0.5'/>");
    QCOMPARE(control<QLineEdit>(&dialog, "edTexture1")->text(), QString());
    QCOMPARE(control<QLineEdit>(&dialog, "edTexture2")->text(), QString("textures/b.jpg"));
    // Index 2 of the mode box corresponds to 'alpha' in this define.
    QCOMPARE(control<QComboBox>(&dialog, "cmb_Mode2")->currentIndex(), 2);
    QCOMPARE(control<QDoubleSpinBox>(&dialog, "edTileX2")->value(), 3.0);
    QCOMPARE(control<QDoubleSpinBox>(&dialog, "edTileY2")->value(), 0.5);
    // Showing the define writes nothing back.
    QCOMPARE(dialog.getInfo(), QString("<multexture texture2='textures/b.jpg' mode2='alpha' tile2='3,0.5'/>"));
}

void TestMultiTexture::dialogEditsLayers()
{
    QTemporaryDir outside;
    const QString foreign = outside.filePath("foreign.png");
    solid(Qt::green).save(foreign);
    const QString red = texturesFolder() + "red.png";

    // The answers are used in click order; the empty string acts as a cancelled file prompt.
    QStringList answers{red, foreign, QString(), red};
    QStringList startFolders;
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::OpenFile) {
            // Each folder a file prompt opens in is recorded; the last check compares them.
            startFolders.append(r.folder);
            return answers.takeFirst();
        }
        if (r.kind != NuvPromptRequest::Exec)
            return nuvtest::defaultAnswer(r);
        QDialog* d = r.dialog;
        control<QToolButton>(d, "btn_Texture1")->click(); // media texture: stored relative
        control<QToolButton>(d, "btn_Texture2")->click(); // outside the media tree: stays absolute
        control<QComboBox>(d, "cmb_Mode2")->setCurrentIndex(1);
        control<QDoubleSpinBox>(d, "edTileX2")->setValue(2);
        control<QToolButton>(d, "btn_Texture1")->click(); // cancelled: layer 1 unchanged
        // Layer 3 is picked and then cleared, so the old texture3 and the new pick both disappear
        // from the output.
        control<QToolButton>(d, "btn_Texture3")->click();
        control<QToolButton>(d, "btn_ClearTexture3")->click();
        // Returning Accepted makes nuvExec report acceptance without real user input.
        return int(QDialog::Accepted);
    });

    NuvMultiTexture dialog;
    dialog.setInfo("<multexture texture3='textures/old.png' mode3='alpha' tile3='1,1'/>");
    QCOMPARE(nuvExec(&dialog), int(QDialog::Accepted));
    // Layer 2 takes mode 'add' from index 1, and tile 2,1 comes from the X spin box alone.
    QCOMPARE(dialog.getInfo(), QString("<multexture texture1='textures/red.png' mode1='multiply' tile1='1,1' "
                                       "texture2='%1' mode2='add' tile2='2,1'/>")
                                   .arg(foreign));
    QCOMPARE(control<QLineEdit>(&dialog, "edTexture1")->text(), QString("textures/red.png"));
    // An empty layer starts in the media textures folder; a set one at its file.
    QCOMPARE(startFolders, QStringList({texturesFolder(), texturesFolder(), red, texturesFolder() + "old.png"}));
}

void TestMultiTexture::composeModes_data()
{
    // The base layer's own mode is ignored, a layer whose file is missing is skipped so the next
    // loaded layer is drawn unchanged, and absolute paths load as well.
    QTest::addColumn<QString>("define");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("single layer, any mode")
        << "<multexture texture1='textures/orange.png' mode1='add'/>" << QColor(200, 100, 50);
    QTest::newRow("multiply")
        << "<multexture texture1='textures/orange.png' texture2='textures/half.png' mode2='multiply'/>"
        << QColor(100, 100, 0);
    QTest::newRow("add")
        << "<multexture texture1='textures/dim.png' texture2='textures/grey.png' mode2='add'/>"
        << QColor(200, 150, 100);
    QTest::newRow("alpha")
        << "<multexture texture1='textures/red.png' texture2='textures/glass.png' mode2='alpha'/>"
        << QColor(127, 0, 128);
    QTest::newRow("missing layer skipped")
        << "<multexture texture1='textures/none.png' texture2='textures/dim.png' mode2='multiply'/>"
        << QColor(100, 50, 0);
    QTest::newRow("absolute path")
        << QString("<multexture texture1='%1'/>").arg(texturesFolder() + "grey.png") << QColor(100, 100, 100);
}

void TestMultiTexture::composeModes()
{
    QFETCH(QString, define);
    QFETCH(QColor, colour);
    // The solid 4x4 textures are scaled to 20x10, so corner and centre samples must all have the
    // same colour.
    const QImage image = NuvMultiTexture::compose(define, QSize(20, 10));
    QCOMPARE(image.size(), QSize(20, 10));
    for (const QPoint& p : {QPoint(0, 0), QPoint(10, 5), QPoint(19, 9)})
        QVERIFY2(near(image.pixelColor(p), colour), qPrintable(image.pixelColor(p).name(QColor::HexArgb)));
}

// With tile1='2,1' each repeat is 8 px wide: red covers 0–3 and 8–11, blue covers 4–7 and 12–15.
// Samples at 1, 6, 9 and 14 stay clear of the seams, and the tolerance of 8 allows for filtering.
void TestMultiTexture::composeTiles()
{
    // Red left half, blue right half; two repeats across a 16 px wide image.
    const QImage image =
        NuvMultiTexture::compose("<multexture texture1='textures/halves.png' tile1='2,1'/>", QSize(16, 8));
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    for (int y : {0, 4, 7}) {
        QVERIFY(near(image.pixelColor(1, y), red, 8));
        QVERIFY(near(image.pixelColor(6, y), blue, 8));
        QVERIFY(near(image.pixelColor(9, y), red, 8));
        QVERIFY(near(image.pixelColor(14, y), blue, 8));
    }
    // With a single repeat, red covers 0–7 and blue covers 8–15, so samples are taken at 3 and 12.
    const QImage once =
        NuvMultiTexture::compose("<multexture texture1='textures/halves.png' tile1='1,1'/>", QSize(16, 8));
    QVERIFY(near(once.pixelColor(3, 4), red, 8));
    QVERIFY(near(once.pixelColor(12, 4), blue, 8));
}

void TestMultiTexture::composeWithoutTextures()
{
    // A null image is expected when nothing can be drawn: an empty define, only missing files, or
    // a zero width.
    QVERIFY(NuvMultiTexture::compose("", QSize(8, 8)).isNull());
    QVERIFY(NuvMultiTexture::compose("<multexture texture1='textures/none.png'/>", QSize(8, 8)).isNull());
    QVERIFY(NuvMultiTexture::compose("<multexture texture1='textures/red.png'/>", QSize(0, 8)).isNull());
}

NUV_TEST_MAIN(TestMultiTexture)
#include "tst_multitexture.moc"
