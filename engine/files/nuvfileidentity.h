#pragma once
#include "nuvengine_global.h"

#include <QString>

// A file by what it is, not by how its path is spelled: "/a/./b", "/a//b",
// a link to it and the plain path are one identity. The device and inode
// tell the file, its size and modification time tell its content, so a file
// changed on disk is a new identity. What a document names many times is
// decoded, parsed and counted once per identity.
struct NUVENGINE_EXPORT NuvFileIdentity
{
    QString path; // the canonical path, links followed
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // The identity of the file at path; invalid when nothing is there.
    // Reads the file's metadata only, so it never blocks on a FIFO.
    static NuvFileIdentity of(const QString& path);
    bool isValid() const { return inode != 0 || device != 0; }
    // One text per identity, for hash keys; "" when invalid.
    QString key() const;
    bool operator==(const NuvFileIdentity& o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs;
    }
    bool operator!=(const NuvFileIdentity& o) const { return !(*this == o); }
};

NUVENGINE_EXPORT uint qHash(const NuvFileIdentity& identity, uint seed = 0);
