/*
 * Draws the animated figures as vector shapes through a Painter. PoseAt turns an animation and a
 * time into a FigurePose; Draw scales the design space to the wanted height and picks a drawing
 * function by figure kind. A Ctx carries the painter, the pose and the effects flag through those
 * functions. Chicks share DrawChick, which runs the hooks of a look table entry between the
 * standard body parts, while animals, props and prologue pages have functions of their own.
 * Painter frames nest, so the order of pushes, drawing and pops decides what moves together and
 * what covers what.
 */
#include "platform/skeleton/ChickArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Design space: the figure is 100 units tall, centred on the origin, facing
// right; Draw scales it to the requested height. The chick is one round
// body (head and body in one) standing on the ground line.

namespace {
constexpr float kPi = 3.14159265358979f;
float Rad(float d) { return d * kPi / 180.0f; }

// The body spans y from -43 to 19 and x from -34 to 34. Its lowest point lies 3 units above
// kGround, which leaves room for the feet. BodyHalfWidth, Band and Lower derive clothes from these
// numbers, but hats, faces and props use literal coordinates fitted to them, so changing a radius
// means checking the whole look table.
constexpr float BY = -12, RX = 34, RY = 31;  // body ellipse centre y and radii
constexpr float kGround = -46;
constexpr float kFront = 10;  // x of the body's front centre line (3/4 view)
constexpr Vec2 kEyeFar{3, -1}, kEyeNear{19, -2};
// The wings turn about these points, and Hand() and FarHand() start from them, so held things move
// along when a pivot is changed.
constexpr Vec2 kWingFar{-28, -11}, kWingNear{27, -12};  // wing pivots

Color C(uint32_t hex, float a = 1) { return Color::Rgb(hex, a); }
// Scales the colour and keeps the alpha. A factor above 1 lightens, as the 1.25 for the board of
// the graduation cap does; nothing is clamped here, and black stays black whatever the factor.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color Mix(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Multiplies the alpha instead of replacing it: kCheek, which has 0.55, faded by 0.5 gives 0.275.
// Translucent colours therefore stay translucent through a fade.
Color Alpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

const Color kYellow = C(0xffd64a), kBelly = C(0xfff1a8), kBeak = C(0xff9a2e), kFeet = C(0xff9a2e);
const Color kInk = C(0x3a2a1e), kWhite = C(0xffffff), kCheek = C(0xff8a9a, 0.55f);
const Color kGold = C(0xffc63a), kGoldDark = C(0xd99a12), kBlack = C(0x2b2b33), kRed = C(0xe8434a);

// Turns counter-clockwise for positive degrees, with y pointing up: {1, 0} by 90 becomes {0, 1}.
// The wing, prop and ray code counts on this sense.
Vec2 Rot(Vec2 v, float deg) {
  const float s = std::sin(Rad(deg)), c = std::cos(Rad(deg));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// A sine whose argument is a fraction of a cycle. It is 0 at phase 0, 1 at a quarter and 0 again
// at 1, so with a whole number of cycles a looping animation ends where it began. With cycles = 2
// the first peak comes at phase 0.125.
float Wave(float phase, float cycles = 1) { return std::sin(2 * kPi * phase * cycles); }

// What the drawing functions pass along. Painter and pose are held by reference and must outlive
// the Ctx. It is filled as an aggregate in the order painter, pose, effects flag, so a new member
// belongs after those three. fx switches the optional extras; the cached body picture is drawn
// with it false.
struct Ctx {
  Painter& p;
  const FigurePose& pose;
  bool fx;
  float time() const { return pose.time; }
  // Wing tips, where held things go.
  Vec2 Hand() const { return kWingNear + Rot({5, -19}, pose.wingNear + bias); }
  // The mirror image of Hand(): offset and angle change sign, so a positive angle lifts either
  // wing outwards. At 0 the near tip is at {32, -31} and the far one at {-33, -30}; at 90 they are
  // at {46, -7} and {-47, -6}.
  Vec2 FarHand() const { return kWingFar + Rot({-5, -19}, -(pose.wingFar + farBias)); }
  float bias = 0, farBias = 0;  // the look's wing rest angles
};
using Hook = void (*)(Ctx&);

// --- shape helpers ---------------------------------------------------------

float BodyHalfWidth(float y, float inset = 0) {
  // Solves the ellipse equation for x at height y. At y = -12 it gives the full 34, at y = 3.5 (t
  // = 0.5) about 29.4, and at or beyond the top and bottom 0, which also keeps the square root
  // away from negative numbers. The inset shortens both radii.
  const float t = (y - BY) / (RY - inset);
  return t <= -1 || t >= 1 ? 0 : (RX - inset) * std::sqrt(1 - t * t);
}
// The body's outline between two heights: clothes follow the round body.
std::vector<Vec2> BandPts(float y0, float y1, float inset = 0) {
  // Holds both heights just inside the body. At the very pole the left and right points would fall
  // together; 0.01 short of it the half width is still about 0.86. Lower relies on this, since it
  // asks for the exact bottom, -43.
  y0 = std::max(y0, BY - RY + inset + 0.01f);
  y1 = std::min(y1, BY + RY - inset - 0.01f);
  std::vector<Vec2> pts;
  constexpr int n = 10;
  // Up the right side, then down the left, which gives 22 points in one continuous
  // counter-clockwise loop. Running the second loop upwards too would cross the outline over
  // itself.
  for (int i = 0; i <= n; ++i) {
    const float y = Lerp(y0, y1, float(i) / n);
    pts.push_back({BodyHalfWidth(y, inset), y});
  }
  for (int i = n; i >= 0; --i) {
    const float y = Lerp(y0, y1, float(i) / n);
    pts.push_back({-BodyHalfWidth(y, inset), y});
  }
  return pts;
}
void Band(Ctx& c, float y0, float y1, Color col, float inset = 0) { c.p.FillConvex(BandPts(y0, y1, inset), col); }
// The lower body from the bottom up to `top` (a dress, a coat, a suit).
void Lower(Ctx& c, float top, Color col) { Band(c, BY - RY, top, col); }

// The points run from the right end over the arc to the left end, n + 1 of them, and the straight
// side comes from closing the shape. With upper false the arc hangs below the centre, and the list
// then runs clockwise.
std::vector<Vec2> HalfEllipse(Vec2 c, float rx, float ry, bool upper = true, int n = 14) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= n; ++i) {
    const float a = kPi * i / n;
    pts.push_back({c.x + std::cos(a) * rx, c.y + (upper ? 1 : -1) * std::sin(a) * ry});
  }
  return pts;
}
void Dome(Ctx& c, Vec2 base, float rx, float ry, Color col) { c.p.FillConvex(HalfEllipse(base, rx, ry), col); }
void Tri(Ctx& c, Vec2 a, Vec2 b, Vec2 d, Color col) { c.p.FillConvex({a, b, d}, col); }
void Quad(Ctx& c, Vec2 a, Vec2 b, Vec2 d, Vec2 e, Color col) { c.p.FillConvex({a, b, d, e}, col); }
void Circle(Ctx& c, Vec2 at, float r, Color col) { c.p.FillCircle(at, r, col); }
void Oval(Ctx& c, Vec2 at, float rx, float ry, Color col, float rot = 0) { c.p.FillEllipse(at, rx, ry, col, rot); }
void Rect4(Ctx& c, float x, float y, float w, float h, Color col, float r = 0) {
  if (r > 0)
    c.p.FillRoundedRect({x, y, w, h}, r, col);
  else
    c.p.FillRect({x, y, w, h}, col);
}
void Stroke(Ctx& c, std::vector<Vec2> pts, float w, Color col) { c.p.StrokePolyline(pts, w, col, false); }
// A flat ring (halo, swim ring) seen from the side.
void FlatRing(Ctx& c, Vec2 at, float r, float width, float flat, Color col) {
  // Scaling y squashes the band as well as the circle. The angel's halo, with r 14, width 3.5 and
  // flat 0.32, is 31.5 units wide but only about 10 high.
  c.p.PushTransform(Affine::Translate(at) * Affine::Scale({1, flat}));
  c.p.FillRing({0, 0}, r - width / 2, r + width / 2, col);
  c.p.PopTransform();
}
// Four-point twinkle.
void Sparkle(Ctx& c, Vec2 at, float r, Color col) {
  const float k = r * 0.28f;
  c.p.FillPolygon({{at.x, at.y + r},
                   {at.x + k, at.y + k},
                   {at.x + r, at.y},
                   {at.x + k, at.y - k},
                   {at.x, at.y - r},
                   {at.x - k, at.y - k},
                   {at.x - r, at.y},
                   {at.x - k, at.y + k}},
                  col);
}
std::vector<Vec2> StarPts(Vec2 at, float r, float inner = 0.45f, float rot = 90) {
  std::vector<Vec2> pts;
  // Even steps are tips and odd ones notches, 36 degrees apart. With rot 90 the first tip points
  // straight up; for r = 10 the notches lie at radius 4.5.
  for (int i = 0; i < 10; ++i) {
    const float a = Rad(rot + 36.0f * i), rr = i % 2 ? r * inner : r;
    pts.push_back({at.x + std::cos(a) * rr, at.y + std::sin(a) * rr});
  }
  return pts;
}
void Star(Ctx& c, Vec2 at, float r, Color col, float rot = 90) { c.p.FillPolygon(StarPts(at, r, 0.45f, rot), col); }
std::vector<Vec2> HeartPts(Vec2 at, float s) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 24; ++i) {
    // A well-known heart curve. x reaches 16 at most, so dividing by 16 makes s the half width.
    // The tip, at t = pi, is 17/16 of s below `at` and the notch 5/16 of s above it, so `at` is
    // not the middle. The exponent 3 has to stay a whole number: pow of the negative sines on the
    // left half would otherwise give NaN.
    const float t = 2 * kPi * i / 24;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    pts.push_back({at.x + x * s / 16, at.y + y * s / 16});
  }
  return pts;
}
void Heart(Ctx& c, Vec2 at, float s, Color col) { c.p.FillPolygon(HeartPts(at, s), col); }
// Lightning bolt pointing down.
void Bolt(Ctx& c, Vec2 at, float s, Color col, float rot = 0) {
  std::vector<Vec2> pts{{0.2f, 1},     {-0.5f, -0.05f}, {-0.05f, -0.05f}, {-0.3f, -1},
                        {0.5f, 0.15f}, {0.05f, 0.15f},  {0.4f, 1}};
  for (Vec2& q : pts) q = at + Rot(q * s, rot);
  c.p.FillPolygon(pts, col);
}
// s is the half width: the base oval reaches from -s to s, and the largest puff rises to 0.92 s
// above `at`. The puffs share one colour, so they read as a single shape.
void Cloud(Ctx& c, Vec2 at, float s, Color col) {
  Oval(c, at + Vec2{0, 0}, 1.0f * s, 0.55f * s, col);
  Circle(c, at + Vec2{-0.45f * s, 0.25f * s}, 0.42f * s, col);
  Circle(c, at + Vec2{0.15f * s, 0.42f * s}, 0.5f * s, col);
  Circle(c, at + Vec2{0.62f * s, 0.18f * s}, 0.36f * s, col);
}
// A Z drawn with strokes (no font needed).
void Zed(Ctx& c, Vec2 at, float s, Color col) {
  Stroke(c, {{at.x - s, at.y + s}, {at.x + s, at.y + s}, {at.x - s, at.y - s}, {at.x + s, at.y - s}}, s * 0.45f, col);
}

// --- poses -----------------------------------------------------------------

void Breathe(FigurePose& p, float ph) {
  // The body gets a little narrower while it stretches and wider while it sinks, which keeps its
  // bulk about the same. At phase 0.25 squashY is 1.022, squashX 0.988 and the wings stand at 7
  // degrees; the eyes close once a cycle, for six hundredths of it.
  const float b = Wave(ph);
  p.squashY = 1 + 0.022f * b;
  p.squashX = 1 - 0.012f * b;
  p.wingNear = p.wingFar = 4 + 3 * b;
  if (ph > 0.84f && ph < 0.9f) p.eyes = EyeState::Closed;  // blink
}

void WalkCycle(FigurePose& p, float ph) {
  // One cycle is two steps, one per foot. The bounce uses the absolute sine and so comes twice,
  // while tilt and wings swing once. The max terms keep a foot from sinking below the ground: one
  // foot lifts in each half. At phase 0.25 the body is 2.6 up, the near foot 5 up, and the wings
  // stand at 19 and 1.
  const float s = Wave(ph), c = std::cos(2 * kPi * ph);
  p.offset.y = 2.6f * std::fabs(s);
  p.tilt = -3 * s;
  p.footNear = {5.5f * c, std::max(0.0f, s) * 5};
  p.footFar = {-5.5f * c, std::max(0.0f, -s) * 5};
  p.wingNear = 10 + 9 * s;
  p.wingFar = 10 - 9 * s;
}
}  // namespace

FigurePose ChickArt::SetupPose() { return FigurePose{}; }

// Depends only on its arguments and keeps no state, so the moments of an animation can be drawn in
// any order. The phase stops at 1 once t passes the duration; looping is up to the caller, as
// PageChick does with fmod. A duration of 0 gives phase 1, the end of the motion.
FigurePose ChickArt::PoseAt(const AnimationInfo& a, float t) {
  FigurePose p;
  p.setup = false;
  p.motion = a.motion;
  p.param = a.param;
  p.time = t;
  p.phase = a.duration > 0 ? Clamp01(t / a.duration) : 1;
  const float ph = p.phase;
  switch (a.motion) {
    case Motion::Idle:
    case Motion::ClassStand:
      // Breathing comes first, and the props then overwrite single fields, so what a prop leaves
      // alone, the blink for instance, still works.
      Breathe(p, ph);
      if (a.motion == Motion::ClassStand) {
        const auto prop = static_cast<ClassProp>(a.param);
        // Runs at the same rate as the ball in ClassProps: at phase 0 the wing is at 20 and the
        // ball at its highest, at 0.125 the wing is down at 6 and the ball at its lowest.
        if (prop == ClassProp::Basketball) p.wingNear = 20 - 14 * std::fabs(Wave(ph, 2));
        if (prop == ClassProp::Drawing || prop == ClassProp::Garden) p.wingNear = 30 + 10 * Wave(ph, 2);
        if (prop == ClassProp::Music) p.offset.y = 2 * std::fabs(Wave(ph, 2)), p.eyes = EyeState::Happy;
        // These three float. 3 + 3 * Wave stays between 0 and 6, so the figure never dips below
        // its normal stance.
        if (prop == ClassProp::Swimming || prop == ClassProp::Sea || prop == ClassProp::Heaven) {
          p.offset.y = 3 + 3 * Wave(ph);
          p.wingNear = p.wingFar = 25 + 20 * Wave(ph, 2);
        }
        if (prop == ClassProp::Volcano) p.wingNear = 50 + 25 * Wave(ph, 4);
        if (prop == ClassProp::MagicLab) p.wingNear = 55 + 15 * Wave(ph, 2);
        // The same clipped wave moves the pan's contents in ClassProps, so the wing jerks up
        // exactly when the egg is tossed. Changing the rate here means changing it there.
        if (prop == ClassProp::Cook) p.wingNear = 15 + 20 * std::max(0.0f, Wave(ph, 2));
      }
      break;
    case Motion::Walk:
    case Motion::ClassWalk:
      WalkCycle(p, ph);
      if (a.motion == Motion::ClassWalk && static_cast<ClassProp>(a.param) == ClassProp::Heaven) p.offset.y += 6;
      break;
    case Motion::Happy: {
      // Half a sine over the whole phase: one jump that starts and ends on the ground. In the
      // first and last 12 per cent the body is pressed to 0.9, for take-off and landing, and the
      // width is the complement to 2, so 0.9 goes with 1.1. In mid-air, at phase 0.5, the figure
      // is 16 up and 1.05 tall.
      const float j = std::sin(kPi * ph);
      p.offset.y = 16 * j;
      p.squashY = ph < 0.12f || ph > 0.88f ? 0.9f : 1.0f + 0.05f * j;
      p.squashX = 2 - p.squashY;
      p.wingNear = p.wingFar = 55 + 25 * Wave(ph, 3);
      p.footNear.y = p.footFar.y = 2 * j;
      p.eyes = EyeState::Happy;
      p.beakOpen = true;
      break;
    }
    case Motion::Surprise: {
      // The hop is over at phase 0.3, with its peak of 9 units at 0.15. Raised wings, wide eyes
      // and open beak last for the whole motion.
      const float hop = ph < 0.3f ? std::sin(kPi * ph / 0.3f) : 0;
      p.offset.y = 9 * hop;
      p.squashY = 1 + 0.07f * hop;
      p.squashX = 1 - 0.04f * hop;
      p.wingNear = p.wingFar = 40 + 6 * Wave(ph, 3);
      p.eyes = EyeState::Wide;
      p.beakOpen = true;
      break;
    }
    case Motion::Sleep: {
      const float b = Wave(ph);
      p.squashY = 1 + 0.035f * b;
      p.squashX = 1 - 0.02f * b;
      p.tilt = -4;
      p.wingNear = p.wingFar = 0;
      p.eyes = EyeState::Closed;
      break;
    }
    case Motion::Graduation: {
      const float j = ph < 0.3f ? std::sin(kPi * ph / 0.3f) : 0;
      p.offset.y = 11 * j;
      // The throw of the cap. The wing climbs from 20 to 130 degrees by phase 0.35 and sinks back
      // to 20 by 0.65; both formulas give 130 at the seam, so there is no jump. The cap itself is
      // drawn by AnimationFx, and it leaves the head at 0.2, while the wing is on its way up.
      p.wingNear = ph < 0.35f ? 20 + 110 * (ph / 0.35f) : 130 - 110 * std::min(1.0f, (ph - 0.35f) / 0.3f);
      p.wingFar = 20 + 15 * j;
      p.eyes = EyeState::Happy;
      p.beakOpen = ph < 0.6f;
      break;
    }
    case Motion::Touch: {
      // Zero at both ends, and the falling factor moves the strongest press before the middle, so
      // the figure gives quickly and recovers more slowly. At phase 0.5 s is 0.75, which makes it
      // 0.82 tall and 1.135 wide.
      const float s = std::sin(kPi * ph) * (1 - ph * 0.5f);
      p.squashY = 1 - 0.24f * s;
      p.squashX = 1 + 0.18f * s;
      p.eyes = ph < 0.7f ? EyeState::Closed : EyeState::Open;
      p.wingNear = p.wingFar = 30 * s;
      break;
    }
    // Other motions, those of the egg, the dice or the stamp among them, get no body pose here.
    // Their drawing functions derive the movement from motion, param, time and phase.
    default:
      break;
  }
  return p;
}

