#pragma once

#include <QRect>
#include <QSize>

// A copy of a multisampled GL frame buffer's colour and depth samples,
// kept in GL beside it: a picture later frames start from instead of
// drawing it again. Its buffers take the frame buffer's size, sample count
// and formats, so copies either way are exact. Needs the GL context that
// made it to be current.
class NuvFrameLayer
{
public:
    NuvFrameLayer() = default;
    ~NuvFrameLayer();
    NuvFrameLayer(const NuvFrameLayer&) = delete;
    NuvFrameLayer& operator=(const NuvFrameLayer&) = delete;

    // Copies all of the frame buffer (of that size) into the layer, made
    // anew first when it does not match. False when GL cannot.
    bool keep(unsigned framebuffer, const QSize& size);
    // Copies the layer inside rect into the same pixels of the frame buffer.
    bool restore(unsigned framebuffer, const QRect& rect) const;
    // Clears colour (to rgba) and depth inside rect of the frame buffer, as
    // a frame starts.
    static bool clear(unsigned framebuffer, const QRect& rect, const float rgba[4]);
    // Frees the GL buffers (while GL still runs).
    void release();

private:
    bool make(unsigned framebuffer, const QSize& size);
    bool copy(unsigned from, unsigned to, const QRect& rect) const;

    unsigned m_framebuffer = 0, m_colour = 0, m_depth = 0;
    unsigned m_source = 0;
    QSize m_size;
};
