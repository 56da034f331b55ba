/*
 * Checks the templates shipped in the build's support tree. Each .kvt in the text, logo and button
 * folders must load into a presentation with objects on its first slide. Each must also render to
 * more than its background. The start dialog must show at least two entries in each list, the
 * first with an icon. initTestCase points NUV_DATA_DIR at that same tree before any test runs.
 */
#include "nuvtestenv.h"
#include "nuvtestlists.h"

#include "kvttemplate.h"
#include "ui_kvttemplate.h"

#include "nuvpresentation.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDir>
#include "nuvslide.h"
#include "nuvnode.h"

// The templates the build writes into the program's media tree.
class TestTemplateMedia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTemplateOpensAndRenders();
    void startDialogListsThem();
};

void TestTemplateMedia::initTestCase()
{
    qputenv("NUV_DATA_DIR", NUV_BUILD_SUPPORT_DIR);
}

void TestTemplateMedia::everyTemplateOpensAndRenders()
{
    int count = 0;
    for (const char* folder : {"text", "logo", "button"}) {
        const QDir dir(QString(NUV_BUILD_SUPPORT_DIR) + "/media/template/" + folder);
        const QFileInfoList files = dir.entryInfoList({"*.kvt"}, QDir::Files);
        // At least two per folder, so the count after the loops reaches at least six.
        QVERIFY2(files.size() >= 2, folder);
        for (const QFileInfo& info : files) {
            QFile f(info.absoluteFilePath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QOgreGLWidget view(nullptr, false);
            view.resize(320, 180);
            NuvPresentation doc(&view);
            QVERIFY2(doc.initialize(unpackXmlFrame(f.readAll())), qPrintable(info.fileName()));
            QVERIFY(!doc.currentSlide()->m_pRoot->m_children.isEmpty());
            view.setNuvPresentation(&doc);
            const QImage image = view.renderImage(320, 180);
            // Every second pixel in each direction is compared with the one at (2, 2): 320 by 180
            // gives 160 by 90, 14400 samples, of which more than 200 must differ.
            const QRgb corner = image.pixel(2, 2);
            int different = 0;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    different += image.pixel(x, y) != corner;
            QVERIFY2(different > 200, qPrintable(info.fileName())); // objects are drawn, not just the background
            // doc was declared after view, so it is destroyed first; the view lets go of it here
            // before that happens.
            view.setNuvPresentation(nullptr);
            ++count;
        }
    }
    QVERIFY(count >= 6);
}

void TestTemplateMedia::startDialogListsThem()
{
    KvtTemplate dialog(nullptr);
    QVERIFY(nuvtest::listsFilled(dialog));
    for (QListWidget* list : {dialog.ui->listText, dialog.ui->listLogo, dialog.ui->listButton}) {
        QVERIFY(list->count() >= 2);
        QVERIFY(!list->item(0)->icon().isNull());
    }
}

NUV_TEST_MAIN(TestTemplateMedia)
#include "tst_templatemedia.moc"
