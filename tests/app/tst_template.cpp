/*
 * Tests the template dialog against templates written into the sandbox's media tree. It covers its
 * three lists and what OK, a double click and Cancel leave in m_szDefine and m_bTemplate. It also
 * covers the black-background setting the dialog reads and writes, and the main window's
 * recent-files popup. initTestCase writes every template before any test builds its own dialog,
 * and listsFilled waits until that dialog has filled its lists.
 */
#include "nuvtestenv.h"
#include "nuvtestlists.h"

#include "kvttemplate.h"
#include "tovramain.h"
#include "ui_kvttemplate.h"

#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvxmlutil.h"

#include <QBuffer>
#include <QDomDocument>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>

namespace {

// Writes xml, packed in the program's document frame, to media/template/<folder>/<name>, making
// the folder first. QVERIFY in this void helper only returns from the helper; the calling test
// goes on.
void writeTemplate(const QString& folder, const QString& name, const QString& xml)
{
    QDir().mkpath(file2LocalPath("", "/media/template/" + folder));
    QFile f(file2LocalPath("template/" + folder + "/" + name, "/media"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(packXmlFrame(xml));
}

// A one-slide document whose icon is the given base64 text; compressed goes into icon_compress,
// and the templates below pair 1 with qCompress output and 0 with a plain PNG.
QString slideWithIcon(const QByteArray& iconBase64, int compressed)
{
    return QString("<presentation><slide name='main' icon_compress='%1'><icon>%2</icon></slide></presentation>")
        .arg(compressed)
        .arg(QString::fromLatin1(iconBase64));
}

// A 22 by 14 red PNG in base64, used both as it is and, after qCompress, as a compressed icon.
QByteArray pngBase64()
{
    QImage img(22, 14, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return png.toBase64();
}

} // namespace

class TestTemplate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listsTemplatesInNameOrder();
    void okGivesSelectionOrEmpty();
    void doubleClickIsOk();
    void blankDocuments();
    void recentPopupNewestFirst();
    void noRecentFilesNoPopup();
};

void TestTemplate::initTestCase()
{
    // Removes the settings file so no stored value, such as the black background, carries over
    // from an earlier run.
    QFile::remove(getAppdataPath());
    writeTemplate("text", "b.kvt", slideWithIcon(pngBase64(), 0));
    writeTemplate("text", "a.kvt", slideWithIcon(qCompress(QByteArray::fromBase64(pngBase64())).toBase64(), 1));
    writeTemplate("text", "c.kvt", slideWithIcon("bm90IHpsaWI=", 1)); // icon does not inflate
    // Neither this unclosed document nor the one without a slide is counted among the three Text
    // rows; notes.txt is left out by its suffix.
    writeTemplate("text", "broken.kvt", "<presentation><slide>");
    writeTemplate("text", "noslide.kvt", "<presentation/>");
    writeTemplate("text", "notes.txt", slideWithIcon(pngBase64(), 0)); // not a document file
    writeTemplate("logo", "logo.kvt", "<presentation title='logo'><slide/></presentation>");
}

void TestTemplate::listsTemplatesInNameOrder()
{
    KvtTemplate t(nullptr);
    QVERIFY(nuvtest::listsFilled(t));
    QCOMPARE(t.ui->listText->count(), 3);
    QCOMPARE(t.ui->listLogo->count(), 1);
    QCOMPARE(t.ui->listButton->count(), 0); // missing folder: empty tab
    QCOMPARE(t.ui->listText->gridSize(), QSize(245, 150));
    // Row 0 is a.kvt, the only one written with icon_compress='1', so rows are in name order
    // although b.kvt was written first.
    QVERIFY(t.ui->listText->item(0)->data(Qt::UserRole).toString().contains("icon_compress='1'"));
    // a's compressed icon and b's plain one both give icons; c's icon does not inflate, so its row
    // is still listed but has none.
    QVERIFY(!t.ui->listText->item(0)->icon().isNull());
    QVERIFY(!t.ui->listText->item(1)->icon().isNull());
    QVERIFY(t.ui->listText->item(2)->icon().isNull());
    QVERIFY(!(t.ui->listText->item(0)->flags() & Qt::ItemIsDragEnabled));
    QCOMPARE(t.ui->tabWidget->currentIndex(), 0);
}

void TestTemplate::okGivesSelectionOrEmpty()
{
    KvtTemplate t(nullptr);
    QVERIFY(nuvtest::listsFilled(t));
    // Tab 1 is Logo; OK with no row current there still accepts, with m_bTemplate set and an empty
    // define.
    t.ui->tabWidget->setCurrentIndex(1);
    t.ui->btn_OK->click();
    QCOMPARE(t.result(), int(QDialog::Accepted));
    QVERIFY(t.m_bTemplate);
    QVERIFY(t.m_szDefine.isEmpty());
    t.ui->listLogo->setCurrentRow(0);
    t.ui->btn_OK->click();
    QVERIFY(t.m_szDefine.contains("title='logo'"));
    t.ui->btn_Close->click();
    QCOMPARE(t.result(), int(QDialog::Rejected));
}

void TestTemplate::doubleClickIsOk()
{
    KvtTemplate t(nullptr);
    QVERIFY(nuvtest::listsFilled(t));
    QListWidgetItem* item = t.ui->listText->item(1);
    t.ui->listText->setCurrentItem(item);
    // The signal is emitted directly as a double click would; the dialog accepts with that row's
    // stored document text.
    emit t.ui->listText->itemDoubleClicked(item);
    QCOMPARE(t.result(), int(QDialog::Accepted));
    QCOMPARE(t.m_szDefine, item->data(Qt::UserRole).toString());
}

void TestTemplate::blankDocuments()
{
    // Written before the dialog is built, because the dialog reads it at construction; the value
    // is the string 1.
    QSettings(getAppdataPath(), QSettings::IniFormat).setValue("New Black Background", "1");
    KvtTemplate t(nullptr);
    QVERIFY(t.ui->ck_blackbk->isChecked());
    // getDefault builds the blank document; with the box checked, its colour is all zeros.
    QString black = t.getDefault();
    QVERIFY(black.contains("backgroundcolor='0.0,0.0,0.0,0.0'"));
    QVERIFY(black.contains("theme='presentation'"));
    // Unchecking writes 0 back to the settings at once.
    t.ui->ck_blackbk->click();
    QCOMPARE(QSettings(getAppdataPath(), QSettings::IniFormat).value("New Black Background").toString(), QString("0"));
    // Cancel accepts with a blank document; m_bTemplate is reset first so the check below shows
    // Cancel did not set it.
    t.m_bTemplate = false;
    t.ui->btn_Cancel->click();
    QCOMPARE(t.result(), int(QDialog::Accepted));
    QVERIFY(!t.m_bTemplate);
    NuvPresentation doc(nullptr);
    // With the box now off, the blank document's background is a gradient, and the define is a
    // single line.
    QVERIFY(doc.initialize(t.m_szDefine));
    QVERIFY(doc.GetBackGround("<node/>").contains("backgroundtype='gradient'"));
    QVERIFY(!t.m_szDefine.contains('\n'));
}

void TestTemplate::recentPopupNewestFirst()
{
    TovraMain w(nullptr);
    // Stored oldest first; the popup lists them newest first.
    w.m_recentFiles = QStringList{"/a.kvt", "/b.kvt", "/c.kvt"};
    w.createTemplate();
    w.m_pTemplate->ui->btn_OpenRecent->click();
    QMenu* menu = w.m_pTemplate->m_pRecentMenu;
    QVERIFY(menu);
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    QCOMPARE(texts, QStringList({"/c.kvt", "/b.kvt", "/a.kvt"}));
    menu->hide();
    // A recent entry that cannot be opened keeps the dialog open.
    nuvtest::installDefaultHandler();
    QSignalSpy rejected(w.m_pTemplate, &QDialog::rejected);
    menu->actions().first()->trigger();
    QCOMPARE(rejected.count(), 0);
}

void TestTemplate::noRecentFilesNoPopup()
{
    TovraMain w(nullptr);
    w.m_recentFiles.clear();
    w.createTemplate();
    w.m_pTemplate->ui->btn_OpenRecent->click();
    QMenu* menu = w.m_pTemplate->m_pRecentMenu;
    // The menu may never be made; if it is, it stays hidden, and no popup is active.
    QVERIFY(!menu || !menu->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
}

NUV_TEST_MAIN(TestTemplate)
#include "tst_template.moc"