namespace {
// --- the chick -------------------------------------------------------------

struct LookDef {
  // Key for FindLookDef and, hashed, for the cached body picture. Two looks under one name would
  // share a cache key, and only the first would be found.
  const char* name = "";
  // The table uses designated initialisers, which C++ accepts only in the order of declaration, so
  // moving a field here can break the entries that set it.
  Color body = kYellow;
  Color belly = kBelly;
  Color wing = Color::Clear();  // clear: a shade of the body
  Color glow = Color::Clear();  // the aura of the most special looks
  bool feet = true, tuft = true, cheeks = true;
  bool mortarboard = false;  // tossed by the graduation animation
  float bodyAlpha = 1;
  float width = 1;  // plump looks
  float lift = 0;   // floating looks hover above the ground
  Color beak = kBeak;
  // Degrees added to the pose's wing angles, so a raised arm still moves with the animation.
  // Hand() and FarHand() add them too, which keeps held things at the wing tips.
  float wingBias = 0, farWingBias = 0;
  // Plain function pointers, so the lambdas in the table cannot capture anything; what they know
  // comes through Ctx. nullptr means nothing is drawn at that step. DrawChick calls them in this
  // order: back, outfit, face, head, front, hand, with the near wing painted between outfit and
  // face.
  Hook back = nullptr;    // behind the body: capes, tails, wings, boards
  Hook outfit = nullptr;  // on the body: clothes, neckwear
  Hook face = nullptr;    // over the eyes: glasses, masks
  Hook head = nullptr;    // hats, ears, horns
  Hook front = nullptr;   // over the body, under the near wing
  Hook hand = nullptr;    // held in the near wing
};

// s scales the drawing about the centre e. Closed is a line that sags in the middle, Happy one
// that arches up, and Wide shows a white eyeball with a smaller pupil. Eyes draws the far one at
// 0.92 of the near one's size, for depth.
void Eye(Ctx& c, Vec2 e, float s) {
  switch (c.pose.eyes) {
    case EyeState::Open:
      Oval(c, e, 3.5f * s, 4.6f * s, kInk);
      Circle(c, e + Vec2{1.1f, 1.7f} * s, 1.35f * s, kWhite);
      break;
    case EyeState::Closed:
      Stroke(c, {{e.x - 3.8f * s, e.y + 0.5f}, {e.x, e.y - 1.6f * s}, {e.x + 3.8f * s, e.y + 0.5f}}, 1.7f, kInk);
      break;
    case EyeState::Happy:
      Stroke(c, {{e.x - 3.8f * s, e.y - 1.2f}, {e.x, e.y + 2.4f * s}, {e.x + 3.8f * s, e.y - 1.2f}}, 1.8f, kInk);
      break;
    case EyeState::Wide:
      Circle(c, e, 5.2f * s, kWhite);
      Circle(c, e + Vec2{0.6f, 0}, 2.8f * s, kInk);
      Circle(c, e + Vec2{1.4f, 1.2f}, 1.0f * s, kWhite);
      break;
  }
}
void Eyes(Ctx& c, float s = 1) {
  Eye(c, kEyeFar, s * 0.92f);
  Eye(c, kEyeNear, s);
}
void Beak(Ctx& c, Color col = kBeak) {
  if (c.pose.beakOpen) {
    Tri(c, {25, -3.5f}, {37, -6}, {25, -8.5f}, col);
    Tri(c, {25, -9}, {33.5f, -11}, {25, -13}, Shade(col, 0.85f));
    Oval(c, {26.5f, -8.8f}, 2.2f, 1.4f, C(0xc0392b));
  } else {
    c.p.FillConvex({{25, -3.5f}, {34, -5.6f}, {38, -7.6f}, {33.5f, -9.6f}, {25, -11.5f}}, col);
    Stroke(c, {{26, -7.6f}, {37, -7.6f}}, 0.8f, Shade(col, 0.75f));
  }
}
void Cheeks(Ctx& c) {
  Oval(c, {-5, -10}, 5, 3, kCheek);
  Oval(c, {23.5f, -13.5f}, 3.8f, 2.5f, kCheek);
}
void Tuft(Ctx& c, Color col) {
  Oval(c, {2, 21.5f}, 2.6f, 6.5f, col, 22);
  Oval(c, {6.5f, 20.5f}, 2.1f, 5.5f, col, -18);
}
void Wing(Ctx& c, Vec2 pivot, float angle, bool near, Color col) {
  // Mirrors the far wing: offsets and angles take the sign. The oval's centre hangs 10 units below
  // the pivot and is turned around it, so the wing swings from its shoulder instead of spinning on
  // the spot. The near wing at angle 0 is centred at {30, -22}, with 14 degrees of tilt to make it
  // stand away.
  const float sgn = near ? 1.0f : -1.0f;
  const Vec2 centre = pivot + Rot({3 * sgn, -10}, angle * sgn);
  Oval(c, centre, 7.5f, 12.5f, col, angle * sgn + 14 * sgn);
}
void Foot(Ctx& c, Vec2 at) {
  Oval(c, at, 7.2f, 3.3f, kFeet);
  Oval(c, at + Vec2{4.5f, 0.3f}, 3.2f, 2.4f, kFeet);
}

void Glow(Ctx& c, Color col) {
  // The three sparkles run a third of a cycle apart, so they do not flash together. Each lives
  // 1.25 units of time and grows from radius 1 to 6.5 and back; at the wrap it is at its smallest,
  // which hides the restart.
  c.p.FillCircleGradient({0, -6}, 58, Alpha(col, 0.5f), Alpha(col, 0));
  for (int i = 0; i < 3; ++i) {
    const float ph = std::fmod(c.time() * 0.8f + i / 3.0f, 1.0f);
    const Vec2 at = i == 0 ? Vec2{-38, 20} : i == 1 ? Vec2{40, 14} : Vec2{-30, -30};
    Sparkle(c, at, 5.5f * std::sin(kPi * ph) + 1, Alpha(kWhite, 0.9f));
  }
}

void ClassProps(Ctx& c);
void AnimationFx(Ctx& c);

constexpr uint64_t kBodyLayerSeed = 0x636869636b626f64ull;
// Covers x from -60 to 60 and y from -62 to 28. The body's outline, which ends at y = 21.2, falls
// inside, and a new outfit should too.
constexpr Rect kBodyLayerBounds{-60, -62, 120, 90};
// Outline, body, belly and clothes; drawn with a still pose and no effects
// so that the picture depends on the look alone.
void BodyLayer(Ctx& c, const LookDef& L) {
  const Color body = Alpha(L.body, L.bodyAlpha);
  // A darker, larger oval under the body serves as its outline, 2.2 units wide. Its alpha does not
  // go below 0.6, so a look with a body at 0.38 still has a clear edge.
  Oval(c, {0, BY}, RX + 2.2f, RY + 2.2f, Alpha(Shade(L.body, 0.62f), std::max(0.6f, L.bodyAlpha)));
  Oval(c, {0, BY}, RX, RY, body);
  Oval(c, {7, -24}, 21, 15, Alpha(L.belly, L.bodyAlpha));
  Oval(c, {-12, 4}, 8, 5, Alpha(kWhite, 0.35f * L.bodyAlpha), -30);  // shine
  if (L.outfit) L.outfit(c);
}

void DrawChick(Ctx& c, const LookDef& L) {
  Painter& p = c.p;
  const FigurePose& pose = c.pose;
  // Has to come before the first hook: Hand() and FarHand() read these, and they must match the
  // angles given to Wing below.
  c.bias = L.wingBias;
  c.farBias = L.farWingBias;
  // Drawn before the offset is pushed, so the aura stays in place while the chick hops inside it.
  if (c.fx && L.glow.a > 0) Glow(c, L.glow);
  p.PushTransform(Affine::Translate(pose.offset + Vec2{0, L.lift}));
  if (L.feet) {
    // The feet are placed before the squash frame is pushed, so they neither flatten nor tilt with
    // the body; a walking chick leans over feet that stay level. Their own pose offsets come on
    // top of the hop.
    Foot(c, Vec2{-10, kGround + 1.5f} + pose.footFar);
    Foot(c, Vec2{11, kGround + 1.5f} + pose.footNear);
  }
  // Read from right to left: the ground line is moved to the origin, the body scaled and tilted
  // there, and moved back. So y = -46 stays put and the chick is pressed against the ground
  // instead of shrinking towards its middle. With squashY 0.9 the top goes from 19 to 12.5.
  p.PushTransform(Affine::Translate({0, kGround}) * Affine::Rotate(pose.tilt) *
                  Affine::Scale({pose.squashX * L.width, pose.squashY}) * Affine::Translate({0, -kGround}));
  const Color body = Alpha(L.body, L.bodyAlpha);
  // An unset wing takes the body's colour with its alpha, so see-through looks get see-through
  // wings. The far wing is darkened once more, in that case to about 0.83 of the body, which sets
  // it behind.
  const Color wing = L.wing.a > 0 ? L.wing : Shade(body, 0.9f);
  if (L.back) L.back(c);
  // The bias of the far wing is mirrored like its angle. The zombie's 78 and -70 therefore turn
  // both arms to the right, while equal values, as in fitness_hard, spread them to both sides.
  Wing(c, kWingFar, pose.wingFar + L.farWingBias, false, Shade(wing, 0.92f));
  // Body and clothes never change with the pose: one cached picture per look.
  const LookDef* look = &L;
  // The lambda captures a pointer, not the look itself; that holds because the looks live in
  // function-local statics. The picture leaves out the look's width and the pose, which the frame
  // pushed above applies.
  p.DrawCached(HashKey(L.name, kBodyLayerSeed), kBodyLayerBounds, [look](Painter& q) {
    static const FigurePose still;
    Ctx s{q, still, false};
    BodyLayer(s, *look);
  });
  // The near wing goes under the face so a raised wing never hides the beak.
  Wing(c, kWingNear, pose.wingNear + L.wingBias, true, wing);
  // From here on, things are painted over the near wing. Cheeks, eyes and beak go first, so the
  // face hook can lay glasses over them, and hats come after the tuft.
  if (L.cheeks) Cheeks(c);
  Eyes(c);
  Beak(c, L.beak);
  if (L.face) L.face(c);
  if (L.tuft) Tuft(c, Shade(L.body, 0.93f));
  // The same window as in AnimationFx, which draws the flying cap between 0.2 and 0.85. If the two
  // differ, the chick shows two caps or none for a while.
  const bool capAway = L.mortarboard && pose.motion == Motion::Graduation && pose.phase > 0.2f && pose.phase < 0.85f;
  if (L.head && !capAway) L.head(c);
  if (L.front) L.front(c);
  if (L.hand) L.hand(c);
  // Still inside the squash frame, so props lean and flatten with the body. AnimationFx comes
  // after the inner pop: hearts and sleep signs follow the hop but keep their shape.
  ClassProps(c);
  p.PopTransform();
  AnimationFx(c);
  p.PopTransform();
}

// --- accessories -----------------------------------------------------------

void Mortarboard(Ctx& c, Vec2 at, Color cap, Color tassel, float rot = 0) {
  c.p.PushTransform(Affine::Translate(at) * Affine::Rotate(rot));
  Quad(c, {-15, -6}, {19, -6}, {17, 4}, {-13, 4}, cap);
  c.p.FillConvex({{-26, 5}, {3, -1}, {33, 5}, {3, 11}}, Shade(cap, 1.25f));
  Circle(c, {3, 5}, 1.8f, tassel);
  Stroke(c, {{3, 5}, {25, 3}, {27, -6}}, 1.4f, tassel);
  Oval(c, {27, -8}, 2.2f, 3.2f, tassel);
  c.p.PopTransform();
}
void Cap(Ctx& c, Color col, bool backwards, Color badge = Color::Clear()) {
  // Only the peak changes sides: it is at x = -20 for a backwards cap and otherwise at x = 26, in
  // the looking direction. A badge with alpha 0, the default, is left out.
  Dome(c, {4, 12}, 23, 13, col);
  if (backwards)
    Oval(c, {-20, 12}, 11, 3, Shade(col, 0.8f), -8);
  else
    Oval(c, {26, 12}, 13, 3, Shade(col, 0.8f), 6);
  if (badge.a > 0) Circle(c, {6, 18}, 3.2f, badge);
}
void Beanie(Ctx& c, Color col, Color band, bool pompom = false) {
  Dome(c, {4, 11}, 25, 16, col);
  Rect4(c, -22, 8, 52, 6, band, 3);
  if (pompom) Circle(c, {4, 28}, 5, band);
}
void Headband(Ctx& c, Color col, float y = 9) { Band(c, y, y + 5, col); }
void TopHat(Ctx& c, Color col, Color band) {
  Rect4(c, -12, 14, 30, 22, col, 2);
  Rect4(c, -12, 16, 30, 4, band);
  Oval(c, {3, 15}, 23, 3.5f, col);
}
void PointyHat(Ctx& c, Color col, Color brim, float height = 40) {
  Oval(c, {4, 14}, 27, 5, brim);
  // The tip is bent: it ends at {20, 15 + height}, right of the brim's middle at x = 4. A height
  // of 42 puts it at y = 57, and things stuck to the hat, such as the wizard's stars, are placed
  // for one height.
  c.p.FillPolygon({{-16, 15}, {24, 15}, {14, 15 + height * 0.6f}, {20, 15 + height}, {6, 15 + height * 0.62f}}, col);
}
void Crown(Ctx& c, Color gold, Color gem, float y = 14, float s = 1) {
  c.p.PushTransform(Affine::Translate({4, y}) * Affine::Scale({s, s}));
  c.p.FillPolygon({{-16, 0}, {16, 0}, {18, 14}, {10, 6}, {4, 16}, {-2, 6}, {-10, 16}, {-16, 6}, {-18, 14}}, gold);
  Rect4(c, -16, 0, 32, 4, Shade(gold, 0.85f));
  Circle(c, {4, 2}, 2.2f, gem);
  Circle(c, {-9, 2}, 1.5f, C(0x3d8bff));
  Circle(c, {16, 2}, 1.5f, C(0x2ecc71));
  c.p.PopTransform();
}
void Horns(Ctx& c, Color col, float s = 1) {
  Tri(c, {-14, 13}, {-6, 16}, {-15 - 2 * s, 16 + 11 * s}, col);
  Tri(c, {12, 16}, {20, 13}, {22 + 2 * s, 17 + 11 * s}, col);
}
void RoundEars(Ctx& c, Color outer, Color inner, float r = 9) {
  Circle(c, {-17, 16}, r, outer);
  Circle(c, {-17, 16}, r * 0.55f, inner);
  Circle(c, {22, 16}, r * 0.9f, outer);
  Circle(c, {22, 16}, r * 0.5f, inner);
}
void PointyEars(Ctx& c, Color outer, Color inner) {
  Tri(c, {-22, 8}, {-6, 15}, {-20, 30}, outer);
  Tri(c, {-18, 12}, {-9, 15}, {-18, 24}, inner);
  Tri(c, {10, 16}, {26, 8}, {25, 29}, outer);
  Tri(c, {14, 15}, {23, 12}, {23, 23}, inner);
}
void RoundGlasses(Ctx& c, Color frame, float r = 6, float w = 1.5f) {
  c.p.FillRing(kEyeFar, r - w, r, frame);
  c.p.FillRing(kEyeNear, r - w, r, frame);
  // The bridge runs between the inner edges of the rings. With the eyes 16 apart and r = 6 it goes
  // from x = 8.5 to 13.5; from r = 8.5 on there is no gap left to cross.
  Stroke(c, {{kEyeFar.x + r - 0.5f, kEyeFar.y}, {kEyeNear.x - r + 0.5f, kEyeNear.y}}, w, frame);
}
void Sunglasses(Ctx& c, Color lens, Color frame) {
  Rect4(c, -5, -6, 15, 9, lens, 3.5f);
  Rect4(c, 13, -7, 14, 9, lens, 3.5f);
  Stroke(c, {{-8, 1}, {28, -0.5f}}, 1.6f, frame);
  Oval(c, {-1, 0}, 3, 1.4f, Alpha(kWhite, 0.6f), 20);
}
void Goggles(Ctx& c, Color strap, Color lens) {
  Band(c, -4, 2, strap);
  Circle(c, kEyeFar, 6.6f, Shade(strap, 0.8f));
  Circle(c, kEyeNear, 6.6f, Shade(strap, 0.8f));
  Circle(c, kEyeFar, 5.2f, lens);
  Circle(c, kEyeNear, 5.2f, lens);
}
void GoldChain(Ctx& c, float y = -17, float r = 2.3f) {
  for (int i = 0; i < 7; ++i) {
    const float x = -14 + i * 5.5f;
    Circle(c, {x, y - 3.5f * std::sin(kPi * i / 6)}, r, i % 2 ? kGoldDark : kGold);
  }
}
void Tie(Ctx& c, Color col, float top = -16) {
  Tri(c, {kFront - 3, top}, {kFront + 3, top}, {kFront, top - 3}, Shade(col, 0.8f));
  c.p.FillConvex({{kFront - 1.5f, top - 2},
                  {kFront + 1.5f, top - 2},
                  {kFront + 4, top - 15},
                  {kFront, top - 19},
                  {kFront - 4, top - 15}},
                 col);
}
void BowTie(Ctx& c, Color col, float y = -16) {
  Tri(c, {kFront, y}, {kFront - 8, y + 4}, {kFront - 8, y - 4}, col);
  Tri(c, {kFront, y}, {kFront + 8, y + 4}, {kFront + 8, y - 4}, col);
  Circle(c, {kFront, y}, 2.2f, Shade(col, 0.8f));
}
void Collar(Ctx& c, Color col, float y = -15) {
  Tri(c, {kFront - 12, y + 1}, {kFront, y - 1}, {kFront - 5, y - 8}, col);
  Tri(c, {kFront + 12, y + 1}, {kFront, y - 1}, {kFront + 5, y - 8}, col);
}
// A coat open in front over a shirt.
void Coat(Ctx& c, Color coat, Color shirt, float top = -14) {
  // The shirt is a wedge painted on top of the coat, 18 units wide at the collar and closing 18
  // below `top`. Ties and collars have to follow this call, or the coat hides them.
  Lower(c, top, coat);
  Tri(c, {kFront - 9, top + 0.5f}, {kFront + 9, top + 0.5f}, {kFront, top - 18}, shirt);
}
void Medal(Ctx& c, Color metal, Color ribbon, float y = -30) {
  Tri(c, {kFront - 8, -14}, {kFront - 3, -14}, {kFront, y}, ribbon);
  Tri(c, {kFront + 8, -14}, {kFront + 3, -14}, {kFront, y}, Shade(ribbon, 0.8f));
  Circle(c, {kFront, y - 3}, 5.5f, Shade(metal, 0.8f));
  Circle(c, {kFront, y - 3}, 4.2f, metal);
  Star(c, {kFront, y - 3}, 2.6f, Shade(metal, 1.15f));
}
void Scarf(Ctx& c, Color col, Color stripe) {
  Band(c, -19, -12, col);
  Rect4(c, kFront - 10, -33, 7, 18, col, 2);
  Rect4(c, kFront - 10, -27, 7, 2.5f, stripe);
  Rect4(c, kFront - 10, -31, 7, 2.5f, stripe);
}
void Cape(Ctx& c, Color col, float top = 8) {
  c.p.FillPolygon({{-24, top}, {22, top}, {30, -40}, {-40, -46}, {-46, -30}}, col);
}
void FeatherWings(Ctx& c, Color col, float span = 1) {
  // One flap takes 0.8 units of time and swings the wings between 10 and 26 degrees. side is -1
  // and then 1, and multiplying x and the angles by it gives a mirrored pair from one drawing.
  const float flap = 8 * Wave(c.time() / 0.8f);
  for (int side = -1; side <= 1; side += 2) {
    c.p.PushTransform(Affine::Translate({side * 20.0f, -2}) * Affine::Rotate(side * (18 + flap)));
    Oval(c, {side * 18 * span, 6}, 20 * span, 11, col, side * 10.0f);
    Oval(c, {side * 28 * span, -2}, 13 * span, 7, Shade(col, 0.95f), side * 25.0f);
    c.p.PopTransform();
  }
}
void BatWings(Ctx& c, Color col) {
  const float flap = 10 * Wave(c.time() / 0.6f);
  for (int side = -1; side <= 1; side += 2) {
    c.p.PushTransform(Affine::Translate({side * 18.0f, 0}) * Affine::Rotate(side * (10 + flap)));
    const float s = float(side);
    c.p.FillPolygon({{0, 0}, {s * 20, 22}, {s * 38, 18}, {s * 34, 6}, {s * 26, 8}, {s * 22, -2}, {s * 12, 2}}, col);
    c.p.PopTransform();
  }
}

// Held things, drawn at the near hand.
void AtHand(Ctx& c, float rot = 0) { c.p.PushTransform(Affine::Translate(c.Hand()) * Affine::Rotate(rot)); }
// Undoes the frame that AtHand pushed. In that frame the wing tip is the origin and rot the only
// turn: a held thing follows the hand's position but keeps its own slant while the wing swings.
// Without this call the rest of the figure would be drawn relative to the hand.
void Done(Ctx& c) { c.p.PopTransform(); }
void Book(Ctx& c, Color cover, bool open) {
  if (open) {
    Quad(c, {-12, -6}, {0, -8}, {0, 8}, {-12, 10}, cover);
    Quad(c, {0, -8}, {12, -6}, {12, 10}, {0, 8}, Shade(cover, 0.9f));
    Quad(c, {-10.5f, -4.5f}, {-0.5f, -6.5f}, {-0.5f, 6.5f}, {-10.5f, 8.5f}, C(0xfffaf0));
    Quad(c, {0.5f, -6.5f}, {10.5f, -4.5f}, {10.5f, 8.5f}, {0.5f, 6.5f}, C(0xf4eedd));
  } else {
    Rect4(c, -7, -9, 14, 18, cover, 1.5f);
    Rect4(c, -7, -9, 3, 18, Shade(cover, 0.8f));
  }
}
void Flask(Ctx& c, Color liquid) {
  c.p.FillConvex({{-3, 8}, {3, 8}, {3, 2}, {9, -8}, {-9, -8}, {-3, 2}}, C(0xe8f6ff, 0.9f));
  c.p.FillConvex({{-6.5f, -3}, {6.5f, -3}, {9, -8}, {-9, -8}}, liquid);
  Rect4(c, -4, 8, 8, 2.5f, C(0x9b7b5b));
}
void Wrench(Ctx& c) {
  Rect4(c, -2, -14, 4, 20, C(0x9aa5b1), 2);
  Circle(c, {0, 8}, 5.5f, C(0x9aa5b1));
  Rect4(c, -2, 8, 4, 7, C(0xe7f0f7));
}
void Guitar(Ctx& c, Color body, Color neck, bool electric) {
  // Uses a fixed place on the belly and not the hand, so the instrument keeps still when the wings
  // move.
  c.p.PushTransform(Affine::Translate({8, -26}) * Affine::Rotate(35));
  Rect4(c, -2, 4, 4, 28, neck, 1);
  Rect4(c, -3, 30, 6, 6, Shade(neck, 0.7f), 1);
  if (electric) {
    c.p.FillPolygon({{0, 6}, {10, -14}, {5, -10}, {0, -4}, {-5, -10}, {-10, -14}}, body);
  } else {
    Circle(c, {0, -7}, 10, body);
    Circle(c, {0, 4}, 7.5f, body);
    Circle(c, {0, -2}, 3, Shade(body, 0.4f));
  }
  c.p.PopTransform();
}
void Umbrella(Ctx& c, Color col) {
  AtHand(c, -10);
  Stroke(c, {{0, -2}, {0, 34}}, 1.6f, kInk);
  Dome(c, {0, 30}, 20, 12, col);
  for (int i = 0; i < 3; ++i) Dome(c, {-13.3f + i * 13.3f, 30}, 6.7f, 2.4f, Mix(col, kWhite, 0.35f));
  Done(c);
}
void Staff(Ctx& c, Color wood, Color gem) {
  AtHand(c, -8);
  Stroke(c, {{0, -14}, {0, 30}}, 2.4f, wood);
  Circle(c, {0, 33}, 5, Alpha(gem, 0.45f));
  Circle(c, {0, 33}, 3.4f, gem);
  Done(c);
}

void Note(Ctx& c, Vec2 at, float s, Color col) {
  Oval(c, at, 3 * s, 2.3f * s, col, 20);
  Rect4(c, at.x + 2.2f * s, at.y, 1.2f * s, 10 * s, col);
  Tri(c, {at.x + 3.4f * s, at.y + 10 * s}, {at.x + 3.4f * s, at.y + 6 * s}, {at.x + 7 * s, at.y + 5 * s}, col);
}
void Whiskers(Ctx& c, Color col) {
  for (int i = -1; i <= 1; ++i) Stroke(c, {{31, -10.0f + i * 2}, {42, -9.0f + i * 4}}, 0.8f, col);
}
std::vector<Vec2> CrescentPts(Vec2 at, float r, float rot) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 12; ++i) {
    const float a = Rad(rot - 110 + 220.0f * i / 12);
    pts.push_back(at + Vec2{std::cos(a), std::sin(a)} * r);
  }
  for (int i = 12; i >= 0; --i) {
    const float a = Rad(rot - 80 + 160.0f * i / 12);
    pts.push_back(at + Vec2{std::cos(Rad(rot)), std::sin(Rad(rot))} * (r * 0.45f) +
                  Vec2{std::cos(a), std::sin(a)} * (r * 0.78f));
  }
  return pts;
}
// The lower half of a ring worn around the waist (the upper half hides behind the body).
void WaistRing(Ctx& c, float y, Color col, Color spot) {
  std::vector<Vec2> pts;
  // Angles from 180 to 360 degrees trace the lower half from left to right, and the second loop
  // goes back along a flatter inner edge 2 units higher. The inner half width of 30 is more than
  // the body's 26 at y = -32, where the callers put the ring, so it stands clear of the body.
  for (int i = 0; i <= 14; ++i) {
    const float a = kPi + kPi * i / 14;
    pts.push_back({std::cos(a) * 43, y + std::sin(a) * 11});
  }
  for (int i = 14; i >= 0; --i) {
    const float a = kPi + kPi * i / 14;
    pts.push_back({std::cos(a) * 30, y + 2 + std::sin(a) * 5});
  }
  c.p.FillPolygon(pts, col);
  Oval(c, {-30, y - 5}, 5, 3.5f, spot, -30);
  Oval(c, {0, y - 9}, 5, 3, spot);
  Oval(c, {30, y - 5}, 5, 3.5f, spot, 30);
}
void Beard(Ctx& c, Color col, bool long_) {
  if (long_) {
    c.p.FillPolygon({{14, -9}, {24, -12}, {34, -11}, {32, -24}, {24, -40}, {16, -26}}, col);
  } else {
    Circle(c, {18, -15}, 6, col);
    Circle(c, {26, -17}, 6.5f, col);
    Circle(c, {33, -14}, 5, col);
    Circle(c, {24, -23}, 5.5f, col);
  }
}
void Diploma(Ctx& c) {
  AtHand(c, 30);
  Rect4(c, -3.5f, -10, 7, 20, C(0xfffbf0), 3.5f);
  Rect4(c, -3.6f, -1.5f, 7.2f, 3, kRed);
  Done(c);
}
void Backpack(Ctx& c, Color col) {
  Rect4(c, -42, -32, 18, 26, col, 6);
  Rect4(c, -41, -28, 12, 8, Shade(col, 0.85f), 3);
}
void Strap(Ctx& c, Color col) { Quad(c, {-20, 2}, {-14, 4}, {-6, -40}, {-12, -41}, col); }
void Fork(Ctx& c, Vec2 at) {
  Rect4(c, at.x - 1, at.y - 12, 2, 14, C(0xc7ced6), 1);
  for (int i = -1; i <= 1; ++i) Rect4(c, at.x + i * 2.2f - 0.6f, at.y + 1, 1.2f, 6, C(0xc7ced6));
}
void ChefHat(Ctx& c, Color col) {
  Rect4(c, -12, 13, 32, 9, col, 2);
  Circle(c, {-6, 26}, 9, col);
  Circle(c, {6, 30}, 10, col);
  Circle(c, {16, 25}, 8, col);
  Rect4(c, -12, 13, 32, 3, Shade(col, 0.9f));
}
void FlameCrown(Ctx& c) {
  Rect4(c, -14, 13, 36, 5, C(0x2d2a4a), 2);
  for (int i = 0; i < 3; ++i) {
    // The middle flame is 16 high, the outer ones 11. Their tips sway at 2, 2.3 and 2.6 cycles per
    // unit of time, so they drift out of step and look like fire.
    const float x = -8 + i * 12.0f, h = i == 1 ? 16 : 11;
    const float sway = 1.5f * Wave(c.time(), 2 + i * 0.3f);
    c.p.FillPolygon({{x - 5, 18}, {x + 5, 18}, {x + 2, 18 + h * 0.6f}, {x + sway, 18 + h}, {x - 3, 18 + h * 0.5f}},
                    C(0x4aa3ff));
    Oval(c, {x, 21}, 2.5f, 3.5f, C(0xcff0ff));
  }
}

