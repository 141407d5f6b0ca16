/// Hands draw lists to OpenGL ES. Needs the window's context for all of its life.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"
#include "engine/render/gl_program.h"
#include "platform/bitmap.h"

namespace nuvora {

class GlDevice final {
public:
    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    /// Draws into the window, or into the framebuffer bound instead. Returns false, having drawn nothing, when the list
    /// would come out the same as the one drawn there last, for it still shows that.
    bool Draw(const DrawList& list, Color background);
    /// Where the last `Draw` changed the window: inside these rectangles of whole pixels, or everywhere if there are
    /// none.
    std::span<const Rect> Drawn() const { return _drawn; }
    /// Whether what is drawn into the window stays there for the next frame, so that a frame that changes in part is
    /// drawn only there, straight into it.
    void SetWindowKept(bool kept) {
        _windowKept = kept;
        Forget();
    }
    /// Makes the next `Draw` draw, whatever it is given: the window has lost what it showed.
    void Forget() { _shown.reset(); }
    /// Draws into a picture of the list's screen size instead.
    Bitmap DrawToBitmap(const DrawList& list, Color background);
    /// How many batches of the last list drawn were laid over the screen from pictures shaded in an earlier frame.
    std::size_t KeptPictures() const;
    /// How many draws laid those pictures.
    std::size_t KeptDraws() const { return _keptDraws; }
    /// The pages that the kept pictures are on.
    std::size_t KeptPages() const;
    /// How many of its batches were copied onto the screen from copies of their pixels made in an earlier frame.
    std::size_t CopiedPictures() const;
    /// How many opaque rectangles were copied onto the screen out of batches that draw more besides.
    std::size_t LiftedPictures() const;

private:
    struct Target;
    /// What the window shows, with all that the picture depends on beyond the list.
    struct Shown {
        DrawList list;
        Color background;
        std::uint64_t uploads;
        /// The shader and values of the material of each batch as painted, in order.
        std::vector<const Shader*> shaders;
        std::vector<float> values;
    };

    /// Where the list would draw differently from what the window shows: everywhere, or only inside these rectangles of
    /// whole pixels, of which there are none when the frame would come out the same.
    std::optional<std::vector<Rect>> Changed(const DrawList& list, Color background);
    void Remember(const DrawList& list, Color background);

    /// A batch, or those of its triangles that may touch a part of the screen drawn by itself.
    struct Piece {
        const DrawList::Batch* batch;
        Rect clip;
        std::size_t area;
        std::size_t firstIndex;
        std::size_t indexCount;
        /// Of its indices, those of a rectangle laid as a copy before the frame's draws, which are left out.
        std::size_t liftedFirst = 0;
        std::size_t liftedCount = 0;
    };

    /// Over what is there, only inside these rectangles of whole pixels, or everywhere if there are none.
    void Paint(const DrawList& list, Color background, std::span<const Rect> only);
    /// Leaves out the glyphs and a material's triangles that lie wholly beside the piece's clip, which the scissor
    /// would cut away whole: a software rasteriser runs the vertex stage for every triangle that it is given and sets
    /// each up all the same.
    void CutTo(const DrawList& list, Piece& piece);
    /// Whether the batch, of the list being painted, is a plain picture in opaque white: asked once for each batch
    /// however many parts it is drawn in, for the answer looks at every one of its corners.
    bool IsUntinted(const DrawList& list, const DrawList::Batch& batch);
    /// The list's vertices, and its indices followed by those cut for pieces.
    void Upload(const DrawList& list) const;
    /// The program of a state, drawn `Untinted` where it is a plain picture and `untinted` holds.
    const GlProgram& ProgramFor(const DrawState& state, bool untinted = false);

