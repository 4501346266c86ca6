#pragma once

#include <QString>

#include "common/PickListWindow.h"
#include "platform/Controls.h"

namespace patients {

struct FieldOutcome;
struct PatientEntry;
enum class Trigger;

// What tells the registration window's patient panel from the change window's.
struct PanelConfig {
    // The caption of the frame around the date fields.
    QString birthCaption;
    // The calendar field lets typing through; otherwise only a pick from its list changes it.
    bool calendarTakesKeys;
    // A comment box below the fields; Enter in the weight leads to it, and from it on.
    bool comment;
    // The "□" search buttons beside the ID and the name, shown for the focused one.
    bool searchButtons;
    // Confirming a date after today by Enter warns with the line's variant.
    bool variantFutureLineOnEnter;
    // Enter on a Gregorian year cut to four characters empties it when those lie out of range.
    bool emptiesCutYearOnEnter;
    // The ID or the name confirmed asks the window to check the name against its chosen
    // patient, and Enter switches the store button by the name.
    bool newNameCheck;
};
// The pre-test registration window's panel.
extern const PanelConfig kRegistrationPanel;
// The patient change window's panel.
extern const PanelConfig kChangePanel;

// The patient entry panel "患者情報" that the registration and the change window share: ID and
// name, the birth date in the Gregorian calendar or an era with the age, height and weight with
// the body-mass index, the sex, the department, doctor and physiotherapist. Every field
// filters its keys and checks its value when it is confirmed; Enter leads from field to field.
// The controls carry the names they have in both windows.
class PatientPanel : public platform::Frame, public common::PickListWindow {
    Q_OBJECT
public:
    PatientPanel(QWidget* parent, const PanelConfig& config);

    // The staff combos, which the parameter loader fills with the pick lists.
    common::PickListBoxes pickListBoxes() override;

    // The captioned frames around the fields: Frame8 ID and name, Frame1 the date group and the
    // staff (and the comment), Frame2 the single date, measure, BMI and sex frames, Frame19 the
    // oxygen group.
    platform::ControlArray<platform::Frame> Frame1, Frame2, Frame8, Frame19;
    // 0 ID, 1 name.
    platform::ControlArray<platform::TextBox> Text2;
    // 0 birth year, 1 month, 2 day, 3 height, 4 weight, 5 calendar.
    platform::ControlArray<platform::ComboBox> Combo1;
    platform::TextBox* Text3 = nullptr;
    platform::Label* Label58 = nullptr;
    // Department, physiotherapist and doctor.
    platform::ComboBox* Combo2 = nullptr;
    platform::ComboBox* Combo3 = nullptr;
    platform::ComboBox* Combo4 = nullptr;
    platform::ControlArray<platform::SSOption> SSOption2;
    // The oxygen flow (element 1) and oxygen use; hidden, shown by no code.
    platform::ControlArray<platform::TextBox> Text11;
    platform::ControlArray<platform::OptionButton> Option7;
    // The search buttons of the registration window (0 ID, 1 name).
    platform::ControlArray<platform::CommandButton> Command16;
    // The comment of the change window.
    platform::TextBox* Text1 = nullptr;
    // The deferred field check, 100 ms after a key.
    platform::Timer* Timer4 = new platform::Timer(this, 100, false);

    // The calendar of the birth year, 0 "西暦" to 4 "明治".
    int Era_Index = 0;
    // The Combo1 field the deferred check looks at.
    int Pending_Check_Index = 0;
    // The sex (0 male, 1 female) of the window's patient: the program-wide g_Sex belongs to the
    // test the main window shows.
    int Sex_Index = 0;
    // 1: the next focus on the ID or the name only clears it, so that a registration that
    // hands the focus back leaves the search buttons as they were.
    int Skip_Text2_Focus = 0;
    // Fills the lists of the date, height, weight and calendar fields as a window's loading
    // does; the fields keep their texts.
    void Lists_Fill();
    // Shows a patient's ID, name, staff, height and weight, and the BMI they give.
    void Texts_Show(const PatientEntry& entry);

    void Combo1_GotFocus(int Index);
    void Combo1_DropDown(int Index);
    void Combo1_Click(int Index);
    void Combo1_KeyDown(int Index, int& KeyCode, int Shift);
    void Combo1_KeyPress(int Index, int& KeyAscii);
    void Combo1_LostFocus(int Index);
    void Timer4_Timer();
    void Text2_Click(int Index);
    void Text2_GotFocus(int Index);
    void Text2_KeyDown(int Index, int& KeyCode, int Shift);
    void Text2_KeyPress(int Index, int& KeyAscii);
    void Text2_LostFocus(int Index);
    void Name_Typed();
    void Text3_KeyPress(int& KeyAscii);
    void Staff_GotFocus(platform::ComboBox& box);
    void Staff_Click(platform::ComboBox& box);
    void Staff_KeyDown(platform::ComboBox& box, int& KeyCode);
    void Staff_LostFocus(platform::ComboBox& box);
    void SSOption2_Click(int Index);
    void SSOption2_KeyDown(int Index, int& KeyCode, int Shift);
    void Text1_GotFocus();
    void Text1_KeyDown(int& KeyCode, int Shift);
    void Text1_LostFocus();
    void Storable_KeyPress(int& KeyAscii);

    void Birth_Era_Detect();
    void Bmi_Show();
    // Refills the year list for the calendar Era_Index and shows its latest year.
    void Era_Year_List_Set();
    // The sex and the calendar as the registration window's loading leaves them, each button
    // and box together with the value it stands for: "男性", no calendar shown (Gregorian) with
    // the loaded year list and no year, and no deferred check still to come.
    void Sex_Calendar_Clear();

signals:
    // Whether the window's store button may be pressed: as the name typed allows, on once a field
    // is confirmed.
    void Store_Allowed(bool on);
    // The ID or the name was confirmed, by Enter or by leaving it.
    void Name_Confirmed();

private:
    void layoutFields();
    void placeFrames();
    void setTabOrder();
    void setInputModes();
    void connectHandlers();

    // The three ways a Combo1 field is confirmed end in the field's own check.
    void Combo1_Leave(int Index);
    void Combo1_Check(int Index, Trigger trigger);
    // A field confirmed or turned to its list is the operator's finished value: the deferred
    // check of its last key is dropped, so it never acts on it afterwards.
    void Deferred_Check_Drop(int Index);
    void Birth_Date_Check(Trigger trigger);
    void apply(platform::ComboBox& field, const FieldOutcome& outcome);
    // Where Enter sends the focus from a field.
    QWidget* Enter_Next(QWidget* field);
    void Enter_Move(QWidget* field);
    // The input method of a field's editor: kana entry, or switched off for typed-only fields.
    static void Input_Mode_Set(QWidget* editor, bool kana);

    const PanelConfig& m_config;
    // The Combo1 field that Enter is leaving, whose leaving runs after its Enter check.
    int m_enterLeaving = -1;
    bool m_leavePending = false;
};

}  // namespace patients
