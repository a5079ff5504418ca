#pragma once
#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// A module beside the executable, loaded once with its entry points (the window front end, the
// progress plot): the module type names its file (kFileName) and its entry symbol (kSymbol).
// The module loaders use it.
class ModuleFile {
public:
    template <class Module>
    static const Module& Load(const std::string& what) {
        const std::filesystem::path file =
            std::filesystem::read_symlink("/proc/self/exe").parent_path() / Module::kFileName;
        void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) throw std::runtime_error("cannot load " + what + " " + file.string() + ": " + dlerror());
        const auto* module = static_cast<const Module*>(dlsym(library, Module::kSymbol));
        if (!module) throw std::runtime_error(what + " " + file.string() + " has no " + Module::kSymbol);
        return *module;
    }
};
