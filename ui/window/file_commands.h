// The File menu's readings commands: New, Open…, Save, Save As… and Export Values…, and the
// file named on the command line. The files are read and written by plenova_files; here are
// the file dialogs, the question before unsaved changes are set aside, and the error box.
// The current file and its saved readings are kept with the undo history, whose undo of New
// and Open brings them back.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace plenova {

class Calculator;
class UndoHistory;

class FileCommands : public QObject {
    Q_OBJECT
  public:
    FileCommands(Calculator& calc, QWidget& window, UndoHistory& history);

    void NewClick();
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    void ExportValuesClick();

    // Opens `path` as Open… does once a file is chosen; returns whether it was opened.
    bool openFile(const QString& path);

    // Before the session is closed or replaced: with a file open and changed readings, asks
    // whether to save them. False when the user cancels, or when the save failed.
    bool mayDiscardChanges();

    // The file Save writes to: the one last opened or saved, empty after New and at start.
    const QString& currentFile() const;

  private:
    enum class Purpose { Open, Save, Export };
    QString chooseFile(Purpose purpose);
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);

    Calculator& calc_;
    QWidget& window_;
    UndoHistory& history_;
};

}  // namespace plenova
