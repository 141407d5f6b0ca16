/// Makes activities by class name, so that the controller knows none of the kinds. A kind's .cpp file says
/// `NV_REGISTER_ACTIVITY(PinataActivity)`.
#pragma once

#include <memory>
#include <string_view>

#include "liveops/framework/activity_types.h"

#define NV_REGISTER_ACTIVITY(Class)                             \
    [[maybe_unused]] static const bool kIs##Class##Registered = \
        ::nuvora::ActivityClass::Register<Class>("Activity." #Class);

namespace nuvora {

class ActivityBase;

class ActivityClass final {
public:
    using Factory = std::shared_ptr<ActivityBase> (*)(TypeOfActivity);

    template <class Kind>
    static bool Register(std::string_view name) {
        Add(name, [](TypeOfActivity type) -> std::shared_ptr<ActivityBase> { return std::make_shared<Kind>(type); });
        return true;
    }
    /// Null for a kind that has no class.
    static Factory Find(TypeOfActivity type);

private:
    static void Add(std::string_view name, Factory factory);
};

}  // namespace nuvora
