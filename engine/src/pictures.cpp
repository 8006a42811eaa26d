// Picture sizes: from the PNG header in the asset folder, else the registered table,
// else the default size.
#include <array>
#include <fstream>
#include <map>
#include <set>

#include "eng/log.h"
#include "eng/sprite.h"

namespace eng {

struct Pictures::Impl {
    std::string folder;
    std::map<std::string, Size, std::less<>> table;  // registered by the game
    std::map<std::string, Size, std::less<>> cache;  // answers given so far
    // Names whose size came from a file or the table; a name answered with the default size stays
    // out.
    std::set<std::string, std::less<>> known;
    // Names already warned about. A change of folder keeps them, so a picture is reported once
    // until reset.
    std::set<std::string, std::less<>> reported;
};

namespace {

uint32_t big_endian(const unsigned char* p) {
    // Each byte is widened before its shift, so a high first byte cannot overflow a signed int.
    // Bytes 0, 0, 1, 44 give 256 + 44 = 300.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Width and height from the IHDR chunk, which a PNG must carry first.
bool read_png_size(const std::string& path, Size& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::array<unsigned char, 24> head{};
    // The 24 bytes are the signature (8), the chunk length (4), its type (4), the width (4) and
    // the height (4); a shorter file fails here.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return false;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[size_t(i)] != kSignature[i]) return false;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    const uint32_t w = big_endian(&head[16]), h = big_endian(&head[20]);
    // Sides of 1 to 65536 pass. On every failure out is left untouched, so the default that
    // size_of put there survives.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return false;
    out = {float(w), float(h)};
    return true;
}

}  // namespace

Pictures::Pictures() : impl_(std::make_unique<Impl>()) {}

Pictures& Pictures::instance() {
    static Pictures pictures;
    return pictures;
}

void Pictures::set_asset_folder(std::string folder) {
    impl_->folder = std::move(folder);
    // Both sets of answers depend on the folder; the registered table does not and stays.
    impl_->cache.clear();
    impl_->known.clear();
}

const std::string& Pictures::asset_folder() const { return impl_->folder; }

void Pictures::add_sizes(std::initializer_list<std::pair<std::string_view, Size>> sizes) {
    for (const auto& [name, size] : sizes) {
        impl_->table[std::string(name)] = size;
        // Drops an earlier answer, perhaps the default, that would otherwise hide the new size.
        impl_->cache.erase(std::string(name));
    }
}

Size Pictures::size_of(const std::string& picture) {
    if (auto it = impl_->cache.find(picture); it != impl_->cache.end()) return it->second;
    Size size = kDefaultSize;
    bool found = false;
    if (!impl_->folder.empty()) found = read_png_size(impl_->folder + "/" + picture, size);
    if (!found) {
        if (auto it = impl_->table.find(picture); it != impl_->table.end()) {
            size = it->second;
            found = true;
        }
    }
    if (found) {
        impl_->known.insert(picture);
    } else if (impl_->reported.insert(picture).second) {
        log::warn("Pictures", "missing picture \"" + picture + "\"; shown at the default size");
    }
    // Misses are cached too, so a missing file is not opened on every call.
    impl_->cache[picture] = size;
    return size;
}

bool Pictures::is_known(const std::string& picture) {
    // Called for its side effect: it resolves the picture and so fills the known set.
    size_of(picture);
    return impl_->known.count(picture) > 0;
}

void Pictures::reset() {
    impl_ = std::make_unique<Impl>();
}

}  // namespace eng
