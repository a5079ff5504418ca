#include "app/WindowModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

const WindowModule& Load() {
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / WindowModule::kFileName;
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw std::runtime_error("cannot load the window front end " + file.string() + ": " + dlerror());
    const auto* module = static_cast<const WindowModule*>(dlsym(library, WindowModule::kSymbol));
    if (!module) throw std::runtime_error("the window front end " + file.string() + " has no " + WindowModule::kSymbol);
    return *module;
}

}  // namespace

const WindowModule& WindowModuleLoader::Get() {
    static const WindowModule& module = Load();
    return module;
}
