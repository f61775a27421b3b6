/*
 * Builds tables from a text, a resource or a web request, and finds and decodes cells for the
 * typed access in the header. Each source hands its text to the same reader, so they share one set
 * of rules for lines and cells.
 */
#include "foundation/csv/csv.h"

#include "engine/resources/resources.h"
#include "foundation/text/string_extensions.h"
#include "platform/web/web_request.h"

#include <algorithm>

namespace Velmora
{
CSV CSV::Read(std::string_view text)
{
    Rows rows;
    // Rows count only the lines that are kept, so a row's index can be lower than its line's place
    // in the text.
    for (const std::string& line : StringExtensions::Split(text, '\n'))
        if (const std::string_view trimmed = StringExtensions::Trim(line); !trimmed.empty())
            rows.push_back(StringExtensions::Split(trimmed, ','));
    return CSV(std::move(rows));
}

CSV CSV::ReadFromResources(const std::string& resourcesPath)
{
    // A file with the .csv ending takes precedence over a text resource of the same name.
    auto text = Resources::ReadFile(resourcesPath + ".csv");
    if (!text)
        text = Resources::LoadText(resourcesPath);
    if (!text)
        throw KeyNotFoundError("There is no text resource \"" + resourcesPath + "\".");
    return Read(*text);
}

// The parameters are taken by value because the coroutine outlives the call that starts it. The
// callback runs after a failure too.
Routine CSV::ReadWebRequest(std::string path, std::function<void(CSV)> whenRead)
{
    Platform::WebRequest request(path);
    while (!request.IsDone())
        co_yield NextFrame();
    const bool succeeded = request.GetResult() == Platform::WebRequest::Result::Success;
    if (!succeeded)
        Log::Error("Failed to fetch a table: {}", request.Error());
    whenRead(succeeded ? Read(request.Body()) : CSV());
}

std::string CSV::ToString() const
{
    // Rows are not parted: the rows "a,b" and "c" read "a,b,c,".
    std::string text;
    for (const std::string& cell : ValuesEnumerator())
        text += cell + ",";
    return text;
}

const std::string* CSV::Find(int row, int column) const
{
    // A negative index is an error, while one past the end gives null. The row is tested before it
    // is used to reach the columns.
    if (row < 0 || column < 0)
        throw OutOfRangeError(row < 0 ? "row" : "column");
    return row < RowCount() && column < std::ssize(csv[row]) ? &csv[row][column] : nullptr;
}

// Names are tried before numbers, and the results are joined bit by bit: with members A = 1 and B
// = 4, "A, B" gives 5.
std::int64_t CSV::ParseMembers(const std::string& cell, const EnumNames& names)
{
    std::int64_t flags = 0;
    for (const std::string& piece : StringExtensions::Split(cell, ','))
    {
        const std::string_view name = StringExtensions::Trim(piece);
        if (const auto member = std::ranges::find(names.Entries(), name, &EnumNames::Entry::Name);
            member != names.Entries().end())
            flags |= member->Number;
        else if (const auto number = TryParseInt(name))
            flags |= *number;
        else
            throw ArgumentError("There is no member named \"" + std::string(name) + "\".");
    }
    return flags;
}
} // namespace Velmora
