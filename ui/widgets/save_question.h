// The last step of every save dialog: the name with its extension added, the error box for an
// extension the file cannot have, and a question before a file already there is replaced. The
// dialogs themselves are told not to ask (QFileDialog::DontConfirmOverwrite): they would ask
// about the name as typed, before any extension is added.
#pragma once

#include <QString>
#include <QStringList>

#include "files/save_name.h"

class QWidget;

namespace plenova {

// The path to write, or an empty string when nothing is to be written: the extension was
// refused (the error box has said why) or the user would not replace the file.
QString confirmedSavePath(QWidget* owner, const QString& chosen, const QStringList& extensions,
                          const QString& appended, OtherExtension other);

// Asks "… already exists. Replace it?"; true for Replace. No is the default button.
bool confirmReplace(QWidget* owner, const QString& path);

}  // namespace plenova
