#pragma once

#include "foundation/errors.h"
#include "foundation/text/number_text.h"

#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

namespace Velmora
{
/// A table of comma-separated cells. There is no quoting: a comma always separates. Rows may differ in length.
class CSV
{
public:
    using Rows = std::vector<std::vector<std::string>>;

    explicit CSV(Rows rows = {}) : csv(std::move(rows)) {}

    /// Lines are trimmed and empty ones dropped; cells are not trimmed.
    static CSV Read(std::string_view text);
    /// Throws KeyNotFoundError if there is no such text resource.
    static CSV ReadFromResources(const std::string& resourcesPath);
    /// Fetches the address and hands its table over. A failure is logged and gives an empty table.
    static Routine ReadWebRequest(std::string path, std::function<void(CSV)> whenRead);

    int RowCount() const { return static_cast<int>(csv.size()); }

    /// The cell as a text, number, truth value or described enumeration; nothing beyond the end of the table or its
    /// row. Throws FormatError for a cell of another form, OverflowError for a number that does not fit, and
    /// ArgumentError for an unknown member of an enumeration.
    template <class T>
    std::optional<T> GetValue(int row, int column) const
    {
        const std::string* cell = Find(row, column);
        return cell ? std::optional<T>(Convert<T>(*cell)) : std::nullopt;
    }

    /// Every cell, row by row.
    auto ValuesEnumerator() const { return std::views::join(csv); }
    std::string ToString() const;

private:
    const std::string* Find(int row, int column) const;
    /// A name in its exact case, a number, or several of them parted by commas.
    static std::int64_t ParseMembers(const std::string& cell, const EnumNames& names);

    template <class T>
    static T Convert(const std::string& cell)
    {
        if constexpr (std::is_same_v<T, bool>)
            return ParseBool(cell);
        else if constexpr (DescribedEnum<T>)
            return static_cast<T>(Narrow<std::underlying_type_t<T>>(ParseMembers(cell, NamesOfEnum(T{}))));
        else if constexpr (std::is_same_v<T, std::uint64_t>)
            return ParseUInt64(cell);
        else if constexpr (std::is_integral_v<T>)
            return Narrow<T>(ParseInt64(cell));
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(ParseDouble(cell));
        else
            return cell;
    }

    template <class Integer>
    static Integer Narrow(std::int64_t number)
    {
        if (!std::in_range<Integer>(number))
            throw OverflowError("The number " + std::to_string(number) + " is out of range.");
        return static_cast<Integer>(number);
    }

    Rows csv;
};

/// Makes one record of each row after the two header rows. The record binds its fields to columns:
///
///     static void DescribeColumns(auto& columns, auto& self) { columns(0, self.Name)(2, self.Price); }
///
/// A missing cell gives zero. A cell of the wrong form is logged and skipped; any other failure ends the parse.
class CSVParser
{
public:
    static constexpr int HeaderRows = 2;

    template <class T>
    static std::vector<T> Parse(const CSV& csv)
    {
        std::vector<T> records;
        for (RowReader columns{csv, HeaderRows}; columns.Row < csv.RowCount(); ++columns.Row)
            T::DescribeColumns(columns, records.emplace_back());
        return records;
    }

    template <class T>
    static std::vector<T> Parse(std::string_view rawCSV)
    {
        return Parse<T>(CSV::Read(rawCSV));
    }

    template <class T>
    static std::vector<T> ParseFromResources(const std::string& resourcesPath)
    {
        return Parse<T>(CSV::ReadFromResources(resourcesPath));
    }

private:
    struct RowReader
    {
        const CSV& Table;
        int Row;

        template <class Field>
        RowReader& operator()(int columnIndex, Field& field)
        {
            try
            {
                field = Table.GetValue<Field>(Row, columnIndex).value_or(Field{});
            }
            catch (const FormatError&)
            {
                Log::Error("Failed to parse {} to {}", *Table.GetValue<std::string>(Row, columnIndex),
                           ShortTypeName(typeid(Field)));
            }
            return *this;
        }
    };
};
} // namespace Velmora
