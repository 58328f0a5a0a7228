// Writes a file whole or not at all.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace plenova {

// Writes `bytes` through a QSaveFile: the text goes to a temporary file beside the target,
// which replaces the target by a rename only once every write has succeeded and the file is on
// the disk (fsync). A write refused part-way (a full disk, a quota, a size limit) or a failed
// commit leaves an earlier file byte for byte and no temporary file. Returns an empty string,
// or the problem in plain words. Every file the program writes goes through here.
std::string writeWholeFile(const QString& path, std::string_view bytes);

// The path as the message boxes name it.
std::string shownPath(const QString& path);

}  // namespace plenova
