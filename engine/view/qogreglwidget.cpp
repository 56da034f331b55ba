#include "qogreglwidget.h"

#include "nuvmeshbuilds.h"
#include "nuvmodelloader.h"
#include "nuvpictureloader.h"
#include "nuvvideoloader.h"

#include "nuvanimationmanager.h"
#include "nuvattribute.h"
#include "nuvframeinputs.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvogrecontext.h"
#include "nuvpresentation.h"
#include "nuvprojector.h"
#include "nuvreach.h"
#include "nuvrenderer.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvtheme.h"
#include "qogrethread.h"

#include <OgreCamera.h>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {
const Ogre::Vector3 kDefaultCameraPos(0, 0, 120.71f);
const Ogre::Vector3 kDefaultCameraEuler(-0.57f, 0, 0);
// The widening around a document frame stops at this many render pixels.
const int kMaxAreaSide = 16384;
// A frame that renders longer than this lets the event loop run everything
// that came due meanwhile before the next (ms).
const int kLongFrameMs = 40;

// A frame rendered premultiplied into image, handed over with straight
// alpha; an opaque frame needs no conversion.
void straighten(QImage& image, bool opaque)
{
    if (opaque)
        image.reinterpretAsFormat(QImage::Format_ARGB32);
    else
        image = image.convertToFormat(QImage::Format_ARGB32);
}

// Widget pixels against the view's camera, as the screen shows them.
NuvProjector viewProjector(QOgreGLWidget* view)
{
    NuvProjector projector;
    projector.setup(view->size(), NuvProjector::documentAspect(view->m_pPresentation),
                    view->getCamera()->getFOVy().valueRadians());
    return projector;
}
} // namespace

QOgreGLWidget::QOgreGLWidget(QWidget* parent, bool bMain, Qt::WindowFlags f)
    : QWidget(parent, f), m_pManipulator(new NuvManipulator(this)), m_pTheme(new NuvTheme),
      m_pAnimationManager(new NuvAnimationManager), m_pThread(new QOgreThread(this)), m_bMain(bMain), m_pRenderer(new NuvRenderer(this)),
      m_pDrawRest(new QTimer(this))
{
    // A timer, not a posted call: posted events run before timers, so frames
    // asked for by posted events (builds that end, one after another) would
    // follow each other with input and timers waiting. After a long frame no
    // frame is due until it fires, so every timer that came due meanwhile
    // runs before the next.
    m_pDrawRest->setSingleShot(true);
    m_pDrawRest->setInterval(0);
    connect(m_pDrawRest, &QTimer::timeout, this, [this] {
        m_bYielding = false;
        m_bDrawLater = false;
        if (frameDue())
            updateOnScreen();
    });
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Handles show what a drag would do while the mouse only hovers.
    setMouseTracking(true);
    if (bMain)
        setOgreGL(this);
    // A model read in the background is drawn once it is there.
    connect(&NuvModelLoader::instance(), &NuvModelLoader::arrived, this, &QOgreGLWidget::sceneChanged);
    // So is a large picture decoded in the background.
    connect(&NuvPictureLoader::instance(), &NuvPictureLoader::arrived, this, &QOgreGLWidget::sceneChanged);
    // And objects whose meshes were built in the background.
    connect(&NuvMeshBuilds::instance(), &NuvMeshBuilds::built, this, &QOgreGLWidget::drawRest);
    // And a video's frame decoded in the background.
    connect(&NuvVideoLoader::instance(), &NuvVideoLoader::arrived, this, &QOgreGLWidget::sceneChanged);
}

QOgreGLWidget::~QOgreGLWidget()
{
    if (m_bMain && getOgreGL() == this)
        setOgreGL(nullptr);
    if (m_pPresentation && m_pPresentation->m_pOgreWidget == this)
        m_pPresentation->m_pOgreWidget = nullptr;
    delete m_pThread;
    delete m_pTheme;
    delete m_pAnimationManager;
    NuvOgreContext::removeShutdownHook(m_nCameraHook);
    delete m_pCamera;
}

void QOgreGLWidget::initialise()
{
    m_pThread->init3D();
}

