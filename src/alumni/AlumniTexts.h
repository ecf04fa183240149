// Alumni-hall texts: the numbers of the alumni UI table the hall uses and
// the lookup by number (the label binding is AlumniUiTextBinding).
//
// Contract: every lookup is safe without a text manager or with a number
// outside the table (it gives an empty text).
#pragma once
#include <string>

// Numbers of the alumni UI table (TotalTextManager::ReturnAlumniUIstring).
struct AlumniUITexts {
  enum Value : int {
    행정관리 = 0,
    현재효과 = 1,
    다음효과 = 2,
    동문회관 = 4,
    레벨업 = 5,
    오픈예정 = 6,
    층확장 = 7,
    가구관리 = 8,
    학교로가기 = 9,
    일층 = 23,
    기부함 = 28,
    기부함레벨 = 29,
    별저장량 = 30,
    기부함설명 = 31,
    기부함별생산량 = 32,
    기부함미접속 = 33,
    별부족 = 34,
    층 = 35,
    확장타이틀 = 36,
    확장설명 = 37,
    구매하기 = 38,
    적용중 = 39,
    적용하기 = 40,
    필요조건 = 41
  };
};

const std::string& AlumniUi(int n);
