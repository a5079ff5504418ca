/*
 * Keeps a map from class name to factory: RegisterClass fills it, and New runs the factory found
 * or returns null for an unknown name.
 */
#include "engine/NativeObject.h"

#include <map>
#include <utility>

namespace engine {

namespace {
std::map<std::string, NativeObject::Factory, std::less<>>& Classes() {
    static std::map<std::string, NativeObject::Factory, std::less<>> classes;
    return classes;
}
}  // namespace

std::unique_ptr<NativeObject> NativeObject::New(std::string_view className) {
    const auto found = Classes().find(className);
    if (found == Classes().end()) return nullptr;
    return found->second();
}

void NativeObject::RegisterClass(const std::string& className, Factory factory) {
    if (factory) {
        // A second registration under the same name replaces the first.
        Classes()[className] = std::move(factory);
    } else {
        Classes().erase(className);
    }
}

}  // namespace engine
