#pragma once
// The parts of NuvOgreScene that its files share.
#include "nuvogrescene.h"

#include <Ogre.h>

// The stencil too, though nothing uses it: a depth buffer cleared whole
// is filled outright, one cleared without its stencil bits is read and
// written pixel by pixel.
const unsigned kClearAll = Ogre::FBT_COLOUR | Ogre::FBT_DEPTH | Ogre::FBT_STENCIL;

struct NuvOgreScene::Object
{
    Ogre::SceneNode* node = nullptr;
    Ogre::Entity* entity = nullptr;
    std::shared_ptr<UploadedMesh> mesh;
    quint64 meshesId = 0;
    std::shared_ptr<const NuvNodeMeshes> meshes; // what mesh was uploaded from
    quint64 uploadedIn = 0;                      // the sync that did it
    quint64 lastSync = 0;
    Item shown;  // as the last sync placed it
    Item viewed; // as the view's last frame showed it
    quint64 viewFrame = 0;
    bool transparent = false; // some section blends
    bool unchanged = false;   // opaque, and as in the view's last frame or new
    bool inLayer = false;
    bool joins = false;  // goes into the layer on this frame's repair
    QRect layerBounds;   // its pixels in the layer
};

struct NuvOgreScene::Target
{
    QSize size;
    Ogre::TexturePtr texture;
    Ogre::RenderTexture* renderTexture = nullptr;
    Ogre::Viewport* viewport = nullptr;
};
