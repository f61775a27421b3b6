#pragma once

#include "engine/resources/content_check.h"
#include "engine/resources/resources.h"
#include "foundation/prelude.h"

namespace Velmora
{
struct BaseResourcesDatabase
{
    static constexpr std::string_view RESOURCES_DIRECTORY = "Databases/";
    /// Where the databases are authored.
    static constexpr std::string_view BASE_DIRECTORY = "assets/tables/Databases/";
};

/// An authored look-up table of which there is one: the record `T`, which
/// derives from this, read from assets/tables/Databases/<T>.yaml on first use.
/// Main thread only.
template <class T>
struct ResourcesDatabase : BaseResourcesDatabase
{
    static const std::string& ResourcesPath()
    {
        static const std::string path = std::string(RESOURCES_DIRECTORY) + ShortTypeName(typeid(T));
        return path;
    }

    /// Null while there is no such file.
    static T* Instance() { return Resources::LoadTable<T>(ResourcesPath()); }
};
} // namespace Velmora

/// Has the content check read a database. Put it in the database's source file,
/// inside its namespace.
#define REGISTER_DATABASE(Type) REGISTER_TABLE(Type, "Databases/" #Type)
