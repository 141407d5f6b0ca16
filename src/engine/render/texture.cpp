#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/device.h"
#include "platform/log.h"
#include "platform/screen.h"

namespace nuvora {
namespace {

constexpr std::size_t kLevels = 5;
/// A passing picture that has not been drawn for so many paints makes room for the next.
constexpr int kStalePaints = 200;
/// Plain filtering stays smooth up to this many texels a pixel; past it the next halving is the better picture.
constexpr float kMostTexelsPerPixel = 1.8f;
/// A small picture is often drawn a little larger than it first was, for a moment: a pop, a pulse, a screw picked up.
/// The finer halvings that this may take are kept from its first decoding, so that no frame in the middle of play
/// decodes it again. Large pictures seldom grow, and would keep much memory.
constexpr float kGrowth = 1.25f;
constexpr std::size_t kMostKeptBytes = 64 * 1024;
/// Large pictures have pages of their own, and those not drawn lately go, the least lately drawn first, once all would
/// hold more than this together: every screen met would otherwise hold its own to the end. One that is drawn again is
/// decoded anew. A screen that needs more than this keeps all it draws.
constexpr std::size_t kMostOwnBytes = 8 << 20;
/// Those of screens left behind go first, and while all would hold more than this: the next screen decodes its own
/// beside them, and they seldom come back before it is left too.
constexpr std::size_t kMostOwnBytesOfScreensLeft = 4 << 20;
/// Small pictures share pages, and every screen met would otherwise keep its own there to the end: once the shared
/// pages hold as many texels as so many screens have pixels, those not drawn lately give their places to the next
/// ones before another page opens. One that is drawn again is decoded anew.
constexpr float kScreensOnSharedPages = 6;
/// Pictures decoded ahead are held at every halving until they are drawn, and a level names many that are drawn only
/// later in play, if at all, five to nine megabytes of them: once those decoded and not yet drawn hold this much, the
/// rest wait for draws to take some. The pictures that a level's first frame draws come first and take less than it,
/// so that frame decodes none of them itself.
constexpr std::size_t kMostPrefetchedBytes = 2 << 20;

/// The pictures of the last batch decoded ahead.
std::vector<std::weak_ptr<Texture>>& Prefetched() {
    static std::vector<std::weak_ptr<Texture>> textures;
    return textures;
}

/// The pictures that hold places on shared pages.
std::vector<std::weak_ptr<Texture>>& OnSharedPages() {
    static std::vector<std::weak_ptr<Texture>> textures;
    return textures;
}

TexturePages& Pages() {
    static TexturePages pages(Bitmap::kChannels);
    return pages;
}

/// The pictures that hold pages of their own.
std::vector<std::weak_ptr<Texture>>& WithOwnPages() {
    static std::vector<std::weak_ptr<Texture>> textures;
    return textures;
}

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

std::map<std::string, Texture::Ahead, std::less<>>& Texture::DecodingAhead() {
    static std::map<std::string, Ahead, std::less<>> decoding;
    return decoding;
}

void Texture::DecodeAhead(const std::string& name, std::function<std::string()> read) {
    std::promise<std::string> encoded;
    Ahead ahead{.encoded = encoded.get_future()};
    ahead.decoded = std::async(std::launch::async, [read = std::move(read), encoded = std::move(encoded)]() mutable {
        std::string bytes;
        try {
            bytes = read();
        } catch (const std::exception&) {
            // The texture reads the picture again, and reports what is wrong with it.
        }
        encoded.set_value(bytes);
        return bytes.empty() ? Decoded{} : Decode(bytes);
    });
    DecodingAhead()[name] = std::move(ahead);
}

std::future<Texture::Decoded> Texture::TakeDecodedAhead(std::string_view encoded) const {
    auto& decoding = DecodingAhead();
    const auto found = decoding.find(_name);
    if (found == decoding.end()) return {};
    Ahead ahead = std::move(found->second);
    decoding.erase(found);
    // A content update may have brought another picture under the same name.
    return ahead.encoded.get() == encoded ? std::move(ahead.decoded) : std::future<Decoded>{};
}

// Each picture is claimed once, by a worker or by a draw that comes before any worker has started on it.
struct Texture::Batch {
    enum class State : std::uint8_t { Waiting, Decoding, Ready, Gone };
    struct Job {
        std::string encoded;
        std::promise<Decoded> decoded;
        State state = State::Waiting;
        /// Decoded whatever the others hold, as it will surely be drawn.
        bool uncapped = false;
        std::size_t bytes = 0;
    };
    /// What a worker takes on.
    struct Claimed {
        std::size_t index;
        std::string encoded;
    };

