#include <QString>
#include <initializer_list>
#include <vector>

#include "common/FieldNumbers.h"
#include "common/RefDistance.h"
#include "common/SettingsGlobals.h"
#include "live/RtColours.h"
#include "live/form5.h"
#include "patients/PatientFieldRules.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "store/ParamGlobals.h"

namespace {

constexpr int kEntryFocusColour = 12640511;
constexpr int kFlowDisabledColour = 14737632;
constexpr int kOptionColour = 128;

namespace refdist = mainwindow::refdist;

template <class T>
T& inFrame(QWidget* frame, T& control) {
    control.setParent(frame);
    return control;
}

}  // namespace

void form5::connectEntry() {
    Text9.connectEach(&platform::TextBox::KeyDown,
                      [this](int i, int& key, int shift) { Text9_KeyDown(i, key, shift); });
    Text9.connectEach(&platform::TextBox::KeyPress,
                      [this](int i, int& key) { entryKeyPress(Text9[i], key); });
    Text9.connectEach(&platform::TextBox::GotFocus, [this](int i) { entryGotFocus(Text9[i]); });
    Text9.connectEach(&platform::TextBox::LostFocus, [this](int i) {
        Text9[i].setBackColor(platform::syscolor::kWindowBackground);
    });
    Text11.connectEach(&platform::TextBox::KeyDown,
                       [this](int i, int& key, int shift) { Text11_KeyDown(i, key, shift); });
    Text11.connectEach(&platform::TextBox::KeyPress,
                       [this](int i, int& key) { entryKeyPress(Text11[i], key); });
    Text11.connectEach(&platform::TextBox::GotFocus, [this](int i) { entryGotFocus(Text11[i]); });
    Text11.connectEach(&platform::TextBox::LostFocus, [this](int i) {
        Text11[i].setBackColor(platform::syscolor::kWindowBackground);
    });
    Option7.connectEach(&platform::OptionButton::Click, [this](int i) { Option7_Click(i); });
    Option7.connectEach(&platform::OptionButton::GotFocus, [this](int i) {
        Option7[i].setForeColor(live::rtcolour::kLightRed);
        Option7[1 - i].setForeColor(kOptionColour);
    });
    Option7.connectEach(&platform::OptionButton::LostFocus, [this](int) {
        Option7[0].setForeColor(kOptionColour);
        Option7[1].setForeColor(kOptionColour);
    });
    Option7.connectEach(&platform::OptionButton::KeyDown, [this](int, int& key, int) {
        if (key == 13) {
            (Text11[1].enabled() ? Text11[1] : Text2[0]).setFocus();
        }
    });
    connect(Text4, &platform::TextBox::GotFocus, this,
            [this] { Text4->setBackColor(kEntryFocusColour); });
    connect(Text4, &platform::TextBox::LostFocus, this,
            [this] { Text4->setBackColor(platform::syscolor::kWindowBackground); });
    connect(Text4, &platform::TextBox::KeyDown, this, [this](int& key, int) {
        if (key == 13) {
            Text4->setText(Text4->text().trimmed());
            Text4->setBackColor(platform::syscolor::kWindowBackground);
        } else {
            Text4->setBackColor(kEntryFocusColour);
        }
    });
    SSPanel11.connectEach(&platform::SSPanel::MouseEnter,
                          [this](int i) { SSPanel11_MouseEnter(i); });
    SSPanel11.connectEach(&platform::SSPanel::MouseLeave,
                          [this](int i) { SSPanel11_MouseLeave(i); });
    connect(List1, &platform::ListBox::Click, this, &form5::List1_Click);
    connectPickLists();
    placeEntryFields();
}

