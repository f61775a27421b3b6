#pragma once

#include "foundation/persistence/game_save_file.h"

#include <memory>

namespace Fennowick
{

/// A save in the account's hands, shared like the save store's own pointer. It is a plain class so that the tasks,
/// events and comparisons that carry it never need the game's record, which this floor cannot see. Compare it through
/// `get()` with the store's pointer.
class SaveRef
{
public:
    SaveRef() = default;
    SaveRef(std::nullptr_t) {}
    SaveRef(std::shared_ptr<GameSave> save) : save(std::move(save)) {}

    GameSave* get() const { return save.get(); }
    GameSave* operator->() const { return save.get(); }
    explicit operator bool() const { return save.get() != nullptr; }
    bool operator==(const SaveRef& other) const { return save.get() == other.save.get(); }
    operator const std::shared_ptr<GameSave>&() const { return save; }

private:
    std::shared_ptr<GameSave> save;
};

}
