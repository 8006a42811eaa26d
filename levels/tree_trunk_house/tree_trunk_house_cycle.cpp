// Level 3 step cycle: what touch began picks up, what touch ended returns, the one-shot
// unlock, the tool exit and the tool sounds that the steps schedule.
#include <string>
#include <utility>

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/hand_hint.h"
#include "levels/common/tool_tray.h"
#include "levels/tree_trunk_house/tree_trunk_house_view.h"

using namespace tree_trunk;
using eng::Vec2;
namespace act = eng::act;

namespace {
// Tags of the frame animations that a tool sound starts, so that only they are stopped.
constexpr int kCutterWiggleTag = 3101;
}  // namespace

bool TreeTrunkHouse_View::onTouchBegan(eng::Touch& touch, eng::Event&) {
    const Vec2 p = convert_to_node_space(touch.location());
    TouchBeganIdleBlock();
    if (TouchLock != kUnlocked) return true;
    TryPick(p);
    return true;
}

// Tests the pick rows in their fixed order; one touch picks at most one tool.
bool TreeTrunkHouse_View::TryPick(Vec2 p) {
    // A tool on its way home is not in the child's reach yet, whatever unlocked input.
    if (ReturningTool && ReturningTool->has_running_actions()) return false;
    auto hits = [p](const Sprite* s) { return s && s->bounding_box().contains(p); };
    switch (StepState) {
    case step::kShearsPick:
        if (!hits(ShearsThumb)) return false;
        Pick(ShearsThumb, kShearsUsePicture, step::kShearsInHand);
        return true;
    case step::kChainsawPick:
        if (!hits(ChainsawThumb)) return false;
        Pick(ChainsawThumb, ItemCount == 0 ? kChainsawUseFirst : kChainsawUseSecond, step::kChainsawInHand);
        return true;
    case step::kMarkerPick:
        if (!hits(MarkerThumb)) return false;
        Pick(MarkerThumb, kMarkerUsePicture, step::kMarkerInHand);
        return true;
    case step::kCutterPick:
        if (!hits(CutterThumb)) return false;
        Pick(CutterThumb, eng::picture_name(kCutterUsePattern, 1).c_str(), step::kCutterInHand);
        return true;
    case step::kGluePick:
        if (!hits(GlueThumb)) return false;
        Pick(GlueThumb, kGlueUsePicture, step::kGlueInHand);
        return true;
    case step::kPlankPick:
        for (Sprite* plank : PlankThumbs) {
            if (!hits(plank)) continue;
            // Any plank thumb hands over the one carrier, which starts from its own place.
            PlankCarrier->set_visible(true);
            Pick(PlankCarrier, nullptr, step::kPlankInHand);
            return true;
        }
        return false;
    case step::kGlue2Pick:
        if (!hits(Glue2Thumb)) return false;
        Pick(Glue2Thumb, kGlueUsePicture, step::kGlue2InHand);
        return true;
    case step::kWindowPick: {
        Sprite* window = Piece(WindowThumbs, ItemCount + 1);
        if (!hits(window)) return false;
        Pick(window, eng::picture_name(kWindowUsePattern, ItemCount + 1).c_str(), step::kWindowInHand);
        return true;
    }
    case step::kDrillPick:
        if (!hits(DrillThumb)) return false;
        Pick(DrillThumb, kDrillUsePicture1, step::kDrillInHand);
        return true;
    case step::kStickPick: {
        Sprite* stick = Piece(StickThumbs, ItemCount + 1);
        if (!hits(stick)) return false;
        Pick(stick, nullptr, step::kStickInHand);
        return true;
    }
    case step::kMowerTap:
        if (!hits(GrassCutterThumb)) return false;
        Pick(nullptr, nullptr, step::kMowing);
        MowTheLawn();
        return true;
    case step::kStonePick: {
        Sprite* stone = Piece(StoneThumbs, ItemCount + 1);
        if (!hits(stone)) return false;
        Pick(stone, nullptr, step::kStoneInHand);
        return true;
    }
    default:
        return false;
    }
}

