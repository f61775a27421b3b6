/*
 * Sends four messages to the log and checks that those over 4096 bytes are cut without splitting a
 * letter, with their full length added at the end.
 */
#include "engine/core/log.h"

#include "support/engine_test.h"

using namespace Engine;
using LogLines = EngineTest;

TEST_F(LogLines, AnEntryOfAnyLengthIsCutToItsBeginningAndItsLength)
{
    std::vector<std::string> heard;
    const Subscription listener =
        Log::OnEntry().Subscribe([&](const LogEntry& entry) { heard.push_back(entry.Message); });
    // Two bytes for each letter, so that a cut at any byte could split one.
    std::string letters;
    while (letters.size() < 100'000)
        letters += "\xc3\xa9";
    for (const std::string& message : {std::string("short"), std::string(4096, 'x'), "x" + letters, letters})
        Log::Info(message);

    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0], "short");
    EXPECT_EQ(heard[1], std::string(4096, 'x')) << "as long as it may be";
    // The leading x moves the two-byte letters to odd offsets, so a cut at 4096 would split one;
    // it falls back to 1 + 4094 = 4095 bytes.
    EXPECT_EQ(heard[2], "x" + letters.substr(0, 4094) + "... (100001 bytes)");
    EXPECT_EQ(heard[3], letters.substr(0, 4096) + "... (100000 bytes)");
}
