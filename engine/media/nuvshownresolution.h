#pragma once
#include "nuvengine_global.h"

#include <QSize>
#include <QVector>

// How large pictures and video frames are held for a render: each as large
// as the render draws it, never larger than the render can show, and
// smaller still when what one slide shows would pass the media memory
// budget. A photo that fills the frame keeps its detail beside dozens of
// thumbnails; a slide that does not fit is shown at a lower resolution
// instead of being refused, the pictures drawn smallest against the size
// they are held at first. Videos that would not fit playing beside them
// are shown as still frames.
class NUVENGINE_EXPORT NuvShownResolution
{
public:
    // The smallest side a reduction goes down to: past it a picture shows
    // nothing a user could recognise.
    static constexpr int kSmallestSide = 64;
    // Frames a video holds at once: a still frame its decoded frame and its
    // texture; a playing one the next frame besides, decoding.
    static constexpr int kStillFrames = 2;
    static constexpr int kPlayingFrames = 3;

    // One picture file or video a render shows.
    struct Held
    {
        QSize size;       // the header's or the stream's; invalid while unknown
        double drawn = 0; // the longest side it would be held at to show pixel for pixel
        int side = kSmallestSide; // the side it is held within
        bool video = false;
    };

    // The side for a render of that size: its longest side rounded up to a
    // power of two, at most the largest side shown.
    static int sideFor(const QSize& renderSize);
    // The side a picture of size drawn that large is held within: the
    // smaller of the two rounded up to a power of two, from kSmallestSide
    // up to largest. Not a number gives kSmallestSide.
    static int sideToShow(const QSize& size, double drawn, int largest);
    // The bytes they take: pictures as textures with their smaller copies,
    // videos as that many frames each.
    static qint64 bytesOf(const QVector<Held>& held, int videoFrames);
    // Halves sides until they take no more than budget bytes with the
    // videos' still frames, or all are down to kSmallestSide: each time the
    // side of the one drawn smallest against the size it is held at.
    static void fit(QVector<Held>& held, qint64 budget);
    // Whether the videos fit playing beside the pictures within budget.
    static bool playsWithin(const QVector<Held>& held, qint64 budget);

private:
    static qint64 bytesOf(const Held& held, int videoFrames);
    static int heldLongest(const Held& held);
};
