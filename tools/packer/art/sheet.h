#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>

#include "base/outline.h"

namespace nuvora::art {

/// One file of drawings (docs/art.md), parsed, with its elements indexed by id.
class Sheet final {
public:
    explicit Sheet(const std::filesystem::path& file);

    pugi::xml_node Root() const { return _document.document_element(); }
    pugi::xml_node Find(const std::string& id) const;
    ContentError ErrorAt(pugi::xml_node node, const std::string& message) const;

    /// Runs `action`, and blames `node` for any error that does not know its place yet.
    template <class Action>
    auto Blaming(pugi::xml_node node, Action action) const {
        try {
            return action();
        } catch (const ContentError&) {
            throw;
        } catch (const std::runtime_error& error) {
            throw ErrorAt(node, error.what());
        }
    }

private:
    void Index(pugi::xml_node parent);
    int LineAt(ptrdiff_t offset) const;

    std::filesystem::path _file;
    std::string _text;
    pugi::xml_document _document;
    std::map<std::string, pugi::xml_node> _ids;
};

/// An element, and the sheet in which the ids that it names are looked up.
struct SheetNode {
    const Sheet* sheet = nullptr;
    pugi::xml_node node;
};

}  // namespace nuvora::art
