/*
 * Works out where settings, data and media live, and remembers dialog folders in the INI settings
 * file. The settings folder comes from NUV_APPDATA_DIR, then NUV_SANDBOX/config, then the standard
 * config location, with g_szInifile naming the file. The data root comes likewise from
 * NUV_DATA_DIR, NUV_SANDBOX/data, or SharedSupport beside the executable.
 * setAsideUnreadableSettings may rename the settings file or change g_szInifile, which every later
 * getAppdataPath call uses. Media paths convert between the relative form documents store and
 * absolute paths under the data root's media folder.
 */
#include "nuvpaths.h"

#include "nuvfilegate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

QString g_szInifile;

namespace {

// An explicit override variable wins over the sandbox root. With neither set the result is empty
// and the caller picks the platform default. For example, NUV_SANDBOX=/tmp/s with sub "config"
// gives /tmp/s/config.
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
    // The trailing slash makes the startsWith test in local2RelativePath match whole folder names
    // only: /d/media/ does not match /d/media2/x.
    return QDir::cleanPath(getDataPath() + "/media") + "/";
}

} // namespace

QString getAppdataPath()
{
    QString dir = sandboxSub("NUV_APPDATA_DIR", "config");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    const QString name = g_szInifile.isEmpty() ? QStringLiteral("skorva.ini") : g_szInifile;
    return QDir::cleanPath(dir + "/" + name);
}

QSettings appSettings()
{
    return QSettings(getAppdataPath(), QSettings::IniFormat);
}

namespace {

// lstat does not follow links, so a dangling link or any other entry counts as taken.
bool taken(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The first of name.unreadable, name.unreadable-2, … that is free.
QString asideName(const QString& path)
{
    QString aside = path + ".unreadable";
    // With a.ini.unreadable present and a.ini.unreadable-2 free, the loop returns
    // a.ini.unreadable-2.
    for (int n = 2; taken(aside); ++n)
        aside = path + ".unreadable-" + QString::number(n);
    return aside;
}

} // namespace

QString setAsideUnreadableSettings()
{
    const QString path = getAppdataPath();
    QFile file;
    const NuvFileGate::Result result = NuvFileGate::open(path, NuvFileGate::kLargestSettings, file);
    // A readable or absent file needs nothing; NotAFile, TooLarge and Unreadable lead to setting
    // the file aside.
    if (result == NuvFileGate::Opened || result == NuvFileGate::Missing)
        return QString();
    file.close();
    const QString aside = asideName(path);
    const QString shown = QDir::toNativeSeparators(path);
    // rename() moves a link, a FIFO or a device node as it is; QFile::rename
    // would fall back to copying, which reads the very file.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        return QCoreApplication::translate("NuvPaths", "The settings file %1 could not be read, so it was moved to %2. "
                                                       "The program starts with its default settings.")
            .arg(shown, QDir::toNativeSeparators(aside));
    // errno is read straight after the failed rename, before any later call can change it.
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    // Left where it is, it is not read again: the settings go to a fresh file.
    g_szInifile = QFileInfo(path).fileName() + ".defaults";
    return QCoreApplication::translate("NuvPaths", "The settings file %1 could not be read, and it could not be moved "
                                                   "aside (%2). The program starts with its default settings.")
        .arg(shown, why);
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
    if (!file.isEmpty() && QFileInfo(file).isAbsolute())
        return file;
    const QString base = getDataPath() + folder;
    if (file.isEmpty())
        return base + "/";
    return base + "/" + file;
}

QString local2RelativePath(QString& path)
{
    const QString clean = QDir::cleanPath(path);
    const QString root = mediaRoot();
    // With data root /d, /d/media/pics/a.png becomes pics/a.png. A path outside the tree is left
    // and returned exactly as given, not cleaned.
    if (clean.startsWith(root))
        path = clean.mid(root.size());
    return path;
}

QString resolveMediaPath(const QString& path, const QString& documentFile)
{
    if (path.isEmpty() || QFileInfo(path).isAbsolute())
        return path;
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
    // With nothing remembered, def is returned whole, or the home folder when def is empty.
    if (folder.isEmpty())
        return def.isEmpty() ? QDir::homePath() : def;
    const QString name = def.isEmpty() ? QString() : QFileInfo(def).fileName();
    // Only def's file name is used: remembered /docs with def /old/a.nuv gives /docs/a.nuv.
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

void setLastOpenPath(int slot, const QString& file, int)
{
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // A folder is remembered as itself; a file is remembered by the folder that holds it.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QSettings settings(getAppdataPath(), QSettings::IniFormat);
    settings.setValue(QString("LastOpenPath/slot%1").arg(slot), folder);
}

static int s_localization = 0;

void setLocalization(int)
{
    // This system has a single edition.
    s_localization = 0;
}

int getLocalization()
{
    return s_localization;
}
