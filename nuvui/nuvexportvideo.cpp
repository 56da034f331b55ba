#include "nuvexportvideo.h"

#include "nuvcolorreduce.h"
#include "nuvgifwriter.h"
#include "nuvimagefile.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvscratchfiles.h"
#include "nuvsysutil.h"
#include "nuvthreadsanitizer.h"
#include "qogreglwidget.h"
#include "qvideoencoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <gd.h>
#include <unistd.h>
#include <memory>
#include <new>

namespace {

// Offers of one frame the encoder may refuse before the video is given up.
constexpr int kMaxRefusals = 50;
// Largest RGBA buffer the single-palette GIF may gather (all frames at once).
constexpr uint64_t kMaxLowGifPixelBytes = uint64_t(4) << 30;
// Image sequence endings that name the format of the numbered files.
const QStringList kSequenceFormats = {"jpg", "bmp", "png", "tga"};

// The frame at the output size with straight (not premultiplied) ARGB32
// pixels; the frame handed in is deleted when a new one is made.
QImage* toOutputFrame(QImage* frame, int width, int height)
{
    const bool rightSize = frame->width() == width && frame->height() == height;
    if (rightSize && frame->format() == QImage::Format_ARGB32)
        return frame;
    // Smooth scaling returns premultiplied pixels; copied as they are, every
    // translucent pixel would come out darker.
    const QImage straight =
        (rightSize ? *frame : frame->scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
            .convertToFormat(QImage::Format_ARGB32);
    delete frame;
    auto* out = new QImage(width, height, QImage::Format_ARGB32);
    if (!out->isNull() && !straight.isNull())
        FastDwMemCpy(out->bits(), straight.constBits(), width * height);
    return out;
}

// Copies an ARGB32 frame (bytes B, G, R, A) as R, G, B, A bytes.
void copyAsRgba(const QImage& frame, unsigned char* out)
{
    for (int y = 0; y < frame.height(); ++y) {
        const uchar* in = frame.constScanLine(y);
        for (int x = 0; x < frame.width(); ++x, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
    }
}

void setupReduction(NuvGifState& state)
{
    state.tlevel = 128;
    state.bcolor = -1;
    state.back_r = state.back_g = state.back_b = 0;
    state.palsize = 0;
}

// A palette image of the reduced frame: palette, transparent entry and rows.
gdImagePtr paletteImage(const NuvGifState& state, const unsigned char* indices, int width, int height)
{
    gdImagePtr image = gdImageCreate(width, height);
    if (!image)
        return nullptr;
    image->colorsTotal = state.palsize;
    image->transparent = state.trns_idx;
    for (int i = 0; i < state.palsize; ++i) {
        image->red[i] = state.pal[i][0];
        image->green[i] = state.pal[i][1];
        image->blue[i] = state.pal[i][2];
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(image->pixels[y], indices + size_t(y) * size_t(width), size_t(width));
    return image;
}

// Equal frames are shown once for longer. A transparent pixel only equals a
// transparent one, whatever colour its palette entry holds.
bool sameGifFrame(gdImagePtr previous, gdImagePtr current)
{
    for (int y = 0; y < current->sy; ++y) {
        for (int x = 0; x < current->sx; ++x) {
            const unsigned char a = previous->pixels[y][x];
            const unsigned char b = current->pixels[y][x];
            const bool clearA = a == previous->transparent;
            if (clearA != (b == current->transparent) || (!clearA && !comparepixel(previous, current, a, b)))
                return false;
        }
    }
    return true;
}

// Moves a finished file over the target in one step (an older target is
// replaced, never first deleted).
bool replaceWith(const QString& finished, const QString& target)
{
    return std::rename(QFile::encodeName(finished).constData(), QFile::encodeName(target).constData()) == 0;
}

// Closes a C file; false, with the system's words for why in cause, when any
// write failed. A failed write leaves its bytes in the buffer, so the flush
// here tries them again and sets errno afresh.
bool closeFile(FILE* file, QString* cause)
{
    errno = 0;
    const bool written = std::fflush(file) == 0 && !std::ferror(file);
    int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (error == 0)
        error = errno;
    if (!(written && closed) && error != 0)
        *cause = qt_error_string(error);
    return written && closed;
}

// A message and, on a line of its own, the system's words for its cause.
QString withCause(const QString& message, const QString& cause)
{
    return cause.isEmpty() ? message : message + "\n" + cause;
}

} // namespace

void addToGif(FILE* file, gdImageStruct* image, int left, int top, int right, int bottom, int delay)
{
    if (left == 0 && top == 0 && right == image->sx - 1 && bottom == image->sy - 1) {
        gdImageGifAnimAdd(image, file, 1, 0, 0, delay, gdDisposalRestoreBackground, nullptr);
        return;
    }
    gdImagePtr part = gdImageCreate(right - left + 1, bottom - top + 1);
    if (!part)
        return;
    part->colorsTotal = image->colorsTotal;
    for (int i = 0; i < image->colorsTotal; ++i) {
        part->red[i] = image->red[i];
        part->green[i] = image->green[i];
        part->blue[i] = image->blue[i];
    }
    gdImageCopy(part, image, 0, 0, left, top, part->sx, part->sy);
    part->transparent = image->transparent;
    gdImageGifAnimAdd(part, file, 1, left, top, delay, gdDisposalRestoreBackground, nullptr);
    gdImageDestroy(part);
}

bool comparepixel(gdImageStruct* first, gdImageStruct* second, unsigned char a, unsigned char b)
{
    return first->red[a] == second->red[b] && first->green[a] == second->green[b]
        && first->blue[a] == second->blue[b];
}

NuvExportVideo::NuvExportVideo(QWidget*) : QThread(nullptr) {}

NuvExportVideo::~NuvExportVideo()
{
    m_bRunning = false;
    wait();
    // What the worker wrote last is this thread's once it has ended.
    NuvThreadSanitizer::acquire(this);
    clearFrames();
    delete m_pEncoder;
}

bool NuvExportVideo::startEncode(bool imageMode, const QString& path, int width, int height, int fps, bool,
                                 int codec)
{
    // The queues and the encoder belong to the running worker until it ends.
    if (isRunning())
        return refuseStart(tr("An export is still running."));
    m_bFinished = false;
    m_bLastFrame = false;
    m_bCancelled = false;
    clearFrames();
    m_nWidth = width;
    m_nHeight = height;
    m_nFps = fps;
    m_nWriteErrors = 0;
    m_strError.clear();
    if (width <= 0 || height <= 0 || fps <= 0)
        return refuseStart(tr("The export size or frame rate is not valid."));
    m_nDotsPerMeter = documentDotsPerMeter();
    if (imageMode) {
        // Nothing can write Flash files; a silent export of nothing would look
        // like success.
        if (path.right(4).toLower() == ".swf")
            return refuseStart(tr("Flash export is not supported. Please choose another export type."));
        setImageNames(path);
    } else if (!startVideo(path, codec)) {
        return false;
    }
    m_bRunning = true;
    m_bImageMode = imageMode;
    m_bLooping = true;
    start(QThread::LowestPriority);
    return true;
}

bool NuvExportVideo::addFrame(QImage* frame, bool last)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (frame)
        m_inputFrames.append(frame);
    m_bLastFrame = last;
    return frame != nullptr;
}

void NuvExportVideo::stopEncode()
{
    m_bRunning = false;
}

void NuvExportVideo::cancel()
{
    m_bCancelled = true;
}

void NuvExportVideo::convertFrame()
{
    for (;;) {
        QImage* frame;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_inputFrames.isEmpty())
                return;
            frame = m_inputFrames.first();
        }
        // Only this thread removes frames, so the first one stays ours while
        // it is converted outside the lock.
        QImage* converted = toOutputFrame(frame, m_nWidth, m_nHeight);
        if (m_nDotsPerMeter > 0) {
            converted->setDotsPerMeterX(m_nDotsPerMeter);
            converted->setDotsPerMeterY(m_nDotsPerMeter);
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_convertedFrames.append(converted);
        m_inputFrames.removeFirst();
    }
}

void NuvExportVideo::run()
{
    const auto ended = qScopeGuard([this] { NuvThreadSanitizer::release(this); });
    m_bFinished = false;
    m_bAborted = false;
    m_nRefusals = 0;
    m_writtenFiles.clear();
    int number = 1;
    for (;;) {
        // Read before the queues: every frame handed over before a stop is
        // then seen below.
        const bool running = m_bRunning;
        if (queuesEmpty()) {
            if (!running)
                break;
            QThread::msleep(2);
            continue;
        }
        if (givenUp()) {
            clearFrames();
            continue;
        }
        convertFrame();
        if (collectsLowGif()) {
            // Single-palette frames wait for the last one (or a stop) and are
            // written by saveLowGif.
            if (lowGifComplete() || !running)
                break;
            QThread::msleep(2);
            continue;
        }
        QImage* frame = firstConverted();
        if (m_bImageMode)
            writeImageFrame(*frame, number++);
        else if (!writeVideoFrame(*frame))
            continue;
        removeFirstConverted();
    }
    if (m_pEncoder) {
        // A cancelled video is thrown away: the frames the encoder holds
        // are not worth its time.
        if (m_bCancelled)
            m_pEncoder->abandon();
        const bool closed = m_pEncoder->close();
        if (!closed && !givenUp())
            noteFailure(withCause(tr("The video file \"%1\" could not be written completely.")
                                      .arg(QDir::toNativeSeparators(m_strPath)),
                                  m_pEncoder->errorString()));
        settleScratch(closed && !givenUp());
    }
    finishGif();
    if (m_bCancelled)
        removeWrittenImages();
    m_bLooping = false;
    if (!m_bCancelled)
        myWait(1000);
    delete m_pEncoder;
    m_pEncoder = nullptr;
    m_bFinished = true;
}

void NuvExportVideo::saveLowGif()
{
    while (m_bLooping && isRunning())
        myWait(10);
    const std::lock_guard<std::mutex> lock(m_mutex);
    const int count = m_convertedFrames.size();
    if (count == 0)
        return;
    size_t pixelBytes = 0;
    size_t indexBytes = 0;
    std::unique_ptr<unsigned char[]> pixels;
    std::unique_ptr<unsigned char[]> indices;
    if (nuvFrameBytes(m_nWidth, m_nHeight, count, 4, kMaxLowGifPixelBytes, &pixelBytes)
        && nuvFrameBytes(m_nWidth, m_nHeight, count, 2, kMaxLowGifPixelBytes, &indexBytes)) {
        pixels.reset(new (std::nothrow) unsigned char[pixelBytes]);
        indices.reset(new (std::nothrow) unsigned char[indexBytes]);
    }
    const size_t frameBytes = size_t(m_nWidth) * size_t(m_nHeight) * 4;
    for (int i = 0; i < count && pixels && indices; ++i) {
        m_convertedFrames[i] = toOutputFrame(m_convertedFrames[i], m_nWidth, m_nHeight);
        copyAsRgba(*m_convertedFrames[i], pixels.get() + size_t(i) * frameBytes);
    }
    qDeleteAll(m_convertedFrames);
    m_convertedFrames.clear();
    if (!pixels || !indices) {
        noteFailure(tr("The animation is too large for a GIF with one palette. Please choose a smaller size, "
                       "fewer frames or the high quality GIF."));
        return;
    }
    NuvGifState state;
    setupReduction(state);
    const int64_t pixelCount = int64_t(m_nWidth) * m_nHeight * count;
    QString cause;
    FILE* out = openScratchGif(&cause);
    bool written = out && ConvertTo8bit(state, 6, pixelCount, indices.get(), pixels.get()) == 0;
    if (written) {
        // The progress line names the file the user chose, not the scratch file.
        std::printf("Writing '%s'...\n", QFile::encodeName(m_strPath).constData());
        written = SaveAGIF(state, out, indices.get(), gifDelay(1), m_nWidth, m_nHeight, count, gifLoopValue()) == 0;
    }
    if (out)
        written = closeFile(out, &cause) && written;
    if (!written)
        noteFailure(couldNotWrite(m_strPath, cause));
    settleScratch(written);
}

// ---------------------------------------------------------------- starting

bool NuvExportVideo::refuseStart(const QString& message)
{
    m_strError = message;
    nuvWarning(nullptr, "error", message);
    return false;
}

int NuvExportVideo::documentDotsPerMeter() const
{
    QOgreGLWidget* view = getOgreGL();
    if (!view || !view->m_pPresentation)
        return 0;
    return int(double(view->m_pPresentation->getDPI()) / 0.0254);
}

void NuvExportVideo::setImageNames(const QString& path)
{
    splitImageTarget(path, m_strPath, m_strExt);
}

void NuvExportVideo::splitImageTarget(const QString& path, QString& base, QString& ext)
{
    const QString ending = path.right(4).toLower();
    if (ending.startsWith('.') && kSequenceFormats.contains(ending.mid(1))) {
        base = path.left(path.size() - 4);
        ext = ending.mid(1);
    } else {
        base = path;
        ext = ending == ".gif" ? "gif" : "png";
    }
}

QString NuvExportVideo::numberedName(const QString& base, int number, const QString& ext)
{
    // One pass over the pattern: a "%" in the folder name stays as it is.
    return QString("%1%2.%3").arg(base, QString("%1").arg(number, 6, 10, QChar('0')), ext);
}

QString NuvExportVideo::sequenceFileName(const QString& target, int number)
{
    QString base, ext;
    splitImageTarget(target, base, ext);
    return numberedName(base, number, ext);
}

bool NuvExportVideo::startVideo(const QString& path, int codec)
{
    delete m_pEncoder;
    m_pEncoder = new QVideoEncoder;
    m_strPath = path;
    const QString codecName = codec == 1 ? "h265" : "h264";
    QString cause;
    m_strScratch = NuvScratchFiles::createBeside(path, &cause);
    // createFile takes fixed numbers; the export's own rate decides how long
    // the video plays.
    m_pEncoder->setFrameRate(unsigned(m_nFps));
    if (m_strScratch.isEmpty()
        || !m_pEncoder->createFile(m_strScratch, unsigned(m_nWidth), unsigned(m_nHeight), 2000000, 12, 25, codecName)) {
        if (cause.isEmpty())
            cause = m_pEncoder->errorString();
        delete m_pEncoder;
        m_pEncoder = nullptr;
        dropScratch();
        refuseStart(withCause("Start export video failed, please retry.", cause));
        return false;
    }
    myWait(500);
    return true;
}

void NuvExportVideo::dropScratch()
{
    if (!m_strScratch.isEmpty())
        QFile::remove(m_strScratch);
    m_strScratch.clear();
}

// The finished scratch file takes the target's name; a failed export leaves
// the target as it was.
void NuvExportVideo::settleScratch(bool written)
{
    if (m_strScratch.isEmpty())
        return;
    if (written && !replaceWith(m_strScratch, m_strPath))
        noteFailure(couldNotWrite(m_strPath, qt_error_string(errno)));
    dropScratch();
}

// ---------------------------------------------------------------- queues

void NuvExportVideo::clearFrames()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    qDeleteAll(m_inputFrames);
    qDeleteAll(m_convertedFrames);
    m_inputFrames.clear();
    m_convertedFrames.clear();
}

