/*
 * Shows a model Label's text and refits it. The model's view callback marks the label computed
 * before showing the text. settle then shrinks the design font until the text fits its room and
 * resizes the label. settle runs from showText once the label is polished, or from event() when a
 * computed text came before the Polish event. speak rebuilds the accessible name at each shown
 * text once a caption is set.
 */
#include "ui/widgets/value_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "modules/spoken_value.h"

namespace plenova {

namespace {
// This is the floor for shrinking: a text still too wide at 6 pixels is drawn at 6 pixels, wider
// than its room.
constexpr int kSmallestPixelSize = 6;
constexpr const char* kTypingHint = "press Enter to type a reading";
}  // namespace

ValueLabel::ValueLabel(Label& model, const QFont& font, QWidget* parent)
    : QLabel(parent), model_(model), designFont_(font) {
    setObjectName(QString::fromStdString(model.name()));
    setFont(font);
    setTextFormat(Qt::PlainText);
    showText(model.text());
    model_.setView([this](const std::string& text) {
        // Set before showText, so this text and every later one are settled; the constructor's
        // design text is not.
        computed_ = true;
        showText(text);
    });
}

ValueLabel::~ValueLabel() {
    model_.setView({});
}

bool ValueLabel::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    // A label whose computed text arrived before it was polished is settled here, after QLabel has
    // handled the event.
    if (event->type() == QEvent::Polish && computed_) {
        settle();
    }
    return handled;
}

void ValueLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

void ValueLabel::acceptTyping() {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(QString::fromLatin1(kTypingHint));
}

void ValueLabel::setSpokenCaption(const QString& caption) {
    spokenCaption_ = caption;
    speak();
}

void ValueLabel::speak() {
    if (spokenCaption_.isEmpty()) {
        return;  // a label no table names reads as its text
    }
    const QString spoken = QString::fromStdString(spokenValue(text().toStdString()));
    // Qt raises the name-change event a screen reader follows.
    setAccessibleName(spokenCaption_ + QStringLiteral(", ") + spoken);
}

void ValueLabel::keyPressEvent(QKeyEvent* event) {
    // Only a label made a focus stop by acceptTyping reacts to Enter or F2; any other label passes
    // the key to QLabel.
    if (focusPolicy() != Qt::NoFocus &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
         event->key() == Qt::Key_F2)) {
        event->accept();
        Q_EMIT editRequested();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ValueLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        // Outlined like a focused slider: the keys act on it.
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

void ValueLabel::setRoom(int pixels) {
    room_ = pixels;
    // Shown again so that the new room takes effect at once, through settle.
    showText(model_.text());
}

void ValueLabel::showText(const std::string& text) {
    setText(QString::fromStdString(text));
    // Before polishing, the first settle is left to the Polish event in event().
    if (computed_ && testAttribute(Qt::WA_WState_Polished)) {
        settle();
    }
    speak();
    Q_EMIT textShown();
}

void ValueLabel::settle() {
    QFont font = designFont_;
    // For example, a 14-pixel font whose text measures 130 pixels against a room of 100 loses one
    // pixel at a time until the text measures 100 or less, or the size reaches 6.
    if (room_ > 0) {
        while (font.pixelSize() > kSmallestPixelSize &&
               QFontMetrics(font).horizontalAdvance(text()) > room_) {
            font.setPixelSize(font.pixelSize() - 1);
        }
    }
    // Each settle starts from the design font, so a shorter text grows back; setFont is called
    // only when the size differs.
    if (font != this->font()) {
        setFont(font);
    }
    // Outside a layout a label keeps its old size; the top-left corner stays where it is.
    adjustSize();
}

}  // namespace plenova
