/*
 * Runs the File menu's readings commands against the calculator and the undo history, which keeps
 * the current file. Each command that would replace the readings first calls mayDiscardChanges.
 * Each reset, read or write runs inside runHandler, and reported shows any file problem. Only a
 * successful New, Open or Save is then recorded in the history. chooseFile builds every dialog and
 * passes save and export names on to confirmedSavePath.
 */
#include "ui/window/file_commands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "files/readings_file.h"
#include "files/values_export.h"
#include "modules/calculator.h"
#include "modules/readings.h"
#include "ui/pages/screen_values.h"
#include "ui/widgets/handler_boundary.h"
#include "ui/widgets/identity.h"
#include "ui/widgets/save_question.h"
#include "ui/window/undo_history.h"

namespace plenova {

namespace {

const QString kReadingsFilter = QStringLiteral("Plenova readings (*.plenova)");
const QString kValuesFilter = QStringLiteral("CSV spreadsheet (*.csv)");

// A file problem in the error box; true when there was none.
bool reported(QWidget& window, const FileOutcome& outcome) {
    // A failed outcome shows its own message; the caller learns only the flag.
    if (!outcome.ok) {
        showErrorBox(&window, QString::fromStdString(outcome.message));
    }
    return outcome.ok;
}

}  // namespace

FileCommands::FileCommands(Calculator& calc, QWidget& window, UndoHistory& history)
    : QObject(&window), calc_(calc), window_(window), history_(history) {}

const QString& FileCommands::currentFile() const {
    return history_.document().file;
}

void FileCommands::NewClick() {
    if (!mayDiscardChanges()) {
        return;
    }
    // The readings are reset and the last switch forgotten inside one handler; New is recorded,
    // with no file, only when runHandler reports success.
    if (runHandler(&window_, [this] {
            applyReadings(calc_, startReadings(calc_.units()));
            calc_.forgetLastSwitch();
        })) {
        history_.recordDocumentChange(QStringLiteral("New"), {});
    }
}

void FileCommands::OpenClick() {
    if (!mayDiscardChanges()) {
        return;
    }
    const QString path = chooseFile(Purpose::Open);
    if (!path.isEmpty()) {
        openFile(path);
    }
}

bool FileCommands::openFile(const QString& path) {
    bool opened = false;
    // If the lambda does not complete, opened stays false, so nothing is recorded.
    runHandler(&window_, [&] { opened = reported(window_, openReadingsFile(path, calc_)); });
    if (opened) {
        history_.recordDocumentChange(QStringLiteral("Open"), path);
    }
    return opened;
}

bool FileCommands::mayDiscardChanges() {
    // Unchanged readings need no question, whether or not a file is open.
    if (!history_.isModified()) {
        return true;
    }
    QMessageBox question(QMessageBox::Warning, QString::fromLatin1(kApplicationTitle),
                         QStringLiteral("The readings have changed since \"%1\" was saved. "
                                        "Save the changes?")
                             .arg(QFileInfo(currentFile()).fileName()),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &window_);
    question.setObjectName(QStringLiteral("UnsavedChanges"));
    question.setDefaultButton(QMessageBox::Save);
    question.setEscapeButton(QMessageBox::Cancel);
    const int answer = question.exec();
    // Input goes back to the main window, also where no window manager hands it back.
    window_.activateWindow();
    switch (answer) {
        case QMessageBox::Save:
            // A failed or cancelled save returns false here, so the readings are kept, as they are
            // with Cancel.
            return save();
        case QMessageBox::Discard:
            return true;
        // Cancel and Escape both end here.
        default:
            return false;
    }
}

void FileCommands::SaveClick() {
    save();
}

bool FileCommands::save() {
    // With no current file, as after New or at start, Save asks for a name as Save As does.
    return currentFile().isEmpty() ? saveAs() : saveTo(currentFile());
}

void FileCommands::SaveAsClick() {
    saveAs();
}

bool FileCommands::saveAs() {
    const QString path = chooseFile(Purpose::Save);
    // An empty path (a cancelled dialog, a refused extension or a declined replace) writes nothing
    // and returns false.
    return !path.isEmpty() && saveTo(path);
}

bool FileCommands::saveTo(const QString& path) {
    bool saved = false;
    runHandler(&window_, [&] { saved = reported(window_, saveReadingsFile(path, calc_)); });
    // Only a successful write is recorded with the history.
    if (saved) {
        history_.saved(path);
    }
    return saved;
}

void FileCommands::ExportValuesClick() {
    const QString path = chooseFile(Purpose::Export);
    if (!path.isEmpty()) {
        // An export records nothing in the history and leaves currentFile as it was.
        runHandler(&window_,
                   [&] { reported(window_, exportValuesFile(path, screenValues(calc_))); });
    }
}

QString FileCommands::chooseFile(Purpose purpose) {
    QFileDialog dialog(&window_);
    dialog.setObjectName(QStringLiteral("FileDialog"));
    if (purpose == Purpose::Open) {
        dialog.setWindowTitle(QStringLiteral("Open Readings"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({kReadingsFilter, QStringLiteral("All files (*)")});
    } else {
        const bool readings = purpose == Purpose::Save;
        dialog.setWindowTitle(readings ? QStringLiteral("Save Readings As")
                                       : QStringLiteral("Export Values"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(readings ? kReadingsFilter : kValuesFilter);
        dialog.setDefaultSuffix(readings ? QStringLiteral("plenova") : QStringLiteral("csv"));
        // Asked below, about the name that is written.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // Save As starts from the current file's name; Export starts from the dialog's default.
        if (readings && !currentFile().isEmpty()) {
            dialog.selectFile(currentFile());
        }
    }
    const int answer = dialog.exec();
    // Input goes back to the main window, also where no window manager hands it back.
    window_.activateWindow();
    // A rejected dialog or an empty selection returns the empty string that every caller treats as
    // nothing chosen.
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString chosen = dialog.selectedFiles().constFirst();
    // An opened file gets no extension or replace check: ExistingFile mode accepts only a file
    // that is already there.
    if (purpose == Purpose::Open) {
        return chosen;
    }
    const QString extension =
        purpose == Purpose::Save ? QStringLiteral("plenova") : QStringLiteral("csv");
    // The one extension is both the only one allowed and the one appended, and
    // OtherExtension::Keep is passed for any other extension the name carries.
    return confirmedSavePath(&window_, chosen, {extension}, extension, OtherExtension::Keep);
}

}  // namespace plenova
