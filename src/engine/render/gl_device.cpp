#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace nuvora {
namespace {

/// OpenGL takes offsets into its buffers as pointers.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex), Offset(offset));
}

bool Masked(const DrawList& list) {
    return std::ranges::any_of(list.batches, [](auto& batch) { return batch.state.stencilUse == StencilUse::Push; });
}

void Clear(const DrawList& list, Color background) {
    const bool masked = Masked(list);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear((list.covered ? 0 : GL_COLOR_BUFFER_BIT) | (masked ? GL_STENCIL_BUFFER_BIT : 0));
}

void Apply(const DrawState& state, Vec2 screenSize, GLuint nearest) {
    static constexpr GLenum kStencilOperations[] = {GL_KEEP, GL_INCR, GL_DECR};
    const bool paints = state.stencilUse == StencilUse::Test;
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, state.nearest ? nearest : 0);
    Switch(GL_BLEND, state.blend);
    glColorMask(paints, paints, paints, paints);
    Switch(GL_SCISSOR_TEST, state.clip.Size() != screenSize);
    glScissor(GLint(state.clip.min.x), GLint(state.clip.min.y), GLsizei(state.clip.Width()),
              GLsizei(state.clip.Height()));
    Switch(GL_STENCIL_TEST, state.stencilDepth > 0 || !paints);
    glStencilFunc(GL_EQUAL, state.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, kStencilOperations[int(state.stencilUse)]);
}

void AttachStorage(const GlObject& buffer, GLenum format, GLenum attachment, Vec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, GLsizei(size.x), GLsizei(size.y));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

Bitmap ReadPixels(Vec2 size) {
    Bitmap bitmap(int(size.x), int(size.y));
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.At(0, top), bitmap.At(0, top + 1), bitmap.At(0, bottom));
    }
    return bitmap;
}

}  // namespace

GlDevice::GlDevice() {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(DrawList::Vertex, edge));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glSamplerParameteri(_nearest.Name(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearest.Name(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearest.Name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_nearest.Name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// A picture of the screen's size with a stencil, drawn into instead of the window while it lives.
struct GlDevice::Target {
    explicit Target(Vec2 screenSize) : size(screenSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        AttachStorage(color, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
        AttachStorage(stencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, size);
    }

    GlObject framebuffer{GlObject::Kind::Framebuffer};  // deleting it puts the window back
    GlObject color{GlObject::Kind::Renderbuffer};
    GlObject stencil{GlObject::Kind::Renderbuffer};
    Vec2 size;
};

GlDevice::~GlDevice() = default;

void GlDevice::Draw(const DrawList& list, Color background) {
    // The window has no stencil, which spares a software rasteriser a depth and stencil tile for every tile of colour
    // in every frame. A frame with masks is drawn beside it and copied over.
    if (!Masked(list)) {
        _maskTarget.reset();
        return Paint(list, background);
    }
    if (!_maskTarget || _maskTarget->size != list.screenSize) {
        _maskTarget.reset();
        _maskTarget = std::make_unique<Target>(list.screenSize);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _maskTarget->framebuffer.Name());
    Paint(list, background);
    const auto width = GLint(list.screenSize.x), height = GLint(list.screenSize.y);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap GlDevice::DrawToBitmap(const DrawList& list, Color background) {
    const Target target(list.screenSize);
    Paint(list, background);
    return ReadPixels(list.screenSize);
}

void GlDevice::Paint(const DrawList& list, Color background) {
    glViewport(0, 0, GLsizei(list.screenSize.x), GLsizei(list.screenSize.y));
    Clear(list, background);
    Upload(list);
    for (const DrawList::Batch& batch : list.batches) {
        const GlProgram& program = ProgramFor(batch.state);
        if (!program.IsValid()) continue;
        program.Use(list, batch.state);
        Apply(batch.state, list.screenSize, _nearest.Name());
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                       Offset(batch.firstIndex * sizeof(unsigned)));
    }
}

void GlDevice::Upload(const DrawList& list) const {
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(list.vertices).size_bytes()), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(list.indices).size_bytes()), list.indices.data(),
                 GL_STREAM_DRAW);
}

const GlProgram& GlDevice::ProgramFor(const DrawState& state) {
    const Shader* shader = state.material ? &state.material->GetShader() : nullptr;
    const bool cutsAlpha = state.stencilUse != StencilUse::Test;
    const bool zeroed = shader && shader->Zeroed(state.material->Values());
    return _programs.try_emplace({state.surface, shader, cutsAlpha, zeroed}, state.surface, shader, cutsAlpha, zeroed)
        .first->second;
}

}  // namespace nuvora
