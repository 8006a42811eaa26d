#include <tinyxml2.h>

#include <cstdlib>
#include <optional>

#include "asset_files.h"
#include "eng/nodes.h"

namespace eng {

namespace {

constexpr const char* kTag = "particle";
constexpr const char* kClock = "particle.clock";
// The clock ticks in whole frames; a longer frame catches up tick by tick.
constexpr float kTick = 1.0f / 60;

// The number under <key>name</key> in the top dictionary of a property list.
std::optional<float> plist_number(const tinyxml2::XMLElement* dict, const char* name) {
    for (auto* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const char* text = key->GetText();
        if (!text || std::string_view(text) != name) continue;
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (!value) return std::nullopt;
        const std::string_view type = value->Name();
        if (type != "real" && type != "integer") return std::nullopt;
        float number = 0;
        if (value->QueryFloatText(&number) != tinyxml2::XML_SUCCESS) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

}  // namespace

struct ParticleSystem::Impl {
    static void load(ParticleSystem& ps) {
        auto path = assets::locate(kTag, "plist", ps.file_, "particle file",
                                   "particle system without a file name; using defaults");
        if (!path) return;
        tinyxml2::XMLDocument doc;
        const tinyxml2::XMLElement* dict = nullptr;
        if (doc.LoadFile(path->c_str()) == tinyxml2::XML_SUCCESS)
            if (auto* root = doc.FirstChildElement("plist")) dict = root->FirstChildElement("dict");
        if (!dict) {
            assets::report_once(kTag, "plist:" + ps.file_, "unreadable particle file " + ps.file_ + "; using defaults");
            return;
        }
        if (auto duration = plist_number(dict, "duration")) ps.duration_ = *duration < 0 ? -1 : *duration;
    }
};

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plist) {
    auto ps = create_node<ParticleSystem>();
    ps->set_anchor_point({0.5f, 0.5f});
    ps->file_ = plist;
    Impl::load(*ps);
    ps->wind_clock();
    return ps;
}

void ParticleSystem::wind_clock() {
    // Emission time runs with the frames while the system is in the running scene. A
    // system that has stopped or run out shows nothing until restarted: its clock rests,
    // so the bursts that are over cost nothing per frame.
    if (!is_active() || is_scheduled(kClock)) return;
    schedule(
        kClock,
        [this](float dt) {
            elapsed_ += dt;
            if (!is_active()) unschedule(kClock);
        },
        kTick);
}

void ParticleSystem::set_duration(float seconds) {
    duration_ = seconds;
    wind_clock();
}

void ParticleSystem::stop_system() {
    active_ = false;
    unschedule(kClock);
}

void ParticleSystem::reset_system() {
    active_ = true;
    elapsed_ = 0;
    wind_clock();
}

bool ParticleSystem::is_active() const { return active_ && (duration_ < 0 || elapsed_ < duration_); }

}  // namespace eng
