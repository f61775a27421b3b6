/*
 * Runs the benchmarks chosen on the command line, with only errors logged to the console, then
 * shuts the frame down.
 */
#include "engine/core/frame.h"
#include "engine/core/log.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    Engine::Frame::Shutdown();
}
