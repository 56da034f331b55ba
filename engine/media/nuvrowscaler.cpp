/*
 * Feeds a picture to libswscale one row at a time. start() makes a one-row buffer, the output
 * picture and an area-averaging context from BGRA to BGRA; each take(y) passes the row buffer as
 * slice y, one row high. Call start(), then write row() and take(y) for every y from the top, then
 * result().
 */
#include "nuvrowscaler.h"

#include "nuvpicture.h"

extern "C" {
#include <libswscale/swscale.h>
}

NuvRowScaler::~NuvRowScaler()
{
    sws_freeContext(m_scaler);
}

bool NuvRowScaler::start(const QSize& source, const QSize& target)
{
    m_row = NuvPicture::scalerTarget(QSize(source.width(), 1), QImage::Format_ARGB32_Premultiplied);
    m_out = NuvPicture::scalerTarget(target, QImage::Format_ARGB32_Premultiplied);
    m_scaler = sws_getContext(source.width(), source.height(), AV_PIX_FMT_BGRA, target.width(), target.height(),
                              AV_PIX_FMT_BGRA, SWS_AREA, nullptr, nullptr, nullptr);
    return !m_row.isNull() && !m_out.isNull() && m_scaler;
}

void NuvRowScaler::take(int y)
{
    uint8_t* const from[4] = {m_row.bits(), nullptr, nullptr, nullptr};
    const int fromStride[4] = {int(m_row.bytesPerLine()), 0, 0, 0};
    uint8_t* const to[4] = {m_out.bits(), nullptr, nullptr, nullptr};
    const int toStride[4] = {int(m_out.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, from, fromStride, y, 1, to, toStride);
}

QImage NuvRowScaler::result(bool opaque)
{
    // Only the format tag changes; no pixel bytes are touched.
    if (opaque)
        m_out.reinterpretAsFormat(QImage::Format_RGB32);
    return m_out;
}
