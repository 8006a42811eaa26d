#include "eng/analytics.h"

namespace eng::analytics {

struct App {};

namespace {
std::vector<Record>& recs() {
    static std::vector<Record> r;
    return r;
}
}  // namespace

App* create_app(JNIEnv*, jobject) {
    static App app;
    return &app;
}
void initialize(App*) {}
void set_current_screen(const std::string& screen_name, const std::string& screen_class) {
    recs().push_back({Record::Kind::Screen, screen_name, screen_class});
}
void log_event(const std::string& name) { recs().push_back({Record::Kind::Event, name, ""}); }
bool is_valid_name(const std::string& name) { return !name.empty(); }
const std::vector<Record>& records() { return recs(); }
void set_observer(std::function<void(const Record&)>) {}
void reset() { recs().clear(); }

}  // namespace eng::analytics
