/// The pixels of a sprite. They are decoded when first drawn, and only as finely as the screen shows them.
///
/// Each halving of the picture is a region of its own and the painter picks one per sprite. That minifies as well as
/// mipmaps, costs a software rasteriser nothing per pixel, and spares a small window the full-size pictures.
#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture_pages.h"
#include "platform/bitmap.h"

namespace nuvora {

class Texture final : public std::enable_shared_from_this<Texture> {
public:
    /// `read` gives the content of a picture file; `name` is for messages.
    Texture(std::string name, std::function<std::string()> read) : _name(std::move(name)), _read(std::move(read)) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The halving that suits a picture shown `pixels` large; null if it does not decode. Needs the window's context.
    /// `usualPixels` is the size it is likely to grow to, and saves decoding again at each step of an appearance.
    const TextureRegion* RegionFor(Vec2 pixels, Vec2 usualPixels);
    /// For pictures that come in hundreds and serve for a while each: it shares no page, and leaves the graphics card
    /// once it has not been drawn for some time.
    void MarkPassing() { _passing = true; }
    /// Decodes these pictures on other threads, which take them in this order, so that their first draws find them
    /// ready. For pictures that will soon be drawn: each is held in memory, at every halving, until then or until the
    /// next call, and only so many are held at once; one drawn before its turn is decoded by the draw. More threads
    /// finish sooner, but each keeps memory of its own once done. Those of them that are also `uncapped` will surely be
    /// drawn, and are decoded in their turn however much the others hold.
    static void Prefetch(std::span<const std::shared_ptr<Texture>> textures, unsigned threads = 1,
                         std::span<const std::shared_ptr<Texture>> uncapped = {});
    /// Decodes these pictures on another thread before those that `Prefetch` was given and has yet to start, and
    /// whatever those hold, as they will be drawn soon, as when something is about to show them. Those that are up
    /// already, or being decoded, are left as they are. The next call of `Prefetch` lets go of them as of its own.
    static void PrefetchSoon(std::span<const std::shared_ptr<Texture>> textures);
    /// Lets go of what the last call decoded and nothing has drawn since, as when what it was for is over, but for the
    /// pictures `kept`, which are still to be drawn.
    static void DropPrefetched(std::span<const std::shared_ptr<Texture>> kept = {});
    /// Called as the painting of a frame starts: a picture is drawn lately by the count of paints since, which stands
    /// still while frames at rest are not painted.
    static void BeginPaint() { ++paints; }
    /// Says that the screen has changed as a whole, as when a level starts or ends: what was drawn before may make
    /// room for the pictures of the next paint, whereas otherwise the pictures of the paint before stay, as those the
    /// paint under way is still to draw.
    static void ScreenChanged() { screenStart = paints + 1; }
    /// Starts reading and decoding a picture on a thread of its own before any texture of that name exists, as while
    /// the window opens. The first texture of that name to load or be prefetched takes the result if it reads the same
    /// bytes; until then it is held. `read` gives nothing when there is no picture to decode.
    static void DecodeAhead(const std::string& name, std::function<std::string()> read);
    /// How many pictures given to `Prefetch` or `PrefetchSoon` their first draws have decoded themselves so far, as no
    /// worker was to take them.
    static int DecodedByDraws() { return decodedByDraws; }

    /// Known once a region has been asked for.
    bool IsOpaque() const { return _opaque; }

private:
    /// Every halving of the picture, from the full size down; none when it does not decode. Kept for a draw a little
    /// larger, it holds only the halvings finer than those loaded, the others left empty.
    struct Decoded {
        std::vector<Bitmap> levels;
        bool opaque = false;
    };

    static inline int paints = 0;
    static inline std::atomic<int> decodedByDraws = 0;
    /// The first paint of the screen shown.
    static inline int screenStart = 0;

    /// The pictures that one call of `Prefetch` decodes.
    struct Batch;

    static Decoded Decode(std::string_view encoded);
    /// The batch that the last call of `Prefetch` started, while it has work.
    static std::weak_ptr<Batch>& LastBatch();
    /// Starts a worker on the batch; with none, waits for those started to end.
    static void StartWorker(const std::shared_ptr<Batch>& batch);
    /// Reads the picture into the batch, unless it is up, being decoded or can't be read. Returns whether it has gone
    /// into the batch, or taken what `DecodeAhead` decoded.
    bool AddTo(const std::shared_ptr<Batch>& batch);
    /// Lets go of the least lately drawn pages of their own until `incoming` more bytes fit in their budget.
    static void MakeRoom(std::size_t incoming);
    /// A picture that `DecodeAhead` was given, and its decoding.
    struct Ahead {
        std::future<std::string> encoded;
        std::future<Decoded> decoded;
    };
    /// By name; few, and only on the main thread. One that nobody takes is waited for when the program ends.
    static std::map<std::string, Ahead, std::less<>>& DecodingAhead();
    /// What `DecodeAhead` started for this texture's name, once, if it was given these same bytes; otherwise nothing.
    std::future<Decoded> TakeDecodedAhead(std::string_view encoded) const;
    std::size_t LevelFor(Vec2 pixels) const;
    /// Uploads the halving for `pixels` and the coarser ones; `drawn` is the size it is drawn at now, which may be
    /// smaller.
    void Load(Vec2 pixels, Vec2 drawn);
    /// Whether a load from `first` uploads this halving. One coarser than `first` on a page of its own goes up only
    /// with `coarser`, for a picture growing into its size: shown at its size, a large picture seldom shrinks, and its
    /// coarser halvings would hold pages for nothing. One that is needed after all is decoded again.
    bool GoesUpWith(std::size_t level, std::size_t first, bool coarser) const;
    glm::ivec2 SideOf(std::size_t level) const;
    /// What the halvings that a load from `first` uploads take on pages of their own.
    std::size_t OwnBytesFrom(std::size_t first, bool coarser) const;
    void LetGoOfOwnPages();
    /// Lets go of the pictures on shared pages that were not drawn lately, for the pictures to come to take their
    /// places.
    static void MakeSharedRoom();
    void LetGoOfSharedPlaces();
    /// What `Prefetch` decoded for it, or the picture decoded here if no worker had started on it.
    Decoded TakePrefetched();
    void ForgetPrefetched();
    void RetireOthers();

    std::string _name;
    std::function<std::string()> _read;
    std::vector<TextureRegion> _levels;
    std::future<Decoded> _prefetched;
    /// The batch that decodes `_prefetched`, if one does, and the picture's place in it.
    std::shared_ptr<Batch> _batch;
    std::size_t _job = 0;
    /// Halvings finer than those loaded, kept from the decoding for a draw a little larger.
    Decoded _finer;
    Vec2 _size{0};
    /// Those of the loaded halvings that are alone on their pages.
    std::size_t _ownBytes = 0;
    /// The paint that drew it last.
    int _lastDrawn = 0;
    /// Since its own pages or its places on shared ones went, until it is drawn again.
    bool _letGo = false;
    bool _onSharedPages = false;
    bool _passing = false;
    bool _opaque = false;
    bool _damaged = false;
};

}  // namespace nuvora
