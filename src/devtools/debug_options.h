#pragma once

#include "economy/ids/workstation_id.h"
#include "foundation/prelude.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Fennowick
{

class GameContext;
class GameSession;

/// What a developer can do to the running game from the debug console. It lasts as long as the process and works on
/// whichever session is current. An option that needs a session or a city fails without one, and the console logs that.
class VelmoraDebugOptions final : public Disposable
{
public:
    /// Makes the one container, and lists its options. The launch has it called once the first scene has loaded.
    static void Init();

    VelmoraDebugOptions();

private:
    // Each adds one or two categories. They are in game_options.cpp, city_options.cpp and save_options.cpp.
    void AddCurrencyOptions();
    void AddGameplayOptions();
    void AddEventOptions();
    void AddCardOptions();
    void AddSystemOptions();
    void AddBenchmarkOptions();
    void AddWorkstationOptions();
    void AddSaveOptions();
    void AddUtilityOptions();
    void AddCloudOptions();

    void AddButton(std::string category, std::string name, std::function<void()> action);

    std::int64_t moneyPower = 0;
    /// The last city asked for. Only kept: what the option shows is the city that is open.
    int activeMap = 0;
    WorkstationId selectedWorkstation = WorkstationId::Invalid;
    Handle<Node> fpsCounter;
};

/// What the options work on.
namespace DebugTargets
{

/// Null unless a city has finished opening.
GameContext* OpenCity();
/// These two throw unless a city has finished opening.
GameContext& City();
GameSession& Session();

}

}
