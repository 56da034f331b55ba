/*
 * Runs the start dialog, which fills three lists from template folders and hands back a document
 * definition in m_szDefine. OK takes the current item of the current tab and sets m_bTemplate.
 * Cancel builds a blank document through getDefault. Close, Open and a recent file end the dialog
 * rejected. The black-background choice is kept in the application settings between runs.
 */
#include "kvttemplate.h"

#include "ui_kvttemplate.h"

#include "tovramain.h"

#include "nuvcontentlimits.h"
#include "nuvfilegate.h"
#include "nuvlistfiller.h"
#include "nuvpaths.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvsysutil.h"
#include "nuvtheme.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMenu>
#include <QSettings>

namespace {

// The blank documents; "%1" is the current theme's name. The runs of blanks
// are part of the stored texts.
const char* const kBlackDocument =
    "<presentation theme='%1' shownavigation='0' light1=\"&lt;light name ='light1' color='255,255,255' "
    "speccolor='255,255,255' anglex='135.0' angley='45.0'/&gt;\"                           light2=\"&lt;light "
    "name ='light2' color='255,255,255' speccolor='255,255,255' anglex='20.0' angley='135.0'/&gt;\"          "
    "                 background=\"&lt;node backgroundtype='color' backgroundcolor='0.0,0.0,0.0,0.0'/&gt;\">  "
    "                        <slide name='main' theme='%1'></slide></presentation>";

const char* const kWhiteDocument =
    "<presentation theme='%1' shownavigation='0' light1=\"&lt;light name ='light1' color='255,255,255' "
    "speccolor='255,255,255' anglex='135.0' angley='45.0'/&gt;\"                                light2=\"&lt;light "
    "name ='light2' color='255,255,255' speccolor='255,255,255' anglex='20.0' angley='135.0'/&gt;\"               "
    "                 background=\"&lt;node backgroundtype='color' backgroundcolor='1.0,1.0,1.0,1.0'/&gt;\">       "
    "                        <slide name='main' theme='%1'></slide></presentation>";

// A template document's entry: its first slide's picture and its whole text.
// One over a content limit could never make a document and is left out.
std::optional<NuvListFiller::Entry> templateEntry(const QString& path, const QSize& iconSize)
{
    QByteArray bytes;
    // Any result other than Opened gives no entry.
    if (NuvFileGate::read(path, NuvFileGate::kLargestTemplate, bytes) != NuvFileGate::Opened)
        return std::nullopt;
    const QString text = unpackXmlFrame(bytes);
    QDomDocument doc;
    // parse returns an error text that is empty on success; any error, or a null document, drops
    // the file.
    if (!NuvContentLimits::parse(text, doc).isEmpty() || doc.isNull())
        return std::nullopt;
    const QDomElement slide = doc.documentElement().firstChildElement("slide");
    if (slide.isNull())
        return std::nullopt;
    return NuvListFiller::Entry{QString(), NuvSlide::thumbnailOf(slide, iconSize), text};
}

} // namespace

KvtTemplate::KvtTemplate(QWidget* parent) : QDialog(parent), ui(new Ui::KvtTemplate)
{
    ui->setupUi(this);
    loadTemplate(ui->listText);
    loadTemplate(ui->listLogo);
    loadTemplate(ui->listButton);
    // Double-clicking an item acts as pressing OK, which takes the current item of the current
    // tab.
    for (QListWidget* list : {ui->listText, ui->listLogo, ui->listButton})
        connect(list, &QListWidget::itemDoubleClicked, this, &KvtTemplate::on_btn_OK_clicked);
    connect(ui->btnClose, &QToolButton::clicked, this, &KvtTemplate::on_btn_Close_clicked);
    // The flag is stored as the text "0" or "1" (see on_ck_blackbk_clicked); any non-zero number
    // checks the box.
    ui->ck_blackbk->setChecked(appSettings().value("New Black Background", "0").toString().toInt() != 0);
}

KvtTemplate::~KvtTemplate()
{
    delete ui;
}

