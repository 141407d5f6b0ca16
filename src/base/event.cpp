/*
 * Keeps the listeners of an event in order of registration and calls them with a pointer to packed
 * arguments. Entries whose owner has ended are skipped when raising and swept out at the next
 * insertion. Copies of a list share the entries themselves.
 */
#include "base/event.h"

#include <algorithm>

namespace nuvora {

struct ListenerList::Listener {
    Handle owner;
    Key key;
    Thunk thunk;

    bool Is(const Object* object, Key method) const { return owner.Target() == object && key == method; }
};

ListenerList::ListenerList() = default;
ListenerList::ListenerList(const ListenerList&) = default;
ListenerList& ListenerList::operator=(const ListenerList&) = default;
ListenerList::~ListenerList() = default;

void ListenerList::RemoveAll(const Object* owner) {
    std::erase_if(_listeners, [&](const auto& listener) { return listener->owner.Target() == owner; });
}

void ListenerList::Clear() { _listeners.clear(); }

bool ListenerList::Empty() const {
    return std::ranges::all_of(_listeners, [](const auto& listener) { return listener->owner.Expired(); });
}

void ListenerList::Insert(const Object* owner, Key key, Thunk thunk) {
    // Sweeping here keeps a long-lived event from collecting the dead entries of short-lived
    // owners.
    std::erase_if(_listeners, [](const auto& listener) { return listener->owner.Expired(); });
    _listeners.push_back(std::make_shared<Listener>(Listener{Handle(owner), key, std::move(thunk)}));
}

void ListenerList::CallAll(void* arguments) const {
    // The copy keeps the entries alive while listeners change the list or destroy the event. A
    // listener added meanwhile waits for the next raise; one removed meanwhile is still called if
    // its owner lives.
    const auto snapshot = _listeners;
    for (const auto& listener : snapshot) {
        // Checked just before each call, since an earlier listener may have ended this owner.
        if (!listener->owner.Expired()) listener->thunk(arguments);
    }
}

void ListenerList::Erase(const Object* owner, Key key) {
    const auto found = std::find_if(_listeners.rbegin(), _listeners.rend(),
                                    [&](const auto& listener) { return listener->Is(owner, key); });
    // The base of a reverse iterator lies one past its element, hence the step. In A, B, A the
    // search for A finds the last one, and index 2 is erased.
    if (found != _listeners.rend()) _listeners.erase(std::next(found).base());
}

bool ListenerList::Holds(const Object* owner, Key key) const {
    return std::ranges::any_of(_listeners, [&](const auto& listener) { return listener->Is(owner, key); });
}

}  // namespace nuvora
