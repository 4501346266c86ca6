#pragma once

#include <array>
#include <memory>

#include "patients/PatientPanel.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

namespace patients {
struct ListedFiles;
struct PatientEntry;
}  // namespace patients

namespace store {
enum class TestFileKind;
struct Test_Record;
}  // namespace store

PEDION_DECLARE_FORM(Form9)

// The pre-test patient window: the patient entry panel, the registration button, and below them
// the list of the data folder's patient files with its list, search, delete and close buttons.
// A press on a row shows its patient; from the main window's live preparation a double click
// chooses the patient of the coming test. A pressed file's patient, sex included, stays the
// window's own, apart from the test the main window shows; only that choice hands it on. Its
// buttons hide it, so it keeps its state between openings.
class Form9 : public platform::Form {
    Q_OBJECT
public:
    Form9();
    ~Form9() override;

    // Scales the controls with the window in the maximum screen mode.
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);
    patients::PatientPanel* Frame7 = new patients::PatientPanel(this, patients::kRegistrationPanel);

    // The panel's controls under their names in this window.
    platform::ControlArray<platform::TextBox>& Text2 = Frame7->Text2;
    platform::ControlArray<platform::ComboBox>& Combo1 = Frame7->Combo1;
    platform::TextBox* const Text3 = Frame7->Text3;
    platform::Label* const Label58 = Frame7->Label58;
    // Department, physiotherapist and doctor combos, refilled by the parameter loader.
    platform::ComboBox* const Combo2 = Frame7->Combo2;
    platform::ComboBox* const Combo3 = Frame7->Combo3;
    platform::ComboBox* const Combo4 = Frame7->Combo4;
    platform::ControlArray<platform::SSOption>& SSOption2 = Frame7->SSOption2;
    platform::ControlArray<platform::TextBox>& Text11 = Frame7->Text11;
    platform::ControlArray<platform::OptionButton>& Option7 = Frame7->Option7;
    // 0 and 1 the panel's search buttons; 2 "検査前登録済_リスト", 3 "全検査履歴_リスト",
    // 4 "閉じる", 5 "削 除".
    platform::ControlArray<platform::CommandButton>& Command16 = Frame7->Command16;
    platform::Timer* const Timer4 = Frame7->Timer4;
    int& Era_Index = Frame7->Era_Index;
    int& Sex_Index = Frame7->Sex_Index;
    int& Pending_Check_Index = Frame7->Pending_Check_Index;
    int& Skip_Text2_Focus = Frame7->Skip_Text2_Focus;

    // The button bars: 0 the list buttons, 2 the registration, 3 close, delete and help.
    platform::ControlArray<platform::Frame> Frame19 =
        platform::makeControls<platform::Frame>(this, {0, 2, 3});
    platform::ControlArray<platform::SSCommand> SSCommand4 =
        platform::makeControls<platform::SSCommand>(&Frame19[2], {0});
    platform::Image* Image1 = new platform::Image(&Frame19[3]);
    // The list frame: the message panel, title, count, hint, colour legend and the grid.
    platform::ControlArray<platform::Frame> Frame1 =
        platform::makeControls<platform::Frame>(this, {3});
    platform::SSPanel* SSPanel5 = new platform::SSPanel(&Frame1[3]);
    platform::ControlArray<platform::Label> Label47 =
        platform::makeControls<platform::Label>(&Frame1[3], 0, 2);
    platform::ControlArray<platform::Label> Label59 =
        platform::makeControls<platform::Label>(&Frame1[3], {7, 8});
    platform::VSFlexGrid* vsFlexGrid3 = new platform::VSFlexGrid(&Frame1[3]);
    // The blink of the double-click hint.
    platform::Timer* Timer1 = new platform::Timer(this, 1000, false);

    // The list shows only patients registered before their test.
    int Prereg_Only = 0;
    // 1 while the registration button's action runs.
    int Register_Busy = 0;
    QString Change_Items;
    // The file of the row last pressed: its name and key as the row shows them, and the file's
    // own name less ".KPF".
    QString Chosen_Name;
    double Chosen_Key = 0.0;
    QString Chosen_File;
    // The pointer's height over the grid in twips, as it last moved.
    int Grid_Pointer_Y = 0;
    // The entry panel kept across the registration's questions.
    std::array<QString, 16> Patient_Snapshot;
    // The rows the grid shows, each with its own file, and the files its last fill read.
    std::unique_ptr<patients::ListedFiles> Listed;
    // Set when the window is shown; its next activation is an opening.
    bool Opening = false;

    void Command16_Click(int Index);
    void F9_Patient_kako_Rireki();
    void SSCommand4_Click(int Index);
    void F9_Patient_jizen_touroku(const patients::PatientEntry& entry);
    void Main_Save_Release();
    void Kanjiya_data_Put();
    void Kanjiya_data_Get();
    void vsFlexGrid3_Click();
    void vsFlexGrid3_DblClick();
    void vsFlexGrid3_KeyDown(int& KeyCode, int Shift);
    void vsFlexGrid3_MouseMove(int Button, int Shift, double X, double Y);
    void Timer1_Timer();
    void Image1_Click();
    // A name confirmed over the chosen patient's is another patient's: a chosen pre-registered
    // file's values are emptied from the panel, another chosen file is only dropped.
    void New_Name_Check();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int mode) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutControls();
    void connectHandlers();
    void Buttons_Rest();
    patients::PatientEntry Panel_Entry() const;
    void Panel_Clear();
    void New_Name_Reset();
    void Chosen_Drop();
    void Patient_Show(const store::Test_Record& record);
    void Row_Highlight(int row, int lastCol);
    void Highlight_Clear(int lastCol);
    void Overwrite_Chosen(store::TestFileKind kind, const patients::PatientEntry& entry);
    void History_Refresh();
    void Register_End(bool skipFocus);
    void List_Closing(int Index);
    void List_Delete();
    void Patient_Choose();
};
