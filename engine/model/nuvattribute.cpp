/*
 * Stores text values by key and reads them back as numbers, vectors, quaternions or colours. The
 * default comes back when the key is absent, is empty and the caller asks for that, or the text
 * does not parse. Every setter goes through store, which counts the call, renews the revision and
 * calls the owner's hook with the key. removeAttr and clear also renew the revision and call the
 * hook, while assign renews it without calling the hook. Revisions come from one process-wide
 * counter, so each construction, copy and change gets a number no other attribute has had.
 */
#include "nuvattribute.h"

#include "nuvstrutil.h"

#include <QStringList>
#include <atomic>
#include <cmath>

static std::atomic<quint64> s_writeCount{0};
static std::atomic<quint64> s_lastRevision{0};

NuvAttribute::NuvAttribute() : m_revision(++s_lastRevision) {}

// The copy takes the values but a fresh revision, so anything keyed on the source's revision never
// matches the copy.
NuvAttribute::NuvAttribute(const NuvAttribute& other) : m_values(other.m_values), m_revision(++s_lastRevision) {}

void NuvAttribute::changed()
{
    m_revision = ++s_lastRevision;
}

void NuvAttribute::assign(const Map& values)
{
    m_values = values;
    changed();
}

NuvAttribute& NuvAttribute::operator=(const NuvAttribute& other)
{
    m_values = other.m_values;
    changed();
    return *this;
}

bool NuvAttribute::raw(const QString& key, bool emptyIsAbsent, QString& out) const
{
    auto it = m_values.constFind(key);
    // With emptyIsAbsent an empty value counts as missing.
    if (it == m_values.cend() || (emptyIsAbsent && it->isEmpty()))
        return false;
    out = *it;
    return true;
}

QString NuvAttribute::attrValue(const QString& key, const QString& def, bool emptyIsAbsent) const
{
    QString v;
    return raw(key, emptyIsAbsent, v) ? v : def;
}

QString NuvAttribute::attrValue(const QString& key, const char* def, bool emptyIsAbsent) const
{
    return attrValue(key, QString::fromUtf8(def), emptyIsAbsent);
}

int NuvAttribute::attrValue(const QString& key, int def, bool emptyIsAbsent) const
{
    QString v;
    if (!raw(key, emptyIsAbsent, v))
        return def;
    bool ok = false;
    const QString t = v.trimmed();
    // Whole numbers are read directly. Other text goes through readNumber, and int(d) truncates
    // toward zero: 2.7 becomes 2, -2.7 becomes -2.
    const int i = t.toInt(&ok);
    if (ok)
        return i;
    double d = 0;
    // The 2e9 bound keeps int(d) inside int's range; larger values give def.
    return readNumber(t, d) && std::fabs(d) < 2e9 ? int(d) : def;
}

float NuvAttribute::attrValue(const QString& key, float def, bool emptyIsAbsent) const
{
    QString v;
    if (!raw(key, emptyIsAbsent, v))
        return def;
    double d = 0;
    return readNumber(v, d, true) ? float(d) : def;
}

double NuvAttribute::attrValue(const QString& key, double def, bool emptyIsAbsent) const
{
    QString v;
    if (!raw(key, emptyIsAbsent, v))
        return def;
    double d = 0;
    return readNumber(v, d) ? d : def;
}

Ogre::Vector3 NuvAttribute::attrValue(const QString& key, const Ogre::Vector3& def, bool emptyIsAbsent) const
{
    QString v;
    return raw(key, emptyIsAbsent, v) ? Str2Vector3(v, def) : def;
}

Ogre::Quaternion NuvAttribute::attrValue(const QString& key, const Ogre::Quaternion& def, bool emptyIsAbsent) const
{
    QString v;
    return raw(key, emptyIsAbsent, v) ? Str2Quaternion(v, def) : def;
}

Ogre::ColourValue NuvAttribute::attrValue(const QString& key, const Ogre::ColourValue& def, bool emptyIsAbsent) const
{
    QString v;
    if (!raw(key, emptyIsAbsent, v))
        return def;
    const QStringList parts = v.split(',');
    // "1,0.5,0" reads as (1, 0.5, 0, 1); two or five parts give def.
    if (parts.size() < 3 || parts.size() > 4)
        return def;
    float f[4] = {0, 0, 0, 1};
    for (int i = 0; i < parts.size(); ++i) {
        double d = 0;
        // One unreadable part rejects the whole colour.
        if (!readNumber(parts[i], d, true))
            return def;
        f[i] = float(d);
    }
    return Ogre::ColourValue(f[0], f[1], f[2], f[3]);
}

void NuvAttribute::store(const QString& key, const QString& value)
{
    // Counts calls, not changes: writing the same value again still counts and still renews the
    // revision.
    ++s_writeCount;
    m_values.insert(key, value);
    changed();
    // The hook runs after the value and revision are updated, so it sees the new state.
    if (m_hook)
        m_hook(key);
}

void NuvAttribute::setAttrValue(const QString& key, const QString& value)
{
    store(key, value);
}

void NuvAttribute::setIntValue(const QString& key, int value)
{
    store(key, Int2Str(value));
}

void NuvAttribute::setFloatValue(const QString& key, float value)
{
    store(key, Float2Str(value));
}

void NuvAttribute::setVector3Value(const QString& key, const Ogre::Vector3& value)
{
    store(key, Vector32Str(value));
}

void NuvAttribute::setQuaternionValue(const QString& key, const Ogre::Quaternion& value)
{
    store(key, Quaternion2Str(value));
}

void NuvAttribute::setColourValue(const QString& key, const Ogre::ColourValue& value)
{
    // Only r, g and b are written, so reading the colour back gives alpha 1.
    store(key, QStringList{Float2Str(value.r), Float2Str(value.g), Float2Str(value.b)}.join(','));
}

void NuvAttribute::removeAttr(const QString& key)
{
    // Removing an absent key renews nothing and calls no hook.
    if (!m_values.remove(key))
        return;
    changed();
    if (m_hook)
        m_hook(key);
}

void NuvAttribute::clear()
{
    m_values.clear();
    changed();
    // The hook gets an empty key, and is called even when the map was already empty.
    if (m_hook)
        m_hook(QString());
}

quint64 NuvAttribute::writeCount()
{
    return s_writeCount.load();
}
