#include "files/whole_file_write.h"

#include <unistd.h>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace plenova {

namespace {

std::string cannotWrite(const QString& reason) {
    return "it cannot be written (" + reason.toStdString() + ")";
}

}  // namespace

std::string writeWholeFile(const QString& path, std::string_view bytes) {
    if (QFileInfo(path).isDir()) {
        return "it is a folder";
    }
    QSaveFile file(path);
    // Unbuffered: every write reaches the file system at once and reports its own failure
    // (a full disk, a quota, a size limit), instead of a buffer flushed later whose failure
    // the commit does not always see.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return cannotWrite(file.errorString());
    }
    const char* data = bytes.data();
    auto left = static_cast<qint64>(bytes.size());
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return cannotWrite(reason);
        }
        data += written;
        left -= written;
    }
    // On the disk before the rename: a file system that reserves space lazily reports a full
    // disk only here, and a crash after the rename must not leave an empty file behind.
    if (::fsync(file.handle()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return cannotWrite(reason);
    }
    if (!file.commit()) {
        return cannotWrite(file.errorString());
    }
    return {};
}

std::string shownPath(const QString& path) {
    // Appended piece by piece: `"\"" + text` inserts at the front of a temporary, where GCC 12
    // at -O3 reports a false -Wrestrict overlap.
    std::string shown(1, '"');
    shown += QDir::toNativeSeparators(path).toStdString();
    shown += '"';
    return shown;
}

}  // namespace plenova
