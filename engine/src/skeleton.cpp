/*
 * Keeps the timeline of a skeleton's animations: which one each track plays, for how long, and
 * what follows. Loading reads animation names, lengths, slot names and a size from the JSON, and a
 * repeating timer then drives every track forward. A track holds a current entry, a queue and
 * possibly a wait between the two; setting an animation replaces all of that, while adding one
 * appends to the queue. Tracks share the time scale and the table of lengths but otherwise run
 * independently.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "asset_files.h"
#include "eng/nodes.h"

namespace eng {

namespace {

constexpr const char* kTag = "skeleton";
constexpr const char* kClock = "skeleton.clock";
// Animation time ticks in whole frames; a longer frame catches up tick by tick.
constexpr float kTick = 1.0f / 60;

// The last key time anywhere inside an animation: its length.
double last_key_time(const nlohmann::json& node) {
    double last = 0;
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            // A "time" that is not a number is searched like any other value. Keys at 0.5 and 1.2,
            // however deeply nested, give 1.2; a plain value gives 0.
            if (it.key() == "time" && it.value().is_number()) last = std::max(last, it.value().get<double>());
            else last = std::max(last, last_key_time(it.value()));
        }
    } else if (node.is_array()) {
        for (const auto& item : node) last = std::max(last, last_key_time(item));
    }
    return last;
}

}  // namespace

struct SkeletonNode::Impl {
    static void load(SkeletonNode& sk, Size& size) {
        auto path = assets::locate(kTag, "json", sk.json_, "skeleton", "skeleton without a file name");
        if (!path) return;
        // A missing atlas is only reported; the names and lengths still come from the JSON.
        if (assets::is_missing(sk.atlas_))
            assets::report_once(kTag, "atlas:" + sk.atlas_, "missing atlas " + sk.atlas_);
        std::ifstream in(*path, std::ios::binary);
        // The last argument turns exceptions off: bad input yields a discarded value, tested next.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            assets::report_once(kTag, "json:" + sk.json_, "unreadable skeleton " + sk.json_);
            return;
        }
        if (auto it = doc.find("animations"); it != doc.end() && it->is_object()) {
            for (auto anim = it->begin(); anim != it->end(); ++anim) {
                sk.known_.push_back(anim.key());
                const double length = last_key_time(anim.value());
                // An animation without a positive key time gets no entry, so duration_of answers
                // with the default and advance never divides by a stored zero.
                if (length > 0) sk.durations_[anim.key()] = float(length);
            }
        }
        if (auto it = doc.find("slots"); it != doc.end() && it->is_array()) {
            for (const auto& slot : *it)
                if (slot.is_object() && slot.contains("name") && slot["name"].is_string())
                    sk.slots_.push_back(slot["name"].get<std::string>());
        }
        if (auto it = doc.find("skeleton"); it != doc.end() && it->is_object()) {
            const auto w = it->find("width"), h = it->find("height");
            // Both sides must be positive, or size stays as passed in and create looks for another
            // one.
            if (w != it->end() && h != it->end() && w->is_number() && h->is_number() && w->get<double>() > 0 &&
                h->get<double>() > 0)
                size = {w->get<float>(), h->get<float>()};
        }
    }

    static bool knows(const SkeletonNode& sk, const std::string& name) {
        if (name.empty()) {
            log::error(kTag, sk.json_ + ": animation without a name");
            return false;
        }
        // With no names loaded, as after an unreadable file, there is nothing to check against and
        // any name is accepted.
        if (sk.known_.empty() || std::find(sk.known_.begin(), sk.known_.end(), name) != sk.known_.end()) return true;
        assets::report_once(kTag, "anim:" + sk.json_ + ":" + name, sk.json_ + " has no animation \"" + name + "\"");
        return false;
    }

    static bool valid_track(const SkeletonNode& sk, int track) {
        if (track >= 0) return true;
        log::error(kTag, sk.json_ + ": no track " + std::to_string(track));
        return false;
    }

    static void start_next(Track& t) {
        // The queue must not be empty here; both paths to this point make sure of it.
        t.current = t.queue.front();
        t.queue.erase(t.queue.begin());
        t.has_current = true;
        t.time = 0;
        t.waiting = false;
    }

    // The current entry has ended: the next queued one starts after its delay.
    static void begin_wait(Track& t) {
        // A waiting track always has a queued entry. The ended one stays current during the wait,
        // so current_animation still names it.
        t.waiting = true;
        t.wait = t.queue.front().delay;
        if (t.wait <= 0) start_next(t);
    }

    static void advance(SkeletonNode& sk, double dt) {
        // A negative time scale counts as 0: time stands still and never runs backwards.
        dt *= std::max(0.0f, sk.time_scale_);
        for (auto& [index, t] : sk.tracks_) {
            // One tick may cross several entries; left is the part of it not yet spent on this
            // track.
            double left = dt;
            for (;;) {
                if (t.waiting) {
                    if (left < t.wait) {
                        t.wait -= left;
                        break;
                    }
                    left -= t.wait;
                    start_next(t);
                    continue;
                }
                if (!t.has_current) break;
                const double before = t.time;
                t.time += left;
                left = 0;
                // With nothing queued, time keeps growing past the length. For a looping entry it
                // is the total over all cycles, not the position within one.
                if (t.queue.empty()) break;
                const double length = sk.duration_of(t.current.name);
                // A looping entry gives way at the end of the cycle in progress.
                const double end = t.current.loop ? (std::floor(before / length) + 1) * length : length;
                if (t.time < end) break;
                left = t.time - end;
                begin_wait(t);
            }
        }
    }
};

std::shared_ptr<SkeletonNode> SkeletonNode::create(const std::string& json, const std::string& atlas) {
    auto sk = create_node<SkeletonNode>();
    sk->set_anchor_point({0.5f, 0.5f});
    sk->json_ = json;
    sk->atlas_ = atlas;
    Size size{};
    Impl::load(*sk, size);
    // Falls back on a size registered under the JSON's name, or else the default picture size.
    if (size == Size{}) size = Pictures::instance().size_of(json);
    sk->set_content_size(size);
    SkeletonNode* raw = sk.get();
    // The closure holds a plain pointer: a shared one would let the node's own timer keep the node
    // alive.
    sk->schedule(kClock, [raw](float dt) { Impl::advance(*raw, dt); }, kTick);
    return sk;
}

void SkeletonNode::set_animation(int track, const std::string& name, bool loop) {
    // A rejected call returns before touching the track, so what is playing goes on.
    if (!Impl::valid_track(*this, track) || !Impl::knows(*this, name)) return;
    Track& t = tracks_[track];
    t.queue.clear();
    t.current = {name, loop, 0};
    t.has_current = true;
    t.time = 0;
    t.waiting = false;
}

void SkeletonNode::add_animation(int track, const std::string& name, bool loop, float delay) {
    if (!Impl::valid_track(*this, track) || !Impl::knows(*this, name)) return;
    Track& t = tracks_[track];
    t.queue.push_back({name, loop, std::max(0.0f, delay)});
    // During a wait or behind other entries, the new one gets its turn from advance.
    if (t.waiting || t.queue.size() > 1) return;
    // Nothing that would still end by itself: the new entry's delay counts from now.
    const bool ended = !t.has_current || (!t.current.loop && t.time >= duration_of(t.current.name));
    // Starting the wait here discards the idle time. Otherwise a 1 second animation left standing
    // at 5 would pass 4 seconds of overrun to the new entry.
    if (ended) Impl::begin_wait(t);
}

std::string SkeletonNode::current_animation(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.has_current ? it->second.current.name : std::string();
}

bool SkeletonNode::is_looping(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.has_current && it->second.current.loop;
}

size_t SkeletonNode::queued_count(int track) const {
    auto it = tracks_.find(track);
    // An entry whose delay is running still counts as queued.
    return it == tracks_.end() ? 0 : it->second.queue.size();
}

float SkeletonNode::duration_of(const std::string& name) const {
    auto it = durations_.find(name);
    return it == durations_.end() ? kDefaultDuration : it->second;
}

void SkeletonNode::set_slot_color(const std::string& slot, Color4F color) {
    // As with animations, an empty list of slots accepts any name.
    if (!slots_.empty() && std::find(slots_.begin(), slots_.end(), slot) == slots_.end()) {
        assets::report_once(kTag, "slot:" + json_ + ":" + slot, json_ + " has no slot \"" + slot + "\"");
        return;
    }
    slot_colors_[slot] = color;
}

Color4F SkeletonNode::slot_color(const std::string& slot) const {
    auto it = slot_colors_.find(slot);
    return it == slot_colors_.end() ? Color4F{} : it->second;
}

}  // namespace eng
