#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// An instance of one of the platform's native classes, made by class name, whose methods the
// game calls by name. The desktop has no native classes, so New always gives nothing there; a
// platform port (or a test) registers the classes it has. The device-identifier tool uses it.
class NativeObject {
public:
    virtual ~NativeObject() = default;

    virtual void Call(std::string_view method) = 0;
    virtual std::string CallString(std::string_view method) = 0;

    // A new instance, or null when the platform has no class of that name.
    static std::unique_ptr<NativeObject> New(std::string_view className);

    using Factory = std::function<std::unique_ptr<NativeObject>()>;
    // An empty factory takes the class away again.
    static void RegisterClass(const std::string& className, Factory factory);
};

}  // namespace engine
