// Opening a readings file is strict: a bad file is named with its problem and changes nothing;
// a good one restores the session it was saved from. Saving replaces a file whole.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <cstring>
#include <functional>

#include "core/fpenv.h"
#include "files/readings_file.h"
#include "files_test_support.h"
#include "pipe_rescue.h"
#include "small_file_system.h"

namespace plenova {
namespace {

using namespace plenova::testing;

// One bad case: a name for the trace and the file, a change to the good readings text, and the
// problem the refusal message must end with.
struct BadFile {
    const char* name;
    Mutation mutate;
    std::string problem;
};

// The OverOneMiB case pads the good text with spaces to exactly 1024 * 1024 + 1 bytes, one byte
// past the limit this problem names.
const char* const kLong = "it is larger than 1 MiB, far larger than any readings file";

// Each case makes one change to the good text. A helper that cannot find its key or text returns a
// short note instead of the text. That note still differs from the good text, so it passes the
// check that the change did something, and the mistake shows up as a mismatch in the refusal
// message.
std::vector<BadFile> badFiles() {
    return {
        {"WrongFormatName", replaceText("Kelvaro Plenova readings", "Kelvaro Plenova report"),
         "it is not a Kelvaro Plenova readings file"},
        {"NoFormatName", removeLineOf("format"), "it is not a Kelvaro Plenova readings file"},
        {"NotAnObject", [](std::string) { return std::string("[1, 2, 3]\n"); },
         "it is not a Kelvaro Plenova readings file"},
        {"UnknownVersion", setEntry("version", "4"),
         "it is of version 4, and this program reads versions 1 to 3 only"},
        {"VersionAsText", setEntry("version", "\"1\""),
         "the entry \"version\" should be a whole number but is a text"},
        {"MissingSlider", removeLineOf("RAdbScrollBar"),
         "the reading of Cooling, return-air dry bulb is missing (RAdbScrollBar)"},
        {"UnknownSlider", replaceText("\"RAdbScrollBar\"", "\"RAdbScrollbar\""),
         "it holds a reading for an unknown slider \"RAdbScrollbar\""},
        // A position out of range reads as the page would show it, with the slider's name.
        {"PositionAboveRange", setEntry("ScrollBarMApercent", "101"),
         "Mixing, outdoor-air share: 101% OA is outside 0 to 100% OA (ScrollBarMApercent)"},
        {"PositionBelowRange", setEntry("ScrollBarMAVol", "0"),
         "Mixing, mixed-air total volume: 0.0000 m\u00B3/s is outside 0.0001 to 20.0000 "
         "m\u00B3/s (ScrollBarMAVol)"},
        {"PositionBeyondEveryNumber", setEntry("RAvolScrollBar", "18446744073709551615"),
         "Cooling, return-air volume: 214748.3647 m\u00B3/s is outside 0.0000 to 20.0000 "
         "m\u00B3/s (RAvolScrollBar)"},
        {"TemperatureAboveRange", setEntry("RAdbScrollBar", "9999"),
         "Cooling, return-air dry bulb: 999.9 \u00B0C is outside 0.0 to 50.0 \u00B0C "
         "(RAdbScrollBar)"},
        {"OffsetTemperatureBelowRange", setEntry("ScrollBarHeatSupplyAirDryBulb", "-1"),
         "Heating, supply-air dry bulb: \u221210.1 \u00B0C is outside \u221210.0 to 50.0 "
         "\u00B0C (ScrollBarHeatSupplyAirDryBulb)"},
        {"AltitudesDiffer", setEntry("mAltScrollBar", "0"),
         "the three altitude sliders stand at different altitudes"},
        {"WetBulbAboveDryBulb", setEntry("ScrollBarMAOAwb", "600"),
         "on the Mixing page the outdoor-air wet bulb stands above its dry bulb"},
        {"SupplyAboveReturn", setEntry("ScrollBarHeatReturnAirDryBulb", "600"),
         "on the Heating page the return-air dry bulb stands above the supply-air dry bulb"},
        {"PositionAsText", setEntry("ScrollBarMAVol", "\"1837\""),
         "the entry \"ScrollBarMAVol\" should be a whole number but is a text"},
        {"PositionWithDecimals", setEntry("ScrollBarMAVol", "1837.5"),
         "the entry \"ScrollBarMAVol\" should be a whole number but is a number with decimals"},
        {"TitleAsNumber", setEntry("reportTitle", "5"),
         "the entry \"reportTitle\" should be a text but is a number"},
        {"TitleTooLong", setEntry("reportTitle", "\"" + std::string(32768, 'x') + "\""),
         "the report title is longer than the title box holds"},
        {"SlidersAsList",
         [](std::string text) {
             // The first brace after the "sliders" key opens the sliders group. The first closing
             // brace after it ends that group, because the group holds only flat entries. The
             // whole group is swapped for an empty list.
             const auto start = text.find("{", text.find("\"sliders\""));
             return text.replace(start, text.find('}', start) + 1 - start, "[]");
         },
         "the entry \"sliders\" should be a group of entries but is a list"},
        {"WetBulbAsNull", setEntry("MAMAwb", "null"),
         "the entry \"MAMAwb\" should be a number but is empty (null)"},
        {"MissingEntry", removeLineOf("reportTitle"), "the entry \"reportTitle\" is missing"},
        {"UnknownEntry", replaceText("\"version\"", "\"colour\": \"red\",\n  \"version\""),
         "it holds an unknown entry \"colour\""},
        {"NegativeDuty", setEntry("Lload", "-1"),
         "the cooling duties kept for the reheat figures cannot occur"},
        {"MinusZeroDuty", setEntry("Sload", "-0.0"),
         "the cooling duties kept for the reheat figures cannot occur"},
        {"HugeDuty", setEntry("Sload", "1e308"),
         "the cooling duties kept for the reheat figures cannot occur"},
        {"DutyBeyondEveryNumber", setEntry("Sload", "1e999"),
         "it holds a number too large for any reading"},
        {"WetBulbOutOfReach", setEntry("MAMAwb", "-300"), "the mixed-air wet bulb cannot occur"},
        {"DuplicatedSlider", replaceText("\"RAwbScrollBar\"", "\"SAwbScrollBar\""),
         "the entry \"SAwbScrollBar\" appears twice"},
        {"DuplicatedEntry", replaceText("\"version\": 3,", "\"version\": 3,\n  \"version\": 3,"),
         "the entry \"version\" appears twice"},
        {"InvalidUtf8InTitle", replaceText("AHU 7", "AHU \xC3\x28"),
         "its text is damaged: it is not UTF-8 text (line 29)"},
        {"InvalidUtf8OutsideText", replaceText("\"MAMAwb\"", "\xFF\"MAMAwb\""),
         "its text is damaged: it is not UTF-8 text (line 34)"},
        {"NotJson", replaceText("\"version\": 3,", "\"version\": 3"),
         "its text is damaged: it is not a JSON document (line 4)"},
        {"Truncated", [](std::string text) { return text.substr(0, text.size() / 2); },
         "the file ends too early: it is incomplete"},
        {"CutInsideACharacter",
         [](std::string text) { return text.substr(0, text.find("\xE2\x80\x93") + 1); },
         "the file ends too early: it is incomplete"},
        {"Empty", [](std::string) { return std::string(); }, "it is empty"},
        {"OverOneMiB",
         [](std::string text) { return text + std::string(1024 * 1024 - text.size() + 1, ' '); },
         kLong},
    };
}

// The fixture holds two sessions. calc opens every file. The good text comes from a second
// session, moved with a different shift and given its own title, so a restored session can be told
// apart from calc's own.
class ReadingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        setArithmeticEnvironment();
        ASSERT_TRUE(dir.isValid());
        // Shift 3 here against shift 7 for the good text means every slider in calc stands
        // somewhere other than in the file.
        calc.FormCreate();
        moveAwayFromStart(calc, 3);
        Calculator other;
        other.FormCreate();
        moveAwayFromStart(other, 7);
        // The title holds an en dash as three UTF-8 bytes. InvalidUtf8InTitle needs the "AHU 7" in
        // it, and CutInsideACharacter needs the dash in it.
        other.EditQRtitle.setText("AHU 7 \xE2\x80\x93 roof");
        // The text is captured before PageControlChange and the expected state after it. Opening a
        // file must therefore give the pages as refreshed, not as they stood when the readings
        // were captured.
        good = readingsToJson(other, captureReadings(other));
        other.PageControlChange();
        goodState = fullState(other);
    }

