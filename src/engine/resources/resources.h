#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/scene/template.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine
{

/// A load under way. Loads finish on the main thread in a later frame, in the order requested.
class ResourceRequest
{
public:
    Event<> OnCompleted;

    bool IsDone() const { return done; }
    /// `OnCompleted` will not be raised.
    void Cancel() { cancelled = true; }

    /// For a template request: the template, or an empty one if there is no such file.
    const Template& GetTemplate() const { return loaded; }

private:
    friend class RequestQueue;

    Template loaded;
    bool done = false;
    bool cancelled = false;
};

/// The files under assets/, and what the tools generate from them. Paths are relative and use slashes. Reading is safe
/// from any thread; what is loaded stays for the life of the process, unless it is released.
namespace Resources
{

bool Exists(std::string_view file);
/// Where the file lies on disk; empty if nowhere.
std::string Locate(std::string_view file);
std::optional<std::string> ReadFile(std::string_view file);
/// The files below a folder that have this extension, sorted, without the folder and the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// A text resource, named without its ".json" or ".txt".
std::optional<std::string> LoadText(std::string_view path);

/// <kind>/<path>.yaml with its includes, parameters and repeats expanded. Throws `ContentError`.
const Value& LoadContent(std::string_view kind, std::string_view path);
bool HasContent(std::string_view kind, std::string_view path);
/// Lets go of what `LoadContent` parsed and expanded for <kind>/<path>.yaml, for a caller that keeps what it built from
/// it; the next load reads the file again. What `LoadContent` gave for it before is gone.
void Release(std::string_view kind, std::string_view path);
/// Whether memory holds the expanded content of <kind>/<path>.yaml.
bool IsHeld(std::string_view kind, std::string_view path);

template <class T>
T& Instantiate(std::string path, Node* parent = nullptr)
{
    return Template(std::move(path)).Instantiate<T>(parent);
}

std::shared_ptr<ResourceRequest> LoadTemplateAsync(std::string path);
/// Once it is done, `LoadTable` answers without reading a file.
std::shared_ptr<ResourceRequest> LoadTableAsync(std::string path);

namespace Detail
{
void* LoadTable(std::string_view path, const std::type_info& type, std::shared_ptr<void> (*read)(const Value&));
}

/// The record in tables/<path>.yaml, read once; null if there is no such file. Main thread only. Only the record is
/// kept, not the content it was read from.
template <class T>
T* LoadTable(std::string_view path)
{
    return static_cast<T*>(Detail::LoadTable(path, typeid(T), [](const Value& content) -> std::shared_ptr<void> {
        ReadOptions options;
        options.IsContent = true;
        auto table = std::make_shared<T>();
        Codec<T>::Read(content, *table, options);
        return table;
    }));
}

/// Puts a file in front of those on disk until the engine shuts down: a test's own content.
void Provide(std::string file, std::string text);

}
}
