#pragma once
#include "nuvui_global.h"

#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <atomic>
#include <cstdint>
#include <cstdio>

class QVideoEncoder;
class QWidget;
struct gdImageStruct;

// The export worker: turns the frames of an animation export into a video,
// a numbered image sequence or an animated GIF on a thread of its own.
//
// The GUI thread calls startEncode, then addFrame for every frame (ownership
// passes to the worker, the last one flagged), saveLowGif for a single-palette
// GIF, stopEncode, and polls m_bFinished. Both frame queues and m_bLastFrame
// are touched only under m_mutex. After m_bFinished, m_strError is empty when
// every file was written, else it says what went wrong.
class NUVUI_EXPORT NuvExportVideo : public QThread
{
    Q_OBJECT
public:
    // The thread has no parent; the widget is not used.
    explicit NuvExportVideo(QWidget* parent = nullptr);
    ~NuvExportVideo() override;

    // Prepares one export and starts the thread. An image-mode path ending in
    // .jpg, .bmp, .png or .tga names a sequence of that format, .gif an
    // animated GIF; other endings get PNG images named after the whole path.
    // False (no thread) when the video file cannot be created, the export
    // type cannot be written or an export still runs.
    bool startEncode(bool imageMode, const QString& path, int width, int height, int fps, bool compress, int codec);
    // Hands a heap frame (ARGB32) to the worker, which deletes it when written.
    bool addFrame(QImage* frame, bool last);
    // The worker ends once both queues are empty.
    void stopEncode();
    // Gives the export up, as a close of the window does: the worker drops
    // the frames it still has, and what it wrote goes (the scratch video or
    // GIF, the images of a sequence); an older target stays as it was.
    void cancel();
    // Writes the collected frames of a single-palette GIF (GUI thread, after
    // the last frame was handed over).
    void saveLowGif();
    // Moves the handed-over frames, at the output size, to m_convertedFrames.
    void convertFrame();
    // The file an image-sequence export to target writes as frame number
    // (counting from 1).
    static QString sequenceFileName(const QString& target, int number);

    int m_nWidth = 0;
    int m_nHeight = 0;
    QString m_strPath;
    QString m_strExt;
    int m_nFps = 0;
    bool m_bImageMode = false;
    bool m_bGifPerFrame = false;
    int m_nLoopTimes = 0;
    QVideoEncoder* m_pEncoder = nullptr;
    std::atomic<bool> m_bFinished{false};
    std::atomic<bool> m_bRunning{false};
    bool m_bLastFrame = false;
    QMutex m_mutex;
    QVector<QImage*> m_inputFrames;
    QVector<QImage*> m_convertedFrames;

    // Dots per metre stamped on frames; read from the document on the GUI
    // thread by startEncode, 0 when there is none.
    int m_nDotsPerMeter = 0;
    // Files that could not be opened or written during the last export, and
    // the message for the user (empty when everything was written).
    int m_nWriteErrors = 0;
    QString m_strError;

    // True once the export has failed for good: the worker drops every
    // further frame, and the application may stop rendering them.
    bool hasFailed() const { return m_bAborted; }

protected:
    void run() override;

private:
    bool refuseStart(const QString& message);
    int documentDotsPerMeter() const;
    void setImageNames(const QString& path);
    static void splitImageTarget(const QString& path, QString& base, QString& ext);
    static QString numberedName(const QString& base, int number, const QString& ext);
    bool startVideo(const QString& path, int codec);

    void clearFrames();
    bool queuesEmpty();
    bool collectsLowGif() const;
    bool lowGifComplete();
    bool lastFrameInHand();
    QImage* firstConverted();
    void removeFirstConverted();

    bool writeVideoFrame(const QImage& frame);
    void writeImageFrame(const QImage& frame, int number);
    void writeGifFrame(const QImage& frame);
    FILE* openScratchGif(QString* cause);
    void dropScratch();
    void settleScratch(bool written);
    gdImageStruct* reduceToPalette(const QImage& frame);
    bool prepareGifBuffers();
    void putGifImage(gdImageStruct* image, int repeats);
    void flushGifPrevious();
    void finishGif();
    int gifLoopValue() const;
    int gifDelay(int repeats) const;

    QString couldNotWrite(const QString& path, const QString& why = QString()) const;
    void noteFailure(const QString& message);
    void abortExport(const QString& message);
    bool givenUp() const { return m_bAborted || m_bCancelled; }
    void removeWrittenImages();

    // The file a video or GIF is written to until it is complete.
    QString m_strScratch;
    // Worker-thread state of one export.
    std::atomic<bool> m_bLooping{false};
    std::atomic<bool> m_bAborted{false};
    std::atomic<bool> m_bCancelled{false};
    // The numbered images this export has written so far.
    QStringList m_writtenFiles;
    int m_nRefusals = 0;
    gdImageStruct* m_pGifPrevious = nullptr;
    int m_nGifRepeats = 0;
    FILE* m_pGifFile = nullptr;
    QByteArray m_gifIndices;
    QByteArray m_gifPixels;
};

// Appends one frame, or the part of it inside the inclusive rectangle, to an
// animated GIF that gdImageGifAnimBegin has started. Delay in 1/100 s.
NUVUI_EXPORT void addToGif(FILE* file, gdImageStruct* image, int left, int top, int right, int bottom, int delay);
// True when palette entry a of the first image and entry b of the second
// have the same red, green and blue.
NUVUI_EXPORT bool comparepixel(gdImageStruct* first, gdImageStruct* second, unsigned char a, unsigned char b);
