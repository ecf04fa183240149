// Runs the game from a parsed command line: the window loop, or the headless
// loop (fixed frames, scripts, screenshots, dumps). Returns the exit code.
#pragma once
#include "app/CommandLine.h"

int RunGame(const CommandLine& cl, const char* programPath);
