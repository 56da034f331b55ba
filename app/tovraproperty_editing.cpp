// Hosted editors: colour, bevel, shape type, shape properties, reflection and
// the Text Mode buttons. The frame wires these handlers; their behaviour
// arrives with the editing step.
#include "tovraproperty.h"

void TovraProperty::on_FillColorChange(int, QString, bool) {}
void TovraProperty::on_EffectChange(QString) {}
void TovraProperty::on_EffectChange2(QString) {}
void TovraProperty::on_btn_textstyle_selected() {}
void TovraProperty::on_btn_shapeeffect_clicked() {}
void TovraProperty::on_btn_texteffect_clicked() {}
void TovraProperty::on_ShapeChange(QString, QString, QString) {}
void TovraProperty::on_btn_shapetype_clicked() {}
void TovraProperty::on_btn_ShapeProperty_clicked() {}
void TovraProperty::on_reflection_change() {}
// Nothing reaches it.
void TovraProperty::on_shadow_change() {}
