#pragma once
#include "nuvengine_global.h"
#include <QString>
#include <QStringList>

class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;
class NuvNode;

NUVENGINE_EXPORT QString plain2HtmlToolTip(const QString& title, const QString& text);
// Index of the exact match, or -1.
NUVENGINE_EXPORT int getStringPos(const QStringList& list, const QString& text);
// Depth-first search for the item whose Qt::UserRole holds the node.
NUVENGINE_EXPORT QTreeWidgetItem* getTreeNodeItem(QTreeWidget* tree, NuvNode* node, QTreeWidgetItem* from = nullptr);
// Fills a combo box with the six easing curves; an entry's index is its
// "speedcurvetype" value.
NUVENGINE_EXPORT void createCurveIcons(QComboBox* combo);
