// Acorn house steps 15 to 19: spray the brown and the yellow colour (rub steps with the
// half-dial meter), hang the leaf and the two vines, and hand over to the level end.
#include "levels/acorn_house/acorn_house_view.h"

#include "eng/action.h"
#include "eng/audio.h"
#include "levels/common/rub_step.h"

using namespace acorn;
namespace act = eng::act;
using eng::Sprite;
using eng::Vec2;

namespace {

// A layer fills by one opacity step per accepted move and is done at 251, then shown full.
constexpr kit::RubStep kSprayRub{.opacity_step = kSprayOpacityStep,
                                 .done_at = kSprayLayerDone,
                                 .done_opacity = kLayerFull,
                                 .meter_step = kSprayMeterStep};

}  // namespace

void Acorn_House_View::Tool15_Action() { Spray(15); }
void Acorn_House_View::Tool16_Action() { Spray(16); }

void Acorn_House_View::Spray(int tool) {
    const auto& layers = tool == 15 ? BrownLayers : YellowLayers;
    const auto& points = tool == 15 ? kBrownPoints : kYellowPoints;
    const kit::HalfDialMeter meter = Meter();
    // Both layers are tried on every move, even after the spray is done on the first.
    for (int k = 1; k <= kLayerCount; ++k) {
        Sprite* layer = layers[k - 1];
        if (!ProbeTouches(layer)) continue;
        if (kit::rub_once(layer, kSprayRub, &meter) != kit::RubResult::Done) continue;
        ItemCount += 1;
        Burst(points[k - 1]);
        TreeMonkeyCheer();
        if (ItemCount < kLayerCount) continue;
        SprayDone(tool);
    }
}

void Acorn_House_View::SprayDone(int tool) {
    PbarOut();
    ItemCount = 0;
    Dragging = false;
    // Finished now: a thumb left open during the spray's way home could be picked again.
    ToolThumb[tool - 1]->set_tag(kTagDone);
    eng::audio::stop(LoopSoundId);
    Sprite* spray = ToolUse[tool - 1];
    spray->stop_all_actions();
    PbarDial->set_percentage(kMeterFull);
    spray->set_picture(kTools[tool - 1].thumb);
    spray->run_action(act::seq(act::move_to(kSprayBack, kTools[tool - 1].slot), act::hide(), act::call([this, tool] {
                                   ToolThumb[tool - 1]->set_visible(true);
                                   ToolOut(tool, 0);
                                   ToolCome(tool + 1, kNextSprayDelay);
                               })));
}

void Acorn_House_View::Tool17_Action() { DropDecor(17); }
void Acorn_House_View::Tool18_Action() { DropDecor(18); }
void Acorn_House_View::Tool19_Action() { DropDecor(19); }

void Acorn_House_View::DropDecor(int tool) {
    const int k = tool - 16;
    if (k < 1 || k > kDecorCount) return;
    if (!ProbeTouches(DecorZones[k - 1]) || ToolThumb[tool - 1]->tag() != kTagOpen) return;
    eng::audio::play(kAcceptSound);
    Dragging = false;
    ToolThumb[tool - 1]->set_tag(kTagDone);

    Sprite* piece = ToolUse[tool - 1];
    std::vector<eng::Action> steps;
    steps.push_back(act::jump_to(kDropJump, kDecorPoints[k - 1], kDropJumpHeight, 1));
    steps.push_back(act::call([this, piece, k] {
        piece->set_local_order(kDecorLandedZ);
        TreeMonkeyCheer();
        Burst(kDecorPoints[k - 1]);
    }));
    if (tool < kToolCount) {
        steps.push_back(act::call([this, tool] { ToolCome(tool + 1, 0); }));
    } else {
        steps.push_back(act::delay(kLevelEndWait));
        steps.push_back(act::call([this] { Full_Screen_Particle(kCentre, 0, kEndParticle); }));
    }
    piece->run_action(act::sequence(std::move(steps)));
}
