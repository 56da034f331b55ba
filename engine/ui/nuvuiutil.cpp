/*
 * Small widget helpers. One builds an HTML tooltip that keeps the text's own spacing, and one
 * finds the tree item whose Qt::UserRole holds a given node, searching depth-first. Another draws
 * one icon per easing curve and fills a combo box with them in curve-type order.
 */
#include "nuvuiutil.h"

#include "nuvkeyframeanimation.h"

#include <QComboBox>
#include <QPainter>
#include <QPainterPath>
#include <QTreeWidget>
#include <cmath>

QString plain2HtmlToolTip(const QString& title, const QString& text)
{
    // white-space:pre keeps the text's line breaks and runs of spaces; the bold title sits on its
    // own line above.
    return QString("<p style='white-space:pre'><b>%1</b><br/>%2</p>").arg(title, text);
}

int getStringPos(const QStringList& list, const QString& text)
{
    return list.indexOf(text);
}

// Tests the item itself before its children, so the first match in preorder wins.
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
    // Items store the node's address as an integer, so matching is by identity and the node is
    // never dereferenced.
    const quintptr key = reinterpret_cast<quintptr>(node);
    // With a start item, only its subtree is searched and tree is not used.
    if (from)
        return findIn(from, key);
    if (!tree)
        return nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (QTreeWidgetItem* found = findIn(tree->topLevelItem(i), key))
            return found;
    return nullptr;
}

void createCurveIcons(QComboBox* combo)
{
    if (!combo)
        return;
    // Marked so that the translation tools find the names.
    static const char* const names[] = {QT_TRANSLATE_NOOP("QComboBox", "Linear"),
                                        QT_TRANSLATE_NOOP("QComboBox", "Ease In"),
                                        QT_TRANSLATE_NOOP("QComboBox", "Ease Out"),
                                        QT_TRANSLATE_NOOP("QComboBox", "Ease In-Out"),
                                        QT_TRANSLATE_NOOP("QComboBox", "Back"),
                                        QT_TRANSLATE_NOOP("QComboBox", "Bounce")};
    // type goes straight to easeCurve, so an entry's combo index equals its curve type.
    for (int type = 0; type < 6; ++type) {
        QPixmap pix(32, 32);
        pix.fill(Qt::white);
        QPainter p(&pix);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        for (int i = 0; i <= 28; ++i) {
            const double t = i / 28.0;
            // x runs from 2 to 30 in 28 steps; y = 26 - 20 * ease, so ease 0 sits at y 26 and ease
            // 1 at y 6, and the curve rises because pixmap y grows downward.
            const QPointF pt(2 + 28 * t, 30 - 20 * easeCurve(type, t) - 4);
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(QPen(Qt::darkBlue, 1.5));
        p.drawPath(path);
        // Painting is ended before the pixmap is turned into an icon.
        p.end();
        // tr() looks the marked source text up in the same QComboBox context that
        // QT_TRANSLATE_NOOP used.
        combo->addItem(QIcon(pix), QComboBox::tr(names[type]));
    }
}
