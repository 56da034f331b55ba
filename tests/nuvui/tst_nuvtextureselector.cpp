/*
 * Tests the texture picker popup, which lists image files from the textures folder under the local
 * media path as a grid of 40-pixel icon buttons and reports the file name of the button clicked.
 * initTestCase fills that folder once with files named like built-ins, user images, a broken
 * image, a non-image, a file with an unlisted suffix and two folders, so every test sees the same
 * listing. Buttons come from findChildren, and the tests index them in that order, which follows
 * the listing. Icons are checked by their centre pixel, within a tolerance for JPEG, before and
 * after refreshIcon tints them.
 */
#include "nuvtestenv.h"

#include "nuvpaths.h"
#include "nuvtextureselector.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

namespace {

QString texturesFolder()
{
    // The path ends in a separator: names are appended to it directly, and
    // missingFolderShowsOnlyLabel chops one character to rename the folder itself.
    return file2LocalPath("", "/media/textures");
}

// Writes an 8 by 8 image of one colour. A null format lets the file suffix choose the format.
// QVERIFY here leaves only this helper on failure.
void writeImage(const QString& name, const QColor& color, const char* format = nullptr)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(QDir(texturesFolder()).filePath(name), format));
}

QVector<QToolButton*> buttons(NuvTextureSelector& selector)
{
    const QList<QToolButton*> list = selector.findChildren<QToolButton*>();
    return QVector<QToolButton*>(list.begin(), list.end());
}

QStringList toolTips(NuvTextureSelector& selector)
{
    QStringList tips;
    for (QToolButton* b : buttons(selector))
        tips << b->toolTip();
    return tips;
}

// Samples the middle of the icon drawn at the 40 by 40 size the buttons use.
QColor iconCentre(QToolButton* button)
{
    return button->icon().pixmap(40, 40).toImage().pixelColor(20, 20);
}

// JPEG keeps flat colours within a step or two.
bool near(const QColor& a, const QColor& b)
{
    // Allows a difference of up to 3 in each channel.
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
}

// On failure, prints both colours by name so the mismatch can be read.
#define COMPARE_NEAR(actual, expected)                                                                  \
    QVERIFY2(near(actual, expected), qPrintable((actual).name() + " vs " + QColor(expected).name()))

} // namespace

class TestNuvTextureSelector : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void listsFolderInOrder();
    void gridOfEightColumns();
    void clickReportsFileByButton();
    void thumbnailsAndTint();
    void missingFolderShowsOnlyLabel();
};

