/*
 * Handles the program's command line, which is read twice. prepareWindowless runs on the raw argv
 * before the application object exists: it parses quietly and switches to the offscreen platform
 * when the run will need no window. parseCommandLine then parses the application's arguments for
 * real, letting QCommandLineParser print help, version or parse errors and exit. After that,
 * misuse checks the remaining rules. Both parsers get their options from a fresh Options.
 * runExports first checks every output's suffix, then rebuilds the start state in a Calculator. It
 * writes the values, report and chart in that order, and each failure becomes one line on standard
 * error with status 1.
 */
#include "ui/app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "chart/chart_scene.h"
#include "files/readings_file.h"
#include "files/values_export.h"
#include "modules/calculator.h"
#include "ui/app/program.h"
#include "ui/chart/chart_output.h"
#include "ui/chart/chart_picture.h"
#include "ui/pages/screen_values.h"
#include "ui/report/report_output.h"

namespace plenova {

namespace {

// One line on standard error, as a command-line tool reports: the program's name, the reason.
int failed(const std::string& message) {
    std::string line = "plenova: ";
    line += message;
    // A message with line breaks stays one line: "a\nb" prints as "plenova: a b".
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
    // The status 1 lets callers return it or pass it to exit directly.
    return 1;
}

// The quotes keep a name with spaces readable as one name, and an empty value shows as "".
std::string quoted(const QString& path) {
    std::string text = "\"";
    text += path.toStdString();
    text += '"';
    return text;
}

// Case is ignored, so OUT.CSV or report.Pdf pass.
bool hasSuffix(const QString& path, const char* suffix) {
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// The toolkit's own notes (a missing runtime folder, font substitutions) are no export's
// business.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped; only critical and fatal ones reach standard
    // error.
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs(qPrintable(message + QLatin1Char('\n')), stderr);
    }
}

}  // namespace

namespace {

// The program's options, on a parser of their own.
struct Options {
    QCommandLineOption values{
        QStringLiteral("export-values"),
        QStringLiteral("Write every value of the three calculation pages to OUT.csv."),
        QStringLiteral("OUT.csv")};
    QCommandLineOption report{QStringLiteral("export-report"),
                              QStringLiteral("Write the one-page report to OUT.pdf."),
                              QStringLiteral("OUT.pdf")};
    QCommandLineOption chart{
        QStringLiteral("export-chart"),
        QStringLiteral("Write the psychrometric chart to OUT.svg, OUT.png or OUT.pdf."),
        QStringLiteral("OUT")};
    QCommandLineOption withChart{
        QStringLiteral("with-chart"),
        QStringLiteral("With --export-report: the chart as a second page, A4 landscape.")};
    QCommandLineOption units{
        QStringLiteral("units"),
        QStringLiteral("Start in SI or IP units (si or ip). Without it: IP where the region "
                       "measures in US customary units, else SI."),
        QStringLiteral("si|ip")};
    // help and version hold what addHelpOption and addVersionOption return, so they are filled in
    // the constructor rather than here.
    QCommandLineOption help;
    QCommandLineOption version;

    explicit Options(QCommandLineParser& parser)
        : help(parser.addHelpOption()), version(parser.addVersionOption()) {
        parser.setApplicationDescription(QStringLiteral(
            "A psychrometric calculator for air-handling units: mixing, cooling and heating.\n"
            "With an export option it writes the file and ends, with no window and no "
            "display.\nEach option is given at most once: an option given twice is refused "
            "with an error,\nand nothing is written."));
        // The order of adding is the order of the --help listing, which puts --with-chart right
        // after --export-report.
        parser.addOption(values);
        parser.addOption(report);
        parser.addOption(withChart);
        parser.addOption(chart);
        parser.addOption(units);
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     QStringLiteral("A readings file (.plenova) to open."),
                                     QStringLiteral("[FILE]"));
    }
};

}  // namespace

namespace {

// What is wrong with arguments that parsed, in the words of the one error line; empty when
// nothing is. Checked before the application starts, so that a wrong command line starts no
// display and prints nothing but that line.
std::string misuse(const QCommandLineParser& parser, const Options& options) {
    if (parser.positionalArguments().size() > 1) {
        return "one readings file at most, not " +
               std::to_string(parser.positionalArguments().size());
    }
    // Each file option names one file: a second one would silently replace the first.
    for (const QCommandLineOption* option :
         {&options.values, &options.report, &options.chart, &options.units}) {
        const QStringList given = parser.values(*option);
        if (given.size() > 1) {
            return "--" + option->names().constFirst().toStdString() + " is given " +
                   std::to_string(given.size()) + " times (" + quoted(given.constFirst()) + ", " +
                   quoted(given.constLast()) + "): give each option once";
        }
    }
    if (parser.isSet(options.withChart) && !parser.isSet(options.report)) {
        return "--with-chart goes with --export-report";
    }
    if (parser.isSet(options.units)) {
        const QString units = parser.value(options.units);
        // The comparison is case-sensitive: "SI" is refused.
        if (units != QLatin1String("si") && units != QLatin1String("ip")) {
            return "--units takes si or ip, not " + quoted(units);
        }
    }
    return {};
}

}  // namespace

