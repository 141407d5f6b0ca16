#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

#include "platform/log.h"
#include "platform/time.h"

namespace nuvora {
namespace {

constexpr std::size_t kLevels = 5;
/// A passing picture that has not been drawn for so many frames makes room for the next.
constexpr int kStaleFrames = 200;
/// Plain filtering stays smooth up to this many texels a pixel; past it the next halving is the better picture.
constexpr float kMostTexelsPerPixel = 1.8f;
/// A small picture is often drawn a little larger than it first was, for a moment: a pop, a pulse, a screw picked up.
/// The finer halvings that this may take are kept from its first decoding, so that no frame in the middle of play
/// decodes it again. Large pictures seldom grow, and would keep much memory.
constexpr float kGrowth = 1.25f;
constexpr std::size_t kMostKeptBytes = 64 * 1024;

/// Empty when it can't be read.
std::string Read(const std::function<std::string()>& read) {
    try {
        return read();
    } catch (const std::runtime_error&) {
        return {};
    }
}

/// Returns whether every pixel was opaque.
bool Premultiply(Bitmap& bitmap) {
    bool opaque = true;
    std::uint8_t* const end = bitmap.bytes.data() + bitmap.bytes.size();
    for (std::uint8_t* pixel = bitmap.bytes.data(); pixel != end; pixel += Bitmap::kChannels) {
        if (pixel[3] == 255) continue;
        opaque = false;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = std::uint8_t((pixel[channel] * pixel[3] + 127) / 255);
    }
    return opaque;
}

/// Averages blocks of two by two. Along an odd side the blocks overlap once, in the middle, so that both edges stay.
Bitmap Halve(const Bitmap& source) {
    const auto first = [](int index, int length) {
        return 2 * index - (length % 2 == 1 && 4 * index > length ? 1 : 0);
    };
    Bitmap half((source.width + 1) / 2, (source.height + 1) / 2);
    const int right = source.width > 1 ? Bitmap::kChannels : 0;
    const int down = source.height > 1 ? Bitmap::kChannels * source.width : 0;
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* row = source.At(0, first(y, source.height));
        for (int x = 0; x < half.width; ++x) {
            const std::uint8_t* in = row + first(x, source.width) * Bitmap::kChannels;
            for (int channel = 0; channel < Bitmap::kChannels; ++channel, ++in) {
                *out++ = std::uint8_t((in[0] + in[right] + in[down] + in[down + right] + 2) / 4);
            }
        }
    }
    return half;
}

/// The processors, or one when that is not known.
unsigned MostThreads() { return std::max(std::thread::hardware_concurrency(), 1u); }

}  // namespace

void Texture::Prefetch(std::span<const std::shared_ptr<Texture>> textures, unsigned threads) {
    struct Job {
        std::string encoded;
        std::promise<Decoded> decoded;
    };
    struct Batch {
        std::vector<Job> jobs;
        std::atomic<std::size_t> next = 0;
    };
    // What the last batch decoded for a level that is over, and nobody drew, is let go.
    static std::vector<std::weak_ptr<Texture>> waiting;
    for (const std::weak_ptr<Texture>& entry : std::exchange(waiting, {})) {
        if (const std::shared_ptr<Texture> texture = entry.lock()) texture->_prefetched = {};
    }
    const auto batch = std::make_shared<Batch>();
    for (const std::shared_ptr<Texture>& texture : textures) {
        if (!texture || !texture->_levels.empty() || texture->_prefetched.valid()) continue;
        // The bundle is read here: it serves one thread at a time.
        std::string encoded = Read(texture->_read);
        if (encoded.empty()) continue;
        texture->_prefetched = batch->jobs.emplace_back(Job{std::move(encoded), {}}).decoded.get_future();
        waiting.push_back(texture);
    }
    if (batch->jobs.empty()) return;
    // One batch at a time, its pictures taken in order; the last is waited for when the program ends.
    static std::vector<std::jthread> workers;
    workers.clear();
    const std::size_t count =
        std::min({batch->jobs.size(), std::size_t(std::max(threads, 1u)), std::size_t(MostThreads())});
    for (std::size_t i = 0; i < count; ++i) {
        workers.emplace_back([batch] {
            for (std::size_t job; (job = batch->next++) < batch->jobs.size();) {
                batch->jobs[job].decoded.set_value(Decode(batch->jobs[job].encoded));
            }
        });
    }
}

Texture::Decoded Texture::Decode(std::string_view encoded) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(encoded);
    if (!bitmap) return {};
    Decoded decoded{.opaque = Premultiply(*bitmap)};
    decoded.levels.push_back(std::move(*bitmap));
    while (decoded.levels.size() < kLevels) decoded.levels.push_back(Halve(decoded.levels.back()));
    return decoded;
}

const TextureRegion* Texture::RegionFor(Vec2 pixels, Vec2 usualPixels) {
    _lastDrawn = Time::Frame();
    if (!_damaged && (_levels.empty() || !_levels[LevelFor(pixels)].page)) Load(glm::max(pixels, usualPixels));
    return _damaged ? nullptr : &_levels[LevelFor(pixels)];
}

std::size_t Texture::LevelFor(Vec2 pixels) const {
    std::size_t level = 0;
    for (float density = std::min(_size.x / pixels.x, _size.y / pixels.y);
         density > kMostTexelsPerPixel && level + 1 < kLevels; density /= 2) {
        ++level;
    }
    return level;
}

void Texture::Load(Vec2 pixels) {
    static TexturePages pages(Bitmap::kChannels);

    Decoded decoded = std::exchange(_finer, {});
    const auto keeps = [&](std::size_t level) {
        return level < decoded.levels.size() && !decoded.levels[level].bytes.empty();
    };
    if (!keeps(LevelFor(pixels))) {
        decoded = _prefetched.valid() ? _prefetched.get() : Decode(Read(_read));
        _damaged = decoded.levels.empty();
        if (_damaged) return Log::Error("[Render] the picture {} is damaged", _name);
        _opaque = decoded.opaque;
        _size = Vec2(decoded.levels[0].width, decoded.levels[0].height);
    }
    _levels.resize(kLevels);
    const std::size_t first = LevelFor(pixels);
    for (std::size_t level = first; level < decoded.levels.size() && !_levels[level].page; ++level) {
        const Bitmap& bitmap = decoded.levels[level];
        _levels[level] = pages.Add(bitmap.width, bitmap.height, bitmap.bytes, !_passing);
    }
    const std::size_t finest = LevelFor(pixels * kGrowth);
    if (finest < first && keeps(finest) && decoded.levels[finest].bytes.size() <= kMostKeptBytes) {
        decoded.levels.resize(first);
        for (std::size_t level = 0; level < finest; ++level) decoded.levels[level] = {};
        _finer = std::move(decoded);
    }
    if (_passing) RetireOthers();
}

void Texture::RetireOthers() {
    static std::vector<std::weak_ptr<Texture>> loaded;
    std::erase_if(loaded, [this](const std::weak_ptr<Texture>& entry) {
        const std::shared_ptr<Texture> other = entry.lock();
        const bool stale = other && other->_lastDrawn < _lastDrawn - kStaleFrames;
        if (stale) {
            other->_levels.clear();
            other->_finer = {};
        }
        return !other || stale || other.get() == this;
    });
    loaded.push_back(weak_from_this());
}

}  // namespace nuvora
