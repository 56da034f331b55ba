#pragma once
#include <QString>

class NuvNode;
class QDomNode;

// Applies a style fragment to one node and appends the node's old and new
// values to an "updnode" undo record. With textFormat, a base node with a
// text records the values of every key the fragment names before and after
// the change (the text content included, so undo brings back both);
// otherwise the fragment is recorded first and then applied. The write
// paths of the property panel and the text format bar share it.
void writeNodeStyle(NuvNode* node, const QString& style, bool textFormat, QDomNode& record);
