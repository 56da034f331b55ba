/*
 * Routes the program's message boxes, file, folder, colour, number and text questions, dialog
 * runs, opened links and started programs through NuvPrompt::ask. ask logs each request and, while
 * a handler is installed, returns that handler's answer in place of showing anything. Each wrapper
 * builds a NuvPromptRequest with makeRequest and fills the fields its kind uses. It falls back to
 * the Qt dialog, desktop service or spawned program only when ask gives no answer. The handler and
 * the log are function-local statics shared by every caller on the GUI thread.
 */
#include "nuvprompt.h"

#include "nuvspawnedprogram.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QThread>

namespace {

// Stays empty until setHandler, and becomes empty again after clearHandler; ask tests it before
// calling it.
NuvPrompt::Handler& handler()
{
    static NuvPrompt::Handler h;
    return h;
}

// Holds every request passed to ask, answered or not, until clearLog; log() hands out a reference
// to this same vector.
QVector<NuvPromptRequest>& requestLog()
{
    static QVector<NuvPromptRequest> l;
    return l;
}

NuvPromptRequest makeRequest(NuvPromptRequest::Kind kind, const QString& title, const QString& text)
{
    NuvPromptRequest r;
    r.kind = kind;
    r.title = title;
    r.text = text;
    return r;
}

QMessageBox::StandardButton messageBox(NuvPromptRequest::Kind kind, QWidget* parent, const QString& title,
                                       const QString& text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton)
{
    NuvPromptRequest r = makeRequest(kind, title, text);
    r.buttons = int(buttons);
    r.defaultButton = int(defaultButton);
    // A handler answers with the button's integer value, so an answer of int(QMessageBox::No)
    // returns No. Without an answer, the Qt box for the kind is shown.
    if (auto answer = NuvPrompt::ask(r))
        return QMessageBox::StandardButton(answer->toInt());
    switch (kind) {
    case NuvPromptRequest::Question: return QMessageBox::question(parent, title, text, buttons, defaultButton);
    case NuvPromptRequest::Warning: return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    // Any kind other than Question and Warning shows an information box.
    default: return QMessageBox::information(parent, title, text, buttons, defaultButton);
    }
}

// A handler answers a file dialog with the name alone, or with the name and
// the filter the user chose.
QString answeredFile(const QVariant& answer, QString* selectedFilter)
{
    // A plain string answer gives a one-element list, which leaves selectedFilter unchanged. A
    // two-element list also sets the filter. An empty answer gives an empty name, as a cancelled
    // dialog does.
    const QStringList parts = answer.toStringList();
    if (selectedFilter && parts.size() > 1)
        *selectedFilter = parts.at(1);
    return parts.value(0);
}

} // namespace

void NuvPrompt::setHandler(Handler h)
{
    handler() = std::move(h);
}

void NuvPrompt::clearHandler()
{
    handler() = nullptr;
}

const QVector<NuvPromptRequest>& NuvPrompt::log()
{
    return requestLog();
}

void NuvPrompt::clearLog()
{
    requestLog().clear();
}

std::optional<QVariant> NuvPrompt::ask(const NuvPromptRequest& request)
{
    // Prompts belong to the GUI thread; a worker must return failures instead.
    Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
    // Logged before the handler runs, so the log also holds requests that end in a real dialog.
    requestLog().append(request);
    if (handler())
        return handler()(request);
    return std::nullopt;
}

QMessageBox::StandardButton nuvQuestion(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return messageBox(NuvPromptRequest::Question, parent, title, text, buttons, def);
}

QMessageBox::StandardButton nuvInformation(QWidget* parent, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return messageBox(NuvPromptRequest::Information, parent, title, text, buttons, def);
}

QMessageBox::StandardButton nuvWarning(QWidget* parent, const QString& title, const QString& text,
                                       QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def)
{
    return messageBox(NuvPromptRequest::Warning, parent, title, text, buttons, def);
}

void nuvAbout(QWidget* parent, const QString& title, const QString& text)
{
    NuvPromptRequest r = makeRequest(NuvPromptRequest::Information, title, text);
    r.buttons = int(QMessageBox::Ok);
    // Any answer from a handler is ignored; only its presence keeps the about box from showing.
    if (!NuvPrompt::ask(r))
        QMessageBox::about(parent, title, text);
}

namespace {

// A file to open or to save as: the installed handler's answer, or the
// toolkit's dialog.
template <typename Dialog>
QString askForFile(NuvPromptRequest::Kind kind, const QString& caption, const QString& dir, const QString& filter,
                   QString* selectedFilter, Dialog dialog)
{
    // File kinds carry no text; the start folder and the filter travel in folder and filter.
    NuvPromptRequest r = makeRequest(kind, caption, QString());
    r.folder = dir;
    r.filter = filter;
    if (auto answer = NuvPrompt::ask(r))
        return answeredFile(*answer, selectedFilter);
    return dialog();
}

} // namespace