bool prepareWindowless(int argc, char** argv) {
    QStringList arguments;
    // argv[0] goes in too, since the parser takes the first argument as the program's name.
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    const Options options(parser);
    // parse, unlike process, neither prints nor exits, so it can run before the application
    // exists. help-all is looked up by name because no Options member holds it. A failed parse or
    // a misuse also counts as windowless, because parseCommandLine will only print an error and
    // exit. A FILE or --units alone still opens the window.
    const bool windowless = !parser.parse(arguments) || parser.isSet(options.help) ||
                            parser.isSet(QStringLiteral("help-all")) ||
                            parser.isSet(options.version) || parser.isSet(options.values) ||
                            parser.isSet(options.report) || parser.isSet(options.chart) ||
                            !misuse(parser, options).empty();
    if (windowless) {
        // This must happen before QApplication is constructed, which reads QT_QPA_PLATFORM.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietMessages);
    }
    return windowless;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const Options options(parser);
    // process prints help or version and exits 0, or prints a parse error and exits 1, before
    // misuse is checked.
    parser.process(arguments);
    if (const std::string problem = misuse(parser, options); !problem.empty()) {
        // The program ends here with status 1, before any calculator or window is built.
        std::exit(failed(problem));
    }
    CommandLine line;
    if (!parser.positionalArguments().isEmpty()) {
        // By now there is at most one positional argument.
        line.readings = parser.positionalArguments().constFirst();
    }
    // An option not given yields an empty string, which exportsOnly and runExports read as "no
    // such export".
    line.valuesCsv = parser.value(options.values);
    line.reportPdf = parser.value(options.report);
    line.withChart = parser.isSet(options.withChart);
    line.chartFile = parser.value(options.chart);
    if (parser.isSet(options.units)) {
        line.units =
            parser.value(options.units) == QLatin1String("ip") ? UnitSystem::IP : UnitSystem::SI;
    }
    return line;
}

UnitSystem startUnits(const CommandLine& commandLine) {
    if (commandLine.units) {
        return *commandLine.units;
    }
    // Only ImperialUSSystem starts in IP; ImperialUKSystem and every other system start in SI.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? UnitSystem::IP
                                                                              : UnitSystem::SI;
}

int runExports(const CommandLine& commandLine) {
    // Every output's kind first, so that a misnamed one writes nothing at all.
    if (!commandLine.valuesCsv.isEmpty() && !hasSuffix(commandLine.valuesCsv, ".csv")) {
        return failed(quoted(commandLine.valuesCsv) + ": the values are written as a .csv file");
    }
    if (!commandLine.reportPdf.isEmpty() && !hasSuffix(commandLine.reportPdf, ".pdf")) {
        return failed(quoted(commandLine.reportPdf) + ": the report is written as a .pdf file");
    }
    // chartFileFormat fills chartFormat from the name, and saveChart uses it later.
    ChartFileFormat chartFormat{};
    if (!commandLine.chartFile.isEmpty() && !chartFileFormat(commandLine.chartFile, chartFormat)) {
        return failed(quoted(commandLine.chartFile) +
                      ": the chart is written as a .png, .svg or .pdf file");
    }

    // As the program starts: the region's separator, the start readings, then the file.
    Calculator calc;
    // The separator is set before FormCreate, in the same order as the PlenovaProgram constructor.
    calc.setDecimalSeparator(echoDecimalSeparator(QLocale::system()));
    try {
        calc.FormCreate(startUnits(commandLine));
        if (!commandLine.readings.isEmpty()) {
            // A readings file that fails to open stops the run before any file is written.
            if (const FileOutcome opened = openReadingsFile(commandLine.readings, calc);
                !opened.ok) {
                return failed(opened.message);
            }
        }
        // The exports run in the order values, report, chart. At the first failure the run returns
        // 1, and files written before it stay on disk.
        if (!commandLine.valuesCsv.isEmpty()) {
            if (const FileOutcome written =
                    exportValuesFile(commandLine.valuesCsv, screenValues(calc));
                !written.ok) {
                return failed(written.message);
            }
        }
        if (!commandLine.reportPdf.isEmpty()) {
            // As the preview's Save as PDF… writes it: the report filled, then one or two pages.
            if (QString reason;
                !writeReportPdf(commandLine.reportPdf, calc, commandLine.withChart, &reason)) {
                return failed(reason.toStdString());
            }
        }
        if (!commandLine.chartFile.isEmpty()) {
            // The chart as it opens over the start page, Mixing.
            saveChart(ChartPicture(chart::captureScene(calc), chart::ChartPage::Mixing),
                      commandLine.chartFile, chartFormat);
        }
    } catch (const std::exception& error) {
        // An exception from any step, whether the start-up computation, opening or an export,
        // becomes the one error line.
        return failed(error.what());
    }
    return 0;
}

}  // namespace plenova