void TreeTrunkHouse_View::Pick(Sprite* home, const char* in_use_picture, int in_hand) {
    kit::HintStop stop;
    stop.sound = kPickSound;
    kit::StopHandHint(HandPointer, stop);
    if (home && in_use_picture) home->set_picture(in_use_picture);
    if (home) HomePos = home->position();
    TouchLock = kLockHeld;
    StepState = in_hand;
}

// The grass-cutter tap: the machine crosses the lawn by itself and the first stone comes.
void TreeTrunkHouse_View::MowTheLawn() {
    eng::audio::play(kMowerSound);
    GrassCutterThumb->run_action(act::seq(act::move_by(kMowTime, kMowBy), act::delay(kMowerExitWait),
                                          act::call([this] { ToolOut(exit_no::kMower, 0); })));
    MowParticle->run_action(act::seq(act::show(), act::move_by(kMowTime, kMowBy), act::hide(),
                                     act::delay(kMowNextStoneWait), act::call([this] {
                                         ToolCome(arrival::kFirstStone, 0);
                                         StepState = step::kStonePick;
                                         ToolComplateAnimation();
                                     })));
    LawnGrass->run_action(act::fade_out(kLawnFadeTime));
    ToolCompleteParticle(kMowBurstAt, kMowBurstScale, kMowBurstDelay, kBurstFile);
}

// The lift's point plays no part: whatever the tool in hand, it goes home.
void TreeTrunkHouse_View::onTouchEnded(eng::Touch&, eng::Event&) {
    TouchEndedIdleBlock();
    auto picture_back = [](Sprite* s, std::string picture) {
        return [s, picture = std::move(picture)] { s->set_picture(picture); };
    };
    switch (StepState) {
    case step::kShearsInHand:
        ReturnTool(step::kShearsPick, ShearsThumb, picture_back(ShearsThumb, kShearsThumbPicture));
        break;
    case step::kChainsawInHand:
        ReturnTool(step::kChainsawPick, ChainsawThumb, picture_back(ChainsawThumb, kChainsawThumbPicture));
        break;
    case step::kMarkerInHand:
        ReturnTool(step::kMarkerPick, MarkerThumb, picture_back(MarkerThumb, kMarkerThumbPicture));
        break;
    case step::kCutterInHand:
        ReturnTool(step::kCutterPick, CutterThumb, picture_back(CutterThumb, kCutterThumbPicture));
        break;
    case step::kGlueInHand:
        ReturnTool(step::kGluePick, GlueThumb, [this] {
            GlueThumb->set_picture(kGlueThumbPicture);
            OneWayHand(hint::kGlue);
        });
        break;
    case step::kPlankInHand:
        ReturnTool(step::kPlankPick, PlankCarrier, [this] {
            PlankCarrier->set_visible(false);
            OneWayHand(hint::kPlanks);
        });
        break;
    case step::kGlue2InHand:
        ReturnTool(step::kGlue2Pick, Glue2Thumb, picture_back(Glue2Thumb, kGlueThumbPicture));
        break;
    case step::kWindowInHand: {
        Sprite* window = Piece(WindowThumbs, ItemCount + 1);
        ReturnTool(step::kWindowPick, window,
                   picture_back(window, eng::picture_name(kWindowThumbPattern, ItemCount + 1)));
        break;
    }
    case step::kDrillInHand:
        ReturnTool(step::kDrillPick, DrillThumb, picture_back(DrillThumb, kDrillThumbPicture));
        break;
    case step::kStickInHand:
        ReturnTool(step::kStickPick, Piece(StickThumbs, ItemCount + 1), nullptr);
        break;
    case step::kStoneInHand:
        ReturnTool(step::kStonePick, Piece(StoneThumbs, ItemCount + 1), nullptr);
        break;
    default:
        break;  // working values, the mowing and the level end: nothing to return
    }
}

void TreeTrunkHouse_View::ReturnTool(int pick, Sprite* tool, std::function<void()> after) {
    StepState = pick;
    // Input stays shut until the unlock below, whatever else might open it meanwhile.
    TouchLock = kLockHeld;
    eng::audio::play(kReturnSound);
    if (tool) {
        ReturningTool = tool;
        tool->run_action(act::seq(act::back_in_out(act::move_to(kReturnTime, HomePos)),
                                  act::call([this, after = std::move(after)] {
                                      ReturningTool = nullptr;
                                      if (after) after();
                                  })));
    }
    UnlockLater(kReturnUnlock);
}

