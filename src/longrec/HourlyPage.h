#pragma once

#include <QObject>
#include <QSize>
#include <memory>

#include "common/Page.h"
#include "platform/Controls.h"
#include "platform/ScrollPort.h"

class Form22;

namespace longrec {
struct DayPasses;
struct HourBounds;
struct HourCurveDay;
class HourDeferred;

// The long-recording window's hourly strips: 37 hour panels in a scrolling column on the graph
// tabs' second tab, each with its event, SpO2 and pulse-rate strips, scale bounds, number, clock
// marks and the drop-duration scale captions. The strips of a panel out of the port's view are
// drawn when it scrolls into view; whatever reads the strips draws them all first.
class HourlyPage : public QObject, public common::Page {
public:
    // The page is made on the hourly tab's frame; the window's passes keep where the day's
    // samples fall in the panels between drawings.
    HourlyPage(Form22& form, QWidget& frame, DayPasses& passes);
    ~HourlyPage() override;

    // Every hour panel hidden and wiped, its captions as made, and the column scrolled to the top.
    void reset() override;

    // Draws now whatever the strips of every panel still wait for, for a reader of the strips.
    void drawAllStrips();

private:
    Form22& f;
    QWidget& Frame;
    DayPasses& Passes;

public:
    platform::ScrollPort* VSViewPort1 = nullptr;
    platform::ControlArray<platform::SSPanel> SSPanel12;
    platform::ControlArray<platform::VSDraw> VSDraw10;
    platform::ControlArray<platform::VSDraw> VSDraw11;
    platform::ControlArray<platform::VSDraw> VSDraw12;
    platform::ControlArray<platform::Label> Label26, Label27, Label28, Label29, Label31, Label34,
        Label35, Label60, Label61, Label62, Label63, Label64, Label65, Label66, Label70, Label71,
        Label72, Label73, Label74, Label75, Label76, Label77;

    void layoutHourPanels();
    // The hourly strips and their drop-duration graphs.
    void Time_3600_GF();
    void Time_3600_Apnoea_GF();

protected:
    // A strip about to paint draws its panel first, wherever it comes into view from.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawStripsInView();
    // `mayWait`: a panel whose strips hold more than its layers so far is left for those to come.
    void drawPanel(int i, bool mayWait);
    std::unique_ptr<HourDeferred> m_Deferred;
    // The day the curves were last given, shared by the layers of every panel while it stays.
    std::shared_ptr<const HourCurveDay> m_Day;
    void hourPanelLayout(int i);
    void Hour_Panels_Fit();
    void hourPanelPlace(int i, double scaleX, double scaleY);
    // The hourly port's size the panels' design twips are laid out for.
    QSize Hour_Port_Design;
    // Whether the panels stand as a reset leaves them: an opening on a day whose hours were never
    // drawn has nothing to wipe.
    bool m_hoursWiped = false;
    void hourPanelSetUp(int i, const HourBounds& fallback);
    // Empties the panel's strips now, with nothing left to draw on them.
    void wipeStrips(int i);
};

}  // namespace longrec
