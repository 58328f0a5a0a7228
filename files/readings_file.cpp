#include "files/readings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <exception>

#include "files/whole_file_write.h"
#include "modules/readings.h"
#include "modules/readings_json.h"

namespace plenova {

namespace {

FileOutcome cannotOpen(const QString& path, const std::string& problem) {
    return {false, "The readings file " + shownPath(path) + " cannot be opened: " + problem + "."};
}

// What a path that is no regular file is, in words; empty for a regular file. A pipe, a
// socket or a device would block the reading or never end, so none of them is opened.
std::string notARegularFile(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return "it is a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "it is a named pipe, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "it is a socket, not a file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "it is a device, not a file";
    }
    return "it is not a regular file";
}

std::string cannotRead(int error) {
    return "it cannot be read (" + QString::fromLocal8Bit(std::strerror(error)).toStdString() + ")";
}

// The file's bytes, or the problem with it. The type is checked before the file is opened,
// and again on what was opened (the path may have been replaced in between); the open never
// waits for a writer.
std::string readAtMost(const QString& path, QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        return errno == ENOENT ? "there is no such file" : cannotRead(errno);
    }
    if (std::string problem = notARegularFile(status.st_mode); !problem.empty()) {
        return problem;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return cannotRead(errno);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return "it cannot be read (" + file.errorString().toStdString() + ")";
    }
    if (::fstat(fd, &status) != 0) {
        return cannotRead(errno);
    }
    if (std::string problem = notARegularFile(status.st_mode); !problem.empty()) {
        return problem;
    }
    // A regular file is read as any other: a mandatory lock makes the reading wait, not fail.
    if (const int flags = ::fcntl(fd, F_GETFL);
        flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return cannotRead(errno);
    }
    const char* tooLarge = "it is larger than 1 MiB, far larger than any readings file";
    if (status.st_size > kLargestReadingsFile) {
        return tooLarge;
    }
    // Read one byte past the limit: the file may have grown since its size was taken, and a
    // file of the kernel's reports no size.
    bytes = file.read(kLargestReadingsFile + 1);
    if (file.error() != QFileDevice::NoError) {
        return "it cannot be read (" + file.errorString().toStdString() + ")";
    }
    if (bytes.size() > kLargestReadingsFile) {
        return tooLarge;
    }
    if (bytes.isEmpty()) {
        return "it is empty";
    }
    return {};
}

}  // namespace

FileOutcome openReadingsFile(const QString& path, Calculator& calc) {
    QByteArray bytes;
    if (std::string problem = readAtMost(path, bytes); !problem.empty()) {
        return cannotOpen(path, problem);
    }
    const ReadingsParse parsed =
        readingsFromJson(calc, std::string_view(bytes.constData(), bytes.size()));
    if (!parsed.readings) {
        return cannotOpen(path, parsed.problem);
    }
    // Checked readings compute like any session; should one still fail, the session before
    // it comes back whole.
    const Readings before = captureReadings(calc);
    try {
        applyReadings(calc, *parsed.readings);
        // Another unit's readings: a switch goes to the nearest positions, whatever this
        // session switched before.
        calc.forgetLastSwitch();
    } catch (const std::exception& error) {
        applyReadings(calc, before);
        return cannotOpen(path,
                          std::string("its readings cannot be computed (") + error.what() + ")");
    }
    return {};
}

FileOutcome saveReadingsFile(const QString& path, Calculator& calc) {
    const std::string text = readingsToJson(calc, captureReadings(calc));
    if (std::string problem = writeWholeFile(path, text); !problem.empty()) {
        return {false, "The readings cannot be saved to " + shownPath(path) + ": " + problem + "."};
    }
    return {};
}

}  // namespace plenova
