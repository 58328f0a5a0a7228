#include "ui/chart/chart_legend_layer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>

#include "chart/chart_scene.h"
#include "ui/chart/chart_canvas.h"
#include "ui/chart/chart_style.h"
#include "ui/chart/chart_text_writer.h"

namespace plenova {

using chart::ChartPage;
using chart::ProcessPoint;
using namespace chart_style;

namespace {

constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// Writes the legend's rows from the top of its column down.
class LegendRows {
  public:
    LegendRows(QPainter& painter, TextWriter& write, const ChartCanvas& canvas, ChartPage active)
        : painter_(painter),
          write_(write),
          scene_(canvas.scene),
          active_(active),
          left_(canvas.legend().left()),
          right_(canvas.area.right() - kGap / 2),
          y_(canvas.legend().top()) {}

    void heading() {
        painter_.setPen(kTextColour);
        painter_.setFont(font(13, true));
        write_.at(QPointF(left_, y_), QStringLiteral("Processes"), kTopLeft);
        y_ += kLegendHeading;
    }

    void page(ChartPage page) {
        pageRow(page);
        for (const ProcessPoint& p : scene_.points) {
            if (p.page == page) {
                pointRows(p, pageColour(page));
            }
        }
        if (page == ChartPage::Cooling) {
            coilRows();
        }
        y_ += kPageGap;
    }

    // The comfort zone's and the room's lines at the head of the column, in the band beside
    // the title above the processes: a swatch of the zone's fill, then each line wrapped at
    // its spaces to the column's width.
    void comfort(const chart::ComfortZoneDrawing& zone, double top) {
        constexpr double kSwatch = 10;
        constexpr double kRow = 12;
        painter_.setPen(QPen(kComfortEdge, 1));
        painter_.setBrush(kComfortFill);
        painter_.drawRect(QRectF(left_, top + 1, kSwatch, kSwatch));
        painter_.setPen(kTextColour);
        painter_.setFont(font(10));
        const double x = left_ + kSwatch + 4;
        double y = top;
        for (const std::string& line : {zone.zoneText, zone.roomText}) {
            for (const QString& row : wrapped(text(line), right_ - x)) {
                write_.at(QPointF(x, y), row, kTopLeft);
                y += kRow;
            }
        }
    }

    void note() {
        painter_.setPen(kFaintTextColour);
        painter_.setFont(font(10));
        write_.at(QPointF(left_, y_), QStringLiteral("Hollow: no dew point"), kTopLeft);
    }

  private:
    // The page's name, marked where it is the active page.
    void pageRow(ChartPage page) {
        const bool strong = page == active_;
        painter_.setPen(pageColour(page));
        painter_.setFont(font(12, true));
        write_.at(QPointF(left_, y_),
                  QString::fromLatin1(chart::pageName(page)) +
                      (strong ? QStringLiteral("  \u25C0") : QString()),
                  kTopLeft);
        y_ += kPageRow;
    }

    // A point's marker, tag, dry bulb and moisture content, and below them its details.
    void pointRows(const ProcessPoint& p, const QColor& colour) {
        painter_.setPen(QPen(colour, p.hollow ? 1.5 : 1));
        painter_.setBrush(p.hollow ? QBrush(Qt::white) : QBrush(colour));
        painter_.drawEllipse(QPointF(left_ + 4, y_ + 7), 3.5, 3.5);
        painter_.setPen(kTextColour);
        painter_.setFont(font(11, true));
        write_.at(QPointF(left_ + 12, y_), text(p.tag), kTopLeft);
        painter_.setFont(font(11));
        write_.at(QPointF(left_ + 48, y_),
                  text(p.dryBulbText) + QStringLiteral("   ") + text(p.moistureText), kTopLeft);
        y_ += 14;
        painter_.setPen(kFaintTextColour);
        painter_.setFont(font(10));
        write_.at(QPointF(left_ + 48, y_), text(p.detailText), kTopLeft);
        y_ += kPointRows - 14;
    }

    // The coil's apparatus dew point, bypass and contact factors. Where the coil line meets no
    // saturation, the ADP's row says so in words, a size smaller where the column needs it.
    void coilRows() {
        painter_.setPen(kTextColour);
        const QString adp = scene_.coil.hasAdp
                                ? QStringLiteral("ADP %1").arg(text(scene_.adpText))
                                : QStringLiteral("ADP: %1").arg(text(scene_.adpText));
        const QPointF at(left_ + 12, y_);
        const QFont rowFont = font(11);
        const QFont adpFont = fittingFont(adp, right_ - at.x());
        painter_.setFont(adpFont);
        write_.at(at, adp, kTopLeft);
        // Set again only where it changed: an SVG writes every change of the painter's state.
        if (adpFont != rowFont) {
            painter_.setFont(rowFont);
        }
        y_ += 14;
        write_.at(QPointF(left_ + 12, y_),
                  QStringLiteral("Bypass factor %1   Contact factor %2")
                      .arg(text(scene_.bypassFactorText), text(scene_.contactFactorText)),
                  kTopLeft);
        y_ += kCoilRows - 14;
    }

    // The legend's 11-pixel font, or the largest smaller one down to 9 pixels in which `line`
    // fits `room`.
    static QFont fittingFont(const QString& line, double room) {
        int pixels = 11;
        while (pixels > 9 && QFontMetricsF(font(pixels)).horizontalAdvance(line) + 2 > room) {
            --pixels;
        }
        return font(pixels);
    }

    // `line` in rows no wider than `room` in the painter's font, broken at spaces (a word
    // wider than the room stands alone on its row).
    QStringList wrapped(const QString& line, double room) const {
        const QFontMetricsF metrics(painter_.font());
        QStringList rows;
        QString row;
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = row.isEmpty() ? word : row + u' ' + word;
            if (!row.isEmpty() && metrics.horizontalAdvance(longer) + 2 > room) {
                rows.append(row);
                row = word;
            } else {
                row = longer;
            }
        }
        if (!row.isEmpty()) {
            rows.append(row);
        }
        return rows;
    }

    QPainter& painter_;
    TextWriter& write_;
    const chart::ChartScene& scene_;
    ChartPage active_;
    double left_;
    double right_;  // where a row's text ends at the latest: a little short of the area's edge
    double y_;
};

}  // namespace

void paintLegend(QPainter& painter, TextWriter& write, const ChartCanvas& canvas,
                 ChartPage active) {
    LegendRows rows(painter, write, canvas, active);
    if (canvas.scene.comfort) {
        rows.comfort(*canvas.scene.comfort, canvas.area.top() + 2);
    }
    rows.heading();
    for (ChartPage page : kPages) {
        rows.page(page);
    }
    rows.note();
}

}  // namespace plenova
