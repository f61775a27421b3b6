#include "app/save/game_save_data.h"

#include "platform/phone/application.h"

// Reading and writing the whole save is compiled here, once.
namespace Velmora::Persistence
{
namespace
{
/// The clock's count alone, as the save holds it.
struct CountOfTheClock
{
    struct Session
    {
        ClockLedger Clock;

        static void Describe(auto& fields, auto& self) { fields("clock", self.Clock); }
    };
    Session GameSessionData;

    static void Describe(auto& fields, auto& self) { fields("gameSessionData", self.GameSessionData); }
};
}

template <class T>
std::string GameSaveFile<T>::ToJson(int indent) const
{
    return WriteValue(*this).ToJson(indent);
}

template <class T>
std::shared_ptr<GameSaveFile<T>> GameSaveFile<T>::FromJson(std::string_view text)
{
    const Value document = Value::ParseJson(text);
    // Any other member may be missing, but without this one the text would pass for a new game.
    if (!document["model"].IsObject())
        throw FormatError("The text holds no save model.");
    // Past that, a value that the game cannot take costs that value alone, and never the player's city.
    Engine::Mending mending("The save");
    // Its moments are read against the readings of the clock that it holds, which are read first, without a word: the
    // whole says what it mends there.
    Engine::Mending quietly("The save");
    quietly.Quiet();
    CountOfTheClock counted;
    ReadStored(document["model"], counted, quietly);
    mending.Know(counted.GameSessionData.Clock);
    auto save = std::make_shared<GameSaveFile>();
    ReadStored(document, *save, mending);
    return save;
}

template <class T>
std::shared_ptr<GameSaveFile<T>> GameSaveFile<T>::Clone() const
{
    return FromJson(ToJson());
}

template struct GameSaveFile<Fennowick::GameSaveData>;

}

namespace Fennowick
{

constexpr int ReadableIndent = 2;

std::string GameSessionData::ToString() const
{
    return WriteValue(*this).ToJson(ReadableIndent);
}

GameContextData& GameSaveData::CreateGameContextModel(MapId mapId, const std::vector<WorkstationId>& workstationIds)
{
    return GameContextsData[mapId] = GameContextData(mapId, workstationIds);
}

GameContextData* GameSaveData::GetGameContextModel(MapId id)
{
    const auto found = GameContextsData.find(id);
    return found == GameContextsData.end() ? nullptr : &found->second;
}

void GameSaveData::UpdateVersionHistory()
{
    AddToHistory(SemanticVersion(Platform::Application::Version()));
}

}
