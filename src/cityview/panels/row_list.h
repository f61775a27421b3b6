#pragma once

#include "engine/scene/template.h"
#include "foundation/prelude.h"

#include <vector>

namespace Fennowick
{
/// The rows of a list in a panel. Panels outlive the city, so rows are made once and shown again with other
/// entries; those left over are hidden. Iterating gives the rows that are in use.
template <class Row>
class RowList
{
public:
    Template RowTemplate;
    Handle<Node> Container;

    /// Sets one row up for each entry. `connect` is called once for every row that has to be made.
    void Show(const auto& entries, auto connect)
    {
        while (made.size() < entries.size())
        {
            Row& row = RowTemplate.Instantiate<Row>(&*Container);
            row.GetNode().SetName(row.GetNode().Name() + std::to_string(made.size() + 1));
            made.push_back(row);
            connect(row);
        }
        used = entries.size();
        for (size_t i = 0; i < made.size(); ++i)
        {
            if (i < used)
                made[i]->Setup(entries[i]);
            made[i]->GetNode().SetActive(i < used);
        }
    }

    auto begin() const { return made.begin(); }
    auto end() const { return made.begin() + used; }
    size_t size() const { return used; }
    Row& operator[](size_t index) const { return *made.at(index); }

private:
    std::vector<Handle<Row>> made;
    size_t used = 0;
};
}
