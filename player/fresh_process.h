// Puts every global of the game back to its value at process start, for programs that
// launch the game many times in one process (tests, the random-touch trials).
#pragma once

void ResetGameGlobals();
