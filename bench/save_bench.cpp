/*
 * Times how long the calling thread is held up by starting a flush of a large save. LateSave fills
 * the model, and SaveFlush stores it once before the loop. Each round then starts a flush with the
 * clock running and waits for it with the clock paused. Everything is written under a temporary
 * folder that is removed at the end.
 */
#include "app/save/game_save_data.h"
#include "app/save/persistence.h"
#include "app/save/sports_save_migration.h"
#include "foundation/persistence/persistence_file_manager.h"
#include "platform/phone/phone.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace Fennowick
{
namespace
{

/// A player at the end of the game: six cities, a full album, every quest done, a calendar and a week of rewards.
std::shared_ptr<GameSave> LateSave()
{
    using enum WorkstationId;
    const auto save = std::make_shared<GameSave>();
    GameSaveData& model = save->Model;
    GameSessionData& session = model.GameSessionData;
    // The number serves as both the map id and the wallet index, so each city gets a wallet entry
    // of its own.
    for (int number = 0; number < 6; ++number)
    {
        GameContextData& city = model.CreateGameContextModel(
            static_cast<MapId>(number), {Workstation1, Workstation2, Workstation3, Workstation4, Workstation5});
        for (MapAttractionData& venue : city.Attractions)
            venue.IncomeLevel = 1250;
        for (int upgrade = 0; upgrade < 7; ++upgrade)
            city.EpicUpgrades.Upgrades[upgrade] = 5;
        city.AnalyticsData = {6000, 90, 90};
        model.PlayerModel.SoftCurrencyWallets[number] = {Number(987.654321, 12), Number(123.456789, 11)};
        session.QuestData.VisibleQuestIds[city.Id] = {1, 2, 3};
    }
    for (int card = 0; card < 30; ++card)
        model.PlayerModel.Inventory.Items[fmt::format("card_{}", card)] = 4;
    for (int quest = 0; quest < 300; ++quest)
        session.QuestData.CompletedQuestIds.insert(quest);
    session.Tutorial.Dynamic.Steps.assign(7, {TutorialStepId::QuestsUnlock, 0, true});
    session.DailyRewardData.Entries.assign(7, {739000, true});
    session.SportsCalendar.ActiveSchedule = std::make_shared<CalendarScheduleData>();
    // One reading of the clock is shared by all eight copies of the event.
    const DateTime now = DateTime::UtcNow();
    session.SportsCalendar.ActiveSchedule->EventsData.assign(8, {"Cup",
                                                                 MapId::Map5,
                                                                 Workstation5,
                                                                 CalendarEventType::RoundTime,
                                                                 "Main/a_title",
                                                                 "Main/a_description",
                                                                 now,
                                                                 {2.5f, 120, now}});
    return save;
}

/// The main thread's share of a flush: taking the text and handing it to the worker that writes.
void SaveFlush(benchmark::State& state)
{
    // The process id in the name keeps runs that overlap out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("harbourdale-bench-{}", getpid());
    {
        // The inner block makes the store, the phone and the shell go out of scope before their
        // folder is removed. The shell is declared first, so it outlives the phone that was given
        // it.
        Platform::RecordingShell shell;
        const Platform::Phone phone(folder / "device", folder / "services", shell);
        Velmora::Persistence::PersistenceFileManager::Initialize();
        const auto store = Persistence::Builder()
                               .WithoutCryptography()
                               .WithMigrations(std::make_unique<SportsSaveMigration>())
                               .Build();
        // Runs work posted to this thread until the task is complete, then takes its result.
        const auto finish = [](const Task<>& task) {
            Threads::RunPostedWorkUntil([&] { return task.IsCompleted(); }, 10);
            task.Result();
        };
        finish(store->Overwrite(LateSave()));

        for ([[maybe_unused]] const auto iteration : state)
        {
            const Task<> flush = store->Flush(false);
            // Only the call to Flush is timed. Waiting for it here, off the clock, keeps one
            // round's flush from overlapping the next.
            state.PauseTiming();
            finish(flush);
            state.ResumeTiming();
        }
        state.counters["bytes"] = static_cast<double>(store->GameSaveFile()->ToJson().size());
    }
    std::filesystem::remove_all(folder);
}
// The count is fixed because the library otherwise picks it from the measured time, which leaves
// out the paused waiting: short timed calls would lead to very many slow rounds.
BENCHMARK(SaveFlush)->Name("Save/Flush")->Unit(benchmark::kMicrosecond)->Iterations(300);

}
}
