/*
 * Runs one bubble with two coroutines. Talk, started in OnEnable, waits, picks a line into v,
 * opens the box and closes it again; Typing, started by Talk, appends v to the label. They meet in
 * textend, which Typing sets at the end of the line and Talk waits on.
 */
#include "building/TeacherTextMaker.h"

#include "core/TotalTextManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Widgets.h"
#include "round/MainGameManager.h"

namespace {
bool Shown(const GameObject* o) { return o && o->activeSelf(); }

// Bytes of the UTF-8 character that starts with byte c.
size_t CharLength(unsigned char c) {
  if (c >= 0xf0) return 4;
  if (c >= 0xe0) return 3;
  if (c >= 0xc0) return 2;
  return 1;
}
}  // namespace

void TeacherTextMaker::OnEnable() {
  if (textbox) textbox->SetActive(false);
  StartRoutine(Talk());
}

std::string TeacherTextMaker::NextLine() {
  // The remainder wraps the count round the list: with first = 6 the numbers run 122, 123, 116,
  // 117.
  const int n = kFirstLine + (first + said_++) % kLines;
  return TotalTextManager::UIText(n);
}

Routine TeacherTextMaker::Talk() {
  co_await wfs;
  for (;;) {
    const bool semester = MainGameManager::THIS && MainGameManager::THIS->nowInGame;
    if (semester && textbox && !Shown(textbox)) {
      v = NextLine();
      if (text) {
        text->text.clear();
        if (TotalTextManager::THIS) text->style.font = TotalTextManager::THIS->나눔고딕;
      }
      textbox->SetActive(true);
      StopRoutine(typing_);
      typing_ = StartRoutine(Typing());
      co_await WaitUntil([this] { return textend; });
      if (Shown(textbox)) {
        co_await wfs;
        textbox->SetActive(false);
      }
      co_await wfs;
    } else if (Shown(textbox)) {
      co_await wfs;
      textbox->SetActive(false);
      co_await wfs;
    } else {
      co_await wfs;
    }
  }
}

Routine TeacherTextMaker::Typing() {
  // Whole characters, so a Korean or Japanese line never shows half a letter.
  for (size_t at = 0; at < v.size();) {
    // The lead byte gives the length, so 0xEA takes 3 bytes; the min keeps a cut-off last
    // character from moving the index past the end of v.
    const size_t n = std::min(CharLength(static_cast<unsigned char>(v[at])), v.size() - at);
    if (text) text->text += v.substr(at, n);
    at += n;
    co_await wfs2;
  }
  textend = true;
}