    std::vector<Job> jobs;
    std::mutex mutex;
    std::condition_variable_any room;
    /// For a draw that waits to see whether a worker takes its picture.
    std::condition_variable taken;
    std::size_t next = 0;
    /// The jobs wanted soon, in the order asked.
    std::deque<std::size_t> soon;
    /// Of the pictures decoded and not yet taken, but for the uncapped.
    std::size_t held = 0;
    /// The workers that have not yet found the batch done.
    unsigned running = 0;
    bool stopped = false;

    /// The next picture to decode: those wanted soon first, then the others in order, but that while those decoded
    /// hold too much, only the uncapped are taken; none when all are claimed or the batch stops.
    std::optional<Claimed> Claim(std::stop_token stop) {
        std::unique_lock lock(mutex);
        const auto claim = [&](std::size_t index) {
            jobs[index].state = State::Decoding;
            taken.notify_all();
            return Claimed{index, std::move(jobs[index].encoded)};
        };
        for (;;) {
            if (stopped || stop.stop_requested()) break;
            while (!soon.empty() && jobs[soon.front()].state != State::Waiting) soon.pop_front();
            if (!soon.empty()) {
                const std::size_t index = soon.front();
                soon.pop_front();
                return claim(index);
            }
            while (next < jobs.size() && jobs[next].state != State::Waiting) ++next;
            if (next == jobs.size()) break;
            if (held < kMostPrefetchedBytes) return claim(next++);
            // Past those that wait for room.
            for (std::size_t later = next; later < jobs.size(); ++later) {
                if (jobs[later].uncapped && jobs[later].state == State::Waiting) return claim(later);
            }
            room.wait(lock, stop, [this] { return stopped || held < kMostPrefetchedBytes || !soon.empty(); });
        }
        --running;
        return {};
    }

    void Finish(std::size_t index, Decoded decoded) {
        std::size_t bytes = 0;
        for (const Bitmap& level : decoded.levels) bytes += level.bytes.size();
        std::promise<Decoded> promise;
        {
            const std::lock_guard lock(mutex);
            Job& job = jobs[index];
            promise = std::move(job.decoded);
            // Let go of while it was decoded: nobody waits for it.
            if (job.state == State::Gone) return;
            job.state = State::Ready;
            // The uncapped ones are few, and would keep the others from their turns.
            if (!job.uncapped) {
                job.bytes = bytes;
                held += bytes;
            }
        }
        taken.notify_all();
        promise.set_value(std::move(decoded));
    }

    /// The picture as read, if no worker will start on it before there is room: then decoding it falls to the caller.
    /// One that a worker is about to take is left to it, as the worker may have decoded the pictures before it.
    std::optional<std::string> TakeIfWaiting(std::size_t index) {
        std::unique_lock lock(mutex);
        taken.wait(lock, [&] {
            return stopped || (held >= kMostPrefetchedBytes && !jobs[index].uncapped) ||
                   jobs[index].state != State::Waiting;
        });
        if (jobs[index].state != State::Waiting) return {};
        jobs[index].state = State::Gone;
        return std::move(jobs[index].encoded);
    }

    /// Once the picture has been taken or is no longer wanted: what it held makes room for the next.
    void Release(std::size_t index) {
        {
            const std::lock_guard lock(mutex);
            Job& job = jobs[index];
            if (job.state == State::Ready) held -= job.bytes;
            job.state = State::Gone;
        }
        room.notify_all();
    }

