#pragma once

#include "foundation/pools/object_pool.h"
#include "foundation/pools/singleton_component.h"

#include <map>
#include <string>

namespace Velmora
{
/// Owns every pool by name for the life of the process, and parks their idle
/// objects far outside the city.
class ObjectPoolManager final : public SingletonComponent<ObjectPoolManager>
{
public:
    static void Describe(auto& fields, auto& self) { fields("outOfBoundsPosition", self.outOfBoundsPosition); }

    /// For a name that exists, the template and the preload count are ignored.
    ObjectPool& GetOrCreatePool(const std::string& poolName, const Template& objectTemplate, int preloadSize = 0);
    /// Throws DuplicateKeyError for a name that exists.
    ObjectPool& CreatePool(const std::string& poolName, const Template& objectTemplate, int preloadSize = 0);
    /// Throws KeyNotFoundError.
    ObjectPool& GetPool(const std::string& poolName);

private:
    void WhenCreated() override;

    Vector3 outOfBoundsPosition{-999, 0, 0};
    std::map<std::string, ObjectPool> pools;
};
} // namespace Velmora
