/*
 * Turns a parsed content file into plain data by carrying out its directives. Apply binds the
 * arguments of a file or piece to its parameters, Expand walks the values below, and Include finds
 * the body that a `use` names and hands it back to Apply. Names are looked up through a chain of
 * scopes that live on the call stack and point outwards, so no scope may outlive the call that
 * made it. The include depth is the only state that changes between calls.
 */
#include "engine/resources/expander.h"

#include "engine/core/errors.h"
#include "engine/resources/formula.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

namespace Engine
{
namespace
{

constexpr int MaxIncludeDepth = 32;

// Keys that steer the expansion; ExpandMap leaves them out of the result. "items" is not among
// them, because Append looks for it in the expanded map.
bool IsDirective(std::string_view key)
{
    constexpr std::string_view Directives[] = {"params", "let",  "define", "use", "with",    "into",
                                               "repeat", "each", "as",     "if",  "fragment"};
    return std::ranges::find(Directives, key) != std::end(Directives);
}

// Lays `over` on `base`: maps merge key by key, lists under `children` or `parts` grow at the end,
// and anything else is replaced. With {size: {x: 1, y: 2}} below {size: {x: 5}}, x becomes 5 and y
// stays 2.
void Merge(Value& base, Value over)
{
    for (auto& [key, value] : over.Members())
    {
        Value* existing = base.Find(key);
        if (existing && existing->IsArray() && value.IsArray() && (key == "children" || key == "parts"))
            std::ranges::move(value.Items(), std::back_inserter(existing->Items()));
        else if (existing && existing->IsObject() && value.IsObject())
            Merge(*existing, std::move(value));
        else
            base.Set(key, std::move(value));
    }
}

/// The nearest map with that `name` among the `children` and `parts`; in "A/B", B below A.
Value* FindNamed(Value& top, std::string_view path)
{
    const size_t slash = path.find('/');
    // Breadth first, so a shallower match wins. The top itself is never compared, and in "A/B"
    // only the nearest A is searched for B. The pointers lead into the tree, which must not change
    // during the search.
    std::vector<Value*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i)
    {
        if (i > 0 && (*queue[i])["name"] == Value(path.substr(0, slash)))
            return slash == std::string_view::npos ? queue[i] : FindNamed(*queue[i], path.substr(slash + 1));
        for (const char* key : {"children", "parts"})
            if (Value* list = queue[i]->Find(key); list && list->IsArray())
                for (Value& item : list->Items())
                    queue.push_back(&item);
    }
    return nullptr;
}

/// What the text at one place in a file can see.
struct Scope
{
    const Scope* Outer = nullptr;
    Variables Named;
    // The `define` map written at this place, or null.
    const Value* Pieces = nullptr;
    // The kind an include starts from when its path names none.
    std::string_view Kind;

    // The result points to this scope and its variables, so this scope has to stay where it is
    // while the inner one is in use.
    Scope Inner() const { return {this, {&Named}, nullptr, Kind}; }
};

class Expander
{
public:
    explicit Expander(const ContentReader& read) : read(read) {}

