#pragma once
#include "nuvcontour.h"

#include <QCoreApplication>
#include <QPainterPath>
#include <QVector>

// How often an outline's edges cross each other. Making a crossing outline
// simple gives points and work that grow with its crossings, and an outline
// of a few thousand points can cross itself millions of times: past a limit
// such an outline is refused rather than worked on for minutes.
class NUVENGINE_EXPORT NuvOutlineCrossings
{
    Q_DECLARE_TR_FUNCTIONS(NuvOutlineCrossings)

public:
    // Far above what letters, shapes and drawings meant to be seen have; an
    // outline this crossed still becomes a mesh in about a second.
    static const int kLimit = 10000;

    // The crossings between the contours' edges, each contour closed, edges
    // that only touch left out; counting stops past limit, giving limit + 1.
    // Edges packed so closely along each other that counting would take
    // long (a contour copied over itself thousands of times, each copy a
    // little apart) count as past the limit.
    static qint64 count(const std::vector<NuvContour>& contours, qint64 limit = kLimit);
    // The same for the paths' subpaths together, curves cut into straight
    // steps a 4096th of the paths' extent long at most.
    static qint64 count(const QVector<QPainterPath>& paths, qint64 limit = kLimit);
    // The paths' subpaths as count() cuts them, each a closed contour.
    static std::vector<NuvContour> contours(const QVector<QPainterPath>& paths);
    // The message for an outline refused for its crossings, naming the limit.
    static QString refusal();
};
