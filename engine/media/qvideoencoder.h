#pragma once
#include "nuvengine_global.h"

#include <QImage>
#include <QString>
#include <memory>

// Writes an H.264 or H.265 video file frame by frame.
// Created and opened (createFile) on the GUI thread, then used by one worker
// thread at a time (encodeImage, close).
class NUVENGINE_EXPORT QVideoEncoder
{
public:
    QVideoEncoder();
    ~QVideoEncoder();

    // codec "h264", or "h265"/"hevc"; the container follows the file suffix
    // (mp4 unless it is mov, mkv or avi). False for odd or zero sizes, a
    // missing encoder or a file that cannot be opened.
    bool createFile(const QString& path, unsigned width, unsigned height, unsigned bitrate, unsigned gop,
                    unsigned fps, const QString& codec);
    // False when the frame was not consumed (nothing open, or the encoder
    // refused it); the caller may offer it again.
    bool encodeImage(const QImage& image);
    // Flushes and finishes the file; true when nothing was open.
    bool close();
    // Closes the file without flushing or finishing it, for a caller that
    // throws the file away.
    void abandon();
    // FFmpeg's words for why the last open, write or close failed ("No
    // space left on device"); empty when nothing failed or the file was
    // refused before FFmpeg was asked.
    QString errorString() const;
    // Frame rate used by the next createFile instead of its fps; 0 clears it.
    void setFrameRate(unsigned fps);

    // Makes the next failCreates createFile calls fail and refuses the next
    // refuseFrames frames.
    static void setTestFailures(int failCreates, int refuseFrames);

private:
    Q_DISABLE_COPY(QVideoEncoder)
    struct Private;
    std::unique_ptr<Private> d;
};