bool NuvExportVideo::queuesEmpty()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_inputFrames.isEmpty() && m_convertedFrames.isEmpty();
}

bool NuvExportVideo::collectsLowGif() const
{
    return m_bImageMode && m_strExt == "gif" && !m_bGifPerFrame;
}

bool NuvExportVideo::lowGifComplete()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bLastFrame && m_inputFrames.isEmpty();
}

bool NuvExportVideo::lastFrameInHand()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_bLastFrame && m_inputFrames.isEmpty() && m_convertedFrames.size() <= 1;
}

QImage* NuvExportVideo::firstConverted()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_convertedFrames.first();
}

void NuvExportVideo::removeFirstConverted()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    delete m_convertedFrames.takeFirst();
}

// ---------------------------------------------------------------- writing

bool NuvExportVideo::writeVideoFrame(const QImage& frame)
{
    if (m_pEncoder && m_pEncoder->encodeImage(frame)) {
        m_nRefusals = 0;
        return true;
    }
    if (++m_nRefusals < kMaxRefusals) {
        QThread::msleep(2);
        return false;
    }
    abortExport(withCause(tr("The video encoder stopped accepting frames; \"%1\" is incomplete.")
                              .arg(QDir::toNativeSeparators(m_strPath)),
                          m_pEncoder ? m_pEncoder->errorString() : QString()));
    return false;
}

