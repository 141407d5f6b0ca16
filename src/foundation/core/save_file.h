/// One save file: values by key, held in memory and kept in the preferences as one JSON object under its name.
#pragma once

#include <functional>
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
    /// Hands `read` the key's value, unless it is absent or null. If that throws `JsonError`, the file as it was is
    /// kept aside, and `read` is last called with those members of the value that it accepts, if there are any.
    void ReadOrRepair(std::string_view key, const std::function<void(const Json&)>& read);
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
