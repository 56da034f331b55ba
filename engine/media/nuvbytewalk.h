#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QIODevice>

// A file's bytes in turn, read a block at a time, for walks over the
// structure of a file someone else wrote: each byte costs a few
// instructions, and an ending program (NuvShutdown) ends the walk.
class NUVENGINE_EXPORT NuvByteWalk
{
public:
    explicit NuvByteWalk(QIODevice* device) : m_device(device) {}
    // The next byte, or -1 at the end.
    int next()
    {
        if (m_at == m_block.size() && !refill())
            return -1;
        return uchar(m_block[m_at++]);
    }
    // Past count bytes.
    bool skip(qint64 count);
    // Past the next 0xff byte; false at the end.
    bool pastNextFF();

private:
    bool refill();

    QIODevice* m_device;
    QByteArray m_block;
    int m_at = 0;
};
