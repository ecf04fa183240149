// Every text the player reads, loaded once from the text tables in the device
// language, and looked up by number.
//
// Contract:
// - The first instance becomes THIS, survives scene changes and loads the
//   tables in Awake (Setting, AlmuniSetting, TutorialSetting, XmasCandySetting);
//   a later one destroys its own object and changes nothing.
// - The array lengths are set before Awake (scene values); they bound how many
//   rows are read. Lookups outside an array return an empty text.
// - A table shorter than a fixed fill needs leaves the missing texts empty and
//   logs one line naming the table and the first missing row.
#pragma once
#include <string>
#include <vector>

#include "core/CsvTable.h"
#include "platform/Component.h"
#include "platform/Locale.h"

class TotalTextManager : public Component {
 public:
  static inline TotalTextManager* THIS = nullptr;

  std::string 나눔고딕 = "NanumGothic";

  TextAsset uiTexts, classTexts, chikenTexts, flowTexts, achievementTexts;
  CsvTable uitext, classtext, chikentext, flowtext, achievementtext;
  std::vector<std::string> classstrings = std::vector<std::string>(16);
  std::vector<std::string> class_specialFurnitureNames = std::vector<std::string>(16);
  std::vector<std::string> chiken_namestrings = std::vector<std::string>(80);
  std::vector<std::string> chiken_desstrings = std::vector<std::string>(80);
  std::vector<std::string> achievementTitle = std::vector<std::string>(48);
  std::vector<std::string> achievementDes = std::vector<std::string>(48);
  std::vector<std::string> ui_strings = std::vector<std::string>(1);
  std::vector<std::string> flow_strings = std::vector<std::string>(1);
  std::vector<std::string> alumni_name = std::vector<std::string>(8);
  std::vector<std::string> alumni_des = std::vector<std::string>(8);
  std::vector<std::string> alumni_ui = std::vector<std::string>(99);
  TextAsset AlumniName, AlumniUI;
  CsvTable alumniname, alumnides, alumniui;
  TextAsset Tutorial;
  CsvTable tutorials;
  std::vector<std::string> tutorial_text = std::vector<std::string>(99);
  TextAsset Songpyeon;
  CsvTable songpyeonEvent;
  std::vector<std::string> songpyeonstring = std::vector<std::string>(99);
  TextAsset Xmas;
  CsvTable xmasEvent;
  std::vector<std::string> XmasCandystring = std::vector<std::string>(99);
  TextAsset ShopUIText;
  CsvTable shoptext;
  std::vector<std::string> shop_strings = std::vector<std::string>(64);

  void Awake() override;
  void OnDestroy() override;

  void Setting();
  void AlmuniSetting();
  void TutorialSetting();
  void XmasCandySetting();
  void SongpyeonSetting();

  const std::string& ReturnUIstring(int t) const { return At(ui_strings, t); }
  const std::string& ReturnFlowstring(int t) const { return At(flow_strings, t); }
  const std::string& ReturnAlumniUIstring(int t) const { return At(alumni_ui, t); }
  const std::string& ReturnTutorialstring(int t) const { return At(tutorial_text, t); }
  const std::string& ReturnSongpyeonstring(int t) const { return At(songpyeonstring, t); }
  const std::string& ReturnXmasCandystring(int t) const { return At(XmasCandystring, t); }
  const std::string& ReturnShoptring(int t) const { return At(shop_strings, t); }

  // Lookups that work with no text manager yet (empty text), for components
  // that refresh before or without the texts.
  static std::string UIText(int t) { return THIS ? THIS->ReturnUIstring(t) : std::string(); }
  static std::string ClassName(int type) { return THIS ? At(THIS->classstrings, type) : std::string(); }

  // The fill rules, public for the class tables and for tests.
  static int OneTextColumn(Language l);  // 2 ko, 4 ja, else 3
  static int NameColumn(Language l);     // 2 ko, 6 ja, else 4 (description: +1)
  static int ShopColumn(Language l);     // 2 ko, 6 ja, else 4
  static void FillFixed(const CsvTable& t, std::vector<std::string>& a, int column);
  static void FillFixedPair(const CsvTable& t, std::vector<std::string>& names, std::vector<std::string>& descs,
                            int column);
  static void FillBounded(const CsvTable& t, std::vector<std::string>& a, int column);