    /// A picture that kept pictures share, each in a rectangle of its own, so that those laid one after another are
    /// laid by one draw: a software rasteriser sets up every draw on the thread that gives it, while its other threads
    /// wait for the frame. A page goes with the last kept picture on it; the places of those let go are not used
    /// again: the pictures on older pages are let go once those hold too many of them.
    struct KeptPage {
        GlObject texture{GlObject::Kind::Texture};
        Vec2 size{0};
        /// Pictures are placed along rows of the height of the tallest in each, from the bottom.
        Vec2 next{0};
        float rowHeight = 0;
        /// The texels of all the pictures placed on it, those let go as well.
        float placed = 0;
    };
    /// The picture that a batch shades through a material, kept while the batch stays the same from frame to frame: a
    /// software rasteriser runs the whole material for every pixel of every frame. Laid over what is under it, the
    /// picture gives the very pixels that shading again would.
    struct Kept {
        /// All that the picture depends on.
        DrawState state;
        const Shader* shader = nullptr;
        std::vector<float> values;
        std::vector<DrawList::Vertex> corners;
        Vec2 screenSize{0};
        Rect view;
        std::uint64_t uploads = 0;
        /// The whole pixels of the screen that it covers.
        Rect area;
        /// The rectangles of `area` that hold anything, each as its corner and size: the picture is laid over these
        /// alone.
        std::vector<float> pieces;
        /// None until the batch is drawn again unchanged.
        std::shared_ptr<KeptPage> page;
        /// Where the corner of `area` lies on the page, in texels.
        Vec2 origin{0};
    };
    /// Whether a batch's picture may be kept: one drawn through a material that does not change with time, unmasked,
    /// whose triangles cover no pixel twice.
    bool MayKeep(const DrawList::Batch& batch);
    static bool Matches(const Kept& kept, const DrawList& list, const DrawList::Batch& batch);
    static Kept Describe(const DrawList& list, const DrawList::Batch& batch);
    /// Finds the kept picture of each of the list's batches, shades those about to be drawn again unchanged, and lets
    /// the rest go.
    void Keep(const DrawList& list);
    /// An opaque picture drawn upright on whole pixels, as a backdrop is, at its own size or scaled, kept as a copy of
    /// the pixels that it draws while it stays the same from frame to frame: a software rasteriser copies such a
    /// picture onto the screen row by row, where it would sample each of its texels, blend four of them where it is
    /// scaled, and convert it.
    struct Copy {
        DrawState state;
        std::array<DrawList::Vertex, 4> corners;
        std::uint64_t uploads = 0;
        /// The whole pixels of the screen that it covers.
        Rect area;
        /// Its rows from the top, in the window's order of channels; none until the picture is drawn again unchanged.
        std::unique_ptr<GlObject> picture;
        std::unique_ptr<GlObject> framebuffer;
    };
    static bool MayCopy(const DrawList::Batch& batch);
    /// None unless the batch is one upright rectangle with its corners on whole pixels, which it covers exactly.
    static std::optional<Copy> DescribeCopy(const DrawList& list, const DrawList::Batch& batch, Vec2 screenSize);
    /// Finds the copy of each batch that may be copied, makes those about to be drawn again unchanged, and lets the
    /// rest go.
    void KeepCopies(const DrawList& list);
    void MakeCopy(const DrawList& list, const DrawList::Batch& batch, Copy& copy);
    static bool OpenCopy(Copy& copy, int width, int height, const void* pixels);
    void MakeScaledCopy(const DrawList& list, const DrawList::Batch& batch, Copy& copy, const GlProgram& program,
                        unsigned target);
    void DrawCopy(const Copy& copy, const Rect& clip) const;