// The look table, built at the first call and constant from then on; Resolved() and the body cache
// keep pointers to its entries, which a later insertion could invalidate. The first entry doubles
// as the fallback, see PlainLook, so new looks go behind it. Fields left out keep the defaults of
// LookDef: a yellow chick with feet, tuft and cheeks.
const std::vector<LookDef>& Looks() {
  static const std::vector<LookDef> looks{
      // --- plain and by grade ---------------------------------------------
      {.name = "chicken"},
      {.name = "normal"},
      {.name = "normal_c",
       .back = [](Ctx& c) { Backpack(c, C(0x2ecc71)); },
       .outfit =
           [](Ctx& c) {
             // The bag itself hangs in the back hook, behind the body, and only its strap is part
             // of the clothes on top.
             Strap(c, C(0x27ae60));
             Rect4(c, 12, -30, 10, 6, kWhite, 1.5f);
           }},
      {.name = "normal_b",
       .back = [](Ctx& c) { Backpack(c, C(0xe74c3c)); },
       .outfit = [](Ctx& c) { Strap(c, C(0xc0392b)); },
       .head = [](Ctx& c) { Cap(c, C(0x273c75), false, kGold); }},
      {.name = "normal_s",
       .body = C(0xffcb2f),
       .belly = C(0xffe98a),
       .glow = kGold,
       .back = [](Ctx& c) { Cape(c, C(0xd63031)); },
       .outfit = [](Ctx& c) { Medal(c, kGold, C(0xd63031)); },
       .head = [](Ctx& c) { Crown(c, kGold, kRed, 14, 0.8f); }},
      {.name = "graduation",
       .mortarboard = true,
       .outfit =
           [](Ctx& c) {
             // Clothes are layered by call order. The gown fills the body from the bottom up to
             // -14, and the collar is then laid over its upper edge.
             Lower(c, -14, C(0x2d3436));
             Collar(c, kWhite);
           },
       .head =
           [](Ctx& c) {
             // The position {4, 19} is also where AnimationFx starts the flight of the cap, so the
             // thrown cap takes off from the place of the worn one.
             Mortarboard(c, {4, 19}, C(0x2d3436), kGold, -5);
           }},
      {.name = "graduation_c",
       .mortarboard = true,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x2d3436));
             Collar(c, kWhite);
           },
       .head =
           [](Ctx& c) {
             Mortarboard(c, {4, 19}, C(0x2d3436), kGold, -5);
           },
       .hand = [](Ctx& c) { Diploma(c); }},
      {.name = "graduation_b",
       .mortarboard = true,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x273c75));
             Collar(c, kWhite);
             Medal(c, C(0xdfe6e9), C(0x0984e3));
           },
       .head =
           [](Ctx& c) {
             Mortarboard(c, {4, 19}, C(0x273c75), C(0xdfe6e9), -5);
           },
       .hand = [](Ctx& c) { Diploma(c); }},
      {.name = "graduation_s",
       .glow = kGold,
       .mortarboard = true,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x2d3436));
             // Two gold panels mirrored about kFront, from 12 to 6 left of it and from 6 to 12
             // right of it. Their outer corners end a unit higher because the body curves away
             // there.
             Quad(c, {kFront - 12, -14}, {kFront - 6, -14}, {kFront - 6, -42}, {kFront - 12, -41}, kGold);
             Quad(c, {kFront + 6, -14}, {kFront + 12, -14}, {kFront + 12, -41}, {kFront + 6, -42}, kGold);
             Medal(c, kGold, kRed);
           },
       .head =
           [](Ctx& c) {
             Mortarboard(c, {4, 19}, C(0x2d3436), kGold, -5);
             Sparkle(c, {-18, 30}, 4, kGold);
           },
       .hand = [](Ctx& c) { Diploma(c); }},

      // --- 0 Ethics ---------------------------------------------------------
      {.name = "goodchick",
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x2c3e6b), kWhite, -15);
             Collar(c, kWhite);
             BowTie(c, kRed, -17);
             Star(c, {-10, -26}, 5, kGold);
           },
       .head =
           [](Ctx& c) {
             Oval(c, {-4, 18}, 10, 4, Shade(kYellow, 0.9f), 12);
           }},
      {.name = "gangster",
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x6c3483), kWhite, -15);
             for (int i = 0; i < 3; ++i) Circle(c, {-20.0f + i * 6, -30.0f + i * 4}, 2, C(0xf1c40f));
             GoldChain(c, -18, 2.6f);
           },
       .face =
           [](Ctx& c) {
             Sunglasses(c, C(0x111111), C(0x111111));
             Stroke(c, {{33, -10}, {45, -5}}, 1.2f, C(0xe0c080));
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon({{-18, 12}, {22, 13}, {26, 22}, {-4, 24}, {-20, 19}}, C(0x2b2b2b));
           }},
      {.name = "volunteer",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0xb7f000));
             // Band takes its width from the body at each height, so stripes drawn after Lower end
             // at the edge of the vest without any fitting.
             Band(c, -27, -24, C(0xe8edf0));
             Band(c, -34, -31, C(0xff8a2a));
             Tri(c, {kFront - 7, -14}, {kFront + 7, -14}, {kFront, -24}, kYellow);
           },
       .head = [](Ctx& c) { Cap(c, C(0x27ae60), false); },
       .hand =
           [](Ctx& c) {
             AtHand(c, 20);
             Stroke(c, {{0, 2}, {3, -20}}, 1.6f, C(0x95a5a6));
             Stroke(c, {{2, 2}, {7, -20}}, 1.6f, C(0x95a5a6));
             Oval(c, {5, -22}, 4, 3, C(0xecf0f1));
             Done(c);
           }},
      {.name = "teacher",
       .glow = kGold,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x4f8a3c), C(0xfdfdfd), -14);
             Tie(c, C(0xc0392b));
             Circle(c, {kFront, -24}, 1.6f, kGold);
             Rect4(c, -26, -36, 18, 14, C(0x8e2b2b), 2);  // the register
             Rect4(c, -24, -34, 14, 2, kGold);
           },
       .face = [](Ctx& c) { RoundGlasses(c, C(0x6d4c1f), 6.5f, 1.6f); },
       .hand =
           [](Ctx& c) {
             AtHand(c, -40);
             Stroke(c, {{0, 0}, {0, 32}}, 1.8f, C(0x8b5a2b));
             Circle(c, {0, 32}, 2, kRed);
             Done(c);
           }},

      // --- 1 Classics & History ---------------------------------------------
      {.name = "graduate_student",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x8e9aaf));
             Rect4(c, kFront - 11, -38, 22, 9, C(0x7b879c), 3);
             Stroke(c, {{kFront - 4, -15}, {kFront - 4, -24}}, 1, kWhite);
             Stroke(c, {{kFront + 4, -15}, {kFront + 4, -24}}, 1, kWhite);
           },
       .face =
           [](Ctx& c) {
             Oval(c, kEyeFar + Vec2{0, -5.5f}, 4, 1.6f, C(0x7d5ba6, 0.55f));
             Oval(c, kEyeNear + Vec2{0, -5.5f}, 4, 1.6f, C(0x7d5ba6, 0.55f));
           },
       .head =
           [](Ctx& c) {
             Tri(c, {-6, 16}, {0, 17}, {-12, 27}, Shade(kYellow, 0.9f));
             Tri(c, {8, 17}, {14, 16}, {18, 27}, Shade(kYellow, 0.9f));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Quad(c, {-5, -6}, {5, -6}, {6, 8}, {-6, 8}, kWhite);
             Rect4(c, -5.5f, -1, 11, 5, C(0x8b5a2b));
             Rect4(c, -6.5f, 8, 13, 2.5f, C(0x5d4037), 1);
             // The steam is an effect and left out when fx is off. Testing fx works in the hand
             // hook, as it is drawn live on each call and is not part of the cached body.
             if (c.fx) Stroke(c, {{0, 12}, {2, 16}, {-1, 20}, {1, 24}}, 1, C(0xbdc3c7, 0.8f));
             Done(c);
           }},
      {.name = "official",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x1f6f6a));
             Collar(c, C(0xfdfdfd));
             Rect4(c, kFront - 8, -34, 16, 13, kGold, 1.5f);
             Rect4(c, kFront - 6, -32, 12, 9, C(0x1a5276), 1);
             Star(c, {kFront, -27.5f}, 3.2f, kWhite);
             Band(c, -39, -36, C(0x7b241c));
           },
       .head =
           [](Ctx& c) {
             Dome(c, {4, 12}, 18, 14, C(0x1c1c24));
             Oval(c, {-18, 20}, 10, 4.5f, C(0x1c1c24), 18);
             Oval(c, {26, 20}, 10, 4.5f, C(0x1c1c24), -18);
             Rect4(c, -15, 11, 38, 4, C(0x33333f), 2);
           }},
      {.name = "seonbi",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0xf7f4ec));
             Stroke(c, {{kFront - 12, -14}, {kFront, -26}, {kFront + 12, -14}}, 2, C(0xd5d0c4));
             Stroke(c, {{kFront - 2, -30}, {kFront - 4, -42}}, 1.4f, C(0xc0392b));
             Stroke(c, {{kFront + 2, -30}, {kFront + 3, -42}}, 1.4f, C(0x2e86de));
           },
       .head =
           [](Ctx& c) {
             Oval(c, {4, 14}, 36, 5, C(0x15151c, 0.8f));
             Rect4(c, -8, 14, 24, 15, C(0x15151c, 0.9f), 4);
             Stroke(c, {{27, 12}, {30, -2}, {28, -16}}, 1, C(0x4a3b2a));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, 10);
             c.p.FillArc({0, -4}, 15, 40, 100, C(0xfff4d6));
             // Five ribs at 40, 65, 90, 115 and 140 degrees, each 15 long like the radius of the
             // arc above; they start from the arc's centre, so both have to move together.
             for (int i = 0; i < 5; ++i)
               Stroke(c, {{0, -4}, Vec2{0, -4} + Rot({15, 0}, 40.0f + i * 25)}, 0.8f, C(0x8b5a2b));
             Done(c);
           }},
      {.name = "king",
       .glow = kGold,
       .outfit =
           [](Ctx& c) {
             Lower(c, -13, C(0xc0392b));
             Collar(c, C(0xf5d76e));
             Circle(c, {kFront, -27}, 8.5f, kGold);
             Circle(c, {kFront, -27}, 6.5f, C(0xa93226));
             Stroke(c, {{kFront - 4, -29}, {kFront - 1, -24}, {kFront + 2, -29}, {kFront + 4, -25}}, 1.5f, kGold);
             Band(c, -38, -35, C(0x1e8449));
           },
       .head = [](Ctx& c) { Crown(c, kGold, kRed, 13, 1.0f); }},

      // --- 2 Science --------------------------------------------------------
      {.name = "nerd",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0xf5f6fa));
             Collar(c, C(0xdcdde1));
             Rect4(c, kFront + 1, -31, 11, 9, C(0xdcdde1), 1);
             Rect4(c, kFront + 2.5f, -24, 1.6f, 6, C(0xe84118));
             Rect4(c, kFront + 5.5f, -24, 1.6f, 7, C(0x0097e6));
             Rect4(c, kFront + 8.5f, -24, 1.6f, 5, kBlack);
           },
       .face =
           [](Ctx& c) {
             // The face hook runs after Eyes, so lenses lie over them. At alpha 0.35 the eyes stay
             // visible, and the frame is drawn last to cover the rims of the tint.
             Circle(c, kEyeFar, 6.8f, C(0xd6f0ff, 0.35f));
             Circle(c, kEyeNear, 6.8f, C(0xd6f0ff, 0.35f));
             RoundGlasses(c, C(0x1e1e1e), 7.2f, 2.6f);
           },
       .head =
           [](Ctx& c) {
             Oval(c, {-2, 18}, 14, 4.5f, Shade(kYellow, 0.88f), 10);
           }},
      {.name = "mechanic",
       .outfit =
           [](Ctx& c) {
             Lower(c, -27, C(0x2e6fb5));
             Rect4(c, kFront - 10, -31, 20, 13, C(0x2e6fb5), 2);
             Quad(c, {-16, -12}, {-11, -10}, {kFront - 6, -20}, {kFront - 10, -21}, C(0x2e6fb5));
             Quad(c, {25, -10}, {29, -13}, {kFront + 10, -21}, {kFront + 6, -20}, C(0x2e6fb5));
             Circle(c, {kFront - 7, -20}, 1.6f, kGold);
             Circle(c, {kFront + 7, -20}, 1.6f, kGold);
             Oval(c, {-8, -5}, 3.5f, 2, C(0x3d3d3d, 0.6f));
           },
       .head = [](Ctx& c) { Cap(c, C(0xe84118), false); },
       .hand =
           [](Ctx& c) {
             AtHand(c, -25);
             Wrench(c);
             Done(c);
           }},
      {.name = "researcher",
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0xfcfcfc), C(0xaed6f1), -14);
             Rect4(c, -20, -32, 10, 8, C(0xe8e8e8), 1);
             Rect4(c, -17, -26, 1.6f, 6, C(0x0097e6));
           },
       .face = [](Ctx& c) { Goggles(c, C(0x5d6d7e), C(0x9ff3ff, 0.45f)); },
       .head =
           [](Ctx& c) {
             Tri(c, {-10, 16}, {-2, 18}, {-16, 27}, Shade(kYellow, 0.9f));
             Tri(c, {0, 18}, {8, 18}, {2, 30}, Shade(kYellow, 0.9f));
             Tri(c, {10, 18}, {16, 16}, {20, 27}, Shade(kYellow, 0.9f));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -10);
             Flask(c, C(0x2ecc71));
             if (c.fx)
               for (int i = 0; i < 3; ++i) {
                 // Three bubbles a third of a cycle apart climb 16 units above the flask and
                 // shrink from 2.4 to 0.6 on the way, so a bubble is small when it jumps back to
                 // the start.
                 const float ph = std::fmod(c.time() * 0.9f + i / 3.0f, 1.0f);
                 Circle(c, {2.0f * Wave(ph), 12 + ph * 16}, 1.8f * (1 - ph) + 0.6f, C(0x7bed9f, 0.9f));
               }
             Done(c);
           }},
      {.name = "astronaut",
       .wing = C(0xe9edf2),
       .glow = C(0x74b9ff),
       .outfit =
           [](Ctx& c) {
             Lower(c, -11, C(0xf2f4f7));
             Rect4(c, kFront - 7, -32, 14, 10, C(0xb2bec3), 2);
             Circle(c, {kFront - 3.5f, -27}, 1.7f, kRed);
             Circle(c, {kFront + 0.5f, -27}, 1.7f, C(0x0984e3));
             Circle(c, {kFront + 4.5f, -27}, 1.7f, kGold);
             Rect4(c, -24, -26, 8, 6, C(0x0984e3), 1);
             Band(c, -14, -10, C(0x95a5a6));
           },
       .front =
           [](Ctx& c) {
             // The helmet belongs to the front hook: it has to cover face, tuft and cheeks, which
             // are all drawn after the outfit. An alpha of 0.28 keeps the face visible through it.
             Circle(c, {7, 0}, 28, C(0xbfe6ff, 0.28f));
             c.p.FillRing({7, 0}, 26.5f, 28.5f, C(0xdfe6e9, 0.9f));
             Oval(c, {-6, 14}, 7, 3.5f, C(0xffffff, 0.7f), 35);
             Oval(c, {22, 16}, 3, 2, kGold);
           }},

      // --- 3 Economics ------------------------------------------------------
      {.name = "beggar",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x8d6e4f));
             Tri(c, {-30, -30}, {-22, -43}, {-14, -43}, C(0xffd64a));
             Rect4(c, -20, -28, 10, 9, C(0xb08d57), 1);
             Stroke(c, {{-20, -19}, {-10, -19}}, 0.8f, C(0x5d4037));
             Rect4(c, 14, -36, 9, 8, C(0x6b8e23), 1);
           },
       .face =
           [](Ctx& c) {
             Stroke(c, {{-1, 7}, {6, 5}}, 1.4f, kInk);
             Stroke(c, {{15, 5}, {22, 7}}, 1.4f, kInk);
           },
       .head =
           [](Ctx& c) {
             Tri(c, {-2, 17}, {6, 17}, {-6, 28}, Shade(kYellow, 0.85f));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             c.p.FillConvex({{-6, -6}, {6, -6}, {7, 7}, {2, 5}, {-7, 7}}, C(0xa4b0be));
             Oval(c, {0, 7}, 7, 2, C(0x747d8c));
             Circle(c, {2, 9}, 2.5f, kGold);
             Done(c);
           }},
      {.name = "bank",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0xfdfdfd));
             Collar(c, C(0xe5e5e5));
             Tie(c, C(0x1e8449));
             Rect4(c, -22, -42, 10, 3, kGoldDark, 1);
             Rect4(c, -22, -39, 10, 3, kGold, 1);
             Rect4(c, -21, -36, 10, 3, kGoldDark, 1);
           },
       .head =
           [](Ctx& c) {
             Headband(c, C(0x1e8449), 9);
             Oval(c, {26, 11}, 15, 3.5f, C(0x27ae60, 0.8f), 4);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Circle(c, {0, 0}, 5, kGold);
             Circle(c, {0, 0}, 3.4f, kGoldDark);
             Done(c);
           }},
      {.name = "ceo",
       .wing = C(0x3b4446),
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x2d3436), kWhite, -14);
             Tie(c, C(0xc0392b));
             Rect4(c, -20, -24, 7, 3, kWhite, 1);
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon({{-20, 10}, {20, 17}, {14, 22}, {-4, 23}, {-18, 18}}, Shade(kYellow, 0.85f));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Rect4(c, -9, -14, 18, 13, C(0x6d4c41), 2);
             Stroke(c, {{-4, -1}, {-4, 3}, {4, 3}, {4, -1}}, 1.6f, C(0x4e342e));
             Rect4(c, -1.5f, -6, 3, 2.5f, kGold);
             Done(c);
           }},
      {.name = "politician",
       .glow = kGold,
       .wingBias = 95,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x1f3a68), kWhite, -14);
             Tie(c, C(0x0984e3));
             Quad(c, {-22, -8}, {-14, -8}, {26, -38}, {20, -42}, C(0xf5f6fa));
             Quad(c, {-19, -8}, {-16, -8}, {24, -39}, {21, -41}, kRed);
             Circle(c, {-10, -22}, 4.5f, kRed);
             Circle(c, {-10, -22}, 2.2f, kGold);
           }},

      // --- 4 Music ----------------------------------------------------------
      {.name = "busker",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0xc0392b));
             for (int i = 0; i < 3; ++i) Band(c, -38.0f + i * 8, -36.5f + i * 8, C(0x7b241c));
             Stroke(c, {{-8, -15}, {-8, -43}}, 1.2f, C(0x7b241c));
             Stroke(c, {{22, -15}, {22, -43}}, 1.2f, C(0x7b241c));
           },
       .head =
           [](Ctx& c) {
             Dome(c, {2, 12}, 24, 11, C(0x7f8c8d));
             Oval(c, {22, 13}, 11, 3, C(0x636e72), 10);
           },
       .front = [](Ctx& c) { Guitar(c, C(0xd69a4e), C(0x6e4b2a), false); }},
      {.name = "rapper",
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x2d98da));
             GoldChain(c, -18, 3);
             Circle(c, {kFront + 2, -29}, 5.5f, kGold);
             Star(c, {kFront + 2, -29}, 3.5f, kGoldDark);
           },
       .head = [](Ctx& c) { Cap(c, C(0xe74c3c), true); },
       .hand =
           [](Ctx& c) {
             AtHand(c, -30);
             Rect4(c, -2, -10, 4, 12, kBlack, 1.5f);
             Circle(c, {0, 4}, 4.5f, C(0x95a5a6));
             Done(c);
           }},
      {.name = "dj",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0x1e1e24));
             Bolt(c, {kFront, -28}, 8, C(0x00e5ff));
           },
       .head =
           [](Ctx& c) {
             Stroke(c, {{-28, 2}, {-22, 20}, {4, 28}, {28, 20}, {33, 0}}, 3.5f, C(0x2d2d2d));
             Oval(c, {-29, -2}, 7, 10, C(0xff2e88));
             Oval(c, {33, -4}, 7, 10, C(0xff2e88));
             Oval(c, {33, -4}, 4, 6, C(0x2d2d2d));
           },
       .hand =
           [](Ctx& c) {
             // The record turns once per unit of time. The picture is round, so the small white
             // dot off the centre is what makes the turning visible.
             AtHand(c, c.time() * 360);
             Circle(c, {0, 0}, 10, C(0x111111));
             c.p.FillRing({0, 0}, 6, 7, C(0x3a3a3a));
             Circle(c, {0, 0}, 3.5f, kRed);
             Circle(c, {0, 2}, 0.8f, kWhite);
             Done(c);
           }},
      {.name = "rocker",
       .wing = C(0x2b2b2b),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x1e1e1e), C(0xf5f5f5), -14);
             for (int i = 0; i < 4; ++i) {
               Circle(c, {kFront - 9.0f + i * 0.8f, -17.0f - i * 5}, 1.3f, C(0xdfe6e9));
               Circle(c, {kFront + 9.0f - i * 0.8f, -17.0f - i * 5}, 1.3f, C(0xdfe6e9));
             }
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon(
                 {{-14, 14}, {-16, 30}, {-6, 18}, {-4, 36}, {4, 19}, {10, 36}, {12, 18}, {22, 30}, {20, 14}},
                 C(0xe84393));
           },
       .front = [](Ctx& c) { Guitar(c, C(0xd63031), C(0xc8a165), true); }},
      {.name = "kpop",
       .glow = C(0xff77c8),
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x9b59b6));
             for (int i = 0; i < 6; ++i) Circle(c, {-22.0f + i * 9, -24.0f - (i % 2) * 8}, 1.6f, C(0xfff0ff));
             Star(c, {kFront, -26}, 5, kGold);
             Band(c, -16, -13, C(0xf8c8ff));
           },
       .head =
           [](Ctx& c) {
             Stroke(c, {{-26, 0}, {-18, 20}, {4, 27}, {26, 20}, {31, 4}}, 1.5f, C(0x636e72));
             Stroke(c, {{31, 2}, {36, -6}, {35, -11}}, 1.2f, C(0x636e72));
             Circle(c, {35, -12}, 2, C(0x2d3436));
             Tri(c, {-12, 20}, {-22, 26}, {-22, 14}, C(0xff77c8));
             Tri(c, {-12, 20}, {-2, 26}, {-2, 14}, C(0xff77c8));
             Circle(c, {-12, 20}, 2.5f, C(0xffb8e6));
           }},

      // --- 5 PE -------------------------------------------------------------
      {.name = "fitness_soft",
       .outfit =
           [](Ctx& c) {
             Band(c, -19, -13, kWhite);
             Rect4(c, -16, -34, 8, 18, kWhite, 2);
             Stroke(c, {{-16, -31}, {-8, -31}}, 1, C(0x74b9ff));
           },
       .head = [](Ctx& c) { Headband(c, C(0xff6fa5), 8); },
       .hand =
           [](Ctx& c) {
             AtHand(c, 90);
             Rect4(c, -6, -1, 12, 2, C(0x95a5a6));
             Rect4(c, -9, -4, 4, 8, C(0xff6fa5), 1.5f);
             Rect4(c, 5, -4, 4, 8, C(0xff6fa5), 1.5f);
             Done(c);
           }},
      {.name = "fitness_hard",
       .width = 1.08f,
       .wingBias = 55,
       .farWingBias = 55,
       .outfit =
           [](Ctx& c) {
             Lower(c, -16, C(0xd63031));
             Oval(c, {-27, -18}, 6, 8, kYellow);
             Oval(c, {27, -19}, 6, 8, kYellow);
             Stroke(c, {{kFront - 5, -26}, {kFront + 5, -26}}, 1, C(0xa82525));
             Stroke(c, {{kFront - 5, -32}, {kFront + 5, -32}}, 1, C(0xa82525));
             Stroke(c, {{kFront, -22}, {kFront, -36}}, 1, C(0xa82525));
           },
       .face =
           [](Ctx& c) {
             Stroke(c, {{-2, 7}, {6, 5}}, 1.6f, kInk);
             Stroke(c, {{14, 5}, {22, 7}}, 1.6f, kInk);
             Oval(c, {-22, 8}, 2, 3, C(0x74b9ff, 0.9f));
           },
       .head = [](Ctx& c) { Headband(c, kWhite, 9); },
       .hand =
           [](Ctx& c) {
             // The bar joins both wing tips and reaches 6 units past each of them, so it tilts and
             // lifts with the wings. It is drawn in plain body coordinates, without AtHand,
             // because it depends on two hands at once.
             const Vec2 a = c.FarHand(), b = c.Hand();
             Stroke(c, {a + Vec2{-6, 0}, b + Vec2{6, 0}}, 2.4f, C(0x95a5a6));
             for (const Vec2& end : {a + Vec2{-6, 0}, b + Vec2{6, 0}}) {
               Rect4(c, end.x - 3, end.y - 9, 6, 18, C(0x2d3436), 2);
               Rect4(c, end.x - 1.5f, end.y - 6, 3, 12, C(0x636e72), 1);
             }
           }},
      {.name = "boxer",
       .outfit =
           [](Ctx& c) {
             Lower(c, -31, C(0x2980b9));
             Band(c, -31, -26, kGold);
             Circle(c, {kFront, -28.5f}, 4, C(0xffe08a));
             Star(c, {kFront, -28.5f}, 2.6f, kGoldDark);
             Stroke(c, {{kFront - 6, -32}, {kFront - 6, -43}}, 1, C(0x1f6391));
           },
       .front = [](Ctx& c) { Circle(c, c.FarHand(), 8.5f, C(0xc0392b)); },
       .hand =
           [](Ctx& c) {
             Circle(c, c.Hand(), 9, C(0xe74c3c));
             Oval(c, c.Hand() + Vec2{-2, 3}, 3, 2, C(0xffffff, 0.5f));
           }},
      {.name = "climber",
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Band(c, -34, -30, C(0x2d3436));
             Quad(c, {-18, -30}, {-14, -30}, {-4, -43}, {-8, -43}, C(0x2d3436));
             Quad(c, {20, -30}, {24, -30}, {18, -43}, {14, -43}, C(0x2d3436));
             c.p.FillRing({-12, -20}, 9, 12, C(0xd9a05b));
             c.p.FillRing({20, -36}, 2, 3.5f, C(0xb2bec3));
           },
       .head =
           [](Ctx& c) {
             Dome(c, {4, 10}, 27, 17, C(0xf39c12));
             Rect4(c, -23, 8, 54, 4, C(0xd68910), 2);
             Circle(c, {22, 15}, 4, C(0xfff3b0));
           }},
      {.name = "national_athlete",
       .glow = kGold,
       .wingBias = 140,
       .outfit =
           [](Ctx& c) {
             Lower(c, -13, kWhite);
             Band(c, -22, -19, kRed);
             Band(c, -26, -23, C(0x0652dd));
             Stroke(c, {{kFront + 2, -13}, {kFront + 2, -43}}, 1, C(0xb2bec3));
             Medal(c, kGold, kRed, -28);
           }},

      // --- 6 Art & Design ---------------------------------------------------
      {.name = "street_artist",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0x34495e));
             Circle(c, {-14, -24}, 3, C(0xff6b6b));
             Circle(c, {14, -34}, 2.5f, C(0x48dbfb));
             Circle(c, {-2, -38}, 2, C(0xfeca57));
             Circle(c, {-18, 0}, 2, C(0x1dd1a1));
           },
       .head = [](Ctx& c) { Beanie(c, C(0x16a085), C(0x0e6655)); },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Rect4(c, -3.5f, -8, 7, 14, C(0xe74c3c), 2);
             Rect4(c, -1.5f, 6, 3, 3, kWhite);
             if (c.fx)
               for (int i = 0; i < 4; ++i) Circle(c, {6.0f + i * 3, 8.0f + (i % 2) * 2}, 1.4f, C(0xff6b6b, 0.6f));
             Done(c);
           }},
      {.name = "cartoonist",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, kWhite);
             for (int i = 0; i < 3; ++i) Band(c, -40.0f + i * 8, -37.5f + i * 8, C(0x2d3436));
             Oval(c, {-8, -6}, 2.5f, 1.6f, C(0x2d3436, 0.7f));
           },
       .head =
           [](Ctx& c) {
             Quad(c, {-24, 6}, {-21, 4}, {-8, 22}, {-11, 24}, C(0x0984e3));
             Tri(c, {-24, 6}, {-21, 4}, {-25, 2}, C(0x2d3436));
           },
       .front =
           [](Ctx& c) {
             Rect4(c, -30, -40, 22, 18, kWhite, 1.5f);
             Rect4(c, -30, -24, 22, 2, C(0xb2bec3));
             Circle(c, {-19, -32}, 4, C(0xffd64a));
             Circle(c, {-17.5f, -31}, 0.8f, kInk);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -30);
             Rect4(c, -1, -8, 2, 14, kBlack, 1);
             Done(c);
           }},
      {.name = "taylor",
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x8e5b3a), C(0xf3e5d0), -15);
             for (int i = 0; i < 3; ++i) Circle(c, {kFront + 4, -28.0f - i * 5}, 1.2f, C(0x3e2723));
             Rect4(c, kFront - 16, -38, 4, 24, C(0xffd32a), 1);
             Rect4(c, kFront + 12, -38, 4, 24, C(0xffd32a), 1);
             for (int i = 0; i < 5; ++i) {
               Stroke(c, {{kFront - 16, -36.0f + i * 4.5f}, {kFront - 14, -36.0f + i * 4.5f}}, 0.6f, kInk);
               Stroke(c, {{kFront + 12, -36.0f + i * 4.5f}, {kFront + 14, -36.0f + i * 4.5f}}, 0.6f, kInk);
             }
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Circle(c, {0, 0}, 6, C(0xe84118));
             Stroke(c, {{-2, 3}, {-4, 9}}, 0.8f, C(0x95a5a6));
             Stroke(c, {{2, 4}, {3, 10}}, 0.8f, C(0x95a5a6));
             Circle(c, {-4, 9}, 1.3f, C(0x00a8ff));
             Circle(c, {3, 10}, 1.3f, C(0xfbc531));
             Done(c);
           }},
      {.name = "game_artist",
       .back =
           [](Ctx& c) {
             Oval(c, {-10, 2}, 26, 16, C(0x5f50d6));
           },
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x6c5ce7));
             Rect4(c, kFront - 11, -38, 22, 9, C(0x5f50d6), 3);
             Stroke(c, {{kFront - 4, -15}, {kFront - 4, -24}}, 1, kWhite);
             Stroke(c, {{kFront + 4, -15}, {kFront + 4, -24}}, 1, kWhite);
           },
       .head =
           [](Ctx& c) {
             Stroke(c, {{-26, 0}, {-18, 20}, {4, 27}, {26, 20}, {31, 2}}, 2.5f, C(0x2d3436));
             Oval(c, {-27, -2}, 5, 7, C(0x00cec9));
             Stroke(c, {{-27, -6}, {-14, -14}}, 1.2f, C(0x2d3436));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, 10);
             Rect4(c, -9, -7, 18, 13, C(0x2d3436), 2);
             Rect4(c, -7.5f, -5.5f, 15, 10, C(0x81ecec), 1);
             Rect4(c, -3, -3, 2, 2, kRed);
             Rect4(c, 1, -3, 2, 2, kRed);
             Rect4(c, -1, -5, 2, 2, kRed);
             Done(c);
           }},
      {.name = "fashion",
       .glow = C(0xff9ff3),
       .outfit =
           [](Ctx& c) {
             Lower(c, -16, C(0x2d2d2d));
             for (int i = 0; i < 9; ++i) {
               // Nine puffs from x = -26 to 26. The sine lets the row sag by 2.5 in the middle,
               // and every second puff is raised by 1.5 and coloured differently, which makes the
               // boa look fluffy.
               const float x = -26.0f + i * 6.5f;
               Circle(c, {x, -16 - 2.5f * std::sin(kPi * i / 8) + (i % 2) * 1.5f}, 4,
                      i % 2 ? C(0xff77c8) : C(0xff9ff3));
             }
             Circle(c, {kFront + 14, -24}, 4, C(0xff77c8));
             Circle(c, {kFront + 15, -31}, 3.5f, C(0xff9ff3));
           },
       .face =
           [](Ctx& c) {
             c.p.FillPolygon({{-8, 5}, {10, 3}, {9, -6}, {0, -8}, {-7, -4}}, C(0xfdfdfd));
             c.p.FillPolygon({{12, 3}, {30, 5}, {28, -4}, {22, -8}, {13, -6}}, C(0xfdfdfd));
             Oval(c, {1, -1.5f}, 7, 5, C(0xff6fa5, 0.85f));
             Oval(c, {21, -1.5f}, 7, 5, C(0xff6fa5, 0.85f));
           },
       .head =
           [](Ctx& c) {
             Oval(c, {-8, 19}, 9, 4, C(0x2d2d2d), 20);
             Stroke(c, {{-10, 20}, {-16, 32}, {-12, 40}}, 2, C(0xff77c8));
           }},

      // --- 7 Cooking --------------------------------------------------------
      {.name = "glutton",
       .width = 1.12f,
       .outfit =
           [](Ctx& c) {
             c.p.FillConvex(HalfEllipse({kFront, -14}, 14, 18, false), C(0xfdfdfd));
             Stroke(c, HalfEllipse({kFront, -14}, 14, 18, false), 1.6f, C(0xff7675));
             Circle(c, {kFront - 2, -24}, 1.5f, C(0xff7675));
             Circle(c, {kFront + 4, -20}, 1.5f, C(0xff7675));
           },
       .front =
           [](Ctx& c) {
             // FarHand() keeps the fork in the other wing, since the hand hook below already uses
             // the near one for the spoon.
             Fork(c, c.FarHand() + Vec2{0, 4});
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -15);
             Rect4(c, -1, -10, 2, 12, C(0xc7ced6), 1);
             Oval(c, {0, 5}, 4, 5.5f, C(0xc7ced6));
             Done(c);
           }},
      {.name = "chicken_boss",
       .outfit =
           [](Ctx& c) {
             Rect4(c, kFront - 14, -43, 28, 26, kWhite, 4);
             Stroke(c, {{kFront - 12, -18}, {kFront - 6, -10}}, 1.6f, kWhite);
             Stroke(c, {{kFront + 12, -18}, {kFront + 6, -10}}, 1.6f, kWhite);
             Rect4(c, kFront - 6, -34, 12, 7, C(0xe8e8e8), 1);
           },
       .head =
           [](Ctx& c) {
             Headband(c, kWhite, 9);
             Tri(c, {-26, 11}, {-34, 16}, {-33, 6}, kWhite);
             Circle(c, {14, 11}, 2.2f, kRed);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Rect4(c, -1, 0, 2, 8, C(0x2d3436));
             Rect4(c, -8, -12, 16, 12, C(0xb2bec3), 2);
             for (int i = 0; i < 3; ++i) Oval(c, {-4.0f + i * 4, -3}, 2.5f, 3, C(0xe1a140));
             Done(c);
           }},
      {.name = "gourmet",
       .outfit =
           [](Ctx& c) {
             Lower(c, -16, C(0x8e2b4f));
             Tri(c, {kFront + 6, -13}, {kFront + 22, -13}, {kFront + 14, -30}, kWhite);
             Circle(c, {kFront - 3, -28}, 1.3f, kGold);
             Circle(c, {kFront - 3, -34}, 1.3f, kGold);
           },
       .face =
           [](Ctx& c) {
             c.p.FillRing(kEyeNear, 5.3f, 6.8f, kGold);
             Stroke(c, {{kEyeNear.x + 2, kEyeNear.y - 6.5f}, {16, -16}, {12, -22}}, 0.7f, kGold);
             Stroke(c, {{26, -11}, {22, -13}, {19, -11}, {20, -9}}, 1.6f, C(0x5d4037));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Rect4(c, -0.7f, -6, 1.4f, 8, C(0xdfe6e9));
             Oval(c, {0, -6}, 4, 1, C(0xdfe6e9));
             c.p.FillConvex(HalfEllipse({0, 6}, 5, 6, false), C(0x8e44ad, 0.85f));
             Done(c);
           }},
      {.name = "youtuber",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, kWhite);
             Rect4(c, kFront - 7, -31, 14, 10, C(0xff0000), 3);
             Tri(c, {kFront - 2, -23}, {kFront - 2, -29}, {kFront + 3.5f, -26}, kWhite);
           },
       .head = [](Ctx& c) { Cap(c, C(0x2d3436), false); },
       .hand =
           [](Ctx& c) {
             AtHand(c, -30);
             Stroke(c, {{0, 0}, {0, 34}}, 1.5f, C(0x636e72));
             Rect4(c, -5, 32, 10, 8, C(0x2d3436), 2);
             Circle(c, {0, 36}, 2.5f, C(0x74b9ff));
             // Blinks: lit for the first half of each unit of time. With effects off it stays
             // dark, so a still picture does not depend on the moment.
             if (c.fx && std::fmod(c.time(), 1.0f) < 0.5f) Circle(c, {4, 39}, 1.2f, kRed);
             Done(c);
           }},
      {.name = "franchise",
       .glow = kGold,
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x273c75), kWhite, -14);
             Tie(c, kGold);
           },
       .head =
           [](Ctx& c) {
             ChefHat(c, C(0xffd54a));
             Star(c, {4, 17.5f}, 3, C(0xe17055));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -20);
             Rect4(c, -1, -4, 2, 14, C(0x8b5a2b));
             Rect4(c, -5, 9, 10, 9, kGold, 2);
             Done(c);
           }},

      // --- 8 Film & Media ---------------------------------------------------
      {.name = "leaflet",
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, C(0x27ae60));
             Rect4(c, 12, -28, 10, 6, kWhite, 1.5f);
           },
       .head = [](Ctx& c) { Cap(c, C(0x2ecc71), false); },
       .hand =
           [](Ctx& c) {
             AtHand(c, 8);
             Rect4(c, -7, -9, 14, 18, C(0xffeaa7), 1);
             // Each sheet is turned inside a frame of its own and popped before the next, so the
             // angles -10 and 8 count from the hand's slant and do not add up.
             c.p.PushTransform(Affine::Rotate(-10));
             Rect4(c, -7, -9, 14, 18, C(0x81ecec), 1);
             c.p.PopTransform();
             c.p.PushTransform(Affine::Rotate(8));
             Rect4(c, -7, -9, 14, 18, kWhite, 1);
             Rect4(c, -5, 0, 10, 6, C(0xfd79a8));
             c.p.PopTransform();
             Done(c);
           }},
      {.name = "tree",
       .wing = C(0x5cae4a),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -16, C(0x8b5a2b));
             Stroke(c, {{-12, -20}, {-14, -40}}, 1.2f, C(0x6d4320));
             Stroke(c, {{16, -22}, {18, -40}}, 1.2f, C(0x6d4320));
             Oval(c, {2, -30}, 3, 4, C(0x6d4320));
           },
       .head =
           [](Ctx& c) {
             Circle(c, {-16, 18}, 12, C(0x44a340));
             Circle(c, {2, 26}, 15, C(0x5cb85c));
             Circle(c, {20, 18}, 12, C(0x44a340));
             Circle(c, {-4, 36}, 9, C(0x6cc56c));
             Circle(c, {14, 32}, 8, C(0x4cae4c));
             Circle(c, {10, 24}, 2.5f, kRed);
           }},
      {.name = "camera",
       .outfit = [](Ctx& c) { Lower(c, -15, C(0x2c3e50)); },
       .head = [](Ctx& c) { Cap(c, C(0x7f8c8d), true); },
       .front =
           [](Ctx& c) {
             Rect4(c, 14, 6, 26, 15, C(0x2d3436), 2);
             Rect4(c, 40, 9, 8, 9, C(0x636e72), 1);
             Circle(c, {48, 13.5f}, 4.5f, C(0x74b9ff));
             Circle(c, {20, 26}, 6, C(0x2d3436));
             Circle(c, {33, 26}, 6, C(0x2d3436));
             Circle(c, {20, 26}, 2, C(0x95a5a6));
             Circle(c, {33, 26}, 2, C(0x95a5a6));
             Circle(c, {17, 17}, 1.5f, kRed);
           }},
      {.name = "trophy",
       .wingBias = 150,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x1a1a1a), kWhite, -14);
             BowTie(c, C(0x1a1a1a), -17);
           },
       .face =
           [](Ctx& c) {
             Oval(c, {23, -9}, 1.6f, 2.6f, C(0x74b9ff, 0.9f));
           },
       .hand =
           [](Ctx& c) {
             // Scales the cup by 1.3, which AtHand cannot do, so the frame is pushed and popped
             // directly. The look's wingBias of 150 lifts the wing tip to about {32, 7} before the
             // pose adds its own angle.
             c.p.PushTransform(Affine::Translate(c.Hand() + Vec2{-4, 8}) * Affine::Scale({1.3f, 1.3f}));
             c.p.FillConvex(HalfEllipse({0, 14}, 9, 12, false), kGold);
             c.p.FillRing({-9, 9}, 2, 4, kGoldDark);
             c.p.FillRing({9, 9}, 2, 4, kGoldDark);
             Rect4(c, -1.5f, -2, 3, 5, kGoldDark);
             Rect4(c, -6, -6, 12, 4, kGold, 1);
             Star(c, {0, 8}, 3, C(0xfff3b0));
             c.p.PopTransform();
           }},
      {.name = "movie",
       .glow = kGold,
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x2c3e50));
             Band(c, -18, -13, C(0xf1c40f));
           },
       .face = [](Ctx& c) { Sunglasses(c, C(0x111111), C(0x111111)); },
       .head =
           [](Ctx& c) {
             Oval(c, {2, 17}, 24, 8, C(0xc0392b), 8);
             Rect4(c, 1, 23, 2.5f, 5, C(0xc0392b));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, 70);
             c.p.FillConvex({{-3, -3}, {-3, 3}, {14, 9}, {14, -9}}, kWhite);
             Rect4(c, 13, -9, 3, 18, kRed, 1);
             Rect4(c, -6, -3, 4, 6, kRed, 1);
             Done(c);
           }},

      // --- 9 Swimming -------------------------------------------------------
      {.name = "swimming",
       .tuft = false,
       .face = [](Ctx& c) { Goggles(c, C(0x0984e3), C(0x81ecec, 0.5f)); },
       .head =
           [](Ctx& c) {
             // The base is low, at y = 5, and the dome 17 high, so the cap ends at 22 and covers
             // the top of the body at 19. The tuft reaches higher than that and is switched off
             // for this look.
             Dome(c, {2, 5}, 31, 17, C(0xe84118));
             Oval(c, {-8, 15}, 6, 2.5f, C(0xffffff, 0.5f), 20);
           },
       .front = [](Ctx& c) { WaistRing(c, -32, C(0xff6b81), kWhite); }},
      {.name = "surfer",
       .back =
           [](Ctx& c) {
             Oval(c, {-38, -4}, 9, 40, C(0x00cec9), -10);
             Stroke(c, {{-43, 30}, {-31, -38}}, 2, kWhite);
           },
       .outfit =
           [](Ctx& c) {
             Lower(c, -32, C(0xf39c12));
             Circle(c, {-16, -37}, 2.4f, kWhite);
             Circle(c, {6, -39}, 2.4f, C(0xff7675));
             Circle(c, {22, -36}, 2.4f, kWhite);
             for (int i = 0; i < 7; ++i)
               Circle(c, {-18.0f + i * 6.5f, -16.0f - 3 * std::sin(kPi * i / 6)}, 3, i % 2 ? C(0xff7675) : C(0xfdcb6e));
           }},
      {.name = "haenyeo",
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -7, C(0x222831));
             Band(c, -26, -24, C(0xf39c12));
           },
       .face =
           [](Ctx& c) {
             Oval(c, {11, -1}, 17, 9.5f, C(0x636e72));
             Oval(c, {11, -1}, 14.5f, 7.5f, C(0xc7ecee, 0.45f));
             Oval(c, {4, 2}, 3, 1.5f, C(0xffffff, 0.6f), 20);
           },
       .head =
           [](Ctx& c) {
             Dome(c, {1, 6}, 32, 16, C(0x222831));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             c.p.FillConvex(HalfEllipse({0, -8}, 8, 12, false), C(0x2d6a4f, 0.8f));
             for (int i = -1; i <= 1; ++i) Stroke(c, {{i * 5.0f, -8}, {i * 2.0f, -19}}, 0.8f, C(0xb7e4c7));
             Circle(c, {0, -2}, 10, C(0xff7f27));
             Oval(c, {-4, 3}, 3.5f, 2.2f, C(0xffffff, 0.55f), 20);
             Done(c);
           }},
      {.name = "duck",
       .tuft = false,
       .outfit = [](Ctx& c) { Band(c, 3, 20, C(0xfdfdfd)); },
       .head =
           [](Ctx& c) {
             Oval(c, {30, 11}, 12, 4.5f, C(0xffa502), -6);
             Oval(c, {31, 9}, 10, 2, C(0xe08e0b), -6);
             Circle(c, {12, 15}, 1.8f, kInk);
             Circle(c, {20, 14}, 1.8f, kInk);
             Oval(c, {-2, 22}, 3, 5, C(0xfdfdfd), 25);
           }},
      {.name = "otter",
       .body = C(0x9c6b45),
       .belly = C(0xe8cfa8),
       .glow = kGold,
       .tuft = false,
       .back =
           [](Ctx& c) {
             Oval(c, {-38, -36}, 16, 6, C(0x7d5233), -25);
           },
       .outfit =
           [](Ctx& c) {
             Oval(c, {18, -8}, 16, 10, C(0xe8cfa8));
           },
       .face = [](Ctx& c) { Whiskers(c, C(0x5d4037)); },
       .head = [](Ctx& c) { RoundEars(c, C(0x9c6b45), C(0x7d5233), 6); },
       .front =
           [](Ctx& c) {
             c.p.FillArc({4, -32}, 10, 20, 140, C(0xffc3a0));
             for (int i = 0; i < 4; ++i)
               Stroke(c, {{4, -32}, Vec2{4, -32} + Rot({10, 0}, 40.0f + i * 33)}, 0.8f, C(0xe17055));
             Oval(c, {-18, -26}, 4, 3, C(0x95a5a6));
           }},

      // --- 10 Nature Studies ------------------------------------------------
      {.name = "picnic",
       .tuft = false,
       .head =
           [](Ctx& c) {
             Oval(c, {4, 13}, 33, 6, C(0xe8c170));
             Dome(c, {4, 13}, 17, 12, C(0xf0cf86));
             Rect4(c, -13, 13, 34, 3.5f, C(0xe84118));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c);
             Stroke(c, HalfEllipse({0, -4}, 7, 8), 1.6f, C(0x8b5a2b));
             Rect4(c, -9, -14, 18, 11, C(0xc68642), 2);
             Stroke(c, {{-9, -9}, {9, -9}}, 0.8f, C(0x8b5a2b));
             Tri(c, {-6, -3}, {6, -3}, {0, 1}, kRed);
             Done(c);
           }},
      {.name = "stone",
       .body = C(0x9aa0a6),
       .belly = C(0xb9bec3),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Oval(c, {-18, -26}, 5, 3.5f, C(0x7f868c));
             Oval(c, {14, -36}, 4, 2.5f, C(0x7f868c));
             Oval(c, {-22, 4}, 3, 2, C(0x7f868c));
             Stroke(c, {{-28, -14}, {-20, -18}, {-22, -24}}, 1, C(0x6c7378));
           },
       .head =
           [](Ctx& c) {
             Stroke(c, {{6, 18}, {6, 25}}, 1.2f, C(0x27ae60));
             Oval(c, {3, 25}, 3.5f, 2, C(0x2ecc71), 30);
             Oval(c, {9, 26}, 3.5f, 2, C(0x2ecc71), -30);
           }},
      {.name = "sunflower",
       .back =
           [](Ctx& c) {
             // Sixteen petals, 22.5 degrees apart, on a circle of radius 40 around the body's
             // centre. Each is turned by its own angle, so its long side points outwards, and the
             // inner ends vanish behind the body. The whole wreath rocks by 5 degrees either way.
             for (int i = 0; i < 16; ++i) {
               const float a = 360.0f * i / 16 + 5 * Wave(c.time() / 2.4f);
               Oval(c, Vec2{0, BY} + Rot({RX + 6, 0}, a), 9, 5, i % 2 ? C(0xffb300) : C(0xffc933), a);
             }
             Oval(c, {-32, -42}, 11, 5, C(0x27ae60), 25);
             Oval(c, {32, -42}, 11, 5, C(0x27ae60), -25);
           },
       .head = [](Ctx& c) {}},
      {.name = "raccoon",
       .body = C(0x8e8e93),
       .belly = C(0xdcdcdc),
       .tuft = false,
       .back =
           [](Ctx& c) {
             for (int i = 0; i < 4; ++i)
               Oval(c, {-36.0f - i * 5, -30.0f + i * 5}, 7, 6, i % 2 ? C(0x2d2d2d) : C(0xa8a8ad), -40);
           },
       .outfit =
           [](Ctx& c) {
             // The dark patches are part of the outfit because that layer is painted before the
             // eyes. In the face hook, which runs after Eyes, they would cover them.
             Oval(c, kEyeFar + Vec2{-1, 0}, 8, 6, C(0x2d2d2d), -10);
             Oval(c, kEyeNear + Vec2{1, 0}, 8, 6, C(0x2d2d2d), 10);
             Oval(c, {28, -10}, 8, 6, C(0xf0f0f0));
           },
       .face =
           [](Ctx& c) {
             Circle(c, kEyeFar + Vec2{1, 1}, 1.2f, kWhite);
             Circle(c, kEyeNear + Vec2{1, 1}, 1.2f, kWhite);
           },
       .head = [](Ctx& c) { RoundEars(c, C(0x8e8e93), C(0x2d2d2d), 8); }},
      {.name = "weather",
       .glow = C(0x74b9ff),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x74b9ff), kWhite, -15);
             Collar(c, kWhite);
           },
       .head =
           [](Ctx& c) {
             Circle(c, {18, 30}, 7, C(0xfdcb6e));
             Cloud(c, {2, 20}, 18, C(0xf5f6fa));
           },
       .hand = [](Ctx& c) { Umbrella(c, C(0xfd79a8)); }},

      // --- 11 Moonlight Tales -----------------------------------------------
      {.name = "monkey",
       .body = C(0xa0643c),
       .belly = C(0xf0c896),
       .tuft = false,
       .back =
           [](Ctx& c) {
             Stroke(c, {{-30, -32}, {-44, -28}, {-48, -16}, {-42, -8}, {-36, -12}}, 3.5f, C(0x8a5230));
           },
       .outfit =
           [](Ctx& c) {
             // The light face patch is put in the outfit for the sake of the order: eyes, beak and
             // cheeks are still to come and must lie on top.
             Oval(c, {13, -4}, 21, 14, C(0xf0c896));
           },
       .head =
           [](Ctx& c) {
             Circle(c, {-32, 0}, 8, C(0xa0643c));
             Circle(c, {-32, 0}, 4.5f, C(0xf0c896));
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, 20);
             c.p.FillPolygon(CrescentPts({0, 0}, 9, -60), C(0xfdd835));
             Done(c);
           }},
      {.name = "bandit",
       .back =
           [](Ctx& c) {
             Circle(c, {-28, 8}, 15, C(0x27ae60));
             Stroke(c, {{-36, 12}, {-30, 16}, {-24, 10}, {-30, 4}}, 1.5f, kWhite);
           },
       .outfit =
           [](Ctx& c) {
             Lower(c, -15, kWhite);
             for (int i = 0; i < 3; ++i) Band(c, -40.0f + i * 8, -36.5f + i * 8, C(0x2d3436));
             Band(c, -7, 4, C(0x1e1e1e));
             Stroke(c, {{-30, 0}, {-40, -4}, {-42, -10}}, 2, C(0x1e1e1e));
             Circle(c, {kFront + 4, -16}, 4, C(0x27ae60));
           },
       .face = [](Ctx& c) {}},
      {.name = "werewolf",
       .body = C(0x8a7f76),
       .belly = C(0xcfc6bd),
       .tuft = false,
       .back =
           [](Ctx& c) {
             Oval(c, {-36, -30}, 14, 8, C(0x6f655d), -35);
           },
       .outfit =
           [](Ctx& c) {
             Tri(c, {-34, -6}, {-30, -16}, {-42, -14}, C(0x8a7f76));
             Tri(c, {26, -16}, {34, -12}, {36, -22}, C(0x8a7f76));
             c.p.FillPolygon({{-6, -16}, {0, -22}, {6, -18}, {12, -24}, {18, -18}, {20, -30}, {-4, -30}}, C(0xe7e0d9));
           },
       .head = [](Ctx& c) { PointyEars(c, C(0x8a7f76), C(0xf8a5c2)); },
       .hand =
           [](Ctx& c) {
             const Vec2 h = c.Hand();
             for (int i = -1; i <= 1; ++i)
               Tri(c, h + Vec2{i * 3.0f - 1, 0}, h + Vec2{i * 3.0f + 1, 0}, h + Vec2{i * 3.5f, -5}, kWhite);
           }},
      {.name = "ghost",
       .body = C(0xfafafa),
       .belly = C(0xffffff),
       .wing = C(0xeeeeee),
       .feet = false,
       .tuft = false,
       .lift = 5,
       .outfit =
           [](Ctx& c) {
             std::vector<Vec2> pts{{-RX, BY}, {RX, BY}};
             // Goes from right to left, so the hem continues the outline from {RX, BY} without
             // crossing it. The nine points are 8.5 units apart and the odd ones sit 5 higher,
             // which gives a scalloped edge.
             for (int i = 0; i <= 8; ++i) {
               const float x = RX - i * (2 * RX / 8), wob = 2.5f * Wave(c.time() * 0.8f + i * 0.15f);
               pts.push_back({x, -48.0f + (i % 2 ? 5 : 0) + wob});
             }
             c.p.FillPolygon(pts, C(0xfafafa));
             Oval(c, {12, -18}, 3.5f, 4.5f, C(0x636e72, 0.8f));
           }},
      {.name = "spirit",
       .body = C(0xe6e0ff),
       .belly = C(0xffffff),
       .glow = C(0xa29bfe),
       .feet = false,
       .tuft = false,
       .bodyAlpha = 0.85f,
       .lift = 6,
       .back =
           [](Ctx& c) {
             for (int i = 0; i < 3; ++i)
               Oval(c, {-20.0f - i * 9, -40.0f - i * 2}, 8.0f - i * 2, 5.0f - i, C(0xd6d0ff, 0.6f));
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon(CrescentPts({4, 27}, 10, 20), C(0xfff3b0));
             Sparkle(c, {-16, 24}, 4, C(0xfff3b0));
           }},

      // --- 12 Magic ---------------------------------------------------------
      {.name = "mouse",
       .body = C(0xb0b0b8),
       .belly = C(0xe8e8ee),
       .tuft = false,
       .back =
           [](Ctx& c) {
             Stroke(c, {{-30, -34}, {-46, -36}, {-52, -26}, {-46, -18}}, 2, C(0xf8a5c2));
           },
       .face =
           [](Ctx& c) {
             Circle(c, {38, -7.6f}, 2.6f, C(0xff8fab));
             Whiskers(c, C(0x636e72));
           },
       .head = [](Ctx& c) { RoundEars(c, C(0xb0b0b8), C(0xf8a5c2), 12); }},
      {.name = "zombie",
       .body = C(0x9bc48a),
       .belly = C(0xc8e0b8),
       .wingBias = 78,
       .farWingBias = -70,
       .outfit =
           [](Ctx& c) {
             Quad(c, {-30, -22}, {-26, -28}, {20, -38}, {18, -32}, C(0xf5f0e1));
             Quad(c, {-16, 6}, {-12, 2}, {0, 14}, {-4, 17}, C(0xf5f0e1));
             Stroke(c, {{16, -20}, {24, -26}}, 1, C(0x4b6043));
             for (int i = 0; i < 3; ++i)
               Stroke(c, {{17.0f + i * 3, -20.0f - i * 2}, {19.0f + i * 3, -25.0f - i * 2}}, 0.8f, C(0x4b6043));
           },
       .face =
           [](Ctx& c) {
             // Lowered lids in the body's colour, painted over the open eyes. The other eye states
             // are left alone: a closed or laughing eye is only a thin line and the lids would
             // hide much of it. The colour has to follow the look's body colour.
             if (c.pose.eyes == EyeState::Open) {
               Dome(c, kEyeFar + Vec2{0, -0.5f}, 4.2f, 5.5f, C(0x9bc48a));
               Dome(c, kEyeNear + Vec2{0, -0.5f}, 4.5f, 5.5f, C(0x9bc48a));
             }
           }},
      {.name = "broom",
       .tuft = false,
       .back =
           [](Ctx& c) {
             Stroke(c, {{-40, -36}, {46, -26}}, 3.5f, C(0x8b5a2b));
             c.p.FillPolygon({{-38, -33}, {-38, -39}, {-58, -46}, {-60, -36}, {-58, -26}}, C(0xe1b12c));
           },
       .outfit = [](Ctx& c) { Scarf(c, C(0x8e44ad), C(0xf39c12)); },
       .head =
           [](Ctx& c) {
             PointyHat(c, C(0x2d2d3a), C(0x2d2d3a), 30);
             Rect4(c, -12, 15, 32, 3, C(0x8e44ad));
           }},
      {.name = "pellucid",
       .body = C(0xbfefff),
       .belly = C(0xe8fbff),
       .wing = C(0xbfefff, 0.45f),
       .bodyAlpha = 0.38f,
       .front =
           [](Ctx& c) {
             const float t = c.time();
             Sparkle(c, {-12, -20}, 3 + std::fabs(Wave(t)) * 2, C(0xffffff, 0.9f));
             Sparkle(c, {10, -32}, 2 + std::fabs(Wave(t + 0.4f)) * 2, C(0xffffff, 0.9f));
             Sparkle(c, {-20, 6}, 2.5f, C(0xffffff, 0.8f));
           }},
      {.name = "wizard",
       .glow = C(0x74b9ff),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -12, C(0x4834d4));
             Star(c, {-14, -30}, 3, kGold);
             Star(c, {20, -36}, 2.5f, kGold);
             // As part of the outfit the beard lies under cheeks and beak, so the beak sticks out
             // of it.
             Beard(c, C(0xf5f6fa), true);
           },
       .head =
           [](Ctx& c) {
             PointyHat(c, C(0x273c9e), C(0x1e2f7a), 42);
             Star(c, {-2, 24}, 3, kGold);
             Star(c, {10, 34}, 2.4f, kGold);
             // Fitted to the hat's height of 42: the tip is at {20, 57}, so this star sits just
             // under it.
             Star(c, {19, 54}, 3, kGold);
           },
       .hand = [](Ctx& c) { Staff(c, C(0x8b5a2b), C(0x00d2ff)); }},

      // --- 13 Underworld ----------------------------------------------------
      {.name = "devil",
       .back =
           [](Ctx& c) {
             Stroke(c, {{-28, -30}, {-42, -28}, {-46, -16}}, 2.2f, C(0xd63031));
             Tri(c, {-50, -14}, {-42, -16}, {-46, -6}, C(0xd63031));
           },
       .head = [](Ctx& c) { Horns(c, C(0xd63031), 0.7f); },
       .hand =
           [](Ctx& c) {
             AtHand(c, -15);
             Stroke(c, {{0, -10}, {0, 20}}, 1.6f, C(0xd63031));
             Stroke(c, {{-5, 26}, {-5, 20}, {5, 20}, {5, 26}}, 1.6f, C(0xd63031));
             Stroke(c, {{0, 20}, {0, 27}}, 1.6f, C(0xd63031));
             Done(c);
           }},
      {.name = "demon",
       .body = C(0x8e5cc2),
       .belly = C(0xc7a6e8),
       .tuft = false,
       .back = [](Ctx& c) { BatWings(c, C(0x4b2d73)); },
       .face =
           [](Ctx& c) {
             Tri(c, {27, -11}, {29.5f, -11}, {28, -14.5f}, kWhite);
             Tri(c, {31, -10.5f}, {33.5f, -10.5f}, {32, -14}, kWhite);
             Stroke(c, {{-2, 7}, {6, 4}}, 1.5f, kInk);
             Stroke(c, {{14, 4}, {22, 7}}, 1.5f, kInk);
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon({{-16, 12}, {-6, 16}, {-18, 28}, {-30, 34}, {-24, 24}}, C(0x3d2b56));
             c.p.FillPolygon({{14, 16}, {24, 12}, {30, 24}, {40, 32}, {26, 30}}, C(0x3d2b56));
           }},
      {.name = "golem",
       .body = C(0x8d8d8d),
       .belly = C(0xa9a9a9),
       .wing = C(0x7d7d7d),
       .tuft = false,
       .width = 1.08f,
       .outfit =
           [](Ctx& c) {
             Stroke(c, {{-30, -2}, {-22, -8}, {-26, -16}}, 1.2f, C(0x5e5e5e));
             Stroke(c, {{22, -34}, {14, -38}}, 1.2f, C(0x5e5e5e));
             const Color rune = C(0x48e5ff, c.fx ? 0.7f + 0.3f * std::fabs(Wave(c.time() / 1.6f)) : 1.0f);
             c.p.FillRing({kFront - 6, -28}, 4, 5.5f, rune);
             Stroke(c, {{kFront - 6, -24}, {kFront - 6, -32}}, 1.2f, rune);
             Stroke(c, {{-20, -20}, {-16, -14}, {-12, -20}}, 1.2f, rune);
           },
       .head =
           [](Ctx& c) {
             Oval(c, {-6, 18}, 12, 4, C(0x6ab04c));
             Oval(c, {12, 17}, 8, 3, C(0x6ab04c));
             Circle(c, {10, 21}, 2, C(0xfdcb6e));
           }},
      {.name = "hades",
       .body = C(0xd7dbe6),
       .belly = C(0xf2f3f7),
       .glow = C(0x4aa3ff),
       .tuft = false,
       .back = [](Ctx& c) { Cape(c, C(0x1b1b2f), 6); },
       .outfit =
           [](Ctx& c) {
             Coat(c, C(0x1b1b2f), C(0x4b3b8f), -12);
             Tri(c, {-22, -8}, {-10, -14}, {-26, -20}, C(0x2d2a4a));
             Tri(c, {30, -10}, {22, -16}, {34, -22}, C(0x2d2a4a));
             Circle(c, {kFront, -14}, 2.5f, kGold);
           },
       .head = [](Ctx& c) { FlameCrown(c); }},

      // --- 14 Ocean ---------------------------------------------------------
      {.name = "mermaid",
       .feet = false,
       .back =
           [](Ctx& c) {
             // One sway value moves the narrow end of the tail and all corners of the fin
             // together, so the fin stays attached while it swings by 4 units either way.
             const float sw = 4 * Wave(c.time() / 1.2f);
             c.p.FillPolygon({{-22, -30}, {22, -30}, {8, -46}, {-16 + sw, -50}, {-26, -44}}, C(0x00b894));
             c.p.FillPolygon({{-16 + sw, -48}, {-34 + sw, -40}, {-38 + sw, -54}, {-22 + sw, -54}}, C(0x55efc4));
           },
       .outfit =
           [](Ctx& c) {
             Lower(c, -28, C(0x00b894));
             for (int i = 0; i < 4; ++i) Stroke(c, HalfEllipse({-18.0f + i * 12, -36}, 5, 3, false, 6), 1, C(0x55efc4));
             for (int i = 0; i < 7; ++i) Circle(c, {-12.0f + i * 5, -16.0f - 2.5f * std::sin(kPi * i / 6)}, 2, kWhite);
           },
       .head =
           [](Ctx& c) {
             c.p.FillArc({-12, 17}, 9, 30, 120, C(0xff9ff3));
             for (int i = 0; i < 3; ++i)
               Stroke(c, {{-12, 17}, Vec2{-12, 17} + Rot({9, 0}, 55.0f + i * 35)}, 0.8f, C(0xe056c8));
           }},
      {.name = "turtle",
       .back =
           [](Ctx& c) {
             Oval(c, {-20, -8}, 30, 32, C(0x2d7a4a));
             Oval(c, {-20, -8}, 26, 28, C(0x3c9a5f));
             c.p.FillConvex(Painter::EllipsePoints({-24, -6}, 9, 9, 0, 6), C(0x2d7a4a));
             c.p.FillConvex(Painter::EllipsePoints({-34, 12}, 6, 6, 0, 6), C(0x2d7a4a));
             c.p.FillConvex(Painter::EllipsePoints({-36, -22}, 6, 6, 0, 6), C(0x2d7a4a));
           },
       .head = [](Ctx& c) { Headband(c, C(0x3c9a5f), 9); }},
      {.name = "poseidon",
       .glow = C(0x48dbfb),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0x16a085));
             Band(c, -18, -14, kGold);
             Quad(c, {-20, -14}, {-14, -14}, {8, -43}, {2, -43}, kGold);
             Beard(c, C(0xd6f5ff), false);
           },
       .head =
           [](Ctx& c) {
             const Color coral = C(0xff7675);
             Rect4(c, -14, 13, 36, 4, kGold, 2);
             Stroke(c, {{-8, 16}, {-10, 28}, {-14, 32}}, 2.2f, coral);
             Stroke(c, {{-10, 24}, {-4, 30}}, 2, coral);
             Stroke(c, {{4, 16}, {4, 34}}, 2.4f, coral);
             Stroke(c, {{4, 26}, {10, 30}}, 2, coral);
             Stroke(c, {{16, 16}, {18, 28}, {22, 30}}, 2.2f, coral);
             Circle(c, {4, 16}, 2.5f, kWhite);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -10);
             Stroke(c, {{0, -14}, {0, 30}}, 2.2f, kGold);
             Stroke(c, {{-7, 38}, {-7, 30}, {7, 30}, {7, 38}}, 2, kGold);
             Stroke(c, {{0, 30}, {0, 40}}, 2, kGold);
             Done(c);
           }},

      // --- 15 Sky & Myth ----------------------------------------------------
      {.name = "albatross",
       .body = C(0xf7f7f7),
       .belly = C(0xffffff),
       .tuft = false,
       .beak = C(0xf7b2a0),
       .back = [](Ctx& c) { FeatherWings(c, C(0x4a4a52), 1.1f); },
       .face =
           [](Ctx& c) {
             Oval(c, kEyeNear + Vec2{-2, 5}, 5, 1.6f, C(0x8a8a92), -10);
           }},
      {.name = "thunder",
       .feet = false,
       .tuft = false,
       .lift = 6,
       .face =
           [](Ctx& c) {
             Stroke(c, {{-2, 6}, {6, 4}}, 1.5f, kInk);
             Stroke(c, {{14, 4}, {22, 6}}, 1.5f, kInk);
           },
       .head =
           [](Ctx& c) {
             Bolt(c, {-6, 26}, 9, kGold, 20);
             Bolt(c, {6, 30}, 11, C(0xfff200), 0);
             Bolt(c, {18, 25}, 8, kGold, -20);
           },
       .front =
           [](Ctx& c) {
             Cloud(c, {0, -44}, 30, C(0x57606f));
             Cloud(c, {6, -46}, 22, C(0x747d8c));
             // A flash lasting 0.15 of every 1.2 units of time, an eighth. It is tied to time and
             // not to the phase, so its rhythm does not change with the length of the animation.
             if (c.fx && std::fmod(c.time(), 1.2f) < 0.15f) Bolt(c, {-20, -58}, 8, C(0xfff200));
           }},
      {.name = "angel",
       .back = [](Ctx& c) { FeatherWings(c, C(0xfdfdfd)); },
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, kWhite);
             Band(c, -26, -23, kGold);
           },
       .head =
           [](Ctx& c) {
             FlatRing(c, {4, 32 + 1.5f * Wave(c.time() / 1.6f)}, 14, 3.5f, 0.32f, kGold);
           }},
      {.name = "pontifex",
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -12, C(0xfdfdfd));
             Quad(c, {kFront - 10, -12}, {kFront - 4, -12}, {kFront - 5, -43}, {kFront - 11, -42}, kGold);
             Quad(c, {kFront + 4, -12}, {kFront + 10, -12}, {kFront + 11, -42}, {kFront + 5, -43}, kGold);
             Band(c, -16, -12, kGold);
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon({{-12, 12}, {22, 12}, {22, 30}, {5, 46}, {-12, 30}}, C(0xfdfdfd));
             Rect4(c, -12, 12, 34, 4, kGold);
             Rect4(c, 3, 12, 4, 32, kGold);
             Rect4(c, -1, 30, 12, 3.5f, kGold);
           },
       .hand =
           [](Ctx& c) {
             AtHand(c, -8);
             Stroke(c, {{0, -14}, {0, 30}, {2, 36}, {8, 38}, {12, 34}, {10, 30}}, 2.2f, kGold);
             Done(c);
           }},

      // --- event outfits ----------------------------------------------------
      {.name = "hanbok1",
       .wing = C(0xffb8d1),
       .outfit =
           [](Ctx& c) {
             Lower(c, -24, C(0xe84a5f));
             Band(c, -24, -14, C(0xffd1e0));
             Stroke(c, {{kFront - 10, -14}, {kFront, -22}}, 2, kWhite);
             Quad(c, {kFront, -21}, {kFront + 3, -21}, {kFront + 6, -38}, {kFront + 2, -38}, C(0xc0392b));
             Quad(c, {kFront, -21}, {kFront - 2, -21}, {kFront - 6, -34}, {kFront - 3, -35}, C(0xc0392b));
           },
       .head =
           [](Ctx& c) {
             Circle(c, {-16, 16}, 6, C(0x3d2b1f));
             Rect4(c, -26, 8, 8, 3, C(0xe84a5f), 1);
           },
       .hand =
           [](Ctx& c) {
             // Repeats the angle and the 14 degrees of tilt from Wing, so the stripes lie square
             // across the sleeve in any pose. They sit 14, 17.5 and 21 units down from the pivot,
             // towards the tip; a change to Wing has to be made here too.
             const float a = c.pose.wingNear + c.bias;
             const Color stripes[3] = {C(0xfdcb6e), C(0x55efc4), C(0x74b9ff)};
             for (int i = 0; i < 3; ++i)
               Oval(c, kWingNear + Rot({3, -14.0f - i * 3.5f}, a), 6, 1.6f, stripes[i], a + 14);
           }},
      {.name = "hanbok2",
       .wing = C(0x55c1a8),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -30, C(0x7f8fa6));
             Band(c, -30, -14, C(0x55c1a8));
             Quad(c, {kFront - 2, -14}, {kFront + 16, -16}, {kFront + 14, -34}, {kFront - 2, -32}, C(0x273c75));
             Stroke(c, {{kFront - 10, -14}, {kFront, -22}}, 2, kWhite);
           },
       .head =
           [](Ctx& c) {
             Dome(c, {3, 10}, 24, 14, C(0x1c1c24));
             Quad(c, {-20, 20}, {-16, 12}, {-32, 0}, {-34, 6}, C(0x1c1c24));
           }},
      {.name = "santa",
       .wing = C(0xd63031),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Lower(c, -14, C(0xd63031));
             Band(c, -17, -12, kWhite);
             Band(c, -33, -29, C(0x2d3436));
             Rect4(c, kFront - 4, -33.5f, 8, 5, kGold, 1);
             Beard(c, kWhite, false);
           },
       .head =
           [](Ctx& c) {
             c.p.FillPolygon({{-20, 14}, {28, 14}, {18, 30}, {36, 26}, {6, 40}}, C(0xd63031));
             Rect4(c, -22, 10, 52, 7, kWhite, 3.5f);
             Circle(c, {37, 25}, 5, kWhite);
           }},
      {.name = "rudolph",
       .body = C(0xa0704a),
       .belly = C(0xdcb58a),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Band(c, -19, -14, C(0xc0392b));
             Circle(c, {kFront, -22}, 3.5f, kGold);
           },
       .face =
           [](Ctx& c) {
             Circle(c, {37, -7}, 4.8f, C(0xe8202a));
             Circle(c, {36, -5.5f}, 1.5f, C(0xffffff, 0.8f));
           },
       .head =
           [](Ctx& c) {
             const Color a = C(0x6d4320);
             Stroke(c, {{-8, 16}, {-14, 30}, {-22, 34}}, 2.6f, a);
             Stroke(c, {{-12, 26}, {-6, 34}}, 2.2f, a);
             Stroke(c, {{14, 16}, {20, 30}, {28, 32}}, 2.6f, a);
             Stroke(c, {{18, 26}, {16, 35}}, 2.2f, a);
           }},
      {.name = "winter",
       .tuft = false,
       .outfit = [](Ctx& c) { Scarf(c, C(0x0984e3), kWhite); },
       .head =
           [](Ctx& c) {
             Dome(c, {4, 10}, 26, 18, C(0xe17055));
             Rect4(c, -23, 7, 54, 7, kWhite, 3.5f);
             for (int i = 0; i < 4; ++i)
               Tri(c, {-14.0f + i * 9, 18}, {-10.0f + i * 9, 18}, {-12.0f + i * 9, 22}, kWhite);
             Circle(c, {4, 30}, 6, kWhite);
           },
       .hand = [](Ctx& c) { Circle(c, c.Hand(), 6, C(0xe17055)); }},
      {.name = "xmastree",
       .wing = C(0x2e8b57),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             // Two tiers, the lower one first so that the upper one overlaps it from -26 to -24.
             // They are wider than the body, up to 40 to either side, and so hide its round
             // outline.
             c.p.FillConvex({{-40, -43}, {40, -43}, {20, -24}, {-20, -24}}, C(0x2e8b57));
             c.p.FillConvex({{-36, -26}, {36, -26}, {16, -12}, {-16, -12}}, C(0x3aa76d));
             Circle(c, {-18, -38}, 2.8f, kRed);
             Circle(c, {14, -34}, 2.8f, kGold);
             Circle(c, {-4, -20}, 2.5f, C(0x0984e3));
             Stroke(c, {{-30, -30}, {0, -36}, {30, -28}}, 1.2f, kGold);
           },
       .head =
           [](Ctx& c) {
             c.p.FillConvex({{-16, 14}, {24, 14}, {4, 34}}, C(0x2e8b57));
             // 90 keeps the first tip of the star upright; the wave rocks it by 8 degrees to
             // either side.
             Star(c, {4, 37}, 7, kGold, 90 + 8 * Wave(c.time() / 1.6f));
           }},
      {.name = "snowman",
       .body = C(0xfafafa),
       .belly = C(0xffffff),
       .tuft = false,
       .beak = C(0xff7f27),
       .outfit =
           [](Ctx& c) {
             Band(c, -18, -12, C(0xd63031));
             Rect4(c, kFront - 12, -32, 7, 16, C(0xd63031), 2);
             for (int i = 0; i < 3; ++i) Circle(c, {kFront + 4, -24.0f - i * 6}, 2, C(0x2d3436));
           },
       .head = [](Ctx& c) { TopHat(c, C(0x2d3436), C(0xd63031)); },
       .hand =
           [](Ctx& c) {
             const Vec2 h = c.Hand();
             Stroke(c, {h, h + Vec2{8, -4}}, 1.4f, C(0x6d4320));
             Stroke(c, {h + Vec2{5, -2.5f}, h + Vec2{8, 2}}, 1.2f, C(0x6d4320));
           }},
      {.name = "gingerman",
       .body = C(0xc68642),
       .belly = C(0xd9a066),
       .tuft = false,
       .outfit =
           [](Ctx& c) {
             Stroke(c,
                    {{-30, -30},
                     {-24, -34},
                     {-18, -30},
                     {-12, -34},
                     {-6, -30},
                     {0, -34},
                     {6, -30},
                     {12, -34},
                     {18, -30},
                     {24, -34},
                     {30, -30}},
                    1.4f, kWhite);
             Circle(c, {kFront, -18}, 2.6f, C(0xff7675));
             Circle(c, {kFront, -25}, 2.6f, C(0x55efc4));
             Stroke(c, {{20, -14}, {24, -17}, {28, -14}}, 1.2f, kWhite);
           },
       .head =
           [](Ctx& c) {
             Stroke(c, {{-14, 12}, {-6, 15}, {2, 12}, {10, 15}, {18, 12}}, 1.4f, kWhite);
           }},
  };
  return looks;
}

