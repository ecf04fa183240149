#include "rewards/GoldCollect.h"

#include "alumni/AlumniManager.h"
#include "building/ClassManager.h"
#include "chicks/ChickController.h"
#include "chicks/ObjectPooler.h"
#include "core/InitScript.h"
#include "core/MainGameManager.h"
#include "core/NumberText.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/Widgets.h"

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
  effect->transform.localPosition = {at.x, at.y, 0};
}

void GoldCollect::HeartCollectNormal(int x) {
  if (Pool()) PlaceEffect(Pool()->GetPooledHeartObj());
  tempHeartGet = x;
  HeartGet();
}

void GoldCollect::FeahterCollectNormal(int x) {
  if (Pool()) PlaceEffect(Pool()->GetPooledFeatherObj());
  tempFeatherGet = x;
  FeatherGet();
}

void GoldCollect::StarCollectNormal(int x) {
  if (Pool()) PlaceEffect(Pool()->GetPooledStarObj());
  tempStarGet = x;
  StarGet();
}

void GoldCollect::SongpyeonCollectNormal(int x) {
  // The seasonal event's own currency arrives with its event; the effect shows already.
  if (Pool()) PlaceEffect(Pool()->GetPooledSongpyeonObj());
  tempSonpyeonGet = x;
}

void GoldCollect::HeartGet() {
  if (InitScript::THIS) InitScript::THIS->AddHeart(static_cast<float>(tempHeartGet));
}
void GoldCollect::FeatherGet() {
  if (InitScript::THIS) InitScript::THIS->AddFeather(static_cast<float>(tempFeatherGet));
}
void GoldCollect::StarGet() {
  if (InitScript::THIS) InitScript::THIS->AddStars(static_cast<float>(tempStarGet));
}

void GoldCollect::Heart_FeatherCollectTrigger() {
  ChickController* cc = gameObject->GetComponentInParent<ChickController>();
  if (!cc || !InitScript::THIS) return;
  const int g = cc->thisGrade, t = cc->thisType;
  const float base = (g >= 0 && g < ClassManager::kGrades && t >= 0 && t < ClassManager::kTypes)
                         ? ClassManager::class_grade_feather[g][t]
                         : 0;
  GameObject* effect = Pool() ? (g >= 4 ? Pool()->GetPooledFeatherObj() : Pool()->GetPooledHeartObj()) : nullptr;
  if (effect) {
    GameObject* holder = gameObject->parent() ? gameObject->parent()->parent() : nullptr;
    if (holder) effect->SetParent(holder);
    effect->SetPosition(gameObject->position());
  }
  const float ratio = AlumniManager::V(1);
  if (g >= 4) {
    InitScript::THIS->AddFeather(base);
    InitScript::THIS->AddFeather(base * ratio);
  } else {
    InitScript::THIS->AddHeart(base);
    InitScript::THIS->AddHeart(base * ratio);
  }
  EventManager::TriggerEvent(Events::PlusTextAppear, gameObject, NumberText(base));
  if (ratio > 0) EventManager::TriggerEvent(Events::PlusTextAppear_Alumnibuff, gameObject, NumberText(base * ratio));
}

void GoldCollect::FestivalClick(GameObject* parent, Vec3 position) {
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
        label->SetPosition({position.x, position.y - 35, position.z});
      }
  }
  if (InitScript::THIS) InitScript::THIS->AddHeart(bonus + 1);
}

void GoldCollect::GoldCollectTrigger() {
  // Icons come from the heart pool and go back to it, so repeated use leaves nothing behind.
  if (!Pool() || !startPoint || !endPoint) return;
  for (int i = 0; i < 10; ++i) {
    GameObject* icon = Pool()->GetPooledHeartObj();
    if (!icon) return;
    if (MainGameManager::THIS) icon->SetParent(MainGameManager::THIS->gameObject);
    auto* anim = icon->GetComponent<AnimateGoldCollect>();
    if (!anim) anim = icon->AddComponent<AnimateGoldCollect>();
    anim->minXvalue = minXvalue;
    anim->maxXvalue = maxXvalue;
    anim->time = time;
    anim->speed = speed;
    anim->SetDirection(startPoint, endPoint->position().xy(), {scale, scale}, heartImg);
  }
}

void AnimateGoldCollect::SetDirection(GameObject* start, Vec2 target, Vec2 s, const std::string& picture) {
  if (auto* img = gameObject->GetComponent<Image>()) img->sprite = picture;
  gameObject->SetPosition(start->position());
  gameObject->transform.localScale = {s.x, s.y, 1};
  StartRoutine(StartAnimateIngredient(target));
}

