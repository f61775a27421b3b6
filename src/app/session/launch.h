#pragma once

#include "foundation/prelude.h"

#include <functional>

namespace Velmora::Utils
{
class IDeveloperDetectionModel;
}

namespace Fennowick
{

class IFirebaseAuthStateProvider;

/// Starts the game on the phone that exists: the launch step, and a request for the splash scene. Call it once, before
/// the first frame. The game ends on `Platform::Application::OnQuitting`.
void LaunchGame();

/// What the developer tools add to the game. They register it from their own folder as the program starts, so that
/// the game itself does not depend on them.
struct DeveloperHooks
{
    /// Runs once the first scene has loaded.
    std::function<void()> AfterFirstLoad;
    /// Tells whether the signed-in account is a developer's, from the remote list.
    std::function<Owned<Utils::IDeveloperDetectionModel>(IFirebaseAuthStateProvider& signIn)> DetectDevelopers;
};

/// For a static initialiser: returns true.
bool RegisterDeveloperHooks(DeveloperHooks hooks);
/// Empty functions until the developer tools have registered.
const DeveloperHooks& RegisteredDeveloperHooks();

}
