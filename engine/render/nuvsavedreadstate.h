#pragma once
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

// Saves GL's frame buffer and renderbuffer bindings and the pixel-pack
// settings that a read back or a copy between frame buffers changes, and
// puts them back when it ends: OGRE keeps a cache of that state.
class NuvSavedReadState
{
public:
    NuvSavedReadState()
    {
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m_read);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_draw);
        glGetIntegerv(GL_RENDERBUFFER_BINDING, &m_renderbuffer);
        glGetIntegerv(GL_PIXEL_PACK_BUFFER_BINDING, &m_packBuffer);
        glGetIntegerv(GL_PACK_ALIGNMENT, &m_alignment);
        glGetIntegerv(GL_PACK_ROW_LENGTH, &m_rowLength);
        m_scissor = glIsEnabled(GL_SCISSOR_TEST);
    }
    ~NuvSavedReadState()
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(m_read));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(m_draw));
        glBindRenderbuffer(GL_RENDERBUFFER, GLuint(m_renderbuffer));
        glBindBuffer(GL_PIXEL_PACK_BUFFER, GLuint(m_packBuffer));
        glPixelStorei(GL_PACK_ALIGNMENT, m_alignment);
        glPixelStorei(GL_PACK_ROW_LENGTH, m_rowLength);
        if (m_scissor)
            glEnable(GL_SCISSOR_TEST);
    }
    NuvSavedReadState(const NuvSavedReadState&) = delete;
    NuvSavedReadState& operator=(const NuvSavedReadState&) = delete;

private:
    GLint m_read = 0, m_draw = 0, m_renderbuffer = 0, m_packBuffer = 0, m_alignment = 4, m_rowLength = 0;
    GLboolean m_scissor = GL_FALSE;
};
