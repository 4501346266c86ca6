#pragma once

#include <array>

class Form2;

namespace graphs {

// The working values one run of the lap page hands from section to section; every run starts
// from zero.
struct LapRun {
    // The lap table: seconds of lap i + 1 (0 for an empty entry), and where a line starts afresh.
    std::array<int, 31> Lap_Sec{};
    std::array<int, 36> Lap_New_Segment{};
    std::array<int, 31> Ref_New_Segment{};
    int Lap_Sec_Total = 0;
    double Lap_Mmin = 0;
    double Lap_Kmh = 0;
    double Lap_Mmin_Sum = 0;
    double Lap_Kmh_Sum = 0;
    // Speeds per lap as shown (rounded by their display format), and their largest values.
    std::array<double, 31> Lap_Mmin_List{};
    std::array<double, 31> Lap_Kmh_List{};
    double Lap_Mmin_Max = 0;
    double Lap_Kmh_Max = 0;
    int Lap_Distance = 0;
    int Walk_Remainder_M = 0;
    // The lap-time axis: the y extent read back, the seconds of its zero, the current grid level.
    int Lap_Axis_Top = 0;
    int Lap_Axis_Zero = 0;
    int Grid_Sec = 0;
    // The graphs' plot position and marker size, and the standard lap time in seconds.
    double Plot_X = 0;
    double Marker_Half_Width = 0;
    double Marker_Half_Height = 0;
    int Std_Lap_Sec = 0;
};

// The opening captions and palette.
void lapOpening(Form2& f, LapRun& run);
// A new picture on the lap graph with the lap-time scale and its grid.
void lapAxisSurface(Form2& f, LapRun& run);
// The first lap loop: lap seconds, speeds, averages and the distance from the laps.
void lapFirstLoop(Form2& f, LapRun& run);
// The lap-time graph of the shown test, or its controls switched off.
void lapTimeGraph(Form2& f, LapRun& run);
void lapTimeControlsOff(Form2& f);
// The speed graph of the shown test, or its controls switched off.
void lapSpeedGraph(Form2& f, LapRun& run);
void lapSpeedControlsOff(Form2& f);
// The lap-time and speed lines of the compared past tests with the marked one.
void lapCompareGraphs(Form2& f, LapRun& run);
// After the graphs: the second lap pass with the page's averages, the titles, reference dates
// and walk-minute axis, and last the standard values.
void lapSecondPass(Form2& f, LapRun& run);
void lapTitles(Form2& f, LapRun& run);
void lapStandardValues(Form2& f, LapRun& run);

}  // namespace graphs
