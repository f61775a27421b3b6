#pragma once

#include "engine/scene/node.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{
class Text;
}

namespace Play
{

class Target;

/// What the player has before their eyes in this frame. It is stale after the next step.
class ScreenView
{
public:
    ScreenView();

    /// The pixels in which the node or anything below it shows; nothing when it is faded out, clipped or off screen.
    /// Something else may still lie over it.
    std::optional<Engine::Rect> Area(const Engine::Node& node) const;
    std::vector<Engine::Node*> Visible(const Target& target) const;

    /// A point at which a finger would really reach the node, as near to its middle as there is one.
    std::optional<Engine::Vector2> TouchPoint(const Engine::Node& node) const;
    /// The same for the first of the target's nodes that has one.
    std::optional<Engine::Vector2> TouchPoint(const Target& target) const;
    std::string WhyUnreachable(const Target& target) const;

    /// The visible labels on and below the node, joined by blanks.
    std::string TextOf(const Engine::Node& node) const;
    /// Every visible label's text, but for those below a node of one of these names.
    std::vector<std::string> TextsOutside(std::initializer_list<std::string_view> names) const;
    /// One line for each label and each thing that takes touches, or for those below a node.
    std::string Describe(const Engine::Node* below = nullptr) const;
    /// One line for each visible label that is clipped, or shows a term or an unfilled placeholder.
    std::vector<std::string> TextFaults() const;

private:
    std::unordered_map<const Engine::Node*, Engine::Rect> areas;
    std::vector<Engine::Text*> labels;
    std::vector<Engine::Node*> listed;
};

/// The nearest node from this one upwards that takes presses or clicks; null if there is none.
const Engine::Node* ReceiverOf(const Engine::Node* node);

}
