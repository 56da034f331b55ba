#pragma once
#include "nuvengine_global.h"

namespace Ogre {
class Camera;
class DefaultHardwareBufferManager;
class LogManager;
class Root;
class SceneManager;
} // namespace Ogre

// The process's one headless OGRE root: no render system, no plugins, no
// files and a silent log. It owns one scene manager, which only hands out a
// camera per render view. Started on first use, torn down at exit in the
// order OGRE requires.
class NUVENGINE_EXPORT NuvOgreContext
{
public:
    static NuvOgreContext& instance();

    Ogre::SceneManager* sceneManager() const { return m_pSceneManager; }
    // A camera at the default view: (0, 0, 120.71) looking down -Z, FOVy 45°.
    Ogre::Camera* createCamera();
    // Safe after the context is gone (a view outliving the process's end).
    static void destroyCamera(Ogre::Camera* camera);

    NuvOgreContext(const NuvOgreContext&) = delete;
    NuvOgreContext& operator=(const NuvOgreContext&) = delete;

private:
    NuvOgreContext();
    ~NuvOgreContext();

    Ogre::LogManager* m_pLogManager = nullptr;
    Ogre::Root* m_pRoot = nullptr;
    Ogre::DefaultHardwareBufferManager* m_pBuffers = nullptr;
    Ogre::SceneManager* m_pSceneManager = nullptr;
    unsigned m_nCameras = 0;
};
