// Driver of the render fuzz run (scripts/fuzz_render.py): the real main
// window under hostile numbers. That the process lives to print its last
// line is what the run checks; what it prints tells where it was.
//
//   fuzz_render documents < list
//       Each line a document: File > Open of it as a user opens it, the
//       view's frames until the whole document shows, then one export frame
//       (the clipboard's render at the document's size). Prints "start
//       <file>" before and "done <file> <opened|refused> [message]" after.
//   fuzz_render editors <document> <seed>
//       The document opened, then for every object in turn: every numeric
//       editor of the property panel, the tool bars and the timeline typed
//       to 0, its minimum, its maximum, past them and to numbers no editor
//       takes, a view frame after each; then every handle dragged far off
//       the view and through the object's own centre. The seed orders the
//       editors. Prints "editor <name> <text>" before each step.
//   fuzz_render save <document> <copy>
//       The document opened and saved again as the program saves it.
#include "hoxanimator.h"
#include "tovramain.h"

#include "nuvtestenv.h"
#include "nuvtesttimeline.h"

#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "qogreglwidget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

void say(const QString& line)
{
    out() << line << Qt::endl;
}

// Answers as a user who opens the given file, never saves on the way and
// closes every other dialog; remembers what the window told.
void answerAs(const QString* file, QString* told)
{
    NuvPrompt::setHandler([file, told](const NuvPromptRequest& r) -> std::optional<QVariant> {
        switch (r.kind) {
        case NuvPromptRequest::OpenFile:
            return *file;
        case NuvPromptRequest::Question:
            return int(QMessageBox::No);
        case NuvPromptRequest::Information:
        case NuvPromptRequest::Warning:
            *told = r.text.simplified();
            return int(QMessageBox::Ok);
        default:
            return nuvtest::defaultAnswer(r);
        }
    });
}

// Runs the event loop until the view has drawn the whole document, the
// window holds none, or the limit passed; the run's own timeout decides
// what is a hang.
void waitForWholeFrame(TovraMain& window, int limitMs)
{
    (void)QTest::qWaitFor([&] { return !window.m_pPresentation || window.m_pOgreWidget->frameComplete(); }, limitMs);
}

void drawViewFrame(TovraMain& window)
{
    window.m_pOgreWidget->repaint();
    QApplication::processEvents();
}

// File > Open, of the file the prompt handler gives.
bool open(TovraMain& window, QString& told)
{
    told.clear();
    if (window.m_pPresentation)
        window.m_pPresentation->setModified(false);
    return window.on_open_triggered();
}

int runDocuments(TovraMain& window)
{
    QString file, told;
    answerAs(&file, &told);
    QTextStream in(stdin);
    while (in.readLineInto(&file)) {
        if (file.isEmpty())
            continue;
        say("start " + file);
        const bool opened = open(window, told);
        if (opened) {
            waitForWholeFrame(window, 60000);
            drawViewFrame(window);
            window.on_actionExport_Clipboard_triggered();
        }
        say(QString("done %1 %2 %3").arg(file, opened ? "opened" : "refused", told));
    }
    return 0;
}

// What a user types into a numeric editor: its edges, past them, and
// numbers no editor should take.
QStringList hostileTexts(double minimum, double maximum)
{
    QStringList texts = {"0", QString::number(minimum), QString::number(maximum), QString::number(minimum - 1),
                         QString::number(maximum + 1), "-0", "1e-30", "1e30", "-1e30", "nan", "inf", "2147483648"};
    texts.removeDuplicates();
    return texts;
}

// Types text into the editor as a user does, and presses Enter.
void typeInto(QWidget* editor, const QString& text)
{
    QWidget* typed = editor;
    if (auto* box = qobject_cast<QAbstractSpinBox*>(editor))
        box->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (!combo->lineEdit())
            return;
        typed = combo->lineEdit();
        combo->lineEdit()->selectAll();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
    QTest::keyClicks(typed, text);
    QTest::keyClick(typed, Qt::Key_Return);
}

// Sets the value the widget's own API allows: its edges and zero.
void setEdges(QWidget* editor, int step)
{
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) {
        const double values[] = {0, box->minimum(), box->maximum()};
        box->setValue(values[step % 3]);
    } else if (auto* box = qobject_cast<QSpinBox*>(editor)) {
        const int values[] = {0, box->minimum(), box->maximum()};
        box->setValue(values[step % 3]);
    }
}

bool isNumericLine(QLineEdit* line)
{
    bool number = false;
    line->text().toDouble(&number);
    return number && !qobject_cast<QAbstractSpinBox*>(line->parentWidget());
}

// Every numeric editor of the forms, shown or on a page not shown.
QList<QWidget*> numericEditors(const QList<QWidget*>& forms)
{
    QList<QWidget*> editors;
    for (QWidget* form : forms) {
        for (QAbstractSpinBox* box : form->findChildren<QAbstractSpinBox*>())
            editors.append(box);
        for (QComboBox* combo : form->findChildren<QComboBox*>()) {
            bool number = false;
            combo->currentText().toDouble(&number);
            if (combo->isEditable() && number)
                editors.append(combo);
        }
        for (QLineEdit* line : form->findChildren<QLineEdit*>())
            if (isNumericLine(line) && !qobject_cast<QComboBox*>(line->parentWidget()))
                editors.append(line);
    }
    return editors;
}

