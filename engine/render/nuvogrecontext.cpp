#include "nuvogrecontext.h"

#include "nuvpicture.h"

#include <Ogre.h>
#include <OgreRTShaderSystem.h>
#include <QCoreApplication>
#include <GL/gl.h>
#include <QImage>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

// Where the packaged OGRE keeps its plugins and the shader library, as its
// CMake package tells the build.
const char* const kPluginDir = NUV_OGRE_PLUGIN_DIR;
const char* const kMediaDir = NUV_OGRE_MEDIA_DIR;

enum class State { Idle, Running, Failed, Down };
State g_state = State::Idle;
QString g_reason;

QString describe(const Ogre::Exception& e)
{
    return QString::fromStdString(e.getDescription());
}

// The one object, made on the first start and never freed: its OGRE parts
// are torn down explicitly while Qt still runs.
NuvOgreContext* g_pContext = nullptr;

} // namespace

bool NuvOgreContext::start(QString* reason)
{
    if (g_state == State::Idle) {
        g_pContext = new NuvOgreContext;
        QString why;
        // GL3Plus first; the older GL render system where GL3Plus cannot start.
        bool ok = g_pContext->startWith("RenderSystem_GL3Plus", why);
        if (!ok) {
            QString fallback;
            ok = g_pContext->startWith("RenderSystem_GL", fallback);
            if (!ok)
                why += "; " + fallback;
        }
        g_state = ok ? State::Running : State::Failed;
        g_reason = why;
        if (ok) {
            if (QCoreApplication::instance())
                qAddPostRoutine(shutdownAtExit);
            else
                std::atexit(shutdownAtExit);
        }
    }
    if (g_state == State::Down)
        g_reason = QStringLiteral("OGRE has already been shut down");
    if (reason && g_state != State::Running)
        *reason = g_reason;
    return g_state == State::Running;
}

