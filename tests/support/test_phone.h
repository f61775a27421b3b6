#pragma once

#include "platform/phone/phone.h"

#include <optional>
#include <string_view>

namespace Testing
{

/// A phone on temporary folders, which go with it. Make it the first member of
/// a fixture whose subject touches the data folder, the preferences or a local
/// service.
class TestPhone
{
public:
    Platform::RecordingShell Shell;

    TestPhone();
    ~TestPhone();

    /// Replaces conditions.json.
    void SetConditions(std::string_view json);
    /// Ends the phone and starts it again on the same services folder: as itself,
    /// or under another name as a second phone.
    void Restart(std::string_view name = "device");

private:
    std::filesystem::path root;
    std::optional<Platform::Phone> phone;
};

} // namespace Testing