    // Opens `path`; a refusal must leave everything as it was.
    void expectRefused(const QString& path, const std::string& problem) {
        // The whole visible state and kept readings are taken before the open, so any change a
        // refused file makes, on any page, is caught.
        const FullState before = fullState(calc);
        const FileOutcome outcome = openReadingsFile(path, calc);
        EXPECT_FALSE(outcome.ok);
        // The message must match in full: the native form of the path, then the problem, then a
        // closing full stop.
        EXPECT_EQ(outcome.message, "The readings file \"" +
                                       QDir::toNativeSeparators(path).toStdString() +
                                       "\" cannot be opened: " + problem + ".");
        EXPECT_TRUE(fullState(calc) == before) << "the refused file changed the session";
    }

    QTemporaryDir dir;
    Calculator calc;
    std::string good;
    FullState goodState;
};

// The file name holds a space, so the path is checked whole in the message and on open.
TEST_F(ReadingsFile, AGoodFileRestoresItsSession) {
    const QString path = writeFile(dir, "unit 7.plenova", QByteArray::fromStdString(good));
    const FileOutcome outcome = openReadingsFile(path, calc);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_TRUE(fullState(calc) == goodState);
    // The title restored from the file must also reach the report page's title label, dash intact.
    EXPECT_EQ(calc.report.QRLabelPageTitle.text(), "AHU 7 \xE2\x80\x93 roof");
}

