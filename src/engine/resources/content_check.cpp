/*
 * Loads the content files of each known kind one by one and turns what they throw into lines of
 * text, after the mistakes found in the translations. Registered loaders sit in one shared map,
 * and Run hands each listed path to Check, which picks the loader. A file that throws adds one
 * line, and the run goes on with the next.
 */
#include "engine/resources/content_check.h"

#include "engine/resources/localization.h"
#include "engine/resources/yaml.h"

#include <fmt/core.h>

#include <map>

namespace Engine::ContentCheck
{
namespace
{

using Loader = std::function<void(const std::string&)>;

Loader TreeLoader(std::string kind)
{
    return [kind](const std::string& path) { TreeBuilder::Build(Resources::LoadContent(kind, path)).Destroy(); };
}

/// By kind, then by prefix.
std::map<std::string, std::map<std::string, Loader>>& Loaders()
{
    // Built on the first call, so a registration made during static initialization finds it ready.
    static std::map<std::string, std::map<std::string, Loader>> loaders{
        {"scenes", {{"", TreeLoader("scenes")}}}, {"templates", {{"", TreeLoader("templates")}}}, {"tables", {}}};
    return loaders;
}

void Check(const std::string& kind, const std::string& path)
{
    const std::string file = fmt::format("{}/{}.yaml", kind, path);
    if (ParseYaml(Resources::ReadFile(file).value_or(""), file).Find("fragment"))
        return;
    const Loader* best = nullptr;
    // The map sorts a prefix before its longer forms ("a" before "a/b"), so the last match is the
    // longest.
    for (const auto& [prefix, load] : Loaders()[kind])
        if (path.starts_with(prefix))
            best = &load;
    if (!best)
        throw ContentError("no record type is registered for it");
    (*best)(path);
}

}

bool Register(std::string kind, std::string prefix, Loader load)
{
    Loaders()[std::move(kind)][std::move(prefix)] = std::move(load);
    return true;
}

std::vector<std::string> Run()
{
    std::vector<std::string> mistakes = Localization::FindMistakes();
    for (const auto& [kind, loaders] : Loaders())
        for (const std::string& path : Resources::List(kind, ".yaml"))
        {
            try
            {
                Check(kind, path);
            }
            catch (const std::exception& error)
            {
                mistakes.push_back(fmt::format("{}/{}: {}", kind, path, error.what()));
            }
            FreeEndedObjects();
        }
    return mistakes;
}

}
