#include "device/Form12.h"
#include "platform/Twips.h"

// The lower edge is that of the room the desktop leaves to windows, and the frame with its title
// counts: a panel or the frame would otherwise hide the window's bottom.
void Form12::moveOutOfTheWay() {
    const QRect room = screenRoomTwips();
    moveTwipsWithinScreen(room.x() + (room.width() - widthTwips()) / 50,
                          room.y() + room.height() - heightTwips());
}
