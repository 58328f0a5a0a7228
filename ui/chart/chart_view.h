// The chart on screen: the picture drawn as large as the widget, the grid kept between
// paints, and the state under the mouse read out through the program's formulas. With the
// plot focused, the arrow keys move a cross-hair that the read-out follows (Shift: larger
// steps), so the chart reads out without a mouse; the focused plot is outlined, as a focused
// slider is.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "chart/chart_scene.h"
#include "ui/chart/chart_picture.h"

namespace plenova {

class Calculator;

class ChartView : public QWidget {
    Q_OBJECT
  public:
    ChartView(const Calculator& calc, QWidget* parent);

    // The pages changed: the next paint reads them afresh.
    void refresh();
    void setActivePage(chart::ChartPage page);

    // The picture as the next paint draws it.
    ChartPicture picture() const;
    const ChartGrid& grid() const { return grid_; }
    int paintCount() const { return paints_; }

    // The read-out text for a point of the widget, or of the chart's plane, at the chart's
    // current pressure and range; empty outside the plot and below its lower edge.
    QString readOutAt(const QPointF& position) const;
    QString readOutOf(const chart::ChartPoint& point) const;

    // The keyboard's cross-hair, when the arrow keys have placed one.
    std::optional<chart::ChartPoint> crossHair() const { return crossHair_; }

    // The arrow keys' steps: plain, and with Shift.
    static constexpr double kStepDryBulb = 0.1;      // °C
    static constexpr double kStepMoisture = 0.0001;  // kg/kg
    static constexpr double kStepDryBulbIp = 0.1;    // °F
    static constexpr double kStepMoistureIp = 1;     // gr/lb
    static constexpr double kLargeStep = 10;         // times the plain step

  Q_SIGNALS:
    void readOutChanged(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    const chart::ChartScene& scene() const;
    // The accessible description: the legend's points in words, as the pages stand.
    void describe();
    void emitReadOut(const std::function<QString()>& reading);

    const Calculator& calc_;
    chart::ChartPage active_ = chart::ChartPage::Mixing;
    mutable std::optional<chart::ChartScene> scene_;  // empty: read the pages again
    ChartGrid grid_;
    std::optional<chart::ChartPoint> crossHair_;
    std::optional<QPointF> mouse_;  // the last mouse position over the plot
    int paints_ = 0;
    bool describePending_ = false;
};

}  // namespace plenova
