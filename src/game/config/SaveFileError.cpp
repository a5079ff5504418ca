/*
 * Wraps file and reason in a full message, keeping both readable separately.
 */
#include "game/config/SaveFileError.h"

SaveFileError::SaveFileError(const std::filesystem::path& file, const std::string& reason)
    : std::runtime_error("存档文件 " + file.string() + " 无法使用：" + reason +
                         "。文件保持原样；以 --new-game 启动会把它移到一旁并开始新游戏。"),
      file_(file),
      reason_(reason) {}