    /// Adds a picture wanted soon, or moves one that is waiting ahead of the others. Returns whether a worker is to be
    /// started for it, as all have found the batch done.
    bool AddSoon(std::size_t index) {
        {
            const std::lock_guard lock(mutex);
            if (stopped || jobs[index].state != State::Waiting) return false;
            jobs[index].uncapped = true;
            soon.push_back(index);
        }
        room.notify_all();
        // A draw waiting for the picture may now see it taken.
        taken.notify_all();
        const std::lock_guard lock(mutex);
        return running == 0 && ++running;
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopped = true;
        }
        room.notify_all();
        taken.notify_all();
    }
};

Texture::~Texture() { ForgetPrefetched(); }

void Texture::ForgetPrefetched() {
    _prefetched = {};
    if (const std::shared_ptr<Batch> batch = std::exchange(_batch, {})) batch->Release(_job);
}

Texture::Decoded Texture::TakePrefetched() {
    std::future<Decoded> decoded = std::exchange(_prefetched, {});
    const std::shared_ptr<Batch> batch = std::exchange(_batch, {});
    if (batch) {
        if (std::optional<std::string> encoded = batch->TakeIfWaiting(_job)) {
            ++decodedByDraws;
            return Decode(*encoded);
        }
    }
    Decoded taken = decoded.get();
    if (batch) batch->Release(_job);
    return taken;
}

std::weak_ptr<Texture::Batch>& Texture::LastBatch() {
    static std::weak_ptr<Batch> last;
    return last;
}

void Texture::StartWorker(const std::shared_ptr<Batch>& batch) {
    // One batch at a time, its pictures taken in order; the last is stopped and waited for when the program ends.
    static std::vector<std::jthread> workers;
    if (!batch) return workers.clear();
    workers.emplace_back([batch](std::stop_token stop) {
        for (std::optional<Batch::Claimed> job; (job = batch->Claim(stop));) {
            batch->Finish(job->index, Decode(job->encoded));
        }
    });
}

void Texture::Prefetch(std::span<const std::shared_ptr<Texture>> textures, unsigned threads,
                       std::span<const std::shared_ptr<Texture>> uncapped) {
    // Nobody waits for what the last batch has yet to decode: its pictures are let go here, so its workers need only
    // finish the ones in hand. Held weakly, so that a batch done is freed with its workers.
    std::weak_ptr<Batch>& last = LastBatch();
    const std::shared_ptr<Batch> unfinished = last.lock();
    if (unfinished) unfinished->Stop();
    last.reset();
    StartWorker(nullptr);
    // What the last call decoded, or is decoding, for pictures named again stays theirs, as when a screen's pictures
    // were decoded ahead of it and the screen then comes with pictures of its own. Those it had not started are
    // decoded in this batch.
    DropPrefetched(textures);
    for (const std::weak_ptr<Texture>& entry : Prefetched()) {
        const std::shared_ptr<Texture> texture = entry.lock();
        // One already drawn has taken its picture, and has nothing left to wait for.
        if (unfinished && texture && texture->_prefetched.valid() &&
            texture->_prefetched.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            texture->ForgetPrefetched();
    }
    std::erase_if(Prefetched(), [](const std::weak_ptr<Texture>& entry) {
        const std::shared_ptr<Texture> texture = entry.lock();
        return !texture || !texture->_prefetched.valid();
    });
    const auto batch = std::make_shared<Batch>();
    for (const std::shared_ptr<Texture>& texture : textures) {
        if (texture && texture->AddTo(batch) && texture->_batch == batch)
            batch->jobs[texture->_job].uncapped = std::ranges::find(uncapped, texture) != uncapped.end();
    }
    if (batch->jobs.empty()) return;
    last = batch;
    const std::size_t count =
        std::min({batch->jobs.size(), std::size_t(std::max(threads, 1u)), std::size_t(MostThreads())});
    batch->running = unsigned(count);
    for (std::size_t i = 0; i < count; ++i) StartWorker(batch);
}

void Texture::PrefetchSoon(std::span<const std::shared_ptr<Texture>> textures) {
    std::shared_ptr<Batch> batch = LastBatch().lock();
    // Started again once every worker has left the batch, and those of older batches were joined by the last
    // `Prefetch`: the workers that are done are joined first, quickly, rather than pile up over a level.
    const auto restart = [&] {
        StartWorker(nullptr);
        StartWorker(batch);
    };
    for (const std::shared_ptr<Texture>& texture : textures) {
        if (!texture) continue;
        // One that the batch has yet to start moves ahead; one decoded by another batch, or already, is left as it is.
        if (texture->_prefetched.valid()) {
            if (texture->_batch && texture->_batch == batch && batch->AddSoon(texture->_job)) restart();
            continue;
        }
        if (!batch) {
            batch = std::make_shared<Batch>();
            LastBatch() = batch;
        }
        if (texture->AddTo(batch) && texture->_batch == batch && batch->AddSoon(texture->_job)) restart();
    }
}

bool Texture::AddTo(const std::shared_ptr<Batch>& batch) {
    if ((!_levels.empty() && !_letGo) || _prefetched.valid()) return false;
    // The bundle is read here: it serves one thread at a time.
    std::string encoded = Read(_read);
    if (encoded.empty()) return false;
    if ((_prefetched = TakeDecodedAhead(encoded)).valid()) {
        Prefetched().push_back(shared_from_this());
        return true;
    }
    {
        const std::lock_guard lock(batch->mutex);
        _job = batch->jobs.size();
        _prefetched = batch->jobs.emplace_back(Batch::Job{std::move(encoded), {}}).decoded.get_future();
    }
    _batch = batch;
    Prefetched().push_back(shared_from_this());
    return true;
}

void Texture::DropPrefetched(std::span<const std::shared_ptr<Texture>> kept) {
    std::vector<std::weak_ptr<Texture>> still;
    for (const std::weak_ptr<Texture>& entry : std::exchange(Prefetched(), {})) {
        const std::shared_ptr<Texture> texture = entry.lock();
        if (!texture) continue;
        if (std::ranges::find(kept, texture) == kept.end()) {
            texture->ForgetPrefetched();
        } else {
            still.push_back(texture);
        }
    }
    Prefetched() = std::move(still);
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
    _lastDrawn = paints;
    // Mostly the halving is up already: then its level is worked out once, for every picture drawn in every frame.
    if (!_damaged && !_levels.empty()) {
        if (TextureRegion& region = _levels[LevelFor(pixels)]; region.page) return &region;
    }
    if (!_damaged && (_levels.empty() || !_levels[LevelFor(pixels)].page)) {
        const Vec2 usual = glm::max(pixels, usualPixels);
        // What is missing is a coarser halving that the load of the usual one left out.
        Load(_levels.empty() || !_levels[LevelFor(usual)].page ? usual : pixels, pixels);
    }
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

void Texture::Load(Vec2 pixels, Vec2 drawn) {
    TexturePages& pages = Pages();
    pages.LimitShared(std::size_t(kScreensOnSharedPages * Screen::Width() * Screen::Height()), &MakeSharedRoom);

    Decoded decoded = std::exchange(_finer, {});
    const auto keeps = [&](std::size_t level) {
        return level < decoded.levels.size() && !decoded.levels[level].bytes.empty();
    };
    // Drawn smaller than it is about to be, it is growing into its size, and takes the halvings between on the way.
    const auto growing = [&] { return LevelFor(drawn) != LevelFor(pixels); };
    if (!keeps(LevelFor(pixels))) {
        // A picture that has been shown before knows its size: what it displaces goes before its pixels come.
        if (_size.x > 0) MakeRoom(OwnBytesFrom(LevelFor(pixels), growing()));
        if (_prefetched.valid()) {
            decoded = TakePrefetched();
        } else {
            const std::string encoded = Read(_read);
            std::future<Decoded> ahead = TakeDecodedAhead(encoded);
            decoded = ahead.valid() ? ahead.get() : Decode(encoded);
        }
        _damaged = decoded.levels.empty();
        if (_damaged) return Log::Error("[Render] the picture {} is damaged", _name);
        _opaque = decoded.opaque;
        _size = Vec2(decoded.levels[0].width, decoded.levels[0].height);
    }
    _levels.resize(kLevels);
    const std::size_t first = LevelFor(pixels);
    const bool coarser = growing();
    if (const std::size_t incoming = OwnBytesFrom(first, coarser); incoming > 0) {
        MakeRoom(incoming);
        if (_ownBytes == 0) WithOwnPages().push_back(weak_from_this());
        _ownBytes += incoming;
    }
    // Each halving goes as soon as it is up, so that a large picture is not held twice over while the others follow.
    for (std::size_t level = first; level < decoded.levels.size() && !_levels[level].page; ++level) {
        Bitmap& bitmap = decoded.levels[level];
        if (GoesUpWith(level, first, coarser)) {
            _levels[level] = pages.Add(bitmap.width, bitmap.height, bitmap.bytes, !_passing);
            if (!_levels[level].own && !std::exchange(_onSharedPages, true))
                OnSharedPages().push_back(weak_from_this());
        }
        bitmap = {};
    }
    _letGo = false;
    const std::size_t finest = LevelFor(pixels * kGrowth);
    if (finest < first && keeps(finest) && decoded.levels[finest].bytes.size() <= kMostKeptBytes) {
        decoded.levels.resize(first);
        for (std::size_t level = 0; level < finest; ++level) decoded.levels[level] = {};
        _finer = std::move(decoded);
    }
    if (_passing) RetireOthers();
}

// The halvings on shared pages all go up with the first, small as they are, so that each picture takes the same places
// there whatever size it is first shown at.
bool Texture::GoesUpWith(std::size_t level, std::size_t first, bool coarser) const {
    const glm::ivec2 side = SideOf(level);
    return level == first || coarser || !TexturePages::TakesOwnPage(side.x, side.y, !_passing);
}

glm::ivec2 Texture::SideOf(std::size_t level) const {
    glm::ivec2 side(_size);
    for (std::size_t i = 0; i < level; ++i) side = (side + 1) / 2;
    return side;
}

std::size_t Texture::OwnBytesFrom(std::size_t first, bool coarser) const {
    std::size_t bytes = 0;
    for (std::size_t level = first; level < kLevels; ++level) {
        if (level < _levels.size() && _levels[level].page) break;
        const glm::ivec2 side = SideOf(level);
        if (GoesUpWith(level, first, coarser) && TexturePages::TakesOwnPage(side.x, side.y, !_passing))
            bytes += std::size_t(side.x) * side.y * Bitmap::kChannels;
    }
    return bytes;
}

void Texture::MakeRoom(std::size_t incoming) {
    std::vector<std::shared_ptr<Texture>> held;
    std::size_t bytes = incoming;
    std::erase_if(WithOwnPages(), [&](const std::weak_ptr<Texture>& entry) {
        std::shared_ptr<Texture> texture = entry.lock();
        if (!texture || texture->_ownBytes == 0) return true;
        bytes += texture->_ownBytes;
        held.push_back(std::move(texture));
        return false;
    });
    if (bytes <= kMostOwnBytesOfScreensLeft) return;
    // What this paint has drawn stays, as its pages may be in the batches already, and so does what the paint before
    // drew on the same screen: the rest of it, most likely, still to be drawn in this one.
    const int kept = std::max(paints - 1, screenStart);
    std::erase_if(held, [kept](const std::shared_ptr<Texture>& texture) { return texture->_lastDrawn >= kept; });
    std::ranges::sort(held, {}, [](const std::shared_ptr<Texture>& texture) { return texture->_lastDrawn; });
    bool letGo = false;
    for (auto texture = held.begin(); texture != held.end(); ++texture) {
        if (bytes <= ((*texture)->_lastDrawn < screenStart ? kMostOwnBytesOfScreensLeft : kMostOwnBytes)) break;
        bytes -= (*texture)->_ownBytes;
        (*texture)->LetGoOfOwnPages();
        letGo = true;
    }
    // Large pages leave holes that the allocator would keep to itself, under the pictures about to come.
    if (letGo) Device::ReturnFreeMemory();
}

// The halvings on shared pages stay, small as they are, since their places there would not be used again.
void Texture::LetGoOfOwnPages() {
    for (TextureRegion& level : _levels) {
        if (level.own) level = {};
    }
    _finer = {};
    _ownBytes = 0;
    _letGo = true;
}

void Texture::MakeSharedRoom() {
    // As for pages of their own, what this paint and the one before it on the same screen drew stays.
    const int kept = std::max(paints - 1, screenStart);
    std::erase_if(OnSharedPages(), [kept](const std::weak_ptr<Texture>& entry) {
        const std::shared_ptr<Texture> texture = entry.lock();
        if (!texture) return true;
        if (texture->_lastDrawn >= kept) return false;
        texture->LetGoOfSharedPlaces();
        return true;
    });
}

void Texture::LetGoOfSharedPlaces() {
    for (TextureRegion& level : _levels) {
        if (level.page && !level.own) Pages().Release(std::exchange(level, {}));
    }
    _finer = {};
    _onSharedPages = false;
    _letGo = true;
}

void Texture::RetireOthers() {
    static std::vector<std::weak_ptr<Texture>> loaded;
    std::erase_if(loaded, [this](const std::weak_ptr<Texture>& entry) {
        const std::shared_ptr<Texture> other = entry.lock();
        const bool stale = other && other->_lastDrawn < _lastDrawn - kStalePaints;
        if (stale) {
            other->_levels.clear();
            other->_finer = {};
            other->_ownBytes = 0;
        }
        return !other || stale || other.get() == this;
    });
    loaded.push_back(weak_from_this());
}

}  // namespace nuvora
