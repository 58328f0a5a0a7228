/*
 * Turns a save dialog's chosen name into the path to write. The text after the file name's last
 * dot is matched against the allowed extensions without regard to case. Whether the name replaces
 * something is checked only after any extension is appended.
 */
#include "files/save_name.h"

#include <QFileInfo>

namespace plenova {

namespace {

// ".png, .svg or .pdf"
QString listed(const QStringList& extensions) {
    QString text;
    for (qsizetype i = 0; i < extensions.size(); ++i) {
        if (i > 0) {
            text += i + 1 == extensions.size() ? QStringLiteral(" or ") : QStringLiteral(", ");
        }
        text += u'.' + extensions[i];
    }
    return text;
}

}  // namespace

SaveName saveName(const QString& chosen, const QStringList& extensions, const QString& appended,
                  OtherExtension other) {
    SaveName name{chosen, {}, false};
    const QFileInfo info(chosen);
    // A leading dot names a hidden file, not an extension.
    const QString fileName = info.fileName();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // With dot > 0, a name such as ".profile", whose only dot comes first, counts as having no
    // extension.
    const QString extension = dot > 0 ? fileName.mid(dot + 1) : QString();
    if (!extensions.contains(extension, Qt::CaseInsensitive)) {
        if (!extension.isEmpty() && other == OtherExtension::Refuse) {
            name.problem = QStringLiteral("\"%1\" cannot be saved: the file name must end in %2")
                               .arg(fileName, listed(extensions));
            return name;
        }
        // With Keep, "unit.v2" stays as chosen. A name with no extension always gets `appended`.
        if (extension.isEmpty() || other == OtherExtension::Append) {
            name.path += u'.' + appended;
        }
    }
    const QFileInfo target(name.path);
    // isSymLink also catches a dangling link, for which exists() is false because it follows the
    // link.
    name.replaces = target.exists() || target.isSymLink();
    return name;
}

}  // namespace plenova