TEST_F(ReadingsFile, EveryBadFileIsNamedWithItsProblemAndChangesNothing) {
    // All cases share one folder and one session. Each writes its own file name, and a refused
    // file must leave calc as it was for the next case.
    for (const BadFile& bad : badFiles()) {
        SCOPED_TRACE(bad.name);
        const std::string text = bad.mutate(good);
        ASSERT_NE(text, good);
        const QString path = writeFile(dir, QString::fromLatin1(bad.name) + ".plenova",
                                       QByteArray::fromStdString(text));
        expectRefused(path, bad.problem);
    }
}

// Every version other than 1 to 3 is refused with its own number; those whose lower 32 bits
// are 1 or 2 catch a version narrowed to an int on the way.
class OtherVersion : public ReadingsFile, public ::testing::WithParamInterface<const char*> {};

// The versions are passed as text, so the refusal must quote each number exactly as the file holds
// it.
TEST_P(OtherVersion, IsRefusedByItsNumber) {
    const std::string version = GetParam();
    const std::string text = setEntry("version", version)(good);
    // Checks that setEntry really found and replaced the version entry; otherwise the text would
    // be its "entry not found" note.
    ASSERT_NE(text.find("\"version\": " + version + ","), std::string::npos);
    const QString path = writeFile(dir, "unit.plenova", QByteArray::fromStdString(text));
    expectRefused(path,
                  "it is of version " + version + ", and this program reads versions 1 to 3 only");
}

// 4294967297 is 2^32 + 1 and 4294967298 is 2^32 + 2, so their lower 32 bits are 1 and 2.
// -4294967295 is -(2^32 - 1), whose lower 32 bits are also 1. 9223372036854775807 is the largest
// 64-bit signed value.
INSTANTIATE_TEST_SUITE_P(Versions, OtherVersion,
                         ::testing::Values("0", "4", "-1", "10", "4294967297", "4294967298",
                                           "-4294967295", "9223372036854775807"),
                         [](const auto& info) {
                             // Test names cannot hold a minus sign, so "-1" becomes "Minus1" and
                             // "4" becomes "V4".
                             const std::string version = info.param;
                             std::string name = version[0] == '-' ? "Minus" : "V";
                             name += version[0] == '-' ? version.substr(1) : version;
                             return name;
                         });

// Each path exists or not but is no regular file. Each must get its own problem, and none may
// change the session.
TEST_F(ReadingsFile, PathsThatAreNoReadableFileAreRefused) {
    expectRefused(dir.path(), "it is a folder, not a file");
    expectRefused(dir.filePath("nowhere.plenova"), "there is no such file");
    // A device is never read: /dev/zero would never end, a terminal would wait for a line.
    expectRefused("/dev/zero", "it is a device, not a file");
    expectRefused("/dev/null", "it is a device, not a file");
    // A file that opens but cannot be read (the kernel refuses reading this one at its start).
    expectRefused("/proc/self/mem", "it cannot be read (Input/output error)");
}

