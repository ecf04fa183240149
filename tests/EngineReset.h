// Puts every process-wide engine setting back to how a fresh run starts. The
// test binary calls it before each test (EngineReset.cpp), so no test sees
// what an earlier one left behind, even one that stopped at a failed ASSERT.
// A new engine global belongs in ResetEngineGlobals.
#pragma once

void ResetEngineGlobals();