    /// A file or a defined piece, given its arguments. Empty if an `if` rules it out.
    std::optional<Value> Apply(const Value& body, const Value& arguments, const Scope& home)
    {
        // Nested in `home`, not in the caller's scope: a piece sees the variables around its
        // definition, and a separate file sees nothing but its parameters.
        Scope scope = home.Inner();
        const Value& parameters = body["params"];
        if (!arguments.IsNull())
            for (const auto& [name, value] : arguments.Members())
                if (!parameters.Find(name))
                    value.Fail(fmt::format("there is no parameter \"{}\"", name));
        if (!parameters.IsNull())
            for (const auto& [name, byDefault] : parameters.Members())
            {
                // A given argument was already expanded where it was written and is taken as it
                // is. A default is expanded here, so it can use the parameters bound before it.
                const Value* given = arguments.Find(name);
                Value value = given ? *given : Expand(byDefault, scope).value_or(Value());
                scope.Named.Own.push_back({name, std::move(value)});
            }
        // One body can give several values here, so they travel in a map whose only key is
        // "items", which Append unpacks into the surrounding list.
        if (body.Find("repeat") || body.Find("each"))
        {
            Value repeated = Value::Array();
            AppendRepeats(body, scope, repeated);
            return Value::Object({{"items", repeated}});
        }
        return Expand(body, scope);
    }

private:
    std::optional<Value> Expand(const Value& raw, const Scope& scope)
    {
        if (raw.IsObject())
            return ExpandMap(raw, scope);
        if (raw.IsArray())
        {
            Value list = Value::Array();
            list.SetOrigin(raw.GetOrigin());
            // Each item may add no value, one or several, so the list can change its length.
            for (const Value& item : raw.Items())
                AppendRepeats(item, scope, list);
            return list;
        }
        if (!raw.IsString() || (raw.AsString().find('$') == std::string::npos && !raw.AsString().starts_with('=')))
            return raw;
        Value value = Substitute(raw, scope.Named);
        // A text that comes to null counts as absent, and its key or list item is dropped. A null
        // written as such has already been returned above as a value.
        return value.IsNull() ? std::nullopt : std::optional(std::move(value));
    }

    void AppendRepeats(const Value& raw, const Scope& scope, Value& list)
    {
        const Value* repeat = raw.Find("repeat");
        const Value* each = raw.Find("each");
        if (!repeat && !each)
            return Append(raw, scope, list);

        // Worked out once, in the scope outside the rounds; if it comes to nothing, there are no
        // rounds.
        const std::optional<Value> range = Expand(repeat ? *repeat : *each, scope);
        const int64_t count = !range ? 0 : repeat ? range->AsInteger() : std::ssize(range->Items());
        const Value* alias = raw.Find("as");
        for (int64_t i = 0; i < count; ++i)
        {
            Scope round = scope.Inner();
            // `repeat: 3` runs with $i as 0, 1 and 2, and `as: n` renames it to $n. `each` with
            // `as: foe` gives $foe and the index $foe_i; without `as` they are $it and $i.
            round.Named.Own.push_back({!alias ? "i" : alias->AsString() + (repeat ? "" : "_i"), i});
            if (each)
                round.Named.Own.push_back({alias ? alias->AsString() : "it", range->Items()[static_cast<size_t>(i)]});
            // Append ignores `repeat` and `each`, which ends the recursion. An `if` on the item is
            // tested anew in each round and can drop single rounds.
            Append(raw, round, list);
        }
    }

    void Append(const Value& raw, const Scope& scope, Value& list)
    {
        std::optional<Value> item = Expand(raw, scope);
        if (!item)
            return;
        if (Value* several = item->Find("items"); several && item->Members().size() == 1)
            std::ranges::move(several->Items(), std::back_inserter(list.Items()));
        else
            list.Append(std::move(*item));
    }

    std::optional<Value> ExpandMap(const Value& raw, const Scope& outer)
    {
        Scope scope = outer.Inner();
        scope.Pieces = raw.Find("define");
        // Each `let` sees those before it, and all are bound before `if` is tested, so the
        // condition can use them.
        if (const Value* named = raw.Find("let"))
            for (const auto& [name, formula] : named->Members())
            {
                Value value = Expand(formula, scope).value_or(Value());
                scope.Named.Own.push_back({name, std::move(value)});
            }
        if (const Value* condition = raw.Find("if"); condition && !Holds(*condition, scope))
            return std::nullopt;

        Value own = Value::Object();
        own.SetOrigin(raw.GetOrigin());
        for (const auto& [key, content] : raw.Members())
            if (!IsDirective(key))
                if (std::optional<Value> value = Expand(content, scope))
                    own.Set(ExpandKey(key, content, scope), std::move(*value));

        std::optional<Value> result = raw.Find("use") ? Include(raw, scope) : Value::Object();
        // An include that comes to nothing takes the whole map with it, own keys included. A piece
        // that is no map, such as a number, can stand for the whole if there are no own keys.
        if (!result || (!result->IsObject() && own.Members().empty()))
            return result;
        // Taking `own` whole keeps its origin, which Merge would not carry over.
        if (result->Members().empty())
            result = std::move(own);
        else
            Merge(*result, std::move(own));
        // Patches come last, so they reach children from the include as well as those added here.
        if (const Value* patches = raw.Find("into"))
            Patch(*result, Expand(*patches, scope).value_or(Value::Object()));
        return result;
    }

