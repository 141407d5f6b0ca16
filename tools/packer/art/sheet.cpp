/*
 * Parses one XML file and indexes its elements by id in a single walk, so that Find is a map
 * lookup. The text is kept beside the tree because the parser reports places as offsets, which
 * LineAt turns into lines for the errors.
 */
#include "packer/art/sheet.h"

#include <algorithm>
#include <fstream>

namespace nuvora::art {

Sheet::Sheet(const std::filesystem::path& file) : _file(file) {
    std::ifstream stream(file);
    _text.assign(std::istreambuf_iterator<char>(stream), {});
    // load_string parses a copy, so _text stays as it was read and the offsets fit it.
    const pugi::xml_parse_result result = _document.load_string(_text.c_str());
    if (!result) throw ContentError(_file.string(), LineAt(result.offset), result.description());
    Index(Root());
}

pugi::xml_node Sheet::Find(const std::string& id) const {
    const auto found = _ids.find(id);
    return found == _ids.end() ? pugi::xml_node() : found->second;
}

ContentError Sheet::ErrorAt(pugi::xml_node node, const std::string& message) const {
    return {_file.string(), LineAt(node.offset_debug()), message};
}

void Sheet::Index(pugi::xml_node parent) {
    for (const pugi::xml_node node : parent) {
        const std::string id = node.attribute("id").value();
        // Elements without an id are skipped. The walk follows document order, so the later of two
        // equal ids is blamed.
        if (!id.empty() && !_ids.emplace(id, node).second) throw ErrorAt(node, "the id '" + id + "' is taken");
        Index(node);
    }
}

int Sheet::LineAt(ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
    return 1 + static_cast<int>(std::count(_text.begin(), end, '\n'));
}

}  // namespace nuvora::art
