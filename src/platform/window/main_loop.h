#pragma once

namespace Platform
{

class Window;

/// Steps and draws frames at the device's frame rate until the application is asked to quit. In the background nothing
/// is drawn and game time stands still, while posted work still runs.
void RunMainLoop(Window& window);

}
