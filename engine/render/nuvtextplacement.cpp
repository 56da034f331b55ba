#include "nuvtextplacement.h"

#include "nuvattribute.h"
#include "nuvkeyframeanimation.h"
#include "nuvnode.h"
#include "nuvreach.h"
#include "nuvshapeelement.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"

#include <QtMath>
#include <cmath>

namespace {

// Flat text lies this share of the node's larger side in front of its
// plate, far more than the depth buffer resolves and far less than a pixel.
const double kFlatLift = 1e-3;

// The pulse reaches this far each side of its letter, in letters.
const double kPulseReach = 1.5;
const double kPulseGrowth = 0.5;

// A text value as shown now: the key frames' value while one plays.
QString shownValue(const NuvNode* node, const QString& key)
{
    const auto keyed = node->m_anim.keyed.constFind(key + QLatin1String("_text"));
    if (keyed != node->m_anim.keyed.constEnd())
        return *keyed;
    return node->m_pText ? node->m_pText->m_pAttribute->attrValue(key, "") : QString();
}

double shownNumber(const NuvNode* node, const QString& key, double def)
{
    double value = 0;
    return readNumber(shownValue(node, key), value) ? value : def;
}

int effect(const NuvNode* node)
{
    return node->m_pText ? node->m_pText->m_pAttribute->attrValue("texteffect", 0) : 0;
}

double effectValue(const NuvNode* node)
{
    return qBound(0.0, shownNumber(node, "texteffectvalue", 1.0), 1.0);
}

// How far the text's middle stands in front of the node's middle.
double liftOntoPlate(const NuvNode* node)
{
    if (!NuvShapeElement::isPlateBehindText(node))
        return 0;
    const NuvAttribute* n = node->m_pAttribute;
    const double front = qMax(0.0, n->attrValue("depth", 1.0)) / 2;
    const double depth = NuvTextPlacement::textDepth(node);
    if (depth > 0)
        return front + depth / 2;
    return front + kFlatLift * qMax(n->attrValue("width", 10.0), n->attrValue("height", 10.0));
}

} // namespace

namespace NuvTextPlacement {

Ogre::Affine3 textTransform(const NuvNode* node)
{
    Ogre::Vector3 offset = Str2Vector3(shownValue(node, "pos"), Ogre::Vector3::ZERO);
    offset.z += Ogre::Real(liftOntoPlate(node));
    const double angle = shownNumber(node, "angle", 0);
    return Ogre::Affine3(offset, Ogre::Quaternion(Ogre::Degree(Ogre::Real(angle)), Ogre::Vector3::UNIT_Z));
}

double textDepth(const NuvNode* node)
{
    if (!node->m_pText)
        return 0;
    const NuvAttribute* a = node->m_pText->m_pAttribute;
    if (a->attrValue("type", 0) != 1)
        return 0;
    const double depth = a->attrValue("depth", node->defaultTextDepth(), true);
    return std::isfinite(depth) ? qMax(0.0, depth) : 0.0;
}

QTransform planeTransform(const NuvNode* node)
{
    if (!node->m_pText)
        return QTransform();
    // The stored values: an outline is kept until the node changes.
    const NuvAttribute* a = node->m_pText->m_pAttribute;
    const Ogre::Vector3 offset = a->attrValue("pos", Ogre::Vector3::ZERO);
    // Units run y up, as the turn about z does.
    return QTransform().rotate(a->attrValue("angle", 0.0)) * QTransform::fromTranslate(offset.x, offset.y);
}

Ogre::Quaternion letterTurn(const NuvNode* node)
{
    return NuvReach::unitTurn(Str2Quaternion(shownValue(node, "letterrotate"), Ogre::Quaternion::IDENTITY));
}

int shownLetters(const NuvNode* node, int count)
{
    if (effect(node) != Typewriter)
        return count;
    return qBound(0, int(std::floor(count * effectValue(node) + 1e-6)), count);
}

double letterScale(const NuvNode* node, int letter, int count)
{
    if (effect(node) != Pulse || count <= 0)
        return 1;
    const double at = effectValue(node) * (count - 1);
    const double near = qMax(0.0, 1 - std::abs(letter - at) / kPulseReach);
    // A smooth bump, widest at its letter.
    return 1 + kPulseGrowth * (1 - std::cos(M_PI * near)) / 2;
}

float keyedLetterDelay(const NuvNode* node)
{
    if (!node->m_pText || node->m_keyFrames.isEmpty() || !node->m_pText->m_pAttribute->attrValue("animatebyletter", 0))
        return 0;
    const float share = qBound(0, node->m_pText->m_pAttribute->attrValue("animatebyletterdelay", 10), 100) / 100.0f;
    return share * NuvKeyFrameAnimation::lastKeyPos(node->m_keyFrames);
}

Ogre::Affine3 keyedLetterLag(const NuvNode* node, int letter, float time, double& alpha)
{
    alpha = 1;
    const float delay = keyedLetterDelay(node);
    if (delay <= 0 || letter <= 0)
        return Ogre::Affine3::IDENTITY;
    const NuvAttribute* a = node->m_pAttribute;
    const QMap<QString, QString> keyed =
        NuvKeyFrameAnimation::valuesAt(node->m_keyFrames, qMax(0.0f, time - letter * delay),
                                       a->attrValue("speedcurvetype", 0), qMax(0, a->attrValue("looptime", 1)));
    const NuvKeyFrameAnimation::NuvNodePose shown = NuvKeyFrameAnimation::pose(node);
    const NuvKeyFrameAnimation::NuvNodePose lagging = NuvKeyFrameAnimation::pose(node, keyed);
    alpha = shown.alpha > 0 ? lagging.alpha / shown.alpha : 1;
    return shown.local.inverse() * lagging.local;
}

Ogre::Affine3 aboutCentre(const Ogre::Vector3& centre, const Ogre::Vector3& offset, const Ogre::Quaternion& turn,
                          const Ogre::Vector3& scale)
{
    return Ogre::Affine3(centre + offset, turn, scale) * Ogre::Affine3(-centre, Ogre::Quaternion::IDENTITY);
}

} // namespace NuvTextPlacement
