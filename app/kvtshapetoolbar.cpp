#include "kvtshapetoolbar.h"

KvtShapeToolbar::KvtShapeToolbar(QWidget* parent) : QWidget(parent)
{
    setObjectName("KvtShapeToolbar");
}
