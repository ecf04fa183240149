/*
 * Draws the minigame's art and builds its panels: two timed offers made by one helper, and the
 * modal with the sum view, the card view and the result view. Building only wires things: widgets
 * go into the fields of MinigameManager and Minigamebutton, which later fill the empty labels and
 * show or hide the views. The finished roots are stored in the router.
 */
#include "quiz/MinigamePanelBuilder.h"

#include <algorithm>
#include <string>

#include "art/ArtKit.h"
#include "art/SkeletonNames.h"
#include "core/TotalTextManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "quiz/MinigameManager.h"
#include "quiz/Minigamebutton.h"
#include "rewards/GoldCollect.h"
#include "ui/InfoPopupManager.h"
#include "ui/SceneKit.h"

using namespace kit;
using UI = TotalTextManager::UITexts;

namespace {
const Color kInk = art::kTextInk;
// Texts of our own block of the UI table.
constexpr int kOfferText = 192;  // the minigame offer's line
constexpr int kExtraText = 193;  // the extra reward's line
constexpr int kCards = 3;
// Below a full top corner of achievement notices (their rows reach down to y 1280), so
// notices arriving during the countdown never hide an offer's button.
constexpr Vec2 kOfferAt{540, 1060};

void RegisterQuizArt() {
  // The ink ring is wider than the red one on both edges, which leaves an outline of 0.03 s: 4.5
  // units on a 150-unit icon.
  Sprites::Register("quiz_o", [](Painter& p, Rect r) {
    const float s = std::min(r.w, r.h);
    p.FillRing(r.center(), s * 0.28f, s * 0.44f, art::kInk);
    p.FillRing(r.center(), s * 0.31f, s * 0.41f, art::kRed);
  });
  Sprites::Register("quiz_x", [](Painter& p, Rect r) {
    const float s = std::min(r.w, r.h) * 0.36f;
    const Vec2 c = r.center();
    // Two diagonals, d = 1 and d = -1, each a wide ink stroke under a narrower blue one, leaving a
    // rim of 0.08 s along each side.
    for (float d : {1.0f, -1.0f}) {
      p.Line({c.x - s, c.y - s * d}, {c.x + s, c.y + s * d}, s * 0.5f, art::kInk);
      p.Line({c.x - s, c.y - s * d}, {c.x + s, c.y + s * d}, s * 0.34f, art::kBlue);
    }
  });
  // A turned card: its face with the O or the X.
  for (const char* mark : {"o", "x"})
    Sprites::Register(std::string("quiz_card_") + mark, [mark](Painter& p, Rect r) {
      art::Box(p, art::Inset(r, 4), r.w * 0.1f, art::kCream);
      const float s = std::min(r.w, r.h) * 0.8f;
      // The mark sprite is looked up at each draw, not at registration. The captured mark points
      // to a string literal, so it outlives the loop.
      Sprites::Find(std::string("quiz_") + mark)->draw(p, {r.center().x - s / 2, r.center().y - s / 2, s, s});
    });
  Sprites::Register("quiz_card_back", [](Painter& p, Rect r) {
    art::Box(p, art::Inset(r, 4), r.w * 0.1f, art::kPurple);
    p.FillRoundedRect(art::Inset(r, r.w * 0.12f), r.w * 0.07f, art::Light(art::kPurple, 0.3f));
    TextStyle t;
    t.size = r.w * 0.5f;
    t.bold = true;
    t.color = art::kCream;
    p.DrawText("?", t, art::Inset(r, r.w * 0.15f));
  });
}

// A 10-second offer: a small panel that leaves the school playable around it.
GameObject* Offer(GameObject* canvas, const std::string& name, Vec2 at, Minigamebutton*& offer) {
  // The last argument, false, leaves the root inactive, so the countdown starts only when the root
  // is activated and OnEnable refills the bar.
  GameObject* root = Node(canvas, name, {0, 0}, false);
  offer = root->AddComponent<Minigamebutton>();
  GameObject* panel = Node(root, "Panel", at);
  Pic(panel, "panel", {700, 290})->raycastTarget = true;
  // Built with no handler and no text: the caller adds the listener, and Minigamebutton::OnEnable
  // writes the label below.
  Button* b = MakeButton(panel, "OfferButton", {0, -52}, {400, 96}, "button_yellow", -1, nullptr);
  offer->adtext = Label(Node(b->gameObject, "Label", {0, 2}), "", {380, 86}, 40, kInk);
  offer->adtext->style.bold = true;
  GameObject* bar = Node(panel, "Bar", {0, -112});
  Pic(bar, "gauge_bg", {600, 20});
  offer->bar = Pic(Node(bar, "Fill", {0, 0}), "gauge_fill", {588, 12});
  // Sits on the panel, not the root, because GoldCollect places its effect at its own object's
  // position.
  offer->payer = panel->AddComponent<GoldCollect>();
  return root;
}

void BuildResultView(GameObject* panel, MinigameManager* m) {
  GameObject* res = Node(panel, "Result", {0, 0}, false);
  // Over the game: the answer stands once given.
  Box(Node(res, "Blocker", {0, 0}), {900, 1400}, Color(1, 1, 1, 0))->raycastTarget = true;
  Box(Node(res, "Box", {0, -330}), {820, 640}, Color::Rgb(0xfff3d6), 36);
  m->resultTitle = Label(Node(res, "Title", {0, -100}), "", {440, 90}, 62, kInk);
  m->resultTitle->style.bold = true;
  m->resultTitle->style.outline = 3;
  // Hidden until ShowResult wakes it for a right answer.
  GameObject* stamp = Node(res, "Stamp", {290, -80}, false);
  m->SG = stamp->AddComponent<SkeletonAnimation>();
  m->SG->SetSkeletonData(SkeletonNames::kStamp);
  m->SG->size = {210, 210};
  m->resultDes = Label(Node(res, "Description", {0, -260}), "", {760, 130}, 36, kInk);
  // Keeps the button's object, since ShowResult hides the whole control after a right answer.
  m->adRestart = MakeButton(
                     res, "RetryButton", {0, -410}, {420, 96}, "button_blue", UI::광고보고다시하기,
                     [m] { m->RestartButton(); }, 38)
                     ->gameObject;
  // No fixed text: ShowResult labels it anew for each result.
  Button* exit = MakeButton(res, "ExitButton", {0, -540}, {420, 100}, "button_green", -1, [m] { m->ExitthisPanel(); });
  m->exitButtontext = Label(Node(exit->gameObject, "Label", {0, 2}), "", {400, 90}, 42, kInk);
  m->exitButtontext->style.bold = true;
  m->resultPanel = res;
}

GameObject* BuildMinigame(GameObject* canvas) {
  GameObject* root = Modal(canvas, "MinigamePanel", {900, 1400});
  GameObject* panel = root->Find("Panel");
  auto* m = root->AddComponent<MinigameManager>();
  m->payer = panel->AddComponent<GoldCollect>();

  GameObject* quiz = Node(panel, "Quiz", {0, 0}, false);
  UiLabel(Node(quiz, "Title", {0, 600}), UI::수학퀴즈, {760, 90}, 58, kInk)->style.bold = true;
  UiLabel(Node(quiz, "Hint", {0, 480}), UI::수학퀴즈설명, {800, 100}, 34, kInk);
  GameObject* board = Node(quiz, "Board", {0, 315});
  Box(board, {760, 210}, Color::Rgb(0x3f6b4a), 24);
  m->quiz = Label(Node(board, "Statement", {0, 0}), "", {720, 180}, 104, Color::Rgb(0xfffaf0));
  m->quiz->style.bold = true;
  Button* o = MakeButton(quiz, "OButton", {-190, 100}, {200, 200}, "button_round", -1, [m] { m->AnswerButton(true); });
  Pic(Node(o->gameObject, "Icon", {0, 0}), "quiz_o", {150, 150});
  Button* x = MakeButton(quiz, "XButton", {190, 100}, {200, 200}, "button_round", -1, [m] { m->AnswerButton(false); });
  Pic(Node(x->gameObject, "Icon", {0, 0}), "quiz_x", {150, 150});

  GameObject* cards = Node(panel, "Cards", {0, 0}, false);
  UiLabel(Node(cards, "Title", {0, 600}), UI::카드퀴즈, {760, 90}, 58, kInk)->style.bold = true;
  UiLabel(Node(cards, "Hint", {0, 480}), UI::카드퀴즈설명, {800, 100}, 34, kInk);
  for (int k = 0; k < kCards; ++k) {
    // Centres at x -260, 0 and 260 with cards 220 wide leave gaps of 40. k is captured by value,
    // so each button keeps its own index.
    Button* card = MakeButton(cards, "Card" + std::to_string(k), {-260.0f + 260.0f * static_cast<float>(k), 200},
                              {220, 320}, "quiz_card_back", -1, [m, k] { m->AnswerCardButton(k); });
    m->cards.push_back(card->gameObject);
    // The face is a child of the card, so it turns with it, and at the same size it covers the
    // back. Both lists grow in the same pass, which keeps them index-aligned as TurnCard and
    // cardanswer need. The sprite given here is replaced at every deal.
    m->cardTexts.push_back(Pic(Node(card->gameObject, "Face", {0, 0}, false), "quiz_card_x", {220, 320}));
  }
  // AniQuizSelect shows index 0 for the sum and 1 for the cards, so this order matters.
  m->games = {quiz, cards};
  // Built last, so its blocker lies over both games.
  BuildResultView(panel, m);
  return root;
}
}  // namespace

