/*
 * Fetches a translated text, cuts it into pages and moves an index through them. Each page that
 * may be shown is announced by event, and running out of pages ends in Hide. Views are reached
 * through the events alone.
 */
#include "progression/tutorial/companion/companion_model.h"

#include "foundation/localization/localization_provider.h"

#include <algorithm>

namespace Fennowick
{

constexpr char PAGE_BREAK = '\f';
constexpr std::string_view ESCAPED_PAGE_BREAK = "\\f";

void TutorialCompanionModel::Show(CompanionType type, CompanionAnchor anchor, std::string_view titleTerm,
                                  std::string_view speechTerm, CompanionSpeechSettings speechSettings)
{
    showing = true;
    settings = std::move(speechSettings);
    // Titles are split into pages as well, to go with those of the speech.
    if (!titleTerm.empty())
        titles = PagesOf(titleTerm);
    speeches = PagesOf(speechTerm);
    // One before the start, so that TurnPage's first step lands on page 0.
    currentSpeechIndex = -1;
    if (!TurnPage())
        return;
    OnShow.Raise(type, anchor);
    AnnouncePage();
}

void TutorialCompanionModel::EvaluateNextDialogue()
{
    if (TurnPage())
        AnnouncePage();
}

void TutorialCompanionModel::Hide(bool instantHide)
{
    // Cleared before the events, because a listener of OnDismiss may call Show, whose flag must
    // survive.
    showing = false;
    OnEarlyDismiss.Raise(instantHide);
    OnDismiss.Raise();
}

std::vector<std::string> TutorialCompanionModel::PagesOf(std::string_view term) const
{
    const std::string text = localizationProvider.GetTranslation(term);
    std::vector<std::string> pages;
    for (size_t start = 0; start < text.size();)
    {
        // A break that is not found gives npos, the largest value, so the minimum falls back to
        // the text's end.
        const size_t end = std::min({text.find(PAGE_BREAK, start), text.find(ESCAPED_PAGE_BREAK, start), text.size()});
        // Empty pages are dropped, and page numbers count the pages that are kept.
        if (end > start)
            pages.push_back(text.substr(start, end - start));
        // For Hi\fYo with the written break, the first page ends at 2 and the next starts at 4.
        // After the last page start passes the end, which stops the loop.
        start = end + (text[end] == PAGE_BREAK ? 1 : ESCAPED_PAGE_BREAK.size());
    }
    return pages;
}

bool TutorialCompanionModel::TurnPage()
{
    // With three pages of which page 1 is skipped, the index goes from 0 straight to 2.
    while (currentSpeechIndex + 1 < std::ssize(speeches))
        if (!settings.SkipsPage(++currentSpeechIndex))
            return true;
    Hide(false);
    return false;
}

void TutorialCompanionModel::AnnouncePage()
{
    const auto page = static_cast<size_t>(currentSpeechIndex);
    // The last title serves the pages beyond it: with two titles and five pages, pages 1 to 4 all
    // carry title 1.
    OnSpeechUpdate.Raise({titles.empty() ? "" : titles[std::min(page, titles.size() - 1)], speeches[page]});
}

Owned<TutorialCompanionModel> TutorialCompanionModelFactory::Create()
{
    return MakeOwned<TutorialCompanionModel>(LocalizationProvider::Instance());
}

}
