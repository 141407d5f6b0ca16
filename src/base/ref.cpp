#include "base/ref.h"

namespace nuvora {

Object::Object() : _anchor(std::make_shared<Object*>(this)) {}
Object::~Object() { Expire(); }

// Out of line, because nearly every file copies handles and would otherwise compile these again.
Handle::Handle(const Object* object) : _anchor(object ? object->_anchor : nullptr) {}
Handle::Handle(const Handle&) = default;
Handle::Handle(Handle&&) noexcept = default;
Handle& Handle::operator=(const Handle&) = default;
Handle& Handle::operator=(Handle&&) noexcept = default;
Handle::~Handle() = default;

Object* Handle::Target() const { return _anchor ? *_anchor : nullptr; }

bool Handle::Expired() const { return _anchor && !*_anchor; }

Object& Handle::Required() const {
    Object* target = Target();
    if (!target) throw EmptyRef();
    return *target;
}

}  // namespace nuvora
