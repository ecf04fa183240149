/*
 * Registers the school pictures as named sprites and keeps a list of the names. Tables supply the
 * classes, the fixed-size pictures and the button colours, and one pass turns each entry into a
 * drawing callback that runs later with a painter and a target rect. Pictures with a design box
 * are mapped into that rect around the draw call, while panels, buttons, gauges and the sky
 * receive the rect itself. The pass runs on the first request for the list, and later requests
 * return the same list.
 */
#include "art/school/SchoolArt.h"

#include <string>
#include <vector>

#include "art/school/SchoolKit.h"
#include "art/school/SchoolPictures.h"
#include "platform/ui/Sprites.h"

// Each picture is drawn in its own design box (rooms 1080 x 520, furniture
// 220 x 220, icons 100 x 100, ...) and mapped into the rect it is given:
// backgrounds are stretched to fill it, objects are scaled uniformly and
// centred.

namespace {
using namespace schoolart;

// In class type order.
constexpr const ClassPictures* kClasses[16] = {
    &kEthicsPictures,    &kClassicsHistoryPictures,   &kSciencePictures,       &kEconomicsPictures,
    &kMusicPictures,     &kPhysicalEducationPictures, &kArtDesignPictures,     &kCookingPictures,
    &kFilmMediaPictures, &kSwimmingPictures,          &kNatureStudiesPictures, &kMoonlightTalesPictures,
    &kMagicPictures,     &kUnderworldPictures,        &kOceanPictures,         &kSkyMythPictures};

// w and h are the design box that draw works in. stretch chooses between filling the target rect,
// which may distort the picture, and a uniform scale; the full-width scenes and boards set it,
// icons do not.
struct Named {
  const char* name;
  Drawing draw;
  float w, h;
  bool stretch;
};
// Some drawings take an extra argument. A lambda without captures fixes it here, so one function
// can serve several names, such as IconEgg for the whole and the cracked egg.
constexpr Named kPictures[] = {
    {"ground_storey", GroundStorey, 1080, 600, true},
    {"heaven_storey", HeavenStorey, 1080, 500, true},
    {"graduation_area", GraduationArea, 1080, 600, true},
    {"shop_storey", ShopStorey, 1080, 520, true},
    {"building_site", BuildingSite, 1080, 520, true},
    {"scaffolding", Scaffolding, 1080, 520, true},
    {"roof", Roof, 1080, 300, true},
    {"hill", HillPicture, 1080, 300, true},
    {"badge_alarm", BadgeAlarm, 100, 100, false},
    {"badge_new", BadgeNew, 100, 100, false},
    {"icon_heart", IconHeart, 100, 100, false},
    {"icon_feather", IconFeather, 100, 100, false},
    {"icon_star", IconStar, 100, 100, false},
    {"icon_settings", IconSettings, 100, 100, false},
    {"icon_close", IconClose, 100, 100, false},
    {"icon_plus", IconPlus, 100, 100, false},
    {"icon_play", IconPlay, 100, 100, false},
    {"icon_stop", IconStop, 100, 100, false},
    {"icon_fast", IconFast, 100, 100, false},
    {"icon_book", IconBook, 100, 100, false},
    {"icon_trophy", IconTrophy, 100, 100, false},
    {"icon_skin", IconSkin, 100, 100, false},
    {"icon_shop", IconShop, 100, 100, false},
    {"icon_alumni", IconAlumni, 100, 100, false},
    {"icon_arrow_up", IconArrowUp, 100, 100, false},
    {"icon_auto", IconAuto, 100, 100, false},
    {"icon_sound", IconSound, 100, 100, false},
    {"icon_music", IconMusic, 100, 100, false},
    {"icon_vibration", IconVibration, 100, 100, false},
    {"icon_bell", IconBell, 100, 100, false},
    {"icon_quit", IconQuit, 100, 100, false},
    {"icon_lock", IconLock, 100, 100, false},
    {"icon_teacher", IconTeacher, 100, 100, false},
    {"icon_level", IconLevel, 100, 100, false},
    {"egg", [](Painter& p) { IconEgg(p, false); }, 100, 120, false},
    {"egg_cracked", [](Painter& p) { IconEgg(p, true); }, 100, 120, false},
    {"nest", Nest, 200, 100, false},
    {"icon_candy", IconCandy, 100, 100, false},
    {"icon_songpyeon", IconSongpyeon, 100, 100, false},
    {"icon_luckybag", IconLuckyBag, 100, 100, false},
    {"icon_dice", IconDice, 100, 100, false},
    {"board_start", BoardStart, 100, 100, false},
    {"board_winter", [](Painter& p) { BoardGround(p, 0); }, 940, 620, true},
    {"board_harvest", [](Painter& p) { BoardGround(p, 1); }, 940, 620, true},
    {"board_newyear", [](Painter& p) { BoardGround(p, 2); }, 940, 620, true},
    {"board_tile_winter", [](Painter& p) { BoardTile(p, 0); }, 100, 100, false},
    {"board_tile_harvest", [](Painter& p) { BoardTile(p, 1); }, 100, 100, false},
    {"board_tile_newyear", [](Painter& p) { BoardTile(p, 2); }, 100, 100, false},
};

// Colours are kept as plain numbers and only converted when the button is drawn.
struct Pill3 {
  const char* name;
  uint32_t main, low;
};
constexpr Pill3 kButtons[] = {{"button_green", 0x7cc95a, 0x4e9a3a},
                              {"button_yellow", 0xffd54a, 0xe0a020},
                              {"button_blue", 0x5ab4f0, 0x2f82c4},
                              {"button_red", 0xf0675a, 0xc23e36},
                              {"button_grey", 0xc8c2b8, 0x948c80}};

// Register gets the name before it is moved into the list; swapping the two lines would register a
// moved-from string.
void Add(std::vector<std::string>& names, std::string name, SpriteDraw draw) {
  Sprites::Register(name, std::move(draw));
  names.push_back(std::move(name));
}

std::vector<std::string> RegisterAll() {
  std::vector<std::string> names;
  // t is both the index into kClasses and the number in the name, so that table's order must match
  // the class types. Entry 4 is music, which yields room_4 and furniture_4_0 to furniture_4_4.
  for (int t = 0; t < 16; ++t) {
    // Only binds a reference. The callbacks hold on to it after this function returns, which works
    // because the pictures are namespace-scope constants, and their members are first read when
    // something is drawn.
    const ClassPictures& pictures = *kClasses[t];
    Add(names, "room_" + std::to_string(t), [&pictures](Painter& p, Rect r) {
      // s is never used by name: creating it sets up the mapping, so it must be a named local that
      // lives until the picture is finished.
      Stretch s(p, r, RW, RH);
      pictures.room(p);
    });
    // The bound of five is the number of furniture pictures each class lists. k is captured by
    // value because the loop variable is gone by the time the callback runs.
    for (int k = 0; k < 5; ++k)
      Add(names, "furniture_" + std::to_string(t) + "_" + std::to_string(k), [&pictures, k](Painter& p, Rect r) {
        Fit f(p, r, FW, FW);
        pictures.furniture[static_cast<size_t>(k)](p);
      });
  }
  for (const Named& n : kPictures)
    Add(names, n.name, [n](Painter& p, Rect r) {
      // Stretch and Fit are different types that must stay alive during the draw, so each branch
      // holds its own object and its own call.
      if (n.stretch) {
        Stretch s(p, r, n.w, n.h);
        n.draw(p);
      } else {
        Fit f(p, r, n.w, n.h);
        n.draw(p);
      }
    });
  // These drawings take the target rect directly, so they can lay themselves out for its real size
  // instead of being scaled from a design box.
  Add(names, "panel", Panel);
  Add(names, "panel_header", PanelHeader);
  for (const Pill3& b : kButtons) Add(names, b.name, [b](Painter& p, Rect r) { Pill(p, r, C(b.main), C(b.low)); });
  Add(names, "button_round", [](Painter& p, Rect r) { RoundButton(p, r); });
  // The same function draws both gauge sprites; the flag selects the background or the fill.
  Add(names, "gauge_bg", [](Painter& p, Rect r) { Gauge(p, r, false); });
  Add(names, "gauge_fill", [](Painter& p, Rect r) { Gauge(p, r, true); });
  Add(names, "sky", SkyPicture);
  return names;
}
}  // namespace

// The local static is initialised once, even if several threads call at the same time, so nothing
// is registered twice. The returned reference stays valid until the program shuts down.
const std::vector<std::string>& SchoolArtNames() {
  static const std::vector<std::string> names = RegisterAll();
  return names;
}

// Called for its side effect, with the list ignored. Further calls do nothing new.
void RegisterSchoolArt() { SchoolArtNames(); }
