// The caption colours of the option groups on the protocol and lap pages: the settings that act
// during a live measurement are drawn in orange, as the window's legend explains.
#include <QWidget>
#include <cstdint>
#include <initializer_list>

#include "settings/Form10.h"

namespace {

constexpr std::uint32_t kRealTimeCaptionColour = 0x0040C0;
// The file-joining limit is no real-time setting but is set apart from the others.
constexpr std::uint32_t kJoinLimitCaptionColour = 0xFF0000;

}  // namespace

void Form10::markRealTimeCaptions() {
    std::initializer_list<platform::Frame*> frames = {&Frame42[0], Frame107, Frame104, Frame110,
                                                      Frame117,    Frame118, Frame108};
    for (platform::Frame* frame : frames) {
        frame->setForeColor(kRealTimeCaptionColour);
    }
    for (const auto* options : {&Option200, &Option105, &Option104, &Option107, &Option108,
                                &Option110, &Option112, &Option4}) {
        for (const auto& button : *options) {
            button.second->setForeColor(kRealTimeCaptionColour);
        }
    }
    for (platform::Label* note : Frame107->findChildren<platform::Label*>()) {
        note->setForeColor(kRealTimeCaptionColour);
    }
    Check102->setForeColor(kRealTimeCaptionColour);
    Check3->setForeColor(kRealTimeCaptionColour);
    for (QWidget* lapFrame : {Option112[0].parentWidget(), Option4[0].parentWidget()}) {
        if (auto* frame = qobject_cast<platform::Frame*>(lapFrame)) {
            frame->setForeColor(kRealTimeCaptionColour);
        }
    }
    Frame3->setForeColor(kJoinLimitCaptionColour);
}
