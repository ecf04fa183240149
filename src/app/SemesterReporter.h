// The automatic player's report: one JSON line per paid-out semester.
#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "platform/Component.h"
#include "round/InitScript.h"

class GameObject;

// Listens for the semester's end and payout and writes the lines. Each line
// also carries the heart and feather ledger since the previous line (or since
// the reporter started): the balance then and now, and what was credited and
// paid by source, so the balance can be checked against each feature's figure.
class SemesterReporter : public Component {
 public:
  std::FILE* out = stdout;
  int paid = 0;
  void OnEnable() override;
  void Graduation(GameObject* obj, EventParam param);
  void Paid(GameObject* obj, EventParam param);

 private:
  struct Mark {
    float balance = 0;
    InitScript::Ledger ledger;
  };
  void MarkNow();
  static std::string LedgerJson(float balance, const InitScript::Ledger& now, const Mark& before);
  bool marked_ = false;
  Mark heartMark_, featherMark_;  // at the last line
  std::map<int, std::vector<int>> graduates_;
  float heart_ = 0, feather_ = 0;
  int semester_ = 0;
  double festivalHeartsBefore_ = 0;   // the festivals' running total at the last line
  double collected_ = 0;              // stars emptied from the stack up to the last line
  long long quizPaidBefore_ = 0;      // the minigame's feathers up to the last line
  long long quizAnsweredBefore_ = 0;  // and its answers
  long long tickerBefore_ = 0;        // the news ticker's lines up to the last line
};
