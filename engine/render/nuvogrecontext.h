#pragma once
#include "nuvengine_global.h"
#include "nuvpicture.h"

#include <OgrePrerequisites.h>
#include <OgreSharedPtr.h>
#include <QHash>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace Ogre {
class LogManager;
class Material;
class RenderWindow;
class Root;
class SceneManager;
} // namespace Ogre

// The process's one OGRE root over GL: the GL3Plus render system with
// per-pixel lighting from OGRE's shader generator, or the older GL render
// system when GL3Plus cannot start. A hidden 1 x 1 window holds the GL
// context. Started on first use (views render off screen into textures of
// their own) and torn down while the application object still exists.
class NUVENGINE_EXPORT NuvOgreContext
{
public:
    // Starts OGRE once. False, with the reason, when GL cannot start; a
    // later call gives the same answer without trying again.
    static bool start(QString* reason = nullptr);
    // The running context. When GL cannot start it says so once, clearly,
    // and ends the program: a view never paints garbage.
    static NuvOgreContext& instance();
    // True between a successful start and the teardown.
    static bool isRunning();
    // What the user is told when GL cannot start.
    static QString failureMessage(const QString& reason);

    // A scene manager whose materials get shader techniques; the caller owns
    // it until destroySceneManager, which is harmless after the teardown.
    Ogre::SceneManager* createSceneManager();
    static void destroySceneManager(Ogre::SceneManager* manager);
    // Gives a material the technique its viewports render with.
    void prepareMaterial(Ogre::Material& material);
    // Drops what prepareMaterial made, before the material is removed.
    void releaseMaterial(Ogre::Material& material);
    // The material scheme that viewports render with.
    const std::string& materialScheme() const;
    QString renderSystemName() const;
    // A name no other OGRE object of this process has.
    std::string uniqueName(const char* kind);
    // The resource group for a mesh or material made while views render.
    // OGRE finds a resource in a list of its group to remove it, so they
    // are spread over many groups, whose lists stay short however many
    // objects a document has.
    const std::string& resourceGroup();

    struct Texture
    {
        Ogre::TexturePtr texture;
        bool translucent = false; // some texels are not opaque
        long unused = 0; // the texture's use count while no material uses it
    };
    // The texture made from a picture, once per key (a picture's identity, a
    // define); null when the picture is empty, and then asked again next
    // time. A picture larger than textureSide() a side is scaled down to fit.
    // A texture no material uses any more is released soon after; one
    // held here stays whole while it is held.
    std::shared_ptr<const Texture> texture(const QString& key, const std::function<QImage()>& make);
    // Releases the textures that no material uses now, soon: once the
    // frames under way have let go of their materials.
    void releaseUnusedTexturesSoon();
    // A 1 x 1 texture for a unit whose picture is not there yet: opaque
    // white, or clear.
    const Ogre::TexturePtr& placeholder(bool clear);
    // How many textures made from pictures are held, for tests.
    int textureCount() const { return m_textures.size(); }
    // The longest side of a texture: GL's limit, or less.
    int textureSide() const { return m_nTextureSide; }
    // Called before OGRE goes, so that views drop what they hold of it.
    int addShutdownHook(const std::function<void()>& hook);
    static void removeShutdownHook(int id);

    NuvOgreContext(const NuvOgreContext&) = delete;
    NuvOgreContext& operator=(const NuvOgreContext&) = delete;

private:
    NuvOgreContext() = default;
    ~NuvOgreContext() = default;
    bool startWith(const std::string& plugin, QString& reason);
    void shutdown();
    static void shutdownAtExit();
    void releaseUnusedTextures();

    Ogre::LogManager* m_pLogManager = nullptr;
    Ogre::Root* m_pRoot = nullptr;
    Ogre::RenderWindow* m_pWindow = nullptr;
    bool m_bShaders = false;
    int m_nTextureSide = NuvPicture::kLargestShown; // until GL is asked
    unsigned long m_nNames = 0;
    std::vector<std::string> m_groups;
    size_t m_nNextGroup = 0;
    QHash<QString, std::shared_ptr<Texture>> m_textures;
    Ogre::TexturePtr m_placeholders[2];
    bool m_bSweepDue = false;
    std::map<int, std::function<void()>> m_shutdownHooks;
    int m_nHooks = 0;
};
