/*
 * Finds an executable file by name in the application's folder, then its parent, giving its
 * canonical path or empty.
 */
#include "nuvhelperprogram.h"

#include <QCoreApplication>
#include <QFileInfo>

QString NuvHelperProgram::path(const QString& name)
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& folder : {dir, dir + "/.."}) {
        const QFileInfo file(folder + "/" + name);
        if (file.isFile() && file.isExecutable())
            return file.canonicalFilePath();
    }
    return QString();
}
