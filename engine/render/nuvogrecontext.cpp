#include "nuvogrecontext.h"

#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <string>

namespace {
// Set while the context lives, so views torn down after it stay harmless.
bool g_bContextAlive = false;
} // namespace

NuvOgreContext& NuvOgreContext::instance()
{
    static NuvOgreContext context;
    return context;
}

NuvOgreContext::NuvOgreContext()
{
    // A log of our own, created before the root, keeps OGRE from writing
    // Ogre.log or to the console.
    m_pLogManager = new Ogre::LogManager;
    m_pLogManager->createLog("nuvengine", true, false, true);
    m_pRoot = new Ogre::Root("", "", "");
    m_pBuffers = new Ogre::DefaultHardwareBufferManager;
    Ogre::MaterialManager::getSingleton().initialise();
    m_pSceneManager = m_pRoot->createSceneManager();
    g_bContextAlive = true;
}

NuvOgreContext::~NuvOgreContext()
{
    g_bContextAlive = false;
    m_pSceneManager->destroyAllCameras();
    m_pRoot->destroySceneManager(m_pSceneManager);
    delete m_pRoot;
    delete m_pBuffers;
    delete m_pLogManager;
}

Ogre::Camera* NuvOgreContext::createCamera()
{
    const std::string name = "view" + std::to_string(++m_nCameras);
    Ogre::Camera* camera = m_pSceneManager->createCamera(name);
    camera->setFOVy(Ogre::Degree(45));
    camera->setNearClipDistance(1);
    camera->setFarClipDistance(100000);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    camera->setPosition(0, 0, 120.71f);
    camera->setOrientation(Ogre::Quaternion::IDENTITY);
#pragma GCC diagnostic pop
    return camera;
}

void NuvOgreContext::destroyCamera(Ogre::Camera* camera)
{
    if (camera && g_bContextAlive)
        instance().m_pSceneManager->destroyCamera(camera);
}
