/*
 * Writes the GLSL for a kind of surface, plain or through a material's shader, links it and sets
 * its uniforms for each draw. `Build` first gathers the values that hold for a whole draw. Both
 * stages are then written from that one list, so what the vertex stage hands on matches what the
 * fragment stage takes. The constructor looks up the locations once, and `Use` fills them before
 * drawing. A uniform that the linked program lacks gets the location -1, which OpenGL ignores, so
 * the setters need no checks.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "base/strings.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "platform/log.h"
#include "platform/time.h"

namespace nuvora {
namespace {

/// Keeps `uTime` precise in long sessions.
constexpr double kTimePeriod = 3600;

constexpr const char* kVertexStart = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;
uniform vec2 uScreenSize;
uniform vec4 uView;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vEdge;
out vec2 vWorld;
)";

// Left without its closing brace, because `VertexCode` appends the lines that hand the draw values
// on. Positions arrive in screen units: x = 480 on a screen 1920 wide gives 0.25, then -0.5 in
// clip space.
constexpr const char* kVertexMain = R"(void main() {
    vec2 onScreen = aPosition / uScreenSize;
    gl_Position = vec4(onScreen * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vEdge = aEdge;
    vWorld = mix(uView.xy, uView.zw, onScreen);
)";

// `uAlphaCutoff` is a plain global here despite its prefix; the generated `main` fills it from a
// flat input when the variant cuts by alpha.
constexpr const char* kFragmentStart = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vEdge;
in vec2 vWorld;
out vec4 oColor;
uniform highp sampler2D uTexture;
float uAlphaCutoff;
)";

/// By `Surface`.
constexpr const char* kSurfaceCode[] = {
    "vec4 Base() { return vColor; }\n",
    "vec4 Base() { return texture(uTexture, vUv) * vColor; }\n",
    "vec4 Base() { return vColor * clamp(texture(uTexture, vUv).r * vEdge.x + vEdge.y, 0.0, 1.0); }\n",
    "vec4 Base() { return texture(uTexture, vUv); }\n",
};

constexpr const char* kMaterialHelpers = R"(
vec2 uScreenSize;
vec4 uView;
float uTime;
vec4 uSpriteUv;
vec2 uSpriteSize;
mat2 uWorldToSprite;
float PixelSize() { return (uView.w - uView.y) / uScreenSize.y; }
vec2 SpriteUv() { return (vUv - uSpriteUv.xy) / uSpriteUv.zw; }
vec4 SpriteAt(vec2 uv) {
    vec2 inside = clamp(uv, 0.0, 1.0);
    return texture(uTexture, uSpriteUv.xy + inside * uSpriteUv.zw) * float(inside == uv);
}
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Over(vec4 top, vec4 bottom) { return top + bottom * (1.0 - top.a); }
#line 1
)";

/// A value that holds for a whole draw, which the fragment code reads as a global variable.
struct DrawValue {
    std::string_view type;
    std::string name;
};

/// What the fragment stage may read besides the values of the draw: the components of its other inputs.
constexpr int kOtherInputComponents = 2 + 4 + 2 + 2;
/// Every device of OpenGL ES 3 takes this many components of inputs into the fragment stage.
constexpr int kPortableInputComponents = 60;

// Matches whole words: `uTime` is not found in `uTimeScale`. A mention in a GLSL comment counts
// too, at the cost of an unneeded input.
bool Mentions(std::string_view code, std::string_view name) {
    for (auto at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
        const auto isPartOfName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        const bool startsWord = at == 0 || !isPartOfName(code[at - 1]);
        const bool endsWord = at + name.size() == code.size() || !isPartOfName(code[at + name.size()]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

/// A software rasteriser fetches a uniform of the fragment stage anew for every pixel, one by one, and that can cost
/// more than the rest of a material. So the vertex stage reads these once for each vertex and hands them on unchanged,
/// as flat inputs; only arrays stay uniforms of the fragment stage. The engine's values go only to the materials that
/// read them, themselves or through a helper, for inputs are few.
std::vector<DrawValue> DrawValues(const Shader* shader, bool cutsAlpha, bool zeroed) {
    std::vector<DrawValue> values;
    if (cutsAlpha) values.push_back({"float", "uAlphaCutoff"});
    if (!shader) return values;
    const std::string_view code = zeroed ? shader->zeroedCode : shader->code;
    const bool measures = Mentions(code, "PixelSize");
    const bool samples = Mentions(code, "SpriteUv") || Mentions(code, "SpriteAt");
    const DrawValue engineValues[] = {{"vec2", "uScreenSize"}, {"vec4", "uView"},       {"float", "uTime"},
                                      {"vec4", "uSpriteUv"},   {"vec2", "uSpriteSize"}, {"mat2", "uWorldToSprite"}};
    for (const DrawValue& value : engineValues) {
        const bool byHelper = (measures && (value.name == "uScreenSize" || value.name == "uView")) ||
                              (samples && value.name == "uSpriteUv");
        if (byHelper || Mentions(code, value.name)) values.push_back(value);
    }
    static constexpr std::string_view kTypes[] = {"float", "vec2", "vec3", "vec4"};
    for (const Shader::Uniform& uniform : shader->uniforms) {
        // The zeroed code holds these uniforms as constants, so handing them on would spend inputs
        // for nothing.
        const bool constant = zeroed && std::ranges::find(shader->zeroable, uniform.name) != shader->zeroable.end();
        if (uniform.count == 1 && !constant) values.push_back({kTypes[uniform.components - 1], uniform.name});
    }
    return values;
}

// The last character of a vector's type is its size, so "vec3" adds 3; "mat2" has four components
// and must be tested first. A material that reads `uTime` and `uView` comes to 10 + 1 + 4 = 15.
int InputComponents(const std::vector<DrawValue>& values) {
    int components = kOtherInputComponents;
    for (const DrawValue& value : values) {
        components += value.type == "mat2" ? 4 : value.type == "float" ? 1 : value.type.back() - '0';
    }
    return components;
}

// The fragment stage needs two names for each value: `fuTime` is the input, and `uTime` the global
// that the material reads.
std::string Handed(const DrawValue& value) { return "f" + value.name; }

std::string VertexCode(const std::vector<DrawValue>& values) {
    std::string declarations = kVertexStart, passing;
    for (const DrawValue& value : values) {
        // `uScreenSize` and `uView` already stand in the fixed start, and declaring them twice
        // would not compile.
        if (!Contains(kVertexStart, " " + value.name + ";"))
            declarations += fmt::format("uniform {} {};\n", value.type, value.name);
        declarations += fmt::format("flat out {} {};\n", value.type, Handed(value));
        passing += fmt::format("    {} = {};\n", Handed(value), value.name);
    }
    return declarations + kVertexMain + passing + "}";
}

/// The material's code with its single uniforms made global variables; the line numbers stay.
std::string WithoutSingleUniforms(std::string_view code) {
    std::string result;
    // Dropping the eight characters of "uniform " turns `uniform vec2 uShift;` into `vec2
    // uShift;`, which `main` can assign to. Arrays keep the word, since they are not handed on by
    // the vertex stage.
    for (const std::string& line : Split(code, '\n'))
        result += (line.starts_with("uniform ") && !Contains(line, "[") ? line.substr(8) : line) + "\n";
    return result;
}

std::string FragmentCode(Surface surface, const Shader* shader, bool cutsAlpha, bool zeroed,
                         const std::vector<DrawValue>& values) {
    std::string code = std::string(kFragmentStart) + kSurfaceCode[int(surface)];
    std::string taking;
    for (const DrawValue& value : values) {
        code += fmt::format("flat in {} {};\n", value.type, Handed(value));
        taking += fmt::format("{} = {};", value.name, Handed(value));
    }
    if (shader) code += kMaterialHelpers + WithoutSingleUniforms(zeroed ? shader->zeroedCode : shader->code);
    code += "void main() {" + taking + (shader ? "oColor = Shade();" : "oColor = Base();");
    if (cutsAlpha) code += "if (oColor.a < uAlphaCutoff) discard;";
    // Under premultiplied blending, zero alpha leaves the background whole and adds the colour to
    // it. This has to follow the cutoff test, which would otherwise discard every pixel at any
    // positive cutoff.
    if (shader && shader->additive) code += "oColor.a = 0.0;";
    return code + "}";
}

/// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const char* code) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    char complaints[1024] = "";
    glGetShaderInfoLog(shader, sizeof complaints, nullptr, complaints);
    glAttachShader(program, shader);
    // Only marks the shader for deletion: OpenGL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return complaints;
}

bool Build(GLuint program, Surface surface, const Shader* shader, bool cutsAlpha, bool zeroed) {
    const std::vector<DrawValue> values = DrawValues(shader, cutsAlpha, zeroed);
    // This driver may take more, but a phone's need not.
    if (const int components = InputComponents(values); components > kPortableInputComponents) {
        Log::Error("[Render] the shader {} needs {} components of inputs, more than the {} that every device takes",
                   shader ? shader->name : "of the engine", components, kPortableInputComponents);
        return false;
    }
    return GlProgram::Link(program, VertexCode(values), FragmentCode(surface, shader, cutsAlpha, zeroed, values),
                           shader ? shader->name : "of the engine");
}

}  // namespace

bool GlProgram::Link(unsigned program, const std::string& vertexCode, const std::string& fragmentCode,
                     std::string_view name) {
    // The compile status is not asked for, since a stage that failed makes the link fail as well.
    // Complaints about a program that links are dropped.
    const std::string complaints = Attach(program, GL_VERTEX_SHADER, vertexCode.c_str()) +
                                   Attach(program, GL_FRAGMENT_SHADER, fragmentCode.c_str());
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) Log::Error("[Render] the shader {} does not compile: {}", name, complaints);
    return linked;
}

// The initialisers run in the order of the members' declarations. `_program` and `_valid` must
// stay declared before the locations, because `Location` reads both.
GlProgram::GlProgram(Surface surface, const Shader* shader, bool cutsAlpha, bool zeroed)
    : _valid(Build(_program.Name(), surface, shader, cutsAlpha, zeroed && shader)),
      _screenSize(Location("uScreenSize")),
      _alphaCutoff(Location("uAlphaCutoff")),
      _view(Location("uView")),
      _time(Location("uTime")),
      _spriteUv(Location("uSpriteUv")),
      _spriteSize(Location("uSpriteSize")),
      _worldToSprite(Location("uWorldToSprite")) {
    if (!shader) return;
    // A uniform that the program lacks still gets its entry, -1, so that `SetMaterialUniforms` can
    // walk both lists in step.
    for (const Shader::Uniform& uniform : shader->uniforms) _locations.push_back(Location(uniform.name.c_str()));
}

void GlProgram::Use(const DrawList& list, const DrawState& state) const {
    // Has to come first, for the `glUniform` calls act on the program in use. The state's material
    // must have the shader that this program was built from, or its values would go to the wrong
    // locations.
    glUseProgram(_program.Name());
    glUniform2f(_screenSize, list.screenSize.x, list.screenSize.y);
    glUniform1f(_alphaCutoff, state.alphaCutoff);
    if (state.material) SetMaterialUniforms(list, state);
}

// Asking a program that is not linked is an OpenGL error, so an invalid one reports -1 throughout.
int GlProgram::Location(const char* name) const { return _valid ? glGetUniformLocation(_program.Name(), name) : -1; }

void GlProgram::SetMaterialUniforms(const DrawList& list, const DrawState& state) const {
    const Affine& toSprite = state.worldToSprite;
    const float matrix[] = {toSprite.x.x, toSprite.x.y, toSprite.y.x, toSprite.y.y};
    glUniformMatrix2fv(_worldToSprite, 1, GL_FALSE, matrix);
    glUniform4f(_view, list.view.min.x, list.view.min.y, list.view.max.x, list.view.max.y);
    // The remainder is taken in double and only then narrowed: 3605.5 seconds become 5.5. A
    // material sees the time jump back to zero at each full period.
    glUniform1f(_time, float(std::fmod(Time::Now(), kTimePeriod)));
    // Origin and size, as `SpriteUv` divides by the last two, whereas `uView` holds two corners.
    glUniform4f(_spriteUv, state.spriteUv.min.x, state.spriteUv.min.y, state.spriteUv.Width(), state.spriteUv.Height());
    glUniform2f(_spriteSize, state.spriteSize.x, state.spriteSize.y);

    static constexpr PFNGLUNIFORM1FVPROC kSetters[] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    auto location = _locations.begin();
    for (const Shader::Uniform& uniform : state.material->GetShader().uniforms) {
        kSetters[uniform.components - 1](*location++, uniform.count, &state.material->Values()[uniform.offset]);
    }
}

}  // namespace nuvora