// The pipe is made inside the test's folder under the name a readings file would have.
TEST_F(ReadingsFile, ANamedPipeIsRefusedAtOnceWithoutAWriter) {
    const QString path = dir.filePath("unit.plenova");
    PipeRescue pipe(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(pipe.made());
    expectRefused(path, "it is a named pipe, not a file");
    // A true result from finish() is reported as the open having waited for a writer.
    EXPECT_FALSE(pipe.finish()) << "the open waited for a writer";
}

TEST_F(ReadingsFile, ASocketIsRefused) {
    // A short path of its own: a socket's path holds at most 107 bytes.
    QTemporaryDir shortDir(QStringLiteral("/tmp/plenova-XXXXXX"));
    ASSERT_TRUE(shortDir.isValid());
    const QString path = shortDir.filePath("unit.plenova");
    // Binding an AF_UNIX stream socket to the path creates a socket entry there for the open to
    // meet.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The address was zeroed, so keeping the name strictly shorter than sun_path leaves a
    // terminating zero after it.
    ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    expectRefused(path, "it is a socket, not a file");
    ::close(fd);
}

// The earlier file holds 5000 bytes. A save that wrote over it without truncating would leave
// trailing 'x' bytes whenever the readings text is shorter.
TEST_F(ReadingsFile, SavingReplacesTheFileWholeAndLeavesNothingBeside) {
    const QString path = writeFile(dir, "unit.plenova", QByteArray(5000, 'x'));
    const FileOutcome outcome = saveReadingsFile(path, calc);
    ASSERT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(readFile(path).toStdString(), readingsToJson(calc, captureReadings(calc)));
    // Only the one file may remain, so any temporary file written on the way must be gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"unit.plenova"});

    Calculator opened;
    opened.FormCreate();
    ASSERT_TRUE(openReadingsFile(path, opened).ok);
    // calc is refreshed before comparing, as the opened session shows the pages as refreshed.
    calc.PageControlChange();
    EXPECT_TRUE(fullState(opened) == fullState(calc));
}

TEST_F(ReadingsFile, AnUnwritablePathIsNamedAndAnEarlierFileStays) {
    // Only the start of this message is fixed. rfind with position 0 tests for that prefix, as the
    // system's error text follows it.
    const QString missingFolder = dir.filePath("no such folder/unit.plenova");
    FileOutcome outcome = saveReadingsFile(missingFolder, calc);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message.rfind("The readings cannot be saved to \"" +
                                        QDir::toNativeSeparators(missingFolder).toStdString() +
                                        "\": it cannot be written (",
                                    0),
              0u)
        << outcome.message;

    // A folder given as the save path is refused with a message that is matched in full.
    outcome = saveReadingsFile(dir.path(), calc);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, "The readings cannot be saved to \"" +
                                   QDir::toNativeSeparators(dir.path()).toStdString() +
                                   "\": it is a folder.");

    // An earlier file in a folder that takes no new file. Root writes into any folder whatever
    // its mode, so for root the folder is a file system mounted read-only.
    SmallFileSystem disk("size=64k,mode=0700");
    // Without a mounted file system, the test falls back to a folder in the test's own directory
    // with its write bit cleared. That fallback cannot stop root, so root is skipped.
    const bool mounted = disk.mounted();
    if (!mounted && ::geteuid() == 0) {
        GTEST_SKIP() << "root, and no file system can be mounted read-only";
    }
    const QString folder = mounted ? disk.path() : dir.path();
    const QString path = QDir(folder).filePath("unit.plenova");
    const QByteArray earlier = QByteArray::fromStdString(good);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    const QByteArray folderName = QFile::encodeName(folder);
    // Either the small file system is remounted read-only or the folder's mode is set to 0500.
    // Either way the file can still be read but no file can be added beside it.
    ASSERT_TRUE(mounted ? disk.remountReadOnly() : ::chmod(folderName.constData(), 0500) == 0);
    outcome = saveReadingsFile(path, calc);
    // The mode is restored straight after the save, before any expectation, so the temporary
    // folder can still be removed.
    if (!mounted) {
        ::chmod(folderName.constData(), 0700);
    }
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message.rfind("The readings cannot be saved to \"" +
                                        QDir::toNativeSeparators(path).toStdString() +
                                        "\": it cannot be written (",
                                    0),
              0u)
        << outcome.message;
    EXPECT_EQ(readFile(path).toStdString(), earlier.toStdString()) << "the earlier file changed";
    // Hidden entries are listed too, so a hidden temporary file left beside the earlier one would
    // fail the check.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"unit.plenova"});
}

}  // namespace
}  // namespace plenova
