#pragma once
#include "nuvengine_global.h"

#include <OgrePrerequisites.h>
#include <QColor>
#include <QSizeF>
#include <QString>

class NuvAttribute;
class NuvTheme;

// The look of one section of a mesh (face, bevel or side) as an element's
// "fill…" or "bevel…" attributes describe it, and the OGRE material that
// shows it. What follows the slide time or a fade (texture placement,
// opacity) is set per frame by animate(), so a frame never rebuilds a
// material.
class NUVENGINE_EXPORT NuvMaterialBuilder
{
public:
    struct Source
    {
        NuvTheme* theme = nullptr;
        QString themeName;
        QString documentFile; // for media stored beside a moved document
    };

    struct Look
    {
        QColor colour = Qt::white; // opaque; the alpha is apart
        double alpha = 1;
        QString texture;  // absolute path of a picture, or a video texture's key
        QString gradient; // a gradient define ("<custome…")
        QString multi;    // a multi-texture define, laid over the rest
        QSizeF box = QSizeF(1, 1); // the element's box: gradients keep their angle on it
        int pictureSide = 0;       // the picture file is held at most this large a side; 0: as large as a texture may be
        bool colourBlend = false;  // the texture takes on the colour
        bool reflect = false;      // the texture is mirrored by the surface, not laid on it
        bool mirror = false;       // repeats alternate mirrored
        bool culling = false;      // back faces are never drawn
        bool repeat = true;        // pictures of image nodes are spread once
        bool lit = true;           // false: the picture's own colours
        bool smallOnScreen = false; // lit by a leaner program that shows it alike (see create)
        bool hasTransform = false; // placed by transform and animation
        bool hasAnimation = false;
        double transform[5] = {0, 0, 0, 1, 1}; // scroll u, v, turn (degrees), scale u, v
        double animation[5] = {0, 0, 0, 0, 0}; // the same per second of slide time
        // Read from the attributes alone: no theme colour, picture or
        // gradient, which can change while the attributes stay as they are.
        bool steady = true;

        bool isVisible() const { return alpha > 0; }
        // Everything a material is made of. Time, opacity and colour are set
        // per frame, so a colour that key frames move keeps its material.
        QString key() const;
        // Whether a material made for other shows this look: what key() holds is the same.
        bool sameMaterial(const Look& other) const;
    };

    // Reads "<prefix>color", "alpha", "texture", "texturecolorblend",
    // "texturereflect", "texturemirror", "texturetransform",
    // "textureanimation" and "culling" ("fill" or "bevel"). A shown colour
    // (what key frames give now, in the stored form) takes the stored
    // colour's place; empty: the stored one.
    static Look look(const NuvAttribute* a, const QString& prefix, const Source& source, double defaultAlpha,
                     const QSizeF& box, const QString& shownColour = QString());
    // A picture spread once over a surface in its own colours (image nodes).
    static Look picture(const QString& path, const Source& source);
    static Look plain(const QColor& colour);
    // The frames of a video spread once over a surface in their own colours.
    static Look video(const QString& path, bool keepAlpha, bool loop, const Source& source);

    // A material showing the look. A flat surface has no back, so whether
    // it shows from behind is the look's culling. A plain lit look small on
    // screen is lit by a program of our own that shades as the shader
    // generator's per-pixel lighting does, within a level, at less cost per
    // pixel: small objects are many tiny triangles, each shaded in whole
    // blocks of pixels.
    static Ogre::MaterialPtr create(const Look& look, bool flat);
    // The parts that change while the scene plays: opacity (the look's
    // alpha times the node's) and texture placement at a slide time.
    static void animate(Ogre::Material& material, const Look& look, bool flat, double opacity, double time);
    static void destroy(Ogre::MaterialPtr& material);
    // Texture space of the look at a time: (u, v) of a surface to (s, t) of
    // its picture, as rows of a 2D affine map.
    static void textureMap(const Look& look, double time, double out[6]);
    // The same for placement values (scroll u, v, turn, scale u, v).
    static void textureMap(const double values[5], double out[6]);
    // Reads "a,b,c,d,e" placement values; false when there are fewer than
    // five numbers (then unused).
    static bool parseTextureValues(const QString& text, double out[5]);
};