NuvOgreContext& NuvOgreContext::instance()
{
    QString reason;
    if (!start(&reason)) {
        // Said once: this ends the program.
        const QByteArray text = failureMessage(reason).toLocal8Bit();
        std::fprintf(stderr, "%s\n", text.constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    return *g_pContext;
}

bool NuvOgreContext::isRunning()
{
    return g_state == State::Running;
}

QString NuvOgreContext::failureMessage(const QString& reason)
{
    return QCoreApplication::translate("NuvOgreContext",
                                       "3D graphics could not be started, so the program cannot run.\n"
                                       "It needs an X server (or XWayland) with OpenGL.\n\n%1")
        .arg(reason);
}

bool NuvOgreContext::startWith(const std::string& plugin, QString& reason)
{
    try {
        // A log of our own, made before the root, keeps OGRE from writing
        // Ogre.log or to the console.
        m_pLogManager = new Ogre::LogManager;
        m_pLogManager->createLog("nuvengine", true, false, true);
        m_pRoot = new Ogre::Root("", "", "");
        m_pRoot->loadPlugin(std::string(kPluginDir) + "/" + plugin);
        const Ogre::RenderSystemList& systems = m_pRoot->getAvailableRenderers();
        if (systems.empty())
            OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR, plugin + " offers no render system", "start");
        Ogre::RenderSystem* system = systems.front();
        m_pRoot->setRenderSystem(system);
        // Everything runs on the GUI thread: no background loading threads.
        if (auto* queue = dynamic_cast<Ogre::DefaultWorkQueueBase*>(m_pRoot->getWorkQueue()))
            queue->setWorkerThreadCount(0);
        m_pRoot->initialise(false);
        Ogre::NameValuePairList params;
        params["hidden"] = "true";
        params["vsync"] = "false";
        m_pWindow = m_pRoot->createRenderWindow("nuvengine", 1, 1, false, &params);
        m_pWindow->setAutoUpdated(false);
        // The window's context is current: ask it how large a texture may be.
        GLint side = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
        m_nTextureSide = side > 0 ? qMin(int(side), NuvPicture::kLargestShown) : NuvPicture::kLargestShown;

        // The shader generator's library, and the shadow-volume folder that
        // holds the unified shader header it includes.
        Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(std::string(kMediaDir) + "/ShadowVolume", "FileSystem", Ogre::RGN_INTERNAL);
        groups.addResourceLocation(std::string(kMediaDir) + "/RTShaderLib/GLSL", "FileSystem", Ogre::RGN_INTERNAL);
        // Before the groups are initialised, so its script words are known.
        if (!Ogre::RTShader::ShaderGenerator::initialize())
            OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR, "the shader generator did not start", "start");
        m_bShaders = true;
        groups.initialiseAllResourceGroups();
        Ogre::RTShader::ShaderGenerator& generator = Ogre::RTShader::ShaderGenerator::getSingleton();
        Ogre::RTShader::RenderState* state =
            generator.getRenderState(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
        state->addTemplateSubRenderState(generator.createSubRenderState(Ogre::RTShader::PerPixelLighting::Type));
        return true;
    } catch (const Ogre::Exception& e) {
        reason = QString::fromStdString(plugin) + ": " + describe(e);
    } catch (const std::exception& e) {
        reason = QString::fromStdString(plugin) + ": " + QString::fromLocal8Bit(e.what());
    }
    shutdown();
    return false;
}

void NuvOgreContext::shutdown()
{
    const auto hooks = m_shutdownHooks;
    for (const auto& hook : hooks)
        hook.second();
    m_shutdownHooks.clear();
    m_textures.clear();
    m_placeholders[0].reset();
    m_placeholders[1].reset();
    if (m_bShaders && Ogre::RTShader::ShaderGenerator::getSingletonPtr())
        Ogre::RTShader::ShaderGenerator::destroy();
    m_bShaders = false;
    delete m_pRoot;
    m_pRoot = nullptr;
    m_pWindow = nullptr;
    m_groups.clear();
    delete m_pLogManager;
    m_pLogManager = nullptr;
}

void NuvOgreContext::shutdownAtExit()
{
    if (g_state != State::Running)
        return;
    // Views free their parts while OGRE still runs.
    g_pContext->shutdown();
    g_state = State::Down;
}

Ogre::SceneManager* NuvOgreContext::createSceneManager()
{
    Ogre::SceneManager* manager = m_pRoot->createSceneManager();
    Ogre::RTShader::ShaderGenerator::getSingleton().addSceneManager(manager);
    return manager;
}

void NuvOgreContext::destroySceneManager(Ogre::SceneManager* manager)
{
    if (!manager || g_state != State::Running)
        return;
    Ogre::RTShader::ShaderGenerator::getSingleton().removeSceneManager(manager);
    g_pContext->m_pRoot->destroySceneManager(manager);
}

void NuvOgreContext::prepareMaterial(Ogre::Material& material)
{
    // The technique is built when a scene next renders, together with the
    // others made since: validating each material on its own would go
    // through every material the generator knows, each time.
    Ogre::RTShader::ShaderGenerator::getSingleton().createShaderBasedTechnique(
        material, Ogre::MaterialManager::DEFAULT_SCHEME_NAME, Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
}

void NuvOgreContext::releaseMaterial(Ogre::Material& material)
{
    Ogre::RTShader::ShaderGenerator::getSingleton().removeAllShaderBasedTechniques(material.getName(),
                                                                                   material.getGroup());
}

const std::string& NuvOgreContext::materialScheme() const
{
    return Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME;
}

QString NuvOgreContext::renderSystemName() const
{
    return QString::fromStdString(m_pRoot->getRenderSystem()->getName());
}

std::string NuvOgreContext::uniqueName(const char* kind)
{
    return std::string("nuv_") + kind + std::to_string(++m_nNames);
}

const std::string& NuvOgreContext::resourceGroup()
{
    const size_t kGroups = 256;
    if (m_groups.empty())
        for (size_t i = 0; i < kGroups; ++i) {
            m_groups.push_back("nuv_group" + std::to_string(i));
            Ogre::ResourceGroupManager::getSingleton().createResourceGroup(m_groups.back(), true);
        }
    return m_groups[m_nNextGroup++ % kGroups];
}

std::shared_ptr<const NuvOgreContext::Texture> NuvOgreContext::texture(const QString& key,
                                                                      const std::function<QImage()>& make)
{
    const auto found = m_textures.constFind(key);
    if (found != m_textures.constEnd())
        return *found;
    QImage picture = make();
    if (picture.isNull())
        return nullptr;
    // GL refuses a texture past its limit, and no view shows more.
    if (picture.width() > m_nTextureSide || picture.height() > m_nTextureSide)
        picture = picture.scaled(m_nTextureSide, m_nTextureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Words of 0xAARRGGBB with straight alpha, as OGRE's A8R8G8B8 holds
    // them: an opaque picture goes as it is, without a copy.
    const bool opaque = !picture.hasAlphaChannel();
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // OGRE takes the rows packed.
    if (picture.bytesPerLine() != picture.width() * 4)
        picture = picture.copy();
    if (picture.isNull())
        return nullptr;
    const auto made = std::make_shared<Texture>();
    Ogre::Image image;
    image.loadDynamicImage(const_cast<uchar*>(picture.constBits()), Ogre::uint32(picture.width()),
                           Ogre::uint32(picture.height()), 1, Ogre::PF_A8R8G8B8);
    made->texture = Ogre::TextureManager::getSingleton().loadImage(uniqueName("texture"), Ogre::RGN_DEFAULT, image);
    for (int y = 0; !opaque && y < picture.height() && !made->translucent; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(line[x]) != 255) {
                made->translucent = true;
                break;
            }
    }
    m_textures.insert(key, made);
    // The manager's lists and this cache: the count while no material
    // holds it.
    made->unused = made->texture.use_count();
    releaseUnusedTexturesSoon();
    return made;
}

const Ogre::TexturePtr& NuvOgreContext::placeholder(bool clear)
{
    Ogre::TexturePtr& texture = m_placeholders[clear];
    if (!texture) {
        const Ogre::uint32 pixel = clear ? 0 : 0xffffffff;
        Ogre::Image image;
        image.loadDynamicImage(reinterpret_cast<uchar*>(const_cast<Ogre::uint32*>(&pixel)), 1, 1, 1, Ogre::PF_A8R8G8B8);
        texture = Ogre::TextureManager::getSingleton().loadImage(uniqueName("placeholder"), Ogre::RGN_DEFAULT, image);
    }
    return texture;
}

void NuvOgreContext::releaseUnusedTexturesSoon()
{
    if (m_bSweepDue || !QCoreApplication::instance())
        return;
    m_bSweepDue = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        if (g_state != State::Running)
            return;
        g_pContext->m_bSweepDue = false;
        g_pContext->releaseUnusedTextures();
    });
}

// Textures hold the pixels of what the views show: one that no material
// holds any more costs memory for nothing.
void NuvOgreContext::releaseUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if ((*it)->texture.use_count() > (*it)->unused) {
            ++it;
            continue;
        }
        Ogre::TexturePtr texture = (*it)->texture;
        it = m_textures.erase(it);
        Ogre::TextureManager::getSingleton().remove(texture);
    }
}

int NuvOgreContext::addShutdownHook(const std::function<void()>& hook)
{
    m_shutdownHooks[++m_nHooks] = hook;
    return m_nHooks;
}

void NuvOgreContext::removeShutdownHook(int id)
{
    if (g_pContext)
        g_pContext->m_shutdownHooks.erase(id);
}
