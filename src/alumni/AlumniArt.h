// The alumni hall's own pictures, registered by name in Sprites.
//
// Contract:
// - RegisterAlumniArt() may be called any number of times; the first call
//   registers every picture, later calls do nothing.
// - Each picture draws only inside the rect it is given and depends only on
//   it (cacheable). Backgrounds fill the rect; figures and the box keep their
//   proportions, centred.
//
// Names: "alumni_hall_bg" (the whole screen behind the hall),
// "alumni_hall_storey" and "alumni_hall_storey_0" .. "_3" (one storey's room),
// "alumni_hall_closed" (the cover of a closed storey), "alumni_npc" and
// "alumni_npc_0" .. "_3" (grown-up alumni figures), "alumni_donation_box",
// "alumni_furniture_" + kind + look 0..2 (the furniture pieces, AlumniFurnitureArt).
#pragma once
#include <string>
#include <vector>

void RegisterAlumniArt();

// Every name RegisterAlumniArt registers.
const std::vector<std::string>& AlumniArtNames();
