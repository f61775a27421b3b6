#pragma once

namespace Fennowick::SceneNames
{

inline constexpr char SplashScreen[] = "SplashScreen";
inline constexpr char Loading[] = "Loading";
inline constexpr char Main[] = "Main";
/// Empty: it only keeps one scene loaded while a reload takes the others down.
inline constexpr char Reload[] = "Reload";

}