Routine AnimateGoldCollect::StartAnimateIngredient(Vec2 target) {
  const Vec3 from = gameObject->position();
  const float swing = from.x + Random::Range(minXvalue, maxXvalue);
  const double start = Time::time;
  float d = 0;
  while (d < 0.5f) {
    d = static_cast<float>(Time::time - start) * speed;
    // A smooth swing out to `swing` at `time`, arriving at the target x by 0.4 and y by 0.5.
    const float tx = Clamp01(d / 0.4f), ty = Clamp01(d / 0.5f);
    const float bump = d < time ? d / time : (d < 0.4f ? 1 - (d - time) / (0.4f - time) : 0);
    const float x = Lerp(from.x, target.x, tx * tx * (3 - 2 * tx)) + (swing - from.x) * bump * (1 - tx);
    const float y = Lerp(from.y, target.y, ty * ty * (3 - 2 * ty));
    gameObject->SetPosition({x, y, 0});
    gameObject->transform.localEulerAngles.z -= Time::deltaTime * 50;
    co_await NextFrame{};
  }
  if (ObjectPooler::THIS) ObjectPooler::THIS->PutbackHeartObj(gameObject);
}

void AnimateGoldCollect::OnDisable() {}

void ResourcePlustext::OnEnable() { StartRoutine(Rise()); }

Routine ResourcePlustext::Rise() {
  co_await NextFrame{};
  float elapsed = 0;
  while (elapsed < 1) {
    gameObject->transform.localPosition.y += speed;
    elapsed += Time::deltaTime;
    co_await NextFrame{};
  }
  gameObject->SetActive(false);
}

void HeartEffetcDisappearSelf::OnEnable() {
  if (!SG) return;
  SG->SetAnimation("touch", false);
  SG->onComplete = [this](const std::string&) {
    if (ObjectPooler::THIS) ObjectPooler::THIS->PutbackHeartObj(gameObject);
  };
}

void Toucheffect::OnEnable() {
  AudioDevice::Effect("clickEffect");
  if (particleSystem) particleSystem->Play();
}

void Toucheffect::Update() {
  if (!particleSystem || !particleSystem->IsAlive()) gameObject->SetActive(false);
}

void MakeTouchEffect::Awake() {
  if (!THIS) THIS = this;
}
void MakeTouchEffect::OnDestroy() {
  if (THIS == this) THIS = nullptr;
}

void MakeTouchEffect::Update() {
  if (!Input::pointerUp || !ObjectPooler::THIS) return;
  GameObject* fx = ObjectPooler::THIS->GetPooledTouchObj();
  if (!fx) return;
  fx->SetParent(gameObject);
  fx->transform.localPosition = {Input::pointerPosition.x, Input::pointerPosition.y, 0};
}

void PlusTextMaker::OnEnable() {
  EventManager::StartListening(Events::PlusTextAppear, this, &PlusTextMaker::PopupplusText);
  EventManager::StartListening(Events::PlusTextAppear_Alumnibuff, this, &PlusTextMaker::PopupplusText_Alumnibuff);
}

void PlusTextMaker::OnDestroy() {
  // Kept for the whole activation history; a destroyed maker must not stay on the bus.
  EventManager::StopListening(Events::PlusTextAppear, this, &PlusTextMaker::PopupplusText);
  EventManager::StopListening(Events::PlusTextAppear_Alumnibuff, this, &PlusTextMaker::PopupplusText_Alumnibuff);
}

void PlusTextMaker::PopupplusText(GameObject* sender, EventParam text) {
  if (!ObjectPooler::THIS || !sender) return;
  GameObject* label = ObjectPooler::THIS->GetPooledTextObj();
  if (!label) return;
  SetLabel(label, "+ " + std::string(text.value_or("")));
  label->SetParent(gameObject);
  label->SetPosition(sender->position());
}

void PlusTextMaker::PopupplusText_Alumnibuff(GameObject* sender, EventParam text) {
  if (!ObjectPooler::THIS || !sender) return;
  GameObject* label = ObjectPooler::THIS->GetPooledAlumniBuff_TextObj();
  if (!label) return;
  SetLabel(label, "+ " + std::string(text.value_or("")));
  label->SetParent(gameObject);
  const Vec3 p = sender->position();
  label->SetPosition({p.x, p.y - 35, p.z});
}
