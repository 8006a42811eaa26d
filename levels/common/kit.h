// The house-scene kit: the pieces of the level pattern that are the same mechanism in every
// house, each taking its level's values through a small settings struct (fill it by name).
//
//   tool_tray.h    TraySlide {offset, seconds, ease, sound, delay}: thumbs in and out of
//                  the tray; ToolReturn {home, move_seconds, ease, sound, hide_tool,
//                  thumb_delay, unlock_delay}: a tool released too early goes home.
//   hand_hint.h    GlideHint (OneWayHandMove), TapHint (HandTapEffect), HintStop.
//   meter.h        MeterLayout -> HalfDialMeter: back, radial dial turned a quarter, top;
//                  full at 50 percent; float steps summed in double precision.
//   rub_step.h     RubStep {opacity_step, done_at, done_opacity, meter_step}.
//   sound_guard.h  SoundGuard {sound, seconds, loop, volume} on a timer node.
//   burst.h        Burst: particle, tool-complete sound, praise pair or praise voice
//                  (PraiseVoice {cooldown_node, count, cooldown_seconds, voices}).
//   auto_trace.h   TracePath {start, points, jump_seconds, jump_height}.
//   white_flash.h  WhiteFlash {picture, at, order, fade_in/hold/fade_out seconds}.
//   scene_frame.h  Prologue {panel_slot, panel_order, screen, base_name}; LevelEnd
//                  {particle, at, scale, duration, order, cheer, cheer_delay, end_event,
//                  panel}; release_panel when the scene goes; end_idle_reaction at
//                  the level end.
//   timing.h       after(), is_busy(), hold_busy(): timer nodes.
#pragma once

#include "levels/common/auto_trace.h"
#include "levels/common/burst.h"
#include "levels/common/character_anims.h"
#include "levels/common/hand_hint.h"
#include "levels/common/meter.h"
#include "levels/common/paint_stroke.h"
#include "levels/common/rub_step.h"
#include "levels/common/scene_frame.h"
#include "levels/common/sound_guard.h"
#include "levels/common/timing.h"
#include "levels/common/tool_tray.h"
#include "levels/common/white_flash.h"