// Enter runs department, doctor, physiotherapist and then the walking distance.
void form5::connectPickLists() {
    struct PickList {
        platform::ComboBox* combo;
        QWidget* next;
        std::initializer_list<int> hiddenSearch;
    };
    const PickList lists[] = {
        {Combo2, Combo4, {1}}, {Combo3, &Text9[3], {}}, {Combo4, Combo3, {0, 1}}};
    for (const PickList& list : lists) {
        platform::ComboBox* combo = list.combo;
        QWidget* next = list.next;
        const std::vector<int> hidden(list.hiddenSearch);
        connect(combo, &platform::ComboBox::DropDown, this,
                [combo] { combo->setBackColor(kEntryFocusColour); });
        connect(combo, &platform::ComboBox::GotFocus, this, [this, combo, hidden] {
            for (int i : hidden) {
                Command16[i].setVisible(false);
            }
            combo->setText(combo->text().trimmed());
            combo->setBackColor(kEntryFocusColour);
            SSPanel5->setCaption(QString());
        });
        connect(combo, &platform::ComboBox::KeyDown, this, [next](int& key, int) {
            if (key == 13) {
                next->setFocus();
                platform::Beep();
            }
        });
        connect(combo, &platform::ComboBox::LostFocus, this,
                [combo] { combo->setBackColor(platform::syscolor::kWindowBackground); });
    }
}

// The test fields lie in the patient area below its file list; the comment box shares its
// place in the comment frame with the pick list.
void form5::placeEntryFields() {
    Frame46[0].setCaption(QStringLiteral("歩行距離(m)  基準距離(m)  達成率(%) "));
    Frame46[0].setGeometryTwips(120, 7920, 5400, 720);
    inFrame(&Frame46[0], Text9[3]).setGeometryTwips(120, 300, 1200, 330);
    inFrame(&Frame46[0], Label40[2]).setGeometryTwips(1560, 330, 1800, 300);
    inFrame(&Frame46[0], Label40[3]).setGeometryTwips(3600, 330, 1200, 300);
    for (int i : {2, 3}) {
        Label40[i].setToolTip(
            QStringLiteral("身長、体重、年齢 の入力で達成率および予測距離が表示されます。"));
    }
    Frame19[1].setCaption(QStringLiteral("酸素（L/min）"));
    Frame19[1].setGeometryTwips(5640, 7920, 3600, 720);
    inFrame(&Frame19[1], Option7[1]).setGeometryTwips(120, 300, 600, 300);
    inFrame(&Frame19[1], Option7[0]).setGeometryTwips(780, 300, 600, 300);
    inFrame(&Frame19[1], Text11[1]).setGeometryTwips(1560, 300, 1200, 330);
    SSPanel4[1].setCaption(QStringLiteral("コメント"));
    SSPanel4[1].setGeometryTwips(120, 300, 4800, 375);
    inFrame(Frame6, SSPanel11[8]).setGeometryTwips(5040, 300, 1920, 375);
    SSPanel11[8].setCaption(QStringLiteral("入力コメント 一覧"));
    inFrame(Frame6, SSPanel11[6]).setGeometryTwips(7080, 300, 1440, 375);
    SSPanel11[6].setCaption(QStringLiteral("コメントクリア"));
    Check3->setGeometryTwips(8640, 300, 1680, 375);
    Text1->setParent(Frame6);
    List1->setGeometryTwips(120, 720, 10200, 8400);
    Text1->setGeometryTwips(120, 720, 10200, 8400);
    Text9[3].setMaxLength(5);
    Text11[1].setMaxLength(5);
    Text11[1].setEnabled(false);
    Text11[1].setBackColor(kFlowDisabledColour);
    Option7[1].setCaption(QStringLiteral("有"));
    Option7[0].setCaption(QStringLiteral("無"));
    Option7[0].setValue(true);
    Text1->setMultiLine(true);
    Text4->setMultiLine(true);
    Text4->setVisible(false);
    Check3->setCaption(QStringLiteral("時刻入力 ＯＮ"));
    Label3->setVisible(false);
}

