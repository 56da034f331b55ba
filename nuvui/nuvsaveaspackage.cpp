/*
 * Runs the save-as-package dialog: it lists the current document's media, then copies the document
 * and its media into a package folder on a worker thread. fillMediaTable fills the table once,
 * keeping fonts aside as a text list. Save picks the folder and asks before entering an existing
 * one it has not used, and packageOrder takes a snapshot of everything into an order for
 * NuvPackageCopier. runInBackground spins a local event loop while the copy runs, so the dialog
 * keeps handling events; m_pCopier is set only for that span, and reject and Close use it to turn
 * a close into a cancel. After a successful copy, the files it wrote are recorded with their
 * content hashes in the settings, and later orders read them back through earlierWrites.
 */
#include "nuvsaveaspackage.h"
#include "ui_nuvsaveaspackage.h"

#include "nuvcloserequest.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvshutdown.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "qogreglwidget.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <memory>

namespace {

// Used when the document has no file name; packageName adds _1, _2 and so on to avoid existing
// folders.
const char* const kUnsavedName = "maker_proj";

QSettings packageSettings()
{
    // Opens the same INI file each time, so what one call writes, the next one reads.
    return QSettings(getAppdataPath(), QSettings::IniFormat);
}

// The files packages wrote, each as "<SHA-1 of its content> <absolute path>",
// newest last. A file still holding what a package wrote is that package's
// to replace; one the user changed or put there is theirs.
const char* const kWrittenKey = "Package Files";
// Cap on remembered entries; the oldest go first.
const int kWrittenKept = 1000;

QString writtenPath(const QString& entry)
{
    // Everything after the first space, so paths that contain spaces come back whole.
    return entry.mid(entry.indexOf(' ') + 1);
}

QHash<QString, QByteArray> earlierWrites()
{
    QHash<QString, QByteArray> files;
    // Entries with no space, or that start with one, are skipped; a later entry for the same path
    // overwrites an earlier one.
    for (const QString& entry : packageSettings().value(kWrittenKey).toStringList())
        if (entry.indexOf(' ') > 0)
            files.insert(writtenPath(entry), entry.left(entry.indexOf(' ')).toLatin1());
    return files;
}

void rememberWritten(const NuvPackageCopier::Written& files)
{
    QSet<QString> paths;
    for (const auto& file : files)
        paths.insert(file.first);
    QSettings settings = packageSettings();
    QStringList entries = settings.value(kWrittenKey).toStringList();
    // Old entries for the same paths are dropped, so each path keeps one entry: the newest.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const QString& e) { return paths.contains(writtenPath(e)); }),
                  entries.end());
    for (const auto& file : files)
        entries.append(QString::fromLatin1(file.second) + ' ' + file.first);
    // Example: 998 entries plus 5 new ones, 2 of which replace old paths, give 1001, so the single
    // oldest is dropped.
    while (entries.size() > kWrittenKept)
        entries.removeFirst();
    settings.setValue(kWrittenKey, entries);
}

// A close of the main window asked while the dialog asked something.
bool closeAsked()
{
    return NuvCloseRequest::instance().isAsked();
}

NuvPresentation* currentDocument()
{
    QOgreGLWidget* view = getOgreGL();
    // Null when there is no view; the table then stays empty and Save refuses to start.
    return view ? view->m_pPresentation : nullptr;
}

} // namespace

NuvSaveasPackage::NuvSaveasPackage(int mode, bool defineOption, QWidget* parent)
    : QDialog(parent), m_nMode(mode), m_bDefineOption(defineOption), ui(new Ui_NuvSaveasPackage)
{
    ui->setupUi(this);
    setWindowTitle(tr("Save As Package"));
    // The media paths take the room the kind leaves, so "Type" is always in
    // view, whatever the dialog's width.
    QHeaderView* header = ui->tableMedia->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    // The media list is taken once, here, and packageOrder later reads it back from the table,
    // while the document text is taken at save time.
    fillMediaTable(currentDocument());
    // The box is hidden, yet its state read from the settings still decides whether tellSaved
    // reveals the folder.
    ui->ck_openfolder->hide();
    ui->ck_openfolder->setChecked(packageSettings().value("Open Export Folder", "1").toString().toInt() != 0);
    // A close of the main window stops a save as Close does, then closes.
    connect(&NuvCloseRequest::instance(), &NuvCloseRequest::closeAsked, this, &NuvSaveasPackage::reject);
}

