/*
 * Measures the lowest cost of one frame of the render grid using plain GL: 1,000 flat quads, each
 * drawn with a single call into a multisampled frame buffer, then resolved and read back.
 * withOwnContext makes its own GLX core context current on a 1 x 1 pbuffer and runs a lambda in
 * it. Inside that lambda, floorMs builds a FloorScene, warms it up, times several runs of frames
 * and keeps the median. It then counts how much of the last frame the quads covered. FloorScene's
 * GL objects are created and deleted while that context is current, so the scene must live
 * entirely inside the lambda.
 */
#include "nuvbenchfloor.h"

#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <functional>
#include <vector>

// X11's headers define words (Bool, Status, None) Qt's use: after Qt.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glx.h>

namespace nuvbench {

namespace {

const int FloorWidth = 1920, FloorHeight = 1080, FloorSamples = 4;

// The grid's cell and object sizes in units, and the units the frame spans
// (the default camera shows 100 units over the frame's height).
const double GridColumns = 40, GridCellWidth = 4.4, GridCellHeight = 4.0;
// Each object is 0.8 units smaller than its cell in both directions, which leaves a gap between
// neighbouring quads.
const double GridObjectWidth = 3.6, GridObjectHeight = 3.2;

// Runs work with a GL 3.3 core context of its own current, then gives the
// thread back the context it had. False when GLX refuses.
bool withOwnContext(const std::function<void()>& work)
{
    // A null name makes Xlib open the display named by DISPLAY, so without an X server the bench
    // returns false.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const int configAttributes[] = {GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT, None};
    int configCount = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), configAttributes, &configCount);
    // A core profile context can only be made through this ARB entry point, which is looked up at
    // run time; if it is absent, nothing runs and the result is false.
    const auto createContext = reinterpret_cast<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
    bool ran = false;
    if (configs && configCount > 0 && createContext) {
        const int contextAttributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB, 3, GLX_CONTEXT_MINOR_VERSION_ARB, 3,
                                         GLX_CONTEXT_PROFILE_MASK_ARB, GLX_CONTEXT_CORE_PROFILE_BIT_ARB, None};
        GLXContext context = createContext(display, configs[0], nullptr, True, contextAttributes);
        const int pbufferAttributes[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
        // The 1 x 1 pbuffer only gives the context a drawable to be current on; the frames
        // themselves are drawn into FloorScene's frame buffers.
        GLXPbuffer pbuffer = context ? glXCreatePbuffer(display, configs[0], pbufferAttributes) : 0;
        // The caller's current context is recorded before the switch so it can be restored
        // afterwards.
        Display* oldDisplay = glXGetCurrentDisplay();
        const GLXDrawable oldDraw = glXGetCurrentDrawable(), oldRead = glXGetCurrentReadDrawable();
        const GLXContext oldContext = glXGetCurrentContext();
        if (pbuffer && glXMakeContextCurrent(display, pbuffer, pbuffer, context)) {
            work();
            ran = true;
        }
        if (oldDisplay && oldContext)
            glXMakeContextCurrent(oldDisplay, oldDraw, oldRead, oldContext);
        else
            glXMakeContextCurrent(display, None, None, nullptr);
        // The pbuffer and context are destroyed only after they stop being current.
        if (pbuffer)
            glXDestroyPbuffer(display, pbuffer);
        if (context)
            glXDestroyContext(display, context);
    }
    if (configs)
        XFree(configs);
    XCloseDisplay(display);
    return ran;
}

