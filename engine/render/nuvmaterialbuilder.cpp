#include "nuvmaterialbuilder.h"

#include "nuvattribute.h"
#include "nuvcolorutil.h"
#include "nuvgradient.h"
#include "nuvmodel.h"
#include "nuvogrecontext.h"
#include "nuvpaths.h"
#include "nuvpictureloader.h"
#include "nuvstrutil.h"
#include "nuvvideotextures.h"

#include <Ogre.h>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QtMath>
#include <cmath>

namespace {

// Highlights small and crisp: one small spot per light on a sphere, a thin
// line along a round bevel, no broad streak on a flat face or a cylinder's
// wall; faint enough that a light colour is seldom washed out to white.
const Ogre::ColourValue kSpecular(0.4f, 0.4f, 0.4f);
const float kShininess = 160;
const QSize kGradientSize(512, 512);
const QSize kMultiSize(512, 512);

Ogre::ColourValue ogreColour(const QColor& c, double alpha = 1)
{
    return Ogre::ColourValue(float(c.redF()), float(c.greenF()), float(c.blueF()), float(alpha));
}

// A gradient painted over the element's box, so its angle holds on faces
// that are not square; one repeat of the texture spans the box.
QImage gradientPicture(const QString& define, const QSizeF& box)
{
    QImage image(kGradientSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter p(&image);
    p.scale(kGradientSize.width() / box.width(), kGradientSize.height() / box.height());
    const QRectF rect(QPointF(0, 0), box);
    p.fillRect(rect, NuvGradient::toBrush(define, rect));
    p.end();
    return image;
}

// A picture file at most as large as a texture may be, decoded in the
// background (a render that must be whole waits for it), or one a 3D model
// carries inside its own file. Every spelling of a file's path shows one
// texture.
std::shared_ptr<const NuvOgreContext::Texture> pictureTexture(const QString& path, int side)
{
    NuvOgreContext& context = NuvOgreContext::instance();
    if (NuvModel::isEmbeddedReference(path))
        return context.texture("embedded:" + path, [&] { return NuvModel::embeddedPicture(path); });
    side = side > 0 ? qMin(side, context.textureSide()) : context.textureSide();
    const QSize bound(side, side);
    NuvPictureLoader& loader = NuvPictureLoader::instance();
    QString key = loader.pictureKey(path, bound);
    if (key.isEmpty()) {
        loader.picture(path, bound);
        key = loader.pictureKey(path, bound);
        if (key.isEmpty())
            return nullptr;
    }
    // A texture that is there needs no decode: the picture may have been
    // dropped from memory since it was made.
    return context.texture("picture:" + key, [&] { return loader.picture(path, bound); });
}

std::shared_ptr<const NuvOgreContext::Texture> lookTexture(const NuvMaterialBuilder::Look& look)
{
    if (NuvVideoTextures::isKey(look.texture))
        return NuvVideoTextures::texture(look.texture, look.pictureSide);
    if (!look.texture.isEmpty())
        return pictureTexture(look.texture, look.pictureSide);
    if (!look.gradient.isEmpty()) {
        const QString key = QString("gradient:%1:%2:%3").arg(look.box.width()).arg(look.box.height()).arg(look.gradient);
        return NuvOgreContext::instance().texture(key, [&] { return gradientPicture(look.gradient, look.box); });
    }
    return nullptr;
}

// Composed in the background from the shared decodes of its layers.
std::shared_ptr<const NuvOgreContext::Texture> multiTexture(const NuvMaterialBuilder::Look& look)
{
    if (look.multi.isEmpty())
        return nullptr;
    NuvPictureLoader& loader = NuvPictureLoader::instance();
    return NuvOgreContext::instance().texture("multi:" + loader.compositionKey(look.multi, kMultiSize),
                                              [&] { return loader.composition(look.multi, kMultiSize); });
}

// The texture units of the look's own picture or gradient and of the
// multi-texture laid over it.
const char* const kLookUnit = "look";
const char* const kMultiUnit = "multi";

// Whether the look shows a picture file, which comes when its decode ends.
bool showsPictureFile(const NuvMaterialBuilder::Look& look)
{
    return !look.texture.isEmpty() && !NuvVideoTextures::isKey(look.texture);
}

void showIn(Ogre::TextureUnitState* unit, const Ogre::TexturePtr& texture)
{
    if (unit && unit->_getTexturePtr() != texture)
        unit->setTexture(texture);
}

// A material made while its pictures were decoding has units for them that
// show placeholders (white under the surface's colour, nothing over it):
// they take the pictures in place once they are there, with no new
// material. The texture of the look's picture or gradient shown now; null
// while a picture is not there.
std::shared_ptr<const NuvOgreContext::Texture> showArrived(Ogre::Material& material,
                                                           const NuvMaterialBuilder::Look& look)
{
    NuvOgreContext& context = NuvOgreContext::instance();
    const Ogre::Pass* first = material.getTechnique(0)->getPass(0);
    const bool ownUnit = first->getTextureUnitState(kLookUnit) != nullptr;
    const std::shared_ptr<const NuvOgreContext::Texture> texture = ownUnit ? lookTexture(look) : nullptr;
    const Ogre::TextureUnitState* multiUnit = first->getTextureUnitState(kMultiUnit);
    const std::shared_ptr<const NuvOgreContext::Texture> multi =
        multiUnit && multiUnit->_getTexturePtr() == context.placeholder(true) ? multiTexture(look) : nullptr;
    const bool picture = ownUnit && showsPictureFile(look);
    if (!picture && !multi)
        return texture;
    // The shader generator's technique is a copy of the first: both change.
    for (Ogre::Technique* technique : material.getTechniques()) {
        Ogre::Pass* pass = technique->getPass(0);
        if (picture)
            showIn(pass->getTextureUnitState(kLookUnit), texture ? texture->texture : context.placeholder(false));
        if (multi)
            showIn(pass->getTextureUnitState(kMultiUnit), multi->texture);
    }
    return texture;
}

Ogre::Matrix4 textureMatrix(const NuvMaterialBuilder::Look& look, double time)
{
    double m[6];
    NuvMaterialBuilder::textureMap(look, time, m);
    return Ogre::Matrix4(Ogre::Real(m[0]), Ogre::Real(m[1]), 0, Ogre::Real(m[2]), //
                         Ogre::Real(m[3]), Ogre::Real(m[4]), 0, Ogre::Real(m[5]), //
                         0, 0, 1, 0,                                              //
                         0, 0, 0, 1);
}

// GLSL raising x to a whole power (at least 1) by squaring, from its
// highest bit down.
QString powerOf(int exponent)
{
    int bit = 30;
    while (bit > 0 && !(exponent >> bit & 1))
        --bit;
    QString code = "    float p = x;\n";
    while (bit-- > 0)
        code += exponent >> bit & 1 ? "    p = p * p * x;\n" : "    p = p * p;\n";
    return code;
}

// The shader generator's per-pixel lighting of directional lights in one
// program of our own: the normal and the view direction normalised once, a
// light's highlight worked out only where it has one, and its power by
// squaring.
const char* kLeanVertex = R"(#version 150
in vec4 vertex;
in vec3 normal;
uniform mat4 worldViewProj;
uniform mat4 worldView;
uniform mat3 normalMatrix;
out vec3 viewNormal;
out vec3 viewPos;
void main()
{
    gl_Position = worldViewProj * vertex;
    viewPos = (worldView * vertex).xyz;
    viewNormal = normalMatrix * normal;
}
)";

QString leanFragment()
{
    return QString(R"(#version 150
in vec3 viewNormal;
in vec3 viewPos;
uniform vec4 sceneColour;
uniform vec4 lightTowards[4];
uniform vec4 lightDiffuse[4];
uniform vec4 lightSpecular[4];
out vec4 fragColour;
float highlight(float x)
{
%1    return p;
}
void main()
{
    vec3 n = normalize(viewNormal);
    vec3 v = normalize(-viewPos);
    vec3 diffuse = sceneColour.rgb;
    vec3 specular = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 l = lightTowards[i].xyz;
        float nDotL = dot(n, l);
        if (nDotL > 0.0) {
            diffuse = clamp(diffuse + lightDiffuse[i].rgb * nDotL, 0.0, 1.0);
            if (lightSpecular[i].rgb != vec3(0.0)) {
                float nDotH = dot(n, normalize(v + l));
                specular = clamp(specular + lightSpecular[i].rgb * highlight(clamp(nDotH, 0.0, 1.0)), 0.0, 1.0);
            }
        }
    }
    fragColour = vec4(diffuse + specular, sceneColour.a);
}
)").arg(powerOf(int(kShininess)));
}

