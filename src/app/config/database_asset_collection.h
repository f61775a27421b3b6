#pragma once

#include "foundation/pools/resources_database.h"

#include <string>
#include <vector>

namespace Fennowick
{

/// Tables that are kept as JSON texts, found by the name of their file.
struct DatabaseAssetCollection : ResourcesDatabase<DatabaseAssetCollection>
{
    /// Paths of text resources.
    std::vector<std::string> Databases;

    /// Throws when none has that name.
    std::string Get(std::string_view databaseName) const;

    template <class T>
    T FromJson(std::string_view databaseName) const
    {
        return Engine::FromJson<T>(Get(databaseName));
    }

    static void Describe(auto& fields, auto& self) { fields("databases", self.Databases); }
};

/// The base of a table that is one text of the collection. It is empty until `Load` is called.
template <class Database, class List>
class GenericJSONDatabase
{
public:
    virtual ~GenericJSONDatabase() = default;

    static Database& Instance()
    {
        static Database instance;
        return instance;
    }

    static std::string ReadFromPath(std::string_view path) { return DatabaseAssetCollection::Instance()->Get(path); }

    const List& Collection() const { return collection; }
    void Load() { collection = FromJson<List>(ReadFromPath(Path())); }

protected:
    /// The name of the table's text in the collection.
    virtual std::string Path() const = 0;

private:
    List collection;
};

/// The common base of authored tables whose entries are `T`.
template <class T>
struct GenericDatabase
{
};

}
