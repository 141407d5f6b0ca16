/// Owns one OpenGL name. Names die with the window's context, so one that outlives it is simply forgotten.
#pragma once

namespace nuvora {

class GlObject final {
public:
    enum class Kind { Texture, Buffer, Framebuffer, Renderbuffer, Program, Sampler };

    explicit GlObject(Kind kind);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    unsigned Name() const { return _name; }

private:
    Kind _kind;
    unsigned _name = 0;
};

}  // namespace nuvora
