/*
 * Gives the message boxes their common look and their path from show to answer. A derived box lays
 * itself out with the place functions and registers its buttons; loading then sizes it by
 * g_Screen_Mode, and each activation centres it and ends in afterActivate. A button ends in answer
 * or closeWithoutAnswer, both of which mark the close as intended, so that Form_Unload can tell it
 * from a close by the title bar.
 */
#include "common/MessageBoxForm.h"

#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

#include "common/EventFlags.h"
#include "common/FormTop.h"
#include "common/ScreenModeState.h"
#include "platform/Colors.h"

namespace {
const QString& kBoxFont = platform::boxlook::kFontFamily;
constexpr double kBoxFontSize = platform::boxlook::kFontSize;
using platform::colour::kWhite;
constexpr int kTextWidth = 6255;
constexpr int kButtonWidth = platform::boxlook::kButtonWidthTwips;

// The information symbol: a white letter i on a dark blue disc.
QImage informationIcon() {
    QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 160));
    painter.drawEllipse(QRectF(1, 1, 30, 30));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(13.5, 6, 5, 5));
    painter.drawRoundedRect(QRectF(13.5, 13, 5, 13), 1, 1);
    return icon;
}
}  // namespace

MessageBoxForm::MessageBoxForm() {
    setMouseTracking(true);
    SSFrame1->setBackColor(kWhite);
    Picture1->setBorderStyle(platform::PictureBox::NoBorder);
    Picture1->setBackColor(kWhite);
    Picture1->setGeometryTwips(240, 240, 495, 495);
    Picture1->setPicture(informationIcon());
    // Moves over the panel do not reach the window's own mouseMoveEvent as background, so the
    // panel takes the hover face off the buttons itself.
    connect(SSFrame1, &platform::SSFrame::MouseMove, this, [this] { resetButtonFaces(); });
}

void MessageBoxForm::setDesignSize(int clientHeight, int buttonTop) {
    setClientSize(kClientWidth, clientHeight);
    // The panel ends 240 twips above the buttons: with buttonTop 2400 it is 2160 high.
    SSFrame1->setGeometryTwips(0, 0, kClientWidth, buttonTop - 240);
}

void MessageBoxForm::placeText(platform::Label& label, int left, int top, int height, bool white) {
    label.setGeometryTwips(left, top, kTextWidth, height);
    label.setFontAll(kBoxFont, kBoxFontSize);
    label.setBackColor(white ? kWhite : platform::syscolor::kWindowBackground);
    label.setForeColor(platform::syscolor::kWindowText);
}

void MessageBoxForm::placeButton(platform::SSCommand& button, const QString& caption, int left,
                                 int top, int height) {
    button.setGeometryTwips(left, top, kButtonWidth, height);
    button.setCaption(caption);
    button.setFontAll(kBoxFont, kBoxFontSize);
    button.setBackColor(platform::syscolor::kButtonFace);
    // Only sets the hover face; it stays until the pointer reaches the panel or the bare window
    // and resetButtonFaces runs.
    connect(&button, &platform::SSCommand::MouseMove, this,
            [&button] { button.setBackColor(kHoverFace); });
}

void MessageBoxForm::setButtonOrder(std::initializer_list<platform::SSCommand*> buttons) {
    m_buttons.assign(buttons);
    // Starts at the second button because each step links a pair; an empty or single-button list
    // needs no link.
    for (std::size_t i = 1; i < m_buttons.size(); ++i) {
        QWidget::setTabOrder(m_buttons[i - 1], m_buttons[i]);
    }
}

void MessageBoxForm::resetButtonFaces() {
    for (platform::SSCommand* button : m_buttons) {
        button->setBackColor(platform::syscolor::kButtonFace);
    }
}

void MessageBoxForm::answer(int result) {
    // Written before the close, and kept by Form_Unload because the button flag is set by then.
    g_Ms_Result = result;
    closeWithoutAnswer();
}

void MessageBoxForm::closeWithoutAnswer() {
    // Must come before unload, or Form_Unload would take this for an unanswered close and
    // overwrite the result with 0.
    m_closedByButton = true;
    unload();
}

void MessageBoxForm::useFixedDialogBorder() {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void MessageBoxForm::Form_Load() {
    if (g_Screen_Mode == 0) {
        vsElasticLight1->setEnabled(true);
        useFixedDialogBorder();
        setCaption(" ");
        // The height comes first because the width is derived from it. On a screen 16200 twips
        // high the box becomes 4860 high and about 12587 wide. The size is fixed last, once both
        // are set.
        setHeightTwips(qRound(0.3 * platform::screenHeightTwips()));
        setWidthTwips(qRound(2.59 * heightTwips()));
        setFixedSize(size());
    } else if (g_Screen_Mode == 1) {
        // This mode keeps the design size, so the elastic scaling is off and the window is put
        // back to its normal state before its size is fixed.
        vsElasticLight1->setEnabled(false);
        useFixedDialogBorder();
        setCaption(" ");
        setWindowState(Qt::WindowNoState);
        setFixedSize(size());
    }
    centre();
}

void MessageBoxForm::Form_Activate() {
    // Centred again on activation, since the box may have been placed or sized after loading.
    centre();
    Set_FormTop(*this, 1);
    afterActivate();
}

void MessageBoxForm::Form_Unload(int& /*cancel*/) {
    if (!m_closedByButton && givesAnswer()) {
        g_Ms_Result = 0;
    }
}

// Only the window's own background counts: a button passes on the moves it does not use.
void MessageBoxForm::mouseMoveEvent(QMouseEvent* event) {
    platform::Form::mouseMoveEvent(event);
    // childAt returns null only where no visible child lies under the pointer, so a move passed on
    // by a button leaves its hover face alone.
    if (childAt(event->position().toPoint()) == nullptr) {
        resetButtonFaces();
    }
}

void MessageBoxForm::showEvent(QShowEvent* event) {
    platform::Form::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising; the
    // focus then stays where the user left it.
    if (event->spontaneous()) {
        return;
    }
    for (platform::SSCommand* button : m_buttons) {
        if (button->visible() && button->enabled()) {
            button->setFocus();
            break;
        }
    }
}
