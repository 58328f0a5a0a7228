/*
 * Turns the name chosen in a save dialog into the path to write. saveName's verdict leads to one
 * of three outcomes: the error box, the replace question, or the path itself.
 */
#include "ui/widgets/save_question.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include "ui/widgets/handler_boundary.h"
#include "ui/widgets/identity.h"

namespace plenova {

QString confirmedSavePath(QWidget* owner, const QString& chosen, const QStringList& extensions,
                          const QString& appended, OtherExtension other) {
    const SaveName name = saveName(chosen, extensions, appended, other);
    if (!name.problem.isEmpty()) {
        showErrorBox(owner, name.problem);
        return {};
    }
    // A declined replace returns the same empty string as a refused extension, so callers need
    // only test for empty.
    if (name.replaces && !confirmReplace(owner, name.path)) {
        return {};
    }
    return name.path;
}

bool confirmReplace(QWidget* owner, const QString& path) {
    const QFileInfo info(path);
    // The box is parented to the owner's window, or to nothing when there is no owner.
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                    QObject::tr("\"%1\" already exists in \"%2\". Replace it?")
                        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath())),
                    QMessageBox::NoButton, owner != nullptr ? owner->window() : nullptr);
    box.setObjectName(QStringLiteral("ReplaceQuestion"));
    QAbstractButton* replace = box.addButton(QObject::tr("&Replace"), QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(QMessageBox::Cancel);
    // Cancel is both the default and the escape button, so Enter or Escape leaves the existing
    // file as it is.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    // Only a click on Replace returns true; any other way out of exec() returns false.
    return box.clickedButton() == replace;
}

}  // namespace plenova
