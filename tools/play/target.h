#pragma once

#include "engine/scene/node.h"
#include "play/command.h"

#include <optional>

namespace Play
{

/// How a script names something on screen: by a path of node names, by a shown text, or by a position.
class Target
{
public:
    /// Takes `PATH`, `"TEXT"`, `"TEXT" in PATH` or `@X,Y`.
    static Target Read(Call& call);

    /// The active nodes that it names, in the order of the scene graph; none for a position.
    std::vector<Engine::Node*> Nodes() const;
    /// In screen pixels, when it is a position.
    std::optional<Engine::Vector2> Position() const;
    const std::string& Name() const { return name; }

private:
    void ReadPath(std::string_view word);
    void Collect(Engine::Node& node, std::size_t matched, std::vector<Engine::Node*>& found) const;
    std::vector<Engine::Node*> WithText(const std::vector<Engine::Node*>& scopes) const;

    std::string name;
    std::shared_ptr<const Target> scope; // what stands before the last `[n]/`
    std::vector<std::string> path;
    std::optional<std::string> text;
    std::optional<Engine::Vector2> share; // of the screen, from its top left
    std::size_t ordinal = 0;              // 1 for the first match; 0 for all
};

}
