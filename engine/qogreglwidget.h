/*
 * Declares the render view with public pointers and flags that other code may set, and private
 * texture-mode geometry plus the last painted frame.
 */
#pragma once
#include "nuvengine_global.h"

#include <QImage>
#include <QRect>
#include <QWidget>

namespace Ogre {
class Camera;
}

class NuvAnimationManager;
class NuvManipulator;
class NuvPresentation;
class NuvSlide;
class NuvTheme;
class QOgreThread;

// The render view. It draws the current slide in software into an image on
// every paint; in texture mode it renders off screen at a chosen size.
class NUVENGINE_EXPORT QOgreGLWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QOgreGLWidget(QWidget* parent, bool bMain = true, Qt::WindowFlags f = {});
    ~QOgreGLWidget() override;

    void initialise();
    void setNuvPresentation(NuvPresentation* doc);
    void getExportSize(QRect& r, bool whole);
    void renderToTexture(bool on, int w, int h, int tileX, int tileY, int cols, int rows);
    bool isRenderToTexture() const { return m_bTexture; }
    void grabThumbnail(QImage* img, bool exact = true);
    void grabThumbnail(QImage& img, bool exact = true);
    void changeCameraPolygonMode();
    bool isWireframe() const { return m_bWireframe; }
    QImage renderImage(int w, int h);
    Ogre::Camera* getCamera();
    float Get3DRate(bool screen, int nodeIdx);

    // Applies a slide's stored camera to this widget's camera.
    void applySlideView(NuvSlide* slide);
    QString cameraPositionText() const;
    void createCamera();

    NuvPresentation* m_pPresentation = nullptr;
    NuvManipulator* m_pManipulator;
    // Both this and m_pThread are created in the constructor and deleted in the destructor.
    NuvTheme* m_pTheme;
    NuvAnimationManager* m_pAnimationManager = nullptr;
    QOgreThread* m_pThread;

    bool m_bInitDone = false;
    bool m_bMenusReady = false;
    bool m_bNoSampleMedia = false;
    bool m_bExportRender = false;
    bool m_bBusy = false;
    bool m_bNoDefaultAnimate = false;
    bool m_bAutoKey = false;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize areaSize() const;
    void renderFrame(QImage& target, const QSize& area, const QRect& tile);

    // Fixed at construction; only a main widget registers itself as the global view and clears it
    // on destruction.
    bool m_bMain;
    bool m_bWireframe = false;
    bool m_bTexture = false;
    // Tile indices are stored as absolute values; the grid defaults to 1x1 until renderToTexture
    // sets it.
    int m_nTexW = 0, m_nTexH = 0, m_nTileX = 0, m_nTileY = 0, m_nCols = 1, m_nRows = 1;
    Ogre::Camera* m_pCamera = nullptr;
    // Null until the first paint of a non-empty area; grabThumbnail leaves its image untouched
    // until then.
    QImage m_lastFrame;
};
