/*
 * Hands out a picture to copy for a batch that comes again unchanged, in place of running its
 * material's shader. Update compares each kept batch with the key stored the frame before and
 * makes its picture on the second equal frame, so one that changes every frame never costs a
 * texture. The pictures come back without content, with `drawn` still false, for the caller to
 * fill. Their pointers hold only until the next Update, which may drop them.
 */
#include "engine/render/batch_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "base/strings.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace nuvora {
namespace {

// Equal bytes is stricter than equal floats, as 0 and -0 differ; that costs a redraw, never a
// wrong copy. Comparing sizes first keeps memcmp inside both arrays.
bool SameBytes(const std::vector<DrawList::Vertex>& a, const std::vector<DrawList::Vertex>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), std::span(a).size_bytes()) == 0;
}

}  // namespace

bool BatchCache::Key::operator==(const Key& other) const {
    return state == other.state && values == other.values && screenSize == other.screenSize && view == other.view &&
           SameBytes(vertices, other.vertices);
}

std::vector<BatchCache::Picture*> BatchCache::Update(const DrawList& list) {
    for (auto& [_, entry] : _entries) entry.seen = false;
    std::vector<Picture*> pictures(list.batches.size());
    std::map<const Material*, int> counts;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        if (!Keeps(batch.state)) continue;
        // Two batches of one material get the places 0 and 1. When a different one comes in ahead
        // of them, they move to 1 and 2, meet other keys there and start over.
        Entry& entry = _entries[{batch.state.material, counts[batch.state.material]++}];
        entry.seen = true;
        Key key = KeyOf(list, batch);
        // A new entry's key has no material and a kept batch has one, so a first sight never
        // matches.
        if (!(key == entry.key)) {
            // Changed, or new: it may be moving, so it is drawn itself until it comes again the same.
            entry = {std::move(key), nullptr, true};
            continue;
        }
        // Null when nothing of the batch is left inside its clip; the batch is then drawn itself,
        // and this is tried again next frame.
        if (!entry.picture) entry.picture = PictureFor(entry.key);
        pictures[i] = entry.picture.get();
    }
    std::erase_if(_entries, [](const auto& item) { return !item.second.seen; });
    return pictures;
}

bool BatchCache::Keeps(const DrawState& state) {
    // A shader that reads the time changes with every frame, one that reads the pixel's place would not match its copy,
    // and masks are drawn as they come.
    if (!state.material || state.stencilUse != StencilUse::Test || state.stencilDepth > 0) return false;
    const std::string& code = state.material->GetShader().code;
    return !Contains(code, "uTime") && !Contains(code, "gl_FragCoord");
}

BatchCache::Key BatchCache::KeyOf(const DrawList& list, const DrawList::Batch& batch) {
    Key key{batch.state, {}, list.screenSize, list.view, {}};
    const std::span values = batch.state.material->Values();
    key.values.assign(values.begin(), values.end());
    key.vertices.reserve(batch.indexCount);
    for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
        key.vertices.push_back(list.vertices[list.indices[i]]);
    }
    return key;
}

std::unique_ptr<BatchCache::Picture> BatchCache::PictureFor(const Key& key) {
    if (key.vertices.empty()) return nullptr;
    Rect bounds{key.vertices[0].position, key.vertices[0].position};
    for (const DrawList::Vertex& vertex : key.vertices) bounds = bounds.Including(vertex.position);
    // Rounded outwards to whole pixels: 10.3 to 20.6 becomes 10 to 21, a texture 11 wide.
    const Rect area = Rect{glm::floor(bounds.min), glm::ceil(bounds.max)}.Intersection(key.state.clip);
    if (area.Width() < 1 || area.Height() < 1) return nullptr;

    auto picture = std::make_unique<Picture>();
    picture->area = area;
    for (const DrawList::Vertex& vertex : key.vertices) {
        // In that area a corner at 10.3 gets u = 0.3 / 11. White leaves the texels as they are.
        picture->copy.push_back(
            {vertex.position, (vertex.position - area.min) / area.Size(), {255, 255, 255, 255}, Vec2(0)});
    }
    glBindTexture(GL_TEXTURE_2D, picture->texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, GLsizei(area.Width()), GLsizei(area.Height()));
    // Its texels lie on the screen's pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->texture.Name(), 0);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    return picture;
}

}  // namespace nuvora
