// Saves that the file system refuses part-way: a size limit, a full disk, a read-only folder.
// Each is a real failure of the kernel, not a stand-in. The earlier file stays byte for byte,
// nothing is left beside it, and the failure is named; a save that succeeds replaces the file
// by a rename, so that no reader ever sees it half written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <csignal>
#include <functional>

#include "core/fpenv.h"
#include "files/readings_file.h"
#include "files/values_export.h"
#include "files/whole_file_write.h"
#include "files_test_support.h"
#include "small_file_system.h"

namespace plenova {
namespace {

using namespace plenova::testing;

using Save = std::function<FileOutcome(const QString& path)>;

// Runs `save` in a child process whose files may grow to `limit` bytes at most, with SIGXFSZ
// ignored (as a quota or a full disk behaves: the write fails, the process goes on). Returns
// the outcome's message, or "succeeded".
std::string saveInChildWithSizeLimit(const Save& save, const QString& path, rlim_t limit) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0) {
            ::_exit(3);
        }
        const FileOutcome outcome = save(path);
        const std::string said = outcome.ok ? std::string("succeeded") : outcome.message;
        const bool sent =
            ::write(pipeEnds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(sent ? 0 : 4);
    }
    ::close(pipeEnds[1]);
    std::string said;
    char chunk[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
        said.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child failed";
    }
    return said;
}

ino_t inodeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// The two kinds of file this layer writes, each with what its refusal starts with.
struct Writer {
    const char* name;
    std::function<FileOutcome(Calculator&, const QString&)> save;
    const char* refusal;  // followed by the path in quotes
};

void PrintTo(const Writer& writer, std::ostream* os) {
    *os << writer.name;
}

std::vector<Writer> writers() {
    return {
        {"ReadingsFile",
         [](Calculator& calc, const QString& path) { return saveReadingsFile(path, calc); },
         "The readings cannot be saved to "},
        {"ValuesExport",
         [](Calculator&, const QString& path) {
             return exportValuesFile(path, {{"Cooling", "Cooling Results", "SHF", "0.78"},
                                            {"Print", "", "Page Title", std::string(3000, 't')}});
         },
         "The values cannot be exported to "},
    };
}

class FailedSave : public ::testing::TestWithParam<Writer> {
  protected:
    void SetUp() override {
        setArithmeticEnvironment();
        calc.FormCreate();
        moveAwayFromStart(calc, 5);
        // An earlier file of another session, as long as a readings file.
        Calculator earlierSession;
        earlierSession.FormCreate();
        earlier = QByteArray::fromStdString(
            readingsToJson(earlierSession, captureReadings(earlierSession)));
    }

    // The earlier file is as it was, nothing stands beside it, and the message names the path
    // and the reason.
    void expectRefusedAndKept(const std::string& said, const QString& folder, const QString& path,
                              const std::string& reason) {
        EXPECT_EQ(said, GetParam().refusal + shownPath(path) + ": it cannot be written (" + reason +
                            ").");
        EXPECT_EQ(readFile(path).toStdString(), earlier.toStdString())
            << "the earlier file changed";
        QStringList expectedEntries{QFileInfo(path).fileName()};
        QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        entries.removeAll(QStringLiteral("filler"));
        EXPECT_EQ(entries, expectedEntries) << "a temporary file was left beside it";
    }

    Calculator calc;
    QByteArray earlier;
};

TEST_P(FailedSave, ASizeLimitKeepsTheEarlierFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeFile(dir, "unit.plenova", earlier);
    ASSERT_FALSE(path.isEmpty());
    const std::string said = saveInChildWithSizeLimit(
        [&](const QString& target) { return GetParam().save(calc, target); }, path, 0);
    expectRefusedAndKept(said, dir.path(), path, "File too large");

    // A limit that the save passes part-way: some bytes are written, then the write fails.
    const std::string partWay = saveInChildWithSizeLimit(
        [&](const QString& target) { return GetParam().save(calc, target); }, path, 100);
    expectRefusedAndKept(partWay, dir.path(), path, "File too large");
}

TEST_P(FailedSave, AFullDiskKeepsTheEarlierFile) {
    SmallFileSystem disk("size=16k,mode=0700");
    if (!disk.mounted()) {
        GTEST_SKIP() << "a tmpfs cannot be mounted here (the test needs root)";
    }
    const QString path = QDir(disk.path()).filePath(QStringLiteral("unit.plenova"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    ASSERT_TRUE(disk.fillUp());
    const FileOutcome outcome = GetParam().save(calc, path);
    EXPECT_FALSE(outcome.ok);
    expectRefusedAndKept(outcome.message, disk.path(), path, "No space left on device");
}

TEST_P(FailedSave, AReadOnlyFolderKeepsTheEarlierFile) {
    // Root writes into any folder whatever its mode bits; a read-only mount refuses root too.
    SmallFileSystem disk("size=64k,mode=0700");
    QTemporaryDir plain;
    QString folder;
    if (disk.mounted()) {
        folder = disk.path();
    } else if (::geteuid() != 0) {
        ASSERT_TRUE(plain.isValid());
        folder = plain.path();
    } else {
        GTEST_SKIP() << "root, and no file system can be mounted read-only";
    }
    const QString path = QDir(folder).filePath(QStringLiteral("unit.plenova"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    file.close();
    if (disk.mounted()) {
        ASSERT_TRUE(disk.remountReadOnly());
    } else {
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
    }
    const FileOutcome outcome = GetParam().save(calc, path);
    if (!disk.mounted()) {
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }
    EXPECT_FALSE(outcome.ok);
    const std::string start = GetParam().refusal + shownPath(path) + ": it cannot be written (";
    EXPECT_EQ(outcome.message.rfind(start, 0), 0u) << outcome.message;
    EXPECT_EQ(readFile(path).toStdString(), earlier.toStdString());
}

TEST_P(FailedSave, ASuccessfulSaveReplacesTheFileByRename) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = writeFile(dir, "unit.plenova", earlier);
    // A second name for the earlier file: a reader that has it open keeps the whole old text.
    const QString reader = dir.filePath(QStringLiteral("reader"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(reader).constData()),
              0);
    const ino_t before = inodeOf(path);
    ASSERT_NE(before, 0u);
    const FileOutcome outcome = GetParam().save(calc, path);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_NE(inodeOf(path), before) << "the file was written in place";
    EXPECT_NE(readFile(path), earlier);
    EXPECT_EQ(readFile(reader).toStdString(), earlier.toStdString())
        << "the old file was changed before it was replaced";
}

INSTANTIATE_TEST_SUITE_P(Writers, FailedSave, ::testing::ValuesIn(writers()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plenova