void TreeTrunkHouse_View::UnlockLater(float delay) {
    schedule_once(kUnlockTimer, [this](float dt) { touch_manage(dt); }, delay);
}

void TreeTrunkHouse_View::touch_manage(float) { TouchLock = kUnlocked; }

void TreeTrunkHouse_View::ToolOut(int n, float) {
    eng::audio::play(kToolComeSound);
    const kit::TraySlide tray = Tray();
    auto leave = [&tray](Sprite* s) { s->run_action(kit::tray_slide_out(tray)); };
    switch (n) {
    case exit_no::kShears: leave(ShearsThumb); break;
    case exit_no::kChainsaw: leave(ChainsawThumb); break;
    case exit_no::kMarker: leave(MarkerThumb); break;
    case exit_no::kCutter: leave(CutterThumb); break;
    case exit_no::kGlue: leave(GlueThumb); break;
    case exit_no::kPlanks:
        for (Sprite* plank : PlankThumbs) leave(plank);
        break;
    case exit_no::kGlue2: leave(Glue2Thumb); break;
    case exit_no::kDrill: leave(DrillThumb); break;
    // The machine drives off to the right: the tray's move the other way round.
    case exit_no::kMower: GrassCutterThumb->run_action(kit::tray_slide_in(tray)); break;
    default: break;  // the sound only
    }
}

// Runs fn first after first_delay, then every interval, repeat more times. Scheduling the
// same key again restarts it.
void TreeTrunkHouse_View::ScheduleRepeating(const std::string& key, std::function<void(float)> fn,
                                            float interval, int repeat, float first_delay) {
    const unsigned times = repeat < 0 ? eng::kRepeatForever : static_cast<unsigned>(repeat);
    schedule(key, std::move(fn), interval, times, first_delay);
}

// ---- tool sounds ----

void TreeTrunkHouse_View::Scissor_Animation(float) {
    eng::audio::play(kScissorSound);
    std::vector<std::string> frames;
    for (int i = 0; i < kScissorFrames; ++i) frames.push_back(i % 2 == 0 ? kShearsUsePicture : kShearsUsePicture2);
    ShearsThumb->run_action(act::animate(std::move(frames), kScissorFrameTime));
}

void TreeTrunkHouse_View::Touchwood_Sound(float) { eng::audio::play(kWoodSound); }
void TreeTrunkHouse_View::Marker_Sound(float) { eng::audio::play(kMarkerSound); }

void TreeTrunkHouse_View::Knife_Sound(float) {
    eng::audio::play(kDrillSound);
    std::vector<std::string> frames;
    for (int round = 0; round < kCutterFrameRounds; ++round)
        for (int i = 1; i <= kCutterFrames; ++i) frames.push_back(eng::picture_name(kCutterUsePattern, i));
    // One wiggle at a time: a second run restarts it instead of stacking a second one.
    CutterThumb->stop_action_by_tag(kCutterWiggleTag);
    eng::RunningAction wiggle = CutterThumb->run_action(act::repeat_forever(act::animate(std::move(frames), kCutterFrameTime)));
    wiggle.set_tag(kCutterWiggleTag);
}

void TreeTrunkHouse_View::Spade_Sound(float) { eng::audio::play(kDrillSound); }
void TreeTrunkHouse_View::Glue_Sound(float) { eng::audio::play(kGlueSound); }

// Ends the cutter's wiggle only, so the rest of its own sequence still runs.
void TreeTrunkHouse_View::StopCutterWiggle() { CutterThumb->stop_action_by_tag(kCutterWiggleTag); }

// The tray of this level: 1000 design units in 1 s, eased back-in-out; the arrival and the
// exit play their one sound themselves (six planks slide with one sound).
kit::TraySlide TreeTrunkHouse_View::Tray() {
    kit::TraySlide tray;
    tray.offset = kTraySlide.x;
    tray.seconds = kTraySlideTime;
    tray.sound.clear();
    return tray;
}
