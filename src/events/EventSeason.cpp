/*
 * Holds the fixed records of the seasonal dice events and turns a season name or an event text
 * number into that season's data. SeasonNamed picks a record, and the managers take their stored
 * keys, tables and art names from it, so the seasons differ by data and not by code. SeasonText
 * looks at a record's own text mapping first and at its whole text table second.
 */
#include "events/EventSeason.h"

#include "core/TotalTextManager.h"
#include "events/NewYear2021EventManager.h"
#include "events/SongpyeonEventManager.h"
#include "events/XmasEventManager.h"
#include "platform/Log.h"

namespace {
// UI rows of the New Year's own names: title, period, items owned, festival name.
constexpr int kNewYearTitle = 213, kNewYearPeriod = 214, kNewYearOwned = 215, kNewYearFestival = 216;

// The values are positional and must follow the field order of EventSeason; two neighbouring keys
// swapped by mistake would still compile. The balance points at a static member, so it is valid
// without a manager in the scene.
const EventSeason kWinter{
    "winter",
    &XmasEventManager::xmasCandyAmount,
    "겨울이벤트막대사탕획득량",
    "Rollcount초기화날짜",
    "NowRollCount막대사탕이벤트",
    "막대사탕이벤트주사위현재위치",
    "막대사탕-주사위사용횟수",
    "겨울주사위완주횟수",
    {"겨울주사위완주1번보상", "겨울주사위완주2번보상", "겨울주사위완주3번보상"},
    {"막대사탕하트얻은횟수", "막대사탕깃털얻은횟수", "막대사탕별얻은횟수"},
    "막대사탕이벤트팝업24시간안보기날짜",
    false,
    {},
    2,
    true,
    "XmasBoard",
    "XmasPrices",
    "icon_candy",
    "santa",
    "board_winter",
    "board_tile_winter",
};

const EventSeason kHarvest{
    "harvest",
    &SongpyeonEventManager::songpyeonAmount,
    "추석이벤트송편획득량",
    "Rollcount초기화날짜",  // shared with the winter event, as the two always were
    "NowRollCount송편이벤트",
    "송편이벤트주사위현재위치",
    "송편-주사위사용횟수",
    "추석주사위완주횟수",
    {"추석주사위완주1번보상", "추석주사위완주2번보상", "추석주사위완주3번보상"},
    {"송편하트얻은횟수", "송편깃털얻은횟수", "송편별얻은횟수"},
    "송편이벤트팝업24시간안보기날짜",
    true,
    {},
    1,
    false,
    "SongpyeonBoard",
    "XmasPrices",
    "icon_songpyeon",
    "hanbok1",
    "board_harvest",
    "board_tile_harvest",
};

// Stored keys are matched as spelled, with or without the leading #, so changing one leaves the
// players' saved values behind.
const EventSeason kNewYear{
    "newyear",
    &NewYear2021EventManager::newYearAmount,
    "#새해이벤트재화획득량",
    "#새해이벤Rollcount초기화날짜",
    "#NowRollCount새해이벤트",
    "#새해이벤트주사위현재위치",
    "#새해-주사위사용횟수",
    "#새해주사위완주횟수",
    {"#새해주사위완주1번보상", "#새해주사위완주2번보상", "#새해주사위완주3번보상"},
    {"#새해하트얻은횟수", "#새해깃털얻은횟수", "#새해별얻은횟수"},
    "새해이벤트팝업24시간안보기날짜",
    false,
    {{0, kNewYearTitle}, {1, kNewYearPeriod}, {12, kNewYearOwned}, {59, kNewYearFestival}},
    2,
    true,
    "NewYearBoard",
    "XmasPrices",
    "icon_luckybag",
    "hanbok2",
    "board_newyear",
    "board_tile_newyear",
};
}  // namespace

const EventSeason& WinterSeason() { return kWinter; }
const EventSeason& HarvestSeason() { return kHarvest; }
const EventSeason& NewYearSeason() { return kNewYear; }

const std::vector<const EventSeason*>& Seasons() {
  static const std::vector<const EventSeason*> all{&kWinter, &kHarvest, &kNewYear};
  return all;
}

// The match is exact and case-sensitive: "Harvest" is not found, logs the line and gives winter.
const EventSeason& SeasonNamed(std::string_view name) {
  for (const EventSeason* s : Seasons())
    if (s->name == name) return *s;
  Log::Warning("Seasonal event: no season \"" + std::string(name) + "\"; the winter event runs");
  return kWinter;
}

// For the New Year, n = 12 is mapped and reads UI text 215, while an unmapped n = 5 reads text 5
// of the winter table.
std::string SeasonText(const EventSeason& season, int n) {
  const TotalTextManager* texts = TotalTextManager::THIS;
  if (!texts) return {};
  for (const auto& [eventNo, uiNo] : season.uiTextFor)
    if (eventNo == n) return texts->ReturnUIstring(uiNo);
  return season.harvestTexts ? texts->ReturnSongpyeonstring(n) : texts->ReturnXmasCandystring(n);
}
