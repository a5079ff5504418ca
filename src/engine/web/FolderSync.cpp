#include "engine/FolderSync.h"

#include <emscripten.h>

// The page keeps the data folder in IndexedDB: Flush asks it to copy the folder's changes over in
// one transaction. A copy asked for while one is under way follows it, so the last state always
// lands.
// The page's JavaScript below stays as written: the C++ formatter would break its operators.
// clang-format off
EM_JS(void, xiuxian_persist_data, (), {
    if (Module.persistData) Module.persistData();
});
// clang-format on

namespace engine {

void FolderSync::Flush(const std::filesystem::path& /*folder*/) { xiuxian_persist_data(); }

}  // namespace engine
