// The workload on the engine: nodes in a scene, actions built from the game's own chain
// calls, timers scheduled on nodes, frames stepped by the director, whose frame ends with
// the world-transform pass that keeps every node's world transform on the node (the
// renderer draws from those); then the cascaded opacity, which the renderer works out as
// it draws.
#include <memory>

#include "eng/action.h"
#include "eng/host.h"
#include "workload.h"

namespace workload {
namespace {

namespace act = eng::act;

// The second leg brings the node back to where it began, so repeating does not drift. Move and
// jump undo their own offset; scale, rotate and fade name the starting values 1, 0 and 255
// outright, which must match the state of a new node.
eng::Action leg_and_back(const ActionSpec& a) {
    const double s = a.leg_seconds();
    switch (a.kind) {
        case Kind::Move:
            return act::seq(act::back_in_out(act::move_by(s, {kMoveByX, 0})),
                            act::back_in_out(act::move_by(s, {-kMoveByX, 0})));
        case Kind::Scale: {
            // The curve wraps each leg separately, so the way back runs the full curve again
            // instead of the second half of one.
            const eng::EaseCurve elastic{eng::EaseKind::ElasticOut, kElasticPeriod};
            return act::seq(act::eased(elastic, act::scale_to(s, kScaleTo)), act::eased(elastic, act::scale_to(s, 1)));
        }
        case Kind::Rotate: {
            const eng::EaseCurve sine{eng::EaseKind::SineInOut};
            return act::seq(act::eased(sine, act::rotate_to(s, kRotateTo)), act::eased(sine, act::rotate_to(s, 0)));
        }
        case Kind::Fade: {
            const eng::EaseCurve quad{eng::EaseKind::QuadInOut};
            return act::seq(act::eased(quad, act::fade_to(s, kFadeTo)), act::eased(quad, act::fade_to(s, 255)));
        }
        // Leaves the switch for the return below, which also gives the function a value on every
        // path.
        case Kind::Jump: break;
    }
    return act::seq(act::jump_by(s, {kJumpByX, 0}, kJumpHeight, 1), act::jump_by(s, {-kJumpByX, 0}, kJumpHeight, 1));
}

class Engine final : public Runner {
public:
    explicit Engine(const Workload& w) {
        eng::HostOptions options;
        options.call_app_init = false;
        host_ = std::make_unique<eng::Host>(options);
        auto scene = eng::Scene::create();
        nodes_.reserve(size_t(w.nodes));
        for (int i = 0; i < w.nodes; ++i) {
            auto node = eng::Node::create();
            node->set_content_size({kNodeSize, kNodeSize});
            node->set_anchor_point({kNodeAnchor, kNodeAnchor});
            node->set_position(Workload::start_x(i), Workload::start_y(i));
            node->set_tag(0);  // the timers' counter
            const int parent = Workload::parent_of(i);
            // A parent's index is always lower than its child's, so its pointer is already in
            // nodes_: node 9 hangs under node 1. Node 0 has no parent and goes under the scene.
            nodes_.push_back(parent < 0 ? scene->add(node) : nodes_[size_t(parent)]->add(node));
        }
        world_opacity_.resize(nodes_.size());
        eng::director().run_with_scene(scene);
        for (const TimerSpec& t : w.timers) {
            eng::Node* n = nodes_[size_t(t.node)];
            // The tag counts firings per node and summary() adds the tags up, so nothing else here
            // may use it.
            n->schedule("tick", [n](float) { n->set_tag(n->tag() + 1); }, t.interval);
        }
        build_actions(w);
    }
    const char* name() const override { return "engine"; }

    void build_actions(const Workload& w) {
        // The count is a difference of process-wide totals, so work placed between the two
        // readings is charged to the actions. Nodes and timers are set up before this and stay out
        // of it.
        const long long before = allocations_so_far();
        for (const ActionSpec& a : w.actions) nodes_[size_t(a.node)]->run_action(act::repeat_forever(leg_and_back(a)));
        action_allocations_ = allocations_so_far() - before;
    }

    void frame() override {
        // The step comes first so that the opacities read below already include this frame's
        // fades. Its length is fixed, not taken from a clock, so a run gives the same scene at any
        // speed.
        eng::director().step(kFrameSeconds);
        // Parents come first by index.
        for (size_t i = 0; i < nodes_.size(); ++i) {
            const int parent = Workload::parent_of(int(i));
            const unsigned parent_opacity = parent < 0 ? 255u : world_opacity_[size_t(parent)];
            // Same integer rounding as FlatScene::transform_pass, so the cascade costs the engine
            // the same arithmetic.
            world_opacity_[i] = uint8_t(parent_opacity * nodes_[i]->opacity() / 255u);
        }
    }

    Summary summary() const override {
        Summary s;
        const float anchor = kNodeAnchor * kNodeSize;
        for (const eng::Node* n : nodes_) {
            s.mean_scale += n->scale();
            s.mean_opacity += n->opacity();
            s.mean_rotation += n->rotation();
            s.firings += n->tag();
            // Takes the anchor's point in the node's own space, (20, 20), as FlatScene::summary()
            // does; another point would move with turn and scale and the means would differ.
            s.mean_world_x += n->convert_to_world_space({anchor, anchor}).x;
        }
        const double count = double(nodes_.size());
        s.mean_scale /= count;
        s.mean_opacity /= count;
        s.mean_rotation /= count;
        s.mean_world_x /= count;
        return s;
    }

private:
    std::unique_ptr<eng::Host> host_;
    // Plain pointers to nodes held by the scene, in index order; parent lookups and world_opacity_
    // rely on that order.
    std::vector<eng::Node*> nodes_;
    std::vector<uint8_t> world_opacity_;
};

}  // namespace

std::unique_ptr<Runner> make_engine(const Workload& w) { return std::make_unique<Engine>(w); }

}  // namespace workload