    /// An opaque rectangle among the triangles of a batch of pictures, as the stretched middle of a bar among the
    /// buttons on it, which nothing drawn before it touches: laid as a copy before the frame's draws, as the backdrop
    /// is, and left out of the batch. What the batch draws under it is hidden by it all the same.
    struct Lifted {
        Copy copy;
        /// Its first index, from the batch's first.
        std::size_t index = 0;
        /// Found to let through what is under it somewhere, and so never copied.
        bool refused = false;
    };
    /// The rectangle of two triangles from `index` of the piece's batch, if it is upright and covers at least
    /// `kLeastLifted` pixels of the piece's clip.
    static std::optional<Copy> DescribeLifted(const DrawList& list, const Piece& piece, std::size_t index);
    /// Lays the opaque rectangles of the part's pieces from `first` on that nothing drawn before them touches, one a
    /// piece at most, and leaves them out of their pieces. `open` clears the part, once, before the first is laid.
    void Lift(const DrawList& list, std::vector<Piece>::iterator first, std::vector<Piece>::iterator end,
              const std::function<void()>& open);
    void MakeLifted(const DrawList& list, const Piece& piece, Lifted& lifted);

    /// Whether the program that lays kept pictures is usable, linking it on the first call.
    bool LinkKeptProgram();
    void Shade(const DrawList& list, const DrawList::Batch& batch, Kept& kept);
    /// A page with room for a picture of this size, and where the picture goes on it.
    std::pair<std::shared_ptr<KeptPage>, Vec2> PlaceKept(Vec2 size);
    /// Lets go of every kept picture that is not on the newest page once the older pages hold too many places of
    /// pictures let go.
    void LetGoOfOldPages();
    /// The kept picture that the piece is laid from, if it has one.
    const Kept* KeptFor(const DrawList& list, const Piece& piece) const;
    /// Lays pictures of one page, in order, in one draw.
    void DrawKept(std::span<const Kept* const> laid, const Rect& clip, Vec2 screenSize);

    GlObject _vertices{GlObject::Kind::Buffer};
    GlObject _indices{GlObject::Kind::Buffer};
    /// For draws that need no filtering.
    GlObject _nearest{GlObject::Kind::Sampler};
    std::map<std::tuple<Surface, const Shader*, bool, bool>, GlProgram> _programs;
    /// Drawn into for a frame with masks, and for a frame that changes only in part, for which it keeps the rest of
    /// what is shown. It goes with the first frame drawn whole without masks.
    std::unique_ptr<Target> _canvas;
    /// Frames in a row that changed only in part.
    int _partsInARow = 0;
    bool _windowKept = false;
    std::vector<Rect> _drawn;
    /// What the frame being painted draws, part by part, and the indices of the triangles cut for it.
    std::vector<Piece> _draws;
    std::vector<unsigned> _cutIndices;
    enum class Tint : std::uint8_t { Unknown, None, Some };
    /// By batch of the list being painted.
    std::vector<Tint> _untinted;
    std::optional<Shown> _shown;
    std::vector<Kept> _kept;
    /// By batch of the list being painted: the index of its kept picture, or -1.
    std::vector<std::ptrdiff_t> _keptFor;
    std::vector<Copy> _copies;
    /// Those found in the last frame painted, and those of this one so far.
    std::vector<Lifted> _lifted, _liftedNow;
    /// By batch of the list being painted: the index of its copy, or -1.
    std::vector<std::ptrdiff_t> _copyFor;
    /// Whether a piece of each batch is drawn in the frame being painted.
    std::vector<bool> _drawnBatches;
    /// Of the screen's size, so that each batch is shaded into it exactly as onto the screen, to be kept.
    std::unique_ptr<Target> _shading;
    /// The page that new kept pictures are placed on while it has room.
    std::shared_ptr<KeptPage> _keptPage;
    /// Of the draw of kept pictures being made: the pictures, and the rectangles that each piece is laid in with the
    /// offset from the screen to its page.
    std::vector<const Kept*> _laid;
    std::vector<float> _laidPieces, _laidOffsets;
    std::size_t _keptDraws = 0;
    GlObject _keptProgram{GlObject::Kind::Program};
    bool _keptLinked = false;
    int _keptScreenSize = -1;
    int _keptPageSize = -1;
    int _keptPieces = -1;
    int _keptOffsets = -1;
};

}  // namespace nuvora
