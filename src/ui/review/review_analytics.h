#pragma once

namespace Fennowick
{

/// Where requests for a review are counted: the loaded save's play counters.
class ILocalReviewAnalytics
{
public:
    virtual ~ILocalReviewAnalytics() = default;

    virtual int TimesRequestedReview() const = 0;
    virtual void OnReviewRequested() = 0;
};

} // namespace Fennowick