void NuvExportVideo::writeImageFrame(const QImage& frame, int number)
{
    if (m_strExt == "gif") {
        writeGifFrame(frame);
        return;
    }
    const QString name = numberedName(m_strPath, number, m_strExt);
    QString why;
    const QByteArray bytes = encodeImageFile(frame, m_strExt, 90, &why);
    if (!bytes.isEmpty() && writeFileSafely(name, bytes, &why)) {
        m_writtenFiles << name;
        return;
    }
    // A sequence with a gap is no use: the export stops and takes back what
    // it wrote.
    abortExport(couldNotWrite(name, why));
    removeWrittenImages();
}

void NuvExportVideo::removeWrittenImages()
{
    for (const QString& written : qAsConst(m_writtenFiles))
        QFile::remove(written);
    m_writtenFiles.clear();
}

void NuvExportVideo::writeGifFrame(const QImage& frame)
{
    gdImagePtr image = reduceToPalette(frame);
    if (!image)
        return;
    if (!m_pGifPrevious) {
        m_pGifPrevious = image;
        m_nGifRepeats = 1;
    } else if (sameGifFrame(m_pGifPrevious, image)) {
        gdImageDestroy(image);
        ++m_nGifRepeats;
    } else {
        putGifImage(m_pGifPrevious, m_nGifRepeats);
        gdImageDestroy(m_pGifPrevious);
        m_pGifPrevious = image;
        m_nGifRepeats = 1;
    }
    if (lastFrameInHand())
        flushGifPrevious();
}

