/// A family of installed faces: the first one that has a character draws it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/text_format.h"

namespace nuvora {

class Font final {
public:
    static const Font& Get(FontFamily family = FontFamily::Display);

    /// Whether any face of the family, fall-backs included, has the character.
    bool HasCharacter(char32_t character) const;
    /// The first face that has the character, else the first face. Null when none is installed.
    const FontFace* FaceFor(char32_t character) const;

private:
    /// Opened on first need: most runs never show a Chinese character.
    struct Source {
        std::string_view fileName;
        FontFace::Adjustment adjustment{};
        mutable std::optional<std::shared_ptr<FontFace>> face{};

        const FontFace* Open() const;
    };

    Font(std::initializer_list<Source> sources) : _sources(sources) {}

    std::vector<Source> _sources;
};

}  // namespace nuvora
