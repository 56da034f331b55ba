#include "nuvreach.h"

#include "nuvstrutil.h"

#include <cmath>

namespace {

Ogre::Vector3 bounded(const Ogre::Vector3& v, double limit)
{
    const Ogre::Real l = Ogre::Real(limit);
    return Ogre::Vector3(qBound(-l, v.x, l), qBound(-l, v.y, l), qBound(-l, v.z, l));
}

void holdVector(QString& text, double limit)
{
    const Ogre::Vector3 v = Str2Vector3(text, Ogre::Vector3::ZERO);
    if (std::fabs(v.x) > limit || std::fabs(v.y) > limit || std::fabs(v.z) > limit)
        text = Vector32Str(bounded(v, limit));
}

void holdNumber(QString& text, double limit)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (ok && std::fabs(v) > limit)
        text = Float2Str(float(qBound(-limit, v, limit)));
}

} // namespace

Ogre::Vector3 placeWithinReach(const Ogre::Vector3& p)
{
    return bounded(p, kNuvFarthestPlace);
}

void holdWithinReach(QMap<QString, QString>& values)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString& key = it.key();
        if (key == QLatin1String("pos"))
            holdVector(*it, kNuvFarthestPlace);
        else if (key == QLatin1String("scale"))
            holdVector(*it, kNuvLargestScale);
        else if (key == QLatin1String("width") || key == QLatin1String("height") || key == QLatin1String("depth"))
            holdNumber(*it, kNuvLargestSize);
    }
}
