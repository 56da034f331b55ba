#include "kvttexttoolbar.h"

KvtTextToolbar::KvtTextToolbar(QWidget* parent) : QWidget(parent)
{
    setObjectName("KvtTextToolbar");
}
