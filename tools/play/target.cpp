/*
 * Reads how a script names a thing and finds the matching nodes. Read sorts the word into a text,
 * a position or a path, and ReadPath breaks a path into names, a number and the scope before it.
 * Nothing is looked up until Nodes is called, and each call searches the scenes afresh, so one
 * target can be asked again after every frame.
 */
#include "play/target.h"

#include "engine/canvas/text.h"
#include "engine/core/screen.h"
#include "engine/scene/scene.h"
#include "play/condition.h"

#include <algorithm>
#include <fnmatch.h>

namespace Play
{
using namespace Engine;

Target Target::Read(Call& call)
{
    Target target;
    const Word word = call.Take();
    target.name = word.Quoted ? '"' + word.Text + '"' : word.Text;
    if (word.Quoted)
    {
        target.text = word.Text;
        if (call.TakeIf("in"))
        {
            target.name += " in " + call.Peek().Text;
            target.ReadPath(call.Text());
        }
    }
    else if (word.Text.starts_with('@'))
    {
        const std::size_t comma = word.Text.find(',');
        const auto x = ParseNumber(word.Text.substr(1, comma - 1));
        // Without a comma, npos + 1 wraps to 0 and this takes the whole word, whose `@` is no part
        // of a number.
        const auto y = ParseNumber(word.Text.substr(comma + 1));
        if (!x || !y)
            Fail("`{}` is not a position such as @0.5,0.25", word.Text);
        target.share = Vector2(*x, *y);
    }
    else
        target.ReadPath(word.Text);
    return target;
}

void Target::ReadPath(std::string_view word)
{
    // `List/Row[2]/Label` splits into the scope `List/Row[2]` and the rest `Label`. The scope is
    // read the same way, so earlier brackets nest further.
    if (const std::size_t split = word.rfind("]/"); split != word.npos)
    {
        Target above;
        above.ReadPath(word.substr(0, split + 1));
        scope = std::make_shared<const Target>(std::move(above));
        word.remove_prefix(split + 2);
    }
    if (const std::size_t bracket = word.rfind('['); word.ends_with(']') && bracket != word.npos)
    {
        // What is not a number becomes 0 and fails the range check, which also keeps the cast
        // below within bounds.
        const double number = ParseNumber(word.substr(bracket + 1, word.size() - bracket - 2)).value_or(0);
        if (number < 1 || number > 1e6)
            Fail("in `{}`, the brackets must hold a number from 1 up", word);
        ordinal = static_cast<std::size_t>(number);
        word = word.substr(0, bracket);
    }
    for (std::size_t start = 0; start <= word.size();)
    {
        const std::size_t end = std::min(word.find('/', start), word.size());
        path.emplace_back(word.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<Vector2> Target::Position() const
{
    return share ? std::optional(Vector2(share->x, 1 - share->y) * Screen::Size()) : std::nullopt;
}

std::vector<Node*> Target::Nodes() const
{
    std::vector<Node*> found;
    if (share)
        return found;
    std::vector<Node*> tops;
    // The search starts at the children of the scope's matches, so that a scope node cannot match
    // the rest of the path itself.
    if (scope)
        for (const Node* above : scope->Nodes())
            tops.insert(tops.end(), above->Children().begin(), above->Children().end());
    else
        for (const Scene* scene : Scenes::All())
            tops.insert(tops.end(), scene->Roots().begin(), scene->Roots().end());
    for (Node* top : tops)
    {
        if (!path.empty())
            Collect(*top, 0, found);
        else if (top->IsActive())
            found.push_back(top);
    }
    // The number is applied before the text: `"OK" in Row[2]` picks the second row and then looks
    // for the label in it. A number beyond the matches finds nothing.
    if (ordinal > 0)
        found = ordinal <= found.size() ? std::vector{found[ordinal - 1]} : std::vector<Node*>{};
    return text ? WithText(found) : found;
}

/// `matched` names of the path have been met above this node.
void Target::Collect(Node& node, std::size_t matched, std::vector<Node*>& found) const
{
    if (!node.IsActive())
        return;
    // Names may skip levels: `Panel/Button` also finds Panel/Row/Button, as a node that does not
    // match passes the count on unchanged. The count is a copy, so a match affects only the nodes
    // below it.
    if (fnmatch(path[matched].c_str(), node.Name().c_str(), 0) == 0)
    {
        if (matched + 1 == path.size())
            found.push_back(&node);
        else
            ++matched;
    }
    for (Node* child : node.Children())
        Collect(*child, matched, found);
}

/// Labels that read exactly so come before those that only contain the text.
std::vector<Node*> Target::WithText(const std::vector<Node*>& scopes) const
{
    std::vector<Node*> exact;
    std::vector<Node*> partial;
    for (const Node* scope : scopes)
    {
        for (Text* label : scope->GetComponentsInChildren<Text>())
        {
            const std::string shown = label->PlainText();
            std::vector<Node*>& list = shown == *text ? exact : partial;
            // Scopes can lie inside one another, so the same label may turn up twice and is kept
            // once.
            if (shown.find(*text) != std::string::npos && std::ranges::count(list, &label->GetNode()) == 0)
                list.push_back(&label->GetNode());
        }
    }
    exact.insert(exact.end(), partial.begin(), partial.end());
    return exact;
}

}
