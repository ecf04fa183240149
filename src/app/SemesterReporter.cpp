/*
 * Turns a paid-out semester into a JSON line by comparing running totals with copies kept from the
 * previous line. OnEnable subscribes to two events and takes the starting copies. Graduation then
 * stores the class counts and payout figures, and Paid joins them with the current balances.
 * Graduation has to come before Paid, because Paid reads the stored figures and not
 * MainGameManager. Once the text is built, Paid renews the copies and hands the text to PrefsStore
 * for writing after the commit.
 */
#include "app/SemesterReporter.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "alumni/AlumniManager.h"
#include "app/StateDump.h"
#include "festival/FestivalManager.h"
#include "hud/FlowTextMaker.h"
#include "platform/PrefsStore.h"
#include "quiz/MinigameManager.h"
#include "rewards/StarStack.h"
#include "round/InitScript.h"
#include "round/MainGameManager.h"

void SemesterReporter::OnEnable() {
  Listen(Events::Graduation, &SemesterReporter::Graduation);
  Listen(Events::ReadyToNextRound, &SemesterReporter::Paid);
  quizPaidBefore_ = MinigameManager::featherPaid;
  quizAnsweredBefore_ = MinigameManager::answered;
  tickerBefore_ = FlowTextMaker::linesMade;
  MarkNow();
}

// Without an InitScript, marked_ stays false, which makes Paid try again before it builds its
// first line.
void SemesterReporter::MarkNow() {
  const InitScript* init = InitScript::THIS;
  if (!init) return;
  heartMark_ = {init->heart, init->heartLedger};
  featherMark_ = {init->feather, init->featherLedger};
  marked_ = true;
}

namespace {
std::string Number(double v) {
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, p) : "0";
}

// The sources that moved since the mark, as a JSON object.
std::string BySource(const std::array<double, InitScript::kSources>& now,
                     const std::array<double, InitScript::kSources>& before) {
  std::string j = "{";
  for (int i = 0; i < InitScript::kSources; ++i) {
    const double d = now[i] - before[i];
    // An untouched total subtracts to exactly 0, so idle sources drop out; a total going from 10
    // to 30 gives 20.
    if (d == 0) continue;
    // A size above 1 means an entry already follows the opening brace, so a comma is due even when
    // earlier sources were skipped.
    j += std::string(j.size() > 1 ? "," : "") + "\"" + InitScript::SourceName(static_cast<InitScript::Source>(i)) +
         "\":" + Number(d);
  }
  return j + "}";
}
}  // namespace

std::string SemesterReporter::LedgerJson(float balance, const InitScript::Ledger& now, const Mark& before) {
  return "{\"start\":" + FormatNumber(before.balance) + ",\"end\":" + FormatNumber(balance) +
         ",\"credits\":" + BySource(now.credited, before.ledger.credited) +
         ",\"spent\":" + BySource(now.spent, before.ledger.spent) + "}";
}

void SemesterReporter::Graduation(GameObject*, EventParam) {
  const MainGameManager* m = MainGameManager::THIS;
  if (!m) return;
  graduates_ = m->type_chickenAmount;
  heart_ = m->addheartamount;
  feather_ = m->addfeatheramount;
  semester_ = InitScript::THIS ? InitScript::THIS->totalSemester : 0;
}

void SemesterReporter::Paid(GameObject*, EventParam) {
  const InitScript* init = InitScript::THIS;
  if (!init) return;
  if (!marked_) MarkNow();  // started before the saved state: this line's ledger begins now
  const float r = AlumniManager::V(0);
  std::string g = "{";
  bool first = true;
  for (const auto& [type, counts] : graduates_) {
    g += std::string(first ? "" : ",") + "\"" + std::to_string(type) + "\":[";
    for (size_t i = 0; i < counts.size(); ++i) g += (i ? "," : "") + std::to_string(counts[i]);
    g += "]";
    first = false;
  }
  g += "}";
  const double festivalTotal = FestivalManager::THIS ? FestivalManager::THIS->paidHearts : 0;
  // Subtract as doubles and narrow afterwards: 16777217 - 16777216 gives 1, while a float cannot
  // hold the first total.
  const float festivalHeart = static_cast<float>(festivalTotal - festivalHeartsBefore_);
  festivalHeartsBefore_ = festivalTotal;
  const double collected = StarStack::THIS ? StarStack::THIS->collectedTotal : 0;
  const float starsCollected = static_cast<float>(collected - collected_);
  collected_ = collected;
  std::string text(512, '\0');
  // The length excludes the terminator. A 700-character line fails 700 < 512, grows the buffer to
  // 701, fits on the second pass and is trimmed to 700. The arguments are evaluated again on each
  // pass, so the copies they subtract must not change inside the loop.
  for (;;) {
    const int length = std::snprintf(
        text.data(), text.size(),
        "{\"semester\":%d,\"classes\":%zu,\"heart\":%s,\"feather\":%s,\"stars\":%s,\"graduates\":%s,"
        "\"payout\":{\"heart\":%s,\"feather\":%s,\"alumniHeart\":%s,\"alumniFeather\":%s},"
        "\"festivalHeart\":%s,\"quizAnswers\":%lld,\"quizFeather\":%lld,\"starsCollected\":%s,"
        "\"tickerLines\":%lld,\"hearts\":%s,\"feathers\":%s}\n",
        semester_, graduates_.size(), FormatNumber(init->heart).c_str(), FormatNumber(init->feather).c_str(),
        FormatNumber(init->stars).c_str(), g.c_str(), FormatNumber(heart_).c_str(), FormatNumber(feather_).c_str(),
        FormatNumber(heart_ * r).c_str(), FormatNumber(feather_ * r).c_str(), FormatNumber(festivalHeart).c_str(),
        MinigameManager::answered - quizAnsweredBefore_, MinigameManager::featherPaid - quizPaidBefore_,
        FormatNumber(starsCollected).c_str(), FlowTextMaker::linesMade - tickerBefore_,
        LedgerJson(init->heart, init->heartLedger, heartMark_).c_str(),
        LedgerJson(init->feather, init->featherLedger, featherMark_).c_str());
    if (length < 0) return;
    const bool whole = static_cast<size_t>(length) < text.size();
    text.resize(static_cast<size_t>(length) + (whole ? 0 : 1));
    if (whole) break;
  }
  // Renew the copies only after the text is final; the next line's start balance is then this
  // line's end balance.
  MarkNow();
  tickerBefore_ = FlowTextMaker::linesMade;
  quizPaidBefore_ = MinigameManager::featherPaid;
  quizAnsweredBefore_ = MinigameManager::answered;
  // The payout is still being written: the line says it is paid, so it waits for the commit.
  PrefsStore::current().AfterCommit([this, text = std::move(text)] {
    // The callback holds this, so the reporter must still exist when the commit runs it.
    std::fputs(text.c_str(), out);
    std::fflush(out);
    ++paid;
  });
}
