#pragma once

#include <vector>

namespace Engine
{

/// Finds room for pictures on pages of one width. Each picture goes where its bottom edge lies highest on the outline
/// of what the page holds already, so that pictures of any mix of heights fill a page with little left between them.
/// A page is `height` rows, or as many as a taller picture needs up to `tallest`.
class AtlasPacker
{
public:
    struct Spot
    {
        int Page = 0;
        /// Of the picture's top left corner, from the page's top left.
        int X = 0;
        int Y = 0;
    };

    AtlasPacker(int width, int height, int tallest);

    /// Opens a page when none has room. The picture must be at most `width` wide and `tallest` high.
    Spot Place(int width, int height);

    int PageCount() const { return static_cast<int>(pages.size()); }
    int PageHeight(int page) const { return pages[page].Height; }

private:
    /// A stretch of the outline: from `X`, `Width` columns are filled down to row `Bottom`.
    struct Step
    {
        int X = 0;
        int Bottom = 0;
        int Width = 0;
    };
    struct Page
    {
        int Height = 0;
        std::vector<Step> Outline;
    };

    bool TryPlace(Page& page, int width, int height, Spot& spot) const;

    int width;
    int height;
    int tallest;
    std::vector<Page> pages;
};

}
