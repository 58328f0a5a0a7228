// The main window: five tab pages under a menu bar. It owns every widget; the models it shows
// (the Calculator) live beside it for the whole run.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include "core/units.h"

class QAction;
class QMenu;
class QTabWidget;

namespace plenova {

class Calculator;
class CalculationPage;
class SliderBar;
class ChartWindow;
class FileCommands;
class FixedTextMemo;
class PrintPage;
class TKelvaroForm;
class UndoHistory;

class TPlenova : public QMainWindow {
    Q_OBJECT
  public:
    // Builds every control at its design values; no handler runs while it does.
    explicit TPlenova(Calculator& calc);

    // The start-up computation, run once the window is complete, in a unit system: IP puts
    // the design positions on the IP grids, as View > Units > IP does.
    void FormCreate(UnitSystem units = UnitSystem::SI);

    // View > Units: every slider to the other system's grid, one step to undo.
    void switchUnits(UnitSystem units);

    // The About box that AboutClick shows: a hidden child of this window, made when it is
    // first asked for and kept for the rest of the run.
    TKelvaroForm& aboutBox();

    // The Print page: the report's miniature, its title box and its buttons.
    PrintPage* printPage() const { return TabSheet4; }

    QTabWidget* pageControl() const { return PageControl; }

    // New, Open…, Save, Save As…, Export Values… and the file named on the command line.
    FileCommands& fileCommands() const { return *files_; }

    // Undo and redo: one step per user action that changed the readings.
    UndoHistory& undoHistory() const { return *history_; }

    // Before a command: an open typed-reading editor applies its changed text. False, with
    // the editor left open and saying why, when the text is not a reading.
    bool applyOpenEditor();

    // Event handlers, each run behind the error box.
    void PrintClick();
    void CloseClick();
    void AboutClick();
    void PageControlChange();
    void Button1Click();
    void Button2Click();
    // Opens the psychrometric chart, or raises it when it is open already.
    void ChartClick();
    ChartWindow* chartWindow() const;

  protected:
    // Close, the window's close button and the end of the session: asks before unsaved
    // changes are lost.
    void closeEvent(QCloseEvent* event) override;
    // A page change by the tab bar or the keyboard first applies an open editor's text.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createPages();
    void createMenu();
    void createEditMenu();
    void createUnitsMenu();
    void createConnections();
    void connectHistory();
    // Runs a menu command once an open editor's text has been applied.
    template <typename Command>
    void connectCommand(QAction* action, Command command);
    void sliderMoved(SliderBar* bar);
    void showDocument();
    void showUnits();

    Calculator& calc_;
    QTabWidget* PageControl = nullptr;
    CalculationPage* TabSheet1 = nullptr;
    CalculationPage* TabSheet2 = nullptr;
    CalculationPage* TabSheet3 = nullptr;
    CalculationPage* TabSheetComfort = nullptr;
    PrintPage* TabSheet4 = nullptr;
    QWidget* TabSheet5 = nullptr;
    FixedTextMemo* MemoInstructions = nullptr;
    QMenu* File1 = nullptr;
    FileCommands* files_ = nullptr;
    QAction* New = nullptr;
    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;
    QAction* ExportValues = nullptr;
    QAction* Print = nullptr;
    QAction* Close = nullptr;
    QAction* About = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    UndoHistory* history_ = nullptr;
    int dragKey_ = 0;   // the merge key of the drag under way
    int titleKey_ = 0;  // the merge key of the title's typing; 0: the next typing starts one
    TKelvaroForm* aboutBox_ = nullptr;
    QMenu* View1 = nullptr;
    QAction* Chart = nullptr;
    QMenu* Units1 = nullptr;
    QAction* UnitsSI = nullptr;
    QAction* UnitsIP = nullptr;
    QPointer<ChartWindow> chartWindow_;  // deleted when closed: it keeps nothing
};

}  // namespace plenova
