/*
 * Builds the displayed message from resource, assets directory and reason, and keeps resource and
 * reason separately readable.
 */
#include "game/manager/TableError.h"

#include "engine/Application.h"

TableError::TableError(const std::string& resource, const std::string& reason)
    : std::runtime_error("游戏数据表 " + resource + "（资源目录 " + engine::Application::assetsPath().string() +
                         "）无法载入：" + reason + "。游戏无法开始；请修复或重新安装该文件。"),
      resource_(resource),
      reason_(reason) {}