void QOgreGLWidget::createCamera()
{
    if (m_pCamera)
        return;
    // The default view: (0, 0, 120.71) looking down -Z with a vertical
    // field of 45°, so 100 units span the frame's height at z = 0. An OGRE
    // camera needs the running context, though it belongs to no scene.
    NuvOgreContext& context = NuvOgreContext::instance();
    m_pCamera = new Ogre::Camera(context.uniqueName("view"), nullptr);
    m_nCameraHook = context.addShutdownHook([this] {
        delete m_pCamera;
        m_pCamera = nullptr;
    });
    m_pCamera->setFOVy(Ogre::Degree(45));
    m_pCamera->setNearClipDistance(1);
    m_pCamera->setFarClipDistance(100000);
    placeCamera();
}

void QOgreGLWidget::placeCamera()
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    m_pCamera->setPosition(m_viewPosition);
    m_pCamera->setOrientation(convertEuler2Quaternion(m_viewEuler.x, m_viewEuler.y, m_viewEuler.z));
#pragma GCC diagnostic pop
}

Ogre::Camera* QOgreGLWidget::getCamera()
{
    // Views rendered before their 3D initialisation get their camera here.
    createCamera();
    return m_pCamera;
}

void QOgreGLWidget::setNuvPresentation(NuvPresentation* doc, bool drawLater)
{
    m_pPresentation = doc;
    m_pManipulator->clearNode(false);
    if (doc)
        doc->setCurSlide(doc->m_nCurSlide, false);
    if (!drawLater) {
        repaint();
        return;
    }
    // Drawn once the event loop has turned: a document of thousands of
    // objects may just have been built.
    m_bSceneChanged = true;
    m_bDrawLater = true;
    m_bYielding = true;
    m_pDrawRest->start();
}

void QOgreGLWidget::sceneChanged()
{
    m_bSceneChanged = true;
    m_pRenderer->forgetUnderlay();
    updateOnScreen();
}

// Renders into an export's texture are each asked for (repaint). One drawn
// on its own, on an arrival (a video frame the export asked ahead for) or
// after a long render, would be a whole export render more per frame; the
// next asked render draws the change anyway.
void QOgreGLWidget::updateOnScreen()
{
    if (!m_bTexture)
        update();
}

void QOgreGLWidget::drawRest()
{
    if (m_pRenderer->lastRenderComplete())
        return;
    m_bSceneChanged = true;
    m_pDrawRest->start();
}

bool QOgreGLWidget::frameComplete() const
{
    return m_nFramesRendered > 0 && !m_bSceneChanged && m_pRenderer->lastRenderComplete();
}

bool QOgreGLWidget::frameDue() const
{
    if (m_bYielding)
        return false;
    return m_bSceneChanged || m_lastFrame.size() != tileRect().size() || NuvFrameInputs::of(*this) != m_lastFrameInputs;
}

void QOgreGLWidget::applySlideView(NuvSlide* slide)
{
    m_viewPosition = kDefaultCameraPos;
    m_viewEuler = kDefaultCameraEuler;
    if (slide) {
        m_viewPosition = NuvReach::placeWithinReach(slide->m_pAttribute->attrValue("camera_pos", kDefaultCameraPos, true));
        m_viewEuler = slide->m_pAttribute->attrValue("camera_euler", kDefaultCameraEuler, true);
    }
    // A camera not made yet starts there: documents need no GL until shown.
    if (m_pCamera)
        placeCamera();
}

QString QOgreGLWidget::cameraPositionText() const
{
    if (!m_pCamera)
        return Vector32Str(m_viewPosition);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return Vector32Str(m_pCamera->getPosition());
#pragma GCC diagnostic pop
}

QSize QOgreGLWidget::areaSize() const
{
    return m_bTexture ? QSize(m_nTexW * m_nCols, m_nTexH * m_nRows) : size();
}

QRect QOgreGLWidget::tileRect() const
{
    return m_bTexture ? QRect(m_nTileX * m_nTexW, m_nTileY * m_nTexH, m_nTexW, m_nTexH) : rect();
}

