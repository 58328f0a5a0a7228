// The label that shows a model Label's text on a page. It sizes itself to its text with its
// left edge fixed, as every value label of the calculation pages does: first once it is both
// polished and showing a computed text, then at every change of text. So only the start-up
// computation's texts are laid out, not the design texts before them, although the first page
// is polished when it joins the tab control, before that computation. (A label shown before
// any computation is sized to its design text by Qt, as any child never resized is.) A text
// wider than the room before the next thing on its line is drawn in a smaller size of the same
// font, never cut short.
#pragma once

#include <QLabel>
#include <string>

#include "modules/controls.h"

namespace plenova {

class ValueLabel : public QLabel {
    Q_OBJECT
  public:
    ValueLabel(Label& model, const QFont& font, QWidget* parent);
    ~ValueLabel() override;

    // Makes the label a focus stop that takes a typed reading of its own: Enter or F2 asks
    // for the editor, and the focused label is outlined.
    void acceptTyping();

    // What a listener hears the value called ("Mixed air RH"): from then on the label's
    // accessible name is that caption and its value in words ("Mixed air RH, 49.3 %").
    void setSpokenCaption(const QString& caption);
    const QString& spokenCaption() const { return spokenCaption_; }

    // The width the text may take; 0: no limit.
    void setRoom(int pixels);
    int room() const { return room_; }

  Q_SIGNALS:
    void doubleClicked();
    // Enter or F2 on a label that takes typing.
    void editRequested();
    // The label shows the model's text (changed or not): what follows it can read text().
    void textShown();

  protected:
    bool event(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void showText(const std::string& text);
    // Chooses the font size the text fits its room in and sizes the label to the text.
    void settle();
    // The accessible name: the spoken caption and the value in words.
    void speak();

    Label& model_;
    QFont designFont_;
    QString spokenCaption_;
    int room_ = 0;
    bool computed_ = false;  // the model has given a text since the label was made
};

}  // namespace plenova
