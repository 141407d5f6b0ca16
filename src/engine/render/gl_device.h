/// Hands draw lists to OpenGL ES. Needs the window's context for all of its life.
#pragma once

#include <map>
#include <memory>
#include <tuple>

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

    /// Draws into the window.
    void Draw(const DrawList& list, Color background);
    /// Draws into a picture of the list's screen size instead.
    Bitmap DrawToBitmap(const DrawList& list, Color background);

private:
    struct Target;

    void Paint(const DrawList& list, Color background);
    void Upload(const DrawList& list) const;
    const GlProgram& ProgramFor(const DrawState& state);

    GlObject _vertices{GlObject::Kind::Buffer};
    GlObject _indices{GlObject::Kind::Buffer};
    /// For draws that need no filtering.
    GlObject _nearest{GlObject::Kind::Sampler};
    std::map<std::tuple<Surface, const Shader*, bool, bool>, GlProgram> _programs;
    /// Made for a frame with masks, and kept until one without.
    std::unique_ptr<Target> _maskTarget;
};

}  // namespace nuvora
