#pragma once

#include <QString>

#include "platform/ControlArray.h"

namespace platform {
class ComboBox;
class Label;
class TextBox;
class VSDraw;
}  // namespace platform

namespace store {
struct Test_Record;
}

// What the other windows read from and ask of the long-recording window, and what its reports
// print from it, without including the window. The window serves these
// (longrec/Form22_requests.cpp); unless a request says otherwise, its first touch makes and loads
// the window.
namespace longrec {

// Whether the window is loaded and on the screen, without loading it.
bool Window_Shown();

// The list page's data-kind caption and selected-file caption.
platform::Label& Data_Kind_Label();
platform::Label& Selected_File_Label();

// A stored or downloaded recording is on show, which an opening would replace.
bool Shows_Recording();
// A recording of the download window, the row that lists it, shown with empty patient and test
// fields.
void Downloaded_Show(const QString& row, bool invalid);

// One of the data page's duration lines, which the main window's header procedure fills for the
// window in front.
void Duration_Caption_Show(int index, const QString& text);

// A test whose patient was changed, from its old base name to its new one: the window follows
// it where it shows that test. Nothing while the window is not loaded.
void Shown_Patient_Follow(const QString& oldBase, const QString& newBase,
                          const store::Test_Record& record);
void Opened_Caption_Follow(const QString& newBase, const QString& patientName);

// The menu frames closed and the toggle item showing "その他項目" again.
void Menu_Frames_Hide();
// The print job, started by the report selection window.
void Print_Job_Start();

// The controls the reports print, where the window shows them.
struct DataPagePrint {
    const platform::ControlArray<platform::Label>& Label11;
    const platform::ControlArray<platform::Label>& Label17;
    const platform::ControlArray<platform::TextBox>& Text2;
    const platform::ControlArray<platform::TextBox>& Text3;
    const platform::ComboBox& Combo15;
};
struct OverviewPagePrint {
    const platform::ControlArray<platform::VSDraw>& VSDraw1;
    const platform::ControlArray<platform::VSDraw>& VSDraw6;
    const platform::ControlArray<platform::Label>& Label44;
    const platform::ControlArray<platform::Label>& Label3;
    // The time axis under the graphs, on the window.
    const platform::ControlArray<platform::Label>& Label33;
};
struct HourlyPagePrint {
    const platform::ControlArray<platform::VSDraw>& VSDraw10;
    const platform::ControlArray<platform::VSDraw>& VSDraw11;
    const platform::ControlArray<platform::VSDraw>& VSDraw12;
    const platform::ControlArray<platform::Label>& Label26;
    const platform::ControlArray<platform::Label>& Label27;
    const platform::ControlArray<platform::Label>& Label28;
    const platform::ControlArray<platform::Label>& Label29;
    const platform::ControlArray<platform::Label>& Label31;
    const platform::ControlArray<platform::Label>& Label60;
    const platform::ControlArray<platform::Label>& Label61;
    const platform::ControlArray<platform::Label>& Label62;
    const platform::ControlArray<platform::Label>& Label63;
    const platform::ControlArray<platform::Label>& Label64;
    const platform::ControlArray<platform::Label>& Label65;
    const platform::ControlArray<platform::Label>& Label66;
    const platform::ControlArray<platform::Label>& Label70;
    const platform::ControlArray<platform::Label>& Label71;
    const platform::ControlArray<platform::Label>& Label73;
    const platform::ControlArray<platform::Label>& Label74;
};
DataPagePrint Data_Page_Print();
OverviewPagePrint Overview_Page_Print();
HourlyPagePrint Hourly_Page_Print();

// Whether the window hides its SpO2 drop graphs, and the last hour panel the latest drawing of
// the strips reached; neither touches the window.
bool Spo2_Drop_Hidden();
int Hour_Panel_Last();

}  // namespace longrec
