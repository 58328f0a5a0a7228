// The name a save dialog's answer becomes, and whether it replaces a file: decided on the name
// with its extension added.
#include <gtest/gtest.h>

#include <QDir>

#include "files/save_name.h"
#include "files_test_support.h"

namespace plenova {
namespace {

using namespace plenova::testing;

struct NameCase {
    const char* name;
    const char* chosen;   // in the test's folder
    const char* written;  // in the test's folder; empty when refused
    bool replaces;        // the folder holds chart_noext.png, chart.PNG and unit.plenova
    OtherExtension other;
    const char* appended;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

const QStringList kChart{"png", "svg", "pdf"};

class SaveNameCase : public ::testing::TestWithParam<NameCase> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* existing : {"chart_noext.png", "chart.PNG", "unit.plenova"}) {
            ASSERT_FALSE(writeFile(dir, existing, "earlier").isEmpty());
        }
        ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    }
    QTemporaryDir dir;
};

TEST_P(SaveNameCase, FinalNameAndQuestion) {
    const NameCase& c = GetParam();
    const QStringList extensions =
        c.other == OtherExtension::Refuse ? kChart : QStringList{QString::fromLatin1(c.appended)};
    const SaveName name = saveName(dir.filePath(c.chosen), extensions, c.appended, c.other);
    if (*c.written == '\0') {
        EXPECT_EQ(name.problem.toStdString(),
                  "\"" + std::string(QFileInfo(c.chosen).fileName().toStdString()) +
                      "\" cannot be saved: the file name must end in .png, .svg or .pdf");
        return;
    }
    EXPECT_EQ(name.problem.toStdString(), "");
    EXPECT_EQ(name.path, dir.filePath(c.written));
    EXPECT_EQ(name.replaces, c.replaces);
}

constexpr auto Refuse = OtherExtension::Refuse;
constexpr auto Keep = OtherExtension::Keep;
constexpr auto Append = OtherExtension::Append;

INSTANTIATE_TEST_SUITE_P(
    Dialogs, SaveNameCase,
    ::testing::Values(
        // The chart: the chosen filter's extension is added, and the name with it is asked about.
        NameCase{"ChartNoExtensionReplaces", "chart_noext", "chart_noext.png", true, Refuse, "png"},
        NameCase{"ChartNoExtensionNew", "chart_noext", "chart_noext.svg", false, Refuse, "svg"},
        NameCase{"ChartExtensionAnyCase", "chart.PNG", "chart.PNG", true, Refuse, "svg"},
        NameCase{"ChartNewPdf", "new.pdf", "new.pdf", false, Refuse, "png"},
        NameCase{"ChartJpgRefused", "chart.jpg", "", false, Refuse, "png"},
        NameCase{"ChartDotInFolderOnly", "folder/chart", "folder/chart.png", false, Refuse, "png"},
        NameCase{"ChartHiddenName", ".chart", ".chart.png", false, Refuse, "png"},
        // A readings file or a CSV: a name of the user's with another extension stands.
        NameCase{"ReadingsAdded", "unit", "unit.plenova", true, Keep, "plenova"},
        NameCase{"ReadingsOwnExtension", "unit.v2", "unit.v2", false, Keep, "plenova"},
        // The report: always a PDF.
        NameCase{"PdfAfterAnotherExtension", "AHU3.north", "AHU3.north.pdf", false, Append, "pdf"},
        NameCase{"PdfKept", "chart.PDF", "chart.PDF", false, Append, "pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plenova