// The lean lighting's program of the type, made once; none where GL refused it.
Ogre::HighLevelGpuProgramPtr leanProgram(Ogre::GpuProgramType type)
{
    const bool vertex = type == Ogre::GPT_VERTEX_PROGRAM;
    const std::string name = vertex ? "NuvLeanLighting/vertex" : "NuvLeanLighting/fragment";
    const std::string& group = NuvOgreContext::instance().resourceGroup();
    Ogre::HighLevelGpuProgramManager& manager = Ogre::HighLevelGpuProgramManager::getSingleton();
    Ogre::HighLevelGpuProgramPtr program = manager.getByName(name, group);
    if (program)
        return program->hasCompileError() ? nullptr : program;
    program = manager.createProgram(name, group, "glsl", type);
    program->setSource(vertex ? std::string(kLeanVertex) : leanFragment().toStdString());
    program->load();
    if (program->hasCompileError())
        return nullptr;
    Ogre::GpuProgramParametersSharedPtr params = program->getDefaultParameters();
    if (vertex) {
        params->setNamedAutoConstant("worldViewProj", Ogre::GpuProgramParameters::ACT_WORLDVIEWPROJ_MATRIX);
        params->setNamedAutoConstant("worldView", Ogre::GpuProgramParameters::ACT_WORLDVIEW_MATRIX);
        params->setNamedAutoConstant("normalMatrix", Ogre::GpuProgramParameters::ACT_NORMAL_MATRIX);
    } else {
        params->setNamedAutoConstant("sceneColour", Ogre::GpuProgramParameters::ACT_DERIVED_SCENE_COLOUR);
        params->setNamedAutoConstant("lightTowards", Ogre::GpuProgramParameters::ACT_LIGHT_POSITION_VIEW_SPACE_ARRAY, 4);
        params->setNamedAutoConstant("lightDiffuse", Ogre::GpuProgramParameters::ACT_DERIVED_LIGHT_DIFFUSE_COLOUR_ARRAY, 4);
        params->setNamedAutoConstant("lightSpecular", Ogre::GpuProgramParameters::ACT_DERIVED_LIGHT_SPECULAR_COLOUR_ARRAY, 4);
    }
    return program;
}

} // namespace