QString nuvGetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                           QString* selectedFilter, QFileDialog::Options options)
{
    // The lambda captures by reference, so the fallback dialog writes the chosen filter straight
    // into the caller's selectedFilter.
    return askForFile(NuvPromptRequest::OpenFile, caption, dir, filter, selectedFilter, [&] {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
    });
}

QString nuvGetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                           QString* selectedFilter, QFileDialog::Options options)
{
    return askForFile(NuvPromptRequest::SaveFile, caption, dir, filter, selectedFilter, [&] {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
    });
}

QString nuvGetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
                                QFileDialog::Options options)
{
    NuvPromptRequest r = makeRequest(NuvPromptRequest::ExistingDirectory, caption, QString());
    r.folder = dir;
    if (auto answer = NuvPrompt::ask(r))
        return answer->toString();
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

QColor nuvGetColor(const QColor& initial, QWidget* parent, const QString& title,
                   QColorDialog::ColorDialogOptions options)
{
    // The initial colour travels as #AARRGGBB text. The handler answers with a QColor in the
    // variant; any other variant gives an invalid colour.
    NuvPromptRequest r = makeRequest(NuvPromptRequest::Color, title, initial.name(QColor::HexArgb));
    if (auto answer = NuvPrompt::ask(r))
        return answer->value<QColor>();
    return QColorDialog::getColor(initial, parent, title, options);
}

int nuvGetInt(QWidget* parent, const QString& title, const QString& label, int value, int min, int max,
              int step, bool* ok)
{
    NuvPromptRequest r = makeRequest(NuvPromptRequest::Int, title, label);
    // The starting value travels as text in folder. An invalid answer means cancel: ok becomes
    // false and the value comes back unchanged, so a start of 5 answered with QVariant() returns
    // 5. min, max and step reach only the real dialog, so a handler's number is not clamped.
    r.folder = QString::number(value);
    if (auto answer = NuvPrompt::ask(r)) {
        if (ok)
            *ok = answer->isValid();
        return answer->isValid() ? answer->toInt() : value;
    }
    return QInputDialog::getInt(parent, title, label, value, min, max, step, ok);
}

QString nuvGetText(QWidget* parent, const QString& title, const QString& label, const QString& text, bool* ok)
{
    NuvPromptRequest r = makeRequest(NuvPromptRequest::Text, title, label);
    r.folder = text;
    if (auto answer = NuvPrompt::ask(r)) {
        if (ok)
            *ok = answer->isValid();
        // Unlike nuvGetInt, an invalid answer returns an empty string rather than the starting
        // text.
        return answer->toString();
    }
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, ok);
}

int nuvExec(QDialog* dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    // The dialog's object name goes in text so a handler can tell dialogs apart, and the dialog
    // itself rides along in the request.
    NuvPromptRequest r = makeRequest(NuvPromptRequest::Exec, dialog->windowTitle(), dialog->objectName());
    r.dialog = dialog;
    if (auto answer = NuvPrompt::ask(r)) {
        const int result = answer->toInt();
        // Setting the result lets a later result() call on the dialog agree with the handler's
        // answer, as after exec().
        dialog->setResult(result);
        return result;
    }
    return dialog->exec();
}

bool nuvOpenUrl(const QUrl& url)
{
    NuvPromptRequest r = makeRequest(NuvPromptRequest::OpenUrl, QString(), url.toString());
    // The URL travels in both text and folder; a handler's answer is read as whether the open
    // succeeded.
    r.folder = url.toString();
    if (auto answer = NuvPrompt::ask(r))
        return answer->toBool();
    return QDesktopServices::openUrl(url);
}

bool nuvOpenUrlOrTell(QWidget* parent, const QUrl& url, const QString& title, const QString& message)
{
    if (nuvOpenUrl(url))
        return true;
    // Only a failed open tells the user, and that information box also goes through the handler.
    nuvInformation(parent, title, message);
    return false;
}

void nuvRevealOutput(QWidget* parent, const QString& written)
{
    const QFileInfo info(written);
    // A written folder opens itself, and a written file opens the folder holding it, while the
    // message names the full written path.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    nuvOpenUrlOrTell(parent, QUrl::fromLocalFile(folder), QString(),
                     QCoreApplication::translate("NuvPrompt", "The output folder could not be opened here. "
                                                              "What was written is at:\n%1")
                         .arg(QDir::toNativeSeparators(info.absoluteFilePath())));
}

bool nuvStartDetached(const QString& program, const QStringList& arguments)
{
    // The program travels as text and its arguments alongside; it is spawned only when no handler
    // answers.
    NuvPromptRequest r = makeRequest(NuvPromptRequest::StartDetached, QString(), program);
    r.arguments = arguments;
    if (auto answer = NuvPrompt::ask(r))
        return answer->toBool();
    return NuvSpawnedProgram::startDetached(program, arguments);
}
