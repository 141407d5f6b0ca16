/*
 * Creates and deletes one OpenGL name through a table of function pairs indexed by `Kind`, so the
 * rows must keep the order of that enum.
 */
#include "engine/render/gl_object.h"

#include <GLES3/gl3.h>

#include "platform/window.h"

namespace nuvora {
namespace {

struct Lifecycle {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

// Programs have no call that generates several names, so two lambdas give theirs the common
// signature.
const Lifecycle kLifecycles[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
    {glGenSamplers, glDeleteSamplers},
};

}  // namespace

GlObject::GlObject(Kind kind) : _kind(kind) { kLifecycles[int(_kind)].create(1, &_name); }

GlObject::~GlObject() {
    if (Window::Current()) kLifecycles[int(_kind)].destroy(1, &_name);
}

}  // namespace nuvora
