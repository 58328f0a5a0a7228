/*
 * Shows the modal error box that runHandler falls back on.
 */
#include "ui/widgets/handler_boundary.h"

#include <QMessageBox>

#include "ui/widgets/identity.h"

namespace plenova {

void showErrorBox(QWidget* owner, const QString& description) {
    QString text = description;
    // A full stop is added only when missing, so "Disk full." keeps one.
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), text,
                    QMessageBox::Ok, owner != nullptr ? owner->window() : nullptr);
    box.exec();
}

}  // namespace plenova
