#include "ui/widgets/reading_editor.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "modules/calculator.h"
#include "modules/typed_label.h"
#include "modules/typed_slider.h"
#include "ui/widgets/handler_boundary.h"
#include "ui/widgets/slider_bar.h"
#include "ui/widgets/value_label.h"

namespace plenova {

namespace {

constexpr int kMinimumWidth = 96;  // room for "−10.0 °C" or "0.1837 m³/s" and the cursor
constexpr int kExtraWidth = 24;
constexpr int kVerticalPadding = 3;

// The editor's accessible name: the reading it takes ("Return air dry bulb, type a reading").
QString spokenEditorName(const QString& reading) {
    return reading.isEmpty() ? QString() : reading + QStringLiteral(", type a reading");
}

// The next (or previous) widget that Tab would reach from `from`.
QWidget* focusStopAfter(QWidget* from, bool forward) {
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         w != nullptr && w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisible() && w->isEnabled()) {
            return w;
        }
    }
    return from;
}

}  // namespace

ReadingEditor::ReadingEditor(ValueLabel& label, QWidget& home, const Calculator& calc,
                             QWidget* messageArea)
    : QLineEdit(label.parentWidget()),
      label_(label),
      home_(home),
      view_(calc),
      message_(new QLabel(messageArea)) {
    setFont(label.font());
    setFocusPolicy(Qt::ClickFocus);  // reached by opening it, never by Tab
    hide();

    message_->setTextFormat(Qt::PlainText);
    message_->setFont(label.font());
    message_->setAutoFillBackground(true);
    message_->setForegroundRole(QPalette::ToolTipText);
    message_->setBackgroundRole(QPalette::ToolTipBase);
    message_->setFrameShape(QFrame::Box);
    message_->setMargin(2);
    message_->hide();
}

ReadingEditor::ReadingEditor(SliderBar& slider, ValueLabel& label, const Calculator& calc,
                             QWidget* messageArea)
    : ReadingEditor(label, slider, calc, messageArea) {
    slider_ = &slider;
    setObjectName(slider.objectName() + QStringLiteral("Editor"));
    setAccessibleName(spokenEditorName(slider.accessibleName()));
    message_->setObjectName(objectName() + QStringLiteral("Message"));
}

ReadingEditor::ReadingEditor(ValueLabel& label, Calculator& calc, QWidget* messageArea)
    : ReadingEditor(label, label, calc, messageArea) {
    calc_ = &calc;
    setObjectName(label.objectName() + QStringLiteral("Editor"));
    setAccessibleName(spokenEditorName(label.spokenCaption()));
    message_->setObjectName(objectName() + QStringLiteral("Message"));
}

QString ReadingEditor::startText() const {
    const char separator = view_.decimalSeparator();
    if (slider_ != nullptr) {
        return QString::fromStdString(typedSliderStartText(view_, slider_->model(), separator));
    }
    return QString::fromStdString(
        labelReadingText(view_, label_.objectName().toStdString(), separator));
}

ReadingEditor::Reading ReadingEditor::read() const {
    const char separator = view_.decimalSeparator();
    const std::string typed = text().toStdString();
    Reading reading;
    if (slider_ != nullptr) {
        const SliderTyping result = readTypedSlider(view_, slider_->model(), typed, separator);
        reading.slider = &slider_->model();
        reading.position = result.position;
        if (result.problem != ReadingProblem::None) {
            reading.problem = QString::fromStdString(result.message);
        }
        return reading;
    }
    const LabelReading result =
        readTypedLabel(*calc_, label_.objectName().toStdString(), typed, separator);
    reading.slider = calc_->findSlider(result.slider);
    reading.position = result.position;
    if (result.problem != ReadingProblem::None) {
        reading.problem = QString::fromStdString(result.message);
    }
    return reading;
}

void ReadingEditor::open() {
    if (open_) {
        return;
    }
    open_ = true;
    setText(startText());
    opened_ = text();
    // A press on a label or on empty space takes no focus: it is seen here.
    qApp->installEventFilter(this);
    placeOverLabel();
    label_.hide();
    show();
    raise();
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

QString ReadingEditor::message() const {
    return message_->isVisible() ? message_->text() : QString();
}

bool ReadingEditor::event(QEvent* event) {
    // Tab would move the focus before keyPressEvent saw it: apply first.
    if (open_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            if (key->key() == Qt::Key_Backtab ||
                (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier) != 0)) {
                commit(Then::PreviousStop);
                return true;
            }
            if (key->key() == Qt::Key_Tab) {
                commit(Then::NextStop);
                return true;
            }
        }
    }
    return QLineEdit::event(event);
}

void ReadingEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            commit(Then::BackToSlider);
            return;
        case Qt::Key_Escape:
            event->accept();
            close(Then::BackToSlider);
            return;
        default:
            QLineEdit::keyPressEvent(event);
    }
}

void ReadingEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A context menu or another window taking the keyboard for a while leaves it open.
    if (!open_ || event->reason() == Qt::PopupFocusReason ||
        event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    if (text() == opened_) {
        close(Then::LeaveFocus);
        return;
    }
    Reading reading;
    const bool read = runHandler(this, [&] { reading = this->read(); });
    close(Then::LeaveFocus);  // a bad reading changes nothing
    if (read && reading.problem.isEmpty()) {
        apply(reading);
    }
}

void ReadingEditor::apply(const Reading& reading) {
    // Through the slider's widget, which tells the window of the user's move (a step to undo);
    // a label's reading moves the slider it names, on the same window.
    SliderBar* bar = slider_;
    if (bar == nullptr) {
        bar = window()->findChild<SliderBar*>(QString::fromStdString(reading.slider->name()));
    }
    if (bar != nullptr && &bar->model() == reading.slider) {
        bar->applyTypedPosition(reading.position);
    } else {
        runHandler(this, [&] { reading.slider->setPosition(reading.position); });
    }
}

bool ReadingEditor::eventFilter(QObject* watched, QEvent* event) {
    if (open_ && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* pressed = static_cast<QWidget*>(watched);
        // The editor itself and its context menu (a window of its own) keep it open.
        if (pressed != this && pressed->window() == window() && !isAncestorOf(pressed)) {
            if (text() == opened_) {
                close(Then::LeaveFocus);
            } else {
                commit(Then::LeaveFocus);
            }
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

bool ReadingEditor::applyBeforeCommand() {
    if (!open_) {
        return true;
    }
    if (text() == opened_) {
        close(Then::BackToSlider);
        return true;
    }
    return commit(Then::BackToSlider);
}

bool ReadingEditor::commit(Then then) {
    if (!open_) {
        return true;
    }
    Reading reading;
    if (!runHandler(this, [&] { reading = read(); })) {
        return false;
    }
    if (!reading.problem.isEmpty()) {
        showProblem(reading.problem);
        return false;
    }
    close(then);
    apply(reading);
    return true;
}

void ReadingEditor::close(Then then) {
    // Closed before the focus moves, so that the focus leaving runs nothing more.
    open_ = false;
    qApp->removeEventFilter(this);
    message_->hide();
    setAccessibleDescription(QString());
    label_.show();
    QWidget* target = nullptr;
    switch (then) {
        case Then::BackToSlider:
            target = &home_;
            break;
        case Then::NextStop:
            target = focusStopAfter(&home_, true);
            break;
        case Then::PreviousStop:
            target = focusStopAfter(&home_, false);
            break;
        case Then::LeaveFocus:
            break;
    }
    if (target != nullptr) {
        target->setFocus(then == Then::PreviousStop ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    hide();
}

void ReadingEditor::showProblem(const QString& problem) {
    message_->setText(problem);
    message_->adjustSize();
    // Below the editor, kept inside the page; above it where the page ends first.
    QWidget* area = message_->parentWidget();
    const QPoint below = mapTo(area, QPoint(0, height() + 1));
    const QPoint above = mapTo(area, QPoint(0, -message_->height() - 1));
    QPoint at = below.y() + message_->height() <= area->height() ? below : above;
    at.setX(std::clamp(at.x(), 0, std::max(0, area->width() - message_->width())));
    message_->move(at);
    message_->show();
    message_->raise();
    // Said aloud: the editor keeps the focus, and its description (with Qt's change event)
    // is what a screen reader reads out; platforms that speak alerts get one as well.
    setAccessibleDescription(problem);
    QAccessibleEvent alert(message_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ReadingEditor::placeOverLabel() {
    const QSize text = label_.sizeHint();
    const int width = std::max(kMinimumWidth, text.width() + kExtraWidth);
    QRect area(label_.pos() - QPoint(2, kVerticalPadding),
               QSize(width, text.height() + 2 * kVerticalPadding));
    // Kept inside the group box: a label near its right edge opens leftwards.
    const QWidget* box = parentWidget();
    if (area.right() >= box->width()) {
        area.moveRight(box->width() - 1);
    }
    setGeometry(area);
}

}  // namespace plenova
