#pragma once
#include "nuvengine_global.h"
#include <QSettings>
#include <QString>

// Name of the settings file; empty means "skorva.ini".
NUVENGINE_EXPORT extern QString g_szInifile;

// Path of the INI settings file. Its folder is created when missing.
NUVENGINE_EXPORT QString getAppdataPath();
// The settings file, opened in INI format.
NUVENGINE_EXPORT QSettings appSettings();
// The settings are read whole by every QSettings: a settings file that is
// not a regular file, is larger than any real one or cannot be read is
// moved aside under a new name beside it (kept for the user, never
// deleted) so the program starts with its defaults. Call before the first
// QSettings. Returns what to tell the user, or "" when the file was fine.
NUVENGINE_EXPORT QString setAsideUnreadableSettings();
// Root folder holding "media/" and "fonts/".
NUVENGINE_EXPORT QString getDataPath();
// Absolute path of a media file: absolute input is returned unchanged,
// "" gives the folder itself with a trailing slash.
NUVENGINE_EXPORT QString file2LocalPath(const QString& file, const QString& folder);
// Rewrites a path under the media folder into the relative form documents store.
NUVENGINE_EXPORT QString local2RelativePath(QString& path);
// Finds a stored media path: relative paths are tried under the document's
// own "media" folder first (a moved package), then under the media tree.
NUVENGINE_EXPORT QString resolveMediaPath(const QString& path, const QString& documentFile = QString());

// Slots of the folders the file dialogs remember: documents are saved in
// the one, exports written in the other.
const int kDocumentFolderSlot = 0;
const int kExportFolderSlot = 6;

// The folder a file dialog of the slot last used, or empty.
NUVENGINE_EXPORT QString rememberedFolder(int slot);
NUVENGINE_EXPORT QString getLastOpenPath(int slot, const QString& def, int flag = 0);
NUVENGINE_EXPORT void setLastOpenPath(int slot, const QString& file, int flag = 0);

NUVENGINE_EXPORT void setLocalization(int edition);
NUVENGINE_EXPORT int getLocalization();
