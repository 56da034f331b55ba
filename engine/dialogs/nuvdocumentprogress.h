#pragma once
#include "nuvengine_global.h"

#include <QDomDocument>
#include <QProgressDialog>
#include <QString>

#include <functional>

class QEventLoop;
class QOgreGLWidget;

// Reads a document file on a thread of its own: the file, its inflation, the XML
// tree and the count of its content against the limits. The window keeps
// painting meanwhile, and a read that takes longer than half a second
// shows a bar whose Cancel gives up on it. A close of the main window
// asked meanwhile (NuvCloseRequest) gives up as Cancel does.
class NUVENGINE_EXPORT NuvDocumentProgress : public QProgressDialog
{
    Q_OBJECT
public:
    enum Outcome { Read, Unreadable, NotADocument, Refused, Cancelled };
    // The document at path, at most limit bytes on disk, as an XML tree
    // whose root is a presentation. Unreadable: no regular file within the
    // limit; NotADocument: its text is not a document; Refused: the content
    // is over a limit, and refusal names it.
    static Outcome read(const QString& path, qint64 limit, QDomDocument& doc, QString& refusal, QWidget* parent);
    // Runs work on a thread of its own (NuvDetachedTask) as read() reads:
    // the window goes on, and the bar, with that title and label, shows
    // once it takes half a second. False when its Cancel, or a close of the
    // window, gave up the wait: that returns at once, and the work is told
    // and ends on its own. Work must own, or share, all it touches.
    static bool runInBackground(const std::function<void()>& work, const QString& title, const QString& label,
                                QWidget* parent);
    // Waits, with the window painting, until the view has drawn a frame
    // with every object of the document just opened from path; objects
    // come in as their meshes are built. The same bar shows when it takes
    // long. False when Cancel was pressed.
    static bool showWhole(QOgreGLWidget* view, const QString& path, QWidget* parent);

    // Waits, with the window answering, until what an export render of the
    // view (set to render to a texture) needs has come: meshes, models,
    // pictures at the export's size. The same bar shows when it takes long.
    // False when Cancel was pressed or the window is to close.
    static bool waitForExportMedia(QOgreGLWidget* view, QWidget* parent);

    // What a step of work running on the event loop says it needs next.
    enum Step { Again, Later, Done };
    // Runs step on the window's thread, one call a turn of the event loop,
    // until it says Done: the window answers between steps, and the same
    // bar, with how far the work is (percent, which step sets) and
    // Cancel, shows once it lasts a moment. A step that waits for a worker
    // says Later: it is called again a moment later, not at once. False
    // when Cancel was pressed or the window is to close.
    static bool runSteps(QWidget* parent, const QString& label, const std::function<Step(int& percent)>& step);

private:
    // Runs loop until done holds or the user cancels, the bar shown once
    // the wait has lasted a moment; whether the user cancelled.
    bool waitUntil(QEventLoop& loop, const std::function<bool()>& done);
    explicit NuvDocumentProgress(QWidget* parent, const QString& path);
};
