/*
 * Packs rectangles by keeping, for each page, an outline of how far down every column is filled.
 * `Place` tries the pages in the order they were opened and adds one when all refuse; `TryPlace`
 * chooses the spot and updates the outline. Space enclosed above the outline is not used again.
 */
#include "engine/canvas/atlas_packer.h"

#include "engine/core/errors.h"

#include <algorithm>
#include <limits>

namespace Engine
{

AtlasPacker::AtlasPacker(int width, int height, int tallest) : width(width), height(height), tallest(tallest) {}

AtlasPacker::Spot AtlasPacker::Place(int pictureWidth, int pictureHeight)
{
    if (pictureWidth > width || pictureHeight > tallest || pictureWidth <= 0 || pictureHeight <= 0)
        throw ArgumentError("A picture does not fit an atlas page");
    Spot spot;
    for (Page& page : pages)
        if (TryPlace(page, pictureWidth, pictureHeight, spot))
        {
            spot.Page = static_cast<int>(&page - pages.data());
            return spot;
        }
    // A new page is one step of full width at row 0, and at least as tall as the picture. With the
    // check at the top, the placement that follows cannot fail.
    pages.push_back({std::max(height, pictureHeight), {{0, 0, width}}});
    spot.Page = PageCount() - 1;
    TryPlace(pages.back(), pictureWidth, pictureHeight, spot);
    return spot;
}

bool AtlasPacker::TryPlace(Page& page, int pictureWidth, int pictureHeight, Spot& spot) const
{
    std::vector<Step>& outline = page.Outline;
    int bestBottom = std::numeric_limits<int>::max();
    std::size_t best = outline.size();
    int bestTop = 0;
    // The steps run from left to right and together cover the whole width. Only their left edges
    // are tried, and the picture rests on the deepest step beneath it.
    for (std::size_t first = 0; first < outline.size(); ++first)
    {
        const int x = outline[first].X;
        if (x + pictureWidth > width)
            break;
        int top = 0;
        for (std::size_t step = first; step < outline.size() && outline[step].X < x + pictureWidth; ++step)
            top = std::max(top, outline[step].Bottom);
        // The strict comparison leaves ties to the leftmost place.
        if (top + pictureHeight <= page.Height && top + pictureHeight < bestBottom)
        {
            bestBottom = top + pictureHeight;
            best = first;
            bestTop = top;
        }
    }
    if (best == outline.size())
        return false;

    const int x = outline[best].X;
    const int right = x + pictureWidth;
    // The steps that the picture covers go, and one that it covers in part keeps what is right of it.
    std::size_t last = best;
    while (last < outline.size() && outline[last].X + outline[last].Width <= right)
        ++last;
    // On an empty page 100 wide, a picture of 30 by 20 leaves the old step with X 30 and width 70,
    // and the new step goes before it with bottom 20 and width 30.
    if (last < outline.size() && outline[last].X < right)
    {
        outline[last].Width -= right - outline[last].X;
        outline[last].X = right;
    }
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(best),
                  outline.begin() + static_cast<std::ptrdiff_t>(last));
    outline.insert(outline.begin() + static_cast<std::ptrdiff_t>(best), Step{x, bestBottom, pictureWidth});
    // Neighbours at one depth become one step, so that the outline stays short.
    for (std::size_t step = 1; step < outline.size();)
        if (outline[step - 1].Bottom == outline[step].Bottom)
        {
            outline[step - 1].Width += outline[step].Width;
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(step));
        }
        else
            ++step;
    spot.X = x;
    spot.Y = bestTop;
    return true;
}

}
