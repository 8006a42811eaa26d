// What the ad side shows over the game, read from the calls the bridges sent: the top
// banner while it is shown, and the icon ad's web-view rectangle while it is up.
#pragma once

#include <vector>

#include "eng/types.h"
#include "render/renderer.h"

// banner_height: the height the simulated ad side reports, in device pixels.
std::vector<render::Overlay> AdOverlays(eng::Size frame, int banner_height);
