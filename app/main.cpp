#include "kvtlanguage.h"
#include "tovramain.h"

#include "nuvpaths.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStyleFactory>
#include <QTextCodec>

static void registerFonts()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + "/../SharedSupport/fonts");
    for (const QFileInfo& file : fonts.entryInfoList({"*.ttf"}, QDir::Files, QDir::Name))
        if (file.fileName() != "." && file.fileName() != "..")
            QFontDatabase::addApplicationFont(file.absoluteFilePath());
}

int main(int argc, char* argv[])
{
    QCoreApplication::setOrganizationName("Zelvane3DSoftware");
    QCoreApplication::setOrganizationDomain("zelvane3d.example");
    QCoreApplication::setApplicationVersion("2.1.08");
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(":/res/kvt.ico"));
    QCoreApplication::setApplicationName("Zelvane3DMaker");
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    registerFonts();
    // The platform style of the original desktop is not available here.
    if (!QApplication::setStyle("macintosh"))
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    setLocalization(0);
    KvtLanguage::installTranslators();
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    TovraMain window(nullptr);
    window.showMaximized();
    return app.exec();
}
