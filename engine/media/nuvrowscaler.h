#pragma once
#include "nuvengine_global.h"

#include <QImage>
#include <QSize>

struct SwsContext;

// A picture taken row by row, each averaged into a smaller picture as it
// comes: a huge picture never sits whole in memory. Rows are premultiplied
// BGRA (the bytes of ARGB32_Premultiplied), top row first.
class NUVENGINE_EXPORT NuvRowScaler
{
public:
    NuvRowScaler() = default;
    ~NuvRowScaler();
    NuvRowScaler(const NuvRowScaler&) = delete;
    NuvRowScaler& operator=(const NuvRowScaler&) = delete;

    // Ready for source.height() rows of source.width() pixels scaled to
    // target; false when there is no memory or scaler for them.
    bool start(const QSize& source, const QSize& target);
    // Where the next row is written.
    uchar* row() { return m_row.bits(); }
    // Takes the row written as row y.
    void take(int y);
    // The smaller picture; an opaque one is RGB32.
    QImage result(bool opaque);

private:
    SwsContext* m_scaler = nullptr;
    QImage m_row;
    QImage m_out;
};
