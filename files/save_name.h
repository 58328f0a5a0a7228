// What a save dialog's answer becomes: the name actually written (its extension added where it
// has none), whether that name replaces a file already there, or why it cannot be used. Decided
// after the extension is added, so that the question names the file that would be replaced.
#pragma once

#include <QString>
#include <QStringList>

namespace plenova {

// A name ending in an extension the file is not written as.
enum class OtherExtension {
    Keep,    // the user's choice stands ("unit.v2" for a readings file)
    Append,  // ours follows it ("AHU3.north" gives "AHU3.north.pdf")
    Refuse,  // not written; the problem names the extensions it may have
};

struct SaveName {
    QString path;           // the name to write
    QString problem;        // why nothing is written; empty when the name can be used
    bool replaces = false;  // a file (or anything else) of that name exists: ask first
};

// `extensions`: those the file may end in, without the dot ("png", "svg", "pdf"), in any case;
// `appended`: the one a name without any extension gets.
SaveName saveName(const QString& chosen, const QStringList& extensions, const QString& appended,
                  OtherExtension other);

}  // namespace plenova
