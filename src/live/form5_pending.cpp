#include "live/form5.h"

// Definitions waiting for their concern to land.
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
