/*
 * Holds the preset animations offered for nodes and draws an icon for each. The constructor copies
 * the fixed kPresets table into m_presets, and find searches it by group and name. getIcon parses
 * the found definition into a local NuvAttribute and asks NuvPresetAnimation for its style and
 * letter mode. It evaluates three letters at fixed phases and paints them in perspective on a tile
 * tinted by group, then adds a motion mark and, for the typewriter, a caret.
 */
#include "nuvanimationmanager.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvpresetanimation.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <cmath>

namespace {

const int kIconSide = 46;

struct Preset
{
    const char* type;
    const char* name;
    const char* definition;
};

// The property panel's presets, plus a fade out to close the "hide" group.
const Preset kPresets[] = {
    {"emphasis", "Rotate", "animatestyle:1,rotatedir:1,rotatedirinvert:0,animatetextbyletter:0"},
    {"emphasis", "Rotate By Letter", "animatestyle:1,rotatedir:1,rotatedirinvert:0,animatetextbyletter:1,animatetextdelay:10"},
    {"emphasis", "Swing", "animatestyle:2,rotatedir:1,rotatedirinvert:0,animatetextbyletter:0,swingangle:90"},
    {"emphasis", "Swing By Letter",
     "animatestyle:2,rotatedir:1,rotatedirinvert:0,animatetextbyletter:1,animatetextdelay:10,swingangle:90"},
    {"emphasis", "Beat", "animatestyle:3,beatdir:0,animatetextbyletter:0,beatsize:50,beatstyle:0"},
    {"emphasis", "Beat By Letter", "animatestyle:3,beatdir:0,animatetextbyletter:1,animatetextdelay:10,beatsize:50,beatstyle:0"},
    {"emphasis", "Wave Letter X", "animatestyle:4,wavedir:1,waverange:100,wavedirinvert:0"},
    {"emphasis", "Wave Letter Y", "animatestyle:4,wavedir:0,waverange:100,wavedirinvert:0"},
    {"show", "Fade In", "animatestyle:5,fadestyle:0"},
    {"update", "Fade In+Fade Out", "animatestyle:5,fadestyle:1"},
    {"show", "Typewriter", "animatestyle:6"},
    {"emphasis", "Letter Pulse", "animatestyle:7,pulsesize:110"},
    {"hide", "Fade Out", "animatestyle:5,fadestyle:2"},
};

// "key:value,key:value" as node attributes.
NuvAttribute attributesOf(const QString& definition)
{
    // No hook is installed here, so the setters only fill the map.
    NuvAttribute a;
    for (const QString& pair : definition.split(',')) {
        // A pair without a colon is skipped; "a:b:c" keeps only "b".
        const QStringList kv = pair.split(':');
        if (kv.size() >= 2)
            a.setAttrValue(kv[0], kv[1]);
    }
    return a;
}

QColor groupTint(const QString& type)
{
    if (type == QLatin1String("show"))
        return QColor(222, 240, 222);
    if (type == QLatin1String("hide"))
        return QColor(245, 226, 226);
    if (type == QLatin1String("update"))
        return QColor(246, 238, 214);
    // "emphasis" and any unknown group get the blue tint.
    return QColor(222, 231, 246);
}

// Moments shown for a style: three frames of one letter, or the letters of
// a word played one after another (at these phases from left to right).
QVector<float> moments(int style, bool byLetter)
{
    switch (style) {
    case 1: return byLetter ? QVector<float>{0.2f, 0.1f, 0.0f} : QVector<float>{0.0f, 0.1f, 0.2f};
    case 2: return byLetter ? QVector<float>{0.25f, 0.125f, 0.0f} : QVector<float>{0.75f, 0.0f, 0.25f};
    case 3: return byLetter ? QVector<float>{0.5f, 0.25f, 0.0f} : QVector<float>{0.0f, 0.5f, 1.0f};
    case 4: return {0.75f, 0.0f, 0.25f};
    case 7: return {0.0f, 0.5f, 1.0f};
    // Styles not listed, such as fade (5) and typewriter (6) in the table, get an even spread.
    default: return {0.15f, 0.5f, 0.85f};
    }
}

// One letter drawn as the engine would place it: scaled, turned in 3D and
// moved, seen in perspective; units of the node's 10-unit height.
void paintLetter(QPainter& p, const QPainterPath& glyph, const QPointF& centre, const NuvAnimState& s)
{
    // Practically invisible letters are skipped, e.g. a fade-in at its start.
    if (s.alpha <= 0.01f)
        return;
    const double pixelsPerUnit = 1.4, eye = 24;
    const QRectF box = glyph.boundingRect();
    QPolygonF from, to;
    // Only the glyph's bounding box is projected. Its four mapped corners define a projective
    // transform that then carries the whole outline.
    for (const QPointF& corner : {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}) {
        const QPointF local = corner - box.center();
        Ogre::Vector3 v(float(local.x()) * s.scale.x, float(-local.y()) * s.scale.y, 0);
        v = s.rotation * v + s.offset * float(pixelsPerUnit);
        // Perspective with the eye 24 units in front: z = 4 gives k = 24 / 20 = 1.2, so parts
        // turned toward the viewer grow.
        const double k = eye / (eye - v.z);
        from << corner;
        // y is negated back because Qt's y axis points down.
        to << centre + QPointF(v.x * k, -v.y * k);
    }
    QTransform t;
    // Fails for a degenerate quad, e.g. a letter scaled to zero or turned edge-on, and then
    // nothing is drawn.
    if (!QTransform::quadToQuad(from, to, t))
        return;
    p.save();
    p.setOpacity(qBound(0.0f, s.alpha, 1.0f));
    p.setTransform(t, true);
    p.fillPath(glyph, QColor(40, 40, 48));
    p.restore();
}

// A small mark under the letters naming the motion, where the frames alone
// show it faintly (a turn, a swing, a size change, a wave).
void paintMotionMark(QPainter& p, int style)
{
    const QColor ink(70, 90, 140);
    p.save();
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    auto arrowHead = [&](const QPointF& tip, double dx) {
        p.drawLine(tip, tip + QPointF(-dx * 3, -2.5));
        p.drawLine(tip, tip + QPointF(-dx * 3, 2.5));
    };
    // Below the letters, whose centres sit at y 20 in the 46-pixel tile.
    const double y = 38;
    switch (style) {
    case 1: {
        QPainterPath arc;
        arc.moveTo(10, y - 2);
        arc.cubicTo(16, y + 4, 30, y + 4, 36, y - 2);
        p.drawPath(arc);
        arrowHead(QPointF(36, y - 2), 1);
        break;
    }
    case 2: {
        QPainterPath arc;
        arc.moveTo(12, y - 2);
        arc.quadTo(23, y + 4, 34, y - 2);
        p.drawPath(arc);
        arrowHead(QPointF(34, y - 2), 1);
        arrowHead(QPointF(12, y - 2), -1);
        break;
    }
    case 3:
    case 7:
        p.drawLine(QPointF(8, y), QPointF(19, y));
        p.drawLine(QPointF(27, y), QPointF(38, y));
        arrowHead(QPointF(8, y), -1);
        arrowHead(QPointF(38, y), 1);
        break;
    case 4: {
        QPainterPath wave;
        wave.moveTo(8, y);
        for (int x = 8; x <= 38; ++x)
            wave.lineTo(x, y - 2.5 * std::sin((x - 8) / 30.0 * 2 * M_PI));
        p.drawPath(wave);
        break;
    }
    // Fade and typewriter get no mark.
    default:
        break;
    }
    p.restore();
}

QPainterPath letterPath(QChar c)
{
    QFont font;
    font.setPixelSize(15);
    font.setBold(true);
    QPainterPath path;
    // Placed on a baseline at y 0; paintLetter centres on the bounding box, so the baseline has no
    // effect.
    path.addText(0, 0, font, QString(c));
    return path;
}

} // namespace

