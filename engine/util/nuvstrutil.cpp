/*
 * Text conversion for numbers, vectors and orientations, plus XML attribute escaping. Every number
 * read goes through readNumber, which accepts only finite values and reports non-finite or
 * float-overflowing ones to NuvNumberNotice; callers then fall back to 0 or a default. Vectors and
 * quaternions are comma-joined floats with six significant digits, and Euler angles are degrees in
 * Ogre's XYZ order.
 */
#include "nuvstrutil.h"

#include "nuvnumbernotice.h"
#include "nuvreach.h"

#include <OgreMatrix3.h>
#include <QStringList>
#include <cmath>
#include <limits>

QString escape(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\n': out += QLatin1String("&#10;"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        case '\t': out += QLatin1String("&#9;"); break;
        default: out += c;
        }
    }
    return out;
}

bool readNumber(const QString& text, double& value, bool asFloat)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    // An overflow reads as an infinity that is not ok.
    if (!ok && !std::isinf(d))
        return false;
    // Reached for an overflow, a parsed NaN or infinity, or a finite value; e.g. "1e39" read as a
    // float exceeds float's maximum of about 3.4e38 and is reported, not clamped.
    if (!ok || !std::isfinite(d) || (asFloat && std::fabs(d) > std::numeric_limits<float>::max())) {
        NuvNumberNotice::tell();
        return false;
    }
    value = d;
    return true;
}

int Str2Int(const QString& text)
{
    bool ok = false;
    const QString t = text.trimmed();
    // The integer parse comes first so large integers stay exact; text like "3.7" or "1e3" falls
    // to the double path and truncates toward zero, giving 3 and 1000, while values beyond int's
    // range give 0.
    const int v = t.toInt(&ok);
    if (ok)
        return v;
    double d = 0;
    if (!readNumber(t, d) || d > INT_MAX || d < INT_MIN)
        return 0;
    return int(d);
}

float Str2Float(const QString& text)
{
    double v = 0;
    return readNumber(text, v, true) ? float(v) : 0.0f;
}

QString Int2Str(int value)
{
    return QString::number(value);
}

QString Float2Str(float value)
{
    // Six significant digits: 0.1234567f is written as "0.123457".
    return QString::number(double(value), 'g', 6);
}

QString getSimpleStr(float value)
{
    // Fixed notation with as few decimals as still read back exactly.
    for (int decimals = 0; decimals < 10; ++decimals) {
        // E.g. 3.7f: 0 decimals gives "4", which differs; 1 decimal gives "3.7", which reads back
        // as the same float and is returned.
        const QString text = QString::number(double(value), 'f', decimals);
        if (text.toFloat() == value)
            return text == "-0" ? QString("0") : text;
    }
    // Nine significant digits read any float back exactly; this is reached for values such as
    // 1e-12f, which print as all zeros with nine decimals.
    return QString::number(double(value), 'g', 9);
}

static QStringList numberParts(const QString& text)
{
    // Empty parts are kept, so "1,,2" has three parts and fails on the empty one rather than
    // passing as two.
    return text.split(',', Qt::KeepEmptyParts);
}

static bool partsToFloats(const QStringList& parts, float* out)
{
    // Fills out[0] to out[parts.size() - 1], so callers check the count first to keep within out;
    // a failure may leave some entries already written.
    for (int i = 0; i < parts.size(); ++i) {
        double v = 0;
        if (!readNumber(parts[i], v, true))
            return false;
        out[i] = float(v);
    }
    return true;
}

QString Quaternion2Str(const Ogre::Quaternion& q)
{
    return QStringList{Float2Str(q.w), Float2Str(q.x), Float2Str(q.y), Float2Str(q.z)}.join(',');
}

QString Vector32Str(const Ogre::Vector3& v)
{
    return QStringList{Float2Str(v.x), Float2Str(v.y), Float2Str(v.z)}.join(',');
}

