/*
 * Maps picture names to decoded surfaces, reading the disk on a name's first request and answering
 * later ones from the map. The map owns the surfaces until the destructor, so callers must not
 * destroy what find() returns.
 */
#include "render/picture_files.h"

#include <filesystem>

namespace render {

PictureFiles::~PictureFiles() {
    for (auto& [name, surface] : loaded_)
        if (surface) cairo_surface_destroy(surface);
}

cairo_surface_t* PictureFiles::find(const std::string& picture) {
    if (folder_.empty() || picture.empty()) return nullptr;
    if (auto it = loaded_.find(picture); it != loaded_.end()) return it->second;
    cairo_surface_t* surface = nullptr;
    const std::filesystem::path path = std::filesystem::path(folder_) / picture;
    // With an error code, a failed file check counts as missing instead of throwing.
    std::error_code ec;
    if (path.extension() == ".png" && std::filesystem::is_regular_file(path, ec)) {
        surface = cairo_image_surface_create_from_png(path.c_str());
        // Cairo reports a failed read through an error surface, not null.
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(surface);
            surface = nullptr;
        }
    }
    // Null is stored too, so a missing picture is not looked up again.
    loaded_[picture] = surface;
    return surface;
}

}  // namespace render