  // UI texts by the names the game uses (numbers of the UI table).
  struct UITexts {
    enum Value : int {
      하트 = 0,
      깃털 = 1,
      학기 = 2,
      교실확장 = 3,
      관리 = 4,
      학기시작 = 5,
      도감 = 7,
      업적 = 8,
      학기졸업 = 9,
      축제 = 10,
      공사즉시완료 = 11,
      레벨 = 12,
      레벨맥스 = 13,
      교실레벨필요 = 14,
      다음가구레벨 = 15,
      교실레벨업 = 16,
      교무실 = 17,
      확장설명 = 18,
      공사기간 = 19,
      축제설명 = 20,
      취소 = 21,
      졸업결과 = 22,
      결과전부보기 = 23,
      결과하나씩보기 = 24,
      총얻은하트 = 25,
      방학 = 26,
      교실 = 27,
      버프_자동부화 = 28,
      버프_자동시작 = 29,
      버프_자동졸업 = 30,
      버프_속도 = 31,
      버프_무제한 = 32,
      버프_비활성 = 33,
      셋팅 = 34,
      효과음 = 35,
      음악 = 36,
      진동 = 37,
      ON = 38,
      OFF = 39,
      공사중 = 40,
      받기 = 41,
      선생고용가격 = 42,
      선생고용조건 = 43,
      정답 = 44,
      미니게임정답설명 = 45,
      틀림 = 46,
      미니게임틀림설명 = 47,
      광고보고다시하기 = 48,
      수학퀴즈 = 49,
      수학퀴즈설명 = 50,
      카드퀴즈 = 51,
      카드퀴즈설명 = 52,
      미니퀴즈 = 53,
      새졸업생 = 56,
      확인 = 57,
      다음학기확인 = 58,
      학기졸업확인 = 59,
      쉬는시간설명 = 60,
      게임종료 = 61,
      버프_자동시작졸업 = 62,
      스페셜가구설명 = 63,
      스페셜가구구매 = 67,
      총얻은깃털 = 68,
      공사즉시완료설명 = 69,
      광고보기 = 70,
      광고보고자동부화 = 71,
      담임고용 = 72,
      담임지정 = 73,
      접속보상 = 78,
      저녁보상 = 79,
      점심보상 = 80,
      아침보상 = 81,
      동문회관레벨제한 = 82,
      리워드재생없음 = 83,
      별점주기 = 84,
      별점설명 = 85,
      푸시알림 = 86,
      푸시부가설명 = 87,
      스킨 = 88,
      떨어지는깃털 = 89,
      병아리스킨 = 90,
      학교스킨 = 91,
      적용중 = 92,
      적용하기 = 93,
      고용불가 = 94,
      담임 = 95,
      푸시설정창 = 96,
      미니겜광고보기 = 97,
      미니겜광고없이 = 98,
      미니게임틀림설명광고없이 = 99,
      떨깃털광고없이 = 100,
      떨깃털광고없는버튼 = 101,
      남은공사기간 = 109,  // a storey's remaining construction, "{0}" semesters
      등급표시 = 110,      // a grade's name, "{0}" its letter
      푸시동의 = 124,
      푸시거절 = 125,
      타이틀시작 = 126,
      타이틀시작안내 = 127,
      프롤로그건너뛰기 = 128
    };
  };
  struct FlowTexts {
    enum Value : int {
      축제시작 = 0,
      축제끝 = 1,
      학기시작 = 2,
      방학시작 = 3,
      학기중1 = 4,
      학기중2 = 5,
      학기중3 = 6,
      학기중4 = 7,
      A등급입학 = 8,
      S등급입학 = 9,
      미니게임등장 = 10,
      학기종료 = 11,
      업적달성 = 12,
      신규졸업 = 13,
      하늘깃털 = 14
    };
  };
  // Texts of the winter and New Year dice events (the harvest table uses the same numbers).
  struct XmasCandyTexts {
    enum Value : int {
      이벤트팝업제목 = 0,
      이벤트기간 = 1,
      송편이벤 = 2,
      주사위이벤 = 3,
      하루안보기 = 11,
      보유송편 = 12,
      교환하기 = 13,
      완료 = 14,
      송편설명 = 16,
      병아리스킨 = 17,
      학교스킨 = 19,
      추석한정스킨 = 29,
      추석한정스킨설명 = 30,
      하트설명 = 32,
      깃털설명 = 33,
      별설명 = 34,
      교환횟수제한 = 35,
      던지기 = 36,
      완주1 = 37,
      완주2 = 38,
      완주3 = 39,
      완주보상 = 47,
      무료주사위 = 49,  // our rows 49..52: free rolls, paid-roll notice, free roll, lap complete
      유료주사위안내 = 50,
      한번더 = 51,
      한바퀴완주 = 52,
      송편이벤트 = 53,
      주사위이벤트 = 54,
      추석이벤트 = 59,
      완주횟수 = 60,
      사용 = 61
    };
  };
  using SongpyeonTexts = XmasCandyTexts;

 private:
  static const std::string& At(const std::vector<std::string>& a, int t);
};
