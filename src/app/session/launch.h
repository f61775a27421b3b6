#pragma once

namespace Fennowick
{

/// Starts the game on the phone that exists: the launch step, and a request for the splash scene. Call it once, before
/// the first frame. The game ends on `Platform::Application::OnQuitting`.
void LaunchGame();

}
