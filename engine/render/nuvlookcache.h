#pragma once
#include "nuvengine_global.h"
#include "nuvmaterialbuilder.h"

#include <QHash>
#include <QPair>

class NuvAttribute;

// The looks of the elements a view drew last, kept while their attributes
// stay as they were. Reading a look parses a dozen attribute values; for a
// thousand objects that is a good share of every frame, a drag's included.
// Looks that are not steady (a theme colour, a picture, a gradient) are
// read anew each time.
class NUVENGINE_EXPORT NuvLookCache
{
public:
    // As NuvMaterialBuilder::look gives it.
    NuvMaterialBuilder::Look look(const NuvAttribute* a, const QString& prefix,
                                  const NuvMaterialBuilder::Source& source, double defaultAlpha, const QSizeF& box,
                                  const QString& shownColour);
    // Forgets the looks not asked for since the last sweep.
    void sweep();

private:
    struct Entry
    {
        quint64 revision;
        double defaultAlpha;
        QSizeF box;
        QString shownColour;
        NuvMaterialBuilder::Look look;
        quint64 lastUsed; // the sweep count when last asked for
    };
    QHash<QPair<const NuvAttribute*, QString>, Entry> m_entries;
    quint64 m_sweeps = 0;
};
