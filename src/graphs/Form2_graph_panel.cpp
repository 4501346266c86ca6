#include <QEvent>
#include <QPointer>

#include "mainwindow/Form2.h"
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
// the graph-creation, step, scale and read-out controls of that column step aside while it is
// shown and come back when it is hidden.
class MonitorColumnAside : public QObject {
public:
    explicit MonitorColumnAside(QWidget* panel) : QObject(panel), m_panel(panel) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent) {
            stepAside();
        } else if (event->type() == QEvent::HideToParent) {
            comeBack();
        }
        return false;
    }

private:
    void stepAside() {
        for (QObject* child : m_panel->parentWidget()->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control != nullptr && control != m_panel && !control->isHidden() &&
                m_panel->geometry().contains(control->geometry().center())) {
                control->setVisible(false);
                m_aside.emplace_back(control);
            }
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
    std::vector<QPointer<QWidget>> m_aside;
};

}  // namespace

bool Form2::wireGraphPanel() {
    new MonitorColumnAside(Frame15);
    SSPanel1->setBevelOuter(platform::SSPanel::BevelNone);
    SSPanel1->setBackStyle(platform::SSPanel::Transparent);
    for (QWidget* graph : std::initializer_list<QWidget*>{VSDraw1, VSDraw2, VSDraw3}) {
        graph->setParent(SSPanel1);
    }
    new GraphPanelFit(SSPanel1, {VSDraw1, VSDraw2, VSDraw3});
    // Under every other control of the page, as the graphs were.
    SSPanel1->lower();
    connect(SSPanel1, &platform::SSPanel::MouseMove, this, &Form2::SSPanel1_MouseMove);
    SSPanel6.connectEach(&platform::SSPanel::MouseEnter, [this](int i) { SSPanel6_MouseOver(i); });
    SSPanel6.connectEach(&platform::SSPanel::MouseLeave, [this](int i) { SSPanel6_MouseLeave(i); });
    return true;
}

void Form2::SSPanel1_MouseMove() {
    Label8->setVisible(false);
    Step_Buttons_Rest();
}

// The neighbouring buttons may still show a hover face the pointer left them with.
void Form2::SSPanel6_MouseOver(int Index) {
    for (platform::SSCommand* button : {&SSCommand6[4], &SSCommand6[0], SSCommand2}) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
    if (!List2->visible() && Index == 3) {
        SSPanel6[3].setForeColor(kGraphPanelListText);
    }
}

void Form2::SSPanel6_MouseLeave(int) {
    if (!List2->visible()) {
        SSPanel6[3].setForeColor(kGraphPanelListRest);
    }
}
