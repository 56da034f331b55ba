#pragma once
// Scratch files: a save or an export writes under a hidden name of its own
// beside its target (".doc.zvpart-1a2b3c4d.kvt" for "doc.kvt") and the file
// takes the target's name only once it is complete. One killed half-way
// leaves its scratch file behind; the next start removes those.
#include "nuvengine_global.h"

#include <QString>
#include <QStringList>

class NuvFolderHandle;
class QFile;

class NUVENGINE_EXPORT NuvScratchFiles
{
public:
    // Creates a new, empty scratch file beside target, the target's suffix
    // last (the video muxer picks the format by it), with the permissions
    // any new file gets. Empty when none could be made; errorText then says
    // why.
    static QString createBeside(const QString& target, QString* errorText = nullptr);
    // The same in a folder held open, for a target of that folder: the
    // scratch file's name, its file opened into file to be written
    // (unbuffered), made with mode less the user's mask.
    static QString createIn(const NuvFolderHandle& folder, const QString& target, QFile& file, unsigned mode,
                            QString* errorText = nullptr);
    // True for the names createBeside gives, and only for them.
    static bool isScratchName(const QString& fileName);
    // Removes the scratch files left in the folders (not below them), and
    // in every folder a scratch file was made in since the last sweep:
    // regular files of this user with a scratch name. While another
    // instance of the program runs nothing is removed, as its saves may be
    // under way; from the first call on, this process counts as a running
    // instance itself until it ends. Returns the paths removed.
    static QStringList removeLeftovers(const QStringList& folders);
    // The file every running instance holds a shared lock on.
    static QString instanceLockPath();
};