gdImageStruct* NuvExportVideo::reduceToPalette(const QImage& frame)
{
    if (!prepareGifBuffers())
        return nullptr;
    auto* indices = reinterpret_cast<unsigned char*>(m_gifIndices.data());
    auto* pixels = reinterpret_cast<unsigned char*>(m_gifPixels.data());
    m_gifIndices.fill(0);
    m_gifPixels.fill(0);
    copyAsRgba(frame, pixels);
    NuvGifState state;
    setupReduction(state);
    gdImagePtr image = nullptr;
    if (ConvertTo8bit(state, 6, int64_t(m_nWidth) * m_nHeight, indices, pixels) == 0)
        image = paletteImage(state, indices, m_nWidth, m_nHeight);
    if (!image)
        abortExport(couldNotWrite(m_strPath));
    return image;
}

bool NuvExportVideo::prepareGifBuffers()
{
    if (!m_gifPixels.isEmpty())
        return true;
    size_t pixelBytes = 0;
    // QByteArray holds at most INT_MAX bytes.
    if (!nuvFrameBytes(m_nWidth, m_nHeight, 1, 4, uint64_t(INT_MAX), &pixelBytes)) {
        abortExport(tr("The export size is too large for a GIF."));
        return false;
    }
    m_gifIndices.resize(int(pixelBytes / 2));
    m_gifPixels.resize(int(pixelBytes));
    return true;
}

