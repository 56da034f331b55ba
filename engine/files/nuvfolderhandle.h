#pragma once
#include "nuvengine_global.h"

#include <QString>

#include <memory>

// A folder held open, so that what is made, renamed or removed in it stays
// in that folder whatever becomes of its path meanwhile. A folder inside one
// is opened only when it is a folder of its own, never through a link, and
// nothing in it is written through a link: new files are made only where
// nothing stands, a file takes a name over a plain file only, and a link
// that stands where a file goes is never followed.
class NUVENGINE_EXPORT NuvFolderHandle
{
public:
    // What stands at a name, links not followed.
    enum Entry { Nothing, PlainFile, Link, Other };
    enum Opened { Done, IsLink, NotAFolder, Failed };

    NuvFolderHandle() = default;
    // The folder at path, links on the way followed: the user chose it.
    static NuvFolderHandle open(const QString& path);
    // The folder name inside this one, made first when nothing is there
    // (then *made is true); closed, with the reason in *why, when it is a
    // link or something else than a folder.
    NuvFolderHandle inner(const QString& name, bool* made, Opened* why) const;

    bool isOpen() const { return m_fd != nullptr; }
    int descriptor() const { return m_fd ? *m_fd : -1; }
    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + '/' + name; }

    Entry entry(const QString& name) const;
    // A new file where nothing stands, open to write (descriptor, or -1
    // with errno set), made with mode less the user's mask.
    int createFile(const QString& name, unsigned mode) const;
    // from takes the name to, where nothing stands; false with errno set.
    bool takeFreeName(const QString& from, const QString& to) const;
    // from takes the name of to, a plain file, at once; false with errno set.
    bool replacePlainFile(const QString& from, const QString& to) const;
    bool remove(const QString& name) const;
    bool removeFolder(const QString& name) const;

private:
    NuvFolderHandle(int fd, const QString& path);

    std::shared_ptr<const int> m_fd;
    QString m_path;
};
