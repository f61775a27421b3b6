/*
 * Turns each mistake that the content check returns into its own non-fatal failure.
 */
#include "engine/resources/content_check.h"
#include "support/engine_test.h"

using Content = EngineTest;

TEST_F(Content, EveryFileLoadsAndEveryReferenceHolds)
{
    for (const std::string& mistake : Engine::ContentCheck::Run())
        ADD_FAILURE() << mistake;
}
