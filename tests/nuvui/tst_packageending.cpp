// A program that ends while a package is saved. The program counts as
// ending from then on, for good, so this test program holds that test alone.
#include "nuvpackagefixtures.h"
#include "nuvtestenv.h"

#include "nuvpresentation.h"
#include "nuvsaveaspackage.h"
#include "nuvshutdown.h"
#include "qogreglwidget.h"

#include <QProgressBar>
#include <QPushButton>

class TestPackageEnding : public QObject
{
    Q_OBJECT
private slots:
    void endingProgramStopsTheCopy();
};

// The copy stops, takes back all it wrote and the dialog closes, with
// nothing told: the user asked the program to end.
void TestPackageEnding::endingProgramStopsTheCopy()
{
    const QString root = nuvtest::sandbox().path();
    const QStringList pictures = nuvtest::writeLargePictures(root + "/pictures", 40, 2 << 20);
    QVERIFY(!pictures.isEmpty());
    QOgreGLWidget view(nullptr, true);
    auto* document = new NuvPresentation(&view);
    QVERIFY(document->initialize(nuvtest::documentNaming(pictures)));
    document->m_szFile = root + "/docs/ending.kvt";
    view.setNuvPresentation(document);
    const QString folder = root + "/ending";
    QDir().mkpath(folder);
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::ExistingDirectory)
            return folder;
        return nuvtest::defaultAnswer(r);
    });

    NuvSaveasPackage dialog(0, true);
    dialog.show();
    bool ended = false;
    connect(dialog.findChild<QProgressBar*>("progressBar_Save"), &QProgressBar::valueChanged, &dialog, [&](int value) {
        if (value > 0 && !ended) {
            ended = true;
            NuvShutdown::begin();
        }
    });
    dialog.findChild<QPushButton*>("btn_Save")->click();

    QVERIFY(ended);
    QVERIFY(!dialog.isVisible());
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    for (const NuvPromptRequest& r : NuvPrompt::log())
        QVERIFY2(r.kind == NuvPromptRequest::ExistingDirectory, qPrintable(r.text));
    view.setNuvPresentation(nullptr);
    delete document;
}

NUV_TEST_MAIN(TestPackageEnding)
#include "tst_packageending.moc"
