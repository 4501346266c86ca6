#include "device/Form12.h"

#include "shell/StandInWindow.h"

PEDION_DEFINE_FORM(Form12)

// The download's screens are still to be built; the window lets the operator back out of it.
// Its list frame is there for the main window to enable.
Form12::Form12() {
    setClientSize(11580, 6000);
    setCaption(QStringLiteral("データ ダウンロード"));
    shell::fitStandIn(*this);
    Frame5->setCaption(QStringLiteral("ダウンロードファイル リスト   総数［  0  ］"));
    Frame5->setGeometryTwips(120, 720, 11340, 5160);
}
