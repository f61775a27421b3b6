/*
 * Parses argument lists and checks the resulting folders and window size, or that the list is
 * refused with std::invalid_argument.
 */
#include "platform/window/command_line.h"

#include <gtest/gtest.h>

#include <vector>

using Platform::CommandLine;
using Arguments = std::vector<const char*>;

TEST(CommandLineTest, FoldersDefaultToTheUsersDataHome)
{
    // Overwrites any value already there, and stays set for later tests in the process.
    setenv("XDG_DATA_HOME", "/somewhere", 1);
    const auto flags = CommandLine::Parse(Arguments{"--size", "720x1280", "--data-dir", "mine"});
    EXPECT_EQ(flags.DataDir, "mine");
    EXPECT_EQ(flags.ServicesDir, "/somewhere/harbourdale/services");
    EXPECT_EQ(flags.Size.Width, 720);
    EXPECT_EQ(flags.Size.Height, 1280);
}

TEST(CommandLineTest, RefusesWhatItDoesNotUnderstand)
{
    // Among these are a flag without its value, an empty folder, a size without a height or with a
    // width of 0, and text left after the numbers.
    const std::vector<Arguments> cases{{"--fast"},
                                       {"save"},
                                       {"--data-dir"},
                                       {"--data-dir", ""},
                                       {"--size", "540"},
                                       {"--size", "0x960"},
                                       {"--size", "540x960px"}};
    for (const Arguments& arguments : cases)
        EXPECT_THROW(CommandLine::Parse(arguments), std::invalid_argument) << arguments.back();
}
