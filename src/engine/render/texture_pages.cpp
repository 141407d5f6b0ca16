#include "engine/render/texture_pages.h"

#include <GLES3/gl3.h>
#include <utility>

#include <algorithm>

namespace nuvora {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 254;
constexpr int kShelfStep = 16;

/// Repeats the outermost texels once around the picture, so that filtering never reaches a neighbour.
std::vector<std::uint8_t> WithGutter(int width, int height, int channels, const std::uint8_t* texels) {
    const int rowBytes = width * channels;
    std::vector<std::uint8_t> padded;
    padded.reserve(std::size_t(width + 2) * (height + 2) * channels);
    for (int y = -1; y <= height; ++y) {
        const std::uint8_t* row = texels + std::clamp(y, 0, height - 1) * rowBytes;
        padded.insert(padded.end(), row, row + channels);
        padded.insert(padded.end(), row, row + rowBytes);
        padded.insert(padded.end(), row + rowBytes - channels, row + rowBytes);
    }
    return padded;
}

}  // namespace

bool TexturePages::TakesOwnPage(int width, int height, bool share) {
    return !share || std::max(width, height) > kLargestShared;
}

TextureRegion TexturePages::Add(int width, int height, std::span<const std::uint8_t> texels, bool share) {
    if (TakesOwnPage(width, height, share)) {
        const Slot own{NewPage(width, height)};
        Upload(own, width, height, texels.data());
        return {own.page, {{0, 1}, {1, 0}}, Vec2(width, height), true};
    }
    const Slot slot = Reserve(width + 2, height + 2);
    Upload(slot, width + 2, height + 2, WithGutter(width, height, _channels, texels.data()).data());
    const Vec2 topLeft(slot.x + 1, slot.y + 1);
    return {slot.page,
            {(topLeft + Vec2(0, height)) / float(kPageSide), (topLeft + Vec2(width, 0)) / float(kPageSide)},
            Vec2(width, height)};
}

TexturePages::Slot TexturePages::Reserve(int width, int height) {
    std::erase_if(_shelves, [](const Shelf& shelf) { return shelf.page.expired(); });
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height != shelfHeight || shelf.used + width > kPageSide) continue;
        return {shelf.page.lock(), std::exchange(shelf.used, shelf.used + width), shelf.top};
    }
    const int top = _shelves.empty() ? kPageSide : _shelves.back().top + _shelves.back().height;
    Slot slot = top + shelfHeight <= kPageSide ? Slot{_shelves.back().page.lock(), 0, top}
                                               : Slot{NewPage(kPageSide, kPageSide)};
    _shelves.push_back({slot.page, slot.y, shelfHeight, width});
    return slot;
}

std::shared_ptr<const GlObject> TexturePages::NewPage(int width, int height) const {
    auto page = std::make_shared<GlObject>(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, page->Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, _channels == 1 ? GL_R8 : GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return page;
}

void TexturePages::Upload(const Slot& slot, int width, int height, const std::uint8_t* texels) const {
    ++uploads;
    glBindTexture(GL_TEXTURE_2D, slot.page->Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, width, height, _channels == 1 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, texels);
}

}  // namespace nuvora
