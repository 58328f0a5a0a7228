#include "ui/chart/chart_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "chart/chart_texts.h"
#include "chart/ip_measures.h"
#include "chart/spoken_legend.h"

namespace plenova {

ChartView::ChartView(const Calculator& calc, QWidget* parent) : QWidget(parent), calc_(calc) {
    setMouseTracking(true);
    setMinimumSize(700, 480);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Psychrometric chart"));
    describe();
}

void ChartView::refresh() {
    scene_.reset();
    update();
    // Once the handler that recalculated is done: an import recalculates several times.
    if (!describePending_) {
        describePending_ = true;
        QMetaObject::invokeMethod(this, &ChartView::describe, Qt::QueuedConnection);
    }
}

void ChartView::describe() {
    describePending_ = false;
    // The scene read here is the one the next paint draws.
    QString legend;
    try {
        legend = QString::fromStdString(chart::spokenLegend(scene()));
    } catch (const std::exception&) {
        legend.clear();  // the paint shows the error; the description says nothing wrong
    }
    setAccessibleDescription(legend);
}

void ChartView::setActivePage(chart::ChartPage page) {
    active_ = page;
    update();
}

const chart::ChartScene& ChartView::scene() const {
    if (!scene_) {
        scene_ = chart::captureScene(calc_);
    }
    return *scene_;
}

ChartPicture ChartView::picture() const {
    return ChartPicture(scene(), active_);
}

void ChartView::paintEvent(QPaintEvent*) {
    ++paints_;
    QPainter painter(this);
    try {
        const ChartPicture shown = picture();
        shown.paint(painter, QRectF(rect()), &grid_);
        if (crossHair_) {
            const QRectF plot = ChartPicture::plotArea(QRectF(rect()));
            const QPointF at = shown.toPlot(*crossHair_, plot);
            painter.setPen(QPen(QColor(0x22, 0x22, 0x22), 1, Qt::DashLine));
            painter.drawLine(QPointF(plot.left(), at.y()), QPointF(plot.right(), at.y()));
            painter.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
        }
        if (hasFocus()) {
            // Outlined like a focused slider: the arrow keys act on the plot. Drawn here only,
            // so no file, page or printout of the picture carries it.
            painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    } catch (const std::exception& error) {
        // Nothing may leave a paint event; the pages' own error boxes tell the user.
        painter.fillRect(rect(), Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QString::fromUtf8(error.what()));
    }
}

QString ChartView::readOutAt(const QPointF& position) const {
    const QRectF plot = ChartPicture::plotArea(QRectF(rect()));
    if (!plot.contains(position)) {
        return {};
    }
    return readOutOf(picture().fromPlot(position, plot));
}

QString ChartView::readOutOf(const chart::ChartPoint& at) const {
    const chart::ChartScene& shown = scene();
    return QString::fromStdString(chart::readOutText(at, shown.pressure, shown.range, shown.units));
}

void ChartView::emitReadOut(const std::function<QString()>& reading) {
    QString text;
    try {
        text = reading();
    } catch (const std::exception&) {
        text.clear();  // a point the formulas cannot describe reads as nothing
    }
    Q_EMIT readOutChanged(text);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF position = event->position();
    mouse_ = position;
    emitReadOut([&] { return readOutAt(position); });
}

void ChartView::leaveEvent(QEvent*) {
    mouse_.reset();
    Q_EMIT readOutChanged(crossHair_ ? readOutOf(*crossHair_) : QString());
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    double dt = 0;
    double dx = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            dt = -kStepDryBulb;
            break;
        case Qt::Key_Right:
            dt = kStepDryBulb;
            break;
        case Qt::Key_Up:
            dx = kStepMoisture;
            break;
        case Qt::Key_Down:
            dx = -kStepMoisture;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    const chart::ChartScene& shown = scene();
    const chart::ChartRange& r = shown.range;
    const QRectF plot = ChartPicture::plotArea(QRectF(rect()));
    if (!crossHair_) {
        // It starts where the mouse last was over the plot, else in the middle of the chart.
        crossHair_ = mouse_ && plot.contains(*mouse_)
                         ? picture().fromPlot(*mouse_, plot)
                         : chart::ChartPoint{(r.tMin + r.tMax) / 2, (r.xMin + r.xMax) / 2};
    }
    const double scale = event->modifiers() & Qt::ShiftModifier ? kLargeStep : 1;
    // On the steps' own grid, so that a step from a mouse position lands on round values.
    const auto stepped = [scale](double value, double delta, double unit) {
        if (delta == 0) {
            return value;
        }
        const double size = unit * scale;
        const double index = std::round(value / size) + (delta > 0 ? 1 : -1);
        return index * size;
    };
    if (shown.units == UnitSystem::IP) {
        // The same keys step round °F and gr/lb; the other coordinate stays exactly where it is.
        const double t =
            dt == 0
                ? crossHair_->t
                : chart::celsiusOf(stepped(chart::fahrenheitOf(crossHair_->t), dt, kStepDryBulbIp));
        const double x = dx == 0 ? crossHair_->x
                                 : chart::kgPerKgOf(stepped(chart::grainsPerPoundOf(crossHair_->x),
                                                            dx, kStepMoistureIp));
        crossHair_->t = std::clamp(t, r.tMin, r.tMax);
        crossHair_->x = std::clamp(x, r.xMin, r.xMax);
    } else {
        crossHair_->t = std::clamp(stepped(crossHair_->t, dt, kStepDryBulb), r.tMin, r.tMax);
        crossHair_->x = std::clamp(stepped(crossHair_->x, dx, kStepMoisture), r.xMin, r.xMax);
    }
    const chart::ChartPoint at = *crossHair_;
    emitReadOut([&] { return readOutOf(at); });
    update();
    event->accept();
}

}  // namespace plenova
