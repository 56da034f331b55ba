#pragma once
// A compressed document frame far smaller on disk than what it inflates to.

#include <QByteArray>
#include <QtGlobal>
#include <zlib.h>

namespace nuvtest {

// A qCompress frame of size bytes, head then '<' to the end, that is a
// few hundred kilobytes on disk; its stored length claims the real size.
inline QByteArray zlibBomb(qint64 size, const QByteArray& head = QByteArray())
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(quint32(qMin<qint64>(size, 0xFFFFFFFF)) >> (24 - 8 * i));
    z_stream z{};
    // Runs of one byte are all it holds: matched as runs, a gigabyte takes
    // a second instead of several.
    deflateInit2(&z, 9, Z_DEFLATED, MAX_WBITS, 8, Z_RLE);
    QByteArray block(1 << 20, '<');
    block.replace(0, head.size(), head);
    char buffer[1 << 16];
    for (qint64 done = 0; done < size; done += block.size(), block.fill('<')) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData()));
        z.avail_in = uInt(block.size());
        const int flush = done + block.size() >= size ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, flush);
            out.append(buffer, int(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

} // namespace nuvtest
