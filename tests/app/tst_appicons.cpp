#include "nuvtestenv.h"

#include "nuvspinbox.h"

#include <QImageReader>

// Every picture the windows and dialogs name must be in the resources of
// each program that links the application library.
class TestAppIcons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void iconsLoad_data();
    void iconsLoad();
};

void TestAppIcons::initTestCase()
{
    // The dialogs library carries the bevel and picker pictures; using it
    // here makes sure it is loaded, as it is in the program.
    NuvSpinBox box(nullptr);
    QCOMPARE(box.decimals(), 2);
}

void TestAppIcons::iconsLoad_data()
{
    QTest::addColumn<QString>("path");
    const QStringList names{
        "3dmodel", "about", "background color", "background dynamic", "background gradient", "background image",
        "background skybox", "background", "cancel", "clear", "copy color", "custom color", "downarrow", "exit",
        "export_animation", "export_clipboard", "export_image", "gradient", "help", "image", "import", "kvt",
        "multi_texture", "new", "nocolor_notexture", "ok", "open", "picker", "properties", "recent files",
        "reset position", "reset rotation", "reset scale",
        "sample_button", "sample_logo", "sample_text", "save as package", "save as", "save", "shape_toolbar",
        "sizedesign", "text_toolbar", "texture animation", "texture transform", "texture", "toolbar", "toolbox",
        "update", "website"};
    for (const QString& n : names)
        QTest::newRow(qPrintable(n)) << ":/res/" + n + ".ico";
    for (int i = 1; i <= 16; ++i)
        QTest::newRow(qPrintable(QString("bevel %1").arg(i))) << QString(":/res/bevel_%1.ico").arg(i);
    for (const char* word : {"language", "English", "French", "Japanese", "Chinese", "German", "Spanish", "Russian",
                             "Arabic", "Dutch"})
        QTest::newRow(word) << QString(":/res/language/%1.ico").arg(word);
}

void TestAppIcons::iconsLoad()
{
    QFETCH(QString, path);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("ico"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QVERIFY(image.width() >= 16 && image.height() >= 16);
}

NUV_TEST_MAIN(TestAppIcons)
#include "tst_appicons.moc"
