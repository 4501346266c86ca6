#include "mainwindow/Form2.h"

PEDION_DEFINE_FORM(Form2)

Form2::Form2() {
    layoutFrame();
    connect(SSTab1, &platform::SSTab::Click, this, &Form2::SSTab1_Click);
    connect(SSTab3, &platform::SSTab::Click, this, &Form2::SSTab3_Click);
    connect(Timer23, &platform::Timer::Tick, this, &Form2::Timer23_Timer);
    connect(Timer5, &platform::Timer::Tick, this, &Form2::Timer5_Timer);
    connect(Timer30, &platform::Timer::Tick, this, &Form2::Timer30_Timer);
}