Ogre::Vector3 Str2Vector3(const QString& text, const Ogre::Vector3& def)
{
    const QStringList parts = numberParts(text);
    float f[3];
    if (parts.size() != 3 || !partsToFloats(parts, f))
        return def;
    return Ogre::Vector3(f[0], f[1], f[2]);
}

Ogre::Quaternion Str2Quaternion(const QString& text, const Ogre::Quaternion& def)
{
    const QStringList parts = numberParts(text);
    float f[4];
    // Three parts are Euler degrees; four are w,x,y,z and are kept only when NuvReach::isTurn
    // accepts them, else def.
    if (parts.size() == 3 && partsToFloats(parts, f))
        return convertEuler2Quaternion(f[0], f[1], f[2]);
    if (parts.size() != 4 || !partsToFloats(parts, f))
        return def;
    const Ogre::Quaternion q(f[0], f[1], f[2], f[3]);
    return NuvReach::isTurn(q) ? q : def;
}

QString Euler2Str(const Ogre::Quaternion& q)
{
    float x, y, z;
    convertQuaternion2Euler(q, x, y, z);
    return QStringList{Float2Str(x), Float2Str(y), Float2Str(z)}.join(',');
}

void convertQuaternion2Euler(const Ogre::Quaternion& q, float& x, float& y, float& z)
{
    Ogre::Matrix3 m;
    q.ToRotationMatrix(m);
    Ogre::Radian rx, ry, rz;
    // The angles come from the matrix, so any of the triples giving this orientation may come
    // back; eulerGives, not equality of angles, tells whether a triple matches.
    m.ToEulerAnglesXYZ(rx, ry, rz);
    x = rx.valueDegrees();
    y = ry.valueDegrees();
    z = rz.valueDegrees();
}

Ogre::Quaternion convertEuler2Quaternion(float x, float y, float z)
{
    Ogre::Matrix3 m;
    m.FromEulerAnglesXYZ(Ogre::Degree(x), Ogre::Degree(y), Ogre::Degree(z));
    return Ogre::Quaternion(m);
}

bool eulerGives(const Ogre::Vector3& degrees, const Ogre::Quaternion& q)
{
    // The angle of the turn between the two, from the vector part of one
    // times the other's inverse: precise for small angles, unlike acos.
    const Ogre::Quaternion e = convertEuler2Quaternion(degrees.x, degrees.y, degrees.z);
    // w is the dot product of the two, and its absolute value is used so that q and -q, the same
    // orientation, count as equal.
    const double w = double(e.w) * q.w + double(e.x) * q.x + double(e.y) * q.y + double(e.z) * q.z;
    const double x = double(e.w) * q.x - double(e.x) * q.w - double(e.y) * q.z + double(e.z) * q.y;
    const double y = double(e.w) * q.y + double(e.x) * q.z - double(e.y) * q.w - double(e.z) * q.x;
    const double z = double(e.w) * q.z - double(e.x) * q.y + double(e.y) * q.x - double(e.z) * q.w;
    const double angle = 2 * std::atan2(std::sqrt(x * x + y * y + z * z), std::abs(w));
    // E.g. a 90 degree difference gives a vector length and |w| of about 0.707 each, atan2 of 45
    // degrees, and an angle of 90.
    return angle * 180 / M_PI < 1e-3;
}

bool singleValue(const QString& value, QString& part)
{
    // Empty parts are skipped, so "a|" or "|a" still yields "a", while "a|b" yields false.
    const QStringList parts = value.split('|', Qt::SkipEmptyParts);
    if (parts.size() != 1)
        return false;
    part = parts.first();
    return true;
}

bool IsNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    // A sign, space or decimal point makes it false; QChar::isDigit also accepts non-ASCII decimal
    // digits.
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

int comparePos(float a, float b)
{
    // E.g. 1.0 and 1.0004 compare equal, while 1.0 and 1.001 do not.
    if (std::fabs(a - b) < 0.0005f)
        return 0;
    return a < b ? -1 : 1;
}
