/*
 * Keeps one of three document lights: its name, on/off state, two angles, and diffuse and specular
 * colours, each colour with a shown copy and a committed copy. The constructor clamps the index to
 * 0..2 and loads that index's row of kDefaults. The setters change the shown values, and also the
 * committed colour when asked to commit, then ask the document's GL widget to repaint. getDefine
 * and setDefine turn the light into a one-element XML text and back, with setDefine falling back
 * to the index's defaults for each missing or unreadable attribute.
 */
#include "nuvlightnode.h"

#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDomDocument>
#include <QStringList>
#include <cmath>

namespace {

// Starting values for one light index: the two angles and the two colours it begins with.
struct LightDefault
{
    float ax, ay;
    QColor diffuse, specular;
};

// Indexed by the clamped light index; row 0 holds the same values as the header's member
// initialisers (135, 45, white, white).
const LightDefault kDefaults[3] = {
    {135, 45, Qt::white, Qt::white},
    {20, 135, Qt::white, Qt::white},
    {270, 90, Qt::white, Qt::black},
};

// Writes only red, green and blue as decimal numbers joined by commas, e.g. white gives
// "255,255,255"; alpha is not written, and parseColor reads exactly three parts to match.
QString colorText(const QColor& c)
{
    return QString("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Any text that does not split into exactly three readable numbers returns def unchanged; readable
// values are clamped, so "300,-5,10" gives (255,0,10).
QColor parseColor(const QString& text, const QColor& def)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 3)
        return def;
    int v[3];
    for (int i = 0; i < 3; ++i) {
        double d = 0;
        if (!readNumber(parts[i], d))
            return def;
        // Clamped as a double: converting 2e55 to int is undefined.
        v[i] = int(qBound(0.0, d, 255.0));
    }
    return QColor(v[0], v[1], v[2]);
}

} // namespace

// The index is clamped before setDefaults runs, so kDefaults is never read out of range; e.g.
// index 5 becomes index 2, named "light3".
NuvLightNode::NuvLightNode(NuvPresentation* doc, int index) : m_pDoc(doc), m_nIndex(qBound(0, index, 2))
{
    setDefaults();
}

void NuvLightNode::setDefaults()
{
    // Both shown and committed colours are reset, so an uncommitted colour is lost.
    const LightDefault& d = kDefaults[m_nIndex];
    m_szName = QString("light%1").arg(m_nIndex + 1);
    m_bEnabled = true;
    m_fAngleX = d.ax;
    m_fAngleY = d.ay;
    m_diffuse = m_diffuseSet = d.diffuse;
    m_specular = m_specularSet = d.specular;
}

void NuvLightNode::setAngle(float x, float y, bool commit)
{
    m_fAngleX = x;
    m_fAngleY = y;
    Q_UNUSED(commit) // angles have no separate committed copy
    updateLight();
}

void NuvLightNode::setColor(const QColor& c, bool commit)
{
    m_diffuse = c;
    // Without commit only the shown colour changes; m_diffuseSet keeps the last committed colour.
    if (commit)
        m_diffuseSet = c;
    updateLight();
}

void NuvLightNode::setSpecColor(const QColor& c, bool commit)
{
    m_specular = c;
    if (commit)
        m_specularSet = c;
    updateLight();
}

void NuvLightNode::updateLight()
{
    // A light without a document or widget skips the repaint, but its values still change.
    if (m_pDoc && m_pDoc->m_pOgreWidget)
        m_pDoc->m_pOgreWidget->update();
}

void NuvLightNode::showEditor(bool show)
{
    m_bEditor = show;
    updateLight();
}

QString NuvLightNode::getDefine() const
{
    // Angles are written with one decimal, so 135 becomes "135.0"; enabled is written as 1 or 0.
    return QString("<light name='%1' color='%2' speccolor='%3' anglex='%4' angley='%5' enabled='%6'/>")
        .arg(m_szName, colorText(m_diffuse), colorText(m_specular))
        .arg(double(m_fAngleX), 0, 'f', 1)
        .arg(double(m_fAngleY), 0, 'f', 1)
        .arg(m_bEnabled ? 1 : 0);
}

bool NuvLightNode::setDefine(const QString& define)
{
    QDomDocument doc;
    // A parse failure or a root other than <light> leaves every member untouched and returns
    // false.
    if (!parseXml(define, doc) || doc.documentElement().tagName() != "light")
        return false;
    const QDomElement e = doc.documentElement();
    const LightDefault& d = kDefaults[m_nIndex];
    // Each missing attribute takes its value from this index's row of kDefaults, so "<light/>"
    // leaves the light as setDefaults would.
    m_szName = e.attribute("name", QString("light%1").arg(m_nIndex + 1));
    m_diffuse = m_diffuseSet = parseColor(e.attribute("color"), d.diffuse);
    m_specular = m_specularSet = parseColor(e.attribute("speccolor"), d.specular);
    m_fAngleX = GetXmlNodeValue(e, "anglex", d.ax);
    m_fAngleY = GetXmlNodeValue(e, "angley", d.ay);
    m_bEnabled = GetXmlNodeValue(e, "enabled", 1) != 0;
    return true;
}
