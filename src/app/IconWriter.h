// The desktop icon, drawn by the game's own art at build time (--write-icon).
#pragma once
#include <string>

// Writes DIR/hicolor/NxN/apps/quillhaven.png for the usual sizes 16..512;
// false with a one-line reason.
bool WriteIcons(const std::string& dir, std::string& error);
