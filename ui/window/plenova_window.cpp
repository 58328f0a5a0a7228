/*
 * The main window builds its tab pages, then its menu bar (which also makes the undo history and
 * the file commands), then wires the two together, and that order matters because the connections
 * use all of them. Menu commands pass through connectCommand, which runs them only once an open
 * reading editor has applied its text; the tab bar and Ctrl-key page changes are gated the same
 * way in eventFilter. Each user action that may change the readings ends with history_->record,
 * using dragKey_ and titleKey_ to merge a slider drag or a stretch of title typing into one step.
 * The history's documentChanged signal drives the title bar and the unit checks.
 */
#include "ui/window/plenova_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "modules/calculator.h"
#include "ui/chart/chart_window.h"
#include "ui/pages/calculation_page.h"
#include "ui/pages/fixed_texts.h"
#include "ui/pages/screen_values.h"
#include "ui/report/print_page.h"
#include "ui/widgets/design_fonts.h"
#include "ui/widgets/fixed_text_memo.h"
#include "ui/widgets/handler_boundary.h"
#include "ui/widgets/identity.h"
#include "ui/widgets/reading_editor.h"
#include "ui/widgets/slider_bar.h"
#include "ui/window/file_commands.h"
#include "ui/window/kelvaro_form.h"
#include "ui/window/undo_history.h"

namespace plenova {

namespace {

// With the layout's SetFixedSize constraint, the window's size is this client size plus the menu
// bar.
constexpr int kClientWidth = 559;
constexpr int kClientHeight = 406;
// The tab control reaches just past the client area's left, right and bottom edges.
const QRect kPageControlGeometry(-1, 8, 561, 409);
// Placed inside TabSheet5, not inside the tab control.
const QRect kInstructionsGeometry(0, 0, 553, 369);

// A fixed single border: close and minimise, no maximise.
constexpr Qt::WindowFlags kMainWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

// calc_ is a reference, so the Calculator must outlive the window.
TPlenova::TPlenova(Calculator& calc) : QMainWindow(nullptr, kMainWindowFlags), calc_(calc) {
    setObjectName(QStringLiteral("Plenova"));
    setWindowTitle(QString::fromLatin1(kApplicationTitle));
    setFont(arial8());
    {
        // No widget of the pages resolves the desktop's font on its way to the window's.
        const DesignApplicationFont designFont;
        createPages();
    }
    // The menus are windows of their own, in the desktop's font.
    createMenu();
    // Must follow createMenu, because it connects history_, files_ and the actions made there.
    createConnections();
    // The client area below the menu bar is fixed; the window follows it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The tab control sits at x = -1 inside a fixed 559×406 client widget; it is 561 wide and 409
// tall, so its left, right and bottom edges are clipped.
void TPlenova::createPages() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);

    PageControl = new QTabWidget(client);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(kPageControlGeometry);
    PageControl->setTabPosition(QTabWidget::North);

    // Each page is made inside the tab control, so that it has the window's font from the
    // start: a page made without a parent would resolve the default font first.
    TabSheet1 = new CalculationPage(mixingLayout(), calc_, PageControl);
    // All four calculation pages share one Calculator and differ only in the layout they are
    // given.
    TabSheet2 = new CalculationPage(coolingLayout(), calc_, PageControl);
    TabSheet3 = new CalculationPage(heatingLayout(), calc_, PageControl);
    TabSheetComfort = new CalculationPage(comfortLayout(), calc_, PageControl);
    TabSheet4 = new PrintPage(calc_, PageControl);
    TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
    TabSheet4->setBackgroundRole(QPalette::Button);  // button face, as the Print page was drawn
    TabSheet4->setAutoFillBackground(true);
    TabSheet5 = new QWidget(PageControl);
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    MemoInstructions = new FixedTextMemo(instructionLines(), Qt::AlignLeft, TabSheet5);
    MemoInstructions->setObjectName(QStringLiteral("MemoInstructions"));
    MemoInstructions->setFrameShape(QFrame::NoFrame);
    MemoInstructions->setGeometry(kInstructionsGeometry);

