#include "nuvtestenv.h"

#include <QImageReader>

// The colour picker and the text format picker of the dialogs library find
// these in the application's resources; every program linking the
// application library must carry them.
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
    // The text format picker's buttons.
    for (const char* path : {":/res/underline.ico", ":/res/strikeout.ico", ":/res/textsp.ico", ":/res/textsu.ico",
                             ":/res/line head.ico", ":/res/2d hor_text.ico", ":/res/2d ver_text.ico",
                             ":/res/align text left.ico", ":/res/align text center.ico", ":/res/align text right.ico",
                             ":/res/align text distributed.ico", ":/res/align text top.ico",
                             ":/res/align text ver_center.ico", ":/res/align text bottom.ico"})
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
