/*
 * Runs the widget's one-time 3D setup, creating its camera on the first call only.
 */
#include "qogrethread.h"

#include "qogreglwidget.h"

void QOgreThread::init3D()
{
    if (m_bDone)
        return;
    m_bDone = true;
    m_pWidget->createCamera();
}