QString nameOf(QWidget* w)
{
    QString name = w->objectName();
    for (QWidget* p = w->parentWidget(); p && name.count('/') < 2; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            name = p->objectName() + "/" + name;
    return name;
}

void driveEditor(TovraMain& window, QWidget* editor)
{
    double minimum = -1000, maximum = 1000;
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor))
        minimum = box->minimum(), maximum = box->maximum();
    else if (auto* box = qobject_cast<QSpinBox*>(editor))
        minimum = box->minimum(), maximum = box->maximum();
    const QPointer<QWidget> alive(editor);
    int step = 0;
    for (const QString& text : hostileTexts(minimum, maximum)) {
        if (!alive || !alive->isEnabled() || !window.m_pPresentation)
            return;
        say("editor " + nameOf(editor) + " " + text);
        typeInto(editor, text);
        drawViewFrame(window);
        if (!alive)
            return;
        setEdges(editor, step++);
        drawViewFrame(window);
    }
}

// Each handle pressed and dragged far off the view, back through the
// object's centre and out the other side; none where the object shows
// nothing to hold.
void dragHandles(TovraMain& window)
{
    using Handle = NuvManipulator::Handle;
    QOgreGLWidget* view = window.m_pOgreWidget;
    QWindow* handle = window.windowHandle();
    for (Handle h : {Handle::Move, Handle::ScaleTopLeft, Handle::ScaleTopRight, Handle::ScaleBottomRight,
                     Handle::ScaleBottomLeft, Handle::RotateX, Handle::RotateY, Handle::RotateZ, Handle::Depth}) {
        NuvManipulator* m = view->m_pManipulator;
        if (!m->currentNode())
            return;
        const QPointF grip = m->handlePosition(h);
        fprintf(stderr, "DEBUG %d %d %g %g\n", int(h), m->handlesShown(), view->nodeRect(m->currentNode()).width(), grip.x());
        if (grip.isNull())
            continue;
        say(QString("handle %1").arg(int(h)));
        const QPoint from = view->mapTo(&window, grip.toPoint());
        const QPoint centre = view->mapTo(&window, view->nodeRect(m->currentNode()).center().toPoint());
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
        for (const QPoint& to : {from + QPoint(30000, -30000), centre, centre + (centre - from) * 50, from}) {
            QTest::mouseMove(handle, to);
            drawViewFrame(window);
        }
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, from);
        drawViewFrame(window);
    }
}

int runEditors(TovraMain& window, QString file, quint32 seed)
{
    QString told;
    answerAs(&file, &told);
    say("start " + file);
    if (!open(window, told)) {
        say("done " + file + " refused " + told);
        return 0;
    }
    waitForWholeFrame(window, 60000);
    // The timeline as a host places it beside the window, on the same document.
    HoxAnimator* timeline = nullptr;
    const std::unique_ptr<QWidget> timelineHost = nuvtest::hostTimeline(timeline);
    timeline->setPresentation(window.m_pPresentation);
    QRandomGenerator random(seed);
    const QList<NuvNode*> nodes = window.m_pPresentation->currentSlide()->m_pRoot->m_children.toList();
    for (int i = 0; i < nodes.size(); ++i) {
        if (!window.m_pPresentation)
            break;
        NuvManipulator* m = window.m_pOgreWidget->m_pManipulator;
        const QList<NuvNode*> now = window.m_pPresentation->currentSlide()->m_pRoot->m_children.toList();
        if (i >= now.size())
            break;
        say(QString("object %1").arg(i));
        // The handles on the object as it was, then after the editors.
        m->clearNode(true);
        m->addNode(now[i], true);
        drawViewFrame(window);
        dragHandles(window);
        QList<QWidget*> editors = numericEditors({&window, timelineHost.get()});
        std::shuffle(editors.begin(), editors.end(), random);
        for (QWidget* editor : editors)
            driveEditor(window, editor);
        if (!window.m_pPresentation || i >= window.m_pPresentation->currentSlide()->m_pRoot->m_children.size())
            break;
        m->clearNode(true);
        m->addNode(window.m_pPresentation->currentSlide()->m_pRoot->m_children[i], true);
        drawViewFrame(window);
        dragHandles(window);
    }
    if (window.m_pPresentation)
        window.on_actionExport_Clipboard_triggered();
    say("done " + file + " driven");
    return 0;
}

int runSave(TovraMain& window, QString file, const QString& copy)
{
    QString told;
    answerAs(&file, &told);
    if (!open(window, told) || !window.savePresentationFile(copy)) {
        fprintf(stderr, "%s\n", qPrintable(told));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    nuvtest::prepareEnvironment();
    QApplication app(argc, argv);
    nuvtest::registerFonts();
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode != "documents" && mode != "editors" && mode != "save") {
        fprintf(stderr, "usage: fuzz_render documents < list | editors <document> <seed> | save <document> <copy>\n");
        return 2;
    }
    nuvtest::closeEveryDialog();
    TovraMain window(nullptr);
    window.resize(1100, 760);
    window.show();
    if (!QTest::qWaitFor([&] { return window.m_pPresentation != nullptr; }, nuvtest::kPatienceMs)) {
        fprintf(stderr, "the window made no document\n");
        return 3;
    }
    const int status = mode == "documents" ? runDocuments(window)
                       : mode == "editors" ? runEditors(window, args.value(2), args.value(3).toUInt())
                                           : runSave(window, args.value(2), args.value(3));
    if (window.m_pPresentation)
        window.m_pPresentation->setModified(false);
    return status;
}
