// A comfort zone for the chart tests, as the comfort page will hand one to the chart: the zone
// at fixed activity, clothing and air speed at the scene's pressure, the room as the Mixing
// page's return air (its moisture content raised to 0 where negative), and the legend's lines
// in the scene's units with the room's PMV and PPD from the comfort model.
#pragma once

#include <QString>
#include <algorithm>
#include <cmath>

#include "chart/chart_scene.h"
#include "chart/comfort_zone.h"
#include "chart/moist_air.h"
#include "modules/comfort_model.h"

namespace plenova::test {

inline chart::ComfortZoneDrawing comfortDrawing(const chart::ChartScene& scene, double met = 1.1,
                                                double clo = 0.5, double airSpeed = 0.1) {
    chart::ComfortZoneDrawing zone;
    zone.conditions = {met, clo, airSpeed, scene.pressure};
    zone.rows = comfortZone(zone.conditions);
    const chart::ChartPoint air = scene.points[chart::kMixRA].at;
    zone.room = {air.t, std::max(air.x, 0.0)};
    const bool ip = scene.units == UnitSystem::IP;
    const QString speed = ip ? QStringLiteral("%1 fpm").arg(std::lround(airSpeed / 0.00508))
                             : QStringLiteral("%1 m/s").arg(airSpeed, 0, 'f', 2);
    zone.zoneText = QStringLiteral("Comfort zone: PMV \u22120.5 to +0.5 at %1 met, %2 clo, %3")
                        .arg(met, 0, 'f', 1)
                        .arg(clo, 0, 'f', 2)
                        .arg(speed)
                        .toStdString();
    const double pa = chart::vapourPressureOf(zone.room.x, scene.pressure) * 1000;
    const ComfortResult vote =
        predictedMeanVote({zone.room.t, zone.room.t, airSpeed, pa, met, clo});
    const QString pmv = QString::number(std::abs(vote.pmv), 'f', 2);
    zone.roomText = QStringLiteral("Room: PMV %1%2, PPD %3 %")
                        .arg(vote.pmv < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"), pmv)
                        .arg(std::lround(vote.ppd))
                        .toStdString();
    return zone;
}

}  // namespace plenova::test
