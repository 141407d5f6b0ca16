#include "engine/render/shader.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "base/math.h"
#include "base/outline.h"
#include "base/strings.h"

namespace nuvora {
namespace {

constexpr int kLongestArray = 256;

/// "uniform vec2 a[3] = vec2(1, 2);" gives uniform, vec2, a, 3, =, vec2, 1, 2.
std::vector<std::string> Tokens(std::string_view line) {
    // Without a comment `find` gives `npos`, and `substr` takes the whole line. The spaces around
    // "=" make it a token even in "a=1".
    std::string spaced = ReplaceAll(line.substr(0, line.find("//")), "=", " = ");
    std::ranges::replace_if(
        spaced, [](char c) { return std::string_view("[](),;\t\r").find(c) != std::string_view::npos; }, ' ');
    std::vector<std::string> tokens = Split(spaced, ' ');
    // Neighbouring separators, as in "a[3] = ", leave empty strings between them. They must go,
    // since the callers tell tokens apart by position.
    std::erase(tokens, "");
    return tokens;
}

// Gives 0 for any other type, such as a sampler or a matrix, which `AddUniform` then refuses.
int ComponentsOf(std::string_view type) {
    static constexpr std::string_view kTypes[] = {"float", "vec2", "vec3", "vec4"};
    const auto* found = std::ranges::find(kTypes, type);
    return found == std::end(kTypes) ? 0 : int(found - kTypes) + 1;
}

/// One number stands for all components, as in GLSL.
bool ReadDefault(std::span<const std::string> tokens, int components, std::span<float> values) {
    // Drops the constructor's name, so that "vec2(1, 2)" leaves 1 and 2. If nothing follows the
    // "=", the size is 0 and the next test fails, before the modulo below could divide by it.
    if (!tokens.empty() && ComponentsOf(tokens[0]) > 0) tokens = tokens.subspan(1);
    if (tokens.size() != 1 && int(tokens.size()) != components) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The default repeats for each element of an array: vec2(1, 2) over three elements fills
        // 1, 2, 1, 2, 1, 2.
        const auto number = ParseFloat(tokens[i % tokens.size()]);
        if (!number) return false;
        values[i] = *number;
    }
    return true;
}

bool AddUniform(Shader& shader, const std::vector<std::string>& tokens) {
    const auto equals = std::ranges::find(tokens, "=");
    const auto declared = equals - tokens.begin();
    // Three tokens come before the "=" or the end for "uniform vec2 a", four with an array's
    // length. "uniform float a, b" has four as well, but is refused because "b" gives no length.
    if (declared != 3 && declared != 4) return false;
    // The offset is the end of the defaults so far, so uniforms lie back to back: after a vec2 and
    // a float[3] the next one starts at 5.
    const Shader::Uniform uniform{tokens[2], ComponentsOf(tokens[1]),
                                  declared == 4 ? ParseInt(tokens[3]).value_or(0) : 1, shader.defaults.size()};
    if (uniform.components == 0 || uniform.count < 1 || uniform.count > kLongestArray) return false;
    shader.uniforms.push_back(uniform);
    shader.defaults.resize(uniform.offset + uniform.components * uniform.count);
    // `resize` has filled the new places with zeros, which stand when the line gives no default.
    // The new uniform is the last, so the span from its offset holds its values alone.
    return equals == tokens.end() || ReadDefault({equals + 1, tokens.end()}, uniform.components,
                                                 std::span(shader.defaults).subspan(uniform.offset));
}

bool ApplyPragma(Shader& shader, const std::vector<std::string>& tokens) {
    if (tokens.size() == 2 && tokens[1] == "additive") return shader.additive = true;
    if (tokens.size() > 2 && tokens[1] == "zeroable") {
        shader.zeroable.insert(shader.zeroable.end(), tokens.begin() + 2, tokens.end());
        return true;
    }
    const auto padding = tokens.size() == 3 && tokens[1] == "padding" ? ParseFloat(tokens[2]) : std::nullopt;
    shader.padding = padding.value_or(0);
    return padding.has_value();
}

/// The code with each zeroable uniform declared as a constant zero instead.
std::string ZeroedCode(const Shader& shader) {
    std::string code;
    for (const std::string& line : Split(shader.code, '\n')) {
        const std::vector<std::string> tokens =
            line.starts_with("uniform ") ? Tokens(line) : std::vector<std::string>();
        // `Read` has cut the defaults off by now, so a plain uniform has exactly three tokens:
        // "uniform vec2 a;" becomes "const vec2 a = vec2(0.0);".
        const bool zeroed =
            tokens.size() == 3 && std::ranges::find(shader.zeroable, tokens[2]) != shader.zeroable.end();
        code += (zeroed ? "const " + tokens[1] + " " + tokens[2] + " = " + tokens[1] + "(0.0);" : line) + "\n";
    }
    return code;
}

Shader Read(std::string_view name, std::string_view source) {
    Shader shader{std::string(name)};
    int lineNumber = 0;
    for (std::string line : Split(source, '\n')) {
        ++lineNumber;
        if (line.starts_with("uniform ")) {
            if (!AddUniform(shader, Tokens(line)))
                throw ContentError(name, lineNumber, "expected one float or vector uniform, or one array of them");
            // Must follow `AddUniform`, which needs the default that is cut off here.
            line = line.substr(0, line.find_first_of("=;")) + ";";
        } else if (line.starts_with("#pragma ")) {
            if (!ApplyPragma(shader, Tokens(line)))
                throw ContentError(name, lineNumber,
                                   "expected \"additive\", \"padding PIXELS\" or \"zeroable UNIFORMS\"");
            // The emptied line still goes into the code, so that each line there keeps the number
            // it has in the file.
            line.clear();
        }
        shader.code += line + "\n";
    }
    if (!Contains(shader.code, "vec4 Shade(")) throw ContentError(name, 1, "a material needs a function vec4 Shade()");
    for (const std::string& uniform : shader.zeroable) {
        if (const Shader::Uniform* found = shader.Find(uniform); !found || found->count != 1)
            throw ContentError(name, 1, "a zeroable uniform is a float or a vector declared in the file: " + uniform);
    }
    if (!shader.zeroable.empty()) shader.zeroedCode = ZeroedCode(shader);
    return shader;
}

}  // namespace

const Shader& Shader::Parse(std::string_view name, std::string_view source) {
    static std::mutex mutex;  // the content packer checks files on several threads
    static std::map<std::string, Shader, std::less<>> shaders;
    const std::scoped_lock lock(mutex);
    // The key is the text, so a second file with equal text gets the first one's shader, name
    // included. Entries are never erased and a map does not move them, so the reference outlives
    // the lock. When `Read` throws, nothing is stored.
    const auto known = shaders.find(source);
    return (known != shaders.end() ? known : shaders.emplace(source, Read(name, source)).first)->second;
}

const Shader::Uniform* Shader::Find(std::string_view uniformName) const {
    const auto found = std::ranges::find(uniforms, uniformName, &Uniform::name);
    return found == uniforms.end() ? nullptr : &*found;
}

bool Shader::Zeroed(std::span<const float> values) const {
    // Without zeroable uniforms `zeroedCode` is empty, so the answer must be no.
    if (zeroable.empty()) return false;
    for (const std::string& name : zeroable) {
        const Uniform& uniform = *Find(name);
        const auto own = values.subspan(uniform.offset, uniform.components);
        if (std::ranges::any_of(own, [](float value) { return value != 0; })) return false;
    }
    return true;
}

}  // namespace nuvora
