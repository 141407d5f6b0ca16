#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace nuvora {

/// The bridge to what the host supplies: one implementation for each interface of
/// platform/services. The program provides them before the game starts; the game only asks.
class Host final {
public:
    template <class Service>
    static void Provide(std::shared_ptr<Service> service) {
        Slot<Service>() = std::move(service);
    }

    /// Null when this host has no such service.
    template <class Service>
    static Service* Find() {
        return Slot<Service>().get();
    }

    /// For services that the caller cannot do without.
    template <class Service>
    static Service& Get() {
        if (Service* service = Find<Service>()) return *service;
        throw std::runtime_error("The host does not provide a required service.");
    }

private:
    template <class Service>
    static std::shared_ptr<Service>& Slot() {
        static std::shared_ptr<Service> service;
        return service;
    }
};

}  // namespace nuvora
