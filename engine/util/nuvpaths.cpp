/*
 * Works out where settings, shared data and media live, honouring override and sandbox environment
 * variables. It also remembers the last folder used per slot in the settings file. Media paths
 * derive from getDataPath() and the settings file from getAppdataPath(), and both read the
 * environment on each call.
 */
#include "nuvpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

// Settings file name; when empty, the default name is used.
QString g_szInifile;

namespace {

// The specific override variable wins over NUV_SANDBOX; with neither set, the empty result sends
// callers to their platform default.
QString sandboxSub(const char* overrideVar, const QString& sub)
{
    const QString direct = qEnvironmentVariable(overrideVar);
    if (!direct.isEmpty())
        return direct;
    const QString sandbox = qEnvironmentVariable("NUV_SANDBOX");
    if (!sandbox.isEmpty())
        return sandbox + "/" + sub;
    return QString();
}

QString mediaRoot()
{
    // The trailing slash makes startsWith() match whole folder names and leaves a relative
    // remainder.
    return QDir::cleanPath(getDataPath() + "/media") + "/";
}

} // namespace

QString getAppdataPath()
{
    QString dir = sandboxSub("NUV_APPDATA_DIR", "config");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Created on each call so that QSettings can write the file there.
    QDir().mkpath(dir);
    const QString name = g_szInifile.isEmpty() ? QStringLiteral("skorva.ini") : g_szInifile;
    return QDir::cleanPath(dir + "/" + name);
}

QSettings appSettings()
{
    return QSettings(getAppdataPath(), QSettings::IniFormat);
}

QString getDataPath()
{
    QString dir = sandboxSub("NUV_DATA_DIR", "data");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath() + "/../SharedSupport";
    return QDir::cleanPath(dir);
}

QString file2LocalPath(const QString& file, const QString& folder)
{
    // An absolute file is returned as given. folder is appended without a separator, so folder
    // "/media" and file "a.png" give the data path plus "/media/a.png".
    if (!file.isEmpty() && QFileInfo(file).isAbsolute())
        return file;
    const QString base = getDataPath() + folder;
    if (file.isEmpty())
        return base + "/";
    return base + "/" + file;
}

// Rewrites path in place, relative to the media root, only when it lies under it; any other path
// is returned unchanged and uncleaned.
QString local2RelativePath(QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QString root = mediaRoot();
    if (clean.startsWith(root))
        path = clean.mid(root.size());
    return path;
}

QString resolveMediaPath(const QString& path, const QString& documentFile)
{
    if (path.isEmpty() || QFileInfo(path).isAbsolute())
        return path;
    // A media folder beside the document wins, but only if the file exists there; otherwise the
    // shared media root is used.
    if (!documentFile.isEmpty()) {
        const QString local = QFileInfo(documentFile).absolutePath() + "/media/" + path;
        if (QFileInfo::exists(local))
            return local;
    }
    return mediaRoot() + path;
}

QString rememberedFolder(int slot)
{
    QSettings settings(getAppdataPath(), QSettings::IniFormat);
    return settings.value(QString("LastOpenPath/slot%1").arg(slot)).toString();
}

QString getLastOpenPath(int slot, const QString& def, int)
{
    const QString folder = rememberedFolder(slot);
    // With nothing remembered, def is returned, or the home folder when def is empty.
    if (folder.isEmpty())
        return def.isEmpty() ? QDir::homePath() : def;
    // Keeps def's file name but moves it into the remembered folder: folder /x and def /y/a.txt
    // give /x/a.txt.
    const QString name = def.isEmpty() ? QString() : QFileInfo(def).fileName();
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

void setLastOpenPath(int slot, const QString& file, int)
{
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // A folder is remembered as itself, and a file by the folder that holds it.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QSettings settings(getAppdataPath(), QSettings::IniFormat);
    settings.setValue(QString("LastOpenPath/slot%1").arg(slot), folder);
}

static int s_localization = 0;

// The argument is ignored and the edition stays 0.
void setLocalization(int)
{
    // This system has a single edition.
    s_localization = 0;
}

int getLocalization()
{
    return s_localization;
}
