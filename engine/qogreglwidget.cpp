/*
 * Draws the view in software: each paint renders the area into an image through renderFrame, keeps
 * an ARGB32 copy as the last frame for thumbnails, and puts it on screen unless texture mode is
 * on.
 */
#include "qogreglwidget.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvsysutil.h"
#include "nuvtheme.h"
#include "qogrethread.h"

#include <QPainter>

QOgreGLWidget::QOgreGLWidget(QWidget* parent, bool bMain, Qt::WindowFlags f)
    : QWidget(parent, f), m_pManipulator(new NuvManipulator(this)), m_pTheme(new NuvTheme),
      m_pThread(new QOgreThread(this)), m_bMain(bMain)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (bMain)
        setOgreGL(this);
}

QOgreGLWidget::~QOgreGLWidget()
{
    // Clears the main view only while it is still this one, so a newer main widget stays
    // registered.
    if (m_bMain && getOgreGL() == this)
        setOgreGL(nullptr);
    delete m_pThread;
    delete m_pTheme;
}

void QOgreGLWidget::initialise()
{
    m_pThread->init3D();
}

void QOgreGLWidget::createCamera()
{
    // The camera arrives with the software renderer.
}

void QOgreGLWidget::setNuvPresentation(NuvPresentation* doc)
{
    m_pPresentation = doc;
    // The old document's selection is dropped before the new one's current slide is set again.
    m_pManipulator->clearNode(false);
    if (doc)
        doc->setCurSlide(doc->m_nCurSlide, false);
    repaint();
}

void QOgreGLWidget::applySlideView(NuvSlide*) {}

QString QOgreGLWidget::cameraPositionText() const
{
    NuvSlide* slide = m_pPresentation ? m_pPresentation->currentSlide() : nullptr;
    return slide ? slide->m_pAttribute->attrValue("camera_pos", "0,0,120.71") : QString("0,0,120.71");
}

QSize QOgreGLWidget::areaSize() const
{
    // In texture mode the area is the texture size rather than the widget's.
    return m_bTexture ? QSize(m_nTexW, m_nTexH) : size();
}

void QOgreGLWidget::getExportSize(QRect& r, bool)
{
    r = QRect(QPoint(0, 0), areaSize()).adjusted(0, 0, 0, 0);
}

void QOgreGLWidget::renderToTexture(bool on, int w, int h, int tileX, int tileY, int cols, int rows)
{
    // Texture mode needs positive sizes and a tile inside the grid: tile (-1, 0) in a 2x1 grid
    // passes since |-1| < 2, while tile 2 of 2 columns fails.
    const bool valid = on && w >= 1 && h >= 1 && cols >= 1 && rows >= 1 && qAbs(tileX) < cols && qAbs(tileY) < rows;
    m_bTexture = valid;
    m_nTexW = w;
    m_nTexH = h;
    m_nTileX = qAbs(tileX);
    m_nTileY = qAbs(tileY);
    m_nCols = cols;
    m_nRows = rows;
}

void QOgreGLWidget::grabThumbnail(QImage* img, bool)
{
    if (!img || img->isNull() || m_lastFrame.isNull())
        return;
    // Scaled without keeping aspect, and only when the sizes differ, so an 800x600 frame fills a
    // 200x100 thumbnail stretched.
    const QImage frame = m_lastFrame.size() == img->size()
                             ? m_lastFrame
                             : m_lastFrame.scaled(img->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *img = frame.convertToFormat(QImage::Format_ARGB32);
}

void QOgreGLWidget::grabThumbnail(QImage& img, bool exact)
{
    grabThumbnail(&img, exact);
}

void QOgreGLWidget::changeCameraPolygonMode()
{
    m_bWireframe = !m_bWireframe;
    repaint();
}

QImage QOgreGLWidget::renderImage(int w, int h)
{
    // Sizes below 1 become 1, so renderImage(0, 0) returns a 1x1 image.
    QImage image(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    renderFrame(image, image.size(), image.rect());
    return image.convertToFormat(QImage::Format_ARGB32);
}

Ogre::Camera* QOgreGLWidget::getCamera()
{
    return m_pCamera;
}

float QOgreGLWidget::Get3DRate(bool, int)
{
    return 0;
}

void QOgreGLWidget::renderFrame(QImage& target, const QSize&, const QRect&)
{
    target.fill(Qt::black);
}

void QOgreGLWidget::paintEvent(QPaintEvent*)
{
    const QSize area = areaSize();
    if (area.isEmpty())
        return;
    QImage frame(area, QImage::Format_ARGB32_Premultiplied);
    renderFrame(frame, area, QRect(QPoint(0, 0), area));
    m_lastFrame = frame.convertToFormat(QImage::Format_ARGB32);
    // In texture mode nothing reaches the screen; the frame is only kept.
    if (!m_bTexture) {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage(0, 0, frame);
    }
}