// Fallback for an empty or unknown skin; it relies on the table's first entry staying the plain
// chick.
const LookDef& PlainLook() { return Looks().front(); }
// Exact, case-sensitive search from the front. It returns a pointer into the static table, or
// nullptr for an unknown name; callers decide on the fallback. Draw avoids the search by way of
// Resolved().
const LookDef* FindLookDef(std::string_view name) {
  for (const LookDef& l : Looks())
    if (name == l.name) return &l;
  return nullptr;
}

// --- class props and animation effects --------------------------------------

void Ball(Ctx& c, Vec2 at, float r) {
  Circle(c, at, r, C(0xf0932b));
  Stroke(c, {{at.x - r, at.y}, {at.x + r, at.y}}, 0.9f, C(0x6d3b0f));
  Stroke(c, {{at.x, at.y - r}, {at.x, at.y + r}}, 0.9f, C(0x6d3b0f));
}
void Mask(Ctx& c, Vec2 at, float s) {
  Oval(c, at, 11 * s, 12 * s, C(0xfdfdfd));
  Stroke(c, {at + Vec2{-7, 3} * s, at + Vec2{-4, 6} * s, at + Vec2{-1, 3} * s}, 1.5f, kInk);
  Stroke(c, {at + Vec2{1, 3} * s, at + Vec2{4, 6} * s, at + Vec2{7, 3} * s}, 1.5f, kInk);
  c.p.FillConvex(HalfEllipse(at + Vec2{0, -2} * s, 6 * s, 5 * s, false), C(0xe17055));
}