void form5::entryKeyPress(platform::TextBox& box, int& keyAscii) {
    if (!patients::fields::decimalKeyPasses(keyAscii, box.text())) {
        keyAscii = 0;
        platform::Beep();
    }
}

void form5::entryGotFocus(platform::TextBox& box) {
    box.setText(box.text().trimmed());
    box.setBackColor(kEntryFocusColour);
}

void form5::Text9_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != 13) {
        return;
    }
    platform::TextBox& box = Text9[Index];
    const patients::fields::Confirmed value = patients::fields::trimTwoDecimals(box.text());
    if (value.refused || value.text.size() > 10) {
        platform::Beep();
        box.setText(QString());
        box.setFocus();
        return;
    }
    box.setText(value.text);
    if (m_Distance_By_Lap == 1) {
        m_Distance_By_Lap = 0;
    } else {
        Option7[m_O2_Use].setFocus();
    }
    Yosoku_Walk_distance();
}

void form5::Text11_KeyDown(int Index, int& KeyCode, int /*Shift*/) {
    if (KeyCode != 13) {
        return;
    }
    Text11[Index].setText(Text11[Index].text().trimmed());
    Text2[0].setFocus();
}

void form5::Option7_Click(int Index) {
    m_O2_Use = Index;
    Text11[1].setEnabled(Index == 1);
    Text11[1].setBackColor(Index == 1 ? platform::syscolor::kWindowBackground
                                      : kFlowDisabledColour);
}

// The reference distance beside the walked one; "********" when the patient's values or the
// walk length give none, both labels empty without a walked distance.
void form5::Yosoku_Walk_distance() {
    if (g_Show_Ref_Distance == 0) {
        return;
    }
    Label40[2].setVisible(true);
    Label40[3].setVisible(true);
    if (!refdist::knownFormula(g_Distance_Formula)) {
        return;
    }
    const refdist::Patient patient{Text2[7].text(), Text2[8].text(), Text3->text(), m_Sex == 0};
    const refdist::Settings settings{g_Distance_Formula, g_Show_Ref_Distance, g_Walk_Minutes,
                                     g_Ref_Dist_Formula_Male, g_Ref_Dist_Formula_Female};
    const QString walked = Text9[3].text().trimmed();
    if (!refdist::canPredict(patient, settings)) {
        Label40[2].setCaption(QStringLiteral("********"));
        Label40[3].setCaption(QStringLiteral("****"));
    } else {
        const std::optional<double> predicted = refdist::predict(patient, settings);
        if (predicted) {
            Label40[2].setCaption(refdist::shownDistance(*predicted));
        } else if (g_Distance_Formula == refdist::User) {
            Label40[2].setCaption(QString());
        }
        const QString shown = Label40[2].caption().trimmed();
        if (!shown.isEmpty() && !walked.isEmpty()) {
            const QString rate = refdist::achievement(walked, shown, g_Distance_Formula);
            if (!rate.isEmpty()) {
                Label40[3].setCaption(rate);
            }
        }
        if (g_Distance_Formula == refdist::ByHeight) {
            Label40[2].setCaption(mainwindow::cutAfterFirstDecimal(Label40[2].caption()) +
                                  refdist::kByHeightSpread);
        }
    }
    if (walked.isEmpty()) {
        Label40[2].setCaption(QString());
        Label40[3].setCaption(QString());
    }
}

void form5::SSPanel11_MouseEnter(int Index) {
    SSPanel11[Index].setBevelOuter(platform::SSPanel::Inset);
    SSPanel11[Index].setForeColor(0);
    SSPanel11[Index].setHighlight(true);
    Command4->setTopTwips(qRound(1.2 * VSDraw1->topTwips()));
    Command4->setVisible(false);
}

void form5::SSPanel11_MouseLeave(int Index) {
    SSPanel11[Index].setBevelOuter(platform::SSPanel::Raised);
    SSPanel11[Index].setHighlight(false);
}
