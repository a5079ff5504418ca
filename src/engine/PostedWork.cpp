/*
 * Turns whatever a posted call throws into a log line, since an exception that escapes a thread's
 * function ends the program.
 */
#include "engine/PostedWork.h"

#include <exception>
#include <string>

#include "engine/Debug.h"

namespace engine {

void PostedWork::Run() const {
    try {
        run();
    } catch (const std::exception& error) {
        Debug::LogError(std::string("worker thread: ") + error.what());
    } catch (...) {
        Debug::LogError("worker thread: unknown exception");
    }
}

}  // namespace engine