// Draws the subject's prop over the chick or over one of the animals; both call it inside their
// squash frame. pose.param holds the subject, and motions other than the two class ones leave at
// once. Hand positions are those of the chick's wings even when a different animal is drawn.
// Frames pushed in a case are popped in the same case.
void ClassProps(Ctx& c) {
  const FigurePose& P = c.pose;
  if (P.motion != Motion::ClassStand && P.motion != Motion::ClassWalk) return;
  const bool walking = P.motion == Motion::ClassWalk;
  const float t = P.time, ph = P.phase;
  switch (static_cast<ClassProp>(P.param)) {
    case ClassProp::Book:
      if (walking) {
        AtHand(c, 10);
        Book(c, C(0x2e86de), false);
      } else {
        // Standing, the open book floats at a fixed place before the chick and rocks by 3 degrees;
        // walking, the closed one goes to the hand. Both branches push exactly one frame, so the
        // single Done() after them fits either.
        c.p.PushTransform(Affine::Translate({32, -20}) * Affine::Rotate(-8 + 3 * Wave(ph)));
        Book(c, C(0xc0392b), true);
      }
      Done(c);
      break;
    case ClassProp::Science:
      AtHand(c, -10);
      Flask(c, C(0x9b59b6));
      if (c.fx)
        for (int i = 0; i < 3; ++i) {
          const float u = std::fmod(t * 0.9f + i / 3.0f, 1.0f);
          Circle(c, {2 * Wave(u), 12 + u * 16}, 1.8f * (1 - u) + 0.6f, C(0xd6a2e8, 0.9f));
        }
      Done(c);
      break;
    case ClassProp::Music:
      if (c.fx)
        for (int i = 0; i < 2; ++i) {
          // The two notes are half a cycle apart. Their alpha, 1 - u * u, stays high for most of
          // the climb and reaches 0 at the wrap, so the jump back to the start is not seen.
          const float u = std::fmod(t * 0.6f + i * 0.5f, 1.0f);
          Note(c, {30 + u * 14 + 3 * Wave(u, 2), 14 + u * 24}, 1.1f, Alpha(i ? C(0x6c5ce7) : C(0xe84393), 1 - u * u));
        }
      break;
    case ClassProp::Basketball: {
      // The absolute cosine gives sharp bounces at the floor and soft turns at the top: the ball's
      // centre moves between -40 and -18. Standing, it bounces four times a cycle, walking twice.
      const float b = std::fabs(std::cos(2 * kPi * ph * (walking ? 1 : 2)));
      Ball(c, {44, -40 + 22 * b}, 7);
      break;
    }
    case ClassProp::Drawing:
      Oval(c, {-30, -30}, 11, 8, C(0xf5d7a1), 15);
      Circle(c, {-34, -27}, 2, kRed);
      Circle(c, {-28, -25}, 2, C(0x0984e3));
      Circle(c, {-25, -31}, 2, C(0x00b894));
      AtHand(c, -30);
      Rect4(c, -1, -6, 2, 16, C(0x8b5a2b));
      Oval(c, {0, 11}, 2, 3.5f, C(0x0984e3));
      Done(c);
      break;
    case ClassProp::Cook: {
      AtHand(c, 80);
      Rect4(c, -2, -1, 10, 2.5f, C(0x2d3436), 1);
      Oval(c, {-10, 0}, 10, 3, C(0x2d3436));
      // Half of the time the wave is negative and the egg rests in the pan. On a toss it rises 14
      // units, and the turn of 360 degrees is tied to the height, so at the top it is upright
      // again and it turns back as it falls. Walking turns the toss off.
      const float flip = walking ? 0 : std::max(0.0f, Wave(ph, 2));
      c.p.PushTransform(Affine::Translate({-10, 3 + 14 * flip}) * Affine::Rotate(360 * flip));
      Oval(c, {0, 0}, 6, 2.2f, kWhite);
      Circle(c, {0, 0.5f}, 2.2f, C(0xfdcb6e));
      c.p.PopTransform();
      Done(c);
      break;
    }
    case ClassProp::Theater:
      if (!walking && ph < 0.5f)
        Mask(c, {12, -2}, 1.2f);
      else {
        AtHand(c, 0);
        Mask(c, {0, 0}, 0.8f);
        Done(c);
      }
      break;
    case ClassProp::Swimming:
      WaistRing(c, -32, C(0x48dbfb), kWhite);
      if (!walking) {
        std::vector<Vec2> w{{50, -56}, {-50, -56}};
        // The surface runs from left to right in 11 points, and the step of 0.1 per point fits
        // exactly one wave into the width. It moves with the phase and closes at the end of a
        // cycle. The first two points of the shape are the bottom corners.
        for (int i = 0; i <= 10; ++i) w.push_back({-50.0f + i * 10, -42 + 2.5f * Wave(ph + i * 0.1f)});
        c.p.FillPolygon(w, C(0x48dbfb, 0.55f));
      }
      break;
    case ClassProp::Garden:
      AtHand(c, 0);
      Rect4(c, -6, -10, 12, 10, C(0x27ae60), 2);
      Quad(c, {5, -4}, {6, -7}, {16, -1}, {15, 1}, C(0x27ae60));
      Stroke(c, HalfEllipse({0, 0}, 5, 5), 1.4f, C(0x1e8449));
      if (c.fx && !walking)
        for (int i = 0; i < 3; ++i) {
          // Three drops, a third of a fall apart, go from the spout 16 units down and 4 outwards.
          // None are shown while walking, when nothing is being watered.
          const float u = std::fmod(t * 1.5f + i / 3.0f, 1.0f);
          Oval(c, {17 + u * 4, -u * 16}, 1, 1.8f, C(0x74b9ff));
        }
      Done(c);
      if (!walking) {
        Stroke(c, {{52, -46}, {52, -38}}, 1.4f, C(0x27ae60));
        Oval(c, {49, -37}, 3.5f, 2, C(0x2ecc71), 30);
        Oval(c, {55, -36}, 3.5f, 2, C(0x2ecc71), -30);
      }
      break;
    case ClassProp::Forest:
      AtHand(c, -8);
      Stroke(c, {{0, -4}, {0, 40}}, 1.6f, C(0x6d4320));
      Oval(c, {-4, 42}, 20, 9, C(0x44a340), -12);
      Stroke(c, {{-22, 46}, {14, 38}}, 1, C(0x2d7a2d));
      Done(c);
      break;
    case ClassProp::MagicLab:
      AtHand(c, -20);
      Rect4(c, -1, -6, 2, 18, C(0x2d3436));
      Star(c, {0, 14}, 4.5f, kGold);
      Done(c);
      if (c.fx)
        for (int i = 0; i < 3; ++i) {
          // Three sparkles 120 degrees apart circle the body at radius 44, 140 degrees per unit of
          // time. They come after Done(), since their centre is the figure's and not the hand's.
          const float a = t * 140 + i * 120.0f;
          Sparkle(c, Vec2{0, 0} + Rot({44, 0}, a) * 1.0f + Vec2{0, -6}, 3.5f, C(0xa29bfe));
        }
      break;
    case ClassProp::Volcano:
      AtHand(c, 10 * Wave(ph, 4));
      Rect4(c, -0.8f, -6, 1.6f, 10, C(0x8b5a2b));
      c.p.FillArc({0, 4}, 10, 20, 140, C(0xff7675));
      Done(c);
      if (c.fx) {
        Oval(c, {-18, 14 - 6 * std::fmod(ph * 2, 1.0f)}, 2, 3, C(0x74b9ff));
        Oval(c, {-26, 4 - 6 * std::fmod(ph * 2 + 0.5f, 1.0f)}, 1.6f, 2.5f, C(0x74b9ff));
        for (int i = 0; i < 2; ++i)
          Stroke(
              c,
              {{-10.0f + i * 16, 30}, {-7.0f + i * 16, 34 + Wave(ph, 2)}, {-10.0f + i * 16, 38}, {-7.0f + i * 16, 42}},
              1.4f, C(0xff6b3a, 0.7f));
      }
      break;
    case ClassProp::Sea:
      if (c.fx) {
        for (int i = 0; i < 3; ++i) {
          // The bubbles widen while they rise, from an outer radius of 2.4 to 4.9, and fade out
          // completely by the end of the climb, so the restart is invisible.
          const float u = std::fmod(t * 0.5f + i / 3.0f, 1.0f);
          c.p.FillRing({30 + 4 * Wave(u), 10 + u * 34}, 1.6f + u * 2, 2.4f + u * 2.5f, C(0xc7ecee, 1 - u));
        }
        const Vec2 f = Rot({46, 0}, t * 70) * 1.0f + Vec2{0, -10};
        // The fish circles counter-clockwise and is drawn with its head towards +x. Along such a
        // circle the heading is the angle plus 90 degrees, so it swims forwards all the way round.
        c.p.PushTransform(Affine::Translate(f) * Affine::Rotate(t * 70 + 90));
        Oval(c, {0, 0}, 6, 3.5f, C(0xff9f43));
        Tri(c, {-5, 0}, {-10, 3.5f}, {-10, -3.5f}, C(0xff9f43));
        Circle(c, {3, 0.8f}, 0.9f, kInk);
        c.p.PopTransform();
      }
      break;
    case ClassProp::Heaven: {
      // flap has opposite signs on the two sides and two whole cycles per phase, so the small
      // wings beat as a mirrored pair and the loop closes.
      const float flap = 12 * Wave(ph, 2);
      Oval(c, {-40, -2}, 12, 7, C(0xfdfdfd, 0.95f), 30 + flap);
      Oval(c, {40, -4}, 12, 7, C(0xfdfdfd, 0.95f), -30 - flap);
      FlatRing(c, {4, 36 + 1.5f * Wave(ph)}, 13, 3, 0.32f, kGold);
      break;
    }
    default:
      break;
  }
}

