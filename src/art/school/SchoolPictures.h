// The school's picture families, as the registration in SchoolArt.cpp
// names them: every class's room with its five pieces of furniture, the
// storeys and scenery, the icons and the panel pieces.
#pragma once
#include <array>

#include "platform/render/Painter.h"

namespace schoolart {
// Drawn in its own design box (rooms 1080 x 520, furniture 220 x 220, ...).
using Drawing = void (*)(Painter&);

struct ClassPictures {
  Drawing room;
  std::array<Drawing, 5> furniture;  // 4 is the class's special furniture
};
extern const ClassPictures kEthicsPictures, kClassicsHistoryPictures, kSciencePictures, kEconomicsPictures,
    kMusicPictures, kPhysicalEducationPictures, kArtDesignPictures, kCookingPictures, kFilmMediaPictures,
    kSwimmingPictures, kNatureStudiesPictures, kMoonlightTalesPictures, kMagicPictures, kUnderworldPictures,
    kOceanPictures, kSkyMythPictures;

// Storeys
void SkyPicture(Painter& p, Rect r);
void HillPicture(Painter& p);
void GroundStorey(Painter& p);
void HeavenStorey(Painter& p);
void GraduationArea(Painter& p);
void ShopStorey(Painter& p);
void BuildingSite(Painter& p);
void Scaffolding(Painter& p);
void Roof(Painter& p);

// Icons
void BadgeAlarm(Painter& p);
void BadgeNew(Painter& p);
void IconHeart(Painter& p);
void IconFeather(Painter& p);
void IconStar(Painter& p);
void IconSettings(Painter& p);
void IconClose(Painter& p);
void IconPlus(Painter& p);
void IconPlay(Painter& p);
void IconStop(Painter& p);
void IconFast(Painter& p);
void IconBook(Painter& p);
void IconTrophy(Painter& p);
void IconSkin(Painter& p);
void IconShop(Painter& p);
void IconAlumni(Painter& p);
void IconArrowUp(Painter& p);
void IconAuto(Painter& p);
void IconSound(Painter& p);
void IconMusic(Painter& p);
void IconVibration(Painter& p);
void IconBell(Painter& p);
void IconQuit(Painter& p);
void IconLock(Painter& p);
void IconTeacher(Painter& p);
void IconLevel(Painter& p);
void IconEgg(Painter& p, bool cracked);
void Nest(Painter& p);

// EventBoard (season: 0 winter, 1 harvest, 2 New Year)
void IconCandy(Painter& p);
void IconSongpyeon(Painter& p);
void IconLuckyBag(Painter& p);
void IconDice(Painter& p);
void BoardGround(Painter& p, int season);
void BoardTile(Painter& p, int season);
void BoardStart(Painter& p);

// UiPieces
void Panel(Painter& p, Rect r);
void PanelHeader(Painter& p, Rect r);
void Pill(Painter& p, Rect r, Color main, Color low);
void RoundButton(Painter& p, Rect r);
void Gauge(Painter& p, Rect r, bool fill);
}  // namespace schoolart
