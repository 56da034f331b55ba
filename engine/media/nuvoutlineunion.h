#pragma once
#include "nuvengine_global.h"

#include <QPainterPath>
#include <QVector>

// The filled area of all paths together, each filled under its own rule, as
// plain polygons under the odd-even rule. Curves are cut into straight steps
// as QPainterPath's own boolean operations cut them, so the result matches
// united() at a fraction of its cost. The paths should lie within a few
// thousand units of the origin.
//
// Paths are merged in pairs, neighbours first, so each merge stays as small
// as the outlines it joins. False, and out left alone, when the paths hold
// more than maxPoints points once cut into steps, or a merge grows past it.
NUVENGINE_EXPORT bool uniteOutlines(const QVector<QPainterPath>& paths, qint64 maxPoints, QPainterPath& out);
