#pragma once
#include "nuvengine_global.h"
#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <functional>

class QOgreGLWidget;

// Waits about ms milliseconds (scaled by NUV_WAIT_SCALE). On the GUI thread
// the event loop keeps running, so timers and input are still handled.
NUVENGINE_EXPORT void myWait(int ms);
// The same, ending early once a close of the main window is asked
// (NuvCloseRequest): the waits of an operation the close cancels.
NUVENGINE_EXPORT void waitUnlessClosing(int ms);
NUVENGINE_EXPORT void FastDwMemCpy(void* dst, const void* src, int dwords);
// Copies the file-system bytes of a path into a 256-byte buffer; a path that
// does not fit is refused (buffer set to "", result false).
NUVENGINE_EXPORT bool convertUTF8toAnsi(const QString& text, char* buffer);
// The 18-byte header of a run-length TGA file (type 10) of top-down pixels,
// bpp 4 (BGRA) or 3 (BGR); empty for a size or depth TGA cannot hold. Rows
// follow, each appended by tgaRleRow.
NUVENGINE_EXPORT QByteArray tgaRleHeader(int w, int h, int bpp);
NUVENGINE_EXPORT void tgaRleRow(const unsigned char* row, int w, int bpp, QByteArray& out);
// The bytes of a run-length TGA file (type 10) of top-down BGRA (bpp 4) or
// BGR (bpp 3) pixels; empty for a size or depth TGA cannot hold.
NUVENGINE_EXPORT QByteArray tgaRleBytes(int w, int h, const unsigned char* pixels, int bpp);
// The same written through writeFileSafely. Returns 0 on success, -1 on failure.
NUVENGINE_EXPORT int tga_write_rle(const char* path, int w, int h, const unsigned char* pixels, int bpp);
NUVENGINE_EXPORT int tga_write_rle(const QString& path, int w, int h, const unsigned char* pixels, int bpp);
// Deletes a folder tree; links are removed, never followed. The file-system
// root and the home folder are refused.
NUVENGINE_EXPORT bool deleteDirectory(const QFileInfo& dir);
// The main render widget, or null.
NUVENGINE_EXPORT QOgreGLWidget* getOgreGL();
NUVENGINE_EXPORT void setOgreGL(QOgreGLWidget* widget);
// Replaces a file with data only when every byte reached the disk: written
// unbuffered to a scratch file beside it (NuvScratchFiles), checked and
// synced, then renamed over the old one, whose permissions it takes. On
// failure the old file is untouched, no scratch file stays and errorText
// says why.
NUVENGINE_EXPORT bool writeFileSafely(const QString& path, const QByteArray& data, QString* errorText = nullptr);
// Runs work(i) for every i from 0 to count - 1 on the machine's cores (the
// calling thread among them) and returns when all are done. For pieces of
// work that share nothing, so the result is the same whichever core runs
// which. Called from within such work, it runs the pieces one by one.
NUVENGINE_EXPORT void forEachInParallel(int count, const std::function<void(int)>& work);
// Runs work(i) for every i from 0 to count - 1 on the calling thread and on
// the helpers startHelper starts (it is given a helper's work, and returns
// false when it starts none), and returns when all are done.
NUVENGINE_EXPORT void forEachOnHelpers(int count, const std::function<void(int)>& work,
                                      const std::function<bool(const std::function<void()>&)>& startHelper);
// The time the calling thread has run, in nanoseconds: what a step costs
// it, however many other programs share the machine.
NUVENGINE_EXPORT qint64 threadTimeNs();