void AnimationFx(Ctx& c) {
  const FigurePose& P = c.pose;
  // The setup pose stands for a picture at rest, so no motion effects belong to it. The caller has
  // popped the squash frame but not the offset.
  if (!c.fx || P.setup) return;
  const float ph = P.phase;
  switch (P.motion) {
    case Motion::Sleep:
      for (int i = 0; i < 3; ++i) {
        // Three signs, a third apart, drift 16 right and 26 up while they grow from 2.2 to 4.7 and
        // fade to nothing. Because they go by the phase, one loop of the sleep animation joins up
        // with the next.
        const float u = std::fmod(ph + i / 3.0f, 1.0f);
        Zed(c, {30 + u * 16, 22 + u * 26}, 2.2f + u * 2.5f, C(0x6c7a89, 1 - u));
      }
      break;
    case Motion::Surprise: {
      // The mark pops up in the first sixth of the phase and then stays. The bar grows from its
      // lower end at y = 28 and is centred on x = 38 by taking off half its width; the dot below
      // grows with it.
      const float s = std::min(1.0f, ph * 6);
      Rect4(c, 38 - 2.5f * s, 28, 5 * s, 13 * s, kRed, 2.5f * s);
      Circle(c, {38, 23}, 2.6f * s, kRed);
      Oval(c, {-26, 16}, 2.5f, 3.8f, C(0x74b9ff, 0.9f));
      break;
    }
    case Motion::Happy:
      for (int i = 0; i < 2; ++i) {
        const float u = std::fmod(ph + i * 0.5f, 1.0f);
        Heart(c, {i ? 40.0f : -40.0f, 8 + u * 26}, 4 + u * 2, C(0xff6b81, 1 - u));
      }
      break;
    case Motion::Graduation:
      if (ph > 0.2f && ph < 0.85f) {
        // u runs from 0 to 1 while the cap is off the head; DrawChick hides the worn cap for the
        // same span. The flight is a half sine from y = 19 up to 81 at the middle and back,
        // drifting 8 units to the right and turning one and a half times.
        const float u = (ph - 0.2f) / 0.65f;
        Mortarboard(c, {4 + 8 * u, 19 + 62 * std::sin(kPi * u)}, C(0x2d3436), kGold, 540 * u);
      }
      for (int i = 0; i < 6; ++i) {
        // Six scraps of confetti are at different heights at any moment, because i / 6 shifts
        // their fall. Each sinks 50 units, spins and fades out before it starts again from the
        // top.
        const float u = std::fmod(ph + i / 6.0f, 1.0f);
        const Color cols[3] = {C(0xff6b81), C(0x48dbfb), C(0xfeca57)};
        c.p.PushTransform(Affine::Translate({-44.0f + i * 17, 56 - u * 50}) * Affine::Rotate(u * 720 + i * 40));
        Rect4(c, -2, -1, 4, 2.5f, Alpha(cols[i % 3], 1 - u));
        c.p.PopTransform();
      }
      break;
    case Motion::Touch:
      if (ph < 0.6f)
        for (int i = 0; i < 5; ++i) {
          // Five rays at 30 to 150 degrees, a fan above the figure. Inner and outer ends both move
          // out, the outer faster, so the rays grow from 6 units to almost 10 while they fade; at
          // phase 0.6 the alpha reaches 0, just where the test above stops them.
          const Vec2 d = Rot({1, 0}, 30.0f + i * 30);
          Stroke(c, {d * (30 + ph * 30), d * (36 + ph * 36)}, 2, C(0xffffff, 1 - ph / 0.6f));
        }
      break;
    default:
      break;
  }
}

// --- the special figures ----------------------------------------------------

void BodyFrame(Ctx& c, float lift = 0) { c.p.PushTransform(Affine::Translate(c.pose.offset + Vec2{0, lift})); }
// Second of the two frames for the figures that do not go through DrawChick: first BodyFrame,
// which moves everything, then this one, which squashes and tilts about the ground. Both only
// push, so the figure pops twice, and what is drawn between the calls, legs for instance, is not
// deformed.
void SquashFrame(Ctx& c) {
  const FigurePose& P = c.pose;
  c.p.PushTransform(Affine::Translate({0, kGround}) * Affine::Rotate(P.tilt) * Affine::Scale({P.squashX, P.squashY}) *
                    Affine::Translate({0, -kGround}));
}

