#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

#include "platform/BoxLook.h"
#include "platform/Controls.h"
#include "platform/ElasticLight.h"
#include "platform/Form.h"

// The shape the program's own message boxes share: a white framed panel with the information
// symbol and the text lines, a row of buttons below it, hover looks on the buttons, sizing by
// the screen mode, and the answer in g_Ms_Result. A box is answered once and then released.
class MessageBoxForm : public platform::Form {
    Q_OBJECT
public:
    // The hover face of a button under the pointer.
    static constexpr std::uint32_t kHoverFace = platform::boxlook::kHoverFace;
    static constexpr int kClientWidth = 7245;

    platform::SSFrame* SSFrame1 = new platform::SSFrame(this);
    platform::PictureBox* Picture1 = new platform::PictureBox(SSFrame1);
    platform::ElasticLight* vsElasticLight1 = new platform::ElasticLight(this);

protected:
    MessageBoxForm();

    // Lays out the box at its design size: the panel above the button row.
    void setDesignSize(int clientHeight, int buttonTop);
    // A text line inside the panel; white lines sit on the panel's white, the others on the
    // window colours.
    void placeText(platform::Label& label, int left, int top, int height, bool white);
    void placeButton(platform::SSCommand& button, const QString& caption, int left, int top,
                     int height);
    // The buttons in their tab order; the first visible, enabled one takes the focus on show.
    void setButtonOrder(std::initializer_list<platform::SSCommand*> buttons);
    void resetButtonFaces();

    // Writes the answer and releases the box; the modal show returns.
    void answer(int result);
    // Releases the box and leaves g_Ms_Result as it is.
    void closeWithoutAnswer();
    // Whether the box gives an answer; one that does answers 0 when it is closed otherwise
    // than by its buttons, so the caller never acts on an earlier box's answer.
    virtual bool givesAnswer() const { return true; }
    // Runs last on each activation.
    virtual void afterActivate() {}

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void useFixedDialogBorder();

    std::vector<platform::SSCommand*> m_buttons;
    bool m_closedByButton = false;
};
