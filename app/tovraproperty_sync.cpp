// Selection sync: the selected nodes into the attribute maps and the pages.
// The frame wires these handlers; their behaviour arrives with selection sync.
#include "tovraproperty.h"

void TovraProperty::on_refreshNode() {}
void TovraProperty::on_refreshTranslate() {}
void TovraProperty::on_refreshNodeAlpha() {}
void TovraProperty::on_refreshEffect2() {}
void TovraProperty::on_refreshDistort() {}
void TovraProperty::on_refreshTextPosAndAngle() {}
void TovraProperty::on_refreshTextEffect() {}
void TovraProperty::on_refreshWindingType() {}
void TovraProperty::on_refreshAnimateByLetter() {}
void TovraProperty::on_refreshShapeType() {}
void TovraProperty::on_refreshShapeProperty() {}
void TovraProperty::on_radFace_clicked() {}
void TovraProperty::on_radSide_clicked() {}
void TovraProperty::on_radText_clicked() {}
void TovraProperty::on_radOutline_clicked() {}
void TovraProperty::on_rad_shapebevel_clicked() {}
void TovraProperty::on_rad_textbevel_clicked() {}
void TovraProperty::on_ed_nodealpha_valueChanged(int) {}
void TovraProperty::on_slider_nodealpha_valueChanged(int) {}
