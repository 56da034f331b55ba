#pragma once
#include "nuvengine_global.h"

class QOgreGLWidget;

// 3D initialisation of a render widget. It starts no thread: the name is kept
// for the callers that run init3D once.
class NUVENGINE_EXPORT QOgreThread
{
public:
    explicit QOgreThread(QOgreGLWidget* widget) : m_pWidget(widget) {}
    void init3D();
    bool isInitialised() const { return m_bDone; }

private:
    QOgreGLWidget* m_pWidget;
    bool m_bDone = false;
};