void NuvExportVideo::putGifImage(gdImageStruct* image, int repeats)
{
    if (givenUp())
        return;
    const int delay = gifDelay(repeats);
    if (m_pGifFile) {
        addToGif(m_pGifFile, image, 0, 0, image->sx - 1, image->sy - 1, delay);
        return;
    }
    QString cause;
    m_pGifFile = openScratchGif(&cause);
    if (!m_pGifFile) {
        abortExport(couldNotWrite(m_strPath, cause));
        return;
    }
    gdImageGifAnimBegin(image, m_pGifFile, 1, gifLoopValue());
    gdImageGifAnimAdd(image, m_pGifFile, 0, 0, 0, delay, gdDisposalRestoreBackground, nullptr);
}

// The GIF library writes to a C file: one on a scratch file opened by Qt,
// so no path has to fit a fixed buffer.
FILE* NuvExportVideo::openScratchGif(QString* cause)
{
    m_strScratch = NuvScratchFiles::createBeside(m_strPath, cause);
    QFile file(m_strScratch);
    if (m_strScratch.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (!m_strScratch.isEmpty())
            *cause = file.errorString();
        dropScratch();
        return nullptr;
    }
    const int handle = ::dup(file.handle());
    FILE* out = handle >= 0 ? ::fdopen(handle, "wb") : nullptr;
    if (!out) {
        *cause = qt_error_string(errno);
        if (handle >= 0)
            ::close(handle);
        dropScratch();
    }
    return out;
}

