#pragma once
#include "nuvengine_global.h"

#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

class QDialog;

// One request for a modal answer or an outside launch. Production code goes
// through the wrappers below; tests install a handler that answers instead of
// a person.
struct NUVENGINE_EXPORT NuvPromptRequest
{
    enum Kind {
        Question, Information, Warning,
        OpenFile, SaveFile, ExistingDirectory,
        Color, Int, Text, Exec, OpenUrl, StartDetached
    };
    Kind kind = Information;
    QString title;
    QString text;
    int buttons = 0;        // QMessageBox::StandardButtons
    int defaultButton = 0;
    QString folder;         // start folder, default value or URL
    QString filter;
    QStringList arguments;  // detached-process arguments
    QDialog* dialog = nullptr;
};

class NUVENGINE_EXPORT NuvPrompt
{
public:
    using Handler = std::function<std::optional<QVariant>(const NuvPromptRequest&)>;
    // A handler returning std::nullopt lets the real dialog show.
    static void setHandler(Handler handler);
    static void clearHandler();
    static const QVector<NuvPromptRequest>& log();
    static void clearLog();
    static std::optional<QVariant> ask(const NuvPromptRequest& request);
};

NUVENGINE_EXPORT QMessageBox::StandardButton nuvQuestion(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No),
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
NUVENGINE_EXPORT QMessageBox::StandardButton nuvInformation(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
NUVENGINE_EXPORT QMessageBox::StandardButton nuvWarning(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The toolkit's About box; a test handler sees it as an Information request.
NUVENGINE_EXPORT void nuvAbout(QWidget* parent, const QString& title, const QString& text);

NUVENGINE_EXPORT QString nuvGetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter = nullptr, QFileDialog::Options options = {});
NUVENGINE_EXPORT QString nuvGetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter = nullptr, QFileDialog::Options options = {});
NUVENGINE_EXPORT QString nuvGetExistingDirectory(QWidget* parent, const QString& caption, const QString& dir,
    QFileDialog::Options options = QFileDialog::ShowDirsOnly);
NUVENGINE_EXPORT QColor nuvGetColor(const QColor& initial, QWidget* parent, const QString& title = QString(),
    QColorDialog::ColorDialogOptions options = {});
NUVENGINE_EXPORT int nuvGetInt(QWidget* parent, const QString& title, const QString& label, int value,
    int min, int max, int step, bool* ok);
NUVENGINE_EXPORT QString nuvGetText(QWidget* parent, const QString& title, const QString& label,
    const QString& text, bool* ok);
// Runs a modal dialog; a test handler may drive the dialog and answer its result.
NUVENGINE_EXPORT int nuvExec(QDialog* dialog);
NUVENGINE_EXPORT bool nuvOpenUrl(const QUrl& url);
// Opens a URL; where nothing here opens it (no desktop launcher), shows
// message instead, so the user still learns where to look.
NUVENGINE_EXPORT bool nuvOpenUrlOrTell(QWidget* parent, const QUrl& url, const QString& title, const QString& message);
// Opens the folder that holds what was just written (the folder itself
// when written is one), or says where that is.
NUVENGINE_EXPORT void nuvRevealOutput(QWidget* parent, const QString& written);
NUVENGINE_EXPORT bool nuvStartDetached(const QString& program, const QStringList& arguments);