    bool Holds(const Value& condition, const Scope& scope)
    {
        const std::optional<Value> value = Expand(condition, scope);
        // A text with spaces that is still a text was not computed. "$a and $b" with 1 and 2 comes
        // out as "1 and 2", which would otherwise count as true for not being empty.
        if (value && value->IsString() && condition.AsString().find(' ') != std::string::npos &&
            !condition.AsString().starts_with('='))
            condition.Fail("cannot compute the condition");
        return value && !value->IsNull() && *value != Value(false) && *value != Value(0) && *value != Value("");
    }

    static std::string ExpandKey(const std::string& key, const Value& content, const Scope& scope)
    {
        if (key.find('$') == std::string::npos)
            return key;
        // A key has no origin of its own, so mistakes in it are reported at its content. With
        // $side as "left", "${side}_arm" becomes "left_arm".
        Value text(key);
        text.SetOrigin(content.GetOrigin());
        return Substitute(text, scope.Named).AsText();
    }

    static void Patch(Value& tree, Value patches)
    {
        for (auto& [name, patch] : patches.Members())
        {
            Value* target = FindNamed(tree, name);
            if (!target)
                patch.Fail(fmt::format("nothing inside is named \"{}\"", name));
            Merge(*target, std::move(patch));
        }
    }

    std::optional<Value> Include(const Value& raw, const Scope& scope)
    {
        const Value& use = raw["use"];
        std::optional<Value> target = Expand(use, scope);
        // A parameter may hold a whole piece, or nothing.
        if (!target || !target->IsString())
            return target;
        if (depth == MaxIncludeDepth)
            use.Fail("the includes form a circle");
        // Expanded in the scope of the `use`, so arguments can refer to the caller's variables,
        // which an included file cannot see.
        const Value arguments = Expand(raw["with"], scope).value_or(Value());

        std::string_view path = target->AsString();
        // The nearest enclosing `define` that holds the name wins over a file of that name.
        const Scope* home = &scope;
        while (home && !(home->Pieces && home->Pieces->Find(path)))
            home = home->Outer;

        // Within a scene, "door" means templates/door.yaml, while "scenes:door" names the kind
        // itself. The kind then views the text in `target`, which lives until this call ends.
        Scope file{nullptr, {}, nullptr, scope.Kind == "scenes" ? "templates" : scope.Kind};
        if (const size_t colon = path.find(':'); colon != std::string_view::npos)
        {
            file.Kind = path.substr(0, colon);
            path.remove_prefix(colon + 1);
        }
        const Value* body = home ? home->Pieces->Find(path) : read(file.Kind, path);
        if (!body)
            use.Fail(fmt::format("there is no {}/{}.yaml, and no such piece", file.Kind, path));

        ++depth;
        try
        {
            std::optional<Value> included = Apply(*body, arguments, home ? *home : file);
            --depth;
            return included;
        }
        catch (const ContentError& error)
        {
            // Each level adds its own place while the error passes through, so the message lists
            // the includes from the innermost outwards. The depth is not restored, as the Expander
            // ends with this ExpandContent call.
            throw ContentError(
                fmt::format("{}, used at {}:{}", error.what(), use.GetOrigin().File, use.GetOrigin().Line));
        }
    }

    const ContentReader& read;
    int depth = 0;
};

}

// A file that its own `if` rules out gives an empty map.
Value ExpandContent(const Value& file, const Value& arguments, std::string_view kind, const ContentReader& read)
{
    return Expander(read).Apply(file, arguments, Scope{nullptr, {}, nullptr, kind}).value_or(Value::Object());
}

}
