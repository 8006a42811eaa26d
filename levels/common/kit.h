// The house-scene kit: the pieces of the level pattern that are the same mechanism in every
// house, each taking its level's values through a small settings struct.
#pragma once

#include "levels/common/auto_trace.h"
#include "levels/common/burst.h"
#include "levels/common/character_anims.h"
#include "levels/common/hand_hint.h"
#include "levels/common/meter.h"
#include "levels/common/rub_step.h"
#include "levels/common/scene_frame.h"
#include "levels/common/sound_guard.h"
#include "levels/common/timing.h"
#include "levels/common/tool_tray.h"
#include "levels/common/white_flash.h"