    // The order of addTab sets the tab indices: mixing, cooling, heating, comfort, Print,
    // Instructions.
    PageControl->addTab(TabSheet1, QString::fromLatin1(mixingLayout().tabCaption));
    PageControl->addTab(TabSheet2, QString::fromLatin1(coolingLayout().tabCaption));
    PageControl->addTab(TabSheet3, QString::fromLatin1(heatingLayout().tabCaption));
    PageControl->addTab(TabSheetComfort, QString::fromLatin1(comfortLayout().tabCaption));
    PageControl->addTab(TabSheet4, QStringLiteral("Print"));
    PageControl->addTab(TabSheet5, QStringLiteral("Instructions"));
    // The window opens on the first page.
    PageControl->setCurrentWidget(TabSheet1);
}

void TPlenova::createMenu() {
    menuBar()->setNativeMenuBar(false);  // the client area lies below a menu bar of our own
    // Captions carry mnemonics: Alt+F opens "File", Alt+K chooses "Kelvaro".
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    File1->setObjectName(QStringLiteral("File1"));
    // The history must exist before files_, which is given a reference to it.
    history_ = new UndoHistory(calc_, *this);
    files_ = new FileCommands(calc_, *this, *history_);
    // Adds an item to File1 with an object name and a shortcut; an empty QKeySequence, as for
    // Export Values, gives it no shortcut.
    const auto fileItem = [this](const QString& caption, const char* name, QKeySequence key) {
        QAction* item = File1->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(key);
        return item;
    };
    New = fileItem(QStringLiteral("&New"), "New", QKeySequence(Qt::CTRL | Qt::Key_N));
    Open = fileItem(QStringLiteral("&Open\u2026"), "Open", QKeySequence(Qt::CTRL | Qt::Key_O));
    Save = fileItem(QStringLiteral("&Save"), "Save", QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs = fileItem(QStringLiteral("Save &As\u2026"), "SaveAs",
                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    File1->addSeparator();
    ExportValues = fileItem(QStringLiteral("&Export Values\u2026"), "ExportValues", {});
    File1->addSeparator();
    Print = File1->addAction(QStringLiteral("&Print"));
    Print->setObjectName(QStringLiteral("Print"));
    Print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Close = File1->addAction(QStringLiteral("&Close"));
    Close->setObjectName(QStringLiteral("Close"));
    // This shortcut runs CloseClick, so it reaches closeEvent like the title-bar close button.
    Close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    // An item of the bar itself: choosing it acts at once.
    About = menuBar()->addAction(QStringLiteral("&Kelvaro"));
    About->setObjectName(QStringLiteral("About"));
    // Ctrl+F opens the About box.
    About->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));

    // The chart comes after the existing items, which keep their places.
    View1 = menuBar()->addMenu(QStringLiteral("&View"));
    View1->setObjectName(QStringLiteral("View1"));
    Chart = View1->addAction(QStringLiteral("&Psychrometric Chart"));
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // Needs View1, since the Units submenu is added to it.
    createUnitsMenu();

    // Undo and redo come last: "Kelvaro" stays right after "File", every item in its place.
    createEditMenu();

    // The shortcuts belong to the window, whichever page has the focus.
    addActions({New, Open, Save, SaveAs, Print, Close, Undo, Redo, About, Chart});
}

// Undo and Redo start disabled; connectHistory enables them from the stack's canUndoChanged and
// canRedoChanged.
void TPlenova::createEditMenu() {
    Edit1 = menuBar()->addMenu(QStringLiteral("&Edit"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Undo = Edit1->addAction(QStringLiteral("&Undo"));
    Undo->setObjectName(QStringLiteral("Undo"));
    Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Undo->setEnabled(false);
    Redo = Edit1->addAction(QStringLiteral("&Redo"));
    Redo->setObjectName(QStringLiteral("Redo"));
    // Either shortcut redoes.
    Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Redo->setEnabled(false);
}

void TPlenova::createUnitsMenu() {
    Units1 = View1->addMenu(QStringLiteral("&Units"));
    Units1->setObjectName(QStringLiteral("Units1"));
    // A QActionGroup is exclusive by default, so checking one unit item unchecks the other.
    auto* oneAtATime = new QActionGroup(Units1);
    const auto unitsItem = [this, oneAtATime](const QString& caption, const char* name) {
        QAction* item = Units1->addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        oneAtATime->addAction(item);
        return item;
    };
    UnitsSI = unitsItem(QStringLiteral("&SI"), "UnitsSI");
    UnitsIP = unitsItem(QStringLiteral("&IP"), "UnitsIP");
    // The initial check follows calc_.units() and not a fixed default.
    showUnits();
}

void TPlenova::createConnections() {
    // Only the four calculation pages take user input this way; the Print page and the
    // Instructions page are left out.
    for (CalculationPage* page : {TabSheet1, TabSheet2, TabSheet3, TabSheetComfort}) {
        page->acceptUserInput();
    }
    connect(TabSheet2->button("Button1"), &QPushButton::clicked, this, &TPlenova::Button1Click);
    connect(TabSheet3->button("Button2"), &QPushButton::clicked, this, &TPlenova::Button2Click);
    connect(PageControl, &QTabWidget::currentChanged, this, &TPlenova::PageControlChange);
    // Only the items connected through connectCommand wait for an open editor. Close and About are
    // connected directly, and Close still reaches applyOpenEditor through closeEvent.
    connectCommand(New, [this] { files_->NewClick(); });
    connectCommand(Open, [this] { files_->OpenClick(); });
    connectCommand(Save, [this] { files_->SaveClick(); });
    connectCommand(SaveAs, [this] { files_->SaveAsClick(); });
    connectCommand(ExportValues, [this] { files_->ExportValuesClick(); });
    connectCommand(Print, [this] { PrintClick(); });
    connect(Close, &QAction::triggered, this, &TPlenova::CloseClick);
    connect(About, &QAction::triggered, this, &TPlenova::AboutClick);
    connectCommand(Chart, [this] { ChartClick(); });
    connectCommand(UnitsSI, [this] { switchUnits(UnitSystem::SI); });
    connectCommand(UnitsIP, [this] { switchUnits(UnitSystem::IP); });
    // A click on a tab and Ctrl+Tab change the page only once an open editor has applied.
    PageControl->tabBar()->installEventFilter(this);
    // The tab widget itself is watched for Ctrl+Tab and Ctrl+PageUp/PageDown key presses.
    PageControl->installEventFilter(this);
    connectHistory();
}

template <typename Command>
void TPlenova::connectCommand(QAction* action, Command command) {
    connect(action, &QAction::triggered, this, [this, command] {
        if (applyOpenEditor()) {
            command();
        }
    });
}

void TPlenova::connectHistory() {
    QUndoStack& stack = history_->stack();
    // Undo and redo set titleKey_ to 0, so title typing after them starts a new step instead of
    // merging with an earlier one.
    connectCommand(Undo, [this, &stack] {
        titleKey_ = 0;
        stack.undo();
    });
    connectCommand(Redo, [this, &stack] {
        titleKey_ = 0;
        stack.redo();
    });
    // Builds a menu caption from a step name: step "Altitude" gives "&Undo Altitude"; an empty
    // step name leaves just "&Undo".
    const auto named = [](const QString& verb, const QString& step) {
        return step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
    };
    connect(&stack, &QUndoStack::canUndoChanged, Undo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, Redo, &QAction::setEnabled);
    connect(&stack, &QUndoStack::undoTextChanged, Undo,
            [this, named](const QString& step) { Undo->setText(named(tr("&Undo"), step)); });
    connect(&stack, &QUndoStack::redoTextChanged, Redo,
            [this, named](const QString& step) { Redo->setText(named(tr("&Redo"), step)); });
    // Also fires on every stack index change, because UndoHistory forwards indexChanged to
    // documentChanged.
    connect(history_, &UndoHistory::documentChanged, this, &TPlenova::showDocument);

    for (CalculationPage* page : {TabSheet1, TabSheet2, TabSheet3, TabSheetComfort}) {
        for (SliderBar* bar : page->sliders()) {
            // Each press takes a fresh key, so every move during one drag merges into a single
            // step, while two separate drags stay two steps.
            connect(bar, &QAbstractSlider::sliderPressed, this,
                    [this] { dragKey_ = history_->newMergeKey(); });
            connect(bar, &SliderBar::userMoved, this, [this, bar] { sliderMoved(bar); });
        }
    }
    // The first edit after a reset takes a new key, and later edits reuse it, so a run of typing
    // becomes one "Page Title" step. Any slider, units, button, undo or redo action ends the run
    // by setting titleKey_ to 0.
    connect(TabSheet4, &PrintPage::titleEdited, this, [this] {
        if (titleKey_ == 0) {
            titleKey_ = history_->newMergeKey();
        }
        history_->record(tr("Page Title"), titleKey_);
    });
}

// Moves made while the slider is held down use dragKey_ and merge; clicks and keyboard steps use 0
// and become separate steps. The three altitude sliders, identified by their model's address, all
// record as "Altitude"; every other slider records under its own caption.
void TPlenova::sliderMoved(SliderBar* bar) {
    titleKey_ = 0;
    const Slider& model = bar->model();
    const bool altitude = &model == &calc_.altitude.mAltScrollBar ||
                          &model == &calc_.altitude.ScrollBarMAmAltitude ||
                          &model == &calc_.altitude.ScrollBarHeatMetersAltitude;
    const QString name =
        altitude ? tr("Altitude") : QString::fromStdString(sliderCaption(model.name()));
    history_->record(name, bar->isSliderDown() ? dragKey_ : 0);
}

void TPlenova::showUnits() {
    UnitsSI->setChecked(calc_.units() == UnitSystem::SI);
    UnitsIP->setChecked(calc_.units() == UnitSystem::IP);
}

// The switch runs behind runHandler. It is then recorded as a "Units" step, which is pushed only
// if the readings actually changed. showUnits then sets both checks from calc_.units(), whatever
// the switch did.
void TPlenova::switchUnits(UnitSystem units) {
    titleKey_ = 0;
    runHandler(this, [this, units] { calc_.switchUnits(units); });
    history_->record(tr("Units"));
    showUnits();
}

// With no file, the title is just the application title and never carries the modified mark.
void TPlenova::showDocument() {
    showUnits();  // an undo, a redo or an opened file may bring other units
    const QString& file = history_->document().file;
    const QString application = QString::fromLatin1(kApplicationTitle);
    if (file.isEmpty()) {
        setWindowModified(false);
        setWindowTitle(application);
        return;
    }
    // "[*]" in a file name is text, not the mark.
    QString name = QFileInfo(file).fileName();
    // Qt treats "[*]" in a window title as the place for the modified mark, and "[*][*]" as a
    // literal "[*]". For example, a file "a[*].pln" gives the title "a[*][*].pln[*] — …", which
    // shows "a[*].pln" followed by the mark.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(name + QStringLiteral("[*] \u2014 ") + application);
    // isModified is false whenever no file is set, so it can be true only on this path.
    setWindowModified(history_->isModified());
}

// Only the first open ReadingEditor among the window's children is asked, and its answer decides.
// With no editor open, the command goes ahead.
bool TPlenova::applyOpenEditor() {
    for (ReadingEditor* editor : findChildren<ReadingEditor*>()) {
        if (editor->isOpen()) {
            return editor->applyBeforeCommand();
        }
    }
    return true;
}

void TPlenova::closeEvent(QCloseEvent* event) {
    // The editor is applied first, so rejected text stops the close before the unsaved-changes
    // question is asked; an ignored event keeps the window open.
    if (!applyOpenEditor() || !files_->mayDiscardChanges()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool TPlenova::eventFilter(QObject* watched, QEvent* event) {
    // A mouse press or wheel on the tab bar, or Ctrl with Tab, Backtab, PageUp or PageDown on the
    // tab widget, counts as a page change. Every other event passes through unchanged.
    bool changesPage = false;
    if (watched == PageControl->tabBar()) {
        changesPage = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel;
    } else if (watched == PageControl && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        changesPage = (key->modifiers() & Qt::ControlModifier) != 0 &&
                      (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                       key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
    }
    if (changesPage && !applyOpenEditor()) {
        return true;  // the page stays, with the editor and its message
    }
    return QMainWindow::eventFilter(watched, event);
}

// history_->start must come after the start-up computation, so that the computed readings become
// the first state and not an undoable step.
void TPlenova::FormCreate(UnitSystem units) {
    runHandler(this, [this, units] { calc_.FormCreate(units); });
    showUnits();
    history_->start();
}

void TPlenova::PrintClick() {
    TabSheet4->PrintClick();  // the report fill, then print; it shows its own errors
}

// Goes through closeEvent, so the editor check and the unsaved-changes question apply.
void TPlenova::CloseClick() {
    close();
}

// Made on first use as a child of this window and reused on every later call; it is destroyed
// along with the window.
TKelvaroForm& TPlenova::aboutBox() {
    if (aboutBox_ == nullptr) {
        aboutBox_ = new TKelvaroForm(this);
    }
    return *aboutBox_;
}

void TPlenova::AboutClick() {
    // Blocks until the box is closed.
    aboutBox().showModalOver(*this);
    // Input goes back to the main window, also where no window manager hands it back.
    activateWindow();
}

// A page change is not recorded in the undo history.
void TPlenova::PageControlChange() {
    runHandler(this, [this] { calc_.PageControlChange(); });
}

// The step is named after the button's caption with its mnemonic '&' removed; it is pushed only if
// the click changed the readings.
void TPlenova::Button1Click() {
    runHandler(this, [this] { calc_.cooling.Button1Click(); });
    titleKey_ = 0;
    history_->record(TabSheet2->button("Button1")->text().remove(QLatin1Char('&')));
}

void TPlenova::ChartClick() {
    // chartWindow_ is a QPointer, which becomes null once the chart window is deleted on closing,
    // so the next click builds a fresh one.
    if (chartWindow_ == nullptr) {
        chartWindow_ = new ChartWindow(calc_, PageControl, this);
        // The callback asks files_ each time it is called, so the chart always sees the current
        // file and not the one open when the chart was made.
        chartWindow_->setReadingsFile([this] { return files_->currentFile(); });
    }
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

// Null when no chart window is open.
ChartWindow* TPlenova::chartWindow() const {
    return chartWindow_;
}

// Works like Button1Click, but for the heating page's button.
void TPlenova::Button2Click() {
    runHandler(this, [this] { calc_.heating.Button2Click(); });
    titleKey_ = 0;
    history_->record(TabSheet3->button("Button2")->text().remove(QLatin1Char('&')));
}

}  // namespace plenova
