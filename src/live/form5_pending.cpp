#include "live/form5.h"

// Definitions waiting for their concern to land.
void form5::SSPanel9_Click(int) {}
void form5::SSPanel12_Click(int) {}
void form5::GF_DSP() {}
void form5::Hoko_jikan_dsp() {}
void form5::Borg_Keitai_DSP() {}
void form5::Borg_Input_Ichi_SET() {}
void form5::Borg_Dsp1() {}
void form5::Borg_Dsp2() {}
void form5::hozon() {}
void form5::Hokou_jiyoken_Save() {}
void form5::Patient_kako_Rireki() {}
bool form5::Menu_Walk_Data() {
    return true;
}
bool form5::Menu_Patient_Choice() {
    return true;
}
bool form5::Menu_Comment() {
    return true;
}
bool form5::Menu_Conditions() {
    return true;
}
bool form5::Menu_Parameters() {
    return true;
}
bool form5::Menu_Pretest_Guide() {
    return true;
}
bool form5::Menu_Comment_Clear() {
    return true;
}
bool form5::Menu_Comment_List() {
    return true;
}
