// The driver's `save`, `open`, `title` and `export`: the same readings files and values export as
// the window's File menu; a failed file command is reported and ends the run with status 1.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "driver_session.h"

namespace plenova::testing {
namespace {

std::string scratchFile(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(DriverReadings, SaveAndOpenRestoreEveryTextAndLaterMove) {
    const std::string file = scratchFile("plenova driver readings.plenova");
    // A session with stale reheat duties and a negative mixed humidity, saved; then a new
    // driver opens it and both move on alike.
    const std::string session =
        "set mAltScrollBar 1200\n"
        "set ScrollBarMARAwb 250\n"
        "click Button1\n"
        "click Button2\n"
        "set SAdbScrollBar 90\n"
        "set ScrollBarMARAwb 0\n"
        "set ScrollBarMARAdb 600\n";
    const std::string later = "click Button1\nset ScrollBarHeatRAvolume 4000\ndump\n";
    const DriverRun saved = runDriver(session + "save " + file + "\ndump\n" + later);
    ASSERT_EQ(saved.exitStatus, 0) << saved.err;
    ASSERT_EQ(saved.err, "");
    const DriverRun opened = runDriver("open " + file + "\ndump\n" + later);
    std::remove(file.c_str());
    ASSERT_EQ(opened.exitStatus, 0) << opened.err;
    EXPECT_EQ(opened.err, "");
    EXPECT_EQ(opened.out, saved.out);
    EXPECT_EQ(opened.dumped().at("mAltLabel"), "1200 m");
}

TEST(DriverReadings, ABadFileIsReportedAndTheSessionGoesOnToStatus1) {
    const DriverRun run =
        runDriver("set RAdbScrollBar 300\nopen /nonexistent/unit.plenova\ndump\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "line 2: The readings file \"/nonexistent/unit.plenova\" cannot be opened: "
              "there is no such file.\n");
    EXPECT_EQ(run.dumped().at("RAdbScrollBar"), "300");
}

TEST(DriverReadings, SaveOpenAndExportTakeAFileName) {
    EXPECT_EQ(runDriver("save\n").exitStatus, 2);
    EXPECT_EQ(runDriver("open   \n").exitStatus, 2);
    EXPECT_EQ(runDriver("export\n").exitStatus, 2);
    // A bad line after a failed file command still ends with 2.
    EXPECT_EQ(runDriver("open /nonexistent/unit.plenova\nfly away\n").exitStatus, 2);
}

TEST(DriverReadings, ANamedPipeIsRefusedWithoutWaiting) {
    const std::string pipe = scratchFile("plenova driver pipe.plenova");
    std::remove(pipe.c_str());
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Nothing ever writes to the pipe: an open that waited would hang until ctest's timeout.
    const DriverRun run = runDriver("open " + pipe + "\nset RAdbScrollBar 300\ndump\n");
    std::remove(pipe.c_str());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "line 1: The readings file \"" + pipe +
                           "\" cannot be opened: it is a named pipe, not a file.\n");
    EXPECT_EQ(run.dumped().at("RAdbScrollBar"), "300");
}

// The driver with its files limited to `limit` bytes and SIGXFSZ ignored (a quota or a full
// disk: the write fails, the process goes on); standard output and error are pipes, which no
// size limit touches.
DriverRun runDriverWithFileSizeLimit(const std::string& script, rlim_t limit) {
    int in[2], out[2], err[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) {
            ::close(fd);
        }
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0) {
            ::_exit(120);
        }
        ::execl(PLENOVA_DRIVER_PATH, PLENOVA_DRIVER_PATH, static_cast<char*>(nullptr));
        ::_exit(121);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // The scripts are short: they fit the pipe whole, and so does what the driver says.
    const bool sent =
        ::write(in[1], script.data(), script.size()) == static_cast<ssize_t>(script.size());
    ::close(in[1]);
    auto drain = [](int fd) {
        std::string text;
        char chunk[4096];
        for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) {
            text.append(chunk, static_cast<std::size_t>(got));
        }
        ::close(fd);
        return text;
    };
    DriverRun run;
    run.out = drain(out[0]);
    run.err = drain(err[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitStatus = sent && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DriverReadings, ASaveRefusedPartWayKeepsTheEarlierFileAndEndsWithStatus1) {
    const std::string file = scratchFile("plenova driver limited.plenova");
    const DriverRun earlier = runDriver("set RAdbScrollBar 300\nsave " + file + "\n");
    ASSERT_EQ(earlier.exitStatus, 0) << earlier.err;
    const std::string earlierBytes = fileBytes(file);
    ASSERT_GT(earlierBytes.size(), 200u);

    // The limit lets part of the file through, then refuses the rest.
    const DriverRun run = runDriverWithFileSizeLimit(
        "set RAdbScrollBar 200\nsave " + file + "\nset RAdbScrollBar 250\ndump\n", 200);
    const std::string afterBytes = fileBytes(file);
    std::remove(file.c_str());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err, "line 2: The readings cannot be saved to \"" + file +
                           "\": it cannot be written (File too large).\n");
    EXPECT_EQ(run.dumped().at("RAdbScrollBar"), "250") << "the run did not go on";
    EXPECT_EQ(afterBytes, earlierBytes) << "the earlier file changed";
}

TEST(DriverReadings, TitleAndExportWriteTheValuesWithAnInertTitle) {
    const std::string file = scratchFile("plenova driver values.csv");
    std::remove(file.c_str());
    // The outdoor air at -10 °C: a value text that begins with a minus sign.
    const DriverRun run = runDriver(
        "set ScrollBarMAOAwb 0\nset ScrollBarMAOAdb 0\n"
        "title =HYPERLINK(\"http://x\",\"y\")\nexport " +
        file + "\ndump\n");
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string csv = fileBytes(file);
    std::remove(file.c_str());
    ASSERT_EQ(
        csv.rfind("\xEF\xBB\xBF\"page\",\"group\",\"caption\",\"text\",\"value\",\"unit\"\r\n", 0),
        0u);
    const std::string titleRow =
        "\"Print\",\"\",\"Page Title\",\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",\"\",\"\"\r\n";
    ASSERT_GE(csv.size(), titleRow.size());
    EXPECT_EQ(csv.substr(csv.size() - titleRow.size()), titleRow);
    // The program's own texts stay as shown, a leading minus too.
    const std::string outdoor = run.dumped().at("LabelMAOAdb");
    ASSERT_EQ(outdoor.rfind('-', 0), 0u) << outdoor;
    EXPECT_NE(csv.find(",\"" + outdoor + "\",\"-10\",\"°C\"\r\n"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("\"'-"), std::string::npos);
}

TEST(DriverReadings, AnExportThatCannotBeWrittenEndsWithStatus1) {
    const DriverRun run = runDriver("export /nonexistent/values.csv\ndump\n");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err.rfind("line 1: The values cannot be exported to "
                            "\"/nonexistent/values.csv\": it cannot be written (",
                            0),
              0u)
        << run.err;
    EXPECT_FALSE(run.dumped().empty());
}

}  // namespace
}  // namespace plenova::testing
