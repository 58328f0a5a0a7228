#include "ui/report/print_page.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "chart/chart_scene.h"
#include "modules/calculator.h"
#include "ui/chart/chart_picture.h"
#include "ui/report/report_miniature.h"
#include "ui/widgets/design_fonts.h"
#include "ui/widgets/handler_boundary.h"
#include "ui/widgets/key_push_button.h"

namespace plenova {

namespace {

QFont arial8(bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

// Undo and redo keys: the line edit's own and the window's (Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y).
bool isUndoOrRedo(const QKeyEvent* event) {
    const QKeyCombination combination = event->keyCombination();
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           combination == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

// The page title box. Alt with a letter is a menu's mnemonic or nothing: never text. Undo and
// redo are the window's: the title's typing is already one step of its history, and the box's
// own undo would only record a new step.
class TitleBox : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    bool event(QEvent* event) override {
        // Not claimed as the line edit claims them, so they reach the window's shortcuts.
        if (event->type() == QEvent::ShortcutOverride &&
            isUndoOrRedo(static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return false;
        }
        return QLineEdit::event(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const auto modifiers = event->modifiers();
        if ((modifiers & Qt::AltModifier) != 0 && (modifiers & Qt::ControlModifier) == 0) {
            event->ignore();
            return;
        }
        // With nothing to undo the window's shortcut is disabled and the key arrives here.
        if (isUndoOrRedo(event)) {
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The menu's Undo and Redo take the window's steps, as the keys do. The line edit
        // names them in its own words, before the shortcut.
        const std::pair<const char*, const char*> items[] = {{"&Undo", "Undo"}, {"&Redo", "Redo"}};
        for (QAction* own : menu->actions()) {
            for (const auto& [caption, command] : items) {
                if (own->text().section(QLatin1Char('\t'), 0, 0) !=
                    QCoreApplication::translate("QLineEdit", caption)) {
                    continue;
                }
                auto* windows = window()->findChild<QAction*>(QLatin1String(command));
                disconnect(own, &QAction::triggered, this, nullptr);
                own->setObjectName(QLatin1String(command));
                own->setEnabled(windows != nullptr && windows->isEnabled());
                if (windows != nullptr) {
                    connect(own, &QAction::triggered, windows, &QAction::trigger);
                }
            }
        }
        menu->popup(event->globalPos());
    }
};

QPushButton* pushButton(const QString& caption, const char* name, QRect geometry, QWidget* parent) {
    auto* button = new KeyPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

PrintPage::PrintPage(Calculator& calc, QWidget* parent)
    : QWidget(parent), calc_(calc), QuickRep_(calc.report, this) {
    // The preview's "Include the chart": the chart of the pages as they stand when it opens.
    QuickRep_.setChartSource(
        [&calc] { return ChartPicture(chart::captureScene(calc), chart::ChartPage::Mixing); });
    setAutoFillBackground(true);
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
}

PrintPage::~PrintPage() {
    calc_.EditQRtitle.setView(nullptr);
}

void PrintPage::setVisible(bool visible) {
    if (visible && miniature_ == nullptr) {
        // Made while the page is still hidden, so that they show with it.
        createControls();
        createConnections();
    }
    QWidget::setVisible(visible);
}

void PrintPage::createControls() {
    miniature_ = new ReportMiniature(calc_.report, this);
    miniature_->setObjectName(QStringLiteral("QuickRep"));
    miniature_->move(8, 8);

    pageTitleCaption_ = new QLabel(tr("Page Title"), this);
    pageTitleCaption_->setFont(arial8(true));
    pageTitleCaption_->move(304, 16);
    pageTitleCaption_->adjustSize();

    EditQRtitle_ = new TitleBox(QString::fromStdString(calc_.EditQRtitle.text()), this);
    EditQRtitle_->setObjectName(QStringLiteral("EditQRtitle"));
    EditQRtitle_->setFont(arial8(false));
    QPalette black = EditQRtitle_->palette();
    black.setColor(QPalette::Text, Qt::black);
    EditQRtitle_->setPalette(black);
    EditQRtitle_->setGeometry(304, 32, 233, 22);

    ButtonPreview_ = pushButton(tr("Preview"), "ButtonPreview", {392, 128, 75, 25}, this);
    ButtonPrint_ = pushButton(tr("Print"), "ButtonPrint", {392, 168, 75, 25}, this);

    setTabOrder(EditQRtitle_, ButtonPreview_);
    setTabOrder(ButtonPreview_, ButtonPrint_);
}

void PrintPage::createConnections() {
    // The title box mirrors the model's text; typing goes to the model, whose change handler
    // sets the page title.
    calc_.EditQRtitle.setView([this](const std::string& text) {
        const QString shown = QString::fromStdString(text);
        if (EditQRtitle_->text() != shown) {
            const QSignalBlocker quiet(EditQRtitle_);
            EditQRtitle_->setText(shown);
        }
    });
    connect(EditQRtitle_, &QLineEdit::textChanged, this, &PrintPage::EditQRtitleChange);
    connect(ButtonPreview_, &QPushButton::clicked, this, &PrintPage::ButtonPreviewClick);
    connect(ButtonPrint_, &QPushButton::clicked, this, &PrintPage::ButtonPrintClick);
}

void PrintPage::EditQRtitleChange(const QString& text) {
    runHandler(this, [&] { calc_.EditQRtitle.setText(text.toStdString()); });
    Q_EMIT titleEdited();
}

void PrintPage::PrintClick() {
    runHandler(this, [this] {
        calc_.report.QRGenerate();
        QuickRep_.print();
    });
}

void PrintPage::ButtonPrintClick() {
    PrintClick();
}

void PrintPage::ButtonPreviewClick() {
    runHandler(this, [this] { QuickRep_.preview(); });
}

}  // namespace plenova