NuvSaveasPackage::~NuvSaveasPackage()
{
    delete ui;
}

void NuvSaveasPackage::fillMediaTable(NuvPresentation* document)
{
    QMap<QString, QString> media;
    if (document)
        document->getMdieList(media);
    int fonts = 0;
    for (auto it = media.cbegin(); it != media.cend(); ++it) {
        // Fonts get no table row and are not handed to the copy as media; they only go into the
        // text list, one per line.
        if (it.value() == "font") {
            m_szFontList += it.key() + "\r\n";
            ++fonts;
            continue;
        }
        const int row = ui->tableMedia->rowCount();
        ui->tableMedia->insertRow(row);
        ui->tableMedia->setItem(row, 0, new QTableWidgetItem(it.key()));
        ui->tableMedia->setItem(row, 1, new QTableWidgetItem(it.value()));
    }
    if (fonts > 0)
        m_szFontList += "\r\nPlease copy and install above fonts if they does not exist.";
}

void NuvSaveasPackage::reject()
{
    // With no copy running, a close is a plain close.
    if (!m_pCopier) {
        QDialog::reject();
        return;
    }
    // During a copy the close waits: the copy is cancelled, and on_btn_Save closes the dialog once
    // runInBackground returns.
    m_bCloseWhenStopped = true;
    m_pCopier->cancel();
}

void NuvSaveasPackage::on_btn_Close_clicked()
{
    // Close during a copy only cancels; the dialog stays open.
    if (m_pCopier)
        m_pCopier->cancel();
    else
        reject();
}

