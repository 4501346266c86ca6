#pragma once

namespace graphs {

// What the stages of one drawing of the target heart-rate page hand on to each other; every
// drawing starts from zero.
struct AreaRun {
    // Samples in a third of a minute: the lead-in before the walk start.
    int Third_Samples = 0;
    // The x extent of both graphs in samples.
    int Span_Samples = 0;
    // Vertical placing of SpO2 values (ten units per percent) and of pulse rates.
    int Area_Spo2_Bottom10 = 0;
    int Area_Spo2_Height = 0;
    int Area_Pulse_Bottom = 0;
    int Area_Pulse_Height = 0;
    // SpO2 deficit below the rest reference, in %·samples, of the walk and of the recovery, and
    // their parts per decline band.
    double Area_Walk_Sum = 0;
    double Area_Recovery_Sum = 0;
    double Area_Walk_Band1 = 0;
    double Area_Walk_Band2 = 0;
    double Area_Walk_Band3 = 0;
    double Area_Recovery_Band1 = 0;
    double Area_Recovery_Band2 = 0;
    double Area_Recovery_Band3 = 0;
};

}  // namespace graphs
