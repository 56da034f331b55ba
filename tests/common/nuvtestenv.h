#pragma once
// Shared set-up of every test program: a private sandbox for settings, media
// and home folder, the DejaVu fonts, and a prompt handler that answers any
// message box or file dialog nobody expected, so no test can hang on a modal.

#include "nuvprompt.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QtTest>
#include <malloc.h>

namespace nuvtest {

// How long a test waits for something the window does by itself. A wait
// ends as soon as its condition holds; this only decides how long a machine
// loaded many times over may take before the test gives up, and stays far
// below the limit of a whole test program.
constexpr int kPatienceMs = 120000;

inline QTemporaryDir& sandbox()
{
    static QTemporaryDir dir;
    return dir;
}

inline void prepareEnvironment()
{
    QTemporaryDir& dir = sandbox();
    const QString root = dir.path();
    QDir().mkpath(root + "/config");
    QDir().mkpath(root + "/data/media");
    QDir().mkpath(root + "/data/fonts");
    QDir().mkpath(root + "/home");
    QDir().mkpath(root + "/runtime");
    QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("NUV_SANDBOX", root.toUtf8());
    qputenv("HOME", (root + "/home").toUtf8());
    qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + "/home/.config").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("NUV_WAIT_SCALE"))
        qputenv("NUV_WAIT_SCALE", "0.05");
}

inline void registerFonts()
{
    const QDir fonts("/usr/share/fonts/truetype/dejavu");
    for (const QString& f : fonts.entryList({"*.ttf"}))
        QFontDatabase::addApplicationFont(fonts.filePath(f));
}

// Unexpected prompts get their default answer (or "cancel" for file dialogs).
inline std::optional<QVariant> defaultAnswer(const NuvPromptRequest& r)
{
    switch (r.kind) {
    case NuvPromptRequest::Question:
    case NuvPromptRequest::Information:
    case NuvPromptRequest::Warning:
        return r.defaultButton ? r.defaultButton : int(QMessageBox::Ok);
    case NuvPromptRequest::Exec:
        return 0;
    case NuvPromptRequest::OpenUrl:
    case NuvPromptRequest::StartDetached:
        return true;
    default:
        return QVariant();
    }
}

// A widget of a form by its object name; a missing one ends the test program.
template <class T>
T* formWidget(const QObject& form, const char* name)
{
    T* widget = form.findChild<T*>(name);
    if (!widget)
        qFatal("form widget %s missing", name);
    return widget;
}

// Types a number into a spin box over its whole text, as a user replaces it.
inline void typeNumber(QAbstractSpinBox* box, int value)
{
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Enter);
}

inline void installDefaultHandler()
{
    NuvPrompt::setHandler(defaultAnswer);
}

// Every dialog run with exec (the start dialog among them) is closed at
// once; other prompts get the default answer.
inline void closeEveryDialog()
{
    NuvPrompt::setHandler([](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Exec)
            return int(QDialog::Rejected);
        return defaultAnswer(r);
    });
}

} // namespace nuvtest

// Qt's own waits count turns of 50 ms rather than time, and on failure go
// round twice as many again: with an expression that itself takes a while
// on a busy machine they run far past their limit. These end at it, in
// real time.
#undef QTRY_VERIFY_WITH_TIMEOUT
#define QTRY_VERIFY_WITH_TIMEOUT(expr, timeout)                                 \
    do {                                                                        \
        (void)QTest::qWaitFor([&]() -> bool { return bool(expr); }, timeout);   \
        QVERIFY(expr);                                                          \
    } while (false)
#undef QTRY_VERIFY2_WITH_TIMEOUT
#define QTRY_VERIFY2_WITH_TIMEOUT(expr, message, timeout)                       \
    do {                                                                        \
        (void)QTest::qWaitFor([&]() -> bool { return bool(expr); }, timeout);   \
        QVERIFY2(expr, message);                                                \
    } while (false)
#undef QTRY_COMPARE_WITH_TIMEOUT
#define QTRY_COMPARE_WITH_TIMEOUT(expr, expected, timeout)                          \
    do {                                                                            \
        (void)QTest::qWaitFor([&]() -> bool { return (expr) == (expected); }, timeout); \
        QCOMPARE(expr, expected);                                                   \
    } while (false)

// Qt's own waits give up after 5 s, which a loaded machine can exceed.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, nuvtest::kPatienceMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, message) QTRY_VERIFY2_WITH_TIMEOUT(expr, message, nuvtest::kPatienceMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, nuvtest::kPatienceMs)

namespace nuvtest {

// Puts the test's own windows on the X server of DISPLAY, when there is
// one, where the test speaks to them as a window manager does
// (nuvtest::XcbWindows). Before the application exists.
inline void useXServer()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace nuvtest

// Like QTEST_MAIN, with the sandbox prepared before the application exists.
#define NUV_TEST_MAIN(TestObject) NUV_TEST_MAIN_PREPARED(TestObject, )
// The same with the test's windows on the X server.
#define NUV_TEST_MAIN_ON_X(TestObject) NUV_TEST_MAIN_PREPARED(TestObject, nuvtest::useXServer())

#define NUV_TEST_MAIN_PREPARED(TestObject, prepareMore)             \
    int main(int argc, char* argv[])                                \
    {                                                               \
        /* Memory as the program holds it: see its main(). */       \
        mallopt(M_ARENA_MAX, 4);                                    \
        nuvtest::prepareEnvironment();                              \
        prepareMore;                                                \
        QApplication app(argc, argv);                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                    \
        nuvtest::registerFonts();                                   \
        nuvtest::installDefaultHandler();                           \
        TestObject tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return QTest::qExec(&tc, argc, argv);                       \
    }