void NuvSaveasPackage::on_btn_SavePath_clicked()
{
    const QString folder = nuvGetExistingDirectory(this, tr("Save Package"), getLastOpenPath(0, QString(), m_nProduct),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (folder.isEmpty())
        return;
    ui->ed_SavePath->setText(folder);
    setLastOpenPath(0, folder, m_nProduct);
}

void NuvSaveasPackage::on_btn_Save_clicked()
{
    // A click that reaches here through the local event loop while a copy runs starts nothing.
    if (m_pCopier)
        return;
    if (ui->ed_SavePath->text().isEmpty())
        on_btn_SavePath_clicked();
    const QString savePath = ui->ed_SavePath->text();
    NuvPresentation* document = currentDocument();
    // closeAsked is checked after each question, since the main window may have asked to close
    // while a modal box was open.
    if (savePath.isEmpty() || !document || closeAsked())
        return;
    ui->progressBar_Save->setValue(0);
    // Example: savePath "out" and document "show.v1.nuv" give the absolute, cleaned path of
    // out/show, since baseName stops at the first dot.
    const QString folder = QDir::cleanPath(QDir(savePath).absoluteFilePath(packageName(savePath, document)));
    if (!mayUseFolder(folder) || closeAsked())
        return;
    // The copier lives on this stack frame; runInBackground waits for its thread, so the copier
    // outlives the copy.
    NuvPackageCopier copier(packageOrder(document, folder));
    const NuvPackageCopier::Outcome outcome = runInBackground(copier);
    // A cancelled copy gets no message.
    if (outcome == NuvPackageCopier::Saved)
        tellSaved(copier, folder);
    else if (outcome == NuvPackageCopier::Failed)
        tellFailure(copier);
    // An ending program closes what it started.
    if (m_bCloseWhenStopped || NuvShutdown::quitting()) {
        // Cleared so that this close request does not carry over to a later save.
        m_bCloseWhenStopped = false;
        QDialog::reject();
    }
}

QString NuvSaveasPackage::packageName(const QString& savePath, const NuvPresentation* document) const
{
    // An unsaved document has an empty file name, so the name comes from the loop below:
    // maker_proj, then maker_proj_1, maker_proj_2 and so on, stopping at the first that does not
    // exist in savePath.
    const QString name = QFileInfo(document->m_szFile).baseName();
    if (!name.isEmpty())
        return name;
    const QDir parent(savePath);
    QString candidate = kUnsavedName;
    for (int i = 1; parent.exists(candidate); ++i)
        candidate = QString("%1_%2").arg(kUnsavedName).arg(i);
    return candidate;
}

// A folder that existed before and that this dialog has not used yet may
// be the user's own (their document folder, an older package): asks first.
bool NuvSaveasPackage::mayUseFolder(const QString& folder)
{
    // Short-circuits: a folder that does not exist, or one this dialog already saved into, is used
    // without asking; otherwise the default answer is No.
    return !QFileInfo(folder).isDir() || m_packageFolders.contains(folder)
           || nuvQuestion(this, QString(),
                          tr("The folder %1 already exists.\nDo you want to save the package into it? "
                             "Files already in it are kept.")
                              .arg(QDir::toNativeSeparators(folder)),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                  == QMessageBox::Yes;
}

// Everything the copy needs from the document and the dialog, taken now:
// the copy reads neither while it runs.
NuvPackageCopier::Order NuvSaveasPackage::packageOrder(NuvPresentation* document, const QString& folder) const
{
    NuvPackageCopier::Order order;
    order.folder = folder;
    order.documentFile = document->m_szFile;
    order.documentXml = document->getPresentationDefine(m_bDefineOption, true, false);
    order.fontList = m_szFontList.toLatin1();
    // Media comes from the table rows, so the copy gets what the user saw listed.
    for (int row = 0; row < ui->tableMedia->rowCount(); ++row)
        order.media.append({ui->tableMedia->item(row, 0)->text(), ui->tableMedia->item(row, 1)->text()});
    // Read from the settings now, so the copy sees the writes recorded by earlier saves.
    order.earlierWrites = earlierWrites();
    return order;
}

// Runs the copy on a thread of its own while this thread goes on with its
// events, and returns once the copy has ended, whatever ended it.
NuvPackageCopier::Outcome NuvSaveasPackage::runInBackground(NuvPackageCopier& copier)
{
    // Overwritten with run's result. The lambda captures by reference, which holds because
    // thread->wait below ends the thread before these locals go.
    NuvPackageCopier::Outcome outcome = NuvPackageCopier::Cancelled;
    std::unique_ptr<QThread> thread(QThread::create([&] { outcome = copier.run(); }));
    QEventLoop loop;
    // The worker's finished signal ends the nested loop.
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // Reports are emitted on the worker thread and arrive queued on this one.
    connect(&copier, &NuvPackageCopier::progressed, this, &NuvSaveasPackage::showProgress);
    m_pCopier = &copier;
    showSaving(true);
    thread->start();
    if (!thread->isFinished())
        loop.exec();
    // A quitting program ends every event loop at once: the copy then stops
    // within a chunk and takes back what it wrote.
    if (!thread->isFinished())
        copier.cancel();
    // Waits in any case, so outcome is final and the copier is no longer in use.
    thread->wait();
    disconnect(&copier, nullptr, this, nullptr);
    // Once this is null, showProgress drops any report still queued.
    m_pCopier = nullptr;
    showSaving(false);
    return outcome;
}

void NuvSaveasPackage::showProgress(int done, int total, const QString& file)
{
    // Reports still queued when the copy ended come too late.
    if (!m_pCopier || total <= 0)
        return;
    // Example: done 3 of 8 gives 3 * 100 / 8 = 37 by integer division, and the label names file 4
    // of 8, the one being copied.
    ui->progressBar_Save->setValue(done * 100 / total);
    // At done == total the last label stays until showSaving clears it.
    if (done < total)
        ui->lb_Copying->setText(tr("Copying %1 (%2 of %3)").arg(QFileInfo(file).fileName()).arg(done + 1).arg(total));
}

void NuvSaveasPackage::tellSaved(const NuvPackageCopier& copier, const QString& folder)
{
    // Recorded only on success, so later saves can recognise these files as package-written.
    rememberWritten(copier.written());
    // This folder will not prompt again in mayUseFolder.
    m_packageFolders.insert(folder);
    ui->progressBar_Save->setValue(100);
    const bool reveal = ui->ck_openfolder->isChecked();
    packageSettings().setValue("Open Export Folder", Int2Str(reveal ? 1 : 0));
    QStringList problems;
    for (const NuvPackageCopier::Problem& problem : copier.problems())
        problems << problemText(problem);
    // Problems and renames each get their own box, the warning first; the folder is revealed after
    // both.
    if (!problems.isEmpty())
        nuvWarning(this, QString(),
                   tr("The package was saved to %1, but these files are missing from it; "
                      "the document copy keeps their old paths:\n%2")
                       .arg(QDir::toNativeSeparators(folder), problems.join('\n')));
    if (!copier.renamed().isEmpty())
        nuvInformation(this, QString(),
                       tr("The package was saved to %1. Files already in the folder were kept; "
                          "these were written under new names:\n%2")
                           .arg(QDir::toNativeSeparators(folder), copier.renamed().join('\n')));
    if (reveal)
        nuvRevealOutput(this, folder);
}

void NuvSaveasPackage::tellFailure(const NuvPackageCopier& copier)
{
    const QString path = QDir::toNativeSeparators(copier.failedPath());
    QString text;
    // Each failure kind names what failed; failedPath fills %1 and failureReason fills %2 where
    // used.
    switch (copier.failure()) {
    case NuvPackageCopier::FolderNotMade:
        text = tr("The package folder %1 could not be created.").arg(path);
        break;
    case NuvPackageCopier::FolderIsLink:
        text = tr("The package could not be saved: %1 is a link to another folder, and a package is never "
                  "written through a link.\nChoose another folder for the package.")
                   .arg(path);
        break;
    case NuvPackageCopier::DocumentNotWritten:
        text = tr("The package could not be saved: the document %1 could not be written.\n%2")
                   .arg(path, copier.failureReason());
        break;
    // Any other failure kind reports the path and the copier's reason.
    default:
        text = tr("The package could not be saved: %1 could not be written.\n%2").arg(path, copier.failureReason());
        break;
    }
    nuvWarning(this, QString(), text);
}

QString NuvSaveasPackage::problemText(const NuvPackageCopier::Problem& problem) const
{
    QString reason;
    switch (problem.trouble) {
    case NuvPackageCopier::UnknownKind:
        reason = tr("\"%1\" is not a kind of media the package holds").arg(problem.kind);
        break;
    case NuvPackageCopier::ClimbsOut:
        reason = tr("the path leads out of the media folder");
        break;
    case NuvPackageCopier::NotFound:
        reason = tr("not found");
        break;
    case NuvPackageCopier::NotAFile:
        reason = tr("not a plain file");
        break;
    case NuvPackageCopier::LeadsOut:
        reason = tr("a link that leads out of the document's folder");
        break;
    case NuvPackageCopier::NotItsKind:
        reason = tr("a link to a file that is not %1").arg(kindName(problem.kind));
        break;
    case NuvPackageCopier::NotCopied:
        reason = tr("could not be copied");
        break;
    case NuvPackageCopier::NotWritten:
        reason = tr("could not be written");
        break;
    }
    return QString("%1: %2").arg(QDir::toNativeSeparators(problem.file), reason);
}

// What a file of a media kind must be, for the user.
QString NuvSaveasPackage::kindName(const QString& kind) const
{
    if (kind == "video")
        return tr("a video");
    if (kind == "model")
        return tr("a 3D model");
    if (kind == "svg")
        return tr("an SVG drawing");
    if (kind == "background")
        return tr("a picture or a video");
    // Any other kind, including an unknown one, is described as a picture.
    return tr("a picture");
}

// While a package is saved its settings stay as they are and Close cancels.
void NuvSaveasPackage::showSaving(bool saving)
{
    ui->ck_openfolder->setEnabled(!saving);
    ui->btn_Save->setEnabled(!saving);
    ui->btn_SavePath->setEnabled(!saving);
    ui->btn_Close->setText(saving ? tr("Cancel") : tr("Close"));
    setWindowTitle(saving ? tr("Saving the package…") : tr("Save As Package"));
    ui->lb_Copying->clear();
}

void NuvSaveasPackage::on_read()
{
    // Works only as a slot connected to a QIODevice signal; any other sender is ignored.
    auto* device = qobject_cast<QIODevice*>(sender());
    if (!device)
        return;
    QByteArray bytes = device->readAll();
    // The text ends at the first NUL byte.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QString text = QString::fromUtf8(bytes);
    nuvWarning(this, QString(), text);
    // The log sits in the folder of the application data file, and WriteOnly rewrites it each
    // time, so it holds only the last message.
    QFile log(QFileInfo(getAppdataPath()).absolutePath() + "/package.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(text.toLatin1());
}