NuvAnimationManager::NuvAnimationManager()
{
    for (const Preset& p : kPresets)
        m_presets.append({QString::fromLatin1(p.type), QString::fromLatin1(p.name), QString::fromLatin1(p.definition)});
}

QStringList NuvAnimationManager::getAniTypeList() const
{
    // Fixed group order, independent of the presets.
    return {"show", "emphasis", "hide", "update"};
}

const NuvAnimationInfo* NuvAnimationManager::find(const QString& type, const QString& name) const
{
    // Linear search. The pointer points into m_presets and stays valid only until that vector
    // changes.
    for (const NuvAnimationInfo& info : m_presets)
        if (info.type == type && info.name == name)
            return &info;
    return nullptr;
}

QIcon NuvAnimationManager::getIcon(const QString& type, const QString& name) const
{
    const NuvAnimationInfo* info = find(type, name);
    if (!info)
        return QIcon();
    const NuvAttribute attrs = attributesOf(info->definition);
    const int style = NuvPresetAnimation::style(&attrs, false);
    // The typewriter always shows a word, since it reveals letters in turn.
    const bool word = style == 6 || NuvPresetAnimation::byLetter(&attrs, false);
    // No preset definition sets animatelen, so every catalogue icon uses 3.
    const float length = attrs.attrValue("animatelen", 3.0f);

    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(150, 150, 160));
    p.setBrush(groupTint(type));
    p.drawRoundedRect(QRectF(0.5, 0.5, kIconSide - 1, kIconSide - 1), 6, 6);

    const QVector<float> phases = moments(style, word);
    const QString letters = word ? QStringLiteral("ABC") : QStringLiteral("AAA");
    // Centres at x 9.5, 23 and 36.5. For the typewriter qCeil(0.6 × 3) = 2, so only A and B are
    // drawn.
    for (int i = 0; i < phases.size(); ++i) {
        NuvAnimState state;
        // The phase becomes a time in the animation: phase 0.2 of length 3 is 0.6.
        NuvPresetAnimation::evaluateLetter(&attrs, phases[i] * length, false, state);
        // The typewriter shows the letters its reveal has reached.
        if (style == 6 && i >= qCeil(0.6 * letters.size()))
            continue;
        paintLetter(p, letterPath(letters[i]), QPointF(9.5 + 13.5 * i, 20), state);
    }
    paintMotionMark(p, style);
    // The caret at x 35.5 to 37.5 stands where the hidden third letter would be centred (36.5).
    if (style == 6)
        p.fillRect(QRectF(9.5 + 13.5 * 2 - 1, 11, 2, 18), QColor(40, 40, 48));
    p.end();
    return QIcon(pixmap);
}
