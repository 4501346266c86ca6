#pragma once

#include <array>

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

}  // namespace graphs
