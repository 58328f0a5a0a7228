// Readings files (*.plenova) on disk: the window's Open and Save and the driver's `open` and
// `save` go through here.
#pragma once

#include <QString>

#include "files/file_outcome.h"
#include "modules/calculator.h"

namespace plenova {

// No readings file comes near this; anything larger is not one.
inline constexpr qint64 kLargestReadingsFile = 1024 * 1024;

// Reads, checks and applies a readings file. Only a regular file is read: a folder, a named
// pipe, a socket or a device is refused at once, and the open never waits for a writer. A file
// that cannot be read or fails a check changes nothing: the message names the file and the
// problem.
FileOutcome openReadingsFile(const QString& path, Calculator& calc);

// Saves the session's readings through writeWholeFile: an earlier file stays byte for byte when
// the save fails, and the message says why.
FileOutcome saveReadingsFile(const QString& path, Calculator& calc);

}  // namespace plenova
