// Media nodes: labels, progress timers, particles, draw and clipping nodes, skeletons.
// Headless: nothing is rendered; every setting is kept so tests can read it back.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "eng/sprite.h"

namespace eng {

class Label : public Node {
public:
    static std::shared_ptr<Label> create_with_ttf(const std::string& text, const std::string& font, float size);
    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    const std::string& font() const { return font_; }
    float font_size() const { return font_size_; }
    Color4B text_color() const { return text_color_; }
    void set_text_color(Color4B c) { text_color_ = c; }
    bool bold = false;
    bool italic = false;
    bool has_shadow = false;
    Color4B shadow_color;
    Vec2 shadow_offset;
    int shadow_blur = 0;
    bool has_outline = false;
    Color4B outline_color;
    int outline_size = 0;

private:
    std::string text_, font_;
    float font_size_ = 0;
    Color4B text_color_;
};

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    // On a sprite (picture) or on an empty sprite (null).
    static std::shared_ptr<ProgressTimer> create(std::shared_ptr<Sprite> sprite);
    Type type() const { return type_; }
    void set_type(Type t) { type_ = t; }
    float percentage() const { return percentage_; }
    void set_percentage(float p);  // clamped to 0..100; NaN or infinite: logged, kept as it was
    Vec2 midpoint() const { return midpoint_; }
    void set_midpoint(Vec2 m) { midpoint_ = m; }
    Vec2 bar_change_rate() const { return bar_change_rate_; }
    void set_bar_change_rate(Vec2 r) { bar_change_rate_ = r; }
    bool is_reverse_direction() const { return reverse_; }
    void set_reverse_direction(bool r) { reverse_ = r; }
    Sprite* sprite() const { return sprite_.get(); }

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 bar_change_rate_{1, 1};
    bool reverse_ = false;
};

class ParticleSystem : public Node {
public:
    // Reads the property list from the asset folder when it is there (duration at least);
    // otherwise defaults. A missing file is reported once on the log.
    static std::shared_ptr<ParticleSystem> create(const std::string& plist);
    const std::string& file() const { return file_; }
    float duration() const { return duration_; }  // -1: endless
    void set_duration(float seconds);
    void stop_system();
    void reset_system();  // restarts emission from the beginning
    // Emitting now: started and not past a finite duration, not stopped.
    bool is_active() const;
    // Visible to the eye: shown, and emitting (or still showing its last particles).
    bool is_emitting_visibly() const { return is_visible() && is_active(); }

    struct Impl;

private:
    friend struct Impl;
    void wind_clock();  // runs the emission clock while the system is active
    std::string file_;
    float duration_ = -1;
    bool active_ = true;
    double elapsed_ = 0;
};

class DrawNode : public Node {
public:
    struct Dot { Vec2 center; float radius; Color4F color; };
    struct Segment { Vec2 from, to; float radius; Color4F color; };
    static std::shared_ptr<DrawNode> create();
    void draw_dot(Vec2 center, float radius, Color4F color) { dots_.push_back({center, radius, color}); }
    void draw_segment(Vec2 from, Vec2 to, float radius, Color4F color) { segments_.push_back({from, to, radius, color}); }
    void clear() { dots_.clear(); segments_.clear(); }
    const std::vector<Dot>& dots() const { return dots_; }
    const std::vector<Segment>& segments() const { return segments_; }
    // True when p (node space) lies under a drawn dot or segment.
    bool covers(Vec2 p) const;

private:
    std::vector<Dot> dots_;
    std::vector<Segment> segments_;
};

class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create(std::shared_ptr<Node> stencil);
    Node* stencil() const { return stencil_.get(); }
    float alpha_threshold() const { return alpha_threshold_; }
    void set_alpha_threshold(float t) { alpha_threshold_ = t; }
    bool is_inverted() const { return inverted_; }
    void set_inverted(bool i) { inverted_ = i; }
    // True when the children show at this world point: under what a draw-node stencil
    // has drawn (outside it when inverted).
    bool reveals(Vec2 world_point) const;

private:
    std::shared_ptr<Node> stencil_;
    float alpha_threshold_ = 1;
    bool inverted_ = false;
};

// A skeletal-animation node (JSON skeleton with a texture atlas). Its box is centred on
// its position (anchor (0.5, 0.5)), sized from the skeleton file when it gives a size,
// else from the picture size table under the JSON file's name.
//
// Time: each track plays its current animation; a non-looping one ends after its
// duration (from the skeleton file, else 1 s) and then the next queued one starts after
// that entry's delay. An animation added to an empty or ended track starts after its delay.
class SkeletonNode : public Node {
public:
    static constexpr float kDefaultDuration = 1.0f;

    static std::shared_ptr<SkeletonNode> create(const std::string& json, const std::string& atlas);
    const std::string& json_file() const { return json_; }
    const std::string& atlas_file() const { return atlas_; }
    // Replaces what the track plays and drops its queue. An unknown name (when the
    // skeleton file was read) is reported on the log and changes nothing.
    void set_animation(int track, const std::string& name, bool loop);
    void add_animation(int track, const std::string& name, bool loop, float delay = 0);
    // Name of the animation playing on a track now ("" for none). A finished
    // non-looping animation stays current (it holds its last pose).
    std::string current_animation(int track) const;
    bool is_looping(int track) const;
    // Queued entries not started yet.
    size_t queued_count(int track) const;
    float time_scale() const { return time_scale_; }
    void set_time_scale(float s) { time_scale_ = s; }
    void set_slot_color(const std::string& slot, Color4F color);
    Color4F slot_color(const std::string& slot) const;
    // Names read from the skeleton file, empty when the file is not in the asset folder.
    const std::vector<std::string>& known_animations() const { return known_; }
    // Length of a named animation: from the skeleton file, else kDefaultDuration.
    float duration_of(const std::string& name) const;

    struct Impl;

private:
    friend struct Impl;
    struct Entry { std::string name; bool loop = false; float delay = 0; };
    struct Track {
        Entry current;
        std::vector<Entry> queue;
        bool has_current = false;  // false while empty or waiting out a first delay
        double time = 0;           // seconds into the current entry
        double wait = 0;           // seconds left before the next entry may start
        bool waiting = false;
    };
    std::string json_, atlas_;
    float time_scale_ = 1;
    std::map<int, Track> tracks_;
    std::map<std::string, Color4F> slot_colors_;
    std::vector<std::string> known_;
    std::map<std::string, float> durations_;
    std::vector<std::string> slots_;
};

}  // namespace eng
