/// A file of assets: a zip archive whose entries all start with the bundle's own name, as in "levels/Level_1.json".
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"

struct zip;

namespace nuvora {

class Bundle final : public std::enable_shared_from_this<Bundle> {
public:
    /// Logs and returns null when the file is no bundle. Until `Close`, `Assets::Find` looks here too.
    static std::shared_ptr<Bundle> Open(const std::filesystem::path& file);
    /// Starts reading the index of the bundle in that file on a thread of its own, for the next `Open` of the file to
    /// take, should the file still be as it was. Only the main thread calls `Open` and this.
    static void OpenAhead(const std::filesystem::path& file);
    /// The latest first.
    static std::vector<std::shared_ptr<Bundle>> AllOpen();
    /// Changes whenever a bundle opens or closes.
    static int OpenedOrClosed();
    /// One entry of a bundle that stays closed, read on any thread. Empty when the file is no bundle or lacks the
    /// entry; throws as `Read` does.
    static std::string ReadOne(const std::filesystem::path& file, const std::string& entry);

    Bundle(zip* archive, std::string name);
    ~Bundle();
    Bundle(const Bundle&) = delete;

    /// Assets that someone still holds stay usable.
    void Close();

    /// The name of the file.
    const std::string& Name() const { return _name; }
    /// The first folder of its entries.
    const std::string& Root() const { return _root; }
    bool Has(const std::string& entry) const;
    std::vector<std::string> Entries() const;
    /// Throws for a missing, damaged or absurdly large entry.
    std::string Read(const std::string& entry) const;

    /// Read once and then shared. Null when absent; logged and null when unreadable.
    template <class T>
    Asset<T> Load(const std::string& entry) {
        const Loader loader = [](const AssetSource& source) -> Asset<void> { return T::Load(source); };
        return std::static_pointer_cast<const T>(LoadAs(entry, typeid(T), loader));
    }

    /// The next `Load` of that entry as that class reads it again.
    void Forget(const std::string& entry, std::type_index type) { _loaded.erase(Slot{type, entry}); }
    /// Forgets the assets of one kind that nobody else holds.
    template <class T>
    void DropUnused() {
        DropUnusedOf(typeid(T));
    }

private:
    using Loader = Asset<void> (*)(const AssetSource&);

    /// An entry as read by one class. Looked up by `SlotName` too, so that a lookup copies no entry.
    struct Slot {
        std::type_index type;
        std::string entry;
    };
    struct SlotName {
        std::type_index type;
        std::string_view entry;
    };
    struct SlotHash {
        using is_transparent = void;
        size_t operator()(const SlotName& slot) const {
            return std::hash<std::string_view>()(slot.entry) * 31 + slot.type.hash_code();
        }
        size_t operator()(const Slot& slot) const { return (*this)(SlotName{slot.type, slot.entry}); }
    };
    struct SlotEqual {
        using is_transparent = void;
        static SlotName Name(const Slot& slot) { return {slot.type, slot.entry}; }
        static SlotName Name(const SlotName& slot) { return slot; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Name(a).type == Name(b).type && Name(a).entry == Name(b).entry;
        }
    };

    Asset<void> LoadAs(const std::string& entry, std::type_index type, Loader loader);
    void DropUnusedOf(std::type_index type);

    zip* _archive;
    std::string _name;
    std::string _root;
    std::unordered_map<Slot, Asset<void>, SlotHash, SlotEqual> _loaded;
};

}  // namespace nuvora
