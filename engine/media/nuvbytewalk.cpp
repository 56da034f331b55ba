/*
 * Walks a device's bytes from a block of up to 64 KiB held in memory, reading the next block only
 * once this one is spent; a refill that reads nothing, or finds the program quitting, ends the
 * walk.
 */
#include "nuvbytewalk.h"

#include "nuvshutdown.h"

#include <cstring>

bool NuvByteWalk::skip(qint64 count)
{
    const qint64 held = qMin<qint64>(count, m_block.size() - m_at);
    m_at += int(held);
    if (held == count)
        return true;
    // The block is now spent, so the next read refills from the position the seek reaches.
    return m_device->seek(m_device->pos() + count - held);
}

bool NuvByteWalk::pastNextFF()
{
    for (;;) {
        const char* from = m_block.constData() + m_at;
        const void* found = memchr(from, 0xff, size_t(m_block.size() - m_at));
        if (found) {
            m_at += int(static_cast<const char*>(found) - from) + 1;
            return true;
        }
        if (!refill())
            return false;
    }
}

bool NuvByteWalk::refill()
{
    m_block = m_device->read(1 << 16);
    m_at = 0;
    return !m_block.isEmpty() && !NuvShutdown::quitting();
}
