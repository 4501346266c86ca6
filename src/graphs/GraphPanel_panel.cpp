#include <QEvent>
#include <QPointer>
#include <algorithm>

#include "graphs/GraphFrame.h"
#include "graphs/GraphPanel.h"
#include "graphs/LivePageView.h"
#include "platform/Colors.h"

namespace {

constexpr std::uint32_t kGraphPanelListText = 0xFFFFFF;
constexpr std::uint32_t kGraphPanelListRest = 0x000000;

// The panel stands at the page's corner, so the graphs keep the places the page gives them; it
// grows with them to take in every graph.
class GraphPanelFit : public QObject {
public:
    GraphPanelFit(QWidget* panel, std::initializer_list<QWidget*> graphs)
        : QObject(panel), m_panel(panel), m_graphs(graphs) {
        for (QWidget* graph : m_graphs) {
            graph->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            QRect around;
            for (const QWidget* graph : m_graphs) {
                around = around.united(graph->geometry());
            }
            m_panel->setGeometry(0, 0, around.right() + 1, around.bottom() + 1);
        }
        return false;
    }

private:
    QWidget* m_panel;
    std::vector<QWidget*> m_graphs;
};

// The monitoring panel of a live measurement takes the right-hand column of the graph page:
// the graph-creation controls and the walk marks of that column step aside while it is shown
// and come back when it is hidden. The cursor read-out and the step and scale buttons stay in
// front of it, in the band its own controls leave open.
class MonitorColumnAside : public QObject {
public:
    MonitorColumnAside(QWidget* panel, std::vector<QWidget*> inFront)
        : QObject(panel), m_panel(panel), m_inFront(std::move(inFront)) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) {
            stepAside();
            keepInFront();
        } else if (event->type() == QEvent::HideToParent) {
            comeBack();
        } else if (event->type() == QEvent::ZOrderChange && m_panel->isVisible()) {
            keepInFront();
        }
        return false;
    }

private:
    bool staysInFront(const QWidget* control) const {
        return std::find(m_inFront.begin(), m_inFront.end(), control) != m_inFront.end();
    }

    void stepAside() {
        for (QObject* child : m_panel->parentWidget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control != nullptr && control != m_panel && !control->isHidden() &&
                !staysInFront(control) &&
                m_panel->geometry().contains(control->geometry().center())) {
                control->setVisible(false);
                m_aside.emplace_back(control);
            }
        }
    }

    void keepInFront() {
        for (QWidget* control : m_inFront) {
            control->raise();
        }
    }

    void comeBack() {
        for (const QPointer<QWidget>& control : m_aside) {
            if (control) {
                control->setVisible(true);
            }
        }
        m_aside.clear();
    }

    QWidget* m_panel;
    std::vector<QWidget*> m_inFront;
    std::vector<QPointer<QWidget>> m_aside;
};

}  // namespace

void graphs::GraphPanel::wireGraphPanel() {
    std::vector<QWidget*> inFront = {SSPanel13, SSPanel14, &f.SSCommand6()[0], &f.SSCommand6()[4]};
    // The live status line and the lap-mat indicator stand over the graphs, not in the column.
    for (const auto& [index, label] : Label19) {
        if (label->parentWidget() == f.SSTab1()->page(1) && index != 12 && index != 15) {
            inFront.push_back(label);
        }
    }
    for (const auto& [index, button] : Command12) {
        inFront.push_back(button);
    }
    for (const auto& [index, panel] : SSPanel9) {
        inFront.push_back(panel);
    }
    new MonitorColumnAside(f.Frame15(), std::move(inFront));
    SSPanel1->setBevelOuter(platform::SSPanel::BevelNone);
    SSPanel1->setBackStyle(platform::SSPanel::Transparent);
    for (QWidget* graph : std::initializer_list<QWidget*>{VSDraw1, VSDraw2, VSDraw3}) {
        graph->setParent(SSPanel1);
    }
    new GraphPanelFit(SSPanel1, {VSDraw1, VSDraw2, VSDraw3});
    // Under every other control of the page, as the graphs were.
    SSPanel1->lower();
    connect(SSPanel1, &platform::SSPanel::MouseMove, this, &graphs::GraphPanel::SSPanel1_MouseMove);
}

void graphs::GraphPanel::SSPanel1_MouseMove() {
    Label8->setVisible(false);
    Step_Buttons_Rest();
}

// The neighbouring buttons may still show a hover face the pointer left them with.
void graphs::GraphPanel::Sample_List_Button_Enter() {
    for (platform::SSCommand* button :
         {&f.SSCommand6()[4], &f.SSCommand6()[0], f.live().SSCommand2()}) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
    if (!List2->visible()) {
        f.SSPanel6()[3].setForeColor(kGraphPanelListText);
    }
}

void graphs::GraphPanel::Sample_List_Button_Leave() {
    if (!List2->visible()) {
        f.SSPanel6()[3].setForeColor(kGraphPanelListRest);
    }
}
