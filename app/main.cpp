#include "kvtlanguage.h"
#include "tovramain.h"

#include "nuvogrecontext.h"
#include "nuvpaths.h"
#include "nuvprompt.h"
#include "nuvshutdown.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStyleFactory>
#include <QTextCodec>
#include <QTimer>
#include <cstdio>
#include <malloc.h>
#include <xcb/xcb.h>

// Platforms that show nothing on any screen.
static bool offscreen(const QString& platform)
{
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// Why the toolkit could not even open a window, or nothing: no display at
// all, or an X server that does not answer (the toolkit would abort).
static QString displayMissing()
{
    if (offscreen(qEnvironmentVariable("QT_QPA_PLATFORM")))
        return QString();
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QStringLiteral("no display is set (DISPLAY)") : QString();
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return answers ? QString() : QStringLiteral("the X server of display %1 (DISPLAY) could not be reached").arg(display);
}

// The view renders through OGRE's GL: without it the program cannot work,
// so it says why, once, and ends.
static bool graphicsStarted()
{
    QString reason;
    if (NuvOgreContext::start(&reason))
        return true;
    const QString message = NuvOgreContext::failureMessage(reason);
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // A message box only where someone can see it.
    if (!offscreen(QGuiApplication::platformName()))
        nuvWarning(nullptr, QCoreApplication::applicationName(), message);
    return false;
}

// The forms connect their slots by name, and several "on_" slots of the
// same classes are connected by hand; the toolkit names each of those
// whenever a form is built. Only that note is dropped.
static QtMessageHandler g_passOn = nullptr;

static void dropUnmatchedSlotNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QMetaObject::connectSlotsByName: No matching signal for ")))
        return;
    g_passOn(type, context, message);
}

static void registerFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + "/../SharedSupport/fonts");
    for (const QFileInfo& file : fonts.entryInfoList({"*.ttf"}, QDir::Files, QDir::Name))
        if (file.fileName() != "." && file.fileName() != "..")
            QFontDatabase::addApplicationFont(file.absoluteFilePath());
}

static int runWindow(const QString& settingsNotice)
{
    TovraMain window(nullptr);
    // The window closed, the program ends at once. The toolkit's own way
    // posts a quit, which any event loop that starts before it comes (a
    // wait of the start-up, a dialog) drops: the program went on, idle.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp, &QCoreApplication::quit);
    window.showMaximized();
    if (!settingsNotice.isEmpty())
        QTimer::singleShot(0, &window, [&] { nuvWarning(&window, QString(), settingsNotice); });
    const int code = QApplication::exec();
    // The window is closed and the user's work saved or given up: what is
    // still decoding or building gives up, and nothing keeps the program
    // past this, its own cleaning up included.
    NuvShutdown::endWithin(NuvShutdown::kEndingMs, code);
    return code;
}

int main(int argc, char* argv[])
{
    // Memory a mesh builder freed stays in its thread's arena: four shared
    // arenas keep a large document's peak down. Before any thread starts.
    mallopt(M_ARENA_MAX, 4);
    const QString missing = displayMissing();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(NuvOgreContext::failureMessage(missing)));
        return EXIT_FAILURE;
    }
    QCoreApplication::setOrganizationName("Zelvane3DSoftware");
    QCoreApplication::setOrganizationDomain("zelvane3d.example");
    QCoreApplication::setApplicationVersion("2.1.08");
    // Qt reads this only before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    // The forms' notes of slots connected by hand are noise (see above).
    g_passOn = qInstallMessageHandler(dropUnmatchedSlotNotes);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(":/res/kvt.ico"));
    QCoreApplication::setApplicationName("Zelvane3DMaker");
    registerFonts();
    // Qt's "macintosh" widget style exists only where Qt draws with that
    // system's own controls; elsewhere the program looks like Fusion.
    if (!QApplication::setStyle("macintosh"))
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Before anything reads a setting.
    const QString settingsNotice = setAsideUnreadableSettings();
    if (!settingsNotice.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(settingsNotice));
    setLocalization(0);
    KvtLanguage::installTranslators();
    // Documents, names and messages are UTF-8 whatever the system's locale.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    if (!graphicsStarted())
        return EXIT_FAILURE;
    return runWindow(settingsNotice);
}
