#pragma once
#include "nuvengine_global.h"

#include <QString>

class NuvAttribute;
class NuvNode;

// One drawable part of a node (its shape or its text) with its own
// attribute map; every write reaches the owning node at once.
class NUVENGINE_EXPORT NuvElement
{
public:
    NuvElement(NuvNode* node, const QString& kind);
    virtual ~NuvElement();
    NuvElement(const NuvElement&) = delete;
    NuvElement& operator=(const NuvElement&) = delete;

    // "<element …/>" with every attribute; width and height mirror the node.
    QString getElementDefine() const;
    // The element's attributes as stored in a document (width/height mirrored).
    void mirroredAttributes(QMap<QString, QString>& out) const;
    const QString& kind() const { return m_szKind; }
    // The value a style key is drawn with where the element stores none;
    // empty for keys without one.
    static QString defaultValue(const QString& key);
    NuvAttribute* attribute() const { return m_pAttribute; }

    NuvAttribute* m_pAttribute;
    NuvNode* m_pNode;

private:
    QString m_szKind; // "shape" or "text"
};
