// A render size changed from any of the dialogs that offer it is saved with
// the document: Exit asks about it as about any other change.
#include "nuvapptest.h"

#include "kvtstatusbar.h"
#include "ui_tovramain.h"

#include "nuvresolutionsetup.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>

namespace {

// The size the render size dialog is given; an invalid one: OK as it opens.
QSize g_newSize;
QStringList g_questions;

std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    if (r.kind == NuvPromptRequest::Question) {
        g_questions << r.text;
        return int(QMessageBox::Cancel); // the window stays for the next checks
    }
    if (r.kind != NuvPromptRequest::Exec)
        return nuvtest::defaultAnswer(r);
    if (auto* setup = qobject_cast<NuvResolutionSetup*>(r.dialog)) {
        if (g_newSize.isValid()) {
            nuvtest::formWidget<QComboBox>(*setup, "cmb_sizetype")->setCurrentIndex(0); // pixels
            nuvtest::formWidget<QDoubleSpinBox>(*setup, "ed_width")->setValue(g_newSize.width());
            nuvtest::formWidget<QDoubleSpinBox>(*setup, "ed_height")->setValue(g_newSize.height());
        }
        setup->accept();
        return setup->result();
    }
    // An export's dialog: Change, then Cancel the export.
    nuvtest::formWidget<QPushButton>(*r.dialog, "btn_changeSize")->click();
    return int(QDialog::Rejected);
}

// A text moving over a second, so that Export Animation has frames to offer.
const char* const kAnimated =
    "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>"
    "<node nodeid='2' type='basenode' subtype='text' width='60' height='20' animatestyle='1' animatelen='1'>"
    "<textelement text='Hi' type='1' depth='4'/></node></slide></presentation>";

} // namespace

class TestRenderSizeChange : public QObject
{
    Q_OBJECT
private slots:
    void changeThenExitAsksToSave_data();
    void changeThenExitAsksToSave();
};

void TestRenderSizeChange::changeThenExitAsksToSave_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("asks");
    QTest::newRow("Export Image, Change") << "image" << QSize(800, 600) << true;
    QTest::newRow("Export Animation, Change") << "animation" << QSize(800, 600) << true;
    QTest::newRow("Setup, Rendering Size") << "setup" << QSize(800, 600) << true;
    QTest::newRow("Setup, OK without a change") << "setup" << QSize() << false;
}

// The view takes the new size at once; the document's file keeps it only
// when saved, so Exit asks first. OK on the size as it was changes nothing.
void TestRenderSizeChange::changeThenExitAsksToSave()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, asks);
    auto window = nuvtest::startWindowWithDocument();
    QVERIFY(window);
    nuvtest::openDefine(*window, kAnimated);
    QVERIFY(!window->m_pPresentation->m_bModified);
    g_newSize = size;
    g_questions.clear();
    NuvPrompt::setHandler(answer);

    if (path == "image")
        window->on_actionExport_triggered();
    else if (path == "animation")
        window->on_actionExport_Animation_triggered();
    else
        window->findChild<QAction*>("actionRendering_Size")->trigger();
    if (size.isValid())
        QCOMPARE(window->m_pStatusbar->sizeText(), QString("Render Size:%1X%2").arg(size.width()).arg(size.height()));

    window->ui->action_Exit->trigger();
    nuvtest::installDefaultHandler();
    QCOMPARE(g_questions.size(), asks ? 1 : 0);
    if (asks) {
        QVERIFY2(g_questions.first().contains("was modified.\nDo you want to save changes to it?"),
                 qPrintable(g_questions.first()));
        QVERIFY(window->isVisible()); // Cancel keeps the program
        window->m_pPresentation->setModified(false);
    }
}

NUV_TEST_MAIN(TestRenderSizeChange)
#include "tst_rendersizechange.moc"
