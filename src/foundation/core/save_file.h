/// One save file: values by key, held in memory and kept in the preferences as one JSON object under its name.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace nuvora {

class SaveFile final {
public:
    /// An empty file.
    explicit SaveFile(std::string path);

    /// Takes what is stored. Text that can't be read is kept aside under another name, and the file stays empty.
    void Read();
    /// Hands the content to the preferences, which the caller then saves.
    void Write() const;

    /// Null when the key is absent.
    const Json* Find(std::string_view key) const;
    void Set(std::string_view key, const Json& value);
    void Erase(std::string_view key);
    void Clear();

    std::string RawText() const;
    /// Throws `JsonError`, and changes nothing, unless the text is a JSON object.
    void SetRawText(std::string_view text);

private:
    std::string _path;
    json::Tree _values;
};

}  // namespace nuvora
