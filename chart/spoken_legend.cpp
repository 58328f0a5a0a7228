#include "chart/spoken_legend.h"

namespace plenova::chart {

namespace {

const char* pageWords(ChartPage page) {
    switch (page) {
        case ChartPage::Mixing:
            return "Mixing";
        case ChartPage::Cooling:
            return "Cooling";
        case ChartPage::Heating:
            return "Heating";
    }
    return "";
}

}  // namespace

std::string spokenLegend(const ChartScene& scene) {
    std::string text;
    for (ChartPage page : {ChartPage::Mixing, ChartPage::Cooling, ChartPage::Heating}) {
        if (!text.empty()) {
            text += ". ";
        }
        text += pageWords(page);
        text += ": ";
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
