#include "live/form5.h"

// Definitions waiting for their concern to land.
void form5::All_Riset() {}
void form5::koumokumei_Reset() {}
void form5::Main_gamen() {}
void form5::GF_DSP() {}
void form5::Hoko_jikan_dsp() {}
void form5::Borg_Keitai_DSP() {}
void form5::Borg_Input_Ichi_SET() {}
void form5::Borg_Dsp1() {}
void form5::Borg_Dsp2() {}
void form5::hozon() {}
void form5::Hokou_jiyoken_Save() {}
void form5::Patient_kako_Rireki() {}