QRect QOgreGLWidget::documentFrame(QSize* area) const
{
    const QSize frame = m_pPresentation->getRenderSize();
    const QSize view = size();
    QSize around = frame;
    if (!view.isEmpty()) {
        // The margins are even, so a supersampled area keeps the frame where
        // the renderer's own centring puts it; a sliver of a view must not ask
        // for a huge render, so the widening stops at kMaxAreaSide.
        // In render pixels, which are the document's pixel aspect wide.
        const double viewAspect = double(view.width()) / view.height() / NuvProjector::pixelAspect(m_pPresentation);
        const auto margin = [](double wanted, int extent) {
            const double most = qMax(0, kMaxAreaSide - extent);
            return int(std::lround(qBound(0.0, wanted - extent, most) / 2)) * 2;
        };
        if (viewAspect * frame.height() > frame.width())
            around.rwidth() += margin(viewAspect * frame.height(), frame.width());
        else
            around.rheight() += margin(frame.width() / viewAspect, frame.height());
    }
    if (area)
        *area = around;
    return QRect(QPoint((around.width() - frame.width()) / 2, (around.height() - frame.height()) / 2), frame);
}

void QOgreGLWidget::getExportSize(QRect& r, bool whole)
{
    if (m_pPresentation && !m_bTexture) {
        QSize area;
        const QRect frame = documentFrame(&area);
        r = whole ? QRect(QPoint(0, 0), area) : frame;
        return;
    }
    const QRect tile = tileRect();
    if (whole || !m_pPresentation) {
        r = QRect(QPoint(0, 0), tile.size());
        return;
    }
    const double renderAspect = NuvProjector::documentAspect(m_pPresentation) / NuvProjector::pixelAspect(m_pPresentation);
    r = NuvProjector::frameInArea(areaSize(), renderAspect).translated(-tile.topLeft());
}

void QOgreGLWidget::renderToTexture(bool on, int w, int h, int tileX, int tileY, int cols, int rows)
{
    // Tiles may be given as negative indices; a bad size or grid means the screen.
    tileX = std::abs(tileX);
    tileY = std::abs(tileY);
    const bool wasTexture = m_bTexture;
    m_bTexture = on && w >= 1 && h >= 1 && cols >= 1 && rows >= 1 && tileX < cols && tileY < rows;
    if (!m_bTexture) {
        m_nTexW = m_nTexH = m_nTileX = m_nTileY = 0;
        m_nCols = m_nRows = 1;
        // What arrived while an export drew is shown on screen now.
        if (wasTexture && m_bSceneChanged)
            update();
        return;
    }
    m_nTexW = w;
    m_nTexH = h;
    m_nTileX = tileX;
    m_nTileY = tileY;
    m_nCols = cols;
    m_nRows = rows;
}

