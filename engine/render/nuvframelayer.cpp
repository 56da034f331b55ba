/*
 * Keeps a GL copy of a multisampled frame buffer's colour and depth and copies it back on later
 * frames. keep makes matching renderbuffers through make whenever the source frame buffer or its
 * size changes, then blits the whole frame into them. restore blits a rectangle back only into
 * that same source, and clear wipes a rectangle as a frame starts. GL errors are drained before
 * each of these calls, so the glGetError at its end reports only that call's own failure.
 */
#include "nuvframelayer.h"

#include "nuvogrecontext.h"
#include "nuvsavedreadstate.h"

namespace {

struct Attachment
{
    // An internal format and a sample count as GL reports them for a renderbuffer.
    GLint format = 0, samples = 0;
};

// The renderbuffer's format and sample count at an attachment point of
// the read frame buffer; format 0 when none is attached there.
Attachment attachmentOf(GLenum point)
{
    Attachment a;
    GLint type = GL_NONE, name = 0;
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
    // Only renderbuffers are read: a texture or empty attachment leaves format 0, which make
    // treats as failure.
    if (type != GL_RENDERBUFFER)
        return a;
    glGetFramebufferAttachmentParameteriv(GL_READ_FRAMEBUFFER, point, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &name);
    // Binding the renderbuffer is needed to query its parameters and leaves it bound.
    glBindRenderbuffer(GL_RENDERBUFFER, GLuint(name));
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_INTERNAL_FORMAT, &a.format);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &a.samples);
    return a;
}

GLuint renderbuffer(const Attachment& a, const QSize& size)
{
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    // The same sample count and internal format as the source, so a blit between the two is
    // allowed and exact.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, a.samples, GLenum(a.format), size.width(), size.height());
    return name;
}

void clearErrors()
{
    // GL keeps error flags until they are read, so this loops until none is left.
    while (glGetError() != GL_NO_ERROR) {
    }
}

} // namespace

NuvFrameLayer::~NuvFrameLayer()
{
    // GL calls are made only while the context runs; otherwise the names are left as they are.
    if (NuvOgreContext::isRunning())
        release();
}

void NuvFrameLayer::release()
{
    if (m_framebuffer)
        glDeleteFramebuffers(1, &m_framebuffer);
    GLuint buffers[] = {m_colour, m_depth};
    // GL ignores the name 0, so buffers never made need no check.
    glDeleteRenderbuffers(2, buffers);
    m_framebuffer = m_colour = m_depth = m_source = 0;
    m_size = QSize();
}

// Buffers like the frame buffer's: its colour and its depth (with the
// stencil when they are one buffer).
bool NuvFrameLayer::make(unsigned framebuffer, const QSize& size)
{
    // Any earlier buffers are freed first, so a failed make leaves no old layer half in place.
    release();
    const NuvSavedReadState saved;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    const Attachment colour = attachmentOf(GL_COLOR_ATTACHMENT0);
    // A combined depth-stencil buffer is looked for first, then depth alone, and the new depth
    // buffer is attached at the point where it was found.
    Attachment depth = attachmentOf(GL_DEPTH_STENCIL_ATTACHMENT);
    GLenum depthPoint = GL_DEPTH_STENCIL_ATTACHMENT;
    if (!depth.format) {
        depth = attachmentOf(GL_DEPTH_ATTACHMENT);
        depthPoint = GL_DEPTH_ATTACHMENT;
    }
    // Both attachments must be renderbuffers with equal sample counts, since one blit copies
    // colour and depth together.
    if (!colour.format || !depth.format || colour.samples != depth.samples)
        return false;
    m_colour = renderbuffer(colour, size);
    m_depth = renderbuffer(depth, size);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, depthPoint, GL_RENDERBUFFER, m_depth);
    if (glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE || glGetError() != GL_NO_ERROR)
        return false;
    // m_source and m_size are set only on success, so a later keep tries make again.
    m_source = framebuffer;
    m_size = size;
    return true;
}

bool NuvFrameLayer::copy(unsigned from, unsigned to, const QRect& rect) const
{
    clearErrors();
    {
        const NuvSavedReadState saved;
        // The scissor test would clip the blit, so it is turned off.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        // QRect's right() and bottom() are inclusive while GL wants exclusive ends: QRect(0, 0,
        // 1920, 1080) gives x1 = 1920 and y1 = 1080.
        const GLint x0 = rect.left(), y0 = rect.top(), x1 = rect.right() + 1, y1 = rect.bottom() + 1;
        // Source and target rectangles are equal, as multisampled blits require, and GL_NEAREST is
        // the only filter a depth blit takes.
        glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
    return glGetError() == GL_NO_ERROR;
}

bool NuvFrameLayer::keep(unsigned framebuffer, const QSize& size)
{
    clearErrors();
    // The layer is rebuilt only when the source frame buffer or the size differs from what it was
    // made for.
    if ((m_source != framebuffer || m_size != size) && !make(framebuffer, size)) {
        // On failure the layer is emptied, so restore returns false until a keep succeeds.
        release();
        return false;
    }
    return copy(framebuffer, m_framebuffer, QRect(QPoint(0, 0), size));
}

bool NuvFrameLayer::restore(unsigned framebuffer, const QRect& rect) const
{
    // The rectangle must lie inside the layer and the target must be the frame buffer the layer
    // was taken from.
    return m_framebuffer && framebuffer == m_source && rect.isValid() && QRect(QPoint(0, 0), m_size).contains(rect)
           && copy(m_framebuffer, framebuffer, rect);
}

bool NuvFrameLayer::clear(unsigned framebuffer, const QRect& rect, const float rgba[4])
{
    clearErrors();
    {
        // OGRE keeps a cache of all of this: it is put back as it was.
        const NuvSavedReadState saved;
        GLfloat colour[4] = {0, 0, 0, 0}, depth = 1;
        GLboolean colourMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE}, depthMask = GL_TRUE;
        GLint box[4] = {0, 0, 0, 0};
        // The clear values, write masks and scissor box are read first so they can be set back
        // after the clear.
        glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
        glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
        glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        glGetIntegerv(GL_SCISSOR_BOX, box);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        glEnable(GL_SCISSOR_TEST);
        glScissor(rect.left(), rect.top(), rect.width(), rect.height());
        // glClear obeys the write masks, so they are opened for this clear.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        glClearDepth(1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glClearColor(colour[0], colour[1], colour[2], colour[3]);
        glClearDepth(depth);
        glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
        glDepthMask(depthMask);
        glScissor(box[0], box[1], box[2], box[3]);
        // The scissor test is left disabled afterwards, as copy also leaves it.
        glDisable(GL_SCISSOR_TEST);
    }
    return glGetError() == GL_NO_ERROR;
}
