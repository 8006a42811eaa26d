// The six looping animations of a house character's skeleton, set on track 0.
#pragma once

namespace kit {

inline constexpr const char* kNormalAnim = "1_normal_animation";
inline constexpr const char* kHappyJumpAnim = "2_happy_with_jump";
inline constexpr const char* kLaughAnim = "3_laugh_with_close_eyes_animation";
inline constexpr const char* kWalkAnim = "4_walk_animation";
inline constexpr const char* kWatchHappyAnim = "5_watching_happy_animation";
inline constexpr const char* kSadAnim = "6_sad_animation";

}  // namespace kit