void QOgreGLWidget::grabThumbnail(QImage* img, bool)
{
    if (!img || img->isNull() || m_lastFrame.isNull())
        return;
    *img = m_lastFrame.size() == img->size()
               ? m_lastFrame
               : m_lastFrame.scaled(img->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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

bool QOgreGLWidget::exportMediaPending()
{
    createCamera();
    m_pRenderer->setArea(areaSize());
    return m_pRenderer->mediaPending();
}

QStringList QOgreGLWidget::exportPlaceholders() const
{
    return m_pRenderer->placeholders();
}

bool QOgreGLWidget::exportPicturesReduced() const
{
    return m_pRenderer->picturesReduced();
}

QImage QOgreGLWidget::renderImage(int w, int h)
{
    QImage image(qMax(1, w), qMax(1, h), QImage::Format_ARGB32_Premultiplied);
    m_pRenderer->setArea(image.size());
    straighten(image, m_pRenderer->render(image, image.rect()));
    return image;
}

float QOgreGLWidget::Get3DRate(bool screen, int nodeIdx)
{
    Ogre::Camera* camera = getCamera();
    Ogre::Vector3 point = Ogre::Vector3::ZERO;
    if (nodeIdx >= 0 && nodeIdx < m_pManipulator->m_selNodes.size())
        point = m_pManipulator->m_selNodes[nodeIdx]->getFullTransform().getTrans();
    const double distance = -(camera->getViewMatrix() * point).z;
    const int framePixels = screen || !m_pPresentation
                                ? NuvProjector::frameInArea(size(), NuvProjector::documentAspect(m_pPresentation)).height()
                                : m_pPresentation->getRenderSize().height();
    const double focal = framePixels / 2.0 / std::tan(camera->getFOVy().valueRadians() / 2);
    return distance > 0 && focal > 0 ? float(distance / focal) : 0.0f;
}

NuvNode* QOgreGLWidget::nodeAt(const QPoint& pos)
{
    m_pRenderer->setArea(size());
    return m_pRenderer->pickNode(QPointF(pos) + QPointF(0.5, 0.5));
}

int QOgreGLWidget::lightAt(const QPoint& pos)
{
    m_pRenderer->setArea(size());
    return m_pRenderer->pickLight(QPointF(pos) + QPointF(0.5, 0.5));
}

QRectF QOgreGLWidget::nodeRect(NuvNode* node)
{
    return nodesRect({node});
}

QRectF QOgreGLWidget::nodesRect(const QVector<NuvNode*>& nodes)
{
    m_pRenderer->setArea(size());
    return m_pRenderer->nodesBounds(nodes);
}

bool QOgreGLWidget::viewPoint(const Ogre::Vector3& world, QPointF& pos)
{
    const Ogre::Vector3 p = getCamera()->getViewMatrix() * world;
    if (p.z >= 0)
        return false;
    pos = viewProjector(this).project(p.x, p.y, p.z);
    return true;
}

bool QOgreGLWidget::pointOnPlane(const QPointF& pos, double z, Ogre::Vector3& world)
{
    Ogre::Camera* camera = getCamera();
    const Ogre::Affine3 toWorld = camera->getViewMatrix().inverse();
    const Ogre::Vector3 origin = toWorld.getTrans();
    const Ogre::Vector3 dir = toWorld.linear() * viewProjector(this).rayThrough(pos);
    if (std::abs(dir.z) < 1e-9)
        return false;
    const double t = (z - origin.z) / dir.z;
    if (t <= 0)
        return false;
    world = origin + dir * Ogre::Real(t);
    return true;
}

void QOgreGLWidget::paintEvent(QPaintEvent*)
{
    const QRect tile = tileRect();
    if (tile.isEmpty())
        return;
    // The camera is made before the inputs are read, as the render would.
    createCamera();
    QByteArray inputs = NuvFrameInputs::of(*this);
    // Export tiles render everything; the screen keeps what did not change,
    // and the last frame until the event loop has turned after a document
    // was opened.
    const bool onScreen = !m_bTexture && !m_bExportRender;
    const bool due = m_bSceneChanged || m_lastFrame.size() != tile.size() || inputs != m_lastFrameInputs;
    const bool held = (onScreen && m_bDrawLater && m_lastFrame.size() == tile.size()) || (!onScreen && m_nFramesHeld > 0);
    if (due && !held) {
        m_lastFrameInputs = std::move(inputs);
        m_bSceneChanged = false;
        // The frame's buffer is kept from paint to paint while its size holds.
        if (m_lastFrame.size() != tile.size())
            m_lastFrame = QImage(tile.size(), QImage::Format_ARGB32_Premultiplied);
        else
            m_lastFrame.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        m_pRenderer->setArea(areaSize());
        const bool wasComplete = m_pRenderer->lastRenderComplete();
        QElapsedTimer rendering;
        rendering.start();
        straighten(m_lastFrame, onScreen ? m_pRenderer->renderViewFrame(m_lastFrame, tile)
                                         : m_pRenderer->render(m_lastFrame, tile));
        ++m_nFramesRendered;
        if (rendering.elapsed() > kLongFrameMs) {
            m_bYielding = true;
            m_pDrawRest->start();
        }
        // Objects left out for lack of time come in the next frame; those
        // whose meshes are being built, when the builds end.
        if (m_pRenderer->lastRenderLeftUploads())
            drawRest();
        else if (!wasComplete && m_pRenderer->lastRenderComplete())
            emit frameCompleted();
    }
    if (!m_bTexture) {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage(0, 0, m_lastFrame);
        m_pManipulator->paintHandles(p);
    }
}

void QOgreGLWidget::mousePressEvent(QMouseEvent* event)
{
    m_pManipulator->viewMousePress(event);
}

void QOgreGLWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_pManipulator->viewMouseMove(event);
}

void QOgreGLWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_pManipulator->viewMouseRelease(event);
}

void QOgreGLWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pManipulator->viewMouseDoubleClick(event);
}

void QOgreGLWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_pManipulator->viewKeyPress(event))
        QWidget::keyPressEvent(event);
}
