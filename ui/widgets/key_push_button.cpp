/*
 * Catches Enter and Return to click the button and swallows the arrow keys; any other key takes
 * QPushButton's usual handling.
 */
#include "ui/widgets/key_push_button.h"

#include <QKeyEvent>

namespace plenova {

void KeyPushButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            // Emits clicked as a mouse click would.
            click();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Accepted and dropped, so the focus stays on the button.
            event->accept();
            return;
        default:
            // Space, among others, is handled here by QPushButton itself.
            QPushButton::keyPressEvent(event);
    }
}

}  // namespace plenova
