/*
 * Fills only the rectangle being repainted with white and draws nothing else.
 */
#include "ui/widgets/white_panel.h"

#include <QPaintEvent>
#include <QPainter>

namespace plenova {

void WhitePanel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
}

}  // namespace plenova
