// The one-line editor that opens in place of a slider's value label, for a reading typed
// off an instrument instead of a slider moved to it, and in place of a label that takes a
// reading of its own (a relative humidity, a dew point, the return-air share). Enter applies,
// Escape cancels, Tab applies and moves on; losing the focus applies a changed text and drops a
// bad one; a click elsewhere in the window applies a changed text. A reading goes through the
// slider model's setter, as any move does.
#pragma once

#include <QLineEdit>

#include "modules/typed_reading.h"

class QLabel;

namespace plenova {

class Calculator;
class Slider;
class SliderBar;
class ValueLabel;

class ReadingEditor : public QLineEdit {
    Q_OBJECT
  public:
    // `messageArea` holds the message for a bad reading: a widget large enough to show it
    // below the editor wherever the label stands (the page).
    ReadingEditor(SliderBar& slider, ValueLabel& label, const Calculator& calc,
                  QWidget* messageArea);
    // The editor of a label that takes a reading of its own (a relative humidity, a dew
    // point, the return-air share): the reading moves the slider it names, found on `page`.
    ReadingEditor(ValueLabel& label, Calculator& calc, QWidget* messageArea);

    // Shows the current reading over the label, selected, with the focus.
    void open();
    bool isOpen() const { return open_; }
    // Before a command of the window: applies a changed text and closes, or, when the text
    // is not a reading, shows why, stays open and returns false: the command must not run.
    bool applyBeforeCommand();
    // What the editor says about the last bad reading; empty while there is none.
    QString message() const;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // While open: a mouse press elsewhere in the window applies a changed text.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Then { BackToSlider, NextStop, PreviousStop, LeaveFocus };

    // A typed text read: the slider to move and where, or why not.
    struct Reading {
        Slider* slider = nullptr;
        int position = 0;
        QString problem;  // empty when the reading is good
    };

    ReadingEditor(ValueLabel& label, QWidget& home, const Calculator& calc, QWidget* messageArea);
    Reading read() const;
    QString startText() const;
    // Applies the text when it is a reading and closes; else shows why and stays open.
    bool commit(Then then);
    void apply(const Reading& reading);
    void close(Then then);
    void showProblem(const QString& problem);
    void placeOverLabel();

    SliderBar* slider_ = nullptr;  // the slider's editor
    Calculator* calc_ = nullptr;   // the label's editor
    ValueLabel& label_;
    QWidget& home_;  // where the focus goes back to, and Tab moves on from
    const Calculator& view_;
    QLabel* message_;
    QString opened_;  // the text as the editor opened
    bool open_ = false;
};

}  // namespace plenova
