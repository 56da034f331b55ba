#pragma once
#include "nuvengine_global.h"

#include <QByteArray>

class QOgreGLWidget;

// What a repaint of a render view reads, gathered as bytes without
// rendering: the view's size, mode and camera, the document and slide,
// every node's transform, animation state and geometry revision, the
// lights, the selection as drawn, and a count of every attribute write.
// Two equal snapshots give the same picture, so a view whose snapshot has
// not changed since its last frame need not render again. Cheap enough to
// take on every paced tick of a document of thousands of objects.
class NUVENGINE_EXPORT NuvFrameInputs
{
public:
    static QByteArray of(const QOgreGLWidget& view);
    // The same without what only the overlays show (the selection, the
    // move gizmo, light editing): what the picture under them is made of.
    static QByteArray underOverlays(const QOgreGLWidget& view);
};