QString NuvMaterialBuilder::Look::key() const
{
    QString k = texture + '|' + gradient + '|' + multi + '|';
    if (!gradient.isEmpty())
        k += QString::number(box.width()) + 'x' + QString::number(box.height()) + '|';
    if (!texture.isEmpty())
        k += QString::number(pictureSide) + '|';
    for (bool flag : {colourBlend, reflect, mirror, culling, repeat, lit, hasTransform, hasAnimation, smallOnScreen})
        k += flag ? '1' : '0';
    for (int i = 0; i < 5; ++i)
        k += '|' + QString::number(transform[i], 'g', 17) + ',' + QString::number(animation[i], 'g', 17);
    return k;
}

bool NuvMaterialBuilder::Look::sameMaterial(const Look& other) const
{
    // As key() writes them: every number in full, so NaNs match too.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    for (int i = 0; i < 5; ++i)
        if (!same(transform[i], other.transform[i]) || !same(animation[i], other.animation[i]))
            return false;
    return texture == other.texture && gradient == other.gradient && multi == other.multi &&
           (texture.isEmpty() || pictureSide == other.pictureSide) &&
           (gradient.isEmpty() || (same(box.width(), other.box.width()) && same(box.height(), other.box.height()))) &&
           colourBlend == other.colourBlend && reflect == other.reflect && mirror == other.mirror &&
           culling == other.culling && repeat == other.repeat && lit == other.lit &&
           hasTransform == other.hasTransform && hasAnimation == other.hasAnimation &&
           smallOnScreen == other.smallOnScreen;
}

