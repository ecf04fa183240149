// What tells the three seasonal dice events apart: their stored keys, text
// table, skin, tables and art. The rules are one component
// (XmasEventManager); a season is only this record.
//
// Contract:
// - Seasons() holds winter, harvest and New Year, in that order; every
//   record lives for the whole process.
// - SeasonNamed(name) finds "winter", "harvest" or "newyear"; any other name
//   logs one line and gives winter.
// - balance points at the season's static balance (XmasEventManager::
//   xmasCandyAmount for winter), so the balance survives the component.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct EventSeason {
  std::string_view name;  // "winter", "harvest", "newyear"
  int* balance;
  // Stored keys.
  std::string_view balanceKey;
  std::string_view resetDayKey;  // date of the last daily free-roll reset
  std::string_view freeRollsKey;
  std::string_view positionKey;
  std::string_view paidRollsKey;
  std::string_view lapsKey;
  std::array<std::string_view, 3> lapRewardKeys;
  std::array<std::string_view, 3> exchangeKeys;  // hearts, feathers, stars done
  std::string_view hideTodayKey;
  // Texts: the harvest table (ReturnSongpyeonstring) or the winter one; a few
  // numbers may read a UI text instead (the New Year's own names).
  bool harvestTexts;
  std::vector<std::pair<int, int>> uiTextFor;  // {event text number, UI text number}
  int skinId;                                  // the limited chick and school skin
  bool balanceTextOnEnable;                    // refresh the balance text when activated
  std::string_view boardTable;                 // squares of the board
  std::string_view pricesTable;
  // Art.
  std::string_view itemIcon;     // picture of the event item
  std::string_view tokenOutfit;  // the token chick's look
  std::string_view boardPicture;
  std::string_view tilePicture;
};

const std::vector<const EventSeason*>& Seasons();
const EventSeason& WinterSeason();
const EventSeason& HarvestSeason();
const EventSeason& NewYearSeason();
const EventSeason& SeasonNamed(std::string_view name);

// Event text number n of the season, in the current language (empty without texts).
std::string SeasonText(const EventSeason& season, int n);
