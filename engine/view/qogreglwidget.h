#pragma once
#include "nuvengine_global.h"

#include <OgreVector.h>
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <memory>

class QTimer;

namespace Ogre {
class Camera;
}

class NuvAnimationManager;
class NuvManipulator;
class NuvNode;
class NuvPresentation;
class NuvRenderer;
class NuvSlide;
class NuvTheme;
class QOgreThread;

// The render view. A paint renders the current slide through OGRE into an
// image (the last frame) and shows it; in texture mode it renders off
// screen at a chosen size, whole or as one tile of a larger picture. A
// paint renders only when what the view shows has changed since its last
// frame (NuvFrameInputs, or sceneChanged()); otherwise it shows that frame
// again.
class NUVENGINE_EXPORT QOgreGLWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QOgreGLWidget(QWidget* parent, bool bMain = true, Qt::WindowFlags f = {});
    ~QOgreGLWidget() override;

    void initialise();
    // Shows doc: drawn at once, or once the event loop has turned (a
    // document just opened, perhaps of thousands of objects).
    void setNuvPresentation(NuvPresentation* doc, bool drawLater = false);
    // Something the view shows changed that it cannot see by itself (an
    // overlay's state, say): the next paint renders everything afresh, and
    // one is scheduled.
    void sceneChanged();
    // True when a repaint would render a new frame rather than show the
    // last one again.
    bool frameDue() const;
    // How many frames paints have rendered.
    quint64 framesRendered() const { return m_nFramesRendered; }
    // Whether the view's last frame showed every object of the slide: a
    // frame of a document just opened leaves out the objects whose meshes
    // are still being built, and later frames add them as they are ready.
    Q_INVOKABLE bool frameComplete() const;
    // In render pixels: the frame (whole false) is the document's render size,
    // the area (whole true) that frame widened to the widget's aspect with
    // the frame centred in it; an export renders the area and keeps the frame.
    // Without a document both are the widget's rectangle; in texture mode
    // they are the current render's.
    void getExportSize(QRect& r, bool whole);
    void renderToTexture(bool on, int w, int h, int tileX, int tileY, int cols, int rows);
    bool isRenderToTexture() const { return m_bTexture; }
    void grabThumbnail(QImage* img, bool exact = true);
    void grabThumbnail(QImage& img, bool exact = true);
    void changeCameraPolygonMode();
    bool isWireframe() const { return m_bWireframe; }
    QImage renderImage(int w, int h);
    // Whether what the next render to a texture needs is still coming;
    // asks for it without waiting.
    bool exportMediaPending();
    // The picture and model files that render shows as the missing-media
    // placeholder, as the last exportMediaPending() that found nothing
    // pending saw them.
    QStringList exportPlaceholders() const;
    // Whether that render holds pictures at a lower resolution than it
    // draws them, so that they fit in memory.
    bool exportPicturesReduced() const;
    // While one lives, renders to a texture are not drawn (the last frame
    // stays): they would wait for what is still coming.
    class NUVENGINE_EXPORT FramesHeld
    {
    public:
        explicit FramesHeld(QOgreGLWidget* view) : m_view(view) { ++view->m_nFramesHeld; }
        ~FramesHeld() { --m_view->m_nFramesHeld; }
        FramesHeld(const FramesHeld&) = delete;
        FramesHeld& operator=(const FramesHeld&) = delete;

    private:
        QOgreGLWidget* m_view;
    };
    Ogre::Camera* getCamera();
    float Get3DRate(bool screen, int nodeIdx);

    // Applies a slide's stored camera to this widget's camera.
    void applySlideView(NuvSlide* slide);
    QString cameraPositionText() const;
    void createCamera();

    // The top-level node drawn under a widget point, or null.
    NuvNode* nodeAt(const QPoint& pos);
    // The light whose gizmo lies under a widget point, or -1.
    int lightAt(const QPoint& pos);
    // Widget-pixel bounds of a node as drawn, or an empty rectangle; of
    // several nodes together.
    QRectF nodeRect(NuvNode* node);
    QRectF nodesRect(const QVector<NuvNode*>& nodes);
    // Where the view ray through a widget point meets the plane z = const
    // (world units); false when the ray runs parallel to it or away from it.
    bool pointOnPlane(const QPointF& pos, double z, Ogre::Vector3& world);
    // The widget point a world point is seen at; false when it lies behind
    // the camera.
    bool viewPoint(const Ogre::Vector3& world, QPointF& pos);

    NuvPresentation* m_pPresentation = nullptr;
    NuvManipulator* m_pManipulator;
    NuvTheme* m_pTheme;
    NuvAnimationManager* m_pAnimationManager = nullptr;
    QOgreThread* m_pThread;

    bool m_bInitDone = false;
    bool m_bMenusReady = false;
    bool m_bNoSampleMedia = false;
    bool m_bExportRender = false;
    int m_nFramesHeld = 0; // FramesHeld alive
    bool m_bBusy = false;
    bool m_bNoDefaultAnimate = false;
    bool m_bAutoKey = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // A frame showed every object, after frames that left some out.
    void frameCompleted();

private:
    friend class NuvFrameInputs;
    // Draws again the objects the last frame left out, keeping what it drew.
    void drawRest();
    void updateOnScreen();
    // The whole picture a render covers (every tile of the grid together).
    QSize areaSize() const;
    // The part of the area the next repaint renders.
    QRect tileRect() const;
    // The document frame inside its area (the area's size in *area), in
    // render pixels; needs a document.
    QRect documentFrame(QSize* area) const;

    bool m_bMain;
    bool m_bWireframe = false;
    bool m_bTexture = false;
    int m_nTexW = 0, m_nTexH = 0, m_nTileX = 0, m_nTileY = 0, m_nCols = 1, m_nRows = 1;
    void placeCamera();

    // The view's camera stands on its own, in no scene: the renderer reads
    // it on every frame. It is made when first asked for, where the slide's
    // view (or the default one) puts it.
    Ogre::Camera* m_pCamera = nullptr;
    Ogre::Vector3 m_viewPosition = Ogre::Vector3(0, 0, 120.71f);
    Ogre::Vector3 m_viewEuler = Ogre::Vector3::ZERO;
    int m_nCameraHook = 0;
    std::unique_ptr<NuvRenderer> m_pRenderer;
    // The last repaint's picture, ARGB32 with straight alpha, and what it
    // was rendered from.
    QImage m_lastFrame;
    QByteArray m_lastFrameInputs;
    bool m_bSceneChanged = false;
    quint64 m_nFramesRendered = 0;
    // Starts the frame that draws the rest once the event loop has nothing
    // else to do.
    QTimer* m_pDrawRest;
    bool m_bYielding = false; // no frame is due until the timer fires
    bool m_bDrawLater = false; // nor is one drawn
};
