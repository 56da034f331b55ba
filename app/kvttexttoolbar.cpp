#include "kvttexttoolbar.h"

KvtTextToolbar::KvtTextToolbar(QWidget* parent) : QWidget(parent)
{
    setObjectName("KvtTextToolbar");
}

// The bar has no controls to fill yet.
void KvtTextToolbar::on_refreshNode() {}
