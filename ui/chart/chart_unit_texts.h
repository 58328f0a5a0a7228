// Every text of the picture that depends on the unit system, chosen here and nowhere else: the
// axes' titles, the line families' names in the key and the values written beside grid lines.
#pragma once

#include <QString>

#include "chart/chart_lines.h"
#include "core/units.h"

namespace plenova {

class ChartUnitTexts {
  public:
    explicit ChartUnitTexts(UnitSystem units);

    QString dryBulbAxis() const;
    QString moistureAxis() const;
    // A line family's name in the key.
    QString familyName(chart::LineFamily family) const;
    // The value written beside a line of the grid, in the line's own measure.
    QString lineValue(const chart::ChartLine& line) const;

  private:
    bool ip_;
};

}  // namespace plenova
