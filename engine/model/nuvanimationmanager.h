#pragma once
#include "nuvengine_global.h"

#include <QIcon>
#include <QString>
#include <QStringList>
#include <QVector>

// One ready-made animation: its group, its name and the node attributes it
// sets, as "key:value,key:value".
struct NUVENGINE_EXPORT NuvAnimationInfo
{
    QString type;
    QString name;
    QString definition;
};

// The catalogue of preset animations a node can be given, grouped by what
// they do to it (appear, stand out, disappear, change).
class NUVENGINE_EXPORT NuvAnimationManager
{
public:
    NuvAnimationManager();

    QVector<NuvAnimationInfo> m_presets;

    QStringList getAniTypeList() const;
    // A 46 x 46 picture of the preset as the engine plays it; a null icon
    // for a preset the catalogue does not hold.
    QIcon getIcon(const QString& type, const QString& name) const;
    const NuvAnimationInfo* find(const QString& type, const QString& name) const;
};
