#pragma once

#include "engine/resources/resources.h"

#include <functional>
#include <string>
#include <vector>

/// Loads all content and collects its mistakes. Scenes and templates are built without running a hook, so whatever an
/// authored field checks while it is read (a node, a sprite, a text, another template) is checked here.
namespace Engine::ContentCheck
{

/// Has every <kind>/<prefix>*.yaml loaded by `load`, which throws on a mistake. The longest matching prefix wins.
bool Register(std::string kind, std::string prefix, std::function<void(const std::string& path)> load);

/// One line for each mistake. A table that nobody has registered is one.
std::vector<std::string> Run();

}

/// Tells the content check which record the tables whose paths begin with `prefix` hold.
#define REGISTER_TABLE(Type, prefix)                                                                                   \
    [[maybe_unused]] static const bool registeredTable##Type = ::Engine::ContentCheck::Register(                       \
        "tables", prefix, [](const std::string& path) { ::Engine::Resources::LoadTable<Type>(path); })