void TestNuvTextureSelector::initTestCase()
{
    QVERIFY(QDir().mkpath(texturesFolder()));
    // The built-in textures the picker shows itself, and effect18.
    for (int i = 1; i <= 15; ++i)
        writeImage(QString("effect%1.jpg").arg(i), Qt::white);
    // Fifteen JPEG and three PNG files named effect1 to effect18; by the expected listing, only
    // effect18 gets a button.
    for (int i = 16; i <= 18; ++i)
        writeImage(QString("effect%1.png").arg(i), Qt::white);
    writeImage("wood.jpg", QColor(255, 0, 0));
    writeImage("wood.png", QColor(0, 0, 255));
    // The format is given because of the upper-case suffix; the listing must still match .JPG.
    writeImage("Stone.JPG", Qt::white, "JPG");
    writeImage("Zebra.png", Qt::white);
    writeImage("apple.jpg", Qt::white);
    writeImage("tile.jpeg", Qt::white); // not a listed suffix
    // A .png that holds text: it is still listed, but its picture cannot load.
    QFile broken(QDir(texturesFolder()).filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    broken.close();
    QFile notes(QDir(texturesFolder()).filePath("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    // A folder named like an image must not be listed, and an image inside a subfolder must not be
    // found either.
    QVERIFY(QDir().mkpath(texturesFolder() + "sub.png")); // a folder, not a file
    QVERIFY(QDir().mkpath(texturesFolder() + "deeper"));
    QImage(4, 4, QImage::Format_RGB32).save(texturesFolder() + "deeper/inner.jpg");
}

void TestNuvTextureSelector::listsFolderInOrder()
{
    NuvTextureSelector selector(nullptr);
    // Tool tips are base names without the suffix, so tile.jpeg, notes.txt, sub.png and
    // deeper/inner.jpg do not appear, and the two wood files share one tip.
    QCOMPARE(selector.windowType(), Qt::Popup);
    // Upper case sorts first; filters ignore case; built-ins but effect18 left out.
    QCOMPARE(toolTips(selector),
             QStringList({"Stone", "Zebra", "apple", "broken", "effect18", "wood", "wood"}));
}

void TestNuvTextureSelector::gridOfEightColumns()
{
    // Two more files make nine buttons, so the ninth must wrap to row 1, column 0.
    const QStringList extra = {"x1.jpg", "x2.jpg"};
    for (const QString& name : extra)
        writeImage(name, Qt::white);
    NuvTextureSelector selector(nullptr);
    auto* grid = selector.findChild<QGridLayout*>();
    const QVector<QToolButton*> all = buttons(selector);
    QCOMPARE(all.size(), 9);
    for (int n = 0; n < all.size(); ++n) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(all[n]), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(row, n / 8);
        QCOMPARE(column, n % 8);
        QCOMPARE(all[n]->iconSize(), QSize(40, 40));
    }
    // Removes the extra files so later tests see the usual seven buttons.
    for (const QString& name : extra)
        QVERIFY(QFile::remove(QDir(texturesFolder()).filePath(name)));
}

void TestNuvTextureSelector::clickReportsFileByButton()
{
    QWidget picker;
    auto* selector = new NuvTextureSelector(&picker);
    selector->show();
    QSignalSpy spy(selector, &NuvTextureSelector::textureChange);
    const QVector<QToolButton*> all = buttons(*selector);
    // By the listing, 5 and 6 are wood.jpg and wood.png and 3 is broken.png.
    all[5]->click();
    all[6]->click();
    all[3]->click();
    // Both files named wood stay reachable; the name has no folder.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).first().toString(), QString("wood.jpg"));
    QCOMPARE(spy.at(1).first().toString(), QString("wood.png"));
    QCOMPARE(spy.at(2).first().toString(), QString("broken.png"));
    // A click reports the file but leaves the popup open.
    QVERIFY(selector->isVisible());
}

void TestNuvTextureSelector::thumbnailsAndTint()
{
    NuvTextureSelector selector(nullptr);
    const QVector<QToolButton*> all = buttons(selector);
    QToolButton* woodJpg = all[5];
    QToolButton* woodPng = all[6];
    // Each button shows its own image, though the two share a tool tip.
    COMPARE_NEAR(iconCentre(woodJpg), QColor(255, 0, 0));
    COMPARE_NEAR(iconCentre(woodPng), QColor(0, 0, 255));
    COMPARE_NEAR(iconCentre(all[3]), QColor(180, 180, 180)); // broken: grey ground only
    COMPARE_NEAR(iconCentre(all[2]), QColor(255, 255, 255));

    // With the tint on, each expected colour equals every channel multiplied by the tint's channel
    // over 255: white becomes green, red becomes black, and grey 180,180,180 becomes 0,180,0.
    selector.refreshIcon(QColor(0, 255, 0), true);
    COMPARE_NEAR(iconCentre(all[2]), QColor(0, 255, 0));
    COMPARE_NEAR(iconCentre(woodJpg), QColor(0, 0, 0));
    COMPARE_NEAR(iconCentre(all[3]), QColor(0, 180, 0));

    // Tinting again with the same colour leaves the icon's cache key unchanged, so the icon is not
    // rebuilt.
    const qint64 key = all[2]->icon().cacheKey();
    selector.refreshIcon(QColor(0, 255, 0), true);
    QCOMPARE(all[2]->icon().cacheKey(), key);

    // Turning the tint off shows the plain image again, and a white tint leaves colours as they
    // are.
    selector.refreshIcon(QColor(0, 255, 0), false);
    COMPARE_NEAR(iconCentre(all[2]), QColor(255, 255, 255));
    selector.refreshIcon(QColor(255, 255, 255), true);
    COMPARE_NEAR(iconCentre(woodJpg), QColor(255, 0, 0));

    // Looked up by base name, wood gives the red image, which is wood.jpg; a name with no file
    // gives a null icon.
    COMPARE_NEAR(selector.getTextureIcon("wood", 10, Qt::white, false).pixmap(10, 10).toImage().pixelColor(5, 5),
                 QColor(255, 0, 0));
    QVERIFY(selector.getTextureIcon("nothing", 10, Qt::white, false).isNull());
}

void TestNuvTextureSelector::missingFolderShowsOnlyLabel()
{
    const QString folder = texturesFolder();
    // The folder is missing only while the selector is built and is put back straight away, so
    // later tests find it again.
    QVERIFY(QDir().rename(folder, folder.chopped(1) + "_away"));
    NuvTextureSelector selector(nullptr);
    QVERIFY(QDir().rename(folder.chopped(1) + "_away", folder));
    QVERIFY(buttons(selector).isEmpty());
    QCOMPARE(selector.findChildren<QLabel*>().size(), 1);
}

NUV_TEST_MAIN(TestNuvTextureSelector)
#include "tst_nuvtextureselector.moc"
