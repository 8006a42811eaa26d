// Sprites from picture files, and the picture-size registry that stands in for textures.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "eng/node.h"

namespace eng {

class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;
    // A picture that cannot be found is reported once on the log; the sprite still works
    // with the default size (never null).
    static std::shared_ptr<Sprite> create(const std::string& picture);
    // A sprite without picture (content size 0 x 0).
    static std::shared_ptr<Sprite> create_empty();

    const std::string& picture() const { return picture_; }
    // Changes the picture; the content size (and so the box) follows the new one.
    void set_picture(const std::string& picture);
    bool is_flipped_x() const { return flipped_x_; }
    bool is_flipped_y() const { return flipped_y_; }
    void set_flipped_x(bool f) { flipped_x_ = f; }
    void set_flipped_y(bool f) { flipped_y_ = f; }

private:
    std::string picture_;
    bool flipped_x_ = false;
    bool flipped_y_ = false;
};

// "name_%d.png" with n -> "name_3.png".
std::string picture_name(std::string_view pattern, int n);

// Where picture sizes come from, in this order: the PNG in the asset folder, the size
// table that the game registers, then the default size.
class Pictures {
public:
    static Pictures& instance();
    static constexpr Size kDefaultSize{64, 64};

    void set_asset_folder(std::string folder);
    const std::string& asset_folder() const;
    // Registers sizes for pictures whose size matters to play; later entries win.
    void add_sizes(std::initializer_list<std::pair<std::string_view, Size>> sizes);
    // Size of a picture; reports a missing one once on the log.
    Size size_of(const std::string& picture);
    bool is_known(const std::string& picture);
    void reset();  // forgets sizes and reports (tests)

private:
    struct Impl;
    Pictures();
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
