/*
 * Small widget helpers: a tooltip with a bold title over preformatted text, a string lookup, a
 * search for the tree item tied to a node, easing curves and a combo box filled with icons drawn
 * from those curves. The curve icons call easeCurve for each type, so the names in
 * createCurveIcons follow its case order.
 */
#include "nuvuiutil.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QTreeWidget>
#include <cmath>

QString plain2HtmlToolTip(const QString& title, const QString& text)
{
    return QString("<p style='white-space:pre'><b>%1</b><br/>%2</p>").arg(title, text);
}

int getStringPos(const QStringList& list, const QString& text)
{
    return list.indexOf(text);
}

// Depth-first: the item itself is tested before its children, so the first match in preorder is
// returned.
static QTreeWidgetItem* findIn(QTreeWidgetItem* item, quintptr key)
{
    if (item->data(0, Qt::UserRole).value<quintptr>() == key)
        return item;
    for (int i = 0; i < item->childCount(); ++i)
        if (QTreeWidgetItem* found = findIn(item->child(i), key))
            return found;
    return nullptr;
}

QTreeWidgetItem* getTreeNodeItem(QTreeWidget* tree, NuvNode* node, QTreeWidgetItem* from)
{
    if (!node)
        return nullptr;
    // Items are matched by the node's address stored as the column-0 UserRole data, never by
    // content.
    const quintptr key = reinterpret_cast<quintptr>(node);
    // When a start item is given, only its subtree is searched and tree is not used.
    if (from)
        return findIn(from, key);
    if (!tree)
        return nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* found = findIn(tree->topLevelItem(i), key))
            return found;
    return nullptr;
}

double easeCurve(int type, double t)
{
    // Clamping makes any t outside 0..1 give the curve's value at the nearest end.
    t = qBound(0.0, t, 1.0);
    switch (type) {
    case 1: return t * t;
    case 2: return 1 - (1 - t) * (1 - t);
    case 3: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case 4: {
        // This curve dips below zero before rising; at t = 0.5 it gives 0.25 * (2.70158 * 0.5 -
        // 1.70158) ≈ -0.088.
        const double s = 1.70158;
        return t * t * ((s + 1) * t - s);
    }
    // The bounce is computed on 1 - t and subtracted from 1, so the bounces come at the start of
    // the curve.
    case 5: {
        double u = 1 - t;
        double v;
        if (u < 1 / 2.75) v = 7.5625 * u * u;
        else if (u < 2 / 2.75) { u -= 1.5 / 2.75; v = 7.5625 * u * u + 0.75; }
        else if (u < 2.5 / 2.75) { u -= 2.25 / 2.75; v = 7.5625 * u * u + 0.9375; }
        else { u -= 2.625 / 2.75; v = 7.5625 * u * u + 0.984375; }
        return 1 - v;
    }
    default: return t;
    }
}

void createCurveIcons(QComboBox* combo)
{
    if (!combo)
        return;
    // The index of each name is the easeCurve type it is drawn with.
    const char* names[] = {"Linear", "Ease In", "Ease Out", "Ease In-Out", "Back", "Bounce"};
    for (int type = 0; type < 6; ++type) {
        QPixmap pix(32, 32);
        pix.fill(Qt::white);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        for (int i = 0; i <= 28; ++i) {
            const double t = i / 28.0;
            // x runs from 2 to 30, and y = 26 - 20 * value, so value 0 sits at y 26 and value 1 at
            // y 6; the room below leaves space for the back curve's dip.
            const QPointF pt(2 + 28 * t, 30 - 20 * easeCurve(type, t) - 4);
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(QPen(Qt::darkBlue, 1.5));
        p.drawPath(path);
        p.end();
        combo->addItem(QIcon(pix), QComboBox::tr(names[type]));
    }
}
