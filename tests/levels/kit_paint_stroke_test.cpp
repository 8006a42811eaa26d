// Kit: the paint stroke draws one dot per unit of its length, and no more than its cap
// however far one move goes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "levels/common/paint_stroke.h"

namespace kit_test {
namespace {

// Draws strokes from several earlier points to the same current point and checks the number of
// dots returned, the dots held by the mask and that their centres are finite. Each row names the
// fault it would reveal.
TEST(KitPaintStroke, DotsPerMoveAreBoundedWhateverTheDistance) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* fault;
        eng::Vec2 before;
        // A distance of 2.5 is rounded up to 3 dots, and 1024 across by 768 down gives 1280. A
        // distance that is not finite draws nothing.
        int dots;
    } rows[] = {
        {"a dot for a move that stays put", {100, 100}, 0},
        {"a dot lost to rounding down", {102.5f, 100}, 3},
        {"a real swipe across the frame cut short", {1124, 868}, 1280},
        {"one move to a distant point never ends", {1e12f, 100}, kit::kMaxStrokeDots},
        {"dots at NaN from a move to infinity", {kInf, 100}, 0},
        {"dots at NaN from a point that is not a number", {std::nanf(""), 100}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        auto mask = eng::DrawNode::create();
        const kit::PaintStroke stroke{.now = {100, 100}, .before = row.before, .offset = {5, -5}, .dot_radius = 15};
        EXPECT_EQ(kit::draw_stroke(mask.get(), stroke), row.dots);
        ASSERT_EQ(mask->dots().size(), static_cast<size_t>(row.dots));
        if (row.dots == 0) continue;
        // The stroke starts at the current point, not the earlier one: (100, 100) plus the offset
        // (5, -5).
        EXPECT_EQ(mask->dots().front().center, (eng::Vec2{105, 95})) << "the first dot at the brush's tip";
        for (const auto& dot : mask->dots()) {
            ASSERT_TRUE(std::isfinite(dot.center.x) && std::isfinite(dot.center.y));
            EXPECT_EQ(dot.radius, 15);
        }
    }
}

}  // namespace
}  // namespace kit_test
