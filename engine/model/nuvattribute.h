#pragma once
#include "nuvengine_global.h"

#include <OgreColourValue.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <QMap>
#include <QString>
#include <functional>

// An ordered key/value map of text values with typed access. Owners install a
// hook so that every write takes effect at once.
class NUVENGINE_EXPORT NuvAttribute
{
public:
    using Map = QMap<QString, QString>;
    using Hook = std::function<void(const QString&)>;

    NuvAttribute();
    NuvAttribute(const NuvAttribute& other);
    NuvAttribute& operator=(const NuvAttribute& other);
    virtual ~NuvAttribute() = default;

    QString attrValue(const QString& key, const QString& def, bool emptyIsAbsent = false) const;
    QString attrValue(const QString& key, const char* def, bool emptyIsAbsent = false) const;
    int attrValue(const QString& key, int def, bool emptyIsAbsent = false) const;
    float attrValue(const QString& key, float def, bool emptyIsAbsent = false) const;
    double attrValue(const QString& key, double def, bool emptyIsAbsent = false) const;
    Ogre::Vector3 attrValue(const QString& key, const Ogre::Vector3& def, bool emptyIsAbsent = false) const;
    Ogre::Quaternion attrValue(const QString& key, const Ogre::Quaternion& def, bool emptyIsAbsent = false) const;
    Ogre::ColourValue attrValue(const QString& key, const Ogre::ColourValue& def, bool emptyIsAbsent = false) const;

    void setAttrValue(const QString& key, const QString& value);
    virtual void setIntValue(const QString& key, int value);
    virtual void setFloatValue(const QString& key, float value);
    virtual void setVector3Value(const QString& key, const Ogre::Vector3& value);
    virtual void setQuaternionValue(const QString& key, const Ogre::Quaternion& value);
    virtual void setColourValue(const QString& key, const Ogre::ColourValue& value);

    bool hasAttr(const QString& key) const { return m_values.contains(key); }
    void removeAttr(const QString& key);
    void clear();
    int count() const { return m_values.size(); }
    Map::const_iterator begin() const { return m_values.cbegin(); }
    Map::const_iterator end() const { return m_values.cend(); }
    const Map& pairs() const { return m_values; }
    // Replaces every pair without firing the hook (used while loading).
    void assign(const Map& values);

    void setHook(Hook hook) { m_hook = std::move(hook); }
    // Counts every setter call in the process (a test seam).
    static quint64 writeCount();
    // Changes with every change of the values, hooked or not, and differs
    // between any two attributes: what was read from an attribute stays
    // true while its revision does.
    quint64 revision() const { return m_revision; }

private:
    void store(const QString& key, const QString& value);
    bool raw(const QString& key, bool emptyIsAbsent, QString& out) const;

    void changed();
    Map m_values;
    Hook m_hook;
    quint64 m_revision;
};