// Sizes are fractions of r, so the same head serves at 13 and at 16, with `at` as its centre. One
// ear hangs behind the face and one before it, and both follow a quarter of the wing angle, which
// lets the chick's poses work on an animal without wings.
void PuppyHead(Ctx& c, Vec2 at, float r, bool tongue) {
  const Color fur = C(0x6b4f3f), ear = C(0x4a3428), muzzle = C(0xe0c3a3);
  const float flap = 0.25f * c.pose.wingNear;
  Oval(c, at + Vec2{-r * 0.85f, -r * 0.1f}, r * 0.38f, r * 0.7f, ear, -15 - flap);
  Circle(c, at, r + 1.8f, Shade(fur, 0.7f));
  Circle(c, at, r, fur);
  Oval(c, at + Vec2{r * 0.75f, -r * 0.1f}, r * 0.34f, r * 0.66f, ear, 20 + flap);
  Oval(c, at + Vec2{r * 0.35f, -r * 0.42f}, r * 0.52f, r * 0.36f, muzzle);
  Oval(c, at + Vec2{r * 0.62f, -r * 0.28f}, r * 0.17f, r * 0.12f, kInk);
  Eye(c, at + Vec2{-r * 0.18f, r * 0.15f}, r / 19);
  Eye(c, at + Vec2{r * 0.42f, r * 0.12f}, r / 17);
  Oval(c, at + Vec2{-r * 0.5f, -r * 0.35f}, r * 0.2f, r * 0.12f, kCheek);
  if (tongue) Oval(c, at + Vec2{r * 0.38f, -r * 0.78f}, r * 0.14f, r * 0.22f, C(0xff7a8a));
  Rect4(c, at.x - r * 0.7f, at.y - r * 1.12f, r * 1.4f, r * 0.3f, C(0xd63031), r * 0.15f);
  Circle(c, at + Vec2{0, -r * 1.0f}, r * 0.12f, kGold);
}

void DrawCerberus(Ctx& c) {
  const FigurePose& P = c.pose;
  const Color fur = C(0x6b4f3f), dark = C(0x4a3428), paw = C(0x5a4032);
  BodyFrame(c);
  const Vec2 legs[4] = {{-26, 0}, {-13, 0}, {13, 0}, {26, 0}};
  for (int i = 0; i < 4; ++i) {
    // The legs reuse the chick's two feet: the first and third move with the far foot, the second
    // and fourth with the near one. They are drawn before SquashFrame, so they stay straight when
    // the body is pressed.
    const Vec2 lift = i % 2 ? P.footNear : P.footFar;
    const Vec2 at = Vec2{legs[i].x, kGround + 8} + lift;
    Rect4(c, at.x - 5, at.y - 4, 10, 16, i < 2 ? dark : paw, 4);
    Oval(c, at + Vec2{1.5f, -4}, 6.5f, 3.5f, C(0x3a2a20));
  }
  SquashFrame(c);
  // The tail turns about its root at {-34, -20} and is drawn before the trunk, which covers the
  // joint. It wags 2.5 times per unit of time, between 15 and 65 degrees.
  const float wag = 25 * Wave(P.time, 2.5f);
  c.p.PushTransform(Affine::Translate({-34, -20}) * Affine::Rotate(40 + wag));
  Oval(c, {0, 10}, 4.5f, 11, fur);
  Circle(c, {0, 20}, 4, C(0xe0c3a3));
  c.p.PopTransform();
  Oval(c, {-2, -24}, 38, 20, Shade(fur, 0.7f));
  Oval(c, {-2, -24}, 36, 18, fur);
  Oval(c, {4, -30}, 24, 9, C(0xe0c3a3));
  // The outer heads come first and the larger middle one overlaps them. Tongues show on the right
  // head when the beak flag is set, on the middle one also for happy eyes, and never on the left.
  PuppyHead(c, {-20, 2}, 13, false);
  PuppyHead(c, {30, -2}, 13, P.beakOpen);
  PuppyHead(c, {6, 10}, 16, P.beakOpen || P.eyes == EyeState::Happy);
  Oval(c, {2, 27}, 2.6f, 6, C(0xffd64a), 20);  // a chick's tuft on the middle head
  ClassProps(c);
  c.p.PopTransform();
  AnimationFx(c);
  c.p.PopTransform();
}

void DrawSunfish(Ctx& c) {
  const FigurePose& P = c.pose;
  const Color skin = C(0x9fb8cc), pale = C(0xdde8f0), fin = C(0x7f9db4);
  // It floats: the lift stays between 2 and 6, with one rise and fall per 2 units of time, on top
  // of the pose's own offset.
  BodyFrame(c, 4 + 2 * Wave(P.time / 2.0f));
  SquashFrame(c);
  // The top and bottom fins take this angle with opposite signs. The foot's position feeds into
  // it, since a fish has no feet to show a walk: in the walk cycle footNear.x moves between 5.5
  // and -5.5 and adds up to 11 degrees of stroke.
  const float sway = 10 * Wave(P.time, 1.2f) + P.footNear.x * 2;
  c.p.PushTransform(Affine::Translate({2, 22}) * Affine::Rotate(-sway));
  c.p.FillConvex({{-8, 0}, {8, 0}, {6, 26}, {-2, 30}}, fin);
  c.p.PopTransform();
  c.p.PushTransform(Affine::Translate({2, -28}) * Affine::Rotate(sway));
  c.p.FillConvex({{-8, 0}, {8, 0}, {4, -22}, {-4, -24}}, fin);
  c.p.PopTransform();
  for (int i = 0; i < 4; ++i) Circle(c, {-34, -22.0f + i * 14}, 7, Shade(fin, 1.05f));
  Oval(c, {-30, -2}, 8, 28, fin);
  Oval(c, {0, -2}, 36, 33, Shade(skin, 0.7f));
  Oval(c, {0, -2}, 34, 31, skin);
  Oval(c, {4, -15}, 24, 13, pale);
  Circle(c, {-14, 10}, 2, pale);
  Circle(c, {-6, 18}, 1.6f, pale);
  Circle(c, {-18, -4}, 1.8f, pale);
  Oval(c, {-8, 12}, 7, 4, Alpha(kWhite, 0.35f), -30);
  Circle(c, {20, 6}, 6.5f, kWhite);
  Eye(c, {21, 6}, 0.95f);
  Oval(c, {22, -6}, 4.5f, 2.8f, kCheek);
  Circle(c, {33, -4}, P.beakOpen ? 3.2f : 2.2f, C(0xc0576a));
  c.p.PushTransform(Affine::Translate({6, 0}) * Affine::Rotate(-55 - P.wingNear * 0.8f));
  Oval(c, {0, -6}, 3.5f, 7.5f, fin);
  c.p.PopTransform();
  ClassProps(c);
  c.p.PopTransform();
  if (c.fx && P.motion == Motion::Surprise) Oval(c, {30, 26}, 2.5f, 4, C(0x74b9ff));
  AnimationFx(c);
  c.p.PopTransform();
}

// One drawing for both sides: side is -1 or 1, it flips the offset and the turn, and in the scale
// it mirrors the claw itself. raise is a wing angle of the pose; it moves the elbow by 0.3 and
// turns the claw by 0.4 of it. The angle of the pincers goes from 14 to 24 degrees and back, three
// times per unit of time.
void Claw(Ctx& c, Vec2 shoulder, float raise, float side, float s) {
  const Color shell = C(0xe84a3c), dark = C(0xb83227);
  const Vec2 elbow = shoulder + Rot({side * 10, 8}, side * raise * 0.3f);
  Stroke(c, {shoulder, elbow}, 5, dark);
  const float open = 14 + 10 * std::fabs(Wave(c.pose.time, 1.5f));
  c.p.PushTransform(Affine::Translate(elbow) * Affine::Rotate(side * (20 + raise * 0.4f)) *
                    Affine::Scale({side * s, s}));
  Oval(c, {4, 8}, 9, 7, shell, open);
  Oval(c, {6, 2}, 8, 4.5f, Shade(shell, 0.9f), -open * 0.6f);
  Oval(c, {1, 9}, 3, 2, Alpha(kWhite, 0.4f), 20);
  c.p.PopTransform();
}

void DrawCrab(Ctx& c) {
  const FigurePose& P = c.pose;
  const Color shell = C(0xe84a3c), dark = C(0xb83227);
  BodyFrame(c);
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 3; ++i) {
      // Neighbouring legs take different feet, and the two sides are shifted by one: left far,
      // near, far, right near, far, near. So three legs stand while the other three step.
      const Vec2 lift = (i + (side > 0)) % 2 ? P.footNear : P.footFar;
      const Vec2 hip{side * (18.0f + i * 6), -30};
      Stroke(c, {hip, hip + Vec2{side * 8.0f, -6} + lift * 0.6f, Vec2{hip.x + side * 12.0f, kGround + 1} + lift}, 2.6f,
             dark);
    }
  SquashFrame(c);
  Stroke(c, {{-8, -14}, {-10, 4}}, 2.2f, dark);
  Stroke(c, {{8, -14}, {12, 4}}, 2.2f, dark);
  Circle(c, {-10, 6}, 6, kWhite);
  Circle(c, {12, 6}, 6.5f, kWhite);
  Eye(c, {-9.5f, 6}, 0.8f);
  Eye(c, {12.5f, 6}, 0.85f);
  Oval(c, {0, -24}, 36, 19, Shade(shell, 0.7f));
  Oval(c, {0, -24}, 34, 17, shell);
  Oval(c, {0, -31}, 26, 8, C(0xf6b7a6));
  Oval(c, {-12, -16}, 8, 3.5f, Alpha(kWhite, 0.35f), 10);
  Oval(c, {-16, -26}, 4, 2.5f, kCheek);
  Oval(c, {16, -26}, 4, 2.5f, kCheek);
  Stroke(
      c,
      P.beakOpen ? std::vector<Vec2>{{-4, -25}, {0, -29}, {4, -25}} : std::vector<Vec2>{{-4, -26}, {0, -28}, {4, -26}},
      1.4f, kInk);
  Claw(c, {-28, -22}, P.wingFar, -1, 1.0f);
  Claw(c, {28, -22}, P.wingNear, 1, 1.15f);
  ClassProps(c);
  c.p.PopTransform();
  AnimationFx(c);
  c.p.PopTransform();
}

// Kept out of Looks(), so no skin name leads to it; Draw uses it for its own figure kind.
// Otherwise it is an ordinary look and goes through DrawChick, with the cached body under its own
// name.
const LookDef& ZeusLook() {
  static const LookDef zeus{
      .name = "zeus",
      .glow = kGold,
      .feet = false,
      .tuft = false,
      .lift = 4,
      .wingBias = 120,
      .back =
          [](Ctx& c) {
            Dome(c, {0, -16}, 44, 46, kGold);
            Dome(c, {0, -16}, 40, 42, C(0xfdf3d0));
            Cloud(c, {-34, -10}, 14, kWhite);
          },
      .outfit =
          [](Ctx& c) {
            Lower(c, -16, kWhite);
            Quad(c, {-26, -8}, {-18, -6}, {26, -36}, {22, -40}, kGold);
            Band(c, -34, -31, kGold);
            for (const Vec2& q :
                 {Vec2{16, -13}, Vec2{24, -15}, Vec2{32, -13}, Vec2{28, -23}, Vec2{19, -23}, Vec2{24, -31}})
              Circle(c, q, 6.5f, C(0xf5f6fa));
          },
      .face =
          [](Ctx& c) {
            Stroke(c, {{-3, 6}, {6, 6}}, 2, C(0xdfe6e9));
            Stroke(c, {{14, 5}, {23, 5}}, 2, C(0xdfe6e9));
          },
      .head =
          [](Ctx& c) {
            for (int i = 0; i < 8; ++i) {
              // Eight leaves from 150 down to 31 degrees, on an arc of radius 25. Each follows the
              // arc (a + 90), and the two halves lean 25 degrees in opposite directions, so the
              // wreath is symmetrical about its middle.
              const float a = 150 - i * 17.0f;
              Oval(c, Vec2{3, -4} + Rot({25, 0}, a), 5, 2.4f, i % 2 ? kGold : kGoldDark, a + 90 + (i < 4 ? 25 : -25));
            }
          },
      .front =
          [](Ctx& c) {
            Cloud(c, {-8, -46}, 26, C(0xf5f6fa));
            Cloud(c, {14, -48}, 18, kWhite);
          },
      .hand =
          [](Ctx& c) {
            AtHand(c, -120);
            if (c.fx) Circle(c, {0, 10}, 12, C(0xfff200, 0.25f + 0.15f * std::fabs(Wave(c.time(), 2))));
            Bolt(c, {0, 10}, 15, C(0xffd000), 15);
            Done(c);
          }};
  return zeus;
}

// --- props --------------------------------------------------------------------

std::vector<Vec2> EggOutline(float from, float to, int n) {
  std::vector<Vec2> pts;
  // An ellipse of half width 30 around y = -6, made egg-shaped in two ways: the factor 1 - 0.13 *
  // s narrows the upper half and widens the lower, and the top is 40 high against 36 for the
  // bottom. The egg thus spans y from -42 to 34. from and to are degrees, so DrawEgg can ask for
  // halves; 0 and 180 lie at {30, -6} and {-30, -6}.
  for (int i = 0; i <= n; ++i) {
    const float a = Rad(Lerp(from, to, float(i) / n));
    const float s = std::sin(a);
    pts.push_back({30 * std::cos(a) * (1 - 0.13f * s), -6 + (s > 0 ? 40 : 36) * s});
  }
  return pts;
}
std::vector<Vec2> CrackLine() {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 8; ++i) pts.push_back({-30.0f + i * 7.5f, -6.0f + (i % 2 ? 5 : -1)});
  // The ends of the zigzag are set back to -6, the height of the outline at x = -30 and 30, so the
  // crack meets the shell on both sides.
  pts.front().y = pts.back().y = -6;
  return pts;
}
void EggSpots(Ctx& c) {
  Oval(c, {-12, 14}, 4, 5, C(0xf3d9a4));
  Oval(c, {10, 22}, 3, 3.5f, C(0xf3d9a4));
  Oval(c, {14, -22}, 4.5f, 4, C(0xf3d9a4));
  Oval(c, {-16, -24}, 3, 2.5f, C(0xf3d9a4));
}

void DrawEgg(Ctx& c) {
  const FigurePose& P = c.pose;
  const Color shell = C(0xfff8e7), rim = C(0xd9c29a);
  float wobble = 0;
  if (P.motion == Motion::Bob) wobble = 4 * Wave(P.phase);
  // The shaking makes two and a half swings and ends at sine 0, so the egg is upright when it
  // splits at phase 0.4. Both motions turn about the foot of the egg at y = -42, see the frame
  // below.
  if (P.motion == Motion::Break && P.phase < 0.4f) wobble = 10 * Wave(P.phase / 0.4f, 2.5f);
  c.p.PushTransform(Affine::Translate({0, kGround + 4}) * Affine::Rotate(wobble) *
                    Affine::Scale({P.squashX, P.squashY}) * Affine::Translate({0, -kGround - 4}));
  if (P.motion != Motion::Break || P.phase < 0.4f) {
    auto outline = EggOutline(0, 360, 40);
    c.p.FillConvex(outline, rim);
    // Shrinks the same outline about its own centre, y = -6, and so leaves a darker rim all round.
    // Scaling about the origin would make the rim uneven.
    c.p.PushTransform(Affine::Translate({0, -6}) * Affine::Scale({0.94f, 0.95f}) * Affine::Translate({0, 6}));
    c.p.FillConvex(outline, shell);
    c.p.PopTransform();
    EggSpots(c);
    Oval(c, {-12, 18}, 5, 9, Alpha(kWhite, 0.7f), -25);
    if (P.motion == Motion::Break && P.phase > 0.1f) Stroke(c, CrackLine(), 1.8f, C(0x8d6e4f));
  } else {
    // Progress since the split, from 0 to 1. Glow, halves and splinters are all driven by it and
    // have faded out at 1, so a broken egg leaves nothing behind.
    const float u = (P.phase - 0.4f) / 0.6f;
    if (c.fx) c.p.FillCircleGradient({0, -2}, 30 + 40 * u, C(0xfff6c0, 1 - u), C(0xfff6c0, 0));
    auto crack = CrackLine();
    std::vector<Vec2> top = crack, bottom = crack;
    for (const Vec2& q : EggOutline(0, 180, 18)) top.push_back(q);
    for (const Vec2& q : EggOutline(360, 180, 18)) bottom.push_back(q);
    std::reverse(top.begin(), top.begin() + static_cast<long>(crack.size()));
    const float fade = 1 - u * u;
    auto half = [&](const std::vector<Vec2>& pts) {
      c.p.FillPolygon(pts, Alpha(rim, fade));
      c.p.PushTransform(Affine::Translate({0, -6}) * Affine::Scale({0.93f, 0.93f}) * Affine::Translate({0, 6}));
      c.p.FillPolygon(pts, Alpha(shell, fade));
      c.p.PopTransform();
    };
    // Only the upper half flies: 34 units up, 6 to the left and tilted by 35 degrees. The lower
    // one stays where it is.
    c.p.PushTransform(Affine::Translate({-6 * u, 34 * u}) * Affine::Rotate(-35 * u));
    half(top);
    c.p.PopTransform();
    half(bottom);
    std::reverse(bottom.begin(), bottom.begin() + static_cast<long>(crack.size()));
    for (int i = 0; i < 5; ++i) {
      const Vec2 d = Rot({1, 0}, 20.0f + i * 35);
      // Splinters leave in a fan from 20 to 160 degrees. The straight path grows with u and the
      // fall with u * u, so they curve down: at u = 1 they are 50 out and 20 lower.
      const Vec2 at = Vec2{0, -4} + d * (10 + 40 * u) + Vec2{0, -20 * u * u};
      Tri(c, at, at + Rot({5, 0}, i * 70 + u * 300), at + Rot({0, 5}, i * 70 + u * 300), Alpha(shell, 1 - u));
    }
  }
  c.p.PopTransform();
}

void Pips(Ctx& c, int face, Vec2 at, float s) {
  // Nine cells per face, row by row from the top left; 1 is a pip. Face 2, for instance, fills
  // cells 0 and 8, which the loop puts at {-14, 14} and {14, -14} for s = 1. The clamp below keeps
  // a face number out of range from reading past the table.
  static const int layout[6][9] = {{0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 1},
                                   {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 0, 0, 1, 0, 1},
                                   {1, 0, 1, 0, 1, 0, 1, 0, 1}, {1, 0, 1, 1, 0, 1, 1, 0, 1}};
  face = std::clamp(face, 1, 6);
  for (int i = 0; i < 9; ++i) {
    if (!layout[face - 1][i]) continue;
    const Vec2 q = at + Vec2{(i % 3 - 1) * 14.0f, (1 - i / 3) * 14.0f} * s;
    if (face == 1)
      Circle(c, q, 7.5f * s, C(0xe8434a));
    else
      Circle(c, q, 4.6f * s, C(0x2d3436));
  }
}

void DrawDice(Ctx& c) {
  const FigurePose& P = c.pose;
  // param carries the rolled result. It is shown from phase 0.7 on; before that the roll shows
  // changing faces, so the result must already be known when the animation starts.
  int face = P.motion == Motion::DiceRoll ? P.param : 1;
  float spin = 0, hop = 0, squash = 1;
  if (P.motion == Motion::DiceRoll) {
    // u covers the throw. The spin starts at 720 degrees and runs out as a square, so the die
    // slows down and is exactly straight at u = 1; the hop falls back to 0 at the same moment.
    const float u = std::min(1.0f, P.phase / 0.7f);
    if (u < 1) {
      spin = 720 * (1 - u) * (1 - u);
      hop = 34 * std::sin(kPi * u) * (1 - 0.4f * u);
      face = 1 + static_cast<int>(P.time * 14 + face) % 6;
    } else {
      // After landing the die is pressed once, down to 0.92 at phase 0.775, and is back in shape
      // at 0.85; the min holds it there.
      squash = 1 - 0.08f * std::sin(kPi * std::min(1.0f, (P.phase - 0.7f) / 0.15f));
    }
  } else if (P.motion == Motion::Bob) {
    hop = 3 * (1 + Wave(P.phase));
  }
  // The shadow is drawn outside the die's frame, so it stays on the ground, and it narrows as the
  // die rises: its half width loses 3 units at a hop of 10.
  Oval(c, {0, kGround + 6}, 30 - hop * 0.3f, 5, C(0x000000, 0.18f));
  c.p.PushTransform(Affine::Translate({0, hop}) * Affine::Translate({0, -40}) * Affine::Scale({2 - squash, squash}) *
                    Affine::Translate({0, 40}) * Affine::Rotate(spin));
  // The slanted top and side suit an upright die only, so a spinning one goes without them. The
  // equality test works because spin stays exactly 0 outside the throw.
  if (spin == 0) {
    c.p.FillConvex({{-26, 20}, {26, 20}, {36, 30}, {-16, 30}}, C(0xeeeeee));
    c.p.FillConvex({{26, -32}, {36, -22}, {36, 30}, {26, 20}}, C(0xcfd3d6));
  }
  Rect4(c, -27, -33, 54, 54, C(0xb2bec3), 9);
  Rect4(c, -26, -32, 52, 52, C(0xfdfdfd), 8);
  Pips(c, face, {0, -6}, 1);
  c.p.PopTransform();
}

void DrawStamp(Ctx& c) {
  const FigurePose& P = c.pose;
  const float ph = P.setup ? 1 : P.phase;
  float s = 1, a = 1;
  if (ph < 0.35f) {
    // Comes down from 2.2 times its size to 0.9 while it fades in, then settles at 1 by phase 0.6.
    // Both formulas give 0.9 at 0.35, the moment of impact, when the splashes start.
    s = 2.2f - 1.3f * (ph / 0.35f);
    a = ph / 0.35f;
  } else if (ph < 0.6f) {
    s = 0.9f + 0.1f * (ph - 0.35f) / 0.25f;
  }
  const Color ink = C(0xe0303a, 0.92f * a);
  c.p.PushTransform(Affine::Scale({s, s}));
  // Only the rings and stars are tilted; this frame is popped before the text, which stays level.
  c.p.PushTransform(Affine::Rotate(-12));
  c.p.FillRing({0, 0}, 38, 45, ink);
  c.p.FillRing({0, 0}, 31, 33.5f, ink);
  Star(c, {0, 26}, 4, ink);
  Star(c, {0, -26}, 4, ink);
  c.p.PopTransform();
  static const char* words[3] = {"정답", "正解", "GOOD!"};
  TextStyle st;
  // The third word is longer and gets a smaller size to suit the box of 64 units. param chooses
  // the word and is clamped, so a value out of range cannot leave the table.
  st.size = P.param == 2 ? 17 : 26;
  st.bold = true;
  st.wrap = false;
  st.color = ink;
  c.p.DrawText(words[std::clamp(P.param, 0, 2)], st, {-32, -16, 64, 32});
  c.p.PopTransform();
  if (c.fx && ph > 0.35f && ph < 0.8f) {
    const float u = (ph - 0.35f) / 0.45f;
    for (int i = 0; i < 6; ++i) Circle(c, Rot({48 + 14 * u, 0}, i * 60.0f + 15), 3 * (1 - u), C(0xe0303a, 1 - u));
  }
}

