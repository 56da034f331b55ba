// Animation page (the node's preset animation and the light animation) and
// the Design page's Animate By Letter group. The frame wires these handlers;
// their behaviour arrives with the Animation page.
#include "tovraproperty.h"

void TovraProperty::on_refreshFixedAnimate() {}
void TovraProperty::initAnimateUI(bool) {}
void TovraProperty::on_cmb_animate_style_currentIndexChanged(int) {}
void TovraProperty::on_ed_animate_len_valueChanged(double) {}
void TovraProperty::on_ed_animate_pause_valueChanged(double) {}
void TovraProperty::on_ed_animate_delay_valueChanged(double) {}
void TovraProperty::on_ed_animate_lightlen_valueChanged(double) {}
void TovraProperty::on_group_animate_light_clicked() {}
void TovraProperty::on_group_lightrotate_clicked(QAbstractButton*) {}
void TovraProperty::on_btn_animate_light_invert_clicked() {}
void TovraProperty::on_group_textrotate_clicked(QAbstractButton*) {}
void TovraProperty::on_btn_animate_text_invert_clicked() {}
void TovraProperty::on_ed_animate_swingangle_valueChanged(int) {}
void TovraProperty::on_group_beatdir_clicked(QAbstractButton*) {}
void TovraProperty::on_ed_animate_beatmsize_valueChanged(int) {}
void TovraProperty::on_animate_beatstyle_click() {}
void TovraProperty::on_animate_fadestyle_click() {}
void TovraProperty::on_ed_animate_pulsesize_valueChanged(int) {}
void TovraProperty::on_ck_animatebyletter_clicked() {}
void TovraProperty::on_ed_animatebyletterdelay_valueChanged(int) {}
void TovraProperty::on_selectAnimate() {}
void TovraProperty::on_group_animateitem_clicked() {}
void TovraProperty::on_ed_animateitemdelay_valueChanged(int) {}