void KvtTemplate::loadTemplate(QListWidget* list)
{
    list->setGridSize(QSize(245, 150));
    list->setIconSize(QSize(220, 120));
    // listLogo reads the "logo" folder, listButton "button", and any other list "text".
    const QString sub = list == ui->listLogo ? "logo" : list == ui->listButton ? "button" : "text";
    NuvListFiller::fill(list, file2LocalPath("", "/media/template/" + sub), "*.kvt", false, templateEntry);
}

QString KvtTemplate::getDefault()
{
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    // Without a view or a theme the name "presentation" is used; arg fills both %1 places with the
    // same name.
    const QString theme = view && view->m_pTheme ? view->m_pTheme->currentName() : QString("presentation");
    if (ui->ck_blackbk->isChecked())
        return QString::fromLatin1(kBlackDocument).arg(theme);
    QDomDocument doc;
    // The white document's background attribute is replaced by a serialized gradient node, so the
    // white colour it named is not kept; toString(-1) writes it without line breaks or
    // indentation.
    parseXml(QString::fromLatin1(kWhiteDocument).arg(theme), doc);
    QDomDocument gradient;
    parseXml(QString("<node backgroundtype='gradient'/>"), gradient);
    doc.documentElement().setAttribute("background", gradient.toString(-1));
    return doc.toString(-1);
}

void KvtTemplate::on_ck_blackbk_clicked()
{
    appSettings().setValue("New Black Background", ui->ck_blackbk->isChecked() ? "1" : "0");
}

void KvtTemplate::on_label_Tutorial_linkActivated(QString link)
{
    nuvOpenUrl(QUrl(link));
}

void KvtTemplate::on_btn_OK_clicked()
{
    const int tab = ui->tabWidget->currentIndex();
    // Tab 2 is buttons, tab 1 logos, and any other tab the text list. With no current item the
    // definition is empty, yet the dialog still accepts with m_bTemplate set.
    QListWidget* list = tab == 2 ? ui->listButton : tab == 1 ? ui->listLogo : ui->listText;
    QListWidgetItem* item = list->currentItem();
    m_szDefine = item ? item->data(Qt::UserRole).toString() : QString();
    m_bTemplate = true;
    accept();
}

void KvtTemplate::on_btn_Cancel_clicked()
{
    // m_bTemplate is left as it was, so a caller can tell a blank document from a template.
    m_szDefine = getDefault();
    accept();
}

void KvtTemplate::on_btn_Close_clicked()
{
    reject();
}

void KvtTemplate::on_btn_Open_clicked()
{
    // The dialog closes only when the open succeeded; a cancelled open leaves it on screen.
    if (g_pMain && g_pMain->on_open_triggered())
        reject();
}

void KvtTemplate::on_btn_OpenRecent_clicked()
{
    // An empty menu would show nothing and swallow the next click.
    if (!g_pMain || g_pMain->m_recentFiles.isEmpty())
        return;
    // The menu is made once and cleared on each use, so actions from earlier clicks do not pile
    // up.
    if (!m_pRecentMenu)
        m_pRecentMenu = new QMenu(this);
    m_pRecentMenu->clear();
    const QStringList& files = g_pMain->m_recentFiles;
    // Entries go in reverse order of the list, with its last file at the top.
    for (int i = files.size() - 1; i >= 0; --i) {
        QAction* a = m_pRecentMenu->addAction(files[i]);
        connect(a, &QAction::triggered, this, &KvtTemplate::on_OpenRecent_clicked);
    }
    m_pRecentMenu->popup(ui->btn_OpenRecent->mapToGlobal(QPoint(0, ui->btn_OpenRecent->rect().bottom())));
}

void KvtTemplate::on_OpenRecent_clicked()
{
    auto* action = qobject_cast<QAction*>(sender());
    // As with Open, the dialog closes only when the main window reports that the recent file
    // opened.
    if (g_pMain && action && g_pMain->on_recentFiles_triggered(action))
        reject();
}
