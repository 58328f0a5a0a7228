/*
 * Builds the spoken legend by walking the pages in a fixed order, Mixing, Cooling, then Heating,
 * and for each page the scene's points that belong to it. A point's place in scene.points
 * therefore sets its order within its page.
 */
#include "chart/spoken_legend.h"

namespace plenova::chart {

std::string spokenLegend(const ChartScene& scene) {
    std::string text;
    for (ChartPage page : {ChartPage::Mixing, ChartPage::Cooling, ChartPage::Heating}) {
        if (!text.empty()) {
            text += ". ";
        }
        text += pageName(page);
        text += ": ";
        // Empty before a page's first point, so that point follows the colon directly and each
        // later one gets "; ".
        std::string separator;
        for (const ProcessPoint& p : scene.points) {
            if (p.page != page) {
                continue;
            }
            text += separator + p.tag + " " + p.dryBulbText + ", " + p.moistureText;
            if (p.hollow) {
                text += ", no dew point";
            }
            separator = "; ";
        }
        if (page == ChartPage::Cooling) {
            text += "; ADP " + scene.adpText + "; bypass factor " + scene.bypassFactorText +
                    ", contact factor " + scene.contactFactorText;
        }
    }
    return text + ".";
}

}  // namespace plenova::chart
