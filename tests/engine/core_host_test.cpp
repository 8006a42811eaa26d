// The headless host and the pieces it stands on: pictures, the application record,
// touch helpers in design space and the queries over the running scene.
#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "eng/application.h"
#include "eng/log.h"
#include "eng/native_views.h"
#include "eng/nodes.h"
#include "eng/sprite.h"
#include "eng/touch.h"

namespace core_test {
namespace {

using eng::Vec2;

// Counts warnings that mention a text.
class LogWatch {
public:
    LogWatch() {
        eng::log::set_echo(false);
        eng::log::set_sink([this](eng::log::Priority, const std::string& tag, const std::string& text) {
            lines.push_back(tag + ": " + text);
        });
    }
    ~LogWatch() {
        eng::log::set_sink(nullptr);
        eng::log::set_echo(true);
    }
    size_t count(const std::string& part) const {
        size_t n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

void write_png_header(const std::filesystem::path& path, uint32_t w, uint32_t h) {
    std::ofstream out(path, std::ios::binary);
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w),
                                  uint8_t(h >> 24), uint8_t(h >> 16), uint8_t(h >> 8), uint8_t(h),
                                  8, 6, 0, 0, 0};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
}

class CorePictures : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("lumbrisk-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        write_png_header(folder / "door.png", 300, 120);
        std::ofstream(folder / "broken.png") << "not a png";
        eng::HostOptions options;
        options.call_app_init = false;
        options.asset_folder = folder.string();
        host = std::make_unique<eng::Host>(options);
    }
    void TearDown() override {
        host.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<eng::Host> host;
};

TEST_F(CorePictures, SizeComesFromThePngThenTheTableThenTheDefault) {
    LogWatch log;
    auto& pictures = eng::Pictures::instance();
    pictures.add_sizes({{"door.png", {1, 1}}, {"blocker.png", {1024, 768}}});
    struct Case {
        const char* fault;
        const char* picture;
        eng::Size size;
        bool known;
    } cases[] = {
        {"the file's header is not read first", "door.png", {300, 120}, true},
        {"the registered table is not used", "blocker.png", {1024, 768}, true},
        {"a broken file is taken as a size", "broken.png", eng::Pictures::kDefaultSize, false},
        {"a missing picture has no size", "nowhere.png", eng::Pictures::kDefaultSize, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        auto sprite = eng::Sprite::create(c.picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->content_size(), c.size);
        EXPECT_EQ(pictures.is_known(c.picture), c.known);
    }
    eng::Sprite::create("nowhere.png");
    EXPECT_EQ(log.count("nowhere.png"), 1u) << "a missing picture is reported once";
}

TEST_F(CorePictures, ChangingThePictureMovesTheBoxToTheNewSize) {
    eng::Pictures::instance().add_sizes({{"small.png", {10, 10}}});
    auto sprite = eng::Sprite::create("small.png");
    sprite->set_position(100, 100);
    EXPECT_EQ(sprite->bounding_box(), eng::Rect(95, 95, 10, 10));
    sprite->set_picture("door.png");
    EXPECT_EQ(sprite->bounding_box(), eng::Rect(-50, 40, 300, 120));
    sprite->set_flipped_x(true);
    EXPECT_EQ(sprite->bounding_box(), eng::Rect(-50, 40, 300, 120)) << "a flip keeps the box";
    EXPECT_EQ(eng::Sprite::create_empty()->content_size(), (eng::Size{0, 0}));
}

TEST(CorePictureName, FillsOnlyTheNumber) {
    EXPECT_EQ(eng::picture_name("%d_left_ttjex.png", 3), "3_left_ttjex.png");
    EXPECT_EQ(eng::picture_name("wood_stick _left_ttjex_1%d.png", 2), "wood_stick _left_ttjex_12.png");
    EXPECT_EQ(eng::picture_name("plain.png", 7), "plain.png");
    EXPECT_EQ(eng::picture_name("odd_%s_%d.png", 1), "odd_%s_1.png") << "never used as a format";
}

class TestApp : public eng::Application {
public:
    bool did_finish_launching() override { return true; }
};

TEST(CoreApplication, RecordStaysValidWhenASecondAppReplacesTheFirst) {
    auto first = std::make_unique<TestApp>();
    EXPECT_EQ(eng::Application::instance(), first.get());
    auto second = std::make_unique<TestApp>();
    first.reset();  // new made, then old destroyed
    EXPECT_EQ(eng::Application::instance(), second.get());
    second.reset();
    EXPECT_EQ(eng::Application::instance(), nullptr);
}

TEST(CoreHostLaunch, WithoutTheGamesHookTheHostStillMakesAView) {
    eng::HostOptions options;  // call_app_init on, but this program has no hook
    options.frame_size = {1280, 720};
    eng::Host host(options);
    ASSERT_NE(eng::director().view(), nullptr);
    EXPECT_EQ(eng::director().view()->frame_size(), (eng::Size{1280, 720}));
}

class CoreHost : public CoreFixture {
protected:
    // A listener on the whole scene that writes "<phase><finger> " to `seen`: b, m, e, c.
    void journal_touches() {
        auto l = eng::TouchListener::create();
        l->on_began = [this](eng::Touch& t, eng::Event&) { return note('b', t), true; };
        l->on_moved = [this](eng::Touch& t, eng::Event&) { note('m', t); };
        l->on_ended = [this](eng::Touch& t, eng::Event&) { note('e', t); };
        l->on_cancelled = [this](eng::Touch& t, eng::Event&) { note('c', t); };
        scene->add_touch_listener(l);
    }
    void note(char phase, const eng::Touch& t) {
        seen += phase + std::to_string(t.id());
        if (with_x && phase != 'm') seen += "@" + std::to_string(std::lround(t.location().x));
        seen += " ";
    }

    std::string seen;
    bool with_x = false;  // where each touch begins and ends, by its x in design units
};

// A view the platform shows over the game's own keeps every touch that begins on it, each
// finger apart, until that finger lifts or is cancelled; the game keeps what begins on it.
TEST_F(CoreHost, APlatformViewTakesTheTouchesThatBeginOnIt) {
    journal_touches();
    eng::native_views::show("strip", {.left = 0, .top = 0, .width = 1920, .height = 300});  // 213 design units
    host->touch_down({100, 700});      // on the strip
    host->touch_move({100, 100});      // off it: still the strip's
    host->touch_down({100, 100}, 1);   // another finger, on the game
    host->touch_move({100, 760}, 1);   // into the strip: still the game's
    host->touch_up({100, 760}, 1);
    host->touch_up({100, 100});
    host->step();
    EXPECT_EQ(seen, "b1 m1 e1 ");
    EXPECT_EQ(host->native_view_touches(), 1);
    host->touch_down({100, 700});
    host->touch_cancel({100, 700});
    eng::native_views::hide("strip");
    host->tap({100, 700});
    EXPECT_EQ(seen, "b1 m1 e1 b0 e0 ") << "a cancel frees the finger; a hidden view takes nothing";
    EXPECT_EQ(host->native_view_touches(), 2);
}

// A phone never sends a down for a finger that is down, but a replayed or made-up stream
// may: the finger's old touch ends first, as a cancel, wherever it began, and the new down
// is taken as any down is.
TEST_F(CoreHost, ADownForAFingerAlreadyDownCancelsItsOldTouchFirst) {
    journal_touches();
    const Vec2 game{100, 100}, moved{150, 120}, strip{100, 700};
    const auto show_strip = [] { eng::native_views::show("strip", {.left = 0, .top = 0, .width = 1920, .height = 300}); };
    struct Case {
        const char* fault;
        std::function<void(eng::Host&)> play;
        const char* seen;
        int banner_touches;
    };
    const Case cases[] = {
        {"a down on the game while the finger is down on the game is dropped, and the old touch goes on",
         [&](eng::Host& h) {
             h.touch_down(game);
             h.touch_move(moved);
             h.step();
             h.touch_down(game + Vec2{300, 0});
             h.step();
             h.touch_up(game + Vec2{300, 0});
             h.step();
         },
         "b0@100 m0 c0@150 b0@400 e0@400 ", 0},
        {"a down on the banner while the finger is down on the game keeps the game's touch down past that lift, and the next tap's down is lost",
         [&](eng::Host& h) {
             h.touch_down(game);
             h.step();
             show_strip();
             h.touch_down(strip);
             h.touch_up(strip);
             eng::native_views::hide("strip");
             h.tap(game);
         },
         "b0@100 c0@100 b0@100 e0@100 ", 1},
        {"a down on the game while the banner holds the finger is dropped",
         [&](eng::Host& h) {
             show_strip();
             h.touch_down(strip);
             h.touch_down(game);
             h.step();
             h.touch_up(game);
             h.step();
             eng::native_views::hide("strip");
         },
         "b0@100 e0@100 ", 1},
        {"a second down on the banner is taken for the old touch's, not a touch of its own",
         [&](eng::Host& h) {
             show_strip();
             h.touch_down(strip);
             h.touch_down(strip + Vec2{10, 0});
             h.touch_up(strip);
             eng::native_views::hide("strip");
             h.tap(game);
         },
         "b0@100 e0@100 ", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        seen.clear();
        with_x = true;
        const int banner_before = host->native_view_touches();
        c.play(*host);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(host->native_view_touches() - banner_before, c.banner_touches);
        with_x = false;
        // Nothing is left down: the next tap is the game's.
        seen.clear();
        host->tap({200, 200});
        EXPECT_EQ(seen, "b0 e0 ");
    }
}

// Going to the background, a phone cancels the fingers that are down and delivers nothing
// until the app is back; a finger's gesture that began before then stays over.
TEST_F(CoreHost, TheBackgroundCancelsTheFingersDownAndHearsNothing) {
    journal_touches();
    auto keys = eng::KeyboardListener::create();
    keys->on_pressed = [&](eng::KeyCode, eng::Event&) { seen += "k "; };
    scene->add_keyboard_listener(keys);
    const Vec2 game{100, 100}, strip{100, 700};

    struct Case {
        const char* fault;
        std::function<void(eng::Host&)> play;
        const char* seen;
    };
    const Case cases[] = {
        {"a finger down when going away is never cancelled, and holds the game's one finger for good",
         [&](eng::Host& h) {
             h.touch_down(game);
             h.step();
             h.enter_background();
             h.enter_foreground();
             h.step();
         },
         "b0 c0 "},
        {"touches and keys sent while away wait in the queue and arrive on return",
         [&](eng::Host& h) {
             h.enter_background();
             h.touch_down(game);
             h.step();
             h.touch_move(game + Vec2{10, 0});
             h.touch_up(game);
             h.press_back();
             h.enter_foreground();
             h.step();
         },
         ""},
        {"a finger down before going away moves and lifts after the return as if nothing happened",
         [&](eng::Host& h) {
             h.touch_down(game);
             h.step();
             h.enter_background();
             h.touch_move(game + Vec2{10, 0});
             h.enter_foreground();
             h.touch_move(game + Vec2{20, 0});
             h.step();
             h.touch_up(game + Vec2{20, 0});
             h.step();
         },
         "b0 c0 "},
        {"a finger down while away is taken for the game's when it lifts after the return",
         [&](eng::Host& h) {
             h.enter_background();
             h.touch_down(game, 1);
             h.enter_foreground();
             h.touch_move(game, 1);
             h.touch_up(game, 1);
             h.step();
         },
         ""},
        {"a finger on the banner when going away keeps the banner's hold on that finger after the return",
         [&](eng::Host& h) {
             eng::native_views::show("strip", {.left = 0, .top = 0, .width = 1920, .height = 300});
             h.touch_down(strip);
             h.enter_background();
             h.enter_foreground();
             eng::native_views::hide("strip");
             h.touch_down(game);
             h.step();
         },
         "b0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        seen.clear();
        c.play(*host);
        EXPECT_EQ(seen, c.seen);
        // Whatever came before, the app is back and the next tap is the game's.
        host->touch_cancel(game);
        host->step();
        seen.clear();
        host->tap({200, 200});
        EXPECT_EQ(seen, "b0 e0 ");
    }
}

// The banner squeeze is a node scale; the host's design points still land on the
// sprite that a handler tests in its layer's space.
TEST_F(CoreHost, TapOnASqueezedLayerHitsTheSpriteInLayerSpace) {
    auto layer = scene->add(eng::Layer::create());
    layer->set_anchor_point({0.5f, 0});
    layer->set_scale_y(0.86f);
    auto sprite = eng::Sprite::create_empty();
    sprite->set_content_size({60, 40});
    sprite->set_position(500, 600);
    layer->add(sprite);
    bool hit = false;
    Vec2 in_layer;
    auto l = eng::TouchListener::create();
    l->on_began = [&](eng::Touch& t, eng::Event&) {
        in_layer = layer->convert_to_node_space(t.location());
        hit = sprite->bounding_box().contains(in_layer);
        return true;
    };
    layer->add_touch_listener(l);
    host->tap(eng::Host::center_of(sprite.get()));
    EXPECT_TRUE(hit);
    EXPECT_NEAR(in_layer.x, 500, 0.05f);
    EXPECT_NEAR(in_layer.y, 600, 0.05f);
    // A point given in the sprite's own space works the same way.
    host->tap(eng::Host::to_design(sprite.get(), {0, 0}));
    EXPECT_NEAR(in_layer.x, 470, 0.05f);
    EXPECT_NEAR(in_layer.y, 580, 0.05f);
}

TEST_F(CoreHost, DragAndRubSendMovesInSmallSteps) {
    auto* node = add_node();
    std::vector<Vec2> moves;
    int began = 0, ended = 0;
    auto l = eng::TouchListener::create();
    l->on_began = [&](eng::Touch&, eng::Event&) { return ++began, true; };
    l->on_moved = [&](eng::Touch& t, eng::Event&) { moves.push_back(t.location()); };
    l->on_ended = [&](eng::Touch&, eng::Event&) { ++ended; };
    node->add_touch_listener(l);

    host->drag({{100, 100}, {200, 100}, {200, 150}}, 20);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);
    ASSERT_EQ(moves.size(), 5u + 3u);
    EXPECT_NEAR(moves.back().x, 200, 0.01f);
    EXPECT_NEAR(moves.back().y, 150, 0.01f);
    for (size_t i = 1; i < moves.size(); ++i) EXPECT_LE(moves[i].distance(moves[i - 1]), 20.01f);

    moves.clear();
    host->rub({100, 100}, {140, 100}, 3, 20);
    EXPECT_EQ(moves.size(), 3u * 4u) << "three times there and back, 2 steps each way";
    EXPECT_NEAR(moves.back().x, 100, 0.01f);
}

TEST_F(CoreHost, QueriesOverTheRunningScene) {
    auto a = eng::Sprite::create("hand.png");
    a->set_name("first");
    auto b = eng::Sprite::create("hand.png");
    auto* holder = add_node();
    holder->set_visible(false);
    holder->add(b);
    scene->add(a, -1);
    EXPECT_EQ(eng::Host::find_picture("hand.png"), a.get()) << "first in drawing order";
    EXPECT_EQ(eng::Host::find_pictures("hand.png").size(), 2u);
    EXPECT_EQ(eng::Host::find_name("first"), a.get());
    EXPECT_EQ(eng::Host::find_name("none"), nullptr);
    EXPECT_EQ(eng::Host::find_all<eng::Sprite>().size(), 2u);
    EXPECT_EQ(eng::Host::find_first<eng::Scene>(), scene.get());
    EXPECT_TRUE(eng::Host::is_shown(a.get()));
    EXPECT_FALSE(eng::Host::is_shown(b.get())) << "a hidden parent hides it";
    auto loose = eng::Sprite::create("hand.png");
    EXPECT_FALSE(eng::Host::is_shown(loose.get())) << "not in the scene";
}

TEST_F(CoreHost, DrawnNodesComeInTheOrderTheyAreDrawn) {
    auto* parent = add_node();
    auto* below = parent->add(eng::Node::create(), -1);
    auto* above = parent->add(eng::Node::create(), 1);
    auto* first_at_zero = parent->add(eng::Node::create());
    auto* second_at_zero = parent->add(eng::Node::create());
    auto* hidden = add_node();
    hidden->set_visible(false);
    auto* under_hidden = hidden->add(eng::Node::create());
    auto* on_top = add_node();
    auto* lifted = parent->add(eng::Node::create(), -5);
    lifted->set_global_order(1);  // drawn after every node of order 0, wherever it hangs
    on_top->set_global_order(0.5f);
    const std::vector<eng::Node*> expected = {scene.get(), below,  parent, first_at_zero, second_at_zero,
                                              above,       on_top, lifted};
    EXPECT_EQ(eng::Host::drawn_nodes(), expected);
    for (eng::Node* n : eng::Host::drawn_nodes()) {
        EXPECT_NE(n, hidden);
        EXPECT_NE(n, under_hidden) << "a hidden parent hides its children";
    }
}

TEST_F(CoreHost, DrawnOpacityIsTheChainOfOpacities) {
    auto* parent = add_node();
    parent->set_opacity(128);
    auto* child = parent->add(eng::Node::create());
    child->set_opacity(127);
    EXPECT_FLOAT_EQ(eng::Host::drawn_opacity(parent), 128);
    EXPECT_FLOAT_EQ(eng::Host::drawn_opacity(child), 128.0f * 127 / 255);
    scene->set_opacity(0);
    EXPECT_FLOAT_EQ(eng::Host::drawn_opacity(child), 0) << "a faded scene fades all";
}

// The picture look-ups come from an index kept as sprites change pictures, move, leave
// and die; they must give what a walk of the running scene in drawing order gives.
TEST_F(CoreHost, PictureLookupsMatchAWalkOfTheSceneWhateverChanges) {
    const std::vector<std::string> pictures = {"a.png", "b.png", "c.png", ""};
    std::mt19937 rng(7);
    const auto pick = [&rng](size_t n) { return size_t(rng() % n); };
    std::vector<std::shared_ptr<eng::Sprite>> kept;  // alive, in the scene or not
    auto other = eng::Scene::create();  // a scene that does not run
    auto timer = eng::ProgressTimer::create(eng::Sprite::create("a.png"));  // its sprite is no child
    scene->add(timer);
    const auto walked = [](const std::string& picture) {
        std::vector<eng::Sprite*> out;
        for (eng::Node* n : eng::Host::all_nodes())
            if (auto* s = dynamic_cast<eng::Sprite*>(n); s && s->picture() == picture) out.push_back(s);
        return out;
    };
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        switch (pick(6)) {
            case 0: {  // a new sprite under the scene, another sprite or the other scene
                auto s = eng::Sprite::create(pictures[pick(pictures.size())]);
                eng::Node* parent = kept.empty() || pick(3) == 0 ? static_cast<eng::Node*>(scene.get())
                                                                 : kept[pick(kept.size())].get();
                if (pick(8) == 0) parent = other.get();
                if (parent != s.get() && parent->scene() != nullptr) parent->add_child(s, int(pick(5)) - 2);
                kept.push_back(std::move(s));
                break;
            }
            case 1:  // a picture changes
                if (!kept.empty()) kept[pick(kept.size())]->set_picture(pictures[pick(pictures.size())]);
                break;
            case 2:  // drawn elsewhere among its siblings
                if (!kept.empty()) kept[pick(kept.size())]->set_local_order(int(pick(5)) - 2);
                break;
            case 3:  // leaves its parent but lives on
                if (!kept.empty()) kept[pick(kept.size())]->remove_from_parent();
                break;
            case 4:  // dies (its children, if held only by it, with it)
                if (!kept.empty()) {
                    const size_t i = pick(kept.size());
                    kept[i]->remove_from_parent();
                    kept.erase(kept.begin() + long(i));
                }
                break;
            default: host->step(); break;  // removed nodes are freed at the frame's end
        }
        for (const std::string& picture : pictures) {
            const auto expected = walked(picture);
            ASSERT_EQ(eng::Host::find_pictures(picture), expected) << "picture '" << picture << "'";
            ASSERT_EQ(eng::Host::find_picture(picture), expected.empty() ? nullptr : expected.front());
        }
    }
}

// The host keeps what find_all found until a tree of nodes changes: every kind of change
// must show in the next answer.
TEST_F(CoreHost, KindLookupsMatchAWalkOfTheSceneWhateverChanges) {
    std::mt19937 rng(11);
    const auto pick = [&rng](size_t n) { return size_t(rng() % n); };
    std::vector<std::shared_ptr<eng::Node>> kept;  // alive, in the scene or not
    std::shared_ptr<eng::Scene> running = scene;
    // A sprite or a plain node under the running scene or a node in it.
    const auto add = [&] {
        std::shared_ptr<eng::Node> n =
            pick(2) ? std::shared_ptr<eng::Node>(eng::Sprite::create("a.png")) : eng::Node::create();
        eng::Node* parent = kept.empty() || pick(4) == 0 ? static_cast<eng::Node*>(running.get())
                                                         : kept[pick(kept.size())].get();
        if (parent->scene() == running.get()) parent->add_child(n, int(pick(5)) - 2);
        kept.push_back(std::move(n));
    };
    const auto walked = []<class T>(T*) {
        std::vector<T*> out;
        for (eng::Node* n : eng::Host::all_nodes())
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    };
    enum Change { Add, Reorder, Leave, Die, LetAllGo, OtherScene, Frame };
    const std::vector<Change> weighted = {Add, Add, Add, Add, Reorder, Reorder, Reorder, Leave,
                                          Die, LetAllGo, Frame, Frame, OtherScene};
    for (int step = 0; step < 600; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        eng::Node* some = kept.empty() ? nullptr : kept[pick(kept.size())].get();
        switch (weighted[pick(weighted.size())]) {
            case Add: add(); break;
            case Reorder:  // drawn elsewhere among its siblings
                if (some) some->set_local_order(int(pick(5)) - 2);
                break;
            case Leave:  // leaves its parent but lives on
                if (some) some->remove_from_parent();
                break;
            case Die:  // freed at the frame's end; a new one may come at its address
                if (some) {
                    some->remove_from_parent();
                    std::erase_if(kept, [some](const auto& k) { return k.get() == some; });
                    host->step();
                    add();
                }
                break;
            case LetAllGo:
                if (some) some->remove_all_children();
                break;
            case OtherScene:  // from the next frame
                if (pick(4) == 0) {
                    running = eng::Scene::create();
                    eng::director().replace_scene(running);
                }
                host->step();
                break;
            case Frame: host->step(); break;
        }
        ASSERT_EQ(eng::Host::find_all<eng::Sprite>(), walked(static_cast<eng::Sprite*>(nullptr)));
        ASSERT_EQ(eng::Host::find_all<eng::Node>(), walked(static_cast<eng::Node*>(nullptr)));
    }
}

TEST_F(CoreHost, TimeRunsInWholeFrames) {
    const double start = host->time();
    host->advance(0.5);
    EXPECT_NEAR(host->time() - start, 0.5, 1e-9);
    host->advance(0.51);  // 30.6 frames round to 31
    EXPECT_NEAR(host->time() - start, 61.0 / 60, 1e-9);
    auto* node = add_node();
    node->run_action(eng::act::move_to(1, {100, 0}));
    EXPECT_TRUE(host->run_until([&] { return node->x() >= 100; }, 2));
    EXPECT_FALSE(host->run_until([] { return false; }, 0.5));
    EXPECT_TRUE(host->run_until([] { return true; }, 0)) << "a predicate that holds at once";
}

}  // namespace
}  // namespace core_test