void BuildMinigamePanels(GameObject* panelsCanvas, InfoPopupManager* router) {
  RegisterQuizArt();
  Minigamebutton* offer = nullptr;
  GameObject* offerRoot = Offer(panelsCanvas, "MinigameOffer", kOfferAt, offer);
  GameObject* op = offerRoot->Find("Panel");
  UiLabel(Node(op, "Title", {0, 85}), UI::미니퀴즈, {640, 64}, 46, kInk)->style.bold = true;
  UiLabel(Node(op, "Text", {0, 30}), kOfferText, {660, 50}, 30, kInk);
  // The pointer is captured by value, so this must come after Offer has filled it in.
  op->Find("OfferButton")->GetComponent<Button>()->AddListener([offer] { offer->ButtonClick(); });

  Minigamebutton* win = nullptr;
  GameObject* winRoot = Offer(panelsCanvas, "MinigameWinOffer", kOfferAt, win);
  GameObject* wp = winRoot->Find("Panel");
  Pic(Node(wp, "Feather", {-70, 85}), "icon_feather", {64, 64});
  // Takes the amount from the constant that adcomplete pays, so label and payment agree.
  Label(Node(wp, "Amount", {40, 85}), "+" + std::to_string(MinigameManager::kExtraFeathers), {160, 64}, 48, kInk)
      ->style.bold = true;
  UiLabel(Node(wp, "Text", {0, 30}), kExtraText, {660, 50}, 30, kInk);
  wp->Find("OfferButton")->GetComponent<Button>()->AddListener([win] { win->MiniWinButton(); });

  // The minigame's panel, built after the offers so it is drawn over them.
  GameObject* game = BuildMinigame(panelsCanvas);
  router->MinigameButton = offerRoot;
  router->MinigameWinButton = winRoot;
  router->MinigamePanel = game;
}
