// The title screen's pictures, registered by name in Sprites: "title_logo_ko"
// (the Korean logo), "title_logo" (the logo of every other language) and
// "title_sky" (the backdrop the title chicks walk over).
//
// Contract: RegisterTitleArt() may be called any number of times; the first
// call registers the pictures. Logos keep their proportions, centred in the
// rect they are given; the backdrop fills its rect.
#pragma once

void RegisterTitleArt();
