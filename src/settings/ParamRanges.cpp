/*
 * Forces the stepped values of a parameter record into the bounds of their spin controls. A table
 * pairs each control, by group and index, with its record field, and one loop looks up the bounds
 * and rewrites the field in place.
 */
#include "settings/ParamRanges.h"

#include <algorithm>

#include "settings/SpinRules.h"

namespace settings {

void clampToControlRanges(store::Param_Record& record) {
    const struct {
        SpinGroup group;
        int index;
        // A pointer to member lets the loop reach fields of the same type by table row; a new
        // stepped value needs only a new row.
        qint16 store::Param_Record::*field;
    } ranged[] = {
        {SpinGroup::Lines, 0, &store::Param_Record::Spo2_Base_Line},
        {SpinGroup::Lines, 1, &store::Param_Record::Spo2_Upper_Line},
        {SpinGroup::Lines, 2, &store::Param_Record::Spo2_Lower_Line},
        {SpinGroup::Lines, 3, &store::Param_Record::Pulse_Upper_Line},
        {SpinGroup::Lines, 4, &store::Param_Record::Pulse_Lower_Line},
        {SpinGroup::Scales, 12, &store::Param_Record::Std_Scale_Spo2_High},
        {SpinGroup::Scales, 13, &store::Param_Record::Std_Scale_Spo2_Low},
        {SpinGroup::Scales, 14, &store::Param_Record::Std_Scale_Pulse_High},
        {SpinGroup::Scales, 15, &store::Param_Record::Std_Scale_Pulse_Low},
        {SpinGroup::Adapter, 0, &store::Param_Record::Display_Interval_Sec},
        {SpinGroup::Adapter, 5, &store::Param_Record::Alarm_Wait_Sec},
        {SpinGroup::Adapter, 8, &store::Param_Record::Comm_Interval_Sec},
        {SpinGroup::Adapter, 12, &store::Param_Record::Rx_Error_Wait_Sec},
        {SpinGroup::StartMat, 6, &store::Param_Record::Mat_Com_Port},
        {SpinGroup::StartMat, 7, &store::Param_Record::Mat_Stop_Bits},
        {SpinGroup::StartMat, 9, &store::Param_Record::Mat_Data_Bits},
        {SpinGroup::StartMat, 10, &store::Param_Record::Mat_Parity},
    };
    for (const auto& value : ranged) {
        // The result is used without a check, so each row must name a pair that spinValue knows.
        const std::optional<SpinValue> spin = spinValue(value.group, value.index);
        qint16& field = record.*value.field;
        // With bounds of 1 and 10, for example, 0 becomes 1, 25 becomes 10 and 7 stays. The bounds
        // must fit 16 bits, since the result is cast back.
        field = static_cast<qint16>(std::clamp<int>(field, spin->lower, spin->upper));
    }
}

}  // namespace settings
