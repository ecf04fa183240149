/*
 * Credits hearts, feathers, stars and event items and plays pooled effects for them. The
 * CollectNormal methods place an effect, store the amount in a temp field and let the matching Get
 * method pass it to InitScript; event items go to XmasEventManager instead. Effects are optional:
 * with no pool the credit still goes through. GoldCollectTrigger is the exception, as it only
 * sends icons flying and credits nothing.
 */
#include "rewards/GoldCollect.h"

#include "alumni/AlumniManager.h"
#include "building/ClassManager.h"
#include "chicks/ChickController.h"
#include "chicks/ObjectPooler.h"
#include "core/EventManager.h"
#include "core/NumberText.h"
#include "events/XmasEventManager.h"
#include "platform/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Widgets.h"
#include "rewards/AnimateGoldCollect.h"
#include "rewards/MakeTouchEffect.h"
#include "round/InitScript.h"
#include "round/MainGameManager.h"

namespace {
ObjectPooler* Pool() { return ObjectPooler::THIS; }

void SetLabel(GameObject* label, const std::string& text) {
  if (auto* t = label ? label->GetComponent<Text>() : nullptr) t->text = text;
}
}  // namespace

void GoldCollect::PlaceEffect(GameObject* effect) {
  if (!effect) return;
  // The touch layer is on the screen: place the effect where this payer is seen.
  const Vec2 at = RenderSystem::CanvasTransform(gameObject).Apply({0, 0});
  if (MakeTouchEffect::THIS) effect->SetParent(MakeTouchEffect::THIS->gameObject);
  // Local to the touch layer, so it is set after SetParent.
  effect->transform.localPosition = {at.x, at.y, 0};
}

void GoldCollect::HeartCollectNormal(int x, InitScript::Source from) {
  if (Pool()) PlaceEffect(Pool()->GetPooledHeartObj());
  // HeartGet takes its amount from this field, so it must be set first.
  tempHeartGet = x;
  HeartGet(from);
}

void GoldCollect::FeahterCollectNormal(int x, InitScript::Source from) {
  if (Pool()) PlaceEffect(Pool()->GetPooledFeatherObj());
  tempFeatherGet = x;
  FeatherGet(from);
}

void GoldCollect::StarCollectNormal(int x) {
  if (Pool()) PlaceEffect(Pool()->GetPooledStarObj());
  tempStarGet = x;
  StarGet();
}

void GoldCollect::SongpyeonCollectNormal(int x) {
  if (Pool()) PlaceEffect(Pool()->GetPooledSongpyeonObj());
  tempSonpyeonGet = x;
  XmasEventManager::AddXmasCandy(x);
}

void GoldCollect::HeartGet(InitScript::Source from) {
  if (InitScript::THIS) InitScript::THIS->AddHeart(static_cast<float>(tempHeartGet), from);
}
void GoldCollect::FeatherGet(InitScript::Source from) {
  if (InitScript::THIS) InitScript::THIS->AddFeather(static_cast<float>(tempFeatherGet), from);
}
void GoldCollect::StarGet() {
  if (InitScript::THIS) InitScript::THIS->AddStars(static_cast<float>(tempStarGet));
}

void GoldCollect::Heart_FeatherCollectTrigger() {
  ChickController* cc = gameObject->GetComponentInParent<ChickController>();
  if (!cc || !InitScript::THIS) return;
  const int g = cc->thisGrade, t = cc->thisType;
  // A grade or type outside the table earns 0 rather than reading past its end.
  const float base = (g >= 0 && g < ClassManager::kGrades && t >= 0 && t < ClassManager::kTypes)
                         ? ClassManager::class_grade_feather[g][t]
                         : 0;
  // Grades 4 and up give feathers, lower ones hearts; the credit below splits the same way.
  GameObject* effect = Pool() ? (g >= 4 ? Pool()->GetPooledFeatherObj() : Pool()->GetPooledHeartObj()) : nullptr;
  if (effect) {
    GameObject* holder = gameObject->parent() ? gameObject->parent()->parent() : nullptr;
    if (holder) effect->SetParent(holder);
    effect->SetPosition(gameObject->position());
  }
  // V(1) is used as a share of base, credited in a second call: base 10 and ratio 0.2 give 10 and
  // then 2.
  const float ratio = AlumniManager::V(1);
  if (g >= 4) {
    InitScript::THIS->AddFeather(base, InitScript::Source::Popup);
    InitScript::THIS->AddFeather(base * ratio, InitScript::Source::Popup);
  } else {
    InitScript::THIS->AddHeart(base, InitScript::Source::Popup);
    InitScript::THIS->AddHeart(base * ratio, InitScript::Source::Popup);
  }
  EventManager::TriggerEvent(Events::PlusTextAppear, gameObject, NumberText(base));
  if (ratio > 0) EventManager::TriggerEvent(Events::PlusTextAppear_Alumnibuff, gameObject, NumberText(base * ratio));
}

void GoldCollect::FestivalClick(GameObject* parent, Vec3 position) {
  // Here the bonus is an amount, not a share: V(3) = 2 makes one click worth 3 hearts.
  const float bonus = AlumniManager::V(3);
  if (Pool()) {
    if (GameObject* heart = Pool()->GetPooledHeartObj()) {
      heart->SetParent(parent);
      heart->SetPosition(position);
    }
    if (GameObject* label = Pool()->GetPooledTextObj()) {
      SetLabel(label, "+ 1");
      label->SetParent(parent);
      label->SetPosition(position);
    }
    if (bonus > 0)
      if (GameObject* label = Pool()->GetPooledAlumniBuff_TextObj()) {
        SetLabel(label, "+ " + NumberText(bonus));
        label->SetParent(parent);
        // Set 35 below the "+ 1" so the two texts do not share one spot.
        label->SetPosition({position.x, position.y - 35, position.z});
      }
  }
  // Outside the pool check, so the hearts are credited even when no effect can be shown.
  if (InitScript::THIS) InitScript::THIS->AddHeart(bonus + 1, InitScript::Source::Festival);
}

void GoldCollect::GoldCollectTrigger() {
  // Icons come from the heart pool and go back to it, so repeated use leaves nothing behind.
  if (!Pool() || !startPoint || !endPoint) return;
  for (int i = 0; i < 10; ++i) {
    GameObject* icon = Pool()->GetPooledHeartObj();
    // No icon from the pool ends the burst early; those already sent keep flying.
    if (!icon) return;
    if (MainGameManager::THIS) icon->SetParent(MainGameManager::THIS->gameObject);
    auto* anim = icon->GetComponent<AnimateGoldCollect>();
    // Added once per icon; it stays on the pooled object and is found again at the next use.
    if (!anim) anim = icon->AddComponent<AnimateGoldCollect>();
    anim->minXvalue = minXvalue;
    anim->maxXvalue = maxXvalue;
    anim->time = time;
    anim->speed = speed;
    // Comes after the fields are set, since it starts the flight that reads them; each icon draws
    // its own swing, which spreads the ten apart.
    anim->SetDirection(startPoint, endPoint->position().xy(), {scale, scale}, heartImg);
  }
}
