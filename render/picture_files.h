// PNG pictures read from the asset folder once and kept; a picture that is not there (or
// is not a PNG cairo can read) is remembered as missing and drawn as its placeholder.
#pragma once

#include <cairo.h>

#include <map>
#include <string>

namespace render {

class PictureFiles {
public:
    explicit PictureFiles(std::string folder) : folder_(std::move(folder)) {}
    ~PictureFiles();
    PictureFiles(const PictureFiles&) = delete;
    PictureFiles& operator=(const PictureFiles&) = delete;

    // The decoded picture, or null for a placeholder.
    cairo_surface_t* find(const std::string& picture);

private:
    std::string folder_;
    std::map<std::string, cairo_surface_t*> loaded_;  // null: missing
};

}  // namespace render