namespace {

// The names of a look's attributes under one prefix, made once: looks are
// read for every object on every frame.
struct LookNames
{
    explicit LookNames(const QString& prefix)
        : color(prefix + "color"), alpha(prefix + "alpha"), texture(prefix + "texture"),
          colorBlend(prefix + "texturecolorblend"), reflect(prefix + "texturereflect"),
          mirror(prefix + "texturemirror"), culling(prefix + "culling"), animation(prefix + "textureanimation"),
          transform(prefix + "texturetransform")
    {
    }
    QString color, alpha, texture, colorBlend, reflect, mirror, culling, animation, transform;
};

LookNames lookNames(const QString& prefix)
{
    static const LookNames fill("fill"), bevel("bevel");
    if (prefix == QLatin1String("fill"))
        return fill;
    if (prefix == QLatin1String("bevel"))
        return bevel;
    return LookNames(prefix);
}

} // namespace

NuvMaterialBuilder::Look NuvMaterialBuilder::look(const NuvAttribute* a, const QString& prefix, const Source& source,
                                                  double defaultAlpha, const QSizeF& box, const QString& shownColour)
{
    const LookNames n = lookNames(prefix);
    Look l;
    const QString colour = shownColour.isEmpty() ? a->attrValue(n.color, "") : shownColour;
    const QColor c = OgreColourValue2QColor(ParseThemeColor(source.theme, source.themeName, colour));
    l.colour = QColor(c.red(), c.green(), c.blue());
    l.alpha = qBound(0.0, a->attrValue(n.alpha, defaultAlpha, true) * c.alphaF(), 1.0);
    if (box.width() > 0 && box.height() > 0)
        l.box = box;
    QString texture, multi;
    parseMultiTexture(a->attrValue(n.texture, ""), texture, multi);
    // The gradient's define is part of the look's key, made each frame.
    if (texture.startsWith(QLatin1String("<custome")))
        l.gradient = NuvGradient::shownDefine(texture);
    else if (!texture.isEmpty() && !texture.startsWith('<') && !texture.contains('|'))
        l.texture = resolveMediaPath(texture, source.documentFile);
    l.multi = multi;
    l.colourBlend = a->attrValue(n.colorBlend, 0) != 0;
    l.reflect = a->attrValue(n.reflect, 0) != 0;
    l.mirror = a->attrValue(n.mirror, 0) != 0;
    l.culling = a->attrValue(n.culling, 0) != 0;
    // An animation without a transform moves the plain placement.
    l.hasAnimation = parseTextureValues(a->attrValue(n.animation, ""), l.animation);
    l.hasTransform = parseTextureValues(a->attrValue(n.transform, ""), l.transform) || l.hasAnimation;
    // A theme colour is one number, where a colour of its own has parts.
    l.steady = colour.contains(',') && l.texture.isEmpty() && l.gradient.isEmpty() && l.multi.isEmpty();
    return l;
}

NuvMaterialBuilder::Look NuvMaterialBuilder::picture(const QString& path, const Source& source)
{
    Look l;
    if (!path.isEmpty())
        l.texture = resolveMediaPath(path, source.documentFile);
    l.repeat = false;
    l.lit = false;
    return l;
}