// Compile status is not checked here; a shader that fails to compile makes the link fail, and
// complete() then sees place as -1.
GLuint compileShader(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// A flat quad moved and coloured by uniforms: the cheapest shading there is.
GLuint quadProgram()
{
    const GLuint program = glCreateProgram();
    glAttachShader(program, compileShader(GL_VERTEX_SHADER, R"(#version 330 core
layout(location = 0) in vec2 corner;
uniform vec4 place; // centre and half size, in clip space
void main() { gl_Position = vec4(place.xy + corner * place.zw, 0.5, 1.0); })"));
    glAttachShader(program, compileShader(GL_FRAGMENT_SHADER, R"(#version 330 core
uniform vec4 colour;
out vec4 fragment;
void main() { fragment = colour; })"));
    glLinkProgram(program);
    return program;
}

// The quads' frame buffers and one frame: clear, draw, resolve, read back.
struct FloorScene
{
    // buffers[0] holds multisampled colour, buffers[1] multisampled depth and stencil, and
    // buffers[2] the single-sample colour target that the blit resolves into.
    GLuint multisampled = 0, resolved = 0, buffers[3] = {}, program = 0, vertexArray = 0, corners = 0;
    GLint place = -1, colour = -1;
    // GL_BGRA bytes match the memory order of Format_ARGB32_Premultiplied on little-endian
    // machines, so glReadPixels can write straight into the image.
    QImage picture{FloorWidth, FloorHeight, QImage::Format_ARGB32_Premultiplied};

    FloorScene()
    {
        glGenRenderbuffers(3, buffers);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, FloorSamples, GL_RGBA8, FloorWidth, FloorHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, FloorSamples, GL_DEPTH24_STENCIL8, FloorWidth, FloorHeight);
        glBindRenderbuffer(GL_RENDERBUFFER, buffers[2]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, FloorWidth, FloorHeight);
        glGenFramebuffers(1, &multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
        glGenFramebuffers(1, &resolved);
        glBindFramebuffer(GL_FRAMEBUFFER, resolved);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[2]);
        program = quadProgram();
        place = glGetUniformLocation(program, "place");
        colour = glGetUniformLocation(program, "colour");
        // The corners are in triangle strip order, which gives two counter-clockwise triangles
        // that survive the back-face culling frame() enables.
        const float square[] = {-1, -1, 1, -1, -1, 1, 1, 1};
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(1, &corners);
        glBindBuffer(GL_ARRAY_BUFFER, corners);
        glBufferData(GL_ARRAY_BUFFER, sizeof(square), square, GL_STATIC_DRAW);
        // The vertex array records that attribute 0 reads from the corners buffer bound just
        // above.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(0);
    }
    ~FloorScene()
    {
        glDeleteBuffers(1, &corners);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteProgram(program);
        glDeleteFramebuffers(1, &multisampled);
        glDeleteFramebuffers(1, &resolved);
        glDeleteRenderbuffers(3, buffers);
    }
    // Only the multisampled buffer and the place uniform are checked here.
    bool complete() const
    {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE && program && place >= 0;
    }

    void frame()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        glViewport(0, 0, FloorWidth, FloorHeight);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(vertexArray);
        // Clip space spans the frame: 100 units over its height.
        const double unitsWide = 100.0 * FloorWidth / FloorHeight, unitsHigh = 100.0;
        // The row count rounds up: 1000 quads over 40 columns gives 25 rows.
        const int rows = (FloorQuads + int(GridColumns) - 1) / int(GridColumns);
        for (int i = 0; i < FloorQuads; ++i) {
            // Columns are centred on zero. Column 0 sits at (0 - 19.5) * 4.4 = -85.8 units, which
            // is -0.965 in clip space with 177.8 units across the frame. Row 0 sits at y = 12 *
            // 4.0 = 48 units, or 0.96. Both lie inside the frame.
            const double x = (i % int(GridColumns) - (GridColumns - 1) / 2) * GridCellWidth;
            const double y = ((rows - 1) / 2.0 - i / int(GridColumns)) * GridCellHeight;
            glUniform4f(place, float(2 * x / unitsWide), float(2 * y / unitsHigh), float(GridObjectWidth / unitsWide),
                        float(GridObjectHeight / unitsHigh));
            glUniform4f(colour, 0.2f + 0.15f * float(i % 5), 0.5f, 0.8f, 1.0f);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        // glReadPixels cannot read a multisampled buffer, so the samples are first blitted into
        // the single-sample one.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glBlitFramebuffer(0, 0, FloorWidth, FloorHeight, 0, 0, FloorWidth, FloorHeight, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
        // Reading back into client memory waits for the frame to finish, so each timed frame
        // includes the GPU's work.
        glReadPixels(0, 0, FloorWidth, FloorHeight, GL_BGRA, GL_UNSIGNED_BYTE, picture.bits());
    }
};

} // namespace

bool floorMs(int runs, int frames, int warmup, double& ms, double& covered)
{
    bool ok = false;
    // If no context could be made, the lambda never runs and ok stays false.
    withOwnContext([&] {
        FloorScene scene;
        if (!scene.complete())
            return;
        for (int i = 0; i < warmup; ++i)
            scene.frame();
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < frames; ++i)
                scene.frame();
            // Each entry is the mean milliseconds per frame of one run.
            times.push_back(timer.nsecsElapsed() / 1e6 / frames);
        }
        std::sort(times.begin(), times.end());
        // With 5 runs the median is the entry at index 2.
        ms = times[times.size() / 2];
        // The clear leaves alpha at 0 and every quad writes alpha 1, so a non-zero alpha marks a
        // covered pixel of the last frame. As a worked check, 1000 * 3.6 * 3.2 = 11,520 square
        // units out of 177.8 * 100 gives about 0.65.
        qint64 opaque = 0;
        for (int y = 0; y < FloorHeight; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(scene.picture.constScanLine(y));
            for (int x = 0; x < FloorWidth; ++x)
                opaque += qAlpha(line[x]) > 0;
        }
        covered = double(opaque) / (FloorWidth * FloorHeight);
        // Any GL error still pending after the frames counts as a failure, even though ms and
        // covered have already been written.
        ok = glGetError() == GL_NO_ERROR;
    });
    return ok;
}

} // namespace nuvbench
