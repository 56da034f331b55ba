#pragma once
// Node trees as text, for tests that compare a tree widget with the
// document it shows: names, selected ones marked with '*', children in
// brackets ("A,*B,C(c),D").

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"

#include <QStringList>
#include <QTreeWidget>

namespace nuvtest {

inline QString itemOutline(QTreeWidget* tree, QTreeWidgetItem* parent)
{
    QStringList parts;
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = parent ? parent->child(i) : tree->topLevelItem(i);
        QString text = (item->isSelected() ? "*" : "") + item->text(0);
        if (item->childCount())
            text += "(" + itemOutline(tree, item) + ")";
        parts << text;
    }
    return parts.join(',');
}

// The items of a tree widget.
inline QString treeOutline(QTreeWidget* tree)
{
    return itemOutline(tree, nullptr);
}

// The nodes under parent by their names; with a manipulator its selected
// nodes are marked.
inline QString documentOutline(NuvNode* parent, NuvManipulator* m = nullptr)
{
    QStringList parts;
    for (NuvNode* n : parent->m_children)
        parts << (m && m->isSelected(n) ? "*" : "") + n->m_pAttribute->attrValue("name", "")
                     + (n->m_children.isEmpty() ? QString() : "(" + documentOutline(n, m) + ")");
    return parts.join(',');
}

// A document of 300 shapes n0 .. n299 in a grid, every 25th a group that
// holds four shapes of its own (n0.0 .. n0.3).
inline QString manyNodesDocument()
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    const QString shape = "<shapeelement shapetype='rect'/>";
    int id = 1000;
    for (int i = 0; i < 300; ++i) {
        QString children;
        if (i % 25 == 0)
            for (int c = 0; c < 4; ++c)
                children += QString("<node nodeid='%1' name='n%2.%3' type='basenode' width='2' height='2'>%4</node>")
                                .arg(id++)
                                .arg(i)
                                .arg(c)
                                .arg(shape);
        xml += QString("<node nodeid='%1' name='n%2' type='%3' width='2' height='2' pos='%4,%5,0'>%6%7</node>")
                   .arg(i + 1)
                   .arg(i)
                   .arg(i % 25 ? "basenode" : "groupnode")
                   .arg(i % 20 * 4 - 40)
                   .arg(i / 20 * 4 - 30)
                   .arg(i % 25 ? shape : QString(), children);
    }
    return xml + "</slide></presentation>";
}

} // namespace nuvtest
