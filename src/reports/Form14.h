#pragma once

#include "common/ReportChoiceSettings.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

PEDION_DECLARE_FORM(Form14)

// The report selection window "報告書": report kinds ticked in one of three stored groups, the
// copies, and preview or print through the calling window's print job.
class Form14 : public platform::Form, public common::ReportChoiceSettings {
    Q_OBJECT
public:
    Form14();

    // What the parameter loader shows here and its saver takes from here.
    void showReportCheck(int item, int state) override;
    int reportCheck(int item) const override;
    void showReportGroup(int group) override;

    // The elastic resizer the screen modes switch.
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

    // The strip across the top: copies, the two information lines, help and the buttons
    // "閉じる", "プレビュー", "印 刷".
    platform::Frame* Frame2 = new platform::Frame(this);
    platform::Label* Label1 = new platform::Label(Frame2);
    platform::CSSpin* CSSpin1 = new platform::CSSpin(Frame2);
    platform::Label* copiesShown = new platform::Label(Frame2);
    platform::ControlArray<platform::Label> Label2 =
        platform::makeControls<platform::Label>(Frame2, 0, 1);
    platform::Image* Image1 = new platform::Image(Frame2);
    platform::ControlArray<platform::CommandButton> Command5 =
        platform::makeControls<platform::CommandButton>(Frame2, 0, 2);

    // The group buttons and the report boxes of groups 1 to 3; the index is the report kind.
    platform::ControlArray<platform::OptionButton> Option1 =
        platform::makeControls<platform::OptionButton>(this, 0, 2);
    platform::ControlArray<platform::CheckBox> Check2 =
        platform::makeControls<platform::CheckBox>(this, 0, 9);
    platform::ControlArray<platform::CheckBox> Check3 =
        platform::makeControls<platform::CheckBox>(this, 0, 9);
    platform::ControlArray<platform::CheckBox> Check4 =
        platform::makeControls<platform::CheckBox>(this, 0, 9);

    // The copies of every report of the next print job, 1 to 10; kept while the window is
    // loaded, which it is until the program ends.
    int copies() const { return m_Copies; }

    // The boxes of group 0, 1 or 2.
    platform::ControlArray<platform::CheckBox>& groupChecks(int group);

    void Option1_Click(int Index);
    void Command5_Click(int Index);
    void Command5_MouseMove(int Index);
    void Command5_MouseUp(int Index);
    void Frame2_MouseMove();
    void Image1_Click();
    void CSSpin1_SpinUp();
    void CSSpin1_SpinDown();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void layoutControls();
    void Group_Select(int group);
    void Copies_Step(int step);
    // Whether the long-recording window calls: it does whenever it is shown.
    static bool longRecordingCalls();

    int m_Copies = 1;
};
