// Design page: distortion, text position and angle, letter rotation, text
// effect and winding rules. The frame wires these handlers; their behaviour
// arrives with the Design page.
#include "tovraproperty.h"

void TovraProperty::on_cmb_distort_currentIndexChanged(int) {}
void TovraProperty::on_cmb_distort_axis_currentIndexChanged(int) {}
void TovraProperty::on_cmb_distort_direction_currentIndexChanged(int) {}
void TovraProperty::on_ed_distort_intensity_valueChanged(int) {}
void TovraProperty::on_selectDistort() {}
void TovraProperty::initDistortAxis() {}
void TovraProperty::initDistortDir() {}
void TovraProperty::on_textPosAngle() {}
void TovraProperty::on_btn_resetTextPos_clicked() {}
void TovraProperty::on_btn_resetTextAngle_clicked() {}
void TovraProperty::on_btn_resetLetterRotate_clicked() {}
void TovraProperty::on_letterRotate() {}
void TovraProperty::on_finishletterRotate() {}
void TovraProperty::on_cmb_texteffect_currentIndexChanged(int) {}
void TovraProperty::on_ed_texteffect_value_valueChanged(double) {}
void TovraProperty::on_cmb_shapeWinding_currentIndexChanged(int) {}
void TovraProperty::on_cmb_textWinding_currentIndexChanged(int) {}
void TovraProperty::on_btn_shapeWindingReset_clicked() {}
void TovraProperty::on_btn_textWindingReset_clicked() {}
