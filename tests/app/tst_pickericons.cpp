#include "nuvtestenv.h"

#include <QImageReader>

// The colour picker of the dialogs library finds these in the application's
// resources; every program linking the application library must carry them.
class TestPickerIcons : public QObject
{
    Q_OBJECT
private slots:
    void iconsAreReal_data();
    void iconsAreReal();
};

void TestPickerIcons::iconsAreReal_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path : {":/res/texture.ico", ":/res/texture transform.ico", ":/res/texture animation.ico",
                             ":/res/custom color.ico", ":/res/nocolor_notexture.ico"})
        QTest::newRow(path) << QString(path);
}

void TestPickerIcons::iconsAreReal()
{
    QFETCH(QString, path);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("ico"));
    QCOMPARE(reader.imageCount(), 3);
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(32, 32));
    QVERIFY(image.hasAlphaChannel());
}

NUV_TEST_MAIN(TestPickerIcons)
#include "tst_pickericons.moc"
