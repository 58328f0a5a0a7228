/*
 * Slider, Label and TextBox each hold their value and push every stored change to an optional view
 * callback. Slider and TextBox also run a change handler, but only when the value actually
 * changes. A Slider's position is always clamped into its range, and place and regrid move it
 * without the handler.
 */
#include "modules/controls.h"

#include <algorithm>

namespace plenova {

Slider::Slider(std::string name, int min, int max, int position, int smallStep, int largeStep)
    : name_(std::move(name)),
      min_(min),
      max_(max),
      position_(std::clamp(position, min, max)),
      smallStep_(smallStep),
      largeStep_(largeStep) {}

void Slider::setPosition(long long requested) {
    // Clamping in long long before narrowing sends a request beyond int's range to min or max
    // instead of wrapping.
    const int clamped = static_cast<int>(std::clamp<long long>(requested, min_, max_));
    if (clamped == position_) {
        return;
    }
    position_ = clamped;
    if (view_) {
        // The view updates before the handler runs, so a recalculation already sees the new
        // position shown.
        view_(position_);
    }
    if (onChange_) {
        onChange_();
    }
}

void Slider::place(int position) {
    position_ = std::clamp(position, min_, max_);
    if (view_) {
        view_(position_);
    }
}

void Slider::regrid(int min, int max, int position) {
    min_ = min;
    max_ = max;
    if (rangeView_) {
        rangeView_(min_, max_);
    }
    place(position);
}

Label::Label(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

void Label::setText(std::string text) {
    text_ = std::move(text);
    if (view_) {
        view_(text_);
    }
}

TextBox::TextBox(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)) {}

void TextBox::setText(std::string text) {
    // Setting the same text again calls neither the view nor the handler, so nothing recalculates.
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    if (view_) {
        view_(text_);
    }
    if (onChange_) {
        onChange_();
    }
}

}  // namespace plenova