NuvMaterialBuilder::Look NuvMaterialBuilder::video(const QString& path, bool keepAlpha, bool loop,
                                                   const Source& source)
{
    Look l = picture(QString(), source);
    l.colour = Qt::black; // until a frame is decoded
    if (!path.isEmpty())
        l.texture = NuvVideoTextures::key(resolveMediaPath(path, source.documentFile), keepAlpha, loop);
    return l;
}

NuvMaterialBuilder::Look NuvMaterialBuilder::plain(const QColor& colour)
{
    Look l;
    l.colour = QColor(colour.red(), colour.green(), colour.blue());
    return l;
}

void NuvMaterialBuilder::textureMap(const Look& look, double time, double out[6])
{
    double values[5] = {0, 0, 0, 1, 1};
    for (int i = 0; look.hasTransform && i < 5; ++i)
        values[i] = look.transform[i] + (look.hasAnimation ? look.animation[i] * time : 0);
    textureMap(values, out);
}

void NuvMaterialBuilder::textureMap(const double values[5], double out[6])
{
    // Turned and scaled about the centre of the repeat, then scrolled.
    const double turn = qDegreesToRadians(values[2]);
    const double cs = std::cos(turn), sn = std::sin(turn);
    double scale[2];
    for (int i = 0; i < 2; ++i)
        scale[i] = std::abs(values[3 + i]) < 0.01 ? (values[3 + i] < 0 ? -0.01 : 0.01) : values[3 + i];
    out[0] = cs / scale[0];
    out[1] = -sn / scale[0];
    out[2] = 0.5 - values[0] - 0.5 * (cs - sn) / scale[0];
    out[3] = sn / scale[1];
    out[4] = cs / scale[1];
    out[5] = 0.5 - values[1] - 0.5 * (sn + cs) / scale[1];
}

bool NuvMaterialBuilder::parseTextureValues(const QString& text, double out[5])
{
    const QStringList parts = text.split(',');
    if (parts.size() < 5)
        return false;
    double values[5];
    for (int i = 0; i < 5; ++i) {
        if (!readNumber(parts[i], values[i]))
            return false;
    }
    std::copy(values, values + 5, out);
    return true;
}

Ogre::MaterialPtr NuvMaterialBuilder::create(const Look& look, bool flat)
{
    NuvOgreContext& context = NuvOgreContext::instance();
    Ogre::MaterialPtr material =
        Ogre::MaterialManager::getSingleton().create(context.uniqueName("material"), context.resourceGroup());
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(true);
    pass->setSpecular(look.lit ? kSpecular : Ogre::ColourValue::Black);
    pass->setShininess(kShininess);
    auto addUnit = [&](const Ogre::TexturePtr& texture, const char* name) {
        Ogre::TextureUnitState* unit = pass->createTextureUnitState();
        unit->setName(name);
        unit->setTexture(texture);
        unit->setTextureFiltering(Ogre::TFO_TRILINEAR);
        unit->setTextureAddressingMode(!look.repeat  ? Ogre::TAM_CLAMP
                                       : look.mirror ? Ogre::TAM_MIRROR
                                                     : Ogre::TAM_WRAP);
        if (look.reflect)
            unit->setEnvironmentMap(true, Ogre::TextureUnitState::ENV_CURVED);
        // The shader generator leaves the texture matrix out of shaders made
        // while it is the identity, so it sees a placement here and gets
        // the real one per frame.
        if (look.hasTransform) {
            Ogre::Matrix4 placeholder = Ogre::Matrix4::IDENTITY;
            placeholder.setScale(Ogre::Vector3(2, 2, 1));
            unit->setTextureTransform(placeholder);
        }
        return unit;
    };
    // Pictures still decoding get their units at once, with placeholders.
    const std::shared_ptr<const NuvOgreContext::Texture> texture = lookTexture(look);
    if (texture || showsPictureFile(look))
        addUnit(texture ? texture->texture : context.placeholder(false), kLookUnit);
    if (!look.multi.isEmpty()) {
        const std::shared_ptr<const NuvOgreContext::Texture> multi = multiTexture(look);
        // Laid over what is below it by its own alpha, which it leaves as it is.
        Ogre::TextureUnitState* unit = addUnit(multi ? multi->texture : context.placeholder(true), kMultiUnit);
        unit->setColourOperationEx(Ogre::LBX_BLEND_TEXTURE_ALPHA, Ogre::LBS_TEXTURE, Ogre::LBS_CURRENT);
        unit->setAlphaOperation(Ogre::LBX_SOURCE2, Ogre::LBS_TEXTURE, Ogre::LBS_CURRENT);
    }
    const Ogre::HighLevelGpuProgramPtr vertex = look.smallOnScreen && look.lit && !pass->getNumTextureUnitStates()
                                                    ? leanProgram(Ogre::GPT_VERTEX_PROGRAM)
                                                    : nullptr;
    const Ogre::HighLevelGpuProgramPtr fragment = vertex ? leanProgram(Ogre::GPT_FRAGMENT_PROGRAM) : nullptr;
    if (vertex && fragment) {
        pass->setVertexProgram(vertex->getName(), false);
        pass->setFragmentProgram(fragment->getName(), false);
        material->getTechnique(0)->setSchemeName(context.materialScheme());
    } else {
        context.prepareMaterial(*material);
    }
    animate(*material, look, flat, 1, 0);
    return material;
}