void NuvExportVideo::flushGifPrevious()
{
    if (!m_pGifPrevious)
        return;
    putGifImage(m_pGifPrevious, m_nGifRepeats);
    gdImageDestroy(m_pGifPrevious);
    m_pGifPrevious = nullptr;
    m_nGifRepeats = 0;
}

void NuvExportVideo::finishGif()
{
    // Frames handed over before a stop without a last frame still belong in
    // the file.
    flushGifPrevious();
    m_gifIndices = QByteArray();
    m_gifPixels = QByteArray();
    if (!m_pGifFile)
        return;
    gdImageGifAnimEnd(m_pGifFile);
    QString cause;
    const bool closed = closeFile(m_pGifFile, &cause);
    m_pGifFile = nullptr;
    if (!closed && !givenUp())
        noteFailure(couldNotWrite(m_strPath, cause));
    settleScratch(closed && !givenUp());
}

int NuvExportVideo::gifLoopValue() const
{
    if (m_nLoopTimes <= 0)
        return 0;
    return m_nLoopTimes == 1 ? -1 : m_nLoopTimes - 1;
}

int NuvExportVideo::gifDelay(int repeats) const
{
    // In double precision: 24 frames per second give 125 for 30 repeats
    // (single precision lost a hundredth). A GIF delay has 16 bits; a longer
    // still frame shows for the longest.
    return int(qMin(double(repeats) * 100.0 / double(m_nFps), 65535.0));
}

// ---------------------------------------------------------------- failures

QString NuvExportVideo::couldNotWrite(const QString& path, const QString& why) const
{
    const QString file = QDir::toNativeSeparators(path);
    return why.isEmpty() ? tr("Could not write \"%1\".").arg(file) : tr("Could not write \"%1\": %2").arg(file, why);
}

void NuvExportVideo::noteFailure(const QString& message)
{
    if (m_nWriteErrors++ == 0)
        m_strError = message;
}

void NuvExportVideo::abortExport(const QString& message)
{
    noteFailure(message);
    m_bAborted = true;
}