void DrawBox(Ctx& c) {
  const FigurePose& P = c.pose;
  // Any motion but BoxOff counts as on. Everything else follows from this flag: colours, glow, the
  // angle of the lid and the face that looks out.
  const bool on = P.motion != Motion::BoxOff;
  const Color box = on ? C(0xff9f43) : C(0xa4a9ad), lid = on ? C(0xffbe76) : C(0xc1c6ca);
  const Color ribbon = on ? C(0xe84a5f) : C(0x7f868c);
  if (on && c.fx) {
    c.p.FillCircleGradient({0, 4}, 52, C(0xfff3b0, 0.8f), C(0xfff3b0, 0));
    for (int i = 0; i < 3; ++i) {
      const float u = std::fmod(P.phase + i / 3.0f, 1.0f);
      Sparkle(c, {-24.0f + i * 24, 10 + u * 36}, 5 * std::sin(kPi * u), kWhite);
    }
  }
  Rect4(c, -28, -42, 56, 40, box, 5);
  Rect4(c, -5, -42, 10, 40, ribbon);
  // The lid is hinged at its left corner. Open, it moves between 20 and 28 degrees and the corner
  // is lifted by 0.6 of the same value; closed, both are 0 and it lies flat on the box.
  const float open = on ? 10 + 4 * Wave(P.phase) : 0;
  c.p.PushTransform(Affine::Translate({-32, -2 + open * 0.6f}) * Affine::Rotate(on ? 14 + open : 0));
  Rect4(c, 0, 0, 64, 12, lid, 4);
  Rect4(c, 27, 0, 10, 12, ribbon);
  Circle(c, {26, 15}, 6, ribbon);
  Circle(c, {38, 15}, 6, ribbon);
  c.p.PopTransform();
  if (on) {
    Circle(c, {0, 6}, 9, C(0xfff8e7));
    Eye(c, {-3, 7}, 0.6f);
    Eye(c, {4, 7}, 0.6f);
  } else {
    Zed(c, {24, 20}, 4, C(0x7f868c));
  }
}

void DrawBanner(Ctx& c, float aspect) {
  const FigurePose& P = c.pose;
  const float ph = P.setup ? 0.5f : P.phase;
  // Half the width to fill, from the aspect, within limits: an aspect of 3 gives 150; below 1.2 it
  // stays 60 and above 3.6 it stays 180. The text box and the confetti are laid out from it.
  const float halfW = std::clamp(50 * aspect, 60.0f, 180.0f);
  float drop = 0, fade = 1;
  // Falls in from 90 above by phase 0.18, dips 8 below its place and is back at 0.3, then rests.
  // From 0.85 on it rises again by 40 while it fades out. The pieces meet at 0, so the movement
  // has no jumps. A still picture uses phase 0.5, in the resting part.
  if (ph < 0.18f)
    drop = 90 * (1 - ph / 0.18f);
  else if (ph < 0.3f)
    drop = -8 * std::sin(kPi * (ph - 0.18f) / 0.12f);
  if (ph > 0.85f) fade = 1 - (ph - 0.85f) / 0.15f, drop = 40 * (ph - 0.85f) / 0.15f;
  // Covers the confetti too, so everything fades out together; it is popped on the last line.
  c.p.PushTint({1, 1, 1, fade});
  c.p.PushTransform(Affine::Translate({0, drop}));
  const Color red = C(0xe84a5f), dark = C(0xb33951);
  c.p.FillConvex({{-halfW - 24, -10}, {-halfW + 6, -10}, {-halfW + 6, 18}, {-halfW - 24, 18}}, dark);
  Tri(c, {-halfW - 24, -10}, {-halfW - 12, 4}, {-halfW - 24, 18}, C(0x000000, 0));
  c.p.FillConvex({{halfW - 6, -10}, {halfW + 24, -10}, {halfW + 24, 18}, {halfW - 6, 18}}, dark);
  Rect4(c, -halfW, -18, 2 * halfW, 40, red, 8);
  Rect4(c, -halfW + 4, -14, 2 * halfW - 8, 32, C(0xff6b81), 6);
  const float swing = 20 * Wave(ph, 3) * (1 - ph);
  c.p.PushTransform(Affine::Translate({0, 34}) * Affine::Rotate(swing));
  Dome(c, {0, -6}, 12, 14, kGold);
  Rect4(c, -13, -8, 26, 4, kGoldDark, 2);
  Circle(c, {0, -9}, 2.5f, kGoldDark);
  c.p.PopTransform();
  static const char* words[3] = {"수업 시작!", "授業スタート!", "Class Start!"};
  TextStyle st;
  st.size = 22;
  st.bold = true;
  st.color = kWhite;
  st.outline = 2;
  st.outlineColor = dark;
  st.wrap = false;
  c.p.DrawText(words[std::clamp(P.param, 0, 2)], st, {-halfW + 8, -14, 2 * halfW - 16, 32});
  c.p.PopTransform();
  if (c.fx && !P.setup)
    for (int i = 0; i < 10; ++i) {
      const float u = std::fmod(ph * 1.4f + i / 10.0f, 1.0f);
      const Color cols[3] = {C(0xfeca57), C(0x48dbfb), C(0x1dd1a1)};
      // Ten scraps spread evenly over the width, outside the frame that drops the banner, so they
      // fall on their own. Each falls 90 units, fading, and i / 10 staggers the starts.
      c.p.PushTransform(Affine::Translate({-halfW + i * (2 * halfW / 9), 50 - u * 90}) *
                        Affine::Rotate(u * 540 + i * 50));
      Rect4(c, -2.5f, -1.5f, 5, 3, Alpha(cols[i % 3], 1 - u));
      c.p.PopTransform();
    }
  c.p.PopTint();
}

void FeatherShape(Ctx& c, Vec2 at, float s, float rot) {
  c.p.PushTransform(Affine::Translate(at) * Affine::Rotate(rot) * Affine::Scale({s, s}));
  c.p.FillPolygon({{0, -34}, {-8, -16}, {-14, 4}, {-12, 20}, {-4, 34}, {2, 36}, {10, 20}, {13, 2}, {8, -18}},
                  C(0x7ec8ff));
  c.p.FillPolygon({{0, -30}, {-5, -12}, {-8, 6}, {-4, 26}, {1, 30}, {0, 0}}, C(0xb8e2ff));
  Stroke(c, {{2, -40}, {1, -10}, {0, 20}, {-2, 34}}, 2, C(0x3d7fb8));
  Stroke(c, {{-12, 10}, {-16, 14}}, 1.6f, C(0x7ec8ff));
  c.p.PopTransform();
}

void DrawIcon(Ctx& c, FigureKind kind, int skin) {
  const FigurePose& P = c.pose;
  float s = 1, rise = 0, alpha = 1;
  if (P.motion == Motion::Bob) rise = 3 * Wave(P.phase);
  if (P.motion == Motion::Pop) {
    const float ph = P.phase;
    // Swells from 1 to 1.45 in the first quarter and shrinks to 1.2 by the end; both parts give
    // 1.45 at 0.25. Meanwhile it rises 24 units, and it fades after phase 0.6.
    s = ph < 0.25f ? 1 + 0.45f * ph / 0.25f : 1.45f - 0.25f * (ph - 0.25f) / 0.75f;
    rise = 24 * ph;
    alpha = ph > 0.6f ? 1 - (ph - 0.6f) / 0.4f : 1;
    if (c.fx)
      for (int i = 0; i < 8; ++i) {
        const Vec2 d = Rot({1, 0}, i * 45.0f);
        // These rays are drawn before the tint and the frame are pushed, so they neither fade with
        // the icon nor move with it; they have a fade of their own.
        Stroke(c, {d * (30 + 24 * ph), d * (36 + 30 * ph)}, 3, C(0xfff3b0, 1 - ph));
      }
  }
  c.p.PushTint({1, 1, 1, alpha});
  c.p.PushTransform(Affine::Translate({0, rise}) * Affine::Scale({s, s}));
  switch (kind) {
    case FigureKind::Heart:
      Heart(c, {0, 2}, 30, C(0xc0392b));
      Heart(c, {0, 3}, 27, C(0xff4d6d));
      Oval(c, {-11, 12}, 6, 4, Alpha(kWhite, 0.7f), 35);
      break;
    case FigureKind::Feather:
      FeatherShape(c, {0, 0}, 1, -25);
      break;
    case FigureKind::Star:
      Star(c, {0, 0}, 34, kGoldDark);
      Star(c, {0, 1}, 29, kGold);
      Oval(c, {-8, 10}, 5, 3, Alpha(kWhite, 0.7f), 35);
      break;
    default:            // event items
      // For event items the skin id chooses the picture: 1 is the one below, and any other value,
      // -1 included, gives the lollipop.
      if (skin == 1) {  // songpyeon
        c.p.FillConvex(HalfEllipse({0, -12}, 32, 30), C(0xf8c8dc));
        c.p.FillConvex(HalfEllipse({0, -12}, 26, 24), C(0xfde2ec));
        Stroke(c, {{-28, -12}, {28, -12}}, 2, C(0xe6a1bd));
        Oval(c, {-10, 4}, 4, 6, Alpha(kWhite, 0.7f), -30);
      } else {  // lollipop
        Rect4(c, -2.5f, -44, 5, 30, C(0xf5f0e1), 2);
        Circle(c, {0, 2}, 26, C(0xff6b81));
        std::vector<Vec2> swirl;
        // A spiral of 41 points: the radius grows from 2 to 24 while the angle advances 22 degrees
        // a point, almost two and a half turns. With a stroke 4 wide it just reaches the edge of
        // the sweet at 26.
        for (int i = 0; i <= 40; ++i) swirl.push_back(Rot({2 + i * 0.55f, 0}, i * 22.0f) + Vec2{0, 2});
        Stroke(c, swirl, 4, kWhite);
      }
      break;
  }
  c.p.PopTransform();
  c.p.PopTint();
}

void DrawReward(Ctx& c, int skin) {
  // A still picture shows the burst at 0.3, where the pieces are spread but still bright; at 0
  // they would lie close together around the centre.
  const float ph = c.pose.setup ? 0.3f : c.pose.phase;
  if (c.fx) c.p.FillRing({0, 0}, 10 + 50 * ph, 14 + 52 * ph, C(0xfff3b0, 1 - ph));
  for (int i = 0; i < 8; ++i) {
    const Vec2 d = Rot({1, 0}, i * 45.0f + 10);
    // The square root throws the pieces out fast and slows them: a quarter of the phase covers
    // half the way, from 8 to 29 of the final 50. The squared term pulls them down by up to 10.
    const Vec2 at = d * (8 + 42 * std::sqrt(ph)) + Vec2{0, -10 * ph * ph};
    c.p.PushTint({1, 1, 1, 1 - ph * ph});
    if (skin == 1)
      FeatherShape(c, at, 0.3f, i * 45.0f);
    else
      Heart(c, at, 9, C(0xff4d6d));
    c.p.PopTint();
  }
}

void DrawSchool(Ctx& c, int skin, float aspect) {
  // A wide range, because the garland spans the width the caller asks for: an aspect of 4 gives
  // 200. Bulbs and fruit keep their size, while the flags get wider with the string.
  const float halfW = std::clamp(50 * aspect, 50.0f, 500.0f);
  const float sway = 2.5f * Wave(c.pose.setup ? 0 : c.pose.phase);
  std::vector<Vec2> rope;
  const int n = 12;
  for (int i = 0; i <= n; ++i) {
    const float x = -halfW + 2 * halfW * i / n, u = x / halfW;
    // A parabola: the ends hang at y = 30, the middle at 8. The sway carries the same factor 1 - u
    // * u, so it is full in the middle and 0 at the ends, which stay fixed.
    rope.push_back({x, 30 - 22 * (1 - u * u) + sway * (1 - u * u)});
  }
  if (skin == 2) {  // winter: snow on the string and twinkling lights
    Stroke(c, rope, 2, C(0x2d3436));
    const Color bulbs[4] = {C(0xff6b6b), C(0xfeca57), C(0x48dbfb), C(0x1dd1a1)};
    for (int i = 1; i < n; ++i) {
      // Each bulb twinkles between 0.55 and 1, shifted by 0.37 of a cycle from its neighbour, so
      // that neighbours do not blink together.
      const float tw = 0.55f + 0.45f * std::fabs(Wave(c.pose.time * 0.7f + i * 0.37f));
      if (c.fx) Circle(c, rope[i] + Vec2{0, -8}, 9, Alpha(bulbs[i % 4], 0.3f * tw));
      Oval(c, rope[i] + Vec2{0, -8}, 4, 6, Alpha(bulbs[i % 4], tw));
      Oval(c, rope[i] + Vec2{-3, 2}, 6, 2.5f, kWhite);
    }
    return;
  }
  Stroke(c, rope, 1.8f, C(0x8d6e4f));
  const Color basic[4] = {C(0xff6b81), C(0xfeca57), C(0x48dbfb), C(0x1dd1a1)};
  const Color harvest[4] = {C(0xe17055), C(0xfdcb6e), C(0xd35400), C(0x6ab04c)};
  for (int i = 0; i < n; ++i) {
    const Vec2 a = rope[i], b = rope[i + 1], m = (a + b) * 0.5f;
    const Color col = skin == 1 ? harvest[i % 4] : basic[i % 4];
    // Positions 1, 4, 7 and 10 carry fruit in this skin; the other eight segments keep a triangle,
    // whose tip swings with the string.
    if (skin == 1 && i % 3 == 1) {  // persimmons hang between the leaves
      Circle(c, m + Vec2{0, -9}, 7, C(0xf0932b));
      Oval(c, m + Vec2{0, -2}, 4, 1.8f, C(0x27ae60));
    } else {
      Tri(c, a, b, m + Vec2{sway * 0.6f, -26}, col);
    }
  }
}

// --- prologue pages ------------------------------------------------------------

// A chick of a page, posed by the page's own time.
void PageChick(Ctx& c, Vec2 at, float s, const char* look, Motion motion, float t, bool faceLeft = false) {
  // Takes poses from the basic set whatever figure is being drawn. The search runs on to the end,
  // so with several animations of one motion the last one counts; with none the chick stands in
  // its setup pose.
  const SkeletonData& basic = SkeletonData::Basic();
  const AnimationInfo* a = nullptr;
  for (const AnimationInfo& info : basic.animations())
    if (info.motion == motion) a = &info;
  // fmod repeats the animation, since PoseAt itself would stop at the end. The pose needs a
  // variable of its own: the inner Ctx only refers to it.
  const FigurePose pose = a ? ChickArt::PoseAt(*a, std::fmod(t, a->duration)) : ChickArt::SetupPose();
  const LookDef* l = FindLookDef(look);
  // A negative x scale mirrors the chick, which is drawn facing right.
  c.p.PushTransform(Affine::Translate(at) * Affine::Scale({faceLeft ? -s : s, s}));
  Ctx inner{c.p, pose, c.fx};
  DrawChick(inner, l ? *l : PlainLook());
  c.p.PopTransform();
}

void School(Ctx& c, Vec2 at, float s) {
  c.p.PushTransform(Affine::Translate(at) * Affine::Scale({s, s}));
  Rect4(c, -30, -40, 60, 56, C(0xfff1dc), 3);
  c.p.FillConvex({{-36, 14}, {36, 14}, {0, 38}}, C(0xe17055));
  Rect4(c, -8, -40, 16, 22, C(0x8d6e4f), 3);
  for (int i = 0; i < 2; ++i) Rect4(c, -24.0f + i * 36, -8, 12, 12, C(0x74b9ff), 2);
  Circle(c, {0, 24}, 5, kWhite);
  Stroke(c, {{0, 38}, {0, 52}}, 1.5f, C(0x636e72));
  Tri(c, {0, 52}, {0, 45}, {12, 48.5f}, C(0xff6b81));
  c.p.PopTransform();
}

void DrawPrologue(Ctx& c, int page, float aspect) {
  // At rest the page counts as finished, phase 1, while its chicks are posed at time 0.
  const float t = c.pose.setup ? 0 : c.pose.time, ph = c.pose.setup ? 1 : c.pose.phase;
  const float halfW = std::max(50.0f, 50 * aspect);
  const bool night = page <= 1;
  // On the page with the three friends the last of them starts outside the left edge; the clip
  // hides what lies beyond the page until it has walked in.
  c.p.PushClip({-halfW, -50, 2 * halfW, 100});
  c.p.FillRectGradient({-halfW, -50, 2 * halfW, 100}, night ? C(0x2c3e73) : C(0xbfe9ff),
                       night ? C(0x0f1a3d) : C(0xeaf8ff));
  c.p.FillRect({-halfW, -50, 2 * halfW, 22}, night ? C(0x3b6e4f) : C(0x8fd17a));
  // Reaches 1 at a quarter of the phase and stays there; pages 0 and 2 read it.
  const float in = Clamp01(ph / 0.25f);  // every page eases in
  switch (page) {
    case 0: {  // a moonlit nest with an egg
      c.p.FillPolygon(CrescentPts({halfW * 0.5f, 28}, 9, 30), C(0xfff3b0, in));
      for (int i = 0; i < 5; ++i)
        Sparkle(c, {-halfW * 0.8f + i * halfW * 0.35f, 36.0f - (i % 2) * 12}, 2.5f, C(0xffffff, in));
      c.p.PushTransform(Affine::Translate({0, -26}) * Affine::Rotate(5 * Wave(ph, 2)) * Affine::Scale({0.45f, 0.45f}));
      // The braces matter: they extend the life of the pose returned by SetupPose() to that of
      // egg, which holds only a reference. With parentheses the reference would dangle.
      Ctx egg{c.p, ChickArt::SetupPose(), c.fx};
      DrawEgg(egg);
      c.p.PopTransform();
      Oval(c, {0, -34}, 22, 7, C(0x8d6e4f));
      Oval(c, {0, -32}, 18, 4, C(0xa1887f));
      break;
    }
    case 1: {  // the egg hatches
      FigurePose br = ChickArt::SetupPose();
      br.setup = false;
      br.motion = Motion::Break;
      // Runs ahead of the page: the egg splits at 0.4 of its own phase, which is a quarter of the
      // page, and is gone at 0.625. The chick comes up at 0.45 and is drawn before the egg, so the
      // last bits of shell pass in front of it.
      br.phase = std::min(1.0f, ph * 1.6f);
      br.time = br.phase;
      if (ph > 0.45f)
        PageChick(c, {0, -28 + 6 * std::sin(kPi * Clamp01((ph - 0.45f) / 0.3f))}, 0.45f, "chicken", Motion::Surprise,
                  t);
      c.p.PushTransform(Affine::Translate({0, -26}) * Affine::Scale({0.45f, 0.45f}));
      Ctx egg{c.p, br, c.fx};
      DrawEgg(egg);
      c.p.PopTransform();
      Oval(c, {0, -34}, 22, 7, C(0x8d6e4f));
      break;
    }
    case 2:  // the chick finds the school
      School(c, {halfW * 0.45f, -6}, 0.6f);
      // The chick walks in during the first quarter, from 0.9 to 0.1 of the half width left of the
      // middle, then stops and is surprised at the sight of the school.
      PageChick(c, {Lerp(-halfW * 0.9f, -halfW * 0.1f, in), -24}, 0.45f, "normal_c",
                in < 1 ? Motion::Walk : Motion::Surprise, t);
      break;
    case 3:  // friends walk to school together
      School(c, {halfW * 0.6f, -6}, 0.6f);
      // All three share one movement, each 22 units behind the one before, and stop at phase 0.83.
      // The time offset of 0.2 keeps them from walking in step.
      for (int i = 0; i < 3; ++i)
        PageChick(c, {-halfW * 0.9f + (halfW * 1.1f) * std::min(1.0f, ph * 1.2f) - i * 22, -24}, 0.38f,
                  i == 0   ? "normal_b"
                  : i == 1 ? "normal_c"
                           : "normal",
                  Motion::Walk, t + i * 0.2f);
      break;
    default:  // graduation day
      // The same animation three times, shifted by 0.3, so the caps fly one after the other; the
      // middle chick wears a look of its own.
      for (int i = -1; i <= 1; ++i)
        PageChick(c, {i * 30.0f, -24}, 0.4f, i == 0 ? "graduation_s" : "graduation", Motion::Graduation,
                  t + (i + 1) * 0.3f);
      break;
  }
  c.p.PopClip();
}

// --- dispatch -----------------------------------------------------------------

struct BasicLooks {
  std::vector<const LookDef*> bySkin;  // parallel to the basic set's skins
};
// Finds the look of each basic skin once, so drawing needs only an index and no comparison of
// names. A skin without an entry stays nullptr in its place, which keeps the indices aligned with
// the skins, and Draw falls back to the plain chick.
const BasicLooks& Resolved() {
  static const BasicLooks r = [] {
    BasicLooks b;
    for (const std::string& s : SkeletonData::Basic().skins()) b.bySkin.push_back(FindLookDef(s));
    return b;
  }();
  return r;
}
}  // namespace

// The id is the position in the data's own skin list. Draw looks chick ids up in the basic set, so
// for chicks the id should come from data with the same list. -1, for unknown names, is accepted
// by Draw.
int ChickArt::SkinId(const SkeletonData& data, std::string_view skin) {
  const auto& skins = data.skins();
  for (size_t i = 0; i < skins.size(); ++i)
    if (skins[i] == skin) return static_cast<int>(i);
  return -1;
}

// Chick figures are checked against the look table and not against the data, and an empty name
// passes because the plain chick is drawn for it. Other figures go by the data's skins.
bool ChickArt::HasDrawing(const SkeletonData& data, std::string_view skin) {
  if (data.figure() == FigureKind::Chick) return skin.empty() || FindLookDef(skin) != nullptr;
  return data.HasSkin(skin);
}

void ChickArt::Draw(Painter& painter, const SkeletonData& data, int skinId, const FigurePose& pose, Vec2 size,
                    bool effects) {
  // Also guards the division below: a height of 0 has no aspect.
  if (!painter.drawsAnything() || size.y <= 0) return;
  // Only the height sets the scale; at 250 one design unit is 2.5. The width counts just through
  // the aspect, which the banner, the garland and the prologue use to fill their space, so a chick
  // is not stretched by it.
  const float scale = size.y / 100.0f;
  const float aspect = size.x / size.y;
  painter.PushTransform(Affine::Scale({scale, scale}));
  // Pushed only when needed, and popped below under the same test; the pose is const here, so both
  // tests agree.
  if (pose.alpha < 1) painter.PushTint({1, 1, 1, pose.alpha});
  Ctx c{painter, pose, effects};
  switch (data.figure()) {
    case FigureKind::Chick: {
      const auto& looks = Resolved().bySkin;
      // Ids outside the list, -1 among them, and skins without a table entry both end at
      // PlainLook().
      const LookDef* look =
          skinId >= 0 && skinId < static_cast<int>(looks.size()) ? looks[static_cast<size_t>(skinId)] : nullptr;
      DrawChick(c, look ? *look : PlainLook());
      break;
    }
    case FigureKind::Cerberus:
      DrawCerberus(c);
      break;
    case FigureKind::Sunfish:
      DrawSunfish(c);
      break;
    case FigureKind::Crab:
      DrawCrab(c);
      break;
    case FigureKind::Zeus:
      DrawChick(c, ZeusLook());
      break;
    case FigureKind::Egg:
      DrawEgg(c);
      break;
    case FigureKind::Dice:
      DrawDice(c);
      break;
    case FigureKind::Stamp:
      DrawStamp(c);
      break;
    case FigureKind::Box:
      DrawBox(c);
      break;
    case FigureKind::ClassStart:
      DrawBanner(c, aspect);
      break;
    case FigureKind::Heart:
    case FigureKind::Feather:
    case FigureKind::Star:
    case FigureKind::Item:
      DrawIcon(c, data.figure(), skinId);
      break;
    case FigureKind::Reward:
      DrawReward(c, skinId);
      break;
    case FigureKind::School:
      DrawSchool(c, skinId, aspect);
      break;
    case FigureKind::Prologue:
      DrawPrologue(c, skinId, aspect);
      break;
  }
  if (pose.alpha < 1) painter.PopTint();
  painter.PopTransform();
}