void NuvMaterialBuilder::animate(Ogre::Material& material, const Look& look, bool flat, double opacity, double time)
{
    const double alpha = qBound(0.0, look.alpha * opacity, 1.0);
    // A multi-texture on the picture keeps its alpha.
    const std::shared_ptr<const NuvOgreContext::Texture> texture = showArrived(material, look);
    const bool blended = alpha < 1 || (texture && texture->translucent);
    // A textured face shows the picture's own colours unless blended with its
    // colour; a picture that did not load (or is still decoding) leaves the
    // colour.
    const QColor base = texture && !look.colourBlend ? QColor(Qt::white) : look.colour;
    const Ogre::ColourValue diffuse = look.lit ? ogreColour(base, alpha) : Ogre::ColourValue(0, 0, 0, float(alpha));
    const Ogre::ColourValue ambient = look.lit ? ogreColour(base) : Ogre::ColourValue::Black;
    const Ogre::ColourValue emissive = look.lit ? Ogre::ColourValue::Black : ogreColour(base);
    // A closed mesh shows no back faces unless it is see-through.
    const bool twoSided = !look.culling && (flat || blended);
    const Ogre::Matrix4 placement = textureMatrix(look, time);
    // The shader generator's technique is a copy of the first: both change.
    for (Ogre::Technique* technique : material.getTechniques()) {
        Ogre::Pass* pass = technique->getPass(0);
        pass->setAmbient(ambient);
        pass->setDiffuse(diffuse);
        pass->setSelfIllumination(emissive);
        if (blended)
            pass->setSeparateSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA, Ogre::SBF_ONE,
                                           Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
        else
            pass->setSceneBlending(Ogre::SBT_REPLACE);
        pass->setCullingMode(twoSided ? Ogre::CULL_NONE : Ogre::CULL_CLOCKWISE);
        if (look.hasTransform)
            for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                unit->setTextureTransform(placement);
    }
}

void NuvMaterialBuilder::destroy(Ogre::MaterialPtr& material)
{
    if (!material)
        return;
    if (NuvOgreContext::isRunning()) {
        NuvOgreContext::instance().releaseMaterial(*material);
        Ogre::MaterialManager::getSingleton().remove(material);
        NuvOgreContext::instance().releaseUnusedTexturesSoon();
    }
    material.reset();
}
