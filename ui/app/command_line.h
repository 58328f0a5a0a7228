// The program's command line: `plenova [FILE]` opens a readings file in the window, and the
// export options write a file through the same code as their menu command, with no window and
// no display, then end the program.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/units.h"

namespace plenova {

struct CommandLine {
    QString readings;                 // the readings file named, or empty for the start readings
    QString valuesCsv;                // --export-values
    QString reportPdf;                // --export-report
    bool withChart = false;           // --with-chart: the chart as the report's second page
    QString chartFile;                // --export-chart
    std::optional<UnitSystem> units;  // --units si|ip; else the region's measurement system
    bool exportsOnly() const {
        return !valuesCsv.isEmpty() || !reportPdf.isEmpty() || !chartFile.isEmpty();
    }
};

// Whether the raw arguments ask for no window (an export, --help, --version, or arguments that
// do not parse or are misused): decided before the application object exists, since such a run needs no
// display. If so, chooses the offscreen platform and keeps the toolkit's own notes off the
// terminal (critical messages still show), so that it prints only what it has to say.
bool prepareWindowless(int argc, char** argv);

// Reads the arguments of the running application. `--help` and `--version` print and exit 0;
// an unknown option, a second readings file, an option given twice or --with-chart without
// --export-report prints the reason on standard error and exits 1, as QCommandLineParser
// does. prepareWindowless has already kept such a run off the display.
CommandLine parseCommandLine(const QStringList& arguments);

// The unit system the program starts in: --units where given, else IP where the region
// measures in US customary units, and SI everywhere else. A readings file named on the
// command line then opens in its own units.
UnitSystem startUnits(const CommandLine& commandLine);

// Runs the exports the command line asks for, starting as the program starts (the region's
// decimal separator, the start readings, or the readings file opened as File > Open opens it).
// Returns the exit status: 0 when every file was written; else 1, after one line on standard
// error naming the file and the reason.
int runExports(const CommandLine& commandLine);

}  // namespace plenova
