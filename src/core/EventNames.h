// Every event name of the bus. An EventName can only be made here, so a
// misspelt event is a compile error rather than a dispatch nobody hears.
// The texts are the bus's keys and stay exactly as they are.
#pragma once
#include <string_view>

class EventName {
 public:
  constexpr std::string_view text() const { return text_; }
  constexpr bool operator==(const EventName&) const = default;

 private:
  friend struct Events;
  constexpr explicit EventName(std::string_view text) : text_(text) {}
  std::string_view text_;  // a literal: lives as long as the program
};

struct Events {
  // Semester round
  static constexpr EventName GameStart{"GameStart"};
  static constexpr EventName SpawnOneChick{"SpawnOneChick"};  // param: grade of the new chick
  static constexpr EventName PopupAppear{"PopupAppear"};      // obj: the chick
  static constexpr EventName PopupClicked{"PopupClicked"};
  static constexpr EventName AllGraduated{"AllGraduated"};
  static constexpr EventName Graduation{"Graduation"};
  static constexpr EventName ShowGradutaionInfo_floor{"ShowGradutaionInfo_floor"};  // param: "All" or floor index
  static constexpr EventName NewGraduate_flow{"NewGraduate_flow"};
  static constexpr EventName ReadyToNextRound{"ReadyToNextRound"};
  static constexpr EventName NextSemester{"NextSemester"};
  static constexpr EventName PauseTime{"PauseTime"};  // param: "true" / "false"
  static constexpr EventName BreakPause{"BreakPause"};
  static constexpr EventName Festival{"Festival"};  // param: "true" / "false"

  // Building
  static constexpr EventName AddFloor{"AddFloor"};  // param: class type
  static constexpr EventName LvUpClass{"LvUpClass"};
  static constexpr EventName ClassSpeedLvUp{"ClassSpeedLvUp"};
  static constexpr EventName TeacherData{"TeacherData"};
  static constexpr EventName InstantGUI{"InstantGUI"};
  static constexpr EventName ClassManagerOpen{"ClassManagerOpen"};  // param: "NewClass" / "ManageClass" (obj: floor)

  // Currencies and shop
  static constexpr EventName HeartAmountChanged{"HeartAmountChanged"};
  static constexpr EventName FeatherAmountChanged{"FeatherAmountChanged"};
  static constexpr EventName StarsAmountChanged{"StarsAmountChanged"};
  static constexpr EventName ShowShop{"ShowShop"};
  static constexpr EventName BuyBuff{"BuyBuff"};
  static constexpr EventName PlusTextAppear{"PlusTextAppear"};                        // obj: the paying popup
  static constexpr EventName PlusTextAppear_Alumnibuff{"PlusTextAppear_Alumnibuff"};  // obj: the paying popup
  static constexpr EventName FallingFeather{"FallingFeather"};

  // Alumni, achievements, skins
  static constexpr EventName OpenAlumniButton{"OpenAlumniButton"};
  static constexpr EventName AlumniFurnitureApply{"AlumniFurnitureApply"};
  static constexpr EventName AchievementStackAdd{"AchievementStackAdd"};  // param: what advanced
  static constexpr EventName AchievementAlarm{"AchievementAlarm"};
  static constexpr EventName AchievementReached{"AchievementReached"};  // once per achievement, when reached
  static constexpr EventName EventPanelOpen{"EventPanelOpen"};

  // Panels and settings
  static constexpr EventName InfoOpen{"InfoOpen"};  // param: panel key
  static constexpr EventName CloseAllPanel{"CloseAllPanel"};
  static constexpr EventName ESCKEY{"ESCKEY"};
  static constexpr EventName PushSetting{"PushSetting"};  // param: "true" / "false"
};
