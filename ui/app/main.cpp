// Kelvaro Plenova: start-up and shut-down.
#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "core/fpenv.h"
#include "ui/app/command_line.h"
#include "ui/app/program.h"
#include "ui/app/screenshots.h"
#include "ui/app/startup_probe.h"
#include "ui/widgets/identity.h"
#include "ui/window/file_commands.h"

int main(int argc, char** argv) {
    // Before anything is computed: the dew-point placeholders rest on the invalid-operation
    // error of this environment.
    plenova::setArithmeticEnvironment();

    // Pixels are design pixels at 96 dpi; the window is not rescaled for other densities.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // An export, --help or --version needs no display, also where no desktop runs at all.
    plenova::prepareWindowless(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(plenova::kApplicationTitle));
    QApplication::setApplicationVersion(QString::fromLatin1(plenova::kApplicationVersion));
    // The desktop entry names the installed icon; the window's own icon is compiled in, since
    // a search of the desktop's icon theme costs a fifth of the start-up.
    QApplication::setDesktopFileName(QStringLiteral("com.kelvaro.Plenova"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/com.kelvaro.Plenova.png")));

    const plenova::CommandLine commandLine = plenova::parseCommandLine(QApplication::arguments());
    if (commandLine.exportsOnly()) {
        return plenova::runExports(commandLine);
    }

    plenova::PlenovaProgram program(plenova::startUnits(commandLine));
    if (plenova::startupProbeRequested()) {
        plenova::reportFirstPaintAndQuit(program.Plenova);
    }
    program.show();
    // The file named on the command line opens once the window is up.
    if (!commandLine.readings.isEmpty()) {
        const QString file = commandLine.readings;
        QTimer::singleShot(0, &program.Plenova,
                           [&program, file] { program.Plenova.fileCommands().openFile(file); });
    }

    const QString screenshots = plenova::screenshotFolder();
    if (!screenshots.isEmpty()) {
        QTimer::singleShot(0, &app, [&] {
            QApplication::exit(plenova::saveScreenshots(program, screenshots) ? 0 : 1);
        });
    }
    // Ends when the main window closes; nothing is saved.
    return QApplication::exec();
}
