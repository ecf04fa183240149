// The school's pictures: class rooms and their furniture, the special
// storeys, panels, buttons, badges and icons, all registered by name in
// Sprites (we ship no bitmaps).
//
// Contract:
// - RegisterSchoolArt() may be called any number of times; the first call
//   registers every picture, later calls do nothing.
// - Every picture draws only inside the rect it is given. Backgrounds (rooms,
//   storeys, sky, hill, panels, buttons, gauges) fill the whole rect; objects
//   (furniture, icons, badges, egg, nest) keep their proportions, centred.
// - Drawings depend only on the rect, so they are cacheable.
//
// Names: "room_T" and "furniture_T_K" for class type T = 0..15 and piece
// K = 0..4 (4 = the class's special furniture); "ground_storey",
// "heaven_storey", "graduation_area", "shop_storey", "building_site",
// "scaffolding" (a mostly transparent overlay), "roof"; "panel",
// "panel_header", "button_{green,yellow,blue,red,grey}", "button_round",
// "badge_alarm", "badge_new", "icon_*", "egg", "egg_cracked", "nest",
// "gauge_bg", "gauge_fill", "sky", "hill".
#pragma once
#include <string>
#include <vector>

void RegisterSchoolArt();

// Every name RegisterSchoolArt registers (registering them if not done yet).
const std::vector<std::string>& SchoolArtNames();
